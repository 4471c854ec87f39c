#include "framework/info_markers/label_spreader.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/clock.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"

namespace Halvane {
namespace {

using Way = LabelSpreader::Way;
constexpr Way Ways[] = {Way::Up, Way::Down, Way::Right, Way::Left};

/// Into a frame in which the way points up.
Vec2 Turn(Vec2 point, Way way) {
    switch (way) {
        case Way::Up: return point;
        case Way::Down: return {point.x, -point.y};
        case Way::Right: return {point.y, point.x};
        case Way::Left: return {point.y, -point.x};
    }
    return point;
}

Vec2 TurnBack(Vec2 point, Way way) {
    switch (way) {
        case Way::Up: return point;
        case Way::Down: return {point.x, -point.y};
        case Way::Right: return {point.y, point.x};
        case Way::Left: return {-point.y, point.x};
    }
    return point;
}

Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::abs(a - b)}; }

Rect Turn(const Rect& rect, Way way) { return Between(Turn(rect.min, way), Turn(rect.Max(), way)); }
Rect TurnBack(const Rect& rect, Way way) {
    return Between(TurnBack(rect.min, way), TurnBack(rect.Max(), way));
}

Vec2 TurnSize(Vec2 size, Way way) { return way == Way::Up || way == Way::Down ? size : Vec2(size.y, size.x); }

/// Stem lengths that would make the caption cover something, each an open range.
struct Blocked {
    float from;
    float to;
};

/// In the turned frame, with the caption shifted so far across: the stem's lengths at which it covers
/// nothing.
struct Column {
    std::span<const Blocked> blocked;
    float shortest = 0;
    float longest = 0;
    std::optional<float> nearest;

    bool Fits(float length) const {
        return length >= shortest && length <= longest &&
               std::ranges::none_of(
                   blocked, [&](const Blocked& range) { return range.from < length && length < range.to; });
    }
};

/// The column's blocked ranges are kept in `blocked`, which the next survey reuses.
Column Survey(Vec2 dot, Vec2 size, float shift, const std::vector<Rect>& taken, const std::vector<Rect>& dots,
              const Rect& screen, const LabelSpreader::Rules& rules, std::vector<Blocked>& blocked) {
    const float low = dot.x + shift - size.x / 2 - rules.gap;
    const float high = low + size.x + 2 * rules.gap;
    Column column{.shortest = rules.shortestStem, .longest = screen.Max().y - rules.margin - size.y - dot.y};
    blocked.clear();
    for (const Rect& rect : taken) {
        if (rect.Max().x <= low || rect.min.x >= high) continue;
        const float bottom = rect.min.y - dot.y;
        const float top = rect.Max().y - dot.y;
        blocked.push_back({bottom - size.y - rules.gap, top + rules.gap});
        // A stem does not pass under anything on its way.
        if (rect.min.x <= dot.x + rules.gap && rect.Max().x >= dot.x - rules.gap && bottom > 0)
            column.longest = std::min(column.longest, bottom - size.y - rules.gap);
    }
    // Other dots the caption and the stem leave in sight, lest a stem read as running to the dot it crosses.
    for (const Rect& rect : dots) {
        if (rect.Max().x <= low || rect.min.x >= high) continue;
        const float bottom = rect.min.y - dot.y;
        blocked.push_back({bottom - size.y - rules.gap, rect.Max().y - dot.y + rules.gap});
        if (rect.min.x <= dot.x + rules.gap && rect.Max().x >= dot.x - rules.gap && bottom > 0)
            column.longest = std::min(column.longest, bottom - size.y - rules.gap);
    }
    std::ranges::sort(blocked, {}, &Blocked::from);
    column.blocked = blocked;
    // Across the way, on the screen too.
    if (low + rules.gap < screen.min.x + rules.margin - 0.5f ||
        high - rules.gap > screen.Max().x - rules.margin + 0.5f) {
        column.longest = -INFINITY;
        return column;
    }
    float length = column.shortest;
    for (const Blocked& range : column.blocked) {
        if (range.from < length && length < range.to) length = range.to;
    }
    if (length <= column.longest) column.nearest = length;
    return column;
}

/// How far the place is from the dot, as a reader sees it: above is best, then below, then aside; in the
/// middle of the caption better than at one end.
float CostOf(Way way, float length, int side) {
    constexpr float Detour[] = {0, 24, 40, 40};
    return length + Detour[static_cast<int>(way)] + (side != 0 ? 8 : 0);
}

}  // namespace

