#include <gtest/gtest.h>

#include "support/visit.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;

TEST(DamagedFiles, NoneKeepsAVisitorFromTheExhibits) {
    constexpr char Tour[] = "visit pm\n tap ButtonDisassemble\n scene pm_game_scene\n home";
    const TemporaryFolder used;
    Visit({.dataFolder = used.Path(), .platform = PlatformKind::Android}).Play(Tour);

    for (const fs::directory_entry& file : fs::recursive_directory_iterator(used.Path())) {
        if (!file.is_regular_file()) continue;
        const fs::path name = fs::relative(file, used.Path());
        SCOPED_TRACE(name);
        const TemporaryFolder damaged;
        fs::copy(used.Path(), damaged.Path(), fs::copy_options::recursive);
        fs::resize_file(damaged.Path() / name, file.file_size() / 2);

        Visit visit({.dataFolder = damaged.Path(), .platform = PlatformKind::Android});
        visit.log.Allow("");
        EXPECT_NO_THROW(visit.Play(Tour));
    }
}

}  // namespace
}  // namespace Zarn
