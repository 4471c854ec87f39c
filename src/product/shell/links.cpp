/*
 * Opens links, given directly or as localization tokens, and turns file paths into URLs. The two
 * OnClick handlers also send an analytics event once the link has been opened.
 */
#include "product/shell/links.h"

#include <fmt/core.h>

#include "engine/device/app_services.h"
#include "framework/io/path.h"
#include "product/services/analytics.h"

namespace Zarn {

void OpenURL::Describe(Class<OpenURL>& c) {
    c.Inject<&OpenURL::localization>("localization");
    c.Field<&OpenURL::url>("url");
    c.Method<&OpenURL::OnOpenURL>("OnOpenURL");
}

// The field holds a localization key rather than the address itself, so each language can lead to
// its own page.
void OpenURL::OnOpenURL() { App::OpenUrl(localization->Localize(url)); }

void OpenUrlOnClick::Describe(Class<OpenUrlOnClick>& c) { c.Field<&OpenUrlOnClick::Url>("Url"); }

void OpenUrlOnClick::OnClick() {
    Clickable::OnClick();
    App::OpenUrl(Url);
    SendWeaponMenuEvent("showInfo");
}

void OpenLinkFromLocalisationOnClick::Describe(Class<OpenLinkFromLocalisationOnClick>& c) {
    c.Inject<&OpenLinkFromLocalisationOnClick::localization>("localization");
    c.Field<&OpenLinkFromLocalisationOnClick::UrlToken>("UrlToken");
    c.Method<&OpenLinkFromLocalisationOnClick::OnClick>("OnClick");
}

void OpenLinkFromLocalisationOnClick::OnClick() {
    App::OpenUrl(localization->Localize(UrlToken));
    SendWeaponMenuEvent("weaponMovie");
}

std::string PathHelper::GetFileURL(std::string_view path) {
    // Text that already has a scheme is returned unchanged.
    if (path.find("://") != path.npos) return std::string(path);
    std::string url = "file://";
    for (const unsigned char c : Path::GetFullPath(path)) {
        const bool plain = c < 0x80 && (std::isalnum(c) || std::string_view("/-._~").find(c) != path.npos);
        url += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return url;
}

}  // namespace Zarn
