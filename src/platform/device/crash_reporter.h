#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/callback.h"

namespace kiln {

/// A service that collects errors from the field. Any thread may record, and no method may log.
class CrashReporter {
public:
    /// At first a recorder that writes the reports of the latest run that had any, one JSON object a line, to
    /// "crash_reports.jsonl" in the internal directory.
    static std::shared_ptr<CrashReporter> Current();
    static void SetCurrent(std::shared_ptr<CrashReporter> reporter);

    virtual ~CrashReporter() = default;

    virtual std::string Name() const = 0;
    /// Checks, and where it can mends, what the service needs of the device. The callback comes on the main thread,
    /// perhaps inside this call, with what is missing; with the empty text when all is there.
    virtual void CheckDependencies(const Callback<void(const std::string& problem)>& onChecked) = 0;
    virtual void Initialize(bool uncaughtExceptionsAreFatal) = 0;
    /// The release that the reports belong to.
    virtual void SetVersion(const std::string& version) = 0;
    /// The player that the reports belong to.
    virtual void SetUserId(const std::string& userId) = 0;
    /// As one that was not fatal.
    virtual void RecordException(std::string_view message) = 0;
};

}  // namespace kiln
