#include "framework/launcher/file_loader.h"

#include "engine/core/log.h"
#include "framework/io/path.h"

namespace Halvane {

bool FileLoader::IsURLValid(const std::string& url) {
    const WebResponse response =
        Fetch({.url = url, .method = WebMethod::Probe, .timeout = std::chrono::seconds(5)});
    if (!response.IsOk()) Log::Error("{0} {1}", response.error, url);
    return response.IsOk();
}

void FileLoader::Load(std::string url, const std::string& path, bool checkURL, const std::string& md5Sum,
                      float& progress) {
    URL = std::move(url);
    pathFile = Path::ConvertPath(path);
    progress = lastProgress = 0;
    download.reset();
    if (checkURL && !IsURLValid(URL)) return Log::Error("Bad Url!");
    download = WWWLoadManager::Instance().Request(URL, pathFile, md5Sum);
    progress = download->progress;
}

bool FileLoader::UpdateProgress(float& progress) {
    progress = download ? download->progress : 0;
    if (download) {
        if (std::exchange(lastProgress, progress) != progress) Progress.Raise(*this);
        if (std::exchange(download->isRestart, false) || !(download->isDone || download->isError))
            return true;
    }
    const bool succeeded = download && download->isDone && RenameFile();
    download.reset();
    (succeeded ? Complete : Error).Raise(*this);
    return false;
}

bool FileLoader::RenameFile() {
    return Guarded([this] { download->CopyTo(pathFile); });
}

}  // namespace Halvane
