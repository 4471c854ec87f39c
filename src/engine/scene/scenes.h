#pragma once

#include "engine/assets/asset_source.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace Tovra {

/// The objects of one scene file. They are dormant until it is woken.
struct Scene {
    explicit Scene(std::string name, std::weak_ptr<AssetSource> source = {});

    void Wake();

    std::string name;
    std::weak_ptr<AssetSource> source;
    std::unique_ptr<SceneObject> top;  ///< Never shown: the scene's own objects are its children.
};

enum class LoadMode { Single, Additive };

/// A scene load that has been asked for.
class SceneLoad {
public:
    /// 0.9 once the scene is built and only waits to be activated, 1 when done.
    float Progress() const { return done ? 1 : scene ? 0.9f : 0; }
    /// True after a failure too, which is logged and leaves the open scenes running.
    bool IsDone() const { return done; }
    bool HasFailed() const { return failed; }
    /// While false, the scene is built and then held back.
    void SetAllowActivation(bool value) { allowActivation = value; }

private:
    friend class Scenes;

    Assets::SceneFile file;
    LoadMode mode = LoadMode::Single;
    bool waitsAFrame = false;  ///< Between building and activating.
    bool allowActivation = true;
    bool done = false;
    bool failed = false;
    std::unique_ptr<Scene> scene;
    /// What the scene's assets still do on worker threads while it is held back.
    std::unique_ptr<AssetBatch> assets;
};

/// The open scenes. A scene is named by its file name without extension, in any case.
class Scenes {
public:
    /// Raised with the name of a scene once its objects have woken.
    static inline Event<const std::string&> Loaded;

    /// Loads at the end of this frame. An unknown scene is logged as an error.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Builds at the end of this frame and activates a frame later. Null for an unknown scene.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Loads a scene file that need not be listed in its source, at the end of this frame.
    static std::shared_ptr<SceneLoad> Load(Assets::SceneFile file, LoadMode mode = LoadMode::Single);

    /// Destroys the scene's objects. An additive scene closes when its last object has gone, and one that is
    /// still loading never opens.
    static void Unload(std::string_view name);
    /// The same for every scene of a package, and gives up loads from it that are under way.
    static void Unload(const AssetSource& package);

    static bool IsLoaded(std::string_view name);
    /// Whether a load is under way that nothing holds back.
    static bool IsLoading();
    /// Builds the scenes of the loads under way at once, rather than at the end of the frame, and leaves them
    /// dormant. Their pictures go on decoding meanwhile, so something slow that follows, such as opening the
    /// window, hides that time.
    static void BuildPending();
    /// Wakes the scenes that are due at once, as the end of a frame would: one built ahead is then drawn in
    /// the first frame.
    static void WakePending() { AdvanceLoads(); }

    /// The scene of the last single load.
    static Scene& Active();
    /// Holds the objects that survive loads.
    static Scene& Persistent();

    /// The top objects of all open scenes, active or not.
    static std::vector<SceneObject*> TopObjects();
    /// The first active object whose path ends with `path`; with a leading '/', whose path is that.
    static SceneObject* Find(std::string_view path);

    /// Looks through all open scenes, so keep the result rather than asking every frame.
    template <class T>
    static std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        for (const SceneObject* object : TopObjects()) object->CollectInChildren(found, inactive);
        return found;
    }

    template <class T>
    static T* FindComponent(Inactive inactive = Inactive::Skip) {
        const std::vector<T*> found = FindComponents<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

private:
    friend class Engine;

    static void AdvanceLoads();
    static void AdvanceEach(bool activate);
    static void Advance(SceneLoad& load, bool activate);
    static void CloseAll();
};

}  // namespace Tovra
