/*
 * Checks the glTF import from text and binary buffer to scene objects, meshes, skins and clips.
 * Most tests take one small document, replace one piece of its text, import it and look at the
 * objects or at the error. The file's right-handed frame becomes left-handed by turning z around,
 * which affects places, rotations, clips and the order of triangle corners alike. The last two
 * tests use real models from a system folder and are skipped where it is not installed.
 */
#include "engine/model/model.h"

#include <filesystem>

#include "engine/animation/animation.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_file.h"
#include "support/drawing_fixture.h"

namespace Tovra {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Accessors: 0 a triangle that faces +z, 1 two times, 2 two places, 3 weights, 4 bones, 5 an index too high.
const std::vector<float> Numbers{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0,
                                 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
// All accessors share one buffer of 168 bytes, or 42 floats, so byte offset 36 is float 9, where
// the times begin. Two corners follow bone 0, Flag, and the third follows bone 1, Pole, which the
// clip moves. Accessor 5 has no user here: it reads the float 1 at byte 12 as an integer, which
// gives 1065353216, far beyond the three vertices. The tests replace exact pieces of this text, so
// a change in its spacing can leave them without a match.
constexpr std::string_view Document = R"({
    "asset": {"version": "2.0"},
    "scenes": [{"nodes": [0]}],
    "nodes": [
        {"name": "Body", "children": [1, 2], "translation": [1, 2, 3], "extras": {"tag": "Shell"}},
        {"name": "Flag", "mesh": 0, "skin": 0},
        {"name": "Pole", "rotation": [0, 0, 0, 1]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 3, "JOINTS_0": 4}, "material": 0}]}],
    "materials": [{"name": "Cloth"}],
    "skins": [{"joints": [1, 2]}],
    "animations": [{"name": "Wave", "samplers": [{"input": 1, "output": 2}],
                    "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}],
    "accessors": [
        {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
        {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 2, "type": "SCALAR"},
        {"bufferView": 0, "byteOffset": 44, "componentType": 5126, "count": 2, "type": "VEC3"},
        {"bufferView": 0, "byteOffset": 68, "componentType": 5126, "count": 3, "type": "VEC4"},
        {"bufferView": 0, "byteOffset": 120, "componentType": 5126, "count": 3, "type": "VEC4"},
        {"bufferView": 0, "byteOffset": 12, "componentType": 5125, "count": 3, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 168}],
    "buffers": [{"uri": "flag.bin", "byteLength": 168}]
})";

class ModelTest : public EngineTest {
protected:
    /// The model above, with one piece of its text replaced.
    SceneObject& Import(std::string_view from = "Body", std::string_view to = "Body") {
        std::vector<float> numbers = Numbers;
        // The list holds 41 numbers, and this adds the final zero that the 168 bytes below need.
        numbers.resize(42);
        // Each import gets its own path, so the variants within one test do not share a name.
        const std::string path = Format("models/{0}.gltf", ++imported);
        content->Add("models/flag.bin", {reinterpret_cast<const char*>(numbers.data()), 168});
        content->Add(path, Replace(Document, from, to));
        return Instantiate(path);
    }

    int imported = 0;
};

TEST_F(ModelTest, ComesOutUnmirroredInTheLeftHandedFrame) {
    // A quarter turn about y takes the file's -z, its forward, to -x.
    SceneObject& model = Import("[0, 0, 0, 1]", "[0, 0.7071068, 0, 0.7071068]");
    // The file says (1, 2, 3): only z changes its sign.
    EXPECT_EQ(model.Find("Body")->Position(), Vec3(1, 2, -3));
    EXPECT_EQ(model.Find("Body")->Tag(), "Shell");
    EXPECT_LT(glm::distance(model.Find("Body/Pole")->Forward(), -Axes::Right), 1e-5);

    const Renderer& flag = *model.GetComponentInChildren<Renderer>();
    EXPECT_EQ(flag.SharedMaterials().at(0)->name, "Cloth");
    const MeshData& mesh = flag.SharedMesh()->Data();
    const auto corner = [&](int i) { return mesh.positions[mesh.indices[i]]; };
    // The corners lie at z = 0, so turning z around leaves them where they are. Only swapping
    // their order makes the face look towards -z, as the mirrored triangle must.
    EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), -Axes::Forward);
    // The document has no normals, so this one was worked out from the triangle.
    EXPECT_EQ(mesh.normals[0], -Axes::Forward);
}

TEST_F(ModelTest, ClipsMoveTheSkinOfACloneAndNotItsOriginal) {
    SceneObject& original = Import();
    SceneObject& copy = original.Clone();
    copy.GetComponent<Animation>()->Sample("Wave", 0.5f);
    // Halfway between its two places the bone is at z = 1 in the file, which is -1 here. The third
    // corner goes with it and sets the lowest z, while the original's mesh stays at 0.
    EXPECT_EQ(copy.GetComponentInChildren<Renderer>()->PosedMesh()->LocalBounds().min, Vec3(0, 0, -1));
    EXPECT_EQ(original.GetComponentInChildren<Renderer>()->PosedMesh()->LocalBounds().min, Vec3(0));
}

TEST_F(ModelTest, AClipNamedAfterANodeGoesToThatNode) {
    // The part before the slash names the node that gets the clip, and the rest is the clip's
    // name. The model's root therefore has no animation of its own.
    SceneObject& model = Import("Wave", "Body/7");
    EXPECT_FALSE(model.GetComponent<Animation>());
    model.Find("Body")->GetComponent<Animation>()->Sample("7", 1);
    // The end of the clip: (0, 0, 2) in the file.
    EXPECT_EQ(model.Find("Body/Pole")->LocalPosition(), Vec3(0, 0, -2));
}

