#include "resources/database/quav.h"

#include <set>

#include "core/log/debugger.h"
#include "core/tasks/async_thread_task.h"
#include "core/tasks/main_thread_task.h"
#include "platform/base/log.h"
#include "platform/device/application.h"
#include "platform/reflect/class.h"
#include "resources/database/encrypt_db.h"

namespace zib {
namespace {

using kiln::CommitResult;
using kiln::Database;
using kiln::Guarded;
using kiln::RecordChange;
using kiln::RecordQuery;
using Status = CommitResult::Status;

CommitResult Failure(const std::exception& error) {
    Debugger::LogException(error);
    return {Status::Other, error.what()};
}

std::optional<CommitResult> Commit(Database* database, const std::vector<RecordChange>& changes) {
    if (!database || !database->IsOpen()) {
        Debugger::LogError("数据库关了");
        return std::nullopt;
    }
    try {
        return database->Commit(changes);
    } catch (const std::exception& error) {
        return Failure(error);
    }
}

bool IsSuccess(const std::optional<CommitResult>& result) {
    return result && result->status == Status::Success;
}

/// The scripts know a duplicate key as a conflict.
DBErrorCode CodeOf(Status status) {
    switch (status) {
        case Status::Success: return DBErrorCode::OK;
        case Status::Conflict:
        case Status::Duplicate: return DBErrorCode::CONFLICT;
        case Status::Other: return DBErrorCode::UNKNOW;
    }
}

void Report(const LocalDB::CommitCallback& callback, int32_t handle, const CommitResult& result) {
    if (callback) Guarded([&] { callback(handle, CodeOf(result.status), result.message); });
}

void AppendItems(LocalDB::Items& items, Database& database, const RecordQuery& query) {
    for (auto& [key, data] : database.Select(query)) {
        items.push_back(kiln::Make<DBKDItem>(std::move(key), std::move(data)));
    }
}

LocalDB::Answer<LocalDB::Items> AsTable(LocalDB::Answer<kiln::Table> cb) {
    if (!cb) return {};
    return [cb](const LocalDB::Items& items) {
        const kiln::Table table = kiln::Table::NewMap();
        for (const auto& item : items) table.Set(item->key, item->data);
        cb(table);
    };
}

}  // namespace

bool Quav::CreateDB(int32_t localAddr, const std::string& dbName) {
    CloseDB();
    db.reset();
    EncryptDB::ResetStorage();
    return Guarded([&] { db = std::make_shared<Database>(kiln::Storage::Create(Root()), localAddr, dbName); });
}

bool Quav::EnsureTable(const std::string& tableName, const std::string& primaryKey) {
    if (!db) {
        Debugger::LogWarning("DB not open");
        return false;
    }
    WaitForWorker();
    return Guarded([&] { db->DeclareTable(tableName, primaryKey); });
}

bool Quav::OpenDB() {
    if (!db) throw kiln::NullReferenceError("there is no database to open: CreateDB comes first");
    WaitForWorker();
    return Guarded([&] { db->Open(); });
}

void Quav::CloseDB() {
    WaitForWorker();
    if (db) db->Close();
}

void Quav::DeleteDB(int32_t localAddr) {
    CloseDB();
    EncryptDB storage(Root());
    Database::DeleteFiles(storage, localAddr);
}

int32_t Quav::DoTransaction(const Filler& func, CommitCallback commitCB) {
    const auto transaction = kiln::Make<QuavTransaction>();
    func(transaction);
    m_ListTransaction.push_back({transaction, std::move(commitCB)});
    StartConsumeTransaction();
    return transaction->TransactionID();
}

void Quav::RestartConsumeTransaction() {
    m_ErrorOccurCnt = 0;
    if (m_InConsumeTransaction) {
        m_RestartedMeanwhile = true;
        return;
    }
    m_FoundClosed = false;
    StartConsumeTransaction();
}

void Quav::WaitTransactionComplete(kiln::Action action) {
    StartRoutine(CallWhenQueueIsEmpty(std::move(action)));
}

template <class Result>
void Quav::Ask(std::function<Result(Database&)> question, Answer<Result> cb) {
    RunOnWorker([database = db, question = std::move(question), cb = std::move(cb)] {
        if (!database) throw kiln::NullReferenceError("there is no database to ask");
        MainThreadTask::RunOnMainThread([cb, result = question(*database)] {
            if (cb) Guarded([&] { cb(result); });
        });
    });
}

void Quav::QueryCount(std::string query, Answer<int32_t> cb) {
    Ask<int32_t>(
        [query](Database& database) { return static_cast<int32_t>(database.Count(RecordQuery::Parse(query))); },
        std::move(cb));
}

void Quav::Query(std::string query, Answer<Items> cb) {
    const auto select = [query](Database& database) {
        Items items;
        AppendItems(items, database, RecordQuery::Parse(query));
        return items;
    };
    Ask<Items>(select, std::move(cb));
}

void Quav::QueryKey(std::string table, std::string key, Answer<kiln::Ref<DBKDItem>> cb) {
    QueryKeyArray(std::move(table), {std::move(key)}, [cb](const Items& items) {
        if (cb) cb(items.empty() ? nullptr : items.front());
    });
}

void Quav::QueryKeyArray(std::string table, const std::vector<std::string>& arrayKey, Answer<Items> cb) {
    const auto select = [table, keys = std::set(arrayKey.begin(), arrayKey.end())](Database& database) {
        Items items;
        for (const std::string& key : keys) AppendItems(items, database, {table, RecordQuery::Comparison::Equal, key});
        return items;
    };
    Ask<Items>(select, std::move(cb));
}

void Quav::LuaQuery(std::string query, Answer<kiln::Table> cb) {
    Query(std::move(query), AsTable(std::move(cb)));
}

void Quav::QueryKeyArrayLua(std::string table, const std::vector<std::string>& arrayKey, Answer<kiln::Table> cb) {
    QueryKeyArray(std::move(table), arrayKey, AsTable(std::move(cb)));
}

std::string Quav::Root() {
    return s_Root.value_or(kiln::Application::PersistentDataPath() + "/");
}

void Quav::OnDestroy() {
    Guarded([this] { CommitTheRest(); });
    CloseDB();
}

// The queue moves on by one commit a frame, and no more frames are coming.
void Quav::CommitTheRest() {
    WaitForWorker();
    if (!db || !db->IsOpen() || m_FoundClosed || m_ErrorOccurCnt >= maxRetryTransactionCnt) return;
    for (const TransactionItem& item : m_ListTransaction) {
        if (!*item.isWritten && !IsSuccess(Commit(db.get(), item.boxTransaction->Snapshot()))) return;
    }
}

void Quav::RunOnWorker(kiln::Action work) {
    // The promise is broken, which ends a wait, when the worker lets go of the action: run or not.
    const auto held = std::make_shared<std::promise<void>>();
    m_LastWork = held->get_future();
    AsyncThreadTask::Shared().AsyncRun([held, work = std::move(work)] { work(); });
}

void Quav::WaitForWorker() const {
    if (m_LastWork.valid()) m_LastWork.wait();
}

void Quav::StartConsumeTransaction() {
    if (m_InConsumeTransaction || m_FoundClosed) return;
    if (m_ErrorOccurCnt >= maxRetryTransactionCnt) {
        return Debugger::LogErrorFormat(
            "try StartConsumeTransaction on m_ErrorOccurCnt more than maxRetryTransactionCnt: {0}",
            maxRetryTransactionCnt);
    }
    if (m_ListTransaction.empty()) return;

    m_InConsumeTransaction = true;
    const auto post = [finish = Bind(this, &Quav::FinishCommit)](std::optional<CommitResult> result) {
        MainThreadTask::RunOnMainThread([finish, result = std::move(result)] { finish(result); });
    };
    try {
        const TransactionItem& head = m_ListTransaction.front();
        RunOnWorker([database = db, changes = head.boxTransaction->Snapshot(), isWritten = head.isWritten, post] {
            const auto result = Commit(database.get(), changes);
            *isWritten = IsSuccess(result);
            post(result);
        });
    } catch (const kiln::Error& error) {
        post(Failure(error));
    }
}

void Quav::FinishCommit(const std::optional<CommitResult>& result) {
    const int32_t handle = m_ListTransaction.front().boxTransaction->TransactionID();
    bool goesOn = result.has_value();
    if (IsSuccess(result)) {
        const CommitCallback commitCB = std::move(m_ListTransaction.front().commitCB);
        m_ListTransaction.pop_front();
        Report(QuavDBTranscationCB, handle, *result);
        Report(commitCB, handle, *result);
    } else if (result && ++m_ErrorOccurCnt >= maxRetryTransactionCnt) {
        goesOn = false;
        m_RestartedMeanwhile = false;
        Report(QuavDBExceptionCD, handle, *result);
    }
    goesOn |= std::exchange(m_RestartedMeanwhile, false);
    m_InConsumeTransaction = false;
    m_FoundClosed = !result && !goesOn;
    if (goesOn && !IsDestroyed()) StartConsumeTransaction();
}

kiln::Routine Quav::CallWhenQueueIsEmpty(kiln::Action action) {
    co_await kiln::Until([this] { return m_ListTransaction.empty(); });
    if (action) action();
}

void Quav::Describe(kiln::Class<Quav>& type) {
    type.Summary("The local database, kept through `EncryptDB` and worked by the client's worker thread.")
        .Field("QuavDBTranscationCB", &Quav::QuavDBTranscationCB)
        .Doc("After every successful commit.")
        .Field("QuavDBExceptionCD", &Quav::QuavDBExceptionCD)
        .Doc("When the failures reach their limit.")
        .StoredField("maxRetryTransactionCnt", &Quav::maxRetryTransactionCnt)
        .Doc("How many commits may fail in all before the queue stops.")
        .Method("DeleteDB", &Quav::DeleteDB)
        .Doc("Closes the database and deletes the files of that account's database.", {"localAddr"})
        .Method("RestartConsumeTransaction", &Quav::RestartConsumeTransaction)
        .Doc("Clears the failures and starts committing the queue again.")
        .Method("WaitTransactionComplete", &Quav::WaitTransactionComplete)
        .Doc("Calls `action` once the queue of transactions is empty.", {"action"})
        .Method("GetTransactionsCount", &Quav::GetTransactionsCount)
        .Doc("With the one in flight.")
        .Method("LuaQuery", &Quav::LuaQuery)
        .Doc("Calls `cb` with a table from each selected record's key to its data.", {"query", "cb"})
        .Method("QueryKeyArrayLua", &Quav::QueryKeyArrayLua)
        .Doc("Calls `cb` with a table from each found key to its data.", {"table", "arrayKey", "cb"});
}

KILN_CLASS(Quav, LocalDB);

}  // namespace zib
