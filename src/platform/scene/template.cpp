/*
 * Turns parsed JSON into a template, a tree of objects outside the scene. The first pass builds
 * nodes and components and puts the components' fields aside; the second fills them in, when a `#`
 * reference can be looked up from the root. The reader keeps note of the place it is at, and
 * ReadTemplate puts the file and that place in front of an error's text.
 */
#include "platform/scene/template.h"

#include <algorithm>

#include "platform/scene/layers.h"
#include "platform/scene/tree_builder.h"

namespace kiln {
namespace {

std::vector<Value> ItemsOf(const Value& list) {
    return list.As<std::vector<Value>>();
}

/// Builds all nodes first and reads the components' fields afterwards, when every reference has a target.
class TemplateReader final : public Reading {
public:
    using Reading::Reading;

    Ref<GameObject> Read(const Value& json) {
        ReadNode(json, nullptr);
        for (const auto& [component, fields] : m_Components) {
            m_Place = Format("node \"{0}\": {1}", component->GetGameObject().Path(), TypeInfo::Of(component).Name());
            ReadFields(*component, fields, *this);
        }
        return m_Root;
    }

    const std::string& Place() const { return m_Place; }

    // A `#` reference stays within this template. For others the base class does the lookup,
    // except that a component is reached by resolving its object first and then searching that for
    // the class.
    Ref<Object> Resolve(std::string_view reference, const TypeInfo& type) override {
        if (reference.starts_with('#')) return ResolveInside(reference.substr(1), type);
        if (!type.DerivesFrom(TypeOf<Component>())) return Reading::Resolve(reference, type);
        const auto other = Reading::Resolve(reference, TypeOf<GameObject>()).As<GameObject>();
        return other ? other->FindComponent(&type) : nullptr;
    }

private:
    // "Panel/Title:Text" means the component Text on node "Panel/Title". Without a colon the
    // expected type decides: the node itself if it fits, otherwise its component of that type. An
    // empty path is the root.
    Ref<Object> ResolveInside(std::string_view reference, const TypeInfo& type) const {
        const size_t colon = reference.rfind(':');
        const Handle<GameObject> node = m_Root->FindChild(reference.substr(0, colon));
        if (!node) throw ArgumentError("there is no node \"{0}\"", reference.substr(0, colon));
        if (colon == std::string_view::npos && type.IsInstance(*node)) return node;

        const std::string_view className = colon == std::string_view::npos ? type.Name() : reference.substr(colon + 1);
        // An unknown class name gives a null type, which finds nothing and so ends in the error
        // below.
        if (const auto component = node->FindComponent(TypeInfo::Find(className))) return component;
        throw ArgumentError("node \"{0}\" has no {1}", node->Path(), className);
    }

    void ReadNode(const Value& json, GameObject* parent) {
        const auto fields = json.As<Table>();
        const Ref<GameObject> node = TreeBuilder::NewTemplateNode(parent, !fields["rect"].IsNil());
        // Set before the children are read, and kept here because handles alone do not own the
        // tree.
        if (!parent) m_Root = node;
        node->SetName(fields["name"].Or(node->Name()));
        m_Place = Format("node \"{0}\"", node->Path());
        for (const auto& [key, value] : fields.Entries()) {
            // Unknown keys are refused, so a misspelt one does not pass unnoticed.
            if (std::ranges::count(kTemplateNodeKeys, key.ToString()) == 0)
                throw ArgumentError("a node has no \"{0}\"", key);
        }
        node->SetTag(fields["tag"].Or(node->Tag()));
        node->SetActive(fields["active"].As<std::optional<bool>>().value_or(true));
        // A node without a layer takes its parent's, which works because children are read last,
        // after the parent's own layer is set.
        node->SetLayer(ReadLayer(fields["layer"], parent));
        ReadTransform(node->GetTransform(), fields["transform"]);
        ReadTransform(node->GetTransform(), fields["rect"]);
        AddComponents(*node, ItemsOf(fields["components"]));
        for (const Value& child : ItemsOf(fields["children"])) ReadNode(child, node.Get());
    }

    static int ReadLayer(const Value& name, const GameObject* parent) {
        if (name.IsNil()) return parent ? parent->Layer() : 0;
        const int layer = Layers::NameToLayer(name.ToString());
        if (layer < 0) throw ArgumentError("there is no layer \"{0}\"", name);
        return layer;
    }

    static void ReadTransform(Transform& transform, const Value& properties) {
        if (properties.IsNil()) return;
        for (const auto& [key, value] : properties.As<Table>().Entries()) {
            const Member* const property = TypeInfo::Of(transform).FindMember(key.ToString());
            if (!property) throw ArgumentError("{0} has no field \"{1}\"", transform.ClassName(), key);
            try {
                property->Set(transform, value);
            } catch (const Error& error) {
                // Adds the property's name, as the place noted so far tells just the node.
                throw ArgumentError("{0}: {1}", key, error);
            }
        }
    }

    void AddComponents(GameObject& node, const std::vector<Value>& listed) {
        // Marks where this node's entries begin, so that isListed does not count those of earlier
        // nodes.
        const size_t firstOfNode = m_Components.size();
        for (const Value& json : listed) {
            const TypeInfo* const type = TypeInfo::Find(json["type"].ToString());
            if (!type) throw ArgumentError("there is no class \"{0}\"", json["type"]);
            // One that an earlier component brought along is the one meant here.
            const auto isListed = [&](const Handle<Component>& component) {
                return std::ranges::count(m_Components.begin() + firstOfNode, m_Components.end(), component,
                                          &Listed::first);
            };
            Handle<Component> component = node.FindComponent(type);
            // If A requires B and both are listed in that order, adding A brings B along, and B's
            // entry then fills that one. A second entry for B finds it listed and adds another.
            // The exact class is compared because the search also accepts derived ones.
            if (!component || &TypeInfo::Of(component) != type || isListed(component))
                component = node.AddComponent(*type);
            m_Components.emplace_back(component, json.As<Table>());
        }
    }

    using Listed = std::pair<Handle<Component>, Table>;

    Ref<GameObject> m_Root;
    std::vector<Listed> m_Components;
    std::string m_Place = "the root";
};

}  // namespace

Ref<GameObject> ReadTemplate(const Value& json, std::string_view file, Reading::AssetSource assets) {
    TemplateReader reader(std::move(assets));
    try {
        return reader.Read(json);
    } catch (const Error& error) {
        throw ContentError("{0}: {1}: {2}", file, reader.Place(), error);
    }
}

}  // namespace kiln
