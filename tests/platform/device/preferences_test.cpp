/*
 * Checks that an application under test counts as playing, and that preferences set from Lua can
 * be read back from their file after a quit, even when its end is cut off.
 */
#include "platform/device/preferences.h"

#include "platform/base/files.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

using PreferencesTest = test::EngineTest;

TEST_F(PreferencesTest, AnOpenedApplicationIsPlaying) {
    EXPECT_EQ(Lua("return Application.isPlaying"), true);
}

TEST_F(PreferencesTest, AnyBytesSurviveAQuitAndDamageLosesOnlyWhatFollowsIt) {
    Lua(R"(Preferences.SetInt('a', -5) Preferences.SetFloat('b', 0.1) Preferences.SetString('c\n', '\0:\255\n'))");
    Quit();
    const std::string path = Directory() / "data/preferences";
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetFloat("b"), 0.1f);
    // The length of 4 is given because a plain C string would end at the leading zero byte.
    EXPECT_EQ(Preferences::GetString("c\n"), std::string("\0:\xFF\n", 4));
    EXPECT_EQ(Preferences::GetString("a", "other kind"), "other kind");

    const std::string whole = ReadFile(path);
    // Two missing bytes spoil the entry at the end, "c\n", while "a" before it is still read.
    WriteFile(path, whole.substr(0, whole.size() - 2));
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("a"), -5);
    EXPECT_FALSE(Preferences::HasKey("c\n"));
}

}  // namespace
}  // namespace kiln
