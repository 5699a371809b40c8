/*
 * Reads a sprite's look from scene fields and works out the area it covers; the constructor enters
 * each view in the current scene's list of visuals.
 */
#include "platform/scene/SpriteView.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace platform {

SpriteView::SpriteView() { Engine::Current().scene.visuals.push_back({this, nullptr}); }

void SpriteView::Configure(Fields& fields) {
  if (const Node* picture = fields.Take("picture"); picture && !picture->scalar.empty()) {
    try {
      sprite = Resources::LoadPicture(picture->scalar);
    } catch (const ContentError& error) {
      picture->Fail(error.what());
    }
  }
  fields.Read("color", color);
  fields.Read("enabled", enabled);
  fields.Read("upright", upright);
  fields.Read("tiled", tiled);
  fields.Read("size", size);
  fields.Read("offset", offset);
}

Rect SpriteView::Extent() const {
  // Without a size, the picture's own box counts. A size of 2 by 4 reaches from (-1, -2) to (1, 2)
  // before the offset.
  const Rect box = size == Vec2(0) && sprite ? sprite->picture->box : Rect{size * -0.5f, size * 0.5f};
  return {box.min + offset, box.max + offset};
}

}  // namespace platform
