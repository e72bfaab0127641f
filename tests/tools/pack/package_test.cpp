/*
 * Packs small content folders and checks either the files that come out or the text of the
 * refusal. Build runs BuildPackage and returns the package as a map from relative path to bytes,
 * while Refusal runs BuildCheckedPackage and returns the lines of the error it throws. Other cases
 * run the packer as a child process and compare its exit code and output. A case adds its content
 * first, then packs, and often also checks what a refused run leaves on disk.
 */
#include "pack/library/package.h"

#include "pack/checks/content_check.h"
#include "platform/base/files.h"
#include "platform/pack/script_encoding.h"
#include "platform/pack/zip_reader.h"
#include "platform/reflect/json.h"
#include "support/content/content.h"
#include "support/program/program.h"

namespace zib::test {
namespace {

using namespace kiln;
using namespace testing;
using kiln::Value;
using testing::Contains;
using testing::StartsWith;

class PackageTest : public ContentTest {
protected:
    // Packs the fixture's content into the directory called name and reads the result back, keyed
    // by path relative to it. Passing the same name twice packs over the earlier result, which the
    // tests on reuse and refusal depend on.
    ContentFiles Build(const std::string& name) {
        pack::BuildPackage(content.Folder(), Directory() / name);
        ContentFiles files;
        for (const std::string& file : ListFiles(Directory() / name))
            files[file] = ReadFile(Directory() / name + "/" + file);
        return files;
    }
};

TEST_F(PackageTest, ScriptsAloneGetAllThatStartUpNeeds) {
    content.Add({{"lua/UI/Main.lua", "return 1"},
                 {"streaming/settings.json", R"({"build.version": "12"})"},
                 {"streaming/patch_ver.txt", "4"}});
    ContentFiles package = Build("out");
    // The build version is the text "12" in the settings; it goes into ver.txt as it stands and
    // into game_config.json as the number 12.
    EXPECT_EQ(package["streaming/ver.txt"], "12");
    EXPECT_EQ(package["streaming/patch_ver.txt"], "4");
    EXPECT_EQ(ParseJson(package["streaming/game_config.json"])["game_version"], Value(12));

    // Added as lua/UI/Main.lua, the script is looked up in lower case below scripts/. The archive
    // holds it encoded and DecodeScript works in place, so decoding has to come before the
    // comparison.
    std::string script = ZipReader(Directory() / "out/streaming/package/scripts.fpk").Read("scripts/lua/ui/main.lua");
    DecodeScript(script);
    EXPECT_EQ(script, "return 1");
    // No asset was added, so the shader bundle has to come from the packer itself.
    EXPECT_TRUE(ZipReader(Directory() / "out/packs/assetbundles.zip")
                    .Contains("assets/assetpack/assets/res/shader.assetbundle"));
}

TEST_F(PackageTest, TheSameContentGivesTheSameBytesWhateverWasThereBefore) {
    // The prefab writes Assets/res/b.png for a file stored as Assets/Res/B.png, so the reference
    // resolves only if letter case is ignored. Skin.txt lies in the folder that the first bundle
    // takes and is also named by the second.
    content.Add(
        {{"Assets/Res/A.prefab", R"({"name": "@Assets/res/b.png"})"},
         {"Assets/Res/B.png", Content::Picture()},
         {"Assets/Res/Boss/C.txt", "c"},
         {"Assets/Res/Boss/Skin.txt", "d"},
         {"Assets/Res/Gone.txt", "gone"},
         {"bundles.json", R"({"dlc/boss/all": ["Assets/Res/Boss"], "skins/one": ["Assets/Res/Boss/Skin.txt"]})"}});
    // This first run packs Gone.txt too. Once the file is removed, "fresh" never sees it, so the
    // later run into "reused" can only equal "fresh" if nothing stays behind from here.
    Build("reused");
    RemoveFile(content.Folder() + "/Assets/Res/Gone.txt");
    ContentFiles package = Build("fresh");
    EXPECT_TRUE(Build("reused") == package);
    // The bundle dlc/boss/all becomes a file of its own below content_packs, while a skins/ bundle
    // is expected in an archive named after its first path part.
    EXPECT_THAT(package, IsSupersetOf({Key("content_packs/dlc/boss/all"), Key("packs/skins.zip")}));
    EXPECT_EQ(package["streaming/dlc_ver.json"], R"({"boss":2})");
}

TEST_F(PackageTest, BadContentNamesItsFileAndLeavesTheOldPackage) {
    // Each row holds the path of a bad file, its bytes and a detail that the message must contain
    // besides the path. The row for Assets/good.txt clashes with Assets/Good.txt by letter case
    // alone, so it needs a file system that tells the two apart.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Assets/Dangling.prefab", R"({"x": ["@Assets/Nowhere.png"]})", "Assets/Nowhere.png"},
        {"Assets/Dangling.mat", R"({"x": "@Assets/Nowhere.png"})", "Assets/Nowhere.png"},
        {"Assets/Cut.asset", R"({"x": )", ""},
        {"Assets/Good.txt.meta", "[", ""},
        {"Assets/Self.asset", R"({"x": "@Assets/Self.asset"})", "itself"},
        {"Assets/good.txt", "", "letter case"},
        {"bundles.json", R"({"assets/x": ["Assets/Goo"]})", "assets/goo"},
        {"bundles.json", R"({"../x": ["Assets/Good.txt"]})", "../x"},
    };
    // A text file may contain what looks like a reference to a missing asset: the build below has
    // to succeed, although the same reference is refused in a .prefab or a .mat.
    content.Add({{"Assets/Good.txt", "@Assets/Nowhere.png"}});
    const auto files = Build("out").size();
    for (const auto& [path, bytes, detail] : cases) {
        content.Add({{path, bytes}});
        // The build sits in a lambda because ThrowsMessage needs something it can call itself.
        // Both substrings must occur in the one message.
        EXPECT_THAT([&] { Build("out"); }, ThrowsMessage<ContentError>(AllOf(HasSubstr(path), HasSubstr(detail))));
        // The bad file goes away before the next row, which would otherwise fail because of this
        // one.
        RemoveFile(content.Folder() + "/" + path);
    }
    // The refused runs all aimed at the directory of the good package, so an unchanged number of
    // files shows that they neither emptied nor extended it.
    EXPECT_THAT(ListFiles(Directory() / "out"), SizeIs(files));
}

TEST_F(PackageTest, TheCheckedPackageNamesEveryMistakeInALineOfItsOwn) {
    // Each row gives a file, its bytes and the full line expected for it. The rows are packed
    // together in one run, so a mistake in one file must not hide those in the others. The
    // settings hold two mistakes and so need two rows; device.dpi is valid and gets no line.
    const std::tuple<const char*, const char*, const char*> mistakes[] = {
        {"Assets/Field.prefab", R"({"name": "W", "components": [{"type": "UIText", "fontSzie": 20}]})",
         R"(Assets/Field.prefab: node "W": UIText: UIText has no field "fontSzie" (did you mean "fontSize"?))"},
        {"Assets/Kind.prefab",
         R"({"children": [{"name": "C", "components": [{"type": "UIText", "fontSize": "big"}]}]})",
         R"(Assets/Kind.prefab: node "GameObject/C": UIText: fontSize: expected integer, got text)"},
        {"Assets/Member.prefab", R"({"name": "W", "components": [{"type": "UIText", "alignment": "Middle"}]})",
         R"(Assets/Member.prefab: node "W": UIText: alignment: TextAnchor has no member "Middle")"},
        {"Assets/Type.prefab", R"({"name": "W", "components": [{"type": "UITxet"}]})",
         R"(Assets/Type.prefab: node "W": there is no component "UITxet" (did you mean "UIText"?))"},
        {"Assets/Node.prefab", R"({"name": "W", "colour": "#FFF"})",
         R"(Assets/Node.prefab: node "W": a node has no "colour")"},
        {"Assets/Inside.prefab",
         R"({"name": "W", "components": [{"type": "UIMeta", "BindElements": ["#Nope:UIText"]}]})",
         R"(Assets/Inside.prefab: node "W": UIMeta: BindElements: item 1: there is no node "Nope")"},
        {"Assets/Asset.prefab", R"({"name": "W", "components": [{"type": "Image", "sprite": "@Assets/None.png"}]})",
         R"(Assets/Asset.prefab: node "W": Image: sprite: refers to "Assets/None.png", which does not exist)"},
        {"Assets/Data.mat", R"({"renderQueue": 3000, "colour": "#FFF"})",
         R"(Assets/Data.mat: Material has no field "colour" (did you mean "colors"?))"},
        {"streaming/settings.json", R"({"screen.widht": 1280, "screen.height": "tall", "device.dpi": 320})",
         R"(streaming/settings.json: there is no setting "screen.widht" (did you mean "screen.width"?))"},
        {"streaming/settings.json", "", R"(streaming/settings.json: "screen.height": expected integer, got text)"},
        {"lua/Broken.lua", "local = 1", "lua/Broken.lua:1: <name> expected near '='"},
        {"streaming/remote.json", "42", "streaming/remote.json: is no JSON object"},
    };
    // A valid loader keeps the complaint about a missing lua/Loader.lua out of the lines, which
    // are compared exactly.
    content.Add({{"lua/Loader.lua", "return function() return true end"}});
    std::set<std::string> expected;
    for (const auto& [path, bytes, line] : mistakes) {
        // A row with no bytes adds no file. It only expects one more line from a file that an
        // earlier row wrote, and adding it would overwrite that file.
        if (*bytes) content.Add({{path, bytes}});
        expected.insert(line);
    }
    try {
        pack::BuildCheckedPackage(content.Folder(), Directory() / "out");
        // Without this, a run that throws nothing would skip the comparison in the handler.
        ADD_FAILURE() << "packed";
    } catch (const ContentError& error) {
        // The message has one mistake per line. Comparing sets leaves the order open, but a line
        // too many fails as surely as a missing one.
        const auto lines = Split(error.what(), "\n");
        EXPECT_THAT(std::set<std::string>(lines.begin(), lines.end()), ContainerEq(expected));
    }
    EXPECT_FALSE(std::filesystem::exists(Directory() / "out"));
}

/// Names each line that `BuildCheckedPackage` refuses the content with.
std::set<std::string> Refusal(const std::string& content, const std::string& out, bool strict = false) {
    // Only ContentError is turned into lines; other exceptions reach the test and fail it.
    try {
        pack::BuildCheckedPackage(content, out, strict);
    } catch (const ContentError& error) {
        const auto lines = Split(error.what(), "\n");
        return {lines.begin(), lines.end()};
    }
    // Content that packs gives an empty set, and the warnings that BuildCheckedPackage returns are
    // dropped here.
    return {};
}

TEST_F(PackageTest, TreesFlowsAndTimelinesAreReadByTheClientsReadersAndEveryMistakeIsNamed) {
    std::string deep = R"({"tasks": {)";
    // Chains 257 inverters, t0 to t256, each with the next one as its child, and ends them with
    // the task t257. With t0 on level 1, t255 is on level 256 and t256 is the first one too deep.
    // Doubled braces give single ones after Format.
    for (int level = 0; level < 257; ++level)
        deep += Format(R"("t{0}": {{"kind": "Inverter", "children": ["t{1}"]}},)", level, level + 1);
    deep += R"("t257": {"kind": "Wait"}}})";
    // The misspelt kind of "turn" must not end the check of its file: "wait" has an unknown field
    // and a value of the wrong type, and "last" is checked although the root does not lead to it.
    content.Add({
        {"lua/Loader.lua", "return function() return true end"},
        {"Assets/Bot.tree", R"({"root": "turn", "tasks": {
            "turn": {"kind": "Sequnce", "children": ["wait"]},
            "wait": {"kind": "Wait", "secnds": 2, "seconds": "long"},
            "last": {"kind": "Selector", "children": ["wiat"]}}})"},
        {"Assets/Deep.tree", deep},
        {"Assets/Hit.flow", R"({"units": {
            "hit": {"kind": "CustomEvnt", "name": "Hit"},
            "add": {"kind": "SetVariable", "scope": "Graph", "name": "score", "defaults": {"inptu": 1}}}})"},
        {"Assets/Steps.asset", R"({"type": "TimelineScriptObject", "m_WrapMode": "Nonne", "m_Playable": {"tracks": [
            {"type": "GameplayTrack", "clips": [[0, 1, {"type": "PlayHeadEffectFrameAsset", "IsAddCrad": true}],
                                               [1, 1, {"type": "PlayHeadEffectFrameAsset", "PosOffset": "up"}]]}]}})"},
    });
    const std::set<std::string> refusal = Refusal(content.Folder(), Directory() / "out");
    EXPECT_THAT(
        refusal,
        IsSupersetOf({
            R"(Assets/Bot.tree: task "turn", field "kind": there is no kind of task named "Sequnce" (did you mean "Sequence"?))",
            R"(Assets/Bot.tree: task "wait", field "seconds": a number is wanted, not text)",
            R"(Assets/Bot.tree: task "wait", field "secnds": a task of kind "Wait" has no such field (did you mean "seconds"?))",
            R"(Assets/Bot.tree: task "last", field "children": there is no task named "wiat" (did you mean "wait"?))",
            R"(Assets/Deep.tree: task "t256": it lies deeper than 256 levels)",
            R"(Assets/Hit.flow: unit "hit", field "kind": there is no kind of unit named "CustomEvnt" (did you mean "CustomEvent"?))",
            R"(Assets/Hit.flow: unit "add", field "defaults": there is no value input keyed "inptu")",
            R"(Assets/Steps.asset: m_WrapMode: DirectorWrapMode has no member "Nonne" (did you mean "None"?))",
        }));
    // The way from m_Playable down to the clip is left open here; only the start of the line, an
    // item number and its end are fixed.
    EXPECT_THAT(refusal, Contains(AllOf(StartsWith("Assets/Steps.asset: m_Playable: "), HasSubstr("item 1: "),
                                        HasSubstr(R"(has no field "IsAddCrad" (did you mean "IsAddCard"?))"))));
    // Items are counted from 1. There is a single track, so "item 2" can only be the second clip.
    EXPECT_THAT(refusal, Contains(AllOf(StartsWith("Assets/Steps.asset: m_Playable: "), HasSubstr("item 2: "),
                                        HasSubstr("PosOffset: expected Vector3, got text"))));
    EXPECT_FALSE(std::filesystem::exists(Directory() / "out"));
}

