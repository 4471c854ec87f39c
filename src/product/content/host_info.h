#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "product/prelude.h"

namespace Zarn {

/// A choice among content hosts: content/resources/HostInfo.json.
struct HostInfoSettings {
    static void Describe(Class<HostInfoSettings>& c);

    /// Throws when the index is outside the list.
    const std::string& ChosenURL() const;

    int index = 0;
    std::vector<std::string> hostURLs;
};

/// The base address of the content server for this run.
class HostInfoService {
public:
    static HostInfoService& Instance();

    /// Without a closing slash. Unless one was set, it is the choice of the "HostInfo" resource, and throws
    /// when that is missing or wrong.
    const std::string& HostURL();
    void SetHostURL(std::string url);

private:
    void Load();

    std::optional<std::string> hostURL;
};

/// Overrides the content host for the rest of the run, as soon as it is created.
class HostInfoSettingsScript final : public Component, public HostInfoSettings {
public:
    static void Describe(Class<HostInfoSettingsScript>& c);

private:
    void OnCreate() override { HostInfoService::Instance().SetHostURL(ChosenURL()); }
};

}  // namespace Zarn
