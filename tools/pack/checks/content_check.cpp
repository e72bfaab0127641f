/*
 * Checks a content folder before it is packed, and packs it only if no problem turns up. A Checker
 * walks the scripts, the settings, the launcher's JSON and the assets, and gathers problems and
 * warnings as lines of text instead of stopping at the first. It tests JSON fields by converting
 * each into a throwaway value of the field's shape, with Lookup answering for the nodes that the
 * field refers to. BuildCheckedPackage adds what the bundle plan finds, throws if there is any
 * problem, and otherwise builds the package.
 */
#include "pack/checks/content_check.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "pack/library/bundle_plan.h"
#include "pack/library/package.h"
#include "platform/assets/asset_kind.h"
#include "platform/base/files.h"
#include "platform/base/nearest_names.h"
#include "platform/device/settings.h"
#include "platform/reflect/json.h"
#include "platform/reflect/view.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "platform/script/lua_env.h"

namespace zib::pack {
namespace {

using namespace kiln;

constexpr std::string_view kLoader = "lua/Loader.lua";
constexpr std::string_view kScriptExtension = ".lua";
/// What `require` finds without lua/.
constexpr std::string_view kStandardModules[] = {"string",    "table", "math",  "io",     "os",
                                                 "coroutine", "utf8",  "debug", "package"};
constexpr std::string_view kSettings = "streaming/settings.json";
/// What a node without a name is called.
constexpr std::string_view kUnnamed = "GameObject";

/// Stands in for the assets and the nodes that a file refers to: it only looks whether they are there.
std::vector<std::string_view> ClassNames(const TypeInfo& base) {
    std::vector<std::string_view> names;
    for (const TypeInfo* const type : TypeInfo::All()) {
        if (type->DerivesFrom(base)) names.push_back(type->Name());
    }
    return names;
}

std::vector<std::string_view> StoredNames(const TypeInfo& type) {
    std::vector<std::string_view> names;
    for (const Member* const field : type.StoredFields()) names.push_back(field->name);
    return names;
}

std::vector<std::string_view> SettingNames() {
    // Static, so that the declarations live on after the call and the returned views do not
    // outlast what they point into.
    static const std::vector<Settings::Declaration> declared = Settings::Declarations();
    std::vector<std::string_view> names;
    for (const Settings::Declaration& setting : declared) names.push_back(setting.name);
    return names;
}

// CheckFields hands it to Convert, so that references in a field are resolved here. It answers
// null for a reference that may stand and throws for a node or class that is not there; Within
// turns that error into a problem.
class Lookup final : public Reading {
public:
    explicit Lookup(std::set<std::string> nodes = {}) : m_Nodes(std::move(nodes)) {}

    Ref<Object> Resolve(std::string_view reference, const TypeInfo& type) override {
        // Whether an asset is there the reference scan says, for every document alike.
        if (reference.starts_with('@')) return nullptr;
        // Without a list of nodes, as for a data asset, which has no tree, a "#" path is left to
        // the base class.
        if (!reference.starts_with('#') || m_Nodes.empty()) return Reading::Resolve(reference, type);
        // In "#Panel/Title:UIText" the last colon is at 12, so 11 characters from 1 on give
        // "Panel/Title"; "#:UIMeta" gives the empty path, which is the root. With no colon the
        // count is huge, and substr stops at the end of the text.
        const std::string_view path = reference.substr(1, reference.rfind(':') - 1);
        if (!m_Nodes.contains(std::string(path))) {
            const std::vector<std::string_view> nodes(m_Nodes.begin(), m_Nodes.end());
            throw ArgumentError("there is no node \"{0}\"{1}", path, DidYouMean(path, nodes));
        }
        const size_t colon = reference.rfind(':');
        if (colon != std::string_view::npos && !TypeInfo::Find(reference.substr(colon + 1))) {
            const std::string_view name = reference.substr(colon + 1);
            throw ArgumentError("there is no class \"{0}\"{1}", name,
                                DidYouMean(name, ClassNames(TypeOf<Component>())));
        }
        return nullptr;
    }

private:
    std::set<std::string> m_Nodes;  ///< Below the root, as "#" paths name them; "" is the root.
};

class Checker {
public:
    explicit Checker(std::string content) : m_Content(std::move(content)) {}

