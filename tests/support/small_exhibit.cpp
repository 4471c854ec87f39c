/*
 * Writes the complete content of a small made-up weapon: its description, a generated binary glTF
 * model, two pictures, and its entries in the leaderboards and dictionaries if the content folder
 * has them. `SmallModel` builds the model with `ModelMaker`, which gathers the nodes and hands
 * meshes and clips to `GlbWriter`. `Description` refers to that model purely by the names of its
 * nodes and clips, and to the dictionaries by keys, so a name changed in one place has to change
 * in the others. Nodes must exist before the clips that move them.
 */
#include "support/small_exhibit.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <numbers>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace Tovra {
namespace {

namespace fs = std::filesystem;

// In the file's own frame, as any glTF exporter writes it: y up, the muzzle along +x, the right side to +z.
constexpr Vec3 MagazineAt{-0.28f, -0.16f, 0};
constexpr Vec3 SlideAt{0.12f, 0.1f, 0};
// How far each part travels when it is taken off. The clips and the "Back1" arrows both use these,
// so that an arrow is placed as far along as its part has moved.
constexpr float MagazineDrop = 0.45f;
constexpr float SlideTravel = 0.55f;

Value Numbers(std::initializer_list<float> numbers) {
    Value::Array items;
    for (const float number : numbers) items.emplace_back(number);
    return items;
}
Value Numbers(Vec3 v) { return Numbers({v.x, v.y, v.z}); }
// glTF stores a quaternion as x, y, z, w, whereas the constructor used in this file takes w first:
// `{1, 0, 0, 0}` is no turn at all.
Value Numbers(Quat q) { return Numbers({q.x, q.y, q.z, q.w}); }

/// The turn that makes a node look along its -z, as a glTF camera does, in that direction.
Quat Looking(Vec3 direction) {
    // The columns of the matrix are the node's own axes. Its +z is `back`, so its -z points along
    // `direction`, which must not be of zero length.
    const Vec3 back = -glm::normalize(direction);
    // Close to the vertical, the cross product with the y axis would vanish, so x stands in as the
    // upward hint. For {0, -1, 0}, `back` is {0, 1, 0} and `right` becomes {0, 0, 1}.
    const Vec3 up = std::abs(back.y) > 0.99f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    const Vec3 right = glm::normalize(glm::cross(up, back));
    return glm::quat_cast(glm::mat3(right, glm::cross(back, right), back));
}

/// Writes binary glTF: the document, and one buffer that its accessors share.
class GlbWriter {
public:
    // Appends to the document's list of that kind, starting the list if there is none, and returns
    // the entry's index. glTF objects refer to each other by these indices, so entries must not be
    // reordered or removed later.
    int Add(const char* kind, Value entry) {
        Value::Array items = document.Find(kind) ? document.At(kind).AsArray() : Value::Array();
        items.push_back(std::move(entry));
        document.Set(kind, std::move(items));
        return static_cast<int>(document.At(kind).AsArray().size()) - 1;
    }

    /// `width` numbers an element, which is a "SCALAR", "VEC3" or "VEC4".
    int Floats(const std::vector<float>& numbers, int width, bool bounded) {
        // `numbers` holds the elements one after another, so its size must be a multiple of
        // `width`: 24 numbers of width 3 are 8 elements.
        const int view = View(numbers.data(), numbers.size() * sizeof(float));
        Value accessor = Value::Object{{"bufferView", view},
                                       {"componentType", 5126},
                                       {"count", static_cast<int64_t>(numbers.size() / width)},
                                       {"type", width == 1 ? "SCALAR" : Format("VEC{0}", width)}};
        // glTF demands the bounds for vertex positions and for the key times of animations. Each
        // component gets its own, from every `width`-th number starting at `i`, and the list must
        // not be empty.
        if (bounded) {
            Value::Array low, high;
            for (int i = 0; i < width; ++i) {
                float least = numbers[i], most = numbers[i];
                for (size_t k = i; k < numbers.size(); k += width) {
                    least = std::min(least, numbers[k]);
                    most = std::max(most, numbers[k]);
                }
                low.emplace_back(least);
                high.emplace_back(most);
            }
            accessor.Set("min", low);
            accessor.Set("max", high);
        }
        return Add("accessors", accessor);
    }

