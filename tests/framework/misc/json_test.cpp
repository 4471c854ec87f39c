/*
 * Checks how described classes and plain values go to JSON text and back, through files and in
 * memory, and how objects are copied and compared member by member. Fields missing from the text
 * keep the values of the class, so Stock and FoldingStock start with recognizable ones.
 */
#include "framework/misc/json.h"

#include "framework/misc/reflection_helpers.h"
#include "support/engine_fixture.h"

namespace Halvane {
namespace {

enum class Finish { Blued, Bare };

struct Stock : virtual Entity {
    static void Describe(Class<Stock>& c) {
        c.Field<&Stock::length>("length");
        c.Field<&Stock::finish>("finish");
    }

    float length = 0.1f;
    Finish finish = Finish::Bare;
};

struct FoldingStock : Stock {
    static void Describe(Class<FoldingStock>& c) { c.Field<&FoldingStock::stops>("stops"); }

    std::vector<int> stops{7};
};

using JsonFiles = EngineTest;

TEST_F(JsonFiles, AreIndentedWithTabsAndReadBackOverTheDefaults) {
    // The folder "new" does not exist yet, so SaveData has to create it.
    const char* path = "($builddata)/new/stock.json";
    EXPECT_FALSE(JsonSerialization::LoadData<Stock>(path));
    // Despite its name, LoadOrCreate only makes an object with the defaults here. The next line
    // shows that no file appears.
    EXPECT_EQ(JsonSerialization::LoadOrCreate<Stock>(path).length, 0.1f);
    EXPECT_FALSE(File::Exists(path));

    JsonSerialization::SaveData(Stock(), path);
    EXPECT_EQ(File::ReadAllText(path), "{\n\t\"length\": 0.1,\n\t\"finish\": \"Bare\"\n}");

    File::WriteAllText(path, R"({"length": 2, "unknown": {}})");
    const FoldingStock read = JsonSerialization::LoadOrCreate<FoldingStock>(path);
    // The static type is Stock, yet "stops" is written: the run-time class decides. Only length
    // came from the file, and the unknown key was passed over.
    EXPECT_EQ(Json::Serialize<Stock>(read, false), R"({"length":2,"finish":"Bare","stops":[7]})");

    File::WriteAllText(path, "{");
    EXPECT_THROW(JsonSerialization::LoadOrCreate<Stock>(path), FormatException);
    JsonSerialization::SaveData(Stock(), "bare.json");
    // A failed save ends up in the log, whereas malformed text throws on loading.
    EXPECT_EQ(log.Take("Can't write bare.json: "), 1);
}

TEST(JsonText, VectorsNeedEveryKeyAndNestingHasALimit) {
    EXPECT_EQ(Json::Deserialize<Vec3>(R"({"x": 1, "y": 2.5, "z": 3, "w": 4})"), Vec3(1, 2.5f, 3));
    EXPECT_THROW(Json::Deserialize<Vec3>(R"({"x": 1, "y": 2})"), FormatException);
    EXPECT_THROW(Json::Deserialize<Vec2>("null"), FormatException);
    EXPECT_EQ(Json::Deserialize("null", TypeOf<Stock>()), nullptr);

    // Twenty-five nested arrays are the most that pass. One more level is refused both when
    // writing, where the vector adds it, and when reading.
    const std::string deepest = std::string(25, '[') + std::string(25, ']');
    const Value value = Json::Deserialize<Value>(deepest);
    EXPECT_EQ(Json::Serialize(value, false), deepest);
    EXPECT_THROW(Json::Serialize(std::vector<Value>(1, value), false), FormatException);
    EXPECT_THROW(Json::Deserialize<Value>("[" + deepest + "]"), FormatException);
}

TEST(MemberWise, CopiesAndComparesByTheRunTimeClass) {
    using namespace ReflectionHelpers;
    RegisterClasses<Stock, FoldingStock>();
    const auto folding = std::make_shared<FoldingStock>();
    folding->stops = {1, 2};
    const std::vector<std::shared_ptr<Stock>> originals{std::make_shared<Stock>(), folding};

    const auto copies = CopyArray(originals);
    EXPECT_TRUE(CompareArray(originals, copies));
    EXPECT_FALSE(CompareArray(originals, {copies[0]}));
    // The copy still has {1, 2} while the original is down to {1}, so the two cannot share the
    // object.
    folding->stops.pop_back();
    EXPECT_FALSE(CompareArray(originals, copies));
    // A plain Stock has no place for the stops of a FoldingStock, so the copy is refused and not
    // cut short.
    EXPECT_THROW(CopyMembers(*folding, *copies[0]), ArgumentException);
}

}  // namespace
}  // namespace Halvane
