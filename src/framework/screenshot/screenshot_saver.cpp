/*
 * Turns a texture into the bytes of a picture file and writes them. The saver finds the format by
 * name in the encoder's list, completes the file name, encodes, and only then writes, so a failed
 * encoding does not touch the file. Either outcome is raised through OnSaved.
 */
#include "framework/screenshot/screenshot_saver.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/reflect/class.h"
#include "framework/io/file.h"
#include "framework/io/path.h"

namespace Halvane {

TextureEncoderImpl::TextureEncoderImpl() {
    const auto jpeg = [](const Texture& texture, float quality) {
        // The cast drops the fraction: 89.9 encodes as 89.
        return texture.Pixels().EncodeJpeg(static_cast<int>(quality));
    };
    const auto png = [](const Texture& texture, float) { return texture.Pixels().EncodePng(); };
    formats = {{"jpg", jpeg, FormatNames::Jpeg}, {"png", png, FormatNames::Png}};
}

std::optional<Bytes> TextureEncoderImpl::EncodeTexture(std::string_view formatName, const Texture& texture,
                                                       float quality) const {
    if (const FormatInfo* format = FindFormatByName(formatName)) return format->Encoder(texture, quality);
    Log::Warning("Can't encode texture. Unrecognized format name [{0}]", formatName);
    return std::nullopt;
}

// The pointer leads into the vector, so use it before a format is registered or removed.
const FormatInfo* TextureEncoderImpl::FindFormatByName(std::string_view formatName) const {
    const auto found = std::ranges::find(formats, formatName, &FormatInfo::FormatName);
    return found == formats.end() ? nullptr : &*found;
}

void TextureEncoderImpl::UnregisterFormat(const FormatInfo& format) {
    const auto found = std::ranges::find(formats, format.FormatName, &FormatInfo::FormatName);
    if (found != formats.end()) formats.erase(found);
}

void ScreenshotSaverImpl::Describe(Class<ScreenshotSaverImpl>& c) {
    c.Inject<&ScreenshotSaverImpl::textureEncoder>("textureEncoder");
}

void ScreenshotSaverImpl::Save(const Texture& texture) {
    std::string fileName = Settings.targetFileName;
    try {
        const FormatInfo* format = textureEncoder->FindFormatByName(Settings.formatName);
        // With the format "Jpeg", "Screenshot" becomes "Screenshot.jpg". An unknown format leaves
        // the name as it is and ends in the exception below.
        if (format && Settings.autoAddExt && !Path::HasExtension(fileName))
            fileName += "." + format->DefautFormatExt;
        const std::optional<Bytes> bytes =
            textureEncoder->EncodeTexture(Settings.formatName, texture, Settings.quality);
        if (!bytes) throw ArgumentException(Format("There is no picture format [{0}]", Settings.formatName));
        File::WriteAllBytes(fileName, *bytes);
    } catch (const std::exception&) {
        OnSaved.Raise(fileName, false);
        throw;
    }
    // Raised outside the try, so a handler that throws here does not cause a second event that
    // reports failure.
    OnSaved.Raise(fileName, true);
}

}  // namespace Halvane
