/*
 * Builds one StandInServer and hands it to the game services, the push notifications and the
 * analytics, so that they share its folder and conduct. StartStandInServices installs them in
 * PhoneServices::Current, and calls made there end up as files, journal lines or delayed answers.
 */
#include "platform/stand_in_services.h"

#include "engine/assets/asset.h"
#include "engine/core/exception.h"
#include "engine/core/log.h"
#include "engine/device/phone_services.h"
#include "platform/stand_in_games.h"

namespace Tovra {
namespace {

// Delivers the text in notification.txt once, after registration has succeeded: Initialize asks
// the server, and the answer raises the token first and then the message.
class StandInPush final : public PushNotifications {
public:
    explicit StandInPush(std::shared_ptr<StandInServer> server) : server(std::move(server)) {}

    void Initialize() override {
        server->Request("register", [this](bool succeeds) {
            if (!succeeds) return;
            registered.Raise("StandIn", "this-device");
            Bytes text;
            try {
                text = server->Read(WaitingFile, LargestText);
            } catch (const IOException& error) {
                // As a real service would: a message too large to send never arrives.
                Log::Warning("The waiting notification is not delivered: {0}", error.what());
                // Emptied, or the same message would be refused again at the next start.
                server->Write(WaitingFile, {});
            }
            if (!text.empty()) {
                // Emptied before raising, so a handler that throws does not cause a second
                // delivery.
                server->Write(WaitingFile, {});
                received.Raise({{.text = std::string(AsText(text))}});
            }
        });
    }

private:
    static constexpr char WaitingFile[] = "notification.txt";
    /// What a push message carries at most.
    static constexpr size_t LargestText = 4096;

    std::shared_ptr<StandInServer> server;
};

// One object serves both interfaces, and its journal entries differ by their keys: `event` or
// `category`.
class StandInAnalytics final : public EventAnalytics, public HitAnalytics {
public:
    explicit StandInAnalytics(std::shared_ptr<StandInServer> server) : server(std::move(server)) {}

    void SendEvent(const std::string& name, const Value::Object& parameters) override {
        server->Note(Value::Object{{"event", name}, {"parameters", parameters}});
    }

    void SendHit(const std::string& category, const std::string& action) override {
        server->Note(Value::Object{{"category", category}, {"action", action}});
    }

private:
    std::shared_ptr<StandInServer> server;
};

/// The real service is told this where the boards are set up.
std::vector<std::string> TimeBoards() {
    std::vector<std::string> boards;
    ReadContext plain;
    ReadValue(boards, LoadAsset<JsonAsset>("resources/services.json")->value.At("weaponLeaderboards"), plain);
    return boards;
}

}  // namespace

StandInServer& StartStandInServices(const std::string& folder) {
    const auto server = std::make_shared<StandInServer>(folder);
    const auto analytics = std::make_shared<StandInAnalytics>(server);
    PhoneServices::Current() = {std::make_shared<StandInGames>(server, TimeBoards()),
                                std::make_shared<StandInPush>(server), analytics, analytics};
    // The services just installed share ownership of the server, so the reference stays valid
    // while one of them lives.
    return *server;
}

}  // namespace Tovra
