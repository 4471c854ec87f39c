/*
 * Drives the info-marker manager through its own calls, through a toggle on screen and through
 * scenes with labels, and checks the two helpers that place a label's dot and caption. The tests
 * share one path: markers enter the manager, its type and caption filters decide which are active,
 * and the labels of active markers are laid out as frames are stepped. A scene test therefore sets
 * the type filter first and steps before it reads a label. `LabelPlaces` needs neither manager nor
 * scene, as it hands plain rectangles to the spreader. Expected warnings are taken from `log` by
 * their text and counted.
 */
#include "engine/device/screen.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "framework/cameras/camera_manager.h"
#include "framework/info_markers/label_spreader.h"
#include "framework/info_markers/marker_labels.h"
#include "framework/info_markers/part_dot.h"
#include "framework/localization/localization_modules.h"
#include "framework/ui/relative_to_camera/fader.h"
#include "framework/ui/relative_to_camera/scalers.h"
#include "support/framework_fixture.h"
#include "support/ui_fixture.h"

namespace Halvane {
namespace {

using testing::ElementsAre;

class Markers
    : public WithUi<FrameworkTest<InfoMarkersModule, QuilLocalizationModule, LocalizationModule, FaderModule,
                                  Scalable::ScalerElementsModule, Scaler::ScalerElementsModule>> {
protected:
    // Fills in just the two fields that the filters look at. The tests later compare the active
    // markers with `&bolt` and `&stock`, so the manager hands back the very objects it was given,
    // and a marker made here has to stay in place and alive as long as it is registered.
    static InfoMarkerImpl Make(const char* type, const char* caption) {
        InfoMarkerImpl marker;
        marker.type = type;
        marker.caption = caption;
        return marker;
    }

    std::shared_ptr<InfoMarkersManager> manager = Resolve<InfoMarkersManager>();
};

TEST_F(Markers, AreFilteredByTypeAndByCaptionInAnyCase) {
    InfoMarkerImpl bolt = Make("part", "Затвор"), stock = Make("part", "Stock"),
                   note = Make("note", "Затвор");
    int typeChanges = 0;
    // Counts changes of the set of types, not of markers. Adding parts and a note in one call
    // makes 1, taking the bolt away adds nothing as the stock is still a part, and taking the
    // stock away makes 2.
    manager->OnKnownTypesChanged.Subscribe(&listener, [&](auto&) { ++typeChanges; });
    manager->AddMarkers({bolt, stock, note, bolt});
    EXPECT_EQ(log.Take("Info marker already added [1], part:Затвор"), 1);
    // With no type chosen nothing is active: an empty type filter means no markers, not all of
    // them.
    EXPECT_TRUE(manager->ActiveInfoMarkers().empty());

    manager->SetTypeFilter({"part"});
    // The manager is given its own filter back. Both parts have to stay active, so the setter must
    // not empty the old filter before it has read the argument.
    manager->SetTypeFilter(manager->TypeFilter());
    EXPECT_THAT(manager->ActiveInfoMarkers(), ElementsAre(&bolt, &stock));
    // The capitals are Cyrillic, so ignoring case has to work beyond ASCII. The note has the same
    // caption as the bolt and still stays out, since both filters must agree.
    manager->SetFilter("ЗАТ");
    EXPECT_THAT(manager->ActiveInfoMarkers(), ElementsAre(&bolt));

    manager->RemoveMarkers({bolt});
    EXPECT_EQ(typeChanges, 1);
    // The first mention removes the stock; by the second it is no longer registered, which is
    // logged and otherwise harmless.
    manager->RemoveMarkers({stock, stock});
    EXPECT_EQ(log.Take("Info marker not removed (was not added) [1]"), 1);
    EXPECT_EQ(typeChanges, 2);
    EXPECT_THAT(manager->KnownTypes(), ElementsAre("note"));
}

TEST_F(Markers, TwoTogglesOfOneTypeFollowEachOther) {
    // `$each` builds the object twice, once for each side, so both toggles carry the filter type
    // "part" and lie far enough apart to be tapped separately.
    LoadCanvas(R"([{"$each": ["left", "right"], "$as": "side", "name": "$side", "components": {
        "UiRect": {"anchor": "$side", "size": [99, 99]}, "Image": {}, "Toggle": {},
        "InfoMarkersFilterControl": {"filterType": "part"}}}])");
    Tap("left");
    EXPECT_THAT(manager->TypeFilter(), ElementsAre("part"));
    EXPECT_TRUE(ComponentAt<Toggle>("right").IsOn());
    // The right toggle was switched on by the filter, not by a finger, so this first tap on it
    // switches it off, and the filter and the left toggle follow.
    Tap("right");
    EXPECT_TRUE(manager->TypeFilter().empty());
    EXPECT_FALSE(ComponentAt<Toggle>("left").IsOn());
}

