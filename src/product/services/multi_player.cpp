/*
 * Starts a quick game through the phone's game services and passes the outcome on. The manager
 * hands itself over as the listener, the service calls it back as the room fills, and it raises
 * events that the menu turns into a status text.
 */
#include "product/services/multi_player.h"

#include "engine/device/phone_services.h"

namespace Zarn {

void MultiPlayerManager::StartQuickGame() {
    if (const auto& games = PhoneServices::Current().games)
        games->CreateQuickGame(MinOpponents, MaxOpponents, 0, this);
}

void MultiPlayerManager::OnRoomSetupProgress(float) {
    // Progress is reported repeatedly, but the waiting room is opened on the first report alone.
    if (!std::exchange(showingWaitingRoom, true)) PhoneServices::Current().games->ShowWaitingRoom();
}

void MultiPlayerManager::OnRoomConnected(bool success) {
    // Lets the next room open its waiting room again, whether this one succeeded or not.
    showingWaitingRoom = false;
    RoomConnected.Raise(success);
}

void MultiPlayerManagerModule::RegisterTypes(Container& container) {
    container.RegisterType<MultiPlayerManager>(Singleton());
}

void MultiPlayerMenuUI::Describe(Class<MultiPlayerMenuUI>& c) {
    c.Inject<&MultiPlayerMenuUI::multiPlayerManager>("multiPlayerManager");
    c.Field<&MultiPlayerMenuUI::StatusText>("StatusText");
    c.Method<&MultiPlayerMenuUI::StartQuickGameClick>("StartQuickGameClick");
}

void MultiPlayerMenuUI::OnStart() {
    achievementsManagerWrapper->SignIn();
    // Both handlers write to StatusText, so it must be set in the scene.
    multiPlayerManager->RoomConnected.Subscribe(
        this, [this](bool success) { StatusText->SetText(Format("connected to room: {0}", success)); });
    multiPlayerManager->UserLeftRoom.Subscribe(this, [this] { StatusText->SetText("left room"); });
}

}  // namespace Zarn