    int Indices(const std::vector<uint32_t>& indices) {
        const int view = View(indices.data(), indices.size() * sizeof(uint32_t));
        return Add("accessors", Value::Object{{"bufferView", view},
                                              {"componentType", 5125},
                                              {"count", static_cast<int64_t>(indices.size())},
                                              {"type", "SCALAR"}});
    }

    // Makes a mesh of one primitive, a list of triangles with three indices each, whose only
    // attribute is the position.
    int Mesh(const std::vector<Vec3>& points, const std::vector<uint32_t>& indices) {
        std::vector<float> numbers;
        for (const Vec3& point : points) numbers.insert(numbers.end(), {point.x, point.y, point.z});
        const Value primitive =
            Value::Object{{"attributes", Value::Object{{"POSITION", Floats(numbers, 3, true)}}},
                          {"indices", Indices(indices)}};
        return Add("meshes", Value::Object{{"primitives", Value::Array{primitive}}});
    }

    Bytes Finish() {
        document.Set("asset", Value::Object{{"version", "2.0"}});
        // The length of the buffer is fixed here, so all meshes and clips have to be added before
        // this call.
        document.Set("buffers",
                     Value::Array{Value::Object{{"byteLength", static_cast<int64_t>(buffer.size())}}});
        std::string json = document.ToJson();
        // A chunk of GLB must end on a multiple of four bytes, and the JSON chunk is filled up
        // with spaces: 13 bytes become 16. This has to come before the lengths are written, as
        // they include the padding.
        json.resize((json.size() + 3) / 4 * 4, ' ');
        Bytes file;
        const auto word = [&](uint32_t value) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
            file.insert(file.end(), bytes, bytes + 4);
        };
        word(0x46546C67);  // "glTF"
        word(2);
        // The whole file: a header of 12 bytes, and two chunks that each have 8 bytes of length
        // and type before their data. With 16 bytes of JSON and a buffer of 24 that is 68.
        word(static_cast<uint32_t>(12 + 8 + json.size() + 8 + buffer.size()));
        word(static_cast<uint32_t>(json.size()));
        word(0x4E4F534A);  // "JSON"
        file.insert(file.end(), json.begin(), json.end());
        // Needs no padding of its own, because `View` keeps the buffer at a multiple of four.
        word(static_cast<uint32_t>(buffer.size()));
        word(0x004E4942);  // "BIN"
        file.insert(file.end(), buffer.begin(), buffer.end());
        return file;
    }

    // Scene 0 is the single scene that `ModelMaker::Finish` adds.
    Value document = Value::Object{{"scene", 0}};

private:
    // Copies the data to the end of the buffer and describes where it lies. The space is rounded
    // up to four bytes while the view keeps the true size: 10 bytes would take up 12, and the next
    // view would start aligned.
    int View(const void* data, size_t size) {
        const size_t offset = buffer.size();
        buffer.resize(offset + (size + 3) / 4 * 4);
        std::memcpy(buffer.data() + offset, data, size);
        return Add("bufferViews", Value::Object{{"buffer", 0},
                                                {"byteOffset", static_cast<int64_t>(offset)},
                                                {"byteLength", static_cast<int64_t>(size)}});
    }

    Bytes buffer;
};

/// A box between two corners.
std::pair<std::vector<Vec3>, std::vector<uint32_t>> Box(Vec3 low, Vec3 high) {
    // The bits of `k` choose the corner: 1 for the high x, 2 for the high y, 4 for the high z.
    // Point 5 is thus high x, low y, high z.
    std::vector<Vec3> points;
    for (int k = 0; k < 8; ++k)
        points.emplace_back(k & 1 ? high.x : low.x, k & 2 ? high.y : low.y, k & 4 ? high.z : low.z);
    // Two triangles for each of the six sides, wound counterclockwise as seen from outside, which
    // glTF takes for the front. This holds as long as `low` is below `high` on each axis.
    return {points, {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                     2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5}};
}

