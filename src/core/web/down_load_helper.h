#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace zib {

/// Fetches a URL into a file. A failure is only logged, and leaves no file: the caller looks whether there is one.
class DownLoadHelper final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<DownLoadHelper>& type);

    /// Does nothing when the file is there already.
    static kiln::Routine DownLoad(std::string url, std::string filePath);
    static kiln::Routine HttpDownload(std::string url, std::string filePath);
    /// Writes the file, and then does `Verify`.
    static void Save2Local(std::string_view data, const std::string& filePath);
    /// Removes a file that does not hold `data`, because `DownLoad` would take it for good ever after.
    static void Verify(std::string_view data, const std::string& filePath);
};

}  // namespace zib
