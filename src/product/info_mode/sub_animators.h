#pragma once

#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"
#include "product/prelude.h"

namespace Zarn {

/// Shows or hides one more detail, such as a link of a belt, with each numbered step of a dual driver.
class InfoModeSubAnimators final : public Component {
public:
    static void Describe(Class<InfoModeSubAnimators>& c);

    /// `name` is the number of a step; one outside the allowed range is ignored.
    void PlayAnim(const std::string& name, float speed);
    void PlayAnimNow(const std::string& name, float speed);
    void SetSpeed(float speed);
    void ReloadStart();
    void Reload(float speed);

private:
    void OnCreate() override;
    void ResetDetails();
    int FirstDetail() const { return HidingLogicInverse ? static_cast<int>(Details.size()) - 1 : 0; }

    int minAllowedAnimation = 0;
    int maxAllowedAnimation = 2;
    Ref<Animation> Anim;
    /// The details are a chain of first children, not the direct children.
    bool ComplexHierarchy = true;
    /// The details start in view and go from the last, rather than starting hidden and coming from the first.
    bool HidingLogicInverse = false;
    bool DoNotHideFirst = true;
    bool UseReloadStart = false;

    std::vector<Ref<SceneObject>> Details;
    int currentDetail = 0;
    bool isFirst = true;
};

}  // namespace Zarn
