#pragma once

#include <gmock/gmock.h>

#include <map>
#include <mutex>
#include <optional>

#include "engine/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"
#include "support/folders.h"

namespace Tovra {

/// Keeps the log for a test, and fails it for an error that it did not ask for.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    /// How many lines that hold `text` were logged since it was last asked for. Such errors then count as
    /// expected.
    int Take(std::string_view text);

private:
    std::mutex mutex;
    std::vector<std::pair<LogLevel, std::string>> lines;
    LogListener listener;
};

/// A PNG file of one colour, two pixels high. `cut` leaves off that many bytes at the end, which its header
/// does not show, so that it fails only once it is decoded.
std::string PngFile(int width, Color color, size_t cut = 0);

/// The project's content, with files of the test's own on top.
class TestContent final : public AssetSource {
public:
    /// A file below "scenes/" is a built-in scene.
    void Add(const std::string& path, std::string text);

    bool Contains(const std::string& path) const override;
    Bytes Read(const std::string& path) const override;
    const std::vector<std::string>& ScenePaths() const override { return scenePaths; }

private:
    FolderSource project{SourceFolder() + "/content"};
    std::map<std::string, std::string> files;
    std::vector<std::string> scenePaths = project.ScenePaths();
};

/// A running engine without a window, on a fresh data folder.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Replaces the open scenes by one with these top objects, a JSON array, and steps the frame that loads
    /// it.
    void LoadObjects(const std::string& objects);
    /// Quits, and starts again on the same data folder with the present `device`.
    virtual void Restart();

    /// The object at the end of that path, active or not. Throws when there is none.
    static SceneObject& ObjectAt(const std::string& path);
    template <class T>
    static T& ComponentAt(const std::string& path) {
        return *Ref<T>(ObjectAt(path).GetComponent<T>());
    }

    LogRecorder log;
    TemporaryFolder dataFolder;
    std::shared_ptr<TestContent> content = std::make_shared<TestContent>();
    Device device;
    std::optional<Engine> engine;

private:
    int scenesMade = 0;
};

}  // namespace Tovra