    ContentReport Run() {
        CheckScripts();
        CheckSettings();
        CheckStreamingJson();
        for (const std::string& file : ListContent(m_Content + "/Assets")) CheckAsset("Assets/" + file);
        return {.problems = std::move(m_Problems), .warnings = std::move(m_Warnings)};
    }

private:
    // Text from elsewhere must go in as an argument and not as the format, since a brace in a path
    // or an error would be read as a placeholder.
    template <class... Args>
    void Note(std::string_view format, const Args&... args) {
        m_Problems.push_back(Format(format, args...));
    }

    /// Runs `check`, noting each line of its error, a mistake of its own, under `place`.
    template <class Check>
    void Within(std::string_view place, Check check) {
        // Only Error is caught here; anything else passes through. What is left of `check` after a
        // throw is lost, so callers wrap each field, component and child by itself, which lets one
        // run find several mistakes.
        try {
            check();
        } catch (const Error& error) {
            NoteLines(Format("{0}: ", place), error.what());
        }
    }

    void NoteLines(std::string_view prefix, std::string_view lines) {
        for (const std::string_view line : Split(lines, "\n")) Note("{0}{1}", prefix, line);
    }

    void CheckScripts() {
        const std::vector<std::string> files = ListContent(m_Content + "/lua");
        const auto isLoader = [](const std::string& file) { return "lua/" + ToLower(file) == ToLower(kLoader); };
        if (std::ranges::none_of(files, isLoader)) {
            Note("{0}: there is none, and the client starts by requiring it", kLoader);
        }
        // All modules are listed before any script is read, because a script may require one that
        // comes later. The 4 characters of the extension are cut off: "ui/Main.lua" is the module
        // "ui/Main".
        std::vector<std::string> modules;
        for (const std::string& file : files) {
            if (ToLower(file).ends_with(kScriptExtension)) modules.push_back(file.substr(0, file.size() - 4));
        }
        for (const std::string& file : files) {
            if (!ToLower(file).ends_with(kScriptExtension)) continue;
            const std::string path = "lua/" + file;
            const std::string source = ReadFile(m_Content + "/" + path);
            // A chunk name that starts with "@" tells Lua that the rest is a file name, which its
            // message then gives with the line.
            if (auto error = LuaEnv::SyntaxError(source, "@" + path)) Note("{0}", *error);
            CheckRequires(path, source, modules);
            CheckContentPaths(path, source);
        }
    }

    /// A module required by its name as it stands, which lua/ must have.
    void CheckRequires(const std::string& path, const std::string& source, const std::vector<std::string>& modules) {
        // There is one group for each way of quoting, and just one of them takes part in a match.
        // A name that comes from a variable does not match.
        static const std::regex kRequire(R"re(\brequire\s*\(?\s*(?:"([^"\n]+)"|'([^'\n]+)'|\[\[([^\]\n]+)\]\]))re");
        std::vector<std::string_view> names(modules.begin(), modules.end());
        for (const auto& [line, match] : Matches(source, kRequire)) {
            const std::string module = match[1].matched ? match[1] : match[2].matched ? match[2] : match[3];
            const auto isIt = [&](const std::string& known) { return EqualsIgnoringCase(known, module); };
            if (std::ranges::count(kStandardModules, module) > 0 || std::ranges::any_of(modules, isIt)) continue;
            Note("{0}:{1}: requires \"{2}\", and lua/ has no such module{3}", path, line, module,
                 DidYouMean(module, names));
        }
    }

    /// A text that looks like the path of a content file may only be a misspelt one, or one that a script makes up.
    void CheckContentPaths(const std::string& path, const std::string& source) {
        // An extension has to stand before the closing quote, so a bare folder such as
        // "Assets/ui/", to which a script adds a name, is not taken for a path.
        static const std::regex kContentPath(R"re(["'](Assets/[^"'\n]*\.[A-Za-z0-9]+)["'])re");
        for (const auto& [line, match] : Matches(source, kContentPath)) {
            const std::string named = match[1];
            if (Exists(named)) continue;
            m_Warnings.push_back(Format("{0}:{1}: \"{2}\" looks like the path of a content file, and there is none{3}",
                                        path, line, named, DidYouMean(named, AssetNames())));
        }
    }

