#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "product/prelude.h"

namespace Zarn {

enum class WeaponDescContentCacheState {
    /// A check is pending.
    Unknown,
    Checking,
    Missing,
    /// Installed, and current as far as the server can be asked.
    Actual,
    Outdated
};

/// The live state of one weapon's content. Every event is raised on the main thread, and only for a change.
class IWeaponDescContent : public virtual Entity {
public:
    /// In lower case.
    virtual const std::string& WeaponName() const = 0;
    /// Whether all four of its scenes are in the application.
    virtual bool IsBuildIn() = 0;
    virtual WeaponDescContentCacheState LocalCacheState() const = 0;
    virtual bool IsAvaliableOnServer() const = 0;
    /// False until the server has answered or has failed to.
    virtual bool IsServerStateKnown() const = 0;
    virtual bool IsDownloading() const = 0;
    virtual bool HasLastDownloadFailed() const = 0;
    /// After a download that failed for want of disk space: how many bytes more it needs; otherwise 0.
    virtual std::int64_t LastDownloadMissingSpace() const = 0;
    virtual float DownloadProgress() const = 0;

    /// False when there was nothing to delete.
    virtual bool DeleteLocalCache() = 0;
    /// False while a download runs.
    virtual bool StartDownload() = 0;
    /// Stops following the download; the install itself finishes in the background.
    virtual bool AbortDownload() = 0;
    /// Asks a server that could not be reached again, and then checks the installed package anew. False when
    /// the server's last answer is still awaited or was good.
    virtual bool AskServerAgain() = 0;

    Event<IWeaponDescContent&> OnIsBuildInStateChanged;
    Event<IWeaponDescContent&> OnLocalCacheStateStateChanged;
    Event<IWeaponDescContent&> OnAvaliableOnServerStateChanged;
    Event<IWeaponDescContent&> OnDownloadStart;
    /// Once for each start, with the empty text after success.
    Event<IWeaponDescContent&, const std::string&> OnDownloadEnd;
    Event<IWeaponDescContent&, float> OnDownloadProgress;
};

/// Keeps a record of content for each weapon of the main menu. A record lasts the whole run, so a download
/// goes on while its tile is gone.
class WeaponContentManager : public virtual Entity {
public:
    /// Null for a weapon that is not in the table.
    virtual std::shared_ptr<IWeaponDescContent> RegisterWeapon(const std::string& weaponName) = 0;
    virtual bool UnregisterWeapon(const IWeaponDescContent& record) = 0;
    virtual std::vector<std::shared_ptr<IWeaponDescContent>> RegisteredWeapons() const = 0;
    /// Counts the weapon's installed package as missing, after it has failed to open: its descriptor goes,
    /// and its state is checked anew. The report waits for the main menu to tell the visitor.
    virtual void ReportDamaged(const std::string& weaponName) = 0;
    /// The weapon of the last report that nobody has told of, or the empty text; taking it clears it.
    std::string TakeDamagedReport() { return std::exchange(damagedReport, {}); }

    Event<WeaponContentManager&> OnRegisteredWeaponsListChanged;

protected:
    std::string damagedReport;
};

}  // namespace Zarn
