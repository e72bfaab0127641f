#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/background.h"
#include "platform/base/asset.h"
#include "platform/base/async/routine.h"
#include "platform/reflect/type.h"

namespace kiln {

class AssetRequest;
class BundledFile;
class BundleRequest;
class ZipReader;

/// An open zip archive of content files. It stays open until `Unload`. Main thread only.
///
/// A file becomes its asset once. Its references are looked up in all open bundles, and in those that are being opened;
/// one that is found nowhere stays null, with a warning.
class AssetBundle final : public Asset {
public:
    /// Opens the bundle that starts `offset` bytes into the file. Null, with a warning, when that fails.
    static Ref<AssetBundle> LoadFromFile(const std::string& path, uint64_t offset = 0);
    static Ref<BundleRequest> LoadFromFileAsync(const std::string& path, uint64_t offset = 0);
    static size_t OpenCount();
    /// Frees, over the next frames, the assets that only their bundles hold. They are made afresh when asked for.
    static RoutineHandle UnloadUnusedAssets();

    ~AssetBundle() override;

    /// `name` is a file's path, or its bare name, in any letter case. Null when there is no such file or it is no
    /// `type`, and for a broken one, whose error is logged.
    Ref<Object> LoadAsset(std::string_view name, const TypeInfo& type);
    /// Reads and decodes the file, and all that it refers to, in the background.
    Ref<AssetRequest> LoadAssetAsync(std::string_view name, const TypeInfo& type);

    template <class T>
    Ref<T> LoadAsset(std::string_view name) {
        return LoadAsset(name, TypeOf<T>()).template As<T>();
    }

    /// Destroys the bundle and every asset that was loaded from it.
    void Unload() { DestroyImmediate(*this); }

private:
    friend class BundleRequest;
    template <class T, class... Args>
    friend Ref<T> Make(Args&&... args);

    AssetBundle();

    static Ref<AssetBundle> Adopt(const std::function<std::shared_ptr<const ZipReader>()>& open);
    Ref<BundledFile> FindFile(std::string_view name) const;
    void TearDown() override;

    TextMap<Ref<BundledFile>> m_Files;  ///< By lower-case path.
};

/// A bundle being opened.
class BundleRequest final : public Operation {
public:
    explicit BundleRequest(Job<std::shared_ptr<const ZipReader>> opening) : m_Opening(std::move(opening)) {}

    /// Waits for every bundle that is being opened.
    static void FinishAll();

    bool IsDone() const override { return !m_Opening || m_Opening.IsReady(); }
    /// Waits when it is not done. Null when the bundle could not be opened.
    const Ref<AssetBundle>& Bundle();

private:
    Job<std::shared_ptr<const ZipReader>> m_Opening;
    Ref<AssetBundle> m_Bundle;
};

/// An asset being loaded. It gets on whenever it is asked whether it is done.
class AssetRequest final : public Operation {
public:
    AssetRequest(const Ref<BundledFile>& file, const TypeInfo& type);
    ~AssetRequest() override;

    bool IsDone() const override;
    float Progress() const override;
    /// Does on the spot what is left to do. Null as for `AssetBundle::LoadAsset`.
    Ref<Object> Result() const;

private:
    void Want(const Ref<BundledFile>& file) const;

    Handle<BundledFile> m_File;
    const TypeInfo& m_Type;
    mutable std::unordered_set<int32_t> m_Wanted;
    mutable std::vector<Handle<BundledFile>> m_Unprepared;
};

}  // namespace kiln
