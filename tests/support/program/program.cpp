/*
 * Runs the real programs as child processes, on packages made for the test. A `Process` owns one
 * child: the constructor spawns it with its output going to a file, `HasEnded` collects its status
 * once, and the destructor kills and collects what still runs. An `Installation` writes its files
 * to a folder and builds a package from it. `Start` passes that package on the command line, and
 * `Run` also waits for the end.
 */
#include "support/program/program.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pack/library/package.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/reflect/json.h"

namespace zib::test {

using namespace kiln;
using namespace std::chrono_literals;

Process::Process(std::vector<std::string> arguments) : Process(ZIB_PROGRAM, std::move(arguments)) {}

Process Process::OfPacker(std::vector<std::string> arguments) {
    return Process(ZIB_PACK_PROGRAM, std::move(arguments));
}

Process::Process(const char* program, std::vector<std::string> arguments) {
    // The program's name goes in as the first argument before the pointers are taken, since an
    // insertion afterwards could move the strings. The list must end with a null pointer.
    arguments.insert(arguments.begin(), program);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string output = m_Directory / "output";
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // The actions run in the order in which they were added, so the output file is already open
    // here and both streams share it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawn(&m_Id, program, &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw IoError("cannot start {0}", program);
}

Process::~Process() {
    Signal(SIGKILL);
    Wait();
}

std::string Process::Output() const {
    return ReadFile(m_Directory / "output");
}

// `HasEnded` is asked before the output is read, so the last words of a finished process are not
// missed. The text counts even if the process has ended since; false means that it ended or time
// ran out without it.
bool Process::WaitForOutput(std::string_view text) {
    WaitUntil([&] { return HasEnded() || Contains(Output(), text); });
    return Contains(Output(), text);
}

void Process::Signal(int number) const {
    // Once the status has been collected, the system may give the id to another process.
    if (!m_Status) kill(m_Id, number);
}

// A process that outlasts the patience of `WaitUntil` is killed and waited for again, so a hang
// shows as -9.
int Process::Wait() {
    while (!WaitUntil([this] { return HasEnded(); })) Signal(SIGKILL);
    return *m_Status;
}

bool Process::HasEnded() {
    int status = 0;
    // An exit code is kept as it is and a fatal signal as its negative: exit 3 gives 3, SIGKILL
    // gives -9. A child can be collected only once, hence the check of `m_Status` first.
    if (!m_Status && waitpid(m_Id, &status, WNOHANG) == m_Id)
        m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return m_Status.has_value();
}

bool Process::WaitUntil(const Callback<bool()>& condition) {
    constexpr double kPatience = 120;
    const double deadline = Time::Machine() + kPatience;
    // The condition is tested before the deadline, so one that already holds succeeds without a
    // sleep.
    while (!condition()) {
        if (Time::Machine() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

Installation::Files Installation::Sample() {
    Files files;
    for (const std::string& path : ListFiles(SampleFolder())) files[path] = ReadFile(JoinPath(SampleFolder(), path));
    files.erase("streaming/remote.json");  // A developer may be serving patches there.
    return files;
}

std::string Installation::SampleFolder() {
    return ZIB_SAMPLE;
}

Installation::Installation(const Files& content) {
    const std::string folder = m_Directory / "content";
    CreateDirectories(folder);
    for (const auto& [path, bytes] : content) WriteFile(folder + '/' + path, bytes);

    // The launcher wants far more free space than it uses, and more than a small machine may have.
    const std::string settingsPath = folder + "/streaming/settings.json";
    const auto settings = ParseJson(TryReadFile(settingsPath).value_or("{}")).As<Table>();
    // A value that the test put into its own settings is kept.
    if (settings["device.freeDiskMegabytes"].IsNil()) settings.Set("device.freeDiskMegabytes", 1000);
    WriteFile(settingsPath, ToJson(settings));
    // Comes last, because the package is built from what the folder holds now.
    pack::BuildPackage(folder, Package());
}

Process Installation::Start(std::vector<std::string> options) const {
    options.insert(options.begin(), {"--package", Package(), "--data", Data(), "--headless"});
    return Process(std::move(options));
}

Installation::Result Installation::Run(std::vector<std::string> options) const {
    Process process = Start(std::move(options));
    const int status = process.Wait();
    // The output is read only after the end, so it is complete.
    return {status, process.Output()};
}

}  // namespace zib::test
