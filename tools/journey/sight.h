#pragma once

#include <optional>

#include "engine/core/value.h"
#include "engine/scene/scene_object.h"

// What a journey can see of the open scenes. Points are pixels from the bottom left, as in the engine.
namespace Zarn::Journeys {

std::vector<Tovra::SceneObject*> ActiveObjects();

/// The active objects that `names` fits: "akm/ButtonPlay" is a ButtonPlay anywhere below an akm.
std::vector<Tovra::SceneObject*> FindObjects(std::string_view names);

/// What the object and those below it show.
std::vector<std::string> TextsOf(const Tovra::SceneObject& object);

/// What a tap there would meet: the interface, or else the nearest visible collider. Null for nothing.
Tovra::SceneObject* ObjectAt(Tovra::Vec2 point);

/// Where the object is on the screen, as a control or by its colliders; nothing when it is not there.
std::optional<Tovra::Rect> TappableArea(const Tovra::SceneObject& object);

/// A point well inside the part of the object that a tap reaches; nothing when it is covered or off screen.
std::optional<Tovra::Vec2> FindTapPoint(const Tovra::SceneObject& object);

/// What keeps the camera from showing all that the object draws clear of the interface: the edge of the
/// screen, or a control over one of its points. Empty when nothing does. Graphics of more than a quarter of
/// the screen, or nearly as wide or as high as it, are backdrops and shades, not controls.
std::string WhatHides(const Tovra::SceneObject& object);
/// What covers more than a twentieth of what the object draws, an edge; empty when nothing does.
std::string WhatCovers(const Tovra::SceneObject& object);

/// What spoils the captions of the object's children, each a label: one covering another label, a control, or
/// the edge of the screen. A caption is a graphic that holds a text. Empty when nothing does.
std::string WhatOverlaps(const Tovra::SceneObject& object);

/// What spoils the dots of the labels whose interface is at or below the object: a dot whose ray from the
/// camera meets something before its own part, one under a control or off the screen, or two on one spot.
/// Empty when nothing does.
std::string WhatMisplacesDots(const Tovra::SceneObject& object);

/// The first text at or below the object whose letters are drawn smaller than `size`, in units of its canvas
/// (pixels of a screen 720 high); empty when none is.
std::string WhatIsSmall(const Tovra::SceneObject& object, float size);

/// Each active object's path, classes, text and screen rectangle (from the top left).
Tovra::Value DumpObjects();

}  // namespace Zarn::Journeys
