/*
 * Answers requests later from a queue ordered by time, and reads and writes files under one
 * folder. Request looks up the conduct for its kind, rereading conduct.json if its time stamp has
 * changed, and puts the answer in `pending`; the Input phase of a frame then runs those that are
 * due. Answers and writes go through Guarded, so that a failing one does not stop the rest.
 */
#include "platform/stand_in_server.h"

#include <filesystem>

#include "engine/core/clock.h"
#include "engine/reflect/class.h"
#include "engine/scene/frame.h"

namespace Tovra {
namespace {

/// A few lines for each kind of request are plenty.
constexpr size_t LargestConduct = 64 << 10;
/// A journal that would grow beyond this starts again.
constexpr size_t LargestJournal = 4 << 20;

}  // namespace

void StandInServer::Conduct::Describe(Class<Conduct>& c) {
    c.Field<&Conduct::seconds>("seconds");
    c.Field<&Conduct::fails>("fails");
}

StandInServer::StandInServer(std::string path) : folder(std::move(path) + "/") {
    // A link is followed: several data folders may share one server, as devices share a cloud.
    Guarded([&] { std::filesystem::create_directories(folder); });
    ReadConduct();
    Frame::On(Phase::Input).Subscribe(this, &StandInServer::AnswerWhatIsDue);
}

void StandInServer::ReadConduct() {
    std::error_code missing;
    const auto written = std::filesystem::last_write_time(folder + "conduct.json", missing);
    if (missing || written == conductWritten) return;
    // Noted before parsing, so a malformed file is reported once and not at each request.
    conductWritten = written;
    Guarded([&] {
        // Kinds that were removed from the file fall back to no delay and success.
        conduct.clear();
        ReadContext plain;
        ReadValue(conduct, ReadJson("conduct.json", LargestConduct), plain);
    });
}

void StandInServer::Request(const std::string& kind, std::function<void(bool)> answer) {
    ReadConduct();
    // A kind not yet in the map gets a default entry: no wait, and success.
    const auto [seconds, fails] = conduct[kind];
    const double due = Time::RealNow() + std::max(seconds, 0.f);
    // upper_bound puts equal times behind those already there, so they are answered in the order
    // of asking.
    pending.insert(std::ranges::upper_bound(pending, due, {}, &Pending::due),
                   {due, std::bind(answer, !fails)});
}

void StandInServer::AnswerWhatIsDue() {
    while (!pending.empty() && pending.front().due < Time::RealNow()) {
        // Taken out before the call, because the answer may make a new Request, which changes
        // `pending`.
        const std::function<void()> answer = std::move(pending.front().answer);
        pending.erase(pending.begin());
        Guarded(answer);
    }
}

Bytes StandInServer::Read(const std::string& file, size_t largest) const {
    try {
        return ReadFile(folder + file, largest);
    } catch (const FileNotFoundException&) {
        return {};
    }
}

Value StandInServer::ReadJson(const std::string& file, size_t largest) const {
    try {
        // An empty file gives null without a log entry.
        if (const Bytes text = Read(file, largest); !text.empty()) return Value::Parse(AsText(text));
    } catch (const Exception& error) {
        Log::Error("Can't load \"{0}\": {1}", folder + file, error.what());
    }
    return {};
}

bool StandInServer::Write(const std::string& file, std::span<const uint8_t> content) const {
    return Guarded([&] { WriteFileAtomically(folder + file, content); });
}

void StandInServer::Note(const Value& entry) const {
    Guarded([&] { AppendToFile(folder + "journal.jsonl", AsBytes(entry.ToJson() + '\n'), LargestJournal); });
}

}  // namespace Tovra
