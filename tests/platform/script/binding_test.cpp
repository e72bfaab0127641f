/*
 * Checks how C++ classes look from Lua and how Lua values look from C++. Player describes nearly
 * every kind of member: stored and plain fields, statics, overloads, an extension, callbacks, an
 * event and a routine. SetUp leaves an object and its component in the Lua globals go and p, and
 * the tests run scripts whose own asserts do much of the checking. C++ then reads the same objects
 * to confirm that both sides share one state. Later tests cover error texts, coroutines, handle
 * lifetime, warnings, module loading and the clock.
 */
#include "platform/reflect/async.h"
#include "platform/reflect/event.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

using testing::HasSubstr;

enum class Suit { Red = 1, Blue = 2 };

// A plain value with no base class. The default argument 0 lets a script leave out the points.
struct Score {
    static void Describe(Class<Score>& type) { type.StoredField("points", &Score::points).Constructor<int>({0}); }

    int points = 0;
};

class Player : public Behaviour {
public:
    static void Describe(Class<Player>& type) {
        // The forms of Pick differ in the type or number of their arguments, and each returns a
        // word that tells which was chosen. In Split, x is purely a result, while InOut(2) marks
        // y, counting from 0, as an argument as well as a result.
        type.StoredField("suit", &Player::suit)
            .StoredField("scores", &Player::scores)
            .StoredField("onWin", &Player::onWin)
            .Field("byName", &Player::byName)
            .Field("nickname", &Player::nickname)
            .Field("id", &Player::id)
            .Field("onTurn", &Player::onTurn)
            .StaticField("count", &count)
            .Static("Pick", [](int) { return "integer"; })
            .Static("Pick", [](float) { return "number"; })
            .Static("Pick", [](const std::string&) { return "text"; })
            .Static("Pick", [](int, int) { return "two"; })
            .Static("Pick", [](Player&) { return "player"; })
            .Static("Add", [](int a, int b) { return a + b; }, {10})
            .Static("Join", [](std::string_view format, Arguments rest) { return FormatValues(format, rest); })
            .Static("Split", [](Vector2 v, float& x, float& y) { x = v.x, y += v.y; })
            .InOut(2)
            .Static("Sum", [](const std::vector<int>& list) { return std::accumulate(list.begin(), list.end(), 0); })
            .Static("Later", [] { return Promise<int>::Resolved(7); })
            .Static("Apply", [](const Callback<int(int)>& f) { return f(20) + 1; })
            .Extension("Shout",
                       [](GameObject& object, const std::string& end) { return std::string(object.Name()) + end; })
            .Method("Count", &Player::Count);
    }

    // Waits before it counts, so starting it adds nothing and each later frame adds one: from 0,
    // three frames give 3.
    Routine Count() {
        for (;; ++count) co_await NextFrame();
    }

    static inline int count = 0;
    Suit suit = Suit::Red;
    std::vector<Score> scores;
    std::map<std::string, int> byName;
    std::optional<std::string> nickname;
    int64_t id = 0;
    Callback<int(int)> onTurn;
    Event<int> onWin;
};

// Describes nothing itself, so whatever a script reaches through it is inherited from Player.
class Champion final : public Player {};

KILN_ENUM(Suit, Red, Blue);
KILN_CLASS(Score);
KILN_CLASS(Player, Behaviour);
KILN_CLASS(Champion, Player);

class BindingTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The component is a Champion held through a handle to its base, so the tests also cover
        // access through a derived class.
        player = Lua("go = GameObject('Ann') p = go:AddComponent(Champion) return p").As<Handle<Player>>();
    }

    Handle<Player> player;
};

TEST_F(BindingTest, FieldsAndStaticsAreReadAndWritten) {
    // The largest integer would lose digits if it passed through a floating-point number, and the
    // zero byte would cut a text handled as a C string. A write to Champion.count must show in
    // Player.count, as there is one static. Reading an unknown field gives nil.
    Lua(R"(
        assert(p.suit == Suit.Red and p.nickname == nil and p.unknown == nil)
        p.suit, p.nickname, p.id, Champion.count = Suit.Blue, 'a\0b', math.maxinteger, 3
        assert(p.id == math.maxinteger and p.nickname == 'a\0b' and Player.count == 3)
    )");
    EXPECT_EQ(player->suit, Suit::Blue);
    // The length is given because the literal alone would end at its zero byte.
    EXPECT_EQ(player->nickname, std::string("a\0b", 3));
}

