/*
 * Opens the SDL window with its OpenGL ES context and keeps it in step with the application. Poll
 * drains the events first, sending input through the pointer when there is one. It then brings
 * cursor, full screen and size in line with what App, Input and Cursor ask for at that moment.
 * Those wishes are compared with what was last applied, so the system is mostly called on a
 * change. Video has to start before the window is made and stop after it is gone.
 */
#include "platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/device/app_services.h"
#include "engine/device/screen.h"
#include "engine/input/input_feed.h"
#include "engine/render/cursor.h"
#include "platform/sdl_input.h"

namespace Tovra {

namespace {

// Off screen there is no real display to measure.
constexpr float OffScreenDpi = 96;

/// Keeps SDL's video driver running.
class Video {
public:
    explicit Video(bool offScreen) {
        // A variable that is set but empty counts as not set.
        const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
        if (!offScreen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER")) {
            throw Exception("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        }
        // The override beats SDL_VIDEODRIVER from the environment, while the default gives way to
        // it. Hints for the driver have to be set before SDL_Init, which reads them.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offScreen ? "offscreen" : "x11,wayland",
                                offScreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
        // Off screen nobody would read the quit event that SDL makes of Ctrl+C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen ? "1" : "0");
        // SDL would otherwise also report touches as mouse events, and one touch would count
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw Exception(Format("Can't reach a display: {0}", SDL_GetError()));
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

class SdlWindow final : public PlatformWindow {
public:
    SdlWindow(const WindowOptions& options, Pointer* pointer) : video(options.offScreen), pointer(pointer) {
        // The attributes shape the window as well as the context, so they come before both are
        // made.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        // Covers both failures: without a window there is no context either.
        if (!context) throw Exception(Format("Can't get an OpenGL ES 3.0 context: {0}", SDL_GetError()));
        SDL_GL_SetSwapInterval(1);
        // The minimum never exceeds the size asked for: a window of 400 by 300 gets just that as
        // its minimum.
        SDL_SetWindowMinimumSize(window.get(), std::min(options.width, 480), std::min(options.height, 320));

        MeasureSize();
        if (options.offScreen)
            Screen::SetDpi(OffScreenDpi);
        else
            MeasureDensity();
    }

    // The state lasts from call to call: once closing has been requested it stays so, and
    // minimized and focused hold until an event changes them.
    WindowState Poll() override {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                state.closeRequested = true;
            else if (event.type == SDL_WINDOWEVENT)
                OnWindowEvent(event.window);
            else if (IsFullScreenKey(event))
                App::SetFullScreen(!App::IsFullScreen());
            else if (pointer)
                ReportInputEvent(event, *pointer, pixelsPerPoint);
        }
        // These come after the loop, so that a full-screen key pressed in this round already takes
        // effect in it.
        FollowCursorLock();
        FollowCursorImage();
        FollowFullScreen();
        // Without a window manager no event may tell of a change of size, as when full screen ends.
        MeasureSize();
        App::KeepsScreenOn() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        return state;
    }

    // Given no event to fill, SDL leaves the one that ends the wait in the queue for the next
    // Poll. Parts of a millisecond are cut off, so 0.0005 seconds doesn't wait at all.
    void Wait(double seconds) override { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }

    void Present() override { SDL_GL_SwapWindow(window.get()); }

private:
    static bool IsFullScreenKey(const SDL_Event& event) {
        // A held key repeats, and each repeat would switch full screen back again.
        if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
        const SDL_Keysym& key = event.key.keysym;
        return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
    }

    void FollowFullScreen() {
        // Stores the new wish and compares the old one with it; when they are equal there is
        // nothing to do.
        if (std::exchange(fullScreen, App::IsFullScreen()) == App::IsFullScreen()) return;
        if (fullScreen && HasWindowManager()) {
            SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else if (fullScreen) {
            // Nobody would make the window full-screen, though it would believe it is and lay itself out so:
            // it covers the display itself instead, as a plain window without a frame.
            SDL_GetWindowPosition(window.get(), &windowed.x, &windowed.y);
            // Position and size are kept to be restored when full screen ends.
            SDL_GetWindowSize(window.get(), &windowed.w, &windowed.h);
            SDL_Rect display{};
            SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window.get()), &display);
            SDL_SetWindowBordered(window.get(), SDL_FALSE);
            SDL_SetWindowPosition(window.get(), display.x, display.y);
            SDL_SetWindowSize(window.get(), display.w, display.h);
            coveringByHand = true;
        } else if (std::exchange(coveringByHand, false)) {
            SDL_SetWindowBordered(window.get(), SDL_TRUE);
            SDL_SetWindowSize(window.get(), windowed.w, windowed.h);
            SDL_SetWindowPosition(window.get(), windowed.x, windowed.y);
        } else {
            SDL_SetWindowFullscreen(window.get(), 0);
        }
    }

    /// A window manager frames the window.
    bool HasWindowManager() const {
        // Asked on the way into full screen, while a frame would still be there. A title bar of 30
        // alone gives a sum of 30, so there is a manager; four zeros mean none. Where SDL can't
        // tell, a manager is assumed and the usual full screen is used.
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
        if (SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right) != 0) return true;
        return top + left + bottom + right > 0;
    }

    void OnWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                // Another display can differ in scale and density even if the window keeps its
                // size.
                MeasureSize();
                MeasureDensity();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: state.minimized = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: state.minimized = false; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: state.focused = true; break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                state.focused = false;
                // Keys and buttons let go while another window has the focus may never be reported
                // here, and would seem held. The pointer first withdraws its own fingers without a
                // tap, then the rest is released.
                if (pointer) {
                    pointer->Cancel();
                    InputFeed::ReleaseAll();
                }
                break;
            default: break;
        }
    }

