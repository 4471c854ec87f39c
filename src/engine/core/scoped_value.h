#pragma once

#include <utility>

namespace Tovra {

/// Gives a variable a value until the end of the scope, however that is left.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, T value)
        : variable(variable), before(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ~ScopedValue() { variable = std::move(before); }

private:
    T& variable;
    T before;
};

}  // namespace Tovra
