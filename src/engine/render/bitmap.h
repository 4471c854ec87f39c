#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/math.h"

namespace Tovra {

/// Pixels in main memory: 8 bits a channel, sRGB with straight alpha, the top row first.
class Bitmap {
public:
    /// The value is the number of bytes in a pixel. `Alpha` pixels read as white.
    enum class Format { Alpha = 1, Rgba = 4 };

    /// The longest side that an image may have.
    static constexpr int MaxSide = 8192;

    Bitmap() = default;
    /// A transparent image. Throws on a side outside 1..`MaxSide`.
    Bitmap(int width, int height, Format format = Format::Rgba);

    /// Reads a PNG or JPEG file's bytes. Throws with the reason when they are damaged or too large.
    static Bitmap Decode(std::span<const uint8_t> file);
    /// The same in two steps, which may be taken on two threads: a transparent image of the size that the
    /// file's header gives, then its pixels.
    static Bitmap Blank(std::span<const uint8_t> file);
    static void Decode(std::span<const uint8_t> file, Bitmap& blank);
    Bytes EncodePng() const;
    /// `quality` runs from 0 to 100.
    Bytes EncodeJpeg(int quality) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Format PixelFormat() const { return format; }
    int BytesPerPixel() const { return static_cast<int>(format); }

    /// `y` counts from the top. Positions outside the image are clamped to its edge.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);

    std::span<uint8_t> Row(int y) { return Data().subspan(y * RowSize(), RowSize()); }
    std::span<const uint8_t> Row(int y) const { return Data().subspan(y * RowSize(), RowSize()); }
    std::span<uint8_t> Data() { return data; }
    std::span<const uint8_t> Data() const { return data; }

private:
    /// Hands out memory that is zero already, as fresh pages are, and leaves it unwritten: a large image
    /// costs no page until something is drawn on it. It serves a vector that is sized once, when it is empty.
    template <class T>
    struct ZeroedAllocator {
        using value_type = T;

        ZeroedAllocator() = default;
        template <class U>
        ZeroedAllocator(const ZeroedAllocator<U>&) {}

        T* allocate(size_t count) {
            if (void* memory = std::calloc(count, sizeof(T))) return static_cast<T*>(memory);
            throw std::bad_alloc();
        }
        void deallocate(T* memory, size_t) { std::free(memory); }
        /// Value-initialisation, which calloc has done.
        template <class U>
        void construct(U*) {}
        template <class U, class... Arguments>
        void construct(U* place, Arguments&&... arguments) {
            ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
        }
        bool operator==(const ZeroedAllocator&) const = default;
    };

    size_t RowSize() const { return static_cast<size_t>(width) * BytesPerPixel(); }
    size_t OffsetOf(int x, int y) const;

    int width = 0;
    int height = 0;
    Format format = Format::Rgba;
    std::vector<uint8_t, ZeroedAllocator<uint8_t>> data;
};

}  // namespace Tovra
