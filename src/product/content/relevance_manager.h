#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "framework/di/module.h"
#include "product/prelude.h"

namespace Zarn {

enum class RelevanceResult {
    LocalFileEqualRemoteOne,
    /// There is no install descriptor, or none that can be used.
    LocalFileMissing,
    ChecksummMissmatch,
    RequestRemoteChecksummError,
    Undefined
};

/// One check of an installed package against the server.
class RelevanceManagerElement : public virtual Entity {
public:
    /// `Undefined` until the check has finished.
    virtual RelevanceResult Result() const = 0;
    virtual const std::string& DescUrl() const = 0;
    virtual const std::string& SavingPath() const = 0;
    virtual const std::string& AssetId() const = 0;
    /// What the server called its package; empty until it has answered.
    virtual const std::string& RemoteTag() const = 0;
    /// The length that the server announced for its package; 0 until it has answered.
    virtual int RemoteSize() const = 0;

    Event<RelevanceManagerElement&> OnComplite;
};

/// Tells whether installed packages are current, by their entity tags. Nothing is cached between checks.
class RelevanceManager : public virtual Entity {
public:
    /// The check finishes in a later frame, whether or not the caller keeps the element.
    virtual std::shared_ptr<RelevanceManagerElement> StartCheck(
        std::string descUrl, std::string savingPath, std::string assetId,
        Delegate<void(RelevanceManagerElement&)> onComplite = {}) = 0;

    /// For everybody's checks, with the asset id.
    Event<RelevanceResult, const std::string&> OnCheckFinish;
};

class RelevanceManagerElementImpl;

/// Hosts the checks on an object that survives scene loads.
class RelevanceChecker final : public Behaviour {
public:
    void Check(std::shared_ptr<RelevanceManagerElementImpl> element);

    Event<RelevanceResult, const std::string&> OnCheckFinish;

private:
    Routine Run(std::shared_ptr<RelevanceManagerElementImpl> element);
};

class RelevanceManagerImplementation final : public RelevanceManager {
public:
    RelevanceManagerImplementation();

    std::shared_ptr<RelevanceManagerElement> StartCheck(
        std::string descUrl, std::string savingPath, std::string assetId,
        Delegate<void(RelevanceManagerElement&)> onComplite) override;

private:
    Ref<RelevanceChecker> checker;
};

namespace Loading {
struct ScenesManagerModule final : Module {
    void RegisterTypes(Container& container) override;
};
}  // namespace Loading

}  // namespace Zarn