    /// Each match outside a comment, with the number of its line.
    static std::vector<std::pair<size_t, std::smatch>> Matches(const std::string& source, const std::regex& pattern) {
        // Each smatch holds iterators into `source`, so the string must outlive the result, and a
        // temporary may not be passed.
        std::vector<std::pair<size_t, std::smatch>> found;
        for (auto match = std::sregex_iterator(source.begin(), source.end(), pattern); match != std::sregex_iterator();
             ++match) {
            const auto start = source.begin() + match->position();
            // On the first line rfind finds nothing, and npos + 1 wraps to 0, the start of the
            // text. Any "--" between the start of the line and the match counts as the beginning
            // of a comment.
            const size_t lineStart = source.rfind('\n', match->position()) + 1;
            if (source.find("--", lineStart) < static_cast<size_t>(match->position())) continue;
            found.emplace_back(std::count(source.begin(), start, '\n') + 1, *match);
        }
        return found;
    }

    /// What the launcher reads before any script runs.
    void CheckStreamingJson() {
        for (const std::string_view name : {"streaming/remote.json", "streaming/game_config.json"}) {
            const std::optional<std::string> text = TryReadFile(Format("{0}/{1}", m_Content, name));
            if (!text) continue;
            try {
                if (!ParseJson(*text).IsTable()) Note("{0}: is no JSON object", name);
            } catch (const Error& error) {
                Note("{0}: {1}", name, error);
            }
        }
    }

    void CheckSettings() {
        const std::optional<std::string> text = TryReadFile(Format("{0}/{1}", m_Content, kSettings));
        if (!text) return;
        Table settings;
        try {
            settings = ParseJson(*text).As<Table>();
        } catch (const Error& error) {
            return Note("{0}: {1}", kSettings, error);
        }
        for (const auto& [key, value] : settings.Entries()) {
            const std::string name = key.ToString();
            const Shape* const shape = Settings::ShapeOf(name);
            if (!shape) {
                Note("{0}: there is no setting \"{1}\"{2}", kSettings, name, DidYouMean(name, SettingNames()));
            } else if (FitOf(value, *shape) == Fit::None) {
                // ThrowMismatch is called for its message: Within catches the error and notes it
                // under the setting's name.
                Within(Format("{0}: \"{1}\"", kSettings, name), [&] { ThrowMismatch(value, *shape); });
            }
        }
    }

    void CheckAsset(const std::string& path) {
        const AssetKind* const kind = AssetKind::OfFile(ToLower(path));
        const bool isMeta = path.ends_with(AssetFile::kSettingsSuffix);
        // Passed over are the settings files that accompany assets, files of no known kind, and
        // kinds that are decoded by something other than DecodeJson.
        if (isMeta || !kind || kind->decode != &AssetKind::DecodeJson) return;
        Value json;
        try {
            json = AssetKind::DecodeJson(ReadFile(m_Content + "/" + path), path);
        } catch (const Error& error) {
            return Note("{0}", error);
        }
        if (kind->isTemplate) {
            CheckTemplate(path, json);
        } else if (kind->dataType) {
            CheckData(path, json, kind->dataType());
        } else if (kind->make) {
            // A reader of its own, such as a tree's or a flow graph's: the client's, which names every mistake.
            try {
                kind->make({.path = path, .content = json});
            } catch (const ContentError& error) {
                NoteLines("", error.what());
            }
        }
        // This must come last: the checks above record in m_Placed the references they have looked
        // at by field, and this reports the rest without repeating them.
        CheckReferences(path, json);
    }

    /// Those that no node and field has named already.
    void CheckReferences(const std::string& path, const Value& json) {
        for (const std::string& reference : ReferencesIn(json)) {
            if (!m_Placed.contains({path, reference}) && !Exists(reference)) {
                Note("{0}: refers to \"{1}\", which does not exist", path, reference);
            }
        }
    }

