#pragma once

#include "engine/ui/ui_rect.h"
#include "framework/prelude.h"

namespace Halvane {

class CustomizationProvider;

/// A control that borrows a piece of behaviour from a provider on its own object.
class CustomizationTarget : public virtual Entity {
public:
    virtual void ProviderOnDestroy(CustomizationProvider& provider) = 0;
    virtual void ProviderOnChangeActivity(CustomizationProvider& provider, bool isActive) = 0;
};

class CustomizationProvider : public virtual Entity {
public:
    virtual bool ProviderActive() const = 0;
    /// A target that is attached twice is told twice.
    virtual void AttachTarget(CustomizationTarget& target) = 0;
    virtual void DeattachTarget(CustomizationTarget& target) = 0;
};

class FrameletsSortProvider : public virtual CustomizationProvider {
public:
    virtual std::vector<UiRect*> SortTransforms(const std::vector<UiRect*>& source) const = 0;
};

class CustomizationProviderImplementation : public UiBehaviour, public virtual CustomizationProvider {
public:
    bool ProviderActive() const override { return Enabled(); }
    void AttachTarget(CustomizationTarget& target) override { targets.emplace_back(target); }
    void DeattachTarget(CustomizationTarget& target) override;

protected:
    void OnEnable() override { ReportActivity(true); }
    void OnDisable() override { ReportActivity(false); }
    void OnDestroy() override;

private:
    void ReportActivity(bool isActive);

    std::vector<Ref<CustomizationTarget>> targets;
};

/// Orders objects by name as a dictionary would: case and accents only break ties, and digits are letters
/// like any other.
struct FrameletAlphaSortComparer {
    static const FrameletAlphaSortComparer Instance;

    int Compare(const UiRect& x, const UiRect& y) const { return KeyOf(x).compare(KeyOf(y)); }
    /// Keys compare as their objects do.
    std::string KeyOf(const UiRect& rect) const;
};

class FrameletsAlphaSortProvider final : public CustomizationProviderImplementation,
                                         public FrameletsSortProvider {
public:
    std::vector<UiRect*> SortTransforms(const std::vector<UiRect*>& source) const override;
};

}  // namespace Halvane
