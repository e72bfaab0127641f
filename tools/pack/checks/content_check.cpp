#include "pack/checks/content_check.h"

#include <algorithm>
#include <set>

#include "pack/library/bundle_plan.h"
#include "pack/library/package.h"
#include "platform/assets/asset_kind.h"
#include "platform/base/files.h"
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
constexpr std::string_view kSettings = "streaming/settings.json";
/// What a node without a name is called.
constexpr std::string_view kUnnamed = "GameObject";

/// Stands in for the assets and the nodes that a file refers to: it only looks whether they are there.
class Lookup final : public Reading {
public:
    explicit Lookup(std::set<std::string> nodes = {}) : m_Nodes(std::move(nodes)) {}

    Ref<Object> Resolve(std::string_view reference, const TypeInfo& type) override {
        // Whether an asset is there the reference scan says, for every document alike.
        if (reference.starts_with('@')) return nullptr;
        if (!reference.starts_with('#') || m_Nodes.empty()) return Reading::Resolve(reference, type);
        const std::string_view path = reference.substr(1, reference.rfind(':') - 1);
        if (!m_Nodes.contains(std::string(path))) throw ArgumentError("there is no node \"{0}\"", path);
        const size_t colon = reference.rfind(':');
        if (colon != std::string_view::npos && !TypeInfo::Find(reference.substr(colon + 1))) {
            throw ArgumentError("there is no class \"{0}\"", reference.substr(colon + 1));
        }
        return nullptr;
    }

private:
    std::set<std::string> m_Nodes;  ///< Below the root, as "#" paths name them; "" is the root.
};

class Checker {
public:
    explicit Checker(std::string content) : m_Content(std::move(content)) {}

    std::vector<std::string> Run() {
        CheckScripts();
        CheckSettings();
        CheckStreamingJson();
        for (const std::string& file : ListContent(m_Content + "/Assets")) CheckAsset("Assets/" + file);
        return std::move(m_Problems);
    }

private:
    template <class... Args>
    void Note(std::string_view format, const Args&... args) {
        m_Problems.push_back(Format(format, args...));
    }

    /// Runs `check`, noting its error under `place`.
    template <class Check>
    void Within(std::string_view place, Check check) {
        try {
            check();
        } catch (const Error& error) {
            Note("{0}: {1}", place, error);
        }
    }

