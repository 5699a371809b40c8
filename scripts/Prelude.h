// What every script starts from: the engine and the game's vocabularies. Precompiled.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "scripts/Buildings.h"
#include "scripts/Depths.h"
#include "scripts/Goods.h"
#include "scripts/Grounds.h"
#include "scripts/Language/Languages.h"

namespace hearthmere {

using namespace platform;

/// The tag of whatever turns with the camera.
inline constexpr char kToBeRotated[] = "ToBeRotated";
/// The tag of what stands upright on the board and turns along when the window turns in place.
inline constexpr char kStandsWithView[] = "StandsWithView";

/// Writes a text into the object's text mesh and into its shadow, the text mesh of its child 0.
inline void SetTextWithShadow(Object& label, const std::string& text) {
  label.Text().text = text;
  label.Child(0).Text().text = text;
}

}  // namespace hearthmere
