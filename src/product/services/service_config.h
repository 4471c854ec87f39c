/*
 * Holds the ids of achievements, leaderboards and events as plain strings, together with a host
 * name, and gives shared read-only access to them through Current.
 */
#pragma once

#include "engine/reflect/type.h"
#include "product/prelude.h"

namespace Zarn {

/// What outside services know the application's things by: content/resources/services.json.
struct ServiceConfig {
    static void Describe(Class<ServiceConfig>& c);
    // The first call loads the file, so that one bears the cost of reading it.
    static const ServiceConfig& Current();

    std::string MuseumFriendAchievementId;
    std::string DissasembledAllAchievementId;
    std::string AssasembledAllAchievementId;
    std::string UsedAllModesAchievementId;
    std::string NoHintsAchievementId;
    std::string NoHintsNoMissClicksAchievementId;
    std::string factsAchievement;
    std::string factsEvent;
    std::vector<std::string> weaponLeaderboards;
    std::string globalLeaderboard;
    std::string geoIpHost;
};

}  // namespace Zarn
