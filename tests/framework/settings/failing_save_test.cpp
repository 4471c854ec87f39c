/*
 * Saves a value over an older one while a chosen system call fails or ends the process, then reads
 * back what a new run finds. The replaced calls ask Fails first, which records them in the current
 * Sabotage plan and does nothing while there is none. SabotageEachCall records an undisturbed save
 * and then repeats it with each recorded call as the victim. Up to and including the rename the
 * old value must survive, and after it the new one.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdarg>
#include <filesystem>

#include "engine/device/preferences.h"
#include "framework/di/root_context.h"
#include "framework/settings/last_start_version_settings.h"
#include "support/engine_fixture.h"

// This program has its own versions of the system calls that a save makes, so that any one of them can fail.
namespace {

// The victim is a zero-based index into the calls of one save, and the list of calls grows as the
// save runs.
struct Sabotage {
    size_t victim;
    bool crashes;
    std::vector<std::string> calls;
};
Sabotage* sabotage = nullptr;

bool Fails(const char* call) {
    if (!sabotage) return false;
    sabotage->calls.push_back(call);
    // The call is already in the list, so victim 0 strikes when the size is 1. For SIZE_MAX the
    // sum wraps to 0, which the size can no longer be, so nothing fails and the plan only records.
    if (sabotage->calls.size() != sabotage->victim + 1) return false;
    // _exit skips destructors and the flushing of buffers, as a crash would. The status 0 is what
    // EXPECT_EXIT looks for below.
    if (sabotage->crashes) _exit(0);
    errno = ENOSPC;
    return true;
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    // The caller passes a mode only along with O_CREAT. Reading it without that flag would be
    // undefined.
    const int mode = flags & O_CREAT ? va_arg(rest, int) : 0;
    va_end(rest);
    // The raw system call is needed here, since calling open would lead straight back into this
    // function.
    return Fails("open") ? -1 : syscall(SYS_openat, AT_FDCWD, path, flags, mode);
}

extern "C" ssize_t write(int file, const void* bytes, size_t count) {
    // In small pieces, so that a failure can strike in the middle of the text.
    return Fails("write") ? -1
                          : syscall(SYS_write, file, bytes, sabotage ? std::min<size_t>(count, 12) : count);
}

extern "C" int fsync(int file) { return Fails("fsync") ? -1 : syscall(SYS_fsync, file); }

extern "C" int close(int file) {
    // The file is closed for real before the failure is reported, so a sabotaged close does not
    // leave the descriptor open.
    const int result = syscall(SYS_close, file);
    return Fails("close") ? -1 : result;
}

extern "C" int rename(const char* from, const char* to) noexcept {
    return Fails("rename") ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace Halvane {
namespace {

class FailingSave : public EngineTest {
protected:
    FailingSave() {
        RegisterClasses<LastStartVersionSettings>();
        TovraContainer::UseModules({&TypeOf<UserSettingsModule>()});
    }

    /// Saves 2 over 1, failing and then crashing at each system call in turn, and reads back in a new run.
    void SabotageEachCall(void (*save)(int), int (*read)(), const char* complaint) {
        // The plan lives only as long as this call, so the pointer is cleared before it returns.
        // Saves and reads outside it run undisturbed.
        const auto saveWith = [&](Sabotage plan) {
            sabotage = &plan;
            save(2);
            sabotage = nullptr;
            return plan.calls;
        };
        save(1);
        const std::vector<std::string> calls = saveWith({SIZE_MAX});
        // If there is no rename, the index equals the size and the sum below adds nothing, which
        // keeps the range inside the vector and lets the assertion fail properly. The two writes
        // mean a text of 13 to 24 bytes, cut into pieces of 12.
        const size_t renaming = std::ranges::find(calls, "rename") - calls.begin();
        ASSERT_THAT(std::vector(calls.begin(), calls.begin() + renaming + (renaming < calls.size())),
                    testing::ElementsAre("open", "write", "write", "fsync", "close", "rename"));

        for (size_t victim = 0; victim < calls.size(); ++victim) {
            SCOPED_TRACE(Format("call {0}, {1}", victim, calls[victim]));
            // With the rename at index 5, victims 0 to 5 lose the new value. A call that fails
            // later comes too late to undo the replacement.
            const bool lost = victim <= renaming;

            save(1);
            saveWith({victim});
            EXPECT_EQ(log.Take(complaint), lost ? 1 : 0);
            // The running program keeps the new value in memory even when the disk refused it.
            // Only the restart shows what was stored.
            EXPECT_EQ(read(), 2);
            for (const auto& entry : std::filesystem::recursive_directory_iterator(device.persistentFolder)) {
                EXPECT_NE(entry.path().extension(), ".tmp");
            }
            Restart();
            EXPECT_EQ(read(), lost ? 1 : 2);

            save(1);
            // The statement runs in a child process, so the crash ends only that one. The child's
            // memory is lost, but its files are shared, and the restarted parent reads what it
            // left behind.
            EXPECT_EXIT(saveWith({victim, true}), testing::ExitedWithCode(0), "");
            Restart();
            EXPECT_EQ(read(), lost ? 1 : 2);
        }
    }

    // Resolves the record at each call, because a reference kept from before a Restart would
    // belong to the old run.
    static LastStartVersionSettings& Record() {
        return *RootContext::GetContainer().Resolve<LastStartVersionSettings>();
    }
};

TEST_F(FailingSave, LeavesTheOldSettingsReadable) {
    const auto save = [](int value) {
        Record().version = std::to_string(value);
        Record().Save();
    };
    SabotageEachCall(
        save, [] { return std::stoi(Record().version); },
        "Fail to save 'LastStartVersionSettings' settings - IOException: ");
}

struct Listener : virtual Entity {
    void Heard(UserSettings&, const std::string& reason) { reasons.push_back(reason); }
    std::vector<std::string> reasons;
};

TEST_F(FailingSave, TellsWhoeverListensOfTheLoss) {
    const auto listener = std::make_shared<Listener>();
    std::vector<std::string>& reasons = listener->reasons;
    Record().OnSaveFailed.Subscribe(listener.get(), &Listener::Heard);
    Record().Save();
    EXPECT_THAT(reasons, testing::IsEmpty());

    // As on a full disk: no file may grow.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Going over the limit raises SIGXFSZ, which by default ends the process. It has to be ignored
    // before the limit is set, so that the write returns an error instead.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays as it was, since an ordinary process could not raise it again
    // afterwards.
    const rlimit none{.rlim_cur = 0, .rlim_max = usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    Record().Save();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, signal);
    EXPECT_EQ(log.Take("Fail to save 'LastStartVersionSettings'"), 1);
    EXPECT_THAT(reasons, testing::ElementsAre(testing::HasSubstr("LastStartVersionSettings.json")));
}

TEST_F(FailingSave, LeavesTheOldPreferencesReadable) {
    // SetFloat has to write by itself, as nothing here asks for a save.
    SabotageEachCall([](int value) { Preferences::SetFloat("AudioVolume", value); },
                     [] { return int(Preferences::GetFloat("AudioVolume", 0)); },
                     "Can't save the preferences");
}

}  // namespace
}  // namespace Halvane
