/*
 * Turns an XML record into a `DistributiveDesc`, either from a built-in resource or from bytes in
 * memory. Both loaders share `Parse`, which throws, and turn its exceptions into a log line and a
 * fallback. `Data` keeps the first record that loads, and `Version` reads through it.
 */
#include "product/content/version_desc.h"

#include <pugixml.hpp>

#include "engine/assets/asset_source.h"
#include "engine/core/exception.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "product/prelude.h"

namespace Zarn::VersionDesc {
namespace {

constexpr const char* xmlName = "version";

RunLocal<std::optional<DistributiveDesc>> data;

DistributiveDesc Parse(std::span<const uint8_t> bytes) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    const pugi::xml_node root = document.child("DistributiveDesc");
    if (!parsed || !root) {
        throw FormatException(
            Format("Not a version record: {0}", parsed ? "wrong root" : parsed.description()));
    }
    DistributiveDesc record{.url = root.child_value("url"), .timeStamp = root.child_value("timeStamp")};
    // Only an element that is present replaces the default "1.0.0", and an empty one gives an
    // empty version. An absent `url` or `timeStamp` gives the empty text.
    if (const pugi::xml_node version = root.child("version")) record.version = version.child_value();
    return record;
}

}  // namespace

const DistributiveDesc* Data() {
    if (!*data) *data = LoadFromResources(xmlName);
    return *data ? &**data : nullptr;
}

const std::string& Version() {
    if (const DistributiveDesc* record = Data()) return record->version;
    throw InvalidOperationException("The version record is missing or malformed");
}

std::optional<DistributiveDesc> LoadFromResources(std::string_view name) try {
    return Parse(Assets::BuiltIn().Read(Format("resources/{0}.xml", name)));
} catch (const Exception& error) {
    Log::Info(error.what());
    return std::nullopt;
}

DistributiveDesc LoadFromBytesArray(std::span<const uint8_t> bytes) try {
    return Parse(bytes);
} catch (const Exception& error) {
    Log::Info(error.what());
    return {};
}

}  // namespace Zarn::VersionDesc

std::string Zarn::VersionDescTools::GetBundlesVersion(std::string_view version) {
    // For "1.2.3" the last dot is at 3, so the first 4 characters, "1.2.", are kept. Without a
    // dot, `npos + 1` wraps to 0 and the result is just "0".
    return std::string(version.substr(0, version.rfind('.') + 1)) + "0";
}
