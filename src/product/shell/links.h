#pragma once

#include "framework/localization/localization.h"
#include "product/widgets/clickable.h"

namespace Zarn {

/// Opens an address that depends on the language.
class OpenURL final : public PimoBehaviourInject {
public:
    static void Describe(Class<OpenURL>& c);

    void OnOpenURL();

    std::string url;  ///< A token.

private:
    std::shared_ptr<Localization> localization;
};

/// Opens the page about the present weapon.
class OpenUrlOnClick final : public Clickable {
public:
    static void Describe(Class<OpenUrlOnClick>& c);

    void OnClick() override;

private:
    std::string Url;
};

/// Opens the film about the present weapon.
class OpenLinkFromLocalisationOnClick final : public PimoBehaviourInject {
public:
    static void Describe(Class<OpenLinkFromLocalisationOnClick>& c);

    void OnClick();

private:
    std::shared_ptr<Localization> localization;
    std::string UrlToken;
};

namespace PathHelper {
/// The "file" address of a path. What is an address already stays as it is.
std::string GetFileURL(std::string_view path);
}  // namespace PathHelper

}  // namespace Zarn
