/*
 * Hands out the text resources that a run shares and picks the folder their fonts load from.
 */
#include "engine/text/text_resources.h"

#include <filesystem>

#include "engine/core/run_local.h"
#include "engine/device/device.h"

namespace Tovra {
namespace {

RunLocal<TextResources> resources;

std::string FontFolder() {
    const std::string installed = Device::Current().applicationFolder + "/fonts";
    // With an error code, a failed lookup counts as no directory instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_directory(installed, ignored) ? installed : BRENMOR_FONT_FOLDER;
}

}  // namespace

TextResources& TextResources::Get() { return *resources; }

TextResources::TextResources() : fonts(FontFolder()) {}

}  // namespace Tovra
