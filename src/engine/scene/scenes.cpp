/*
 * Holds the open scenes, the persistent one and the queue of loads, and moves them all forward
 * when AdvanceLoads runs. A load request only joins the queue; Advance later builds its scene
 * dormant, then, when it may open, empties the old scenes for a single load, adds the new one and
 * wakes it. Unloading destroys objects and marks loads as done, and the next AdvanceLoads removes
 * what that left empty or finished. The first open scene is the active one, so the list must not
 * stay empty.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/scene_file.h"

namespace Tovra {
namespace {

// Woken at once, so that objects added to it can be active without a load.
std::unique_ptr<Scene> EmptyScene() {
    auto scene = std::make_unique<Scene>("");
    scene->Wake();
    return scene;
}

struct World {
    World() { open.push_back(EmptyScene()); }

    std::unique_ptr<Scene> persistent = EmptyScene();
    std::vector<std::unique_ptr<Scene>> open;  ///< The active one first.
    std::vector<std::shared_ptr<SceneLoad>> loads;
};
RunLocal<World> world;

bool IsEmpty(const std::unique_ptr<Scene>& scene) { return scene->top->ChildCount() == 0; }

void DestroyObjects(const Scene& scene) {
    // Destroy takes effect later, so the list of children holds still during this loop.
    for (const auto& object : scene.top->Children()) object->Destroy();
}

/// Goes on until none is left, because a farewell may create objects.
void EmptyOpenScenes() {
    while (!std::ranges::all_of(world->open, IsEmpty)) {
        for (const auto& scene : world->open) DestroyObjects(*scene);
        // Carries out the destruction now; the loop's test would otherwise go on seeing the same
        // objects.
        Graveyard::Bury();
    }
}

// Tries the path from each child of `holder`, and only then from deeper levels. For "Art/Weapon"
// below SceneRoot, the first loop finds no Art at the top, the second goes into SceneRoot with the
// whole path, and from Art on "Weapon" must be a direct child. Siblings of the same name are each
// tried.
SceneObject* FindActive(SceneObject& holder, std::string_view path, bool atAnyDepth) {
    const std::string_view first = path.substr(0, path.find('/'));
    for (const auto& child : holder.Children()) {
        if (!child->ActiveInHierarchy() || child->Name() != first) continue;
        if (first == path) return child.get();
        if (SceneObject* found = FindActive(*child, path.substr(first.size() + 1), false)) return found;
    }
    for (int i = 0; atAnyDepth && i < holder.ChildCount(); ++i) {
        if (SceneObject* found = FindActive(holder.Child(i), path, true)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::Scene(std::string name, std::weak_ptr<AssetSource> source)
    : name(std::move(name)), source(std::move(source)), top(new SceneObject("")) {}

void Scene::Wake() { top->UpdateActivity(true); }

void Scenes::Load(std::string_view name, LoadMode mode) {
    // Without the wait, one call of Advance both builds the scene and opens it.
    if (const std::shared_ptr<SceneLoad> load = LoadAsync(name, mode)) load->waitsAFrame = false;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    Assets::SceneFile file = Assets::FindScene(name);
    if (!file.source) {
        Log::Error("Scene [{0}] is neither built in nor in a loaded package", name);
        return nullptr;
    }
    std::shared_ptr<SceneLoad> load = Load(std::move(file), mode);
    load->waitsAFrame = true;
    return load;
}

std::shared_ptr<SceneLoad> Scenes::Load(Assets::SceneFile file, LoadMode mode) {
    std::shared_ptr<SceneLoad> load = world->loads.emplace_back(std::make_shared<SceneLoad>());
    load->file = std::move(file);
    load->mode = mode;
    return load;
}

void Scenes::Unload(std::string_view name) {
    for (const auto& scene : world->open) {
        if (EqualsIgnoreCase(scene->name, name)) DestroyObjects(*scene);
    }
    for (const auto& load : world->loads) {
        // Marked rather than erased, because a waking object may call this while AdvanceEach goes
        // through the list by index.
        load->done |=
            load->mode == LoadMode::Additive && EqualsIgnoreCase(Assets::NameOf(load->file.path), name);
    }
}

void Scenes::Unload(const AssetSource& package) {
    for (const auto& scene : world->open) {
        if (scene->source.lock().get() == &package) DestroyObjects(*scene);
    }
    for (const auto& load : world->loads) load->done |= load->file.source.get() == &package;
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::any_of(world->open,
                               [&](const auto& scene) { return EqualsIgnoreCase(scene->name, name); });
}

bool Scenes::IsLoading() {
    // A load that is held back counts until its scene is built, and no longer after that.
    return std::ranges::any_of(world->loads,
                               [](const auto& load) { return load->allowActivation || !load->scene; });
}

Scene& Scenes::Active() { return *world->open.front(); }
Scene& Scenes::Persistent() { return *world->persistent; }

std::vector<SceneObject*> Scenes::TopObjects() {
    std::vector<SceneObject*> objects;
    const auto add = [&](const Scene& scene) {
        for (const auto& object : scene.top->Children()) objects.push_back(object.get());
    };
    for (const auto& scene : world->open) add(*scene);
    add(Persistent());
    return objects;
}

SceneObject* Scenes::Find(std::string_view path) {
    const bool rooted = path.starts_with('/');
    path.remove_prefix(rooted);
    for (const auto& scene : world->open) {
        if (SceneObject* found = FindActive(*scene->top, path, !rooted)) return found;
    }
    return FindActive(*Persistent().top, path, !rooted);
}

void Scenes::AdvanceLoads() {
    auto& open = world->open;
    // Starts at the second scene: the active one stays open even without objects, since Active()
    // needs a front.
    open.erase(std::remove_if(open.begin() + 1, open.end(), IsEmpty), open.end());
    AdvanceEach(true);
    std::erase_if(world->loads, [](const std::shared_ptr<SceneLoad>& load) {
        if (!load->done) return false;
        // A caller may keep the SceneLoad for long, so its source and a scene that never opened
        // are let go here.
        load->file = {};
        load->scene.reset();
        return true;
    });
}

void Scenes::AdvanceEach(bool activate) {
    // Loads that a waking scene asks for wait for the next frame.
    auto& loads = world->loads;
    for (size_t i = 0, count = loads.size(); i < count; ++i) {
        // Refers to the load, not to its slot: a waking scene may add loads and so move the
        // vector's storage.
        SceneLoad& load = *loads[i];
        try {
            if (!load.done) Advance(load, activate);
        } catch (const std::exception& error) {
            Log::Error("Can't load the scene: {0}", error.what());
            load.done = load.failed = true;
        }
    }
}

void Scenes::Advance(SceneLoad& load, bool activate) {
    if (!load.scene) {
        load.assets = std::make_unique<AssetBatch>();
        load.scene = BuildScene(*load.file.source, load.file.path, *load.assets);
    }
    // The order matters. BuildPending returns before it uses up the wait, and the wait is used up
    // even while activation is held back. A LoadAsync that nothing holds back is built in one
    // AdvanceLoads and opened in the next.
    if (!activate || std::exchange(load.waitsAFrame, false) || !load.allowActivation) return;
    // Comes before the old scenes are emptied, so an exception up to here leaves them running.
    if (load.assets) std::exchange(load.assets, {})->Finish();

    if (load.mode == LoadMode::Single) {
        EmptyOpenScenes();
        world->open.clear();
    }
    Scene& scene = *world->open.emplace_back(std::move(load.scene));
    load.done = true;
    scene.Wake();
    Graveyard::Bury();
    Guarded([&] { Loaded.Raise(scene.name); });
}

void Scenes::BuildPending() { AdvanceEach(false); }

void Scenes::CloseAll() {
    for (const auto& load : std::exchange(world->loads, {})) load->scene.reset();
    // Repeats because objects may create others, in either place, while they are being destroyed.
    do {
        EmptyOpenScenes();
        DestroyObjects(Persistent());
        Graveyard::Bury();
    } while (!TopObjects().empty());
}

}  // namespace Tovra
