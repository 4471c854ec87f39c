/*
 * Turns PNG and JPEG bytes into Rgba bitmaps and bitmaps back into files, through spng and
 * TurboJPEG. Decoding has two stages that each open the file anew: Blank reads the header and
 * allocates, then Decode fills those pixels. No library context passes between them, so the caller
 * needs to keep only the file's bytes and the bitmap. Library errors become FormatException, and
 * the contexts sit in unique_ptrs, so a throw releases them.
 */
#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/render/bitmap.h"

namespace Tovra {
namespace {

using File = std::span<const uint8_t>;
using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using JpegContext = std::unique_ptr<void, decltype(&tjDestroy)>;

constexpr std::array<uint8_t, 4> PngSignature{0x89, 'P', 'N', 'G'};
constexpr std::array<uint8_t, 2> JpegSignature{0xFF, 0xD8};
constexpr size_t MaxPngChunkBytes = 16 << 20;
/// Neither format packs more pixels than this into a byte, so a header that claims more is refused before
/// anything is allocated for it.
constexpr size_t MaxPixelsPerByte = 8256;

bool StartsWith(File file, File signature) {
    // The size test must come first, because `first` may not ask for more bytes than the span has.
    return file.size() >= signature.size() && std::ranges::equal(file.first(signature.size()), signature);
}

Bitmap AllocateFor(File file, int width, int height) {
    // For 8192 x 8192 pixels the quotient is 8128, so a file of fewer bytes is refused. The Bitmap
    // constructor then checks the sides before it allocates, and its default format gives the four
    // bytes a pixel that both decoders write.
    if (static_cast<size_t>(width) * height / MaxPixelsPerByte > file.size()) {
        throw FormatException(
            Format("{0} bytes cannot hold an image of {1} x {2} pixels", file.size(), width, height));
    }
    return {width, height};
}

void CheckPng(int result) {
    if (result != 0) throw FormatException(Format("bad PNG image: {0}", spng_strerror(result)));
}

void CheckJpeg(const JpegContext& context, int result) {
    if (result != 0) throw FormatException(Format("bad JPEG image: {0}", tjGetErrorStr2(context.get())));
}

PngContext OpenPng(File file, spng_ihdr& header) {
    PngContext context(spng_ctx_new(0), spng_ctx_free);
    // The limits cap the chunk size and the chunk cache, and are set before spng reads anything
    // from the file.
    CheckPng(spng_set_chunk_limits(context.get(), MaxPngChunkBytes, MaxPngChunkBytes));
    CheckPng(spng_set_png_buffer(context.get(), file.data(), file.size()));
    CheckPng(spng_get_ihdr(context.get(), &header));
    return context;
}

struct JpegHeader {
    int width = 0;
    int height = 0;
};

JpegHeader ReadJpegHeader(const JpegContext& context, File file) {
    JpegHeader header;
    int sampling = 0;
    int colorSpace = 0;
    // Sampling and colour space are outputs that the call requires; nothing here uses them.
    CheckJpeg(context, tjDecompressHeader3(context.get(), file.data(), file.size(), &header.width,
                                           &header.height, &sampling, &colorSpace));
    return header;
}

bool IsPng(File file) { return StartsWith(file, PngSignature); }

void CheckKind(File file) {
    if (!IsPng(file) && !StartsWith(file, JpegSignature)) throw FormatException("not a PNG or JPEG image");
}

}  // namespace

Bitmap Bitmap::Decode(File file) {
    Bitmap image = Blank(file);
    Decode(file, image);
    return image;
}

Bitmap Bitmap::Blank(File file) {
    CheckKind(file);
    if (IsPng(file)) {
        spng_ihdr header{};
        OpenPng(file, header);
        return AllocateFor(file, static_cast<int>(header.width), static_cast<int>(header.height));
    }
    const JpegContext context(tjInitDecompress(), tjDestroy);
    const JpegHeader header = ReadJpegHeader(context, file);
    return AllocateFor(file, header.width, header.height);
}

// `blank` must have the size that this file's header gives, as Blank makes it. spng is told the
// length of the buffer, but TurboJPEG gets only the width and height from the header.
void Bitmap::Decode(File file, Bitmap& blank) {
    CheckKind(file);
    const auto pixels = blank.Data();
    if (IsPng(file)) {
        spng_ihdr header{};
        const PngContext context = OpenPng(file, header);
        // Any PNG colour type is expanded to RGBA, and the TRNS flag applies transparency that the
        // file keeps in a separate chunk.
        CheckPng(
            spng_decode_image(context.get(), pixels.data(), pixels.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
        return;
    }
    const JpegContext context(tjInitDecompress(), tjDestroy);
    const JpegHeader header = ReadJpegHeader(context, file);
    // A pitch of 0 means rows without padding, which is how Bitmap lays them out. JPEG has no
    // alpha, so TurboJPEG fills it with 255. LIMITSCANS makes a progressive file with an excessive
    // number of scans fail.
    CheckJpeg(context, tjDecompress2(context.get(), file.data(), file.size(), pixels.data(), header.width, 0,
                                     header.height, TJPF_RGBA, TJFLAG_LIMITSCANS));
}

Bytes Bitmap::EncodePng() const {
    const PngContext context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{};
    header.width = width;
    header.height = height;
    header.bit_depth = 8;
    // An Alpha bitmap is stored as gray levels, so decoding the file gives an opaque Rgba image
    // with the old alpha in its colour channels.
    header.color_type = format == Format::Rgba ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_GRAYSCALE;
    CheckPng(spng_set_ihdr(context.get(), &header));
    CheckPng(spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1));
    // Screenshots are encoded while the visitor waits: speed counts for more than size.
    CheckPng(spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, 2));
    // SPNG_FMT_PNG says that the pixels already have the layout set in the header, so it must
    // match `format`.
    CheckPng(spng_encode_image(context.get(), data.data(), data.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));

    size_t size = 0;
    int result = 0;
    // spng hands this buffer over to the caller, who has to release it with free; the result is a
    // copy.
    const std::unique_ptr<uint8_t, decltype(&std::free)> file(
        static_cast<uint8_t*>(spng_get_png_buffer(context.get(), &size, &result)), std::free);
    CheckPng(result);
    return {file.get(), file.get() + size};
}

Bytes Bitmap::EncodeJpeg(int quality) const {
    const JpegContext context(tjInitCompress(), tjDestroy);
    const bool gray = format == Format::Alpha;
    const int sampling = gray ? TJSAMP_GRAY : TJSAMP_444;
    // tjBufSize gives the worst case, which NOREALLOC relies on, since TurboJPEG may then not
    // replace the vector's memory. The call changes `size` to the bytes written, and the vector is
    // cut to that.
    unsigned long size = tjBufSize(width, height, sampling);
    Bytes file(size);
    uint8_t* target = file.data();
    // TurboJPEG takes qualities from 1, so 0 is raised to 1. The alpha of an Rgba image is
    // ignored.
    CheckJpeg(context, tjCompress2(context.get(), data.data(), width, 0, height, gray ? TJPF_GRAY : TJPF_RGBA,
                                   &target, &size, sampling, std::clamp(quality, 1, 100), TJFLAG_NOREALLOC));
    file.resize(size);
    return file;
}

}  // namespace Tovra
