/*
 * Reads JSON into described objects and checks the values, the error messages and the JSON written
 * back. Two readers are covered: ReadTemplate builds a tree of game objects and is strict about
 * unknown fields and wrong types, while ReadLenient fills a plain record, converts what it can and
 * skips members it does not know. Both rely on the Stored entries of the Describe functions below,
 * which also fix the order in which StoredToJson writes. The defaults of the fields are chosen so
 * that a value left alone can be told from one that was read.
 */
#include "platform/base/asset.h"
#include "platform/base/math/curve.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"
#include "platform/scene/template.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Angry };

struct Picture final : Asset {};

// The owner handle points back into the tree that holds the rule, so copying a template has to
// redirect it to the copy.
struct Rule : Object {
    static void Describe(Class<Rule>& type) { type.Stored("owner", &Rule::owner); }

    Handle<GameObject> owner;
};

// Has no description of its own and so uses the owner field of Rule. It lets a list of Rule hold a
// more derived type, picked by "type" in the JSON.
struct StrictRule final : Rule {};

struct Everything final : Component {
    // Requires makes the object gain a RectTransform although the JSON below never mentions one.
    static void Describe(Class<Everything>& type) {
        type.Stored("count", &Everything::count)
            .Stored("mood", &Everything::mood)
            .Stored("tint", &Everything::tint)
            .Stored("curve", &Everything::curve)
            .Stored("paths", &Everything::paths)
            .Stored("picture", &Everything::picture)
            .Stored("rules", &Everything::rules)
            .Requires<RectTransform>();
    }

    // The JSON of the copy test omits this field, so 7 must survive both reading and copying. The
    // 8-bit type is what makes 256 out of range in the error test.
    uint8_t count = 7;
    std::optional<Mood> mood;
    Color tint;
    Curve curve;
    OrderedMap<Mood, std::vector<Vector2>> paths;
    Ref<Picture> picture;
    std::vector<Ref<Rule>> rules;
};

/// A record of a file that people edit by hand.
struct Entry final : Object {
    static void Describe(Class<Entry>& type) {
        type.StoredField("size", &Entry::size).StoredField("name", &Entry::name).StoredField("note", &Entry::note);
    }

    int32_t size = -1;
    std::string name = "none";
    // A non-empty default separates two cases: an explicit null clears the note, while a missing
    // member leaves "kept".
    std::optional<std::string> note = "kept";
};

// Not an Object and not registered with KILN_CLASS; DescribedType supplies its TypeInfo instead.
struct Listing {
    static const TypeInfo& DescribedType() { return DescribeUnlisted<Listing>("Listing"); }
    static void Describe(Class<Listing>& type) {
        type.Stored("ver", &Listing::ver).Stored("ratio", &Listing::ratio).Stored("byName", &Listing::byName);
    }

    int32_t ver = 3;
    float ratio = 0;
    OrderedMap<std::string, Ref<Entry>> byName;
};

KILN_ENUM(Mood, Calm, Angry);
KILN_CLASS(Entry);
KILN_CLASS(Picture, Asset);
KILN_CLASS(Rule);
KILN_CLASS(StrictRule, Rule);
KILN_CLASS(Everything, Component);

using ContentTest = test::EngineTest;

TEST_F(ContentTest, EveryKindOfFieldIsReadAndCopied) {
    const auto picture = Make<Picture>();
    // The resolver gets the path without its leading @ and the type the field wants. It yields the
    // picture just when both match, so the later check of copy.picture covers both arguments.
    const auto assets = [&](std::string_view path, const TypeInfo& type) -> Ref<Object> {
        return path == "Assets/A.png" && &type == &TypeOf<Picture>() ? picture : nullptr;
    };
    // A lone # as owner means the node itself. The curve keys are given in reverse, and the map
    // uses a member name for one key and a number for the other.
    const Ref<GameObject> original = ReadTemplate(ParseJson(R"({"components": [{"type": "Everything",
        "mood": "Angry", "tint": "#FF000080", "curve": [[1, 4], [0, 2]], "paths": {"Angry": [[1, 2]], "0": []},
        "picture": "@Assets/A.png", "rules": [{"type": "StrictRule", "owner": "#"}, null]}]})"),
                                                  "file", assets);
    const Handle<GameObject> object = Instantiate(*original);
    Everything& copy = *object->GetComponent<Everything>();

    EXPECT_TRUE(object->FindRectTransform());
    EXPECT_EQ(copy.count, 7);
    EXPECT_EQ(copy.mood, Mood::Angry);
    // The last two hex digits are alpha: 0x80 is 128.
    EXPECT_EQ(Color32::From(copy.tint), (Color32{255, 0, 0, 128}));
    // Halfway between 2 at time 0 and 4 at time 1.
    EXPECT_EQ(copy.curve.Evaluate(0.5f), 3);
    EXPECT_EQ(copy.paths.size(), 2u);
    // Angry comes first because the map keeps the order of the file, even though Calm has the
    // lower enum value.
    EXPECT_EQ(copy.paths.begin()->second.at(0), Vector2(1, 2));
    EXPECT_EQ(copy.picture, picture);
    EXPECT_TRUE(copy.rules.at(0).As<StrictRule>());
    // The handle follows the copy, and the next line makes sure that the template still points at
    // itself.
    EXPECT_EQ(copy.rules[0]->owner, object);
    EXPECT_EQ(original->GetComponent<Everything>()->rules[0]->owner, original);
}

