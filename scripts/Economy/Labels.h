// Small helpers for the numbers that plates, tags and panels show.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

/// Takes the object's text mesh and its shadow, the text mesh of its child 0.
inline void BindText(Object& label, Ref<TextMesh>& text, Ref<TextMesh>& shadow) {
  text = label.Text();
  shadow = label.Child(0).Text();
}

/// The number, with "+" in front if it is a gain.
inline std::string Signed(int number) { return (number > 0 ? "+" : "") + std::to_string(number); }

}  // namespace hearthmere
