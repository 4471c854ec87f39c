/*
 * Describes the input bindings, gives them a text form for the log, and finds, reads and writes
 * the JSON files that hold them. The load templates of the serializer ask GroupNames for the
 * groups that have a file for the class, then call Read for each and join the results. Reading and
 * writing build the path in one place, so a group is looked for where it was saved.
 */
#include "framework/input/bindings.h"

#include "engine/core/log.h"
#include "framework/io/directory.h"
#include "framework/io/path.h"
#include "framework/misc/json.h"

namespace Halvane {
namespace {

// The group Main and a type named AxisActionBinding give
// ($builddata)/TypedSerialization/Main/AxisActionBinding.json.
std::string FileOf(const Type& binding, const std::string& group) {
    return Format("{0}/{1}/{2}.json", ActionsBindingsSerializerImpl::Location, group, binding.Name());
}

}  // namespace

void ActionEventBinding::Describe(Class<ActionEventBinding>& c) {
    c.Field<&ActionEventBinding::actionName>("actionName");
    c.Field<&ActionEventBinding::priority>("priority");
    c.Field<&ActionEventBinding::typeName>("typeName");
}

// The input part is optional and brings its own comma. Without it the text reads like
// RawTouchActionBinding>Game.Player:Jump, priority 0.
std::string ActionEventBinding::TextForm(std::string_view className, const std::string& input) const {
    return Format("{0}{1}>{2}:{3}, priority {4}", className, input.empty() ? "" : "," + input, typeName,
                  actionName, priority);
}

// Only the fields added here; the shared ones are described by ActionEventBinding.
void AxisActionBinding::Describe(Class<AxisActionBinding>& c) {
    c.Field<&AxisActionBinding::axisName>("axisName");
    c.Field<&AxisActionBinding::sendEachFrame>("sendEachFrame");
}

std::string AxisActionBinding::ToString() const {
    return TextForm("AxisActionBinding",
                    Format("{0} \"{1}\"", sendEachFrame ? "OnChange" : "OnUpdate", axisName));
}

void VirtualButtonActionBinding::Describe(Class<VirtualButtonActionBinding>& c) {
    c.Field<&VirtualButtonActionBinding::buttonName>("buttonName");
    c.Field<&VirtualButtonActionBinding::eventType>("eventType");
}

std::string VirtualButtonActionBinding::ToString() const {
    return TextForm("VirtualButtonActionBinding", Format("On {0} \"{1}\"", eventType, buttonName));
}

std::vector<std::string> ActionsBindingsSerializerImpl::GroupNames(const Type& binding) const {
    std::vector<std::string> names;
    // A missing folder means no groups and is no error, so loading then gives an empty list.
    if (!Directory::Exists(Location)) return names;
    for (const std::string& folder : Directory::GetDirectories(Location)) {
        // Only the folder's last name is kept, because FileOf puts the location in front again.
        const std::string name(Path::GetFileName(folder));
        if (File::Exists(FileOf(binding, name))) names.push_back(name);
    }
    return names;
}

bool ActionsBindingsSerializerImpl::Read(const Type& binding, const std::string& group,
                                         const std::function<void(const Value&)>& take) const {
    const std::string file = FileOf(binding, group);
    try {
        const std::optional<Value> value = JsonSerialization::LoadData<Value>(file);
        // The callback runs inside the try, so an Exception thrown while it converts the value is
        // logged like one from parsing. The result is then false, and the caller discards whatever
        // was filled in so far.
        if (value) take(*value);
        return value.has_value();
    } catch (const Exception& error) {
        Log::Error("Can't read the bindings [{0}]: {1}", file, error.what());
        return false;
    }
}

void ActionsBindingsSerializerImpl::Write(const Type& binding, const std::string& group,
                                          const Value& bindings) const {
    JsonSerialization::SaveData(bindings, FileOf(binding, group));
}

}  // namespace Halvane
