#pragma once

#include "engine/assets/asset.h"
#include "framework/content_states/content_states_serializer.h"
#include "framework/di/pimo_behaviour_inject.h"

namespace Halvane {

/// Holds the scene's content-states document. Of several, one that has a text wins.
class ContentStatesStorage final : public Component {
public:
    static void Describe(Class<ContentStatesStorage>& c);

    static Ref<ContentStatesStorage> Instance();
    /// Makes one without a text, unless there is one.
    static void CreateContentStatesStorage();

    /// Empty without a storage or a text.
    static std::string GetData();
    /// Keeps nothing: documents are a part of the content.
    static void SaveData(std::string_view /*data*/) {}

private:
    void OnCreate() override;
    void OnDestroy() override { instance = nullptr; }

    static inline Ref<ContentStatesStorage> instance;

    std::shared_ptr<Tovra::TextAsset> TextAsset;
};

/// Tells the components of its object which of a list of states is active, by calling their described method
/// `OnStateChanged(int)`. A scene that uses content states needs at least one, whose injection loads them.
class ContentStateSwitchHandler final : public InactiveInitializer {
public:
    /// An index for receivers to use among themselves; no switcher gives it.
    static constexpr int ActivateAll = -666;

    static void Describe(Class<ContentStateSwitchHandler>& c);

    const std::string& GetStoredData() const { return DataContainer; }
    void OnStateChangedInvoke(int activeState);

private:
    void Init(std::shared_ptr<ContentStatesSerializer> contentStatesSerializer);
    void OnDestroy() override;

    std::string DataContainer;  ///< A JSON array of the states' GUIDs.
    std::shared_ptr<ContentStateSwitcher> contentStateSwitcher;
};

}  // namespace Halvane
