#include "platform/pack/zip_writer.h"

#include <sys/stat.h>
#include <zip.h>

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/pack/zip_reader.h"

namespace kiln {
namespace {

constexpr uint16_t kFirstDosDate = (1 << 5) | 1;  // 1980-01-01
constexpr uint32_t kPlainFileAttributes = (S_IFREG | 0644U) << 16;
constexpr uint32_t kDeflateLevel = 6;
constexpr double kProgressStep = 0.01;
/// An end record that counts no entries. libzip would rather write no file at all.
constexpr char kEmptyArchive[22] = {'P', 'K', 5, 6};

/// Where libzip writes. Its own file source neither syncs nor reuses its temporary name, so each kill would leave one
/// more half-written archive behind.
class Output {
public:
    explicit Output(const std::string& path) : m_File(path) { zip_error_init(&m_Error); }
    Output(const Output&) = delete;
    ~Output() { zip_error_fini(&m_Error); }

    zip_t* OpenArchive() {
        zip_source_t* source = zip_source_function_create(&Output::Serve, this, &m_Error);
        zip_t* archive = source ? zip_open_from_source(source, ZIP_CREATE, &m_Error) : nullptr;
        if (!archive) {
            zip_source_free(source);
            throw IoError("cannot start an archive: {0}", zip_error_strerror(&m_Error));
        }
        return archive;
    }

    /// Throws what the file threw while libzip was calling, if anything.
    void Rethrow() const {
        if (m_Failure) std::rethrow_exception(m_Failure);
    }

    void Commit() { m_File.Commit(); }

private:
    static int64_t Serve(void* self, void* data, uint64_t length, zip_source_cmd_t command) {
        auto& output = *static_cast<Output*>(self);
        try {
            return output.Run(command, data, length);
        } catch (const IoError&) {
            output.m_Failure = std::current_exception();
            return output.Fail(ZIP_ER_WRITE, EIO);
        }
    }

    int64_t Run(zip_source_cmd_t command, void* data, uint64_t length) {
        switch (command) {
            case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_WRITABLE;
            case ZIP_SOURCE_STAT:
                // This answer makes libzip start a new archive.
                return Fail(ZIP_ER_READ, ENOENT);
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&m_Error, data, length);
            case ZIP_SOURCE_WRITE:
                m_File.Write({static_cast<const char*>(data), length});
                m_Position += length;
                m_Size = std::max(m_Size, m_Position);
                return static_cast<int64_t>(length);
            case ZIP_SOURCE_TELL_WRITE: return static_cast<int64_t>(m_Position);
            case ZIP_SOURCE_SEEK_WRITE:
                return Seek(zip_source_seek_compute_offset(m_Position, m_Size, data, length, &m_Error));
            default: return 0;
        }
    }

    int64_t Seek(int64_t position) {
        if (position < 0) return -1;
        m_Position = position;
        m_File.Seek(m_Position);
        return 0;
    }

    int64_t Fail(int code, int systemCode) {
        zip_error_set(&m_Error, code, systemCode);
        return -1;
    }

    AtomicFile m_File;
    uint64_t m_Position = 0;
    uint64_t m_Size = 0;
    zip_error_t m_Error;
    std::exception_ptr m_Failure;
};

void ReportProgress(zip_t*, double fraction, void* listener) {
    (*static_cast<std::function<void(float)>*>(listener))(static_cast<float>(fraction));
}

}  // namespace

void ZipWriter::Add(std::string name, std::string bytes, Compression compression) {
    m_Items.insert_or_assign(std::move(name), Item{std::move(bytes), compression});
}

void ZipWriter::AddFile(std::string name, std::string path, Compression compression) {
    m_Items.insert_or_assign(std::move(name), Item{File{std::move(path)}, compression});
}

void ZipWriter::AddFrom(std::string name, const ZipReader& archive, std::string_view entry) {
    const Borrowed borrowed{archive.m_Archive.get(), archive.IndexOf(entry)};
    zip_stat_t stat;
    zip_stat_index(borrowed.archive, borrowed.index, 0, &stat);
    const Compression compression = stat.comp_method == ZIP_CM_STORE ? Compression::Store : Compression::Deflate;
    m_Items.insert_or_assign(std::move(name), Item{borrowed, compression});
}

void ZipWriter::Write(const std::string& path, std::function<void(float)> onProgress) const {
    if (IsEmpty()) {
        WriteFile(path, {kEmptyArchive, sizeof kEmptyArchive});
        return;
    }
    Output output(path);
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(output.OpenArchive(), zip_discard);
    for (const auto& [name, item] : m_Items) {
        if (!Append(archive.get(), name, item)) {
            throw IoError("cannot add \"{0}\" to \"{1}\": {2}", name, path, zip_strerror(archive.get()));
        }
    }
    if (onProgress) {
        zip_register_progress_callback_with_state(archive.get(), kProgressStep, ReportProgress, nullptr, &onProgress);
    }
    if (zip_close(archive.get()) != 0) {
        output.Rethrow();
        throw IoError("cannot write \"{0}\": {1}", path, zip_strerror(archive.get()));
    }
    std::ignore = archive.release();  // Closing freed it.
    output.Commit();
}

zip_source* ZipWriter::OpenContent(zip* archive, const Item& item) {
    constexpr int64_t kWhole = -1;
    if (const auto* file = std::get_if<File>(&item.content)) {
        return zip_source_file(archive, file->path.c_str(), 0, kWhole);
    }
    if (const auto* borrowed = std::get_if<Borrowed>(&item.content)) {
        return zip_source_zip(archive, borrowed->archive, borrowed->index, 0, 0, kWhole);
    }
    const auto& bytes = std::get<std::string>(item.content);
    return zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
}

bool ZipWriter::Append(zip* archive, const std::string& name, const Item& item) {
    zip_source_t* source = OpenContent(archive, item);
    const int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_GUESS) : -1;
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const int32_t method = item.compression == Compression::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, index, method, kDeflateLevel) == 0 &&
           zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, kPlainFileAttributes) == 0;
}

}  // namespace kiln