TEST_F(Markers, ALabelFollowsItsPartHidesBehindTheCameraAndGoesWithIt) {
    // The bolt has no caption of its own, so its label shows the object's name. A label object is
    // named after type and caption, which gives "part_Bolt:Text" here.
    LoadObjects(R"([{"name": "Eye", "position": [0, 0, -5], "components": {"Camera": {}}},
        {"name": "Bolt", "position": [1, 0.5, 0], "components": {"InfoMarkerPimoBehImpl": {"type": "part"}}},
        {"name": "Markers", "template": "templates/marker_labels.tovra"}])");
    manager->SetTypeFilter({"part"});
    Step();
    // A `Ref` turns false once its object is destroyed, which the last check relies on; a plain
    // reference would dangle there.
    const Ref<SceneObject> label = ObjectAt("part_Bolt:Text");
    EXPECT_EQ(ComponentAt<Text>("part_Bolt:Text/Root/Plate/Text").GetText(), "Bolt");

    SceneObject& eye = ObjectAt("Eye");
    for (const float yaw : {0, 70, 200}) {
        // The rotation comes first because `Forward()` is read from it. Stepping back 5 along that
        // direction keeps the origin in the middle of the view at every yaw, so the bolt near it
        // stays in front of the camera.
        eye.SetRotation(FromEuler({10, yaw, 0}));
        eye.SetPosition(-5.0f * eye.Forward());
        Step();
        const Vec2 seen = Camera::Main()->WorldToScreenPoint({1, 0.5, 0});
        EXPECT_LT(glm::distance(User::PointOf(*label), seen), 0.1) << yaw;
    }
    // Now the eye stands 5 beyond the origin and looks away from it. The bolt is only about 1.1
    // from the origin, so it lies behind the camera, where a projected point would be meaningless.
    eye.SetPosition(5.0f * eye.Forward());
    Step();
    EXPECT_FALSE(label->ActiveSelf());

    eye.SetPosition(-5.0f * eye.Forward());
    for (const bool shown : {false, true}) {
        ObjectAt("Bolt").SetActive(shown);
        Step();
        EXPECT_EQ(label->ActiveSelf(), shown);
    }
    // After being hidden and shown again there is still one label: it was switched off and on, not
    // made anew.
    EXPECT_EQ(ObjectAt("Labels").ChildCount(), 1);
    ObjectAt("Bolt").Destroy();
    Step(2);
    EXPECT_FALSE(label);
}

