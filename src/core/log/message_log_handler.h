#pragma once

#include "platform/base/log.h"

namespace zib {

/// Stands in front of the engine's log and drops what is below `Debugger`'s level, whoever wrote it.
class MessageLogHandler final : public kiln::LogHandler {
public:
    /// Installs the filter, for good, on first use.
    static MessageLogHandler& Instance();
    static bool IsLogTypePass(kiln::LogType type);

    void Init();

    void LogFormat(kiln::LogType type, const kiln::Object* context, std::string_view format,
                   kiln::FormatArguments arguments) override;
    void LogException(const std::exception& exception, const kiln::Object* context) override;

private:
    MessageLogHandler();

    kiln::LogHandler& m_DefaultLogHandler;
};

}  // namespace zib
