/*
 * Reads the services file from the built-in assets when Current is first called, and returns the
 * stored result on later calls.
 */
#include "product/services/service_config.h"

#include "engine/assets/asset.h"
#include "engine/core/run_local.h"
#include "framework/misc/json.h"

namespace Zarn {
namespace {

// Empty until the first Current. A read or parse that throws leaves it empty, so the next call
// tries again.
RunLocal<std::optional<ServiceConfig>> config;

}  // namespace

// The quoted names, spelling included, are what reflection knows the fields by, so changing one
// means changing the key in the JSON too.
void ServiceConfig::Describe(Class<ServiceConfig>& c) {
    c.Field<&ServiceConfig::MuseumFriendAchievementId>("MuseumFriendAchievementId");
    c.Field<&ServiceConfig::DissasembledAllAchievementId>("DissasembledAllAchievementId");
    c.Field<&ServiceConfig::AssasembledAllAchievementId>("AssasembledAllAchievementId");
    c.Field<&ServiceConfig::UsedAllModesAchievementId>("UsedAllModesAchievementId");
    c.Field<&ServiceConfig::NoHintsAchievementId>("NoHintsAchievementId");
    c.Field<&ServiceConfig::NoHintsNoMissClicksAchievementId>("NoHintsNoMissClicksAchievementId");
    c.Field<&ServiceConfig::factsAchievement>("factsAchievement");
    c.Field<&ServiceConfig::factsEvent>("factsEvent");
    c.Field<&ServiceConfig::weaponLeaderboards>("weaponLeaderboards");
    c.Field<&ServiceConfig::globalLeaderboard>("globalLeaderboard");
    c.Field<&ServiceConfig::geoIpHost>("geoIpHost");
}

const ServiceConfig& ServiceConfig::Current() {
    if (!*config)
        *config = Json::Deserialize<ServiceConfig>(AsText(Assets::BuiltIn().Read("resources/services.json")));
    // The first star reaches the optional, the second the settings inside it.
    return **config;
}

}  // namespace Zarn