    void CheckScripts() {
        const std::vector<std::string> files = ListContent(m_Content + "/lua");
        const auto isLoader = [](const std::string& file) { return "lua/" + ToLower(file) == ToLower(kLoader); };
        if (std::ranges::none_of(files, isLoader)) {
            Note("{0}: there is none, and the client starts by requiring it", kLoader);
        }
        for (const std::string& file : files) {
            if (!ToLower(file).ends_with(".lua")) continue;
            const std::string path = "lua/" + file;
            if (auto error = LuaEnv::SyntaxError(ReadFile(m_Content + "/" + path), "@" + path)) Note("{0}", *error);
        }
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
                Note("{0}: there is no setting \"{1}\"", kSettings, name);
            } else if (FitOf(value, *shape) == Fit::None) {
                Within(Format("{0}: \"{1}\"", kSettings, name), [&] { ThrowMismatch(value, *shape); });
            }
        }
    }

    void CheckAsset(const std::string& path) {
        const AssetKind* const kind = AssetKind::OfFile(ToLower(path));
        const bool isMeta = path.ends_with(AssetFile::kSettingsSuffix);
        if (isMeta || !kind || kind->decode != &AssetKind::DecodeJson) return;
        Value json;
        try {
            json = AssetKind::DecodeJson(ReadFile(m_Content + "/" + path), path);
        } catch (const Error& error) {
            return Note("{0}", error);
        }
        CheckReferences(path, json);
        if (kind->isTemplate) return CheckTemplate(path, json);
        if (kind->dataType) CheckData(path, json, kind->dataType());
    }

    void CheckReferences(const std::string& path, const Value& json) {
        for (const std::string& reference : ReferencesIn(json)) {
            if (!FileExists(m_Content + "/" + reference) && !HasAsset(reference)) {
                Note("{0}: refers to \"{1}\", which does not exist", path, reference);
            }
        }
    }

    bool HasAsset(const std::string& reference) {
        if (m_Assets.empty()) {
            for (const std::string& file : ListContent(m_Content + "/Assets"))
                m_Assets.insert(ToLower("Assets/" + file));
        }
        return m_Assets.contains(ToLower(reference));
    }

    void CheckData(const std::string& path, const Value& json, const TypeInfo& expected) {
        if (!json.IsTable()) return Note("{0}: expected an object of {1}", path, expected.Name());
        const Table fields = json.As<Table>();
        const TypeInfo* type = &expected;
        if (const Value name = fields["type"]; !name.IsNil() && !expected.FindStored("type")) {
            type = TypeInfo::Find(name.ToString());
            if (!type) return Note("{0}: there is no class \"{1}\"", path, name);
            if (!type->DerivesFrom(expected)) return Note("{0}: a {1} is no {2}", path, type->Name(), expected.Name());
        }
        Lookup lookup;
        CheckFields(path, fields, *type, lookup);
    }

    void CheckTemplate(const std::string& path, const Value& json) {
        std::set<std::string> nodes;
        Within(path, [&] { ListNodes(json, "", nodes); });
        Lookup lookup(std::move(nodes));
        Within(path, [&] { CheckNode(path, json, "", lookup); });
    }

    static void ListNodes(const Value& node, const std::string& path, std::set<std::string>& nodes) {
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
            if (std::ranges::count(kTemplateNodeKeys, key.ToString()) == 0)
                Note("{0}: a node has no \"{1}\"", place, key);
        }
        if (const Value layer = fields["layer"]; !layer.IsNil() && Layers::NameToLayer(layer.ToString()) < 0) {
            Note("{0}: there is no layer \"{1}\"", place, layer);
        }
        CheckTransform(place, fields["transform"], TypeOf<Transform>());
        CheckTransform(place, fields["rect"], TypeOf<RectTransform>());
        for (const Value& component : fields["components"].As<std::vector<Value>>()) {
            Within(place, [&] { CheckComponent(place, component, lookup); });
        }
        for (const Value& child : fields["children"].As<std::vector<Value>>()) {
            Within(place, [&] { CheckNode(file, child, path, lookup); });
        }
    }

    void CheckTransform(const std::string& place, const Value& properties, const TypeInfo& type) {
        if (properties.IsNil()) return;
        for (const auto& [key, value] : properties.As<Table>().Entries()) {
            const Member* const property = type.FindMember(key.ToString());
            if (!property || !property->IsWritable()) {
                Note("{0}: {1} has no field \"{2}\"", place, type.Name(), key);
                continue;
            }
            Within(Format("{0}: {1}", place, key),
                   [&] { Convert(value, *property->shape, Temporary(*property->shape).Address()); });
        }
    }

    void CheckComponent(const std::string& place, const Value& json, Lookup& lookup) {
        const Value name = json["type"];
        const TypeInfo* const type = TypeInfo::Find(name.ToString());
        if (!type || !type->DerivesFrom(TypeOf<Component>())) {
            return Note("{0}: there is no component \"{1}\"", place, name);
        }
        CheckFields(Format("{0}: {1}", place, type->Name()), json.As<Table>(), *type, lookup);
    }

    void CheckFields(const std::string& place, const Table& fields, const TypeInfo& type, Lookup& lookup) {
        for (const auto& [key, value] : fields.Entries()) {
            const std::string name = key.ToString();
            const Member* const field = type.FindStored(name);
            if (!field && name == "type") continue;
            if (!field || !field->locate) {
                Note("{0}: {1} has no field \"{2}\"", place, type.Name(), name);
                continue;
            }
            Within(Format("{0}: {1}", place, name),
                   [&] { Convert(value, *field->shape, Temporary(*field->shape).Address(), &lookup); });
        }
    }

    const std::string m_Content;
    std::set<std::string> m_Assets;
    std::vector<std::string> m_Problems;
};

}  // namespace

std::vector<std::string> CheckContent(const std::string& content) {
    return Checker(content).Run();
}

void BuildCheckedPackage(const std::string& content, const std::string& out) {
    if (!DirectoryExists(content)) throw IoError("there is no content folder \"{0}\"", content);
    std::vector<std::string> problems;
    try {
        // Reads and checks everything, and writes nothing.
        const BundlePlan plan(content);
    } catch (const ContentError& error) {
        problems.emplace_back(error.what());
    }
    // A dangling reference is found by both.
    for (std::string& problem : CheckContent(content)) {
        if (std::ranges::count(problems, problem) == 0) problems.push_back(std::move(problem));
    }
    if (!problems.empty()) throw ContentError("{0}", Join(problems, "\n"));
    BuildPackage(content, out);
}

}  // namespace zib::pack
