/*
 * Runs the engine inside a test process, without a real clock or display loop. The constructor
 * attaches a log listener, starts the stepped clock and opens an empty package in a temporary
 * directory; from then on time and frames advance only through `Step` and the methods built on it.
 * `Quit` ends it all once, whoever calls first, and the journal can still be read afterwards.
 */
#include "support/engine/engine.h"

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/base/files.h"
#include "platform/base/immortal.h"
#include "platform/device/application.h"
#include "platform/reflect/json.h"
#include "platform/scene/template.h"

namespace kiln::test {

// What the log listener writes, on whichever thread logs. The listener owns a share, so a message
// that comes after the engine's end still has a place to go. The mutex guards all the other
// fields.
struct Engine::Journal {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    bool keepsLines = true;
};

TempDirectory::TempDirectory() : m_Path(std::filesystem::temp_directory_path() / "zib-test-XXXXXX") {
    // Replaces the six X's inside `m_Path` itself, so the path is the real one only from here on.
    if (!mkdtemp(m_Path.data())) throw IoError("cannot make a temporary directory");
    AddOwnDirectory(m_Path);
}

TempDirectory::~TempDirectory() {
    Guarded([this] { RemoveTree(m_Path); });
}

Engine::Engine() : m_Journal(std::make_shared<Journal>()) {
    // Attached first, so that errors from the steps below are recorded as well.
    Log::AddListener([journal = m_Journal](std::string_view message, std::string_view, LogType type) {
        const std::scoped_lock lock(journal->mutex);
        if (journal->keepsLines) journal->lines.emplace_back(message);
        if (type != LogType::Log && type != LogType::Warning) journal->errors.emplace_back(message);
    });
    Time::UseSteppedClock(kStartUtc);
    CreateDirectories(m_Directory / "package/streaming");
    Application::Open(m_Directory / "package", m_Directory / "data");
}

Engine::~Engine() {
    Quit();
}

void Engine::Step(int frames, float delta) {
    for (int i = 0; i < frames; ++i) {
        Frame::Step(delta);
        if (m_Env) m_Env->Tick();
    }
}

void Engine::StepSeconds(float seconds) {
    // The small deduction absorbs rounding: half a second may divide to slightly over 30 frames,
    // which would round up to 31. A real fraction still counts, as 0.51 seconds is 30.6 frames and
    // takes 31.
    Step(CeilToInt(seconds / kFrame - 1e-3));
}

bool Engine::StepUntil(const Callback<bool()>& condition) {
    using namespace std::chrono_literals;
    constexpr double kPatience = 60;
    // Measured on the machine's clock, as the stepped one moves only with the frames below.
    const double deadline = Time::Machine() + kPatience;
    while (!condition()) {
        if (Time::Machine() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        Step(1, 0.001f);
    }
    return true;
}

void Engine::Quit() {
    // Marked before anything else happens, so that a call from a quit callback returns at once, as
    // does the destructor's after a test's `TearDown`.
    if (std::exchange(m_HasQuit, true)) return;
    Frame::Quit();
    // After the quit callbacks, which may still call into Lua.
    if (m_Env) m_Env->Close();
    ResetProcessState();
}

LuaEnv& Engine::Env() {
    if (!m_Env) m_Env = Make<LuaEnv>();
    return *m_Env;
}

Value Engine::Lua(std::string_view source) {
    const std::vector<Value> results = Env().DoString(source, "test");
    return results.empty() ? Value() : results.front();
}

std::string Engine::LuaError(std::string_view source) {
    try {
        // Only a `ScriptError` becomes a result; any other exception passes through to the test.
        Lua(source);
    } catch (const ScriptError& error) {
        return error.what();
    }
    return {};
}

Handle<GameObject> Engine::Spawn(std::string_view json, const Handle<Transform>& parent) {
    const Ref<GameObject> original = ReadTemplate(ParseJson(json), "test");
    const Handle<GameObject> copy = Instantiate(*original, parent);
    if (copy) copy->SetName(original->Name());
    return copy;
}

std::vector<std::string> Engine::Logged() const {
    const std::scoped_lock lock(m_Journal->mutex);
    return m_Journal->lines;
}

void Engine::KeepLines(bool keep) {
    const std::scoped_lock lock(m_Journal->mutex);
    m_Journal->keepsLines = keep;
}

std::vector<std::string> Engine::TakeErrors() {
    const std::scoped_lock lock(m_Journal->mutex);
    // Read and emptied under one lock, so an error logged meanwhile falls to this call or the
    // next, and is never lost.
    return std::exchange(m_Journal->errors, {});
}

}  // namespace kiln::test
