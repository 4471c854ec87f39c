#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "framework/prelude.h"

namespace Halvane {

namespace FormatNames {
inline constexpr const char* Jpeg = "Jpeg";
inline constexpr const char* Png = "PNG";
}  // namespace FormatNames

/// `quality` runs from 0 to 100.
using OnEncodeDelegate = std::function<Bytes(const Texture& texture, float quality)>;

struct FormatInfo {
    std::string DefautFormatExt;  ///< Without a dot.
    OnEncodeDelegate Encoder;
    std::string FormatName;
};

class TextureEncoder : public virtual Entity {
public:
    virtual const std::vector<FormatInfo>& AvaliableFormats() const = 0;
    /// Nothing, after a warning, for an unknown format.
    virtual std::optional<Bytes> EncodeTexture(std::string_view formatName, const Texture& texture,
                                               float quality) const = 0;
    /// The first of exactly that name, or null.
    virtual const FormatInfo* FindFormatByName(std::string_view formatName) const = 0;
    virtual void RegisterFormat(FormatInfo format) = 0;
    /// Removes the first of that name.
    virtual void UnregisterFormat(const FormatInfo& format) = 0;
};

class TextureEncoderImpl final : public TextureEncoder {
public:
    TextureEncoderImpl();

    const std::vector<FormatInfo>& AvaliableFormats() const override { return formats; }
    std::optional<Bytes> EncodeTexture(std::string_view formatName, const Texture& texture,
                                       float quality) const override;
    const FormatInfo* FindFormatByName(std::string_view formatName) const override;
    void RegisterFormat(FormatInfo format) override { formats.push_back(std::move(format)); }
    void UnregisterFormat(const FormatInfo& format) override;

private:
    std::vector<FormatInfo> formats;
};

struct ScreenshotSaveSettings {
    bool autoAddExt = true;  ///< To a name that has none.
    std::string formatName = FormatNames::Jpeg;
    float quality = 100;
    std::string targetFileName = "Screenshot";
};

class ScreenshotSaver : public virtual Entity {
public:
    /// Raises OnSaved whatever happens; a failure is then thrown as well, and leaves no file.
    virtual void Save(const Texture& texture) = 0;

    ScreenshotSaveSettings Settings;
    /// The file's name, and whether it was written.
    Event<const std::string&, bool> OnSaved;
};

class ScreenshotSaverImpl final : public ScreenshotSaver {
public:
    static void Describe(Class<ScreenshotSaverImpl>& c);

    void Save(const Texture& texture) override;

private:
    std::shared_ptr<TextureEncoder> textureEncoder;
};

}  // namespace Halvane
