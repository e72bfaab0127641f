/*
 * Calls a real Java VM through the C++ wrappers and checks overload choice, conversion of values,
 * errors, beans, proxies and threads. Arguments travel as JavaValue, whose C++ type helps to pick
 * the Java method, and the type given to Call decides how the result is read. Java exceptions come
 * back as JavaError, while an exception thrown in a proxy's handler is reported as an engine error
 * and does not reach the Java caller.
 */
#include <clocale>
#include <thread>

#include "platform/base/files.h"
#include "platform/base/thread.h"
#include "platform/java/java_bean.h"
#include "platform/java/java_object.h"
#include "platform/java/java_proxy.h"
#include "platform/java/vm.h"
#include "support/engine/engine.h"

namespace kiln::test {
namespace {

using JavaTest = EngineTest;
using Text = std::optional<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Asks Java rather than the system, so a thread unknown to the VM has to be attached before it
// gets an answer.
std::string CurrentThreadName() {
    return JavaClass("java.lang.Thread").CallStatic<JavaObject>("currentThread").Call<std::string>("getName");
}

TEST_F(JavaTest, OverloadsAreChosenByTheArgumentsEachTime) {
    const JavaObject inner = JavaClass("java.lang.StringBuilder").New("in");
    const JavaObject builder = JavaClass("java.lang.StringBuilder").New(16);
    // The second round repeats the same calls, so a choice remembered for "append" from one
    // argument type must not be used for another.
    for (int round = 0; round < 2; ++round) {
        builder.Call("setLength", 0);
        // Each piece must meet its own overload: 0.1f taken as a double would print as
        // 0.10000000149011612, and the empty Text is a null String, printed as "null".
        const JavaValue pieces[] = {1, true, int64_t{1} << 40, 0.1f, 0.25, "x", inner, Text()};
        for (const JavaValue& piece : pieces) builder.Call("append", piece);
        EXPECT_EQ(builder.Call<std::string>("toString"), "1true10995116277760.10.25xinnull");
    }

    // remove(int) wins over remove(Object), and add(Object) takes a box.
    const JavaObject list = JavaClass("java.util.ArrayList").New();
    // The list is [1, 0]: removing index 0 gives back the element 1, whereas removing the object 0
    // would give a boolean.
    for (const int32_t number : {1, 0}) list.Call("add", number);
    EXPECT_EQ(list.Call<int32_t>("remove", 0), 1);
    // The int -1 is widened to long with its sign, hence sixteen digits.
    EXPECT_EQ(JavaClass("java.lang.Long").CallStatic<std::string>("toHexString", -1), "ffffffffffffffff");
    EXPECT_EQ(JavaClass("java.lang.Integer").GetStatic<int64_t>("MAX_VALUE"), INT32_MAX);

    // toString(int[]) among nine overloads: a null must keep its kind.
    EXPECT_EQ(JavaClass("java.util.Arrays").CallStatic<Text>("toString", std::optional<std::vector<int32_t>>()),
              "null");
    // An empty Text is a null String, and no overload of toString here takes one.
    EXPECT_THROW(JavaClass("java.util.Arrays").CallStatic("toString", Text()), JavaError);
}

TEST_F(JavaTest, ABoxStandsForItsPrimitiveAndANullNamesItsClass) {
    const JavaObject box = JavaClass("java.lang.Integer").CallStatic<JavaObject>("valueOf", 7);
    // Only max(int, int) and its wider kin exist; the box is unboxed.
    EXPECT_EQ(JavaClass("java.lang.Math").CallStatic<int32_t>("max", box, 3), 7);
    // Character.getName takes an int code point, so the box is opened here too; 7 is the control
    // character BEL.
    EXPECT_EQ(JavaClass("java.lang.Character").CallStatic<std::string>("getName", box), "BEL");

    // remove(Object) takes the box as it is, where remove(int) would take it for an index.
    const JavaObject list = JavaClass("java.util.ArrayList").New();
    for (const int32_t number : {5, 7}) list.Call("add", number);
    EXPECT_TRUE(list.Call<bool>("remove", box));
    EXPECT_EQ(list.Call<std::string>("toString"), "[5]");

    // String.valueOf has valueOf(Object) and valueOf(char[]): a bare null must not pick one, although Java would.
    const JavaClass text("java.lang.String");
    EXPECT_THAT([&] { text.CallStatic<std::string>("valueOf", JavaObject()); },
                ThrowsMessage<JavaError>(HasSubstr("ambiguous")));
    // A null that names its class picks the overload: Object gives "null", while "[C", Java's name
    // for char[], picks the one that fails on a null.
    EXPECT_EQ(text.CallStatic<std::string>("valueOf", JavaValue::Null("java.lang.Object")), "null");
    EXPECT_THROW(text.CallStatic<std::string>("valueOf", JavaValue::Null("[C")), JavaError);

    // A result that is not asked for is dropped, whatever its type.
    const JavaObject map = JavaClass("java.util.HashMap").New();
    // put gives back the former value, here null, and remove gives back the box; neither call asks
    // for a type, so neither result is converted.
    map.Call("put", "seat", box);
    map.Call("remove", "seat");
    EXPECT_TRUE(map.Call<bool>("isEmpty"));
}

TEST_F(JavaTest, TextsAndArraysCrossBothWays) {
    const JavaObject map = JavaClass("java.util.HashMap").New();
    // Stores the value in a Java map and reads it back as the same C++ type, so both directions of
    // the conversion have to agree.
    const auto echo = [&]<class T>(const T& value) {
        map.Call("put", 7, value);
        return map.Call<T>("get", 7);
    };
    // 3 + 1 + 4 bytes of UTF-8, with the length given because of the zero byte. JNI's own modified
    // UTF-8 writes both the zero and the last character differently. In Java's UTF-16 this is 1 +
    // 1 + 2 = 4 units.
    const std::string odd("牌\0🃏", 8);
    EXPECT_EQ(echo(odd), odd);
    EXPECT_EQ(map.Call<JavaObject>("get", 7).Call<int32_t>("length"), 4);
    EXPECT_EQ(echo(Text("")), "");
    // A null text stays apart from the empty one above.
    EXPECT_EQ(echo(Text()), std::nullopt);
    EXPECT_EQ(echo(JavaBytes{odd}).bytes, odd);
    EXPECT_THAT(echo(std::vector<int32_t>{-1, 2}), ElementsAre(-1, 2));
    EXPECT_THAT(echo(std::vector<int32_t>()), ElementsAre());
    // JNI promises room for just 16 local references, so a long array also tries how the elements'
    // references are handled.
    EXPECT_EQ(echo(std::vector<std::string>(1000, odd)), std::vector<std::string>(1000, odd));

    // The key set's class is not public.
    const auto keys = map.Call<JavaObject>("keySet").Call<std::vector<JavaObject>>("toArray");
    EXPECT_EQ(keys.at(0).Call<int32_t>("intValue"), 7);
}

TEST_F(JavaTest, FailuresBecomeExceptions) {
    const JavaClass integer("java.lang.Integer");
    // A result of the wrong type is refused rather than converted: valueOf gives an Integer where
    // a string is asked for, and getInteger gives null for a property that is not set. intValue
    // exists but is not static, so a static call does not find it.
    const std::pair<Action, std::string> cases[] = {
        {[&] { integer.CallStatic("parseInt", "x"); }, "NumberFormatException"},
        {[&] { integer.New("x"); }, "NumberFormatException"},
        {[&] { integer.CallStatic("parseInt", true); }, "NoSuchMethodException: java.lang.Integer.parseInt"},
        {[&] { integer.CallStatic("intValue"); }, "NoSuchMethodException"},
        {[&] { integer.GetStatic<int32_t>("NONE"); }, "NoSuchFieldException"},
        {[&] { integer.CallStatic<std::string>("valueOf", 1); }, "gave java.lang.Integer"},
        {[&] { integer.CallStatic<int32_t>("getInteger", "unset"); }, "gave null"},
        {[] { JavaClass("no.such\xFF.Class"); }, "ClassNotFoundException"},
        {[] { JavaProxy("java.lang.String").Make(); }, "not an interface"},
    };
    for (const auto& [call, message] : cases) EXPECT_THAT(call, ThrowsMessage<JavaError>(HasSubstr(message)));
    // Calling on an empty JavaObject is a different error from one that Java raised.
    EXPECT_THROW(JavaObject().Call("toString"), NullReferenceError);
}

struct PathRecord {
    Text name;
    // Starts as true, the opposite of what the test's relative path gives, so a getter that was
    // not called would show.
    bool absolute = true;
    std::string parentName;
    int32_t depth = -1;
};

// Turns the File that getParentFile returns into the text that the record's field holds.
std::string NameOf(const JavaObject& file) {
    return file.Call<std::string>("getName");
}

TEST_F(JavaTest, ABeanIsReadThroughTheGettersItsDescriptionLists) {
    const auto bean = JavaBean<PathRecord>()
                          .Get("getName", &PathRecord::name)
                          .Get("isAbsolute", &PathRecord::absolute)
                          .Get("getParentFile", &PathRecord::parentName, &NameOf);
    const PathRecord read = bean.Read(JavaClass("java.io.File").New("cards/red.json"));
    EXPECT_EQ(read.name, "red.json");
    EXPECT_FALSE(read.absolute);
    EXPECT_EQ(read.parentName, "cards");
    EXPECT_EQ(read.depth, -1) << "a field that no getter names keeps its default";
    // A null bean gives the record as made.
    EXPECT_EQ(bean.Read(JavaObject()).name, std::nullopt);
    EXPECT_TRUE(bean.Read(JavaObject()).absolute);
    // The mismatch between a String getter and an int field is found when a bean is read, not when
    // it is described.
    const auto wrong = JavaBean<PathRecord>().Get("getName", &PathRecord::depth);
    EXPECT_THAT([&] { wrong.Read(JavaClass("java.io.File").New("x")); },
                ThrowsMessage<JavaError>(HasSubstr("gave java.lang.String")));
}

TEST_F(JavaTest, AProxyTakesArgumentsReturnsResultsAndContainsExceptions) {
    const JavaObject list = JavaClass("java.util.ArrayList").New();
    for (const char* word : {"ccc", "a", "bb"}) list.Call("add", word);
    const auto byLength = [](const std::string& a, Text b) { return static_cast<int32_t>(a.size() - b->size()); };
    // The handler with two arguments, given last, is the one that serves: for "ccc" and "a" it
    // returns 3 - 1 = 2, which puts the shorter word first.
    list.Call("sort", JavaProxy("java.util.Comparator").On("compare", [] {}).On("compare", byLength).Make());
    EXPECT_EQ(list.Call<std::string>("toString"), "[a, bb, ccc]");

    const JavaObject failing =
        JavaProxy("java.util.function.IntSupplier").On("getAsInt", [] { throw Error("no"); }).Make();
    // The handler throws, so Java gets 0 and the error is kept for TakeErrors below.
    EXPECT_EQ(failing.Call<int32_t>("getAsInt"), 0);
    // No handler was given for equals; the proxy answers it by itself.
    EXPECT_TRUE(failing.Call<bool>("equals", failing));
    JavaProxy("java.lang.Runnable").Make().Call("run");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no"), HasSubstr("has no \"run\"")));
}