TEST_F(ModelTest, BadFilesAreRefusedWithTheirNameAndTheReason) {
    // Stands in for the tag within a node's extras, so the depth limit has to cover data that is
    // not part of the geometry.
    const std::string nested = std::string(5000, '[') + std::string(5000, ']');
    // Each row is the text to replace, its replacement and a part of the expected message. Thirty
    // VEC3 would need 360 of the view's 168 bytes. In the Draco row the indices also name an
    // accessor that does not exist, so the unsupported extension must be reported before that is
    // looked up.
    const std::string_view cases[][3]{
        {R"("children": [1, 2])", R"("children": [0])", "below itself"},
        {R"("children": [1, 2])", R"("children": [9])", "no node number 9"},
        {R"("material": 0)", R"("material": 1)", "no material number 1"},
        {R"("material": 0)", R"("indices": 5)", "beyond a mesh's 3 vertices"},
        {R"("joints": [1, 2])", R"("joints": [1])", "no bone number 1"},
        {R"("count": 3, "type": "VEC3")", R"("count": 30, "type": "VEC3")", "outside buffer view"},
        {R"("count": 3, "type": "VEC3")", R"("count": 9000000000000, "type": "VEC3")", "too large"},
        {R"("count": 3, "type": "VEC3")", R"("count": 3, "type": "VEC2")", "wrong type"},
        {"flag.bin", "../secret.bin", "outside the model's folder"},
        {"flag.bin", "/etc/hostname", "outside the model's folder"},
        {R"("asset")", R"("extensionsRequired": ["EXT_new"], "asset")", "[EXT_new] is not supported"},
        {R"("material": 0}]}],)",
         R"("material": 0, "indices": 6}]}], "extensionsRequired": ["KHR_draco_mesh_compression"],)",
         "[KHR_draco_mesh_compression] is not supported"},
        {R"("Shell")", nested, "nested too deeply"},
    };
    for (const auto& [from, to, reason] : cases) {
        EXPECT_THAT([&] { Import(from, to); },
                    ThrowsMessage<FormatException>(testing::AllOf(HasSubstr(".gltf"), HasSubstr(reason))));
    }
}

TEST_F(ModelTest, ReadsOtherPeoplesModelsOrRefusesThem) {
    const std::string folder = "/usr/share/assimp/models/glTF2";
    if (!std::filesystem::exists(folder)) GTEST_SKIP() << "Install assimp-testmodels";
    FolderSource source(folder);
    std::vector<std::string> refused;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".glb" && entry.path().extension() != ".gltf") continue;
        try {
            // The source wants paths relative to its folder, so the folder and the slash after it
            // are cut off.
            Model::Load(source, entry.path().string().substr(folder.size() + 1))
                ->Build(SceneObject::Create("Model"));
        } catch (const Exception&) {
            // Recorded by the folder that holds the file, so a folder with two refused files
            // appears twice below.
            refused.push_back(entry.path().parent_path().filename());
        }
    }
    // Directory iteration has no fixed order, so the names are compared without one. Other
    // Exceptions than those expected here show up as extra names.
    EXPECT_THAT(refused, testing::UnorderedElementsAre("BoxTextured-glTF-techniqueWebGL",
                                                       "BoxWithInfinites-glTF-Binary", "draco",
                                                       "IndexOutOfRange", "IndexOutOfRange", "MissingBin",
                                                       "RecursiveNodes", "SchemaFailures", "TestNoRootNode"));
}

using OtherPeoplesModel = DrawingTest;

TEST_F(OtherPeoplesModel, AnEngineLooksFromItsOwnCameraAsItsMakerSawIt) {
    const std::string folder = "/usr/share/assimp/models/glTF2";
    if (!std::filesystem::exists(folder)) GTEST_SKIP() << "Install assimp-testmodels";
    FolderSource source(folder);
    SceneObject& model = SceneObject::Create("Model");
    Model::Load(source, "2CylinderEngine-glTF-Binary/2CylinderEngine.glb")->Build(model);
    // The camera component is put on the model's node by hand, and its view angle and clip
    // distances are set here, not taken from the file.
    auto& camera = model.Find("Node81")->AddComponent<Camera>();
    camera.fieldOfView = 30;
    camera.nearClip = 10;
    camera.farClip = 5000;
    const Bitmap picture = Draw();

    // Worked out in the file's own frame: through its camera, the near cylinder head (of the blue
    // Material_23) is low on the right, the rim of the far one high on the left, and the crankcase
    // between them. Mirrored, each would be on the other side.
    const auto isBlue = [&](int x, int y) {
        const Color color = picture.Pixel(x, y);
        // Compares the channels with each other, so that shading, which darkens them together,
        // matters less than it would with fixed values.
        return color.b > color.r + 0.3f && color.g > color.r + 0.1f;
    };
    // Rows count downwards: 44 is low in the picture and 27 is higher up.
    EXPECT_TRUE(isBlue(48, 44));
    EXPECT_TRUE(isBlue(9, 27));
    // This point and the next are roughly the mirror images of the two above about column 32: 48
    // becomes 16, and 9 becomes about 54. A mirrored model would cover them.
    EXPECT_THAT(picture.Pixel(16, 44), IsColor(Camera::DefaultBackground));
    EXPECT_THAT(picture.Pixel(54, 26), IsColor(Camera::DefaultBackground));
    // The crankcase in the middle: strong in red, which the blue heads are not.
    EXPECT_GT(picture.Pixel(32, 36).r, 0.5f);
    EXPECT_FALSE(isBlue(32, 36));
}

}  // namespace
}  // namespace Tovra
