/*
 * Parses a text or binary glTF file with tinygltf and hands out its accessors as numbers and its
 * images as encoded bytes. The constructor checks size, nesting, version and extensions around the
 * parser, which reaches other files only through the caller's reader. Vectors and Integers check
 * an accessor's type, and Numbers decodes it from ranges that View has checked. Charge counts file
 * bytes and decoded numbers against one budget, so repeated reads use it up too. Checks that fail
 * here throw FormatException.
 */
#include "engine/model/gltf_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/strings.h"
#include "engine/core/value.h"

namespace Tovra {
namespace {

constexpr size_t MaxBytes = 512 << 20;
constexpr int MaxJsonDepth = 64;
constexpr std::array<std::string_view, 3> SupportedExtensions{"KHR_materials_unlit", "KHR_mesh_quantization",
                                                              "KHR_texture_transform"};

// Copies the bytes, because they may not be aligned for Number and reading them through a cast
// pointer would be undefined.
template <class Number>
Number Load(const uint8_t* bytes) {
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    return number;
}

// Normalized, a signed byte of 127 gives 1 and -127 gives -1. The clamp is for -128, which would
// fall just below -1.
template <class Integer>
double LoadInteger(const uint8_t* bytes, bool normalized) {
    const double value = Load<Integer>(bytes);
    return normalized ? std::max(value / std::numeric_limits<Integer>::max(), -1.0) : value;
}

double LoadComponent(const uint8_t* bytes, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return LoadInteger<int8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return LoadInteger<uint8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return LoadInteger<int16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return LoadInteger<uint16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return LoadInteger<uint32_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            // NaN and infinity stop here, so Numbers returns finite values only.
            if (const float value = Load<float>(bytes); std::isfinite(value)) return value;
            throw FormatException("an accessor holds a number that is not finite");
        default: throw FormatException(Format("there is no component type {0}", type));
    }
}

size_t ComponentSize(int type) {
    // tinygltf answers -1 for an unknown type, which would turn into a huge size_t.
    const int size = tinygltf::GetComponentSizeInBytes(type);
    if (size <= 0) throw FormatException(Format("there is no component type {0}", type));
    return size;
}

/// The JSON chunk of a .glb, all of whose chunks must lie within the file.
std::string_view JsonChunk(std::span<const uint8_t> file) {
    constexpr size_t FileHeader = 12;
    constexpr size_t ChunkHeader = 8;
    std::span<const uint8_t> json;
    size_t at = FileHeader;
    while (at + ChunkHeader <= file.size()) {
        const size_t size = Load<uint32_t>(&file[at]);
        // The size is compared with what remains rather than added to `at`, so a huge one cannot
        // wrap. In a file of 100 bytes the first chunk may hold 100 - 12 - 8 = 80.
        if (size > file.size() - at - ChunkHeader) throw FormatException("the file is cut short");
        // Only the first chunk is kept; the loop goes on to check the others. A file too short for
        // a chunk header gives empty text.
        if (at == FileHeader) json = file.subspan(at + ChunkHeader, size);
        at += ChunkHeader + size;
    }
    return AsText(json);
}

/// The parser recurses once for each level.
void CheckDepth(std::string_view json) {
    int depth = 0;
    bool quoted = false;
    // Brackets inside strings do not count, and a backslash there skips the next character, so an
    // escaped quote does not end the string. Level 64 passes and level 65 throws.
    for (size_t i = 0; i < json.size(); ++i) {
        const char letter = json[i];
        if (letter == '"') {
            quoted = !quoted;
        } else if (quoted) {
            if (letter == '\\') ++i;
        } else if (letter == ']' || letter == '}') {
            --depth;
        } else if ((letter == '[' || letter == '{') && ++depth > MaxJsonDepth) {
            throw FormatException("the JSON is nested too deeply");
        }
    }
}

void RefuseUnsupported(const std::vector<std::string>& requiredExtensions) {
    for (const std::string& extension : requiredExtensions) {
        if (std::ranges::find(SupportedExtensions, extension) == SupportedExtensions.end()) {
            throw FormatException(Format("the required extension [{0}] is not supported", extension));
        }
    }
}

/// As far as the text can be read. The parser stumbles over data that an extension encodes before it
/// lists the extensions, so a file that it refuses is asked again: that reason is the one to give.
std::vector<std::string> RequiredExtensions(std::string_view json) {
    std::vector<std::string> names;
    try {
        const Value document = Value::Parse(json, MaxJsonDepth);
        const Value* listed = document.Find("extensionsRequired");
        if (!listed || !listed->IsArray()) return names;
        for (const Value& name : listed->AsArray()) {
            if (name.IsString()) names.push_back(name.AsString());
        }
    } catch (const FormatException&) {
    }
    // Empty when the text cannot be parsed, which leaves the caller with the parser's own error.
    return names;
}

/// Lets the parser reach other files through a reader only.
struct FileAccess {
    static bool Read(std::vector<unsigned char>* content, std::string*, const std::string& path, void* self) {
        auto& access = *static_cast<FileAccess*>(self);
        // The prefix goes first, so that the folder check and the reader see the same path.
        const std::string relative = path.starts_with("./") ? path.substr(2) : path;
        if (!StaysInsideFolder(relative)) {
            throw FormatException(Format("the file [{0}] lies outside the model's folder", relative));
        }
        *content = access.readFile(relative);
        // Other files count against the same budget as the model file itself.
        access.file.Charge(content->size());
        return true;
    }

