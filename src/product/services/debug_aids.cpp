/*
 * Tools that show or change the state of a running game for a developer. The frame counter works
 * from its update alone, while the log view and the touch view collect in a callback and draw
 * later, in their own turn of the frame. The log callback may run on another thread, so what it
 * collects is guarded by a mutex.
 */
#include "product/services/debug_aids.h"

#include "engine/device/screen.h"
#include "engine/render/gui.h"

namespace Zarn {

void FpsControl::Describe(Class<FpsControl>& c) {
    c.Field<&FpsControl::GuiText>("GuiText");
    c.Field<&FpsControl::updateInterval>("updateInterval");
    c.Field<&FpsControl::drawGUI>("drawGUI");
}

void FpsControl::OnUpdate() {
    // A delta of zero, as in a stopped game, would be a divisor below.
    if (Time::Delta() <= 0) return;
    timeleft -= Time::Delta();
    // Adds the rate of this one frame: at scale 1 and a delta of 0.02 that is 50.
    accum += Time::Scale() / Time::Delta();
    ++frames;
    if (timeleft > 0) return;

    // The mean of the single rates, so frames of 50 and 100 give 75. The count is at least 1 here,
    // and both sums start again from zero.
    fps = std::exchange(accum, 0) / static_cast<float>(std::exchange(frames, 0));
    fpsSumm += fps;
    ++frameFPSCount;
    timeleft = updateInterval;
    GuiText->SetText(Format("{0:F2} FPS", fps));
}

void WriteLogsToUI::Describe(Class<WriteLogsToUI>& c) { c.Field<&WriteLogsToUI::text>("text"); }

void WriteLogsToUI::OnCreate() {
    listener.emplace([this](LogLevel level, std::string_view message) {
        const std::lock_guard lock(mutex);
        // Only gathered here; the text is left to OnLateUpdate.
        if (level != LogLevel::Info) unshown += message;
    });
}

void WriteLogsToUI::OnLateUpdate() {
    std::string added;
    // The lock ends with this statement, before the text changes. A warning logged by SetText on
    // this thread would otherwise lock the mutex a second time.
    if (const std::lock_guard lock(mutex); !unshown.empty()) added.swap(unshown);
    if (!added.empty()) text->SetText(text->GetText() + added);
}

void VisualizeTouchPoints::Describe(Class<VisualizeTouchPoints>& c) {
    c.Inject<&VisualizeTouchPoints::inputSystem>("inputSystem");
}

void VisualizeTouchPoints::OnGui() {
    constexpr float Side = 10;
    for (const auto& [finger, point] : touches) {
        // Turns y over and centres the box on the touch: on a screen 800 high, a touch at y 100
        // gets a box from 695 to 705.
        Gui::DrawBox({Vec2(point.x, Screen::Size().y - point.y) - Side / 2, Vec2(Side)}, {1, 1, 1, 1});
    }
}

void VisualizeTouchPoints::HandleEvent(Touches::Event& ev) {
    if (ev.touch.IsOver()) {
        // Without this the box of a lifted finger would stay on the screen.
        touches.erase(ev.touch.fingerId);
    } else {
        touches[ev.touch.fingerId] = ev.touch.position;
    }
}

void CheatQuest::Describe(Class<CheatQuest>& c) {
    c.Inject<&CheatQuest::gloryPoints>("gloryPoints");
    c.Field<&CheatQuest::GloryBonus>("GloryBonus");
    c.Method<&CheatQuest::OnClick>("OnClick");
}

void CheatQuest::OnClick() {
    gloryPoints->AddGloryPoints(GloryBonus);
    Log::Warning("Cheat applied");
}

void ExternalCallScript::Describe(Class<ExternalCallScript>& c) {
    c.Field<&ExternalCallScript::callMethod>("callMethod");
    c.Method<&ExternalCallScript::OnClick>("OnClick");
}

}  // namespace Zarn
