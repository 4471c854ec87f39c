/*
 * Writes a folder tree as a flat stream of entries and unpacks it again. An entry is a type byte,
 * then for files and folders a name with its length in front, then for files eight bytes of size
 * and the content. The encoder puts each folder ahead of what it holds, so that the decoder has
 * created it before the files inside arrive. All input of the decoder passes through one Read,
 * which counts the bytes left and watches for a stop request.
 */
#include "framework/io/packed_tree.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "engine/core/format.h"
#include "framework/io/directory.h"
#include "framework/io/path.h"

namespace Halvane {
namespace {

/// Large enough that system calls cost nothing beside the copying, small enough to stay in the cache.
constexpr int64_t BlockSize = 256 * 1024;
// Five groups of 7 bits carry 35 bits, more than any length below PATH_MAX needs.
constexpr int LongestNamePrefix = 5;

[[noreturn]] void ThrowCutShort() { throw EndOfStreamException("The packed data ends too early"); }

}  // namespace

// The size goes out ahead of the content, so it is taken at the start. fileStream must stand at
// its beginning: if fewer or more bytes than that size are copied, the final comparison throws,
// with the bytes already in the output.
void FileSystemEncoder::AddFile(std::string_view fileName, Stream& fileStream) {
    const int64_t size = fileStream.Length();
    Write(FileSystemEntryType::File);
    WriteName(fileName);
    // Lowest byte first: 258 becomes 2, 1 and six zeros.
    for (int shift = 0; shift < 64; shift += 8) WriteByte(size >> shift & 0xFF);

    Bytes block(std::min(size, BlockSize));
    int64_t copied = 0;
    while (const size_t count = fileStream.Read(block)) {
        stream.Write({block.data(), count});
        copied += count;
    }
    if (copied != size) throw IOException(Format("\"{0}\" changed while it was packed", fileName));
}

void FileSystemEncoder::AddDirectory(std::string_view name) {
    Write(FileSystemEntryType::Directory);
    WriteName(name);
}

void FileSystemEncoder::AddDirectoryRecursive(std::string_view path) {
    AddDirectoryRecursiveNative(Path::ConvertPath(path));
}

void FileSystemEncoder::AddDirectoryRecursiveNative(const std::string& path) {
    AddContents(path + "/", "");
    // Written once, after the whole tree, since AddContents recurses into itself and not into this
    // method. The decoder stops here even when more data follows.
    Write(FileSystemEntryType::End);
}

void FileSystemEncoder::AddContents(const std::string& root, const std::string& prefix) {
    std::vector<std::filesystem::directory_entry> entries(std::filesystem::directory_iterator(root + prefix),
                                                          {});
    // The iterator's order is unspecified; sorting gives the same tree the same sequence of
    // entries.
    std::ranges::sort(entries);
    for (const auto& entry : entries) {
        if (!entry.is_directory()) continue;
        const std::string name = prefix + entry.path().filename().native();
        AddDirectory(name);
        AddContents(root, name + "/");
    }
    for (const auto& entry : entries) {
        if (!entry.is_regular_file()) continue;
        Stream file(entry.path(), FileMode::Open, FileAccess::Read);
        // Names are relative to the root: with the prefix "a/", the file b.txt is stored as
        // "a/b.txt".
        AddFile(prefix + entry.path().filename().native(), file);
    }
}

void FileSystemEncoder::Write(FileSystemEntryType entryType) { WriteByte(static_cast<uint8_t>(entryType)); }
void FileSystemEncoder::WriteByte(uint8_t byte) { stream.Write({&byte, 1}); }

void FileSystemEncoder::WriteName(std::string_view name) {
    size_t length = name.size();
    // Seven bits per byte, lowest first, with the top bit set when more follow. 300 becomes 0xAC,
    // 0x02: its low seven bits are 0x2C, plus 0x80, and 300 >> 7 is 2.
    for (; length >= 0x80; length >>= 7) WriteByte((length & 0x7F) | 0x80);
    WriteByte(length);
    stream.Write(AsBytes(name));
}

FileSystemDecoder::FileSystemDecoder(Stream& stream, std::stop_token stop)
    : stream(stream), stop(std::move(stop)), remaining(stream.Length() - stream.Position()) {}

// After a File entry the caller must take the content with ReadFile or ReadFileContent before the
// next call, or content would be read as an entry type.
FileSystemEntryType FileSystemDecoder::ReadEntry(std::string& name) {
    const auto type = static_cast<FileSystemEntryType>(ReadByte());
    if (type > FileSystemEntryType::End) {
        throw FormatException(Format("The packed data has an entry of the unknown type {0}", int(type)));
    }
    name = type == FileSystemEntryType::File || type == FileSystemEntryType::Directory ? ReadName() : "";
    return type;
}

int64_t FileSystemDecoder::ReadSize() {
    uint64_t size = 0;
    // The cast has to precede the shift: a byte is otherwise promoted to int, which is too narrow
    // for shifts up to 56.
    for (int shift = 0; shift < 64; shift += 8) size |= uint64_t(ReadByte()) << shift;
    if (size > INT64_MAX) throw FormatException("The packed data has a file of negative size");
    return static_cast<int64_t>(size);
}

Bytes FileSystemDecoder::ReadFileContent() {
    const int64_t size = ReadSize();
    // Comes before the allocation, so a size beyond the data claims no memory.
    if (size > remaining) ThrowCutShort();
    Bytes content(size);
    Read(content);
    return content;
}

void FileSystemDecoder::ReadFile(Stream& fileStream) {
    const int64_t size = ReadSize();

    block.resize(BlockSize);
    for (int64_t left = size; left > 0;) {
        // Without this, part would be empty once the data ran out, and the loop would not end. A
        // file of 600 KiB passes in parts of 256, 256 and 88 KiB.
        if (remaining == 0) ThrowCutShort();
        const auto part = std::span(block).first(std::min({left, remaining, BlockSize}));
        Read(part);
        fileStream.Write(part);
        left -= part.size();
    }
}

void FileSystemDecoder::ExtractAll(std::string_view path) {
    const std::string folder = Path::ConvertPath(path) + "/";
    std::string name;
    // Data without an End entry is accepted too and stops at its last byte. If an entry throws,
    // those extracted before it stay on disk.
    while (remaining > 0) {
        const FileSystemEntryType type = ReadEntry(name);
        if (type == FileSystemEntryType::End) return;
        if (type == FileSystemEntryType::Invalid) continue;
        // Has to run before anything is created under the name.
        if (name.starts_with("($") || !StaysInsideFolder(name)) {
            throw FormatException(Format("The packed name \"{0}\" leads out of its folder", name));
        }

        if (type == FileSystemEntryType::Directory) {
            Directory::CreateDirectory(folder + name);
        } else {
            Stream file(folder + name, FileMode::Create, FileAccess::Write);
            ReadFile(file);
            file.Close();
        }
    }
}

void FileSystemDecoder::Read(std::span<uint8_t> bytes) {
    // Asked before each read, so a large file can be stopped between two blocks.
    if (stop.stop_requested()) throw IOException("Unpacking was stopped");
    if (std::ssize(bytes) > remaining || stream.Read(bytes) != bytes.size()) ThrowCutShort();
    remaining -= bytes.size();
}

uint8_t FileSystemDecoder::ReadByte() {
    uint8_t byte = 0;
    Read({&byte, 1});
    return byte;
}

std::string FileSystemDecoder::ReadName() {
    int64_t length = 0;
    for (int group = 0;; ++group) {
        if (group == LongestNamePrefix) throw FormatException("The packed data has a bad name length");
        const uint8_t byte = ReadByte();
        // The cast keeps the bits of the fifth group, which would not fit an int. 0xAC, 0x02 gives
        // 44 + 256 = 300.
        length |= int64_t(byte & 0x7F) << 7 * group;
        if (byte < 0x80) break;
    }
    if (length > remaining) ThrowCutShort();
    if (length >= PATH_MAX) throw FormatException("The packed data has a name too long for any file");

    Bytes name(length);
    Read(name);
    // System calls would end the name at the NUL and so reach a different file.
    if (std::ranges::count(name, 0) != 0) throw FormatException("The packed data has a name with a NUL");
    // Separators are converted here, so ExtractAll checks the name in the form in which it uses
    // it.
    return Path::ConvertSeparators(AsText(name));
}

}  // namespace Halvane
