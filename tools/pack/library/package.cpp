/*
 * Turns a content folder into a package folder in two phases. Constructing the Packager plans the
 * bundles, encodes the scripts and settles the version files, all without touching the output.
 * Write then clears the earlier package and writes the parts, sending each bundle through Place.
 * Bundles meant for asset packs gather in m_AssetPacks and reach the disk as packs only when all
 * bundles are placed.
 */
#include "pack/library/package.h"

#include <filesystem>

#include "core/config/build_config.h"
#include "pack/library/bundle_plan.h"
#include "platform/assets/asset_kind.h"
#include "platform/assets/asset_packs.h"
#include "platform/base/builtin.h"
#include "platform/base/files.h"
#include "platform/pack/script_encoding.h"
#include "platform/pack/zip_writer.h"
#include "platform/reflect/json.h"
#include "resources/bundles/bundle_names.h"

namespace zib::pack {
namespace {

using kiln::AssetPacks;
using kiln::ContentError;
using kiln::Format;
using kiln::Table;
using kiln::ZipWriter;

constexpr std::string_view kContentPackPrefix = "dlc/";
constexpr int kFirstContentPackVersion = 2;

/// Everything is read and checked by the constructor, so that bad content leaves an earlier package as it was.
class Packager {
public:
    Packager(std::string content, std::string out)
        : m_Content(std::move(content)), m_Out(std::move(out)), m_Plan(m_Content) {
        ReadScripts();
        ChooseVersionFiles();
    }

    void Write() {
        ClearOutput();
        // Written first because ClearOutput knows a package by this file: after a run that broke
        // off later, the next one can still replace the folder.
        kiln::WriteFile(UsageIndexPath(), m_Plan.UsageIndex());
        CopyFolder(kBuiltinResources);
        WriteStreaming();
        // Comes after WriteStreaming, since the script pack lies below the streaming folder and
        // must win over a copied file of the same path.
        m_Scripts.Write(Out(kScriptPack));

        WriteTable(bundle_names::kManifestBundle, Format("{0}.asset", bundle_names::kManifestAsset), m_Plan.Manifest());
        WriteTable(bundle_names::OwnBundleOf(bundle_names::kRouteAsset), std::string(bundle_names::kRouteAsset),
                   m_Plan.RouteTable());
        for (const auto& [name, bundle] : m_Plan.Bundles()) WriteBundle(name, bundle);
        for (const auto& [name, pack] : m_AssetPacks) pack.Write(Format("{0}/{1}.zip", Out(kAssetPacks), name));
        // Last, because the packs were given their entries as paths, many of them into this
        // folder.
        kiln::RemoveTree(Scratch());
    }

private:
    std::string Out(std::string_view part) const { return Format("{0}/{1}", m_Out, part); }
    // Lies below the asset packs, so ClearOutput also removes what an interrupted run left here.
    std::string Scratch() const { return Out(kAssetPacks) + "/loose"; }

    std::string UsageIndexPath() const {
        return Format("{0}/{1}.asset", Out(kBuiltinResources), bundle_names::kUsageIndex);
    }

    std::optional<std::string> ReadStreaming(std::string_view name) const {
        return kiln::TryReadFile(Format("{0}/streaming/{1}", m_Content, name));
    }

    void ReadScripts() {
        std::set<std::string> names;
        for (const std::string& file : ListContent(m_Content + "/lua")) {
            const std::string name = "scripts/lua/" + kiln::ToLower(file);
            if (!names.insert(name).second) throw ContentError("lua/{0}: another differs only in letter case", file);
            std::string bytes = kiln::ReadFile(m_Content + "/lua/" + file);
            // The test is on the lower-case name, so "Main.LUA" is encoded too. Other files go in
            // byte for byte.
            m_Scripts.Add(name, name.ends_with(".lua") ? kiln::EncodeScript(std::move(bytes)) : std::move(bytes));
        }
    }

    /// What start-up cannot do without. The content's own files take the place of these.
    void ChooseVersionFiles() {
        // Without a settings file an empty object is read, and the version and channel built into
        // the client apply.
        const kiln::Value settings =
            kiln::AssetKind::DecodeJson(ReadStreaming("settings.json").value_or("{}"), "streaming/settings.json");
        const std::string version = settings["build.version"].Or(CClientVersion::g_VersionInfo);
        const std::string channel = settings["build.channel"].Or(CClientVersion::g_RemoteChannel);
        const Table noServer = Table::NewMap({{"remote_url", ""}, {"backup_remote_url", ""}});
        // A version that does not parse as an integer gives -1 here, while "ver.txt" keeps its
        // text as it is.
        const Table gameConfig = Table::NewMap({{"game_version", kiln::ParseNumber<int>(version).value_or(-1)},
                                                {"test", Table::NewMap()},
                                                {"official", Table::NewMap()}});
        m_Defaults = {
            {"ver.txt", version},
            {"patch_ver.txt", "1"},
            {"remote.json", kiln::ToJson(Table::NewMap({{channel, noServer}}))},
            {"game_config.json", kiln::ToJson(gameConfig)},
            {"dlc_ver.json", kiln::ToJson(FirstContentPackVersions())},
        };
        // This looks at the content's own file, not at the default above. The whole text must
        // equal the word; a missing file compares unequal.
        m_IsWholePackage = ReadStreaming("dlc_ver.json") == "WholePackage";
    }

