/*
 * Makes and cuts the quads of an image. Slicing lays a grid of four by four points over the
 * rectangle and pairs it with a matching grid on the picture. Filling turns each quad into a
 * polygon, cuts it along straight lines and splits the rest into quads again. Texture coordinates
 * are interpolated at each cut, so the picture is trimmed and not squeezed.
 */
#include "engine/ui/graphics/sprite_mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tovra {
namespace {

struct Corner {
    Vec2 position;
    Vec2 uv;
};
using Polygon = std::vector<Corner>;

/// Keeps what lies on the side of `point` that `inward` points to.
Polygon Cut(const Polygon& polygon, Vec2 point, Vec2 inward) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        // Depths are positive on the kept side. A corner exactly on the line is kept, and its
        // product of 0 adds no second corner there. Between depths 3 and -1 the crossing lies at t
        // = 3 / 4.
        const float fromDepth = glm::dot(from.position - point, inward);
        const float toDepth = glm::dot(to.position - point, inward);
        if (fromDepth >= 0) kept.push_back(from);
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }
    return kept;
}

/// A last triangle becomes a quad with a doubled corner.
void AppendFan(const Polygon& polygon, std::vector<Quad>& quads) {
    // Five corners give the quads 0, 1, 2, 3 and 0, 3, 4, 4. Fewer than three give none. The
    // polygon must be convex, as every quad starts from corner 0.
    for (size_t i = 1; i + 1 < polygon.size(); i += 2) {
        const Corner &a = polygon[0], &b = polygon[i], &c = polygon[i + 1];
        const Corner& d = polygon[std::min(i + 2, polygon.size() - 1)];
        quads.push_back({{a.position, b.position, c.position, d.position}, {a.uv, b.uv, c.uv, d.uv}});
    }
}

void AppendSector(const Polygon& polygon, Vec2 center, float amount, std::vector<Quad>& quads) {
    const float angle = Radians(360 * amount);
    // The hand points to (sin, cos) of the angle, and this is the perpendicular on the side it has
    // already swept. At a quarter turn it is (0, 1), which leaves the upper part of the right
    // half.
    const Vec2 behindHand(-std::cos(angle), std::sin(angle));
    const Polygon right = Cut(polygon, center, {1, 0});
    // One straight cut can only bound a sector of up to half a turn, so the halves are treated
    // apart. At 0.75 the right half stays whole and the left one keeps its lower part.
    if (amount <= 0.5f) {
        AppendFan(Cut(right, center, behindHand), quads);
    } else {
        AppendFan(right, quads);
        AppendFan(Cut(Cut(polygon, center, {-1, 0}), center, behindHand), quads);
    }
}

Vec2 DirectionOf(FillMethod method) {
    switch (method) {
        case FillMethod::RightToLeft: return {-1, 0};
        case FillMethod::BottomToTop: return {0, 1};
        case FillMethod::TopToBottom: return {0, -1};
        default: return {1, 0};
    }
}

}  // namespace

void AppendSlices(Rect rect, Atlas::Region region, Edges border, Edges borderShare,
                  std::vector<Quad>& quads) {
    // One factor serves both axes, which keeps the corners in shape: borders of 60 in a width of
    // 30 give 0.5, and the height shrinks its borders by as much. The shares stay unshrunk, so
    // each corner still shows its whole part of the picture.
    float shrink = 1;
    for (int axis : {0, 1}) {
        if (border.Total(axis) > 0) shrink = std::min(shrink, rect.size[axis] / border.Total(axis));
    }
    const std::array<Vec2, 4> points = {rect.min, rect.min + Vec2(border.left, border.bottom) * shrink,
                                        rect.Max() - Vec2(border.right, border.top) * shrink, rect.Max()};
    // Texture rows run downwards, so the bottom of the rectangle has a share of 1.
    const std::array<Vec2, 4> shares = {Vec2(0, 1), Vec2(borderShare.left, 1 - borderShare.bottom),
                                        Vec2(1 - borderShare.right, borderShare.top), Vec2(1, 0)};
    const auto uv = [&](int column, int row) {
        return region.uvMin + (region.uvMax - region.uvMin) * Vec2(shares[column].x, shares[row].y);
    };

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 min(points[column].x, points[row].y);
            const Vec2 max(points[column + 1].x, points[row + 1].y);
            if (max.x > min.x && max.y > min.y) {
                quads.push_back(Quad::Upright(min, max, {uv(column, row + 1), uv(column + 1, row)}));
            }
        }
    }
}

void CutToFill(Rect rect, FillMethod method, float amount, std::vector<Quad>& quads) {
    if (method == FillMethod::None || amount >= 1) return;
    // Emptied before the next check, so an amount of 0 leaves no quads at all.
    const std::vector<Quad> whole = std::exchange(quads, {});
    if (amount <= 0) return;

    for (const Quad& quad : whole) {
        Polygon polygon;
        for (size_t i = 0; i < 4; ++i) polygon.push_back({quad.positions[i], quad.uvs[i]});
        if (method == FillMethod::Radial) {
            AppendSector(polygon, rect.Center(), amount, quads);
        } else {
            const Vec2 direction = DirectionOf(method);
            // The line is placed on the whole rectangle, so all slices are cut at the same place.
            // From left to right at 0.25, a rectangle from 0 to 200 is cut at 100 + 200 * -0.25 =
            // 50.
            AppendFan(Cut(polygon, rect.Center() + direction * rect.size * (amount - 0.5f), -direction),
                      quads);
        }
    }
}

}  // namespace Tovra