/// The barrel and receiver: a tube along x, finely divided so that the model has as many triangles as a
/// display piece.
std::pair<std::vector<Vec3>, std::vector<uint32_t>> Tube(float radius, int around, int along) {
    std::vector<Vec3> points;
    std::vector<uint32_t> indices;
    // There is one ring of points more than there are segments, with x running from -0.5 to 0.5.
    // The ends stay open.
    for (int i = 0; i <= along; ++i) {
        for (int j = 0; j < around; ++j) {
            const float angle = 2 * std::numbers::pi_v<float> * j / around;
            points.emplace_back(-0.5f + 1.0f * i / along, radius * std::cos(angle), radius * std::sin(angle));
        }
    }
    for (int i = 0; i < along; ++i) {
        for (int j = 0; j < around; ++j) {
            // The remainder closes the tube: with 64 points around, the neighbour of point 63 is
            // point 0 of the same ring. Each cell gives two triangles, so 64 around and 120 along
            // make 15360.
            const auto at = [&](int a, int b) { return static_cast<uint32_t>(a * around + (b % around)); };
            indices.insert(indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j), at(i + 1, j), at(i, j + 1),
                                           at(i + 1, j + 1)});
        }
    }
    return {points, indices};
}

// Builds the tree of nodes by index and keeps it here until `Finish`, so that children can still
// be assigned to a node. Meshes and clips go straight to the writer.
class ModelMaker {
public:
    /// Returns the node's index. Its children are added with `Under`.
    int Node(const std::string& name, Vec3 position, Quat rotation = {1, 0, 0, 0}, float scale = 1,
             int mesh = -1, const char* tag = nullptr) {
        // Whatever equals glTF's default is left out: no turn, a scale of 1, no mesh.
        Value node = Value::Object{{"name", name}, {"translation", Numbers(position)}};
        if (rotation != Quat(1, 0, 0, 0)) node.Set("rotation", Numbers(rotation));
        if (scale != 1) node.Set("scale", Numbers({scale, scale, scale}));
        if (mesh != -1) node.Set("mesh", mesh);
        if (tag) node.Set("extras", Value::Object{{"tag", tag}});
        nodes.push_back(node);
        // Clips find their nodes by name, so names should be unique: a second node of the same
        // name would take the first one's place in this map.
        places[name] = static_cast<int>(nodes.size()) - 1;
        return places[name];
    }
    void Under(int parent, const std::vector<int>& children) {
        Value::Array list;
        for (const int child : children) list.emplace_back(child);
        // Replaces any earlier list, so a node's children must be passed all at once. glTF allows
        // a node no more than one parent.
        nodes[parent].Set("children", list);
    }
    int Part(const std::string& name, Vec3 at, std::pair<std::vector<Vec3>, std::vector<uint32_t>> shape,
             const char* tag) {
        return Node(name, at, {1, 0, 0, 0}, 1, writer.Mesh(shape.first, shape.second), tag);
    }
    /// A view of `target` from `position`: its two markers.
    std::vector<int> View(const std::string& name, Vec3 position, Vec3 target) {
        // The first marker is turned so that its -z points at the second. The two places must
        // differ, or there is no direction to look in.
        return {Node(name + ".View", position, Looking(target - position)), Node(name + ".Target", target)};
    }

