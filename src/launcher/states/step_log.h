#pragma once

#include <string>

#include "core/analytics/bi_log_helper.h"

namespace zib {

enum class BIZidareType { DL_GAMEVER_FILE = 1, DL_UPDATEVER_FILE, DL_DOWNLOAD_PATCH, APPLY_PATCH, CLAC_PATCH_MD5 };

/// Times one step of the launcher for analytics, from its making on.
class StepLog {
public:
    explicit StepLog(BIZidareType type) : m_Type(type) { Restart(); }

    void Restart() { m_Item = kiln::Make<BILoadingItem>(BITypeDefine::ZIDARE_LOG); }
    void Commit(bool isSucc, const std::string& reason = {}) const {
        m_Item->Commit(isSucc, reason, static_cast<int32_t>(m_Type));
    }

private:
    BIZidareType m_Type;
    kiln::Ref<BILoadingItem> m_Item;
};

}  // namespace zib
