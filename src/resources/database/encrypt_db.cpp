#include "resources/database/encrypt_db.h"

#include <filesystem>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/bytes/digest.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/device/settings.h"

namespace zib {
namespace {

/// Seeds the stream that scrambles the files.
const kiln::Setting<std::string> kKey("database.key", "",
                                      "the seed of the stream that scrambles the local database, which an empty one "
                                      "does too; files written under another key do not open");

/// No server is asked: these are the digests of the key, an empty one too, with 0, 1, 2 ... before it. Stored files
/// depend on this never changing.
EncryptDB::Password ReadPasswordFromServer() {
    const std::string key = kKey.Get();
    EncryptDB::Password password;
    std::string digits;
    for (int block = 0; digits.size() < 2 * password.size(); ++block) {
        digits += kiln::Md5Hex(kiln::Format("{0}:{1}", block, key));
    }
    for (size_t i = 0; i < password.size(); ++i) {
        password[i] = static_cast<char>(std::stoi(digits.substr(2 * i, 2), nullptr, 16));
    }
    return password;
}

}  // namespace

/// Unbuffered.
class EncryptDB::LocalStream final : public kiln::StorageStream {
public:
    LocalStream(std::string path, Access access, const Password& keyStream)
        : m_Path(std::move(path)),
          password(keyStream),
          fs(Checked("open", open(m_Path.c_str(), (access == Access::Read ? O_RDONLY : O_RDWR) | kFlags, 0600))) {}

    ~LocalStream() override { close(fs); }

    void ShutOutWriters() { Checked("lock", flock(fs, LOCK_EX | LOCK_NB)); }

    void SetLength(uint64_t length) override { Checked("resize", ftruncate(fs, static_cast<off_t>(length))); }

    size_t Read(uint64_t position, std::span<char> buffer) override {
        const size_t count =
            Checked("read", TEMP_FAILURE_RETRY(pread(fs, buffer.data(), buffer.size(), static_cast<off_t>(position))));
        Scramble(position, buffer.first(count));
        return count;
    }

    void Write(uint64_t position, std::string_view bytes) override {
        m_Scrambled = bytes;
        Scramble(position, m_Scrambled);
        for (size_t done = 0; done < bytes.size();) {
            const auto at = static_cast<off_t>(position + done);
            done += Checked("write", TEMP_FAILURE_RETRY(pwrite(fs, &m_Scrambled[done], bytes.size() - done, at)));
        }
    }

    void Flush() override { Checked("sync", fdatasync(fs)); }

    uint64_t Length() const override {
        struct stat status;
        Checked("measure", fstat(fs, &status));
        return status.st_size;
    }

private:
    static constexpr int kFlags = O_CREAT | O_CLOEXEC;

    template <class Result>
    Result Checked(std::string_view action, Result result) const {
        if (result >= 0) return result;
        throw kiln::IoError("cannot {0} \"{1}\": {2}", action, m_Path, std::generic_category().message(errno));
    }

    void Scramble(uint64_t position, std::span<char> bytes) const {
        // In runs that end where the key stream does, which keeps a division out of the inner loop.
        for (size_t start = position % kPasswordLength; !bytes.empty(); start = 0) {
            const size_t run = std::min(bytes.size(), kPasswordLength - start);
            for (size_t i = 0; i < run; ++i) bytes[i] ^= password[start + i];
            bytes = bytes.subspan(run);
        }
    }

    const std::string m_Path;
    const Password password;
    const int fs;
    std::string m_Scrambled;
};

void EncryptDB::ResetStorage() {
    SetAdapter(
        [](std::string root) -> std::unique_ptr<Storage> { return std::make_unique<EncryptDB>(std::move(root)); });
}

EncryptDB::EncryptDB(std::string localRoot) : LocalRoot(std::move(localRoot)), password(ReadPasswordFromServer()) {}

std::unique_ptr<kiln::StorageStream> EncryptDB::CreateStream(const std::string& name, Access access) {
    const std::string path = LocalRoot + name;
    const bool isNew = !ExistsStream(name);
    if (isNew) kiln::CreateDirectories(kiln::DirectoryOf(path));
    auto stream = std::make_unique<LocalStream>(path, access, password);
    if (access == Access::ReadWrite) stream->ShutOutWriters();
    // A journal is of no use after a power cut unless its directory lists it.
    if (isNew) kiln::SyncToDisk(kiln::DirectoryOf(path));
    return stream;
}

bool EncryptDB::ExistsStream(const std::string& name) const {
    return kiln::FileExists(LocalRoot + name);
}

void EncryptDB::DeleteStreams(const std::string& prefix) {
    const std::filesystem::path start = LocalRoot + prefix;
    const std::string directory = kiln::DirectoryOf(start);
    if (!kiln::DirectoryExists(directory)) return;
    std::set<std::string> doomed;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().filename().native().starts_with(start.filename().native())) doomed.insert(entry.path());
    }
    for (const std::string& path : doomed) kiln::RemoveFile(path);
    kiln::SyncToDisk(directory);
}

}  // namespace zib
