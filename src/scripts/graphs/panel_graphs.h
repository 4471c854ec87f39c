#pragma once

#include "engine/graph_runtime/graph_host.h"
#include "scripts/nodes/control_nodes.h"
#include "scripts/nodes/screenshot_nodes.h"

namespace Zarn {

/// Turns two buttons and a toggle into signals.
class NodraGraph_ControlPanel final : public Graph {
public:
    NodraGraph_ControlPanel();

    ObjectVariable ButtonInfoExt{*this};
    ObjectVariable ButtonScreenShot{*this};
    ObjectVariable ButtonItemPinPanel{*this};

private:
    ObjectVariable gui{*this, "GUI"};
    ObjectVariable screenshotPanel{*this, "ScreenshotPanel"};
};

/// Answers "Create Screenshot" with a shot that leaves out the object "GUI", and then signals
/// "Open ScreenshotPanel" to that object. Where that signal reaches its own, it shows the shot in its panel.
class NodraGraph_ARKelmetScreenShotMain final : public Graph {
public:
    NodraGraph_ARKelmetScreenShotMain();

    ObjectVariable Panel{*this};
    ObjectVariable ScreenshotImage{*this, "ScreenshotImage"};
    ObjectVariable ButtonClose{*this};
    // These two work only while there is a saved file.
    ObjectVariable ScreenShareButton{*this, "ScreenShareButton"};
    ObjectVariable OpenButton{*this, "OpenButton"};
    /// Shown while the last shot has no file.
    ObjectVariable FailureNotice{*this};

private:
    bool IsSaved() const { return !takeScreenshot.FilePath().empty(); }
    void ShowResult();

    ObjectVariable gui{*this, "GUI"};

    NodraAct_TakeScreenshot takeScreenshot;
    NodraAct_SetSpiteFromTexture setSprite;
    NodraAct_ARGetActiveTargetInfo shareInfo;
    NodraAct_ShareTextAndImage share;
};

struct NodraGraph_ControlPanel_Component final : HostOf<NodraGraph_ControlPanel> {
    static void Describe(Class<NodraGraph_ControlPanel_Component>& c);
};

struct NodraGraph_ARKelmetScreenShotMain_Component final : HostOf<NodraGraph_ARKelmetScreenShotMain> {
    static void Describe(Class<NodraGraph_ARKelmetScreenShotMain_Component>& c);
};

}  // namespace Zarn
