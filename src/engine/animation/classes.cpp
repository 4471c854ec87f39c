/*
 * Registers the animation components with the reflection system, in a single call.
 */
#include "engine/classes.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/reflect/class.h"

namespace Tovra {

void RegisterAnimationClasses() { RegisterClasses<Animation, Animator>(); }

}  // namespace Tovra