    Table FirstContentPackVersions() const {
        const Table versions = Table::NewMap();
        for (const auto& [name, bundle] : m_Plan.Bundles()) {
            // "dlc/winter/ui" gives the pack "winter". Further bundles of that pack set the same
            // key again, so it stays one entry.
            if (name.starts_with(kContentPackPrefix)) versions.Set(kiln::Split(name, "/")[1], kFirstContentPackVersion);
        }
        return versions;
    }

    void ClearOutput() const {
        const bool isPackage = kiln::FileExists(UsageIndexPath());
        // Refuses before anything is removed, so a mistyped output path does not cost a folder of
        // other files.
        if (!isPackage && !kiln::ListFiles(m_Out).empty()) {
            throw kiln::IoError("\"{0}\" holds files and is not a package", m_Out);
        }
        kiln::CreateDirectories(m_Out);
        // Must follow the creation, as `equivalent` fails on a path that does not exist, and
        // precede the removal, as the content has "streaming" and "resources" folders of its own.
        // It compares the folders themselves, so another spelling of the path is noticed.
        if (std::filesystem::equivalent(m_Content, m_Out)) throw kiln::IoError("\"{0}\" is the content itself", m_Out);
        kiln::AddOwnDirectory(m_Out);
        // The built-in resources go last: they hold the usage index that marks the folder as a
        // package.
        for (const std::string_view part : {kStreaming, kAssetPacks, kContentPacks, kBuiltinResources}) {
            kiln::RemoveTree(Out(part));
        }
    }

    void WriteStreaming() const {
        // Three layers, each replacing files of the same name from the one before: built-in files,
        // defaults, the content's own.
        for (const std::string_view name : kiln::BuiltinFile::List("streaming/")) {
            kiln::WriteFile(Out(name), *kiln::BuiltinFile::Find(name));
        }
        for (const auto& [name, text] : m_Defaults) kiln::WriteFile(Out(kStreaming) + "/" + name, text);
        CopyFolder(kStreaming);
    }

    void CopyFolder(std::string_view part) const {
        const std::string source = Format("{0}/{1}", m_Content, part);
        for (const std::string& file : kiln::ListFiles(source)) {
            kiln::WriteFile(Out(part) + "/" + file, kiln::ReadFile(source + "/" + file));
        }
    }

    void WriteTable(std::string_view bundleName, std::string assetName, std::string json) {
        ZipWriter archive;
        archive.Add(std::move(assetName), std::move(json));
        Place(bundleName, archive);
    }

    void WriteBundle(const std::string& name, const BundlePlan::Bundle& bundle) {
        ZipWriter archive;
        for (const std::string& asset : bundle.assets) {
            // The settings file beside an asset is optional, hence the test for existence.
            for (const std::string& file : {asset, Format("{0}{1}", asset, kiln::AssetFile::kSettingsSuffix)}) {
                if (kiln::FileExists(m_Content + "/" + file)) archive.AddFile(file, m_Content + "/" + file);
            }
        }
        Place(name, archive);
    }

    /// A bundle's name says how it reaches the device.
    void Place(std::string_view name, const ZipWriter& archive) {
        const auto writeBelow = [&](const std::string& directory) {
            std::string path = Format("{0}/{1}", directory, name);
            archive.Write(path);
            return path;
        };
        const auto addToPack = [&](std::string_view pack, std::string path) {
            // The first bundle for a pack creates it. Bundles are zip archives already, so they
            // are stored without compressing them again.
            m_AssetPacks[std::string(pack)].AddFile(Format("{0}{1}", AssetPacks::kEntryPrefix, name), std::move(path),
                                                    kiln::Compression::Store);
        };
        if (name == bundle_names::kManifestBundle || name.starts_with(bundle_names::kInstallTimePrefix)) {
            // These bundles stay loose in the package and are in the install-time pack as well.
            addToPack(AssetPacks::kInstallTimePack, writeBelow(Out(kBundles)));
        } else if (name.starts_with(kContentPackPrefix)) {
            // Content packs go into no asset pack; a whole package ships them beside its other
            // bundles.
            writeBelow(Out(m_IsWholePackage ? kBundles : kContentPacks));
        } else {
            // "ui/icons/a" goes to the pack "ui". A name without a slash is its own pack, since
            // `substr` then takes all of it.
            addToPack(name.substr(0, name.find('/')), writeBelow(Scratch()));
        }
    }

    // Members are initialised in the order declared here, so m_Content must stay above m_Plan,
    // which is built from it.
    const std::string m_Content;
    const std::string m_Out;
    const BundlePlan m_Plan;
    ZipWriter m_Scripts;
    std::map<std::string, std::string> m_Defaults;
    std::map<std::string, ZipWriter> m_AssetPacks;
    bool m_IsWholePackage = false;
};

}  // namespace

void BuildPackage(const std::string& content, const std::string& out) {
    if (!kiln::DirectoryExists(content)) throw kiln::IoError("there is no content folder \"{0}\"", content);
    Packager(content, out).Write();
}

}  // namespace zib::pack
