/*
 * Holds a text with its style and lays it out on demand, keeping the result until the text or
 * style differs from what was last laid out. The constructor enters each mesh in the current
 * scene's list of visuals.
 */
#include "platform/scene/TextMesh.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace platform {
namespace {

/// Reads one of three words as the enumerator at its position.
template <class Enum>
void ReadChoice(Fields& fields, std::string_view name, const List<std::string_view>& words, Enum& value) {
  const Node* field = fields.Take(name);
  // An absent field leaves the value as it was.
  if (!field) return;
  // The words must stand in the order of the enumerators, since the index is cast.
  const int index = words.IndexOf(field->scalar);
  if (index < 0) field->Fail(fmt::format("expected {}, {} or {}", words[0], words[1], words[2]));
  value = static_cast<Enum>(index);
}

}  // namespace

TextMesh::TextMesh() { Engine::Current().scene.visuals.push_back({nullptr, this}); }

void TextMesh::Configure(Fields& fields) {
  fields.Read("text", text);
  fields.Read("fontSize", fontSize);
  fields.Read("characterSize", characterSize);
  fields.Read("lineSpacing", lineSpacing);
  fields.Read("italic", italic);
  ReadChoice(fields, "align", {"left", "centre", "right"}, align);
  ReadChoice(fields, "anchor", {"top", "middle", "bottom"}, anchor);
  fields.Read("box", box);
  fields.Read("wrap", wrap);
  fields.Read("color", color);
  fields.Read("outline", outline);
  fields.Read("plain", plain);
  fields.Read("enabled", enabled);
}

const TextLayout& TextMesh::Layout() const {
  // Narrowed to the style, so a change of colour or outline causes no new layout.
  const TextStyle& style = *this;
  if (text != laidOutText_ || style != laidOutStyle_) {
    layout_ = LayOut(text, style, Engine::Current().host.Fonts());
    // Noted only after the layout succeeded, so one that throws is tried again. The returned
    // reference shows the new layout after a later call.
    laidOutText_ = text;
    laidOutStyle_ = style;
  }
  return layout_;
}

float TextMesh::Advance(char32_t character) const {
  // Leaves out characterSize and any shrinking.
  return Engine::Current().host.Fonts().Advance(character) * static_cast<float>(fontSize);
}

}  // namespace platform
