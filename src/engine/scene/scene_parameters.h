#pragma once

#include <optional>

#include "engine/assets/asset_source.h"
#include "engine/core/value.h"

namespace Tovra {

/// The named values that a template is filled with. docs/scenes.md gives the syntax.
class SceneParameters {
public:
    /// A name that `values` lacks is looked up in `outer`, which must outlive this.
    SceneParameters(AssetSource& source, Value values, const SceneParameters* outer);

    /// `value` with every "$" form replaced; nothing when a condition or an optional name drops it.
    std::optional<Value> Expand(const Value& value) const;

private:
    void Spend(int amount) const;
    const Value* Lookup(std::string_view name) const;
    std::string Interpolate(std::string_view text) const;
    bool Holds(const Value& condition) const;
    std::optional<Value> ExpandObject(const Value& object) const;
    void ExpandItem(const Value& item, Value::Array& items) const;

    AssetSource& source;
    Value values;
    const SceneParameters* outer;
    mutable int ownBudget = 2'000'000;
    int& budget;  ///< Values that the whole scene may still expand to: repeats within repeats multiply.
};

}  // namespace Tovra