    /// A clip of moves, each of a node's place between keys: {node, {{time, place}...}}.
    void Clip(const std::string& name,
              const std::vector<std::pair<std::string, std::vector<std::pair<float, Vec3>>>>& moves) {
        // Each move gets a sampler and a channel at the same position in their lists. Key times
        // must be given in ascending order, as glTF requires.
        Value::Array channels, samplers;
        for (const auto& [node, keys] : moves) {
            std::vector<float> times, places3;
            for (const auto& [time, place] : keys) {
                times.push_back(time);
                places3.insert(places3.end(), {place.x, place.y, place.z});
            }
            samplers.push_back(Value::Object{{"input", writer.Floats(times, 1, true)},
                                             {"output", writer.Floats(places3, 3, false)},
                                             {"interpolation", "LINEAR"}});
            // The sampler was added just above, so it is the last one. `places.at` throws if no
            // node of that name has been made yet.
            channels.push_back(
                Value::Object{{"sampler", static_cast<int64_t>(samplers.size() - 1)},
                              {"target", Value::Object{{"node", places.at(node)}, {"path", "translation"}}}});
        }
        writer.Add("animations",
                   Value::Object{{"name", name}, {"channels", channels}, {"samplers", samplers}});
    }

    // `root` becomes the only top node of the scene, so a node that is not below it belongs to no
    // scene.
    Bytes Finish(int root) {
        writer.document.Set("scenes", Value::Array{Value::Object{{"nodes", Value::Array{root}}}});
        writer.document.Set("nodes", nodes);
        return writer.Finish();
    }

    GlbWriter writer;

private:
    Value::Array nodes;
    std::map<std::string, int> places;
};

