/*
 * Turns the content states of a scene into a JSON document and back, with GUIDs from the mapper in
 * place of object references. Loading clears the manager, rebuilds the groups with their options,
 * and then the combinations, which find their members by the GUIDs registered just before. Saving
 * walks the same tree and asks the mapper for the GUIDs. Lists of states and switchers use the
 * same mapper, so their text can be resolved only once the states it names are registered.
 */
#include "framework/content_states/content_states_serializer.h"

#include <algorithm>

#include "framework/content_states/content_states_components.h"
#include "framework/misc/json.h"

namespace Halvane {
namespace {

// One option, stored inside the record of its group. SaveContentStatesManager fills it by
// position, so the order of the fields has to match the values given there.
struct SubstateRecord {
    static void Describe(Class<SubstateRecord>& c) {
        c.Field<&SubstateRecord::guid>("Guid");
        c.Field<&SubstateRecord::name>("Name");
        c.Field<&SubstateRecord::active>("Active");
        c.Field<&SubstateRecord::defaultActive>("DefaultActive");
    }

    Guid guid;
    std::string name;
    bool active = false;  ///< Written, and never read.
    bool defaultActive = false;
};

/// A group holds its options, and a combination only names them.
template <class Substate>
struct ParentRecord {
    static void Describe(Class<ParentRecord>& c) {
        c.template Field<&ParentRecord::guid>("Guid");
        c.template Field<&ParentRecord::name>("Name");
        c.template Field<&ParentRecord::substates>("Substates");
    }

    Guid guid;
    std::string name;
    std::vector<Substate> substates;
};

struct Document {
    static void Describe(Class<Document>& c) {
        c.Field<&Document::comboStates>("ComboStates");
        c.Field<&Document::states>("States");
        c.Field<&Document::version>("Version");
    }

