/*
 * Writes the files through the encoder into a temporary file and returns its bytes, deleting the
 * file afterwards.
 */
#include "pack/packed_tree.h"

#include <set>

#include "framework/io/file.h"
#include "framework/io/packed_tree.h"
#include "framework/io/path.h"

namespace Zarn {

Bytes PackTree(const FileSet& files) {
    const std::string draft = Path::GetTempFileName();
    Stream stream(draft, FileMode::Create, FileAccess::Write);
    FileSystemEncoder encoder(stream);
    std::set<std::string> folders;
    for (const auto& [path, content] : files) {
        for (size_t slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1)) {
            // "a/b/c.txt" adds "a" and then "a/b"; the set keeps files that share a folder from
            // adding it twice.
            if (folders.insert(path.substr(0, slash)).second) encoder.AddDirectory(path.substr(0, slash));
        }
        Stream file(content);
        encoder.AddFile(path, file);
    }
    // Closed before the draft is read back, so that no bytes remain in a buffer.
    stream.Close();
    const Bytes packed = ReadFile(draft);
    File::Delete(draft);
    return packed;
}

}  // namespace Zarn