Bytes SmallModel(const std::string& id) {
    ModelMaker m;
    const int frame = m.Part("Frame", {0, 0, 0}, Tube(0.06f, 64, 120), "OuterXRay");
    const int slide =
        m.Part("Slide", SlideAt, Box({-0.3f, -0.04f, -0.05f}, {0.3f, 0.05f, 0.05f}), "OuterXRay");
    std::vector<int> rounds;
    for (int k = 0; k < 3; ++k) {
        // The rounds lie at heights 0.1, 0.04 and -0.02 within the magazine. Each is 0.04 high,
        // which leaves gaps of 0.02.
        rounds.push_back(m.Part(Format("Cartridge{0}", k + 1), {0, 0.1f - 0.06f * k, 0},
                                Box({-0.05f, -0.02f, -0.02f}, {0.05f, 0.02f, 0.02f}), "InnerXRay1"));
    }
    const int cartridges = m.Node("Cartridges", {0, 0, 0});
    m.Under(cartridges, {rounds[0], rounds[1], rounds[2]});
    const int magazine =
        m.Part("Magazine", MagazineAt, Box({-0.06f, -0.2f, -0.035f}, {0.06f, 0.1f, 0.035f}), "OuterXRay");
    // With the cartridges below the magazine, a clip that moves the magazine carries them along.
    m.Under(magazine, {cartridges});
    // The muzzle sits at the tube's front end, x = 0.5, and its -z points out of the barrel. The
    // ejection port looks up and to the right.
    const int muzzle = m.Node("Muzzle", {0.5f, 0, 0}, Looking({1, 0, 0}));
    const int port = m.Node("EjectionPort", {0.1f, 0.08f, 0.05f}, Looking({0, 1, 1}));
    // The body, the guides and the root all sit at the origin without a turn. That is why the
    // guides below can use `MagazineAt` and `SlideAt` directly; moving one of these nodes would
    // pull arrows and parts apart.
    const int body = m.Node("Body", {0, 0, 0});
    m.Under(body, {frame, slide, magazine, muzzle, port});

    std::vector<int> guides;
    const auto add = [&](const std::vector<int>& more) {
        guides.insert(guides.end(), more.begin(), more.end());
    };
    add(m.View("Assembled", {0.55f, 0.45f, 1.55f}, {0, -0.03f, 0}));
    add(m.View("Apart", {0.75f, 0.55f, 2.3f}, {0.12f, -0.2f, 0}));
    add(m.View("Step1", {0.3f, 0.2f, 1.4f}, {-0.15f, -0.2f, 0}));
    add(m.View("Step2", {0.7f, 0.5f, 1.6f}, {0.3f, 0.05f, 0}));
    // The first arrow starts at y = -0.43, just under the magazine, whose lower edge is at -0.36.
    // The second lies `MagazineDrop` further down, at -0.88, and points back up.
    const Vec3 below = MagazineAt + Vec3(0, -0.27f, 0.06f);
    add({m.Node("Step1.Forward1", below, Looking({0, -1, 0}), 0.12f),
         m.Node("Step1.Back1", below + Vec3(0, -MagazineDrop, 0), Looking({0, 1, 0}), 0.12f)});
    // The same for the slide: its front edge is at x = 0.42, the first arrow at 0.45, and the
    // returning one at 1.0.
    const Vec3 ahead = SlideAt + Vec3(0.33f, 0.03f, 0.06f);
    add({m.Node("Step2.Forward1", ahead, Looking({1, 0, 0}), 0.12f),
         m.Node("Step2.Back1", ahead + Vec3(SlideTravel, 0, 0), Looking({-1, 0, 0}), 0.12f)});
    const int guide = m.Node("Guides", {0, 0, 0});
    m.Under(guide, guides);
    const int root = m.Node(id, {0, 0, 0});
    m.Under(root, {body, guide});

    const Vec3 dropped = MagazineAt - Vec3(0, MagazineDrop, 0);
    const Vec3 forward = SlideAt + Vec3(SlideTravel, 0, 0);
    // A step's clip is named by its number, which is how `Description` refers to it. It ends where
    // the part rests once taken off.
    m.Clip("1", {{"Magazine", {{0, MagazineAt}, {1, dropped}}}});
    m.Clip("2", {{"Slide", {{0, SlideAt}, {1.2f, forward}}}});
    // Holds both parts at the ends of clips "1" and "2". Two equal keys give the clip a length
    // without any movement.
    m.Clip("IdleDiss",
           {{"Magazine", {{0, dropped}, {0.5f, dropped}}}, {"Slide", {{0, forward}, {0.5f, forward}}}});
    // A shot throws the slide back; the cartridges keep their places, and the last one shown is hidden.
    const Vec3 back = SlideAt - Vec3(0.1f, 0, 0);
    // Linear keys approximate half a sine wave: 61 of them over 0.2 seconds. At `k` = 30 the time
    // is 0.1 and the share 1, so the slide is fully back, at x = 0.02; at 60 it is home again.
    std::vector<std::pair<float, Vec3>> recoil;
    for (int k = 0; k <= 60; ++k) {
        const float time = 0.2f * k / 60;
        const float share = std::sin(std::numbers::pi_v<float> * k / 60);
        recoil.emplace_back(time, SlideAt + (back - SlideAt) * share);
    }
    m.Clip("Single_Shot1", {{"Slide", recoil}});
    m.Clip("Single_Shot_Start", {{"Slide", {{0, SlideAt}, {0.1f, SlideAt}}}});
    m.Clip("Single_Shot_End", {{"Slide", {{0, SlideAt}, {0.1f, SlideAt}}}});
    // The magazine is out from 0.4 to 0.6, and the "CompleteReload" event of the description falls
    // between, at 0.5.
    m.Clip("Reload", {{"Magazine", {{0, MagazineAt}, {0.4f, dropped}, {0.6f, dropped}, {1, MagazineAt}}}});
    return m.Finish(root);
}

