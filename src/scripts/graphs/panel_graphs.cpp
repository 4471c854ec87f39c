/*
 * Holds two graphs that talk through named signals: one turns clicks into requests, the other
 * takes screenshots and shows them. A "Create Screenshot" signal starts the capture, whose
 * ScreenCaptured event signals "Open ScreenshotPanel" to the GUI object. When that signal arrives
 * here, the panel opens and ShowResult fills it from the capture node, which holds the texture and
 * the file path. The share and open buttons then work from that path.
 */
#include "scripts/graphs/panel_graphs.h"

#include "engine/device/app_services.h"
#include "engine/graph_runtime/standard_nodes.h"
#include "engine/ui/controls/selectable.h"
#include "scripts/nodes/control_events.h"

namespace Zarn {
namespace {

constexpr auto Clicked = &Nodra_QuilButtonClickEvent::Clicked;
constexpr auto SwitchedOn = &Nodra_QuilToggleButtonEvents::ToggleOnCallback;
constexpr auto SwitchedOff = &Nodra_QuilToggleButtonEvents::ToggleOffCallback;

}  // namespace

NodraGraph_ControlPanel::NodraGraph_ControlPanel() {
    // Signals are matched by their exact text, so a name changed here must change in its receiver
    // as well. "Create Screenshot", for one, is compared in the screenshot graph below.
    ButtonInfoExt.On(Clicked, [this] { SendSignal(gui, "Open InfoPanel"); });
    ButtonScreenShot.On(Clicked, [this] { SendSignal(screenshotPanel, "Create Screenshot"); });
    ButtonItemPinPanel.On(SwitchedOn, [this] { SendSignal(gui, "Open ItemPinPanel"); });
    ButtonItemPinPanel.On(SwitchedOff, [this] { SendSignal(gui, "Close ItemPinPanel"); });
}

NodraGraph_ARKelmetScreenShotMain::NodraGraph_ARKelmetScreenShotMain() {
    Nodes({&takeScreenshot, &setSprite, &shareInfo, &share});

    // Names other than these two are ignored, so the object can receive signals meant for others.
    owner.On(&SignalReceiver::OnReceiveSignal, [this](const std::string& name) {
        if (name == "Open ScreenshotPanel") {
            Panel.SetActive(true);
            ShowResult();
        } else if (name == "Create Screenshot") {
            takeScreenshot.In(gui.Read());
        }
    });
    takeScreenshot.ScreenCaptured.Subscribe(this, [this] { SendSignal(gui, "Open ScreenshotPanel"); });
    // ShowResult runs on completion as well as on opening, so a panel that is already open picks
    // up the final texture and file path.
    takeScreenshot.Complete.Subscribe(this, [this] { ShowResult(); });

    ScreenShareButton.On(Clicked, [this] {
        // The button's look is updated just when ShowResult runs, so the click checks for the file
        // itself.
        if (!IsSaved()) return;
        const auto [title, text] = shareInfo.In();
        share.In(title, text, takeScreenshot.FilePath());
    });
    OpenButton.On(Clicked, [this] {
        if (IsSaved()) App::OpenUrl(takeScreenshot.FilePath());
    });
    ButtonClose.On(Clicked, [this] {
        Panel.SetActive(false);
        SendSignal(gui, "Close InfoPanel");
    });
}

void NodraGraph_ARKelmetScreenShotMain::ShowResult() {
    const std::shared_ptr<Texture>& texture = takeScreenshot.GetTexture();
    // Without a texture the image keeps its former sprite, so the next line hides it by alpha: 1
    // with a texture, 0 without one.
    if (texture) setSprite.In(ScreenshotImage.Read(), texture);
    if (auto* image = ScreenshotImage.Find<Graphic>()) image->SetColor({1, 1, 1, texture ? 1.0f : 0.0f});

    for (ObjectVariable* button : {&ScreenShareButton, &OpenButton}) {
        // The buttons depend on the file and not on the texture: a shot that exists in memory but
        // has no path is shown, with both buttons disabled and the notice visible.
        if (auto* control = button->Find<Selectable>()) control->SetInteractable(IsSaved());
    }
    FailureNotice.SetActive(!IsSaved());
}

void NodraGraph_ControlPanel_Component::Describe(Class<NodraGraph_ControlPanel_Component>& c) {
    Expose<&NodraGraph_ControlPanel::ButtonInfoExt>(c, "ButtonInfoExt");
    Expose<&NodraGraph_ControlPanel::ButtonScreenShot>(c, "ButtonScreenShot");
    Expose<&NodraGraph_ControlPanel::ButtonItemPinPanel>(c, "ButtonItemPinPanel");
}

void NodraGraph_ARKelmetScreenShotMain_Component::Describe(
    Class<NodraGraph_ARKelmetScreenShotMain_Component>& c) {
    using Screenshots = NodraGraph_ARKelmetScreenShotMain;
    Expose<&Screenshots::Panel>(c, "Panel");
    Expose<&Screenshots::ScreenshotImage>(c, "ScreenshotImage");
    Expose<&Screenshots::ButtonClose>(c, "ButtonClose");
    Expose<&Screenshots::ScreenShareButton>(c, "ScreenShareButton");
    Expose<&Screenshots::OpenButton>(c, "OpenButton");
    Expose<&Screenshots::FailureNotice>(c, "FailureNotice");
}

}  // namespace Zarn
