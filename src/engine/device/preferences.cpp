/*
 * Keeps the preferences in memory as one JSON object, read from the file when the Store is made.
 * GetFloat looks only at that copy, and SetFloat changes it and then writes the whole object back.
 */
#include "engine/device/preferences.h"

#include "engine/core/exception.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/value.h"
#include "engine/device/device.h"

namespace Tovra::Preferences {
namespace {

/// A few numbers: anything larger is not theirs.
constexpr size_t LargestFile = 1 << 20;

struct Store {
    Store() {
        try {
            // Assigned only when reading, parsing and AsObject have all succeeded; otherwise
            // values stays as it was made.
            values = Value::Parse(AsText(ReadFile(path, LargestFile))).AsObject();
        } catch (const FileNotFoundException&) {
            // A first run.
        } catch (const Exception& error) {
            Log::Error("Can't load the preferences: {0}", error.what());
        }
    }

    // Member initializers run before the constructor's body, so the path is ready when the file is
    // read.
    std::string path = Device::Current().persistentFolder + "/preferences.json";
    Value values;
};
RunLocal<Store> store;

}  // namespace

float GetFloat(std::string_view key, float fallback) {
    const Value* value = store->values.Find(key);
    return value && value->IsNumber() ? static_cast<float>(value->AsDouble()) : fallback;
}

void SetFloat(std::string_view key, float value) {
    store->values.Set(key, value);
    try {
        WriteFileAtomically(store->path, AsBytes(store->values.ToJson(true)));
    } catch (const IOException& error) {
        Log::Error("Can't save the preferences: {0}", error.what());
    }
}

}  // namespace Tovra::Preferences
