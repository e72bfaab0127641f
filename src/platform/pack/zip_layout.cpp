#include "platform/pack/zip_layout.h"

#include <fstream>

#include "platform/base/error.h"

namespace kiln {
namespace {

constexpr uint32_t kEntryRecord = 0x04034b50;
constexpr uint32_t kDirectoryRecord = 0x02014b50;
constexpr uint32_t kEndRecord = 0x06054b50;

/// Reads little-endian fields in order.
class Cursor {
public:
    Cursor(const std::string& path, uint64_t offset) : m_Path(path), m_File(path, std::ios::binary) { Skip(offset); }

    uint64_t Position() const { return m_Position; }

    Cursor& Skip(uint64_t count) {
        m_Position += count;
        m_File.seekg(static_cast<std::streamoff>(m_Position));
        return *this;
    }

    std::string Text(size_t length) {
        std::string text(length, '\0');
        if (!m_File.read(text.data(), static_cast<std::streamsize>(length))) throw Failure();
        m_Position += length;
        return text;
    }

    uint32_t Number(size_t width) {
        const std::string bytes = Text(width);
        uint32_t number = 0;
        for (size_t i = width; i-- > 0;) number = number << 8 | static_cast<uint8_t>(bytes[i]);
        return number;
    }

    IoError Failure() const { return IoError("there is no archive in \"{0}\" near byte {1}", m_Path, m_Position); }

private:
    const std::string& m_Path;
    std::ifstream m_File;
    uint64_t m_Position = 0;
};

}  // namespace

ZipLayout ZipLayout::Scan(const std::string& path, uint64_t offset) {
    ZipLayout layout;
    Cursor cursor(path, offset);
    uint32_t record = cursor.Number(4);
    for (; record == kEntryRecord; record = cursor.Number(4)) {
        const bool isStored = cursor.Skip(4).Number(2) == 0;   // After the version and the flags.
        const uint32_t packedSize = cursor.Skip(8).Number(4);  // After the time and the checksum.
        const uint32_t nameLength = cursor.Skip(4).Number(2);  // After the unpacked size.
        const uint32_t extraLength = cursor.Number(2);
        std::string name = cursor.Text(nameLength);
        cursor.Skip(extraLength);
        if (isStored) layout.stored.emplace(std::move(name), cursor.Position());
        cursor.Skip(packedSize);
    }
    for (; record == kDirectoryRecord; record = cursor.Number(4)) {
        const uint32_t nameLength = cursor.Skip(24).Number(2);
        const uint32_t extraLength = cursor.Number(2);
        const uint32_t commentLength = cursor.Number(2);
        cursor.Skip(12 + nameLength + extraLength + commentLength);
    }
    if (record != kEndRecord) throw cursor.Failure();
    const uint32_t commentLength = cursor.Skip(16).Number(2);
    layout.length = cursor.Position() + commentLength - offset;
    return layout;
}

}  // namespace kiln
