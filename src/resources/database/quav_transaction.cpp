/*
 * Gathers a transaction's writes as steps in call order and turns them into database records on
 * demand. The write methods touch no database and check nothing, so an item without a key is
 * accepted there and makes Snapshot throw later, which then hands out no partial list.
 */
#include "resources/database/quav_transaction.h"

#include "platform/reflect/class.h"

namespace zib {

using Kind = kiln::RecordChange::Kind;

void QuavTransaction::Delete(const std::string& table) {
    m_Actions.push_back({Kind::Clear, table, nullptr});
}

void QuavTransaction::Insert(const std::string& table, Item item, int /*fixedLength*/) {
    m_Actions.push_back({Kind::Insert, table, std::move(item)});
}

void QuavTransaction::Replace(const std::string& table, Item item) {
    m_Actions.push_back({Kind::Replace, table, std::move(item)});
}

void QuavTransaction::Update(const std::string& table, Item item) {
    m_Actions.push_back({Kind::Update, table, std::move(item)});
}

std::vector<kiln::RecordChange> QuavTransaction::Snapshot() const {
    std::vector<kiln::RecordChange> changes;
    changes.reserve(m_Actions.size());
    for (const auto& [kind, table, item] : m_Actions) {
        // A clear was stored with a null item, so it has to be told apart before the cast, which
        // would otherwise lead to the throw.
        if (kind == Kind::Clear) {
            changes.push_back({kind, table});
        } else if (const auto record = item.As<DBKDItem>()) {
            changes.push_back({kind, table, {record->key, record->data}});
        } else {
            throw kiln::ArgumentError("{0} has no key for the table \"{1}\"", item, table);
        }
    }
    return changes;
}

KILN_CLASS(QuavTransaction, Transaction);
KILN_SUMMARY(QuavTransaction,
             "A transaction on the local database: what it writes takes effect together, when it commits.");

}  // namespace zib