TEST_F(Markers, WithoutALiveCameraLabelsAreSeenThroughTheFallbackOrWait) {
    // The spare camera is inactive, so it is not picked as a live one, yet its component can still
    // project points for the comparison below.
    LoadObjects(R"([{"name": "Eye", "position": [0, 0, -5], "components": {"Camera": {}}},
        {"name": "Spare", "active": false, "position": [2, 1, -8], "components": {"Camera": {}}},
        {"name": "Bolt", "position": [1, 0.5, 0], "components": {"InfoMarkerPimoBehImpl": {"type": "part"}}},
        {"name": "Markers", "template": "templates/marker_labels.tovra"}])");
    manager->SetTypeFilter({"part"});
    Step();
    const Ref<SceneObject> label = ObjectAt("part_Bolt:Text");
    const Vec2 throughEye = User::PointOf(*label);

    ObjectAt("Eye").SetActive(false);
    Camera& spare = ComponentAt<Camera>("Spare");
    const Vec2 throughSpare = spare.WorldToScreenPoint({1, 0.5, 0});
    // The later checks tell the cameras apart only by where the label stands, so the two views
    // must put the bolt clearly in different places.
    ASSERT_GT(glm::distance(throughEye, throughSpare), 10);
    Step();
    // With no live camera and no fallback the label keeps its last place instead of jumping or
    // vanishing.
    EXPECT_LT(glm::distance(User::PointOf(*label), throughEye), 0.1);

    // The fallback is asked for through a handler, and its answer takes effect in the next frame.
    // The spare camera is used although its object is still inactive.
    InfoMarkersSceneManager::FallbackCamera.Subscribe(&listener, [&] { return &spare; });
    Step();
    EXPECT_LT(glm::distance(User::PointOf(*label), throughSpare), 0.1);
}

// The larger of the two lower corners and the smaller of the two upper ones bound the common area.
// The comparisons are strict, so rectangles that only share an edge do not overlap: for 0 to 10
// and 10 to 20 both bounds are 10, and the answer is false.
bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min, b.min);
    const Vec2 high = glm::min(a.Max(), b.Max());
    return low.x < high.x && low.y < high.y;
}

TEST(LabelPlaces, AreTheNearestFreeOnesAndAreKeptWhileFreeAndNearEnough) {
    using Way = LabelSpreader::Way;
    const LabelSpreader::Rules rules{.screen = {800, 600}};
    const Vec2 dot(400, 300);
    const Vec2 size(80, 28);
    struct Case {
        const char* what;
        std::vector<Rect> taken;
        // The place the label had before, or nothing for a new label. It is a preference, not a
        // demand: the rows below show it kept, given up for a nearer place and given up when
        // covered.
        std::optional<LabelSpreader::Place> kept;
        Way way;
        float length;
        // Dots are passed apart from `taken`. The default lets the rows without another dot leave
        // this out.
        std::vector<Rect> dots = {};
    };
    // The dot is at (400, 300) and a caption is 80 by 28. Walled in, the space from 282 to 318 is
    // 36 high: a stem of 20 up or down would end at 320 or 280, inside a wall, while a caption to
    // the side needs only 28. A strip across the whole width cannot be dodged sideways, so the
    // label goes down. For a kept place, a stem of 30 where 20 would do is put up with for the
    // sake of calm, but 60 is not.
    const Case cases[] = {
        {"nothing in the way", {}, std::nullopt, Way::Up, 20},
        // Its stem cannot pass under it to a place higher up; below is nearer than beside.
        {"a caption just above", {{{380, 330}, {80, 28}}}, std::nullopt, Way::Down, 20},
        {"a caption above to the right", {{{410, 330}, {80, 28}}}, std::nullopt, Way::Up, 20},
        // The stem would pass under the control to a place above it.
        {"a control high above", {{{300, 330}, {200, 200}}}, std::nullopt, Way::Down, 20},
        {"the top of the screen", {{{0, 330}, {800, 28}}}, std::nullopt, Way::Down, 20},
        {"walled in above and below",
         {{{300, 318}, {200, 400}}, {{300, 0}, {200, 282}}},
         std::nullopt,
         Way::Right,
         20},
        {"kept while free", {}, LabelSpreader::Place{Way::Up, 30, 0, 0, true}, Way::Up, 30},
        {"given up for a much nearer one", {}, LabelSpreader::Place{Way::Up, 60, 0, 0, true}, Way::Up, 20},
        {"given up when covered",
         {{{380, 340}, {80, 10}}},
         LabelSpreader::Place{Way::Up, 30, 0, 0, true},
         Way::Down,
         20},
        // A stem that ran on past another dot would read as pointing at it.
        {"another dot just above", {}, std::nullopt, Way::Down, 20, {{{392, 332}, {16, 16}}}},
    };
    for (const Case& c : cases) {
        const LabelSpreader::Place place =
            LabelSpreader::FindPlace(dot, size, c.taken, c.kept, rules, c.dots);
        EXPECT_TRUE(place.free) << c.what;
        EXPECT_EQ(place.way, c.way) << c.what;
        EXPECT_NEAR(place.length, c.length, 0.01) << c.what;
        const Rect caption = LabelSpreader::CaptionAt(dot, size, place);
        // The caption is worked out again from the returned place, so this also catches a place
        // that claims to be free and is not. For the caption above to the right, way and length
        // stay Up and 20, which can only hold if the caption has moved aside.
        for (const Rect& rect : c.taken) EXPECT_FALSE(Overlap(caption, rect)) << c.what;
        EXPECT_TRUE(caption.min.x >= 0 && caption.min.y >= 0 && caption.Max().x <= 800 &&
                    caption.Max().y <= 600)
            << c.what;
    }
}

