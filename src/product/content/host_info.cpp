/*
 * Keeps the base address of the content server for the run. The first reader loads it from the
 * JSON resource, unless SetHostURL has stored one before. Both ways end in SetHostURL, so the
 * stored address has no closing slash.
 */
#include "product/content/host_info.h"

#include "engine/assets/asset.h"
#include "engine/core/format.h"
#include "engine/core/run_local.h"
#include "engine/reflect/class.h"

namespace Zarn {
namespace {

RunLocal<HostInfoService> service;

}  // namespace

void HostInfoSettings::Describe(Class<HostInfoSettings>& c) {
    c.Field<&HostInfoSettings::index>("index");
    c.Field<&HostInfoSettings::hostURLs>("hostURLs");
}

const std::string& HostInfoSettings::ChosenURL() const {
    if (index >= 0 && index < std::ssize(hostURLs)) return hostURLs[index];
    throw ArgumentException(
        Format("The content host [{0}] is not among the [{1}] listed", index, hostURLs.size()));
}

HostInfoService& HostInfoService::Instance() { return *service; }

// When Load throws, `hostURL` stays empty, so the next call tries again.
const std::string& HostInfoService::HostURL() {
    if (!hostURL) Load();
    return *hostURL;
}

// Paths are appended with a leading slash of their own, so one kept here would be doubled.
void HostInfoService::SetHostURL(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    hostURL = std::move(url);
}

void HostInfoService::Load() {
    HostInfoSettings settings;
    ReadContext plain;
    ReadValue(settings, LoadAsset<JsonAsset>("resources/HostInfo.json")->value, plain);
    SetHostURL(settings.ChosenURL());
}

void HostInfoSettingsScript::Describe(Class<HostInfoSettingsScript>& c) {
    c.Name("Zarn.Loading.HostInfoSettingsScript");
}

}  // namespace Zarn
