#pragma once

#include <memory>

#include "framework/prelude.h"

namespace Halvane {

class BuildContext;

/// How long the container keeps what it built for a registration. Registrations that are given one lifetime
/// object share one built object.
class LifetimeManager : public virtual Entity {
public:
    const std::shared_ptr<Entity>& Value() const { return storedValue; }
    /// Told of each object as soon as it is constructed; `context` is null for a registered instance.
    virtual void SetValue(BuildContext* context, const std::shared_ptr<Entity>& object) = 0;

protected:
    /// Throws InvalidOperationException, with `complaint` and the class, when one is kept already.
    void Keep(const std::shared_ptr<Entity>& object, const char* complaint);
    void Forget() { storedValue.reset(); }

private:
    std::shared_ptr<Entity> storedValue;
};

/// A new object for every request.
class LifetimeNotControlled final : public LifetimeManager {
public:
    void SetValue(BuildContext*, const std::shared_ptr<Entity>&) override {}
};

/// One object for the run.
class LifetimeSingleton : public LifetimeManager {
public:
    void SetValue(BuildContext* context, const std::shared_ptr<Entity>& object) override;
};

/// One object for each outermost build.
class LifetimeHierarchical final : public LifetimeManager {
public:
    void SetValue(BuildContext* context, const std::shared_ptr<Entity>& object) override;
};

/// One object until the next scene load.
class LifetimeExternalControll final : public LifetimeSingleton {
public:
    /// Forgets every such object, without telling it. It lives on for those who hold it.
    static void Reset();

    void SetValue(BuildContext* context, const std::shared_ptr<Entity>& object) override;
};

using Lifetime = std::shared_ptr<LifetimeManager>;

inline Lifetime NotControlled() { return std::make_shared<LifetimeNotControlled>(); }
inline Lifetime Singleton() { return std::make_shared<LifetimeSingleton>(); }
inline Lifetime Hierarchical() { return std::make_shared<LifetimeHierarchical>(); }
inline Lifetime SceneScoped() { return std::make_shared<LifetimeExternalControll>(); }

}  // namespace Halvane
