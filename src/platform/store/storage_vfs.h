#pragma once

#include <string>

#include <sqlite3.h>

#include "platform/store/storage.h"

namespace kiln {

/// Shows a `Storage` to SQLite as a file system, under a name of its own. Private to this library.
class StorageVfs {
public:
    explicit StorageVfs(Storage& storage);
    StorageVfs(const StorageVfs&) = delete;
    ~StorageVfs();

    const char* Name() const { return m_Name.c_str(); }
    /// What the storage last threw, which SQLite can only pass on as a number.
    std::string TakeFailure() { return std::exchange(m_Failure, {}); }

private:
    struct File;

    static const sqlite3_io_methods kFileMethods;

    static StorageVfs& Of(sqlite3_vfs* vfs) { return *static_cast<StorageVfs*>(vfs->pAppData); }
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* grantedFlags);
    static int Read(sqlite3_file* file, void* buffer, int count, sqlite3_int64 position);

    /// No exception may pass through SQLite: one that `work` throws becomes `failure`.
    template <class Work>
    int Attempt(int failure, const Work& work);
    template <class Work>
    static int OnStream(sqlite3_file* file, int failure, const Work& work);

    Storage& m_Storage;
    std::string m_Name;
    std::string m_Failure;
    sqlite3_vfs m_Vfs;
};

}  // namespace kiln
