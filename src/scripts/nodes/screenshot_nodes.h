#pragma once

#include "engine/ui/graphics/graphic.h"
#include "framework/di/factory.h"
#include "framework/screenshot/screenshot.h"
#include "scripts/nodes/injection_bridge.h"

namespace Zarn {

/// Saves a picture of the screen to the gallery, without the interface. What the shot has come to is raised
/// at the graph's next poll, in the order of the events below.
class NodraAct_TakeScreenshot final : public NodraLogicInject {
public:
    static void Describe(Class<NodraAct_TakeScreenshot>& c);

    /// Hides the graphics at and below `guiObject`, which may be empty, for the one frame. Ignored until the
    /// last shot's Complete.
    void In(Ref<SceneObject> guiObject);

    /// False once there is nothing more to wait for.
    bool UpdateProgress();
    void Poll() override { UpdateProgress(); }

    /// Empty until the file is saved.
    const std::string& FilePath() const { return screenshotFilePath; }
    /// Null until the screen is captured.
    const std::shared_ptr<Texture>& GetTexture() const { return tex; }

    Event<> ScreenCaptured;
    Event<> ScreenSaved;
    /// Always, also after a failure.
    Event<> Complete;

private:
    void Init(Factory<Screenshot> factory) { screenshotFactory = std::move(factory); }

    void HideInterface(const Ref<SceneObject>& guiObject);
    void OnSaved(const std::string& fileName, bool succeeded);
    void OnComplited(bool succeeded);

    std::optional<Factory<Screenshot>> screenshotFactory;
    std::shared_ptr<Screenshot> screenshot;
    std::string screenshotFilePath;
    std::shared_ptr<Texture> tex;
    std::vector<Ref<Graphic>> graphicsList;
    bool screenCaptured = false;
    bool screenSaved = false;
    bool screenShotComplete = false;
};

class NodraAct_ShareTextAndImage final : public GraphNode {
public:
    void In(const std::string& title, const std::string& text, const std::string& filePath);
};

/// Gives the title and the text for a share, in the current language.
class NodraAct_ARGetActiveTargetInfo final : public NodraLogicInject {
public:
    struct Info {
        std::string title;
        std::string text;
    };

    static void Describe(Class<NodraAct_ARGetActiveTargetInfo>& c);

    Info In();

private:
    std::shared_ptr<Localization> localization;
};

}  // namespace Zarn
