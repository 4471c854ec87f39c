/*
 * Backs the journey commands that deal with files: it searches the data folder by pattern, puts a
 * file in place of what was there, and scans a picture for contrast.
 */
#include "journey/data_files.h"

#include <fnmatch.h>

#include <algorithm>

#include "engine/core/exception.h"

namespace Zarn::Journeys {

using namespace Tovra;
namespace fs = std::filesystem;

namespace {

/// Between neighbouring pixels. Dithering stays well below it.
constexpr float EdgeStep = 0.08f;

}  // namespace

std::vector<fs::path> FindFiles(const fs::path& dataFolder, const std::string& pattern) {
    const std::string whole = (fs::absolute(dataFolder) / pattern).lexically_normal();
    std::vector<fs::path> found;
    std::error_code vanished;
    for (fs::recursive_directory_iterator entry(fs::absolute(dataFolder)), end; !vanished && entry != end;
         entry.increment(vanished)) {
        if (fnmatch(whole.c_str(), entry->path().lexically_normal().c_str(), FNM_PATHNAME) == 0)
            found.push_back(*entry);
    }
    std::ranges::sort(found);
    return found;
}

void ReplaceWithFile(const fs::path& dataFolder, const std::string& path, std::string_view text) {
    // Has to come before remove_all, which deletes a folder with all that it holds.
    if (!StaysInsideFolder(path)) throw Exception("the path leaves the data folder");
    const fs::path file = fs::absolute(dataFolder) / path;
    fs::remove_all(file);
    fs::create_directories(file.parent_path());
    WriteFileAtomically(file, AsBytes(text));
}

bool HasEdges(const Bitmap& picture, Rect area) {
    const glm::ivec2 from(area.min);
    const glm::ivec2 to(area.Max());
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            // Compares green only: 0.50 beside 0.60 is an edge, 0.50 beside 0.55 is not.
            if (std::abs(picture.Pixel(x + 1, y).g - picture.Pixel(x, y).g) > EdgeStep) return true;
        }
    }
    return false;
}

}  // namespace Zarn::Journeys
