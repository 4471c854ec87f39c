/*
 * Creates entities of a run-time type from JSON text and writes JSON files, logging failures
 * instead of throwing them.
 */
#include "framework/misc/json.h"

#include "engine/core/log.h"
#include "framework/io/directory.h"
#include "framework/io/path.h"

namespace Halvane {

std::unique_ptr<Entity> Json::Deserialize(std::string_view value, const Type& type) {
    const Value parsed = Value::Parse(value, DepthLimit);
    if (parsed.IsNull()) return nullptr;
    std::unique_ptr<Entity> result = type.Create();
    ReadContext context;
    ReadFields(*result, parsed, context);
    return result;
}

void JsonSerialization::SaveText(std::string_view fileName, const std::function<std::string()>& makeText) {
    try {
        Directory::CreateDirectory(Path::GetDirectoryName(fileName));
        // The text is made inside the try and before the file is written, so a failed
        // serialization is logged and leaves the old file untouched.
        File::WriteAllText(fileName, makeText());
    } catch (const std::exception& error) {
        Log::Error("Can't write {0}: {1}: {2}", fileName, FullNameOf(typeid(error)), error.what());
    }
}

}  // namespace Halvane
