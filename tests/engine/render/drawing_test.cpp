/*
 * Draws small scenes off screen and checks single pixels. Show loads a camera and the objects of a
 * test, Shape writes the JSON of one mesh object, and ShapeMaterial gives access to its material,
 * so that a test can change it between one Draw and the next. Row 0 of a picture is its top. With
 * the camera of Show a world unit is 32 pixels and the world's origin falls on pixel (32, 32),
 * from which the expected positions follow.
 */
#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "engine/render/particle_system.h"
#include "engine/render/triangle_batch.h"
#include "engine/scene/frame.h"
#include "support/drawing_fixture.h"

namespace Tovra {
namespace {

constexpr Color Black{0, 0, 0}, White{1, 1, 1}, Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

/// Red and green above, blue and white below.
std::shared_ptr<Texture> Quarters(Texture::Options options = {}) {
    Bitmap bitmap(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            bitmap.SetPixel(x, y, y < 8 ? (x < 8 ? Red : Green) : (x < 8 ? Blue : White));
    }
    return std::make_shared<Texture>(std::move(bitmap), options);
}

/// The screen is 64 pixels square, and shows the world from -1 to 1.
class Drawing : public DrawingTest, public virtual Entity {
protected:
    // Objects are placed after the camera and a comma, so the text must hold at least one. Colour
    // grading is present but off, with saturation already at 0, so a test only needs to enable it.
    void Show(const std::string& objects) {
        LoadObjects(R"([{"name": "Eye", "position": [0, 0, -5], "components": {
            "Camera": {"orthographic": true, "orthographicSize": 1, "backgroundColor": "#000000"},
            "ColorGrading": {"enabled": false, "saturation": 0}}},)" +
                    objects + "]");
    }

    // The keys are put directly before "components" and must therefore end in a comma. The name is
    // fixed, since ShapeMaterial and the tests look the object up by it.
    static std::string Shape(const std::string& mesh, const std::string& material,
                             const std::string& keys = "") {
        return R"({"name": "Shape", )" + keys + R"("components": {"MeshRenderer": {"mesh": ")" + mesh +
               R"(", "materials": [)" + material + "]}}}";
    }

    static Material& ShapeMaterial() { return *ComponentAt<Renderer>("Shape").SharedMaterials()[0]; }
};

