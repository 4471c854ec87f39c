#pragma once

#include <string>
#include <vector>

#include "engine/core/background.h"
#include "engine/core/event.h"
#include "framework/prelude.h"

namespace Halvane {

/// Makes and opens content packages, which are packed file trees.
class FilePacker {
public:
    /// Only the files' names go into the package, not their folders.
    static void PackFiles(const std::vector<std::string>& srcFiles, const std::string& destFile);
    /// Throws for a damaged package, and when asked to stop. What was unpacked until then stays.
    static void UnPackAll(const std::string& srcFile, const std::string& destFolder,
                          std::stop_token stop = {});

    void UnPackAsync(std::string srcFile, std::string destDirectory);

    /// On the main thread, with the error or the empty text.
    Event<FilePacker&, const std::string&> OnCompleteEvent;

private:
    BackgroundJob job;
};

}  // namespace Halvane
