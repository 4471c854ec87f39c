/*
 * Runs an engine for tests on folders of their own, with project files that a test can cover with
 * its own text. Scenes are written as JSON into that content and loaded from there like others.
 * Meanwhile the log is recorded, and errors that a test hasn't taken out fail it at the end.
 */
#include "support/engine_fixture.h"

#include <cmath>

#include "engine/render/bitmap.h"

namespace Tovra {

LogRecorder::LogRecorder()
    : listener([this](LogLevel level, std::string_view text) {
          // Lines may come from background threads.
          const std::lock_guard lock(mutex);
          lines.emplace_back(level, text);
      }) {}

// The recorder is declared before the engine and so destroyed after it, which means that errors
// logged during shutdown count as well.
LogRecorder::~LogRecorder() {
    for (const auto& [level, text] : lines) {
        if (level >= LogLevel::Error) ADD_FAILURE() << "Unexpected error in the log: " << text;
    }
}

std::string PngFile(int width, Color color, size_t cut) {
    Bitmap bitmap(width, 2);
    bitmap.Fill(color);
    const std::string file(AsText(bitmap.EncodePng()));
    return file.substr(0, file.size() - cut);
}

int LogRecorder::Take(std::string_view text) {
    const std::lock_guard lock(mutex);
    // Matching lines are removed, so a second call counts newer ones.
    return static_cast<int>(
        std::erase_if(lines, [&](auto& line) { return line.second.find(text) != text.npos; }));
}

void TestContent::Add(const std::string& path, std::string text) {
    if (path.starts_with("scenes/")) scenePaths.insert(scenePaths.begin(), path);
    files[path] = std::move(text);
}

bool TestContent::Contains(const std::string& path) const {
    return files.contains(path) || project.Contains(path);
}

Bytes TestContent::Read(const std::string& path) const {
    const auto own = files.find(path);
    return own == files.end() ? project.Read(path) : Bytes(own->second.begin(), own->second.end());
}

EngineTest::EngineTest() {
    device.persistentFolder = dataFolder.Path() + "/persistent";
    device.cacheFolder = dataFolder.Path() + "/cache";
    device.picturesFolder = dataFolder.Path() + "/pictures";
    device.homeFolder = dataFolder.Path() + "/home";
    device.applicationFolder = dataFolder.Path() + "/application/data";
    engine.emplace(device, content);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(FrameSeconds, false);
}

// Rounded, since 1/60 isn't exact in binary: 2 seconds must give 120 frames, not 119.
void EngineTest::StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / FrameSeconds))); }

void EngineTest::LoadObjects(const std::string& objects) {
    // A new name for each scene, test1.tovra and so on, keeps an earlier one from being
    // overwritten.
    const std::string path = Format("test{0}.tovra", ++scenesMade);
    content->Add(path, "{\"children\": " + objects + "}");
    Scenes::Load({content, path});
    Step();
}

// `emplace` destroys the old engine before it builds the new one, so two never run at once.
void EngineTest::Restart() { engine.emplace(device, content); }

SceneObject& EngineTest::ObjectAt(const std::string& path) {
    for (SceneObject* top : Scenes::TopObjects()) {
        if (SceneObject* found = top->Find("../**/" + path)) return *found;
    }
    throw ArgumentException("There is no object " + path);
}

}  // namespace Tovra
