/*
 * Keeps one player's game account on top of the StandInServer and answers the game's calls from
 * it. The constructor loads account.json into `account`; Authenticate, which can succeed only
 * after Initialize, then opens the way for the reporting methods, which go through Change and are
 * dropped while nobody is signed in. Calls with an answer are queued with server->Request, whose
 * conduct decides the delay and the outcome, and the lambdas look at `authenticated` when they
 * run. They hold `this`, so the object must outlive the requests still waiting.
 */
#include "platform/stand_in_games.h"

#include <charconv>
#include <random>

#include "engine/core/log.h"
#include "engine/reflect/class.h"

namespace Tovra {
namespace {

constexpr char AccountFile[] = "account.json";

std::string FileOf(const SavedGame& game) { return game.name + ".save"; }

// Two 32-bit draws make 64 bits, which is at most 16 hexadecimal digits and so just fits `text`.
// to_chars writes no terminator and no leading zeros, so its end pointer gives the length: 255
// becomes "player-ff".
std::string NewPlayerId() {
    std::random_device source;
    const uint64_t id = (uint64_t(source()) << 32) | source();
    char text[16];
    return "player-" + std::string(text, std::to_chars(std::begin(text), std::end(text), id, 16).ptr);
}

}  // namespace

void StandInGames::Account::Describe(Class<Account>& c) {
    c.Field<&Account::achievements>("achievements");
    c.Field<&Account::achievementSteps>("achievementSteps");
    c.Field<&Account::events>("events");
    c.Field<&Account::scores>("scores");
    c.Field<&Account::savedGames>("savedGames");
    c.Field<&Account::player>("player");
}

StandInGames::StandInGames(std::shared_ptr<StandInServer> farEnd, std::vector<std::string> timeBoards)
    : server(std::move(farEnd)), timeBoards(std::move(timeBoards)) {
    ReadContext plain;
    // Asked separately from loading, because ReadJson gives null both for a missing file and for a
    // malformed one.
    newAccount = !server->Has(AccountFile);
    Guarded([&] { ReadValue(account, server->ReadJson(AccountFile), plain); });
}

void StandInGames::Authenticate(Answer<bool> answer) {
    server->Request("signIn", [=, this](bool succeeds) {
        // Set before Change is called below, which does nothing while signed out. A failed sign-in
        // also signs out a player who was signed in.
        authenticated = succeeds && initialized;
        // Only a new account is given a name: one whose file can't be read names nobody rather than a
        // stranger.
        if (authenticated && account.player.empty() && std::exchange(newAccount, false)) {
            Change([&] { account.player = NewPlayerId(); });
        }
        answer(authenticated);
    });
}

void StandInGames::ReportAchievement(const std::string& id, double percent) {
    // A new id starts from 0, and a lower report changes nothing: 40 after 60 leaves 60.
    Change([&] { account.achievements[id] = std::max(account.achievements[id], percent); });
}

void StandInGames::IncrementAchievement(const std::string& id, int steps) {
    Change([&] { account.achievementSteps[id] += steps; });
}

void StandInGames::IncrementEvent(const std::string& id, int count) {
    Change([&] { account.events[id] += count; });
}

void StandInGames::ReportScore(const std::string& board, int64_t score) {
    Change([&] {
        // emplace stores `score` for a new board and keeps an existing entry, so `best` is a real
        // score from the start, not a 0 that would win on a time board. With 95 kept, a report of
        // 80 gives 80 on a time board and leaves 95 on another.
        int64_t& best = account.scores.emplace(board, score).first->second;
        best = std::ranges::count(timeBoards, board) != 0 ? std::min(best, score) : std::max(best, score);
    });
}

void StandInGames::LoadPlayerScore(const std::string& board,
                                   Answer<const std::optional<std::string>&> answer) {
    server->Request("loadScore", [=, this](bool succeeds) {
        const bool known = succeeds && authenticated && account.scores.contains(board);
        answer(known ? std::optional(std::to_string(account.scores[board])) : std::nullopt);
    });
}

void StandInGames::OpenSavedGame(const std::string& name, Answer<SavedGameStatus, const SavedGame&> answer) {
    server->Request("open", [=, this](bool succeeds) { answer(StatusOf(succeeds), {name}); });
}

void StandInGames::ReadSavedGame(const SavedGame& game, Answer<SavedGameStatus, const Bytes&> answer) {
    server->Request("read", [=, this](bool succeeds) {
        Bytes data;
        // For a signed-in player a file that does not exist reads as empty and still counts as
        // Success; a failure in Read gives InternalError.
        const bool read = succeeds && Guarded([&] { data = server->Read(FileOf(game)); });
        answer(StatusOf(read), data);
    });
}

void StandInGames::CommitSavedGame(const SavedGame& game, const std::string& description, Bytes data,
                                   Answer<SavedGameStatus> answer) {
    server->Request("commit", [=, this](bool succeeds) {
        // The file goes first, so a failed write leaves the description in the account as it was.
        const bool written = succeeds && authenticated && server->Write(FileOf(game), data);
        if (written) Change([&] { account.savedGames[game.name] = description; });
        answer(StatusOf(written));
    });
}

void StandInGames::SelectSavedGame(const std::string& title, int,
                                   Answer<const std::optional<SavedGame>&> answer) {
    Show(title);
    server->Request("select", [=, this](bool succeeds) {
        const auto& games = account.savedGames;
        // With no screen to choose from, the first name in the map's order is taken: "a" before
        // "b".
        answer(succeeds && !games.empty() ? std::optional(SavedGame{games.begin()->first}) : std::nullopt);
    });
}

void StandInGames::CreateQuickGame(int, int, int, Ref<RoomListener> listener) {
    server->Request("room", [=, this](bool succeeds) {
        for (const float percent : {20, 60}) {
            if (listener && authenticated) listener->OnRoomSetupProgress(percent);
        }
        if (listener) listener->OnRoomConnected(succeeds && authenticated);
    });
}

void StandInGames::Change(const std::function<void()>& change) {
    if (!authenticated) return;
    change();
    // The whole account is written after each change, not just the entry that changed.
    server->Write(AccountFile, AsBytes(WriteValue(account).ToJson(true)));
}

SavedGameStatus StandInGames::StatusOf(bool succeeds) const {
    // Being signed out outranks the outcome of the request.
    if (!authenticated) return SavedGameStatus::AuthenticationError;
    return succeeds ? SavedGameStatus::Success : SavedGameStatus::InternalError;
}

void StandInGames::Show(const std::string& screen) const { server->Note(Value::Object{{"screen", screen}}); }

}  // namespace Tovra