Value Description(const std::string& id) {
    // Derives the names of a step's markers from its number: step 1 uses "Step1.View",
    // "Step1.Target", "Step1.Forward1" and "Step1.Back1", all of which `SmallModel` has to create.
    const auto step = [](int number, const char* label, const char* part, const char* sound) {
        const std::string name = Format("Step{0}", number);
        return Value::Object{{"clip", std::to_string(number)},
                             {"label", label},
                             {"part", part},
                             {"also", Value::Array()},
                             {"view", name + ".View"},
                             {"target", name + ".Target"},
                             {"forwardArrows", Value::Array{name + ".Forward1"}},
                             {"backArrows", Value::Array{name + ".Back1"}},
                             {"sounds", Value::Array{Value::Object{{"time", 0}, {"sound", sound}}}}};
    };
    const auto event = [](const char* clip, float time, const char* method) {
        return Value::Object{{"clip", clip}, {"time", time}, {"method", method}};
    };
    // The floors passed in follow from the model: -0.36 is the underside of the magazine in place,
    // and -0.81 is that less `MagazineDrop`. They need changing along with the geometry.
    const auto view = [](const char* name, Vec3 size, float floor) {
        return Value::Object{{"view", Format("{0}.View", name)},
                             {"target", Format("{0}.Target", name)},
                             {"size", Numbers(size)},
                             {"floor", floor}};
    };
    // "BulletsCount" matches the three cartridge nodes, and the events name clips of the model at
    // times within their length. Keys that begin with "##" and the id get their texts from
    // `WriteSmallExhibit`.
    return Value::Object{
        {"id", id},
        {"name", Format("##{0}_name", id)},
        {"description", Format("##{0}_description", id)},
        {"order", 99},
        {"builtIn", false},
        {"price", 0},
        {"gloryCoefficient", 10},
        {"gradeMinutes", Value::Object{{"master", 1}, {"grandMaster", 0.5}}},
        {"model", id + ".glb"},
        {"tile", "tile.png"},
        {"views", Value::Object{{"fieldOfView", 30},
                                {"headroom", 0.16},
                                {"assembled", view("Assembled", {1, 0.48f, 0.12f}, -0.36f)},
                                {"apart", view("Apart", {1.25f, 0.93f, 0.12f}, -0.81f)}}},
        {"xray", Value::Object{{"shell", Value::Array{"Frame", "Slide", "Magazine"}},
                               {"inner", Value::Array{"Cartridge1", "Cartridge2", "Cartridge3"}}}},
        {"steps", Value::Array{step(1, "##part_magazine", "Magazine", "magazine_out"),
                               step(2, "##part_slide", "Slide", "part_slide")}},
        {"firing",
         Value::Object{{"driver", "InfoModeAnimations"},
                       {"driverFields", Value::Object()},
                       {"machineFields", Value::Object{{"BulletsCount", 3},
                                                       {"CanBeMulty", false},
                                                       {"UseHidingBulletSystem", true},
                                                       {"BulletsObject", "**/Cartridges"}}},
                       {"subAnimators", Value::Array()},
                       {"cartridges", "Cartridges"},
                       {"muzzle", "Muzzle"},
                       {"ejectionPort", "EjectionPort"},
                       {"case", Value::Object{{"model", "models/case_straight.glb"}, {"scale", 0.1}}},
                       {"bullet", Value::Object{{"model", "models/bullet.glb"}, {"scale", 0.05}}},
                       {"sounds", Value::Object{{"ShotSounds", Value::Array{"shot_pistol"}}}},
                       {"events", Value::Array{event("Single_Shot1", 0.02f, "PlayShootSound"),
                                               event("Single_Shot1", 0.03f, "SpawnShoot"),
                                               event("Single_Shot1", 0.1f, "SpawnBullets"),
                                               event("Reload", 0.5f, "CompleteReload")}}}},
        {"facts", Value::Array{Value::Object{{"id", id + "Fact1"},
                                             {"picture", "fact1.jpg"},
                                             {"title", Format("##{0}_fact1_title", id)},
                                             {"text", Format("##{0}_fact1_text", id)},
                                             {"priceCoefficient", 1}}}},
        {"viewPoints", Value::Array{"Above", Value::Object{{"name", "Grip"},
                                                           {"text", Format("##{0}_view_grip", id)},
                                                           {"at", Numbers(Vec3(-2, 0, -4))},
                                                           {"rotation", Numbers(Vec3(0, 25, 0))}}}}};
}

