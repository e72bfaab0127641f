#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "platform/pack/zip_reader.h"

namespace zib {

/// Unpacks an archive on a thread of its own. Ending this object stops the work and joins the thread.
class Extraction {
public:
    /// The archive must outlive this.
    Extraction(const kiln::ZipReader& archive, std::string directory);

    /// Blocks until it is done.
    void Wait() { m_Thread.join(); }
    bool IsDone() const { return m_Status != Status::CopyFile; }
    bool HasSucceeded() const { return m_Status == Status::Done; }
    int EntriesDone() const { return m_Entries; }

private:
    enum class Status { CopyFile, Done, Failed };

    Status Work(const std::stop_token& stop, const kiln::ZipReader& archive, const std::string& directory);

    std::atomic<Status> m_Status = Status::CopyFile;
    std::atomic<int> m_Entries = 0;
    /// Last, so that it is joined before the rest goes.
    std::jthread m_Thread;
};

}  // namespace zib
