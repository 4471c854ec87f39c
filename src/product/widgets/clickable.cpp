/*
 * Gives both click bases the same tap sound through one helper, which stays silent while there is
 * no sound player. An override gets the sound only if it calls the base OnClick.
 */
#include "product/widgets/clickable.h"

#include "product/services/sounds.h"

namespace Zarn {
namespace {

void PlayTapSound() {
    if (UITapSounds::Instance) UITapSounds::Instance->PlayNow();
}

}  // namespace

void Clickable::Describe(Class<Clickable>& c) { c.Method<&Clickable::OnClick>("OnClick"); }
void Clickable::OnClick() { PlayTapSound(); }

void ClickableInject::Describe(Class<ClickableInject>& c) { c.Method<&ClickableInject::OnClick>("OnClick"); }
void ClickableInject::OnClick() { PlayTapSound(); }

}  // namespace Zarn
