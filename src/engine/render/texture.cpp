#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/graphics.h"

namespace Tovra {
namespace {

/// Filtering straight alpha would let the colour of invisible pixels bleed into visible ones.
void Premultiply(Bitmap& image) {
    const auto bytes = image.Data();
    for (size_t i = 0; i < bytes.size(); i += 4) {
        for (size_t channel = i; channel < i + 3; ++channel) {
            bytes[channel] = static_cast<uint8_t>((bytes[channel] * bytes[i + 3] + 127) / 255);
        }
    }
}

Bitmap Halved(const Bitmap& image) {
    Bitmap half(std::max(image.Width() / 2, 1), std::max(image.Height() / 2, 1), image.PixelFormat());
    const int channels = image.BytesPerPixel();
    const int right = image.Width() > 1 ? channels : 0;
    for (int y = 0; y < half.Height(); ++y) {
        const auto upper = image.Row(2 * y);
        const auto lower = image.Row(std::min(2 * y + 1, image.Height() - 1));
        const auto row = half.Row(y);
        for (size_t i = 0; i < row.size(); ++i) {
            const size_t at = 2 * i - i % channels;
            row[i] =
                static_cast<uint8_t>((upper[at] + upper[at + right] + lower[at] + lower[at + right]) / 4);
        }
    }
    return half;
}

void Store(const Bitmap& image, int level) {
    const bool alpha = image.PixelFormat() == Bitmap::Format::Alpha;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, level, alpha ? GL_R8 : GL_RGBA8, image.Width(), image.Height(), 0,
                 alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, image.Data().data());
}

/// Made here rather than by the driver: a driver without a GPU draws each level with a shader that it first
/// has to compile, which made the first frame of the menu several times slower.
void StoreMipmaps(Bitmap image) {
    for (int level = 1; image.Width() > 1 || image.Height() > 1; ++level) {
        image = Halved(image);
        Store(image, level);
    }
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(AssetSource& source, const std::string& path) {
    return std::make_shared<Texture>(Bitmap::Decode(source.Read(path)));
}

Bitmap& Texture::EditPixels() {
    uploadedLimit = -1;
    return image;
}

void Texture::Paste(Bitmap patch, int x, int y) {
    for (int row = 0; row < patch.Height(); ++row) {
        std::ranges::copy(patch.Row(row), image.Row(y + row).begin() + x * image.BytesPerPixel());
    }
    if (!gpu.Exists() || uploadedLimit != 0 || options.mipmaps) {
        uploadedLimit = -1;
        return;
    }
    Premultiply(patch);
    glBindTexture(GL_TEXTURE_2D, gpu.Name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.Width(), patch.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.Data().data());
}

void Texture::Bind(int unit) const {
    const int limit = options.limited ? Graphics::TextureLimit() : 0;
    const bool current = gpu.Exists() && uploadedLimit == limit;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, gpu.Name());
    if (!current) Upload(limit);
}

void Texture::Upload(int limit) const {
    if (image.PixelFormat() == Bitmap::Format::Alpha && limit == 0) {
        Store(image, 0);
        if (options.mipmaps) StoreMipmaps(image);
    } else {
        Bitmap prepared = image;
        if (image.PixelFormat() == Bitmap::Format::Rgba) Premultiply(prepared);
        for (int step = 0; step < limit; ++step) {
            prepared = Halved(prepared);
        }
        Store(prepared, 0);
        if (options.mipmaps) StoreMipmaps(std::move(prepared));
    }
    const bool alpha = image.PixelFormat() == Bitmap::Format::Alpha;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alpha ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alpha ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha ? GL_RED : GL_ALPHA);

    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    uploadedLimit = limit;
}

}  // namespace Tovra