TEST_F(Markers, CaptionsOfPartsSideBySideCoverNeitherEachOtherNorAControlAndStayPut) {
    // The three parts are at most 0.02 apart, so their dots nearly coincide and captions placed
    // without regard to each other would lie on top of one another. The control sits just off the
    // middle of the screen, where the nearest places would be.
    LoadObjects(R"([{"name": "Eye", "position": [0, 0, -5], "components": {"Camera": {}}},
        {"name": "A", "position": [0, 0.02, 0], "components": {"InfoMarkerPimoBehImpl": {"type": "part", "caption": "First part"}}},
        {"name": "B", "components": {"InfoMarkerPimoBehImpl": {"type": "part", "caption": "Second part"}}},
        {"name": "C", "position": [0.01, 0, 0], "components": {"InfoMarkerPimoBehImpl": {"type": "part", "caption": "Third"}}},
        {"name": "Markers", "template": "templates/marker_labels.tovra"},
        {"name": "Hud", "template": "templates/ui/canvas.tovra", "children": [
            {"name": "Control", "components": {"UiRect": {"anchor": "center", "position": [0, 60], "size": [300, 40]},
                "Image": {}}}]}])");
    manager->SetTypeFilter({"part"});
    Step(3);
    const auto caption = [](const std::string& part) {
        return ComponentAt<UiRect>("part_" + part + ":Text/Root/Plate").ScreenRect();
    };
    const std::vector<Rect> before{caption("First part"), caption("Second part"), caption("Third")};
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_FALSE(Overlap(before[i], ComponentAt<UiRect>("Hud/Control").ScreenRect())) << i;
        // With `j` below `i` each pair is compared once and no caption is compared with itself.
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(before[i], before[j])) << i << " " << j;
    }
    Step(5);
    // Nothing has moved, so the rectangles must be exactly equal. A layout that looked for places
    // afresh each frame could let captions swap or creep while still passing the overlap checks.
    EXPECT_EQ(caption("First part"), before[0]);
    EXPECT_EQ(caption("Second part"), before[1]);
    EXPECT_EQ(caption("Third"), before[2]);
}

