#include "resources/database/local_db.h"

#include "platform/reflect/class.h"

namespace zib {

void DBKDItem::Describe(kiln::Class<DBKDItem>& type) {
    type.Summary("A record.")
        .Constructor<std::string, std::string>()
        .Doc("A record of that key and data.", {"itsKey", "itsData"})
        .Field("key", &DBKDItem::key)
        .Doc("The record's key, which is unique in its table.")
        .Field("data", &DBKDItem::data)
        .Doc("What the record holds, as a string.");
}

void DBRawItem::Describe(kiln::Class<DBRawItem>& type) {
    type.Summary("A record without fields. Having no key, it fails the transaction that it is part of.")
        .Constructor<>()
        .Doc("An empty record.");
}

void Transaction::Describe(kiln::Class<Transaction>& type) {
    type.Summary(
            "Collects steps that take effect together. An item is a `DBKDItem` or a `DBRawItem`; it is read when a "
            "commit of the transaction starts, not when the step is recorded.")
        .Method("TransactionID", &Transaction::TransactionID)
        .Doc("The transaction's handle, as `DoTransaction` returns it.")
        .Method("Delete", &Transaction::Delete)
        .Doc("Removes every record of the table.", {"table"})
        .Method("Insert", &Transaction::Insert, {0})
        .Doc("`fixedLength` is room to reserve for the record, which a database may ignore.",
             {"table", "item", "fixedLength"})
        .Method("Replace", &Transaction::Replace)
        .Doc("Writes the item under its key, adding the record or replacing the one that is there.", {"table", "item"})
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
        .Doc("The last handle given out; 0 before the first.")
        .StaticProperty("transactionHandleID", &NextTransactionHandle)
        .Doc("A new handle each time: 1, 2, 3 and so on.")
        .Method("SetDBRoot", &LocalDB::SetDBRoot)
        .Doc("The folder in which the databases' files are kept; the persistent data path unless set.", {"root"})
        .Method("CreateDB", &LocalDB::CreateDB)
        .Doc(
            "Makes the database of that account, closing the current one, and answers whether that worked; a name that "
            "is not plain is refused.",
            {"localAddr", "dbName"})
        .Method("OpenDB", &LocalDB::OpenDB)
        .Doc("Opens the database made by `CreateDB`, after its tables are declared; false when that fails.")
        .Method("CloseDB", &LocalDB::CloseDB)
        .Doc("Closes the database, after the work handed to the worker.")
        .Method("DoTransaction", &LocalDB::DoTransaction)
        .Doc("`func` records the steps at once. `commitCB` hears only of success. Returns the transaction's handle.",
             {"func", "commitCB"})
        .Method("EnsureTable", &LocalDB::EnsureTable)
        .Doc("Declares a table and the field that is its key; false, with a warning, before `CreateDB`.",
             {"tableName", "primaryKey"})
        .Method("QueryCount", &LocalDB::QueryCount)
        .Doc("See `kiln::RecordQuery` for the text.", {"query", "cb"})
        .Method("Query", &LocalDB::Query)
        .Doc(
            "Calls `cb` with the list of `DBKDItem`s that the query selects; a query that fails is logged and never "
            "answered.",
            {"query", "cb"})
        .Method("QueryKey", &LocalDB::QueryKey)
        .Doc("Calls `cb` with the table's `DBKDItem` of that key, or with nil when there is none.",
             {"table", "key", "cb"})
        .Method("QueryKeyArray", &LocalDB::QueryKeyArray)
        .Doc("Calls `cb` with the list of the table's `DBKDItem`s that have one of these keys.",
             {"table", "arrayKey", "cb"});
}

KILN_ENUM(DBErrorCode, OK, UNKNOW, CONFLICT, DUPLICATE, INDEX_CONSTRAINT);
KILN_ENUM_SUMMARY(DBErrorCode, "Why a call on the local database failed.", "OK: The commit was written whole.",
                  "UNKNOW: The commit failed for another reason, such as a missing table or a full disk; nothing of it "
                  "was written, and the message says why.",
                  "CONFLICT: The commit was refused, because a record with that key already exists or the database was "
                  "busy; nothing of it was written.",
                  "DUPLICATE: Never given: a key that already exists comes as `CONFLICT`.",
                  "INDEX_CONSTRAINT: Never given; kept for scripts that test for it.");
KILN_CLASS(DBKDItem);
KILN_CLASS(DBRawItem);
KILN_CLASS(Transaction);
KILN_CLASS(LocalDB, kiln::Behaviour);

}  // namespace zib