TEST_F(BindingTest, ArgumentsChooseTheOverloadAndFillTheParameters) {
    // The text '5' stays text and is not turned into a number. Add(1) uses the default, 1 + 10 =
    // 11. In Split the Vector3 loses its z, so x is 1 and y is 10 + 2 = 12. Shout works both with
    // a colon and as a static that takes the object first.
    Lua(R"(
        assert(Player.Pick(5) == 'integer' and Player.Pick(5.5) == 'number' and Player.Pick('5') == 'text')
        assert(Player.Pick(1, 2) == 'two' and Player.Pick(p) == 'player')
        assert(Player.Add(1) == 11 and Player.Add(1, 2) == 3)
        assert(Player.Join('{0}-{1:F1}-{2}', 'a', 2.25, true) == 'a-2.3-True')
        local x, y = Player.Split(Vector3(1, 2, 3), 10)
        assert(x == 1 and y == 12)
        assert(Player.Sum({1, 2, 3}) == 6 and go:Shout('!') == 'Ann!' and Player.Shout(go, '?') == 'Ann?')
    )");
}

TEST_F(BindingTest, AnObjectShowsItsClassAndKeepsOneIdentity) {
    // Finding p under the table key shows that one object has one Lua value, even when it is
    // looked up by its base class. The comparisons with io.stdout, a userdata from elsewhere, go
    // both ways, since either operand may supply the comparison. A destroyed object counts as null
    // but still gives its id.
    Lua(R"(
        local seen = {[p] = true}
        assert(seen[go:GetComponent('Player')] and p:GetType() == Champion and go:GetComponent('Nothing') == nil)
        assert(io.stdout ~= go and go ~= io.stdout)
        local transform = go.transform
        assert(go:AddComponent(RectTransform) == transform)
        transform.sizeDelta = {4, 6}
        assert(transform.rect.size == Vector2(2, 3) * 2)
        local id = p:GetInstanceID()
        Object.DestroyImmediate(go)
        assert(p:IsNull() and p:GetInstanceID() == id)
    )");
    Step();
    EXPECT_THAT(LuaError("return p.suit"), HasSubstr("destroyed"));
}

TEST_F(BindingTest, VectorsAreMadeAndSetFromAnyArguments) {
    // Missing components become 0. A field of type Vector2 accepts a Vector2, a Vector3 whose z is
    // dropped, or a plain table of two numbers.
    Lua(R"(
        local v = Vector2(1, 2.5)
        assert(v.x == 1 and v.y == 2.5 and Vector2(3).y == 0 and Vector2() == Vector2.zero)
        assert(Color(1, 0.5, 0, 1).g == 0.5 and Vector3(1, 2) == Vector3(1, 2, 0))
        local rect = go:AddComponent(RectTransform)
        rect.sizeDelta = Vector2(4, 6)
        rect.anchoredPosition = Vector3(7, 8, 9)
        rect.pivot = {0, 1}
        assert(rect.sizeDelta == Vector2(4, 6) and rect.anchoredPosition == Vector2(7, 8) and rect.pivot.y == 1)
    )");
    EXPECT_THAT(LuaError("return Vector2(1, 'x')"), HasSubstr("Vector2: argument 2: expected number, got text"));
    // A Color also consists of numbers, but it is not taken for a vector.
    EXPECT_THAT(LuaError("go.transform.localPosition = Color(1, 1, 1, 1)"), HasSubstr("expected Vector3, got Color"));
}

