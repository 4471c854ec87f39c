/*
 * Draws each rectangle at once, in call order, through one batch; y is flipped, so on a screen 100
 * high a box from 10 to 30 starts at 70.
 */
#include "engine/render/gui.h"

#include "engine/core/run_local.h"
#include "engine/device/screen.h"
#include "engine/render/triangle_batch.h"

namespace Tovra::Gui {

namespace {

RunLocal<TriangleBatch> batch;

void Draw(Rect rect, const Texture* texture, Color color) {
    rect.min.y = Screen::Size().y - rect.Max().y;
    batch->AddRect(texture, rect, color);
    batch->Draw(TriangleBatch::ScreenMatrix());
}

}  // namespace

void DrawTexture(Rect rect, const Texture& texture, Color tint) { Draw(rect, &texture, tint); }

void DrawBox(Rect rect, Color color) { Draw(rect, nullptr, color); }

}  // namespace Tovra::Gui
