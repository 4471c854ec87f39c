#pragma once

#include <filesystem>

#include "app/modules.h"
#include "engine/assets/package.h"
#include "engine/core/files.h"
#include "engine/ui/graphics/text.h"
#include "framework/di/root_context.h"
#include "framework/launcher/distributive_desc.h"
#include "product/content/content_helper.h"
#include "product/content/host_info.h"
#include "support/background.h"
#include "support/exhibits.h"
#include "support/faulty_server.h"
#include "support/ui_fixture.h"

namespace Zarn {

/// The whole application without a window, before a server that offers what the build has packed and that the
/// test can make misbehave. It begins with the build data unpacked and no scene.
class RoadTest : public UiTest {
protected:
    RoadTest() {
        const auto builtIn = Package::Open(BuildFolder() + "/content.ab");
        for (const std::string& path : builtIn->AssetPaths()) {
            const std::string name = std::filesystem::path(path).filename();
            if (content->Contains(path)) continue;
            content->Add(path.starts_with("assets/") ? "scenes/" + name : path,
                         std::string(AsText(builtIn->Read(path))));
        }
        Begin();
        Offer("menu", Served("menu"));
        for (const std::string& name : Exhibits()) Offer(name, Served(name));
    }

    void Restart() override {
        UiTest::Restart();
        Begin();
    }

    static std::string Served(const std::string& name) {
        return std::string(
            AsText(ReadFile(BuildFolder() + "/served" + ContentHelper::GetBundlePathForWeapon(name))));
    }
    void Offer(const std::string& name, std::string bytes) {
        server.Put(ContentHelper::GetBundlePathForWeapon(name), std::move(bytes));
    }
    /// The same files under another entity tag: readers skip a zero byte.
    /// An update that installs the same files.
    void OfferChanged(const std::string& name) {
        const std::string served = Served(name);
        Offer(name, *WithLeadingPackageDescriptor(served, *LeadingPackageDescriptor(served) + "<!-- -->"));
    }

    template <class T>
    static std::shared_ptr<T> Resolve() {
        return RootContext::GetContainer().Resolve<T>();
    }

    static bool IsShown(const std::string& path) { return Scenes::Find(path) != nullptr; }
    static const std::string& TextAt(const std::string& path) { return ComponentAt<Text>(path).GetText(); }

    void StepUntil(auto condition) {
        RepeatUntil([this] { Step(); }, condition);
    }
    void WaitFor(const std::string& path) {
        StepUntil([&] { return IsShown(path); });
        Step(2);
    }
    void WaitForScene(const std::string& name) {
        StepUntil([&] { return Scenes::IsLoaded(name); });
    }
    /// Until nothing has been in flight for some frames.
    void Settle() {
        int quietFrames = 0;
        StepUntil([&] { return (quietFrames = Background::IsBusy() ? 0 : quietFrames + 1) > 10; });
    }

    void StartApplication() { Scenes::Load("Loading_Scene"); }
    void EnterMenu() {
        StartApplication();
        WaitFor("Intro");
        ObjectAt("Intro").SetActive(false);
        Settle();
    }

    FaultyServer server;

private:
    void Begin() {
        RegisterApplication();
        HostInfoService::Instance().SetHostURL(server.Url());
        LoadObjects(R"([{"template": "generated/build_data.tovra"}, {"components": {"RootContext": {}}}])");
    }
};

}  // namespace Zarn