    /// Under the place of the field that holds them.
    void CheckReferencesOf(const std::string& file, const std::string& place, const Value& field) {
        for (const std::string& reference : ReferencesIn(field)) {
            // The insertion fails if this file has named the reference before, so a missing sprite
            // used by three fields gives one problem, at the first. References that exist are
            // recorded too, which spares CheckReferences a second look.
            if (!m_Placed.emplace(file, reference).second || Exists(reference)) continue;
            Note("{0}: refers to \"{1}\", which does not exist{2}", place, reference,
                 DidYouMean(reference, AssetNames()));
        }
    }

    // The file test also covers content outside Assets/, and the lookup in the list ignores case,
    // whatever the file system does.
    bool Exists(const std::string& reference) { return FileExists(m_Content + "/" + reference) || HasAsset(reference); }

    std::vector<std::string_view> AssetNames() {
        // Called for its side effect of filling m_AssetPaths. The views returned stay valid, as
        // the list does not change once it is filled.
        HasAsset("");
        return {m_AssetPaths.begin(), m_AssetPaths.end()};
    }

    bool HasAsset(const std::string& reference) {
        // Filled on first use. The paths keep their spelling for suggestions, while the set holds
        // them in lower case for comparison.
        if (m_AssetPaths.empty()) {
            for (const std::string& file : ListContent(m_Content + "/Assets")) {
                m_AssetPaths.push_back("Assets/" + file);
                m_Assets.insert(ToLower(m_AssetPaths.back()));
            }
        }
        return m_Assets.contains(ToLower(reference));
    }

    void CheckData(const std::string& path, const Value& json, const TypeInfo& expected) {
        if (!json.IsTable()) return Note("{0}: expected an object of {1}", path, expected.Name());
        const Table fields = json.As<Table>();
        const TypeInfo* type = &expected;
        // "type" picks a class derived from the expected one, unless the expected class stores a
        // field of that name itself; then it is ordinary data, and CheckFields treats it as such.
        if (const Value name = fields["type"]; !name.IsNil() && !expected.FindStored("type")) {
            type = TypeInfo::Find(name.ToString());
            if (!type) {
                return Note("{0}: there is no class \"{1}\"{2}", path, name,
                            DidYouMean(name.ToString(), ClassNames(expected)));
            }
            if (!type->DerivesFrom(expected)) return Note("{0}: a {1} is no {2}", path, type->Name(), expected.Name());
        }
        Lookup lookup;
        CheckFields(path, path, fields, *type, lookup);
    }

    void CheckTemplate(const std::string& path, const Value& json) {
        // The whole tree is listed first, because a field may refer to a node that comes after it.
        // The claims on binding keys start afresh below, as they hold within one template only.
        std::set<std::string> nodes;
        Within(path, [&] { ListNodes(json, "", nodes); });
        Lookup lookup(std::move(nodes));
        m_Bindings.clear();
        Within(path, [&] { CheckNode(path, json, "", lookup); });
    }

    static void ListNodes(const Value& node, const std::string& path, std::set<std::string>& nodes) {
        // The root is the empty path, and its name is left out of the others: Window with a child
        // Panel and its child Title gives "", "Panel" and "Panel/Title". The paths in CheckNode do
        // begin with the root's name, so the two must not be mixed.
        nodes.insert(path);
        for (const Value& child : node["children"].As<std::vector<Value>>()) {
            const std::string name = child["name"].Or(std::string(kUnnamed));
            ListNodes(child, path.empty() ? name : path + "/" + name, nodes);
        }
    }

