#pragma once

#include <deque>
#include <map>

#include "framework/di/module.h"
#include "product/content/weapon_desc_content_impl.h"

namespace Zarn {

class WeaponContentManagerImpl final : public WeaponContentManager {
public:
    static void Describe(Class<WeaponContentManagerImpl>& c);

    std::shared_ptr<IWeaponDescContent> RegisterWeapon(const std::string& weaponName) override;
    bool UnregisterWeapon(const IWeaponDescContent& record) override;
    std::vector<std::shared_ptr<IWeaponDescContent>> RegisteredWeapons() const override;
    void ReportDamaged(const std::string& weaponName) override;

private:
    using Record = std::shared_ptr<WeaponDescContentImpl>;

    void Init();
    /// One record a frame, so that a full menu does not send all its requests at once.
    void ProcessUpdateStatesStep();

    std::shared_ptr<UpdateManager> updateManager;
    std::shared_ptr<RelevanceManager> relevance;

    /// By the name as it was passed.
    std::map<std::string, Record> registeredWeapons;
    /// Those that have been unregistered at some time.
    std::map<std::string, Record> knownWeapons;
    std::deque<Record> requestUpdateState;
};

struct ContentManagerModule final : Module {
    static void Describe(Class<ContentManagerModule>& c);

    void RegisterTypes(Container& container) override;
};

}  // namespace Zarn
