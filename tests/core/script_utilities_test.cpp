#include "core/config/build_config.h"
#include "platform/base/bytes/codec.h"
#include "platform/device/settings.h"
#include "support/core/core.h"

namespace zib {
namespace {

using namespace kiln;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

class ScriptUtilities : public test::CoreTest {
protected:
    struct Case {
        std::string_view expression;
        Value expected;
    };

    /// Stands for a script error.
    const Value kRaises = "raises";

    void ExpectResults(std::initializer_list<Case> cases) {
        for (const auto& [expression, expected] : cases) {
            const Value actual = Lua(Format(
                "local ok, result = pcall(function() return {0} end) if ok then return result end return 'raises'",
                expression));
            EXPECT_EQ(actual, expected) << expression;
        }
    }
};

TEST_F(ScriptUtilities, Texts) {
    ExpectResults({
        {"Utilities.TryParseInt(' -12 ')", -12},
        {"Utilities.TryParseInt('12a') + Utilities.TryParseInt('3000000000')", 0},
        {"Utilities.SafeParseFloat(' 1,234.5 ')", 1234.5},
        {"Utilities.SafeParseFloat('.5-')", -0.5},
        {"Utilities.SafeParseFloat('2.5 - ')", -2.5},
        {"Utilities.SafeParseFloat('- 2.5')", kRaises},
        {"Utilities.SafeParseFloat('-1-')", kRaises},
        {"Utilities.SafeParseFloat('1e3')", kRaises},
        {"Utilities.SafeParseFloat(nil)", 0},
        {"Utilities.LongNum2Str(-1)", "18446744073709551615"},
        {"Utilities.IsIPValid('fe80::1') and Utilities.IsIPValid('10.0.0.1')", true},
        {"Utilities.IsIPValid('10.0.0.256') or Utilities.IsIPValid('host')", false},
        {"Utilities.TotalSeconds(DateTime.UtcNow)", kStartUtc / 1000},
        {"GameUtil.GetMD5('abc')", "900150983CD24FB0D6963F7D28E17F72"},
        {"Utilities.GetStringMD5('a牌') == GameUtil.GetMD5('a?'):lower()", true},
        {"Utilities.GetStringMD5('😀牌') == GameUtil.GetMD5(('?'):rep(3)):lower()", true},
    });
    EXPECT_THAT(TakeErrors(), ElementsAre("!!! SafeParseFloat str == null"));
}

TEST_F(ScriptUtilities, TheTwoDecompressorsTakeDifferentFormats) {
    ExpectResults({
        {"Utilities.ZipUnCompressStringToString(Utilities.CompressGZip('round trip'))", "round trip"},
        {"Utilities.ZipUnCompressStringToString('H4sIAAAAAAACA3u/e//T9l3PO3sATc1FywkAAAA=')", "出牌"},
        {"Utilities.ZipUnCompressStringToString('bm8gZ3ppcA==')", kRaises},
        {R"(Utilities.ZipUnCompressBytesToString('\x78\x9c\x2b\x4a\x2d\xc8\x49\xac\x04\x00\x08\xea\x02\x8e'))",
         "replay"},
        {"Utilities.ZipUnCompressBytesToString(Utilities.CompressGZipBytes('gzip'))", ""},
    });
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Zip Uncompress Fail: ")));
}

TEST_F(ScriptUtilities, NeitherDecompressorInflatesPastItsLimit) {
    constexpr size_t kLimit = 1 << 20;
    Settings::Set("inflate.limitMegabytes", 1);
    SetGlobal("full", Compress(std::string(kLimit, 'x'), Wrapping::Zlib));
    SetGlobal("over", Compress(std::string(kLimit + 1, 'x'), Wrapping::Zlib));
    Lua("zipped, zippedOver = Utilities.CompressGZip(('x'):rep(1 << 20)), Utilities.CompressGZip(('x'):rep((1 << 20) + "
        "1))");
    ExpectResults({
        {"#Utilities.ZipUnCompressStringToString(zipped)", kLimit},
        {"#Utilities.ZipUnCompressBytesToString(full)", kLimit},
        {"select(2, pcall(Utilities.ZipUnCompressStringToString, zippedOver)):find('more than 1048576 bytes') ~= nil",
         true},
        {"Utilities.ZipUnCompressBytesToString(over)", ""},
    });
    EXPECT_THAT(TakeErrors(), ElementsAre("Zip Uncompress Fail: the data inflates to more than 1048576 bytes"));
}

TEST_F(ScriptUtilities, DamagedInputFailsAndNeverCrashes) {
    SetGlobal("deep", std::string(100'000, '[') + std::string(100'000, ']'));
    Lua("zipped = Utilities.CompressGZip(('x'):rep(1000))");
    ExpectResults({
        {"Utilities.ZipUnCompressStringToString('not base64 at all!')", kRaises},
        {"Utilities.ZipUnCompressStringToString(zipped:sub(1, 16))", kRaises},
        {"Utilities.ZipUnCompressStringToString(zipped:sub(1, -6) .. 'AAAA')", kRaises},
        {R"(Utilities.ZipUnCompressStringToString(Utilities.CompressGZip('a\xff\xc3')))", "a\uFFFD\uFFFD"},
        {R"(Utilities.ZipUnCompressBytesToString('\x78\x9c\x2b\x4a'))", ""},
        {R"(Utilities.ZipUnCompressBytesToString('\x78\x9c\x2b\x4a\x2d\xc8\x49\xac\x04\x00\x08\xea\x02\x8f'))", ""},
        {"EncryptUtil.DecryptXXTEA('@@@@', 'key')", kRaises},
        {"EncryptUtil.DecryptXXTEA(EncryptUtil.EncryptXXTEA('abcdefgh', 'key'):sub(1, 8), 'key')", kRaises},
        {"next(LuaJsonUtil.ParserJson(deep)) == nil", true},
        {"next(LuaJsonUtil.ParserJson('{\"a\":' .. deep .. '}')) == nil", true},
        {R"(next(LuaJsonUtil.ParserJson('{"a": "\xff\xfe"}')) == nil)", true},
        {R"(next(LuaJsonUtil.ParserJson('{"a": "\\ud800"}')) == nil)", true},
    });
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("incomplete"), HasSubstr("check"), HasSubstr("nested too deeply"),
                            HasSubstr("nested too deeply"), HasSubstr("ill-formed UTF-8"), HasSubstr("surrogate")));
}

TEST_F(ScriptUtilities, Disguises) {
    Lua("secret = 'QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6' publishedId = "
        "EncryptUtil.EncryptRoleId('10AZ-x')");
    ExpectResults({
        {"EncryptUtil.EncryptXXTEA('Hello World! 你好，中国！', '1234567890') == secret", true},
        {"EncryptUtil.DecryptXXTEA(secret, '1234567890')", "Hello World! 你好，中国！"},
        {"EncryptUtil.DecryptXXTEA(EncryptUtil.EncryptXXTEA('x', ('k'):rep(20)), ('k'):rep(16))", "x"},
        {"EncryptUtil.DecryptXXTEA(secret, 'another key')", kRaises},
        {"EncryptUtil.DecryptXXTEA('AAAAAA==', 'key')", kRaises},
        {"publishedId", "ZIBXE2C-x"},
        {"EncryptUtil.DecryptRoleId(publishedId)", "10AZ-x"},
        {"EncryptUtil.DecryptRoleId('10AZ') .. EncryptUtil.EncryptRoleId('')", ""},
    });
    CClientVersion::g_RemoteChannel = "dev";
    Lua("all = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ'");
    ExpectResults({
        {"EncryptUtil.DecryptRoleId(EncryptUtil.EncryptRoleId(all)) == all", true},
        {"EncryptUtil.DecryptRoleId(publishedId) == '10AZ-x'", false},
    });
}

TEST_F(ScriptUtilities, UrlsAreStampedUnlessTheyAreLocalOrExcepted) {
    Lua("Extensions.URL_EXCEPTIONS = {'https://127.0.0.2'}");
    const std::string ticks = ToText(638'455'934'450'060'000 + (DateTime::Local().milliseconds - kStartUtc) * 10'000);
    ExpectResults({
        {"Extensions.MakeTimestampURL('http://127.0.0.1/a')", "http://127.0.0.1/a?timestamp=" + ticks},
        {"Extensions.MakeTimestampURL('https://127.0.0.1/a?b')", "https://127.0.0.1/a?b&timestamp=" + ticks},
        {"Extensions.MakeTimestampURL('https://127.0.0.2/me.png')", "https://127.0.0.2/me.png"},
        {"Extensions.MakeTimestampURL('/data/a')", "/data/a"},
    });
}

TEST_F(ScriptUtilities, IdsLastUntilTheyAreCleared) {
    EXPECT_THAT(Lua("return Utilities.GetNewGUID()").ToString(),
                MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    Lua(R"(
        local app, client = Utilities.GetAppTimeUUID(), GameUtil.GetClientUID()
        assert(app == Utilities.GetAppTimeUUID() and client == GameUtil.GetClientUID())
        Utilities.ClearAppTimeUUID()
        Preferences.DeleteKey("APPLICATION_UNIQUE_ID")
        assert(app ~= Utilities.GetAppTimeUUID() and client ~= GameUtil.GetClientUID())
    )");
}

TEST_F(ScriptUtilities, RandomNumbersRepeatWithTheirSeedAndReachBothEnds) {
    Lua(R"(
        local function draw(seed)
            ZibPlayMathUtils.InitRandomSeed(seed)
            local drawn = {}
            for i = 1, 100 do drawn[i] = ZibPlayMathUtils.RandomIntRange(1, 3) end
            return table.concat(drawn)
        end
        assert(draw(7) == draw(7) and draw(7) ~= draw(8))
        assert(draw(7):find("^[123]+$") and draw(7):find("1") and draw(7):find("3"))
        assert(not pcall(ZibPlayMathUtils.RandomIntRange, 2, 1))
        assert(Utilities.GetUniformRandomRange(1) == 0 and Utilities.GetUniformRandomRange(-5) == 0)
    )");
}

TEST_F(ScriptUtilities, JsonBecomesPlainTables) {
    Lua(R"(
        local t = LuaJsonUtil.ParserJson('{"id": 9007199254740993, "no": null, "list": [1.0, null, {"ok": true}]}')
        assert(type(t) == "table" and t.id == 9007199254740993 and t.no == nil)
        assert(math.type(t.list[1]) == "float" and t.list[2] == nil and t.list[3].ok == true)
        assert(LuaJsonUtil.ParserJson("") == nil)
        for _, other in ipairs {"[1]", "7", "{broken", "{}", '{"a": 1,\n "b": }', '{"token": "s3cr3t'} do
            assert(next(LuaJsonUtil.ParserJson(other)) == nil)
        end

        local copy = LuaJsonUtil.ParserJsonFromDict(t)
        assert(copy.list ~= t.list and copy.list[3].ok)
        t.list[2] = t
        assert(type(LuaJsonUtil.ParserJsonFromDict(t)) == "table")
    )");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(StartsWith("[LuaJsonUtil]ParserJson: not JSON: parse error at line 1, column 2"),
                            StartsWith("[LuaJsonUtil]ParserJson: not JSON: parse error at line 2, column 7"),
                            // A text cut short in a value shows nothing of the value.
                            AllOf(HasSubstr("at line 1, column 18"), Not(HasSubstr("s3cr3t"))),
                            HasSubstr("nested too deeply")));
}

