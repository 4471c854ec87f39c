/*
 * Takes an image from a file to the GPU, putting off each step until its result is needed. Load
 * decodes at once, or on a worker while a batch is open; Pixels then waits for the worker and
 * takes over its bitmap. Bind uploads when uploadedLimit differs from the limit now wanted, so
 * marking the GPU's copy stale is enough to have it replaced.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/workers.h"
#include "engine/render/graphics.h"
#include "engine/render/mip_chain.h"

namespace Tovra {
namespace {

// Fills the texture that is bound at the time, so the caller binds first.
void Store(const MipChain& chain, bool alpha) {
    // Rows are packed without padding. With GL's default alignment of 4, an alpha level 3 pixels
    // wide would be read 4 bytes per row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0; const MipChain::Level& pixels : chain.Levels()) {
        glTexImage2D(GL_TEXTURE_2D, level++, alpha ? GL_R8 : GL_RGBA8, pixels.width, pixels.height, 0,
                     alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
    }
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(AssetSource& source, const std::string& path) {
    Bytes file = source.Read(path);
    AssetBatch* batch = AssetBatch::Current();
    if (!batch) return std::make_shared<Texture>(Bitmap::Decode(file));

    // Starts with an empty bitmap; the accessors swap in the decoded one.
    auto texture = std::make_shared<Texture>(Bitmap());
    // Made here, so that the pixels live with the rest of this thread's memory.
    auto pixels = std::make_shared<Bitmap>(Bitmap::Blank(file));
    // The closure shares ownership of the bitmap and never touches the texture, which may
    // therefore be destroyed while the worker still decodes.
    std::shared_future<void> work = RunOnWorker([pixels, path, file = std::move(file)] {
        try {
            Bitmap::Decode(file, *pixels);
        } catch (const std::exception& error) {
            // The error surfaces later, far from this call, so it has to carry the path.
            throw FormatException(Format("{0}: {1}", path, error.what()));
        }
    });
    batch->Defer(work);
    texture->arriving = {std::move(work), std::move(pixels)};
    return texture;
}

const Bitmap& Texture::Pixels() const {
    if (arriving.work.valid()) {
        // A failed decode throws here before arriving is cleared, so later calls throw again.
        arriving.work.get();
        image = std::move(*arriving.pixels);
        arriving = {};
    }
    return image;
}

Bitmap& Texture::EditPixels() {
    // Waits first, or the decoded image would later overwrite the edits.
    Pixels();
    // Marked stale now, not when the pixels change: fetch the reference anew for edits after the
    // next Bind.
    uploadedLimit = -1;
    return image;
}

void Texture::Paste(Bitmap patch, int x, int y) {
    Pixels();
    for (int row = 0; row < patch.Height(); ++row) {
        // The column offset is in bytes: x = 3 at 4 bytes per pixel skips 12. The patch must fit
        // inside the image and share its format.
        std::ranges::copy(patch.Row(row), image.Row(y + row).begin() + x * image.BytesPerPixel());
    }
    // A partial upload needs a current, full-size copy without mipmaps, whose smaller levels would
    // keep the old picture. Otherwise the next Bind uploads everything.
    if (!gpu.Exists() || uploadedLimit != 0 || options.mipmaps) {
        uploadedLimit = -1;
        return;
    }
    const MipChain premultiplied(patch, 0, false);
    glBindTexture(GL_TEXTURE_2D, gpu.Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.Width(), patch.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.Levels()[0].pixels.data());
}

void Texture::Bind(int unit) const {
    const int limit = options.limited ? Graphics::TextureLimit() : 0;
    Pixels();
    const bool current = gpu.Exists() && uploadedLimit == limit;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, gpu.Name());
    if (!current) Upload(limit);
}

void Texture::Upload(int limit) const {
    const bool alpha = image.PixelFormat() == Bitmap::Format::Alpha;
    Store(MipChain(image, limit, options.mipmaps), alpha);
    // An alpha image is stored in the red channel alone. Reading red for all four gives (a, a, a,
    // a), which is premultiplied white. The other branch restores the usual order, in case the
    // image was replaced by one of another format.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alpha ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alpha ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha ? GL_RED : GL_ALPHA);

    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Without mipmaps the filter must not ask for them, or GL treats the texture as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    uploadedLimit = limit;
}

}  // namespace Tovra
