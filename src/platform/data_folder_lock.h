#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Tovra {

/// Keeps other processes of the application off a folder for as long as it lives. The system lets go of it
/// when the process ends in any way, a crash or a kill included, so it never outlives its holder.
class DataFolderLock {
public:
    /// Empty when another process holds the folder. A folder where the lock can't be made is taken as free.
    static std::optional<DataFolderLock> Take(const std::string& folder);

    DataFolderLock(DataFolderLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    ~DataFolderLock();

    /// The file that holds the lock, inside the folder.
    static constexpr const char* FileName = ".running";

private:
    explicit DataFolderLock(int descriptor) : descriptor(descriptor) {}

    int descriptor;
};

}  // namespace Tovra
