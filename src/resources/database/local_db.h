#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/callback.h"
#include "platform/scene/component.h"

namespace zib {

enum class DBErrorCode { OK = 0, UNKNOW = 1, CONFLICT = 10, DUPLICATE = 11, INDEX_CONSTRAINT = 12 };

/// A record.
class DBKDItem final : public kiln::Object {
public:
    static void Describe(kiln::Class<DBKDItem>& type);

    explicit DBKDItem(std::string itsKey = {}, std::string itsData = {})
        : key(std::move(itsKey)), data(std::move(itsData)) {}

    std::string key;
    std::string data;
};

/// A record without fields. Having no key, it fails the transaction that it is part of.
class DBRawItem final : public kiln::Object {
public:
    static void Describe(kiln::Class<DBRawItem>& type);
};

/// Collects steps that take effect together. An item is a `DBKDItem` or a `DBRawItem`; it is read when a commit of the
/// transaction starts, not when the step is recorded.
class Transaction : public kiln::Object {
public:
    using Item = kiln::Ref<kiln::Object>;

    static void Describe(kiln::Class<Transaction>& type);

    virtual int32_t TransactionID() const = 0;
    /// Removes every record of the table.
    virtual void Delete(const std::string& table) = 0;
    /// `fixedLength` is room to reserve for the record, which a database may ignore.
    virtual void Insert(const std::string& table, Item item, int fixedLength = 0) = 0;
    virtual void Replace(const std::string& table, Item item) = 0;
    /// Does nothing when no record has that key.
    virtual void Update(const std::string& table, Item item) = 0;
};

/// The local database as the scripts see it: `SetDBRoot`, `CreateDB`, `EnsureTable` for each table, `OpenDB`. Commits
/// and queries run in the background; calls and callbacks belong to the main thread.
class LocalDB : public kiln::Behaviour {
public:
    using Items = std::vector<kiln::Ref<DBKDItem>>;
    using CommitCallback = kiln::Callback<void(int32_t handle, DBErrorCode code, const std::string& message)>;
    using Filler = kiln::Callback<void(const kiln::Ref<Transaction>&)>;
    template <class Result>
    using Answer = kiln::Callback<void(const Result&)>;

    static void Describe(kiln::Class<LocalDB>& type);
    /// A new handle each time: 1, 2, 3 and so on.
    static int32_t NextTransactionHandle() { return ++TransactionHandleID; }

    virtual void SetDBRoot(std::string root) = 0;
    virtual bool CreateDB(int32_t localAddr, const std::string& dbName = {}) = 0;
    virtual bool OpenDB() = 0;
    virtual void CloseDB() = 0;
    /// `func` records the steps at once. `commitCB` hears only of success. Returns the transaction's handle.
    virtual int32_t DoTransaction(const Filler& func, CommitCallback commitCB = {}) = 0;
    virtual bool EnsureTable(const std::string& tableName, const std::string& primaryKey) = 0;

    // A query does not wait for the transactions in the queue. One that fails is logged, and never answered.
    /// See `kiln::RecordQuery` for the text.
    virtual void QueryCount(std::string query, Answer<int32_t> cb) = 0;
    virtual void Query(std::string query, Answer<Items> cb) = 0;
    virtual void QueryKey(std::string table, std::string key, Answer<kiln::Ref<DBKDItem>> cb) = 0;
    virtual void QueryKeyArray(std::string table, const std::vector<std::string>& arrayKey, Answer<Items> cb) = 0;

    /// The one that woke last.
    static inline kiln::Handle<LocalDB> Inst;
    static inline int32_t TransactionHandleID = 0;

protected:
    void OnWake() override { Inst = this; }
};

}  // namespace zib