TEST_F(JavaTest, AProxyLivesWhileJavaHoldsItAndIsInertAfterTheQuit) {
    auto names = std::make_shared<std::vector<std::string>>();
    const std::weak_ptr watched = names;
    JavaObject thread =
        JavaClass("java.lang.Thread")
            .New(JavaProxy("java.lang.Runnable").On("run", [names] { names->push_back(CurrentThreadName()); }).Make(),
                 "theirs");
    // From here just the Java thread object holds the proxy, which must survive a collection
    // before it has run.
    JavaClass("java.lang.System").CallStatic("gc");
    thread.Call("start");
    // The handler runs on the Java thread, so the names may be read only after it has ended.
    thread.Call("join");
    EXPECT_THAT(*names, ElementsAre("theirs"));

    // The handler's copy is now the last owner of the names, and dropping the thread lets Java
    // collect the proxy with it. As gc is a mere request, it is repeated at each step until the
    // weak pointer expires.
    names.reset();
    thread = {};
    EXPECT_TRUE(StepUntil([&] {
        JavaClass("java.lang.System").CallStatic("gc");
        return watched.expired();
    }));

    // The call after Quit must return without running this handler.
    const JavaObject late = JavaProxy("java.lang.Runnable").On("run", [] { FAIL(); }).Make();
    Quit();
    late.Call("run");
}

