/*
 * Fits texts and rectangles to their content, their neighbours or the device. The largest part is
 * the shared font size: an enabled target registers with the SetMinFontSize above it, which
 * restarts a routine for that group, and at the end of the frame the routine gives the members the
 * smallest fitted size. The other components work alone, at creation, on each update or when
 * called.
 */
#include "product/widgets/text_widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"
#include "engine/device/device.h"

namespace Zarn {

void MouseWording::Describe(Class<MouseWording>& c) { c.Field<&MouseWording::mouseText>("mouseText"); }

void MouseWording::OnCreate() {
    if (Device::Current().touchSupported || mouseText.empty()) return;
    if (auto* text = Object().GetComponent<Text>()) text->SetText(mouseText);
}

void SetMinFontSizeTarget::Describe(Class<SetMinFontSizeTarget>& c) {
    c.Field<&SetMinFontSizeTarget::groupId>("groupId");
}

Text* SetMinFontSizeTarget::ShownText() const {
    Text* text = Object().GetComponent<Text>();
    return text && text->Rectangle().FindCanvas() ? text : nullptr;
}

void SetMinFontSizeTarget::OnEnable() {
    if (auto* groups = Object().GetComponentInParent<SetMinFontSize>()) groups->Register(*this);
}

void SetMinFontSizeTarget::OnDisable() {
    // The parent may have gone inactive together with this object, and a search of active objects
    // alone would then miss it and leave the member listed.
    if (auto* groups = Object().GetComponentInParent<SetMinFontSize>(Inactive::Include))
        groups->Unregister(*this);
}

void SetMinFontSize::Register(SetMinFontSizeTarget& member) {
    if (!member.ShownText()) return;
    // Drops an earlier entry first, so that a member enabled again is listed once.
    Unregister(member);
    Group& group = groups[member.GroupId()];
    group.members.push_back(member);
    // When several members register in one frame, each stops the routine of the one before, and
    // the group is measured once with all of them.
    group.recalculation.Stop();
    group.recalculation = StartRoutine(Recalculate(member.GroupId()));
}

void SetMinFontSize::Unregister(SetMinFontSizeTarget& member) {
    // An unknown group id creates an empty group here, which is harmless to erase from. The
    // remaining members keep their size, as no recalculation is started.
    std::erase(groups[member.GroupId()].members, &member);
}

Routine SetMinFontSize::Recalculate(int groupId) {
    // By then the texts are localized and laid out, so their best fit is final.
    co_await EndOfFrame{};
    std::vector<Text*> texts;
    float smallest = INFINITY;
    for (const auto& member : groups[groupId].members) {
        if (Text* text = member ? member->ShownText() : nullptr) {
            // Fitted sizes of 24.7 and 18.9 are floored to 24 and 18, and both texts then get 18.
            // The infinite start value gives way to the first text, and without texts it is not
            // used.
            smallest = std::min(smallest, std::floor(texts.emplace_back(text)->FittedFontSize()));
        }
    }
    for (Text* text : texts) {
        // Best fit would go on choosing a size for each text, so it is switched off before the
        // shared one is set.
        text->SetBestFit(false);
        text->SetFontSize(smallest);
    }
}

void TextAutoSize::OnUpdate() {
    Rectangle().SetSizeDelta({Rectangle().Size().x, Object().RequireComponent<Text>().PreferredHeight()});
}

void SetTopEqualsHeight::Describe(Class<SetTopEqualsHeight>& c) {
    c.Field<&SetTopEqualsHeight::heightSource>("heightSource");
    c.Field<&SetTopEqualsHeight::offset>("offset");
}

void SetTopEqualsHeight::OnUpdate() {
    if (!heightSource) return;
    // With an offset of 10, a source 40 high at an anchored y of -20 gives 10 + 40 + 20 = 70. The
    // top offset becomes -70, and the other three sides stay as they are.
    const float top = offset + heightSource->Size().y - heightSource->AnchoredPosition().y;
    Rectangle().SetOffsets(Rectangle().OffsetMin(), {Rectangle().OffsetMax().x, -top});
}

void ChangeTextSize::Describe(Class<ChangeTextSize>& c) {
    c.Method<&ChangeTextSize::ChangeSize>("ChangeSize");
}

void ChangeTextSize::ChangeSize(const std::string& size) {
    const std::optional<int> number = ParseInt(size);
    if (!number) throw FormatException(Format("\"{0}\" is no font size", size));
    Object().RequireComponent<Text>().SetFontSize(static_cast<float>(*number));
}

}  // namespace Zarn
