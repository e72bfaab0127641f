#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_kind.h"
#include "platform/assets/background.h"
#include "platform/pack/zip_reader.h"

namespace kiln {

/// One file of an open bundle, and what has been made of it. Private to this library.
class BundledFile final : public Object {
public:
    BundledFile(std::shared_ptr<const ZipReader> archive, std::string path, const AssetKind& kind);

    /// Among the files of all open bundles; null when none has it.
    static Ref<BundledFile> Find(std::string_view path);
    /// False when every asset is in use.
    static bool UnloadUnused();

    /// Makes the file known to `Find`, until it is destroyed.
    void Publish();
    const std::string& Path() const { return m_File.path; }

    /// Decodes in the background. True once `Load` has nothing slow left to do for this file.
    bool Prepare();
    /// What the file refers to; known from the end of `Prepare` until the asset is made.
    const std::vector<std::string>& References() const { return m_References; }
    /// Null when the file is no `type`, and for a broken one, whose error is logged once.
    Ref<Object> Load(const TypeInfo& type);

private:
    enum class State { Stored, Decoded, Making, Made };

    struct Decoded {
        Value content;
        Value settings;
        std::vector<std::string> references;
    };

    static Decoded Decode(const ZipReader& archive, const std::string& path, const AssetKind& kind);

    void FinishDecoding();
    void MakeAsset();
    Ref<Object> Resolve(std::string_view path, const TypeInfo& type);
    bool IsUnused() const;
    void Unload();
    void TearDown() override;

    std::shared_ptr<const ZipReader> m_Archive;
    const AssetKind& m_Kind;
    AssetFile m_File;
    State m_State = State::Stored;
    Job<Decoded> m_Decoding;
    std::vector<std::string> m_References;
    Ref<Object> m_Asset;
    Ref<Object> m_Variant;
    /// What the asset refers to, of which its own fields may hold only handles.
    std::vector<Ref<Object>> m_Used;
};

}  // namespace kiln
