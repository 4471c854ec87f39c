#include "framework/launcher/file_packer.h"

#include <chrono>

#include "engine/core/log.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "framework/io/packed_tree.h"
#include "framework/io/path.h"

namespace Halvane {

void FilePacker::PackFiles(const std::vector<std::string>& srcFiles, const std::string& destFile) {
    const auto start = std::chrono::steady_clock::now();
    Stream package = File::FileStream(destFile, FileMode::Create, FileAccess::Write);
    FileSystemEncoder encoder(package);
    for (const std::string& path : srcFiles) {
        Stream file = File::FileStream(path, FileMode::Open, FileAccess::Read);
        encoder.AddFile(Path::GetFileName(path), file);
    }
    package.Close();
    const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - start;
    Log::Info("Pack OK time={0}name:{1}", elapsed.count(), destFile);
}

void FilePacker::UnPackAll(const std::string& srcFile, const std::string& destFolder, std::stop_token stop) {
    Directory::CreateDirectory(destFolder);
    Stream package(srcFile, FileMode::Open, FileAccess::Read);
    FileSystemDecoder(package, std::move(stop)).ExtractAll(destFolder);
}

void FilePacker::UnPackAsync(std::string srcFile, std::string destDirectory) {
    job.Start([=](std::stop_token stop) { UnPackAll(srcFile, destDirectory, stop); },
              [this](const std::string& error) {
                  if (!error.empty()) Log::Error(error);
                  OnCompleteEvent.Raise(*this, error);
              });
}

}  // namespace Halvane
