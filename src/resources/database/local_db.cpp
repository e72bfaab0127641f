#include "resources/database/local_db.h"

#include "platform/reflect/class.h"

namespace zib {

void DBKDItem::Describe(kiln::Class<DBKDItem>& type) {
    type.Summary("A record.")
        .Constructor<std::string, std::string>()
        .Doc({"itsKey", "itsData"})
        .Field("key", &DBKDItem::key)
        .Field("data", &DBKDItem::data);
}

void DBRawItem::Describe(kiln::Class<DBRawItem>& type) {
    type.Summary("A record without fields. Having no key, it fails the transaction that it is part of.")
        .Constructor<>();
}

void Transaction::Describe(kiln::Class<Transaction>& type) {
    type.Summary(
            "Collects steps that take effect together. An item is a `DBKDItem` or a `DBRawItem`; it is read when a "
            "commit of the transaction starts, not when the step is recorded.")
        .Method("TransactionID", &Transaction::TransactionID)
        .Method("Delete", &Transaction::Delete)
        .Doc("Removes every record of the table.", {"table"})
        .Method("Insert", &Transaction::Insert, {0})
        .Doc("`fixedLength` is room to reserve for the record, which a database may ignore.",
             {"table", "item", "fixedLength"})
        .Method("Replace", &Transaction::Replace)
        .Doc({"table", "item"})
        .Method("Update", &Transaction::Update)
        .Doc("Does nothing when no record has that key.", {"table", "item"});
}

void LocalDB::Describe(kiln::Class<LocalDB>& type) {
    type.Summary(
            "The local database as the scripts see it: `SetDBRoot`, `CreateDB`, `EnsureTable` for each table, "
            "`OpenDB`. Commits and queries run in the background; calls and callbacks belong to the main thread.")
        .StaticField("Inst", &Inst)
        .Doc("The one that woke last.")
        .StaticField("TransactionHandleID", &TransactionHandleID)
        .StaticProperty("transactionHandleID", &NextTransactionHandle)
        .Doc("A new handle each time: 1, 2, 3 and so on.")
        .Method("SetDBRoot", &LocalDB::SetDBRoot)
        .Doc({"root"})
        .Method("CreateDB", &LocalDB::CreateDB)
        .Doc({"localAddr", "dbName"})
        .Method("OpenDB", &LocalDB::OpenDB)
        .Method("CloseDB", &LocalDB::CloseDB)
        .Method("DoTransaction", &LocalDB::DoTransaction)
        .Doc("`func` records the steps at once. `commitCB` hears only of success. Returns the transaction's handle.",
             {"func", "commitCB"})
        .Method("EnsureTable", &LocalDB::EnsureTable)
        .Doc({"tableName", "primaryKey"})
        .Method("QueryCount", &LocalDB::QueryCount)
        .Doc("See `kiln::RecordQuery` for the text.", {"query", "cb"})
        .Method("Query", &LocalDB::Query)
        .Doc({"query", "cb"})
        .Method("QueryKey", &LocalDB::QueryKey)
        .Doc({"table", "key", "cb"})
        .Method("QueryKeyArray", &LocalDB::QueryKeyArray)
        .Doc({"table", "arrayKey", "cb"});
}

KILN_ENUM(DBErrorCode, OK, UNKNOW, CONFLICT, DUPLICATE, INDEX_CONSTRAINT);
KILN_ENUM_SUMMARY(DBErrorCode, "Why a call on the local database failed.");
KILN_CLASS(DBKDItem);
KILN_CLASS(DBRawItem);
KILN_CLASS(Transaction);
KILN_CLASS(LocalDB, kiln::Behaviour);

}  // namespace zib