TEST_F(Drawing, TexturesAreUprightAndFollowOffsetAndLimit) {
    Show(Shape("quad", R"({"shading": "Unlit"})", R"("scale": [2, 2, 2],)"));
    ShapeMaterial().texture = Quarters({.repeat = true, .limited = true});
    Bitmap picture = Draw();
    EXPECT_THAT(picture.Pixel(16, 16), IsColor(Red));
    EXPECT_THAT(picture.Pixel(48, 16), IsColor(Green));
    EXPECT_THAT(picture.Pixel(16, 48), IsColor(Blue));

    // Half a texture width to the side brings the green quarter to where red was.
    ShapeMaterial().textureOffset = {0.5f, 0};
    EXPECT_THAT(Draw().Pixel(16, 16), IsColor(Green));
    // Four halvings reduce 16 pixels to one. Red, green, blue and white average to 0.5 in each
    // channel, since two of the four have it.
    Graphics::SetTextureLimit(4);
    EXPECT_THAT(Draw().Pixel(16, 16), IsColor(Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(Drawing, SurfacesHideAndBlendByDepthWhateverTheirOrder) {
    const std::string wall = Shape("quad", R"({"shading": "Unlit", "color": "#FF0000"})");
    // The camera looks along positive z, so -1 is before the wall and 1 behind it. A quad turned
    // by half a circle shows its back and vanishes, while a mirrored one still shows. Alpha 80 is
    // about half and mixes with the red; alpha 40 is a quarter, which Cutout drops entirely. A
    // null material draws nothing.
    const struct {
        const char* material;
        const char* keys;
        Color seen;
    } cases[]{
        {R"({"shading": "Unlit", "color": "#0000FF"})", R"("position": [0, 0, -1],)", Blue},
        {R"({"shading": "Unlit", "color": "#0000FF"})", R"("position": [0, 0, 1],)", Red},
        {R"({"shading": "Unlit", "color": "#0000FF"})", R"("position": [0, 0, -1], "rotation": [0, 180, 0],)",
         Red},
        {R"({"shading": "Unlit", "color": "#0000FF"})", R"("position": [0, 0, -1], "scale": [-1, 1, 1],)",
         Blue},
        {R"({"shading": "Unlit", "color": "#0000FF80", "blending": "Transparent"})",
         R"("position": [0, 0, -1],)",
         {0.5f, 0, 0.5f}},
        {R"({"shading": "Unlit", "color": "#0000FF", "blending": "Additive"})",
         R"("position": [0, 0, -1],)",
         {1, 0, 1}},
        {R"({"shading": "Unlit", "color": "#0000FF40", "blending": "Cutout"})", R"("position": [0, 0, -1],)",
         Red},
        {"null", R"("position": [0, 0, -1],)", Red},
    };
    for (const auto& [material, keys, seen] : cases) {
        // The wall comes last in the scene, so blending in list order would mix the quad with the
        // black background instead of the red.
        Show(Shape("quad", material, keys) + "," + wall);
        EXPECT_THAT(Draw().Pixel(32, 32), IsColor(seen)) << material << keys;
    }
}

TEST_F(Drawing, EdgesAreSmoothAndMovedObjectsLeaveNoTrace) {
    // The shift is half a pixel, which puts the right edge at 48.5, so column 48 is half covered
    // and comes out half white.
    Show(Shape("quad", R"({"shading": "Unlit"})", R"("position": [0.015625, 0, 0],)"));
    EXPECT_NEAR(Draw().Pixel(48, 32).r, 0.5, 0.05);
    // The quad now ends near column 36. Column 44 was white before and must be cleared again.
    ObjectAt("Shape").SetLocalScale({0.2f, 0.2f, 1});
    EXPECT_THAT(Draw().Pixel(44, 32), IsColor(Black));
}

TEST_F(Drawing, AWarmUpShowsNothingAndLeavesTheFirstCameraWhole) {
    // There is no camera in this scene, so the corners should show the plain default background
    // throughout.
    LoadObjects(R"([{"name": "Menu", "components": {"CameraWarmUp": {}}}])");
    Bitmap picture;
    // It begins after a few frames and takes two, drawing in a corner.
    for (int frame = 0; frame < 10; ++frame) {
        picture = Draw();
        for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}})
            EXPECT_THAT(picture.Pixel(x, y), IsColor(Camera::DefaultBackground)) << frame;
    }

    // Sampling from one corner to the other would reveal a viewport left at the size of the
    // warm-up's corner.
    Show(Shape("quad", R"({"shading": "Unlit"})", R"("scale": [2, 2, 2],)"));
    picture = Draw();
    for (const auto& [x, y] : {std::pair{1, 1}, {32, 32}, {62, 62}})
        EXPECT_THAT(picture.Pixel(x, y), IsColor(White));
}

TEST_F(Drawing, LightComesFromAboveAndGradingCanBeSwitched) {
    Show(Shape("sphere", R"({"color": "#C04020"})", R"("scale": [2, 2, 2],)"));
    const Bitmap picture = Draw();
    // Both pixels are in the same column, one near the top of the ball and one near its bottom, so
    // only the light from above sets them apart.
    EXPECT_GT(picture.Pixel(26, 10).r, picture.Pixel(26, 56).r + 0.15f);
    EXPECT_GT(picture.Pixel(32, 32).r, picture.Pixel(32, 32).b + 0.3f);

    ComponentAt<ColorGrading>("Eye").SetEnabled(true);
    const Color graded = Draw().Pixel(32, 32);
    // Without saturation red and blue become equal, although they differed by over 0.3 in the
    // picture before.
    EXPECT_NEAR(graded.r, graded.b, 0.01);
}

TEST_F(Drawing, ACameraBrightensTheLampsAndTheRoomApart) {
    Show(Shape("sphere", R"({"color": "#806040"})", R"("scale": [2, 2, 2],)"));
    const Bitmap night = Draw();
    auto& eye = ComponentAt<Camera>("Eye");
    eye.exposure = 1.3f;
    const Bitmap brighter = Draw();
    // Exposure goes back to 1 so that the next picture shows the effect of the ambient light
    // alone.
    eye.exposure = 1;
    eye.ambient = 2;
    const Bitmap lighterRoom = Draw();
    for (const Bitmap* day : {&brighter, &lighterRoom}) {
        // The points are on the lit upper left, in the middle and on the underside, so both
        // settings must reach the shaded parts too.
        for (const auto& [x, y] : {std::pair(26, 10), {32, 32}, {32, 56}}) {
            EXPECT_GT(day->Pixel(x, y).g, night.Pixel(x, y).g + 0.02f) << x << " " << y;
        }
    }
    // More room leaves the colour; exposure is applied before the highlights roll off, so it stays below
    // white.
    EXPECT_GT(lighterRoom.Pixel(32, 32).r, lighterRoom.Pixel(32, 32).b + 0.1f);
    EXPECT_LT(brighter.Pixel(26, 10).r, 1);
}

TEST_F(Drawing, ANormalMapTiltsTheSurfaceTheWayItPoints) {
    Show(Shape("quad", R"({"color": "#808080", "roughness": 1})"));
    // Each call sets a fresh one-pixel map and draws at once, so two calls in one comparison do
    // not depend on which runs first. A channel of 0.5 means no tilt; 0.85 stands for 0.7 and 0.15
    // for -0.7 along that axis.
    const auto brightness = [&](Color normal) {
        Bitmap bitmap(1, 1);
        bitmap.Fill(normal);
        ShapeMaterial().normalTexture = std::make_shared<Texture>(std::move(bitmap));
        return Draw().Pixel(32, 32).g;
    };
    // The key light is above and to the left.
    EXPECT_GT(brightness({0.5f, 0.85f, 0.85f}), brightness({0.5f, 0.15f, 0.85f}) + 0.05f);
    EXPECT_GT(brightness({0.15f, 0.5f, 0.85f}), brightness({0.85f, 0.5f, 0.85f}) + 0.02f);
}

TEST_F(Drawing, AnXRayShellGlowsAtItsEdgeAndShowsWhatIsInside) {
    // The cube covers columns 26 to 38 in the middle of the ball. Columns 1 and 20 are both
    // outside it, so they compare the shell's rim with its inner part.
    Show(Shape("sphere", R"({"shading": "XRay", "color": "#0000FF"})", R"("scale": [2, 2, 2],)") + "," +
         Shape("cube", R"({"shading": "Unlit", "color": "#FF0000"})", R"("scale": [0.4, 0.4, 0.4],)"));
    const Bitmap picture = Draw();
    EXPECT_GT(picture.Pixel(32, 32).r, 0.85f);
    EXPECT_GT(picture.Pixel(1, 32).b, picture.Pixel(20, 32).b + 0.1f);
}

TEST_F(Drawing, TheShadowFollowsItsCaster) {
    // The caster has no material and draws nothing itself, so whatever darkens the white
    // background is its shadow.
    Show(Shape("cube", "null", R"("scale": [0.8, 0.8, 0.8],)") +
         R"(, {"components": {"GroundShadow": {"casters": "Shape"}}})");
    ObjectAt("Eye").SetPosition({0, 5, 0});
    ObjectAt("Eye").SetRotation(FromEuler({90, 0, 0}));
    ComponentAt<Camera>("Eye").backgroundColor = White;
    EXPECT_LT(Draw().Pixel(22, 32).r, 0.9f);
    // The cube covered columns 19 to 45 and now begins at 32, which leaves column 22 well outside
    // the shadow.
    ObjectAt("Shape").SetPosition({0.4f, 0, 0});
    EXPECT_THAT(Draw().Pixel(22, 32), IsColor(White));
}

TEST_F(Drawing, ParticlesAgeAtTheirPlaybackSpeed) {
    Show(R"({"name": "Puff", "components": {"ParticleSystem": {
        "materials": [{"shading": "Unlit", "blending": "Additive"}], "bursts": [{"lifetime": [0.5, 0.5]}]}}})");
    auto& particles = ComponentAt<ParticleSystem>("Puff");
    // One second at a tenth of the speed ages the particle by 0.1 of its 0.5 seconds. The 0.45
    // seconds at full speed then bring it to 0.55, past its end.
    particles.SetPlaybackSpeed(0.1f);
    StepSeconds(1);
    EXPECT_GT(Draw().Pixel(32, 32).r, 0.9f);
    particles.SetPlaybackSpeed(1);
    StepSeconds(0.45);
    EXPECT_THAT(Draw().Pixel(32, 32), IsColor(Black));
}

TEST_F(Drawing, ABatchMergesWhatItMayAndKeepsThePaintOrder) {
    const auto texture = Quarters();
    TriangleBatch batch;
    int calls = 0;
    // The callback runs inside Draw, so calls is filled in by the time it is checked. Rectangles
    // in different columns do not overlap, so the three blue ones can share a call and the three
    // textured ones another, while each textured one still lands on its own blue.
    Frame::On(Phase::DrawUi).Subscribe(this, [&] {
        for (const float x : {0, 16, 32}) {
            batch.AddRect(nullptr, {{x, 0}, {16, 32}}, Blue);
            batch.AddRect(texture.get(), {{x, 0}, {16, 16}}, White);
        }
        // Red overlaps the first textured rectangle and must be painted after it, which makes a
        // third call. The clipped green is the fourth, and just the left half of it shows.
        batch.AddRect(nullptr, {{8, 8}, {8, 8}}, Red);
        batch.SetClip(Rect{{48, 0}, {8, 64}});
        batch.AddRect(nullptr, {{48, 0}, {16, 16}}, Green);
        calls = batch.Draw(TriangleBatch::ScreenMatrix());
        Gui::DrawBox({{0, 0}, {4, 4}}, Green);
    });
    const Bitmap picture = Draw();
    EXPECT_EQ(calls, 4);
    // The batch measures y from the bottom, so row 52 is a height of about 11, in the upper half
    // of the texture. Gui boxes measure from the top, which is why the last one shows at (1, 1).
    EXPECT_THAT(picture.Pixel(28, 52), IsColor(Green));
    EXPECT_THAT(picture.Pixel(12, 52), IsColor(Red));
    EXPECT_THAT(picture.Pixel(52, 60), IsColor(Green));
    EXPECT_THAT(picture.Pixel(60, 60), IsColor(Camera::DefaultBackground));
    EXPECT_THAT(picture.Pixel(1, 1), IsColor(Green));
}

TEST_F(Drawing, AssetsOutliveTheirContext) {
    Show(Shape("quad", R"({"shading": "Unlit"})", R"("scale": [2, 2, 2],)"));
    ShapeMaterial().texture = Quarters();
    Draw();
    // The context is let go before its window closes, and a frame passes with neither. The new
    // window has twice the side, so the green quarter is now around (96, 32), drawn from a texture
    // created under the first context.
    Graphics::DetachContext();
    window.reset();
    engine->Step(FrameSeconds, true);
    window = OpenOffScreenWindow(128, 128);
    Graphics::AttachContext();
    EXPECT_THAT(Draw().Pixel(96, 32), IsColor(Green));
}

}  // namespace
}  // namespace Tovra