void LabelSpreader::Describe(Class<LabelSpreader>& c) {
    c.Field<&LabelSpreader::platePath>("platePath");
    c.Field<&LabelSpreader::stemPath>("stemPath");
    c.Field<&LabelSpreader::shortestStem>("shortestStem");
    c.Field<&LabelSpreader::gap>("gap");
    c.Field<&LabelSpreader::glide>("glide");
}

Rect LabelSpreader::CaptionAt(Vec2 dot, Vec2 size, const Place& place) {
    const Vec2 turned = Turn(dot, place.way);
    const Vec2 across = TurnSize(size, place.way);
    return TurnBack(Rect{turned + Vec2(place.shift - across.x / 2, place.length), across}, place.way);
}

Rect LabelSpreader::StemAt(Vec2 dot, const Place& place, float width) {
    const Vec2 turned = Turn(dot, place.way);
    return TurnBack(Rect{turned - Vec2(width / 2, 0), Vec2(width, std::max(0.0f, place.length))}, place.way);
}

LabelSpreader::Place LabelSpreader::FindPlace(Vec2 dot, Vec2 size, const std::vector<Rect>& taken,
                                              std::optional<Place> kept, const Rules& rules,
                                              const std::vector<Rect>& dots) {
    Place best{.length = rules.shortestStem};
    // The part is out of sight.
    if (!Rect{Vec2(0), rules.screen}.Contains(dot)) return best;
    float bestCost = INFINITY;
    bool keptFits = false;
    // Kept from call to call, so that laying the labels out each frame allocates nothing once they settle.
    thread_local std::vector<Rect> turned;
    thread_local std::vector<Rect> turnedDots;
    thread_local std::vector<Blocked> blocked;
    for (const Way way : Ways) {
        const Vec2 at = Turn(dot, way);
        const Vec2 across = TurnSize(size, way);
        const Rect screen = Turn(Rect{Vec2(0), rules.screen}, way);
        turned.clear();
        for (const Rect& rect : taken) turned.push_back(Turn(rect, way));
        turnedDots.clear();
        for (const Rect& rect : dots) turnedDots.push_back(Turn(rect, way));

        // On the screen, as far as the stem still meets the caption; or to either end of it.
        const float left = at.x - across.x / 2;
        const float right = at.x + across.x / 2;
        float middle = 0;
        if (left < screen.min.x + rules.margin)
            middle = screen.min.x + rules.margin - left;
        else if (right > screen.Max().x - rules.margin)
            middle = screen.Max().x - rules.margin - right;
        const float reach = std::max(0.0f, across.x / 2 - 6);
        const float shifts[] = {std::clamp(middle, -reach, reach), -reach, reach, -reach / 2, reach / 2};
        for (int side = 0; side < 5; ++side) {
            const Column column =
                Survey(at, across, shifts[side], turned, turnedDots, screen, rules, blocked);
            if (column.nearest && CostOf(way, *column.nearest, side) < bestCost) {
                bestCost = CostOf(way, *column.nearest, side);
                best = {way, *column.nearest, side, shifts[side], true};
            }
            if (kept && kept->way == way && kept->side == side) {
                kept->shift = shifts[side];
                keptFits = column.Fits(kept->length);
            }
        }
    }
    if (keptFits && CostOf(kept->way, kept->length, kept->side) <= bestCost + rules.stickiness)
        return {kept->way, kept->length, kept->side, kept->shift, true};
    return best;
}

void LabelSpreader::CollectLabels(std::vector<Label>& labels) const {
    labels.clear();
    for (const auto& label : Object().Children()) {
        SceneObject* plate = label->Find(platePath);
        SceneObject* stem = label->Find(stemPath);
        if (!label->ActiveSelf() || !plate || !stem) continue;
        UiRect& caption = UiRect::Of(*plate);
        labels.push_back({label.get(), &caption, &UiRect::Of(*stem), UiRect::Of(*label).ScreenRect().Center(),
                          caption.ScreenRect().size});
    }
}

void LabelSpreader::CollectControls(std::vector<Rect>& controls) const {
    controls.clear();
    for (const Graphic* graphic : Canvas::ShownOnScreen()) {
        if (graphic->Object().IsInside(Object())) continue;
        // Backdrops and shades lie behind everything.
        const Rect rect = graphic->Rectangle().ScreenRect();
        if (!Canvas::IsBackdrop(rect)) controls.push_back(rect);
    }
}

