#pragma once

#include "engine/graph_runtime/graph.h"

namespace Tovra {

/// Runs one graph through the life cycle of a behaviour.
class GraphHost : public Behaviour {
protected:
    explicit GraphHost(std::shared_ptr<Graph> graph) : ExposedVariables(std::move(graph)) {}

    /// Null for good after a failed version check.
    std::shared_ptr<Graph> ExposedVariables;

private:
    void OnCreate() final;
    void OnEnable() final;
    void OnStart() final;
    void OnUpdate() final;
    void OnDisable() final;
    void OnDestroy() final;
};

/// The base of the host of a G. Its Describe makes variables of the graph fields of the host:
/// `Expose<&G::Panel>(c, "Panel")`.
template <std::derived_from<Graph> G>
class HostOf : public GraphHost {
public:
    HostOf() : GraphHost(std::make_shared<G>()) {}

private:
    static Ref<SceneObject>& Held(ObjectVariable& variable) { return variable.value; }
    static auto& Held(auto& plain) { return plain; }

    template <auto Variable>
    using ValueOf = std::remove_reference_t<decltype(Held(std::declval<G&>().*Variable))>;

public:
    /// A host without a graph reads the type's default, and ignores writes.
    template <auto Variable>
    ValueOf<Variable> Get() const {
        return ExposedVariables ? Held(static_cast<G&>(*ExposedVariables).*Variable) : ValueOf<Variable>();
    }

    template <auto Variable>
    void Set(ValueOf<Variable> value) {
        if (ExposedVariables) Held(static_cast<G&>(*ExposedVariables).*Variable) = std::move(value);
    }

protected:
    template <auto Variable, class Host>
    static void Expose(Class<Host>& c, const char* name) {
        c.template Property<&HostOf::Get<Variable>, &HostOf::Set<Variable>>(name);
    }
};

}  // namespace Tovra