    // Claims that each file exists and leaves its path as it is, so that Read alone decides. The
    // callbacks point to this object, which must outlive the parsing.
    tinygltf::FsCallbacks Callbacks() {
        return {[](const std::string&, void*) { return true; },
                [](const std::string& path, void*) { return path; }, Read, nullptr, this};
    }

    GltfFile& file;
    const Model::FileReader& readFile;
};

/// Images are decoded later, and only when used. The parser does not check a buffer view's range.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
    // An image in a buffer view is not copied: ImageBytes takes it from the buffer through View,
    // which does check the range.
    if (image->bufferView == -1) image->image.assign(bytes, bytes + size);
    return true;
}

}  // namespace

GltfFile::GltfFile(std::span<const uint8_t> bytes, const Model::FileReader& readFile) {
    // Has to come first: a file above 512 MiB throws here, so the cast of its size to unsigned
    // below loses nothing.
    Charge(bytes.size());
    const bool binary = AsText(bytes).starts_with("glTF");
    const std::string_view json = binary ? JsonChunk(bytes) : AsText(bytes);
    CheckDepth(json);

    FileAccess access{*this, readFile};
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(access.Callbacks());
    parser.SetImageLoader(KeepEncoded, nullptr);
    std::string error;
    std::string warning;
    const auto size = static_cast<unsigned>(bytes.size());
    bool parsed = false;
    try {
        parsed =
            binary ? parser.LoadBinaryFromMemory(&document, &error, &warning, bytes.data(), size)
                   : parser.LoadASCIIFromString(&document, &error, &warning, AsText(bytes).data(), size, "");
    } catch (const std::out_of_range&) {
        // Leaves `parsed` false, so the exception ends in the same FormatException as an error
        // that the parser returns.
        error = "a buffer is empty";
    }
    if (!parsed) {
        RefuseUnsupported(RequiredExtensions(json));
        throw FormatException(Format("not a glTF model: {0}", Replace(Trim(error), "\n", " ")));
    }

    // The dot matters: 2.0 and 2.1 pass, 20.0 does not.
    if (!document.asset.version.starts_with("2.")) {
        throw FormatException(Format("glTF version [{0}] is not supported", document.asset.version));
    }
    // The parser can accept a file whose required extensions are not supported, so a parsed file
    // is checked as well.
    RefuseUnsupported(document.extensionsRequired);
}

// Subtracts instead of adding, since `charged + bytes` could wrap. With 500 MiB charged, another
// 12 MiB passes and one byte more throws. Nothing is given back here.
void GltfFile::Charge(size_t bytes) {
    if (bytes > MaxBytes - charged) throw FormatException("the model is too large");
    charged += bytes;
}

// Returns everything from `offset` to the end of the view; `size` is only the least that must be
// there. In a view of 100 bytes, offset 40 with size 60 passes and 61 throws. Each comparison
// makes the subtraction after it valid, so none can wrap.
std::span<const uint8_t> GltfFile::View(int index, size_t offset, size_t size) const {
    const tinygltf::BufferView& view = ItemAt(document.bufferViews, index, "buffer view");
    const std::span<const uint8_t> buffer = ItemAt(document.buffers, view.buffer, "buffer").data;
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset ||
        offset > view.byteLength || size > view.byteLength - offset) {
        throw FormatException(Format("data lies outside buffer view number {0}", index));
    }
    return buffer.subspan(view.byteOffset + offset, view.byteLength - offset);
}

