#pragma once

#include <algorithm>

#include "engine/reflect/class.h"
#include "framework/prelude.h"

/// Copies and compares entities by the described fields of their run-time classes.
namespace Halvane::ReflectionHelpers {

/// Throws ArgumentException when the classes differ.
void CopyMembers(const Entity& src, Entity& dst);
/// Compares what JSON would hold, so it throws for a field that can't be stored.
bool CompareMembers(const Entity& src, const Entity& dst);

template <class T>
std::shared_ptr<T> CopyObject(const T& src) {
    const std::shared_ptr<Entity> copy = Type::Of(src).Create();
    CopyMembers(src, *copy);
    return Share<T>(copy);
}

template <class T>
std::vector<std::shared_ptr<T>> CopyArray(const std::vector<std::shared_ptr<T>>& src) {
    std::vector<std::shared_ptr<T>> copies;
    for (const auto& item : src) copies.push_back(CopyObject(*item));
    return copies;
}

template <class T>
bool CompareArray(const std::vector<std::shared_ptr<T>>& src, const std::vector<std::shared_ptr<T>>& dst) {
    return std::ranges::equal(src, dst, [](const auto& a, const auto& b) { return CompareMembers(*a, *b); });
}

}  // namespace Halvane::ReflectionHelpers