TEST_F(PackageTest, ScriptsAndWindowsAreCheckedForWhatOnlyARunWouldShow) {
    content.Add({
        {"lua/Loader.lua", "require 'Game'\nrequire('string')\n-- require 'Old'\nreturn function() return true end"},
        {"lua/Game.lua", "local ok = pcall(require, 'Optional')\nrequire [[Gaem]]"},
        {"Assets/Shop.prefab",
         R"({"name": "Shop", "components": [{"type": "UIMeta", "BindElements": ["#A:UIText", "#B:UIText"]}],
            "children": [
              {"name": "A", "components": [{"type": "UIText", "BindMeta": "#", "m_UIBindInfo": [["a", 0, "Text"], ["a", 0, "Active"]]}]},
              {"name": "B", "components": [{"type": "UIText", "BindMeta": "#", "m_UIBindInfo": [["b", 0, "Text"]]}]}]})"},
        {"Assets/Table.prefab",
         R"({"name": "T", "rect": {}, "components": [{"type": "CardTableMgr", "DiscardPivot": "#"}]})"},
    });
    EXPECT_THAT(
        Refusal(content.Folder(), Directory() / "out"),
        IsSupersetOf({
            R"(lua/Game.lua:2: requires "Gaem", and lua/ has no such module (did you mean "Game"?))",
            R"(Assets/Shop.prefab: node "Shop/B": UIText: m_UIBindInfo: the key 0 of the meta "#" is bound by node "Shop/A" already)",
            R"(Assets/Table.prefab: node "T": CardTableMgr: "DiscardFlyPivot" must be set, and the template leaves it out)",
        }));
}