    /// `parent` is the path of the parent node from the root's name on, and empty for the root.
    void CheckNode(const std::string& file, const Value& json, const std::string& parent, Lookup& lookup) {
        const Table fields = json.As<Table>();
        const std::string name = fields["name"].Or(std::string(kUnnamed));
        const std::string path = parent.empty() ? name : parent + "/" + name;
        const std::string place = Format("{0}: node \"{1}\"", file, path);
        for (const auto& [key, value] : fields.Entries()) {
            if (std::ranges::count(kTemplateNodeKeys, key.ToString()) == 0) {
                const std::vector<std::string_view> keys(std::begin(kTemplateNodeKeys), std::end(kTemplateNodeKeys));
                Note("{0}: a node has no \"{1}\"{2}", place, key, DidYouMean(key.ToString(), keys));
            }
        }
        if (const Value layer = fields["layer"]; !layer.IsNil() && Layers::NameToLayer(layer.ToString()) < 0) {
            Note("{0}: there is no layer \"{1}\"", place, layer);
        }
        CheckTransform(place, fields["transform"], TypeOf<Transform>());
        CheckTransform(place, fields["rect"], TypeOf<RectTransform>());
        for (const Value& component : fields["components"].As<std::vector<Value>>()) {
            Within(place, [&] { CheckComponent(file, place, path, component, lookup); });
        }
        for (const Value& child : fields["children"].As<std::vector<Value>>()) {
            // What escapes the child's own check, such as a child that is no object, is noted
            // under this node, and its siblings are still checked.
            Within(place, [&] { CheckNode(file, child, path, lookup); });
        }
    }

    void CheckTransform(const std::string& place, const Value& properties, const TypeInfo& type) {
        if (properties.IsNil()) return;
        for (const auto& [key, value] : properties.As<Table>().Entries()) {
            // Unlike components, transforms are checked by their writable properties and not by
            // their stored fields, and their values are converted without a Lookup.
            const Member* const property = type.FindMember(key.ToString());
            if (!property || !property->IsWritable()) {
                Note("{0}: {1} has no field \"{2}\"{3}", place, type.Name(), key,
                     DidYouMean(key.ToString(), WritableNames(type)));
                continue;
            }
            Within(Format("{0}: {1}", place, key),
                   [&] { Convert(value, *property->shape, Temporary(*property->shape).Address()); });
        }
    }

    static std::vector<std::string_view> WritableNames(const TypeInfo& type) {
        std::vector<std::string_view> names;
        for (const auto& [name, member] : type.Instance().members) {
            if (member->IsWritable()) names.push_back(name);
        }
        return names;
    }

    /// `node` is the path of the component's node, as `place` gives it.
    void CheckComponent(const std::string& file, const std::string& place, const std::string& node, const Value& json,
                        Lookup& lookup) {
        const Value name = json["type"];
        const TypeInfo* const type = TypeInfo::Find(name.ToString());
        if (!type || !type->DerivesFrom(TypeOf<Component>())) {
            return Note("{0}: there is no component \"{1}\"{2}", place, name,
                        DidYouMean(name.ToString(), ClassNames(TypeOf<Component>())));
        }
        const std::string within = Format("{0}: {1}", place, type->Name());
        const Table fields = json.As<Table>();
        CheckFields(file, within, fields, *type, lookup);
        // Goes over the class's fields and not the template's, as CheckFields sees only what is
        // given and cannot notice what is left out.
        for (const Member* const field : type->StoredFields()) {
            const Value given = fields[field->name];
            if (field->mustBeSet && (given.IsNil() || given == Value(""))) {
                Note("{0}: \"{1}\" must be set, and the template leaves it out", within, field->name);
            }
        }
        CheckBindings(within, node, fields);
    }

    /// Two widgets of one meta may not claim the same property key.
    void CheckBindings(const std::string& place, const std::string& node, const Table& fields) {
        const Value meta = fields["BindMeta"];
        const Value infos = fields["m_UIBindInfo"];
        if (!meta.IsText() || !infos.IsTable()) return;
        // The meta is identified by its node path without the class: "#:UIMeta" gives "#".
        const std::string metaPath(meta.Text().substr(0, meta.Text().rfind(':')));
        for (const Value& info : infos.As<Table>().Items()) {
            // The key is the second item of an entry. Entries of another form are skipped without
            // a note, since CheckFields has already looked at the same field.
            const std::vector<Value> parts = info.IsTable() ? info.As<Table>().Items() : std::vector<Value>();
            if (parts.size() < 2 || !parts[1].IsInteger()) continue;
            const int64_t key = parts[1].Integer();
            // try_emplace keeps the first claim. If "W/A" holds key 3 of "#", a claim by "W/B"
            // finds that entry and is noted, with "W/A" as the holder; a second widget on "W/A"
            // itself is let through.
            const auto [claimed, isNew] = m_Bindings.try_emplace({metaPath, key}, node);
            if (isNew || claimed->second == node) continue;
            Note("{0}: m_UIBindInfo: the key {1} of the meta \"{2}\" is bound by node \"{3}\" already", place, key,
                 metaPath, claimed->second);
        }
    }

