#pragma once

#include "framework/content_states/content_states_manager.h"
#include "framework/content_states/content_states_mapper.h"
#include "framework/di/module.h"

namespace Halvane {

/// Between the scene's states and JSON. Building it loads the document of the ContentStatesStorage.
class ContentStatesSerializer : public virtual Entity {
public:
    /// Malformed text throws, and leaves the manager with what was built until then.
    virtual void LoadContentStatesManager() = 0;
    virtual std::string SaveContentStatesManager() = 0;

    /// `data` is an array of GUIDs, or empty. Unknown ones are logged and skipped.
    virtual ContentStateList LoadStatesArray(std::string_view data) = 0;
    virtual std::string SaveStatesArray(const ContentStateList& array) = 0;
    virtual std::shared_ptr<ContentStateSwitcher> LoadContentStateSwitcher(std::string_view data) = 0;
};

class ContentStatesSerializerImplementation final : public ContentStatesSerializer {
public:
    static constexpr const char* CurrentVersion = "0.2";

    static void Describe(Class<ContentStatesSerializerImplementation>& c);

    void LoadContentStatesManager() override;
    std::string SaveContentStatesManager() override;

    ContentStateList LoadStatesArray(std::string_view data) override;
    std::string SaveStatesArray(const ContentStateList& array) override;
    std::shared_ptr<ContentStateSwitcher> LoadContentStateSwitcher(std::string_view data) override;

private:
    std::vector<Guid> GuidsOf(const ContentStateList& states);

    Factory<ContentStateSwitcher> contentStateSwitcherFactory;
    std::shared_ptr<ContentStatesManager> contentStatesManager;
    std::shared_ptr<ContentStatesMapper> contentStatesMapper;
};

struct ContentStatesModule final : Module {
    void RegisterTypes(Container& container) override;
};

}  // namespace Halvane
