#pragma once

#include "framework/di/container.h"

namespace Halvane {

/// The arguments of one build, as the rules that offer them.
class FactoryParams {
public:
    virtual ~FactoryParams() = default;
    virtual Overrides GetOverrides() const = 0;
};

/// What the container answers a request for a factory with.
struct ResolveProxy final : virtual Entity {
    ResolveProxy(Container& container, std::string name) : container(container), name(std::move(name)) {}

    Ref<Container> container;
    std::string name;
};

/// An injected function that resolves a T anew on each call: under the name that it was injected with,
/// unless the call gives another.
template <class T>
class Factory {
public:
    Factory() = default;
    explicit Factory(std::shared_ptr<ResolveProxy> proxy) : proxy(std::move(proxy)) {}

    std::shared_ptr<T> operator()(const Overrides& overrides = {}) const {
        return (*this)(Proxy().name, overrides);
    }
    std::shared_ptr<T> operator()(const FactoryParams& parameters) const {
        return (*this)(parameters.GetOverrides());
    }
    std::shared_ptr<T> operator()(const std::string& name, const Overrides& overrides = {}) const {
        return Proxy().container->template Resolve<T>(name, overrides);
    }
    std::shared_ptr<T> operator()(const std::string& name, const FactoryParams& parameters) const {
        return (*this)(name, parameters.GetOverrides());
    }

private:
    ResolveProxy& Proxy() const { return *Ref<ResolveProxy>(proxy); }

    std::shared_ptr<ResolveProxy> proxy;
};

}  // namespace Halvane

template <class T>
struct Tovra::Injectable<Halvane::Factory<T>> {
    using Target = T;
    static constexpr auto Form = Dependency::Form::Factory;
    static Halvane::Factory<T> From(const Resolved& value) {
        return Halvane::Factory<T>(Share<Halvane::ResolveProxy>(value.one));
    }
};
