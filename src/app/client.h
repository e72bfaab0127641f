#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zib {

struct ClientOptions {
    std::string package;
    std::string data;
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<float> fixedDelta;
    /// Where UTC starts, in milliseconds since 1970, with `fixedDelta`; the machine's UTC without.
    std::optional<int64_t> clock;
    /// Empty for none, as is `screenshot`.
    std::string input;
    std::string screenshot;
    /// Fails a run in which an error or an exception was logged, however it ended.
    bool strict = false;
};

/// Fills the slots and loads the boot scene, whose entry object takes over with the next frame. The application must
/// be open.
void Boot();

/// The client's whole life: boots, runs frames until something asks for the end, and quits. Throws when it cannot
/// begin, and after the quit when start-up had not finished or, with `strict`, when an error was logged; the message
/// says what happened.
void RunClient(const ClientOptions& options);

}  // namespace zib
