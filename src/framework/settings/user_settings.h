#pragma once

#include "engine/core/event.h"
#include "framework/di/module.h"

namespace Halvane {

/// A record that lasts from run to run: its described fields are one JSON file, and its constructor gives the
/// defaults. Every registered class derived from it can be injected.
class UserSettings : public virtual Entity {
public:
    /// Never throws: a failure is logged, and leaves the old file.
    void Save() {
        OnSaving.Raise(*this);
        OnSave.Raise(*this);
    }

    /// Before the record is written: what the record depends on can be kept first.
    Event<UserSettings&> OnSaving;
    Event<UserSettings&> OnSave;
    /// After the store has failed to write the record, which it has logged, with the reason: the file holds
    /// what it held before, and the record in memory is unchanged. Whoever the loss matters to tells the
    /// visitor.
    Event<UserSettings&, const std::string&> OnSaveFailed;
};

/// A class attribute of a record that is also saved when the application quits, if the run has used it.
struct SaveOnAppQuit {};

/// Keeps the records in "($persistent)/Settings/", as `Class.json` or `Class.tag.json`.
class UserSettingsManager : public virtual Entity {
public:
    /// The same object on every request. A file that can't be loaded is logged, and gives the defaults.
    virtual std::shared_ptr<UserSettings> GetSettings(const Type& settingsType, const std::string& tag) = 0;

    template <std::derived_from<UserSettings> T>
    std::shared_ptr<T> GetSettings(const std::string& tag = {}) {
        return Share<T>(GetSettings(TypeOf<T>(), tag));
    }
};

class UserSettingsModule final : public Module {
public:
    void RegisterTypes(Container& container) override;
};

}  // namespace Halvane
