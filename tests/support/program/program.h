#pragma once

#include <map>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/engine/engine.h"

namespace zib::test {

/// One run of the real `zib` program, or of `zib-pack`. It is killed if it outlives this object.
class Process {
public:
    explicit Process(std::vector<std::string> arguments);
    static Process OfPacker(std::vector<std::string> arguments);
    Process(const Process&) = delete;
    ~Process();

    /// Both streams, so far. Lua's `print` comes through at once.
    std::string Output() const;
    /// False when the program has ended, or a generous time has passed, without that text.
    [[nodiscard]] bool WaitForOutput(std::string_view text);
    /// False when a generous time has passed.
    bool WaitUntil(const kiln::Callback<bool()>& condition);
    bool HasEnded();
    void Signal(int number) const;
    /// The exit status, or minus the signal that ended it. A program that hangs is killed.
    int Wait();

private:
    Process(const char* program, std::vector<std::string> arguments);

    kiln::test::TempDirectory m_Directory;
    pid_t m_Id = 0;
    std::optional<int> m_Status;
};

/// A package, made by the real packer, and a data directory that lasts from run to run.
///
///     Installation app({{"lua/Loader.lua", "return function() return true end"}});
///     EXPECT_EQ(app.Run().status, 0);
class Installation {
public:
    /// From paths in a content folder to their bytes.
    using Files = std::map<std::string, std::string>;

    struct Result {
        int status;
        std::string output;
    };

    /// The files of `sample/`, and where that is.
    static Files Sample();
    static std::string SampleFolder();

    explicit Installation(const Files& content);

    std::string Package() const { return m_Directory / "package"; }
    std::string Data() const { return m_Directory / "data"; }
    /// For a test's own files.
    const kiln::test::TempDirectory& Directory() const { return m_Directory; }

    /// Headless, with these further options.
    Process Start(std::vector<std::string> options = {}) const;
    Result Run(std::vector<std::string> options = {"--frames", "60"}) const;

private:
    kiln::test::TempDirectory m_Directory;
};

}  // namespace zib::test
