#pragma once

#include <stop_token>

#include "framework/io/stream.h"

// The packed file tree, in which build data and content packages travel. It is a run of entries, each a type
// byte, then for files and folders a name, then for files a size and the content. A name is a relative path
// in UTF-8, after its length in groups of 7 bits, the lowest first; a size is 64 bits, little-endian. A
// folder comes before what is in it, and the End entry may be left out.
namespace Halvane {

enum class FileSystemEntryType : uint8_t {
    Invalid,  ///< Padding: readers skip it.
    File,
    Directory,
    End
};

class FileSystemEncoder {
public:
    explicit FileSystemEncoder(Stream& stream) : stream(stream) {}

    /// `fileStream` must stand at its start.
    void AddFile(std::string_view fileName, Stream& fileStream);
    void AddDirectory(std::string_view name);

    /// What is in that folder, in order of name, and then End.
    void AddDirectoryRecursive(std::string_view path);
    /// The same for a path that has no macro.
    void AddDirectoryRecursiveNative(const std::string& path);

private:
    void AddContents(const std::string& root, const std::string& prefix);
    void Write(FileSystemEntryType entryType);
    void WriteByte(uint8_t byte);
    void WriteName(std::string_view name);

    Stream& stream;
};

/// Trusts nothing in its stream. Damage is a FormatException, or an EndOfStreamException where the stream is
/// cut short.
class FileSystemDecoder {
public:
    /// Once `stop` is requested, reading throws within a block.
    explicit FileSystemDecoder(Stream& stream, std::stop_token stop = {});

    /// After a File entry comes ReadFile or ReadFileContent.
    FileSystemEntryType ReadEntry(std::string& name);
    void ReadFile(Stream& fileStream);
    Bytes ReadFileContent();

    /// Extracts the rest into a folder that exists, and never outside it. What was written before an error
    /// stays.
    void ExtractAll(std::string_view path);

private:
    void Read(std::span<uint8_t> bytes);
    uint8_t ReadByte();
    int64_t ReadSize();
    std::string ReadName();

    Stream& stream;
    std::stop_token stop;
    int64_t remaining;
    Bytes block;
};

}  // namespace Halvane
