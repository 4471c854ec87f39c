/*
 * Drives the product's service components from small JSON scenes and judges them by what they
 * leave behind. Taps, messages or direct calls set them off; the results are read from sounds,
 * texts, the log or the journal, which TakeJournal hands over and empties. ObjectAt, ComponentAt
 * and Tap find objects by the names in the JSON, so the two must change together. Some tests step
 * on before checking, because the effect comes in a later step.
 */
#include "engine/render/renderer.h"
#include "product/services/analytics.h"
#include "product/services/debug_aids.h"
#include "product/services/detect_country.h"
#include "product/services/platform_mask.h"
#include "product/services/scene_events.h"
#include "product/services/sounds.h"
#include "support/background.h"
#include "support/faulty_server.h"
#include "support/product_fixture.h"

namespace Zarn {
namespace {

using testing::ElementsAre;
using Services = ProductTest;

TEST_F(Services, TheMusicPlaysOnThroughScenesAndTapsUseTheEffectsVolume) {
    PlayerPrefsSaver::SetAudio(0.25f);
    LoadScreen("[]");
    const Ref<AudioSource> music = ComponentAt<AudioSource>("Music");
    EXPECT_TRUE(music->IsPlaying() && music->Loop());
    EXPECT_EQ(music->Volume(), 0.7f);

    // Stopped, so that a restart would show.
    music->Stop();
    // Late brings a second MusicPlayer. The first one, on the Music object, has to remain
    // Instance, and the newcomer must not set the stopped source going again.
    LoadScreen(R"([{"name": "Late", "components": {"MusicPlayer": {}, "Clickable": {}}}])");
    StepSeconds(2);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(&MusicPlayer::Instance->Object(), &music->Object());

    ObjectAt("Late").SendMessage("OnClick");
    EXPECT_TRUE(ComponentAt<AudioSource>("TapSounds").IsPlaying());
    EXPECT_EQ(ComponentAt<AudioSource>("TapSounds").Volume(), 0.25f);
}

TEST_F(Services, AnalyticsComponentsSendOnClicksAndEnabling) {
    RestartOnAndroid();
    // Sent before a TaWeaponID has been loaded, so the weapon is reported as unknown. The same
    // call at the end gives pm, although the button carrying the id has gone with its scene.
    SendWeaponEvent("early");
    LoadScreen(R"([
        {"name": "Button", "template": "templates/ui/back_button.tovra", "components": {
            "TaWeaponID": {"id": "pm"}, "StatsUI": {}, "TaSendEvent": {"eventValues": [{"name": "a", "value": "1"}]}}},
        {"name": "Picture", "components": {"UiRect": {"size": [99, 99]}, "Image": {},
            "TaSendEvent": {"eventName": "Seen", "autoOnEnable": true, "eventTriggerType": "PointerDown"}}},
        {"name": "Twice", "components": {"TaSendEvent": {"eventValues": [{"name": "a"}, {"name": "a"}]}}}])");
    Tap("Button");
    Tap("Picture");
    ObjectAt("Button").SendMessage("SendEvent", {true});
    ObjectAt("Button").SendMessage("OnClickNo");
    ObjectAt("Twice").SendMessage("SendEvent");
    LoadScreen("[]");
    SendWeaponEvent("late");

    EXPECT_EQ(log.Take("two values named [a]"), 1);
    // The order is that of the calls. Picture reports Seen twice, when the scene enables it and
    // again on the tap. Button has no eventName and goes out as UserAction, the second time with
    // the passed true in place of "1". Twice adds no entry, just the log message.
    EXPECT_THAT(
        TakeJournal(),
        ElementsAre(R"({"event":"WeaponEventCommon","parameters":{"early":"unknown"}})",
                    R"({"event":"Seen","parameters":{}})", R"({"event":"UserAction","parameters":{"a":"1"}})",
                    R"({"event":"Seen","parameters":{}})",
                    R"({"event":"UserAction","parameters":{"a":true}})",
                    R"({"category":"WantNewWeapons","action":"False"})",
                    R"({"event":"WeaponEventCommon","parameters":{"late":"pm"}})"));
}

TEST_F(Services, EachQuickGameShowsItsWaitingRoomOnce) {
    RestartOnAndroid();
    LoadScreen(
        R"([{"name": "Status", "components": {"Text": {}, "MultiPlayerMenuUI": {"StatusText": "."}}}])");
    for (const bool fails : {false, true}) {
        phone->conduct["room"].fails = fails;
        ObjectAt("Status").SendMessage("StartQuickGameClick");
        Step(3);
        EXPECT_EQ(TextAt("Status"), Format("connected to room: {0}", !fails));
        EXPECT_THAT(TakeJournal(), ElementsAre(R"({"screen":"waiting room"})"));
    }
}

TEST_F(Services, TheCountryStaysOpenAfterAnyFailure) {
    FaultyServer server;
    content->Add("resources/services.json", R"({"geoIpHost": ")" + server.Url() + R"("})");
    DetectCountry& detector = SceneObject::Create("Detector").AddComponent<DetectCountry>();
    std::vector<std::string> answers;
    detector.OnCountryDetected.Subscribe(&listener,
                                         [&](const std::string& code) { answers.push_back(code); });

    // One good reply and three failures: JSON without a country_code, text that is no JSON and,
    // marked by the empty string, a server error. A failure must still raise the event, with an
    // empty code, so that a listener is not left waiting.
    for (const char* reply :
         {R"({"country_code": "FI", "latitude": 60.2})", R"({"ip": "x"})", "<html>", ""}) {
        server.Put("/json/", reply);
        if (!*reply) server.SetFault(Fault::ServerError);
        detector.StartDetection();
        FinishBackgroundWork();
    }
    EXPECT_THAT(answers, ElementsAre("FI", "", "", ""));
}

TEST_F(Services, SceneActionsSwitchWhatTheyListAndSkipWhatIsGone) {
    LoadObjects(R"([
        {"name": "Hidden", "active": false}, {"name": "Gone"}, {"name": "Model", "components": {"MeshRenderer": {}}},
        {"name": "Rule", "components": {
            "AnimationFrameEvent": {}, "BulletsCondition": {},
            "StagentsActivityAction": {"objects": [null, "Gone", "Hidden"], "activate": true},
            "RendererActivityAction": {"objects": [null, "Model"], "activate": false}}}])");
    // Gone exists while the scene is loaded and is destroyed afterwards, so the action meets a
    // dead reference as well as a null. It has to pass over both and still reach Hidden, the last
    // entry.
    ObjectAt("Gone").Destroy();
    Step();

