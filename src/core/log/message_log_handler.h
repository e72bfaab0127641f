#pragma once

#include "core/singleton.h"
#include "platform/base/log.h"

namespace zib {

/// Stands in front of the engine's log and drops what is below `Debugger`'s level, whoever wrote it. The first use of
/// `Instance` installs it for good.
class MessageLogHandler final : public Singleton<MessageLogHandler>, public kiln::LogHandler {
public:
    static void Describe(kiln::Class<MessageLogHandler>& type);

    static bool IsLogTypePass(kiln::LogType type);

    MessageLogHandler();

    void Init();

    void LogFormat(kiln::LogType type, const kiln::Object* context, std::string_view format,
                   kiln::FormatArguments arguments) override;
    void LogException(const std::exception& exception, const kiln::Object* context) override;

private:
    kiln::LogHandler& m_DefaultLogHandler;
};

}  // namespace zib
