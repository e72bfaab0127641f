#include "pack/checks/api_reference.h"

#include <regex>
#include <set>

#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/device/settings.h"
#include "platform/reflect/class.h"
#include "support/program/program.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

/// The differences between two folders, by file name.
std::vector<std::string> Differences(const std::string& wanted, const std::string& found) {
    std::vector<std::string> differences;
    for (const std::string& file : ListFiles(wanted)) {
        if (TryReadFile(JoinPath(found, file)) != ReadFile(JoinPath(wanted, file))) differences.push_back(file);
    }
    for (const std::string& file : ListFiles(found)) {
        if (!FileExists(JoinPath(wanted, file))) differences.push_back(file + ", which nothing describes any more");
    }
    return differences;
}

// What CI reads to keep the committed reference from falling behind the classes.
TEST(ApiReference, TheCommittedReferenceIsCurrent) {
    const kiln::test::TempDirectory directory;
    Process process = Process::OfPacker({"api", directory / "api", "--settings", directory / "settings.md"});
    ASSERT_EQ(process.Wait(), 0) << process.Output();
    EXPECT_THAT(Differences(directory / "api", ZIB_API_REFERENCE), IsEmpty())
        << "docs/api is not what the classes describe: run ./dev api, and commit what it changes";
    EXPECT_EQ(ReadFile(directory / "settings.md"), ReadFile(ZIB_SETTINGS_PAGE))
        << "docs/settings.md is not what the settings declare: run ./dev api, and commit what it changes";
}

TEST(ApiReference, ShowsOverloadsKindsInheritanceAndMembers) {
    const std::map<std::string, std::string> files = pack::ApiReference();
    EXPECT_THAT(files.at("TickMgr.md"),
                AllOf(HasSubstr("- `TickMgr.RegisterTick(tickFun: function, nType: EnumTickType)` → integer: "),
                      HasSubstr("- `TickMgr.RegisterTick(tickFun: function, interval: integer, nType: EnumTickType)` → "
                                "integer: ")));
    EXPECT_THAT(files.at("AppMain.md"), AllOf(HasSubstr("Derives from [Behaviour](Behaviour.md).\n"),
                                              HasSubstr("| `m_PauseGame` | boolean |  | "),
                                              HasSubstr("| `AppMain.Instance` | [AppMain](AppMain.md) | read-only")));
    // An object that a method or a property returns by reference or pointer shows as its class.
    EXPECT_THAT(files.at("Component.md"),
                AllOf(HasSubstr("| `gameObject` | [GameObject](GameObject.md) | read-only, property |"),
                      HasSubstr("| `transform` | [Transform](Transform.md) | read-only, property |")));
    // A step's vector defaults to what a template writer would type for it.
    EXPECT_THAT(files.at("step-kinds.md"), HasSubstr("| `PosOffset` | Vector3 | `{\"x\":0.0,\"y\":0.0,\"z\":0.0}` |"));
    EXPECT_THAT(files.at("EnumTickType.md"), HasSubstr("| `Once` |"));
    EXPECT_THAT(files.at("lua/AppMain.lua"),
                AllOf(testing::StartsWith("---@meta\n"), HasSubstr("---@class AppMain : Behaviour\n")));
    EXPECT_THAT(files.at("lua/EnumTickType.lua"), HasSubstr("---@enum EnumTickType\n"));
    EXPECT_THAT(files.at("lua/TickMgr.lua"),
                HasSubstr("---@overload fun(tickFun: function, interval: integer, nType: EnumTickType): integer\n"));
}

const kiln::Setting<std::vector<std::string>> kLanterns("test.lanterns", {"north", "south"}, "the lit | seats");

TEST(ApiReference, TheSettingsPageListsEachSettingsKindDefaultAndMeaning) {
    EXPECT_THAT(pack::SettingsPage(),
                AllOf(HasSubstr("| `test.lanterns` | string[] | `[\"north\",\"south\"]` | the lit \\| seats |\n"),
                      HasSubstr("| `sdk.appsFlyerDevKey` | string | `\"\"` | "),
                      HasSubstr("| `sdk.lawRegion` | integer | `0` | ")));
}

/// A class as a script writer meets it: what it is for, and what each member and argument means.
class Lantern final : public kiln::Object {
public:
    static void Describe(kiln::Class<Lantern>& type) {
        type.Summary("Lights one seat.\nIt goes out with its table.")
            .Field("brightness", &Lantern::brightness)
            .Doc("From 0 to 1; 1 | full")
            .Constant("kSeats", 4)
            .Constant("kName", "lantern")
            .Method("Light", &Lantern::Light)
            .Doc("Lights the seat's lantern.", {"cardUid: the card's id in this game", "seconds", "lit"})
            .Static("Count", [](int table) { return table; })
            .Extension("Dim", &Lantern::Dim)
            .Doc("Halves the light.", {"lantern", "by"})
            .Constructor<>();
    }

    bool Light(int cardUid, float seconds, bool& lit) { return lit = cardUid > 0 && seconds > 0; }
    static void Dim(kiln::Handle<Lantern> lantern, float by) { lantern->brightness /= by; }

    float brightness = 1;
};

KILN_CLASS(Lantern);

enum class Wick { Dry, Oiled };
KILN_ENUM(Wick, Dry, Oiled);
KILN_ENUM_SUMMARY(Wick, "How a lantern's wick burns.", "Oiled: burns twice as long | bright");