Bytes Picture(int width, int height, Color color, bool jpeg) {
    Bitmap picture(width, height);
    // Fills a centred rectangle and leaves the border as the bitmap starts out. In a picture of
    // 640 by 360 it covers columns 80 to 559 and rows 90 to 269.
    for (int y = height / 4; y < height * 3 / 4; ++y) {
        for (int x = width / 8; x < width * 7 / 8; ++x) picture.SetPixel(x, y, color);
    }
    return jpeg ? picture.EncodeJpeg(90) : picture.EncodePng();
}

void Write(const fs::path& file, std::span<const uint8_t> content) {
    fs::create_directories(file.parent_path());
    WriteFileAtomically(file, content);
}

}  // namespace

void WriteSmallExhibit(const std::string& contentFolder, const std::string& id,
                       const std::function<void(Value&)>& change) {
    const fs::path folder = fs::path(contentFolder) / "weapons" / id;
    Value description = Description(id);
    // The callback may be empty. It alters the description alone: the files and texts below are
    // still made from `id`, so a changed file name is not followed.
    if (change) change(description);
    Write(folder / "weapon.json", AsBytes(description.ToJson(true)));
    // The names of the model and the pictures are those that `Description` gives under "model",
    // "tile" and "picture".
    Write(folder / (id + ".glb"), SmallModel(id));
    Write(folder / "tile.png", Picture(640, 360, {0.35f, 0.4f, 0.45f, 1}, false));
    Write(folder / "fact1.jpg", Picture(768, 432, {0.6f, 0.5f, 0.3f, 1}, true));

    // The ends of the dictionary keys: with the id "abc", "name" becomes "##abc_name". They must
    // match the keys that `Description` refers to.
    const std::vector<std::pair<std::string, std::string>> texts = {{"name", "Small Exhibit"},
                                                                    {"description", "A weapon of two steps."},
                                                                    {"fact1_title", "Its fact"},
                                                                    {"fact1_text", "It was made by a test."},
                                                                    {"view_grip", "Its grip"}};
    // The timed game posts its best time to the weapon's board.
    if (const fs::path services = fs::path(contentFolder) / "resources/services.json"; fs::exists(services)) {
        Value document = Value::Parse(AsText(ReadFile(services)));
        Value::Array boards = document.At("weaponLeaderboards").AsArray();
        // Writing the same exhibit twice leaves a single entry for its board.
        if (std::ranges::find(boards, Value(id)) == boards.end()) boards.emplace_back(id);
        document.Set("weaponLeaderboards", boards);
        Write(services, AsBytes(document.ToJson(true)));
    }
    const fs::path dictionaries = fs::path(contentFolder) / "localization";
    // A content folder without dictionaries is accepted, and the exhibit then simply has no texts.
    if (!fs::is_directory(dictionaries)) return;
    for (const auto& language : fs::directory_iterator(dictionaries)) {
        const fs::path file = language.path() / "mainDictionary.json";
        if (!fs::exists(file)) continue;
        Value document = Value::Parse(AsText(ReadFile(file)));
        Value dictionary = document.At("dictionary");
        // Every language gets the same English texts, and a key that is there already is
        // overwritten. The dictionary is a separate value here, so it has to be set back into the
        // document before writing.
        for (const auto& [key, text] : texts) dictionary.Set(Format("##{0}_{1}", id, key), text);
        document.Set("dictionary", dictionary);
        Write(file, AsBytes(document.ToJson(true)));
    }
}

// Files that the exhibit relies on but `WriteSmallExhibit` does not create. The description names
// sounds without folder or extension, so its "shot_pistol" is "sounds/shot_pistol.wav" here; a
// model or sound added there belongs in this list too.
std::vector<std::string> SmallExhibitNeeds() {
    return {"models/case_straight.glb", "models/bullet.glb",     "sounds/shot_pistol.wav",
            "sounds/magazine_out.wav",  "sounds/part_slide.wav", "templates/weapon/view_points.json"};
}

}  // namespace Tovra
