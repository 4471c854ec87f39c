#pragma once

#include <optional>

#include "engine/core/delegate.h"
#include "engine/core/files.h"

namespace Tovra {

enum class SavedGameStatus { Success, AuthenticationError, InternalError };

/// A saved game that has been opened.
struct SavedGame {
    std::string name;
};

/// Follows a real-time game with other players.
class RoomListener : public virtual Entity {
public:
    virtual void OnRoomSetupProgress(float percent) = 0;
    virtual void OnRoomConnected(bool success) = 0;
    virtual void OnLeftRoom() = 0;
    virtual void OnParticipantLeft(const std::string& participant) = 0;
    virtual void OnPeersConnected(const std::vector<std::string>& participants) = 0;
    virtual void OnPeersDisconnected(const std::vector<std::string>& participants) = 0;
    virtual void OnRealTimeMessageReceived(const std::string& sender, const Bytes& data) = 0;
};

/// The phone's player account. Answers come on the main thread, in a later frame. What is reported while
/// nobody is signed in is lost.
class GameServices {
public:
    template <class... Args>
    using Answer = Delegate<void(Args...)>;

    virtual ~GameServices() = default;

    virtual bool IsAvailable() const = 0;
    /// Once, before the first sign-in.
    virtual void Initialize() = 0;
    virtual void Authenticate(Answer<bool> answer) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Names the signed-in player, the same on every device; empty while nobody is signed in, or where the
    /// services name nobody.
    virtual std::string PlayerId() const { return {}; }

    /// 100 unlocks it.
    virtual void ReportAchievement(const std::string& id, double percent) = 0;
    virtual void IncrementAchievement(const std::string& id, int steps) = 0;
    virtual void IncrementEvent(const std::string& id, int count) = 0;
    virtual void ShowAchievements() = 0;

    /// The board keeps the player's best.
    virtual void ReportScore(const std::string& board, int64_t score) = 0;
    /// The player's best as the board shows it; nothing when there is none or the request fails.
    virtual void LoadPlayerScore(const std::string& board,
                                 Answer<const std::optional<std::string>&> answer) = 0;
    virtual void ShowLeaderboard(const std::string& board) = 0;

    /// Creates an empty one if need be. Of copies in conflict, the one played longest wins.
    virtual void OpenSavedGame(const std::string& name, Answer<SavedGameStatus, const SavedGame&> answer) = 0;
    virtual void ReadSavedGame(const SavedGame& game, Answer<SavedGameStatus, const Bytes&> answer) = 0;
    virtual void CommitSavedGame(const SavedGame& game, const std::string& description, Bytes data,
                                 Answer<SavedGameStatus> answer) = 0;
    /// Lets the player pick, create and delete saved games; nothing when the screen is closed without a
    /// choice.
    virtual void SelectSavedGame(const std::string& title, int mostListed,
                                 Answer<const std::optional<SavedGame>&> answer) = 0;

    virtual void CreateQuickGame(int minOpponents, int maxOpponents, int variant,
                                 Ref<RoomListener> listener) = 0;
    virtual void ShowWaitingRoom() = 0;
};

}  // namespace Tovra
