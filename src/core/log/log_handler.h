#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/log/log_files.h"
#include "platform/base/log.h"
#include "platform/scene/component.h"

namespace zib {

/// While it is enabled, mirrors the engine's log into the directory "Log" by way of the worker, and forwards errors and
/// exceptions to crash reporting. It begins once the entry object is awake.
class LogHandler final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<LogHandler>& type);

    /// Empty when there is no instance.
    static std::string logFilePath();
    /// Appends the line "Flush" to the current file, and returns all its lines.
    std::vector<std::string> ReadAllLog() const;

    static inline kiln::Handle<LogHandler> Inst;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Shared with the listener and the queued writes, which other threads run and which may outlive the component.
    std::shared_ptr<LogFiles> m_Files;
    kiln::Log::Listener m_Listener;
};

}  // namespace zib
