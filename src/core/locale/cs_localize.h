#pragma once

#include <string>

#include "platform/base/async/routine.h"
#include "platform/base/strings.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// The launcher's texts, which are needed before any script runs. Main thread only.
class CSLocalize {
public:
    /// A streaming asset: {"EN": {"key": "text"}, ...}
    static constexpr char LocalizePath[] = "Languages.txt";

    static void Describe(kiln::Class<CSLocalize>& type);

    /// Ends also when the file is missing, or is malformed; the latter is logged.
    static kiln::Routine LoadLocalizeData();
    /// In the current language, else in English, else the language's code followed by the key.
    static std::string localize(const std::string& key);

private:
    static inline kiln::TextMap<kiln::TextMap<std::string>> DictLocalize;
};

}  // namespace zib
