#pragma once

#include "engine/render/bitmap.h"

namespace Tovra {

/// The screen as a whole. Until a context is attached nothing is drawn, and everything else works.
class Graphics {
public:
    /// Call once an OpenGL ES 3.0 context is current on the main thread. Its framebuffer needs neither depth
    /// nor multisampling: cameras bring their own.
    static void AttachContext();
    /// Call before that context is destroyed.
    static void DetachContext();

    /// Whether there is a context and this frame is drawn.
    static bool IsDrawing();
    /// Whether the attached context rasterises on the processor, which starts shading only when it is given
    /// a batch of work, rather than as the commands come.
    static bool RasterisesOnProcessor();

    /// The finished picture: call it after the GUI pass and before the buffers are swapped. Throws unless
    /// this frame was drawn, which `Frame::RequestDrawing` sees to.
    static Bitmap ReadScreen();

    /// Each step halves the sides of the models' textures; 0 is full size.
    static int TextureLimit();
    static void SetTextureLimit(int limit);

    /// Has the next two drawn frames without a camera prepare what a camera's first frame needs. Nothing
    /// shows.
    static void WarmUp();

    /// Has the cameras draw in each frame of this run.
    static void Start();
};

}  // namespace Tovra
