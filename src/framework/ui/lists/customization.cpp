/*
 * Tells attached targets when their provider is switched on, switched off or destroyed, and
 * supplies a provider that sorts objects by name through precomputed text keys.
 */
#include "framework/ui/lists/customization.h"

#include <algorithm>

#include "engine/core/unicode.h"

namespace Halvane {
namespace {

constexpr std::u32string_view Accented = U"àáâãäåçèéêëìíîïñòóôõöøùúûüýÿё";
// Matches Accented position by position, so both must keep the same length and order: é is at
// index 8 there, and index 8 here is e.
constexpr std::u32string_view Plain = U"aaaaaaceeeeiiiinoooooouuuuyyе";

}  // namespace

void CustomizationProviderImplementation::DeattachTarget(CustomizationTarget& target) {
    const auto found = std::ranges::find(targets, Ref<CustomizationTarget>(target));
    // Removes a single entry, so a target attached twice stays attached once.
    if (found != targets.end()) targets.erase(found);
}

void CustomizationProviderImplementation::OnDestroy() {
    // Walks a copy, since a target may detach itself during the call and the erase would upset a
    // loop over the list itself.
    for (const auto& target : std::vector(targets)) {
        if (target) target->ProviderOnDestroy(*this);
    }
}

void CustomizationProviderImplementation::ReportActivity(bool isActive) {
    for (const auto& target : std::vector(targets)) {
        if (target) target->ProviderOnChangeActivity(*this, isActive);
    }
}

const FrameletAlphaSortComparer FrameletAlphaSortComparer::Instance;

std::string FrameletAlphaSortComparer::KeyOf(const UiRect& rect) const {
    const std::string& name = rect.Object().Name();
    std::u32string letters;
    for (char32_t c : DecodeUtf8(FoldCase(name))) {
        if (c == U'ß') {
            letters += U"ss";
        } else {
            const size_t accent = c < 0x80 ? Accented.npos : Accented.find(c);
            letters += accent == Accented.npos ? c : Plain[accent];
        }
    }
    // The zero sorts below any letter, so a shorter name precedes its extensions. Without it "b"
    // would become "bb" and fall behind "ba", which becomes "baba".
    return EncodeUtf8(letters) + '\0' + name;
}

std::vector<UiRect*> FrameletsAlphaSortProvider::SortTransforms(const std::vector<UiRect*>& source) const {
    using Keyed = std::pair<std::string, UiRect*>;
    std::vector<Keyed> keyed;
    for (UiRect* rect : source) keyed.emplace_back(FrameletAlphaSortComparer::Instance.KeyOf(*rect), rect);
    // Objects with identical names have equal keys and keep their source order.
    std::ranges::stable_sort(keyed, {}, &Keyed::first);

    std::vector<UiRect*> sorted;
    for (const Keyed& entry : keyed) sorted.push_back(entry.second);
    return sorted;
}

}  // namespace Halvane
