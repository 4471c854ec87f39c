#pragma once

#include <string>
#include <vector>

namespace Tovra {

/// The top of the checkout, and of the build that the test belongs to.
std::string SourceFolder();
std::string BuildFolder();

/// The identifiers of the weapons that have a folder in content/weapons/, in the order of their names.
std::vector<std::string> Exhibits();

/// A new folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace Tovra
