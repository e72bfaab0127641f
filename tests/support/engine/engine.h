#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/scene/game_object.h"
#include "platform/script/lua_env.h"

namespace kiln::test {

/// A directory that is removed with this object.
class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::string& Path() const { return m_Path; }
    std::string operator/(std::string_view relative) const { return Format("{0}/{1}", m_Path, relative); }

private:
    std::string m_Path;
};

/// The engine as a test or a benchmark drives it: an empty package and data directory, a stepped clock, frames on
/// demand, and Lua. It quits the engine when it ends.
class Engine {
public:
    static constexpr float kFrame = 1.0f / 60;
    /// 2024-03-09 15:04:05.006 UTC, where the clock starts.
    static constexpr int64_t kStartUtc = 1'709'996'645'006;

    Engine();
    virtual ~Engine();

    void Step(int frames = 1, float delta = kFrame);
    /// Steps frames of `kFrame` until that much time has passed.
    void StepSeconds(float seconds);
    /// For what other threads and sockets do: steps frames of a millisecond, each taking at least that long, until the
    /// condition holds. False after 60 real seconds.
    [[nodiscard]] bool StepUntil(const Callback<bool()>& condition);
    /// Sends the quit callbacks and destroys the scene, once.
    void Quit();

    /// Runs Lua and returns its first result. Throws `ScriptError`, so `assert` in Lua fails the test.
    Value Lua(std::string_view source);
    /// The message of the error that the source raises; empty when it raises none.
    std::string LuaError(std::string_view source);
    void SetGlobal(std::string_view name, const Value& value) { Env().Globals().Set(name, value); }
    /// Made on first use.
    virtual LuaEnv& Env();

    /// Instantiates a template's JSON form, under the name that it has there.
    Handle<GameObject> Spawn(std::string_view json, const Handle<Transform>& parent = {});

    /// Holds "package" and "data".
    const TempDirectory& Directory() const { return m_Directory; }

    /// What has been logged so far, by any thread, while the engine keeps lines.
    std::vector<std::string> Logged() const;
    /// Whether `Logged` gets the lines logged from now on, as it does from the start; errors are kept for `TakeErrors`
    /// either way. A benchmark's engine keeps no lines: they would take memory with each.
    void KeepLines(bool keep);
    /// Errors and exceptions since the last call.
    std::vector<std::string> TakeErrors();

private:
    struct Journal;

    TempDirectory m_Directory;
    std::shared_ptr<Journal> m_Journal;
    Ref<LuaEnv> m_Env;
    bool m_HasQuit = false;
};

/// The fixture for most tests. An error that is logged and not taken with `TakeErrors` fails the test.
template <std::derived_from<Engine> Driver>
class Fixture : public testing::Test, public Driver {
protected:
    void TearDown() override {
        this->Quit();
        EXPECT_THAT(this->TakeErrors(), testing::IsEmpty()) << "unexpected errors were logged";
    }
};

using EngineTest = Fixture<Engine>;

MATCHER_P(IsNear, expected, "is within 0.001 of " + ToText(expected)) {
    *result_listener << ToText(arg);
    return glm::distance(arg, expected) < 1e-3f;
}

}  // namespace kiln::test

namespace kiln {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << value.KindName() << ' ' << value.ToString();
}

template <class T, bool kOwning>
void PrintTo(const BasicReference<T, kOwning>& reference, std::ostream* out) {
    *out << reference.ToString();
}

}  // namespace kiln
