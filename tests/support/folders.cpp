/*
 * Locates the folders that tests read from and makes throwaway ones for them to write to.
 */
#include "support/folders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/files.h"

namespace Tovra {

std::string SourceFolder() { return SOURCE_FOLDER; }
std::string BuildFolder() { return BUILD_FOLDER; }

std::vector<std::string> Exhibits() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() + "/content/weapons")) {
        if (entry.is_directory()) names.push_back(entry.path().filename());
    }
    // A directory iterator promises no order, so the names are sorted to keep tests repeatable.
    std::ranges::sort(names);
    return names;
}

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "brenmor-test-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) ThrowFileError("create", path);
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code reports a failed removal without throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Tovra
