#include "resources/database/local_db.h"

#include "platform/reflect/class.h"

namespace zib {

void DBKDItem::Describe(kiln::Class<DBKDItem>& type) {
    type.Constructor<std::string, std::string>().Field("key", &DBKDItem::key).Field("data", &DBKDItem::data);
}

void DBRawItem::Describe(kiln::Class<DBRawItem>& type) {
    type.Constructor<>();
}

void Transaction::Describe(kiln::Class<Transaction>& type) {
    type.Method("TransactionID", &Transaction::TransactionID)
        .Method("Delete", &Transaction::Delete)
        .Method("Insert", &Transaction::Insert, {0})
        .Method("Replace", &Transaction::Replace)
        .Method("Update", &Transaction::Update);
}

void LocalDB::Describe(kiln::Class<LocalDB>& type) {
    type.StaticField("Inst", &Inst)
        .StaticField("TransactionHandleID", &TransactionHandleID)
        .StaticProperty("transactionHandleID", &NextTransactionHandle)
        .Method("SetDBRoot", &LocalDB::SetDBRoot)
        .Method("CreateDB", &LocalDB::CreateDB)
        .Method("OpenDB", &LocalDB::OpenDB)
        .Method("CloseDB", &LocalDB::CloseDB)
        .Method("DoTransaction", &LocalDB::DoTransaction)
        .Method("EnsureTable", &LocalDB::EnsureTable)
        .Method("QueryCount", &LocalDB::QueryCount)
        .Method("Query", &LocalDB::Query)
        .Method("QueryKey", &LocalDB::QueryKey)
        .Method("QueryKeyArray", &LocalDB::QueryKeyArray);
}

KILN_ENUM(DBErrorCode, OK, UNKNOW, CONFLICT, DUPLICATE, INDEX_CONSTRAINT);
KILN_CLASS(DBKDItem);
KILN_CLASS(DBRawItem);
KILN_CLASS(Transaction);
KILN_CLASS(LocalDB, kiln::Behaviour);

}  // namespace zib