TEST_F(PackageTest, AScriptsPathThatNamesNoFileIsAWarningThatStrictPackingRefuses) {
    content.Add({{"lua/Loader.lua", "local path = 'Assets/Res/UI/Mian.prefab'\nreturn function() return true end"},
                 {"Assets/Res/UI/Main.prefab", R"({"name": "Main"})"}});
    const std::string warning =
        R"(lua/Loader.lua:1: "Assets/Res/UI/Mian.prefab" looks like the path of a content file, )"
        R"(and there is none (did you mean "Assets/Res/UI/Main.prefab"?))";
    // Without strict, the warning is returned and nothing is thrown, so the caller has to look at
    // the result to learn of it.
    EXPECT_THAT(pack::BuildCheckedPackage(content.Folder(), Directory() / "lenient"), ElementsAre(warning));
    // With strict, the same text comes as an error with "warning: " in front, followed by a line
    // that counts the warnings.
    EXPECT_THAT(
        Refusal(content.Folder(), Directory() / "strict", true),
        ContainerEq(std::set<std::string>{"warning: " + warning, "1 warning, and --strict fails packing on any"}));
    EXPECT_FALSE(std::filesystem::exists(Directory() / "strict"));

    // The program must treat --strict alike: it exits with 1 and puts its own name before the
    // line.
    Process process = Process::OfPacker({"package", "--strict", content.Folder(), Directory() / "program"});
    EXPECT_EQ(process.Wait(), 1);
    EXPECT_THAT(process.Output(), HasSubstr("zib-pack: warning: " + warning + "\n"));
}

