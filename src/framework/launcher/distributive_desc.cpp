#include "framework/launcher/distributive_desc.h"

#include <pugixml.hpp>

#include <sstream>

#include "engine/core/exception.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/md5.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "framework/io/packed_tree.h"
#include "framework/io/path.h"

namespace Halvane {

std::optional<DistributiveDesc> DistributiveDesc::Load(const std::string& path) {
    // A list of names and checksums: a larger file is not one.
    constexpr size_t LargestDescriptor = 4 << 20;
    try {
        return LoadFromString(File::ReadAllText(path, LargestDescriptor));
    } catch (const FileNotFoundException&) {
        return std::nullopt;
    }
}

DistributiveDesc DistributiveDesc::LoadFromString(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    const pugi::xml_node root = document.child("DistributiveDesc");
    if (!parsed || !root) {
        throw FormatException(Format("Not a descriptor: {0}", parsed ? "wrong root" : parsed.description()));
    }
    DistributiveDesc descriptor;
    for (const pugi::xml_node entry : root.child("Data").children("FileDesc")) {
        descriptor.Data.push_back({entry.child_value("name"), entry.child_value("md5")});
    }
    return descriptor;
}

std::string DistributiveDesc::ToXml() const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node list = document.append_child("DistributiveDesc").append_child("Data");
    for (const FileDesc& file : Data) {
        pugi::xml_node entry = list.append_child("FileDesc");
        entry.append_child("name").text() = file.name.c_str();
        entry.append_child("md5").text() = file.md5.c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

void DistributiveDesc::Save(const std::string& path) const {
    Directory::CreateDirectory(Path::GetDirectoryName(path));
    WriteFileAtomically(Path::ConvertPath(path), AsBytes(ToXml()));
}

const DistributiveDesc::FileDesc* DistributiveDesc::FindDamaged(const std::string& folder,
                                                                std::stop_token stop) const {
    for (const FileDesc& file : Data) {
        const std::string path = folder + "/" + file.name;
        if (!StaysInsideFolder(file.name) || !File::Exists(path)) return &file;
        try {
            if (MD5Hash::GetMD5Hash(path, stop) != file.md5) return &file;
        } catch (const FileNotFoundException&) {
            // Something else has taken the file's place.
            return &file;
        }
    }
    return nullptr;
}

std::string MD5Hash::GetMD5Hash(const std::string& filePath, std::stop_token stop) {
    Stream file = File::FileStream(filePath, FileMode::Open, FileAccess::Read);
    Md5 md5;
    Bytes block(128 * 1024);
    while (const size_t count = file.Read(block)) {
        if (stop.stop_requested()) throw IOException(Format("[{0}] was not read to its end", filePath));
        md5.Add(AsText(std::span(block).first(count)));
    }
    return md5.Finish();
}

namespace {

/// Where the package descriptor with which a packed package starts lies in it.
struct LeadingEntry {
    size_t start;
    size_t contentStart;
    size_t contentSize;
};

std::optional<LeadingEntry> FindLeadingDescriptor(std::string_view bytes) {
    // The entry as the packed file tree writes it: padding, the type, the name's length in groups of 7 bits,
    // the name, the size in 64 bits little-endian, the content.
    const size_t start = bytes.find_first_not_of('\0');
    size_t at = start;
    if (at == bytes.npos || bytes[at++] != static_cast<char>(FileSystemEntryType::File)) return std::nullopt;
    uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (at >= bytes.size() || shift > 28) return std::nullopt;
        const auto part = static_cast<uint8_t>(bytes[at++]);
        length |= static_cast<uint64_t>(part & 0x7F) << shift;
        if ((part & 0x80) == 0) break;
    }
    if (bytes.size() - at < length || bytes.substr(at, length) != PackageDescriptorName) return std::nullopt;
    at += length;
    if (bytes.size() - at < 8) return std::nullopt;
    uint64_t size = 0;
    for (int i = 7; i >= 0; --i) size = size << 8 | static_cast<uint8_t>(bytes[at + i]);
    at += 8;
    if (bytes.size() - at < size) return std::nullopt;
    return LeadingEntry{start, at, static_cast<size_t>(size)};
}

}  // namespace

std::optional<std::string> LeadingPackageDescriptor(std::string_view bytes) {
    const auto entry = FindLeadingDescriptor(bytes);
    if (!entry) return std::nullopt;
    return std::string(bytes.substr(entry->contentStart, entry->contentSize));
}

std::optional<std::string> WithLeadingPackageDescriptor(std::string_view package,
                                                        std::string_view descriptor) {
    const auto entry = FindLeadingDescriptor(package);
    if (!entry) return std::nullopt;
    std::string changed(package.substr(0, entry->contentStart - 8));
    for (int i = 0; i < 8; ++i)
        changed += static_cast<char>(static_cast<uint64_t>(descriptor.size()) >> (8 * i));
    changed.append(descriptor).append(package.substr(entry->contentStart + entry->contentSize));
    return changed;
}

}  // namespace Halvane