/// A long part, its left half behind a cover, with a part inside it that nothing sees, and a control over the
/// right end. The parts carry `marker`.
std::string CoveredParts(const std::string& marker = "") {
    // The comma belongs to the marker, so that without one the component list still ends properly
    // after the renderer.
    const std::string marked = marker.empty() ? "" : ", " + marker;
    // The part spans x from -3 to 3 with its face at z -0.5. The cover spans -3 to 0 in front of
    // it, its near side at z -2.1. The inner part takes its parent's scale, so it is 0.6 wide and
    // half as high and deep as the part, wholly enclosed.
    return R"([{"name": "Eye", "position": [0, 0, -10], "components": {"Camera": {}}},
        {"name": "Part", "scale": [6, 1, 1], "components": {"MeshRenderer": {"mesh": "cube"})" +
           marked + R"(},
         "children": [{"name": "Inner", "scale": [0.1, 0.5, 0.5],
                       "components": {"MeshRenderer": {"mesh": "cube"})" +
           marked + R"(}}]},
        {"name": "Cover", "position": [-1.5, 0, -2], "scale": [3, 2, 0.2], "components": {"MeshRenderer": {"mesh": "cube"}}},
        {"name": "Hud", "template": "templates/ui/canvas.tovra", "children": [
            {"name": "Control", "components": {"UiRect": {"anchor": "right", "size": [400, 200]}, "Image": {}}}]},
        {"name": "Markers", "template": "templates/marker_labels.tovra"}])";
}

TEST_F(Markers, ADotIsFoundOnlyWhereTheCameraSeesItsOwnPartFirstAndTheRoomIsFree) {
    LoadObjects(CoveredParts());
    Step();
    const Camera& eye = ComponentAt<Camera>("Eye");
    const SceneObject& part = ObjectAt("Part");
    SurfaceSight sight;
    DotRoom room{.screen = Screen::Size()};
    const auto seen = [&](Vec3 point) { return Vec2(eye.WorldToScreenPoint(point)); };

    const std::optional<Vec3> first = sight.FindDot(eye, part, room);
    ASSERT_TRUE(first);
    // The eye is at x 0 and so is the cover's right edge, so that edge is seen at the middle of
    // the screen, and a dot on the open half must be to the right of it.
    EXPECT_GT(seen(*first).x, seen({0, 0, -2.1f}).x) << "not on the cover, nor on the part behind it";
    EXPECT_NEAR(first->z, -0.5f, 0.01f) << "on the part's face";
    EXPECT_FALSE(sight.SeenOn(eye, seen({-2, 0, -0.5f}), part)) << "the cover is first";
    EXPECT_FALSE(sight.FindDot(eye, ObjectAt("Part/Inner"), room)) << "inside, it waits hidden";
    EXPECT_FALSE(sight.SeenOn(eye, seen({0, 0, -0.5f}), ObjectAt("Part/Inner")));

    // Apart from the dots placed before, and off the controls.
    room.dots.push_back(seen(*first));
    // The first dot now takes up room, so the same question must give another point, at least
    // `spacing` away on the screen.
    const std::optional<Vec3> second = sight.FindDot(eye, part, room);
    ASSERT_TRUE(second);
    EXPECT_GE(glm::distance(seen(*second), room.dots[0]), room.spacing);
    room.controls.push_back(RectAt("Hud/Control").ScreenRect());
    const std::optional<Vec3> third = sight.FindDot(eye, part, room);
    ASSERT_TRUE(third);
    // The second dot was not added to the room, so the third has to keep clear of the first dot
    // and the control only.
    EXPECT_TRUE(room.Free(seen(*third))) << "clear of the control";

    // A cover that is not drawn hides nothing.
    ObjectAt("Cover").GetComponent<Renderer>()->SetEnabled(false);
    // This is the point that was refused above because of the cover. No frame passes in between,
    // so sight has to go by the renderer's state at the moment of asking.
    EXPECT_TRUE(sight.SeenOn(eye, seen({-2, 0, -0.5f}), part));
}

TEST_F(Markers, ALabelWaitsHiddenWhileItsPartIsCoveredAndKeepsItsDotOnThePart) {
    LoadObjects(CoveredParts(R"("InfoMarkerPimoBehImpl": {"type": "part"})"));
    manager->SetTypeFilter({"part"});
    Step(3);
    EXPECT_FALSE(ObjectAt("part_Inner:Text").ActiveSelf()) << "nothing sees it";
    UiRect& label = RectAt("part_Part:Text");
    ASSERT_TRUE(label.Object().ActiveSelf());
    const Camera& eye = ComponentAt<Camera>("Eye");
    const Vec2 dot = label.ScreenRect().Center();
    SurfaceSight sight;
    // The label's centre is its dot. Asking what lies under it gives the point in the world that
    // the label is tied to, needed below to tell where it should go once the part moves.
    const std::optional<Vec3> on = sight.SeenOn(eye, dot, ObjectAt("Part"));
    ASSERT_TRUE(on);
    EXPECT_FALSE(RectAt("Hud/Control").ScreenRect().Contains(dot));

    // Moved, it keeps to its point of the part; covered, it waits hidden; uncovered, it comes back.
    ObjectAt("Part").SetPosition({0, 0.5f, 0});
    Step();
    EXPECT_LT(
        glm::distance(label.ScreenRect().Center(), Vec2(eye.WorldToScreenPoint(*on + Vec3(0, 0.5f, 0)))), 1);
    // At 30 by 20 the cover hides the whole part, so no other spot is left for the dot to move to.
    ObjectAt("Cover").SetLocalScale({30, 20, 0.2f});
    Step();
    EXPECT_FALSE(label.Object().ActiveSelf());
    ObjectAt("Cover").SetActive(false);
    Step();
    EXPECT_TRUE(label.Object().ActiveSelf());
}

TEST_F(Markers, ElementsFadeAndShrinkWithDistanceAndAZeroRangeIsAStep) {
    // The settings sit on the camera, while each element names "Target" as the object whose
    // distance counts. The eye stays at the origin, so the target's z is the distance. The fader
    // is given no settings and runs on its defaults.
    LoadCanvas(R"([{"name": "Eye", "components": {"Camera": {}, "FadeableUICameraSettingsPimoBehavior": {},
            "ScalableElementSettingsPimoBehavior": {"settings":
                {"minScale": 0.5, "maxScale": 2, "minScaleDistance": 10, "maxScaleDistance": 110}},
            "ScaleUICameraSettingsPimoBehavior": {"settings":
                {"minSize": [10, 10], "maxSize": [50, 50], "minScaleDistance": 60, "maxScaleDistance": 60}}}},
        {"name": "Target"},
        {"name": "Faded", "components": {"FadeableUIElementPimoBehavior": {"hostObject": "Target"}},
         "children": [{"name": "Text", "components": {"Text": {}}}]},
        {"name": "Scaled", "components": {"UIElementsScalerPimoBehavior": {"hostObject": "Target"}}},
        {"name": "Sized", "components": {"UiRect": {"size": [1, 1]},
                                         "RelativeToCameraCustomScalerElementPimoBehavior": {"hostObject": "Target"}}},
        {"name": "KeptAspect", "components": {"UiRect": {"size": [100, 50]},
            "RelativeToCameraCustomScalerElementPimoBehavior": {"hostObject": "Target", "keepAspect": true}}}])");
    // With its aspect kept, a size grows from the least width, and the height follows the first shape.
    const struct {
        float distance, alpha, scale, size, keptWidth;
    } cases[] = {{5, 1, 1.5, 40, 50},
                 {60, 1, 0.75, 40, 50},
                 {100, 1, 0.5, 10, 10},
                 {175, 0.5, 0.5, 10, 10},
                 {300, 0, 0.5, 10, 10}};
    // The expected scales match 1.5, the span from 0.5 to 2, times the share of the way from 110
    // down to 10, held at 0.5 or more: at 60 half of it, 0.75, and at 100 the floor. Both size
    // distances are 60, so there is no range to divide by: up to and including 60 the near size
    // holds, beyond it the least.
    for (const auto& [distance, alpha, scale, size, keptWidth] : cases) {
        ObjectAt("Target").SetLocalPosition({0, 0, distance});
        Step();
        EXPECT_FLOAT_EQ(ComponentAt<Text>("Text").GetColor().a, alpha) << distance;
        // Text that has faded out completely is switched off, not just drawn with zero alpha.
        EXPECT_EQ(ComponentAt<Text>("Text").Enabled(), alpha > 0);
        EXPECT_FLOAT_EQ(ObjectAt("Scaled").LocalScale().x, scale) << distance;
        EXPECT_EQ(RectAt("Sized").SizeDelta(), Vec2(size)) << distance;
        EXPECT_EQ(RectAt("KeptAspect").SizeDelta(), Vec2(keptWidth, keptWidth / 2)) << distance;
    }
    // The fader's text goes away under it, and the frames after that must pass without touching
    // it.
    ObjectAt("Text").Destroy();
    Step(2);
}

}  // namespace
}  // namespace Halvane