TEST_F(BindingTest, ListsMapsAndRecordsAreLiveViews) {
    // Assigning one past the end appends, and a table with the right keys becomes a Score. Since
    // second is a view and not a copy, writing 5 changes the list itself, and the total is 1 + 5 +
    // 9 = 15.
    Lua(R"(
        scores = p.scores
        scores:Add(Score(1))
        scores[2] = {points = 2}
        second = scores[2]
        second.points = 5
        p.byName.ann = 9
        local total = 0
        for _, score in ipairs(scores) do total = total + score.points end
        for name, value in pairs(p.byName) do total = total + value end
        assert(total == 15 and #scores == 2 and p.byName.Count == 1)
    )");
    // Index 2 in Lua is index 1 here.
    EXPECT_EQ(player->scores.at(1).points, 5);
    // The view is left pointing at an element that no longer exists, so reading it must raise an
    // error instead of touching freed memory.
    player->scores.clear();
    EXPECT_THAT(LuaError("return second.points"), HasSubstr("outside"));
}

TEST_F(BindingTest, FunctionsAreStoredComparedAndCalledFromCoroutines) {
    // The stored callback must come back as the same Lua function, since RemoveListener also
    // depends on recognising it: the second Invoke adds nothing and wins stays 2. Apply called
    // inside a coroutine gives 20 * 2 + 1 = 41. An error raised in Then is passed on to Catch.
    Lua(R"(
        local function double(n) return n * 2 end
        p.onTurn = double
        assert(p.onTurn == double and coroutine.wrap(function() return Player.Apply(double) end)() == 41)
        wins = 0
        local function count(n) wins = wins + n end
        p.onWin:AddListener(count)
        p.onWin:Invoke(2)
        p.onWin:RemoveListener(count)
        p.onWin:Invoke(2)
        Player.Later():Then(function(n) error('got ' .. n, 0) end):Catch(function(message) caught = message end)
        assert(wins == 2 and caught:find('got 7'))
        p:StartRoutine(p:Count())
    )");
    EXPECT_EQ(player->onTurn(4), 8);
    Step(3);
    EXPECT_EQ(Player::count, 3);
    // The other direction: a C++ lambda put in the same field is callable from Lua.
    player->onTurn = [](int n) { return -n; };
    EXPECT_EQ(Lua("return p.onTurn(3)"), -3);
}

// The environment puts its own resume, wrap and close in place of the standard ones; scripts see no difference.
TEST_F(BindingTest, CoroutinesResumeWrapAndCloseAsTheStandardOnesDo) {
    // The expected 'test:19: test:16:' counts lines of this script, the first being the empty one
    // after the opening bracket, so adding or removing lines above them changes it. The result of
    // failing() goes through a local because a tail call would lose the caller's line. Variables
    // marked close must be closed both when the coroutine fails and when it is closed while
    // suspended.
    Lua(R"(
        local co = coroutine.create(function(a) local b = coroutine.yield(a + 1) return b * 2 end)
        assert(select('#', coroutine.resume(co, 1)) == 2 and select(2, coroutine.resume(co, 5)) == 10)
        local ok, message = coroutine.resume(co)
        assert(not ok and message == 'cannot resume dead coroutine')

        local counter = coroutine.wrap(function() for i = 1, 2 do coroutine.yield(i, -i) end end)
        local first, negative = counter()
        assert(first == 1 and negative == -1 and counter() == 2)

        closed = {}
        local function closer(name) return setmetatable({}, {__close = function() table.insert(closed, name) end}) end
        local failing = coroutine.wrap(function()
            local held <close> = closer('wrapped')
            coroutine.yield()
            error('inside')
        end)
        failing()
        ok, message = pcall(function() local nothing = failing() return nothing end)
        assert(not ok and message:find('^test:19: test:16: inside$') and not pcall(failing), message)

        local suspended = coroutine.create(function() local held <close> = closer('closed') coroutine.yield() end)
        coroutine.resume(suspended)
        assert(coroutine.close(suspended) and coroutine.status(suspended) == 'dead')
        assert(closed[1] == 'wrapped' and closed[2] == 'closed')
        assert(coroutine.resume(coroutine.running()) == false)
    )");
    for (const char* name : {"resume", "wrap", "close"}) {
        // The error has to give the function's standard name, not that of the replacement.
        EXPECT_THAT(LuaError(Format("coroutine.{0}(1)", name)), HasSubstr(Format("bad argument #1 to '{0}'", name)));
    }
}

TEST_F(BindingTest, ErrorsNameClassMethodAndArgument) {
    // Each source is a single line, so positions read test:1. The value 1 << 40 is 1099511627776,
    // too large for an int. The last three cases cross between C++ and Lua: a yield that cannot
    // pass through a C++ call, an error that keeps its traceback, and endless recursion that must
    // end in an error and not a crash.
    const std::pair<const char*, const char*> cases[] = {
        {"Player.Add('1')", "test:1: Player.Add: argument 1: expected integer, got text"},
        {"Player.Add(1, 1 << 40)", "argument 2: 1099511627776 is outside -2147483648..2147483647"},
        {"Player.Add(0/0)", "argument 1: expected integer, got NaN"},
        {"Player.Sum({1, {}})", "argument 1: item 2: expected integer, got table"},
        {"Player.Pick({})", "Player.Pick: no form takes (table)"},
        {"Player.Shout(nil)", "expected GameObject, got nil"},
        {"p.Count(go)", "called on GameObject, not on a Player"},
        {"p.Count(io.stdout)", "a method is called with a colon"},
        {"p.unknown = 1", "Champion.unknown: there is no such field"},
        {"Object.Destroy(Player.Later())", "Object.Destroy: a ScriptPromise cannot be destroyed"},
        {"coroutine.wrap(Player.Apply)(coroutine.yield)", "Player.Apply: attempt to yield across"},
        {"Player.Apply(function() error('inner') end)", "inner\nstack traceback:"},
        {"local function f() return Player.Apply(f) end f()", "overflow"},
    };
    for (const auto& [source, message] : cases) EXPECT_THAT(LuaError(source), HasSubstr(message)) << source;
}

TEST_F(BindingTest, HandlesMayBeDroppedOnAnyThreadAndOutliveTheEnvironment) {
    // The inner table is held weakly in Lua, so the C++ handle is all that keeps it alive.
    auto dropped = Lua("weak = setmetatable({{}}, {__mode = 'v'}) return weak[1]").As<Table>();
    // Joined before the collection below, so the handle is certainly gone by then, although
    // another thread let go of it.
    std::thread([&] { dropped = nullptr; }).join();
    Lua("collectgarbage() assert(weak[1] == nil)");

    // Lets a script close the environment that is running it. The call in progress still finishes
    // and returns 1, and later calls through the surviving handle give nil.
    SetGlobal("close", Action([this] { Env().Close(); }));
    const auto function = Lua("return function() close() return 1 end").As<Function>();
    EXPECT_EQ(function.Call(), 1);
    EXPECT_TRUE(function.Call().IsNil());
}

TEST_F(BindingTest, WarningsReachTheLogOnceTurnedOn) {
    // Warnings are off at first, and '@on' and '@off' are switches, not messages. The three pieces
    // of one call are joined into a single line.
    Lua("warn('unheard') warn('@on') warn('heard ', 'in ', 'pieces') warn('@off') warn('unheard')");
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("Lua warning: heard in pieces")));
    EXPECT_THAT(Logged(), testing::Not(testing::Contains(HasSubstr("unheard"))));
}