TEST_F(ScriptUtilities, HullsHaveOnlyTheCorners) {
    Lua(R"(
        function hull(...)
            local numbers, points, corners = {...}, {}, {}
            for i = 1, #numbers, 2 do points[#points + 1] = Vector2(numbers[i], numbers[i + 1]) end
            for i, p in ipairs(Melkman(points):GetTubaoPoint()) do corners[i] = ("%g,%g"):format(p.x, p.y) end
            return table.concat(corners, " ")
        end
    )");
    ExpectResults({
        {"hull(1,1, 2,2, 0,0, 0,1, 2,0, 1,0, 0,2, 2,2)", "0,2 0,0 2,0 2,2 0,2"},
        {"hull(0,0, 1,0, -2,0, -1,0, 0,3)", "-2,0 1,0 0,3 -2,0"},
        {"hull(0,0, 1,1)", kRaises},
        {"hull(0,0, 1,1, 3,3, 2,2)", kRaises},
        {"hull(0,0, 0,0, 1,2, 2,1)", kRaises},
        {"hull(0,0, 0/0,1, 1,2)", kRaises},
    });
}

TEST_F(ScriptUtilities, TheRentedBufferIsShared) {
    Lua(R"(
        local manager = BufferRentManager.Instance
        manager:Rent():Write(BufferRentManager.MAX_SIZE - 2, "ab")
        local buffer = manager:Rent()
        assert(#buffer == 4194304 and buffer:Read(#buffer - 3, 3) == "\0ab")
        assert(not pcall(buffer.Write, buffer, #buffer - 1, "ab") and not pcall(buffer.Read, buffer, -1, 1))
        manager:DisposeBuffer()
        assert(manager:Rent() ~= buffer)
    )");
}

}  // namespace
}  // namespace zib
