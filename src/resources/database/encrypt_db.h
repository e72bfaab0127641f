#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/store/storage.h"

namespace zib {

/// Keeps a database in local files whose bytes are XOR-ed with a repeating key stream, made from the setting
/// "database.key". That keeps casual eyes out; it is no encryption to trust a secret to.
class EncryptDB final : public kiln::Storage {
public:
    static constexpr size_t kPasswordLength = 4575;
    using Password = std::array<char, kPasswordLength>;

    /// Makes this the storage of all databases that are created from now on.
    static void ResetStorage();

    /// A file's path is `localRoot` with its name appended, so the root normally ends in a slash.
    explicit EncryptDB(std::string localRoot);

    std::unique_ptr<kiln::StorageStream> CreateStream(const std::string& name, Access access) override;
    bool ExistsStream(const std::string& name) const override;
    void DeleteStreams(const std::string& prefix) override;

private:
    class LocalStream;

    std::string LocalRoot;
    Password password;
};

}  // namespace zib
