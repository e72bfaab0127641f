#pragma once

#include <deque>
#include <future>
#include <memory>
#include <optional>

#include "platform/reflect/value.h"
#include "resources/database/quav_transaction.h"

namespace zib {

/// The local database, kept through `EncryptDB` and worked by the client's worker thread.
///
/// Transactions are committed one at a time, and leave the queue only by succeeding. The head is tried again after a
/// failure, until `maxRetryTransactionCnt` commits have failed in all; that, or a closed database, stops the queue
/// until `RestartConsumeTransaction`. Creating, declaring, opening, closing and deleting first wait for the work that
/// the worker has been handed. When the component is destroyed, as at quit, what is still queued is committed on the
/// spot, without callbacks.
class Quav final : public LocalDB {
public:
    static void Describe(kiln::Class<Quav>& type);

    void SetDBRoot(std::string root) override { s_Root = std::move(root); }
    /// Closes the current one. False for a name that is not plain.
    bool CreateDB(int32_t localAddr, const std::string& dbName = {}) override;
    bool EnsureTable(const std::string& tableName, const std::string& primaryKey) override;
    bool OpenDB() override;
    void CloseDB() override;
    void DeleteDB(int32_t localAddr);

    int32_t DoTransaction(const Filler& func, CommitCallback commitCB = {}) override;
    void RestartConsumeTransaction();
    void WaitTransactionComplete(kiln::Action action);
    /// With the one in flight.
    int GetTransactionsCount() const { return static_cast<int>(m_ListTransaction.size()); }

    void QueryCount(std::string query, Answer<int32_t> cb) override;
    void Query(std::string query, Answer<Items> cb) override;
    void QueryKey(std::string table, std::string key, Answer<kiln::Ref<DBKDItem>> cb) override;
    void QueryKeyArray(std::string table, const std::vector<std::string>& arrayKey, Answer<Items> cb) override;
    // These answer with a table from keys to data.
    void LuaQuery(std::string query, Answer<kiln::Table> cb);
    void QueryKeyArrayLua(std::string table, const std::vector<std::string>& arrayKey, Answer<kiln::Table> cb);

    /// After every successful commit.
    CommitCallback QuavDBTranscationCB;
    /// When the failures reach their limit.
    CommitCallback QuavDBExceptionCD;
    int maxRetryTransactionCnt = 3;

private:
    struct TransactionItem {
        kiln::Ref<QuavTransaction> boxTransaction;
        CommitCallback commitCB;
        /// Set by the worker, before the main thread hears of the success.
        std::shared_ptr<bool> isWritten = std::make_shared<bool>(false);
    };

    static std::string Root();

    void OnDestroy() override;
    void CommitTheRest();
    void RunOnWorker(kiln::Action work);
    void WaitForWorker() const;
    template <class Result>
    void Ask(std::function<Result(kiln::Database&)> question, Answer<Result> cb);
    void StartConsumeTransaction();
    /// Without a result, the database was closed.
    void FinishCommit(const std::optional<kiln::CommitResult>& result);
    kiln::Routine CallWhenQueueIsEmpty(kiln::Action action);

    static inline std::optional<std::string> s_Root;

    std::shared_ptr<kiln::Database> db;
    std::future<void> m_LastWork;
    std::deque<TransactionItem> m_ListTransaction;
    bool m_InConsumeTransaction = false;  ///< From the start of a commit to the end of its callbacks.
    bool m_FoundClosed = false;
    bool m_RestartedMeanwhile = false;
    int m_ErrorOccurCnt = 0;
};

}  // namespace zib
