#pragma once

#include <string>

namespace kiln {

/// Feeds `Input` from a file of events, each with its frame; docs/content.md has the form.
class InputReplay {
public:
    /// The next frame is the file's frame 1. Throws `ContentError`, naming the file, the event and the field.
    static void Play(const std::string& path);

    /// For `Input`, once a frame.
    static void InjectDueEvents();
};

}  // namespace kiln
