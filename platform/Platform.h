// All of the engine that a script may use.
#pragma once

#include "platform/scene/Assets.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Services.h"
#include "platform/scene/SoundSource.h"
#include "platform/scene/SpriteView.h"
#include "platform/scene/TextMesh.h"
#include "platform/store/Store.h"
