/*
 * Connects content states to the scene. The storage supplies the document's text through one
 * shared instance. Injection of a handler loads a switcher from its stored data, and from then on
 * each new index goes to the components on the handler's object.
 */
#include "framework/content_states/content_states_components.h"

#include "engine/scene/scenes.h"

namespace Halvane {

void ContentStatesStorage::Describe(Class<ContentStatesStorage>& c) {
    c.Field<&ContentStatesStorage::TextAsset>("TextAsset");
}

Ref<ContentStatesStorage> ContentStatesStorage::Instance() {
    // Searches the scene when no storage is known yet, so a caller need not wait for OnCreate.
    if (!instance) instance = Scenes::FindComponent<ContentStatesStorage>();
    return instance;
}

void ContentStatesStorage::CreateContentStatesStorage() {
    if (!Instance()) SceneObject::Create("_ContentStatesStorage").AddComponent<ContentStatesStorage>();
}

std::string ContentStatesStorage::GetData() {
    return Instance() && instance->TextAsset ? instance->TextAsset->text : "";
}

void ContentStatesStorage::OnCreate() {
    // A storage without a text takes only a vacant place, while one with a text replaces whatever
    // is there.
    if (!instance || TextAsset) instance = this;
}

void ContentStateSwitchHandler::Describe(Class<ContentStateSwitchHandler>& c) {
    c.Field<&ContentStateSwitchHandler::DataContainer>("DataContainer");
    c.InjectMethod<&ContentStateSwitchHandler::Init>("Init");
}

void ContentStateSwitchHandler::Init(std::shared_ptr<ContentStatesSerializer> contentStatesSerializer) {
    contentStateSwitcher = contentStatesSerializer->LoadContentStateSwitcher(DataContainer);
    contentStateSwitcher->OnStateChanged.Subscribe(this, &ContentStateSwitchHandler::OnStateChangedInvoke);
    // The subscription reports only later changes, so the index reached during loading is passed
    // on by hand.
    OnStateChangedInvoke(contentStateSwitcher->ActiveState());
}

void ContentStateSwitchHandler::OnStateChangedInvoke(int activeState) {
    // Not SendMessage, which passes over an inactive object: that is the one a state may have to show.
    const Argument arguments[] = {activeState};
    for (Component* receiver : Object().GetComponents<Component>()) {
        const MethodInfo* method = Tovra::Type::Of(*receiver).FindMethod("OnStateChanged", arguments);
        // Components without a matching method, or whose method takes no parameter, are skipped.
        if (method && !method->parameters.empty()) method->Invoke(*receiver, arguments);
    }
}

void ContentStateSwitchHandler::OnDestroy() {
    // The switcher is null if injection never ran. Clearing takes it off the events of its states,
    // which others may keep alive.
    if (contentStateSwitcher) contentStateSwitcher->Clear();
}

}  // namespace Halvane
