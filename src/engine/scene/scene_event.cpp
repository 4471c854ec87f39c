/*
 * Lets scene files bind method calls to an event. Read resolves each entry to a receiver, a method
 * name and perhaps a fixed argument, Remap points a clone's calls at the cloned objects, and Run
 * looks up the overload and invokes it.
 */
#include "engine/scene/scene_event.h"

#include "engine/scene/scene_object.h"

namespace Tovra {
namespace {

Entity& FindReceiver(Entity& target, const std::string& method) {
    if (Type::Of(target).HasMethod(method)) return target;
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        for (const auto& component : object->Components()) {
            if (Type::Of(*component).HasMethod(method)) return *component;
        }
    }
    throw FormatException(Format("the target has no method \"{0}\"", method));
}

const MethodInfo& FindMethod(Entity& receiver, const std::string& name, std::span<const Argument> arguments) {
    if (const MethodInfo* method = Type::Of(receiver).FindMethod(name, arguments)) return *method;
    throw ArgumentException(Format("{0}.{1} takes other arguments", Type::Of(receiver).Name(), name));
}

}  // namespace

void BoundCalls::Read(const Value& value, ReadContext& context) {
    calls.clear();
    if (value.IsNull()) return;
    const auto resolve = [&](const Value& path) -> Entity& {
        // Any entity is accepted, so a path without a class gives the object itself, and
        // FindReceiver then looks through its components.
        return context.Resolve(path.AsString(), [](Entity&) { return true; });
    };
    for (const Value& entry : value.IsArray() ? value.AsArray() : Value::Array(1, value)) {
        Call call{.method = entry.At("method").AsString()};
        call.target = FindReceiver(resolve(entry.At("target")), call.method);
        if (const Value* argument = entry.Find("argument")) call.argument.emplace(*argument);
        if (const Value* object = entry.Find("object")) call.argument.emplace(resolve(*object));
        // A fixed argument can be checked while loading; without one, the overload depends on what
        // the event passes and is first looked up in Run.
        if (call.argument) FindMethod(*call.target, call.method, {&*call.argument, 1});
        calls.push_back(std::move(call));
    }
}

void BoundCalls::Remap(const CloneMap& map) {
    for (Call& call : calls) {
        map.Remap(call.target);
        if (Ref<Entity> object = call.argument ? call.argument->Target() : nullptr) {
            map.Remap(object);
            call.argument.emplace(object);
        }
    }
}

void BoundCalls::Run(std::span<const Argument> arguments) const {
    for (const Call& call : calls) {
        if (!call.target) continue;
        const std::span<const Argument> passed = call.argument ? std::span(&*call.argument, 1) : arguments;
        // The lookup is inside Guarded too, so arguments that don't fit are logged and the next
        // call still runs.
        Guarded([&] { FindMethod(*call.target, call.method, passed).Invoke(*call.target, passed); });
    }
}

}  // namespace Tovra
