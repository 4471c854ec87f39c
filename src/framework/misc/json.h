#pragma once

#include <optional>

#include "engine/reflect/class.h"
#include "framework/io/file.h"

/// Between JSON text and any value that engine/reflect/codec.h can store. Reading ignores unknown keys, and
/// members that the text lacks keep their defaults. Failures are FormatExceptions.
namespace Halvane::Json {

inline constexpr int DepthLimit = 25;

/// An entity is written as its run-time class.
template <class T>
std::string Serialize(const T& value, bool prettyPrint) {
    if constexpr (std::derived_from<T, Entity> && !requires { value.Write(); }) {
        TypeOf<T>();
        return WriteFields(const_cast<T&>(value)).ToJson(prettyPrint, DepthLimit);
    } else {
        return WriteValue(value).ToJson(prettyPrint, DepthLimit);
    }
}

/// To tell the text "null" from an empty record, ask for an optional or a shared_ptr.
template <class T>
T Deserialize(std::string_view value) {
    T result{};
    ReadContext context;
    ReadValue(result, Value::Parse(value, DepthLimit), context);
    return result;
}

/// Null for the text "null".
std::unique_ptr<Entity> Deserialize(std::string_view value, const Type& type);

}  // namespace Halvane::Json

/// JSON files by macro path.
namespace Halvane::JsonSerialization {

/// The untyped half of SaveData.
void SaveText(std::string_view fileName, const std::function<std::string()>& makeText);

/// Creates the folder. A failure is logged, and leaves the old file.
template <class T>
void SaveData(const T& data, std::string_view fileName) {
    SaveText(fileName, [&] { return Json::Serialize(data, true); });
}

/// Nothing when the file is missing; one that is unreadable or malformed throws.
template <class T>
std::optional<T> LoadData(std::string_view fileName) {
    if (!File::Exists(fileName)) return std::nullopt;
    return Json::Deserialize<std::optional<T>>(File::ReadAllText(fileName));
}

template <class T>
T LoadOrCreate(std::string_view fileName) {
    return LoadData<T>(fileName).value_or(T());
}

}  // namespace Halvane::JsonSerialization
