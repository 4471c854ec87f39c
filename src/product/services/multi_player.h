/*
 * Connects a menu to the rooms of the phone's game services. The menu starts a search through the
 * shared manager, which receives the service's callbacks as a RoomListener and raises most of them
 * again as events. Code that wants to follow a room subscribes to these events and needs no
 * listener of its own.
 */
#pragma once

#include "engine/device/game_services.h"
#include "engine/ui/graphics/text.h"
#include "product/progress/achievement_buttons.h"

namespace Zarn {

/// Finds one opponent through the phone's game services. There is no game to play with them yet.
class MultiPlayerManager final : public RoomListener {
public:
    // With both limits at 1, a room is the user and exactly one opponent.
    static constexpr int MinOpponents = 1;
    static constexpr int MaxOpponents = 1;

    void StartQuickGame();

    Event<> UserLeftRoom;
    Event<bool> RoomConnected;
    Event<const std::string&> ParticipantLeft;
    Event<const std::vector<std::string>&> ParticipantsJoined, ParticipantsDisconnected;

private:
    // These are called through RoomListener, the form in which StartQuickGame hands the object
    // over.
    void OnRoomSetupProgress(float percent) override;
    void OnRoomConnected(bool success) override;
    void OnLeftRoom() override { UserLeftRoom.Raise(); }
    void OnParticipantLeft(const std::string& participant) override { ParticipantLeft.Raise(participant); }
    void OnPeersConnected(const std::vector<std::string>& ids) override { ParticipantsJoined.Raise(ids); }
    void OnPeersDisconnected(const std::vector<std::string>& ids) override {
        ParticipantsDisconnected.Raise(ids);
    }
    // Neither the sender nor the content is used.
    void OnRealTimeMessageReceived(const std::string&, const Bytes&) override {
        Log::Info("message received");
    }

    // True from the first progress report until the room's result arrives.
    bool showingWaitingRoom = false;
};

class MultiPlayerManagerModule final : public Module {
public:
    void RegisterTypes(Container& container) override;
};

class MultiPlayerMenuUI final : public AchievementsBehaviour {
public:
    static void Describe(Class<MultiPlayerMenuUI>& c);

    void StartQuickGameClick() { multiPlayerManager->StartQuickGame(); }

private:
    void OnStart() override;

    std::shared_ptr<MultiPlayerManager> multiPlayerManager;
    Ref<Text> StatusText;
};

}  // namespace Zarn
