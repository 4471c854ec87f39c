#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Tovra {

class SceneObject;

/// What the pointer would hit among the graphics of all canvases. Points are pixels from the bottom left.
namespace UiRaycast {

/// The topmost object; null when there is none.
SceneObject* First(Vec2 screenPoint);
/// Replaces `hits` with every object at the point, topmost first.
void All(Vec2 screenPoint, std::vector<SceneObject*>& hits);

}  // namespace UiRaycast
}  // namespace Tovra
