#include "engine/assets/zip.h"

#include <fcntl.h>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/core/exception.h"
#include "engine/core/files.h"
#include "engine/core/format.h"

namespace Tovra {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr uint64_t MaxInflatedSize = 512 << 20;
/// Content packs to no less than a tenth of its size; an entry of some size that inflates a hundred times
/// more is a bomb, not content.
constexpr uint64_t MostInflation = 100;
constexpr uint64_t LargestPlainEntry = 1 << 20;
constexpr zip_uint16_t FirstDosDate = 1 << 5 | 1;
constexpr zip_uint32_t CompressionLevel = 6;

/// libzip fills a static table on the first open without a lock, and a second thread that opens at that
/// moment sees half of it and is refused. Packages are opened and made on worker threads, so opening takes
/// turns.
std::mutex opening;

Archive Open(const std::string& file) {
    FileDescriptor descriptor = OpenFile(file, O_RDONLY);
    int code = 0;
    std::unique_lock lock(opening);
    // Which then owns the descriptor, and closes it.
    if (zip_t* archive = zip_fdopen(descriptor.Get(), ZIP_CHECKCONS, &code)) {
        descriptor.Release();
        return {archive, zip_discard};
    }
    lock.unlock();
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw FormatException(reason);
}

std::vector<zip_stat_t> ListEntries(zip_t* archive, uint64_t& totalSize) {
    std::vector<zip_stat_t> entries(static_cast<size_t>(zip_get_num_entries(archive, 0)));
    for (size_t i = 0; zip_stat_t & entry : entries) {
        if (zip_stat_index(archive, i++, 0, &entry) != 0) throw FormatException(zip_strerror(archive));
        if (!StaysInsideFolder(entry.name))
            throw FormatException(Format("[{0}] leaves the package", entry.name));
        if (entry.size > MaxInflatedSize - totalSize) throw FormatException("Its content is too large");
        if (entry.size > LargestPlainEntry &&
            entry.size / std::max<uint64_t>(entry.comp_size, 1) > MostInflation)
            throw FormatException(Format("[{0}] inflates far more than content does", entry.name));
        totalSize += entry.size;
    }
    return entries;
}

Bytes ReadEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  zip_fclose);
    // Asking for one byte more reaches the end, which is where the checksum is compared.
    Bytes content(entry.size + 1);
    if (!file ||
        zip_fread(file.get(), content.data(), content.size()) != static_cast<zip_int64_t>(entry.size) ||
        zip_fread(file.get(), &content.back(), 1) != 0) {
        throw FormatException(Format("[{0}] is damaged", entry.name));
    }
    content.pop_back();
    return content;
}

void AddEntry(zip_t* archive, const std::string& path, const Bytes& content, bool compress) {
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t added = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (added < 0) {
        zip_source_free(source);
        throw IOException(Format("Can't pack [{0}]: {1}", path, zip_strerror(archive)));
    }
    const auto index = static_cast<zip_uint64_t>(added);
    zip_file_set_dostime(archive, index, 0, FirstDosDate, 0);
    zip_set_file_compression(archive, index, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, CompressionLevel);
}

}  // namespace

FileSet ReadZip(const std::string& file, std::stop_token stop, const std::function<void(float)>& progress) {
    const Archive archive = Open(file);
    uint64_t totalSize = 0;
    uint64_t readSize = 0;
    FileSet files;
    for (const zip_stat_t& entry : ListEntries(archive.get(), totalSize)) {
        if (stop.stop_requested()) throw IOException("Reading was stopped");
        files[entry.name] = ReadEntry(archive.get(), entry);
        readSize += entry.size;
        if (progress && totalSize > 0) progress(static_cast<float>(readSize) / static_cast<float>(totalSize));
    }
    return files;
}

Bytes MakeZip(const FileSet& files, bool compress) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // The archive takes over one reference.
    zip_source_keep(memory.get());
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(nullptr, zip_discard);
    {
        const std::lock_guard lock(opening);
        archive.reset(zip_open_from_source(memory.get(), ZIP_TRUNCATE, &error));
    }
    if (!archive) {
        zip_source_free(memory.get());
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw IOException("Can't make a package: " + reason);
    }
    zip_error_fini(&error);
    for (const auto& [path, content] : files) AddEntry(archive.get(), path, content, compress);
    if (zip_close(archive.get()) != 0) throw IOException(zip_strerror(archive.get()));
    std::ignore = archive.release();

    zip_stat_t written;
    zip_source_stat(memory.get(), &written);
    Bytes bytes(written.size);
    zip_source_open(memory.get());
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

}  // namespace Tovra
