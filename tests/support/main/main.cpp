// The client is full of process-wide state, so every test gets a process of its own. CTest names one test at a time;
// when a filter matches several, this program starts itself once for each.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/settings.h"

// The Java VM takes segmentation faults on purpose and never frees its memory.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0:detect_stack_use_after_return=0";
}

// libzip converts file times, under a lock of the C library that the sanitizer cannot see.
// Nor does it see the guards of the static variables in the web server's library.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libzip.so\ncalled_from_lib:libcpp-httplib.so\n";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

namespace {

bool PassesAlone(const std::string& test) {
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + test;
    std::string brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::FILE* const output = std::tmpfile();
    for (int stream : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&actions, fileno(output), stream);

    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, arguments[0], &actions, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    std::rewind(output);
    for (int c = 0; status != 0 && (c = std::fgetc(output)) != EOF;) std::putchar(c);
    std::fclose(output);
    if (status != 0) std::printf("FAILED %s (wait status %d)\n", test.c_str(), status);
    return status == 0;
}

/// Steps in once the filter has been applied, before any test has run.
class Isolator final : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        if (all.test_to_run_count() <= 1) return;
        int failed = 0;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                if (test.should_run()) failed += !PassesAlone(std::string(suite.name()) + "." + test.name());
            }
        }
        std::printf("%d passed, %d failed\n", all.test_to_run_count() - failed, failed);
        std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

/// Code under test that ends the process with the status of success must not make its test pass.
void RefuseEarlyExit() {
    if (!testing::UnitTest::GetInstance()->current_test_info()) return;
    std::fputs("FAILED: the process ended in the middle of a test\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    kiln::Settings::Set("java.checkJni", true);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolator);
    std::atexit(&RefuseEarlyExit);
    return RUN_ALL_TESTS();
}
