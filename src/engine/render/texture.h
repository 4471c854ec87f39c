#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu_object.h"

namespace Tovra {

/// An image that can be drawn. Texture coordinates run from (0, 0) at its top left to (1, 1) at its bottom
/// right. It reaches the GPU when it is first drawn, and its pixels stay readable.
///
/// As an asset, it is a PNG or JPEG file, which is decoded on a worker thread while an AssetBatch is open.
class Texture : public Asset<Texture> {
public:
    struct Options {
        bool mipmaps = true;
        bool repeat = false;
        /// Whether `Graphics::TextureLimit` shrinks it: true for models, false for the interface.
        bool limited = false;
    };

    explicit Texture(Bitmap image) : Texture(std::move(image), Options{}) {}
    Texture(Bitmap image, Options options) : image(std::move(image)), options(options) {}

    static std::shared_ptr<Texture> Load(AssetSource& source, const std::string& path);

    /// These wait for pixels that are still being decoded, and throw when they could not be.
    int Width() const { return Pixels().Width(); }
    int Height() const { return Pixels().Height(); }
    const Bitmap& Pixels() const;
    /// The pixels, to change or replace. They are uploaded again before the next draw.
    Bitmap& EditPixels();
    /// Replaces a part of an RGBA texture, whose top left corner is given, and uploads no more than that.
    void Paste(Bitmap patch, int x, int y);

    /// For the drawing code: makes it the texture of a sampler unit.
    void Bind(int unit) const;

private:
    void Upload(int limit) const;

    /// Decoded on a worker thread, when it is loaded in an AssetBatch.
    struct Arriving {
        std::shared_future<void> work;
        std::shared_ptr<Bitmap> pixels;
    };

    mutable Bitmap image;
    mutable Arriving arriving;
    Options options;
    mutable GpuObject gpu{GpuObject::Kind::Texture};
    /// The texture limit that the GPU's copy was made with; negative while that copy is stale.
    mutable int uploadedLimit = -1;
};

}  // namespace Tovra
