#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kiln {

/// One file of a database. What fails throws.
class StorageStream {
public:
    virtual ~StorageStream() = default;

    virtual void SetLength(uint64_t length) = 0;
    /// Returns how many bytes there were.
    virtual size_t Read(uint64_t position, std::span<char> buffer) = 0;
    virtual void Write(uint64_t position, std::string_view bytes) = 0;
    /// Makes what has been written survive a power cut.
    virtual void Flush() = 0;
    virtual uint64_t Length() const = 0;
};

/// Where a database keeps its files, its journal among them. They go by plain names. What fails throws.
class Storage {
public:
    enum class Access { Read, ReadWrite };
    using Adapter = std::unique_ptr<Storage> (*)(std::string root);

    /// Chooses the kind of storage that `Create` makes from now on. Main thread only.
    static void SetAdapter(Adapter adapter);
    /// Throws before an adapter has been chosen.
    static std::unique_ptr<Storage> Create(std::string root);

    virtual ~Storage() = default;

    /// Makes the file when it is missing. A file has one writer at a time: the database relies on that.
    virtual std::unique_ptr<StorageStream> CreateStream(const std::string& name, Access access) = 0;
    virtual bool ExistsStream(const std::string& name) const = 0;
    /// Deletes the files whose names begin that way, in the order of their names.
    virtual void DeleteStreams(const std::string& prefix) = 0;
};

}  // namespace kiln