TEST_F(ContentTest, AnErrorNamesTheFileTheNodeAndTheField) {
    // Messages give the path from the field inwards, with list items counted from 1. In the third
    // case item 1 is the vector [1, "2"], whose second part is reported as y.
    const std::pair<const char*, const char*> cases[] = {
        {R"("count": 256)", "count: 256 is outside 0..255"},
        {R"("mood": "Sad")", "mood: Mood has no member \"Sad\""},
        {R"("paths": {"Calm": [[1, "2"]]})", "paths: Calm: item 1: y: expected number, got text"},
        {R"("rules": [{"owner": "#Lost"}])", "rules: item 1: owner: there is no node \"Lost\""},
        {R"("rules": [{"type": "Picture"}])", "rules: item 1: a Picture is no Rule"},
        {R"("cuont": 1)", "Everything has no field \"cuont\""},
    };
    for (const auto& [field, message] : cases) {
        // The fault sits in a child, so the message must carry the whole node path A/B. Doubled
        // braces are literal ones for Format; {0} takes the field.
        const Value json = ParseJson(Format(
            R"({{"name": "A", "children": [{{"name": "B", "components": [{{"type": "Everything", {0}}}]}}]}})", field));
        EXPECT_THAT([&] { ReadTemplate(json, "a.prefab"); },
                    ThrowsMessage<ContentError>(HasSubstr(Format("a.prefab: node \"A/B\": Everything: {0}", message))));
    }
}

TEST_F(ContentTest, JsonKeepsOrderAndRefusesWhatWouldOverflowTheStack) {
    // The big number is 2^53 + 1, which a double cannot hold, so the round trip works only if
    // integers stay integers. Placing z before a shows that keys are not sorted.
    const std::string text = R"({"z":[1,2.5,null,true],"a":"中\n","big":9007199254740993})";
    EXPECT_EQ(ToJson(ParseJson(text)), text);
    // 0.1f widened to a double is about 0.100000001, yet the short form is expected. The byte 0xFF
    // is not valid UTF-8 and becomes the replacement character.
    EXPECT_EQ(ToJson(Table::NewMap({{"f", 0.1f}, {"bad", "\xFF"}})), "{\"f\":0.1,\"bad\":\"\uFFFD\"}");
    EXPECT_THROW(ParseJson(std::string(100'000, '[')), FormatError);
    // A table that contains itself would otherwise be followed without end.
    EXPECT_THROW(ToJson(Lua("local t = {} t[1] = t return t")), FormatError);
    EXPECT_TRUE(TryParseJson("{\"a\":").IsNil());
}

TEST_F(ContentTest, AHandEditedFileIsReadLenientlyAndWrittenBackByItsDescription) {
    // Covers the conversions in one go: numbers given as text, one with a leading space, a boolean
    // and a number given as text fields, unknown members, and nulls.
    auto listing = ReadLenient<Listing>(ParseJson(R"({"ver": "12", "ratio": " 0.5", "extra": [1], "byName":
        {"a": {"size": "7", "name": true, "type": "Nothing", "note": null}, "b": {"size": null, "name": 4}, "c": null}})"));
    EXPECT_EQ(listing.ver, 12);
    EXPECT_EQ(listing.ratio, 0.5f);
    const Entry& a = *listing.byName["a"];
    EXPECT_EQ(std::tie(a.size, a.name, a.note), std::tuple(7, "True", std::nullopt));
    const Entry& b = *listing.byName["b"];
    // Null cannot be held by a plain integer, so size keeps its default of -1; the absent note
    // keeps its default too.
    EXPECT_EQ(std::tie(b.size, b.name, b.note), std::tuple(-1, "4", "kept"));
    EXPECT_FALSE(listing.byName["c"]);

    // The unknown extra and type members are gone, and the cleared note is written as null rather
    // than left out.
    EXPECT_EQ(StoredToJson(listing), R"({"ver":12,"ratio":0.5,"byName":{"a":{"size":7,"name":"True","note":null},)"
                                     R"("b":{"size":-1,"name":"4","note":"kept"},"c":null}})");
    EXPECT_EQ(StoredToJson(*listing.byName["b"]), R"({"size":-1,"name":"4","note":"kept"})");

    // Leniency ends where a value has no sensible conversion: trailing letters after digits, a
    // table for a number, a number for a record.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"ver": "12a"})", "ver: expected integer, got text"},
        {R"({"byName": {"a": {"size": [1]}}})", "byName: a: size: expected integer, got table"},
        {R"({"byName": [1]})", "byName: item 1: expected Entry, got 1"},
    };
    for (const auto& [text, message] : refused) {
        EXPECT_THAT([&] { ReadLenient<Listing>(ParseJson(text)); }, ThrowsMessage<ArgumentError>(HasSubstr(message)));
    }
}

TEST_F(ContentTest, MembersMayDifferInLetterCaseWhenTheReaderIgnoresIt) {
    const Value json = ParseJson(R"({"VER": 5, "byname": {"a": {"Size": 7}}, "ratio": 0.5, "Ratio": 2})");
    const auto exact = ReadLenient<Listing>(json);
    // With exact matching, VER and byname count as unknown and are skipped, so ver keeps its
    // default of 3.
    EXPECT_EQ(std::tie(exact.ver, exact.ratio), std::tuple(3, 0.5f));
    EXPECT_TRUE(exact.byName.empty());

    auto anyCase = ReadLenient<Listing>(json, true);
    // Both ratio and Ratio now match the same field, and the later one in the file wins: 2
    // replaces 0.5.
    EXPECT_EQ(std::tie(anyCase.ver, anyCase.ratio), std::tuple(5, 2.0f));
    ASSERT_TRUE(anyCase.byName["a"]);
    // The flag also reaches nested records, since this entry spells its member Size.
    EXPECT_EQ(anyCase.byName["a"]->size, 7);
}

}  // namespace
}  // namespace kiln
