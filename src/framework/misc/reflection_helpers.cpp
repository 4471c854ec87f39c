/*
 * Copies and compares entities through their described fields, after checking that both have the
 * same run-time class.
 */
#include "framework/misc/reflection_helpers.h"

namespace Halvane::ReflectionHelpers {

void CopyMembers(const Entity& src, Entity& dst) {
    if (typeid(src) != typeid(dst)) throw ArgumentException("Source type must match destination type");
    CopyFields(dst, const_cast<Entity&>(src));
}

bool CompareMembers(const Entity& src, const Entity& dst) {
    // Different classes give false here, where CopyMembers throws.
    return typeid(src) == typeid(dst) &&
           WriteFields(const_cast<Entity&>(src)) == WriteFields(const_cast<Entity&>(dst));
}

}  // namespace Halvane::ReflectionHelpers
