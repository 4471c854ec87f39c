#pragma once

#include "engine/scene/behaviour.h"
#include "product/prelude.h"

namespace Zarn {

class InfoModeStateMachine;

// Receivers of a ContentStateSwitchHandler on the same object, which passes the index of the active state in
// its list: -1 when none is, -2 before the states are known.

/// The hall's light: the state at index 1 is day, and any other the light that the scene was made with.
class HallLight final : public Behaviour {
public:
    static void Describe(Class<HallLight>& c);

    void OnStateChanged(int index);

private:
    void Apply(bool day);

    /// Every camera and backdrop below it, inactive ones too.
    Ref<SceneObject> cameras;
    float dayExposure = 1.12f;
    float dayAmbient = 1.7f;
    Color dayCenter{0.33f, 0.36f, 0.41f};
    Color dayEdge{0.17f, 0.19f, 0.22f};

    bool kept = false;
    float nightExposure = 1;
    float nightAmbient = 1;
    Color nightCenter;
    Color nightEdge;
};

/// Hides its objects while the state at its index is the active one, and shows them otherwise. Of the objects
/// in `meshes` it hides only their own meshes and labels, and leaves what hangs below them.
class HideInState final : public Behaviour {
public:
    static void Describe(Class<HideInState>& c);

    void OnStateChanged(int index);

private:
    int state = 1;
    std::vector<Ref<SceneObject>> hidden;
    std::vector<Ref<SceneObject>> meshes;
};

/// While the state at its index is the active one, the firing demonstration's magazine holds `rounds`, of
/// which the children of `cartridges` are those seen, and otherwise as many as the weapon was made with. Each
/// change fits a full one.
class MagazineInState final : public Behaviour {
public:
    static void Describe(Class<MagazineInState>& c);

    void OnStateChanged(int index);

private:
    Ref<InfoModeStateMachine> machine;
    int state = 0;
    int rounds = 1;
    Ref<SceneObject> cartridges;
    /// The weapon's own, kept at the first change.
    int own = 0;
};

/// After a change of the states that it follows, flies the orbit view along its line of sight until the whole
/// exhibit, as it is shown now, fills `fill` of the screen again, or as much more or less as the visitor had
/// zoomed it.
class FitInView final : public Behaviour {
public:
    static void Describe(Class<FitInView>& c);

    void OnStateChanged(int index);

private:
    void OnLateUpdate() override;

    Ref<SceneObject> exhibit;
    float fill = 0.7f;
    /// The first index is the one that the scene starts with, where the view is framed already.
    bool started = false;
    /// The view that the scene started with, or that the last change framed: the point looked at and how
    /// far from it.
    struct Framed {
        Vec3 look{0};
        float distance = 0;
    };
    std::optional<Framed> framed;
};

}  // namespace Zarn