    // Written first but loaded second, which works because the whole text is parsed before either
    // list is used.
    std::vector<ParentRecord<Guid>> comboStates;
    std::vector<ParentRecord<SubstateRecord>> states;
    std::string version;
};

}  // namespace

void ContentStatesSerializerImplementation::Describe(Class<ContentStatesSerializerImplementation>& c) {
    using Self = ContentStatesSerializerImplementation;
    c.Inject<&Self::contentStateSwitcherFactory>("contentStateSwitcherFactory");
    c.Inject<&Self::contentStatesManager>("contentStatesManager");
    c.Inject<&Self::contentStatesMapper>("contentStatesMapper");
    // Runs once the fields above are filled, because the load uses both the manager and the
    // mapper.
    c.AfterInject<&Self::LoadContentStatesManager>("LoadContentStatesManager");
}

void ContentStatesSerializerImplementation::LoadContentStatesManager() {
    // Comes before the early returns, so empty text or another version leaves the manager empty
    // instead of keeping the states of an earlier load.
    contentStatesManager->Clear();
    const std::string text = ContentStatesStorage::GetData();
    if (text.empty()) return;
    const auto document = Json::Deserialize<Document>(text);
    // The text must match exactly. Nothing is converted, so a document marked 0.1 is ignored as a
    // whole.
    if (document.version != CurrentVersion) {
        Log::Info("Wronge Version '{0}', '{1}' expected", document.version, CurrentVersion);
        return;
    }

    // Groups and options go first, because the combinations below look up their members in the
    // mapper.
    for (const auto& record : document.states) {
        const auto group = contentStatesManager->CreateState(record.name);
        contentStatesMapper->RegisterState(group, record.guid);
        for (const SubstateRecord& substate : record.substates) {
            const auto option = group->AddSubstate(substate.name);
            option->SetDefault(substate.defaultActive);
            // Starts from the default, not from the stored Active: an option saved with Active
            // true and DefaultActive false is set inactive here.
            option->SetActive(substate.defaultActive);
            contentStatesMapper->RegisterState(option, substate.guid);
        }
    }
    for (const auto& record : document.comboStates) {
        const auto combo = contentStatesManager->CreateComboState();
        combo->SetName(record.name);
        contentStatesMapper->RegisterState(combo, record.guid);
        for (const Guid& guid : record.substates) {
            // A GUID without a registered state is left out, and the combination is built from the
            // rest.
            if (auto member = contentStatesMapper->GuidToState(guid)) combo->AddSubstate(std::move(member));
        }
        // Derived from the members as they were just set: one active and one inactive member give
        // false, two active ones give true.
        combo->SetActive(std::ranges::all_of(combo->Substates(), &ContentState::Active));
    }
}

std::string ContentStatesSerializerImplementation::SaveContentStatesManager() {
    Document document{.version = CurrentVersion};
    for (const auto& group : contentStatesManager->States()) {
        // Added with an empty list of options, which the inner loop fills through back().
        // StateToGuid registers a state that has no GUID yet, so saving can add to the mapper.
        document.states.push_back({contentStatesMapper->StateToGuid(group), group->Name()});
        for (const auto& option : group->Substates()) {
            document.states.back().substates.push_back({contentStatesMapper->StateToGuid(option),
                                                        option->Name(), option->Active(), option->Default()});
        }
    }
    for (const auto& combo : contentStatesManager->ComboStates()) {
        document.comboStates.push_back(
            {contentStatesMapper->StateToGuid(combo), combo->Name(), GuidsOf(combo->Substates())});
    }
    return Json::Serialize(document, true);
}

ContentStateList ContentStatesSerializerImplementation::LoadStatesArray(std::string_view data) {
    ContentStateList states;
    // Empty text is not a JSON array, so it is answered before the parser sees it.
    if (data.empty()) return states;
    // The states come out in the order of the text, and a GUID listed twice gives its state twice.
    for (const Guid& guid : Json::Deserialize<std::vector<Guid>>(data)) {
        if (auto state = contentStatesMapper->GuidToState(guid)) {
            states.push_back(std::move(state));
        } else {
            Log::Info("Can't load state link {0}", guid.ToString());
        }
    }
    return states;
}

std::string ContentStatesSerializerImplementation::SaveStatesArray(const ContentStateList& array) {
    std::string text = Json::Serialize(GuidsOf(array), false);
    Log::Info(text);
    return text;
}

std::shared_ptr<ContentStateSwitcher> ContentStatesSerializerImplementation::LoadContentStateSwitcher(
    std::string_view data) {
    // Made even when `data` is empty or names no known state; then nothing is added to it.
    std::shared_ptr<ContentStateSwitcher> switcher = contentStateSwitcherFactory();
    for (const auto& state : LoadStatesArray(data)) switcher->AddState(state);
    return switcher;
}

// Gives one GUID for each state, in the same order. It can't be const, because StateToGuid may
// register a state on the way.
std::vector<Guid> ContentStatesSerializerImplementation::GuidsOf(const ContentStateList& states) {
    std::vector<Guid> guids;
    for (const auto& state : states) guids.push_back(contentStatesMapper->StateToGuid(state));
    return guids;
}

void ContentStatesModule::RegisterTypes(Container& container) {
    // Makes ContentState count as registered before the next line checks what its implementation
    // needs.
    container.DeclareType<ContentState>();
    container.RegisterType<ContentState, ContentStateImplementation>();
    container.RegisterType<ContentComboState, ContentComboStateImplementation>();
    container.RegisterType<ContentStatesManager, ContentStatesManagerImplementation>(SceneScoped());
    container.RegisterType<ContentStateSwitcher, ContentStateSwitcherImplementation>();
    container.RegisterType<ContentStatesMapper, ContentStatesMapperImplementation>(SceneScoped());
    // Comes after the manager and the mapper, which its Describe asks for.
    container.RegisterType<ContentStatesSerializer, ContentStatesSerializerImplementation>(SceneScoped());
}

}  // namespace Halvane
