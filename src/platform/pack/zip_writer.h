#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

struct zip;
struct zip_source;

namespace kiln {

class ZipReader;

enum class Compression : uint8_t { Deflate, Store };

/// Collects entries, then writes them as a zip archive. The same entries always give the same bytes: they are sorted
/// by name and carry no time or owner. A name that is added again replaces the earlier entry.
class ZipWriter {
public:
    void Add(std::string name, std::string bytes, Compression compression = Compression::Deflate);
    /// The file is not read before `Write`, and is never held in memory.
    void AddFile(std::string name, std::string path, Compression compression = Compression::Deflate);
    /// Takes an entry over from another archive as it is stored there, without unpacking or verifying it. `archive`
    /// must last until `Write` has returned, and no other thread may read it meanwhile.
    void AddFrom(std::string name, const ZipReader& archive, std::string_view entry);
    void Remove(const std::string& name) { m_Items.erase(name); }
    bool IsEmpty() const { return m_Items.empty(); }

    /// Writes through an `AtomicFile`. `onProgress` hears fractions from 0 to 1 and must not throw. Throws `IoError`.
    void Write(const std::string& path, std::function<void(float)> onProgress = {}) const;

private:
    struct File {
        std::string path;
    };
    struct Borrowed {
        zip* archive;
        size_t index;
    };
    struct Item {
        std::variant<std::string, File, Borrowed> content;
        Compression compression;
    };

    static zip_source* OpenContent(zip* archive, const Item& item);
    static bool Append(zip* archive, const std::string& name, const Item& item);

    std::map<std::string, Item> m_Items;
};

}  // namespace kiln