    /// `file` is the one that holds the fields, and `place` what names the object.
    void CheckFields(const std::string& file, const std::string& place, const Table& fields, const TypeInfo& type,
                     Lookup& lookup) {
        for (const auto& [key, value] : fields.Entries()) {
            const std::string name = key.ToString();
            const Member* const field = type.FindStored(name);
            // "type" names the class and is not one of its fields, unless the class stores one of
            // that name. A field without `locate` is treated below like one that does not exist.
            if (!field && name == "type") continue;
            if (!field || !field->locate) {
                Note("{0}: {1} has no field \"{2}\"{3}", place, type.Name(), name, DidYouMean(name, StoredNames(type)));
                continue;
            }
            const std::string within = Format("{0}: {1}", place, name);
            // Lookup lets "@" references pass, so whether those assets exist is asked separately
            // afterwards, even if the conversion has failed.
            Within(within, [&] { Convert(value, *field->shape, Temporary(*field->shape).Address(), &lookup); });
            CheckReferencesOf(file, within, value);
        }
    }

    const std::string m_Content;
    std::set<std::string> m_Assets;  ///< In lower case.
    std::vector<std::string> m_AssetPaths;
    /// The references that were named with their node and field, by file.
    std::set<std::pair<std::string, std::string>> m_Placed;
    /// Of the template being read: the node that claimed each key of each meta.
    std::map<std::pair<std::string, int64_t>, std::string> m_Bindings;
    std::vector<std::string> m_Problems;
    std::vector<std::string> m_Warnings;
};

}  // namespace

ContentReport CheckContent(const std::string& content) {
    return Checker(content).Run();
}

namespace {

/// Whether the checks say what a line of the bundles' plan says, with the node and the field besides.
bool IsSaidBy(std::string_view planned, const std::vector<std::string>& problems) {
    // The plan's line is split at its first ": " into file and message. A problem says the same if
    // it starts with that file and ends with the message, or has " (" after the message. So
    // "Assets/a.json: refers to "X", which does not exist" is covered by "Assets/a.json: node "W":
    // UIImage: sprite: refers to "X", which does not exist".
    const size_t colon = planned.find(": ");
    if (colon == std::string_view::npos) return false;
    const std::string_view file = planned.substr(0, colon + 2);
    const std::string_view what = planned.substr(colon + 2);
    return std::ranges::any_of(problems, [&](std::string_view problem) {
        return problem == planned || (problem.starts_with(file) && problem.ends_with(what)) ||
               (problem.starts_with(file) && Contains(problem, std::string(what) + " ("));
    });
}

}  // namespace

std::vector<std::string> BuildCheckedPackage(const std::string& content, const std::string& out, bool strict) {
    if (!DirectoryExists(content)) throw IoError("there is no content folder \"{0}\"", content);
    ContentReport report = CheckContent(content);
    try {
        // Reads and checks everything, and writes nothing.
        const BundlePlan plan(content);
    } catch (const ContentError& error) {
        // The plan's error goes first, and only if the checks have not already said it in more
        // detail.
        if (!IsSaidBy(error.what(), report.problems)) report.problems.insert(report.problems.begin(), error.what());
    }
    if (strict && !report.warnings.empty()) {
        for (const std::string& warning : report.warnings) report.problems.push_back("warning: " + warning);
        report.problems.push_back(Format("{0} {1}, and --strict fails packing on any", report.warnings.size(),
                                         report.warnings.size() == 1 ? "warning" : "warnings"));
    }
    // Thrown before BuildPackage, so that a folder with problems is not packed. All of them go
    // into a single message, one to a line.
    if (!report.problems.empty()) throw ContentError("{0}", Join(report.problems, "\n"));
    BuildPackage(content, out);
    // A member of a local is not moved by itself on return, hence the explicit move. With `strict`
    // the list is empty here, since any warning would have thrown above.
    return std::move(report.warnings);
}

}  // namespace zib::pack
