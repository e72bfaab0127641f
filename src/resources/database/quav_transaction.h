#pragma once

#include <string>
#include <vector>

#include "platform/store/database.h"
#include "resources/database/local_db.h"

namespace zib {

class QuavTransaction final : public Transaction {
public:
    int32_t TransactionID() const override { return m_TransactionHandleID; }
    void Delete(const std::string& table) override;
    void Insert(const std::string& table, Item item, int fixedLength) override;
    void Replace(const std::string& table, Item item) override;
    void Update(const std::string& table, Item item) override;

    /// The steps with their items as they are now, for another thread to commit. Throws for an item without a key.
    std::vector<kiln::RecordChange> Snapshot() const;

private:
    struct Step {
        kiln::RecordChange::Kind kind;
        std::string table;
        Item item;
    };

    std::vector<Step> m_Actions;
    const int32_t m_TransactionHandleID = LocalDB::NextTransactionHandle();
};

}  // namespace zib
