/*
 * Keeps one content record per registered name and moves it between two maps as its weapon is
 * registered and unregistered, so that a download running in it is not cut off. New records, and
 * returning ones whose server gave no good answer, go into a queue that the update step works off.
 * A report of damage removes the install descriptor and makes the records of that name check
 * again.
 */
#include "product/content/weapon_content_manager_impl.h"

#include "framework/io/file.h"
#include "framework/launcher/distributive_desc.h"
#include "product/content/content_helper.h"

namespace Zarn {

void WeaponContentManagerImpl::Describe(Class<WeaponContentManagerImpl>& c) {
    c.Inject<&WeaponContentManagerImpl::updateManager>("updateManager");
    c.Inject<&WeaponContentManagerImpl::relevance>("relevance");
    // `Init` already uses `updateManager`, so it has to run after the injection.
    c.AfterInject<&WeaponContentManagerImpl::Init>("Init");
}

void WeaponContentManagerImpl::Init() {
    updateManager->UpdateAdd({this, &WeaponContentManagerImpl::ProcessUpdateStatesStep});
}

std::shared_ptr<IWeaponDescContent> WeaponContentManagerImpl::RegisterWeapon(const std::string& weaponName) {
    const WeaponBindings::WeaponDesc* weapon = WeaponBindings::GetWeaponDesc(weaponName);
    if (!weapon) {
        Log::Error("Can't register weapon content [{0}]", weaponName);
        return nullptr;
    }
    // This adds an empty entry for a new name, which the branches below must fill. The weapon is
    // looked up first so that an unknown name leaves no empty record behind for
    // `RegisteredWeapons`.
    Record& record = registeredWeapons[weaponName];
    if (record) {
        Log::Warning("Can't register weapon content. already registered [{0}]", weaponName);
    } else if (const auto known = knownWeapons.find(weaponName); known != knownWeapons.end()) {
        // The record stays in `knownWeapons` as well; both maps then share it.
        record = known->second;
        // Back in the menu, a server that was out of reach is asked again.
        if (record->IsServerStateKnown() && !record->IsAvaliableOnServer())
            requestUpdateState.push_back(record);
    } else {
        record = std::make_shared<WeaponDescContentImpl>(*weapon, updateManager, relevance);
        requestUpdateState.push_back(record);
    }
    return record;
}

bool WeaponContentManagerImpl::UnregisterWeapon(const IWeaponDescContent& record) {
    const auto found = registeredWeapons.find(record.WeaponName());
    if (found == registeredWeapons.end()) {
        Log::Warning("Can't unregister weapon content. not registered [{0}]", record.WeaponName());
        return false;
    }
    // The same name is not enough: only the very object that is registered can be taken out.
    if (found->second.get() != &record) {
        Log::Warning("Can't unregister weapon content. records missmatch [{0}]", record.WeaponName());
        return false;
    }
    // Moves the map node over. For a weapon that has been unregistered before, the name is already
    // there and the insert changes nothing, but the entry holds this same record, so nothing is
    // lost.
    knownWeapons.insert(registeredWeapons.extract(found));
    return true;
}

std::vector<std::shared_ptr<IWeaponDescContent>> WeaponContentManagerImpl::RegisteredWeapons() const {
    std::vector<std::shared_ptr<IWeaponDescContent>> records;
    for (const auto& [name, record] : registeredWeapons) records.push_back(record);
    return records;
}

void WeaponContentManagerImpl::ReportDamaged(const std::string& weaponName) {
    Log::Warning("The installed package of [{0}] is damaged, and counts as missing", weaponName);
    damagedReport = weaponName;
    // Has to come before `ForgetState`, whose new check takes an existing descriptor for an
    // installed package and would report `Actual` at once.
    File::Delete(ContentHelper::GetLocalCacheFolderForWeapon(weaponName) + "/" + InstallDescriptorName);
    for (const auto* records : {&registeredWeapons, &knownWeapons}) {
        if (const auto found = records->find(weaponName); found != records->end())
            found->second->ForgetState();
    }
}

void WeaponContentManagerImpl::ProcessUpdateStatesStep() {
    if (requestUpdateState.empty()) return;
    // Taken out of the queue before the update, which raises events: a handler may register a
    // weapon and so add to the queue.
    const Record record = std::move(requestUpdateState.front());
    requestUpdateState.pop_front();
    record->UpdateStateFromHost();
}

void ContentManagerModule::Describe(Class<ContentManagerModule>& c) {
    DependsOn<Loading::ScenesManagerModule>(c);
}

void ContentManagerModule::RegisterTypes(Container& container) {
    container.RegisterType<WeaponContentManager, WeaponContentManagerImpl>(Singleton());
}

}  // namespace Zarn
