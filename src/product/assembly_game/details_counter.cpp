/*
 * Feeds two on-screen texts: a part name that is passed straight through, and a count that is
 * rebuilt from two stored numbers whenever either is set. OnCreate publishes the object through
 * Instance, and OnStart hides both panels when the play type is None.
 */
#include "product/assembly_game/details_counter.h"

namespace Zarn {

void DetailsCounter::Describe(Class<DetailsCounter>& c) {
    c.Inject<&DetailsCounter::settings>("settings");
    c.Inject<&DetailsCounter::localization>("localization");
    c.Field<&DetailsCounter::DetailNamePanel>("DetailNamePanel");
    c.Field<&DetailsCounter::DetailCountPanel>("DetailCountPanel");
    c.Field<&DetailsCounter::DetailName>("DetailName");
    c.Field<&DetailsCounter::DetailsText>("DetailsText");
}

void DetailsCounter::OnCreate() {
    PimoBehaviourInject::OnCreate();
    Instance = this;
}

void DetailsCounter::OnStart() {
    if (settings->gamePlayType() != GamePlayType::None) return;
    DetailNamePanel->SetActive(false);
    DetailCountPanel->SetActive(false);
}

void DetailsCounter::SetMaxDetails(int value) {
    maxDetails = value;
    Refresh();
}

void DetailsCounter::SetCurrentDetail(int value) {
    // The index counts from zero: with ten parts, an index of 2 is stored as 3 and reads "3 / 10".
    CurrentDetails = value + 1;
    Refresh();
}

void DetailsCounter::SetDetailName(const std::string& text) {
    if (DetailName) DetailName->SetText(text);
}

void DetailsCounter::Refresh() {
    if (DetailsText) DetailsText->SetText(Format("{0} / {1}", CurrentDetails, maxDetails));
}

}  // namespace Zarn
