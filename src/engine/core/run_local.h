#pragma once

#include <functional>
#include <memory>

namespace Tovra {

class RunLocalBase {
public:
    /// Destroys every value, the last made first. The engine calls it when it shuts down.
    static void ResetAll();

protected:
    ~RunLocalBase() = default;
    void Enlist();

private:
    virtual void Reset() = 0;
};

/// A static variable that belongs to the run: made on first use, and destroyed with the engine, so that the
/// next run in the same process starts afresh. First use it on the main thread.
///
/// A static Ref or Event needs none of this, because its targets and subscribers end with the run.
template <class T>
class RunLocal final : RunLocalBase {
public:
    RunLocal() : make([] { return std::make_unique<T>(); }) {}
    explicit RunLocal(std::convertible_to<T> auto initial)
        : make([initial] { return std::make_unique<T>(initial); }) {}

    T& operator*() {
        if (!value) {
            value = make();
            Enlist();
        }
        return *value;
    }
    T* operator->() { return &**this; }

    /// Null when nothing has used it in this run.
    T* IfMade() const { return value.get(); }

private:
    void Reset() override { value.reset(); }

    std::function<std::unique_ptr<T>()> make;
    std::unique_ptr<T> value;
};

}  // namespace Tovra
