/*
 * Translates SQLite's file calls into calls on a `Storage`. Each object registers a file system
 * under its own name; `Open` places a `File` in SQLite's memory, and the later callbacks find the
 * stream and their `StorageVfs` through it. Exceptions stop in `Attempt`, which returns SQLite's
 * code and keeps the message until `TakeFailure` collects it. The object must outlive every
 * connection opened through it.
 */
#include "platform/store/storage_vfs.h"

#include <algorithm>
#include <atomic>

#include "platform/base/format.h"

namespace kiln {
namespace {

constexpr int kSectorSize = 4096;

// Only counts up, so a name is not used again after its file system is gone.
std::atomic<int> s_Registered = 0;

}  // namespace

/// Lives in memory that SQLite provides.
struct StorageVfs::File : sqlite3_file {
    // SQLite passes file callbacks only the file, so this is their way back to where failures are
    // kept.
    StorageVfs& vfs;
    std::unique_ptr<StorageStream> stream;
};

template <class Work>
int StorageVfs::Attempt(int failure, const Work& work) {
    try {
        work();
        return SQLITE_OK;
    } catch (const std::exception& error) {
        m_Failure = error.what();
        return failure;
    }
}

template <class Work>
int StorageVfs::OnStream(sqlite3_file* file, int failure, const Work& work) {
    File& open = *static_cast<File*>(file);
    return open.vfs.Attempt(failure, [&] { work(*open.stream); });
}

// Locks are always granted, since the storage admits one writer only.
const sqlite3_io_methods StorageVfs::kFileMethods = {
    .iVersion = 1,
    .xClose =
        [](sqlite3_file* file) {
            // Closes the stream by destroying the object; the memory is SQLite's and must not be
            // freed here.
            std::destroy_at(static_cast<File*>(file));
            return SQLITE_OK;
        },
    .xRead = &Read,
    .xWrite =
        [](sqlite3_file* file, const void* bytes, int count, sqlite3_int64 position) {
            const std::string_view written(static_cast<const char*>(bytes), count);
            return OnStream(file, SQLITE_IOERR_WRITE, [&](StorageStream& stream) { stream.Write(position, written); });
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 length) {
            return OnStream(file, SQLITE_IOERR_TRUNCATE, [&](StorageStream& stream) { stream.SetLength(length); });
        },
    .xSync = [](sqlite3_file* file,
                int) { return OnStream(file, SQLITE_IOERR_FSYNC, [](StorageStream& stream) { stream.Flush(); }); },
    .xFileSize =
        [](sqlite3_file* file, sqlite3_int64* size) {
            return OnStream(file, SQLITE_IOERR_FSTAT,
                            [&](StorageStream& stream) { *size = static_cast<sqlite3_int64>(stream.Length()); });
        },
    .xLock = [](sqlite3_file*, int) { return SQLITE_OK; },
    .xUnlock = [](sqlite3_file*, int) { return SQLITE_OK; },
    .xCheckReservedLock =
        [](sqlite3_file*, int* isHeldByAnother) {
            *isHeldByAnother = 0;
            return SQLITE_OK;
        },
    .xFileControl = [](sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; },
    .xSectorSize = [](sqlite3_file*) { return kSectorSize; },
    .xDeviceCharacteristics = [](sqlite3_file*) { return SQLITE_IOCAP_POWERSAFE_OVERWRITE; },
};

// Starts as a copy of the default file system and replaces its file functions. SQLite keeps
// pointers to `m_Vfs` and to the characters of `m_Name`, so neither may move while registered.
StorageVfs::StorageVfs(Storage& storage)
    : m_Storage(storage), m_Name(Format("storage{0}", ++s_Registered)), m_Vfs(*sqlite3_vfs_find(nullptr)) {
    // Clocks and random numbers stay the system's.
    m_Vfs.szOsFile = sizeof(File);
    m_Vfs.zName = Name();
    m_Vfs.pAppData = this;
    m_Vfs.xOpen = &Open;
    m_Vfs.xDelete = [](sqlite3_vfs* vfs, const char* name, int) {
        return Of(vfs).Attempt(SQLITE_IOERR_DELETE, [&] { Of(vfs).m_Storage.DeleteStreams(name); });
    };
    m_Vfs.xAccess = [](sqlite3_vfs* vfs, const char* name, int, int* exists) {
        return Of(vfs).Attempt(SQLITE_IOERR_ACCESS, [&] { *exists = Of(vfs).m_Storage.ExistsStream(name); });
    };
    m_Vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int capacity, char* full) {
        // Names stay as they are, since the storage knows no directories; SQLite derives the
        // journal's name from this one.
        sqlite3_snprintf(capacity, full, "%s", name);
        return SQLITE_OK;
    };
    // The 0 leaves the system's default in place, so only connections that ask for this name use
    // the storage.
    sqlite3_vfs_register(&m_Vfs, 0);
}

StorageVfs::~StorageVfs() {
    sqlite3_vfs_unregister(&m_Vfs);
}

int StorageVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* grantedFlags) {
    // SQLite calls xClose whenever the methods are set, even after a failed open. They stay null
    // until a `File` has really been built.
    file->pMethods = nullptr;
    // Temporary data stays in memory, so no other file is ever needed, whatever a damaged journal may name.
    if (!name || !(flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL))) return SQLITE_CANTOPEN;
    if (grantedFlags) *grantedFlags = flags;
    StorageVfs& self = Of(vfs);
    const auto access = flags & SQLITE_OPEN_READWRITE ? Storage::Access::ReadWrite : Storage::Access::Read;
    return self.Attempt(SQLITE_CANTOPEN, [&] {
        // The stream comes first: if creating it throws, no `File` exists that would need
        // destroying.
        std::unique_ptr<StorageStream> stream = self.m_Storage.CreateStream(name, access);
        new (file) File{{&kFileMethods}, self, std::move(stream)};
    });
}

int StorageVfs::Read(sqlite3_file* file, void* buffer, int count, sqlite3_int64 position) {
    std::span<char> missing(static_cast<char*>(buffer), count);
    const int result = OnStream(file, SQLITE_IOERR_READ, [&](StorageStream& stream) {
        // Leaves just the part that was not read: if 24 of 100 bytes were there, 76 remain.
        missing = missing.subspan(stream.Read(position, missing));
    });
    if (result != SQLITE_OK || missing.empty()) return result;
    // SQLite requires the rest of a short read to be zeroed. Reading past the end, as in a new and
    // empty file, is thus reported apart from a real failure.
    std::ranges::fill(missing, '\0');
    return SQLITE_IOERR_SHORT_READ;
}

}  // namespace kiln
