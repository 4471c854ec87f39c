/*
 * Hands SceneObject and Behaviour to RegisterClasses when RegisterSceneClasses is called.
 */
#include "engine/classes.h"

#include "engine/scene/behaviour.h"

namespace Tovra {

void RegisterSceneClasses() { RegisterClasses<SceneObject, Behaviour>(); }

}  // namespace Tovra