    IExecutionContext context;
    ComponentAt<IBaseEvent>("Rule").NotifyEvent(context);
    EXPECT_FALSE(ComponentAt<IBaseCondition>("Rule").Evaluate(context) || Shown("Hidden"));
    for (IBaseAction* action : ObjectAt("Rule").GetComponents<IBaseAction>()) action->Execute(context);
    EXPECT_TRUE(Shown("Hidden") && Shown("Model"));
    EXPECT_FALSE(ComponentAt<Renderer>("Model").Enabled());
}

TEST_F(Services, ComponentsAreSwitchedByPlatformAndRemovedOnRequest) {
    LoadObjects(
        R"([{"name": "Desk", "components": {"StatsUI": {}}}, {"name": "Phone", "components": {"StatsUI": {}}},
        {"name": "Switch", "components": {"PlatformComponentSwitcher": {"stateComponents": [
            {"component": "Desk:StatsUI", "platform": 1}, {"component": "Phone:StatsUI", "platform": 16}]}}}])");
    // Held as Ref because the component may be removed below: a Ref then tests false, where a
    // plain reference would dangle.
    const Ref<StatsUI> forDesks = ComponentAt<StatsUI>("Desk");
    const Ref<StatsUI> forPhones = ComponentAt<StatsUI>("Phone");
    auto& switcher = ComponentAt<PlatformComponentSwitcher>("Switch");

    // With false the component that does not fit is disabled but kept; with true, in the loop, it
    // is removed. The second round therefore meets an entry whose component is already gone.
    switcher.Switch("PC", false);
    EXPECT_TRUE(forDesks->Enabled() && !forPhones->Enabled());
    for (const char* phoneKind : {"Android", "iOS"}) {
        switcher.Switch(phoneKind, true);
        Step();
        EXPECT_TRUE(!forDesks && forPhones->Enabled()) << phoneKind;
    }
}

TEST_F(Services, TheDebugAidsShowWhatHappens) {
    LoadScreen(R"([{"name": "Fps", "components": {"Text": {}, "FpsControl": {"GuiText": "."}}},
        {"name": "Aids", "components": {"Text": {}, "WriteLogsToUI": {"text": "."}, "CheatQuest": {},
                                        "VisualizeTouchPoints": {}}}])");
    Log::Info("Not shown");
    ObjectAt("Aids").SendMessage("OnClick");
    // The steps at scale 0 come first to show that frozen time does not spoil the rate measured in
    // the second that follows.
    Time::SetScale(0);
    Step(3);
    Time::SetScale(1);
    StepSeconds(1);
    EXPECT_EQ(TextAt("Fps"), "60.00 FPS");
    EXPECT_THAT(TextAt("Aids"), testing::EndsWith("Cheat applied"));
    EXPECT_THAT(TextAt("Aids"), testing::Not(testing::HasSubstr("Not shown")));
    EXPECT_EQ(Service<GloryPointsManager>().CurrentGloryPointsValue(), 10000);

    // A reference to the live table, so it follows the finger without being fetched again. The
    // drag ends with the finger still down, which leaves one entry, id 0 at (200, 300), until Lift
    // removes it.
    const auto& points = ComponentAt<VisualizeTouchPoints>("Aids").Points();
    DragTo({100, 100}, {200, 300});
    EXPECT_THAT(points, ElementsAre(testing::Pair(0, Vec2(200, 300))));
    Lift();
    EXPECT_TRUE(points.empty());
}

}  // namespace
}  // namespace Zarn
