#include <cmath>
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/client.h"
#include "platform/base/clock.h"
#include "platform/base/strings.h"
#include "platform/device/application.h"
#include "platform/java/vm.h"
#include "platform/script/lua_env.h"

namespace {

constexpr int kUsageStatus = 2;

int Fail(const char* reason, int status = EXIT_FAILURE) {
    std::fprintf(stderr, "zib: %s\n", reason);
    return status;
}

std::string CheckAboveZero(const std::string& text) {
    const auto number = kiln::ParseNumber<float>(text);
    return number && std::isfinite(*number) && *number > 0 ? "" : text + " is not a number above 0";
}

std::string CheckTime(const std::string& text) {
    return kiln::DateTime::ParseUtc(text) ? "" : text + " is not a time such as 2026-01-01T00:00:00Z";
}

void DeclareOptions(CLI::App& parser, zib::ClientOptions& options) {
    // Required, but asked after parsing: the parser would say so before it names an unknown option.
    parser.add_option("--package", options.package, "The package, as zib-pack makes it (required)")->type_name("DIR");
    parser.add_option("--data", options.data, "Where the client keeps what it writes (required)")->type_name("DIR");
    parser.add_flag("--headless", options.headless, "Run without a window");
    parser.add_option("--frames", options.frames, "Quit after that many frames")->check(CheckAboveZero);
    CLI::Option* const fixedDelta =
        parser
            .add_option("--fixed-delta", options.fixedDelta, "Let every frame count as that long, however fast it runs")
            ->type_name("SECONDS")
            ->check(CheckAboveZero);
    parser
        .add_option_function<std::string>(
            "--clock",
            [&options](const std::string& text) { options.clock = kiln::DateTime::ParseUtc(text)->milliseconds; },
            "With --fixed-delta, let UTC start at that moment rather than the machine's")
        ->type_name("TIME")
        ->check(CheckTime)
        ->needs(fixedDelta);
    parser.add_option("--input", options.input, "Replay pointer and key events")->type_name("FILE");
    parser.add_option("--screenshot", options.screenshot, "Save the last frame")
        ->type_name("FILE.png")
        ->check([](const std::string& path) { return path.ends_with(".png") ? "" : path + " does not end in .png"; });
    parser.add_flag("--strict", options.strict, "End with status 1 when any error was logged");
    parser.set_version_flag("--version", "zib " ZIB_VERSION);
}

void OnQuitSignal(int number) {
    // Scripts run on the main thread, and only there can they be interrupted.
    if (gettid() != getpid()) {
        tgkill(getpid(), getpid(), number);
        return;
    }
    kiln::Application::Quit();
    kiln::LuaEnv::InterruptScripts();
}

void QuitOnSignals() {
    // Asked once beforehand, so that the handler finds the flag made and only has to set it.
    kiln::Application::IsQuitRequested();
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, &OnQuitSignal);
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

// The Java VM takes segmentation faults on purpose and never frees its memory.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0:detect_stack_use_after_return=0";
}

int main(int argc, char** argv) {
    zib::ClientOptions options;
    CLI::App parser("The Zib client.", "zib");
    DeclareOptions(parser, options);
    try {
        parser.parse(argc, argv);
        for (const char* name : {"--package", "--data"}) {
            if (parser.get_option(name)->empty()) throw CLI::RequiredError(name);
        }
    } catch (const CLI::Success& help) {
        return parser.exit(help);
    } catch (const CLI::Error& error) {
        return Fail(error.what(), kUsageStatus);
    }

    QuitOnSignals();
    // Beside the window and the first frames; the first call into Java waits for it.
    kiln::jni::StartInBackground();
    try {
        zib::RunClient(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
