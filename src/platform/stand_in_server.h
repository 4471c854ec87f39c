#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/files.h"
#include "engine/core/ref.h"
#include "engine/core/value.h"
#include "engine/reflect/type.h"

namespace Tovra {

/// The far end of the stand-in phone services: a folder for what they keep, and the wait before each answer.
class StandInServer final : public virtual Entity {
public:
    /// How one kind of request is treated.
    struct Conduct {
        static void Describe(Class<Conduct>& c);

        float seconds = 0;  ///< Of real time; the answer takes a frame at least.
        bool fails = false;
    };

    /// Takes `conduct` from the folder's "conduct.json", if there is one, and again whenever that file
    /// changes.
    explicit StandInServer(std::string folder);

    /// Calls `answer` in a later frame, with whether the request succeeds.
    void Request(const std::string& kind, std::function<void(bool)> answer);

    /// The largest file that Read takes unless told otherwise: the real services keep no more in a saved
    /// game.
    static constexpr size_t LargestFile = 3 << 20;

    /// Empty when there is no such file, or something other than a file is in its place (see OpenFile).
    /// A file larger than `largest` is an IOException.
    Bytes Read(const std::string& file, size_t largest = LargestFile) const;
    /// Null when there is no such file or it is malformed or too large, which is logged.
    Value ReadJson(const std::string& file, size_t largest = LargestFile) const;
    /// A failure is logged, and gives false.
    bool Write(const std::string& file, std::span<const uint8_t> content) const;
    /// Adds a line to "journal.jsonl", the record of all that has no answer. A failure is logged.
    void Note(const Value& entry) const;

    /// By kind: "signIn", "loadScore", "open", "read", "commit", "select", "room" and "register".
    std::map<std::string, Conduct> conduct;

private:
    struct Pending {
        double due;
        std::function<void()> answer;
    };

    void AnswerWhatIsDue();
    void ReadConduct();

    std::string folder;
    std::filesystem::file_time_type conductWritten;
    std::vector<Pending> pending;  ///< The earliest first.
};

}  // namespace Tovra