TEST_F(PackageTest, TheProgramRefusesContentWithoutALoaderAndNamesEachProblem) {
    content.Add({{"lua/Main.lua", "return 1 +"}});
    Process process = Process::OfPacker({"package", content.Folder(), Directory() / "out"});
    EXPECT_EQ(process.Wait(), 1);
    // The whole output is compared, so the missing loader has to be reported first and must not
    // keep the syntax error in Main.lua from being found.
    EXPECT_EQ(process.Output(),
              "zib-pack: lua/Loader.lua: there is none, and the client starts by requiring it\n"
              "zib-pack: lua/Main.lua:1: unexpected symbol near <eof>\n");
}

TEST_F(PackageTest, ADirectoryThatIsNoPackageIsNotOverwritten) {
    content.Add({{"streaming/precious.txt", "mine"}});
    // The content itself is acceptable. What is refused is the target, hence IoError and not
    // ContentError.
    EXPECT_THROW(Build("content"), IoError);
    EXPECT_THAT(ListFiles(content.Folder()), ElementsAre("streaming/precious.txt"));
}

TEST_F(PackageTest, TheProgramRefusesABadCommandLineInOneLine) {
    const std::string out = Directory() / "out";
    const std::string here = Directory() / ".";
    // Each row pairs the arguments with a word that the complaint must contain.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "command"},
        {{"lint"}, "lint"},
        {{"package", Directory() / "absent", out}, "absent"},
        {{"package", here, out, "--loud"}, "--loud"},
        {{"patch", here}, "required"},
    };
    for (const auto& [arguments, message] : cases) {
        Process process = Process::OfPacker(arguments);
        // A bad command line exits with 2, whereas refused content exits with 1. The message tells
        // which row failed.
        EXPECT_EQ(process.Wait(), 2) << message;
        // MatchesRegex has to match the whole output, so a second line, such as a usage text,
        // would fail here.
        EXPECT_THAT(process.Output(), AllOf(MatchesRegex("zib-pack: [^\n]*\n"), HasSubstr(message)));
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace zib::test
