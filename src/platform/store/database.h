#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/strings.h"
#include "platform/store/record_query.h"
#include "platform/store/storage.h"

namespace kiln {

struct Record {
    bool operator==(const Record&) const = default;

    std::string key;
    std::string data;
};

/// One step of a transaction.
struct RecordChange {
    enum class Kind {
        Insert,   ///< Fails the transaction when the key is there.
        Replace,  ///< Inserts or overwrites.
        Update,   ///< Overwrites; does nothing when the key is not there.
        Clear,    ///< Removes every record of the table.
    };

    Kind kind;
    std::string table;
    Record record = {};
};

struct CommitResult {
    enum class Status { Success, Conflict, Duplicate, Other };

    Status status = Status::Success;
    std::string message = {};
};

/// Tables of records in the order of their keys, on SQLite. For one thread at a time.
///
/// No name, key or query becomes SQL: all tables share one SQL table, and everything is bound as a value. Using a table
/// that has not been declared throws `ArgumentError`; using a closed or a damaged database, `IoError`.
class Database {
public:
    /// Deletes the files of every database at that address. None of them may be open.
    static void DeleteFiles(Storage& storage, int32_t address);

    /// Opens nothing yet. Throws `ArgumentError` unless `name` is empty or a plain name.
    Database(std::unique_ptr<Storage> storage, int32_t address, const std::string& name);
    ~Database();

    /// Queries may call the table's key `keyName`, as well as "key". Throws unless `RecordQuery::IsWord(table)`.
    void DeclareTable(const std::string& table, std::string keyName);
    /// Undoes what a killed process left half done. A damaged file throws `IoError`, after it has been copied aside,
    /// with "damaged-" after its address, and removed, so that the next opening makes a new database.
    void Open();
    void Close();
    bool IsOpen() const { return m_Connection != nullptr; }

    /// All or nothing. After a success the changes are on the disk.
    CommitResult Commit(std::span<const RecordChange> changes);
    int64_t Count(const RecordQuery& query);
    std::vector<Record> Select(const RecordQuery& query);

private:
    class Connection;

    Connection& Opened() const;
    const std::string& KeyNameOf(const std::string& table) const;
    /// The part of a statement that picks the records, with ?1 for the table and ?2 for the value.
    std::string SqlFor(const RecordQuery& query) const;

    std::unique_ptr<Storage> m_Storage;
    std::string m_FileName;
    std::string m_DamagedName;
    TextMap<std::string> m_KeyNames;
    std::unique_ptr<Connection> m_Connection;
};

}  // namespace kiln
