#pragma once

#include <optional>

#include "engine/reflect/class.h"
#include "framework/prelude.h"

namespace Halvane {

/// Connects an input to the action of that name in the class of that full name.
struct ActionEventBinding {
    static void Describe(Class<ActionEventBinding>& c);

    /// Null when no class has the name.
    const Type* GetActionType() const { return Type::Find(typeName); }

    std::string actionName;
    /// Of the bindings of one input, lower numbers are invoked first.
    int priority = 0;
    std::string typeName;

protected:
    std::string TextForm(std::string_view className, const std::string& input) const;
};

struct AxisActionBinding : ActionEventBinding {
    static void Describe(Class<AxisActionBinding>& c);

    std::string ToString() const;

    std::string axisName;
    /// When off, the action is invoked only for a value that differs from the last one off zero.
    bool sendEachFrame = true;
};

enum class VirtualKeyEventType { Down, Hold, Up, UpDown };

struct VirtualButtonActionBinding : ActionEventBinding {
    static void Describe(Class<VirtualButtonActionBinding>& c);

    std::string ToString() const;

    std::string buttonName;
    VirtualKeyEventType eventType = VirtualKeyEventType::Down;
};

struct RawTouchActionBinding : ActionEventBinding {
    static void Describe(Class<RawTouchActionBinding>&) {}

    std::string ToString() const { return TextForm("RawTouchActionBinding", ""); }
};

/// The binding files of the build data: one for each group and class of binding.
class ActionsBindingsSerializer : public virtual Entity {
public:
    /// Those that have a file for T.
    template <class T>
    std::vector<std::string> GetGroupNames() const {
        return GroupNames(TypeOf<T>());
    }

    /// Of all groups.
    template <class T>
    std::vector<T> Load() const {
        std::vector<T> all;
        for (const std::string& group : GetGroupNames<T>()) {
            if (const auto bindings = Load<T>(group))
                all.insert(all.end(), bindings->begin(), bindings->end());
        }
        return all;
    }

    /// Nothing for a missing file, and for one that does not parse, which is logged.
    template <class T>
    std::optional<std::vector<T>> Load(const std::string& groupName) const {
        std::optional<std::vector<T>> bindings;
        const bool read = Read(TypeOf<T>(), groupName, [&](const Value& value) {
            ReadContext context;
            ReadValue(bindings, value, context);
        });
        return read ? bindings : std::nullopt;
    }

    /// A failure is logged.
    template <class T>
    void Save(const std::vector<T>& bindings, const std::string& groupName) const {
        Write(TypeOf<T>(), groupName, WriteValue(bindings));
    }

private:
    virtual std::vector<std::string> GroupNames(const Type& binding) const = 0;
    virtual bool Read(const Type& binding, const std::string& group,
                      const std::function<void(const Value&)>& take) const = 0;
    virtual void Write(const Type& binding, const std::string& group, const Value& bindings) const = 0;
};

class ActionsBindingsSerializerImpl final : public ActionsBindingsSerializer {
public:
    static constexpr const char* Location = "($builddata)/TypedSerialization";

private:
    std::vector<std::string> GroupNames(const Type& binding) const override;
    bool Read(const Type& binding, const std::string& group,
              const std::function<void(const Value&)>& take) const override;
    void Write(const Type& binding, const std::string& group, const Value& bindings) const override;
};

}  // namespace Halvane
