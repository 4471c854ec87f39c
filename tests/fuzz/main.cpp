#include <fmt/core.h>
#include <sys/time.h>

#include <array>
#include <bit>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "fuzz/harness.h"
#include "fuzz/mutator.h"
#include "support/folders.h"

namespace fs = std::filesystem;

namespace Tovra::Fuzz {
namespace {

/// Of processor time, so that a busy machine makes no hang.
constexpr itimerval HangLimit{.it_value = {.tv_sec = 20}};
constexpr size_t LargestInput = 256 << 10;

/// How often the present input took each jump between two blocks of the watched code.
std::array<uint8_t, 1 << 16> jumps;
/// For each jump, one bit for each order of magnitude that its count has ever had.
std::array<uint8_t, jumps.size()> seen;

bool TookNewJump() {
    bool fresh = false;
    for (size_t i = 0; i < jumps.size(); ++i) {
        const uint8_t magnitude = std::bit_floor(jumps[i]);
        fresh |= (magnitude & ~seen[i]) != 0;
        seen[i] |= magnitude;
    }
    return fresh;
}

void Save(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

void Explore(Harness& harness, const fs::path& folder, int seconds) {
    fs::create_directories(folder);
    // Written before each try, so that it is there however the process ends.
    const fs::path suspect = folder.string() + ".fault";
    int64_t tries = 0;
    const auto reachesNewCode = [&](const std::string& input) {
        ++tries;
        Save(suspect, input);
        jumps = {};
        setitimer(ITIMER_PROF, &HangLimit, nullptr);
        harness.Run(input);
        return TookNewJump();
    };

    Mutator mutator(std::random_device{}());
    Inputs corpus = harness.Seeds();
    Require(!corpus.empty(), "there are no seeds");
    for (const std::string& seed : corpus) {
        mutator.Learn(seed);
        reachesNewCode(seed);
    }
    const size_t seeds = corpus.size();
    const auto jumpsBySeeds = seen.size() - std::ranges::count(seen, 0);
    for (const std::string& kept : FilesBelow(folder, ".input", LargestInput)) {
        if (reachesNewCode(kept)) corpus.push_back(kept);
    }

    // Most of what is found is broken early on, so the seeds keep a share of their own.
    const auto pick = [&] { return corpus[mutator.Below(mutator.Below(3) == 0 ? seeds : corpus.size())]; };
    using Clock = std::chrono::steady_clock;
    for (const auto end = Clock::now() + std::chrono::seconds(seconds); Clock::now() < end;) {
        const std::string input = mutator.Mutate(pick(), pick());
        if (input.size() > LargestInput || !reachesNewCode(input)) continue;
        Save(folder / fmt::format("{:016x}.input", std::hash<std::string>()(input)), input);
        corpus.push_back(input);
    }
    fs::remove(suspect);
    fmt::print("{}: no fault in {} tries; {} inputs take {} jumps, the seeds {}\n",
               folder.filename().string(), tries, corpus.size(), seen.size() - std::ranges::count(seen, 0),
               jumpsBySeeds);
}

}  // namespace

Inputs FilesBelow(const std::string& folder, std::string_view extension, size_t mostBytes) {
    Inputs contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension && entry.file_size() <= mostBytes)
            contents.emplace_back(AsText(ReadFile(entry.path())));
    }
    return contents;
}

/// The compiler calls it in every block of the watched code.
extern "C" [[gnu::no_sanitize("address", "undefined")]] void __sanitizer_cov_trace_pc() {
    static thread_local uint16_t previous = 0;
    const uint16_t block =
        reinterpret_cast<uintptr_t>(__builtin_return_address(0)) * 0x9E3779B97F4A7C15 >> 48;
    uint8_t& count = reinterpret_cast<uint8_t*>(&jumps)[block ^ previous];
    count += count != UINT8_MAX;
    previous = block >> 1;
}

}  // namespace Tovra::Fuzz

int main(int argc, char** argv) {
    using namespace Tovra;
    Fuzz::Harnesses harnesses = Fuzz::FileHarnesses();
    harnesses.merge(Fuzz::ApplicationHarnesses());
    harnesses.merge(Fuzz::ProgressHarnesses());
    harnesses.merge(Fuzz::ContentHarnesses());
    if (argc != 3 || !harnesses.contains(argv[1])) {
        fmt::print(stderr,
                   "Usage: fuzzer HARNESS SECONDS, or fuzzer HARNESS FILE to try one input. Harnesses:\n");
        for (const auto& harness : harnesses) fmt::print("{}\n", harness.first);
        return argc != 1;
    }

    const bool replay = fs::is_regular_file(argv[2]);
    const LogListener printer([&](LogLevel, std::string_view text) {
        if (replay) fmt::print(stderr, "{}\n", text);
    });
    const std::unique_ptr<Fuzz::Harness> harness = harnesses[argv[1]]();
    if (replay) {
        harness->Run(std::string(AsText(ReadFile(argv[2]))));
    } else {
        Fuzz::Explore(*harness, BuildFolder() + "/fuzz/" + argv[1], std::stoi(argv[2]));
    }
}