TEST_F(BindingTest, RequireAsksTheLoaders) {
    // Receives the module name as written, dot included, and returns source text, or nothing when
    // it does not know the module. The value that the source returns is what require gives back.
    Env().AddLoader([](const std::string& module) -> std::optional<std::string> {
        if (module == "UI.Main") return "return 42";
        return std::nullopt;
    });
    EXPECT_EQ(Lua("return require 'UI.Main'"), 42);
    EXPECT_THAT(LuaError("require 'Other'"), HasSubstr("no loader has 'Other'"));
}

// The standard library's clock would move with the machine while the frames are stepped.
TEST_F(BindingTest, OsTimeOsDateAndTheRandomSeedReadTheEnginesClock) {
    const int64_t start = test::Engine::kStartUtc / 1000;
    // Has to be the first number drawn, so that it still reflects the starting seed. Seeding again
    // with the start time in seconds must then repeat it.
    const Value first = Lua("return math.random(1 << 40)");
    EXPECT_EQ(Lua(Format("math.randomseed({0}) return math.random(1 << 40)", start)), first);
    // Moves the clock on by 100 seconds, the 100'000 milliseconds added below.
    Step(100, 1);
    const int64_t seconds = (test::Engine::kStartUtc + 100'000) / 1000;
    EXPECT_EQ(Lua("return os.time()"), seconds);
    EXPECT_EQ(Lua("return os.time(nil)"), seconds);
    EXPECT_EQ(Lua("return os.date('!%Y-%m-%d %H:%M:%S')"), DateTime{seconds * 1000}.ToString("yyyy-MM-dd HH:mm:ss"));
    // A time that is passed in is used as it is, so 3600 seconds is one o'clock in UTC.
    EXPECT_EQ(Lua("return os.date('!%H', 3600)"), "01");
    // Taking the difference of two local times cancels the machine's time zone and leaves one
    // hour.
    EXPECT_EQ(Lua("return os.time({year = 2026, month = 1, day = 1, hour = 12}) - os.time({year = 2026, month = 1, "
                  "day = 1, hour = 11})"),
              3600);
}

}  // namespace
}  // namespace kiln
