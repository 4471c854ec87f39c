#include "product/widgets/clickable.h"

namespace Zarn {
namespace {

void PlayTapSound() {}

}  // namespace

void Clickable::Describe(Class<Clickable>& c) { c.Method<&Clickable::OnClick>("OnClick"); }
void Clickable::OnClick() { PlayTapSound(); }

void ClickableInject::Describe(Class<ClickableInject>& c) { c.Method<&ClickableInject::OnClick>("OnClick"); }
void ClickableInject::OnClick() { PlayTapSound(); }

}  // namespace Zarn
