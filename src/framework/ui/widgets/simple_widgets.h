#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/prelude.h"

namespace Halvane {

/// Has the behaviours of an inactive object created at the start, by showing it for no time.
class ForceInitialize final : public Behaviour {
public:
    static void Describe(Class<ForceInitialize>& c);

private:
    void OnStart() override;

    Ref<SceneObject> Target;
};

/// The window comes back from full screen at the size that it had.
class FullscreenToggle final : public UiBehaviour {
public:
    static void Describe(Class<FullscreenToggle>& c);

    void ToggleFullscreen();
};

/// Reports being enabled and disabled.
class StagentActivityChangeEvent final : public Behaviour {
public:
    static void Describe(Class<StagentActivityChangeEvent>& c);

    SceneEvent<> OnEnabled;
    SceneEvent<> OnDisabled;
    SceneEvent<bool> OnActivityChangedEvent;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Lets the pointer through its object.
class IgnoreRaycast final : public Behaviour, public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2) const override { return false; }
};

/// Sets the colour of the image on its object, or some of its channels.
class UpdateImageColor final : public Behaviour {
public:
    static void Describe(Class<UpdateImageColor>& c);

    void UpdateSolidColor(Color color) { TargetImage().SetColor(color.WithAlpha(1)); }
    void UpdateColorNoAlphaChange(Color color) {
        TargetImage().SetColor(color.WithAlpha(TargetImage().GetColor().a));
    }
    void UpdateColorAlpha(float alpha) { TargetImage().SetColor(TargetImage().GetColor().WithAlpha(alpha)); }

private:
    Image& TargetImage() const { return Object().RequireComponent<Image>(); }
};

/// Shows what another object's image shows: its first, or the one at a path below it.
class UpdateImageFromObject : public Behaviour {
public:
    static void Describe(Class<UpdateImageFromObject>& c);

    /// Shows `sourceSprite`, or else that of `sourceObject`, on `targetImage`, or else on the image of
    /// `targetObject`. Gives the image that it set; null when there is none.
    static Tovra::Image* UpdateImage(Tovra::Image* targetImage, SceneObject& targetObject,
                                     std::shared_ptr<Sprite> sourceSprite, SceneObject* sourceObject);

    void UpdateImage(SceneObject* source);
    void UpdateImageAt(SceneObject* source, const std::string& localPath);
    void UpdateImageFromSprite(std::shared_ptr<Sprite> sourceImage);

private:
    Ref<Tovra::Image> Image;  ///< That of its own object, unless the scene names another.
};

/// Shows what another object's first text shows.
class UpdateTextFromObject : public Behaviour {
public:
    static void Describe(Class<UpdateTextFromObject>& c);

    /// Shows `sourceText`, or else the text of `sourceObject`, on `targetText`, or else on the text of
    /// `targetObject`. Gives the text that it set; null when there is none.
    static Text* UpdateText(Text* targetText, SceneObject& targetObject,
                            std::optional<std::string> sourceText, SceneObject* sourceObject);

    void UpdateText(SceneObject* source);

private:
    Ref<Text> TextField;  ///< That of its own object, unless the scene names another.
};

}  // namespace Halvane