void LabelSpreader::Lay(const std::vector<Label>& labels, const Rules& rules, std::vector<Place>& places) {
    places.clear();
    work.taken = work.fixed;
    for (const Label& label : labels) {
        const auto before = chosen.find(label.ui);
        const Place& place = places.emplace_back(FindPlace(
            label.dot, label.size, work.taken,
            before == chosen.end() ? std::nullopt : std::optional(before->second), rules, work.dots));
        work.taken.push_back(CaptionAt(label.dot, label.size, place));
        work.taken.push_back(StemAt(label.dot, place, rules.gap));
    }
}

void LabelSpreader::OnLateUpdate() {
    const Canvas* canvas = Object().GetComponent<Canvas>();
    const float unit = canvas ? canvas->ScaleFactor() : 1;
    const Rules rules{.screen = Screen::Size(), .shortestStem = shortestStem * unit, .gap = gap * unit};
    std::vector<Label>& labels = work.labels;
    CollectLabels(labels);
    if (labels.empty()) {
        chosen.clear();
        shown.clear();
        order.clear();
        return;
    }
    // Each caption leaves every dot in sight.
    CollectControls(work.fixed);
    work.dots.clear();
    for (const Label& label : labels) work.dots.push_back(UiRect::Of(*label.ui).ScreenRect());

    // In the order that served last; where some found no place, those first. An insertion sort, stable
    // and without a buffer of its own, for a handful of labels.
    const auto rank = [&](const Label& label) { return std::ranges::find(order, label.ui) - order.begin(); };
    for (size_t i = 1; i < labels.size(); ++i) {
        for (size_t j = i; j > 0 && rank(labels[j - 1]) > rank(labels[j]); --j)
            std::swap(labels[j - 1], labels[j]);
    }
    const auto failures = [](const std::vector<Place>& laid) {
        return std::ranges::count(laid, false, &Place::free);
    };
    std::vector<Label>& best = work.best;
    std::vector<Place>& places = work.places;
    best = labels;
    Lay(labels, rules, places);
    for (int attempt = 0; attempt < 8 && failures(places) > 0; ++attempt) {
        std::vector<Label>& next = work.next;
        next.clear();
        for (const bool free : {false, true}) {
            for (size_t i = 0; i < labels.size(); ++i) {
                if (places[i].free == free) next.push_back(labels[i]);
            }
        }
        Lay(next, rules, work.tried);
        if (failures(work.tried) < failures(places)) {
            best = next;
            std::swap(places, work.tried);
        }
        std::swap(labels, next);
    }

    order.clear();
    for (size_t i = 0; i < best.size(); ++i) {
        const Label& label = best[i];
        Place place = places[i];
        order.push_back(label.ui);
        const auto before = chosen.find(label.ui);
        const bool sameWay = before != chosen.end() && before->second.way == place.way;
        chosen[label.ui] = place;

        // The stem grows or shrinks to a new place the same way; another way, it goes there at once.
        const auto was = shown.find(label.ui);
        if (sameWay && was != shown.end()) {
            const float length = place.length;
            place.length = was->second + (length - was->second) * std::min(1.0f, Time::RealDelta() * glide);
            if (std::abs(place.length - length) < 0.5f) place.length = length;
        }
        shown[label.ui] = place.length;

        const Rect caption = CaptionAt(label.dot, label.size, place);
        const Rect stem = StemAt(label.dot, place, 2 * unit);
        // A caption that finds no free place waits, with its dot alone in sight, until it does.
        label.plate->Object().SetActive(place.free);
        label.stem->Object().SetActive(place.free);
        label.plate->SetAnchoredPosition(Vec2(caption.Center().x - label.dot.x, caption.min.y - label.dot.y) /
                                         unit);
        label.stem->SetAnchoredPosition(Vec2(stem.Center().x - label.dot.x, stem.min.y - label.dot.y) / unit);
        label.stem->SetSize(0, stem.size.x / unit);
        label.stem->SetSize(1, stem.size.y / unit);
    }
    const auto gone = [&](const auto& entry) { return std::ranges::find(order, entry.first) == order.end(); };
    std::erase_if(shown, gone);
    std::erase_if(chosen, gone);
}

}  // namespace Halvane
