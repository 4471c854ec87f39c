#pragma once

#include "framework/launcher/www_loader.h"

namespace Halvane {

/// Downloads one file for an owner that polls it. The target only ever holds a whole file.
class FileLoader {
public:
    /// Waits for the server, for up to five seconds.
    static bool IsURLValid(const std::string& url);

    /// Joins the transfer of that address if there is one. `md5Sum` may be empty.
    void Load(std::string url, const std::string& path, bool checkURL, const std::string& md5Sum,
              float& progress);
    /// True while it runs. The call that finds it ended raises `Complete` or `Error`.
    bool UpdateProgress(float& progress);

    Event<FileLoader&> Progress;
    Event<FileLoader&> Complete;
    Event<FileLoader&> Error;

    std::string URL;

private:
    bool RenameFile();

    std::shared_ptr<WWWLoader> download;
    std::string pathFile;
    float lastProgress = 0;
};

}  // namespace Halvane
