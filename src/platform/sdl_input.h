#pragma once

union SDL_Event;

namespace Tovra {

class Pointer;

/// Passes a key, text, mouse or finger event on to `InputFeed` or `pointer`; ignores other events.
/// `pixelsPerPoint` turns window coordinates into pixels.
void ReportInputEvent(const SDL_Event& event, Pointer& pointer, float pixelsPerPoint);

}  // namespace Tovra
