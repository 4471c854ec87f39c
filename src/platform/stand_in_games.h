#pragma once

#include "engine/device/game_services.h"
#include "platform/stand_in_server.h"

namespace Tovra {

/// One player's account, kept in "account.json" and a file for each saved game; a copy of the folder is the
/// same player. It has no screens, and nobody
/// ever joins its rooms.
class StandInGames final : public GameServices {
public:
    /// On `timeBoards` the lowest score is the best; on the others the highest.
    StandInGames(std::shared_ptr<StandInServer> server, std::vector<std::string> timeBoards);

    bool IsAvailable() const override { return true; }
    void Initialize() override { initialized = true; }
    void Authenticate(Answer<bool> answer) override;
    bool IsAuthenticated() const override { return authenticated; }
    std::string PlayerId() const override { return authenticated ? account.player : std::string(); }

    void ReportAchievement(const std::string& id, double percent) override;
    void IncrementAchievement(const std::string& id, int steps) override;
    void IncrementEvent(const std::string& id, int count) override;
    void ShowAchievements() override { Show("achievements"); }

    void ReportScore(const std::string& board, int64_t score) override;
    void LoadPlayerScore(const std::string& board, Answer<const std::optional<std::string>&> answer) override;
    void ShowLeaderboard(const std::string& board) override { Show("leaderboard " + board); }

    void OpenSavedGame(const std::string& name, Answer<SavedGameStatus, const SavedGame&> answer) override;
    void ReadSavedGame(const SavedGame& game, Answer<SavedGameStatus, const Bytes&> answer) override;
    void CommitSavedGame(const SavedGame& game, const std::string& description, Bytes data,
                         Answer<SavedGameStatus> answer) override;
    void SelectSavedGame(const std::string& title, int mostListed,
                         Answer<const std::optional<SavedGame>&> answer) override;

    void CreateQuickGame(int minOpponents, int maxOpponents, int variant,
                         Ref<RoomListener> listener) override;
    void ShowWaitingRoom() override { Show("waiting room"); }

private:
    struct Account {
        static void Describe(Class<Account>& c);

        std::map<std::string, double> achievements;
        std::map<std::string, int64_t> achievementSteps;
        std::map<std::string, int64_t> events;
        std::map<std::string, int64_t> scores;
        std::map<std::string, std::string> savedGames;  ///< Their descriptions.
        /// Chosen at random at the first sign-in.
        std::string player;
    };

    /// Makes the change and keeps it, if the player is signed in.
    void Change(const std::function<void()>& change);
    SavedGameStatus StatusOf(bool succeeds) const;
    void Show(const std::string& screen) const;

    std::shared_ptr<StandInServer> server;
    std::vector<std::string> timeBoards;
    Account account;
    bool initialized = false;
    bool authenticated = false;
    bool newAccount = false;  ///< There was no account file at all.
};

}  // namespace Tovra
