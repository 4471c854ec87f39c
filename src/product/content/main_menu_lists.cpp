/*
 * Builds the main menu's entries by cloning template objects, and runs actions over the weapon
 * tiles held in a shared list. MainMenuWeaponsList clones one template for its own sorted items,
 * while MainMenuItemsList walks the elements below it and lets each fill its copy through OnApply.
 * Either way a copy is filled first and activated last, because a tile needs its public fields
 * before it is first active. UpdateAllUI reaches the tiles through InstallSystemsList::Instance,
 * so that list must exist before an update is asked for.
 */
#include "product/content/main_menu_lists.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "product/shell/links.h"
#include "product/shell/ui_settings.h"

namespace Zarn {
namespace {

template <class T>
T& FirstBelow(SceneObject& object) {
    // The copy is searched before it is activated, so inactive objects must be included. The
    // result is dereferenced unchecked: the template has to hold a T.
    return *Ref<T>(object.GetComponentInChildren<T>(Inactive::Include));
}

InstallWithModernGUI& FillTile(SceneObject& copy, const std::string& bundleID, const std::string& name,
                               std::shared_ptr<Sprite> image, bool disable) {
    auto& tile = FirstBelow<InstallWithModernGUI>(copy);
    tile.weaponPreview->SetSprite(std::move(image));
    tile.weaponNameText->SetText(name);
    tile.BundleID = bundleID;
    // The flag is inverted: disable = true switches off the tile component, though its picture and
    // name are already set.
    tile.SetEnabled(!disable);
    return tile;
}

}  // namespace

void InstallSystemsList::UnRegisterInstallObject(InstallWithModernGUI& tile) {
    // Compares addresses, not contents. A tile that is not listed changes nothing, and the others
    // keep their order.
    const auto found = std::ranges::find(InstallObjectsList, &tile, &Ref<InstallWithModernGUI>::Get);
    if (found != InstallObjectsList.end()) InstallObjectsList.erase(found);
}

void DamagedInstallNotice::Describe(Class<DamagedInstallNotice>& c) {
    c.Inject<&DamagedInstallNotice::weaponContentManager>("weaponContentManager");
    c.Field<&DamagedInstallNotice::Panel>("Panel");
}

void DamagedInstallNotice::OnUpdate() {
    if (!weaponContentManager->TakeDamagedReport().empty()) Panel->SetActive(true);
}

void UpdateAllUI::Describe(Class<UpdateAllUI>& c) {
    c.Inject<&UpdateAllUI::uiSettings>("uiSettings");
    c.Method<&UpdateAllUI::OnClick>("OnClick");
    c.Method<&UpdateAllUI::UpdateAll>("UpdateAll");
}

void UpdateAllUI::OnClick() {
    // IsEnabled gates only this entry; a direct call to UpdateAll still obeys UiLocked.
    if (*IsEnabled) UpdateAll();
}

void UpdateAllUI::UpdateAll() {
    if (uiSettings->UiLocked()) return;
    for (const auto& tile : InstallSystemsList::Instance->InstallObjectsList) tile->UpdateIfNeeded();
}

void MainMenuWeaponsList::WeaponItem::Describe(Class<WeaponItem>& c) {
    c.Field<&WeaponItem::index>("index");
    c.Field<&WeaponItem::bundleID>("bundleID");
    c.Field<&WeaponItem::image>("image");
    c.Field<&WeaponItem::disable>("disable");
    c.Field<&WeaponItem::name>("name");
}

void MainMenuWeaponsList::Describe(Class<MainMenuWeaponsList>& c) {
    c.Field<&MainMenuWeaponsList::weaponItems>("weaponItems");
    c.Field<&MainMenuWeaponsList::itemTemplate>("itemTemplate");
    c.Field<&MainMenuWeaponsList::panel>("panel");
}

void MainMenuWeaponsList::OnCreate() {
    // Stable, so items with equal indices keep their listed order: 2, 1, 1 becomes the two 1s as
    // listed, then 2.
    std::ranges::stable_sort(weaponItems, {}, &WeaponItem::index);
    for (const WeaponItem& item : weaponItems) {
        SceneObject& copy = itemTemplate->Clone(&*panel);
        copy.SetName(item.bundleID);
        // The returned tile is ignored, so its contentId, cost and LocksOnFirstRun stay as the
        // template has them.
        FillTile(copy, item.bundleID, item.name, item.image, item.disable);
        copy.SetActive(true);
    }
}

void MainMenuElementBase::Describe(Class<MainMenuElementBase>& c) {
    c.Field<&MainMenuElementBase::ownTemplate>("template");
}

void MainMenuWeapon::Describe(Class<MainMenuWeapon>& c) {
    c.Field<&MainMenuWeapon::bundleID>("bundleID");
    c.Field<&MainMenuWeapon::image>("image");
    c.Field<&MainMenuWeapon::disable>("disable");
    c.Field<&MainMenuWeapon::nameItem>("nameItem");
    c.Field<&MainMenuWeapon::GloryContentId>("GloryContentId");
    c.Field<&MainMenuWeapon::LocksOnFirstRun>("LocksOnFirstRun");
    c.Field<&MainMenuWeapon::GloryPointsCost>("GloryPointsCost");
}

void MainMenuWeapon::OnApply(SceneObject& target) {
    InstallWithModernGUI& tile = FillTile(target, bundleID, nameItem, image, disable);
    tile.contentId = GloryContentId;
    tile.GloryPointsCost = GloryPointsCost;
    tile.LocksOnFirstRun = LocksOnFirstRun;
}

void MainMenuOpenURL::Describe(Class<MainMenuOpenURL>& c) {
    c.Field<&MainMenuOpenURL::nameItem>("nameItem");
    c.Field<&MainMenuOpenURL::openURL>("openURL");
    c.Field<&MainMenuOpenURL::image>("image");
}

void MainMenuOpenURL::OnApply(SceneObject& target) {
    auto& parts = FirstBelow<MainMenuOpenURLTemplate>(target);
    // Without an image the template's own picture stays, whereas the name is replaced even by an
    // empty one.
    if (image) parts.image->SetSprite(image);
    parts.textName->SetText(nameItem);
    FirstBelow<OpenURL>(target).url = openURL;
}

void MainMenuOpenURLTemplate::Describe(Class<MainMenuOpenURLTemplate>& c) {
    c.Field<&MainMenuOpenURLTemplate::textName>("textName");
    c.Field<&MainMenuOpenURLTemplate::image>("image");
}

void MainMenuItemsList::Describe(Class<MainMenuItemsList>& c) {
    c.Field<&MainMenuItemsList::panel>("panel");
    c.Field<&MainMenuItemsList::defaultTemplate>("defaultTemplate");
}

void MainMenuItemsList::OnStart() {
    for (MainMenuElementBase* element :
         Object().GetComponentsInChildren<MainMenuElementBase>(Inactive::Include)) {
        // Tests the element's own flag, not its parents'.
        if (!element->Object().ActiveSelf()) continue;
        // Whichever template is used must contain the parts that this element's OnApply looks up.
        SceneObject& source = element->Template() ? *element->Template() : *defaultTemplate;
        SceneObject& copy = source.Clone(&*panel);
        copy.SetName(element->Object().Name());
        element->OnApply(copy);
        copy.SetActive(true);
    }
    // Done once after the loop, when all copies are filled and active, rather than for each item.
    Canvas::UpdateAll();
}

}  // namespace Zarn