// Decodes the dense part, or starts from zeros without a buffer view, then overwrites the elements
// that the sparse part lists. The result holds `width` numbers for each element, without padding.
template <class Number>
std::vector<Number> GltfFile::Numbers(const tinygltf::Accessor& accessor) {
    const size_t width = tinygltf::GetNumComponentsInType(accessor.type);
    const size_t size = ComponentSize(accessor.componentType);
    if (accessor.count == 0) throw FormatException("an accessor is empty");
    // Charged before anything is allocated. With a 64-bit size_t, the cap keeps a huge count from
    // wrapping the product to a small one. At least four numbers are counted for an element, as
    // Vectors turns a narrow one into a Vec4.
    Charge(std::min(accessor.count, MaxBytes) * std::max<size_t>(width, 4) * sizeof(Number));

    std::vector<Number> numbers;
    const auto read = [&](size_t element, const uint8_t* bytes) {
        for (size_t i = 0; i < width; ++i) {
            numbers[element * width + i] = static_cast<Number>(
                LoadComponent(bytes + i * size, accessor.componentType, accessor.normalized));
        }
    };

    std::span<const uint8_t> dense;
    size_t stride = width * size;
    if (accessor.bufferView != -1) {
        // A byteStride of zero means packed elements, and the larger value then is the element's
        // own size.
        stride =
            std::max(stride, ItemAt(document.bufferViews, accessor.bufferView, "buffer view").byteStride);
        // The last element needs no padding after it: three elements of 12 bytes with a stride of
        // 32 need 2 * 32 + 12 = 76 bytes.
        dense = View(accessor.bufferView, accessor.byteOffset, (accessor.count - 1) * stride + width * size);
    }
    // Comes after View, so a count that the buffer cannot back fails before the allocation. The
    // new numbers are zero, which stands where there is no dense data.
    numbers.resize(accessor.count * width);
    for (size_t i = 0; !dense.empty() && i < accessor.count; ++i) read(i, &dense[i * stride]);

    if (const auto& sparse = accessor.sparse; sparse.isSparse) {
        const size_t count = std::max(sparse.count, 0);
        const size_t indexSize = ComponentSize(sparse.indices.componentType);
        Charge(count * width * size);
        const auto indices = View(sparse.indices.bufferView, sparse.indices.byteOffset, count * indexSize);
        const auto values = View(sparse.values.bufferView, sparse.values.byteOffset, count * width * size);
        for (size_t i = 0; i < count; ++i) {
            const double element =
                LoadComponent(&indices[i * indexSize], sparse.indices.componentType, false);
            // Tested before `read` writes to that element. Where an index is listed twice, the
            // later value stays.
            if (element < 0 || element >= accessor.count)
                throw FormatException("a sparse index is out of range");
            read(static_cast<size_t>(element), &values[i * width * size]);
        }
    }
    return numbers;
}

std::vector<Vec4> GltfFile::Vectors(int index, int components, float w) {
    const tinygltf::Accessor& accessor = ItemAt(document.accessors, index, "accessor");
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    // A wider vector passes, so four components read as three keep their own last one in place of
    // `w`. Above four the width must match exactly: a 4 by 4 matrix passes only when 16 are asked
    // for.
    if (width < components || (width > 4 && width != components)) {
        throw FormatException(Format("accessor number {0} has the wrong type", index));
    }
    const std::vector<float> numbers = Numbers<float>(accessor);
    const int step = std::min(width, 4);
    // An element of 16 numbers fills four vectors in a row. One of two numbers sets x and y, and
    // keeps 0 and `w` for the rest.
    std::vector<Vec4> vectors(numbers.size() / step, Vec4(0, 0, 0, w));
    for (size_t i = 0; i < vectors.size(); ++i) std::copy_n(&numbers[i * step], step, &vectors[i].x);
    return vectors;
}

std::vector<uint32_t> GltfFile::Integers(int index) {
    const tinygltf::Accessor& accessor = ItemAt(document.accessors, index, "accessor");
    const int type = accessor.componentType;
    // Signed and float components are refused: Numbers casts from double to uint32_t, which is
    // undefined for a negative value.
    if (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
        type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
        throw FormatException(Format("accessor number {0} does not hold indices", index));
    }
    return Numbers<uint32_t>(accessor);
}

std::span<const uint8_t> GltfFile::ImageBytes(int index) const {
    const tinygltf::Image& image = ItemAt(document.images, index, "image");
    // The zeros ask View for the whole buffer view. Either span points into `document`, so it must
    // not outlive this object.
    return image.bufferView == -1 ? std::span(image.image) : View(image.bufferView, 0, 0);
}

}  // namespace Tovra