TEST_F(JavaTest, ThreadsAttachUnderTheirOwnNamesAndDetachWhenTheyEnd) {
    std::array<JavaObject, 4> seen;
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] {
            // The name is set before the thread's first Java call, which attaches it under that
            // name.
            SetThreadName(Format("worker {0}", i));
            EXPECT_EQ(CurrentThreadName(), Format("worker {0}", i));
            // Each thread writes a slot of its own, so no lock is needed.
            seen[i] = JavaClass("java.lang.Thread").CallStatic<JavaObject>("currentThread");
        });
    }
    // Destroying a jthread joins it, so the slots are complete and the threads have ended. One
    // that had not detached would still count as alive in Java.
    threads.clear();
    for (const JavaObject& thread : seen) EXPECT_FALSE(thread.Call<bool>("isAlive"));
    EXPECT_EQ(CurrentThreadName(), "main");
}

TEST_F(JavaTest, FileNamesAreUtf8AndTheLocaleStays) {
    // Set before this test's first Java call, because a VM takes its encoding for file names from
    // the locale, and POSIX has no room for this name.
    setenv("LC_ALL", "POSIX", true);
    WriteFile(Directory() / "牌", "");
    EXPECT_TRUE(JavaClass("java.io.File").New(Directory() / "牌").Call<bool>("exists"));
    // A null locale only asks for the current one, which must still be "C".
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

TEST_F(JavaTest, AVmStartedOnAThreadOfItsOwnServesTheFirstCallAsOneStartedByIt) {
    setenv("LC_ALL", "POSIX", true);
    jni::StartInBackground();
    // The calling thread is "main" to Java although another thread started the VM.
    EXPECT_EQ(CurrentThreadName(), "main");
    WriteFile(Directory() / "牌", "");
    EXPECT_TRUE(JavaClass("java.io.File").New(Directory() / "牌").Call<bool>("exists"));
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    // Whatever the start needs for UTF-8 file names, the program's environment must read as it was
    // set.
    EXPECT_STREQ(std::getenv("LC_ALL"), "POSIX");
}

}  // namespace
}  // namespace kiln::test
