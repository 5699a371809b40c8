// Draws a text at its object.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Pool.h"
#include "platform/scene/TextLayout.h"

namespace platform {

/// "Text" in scene files. The text is UTF-8 with line breaks, tabs and <color>, <i> and <size> tags;
/// the members of TextStyle are fields of the mesh.
class TextMesh : public Component, public TextStyle, public Pooled<TextMesh> {
 public:
  TextMesh();
  void Configure(Fields& fields) override;

  /// The glyphs in the object's space; laid out anew only after a change.
  const TextLayout& Layout() const;
  /// How wide and high the text comes out, in the object's space.
  Vec2 Size() const { return Layout().extent.Size(); }
  /// How far a character moves the pen, in the units of `fontSize`.
  float Advance(char32_t character) const;

  std::string text;
  /// The colour outside <color> tags. Its alpha holds inside them too.
  Color color{0.263f, 0.188f, 0.169f, 1};
  /// A rim around the letters, for text that stands on no plate. Clear by default.
  Color outline{0, 0, 0, 0};
  /// Ignores <color> tags, as a shadow must.
  bool plain = false;
  bool enabled = true;

 private:
  mutable TextLayout layout_;
  mutable std::string laidOutText_;
  mutable TextStyle laidOutStyle_;
};

}  // namespace platform
