#pragma once

#include <mutex>

#include "engine/ui/graphics/text.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/input/input_system.h"
#include "product/progress/glory_points.h"

// For developers to put into a scene. None of the shipped scenes has any.
namespace Zarn {

class FpsControl final : public Behaviour {
public:
    static void Describe(Class<FpsControl>& c);

    /// Over the last interval.
    float FPS() const { return fps; }
    /// Over all intervals; 0 before the first has ended.
    float FPSAverage() const { return frameFPSCount > 0 ? fpsSumm / frameFPSCount : 0; }
    bool DrawGUI() const { return drawGUI; }
    void SetDrawGUI(bool value) { drawGUI = value; }

private:
    void OnStart() override { timeleft = updateInterval; }
    void OnUpdate() override;

    Ref<Text> GuiText;
    float updateInterval = 0.5f;
    bool drawGUI = true;
    float fps = 0;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    float fpsSumm = 0;
    float frameFPSCount = 0;
};

/// Appends every warning and error to a text.
class WriteLogsToUI final : public Behaviour {
public:
    static void Describe(Class<WriteLogsToUI>& c);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Text> text;
    std::mutex mutex;     ///< Any thread may log.
    std::string unshown;  ///< Guarded by the mutex.
    std::optional<LogListener> listener;
};

class VisualizeTouchPoints final : public PimoBehaviourInject, public Touches::EventTarget {
public:
    static void Describe(Class<VisualizeTouchPoints>& c);

    const std::map<int, Vec2>& Points() const { return touches; }

private:
    void OnStart() override { inputSystem->Subscribe(*this); }
    void OnGui() override;
    void HandleEvent(Touches::Event& ev) override;

    std::shared_ptr<InputSystem> inputSystem;
    std::map<int, Vec2> touches;  ///< By finger.
};

class CheatQuest final : public PimoBehaviourInject {
public:
    static void Describe(Class<CheatQuest>& c);

    void OnClick();

private:
    std::shared_ptr<GloryPointsManager> gloryPoints;
    int GloryBonus = 10000;
};

/// Would call a function of the page around a web build. There is no such page here, so it only logs.
class ExternalCallScript final : public Behaviour {
public:
    static void Describe(Class<ExternalCallScript>& c);

    void OnClick() { Log::Info("External Call send"); }

private:
    std::string callMethod;
};

}  // namespace Zarn