    // Runs on every Poll, so the screen is told only of a real change. A drawable 1600 pixels wide
    // in a window of 800 points gives 2 pixels per point; a width of zero falls back to 1 and
    // avoids the division.
    void MeasureSize() {
        int width = 0;
        int height = 0;
        int points = 0;
        SDL_GL_GetDrawableSize(window.get(), &width, &height);
        SDL_GetWindowSize(window.get(), &points, nullptr);
        if (Vec2(width, height) != Screen::Size()) Screen::SetSize(width, height);
        pixelsPerPoint = points > 0 ? static_cast<float>(width) / static_cast<float>(points) : 1;
    }

    void MeasureDensity() {
        float dpi = 0;
        // The first value is the diagonal density, taken from the display that the window is on
        // now.
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dpi, nullptr, nullptr);
        Screen::SetDpi(dpi);
    }

    void FollowCursorLock() {
        // Without a pointer, or with one in touch mode, the cursor stays free whatever Input asks
        // for.
        const bool wanted = pointer && pointer->Mode() == PointerMode::Mouse && Input::CursorLocked();
        if (wanted == cursorHeld) return;
        cursorHeld = wanted;
        // Hidden and kept in the window, not made relative: a pointer that reports where it is, as tablets,
        // pens and remote desktops do, then turns the view as a mouse does, and the cursor shows again where
        // it went.
        SDL_ShowCursor(wanted ? SDL_DISABLE : SDL_ENABLE);
        SDL_SetWindowMouseGrab(window.get(), wanted ? SDL_TRUE : SDL_FALSE);
        SDL_CaptureMouse(wanted ? SDL_TRUE : SDL_FALSE);
    }

    void FollowCursorImage() {
        const auto& [image, hotSpot] = Cursor::Current();
        // With an image, nothing is to be done if texture and hot spot are the same as before;
        // without one, if no cursor of our own is set. A texture that has died locks to null and
        // so never passes for the new one.
        if (image ? image == cursorImage.lock() && hotSpot == cursorHotSpot : !cursor) return;
        cursorImage = image;
        cursorHotSpot = hotSpot;
        // Freeing the cursor that is shown brings the system's own back.
        cursor.reset();
        if (!image) return;
        // The surface borrows these pixels, so the bitmap has to outlive it. A row of 32 pixels at
        // 4 bytes is 128 bytes long.
        Bitmap pixels = image->Pixels();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            pixels.Data().data(), pixels.Width(), pixels.Height(), 32,
            pixels.Width() * pixels.BytesPerPixel(), SDL_PIXELFORMAT_RGBA32);
        cursor.reset(
            SDL_CreateColorCursor(surface, static_cast<int>(hotSpot.x), static_cast<int>(hotSpot.y)));
        // The cursor has its own copy of the picture by now.
        SDL_FreeSurface(surface);
        SDL_SetCursor(cursor.get());
    }

    // Members are destroyed in reverse order, so cursor, context and window go, in that order,
    // before this one shuts SDL down.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    // Not owned, and null when the window takes no input.
    Pointer* pointer;
    WindowState state;
    float pixelsPerPoint = 1;
    bool fullScreen = false;
    /// Full screen is a frameless window as large as the display.
    bool coveringByHand = false;
    // Holds a placement to go back to only while coveringByHand is true.
    SDL_Rect windowed{};
    bool cursorHeld = false;
    std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> cursor{nullptr, SDL_FreeCursor};
    // Weak, so that the window doesn't keep a texture alive that nobody else uses.
    std::weak_ptr<Texture> cursorImage;
    Vec2 cursorHotSpot{0};
};

}  // namespace

// Throws when there is no display or no context. The pointer may be null; otherwise it has to
// outlive the window, which keeps only its address.
std::unique_ptr<PlatformWindow> OpenWindow(const WindowOptions& options, Pointer* pointer) {
    return std::make_unique<SdlWindow>(options, pointer);
}

}  // namespace Tovra
