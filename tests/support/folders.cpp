#include "support/folders.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/files.h"

namespace Tovra {

std::string SourceFolder() { return SOURCE_FOLDER; }
std::string BuildFolder() { return BUILD_FOLDER; }

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "brenmor-test-XXXXXX") {
    if (!mkdtemp(path.data())) ThrowFileError("create", path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Tovra
