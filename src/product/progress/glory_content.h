#pragma once

#include "framework/settings/user_settings.h"
#include "product/prelude.h"

namespace Zarn {

struct GloryContentSettings final : UserSettings {
    static void Describe(Class<GloryContentSettings>& c);

    /// Locked ones too.
    int FactCount() const;

    std::map<std::string, bool> BoughtContent;  ///< False for what is known but locked.
};

namespace GloryContentManagerFactNames {
inline constexpr char factString[] = "Fact";
inline constexpr char factString2[] = "fact";

/// Whether the id is that of a fact card, rather than of a weapon.
bool IsFact(const std::string& contentName);
}  // namespace GloryContentManagerFactNames

/// The store of what points have unlocked. Every change is saved at once. Ask for the wrapper, which follows
/// the game mode.
class GloryContentManager : public virtual Entity {
public:
    virtual bool IsContentUnlocked(const std::string& contentName) const = 0;
    /// Locked or not.
    virtual bool IsContentExists(const std::string& contentName) const = 0;
    /// With its locked entries. Throws in the museum mode, which has no such list.
    virtual const std::map<std::string, bool>& GetUnlockedContent() const = 0;
    /// The number of known fact cards; -1 in the museum mode.
    virtual int UnlockedContentCount() const = 0;

    /// Without `saveToCloud` it reports no event or achievement either.
    virtual void UnlockContent(const std::string& contentName, bool saveToCloud) = 0;
    virtual void LockContent(const std::string& contentName, bool saveToCloud) = 0;

    /// Raised by the wrapper when the mode changes.
    Event<GloryContentManager&> OnChanges;
};

class GloryContentManagerWrapper : public GloryContentManager {
public:
    virtual GloryContentManager& Inner() const = 0;
    virtual void SetInner(GloryContentManager& value) = 0;
};

class GloryContentManagerModule final : public Module {
public:
    static void Describe(Class<GloryContentManagerModule>& c);

    void RegisterTypes(Container& container) override;
};

}  // namespace Zarn