TEST(ApiReference, WritesTheMeaningsAndTheParametersNamesOfADescription) {
    const std::map<std::string, std::string> files = pack::ApiReference();
    EXPECT_THAT(
        files.at("Lantern.md"),
        AllOf(HasSubstr("# Lantern\n\nLights one seat.\nIt goes out with its table.\n\n"),
              HasSubstr("| `brightness` | number |  | From 0 to 1; 1 \\| full |\n"),
              HasSubstr("| `Lantern.kSeats` | integer | read-only, = 4 |  |\n"),
              HasSubstr("| `Lantern.kName` | string | read-only |  |\n"),
              HasSubstr("- `Lantern:Light(cardUid: integer, seconds: number)` → boolean, boolean `lit`: Lights the "
                        "seat's lantern.\n  - `cardUid`: the card's id in this game\n"),
              HasSubstr("- `Lantern.Count(arg1: integer)` → integer\n"),
              // An extension is called on its object with a colon, which passes the object as its first argument.
              HasSubstr("- `Lantern:Dim(by: number)`: Halves the light.\n"),
              HasSubstr("- `Lantern.Dim(lantern: Lantern, by: number)`: Halves the light.\n")));
    EXPECT_THAT(
        files.at("lua/Lantern.lua"),
        AllOf(HasSubstr("--- Lights one seat.\n--- It goes out with its table.\n---@class Lantern : Object\n"),
              HasSubstr("---@field brightness number From 0 to 1; 1 | full\n"), HasSubstr("---@field kName string\n"),
              HasSubstr("--- Lights the seat's lantern.\n---@param cardUid integer the card's id in this "
                        "game\n---@param seconds number\n---@return boolean\n---@return boolean lit\n"
                        "function Lantern:Light(cardUid, seconds) end\n"),
              HasSubstr("--- Halves the light.\n---@param by number\nfunction Lantern:Dim(by) end\n")));
    EXPECT_THAT(files.at("Wick.md"), AllOf(HasSubstr("| name | value | meaning |\n"), HasSubstr("| `Dry` | 0 |  |\n"),
                                           HasSubstr("| `Oiled` | 1 | burns twice as long \\| bright |\n")));
    EXPECT_THAT(files.at("lua/Wick.lua"),
                HasSubstr("--- How a lantern's wick burns.\n---@enum Wick\nWick = {\n    Dry = 0,\n"
                          "    --- burns twice as long | bright\n    Oiled = 1,\n}\n"));
    EXPECT_THROW(EnumInfo::Summarize<Wick>("How it burns.", "Wet: does not"), std::logic_error);
    EXPECT_THROW(EnumInfo::Summarize<Wick>("How it burns.", "Dry, no meaning"), std::logic_error);
    EXPECT_THAT(files.at("README.md"), AllOf(HasSubstr("## The card table\n\nThe seats, their hands and the pile"),
                                             HasSubstr("Start from [CardTableMgr](CardTableMgr.md).\n"),
                                             HasSubstr("- [Lantern](Lantern.md): Lights one seat.\n")));
}

/// Whether a class or enumeration page says what it is for before anything else.
bool HasSummary(const std::string& page) {
    const size_t start = page.find("\n\n");
    if (start == std::string::npos) return false;
    const std::string_view first = std::string_view(page).substr(start + 2);
    return !first.empty() && !first.starts_with("Derives from ") && !first.starts_with("## ") &&
           !first.starts_with("An enumeration;");
}

/// The members that a page lists without a line of meaning.
std::vector<std::string> Unexplained(const std::string& page) {
    static const std::regex call(R"(^- (`[^`]*`)( → [^:]*)?$)");
    static const std::regex row(R"(^\| (`[^`]*`) \|.*\|  \|$)");
    std::vector<std::string> names;
    for (const std::string_view line : Split(page, "\n")) {
        std::match_results<std::string_view::const_iterator> match;
        if (std::regex_match(line.begin(), line.end(), match, call) ||
            std::regex_match(line.begin(), line.end(), match, row))
            names.push_back(match[1]);
    }
    return names;
}

// A new script writer learns a class from its page and its annotations: each says what its class and each of its
// members are for, and no parameter is left as `arg1`. The scripts' gameplay interface is the exception to the names:
// `arg1` and `arg2` are the names of the arguments it hands on, in order, to the script function it calls. The members
// of a few enumerations are named so plainly (a key, a corner, an axis) that a line would only repeat the name.
TEST(ApiReference, EveryPageSaysWhatItsClassAndEachMemberAreForAndNamesEveryParameter) {
    const std::set<std::string> generatedPages = {"README.md", "step-kinds.md", "task-kinds.md"};
    const std::set<std::string> namedSo = {"StormCardMgr"};
    const std::set<std::string> plainMembers = {"KeyCode", "TextAnchor", "Axis"};
    const std::regex unnamed(R"(\barg[0-9]+:)");
    std::vector<std::string> faults;
    for (const auto& [file, text] : pack::ApiReference()) {
        const bool isLua = file.starts_with("lua/");
        const std::string name = file.substr(isLua ? 4 : 0, file.rfind('.') - (isLua ? 4 : 0));
        if (name == "Lantern" || name == "Wick" || generatedPages.contains(file)) continue;
        if (!isLua && !HasSummary(text)) faults.push_back(file + " has no summary");
        if (!namedSo.contains(name) && std::regex_search(text, unnamed))
            faults.push_back(file + " has an unnamed parameter");
        if (isLua || plainMembers.contains(name)) continue;
        for (const std::string& member : Unexplained(text)) faults.push_back(file + ": " + member + " has no meaning");
    }
    EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
}  // namespace zib::test
