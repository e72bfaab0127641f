/*
 * Finds the set of variables that belongs to an object, the active scene, the application or the
 * preferences, and reads values from it. The object and scene lookups search live components and
 * may give null, which GetVariable accepts. The application and saved sets are single shared
 * instances, made on first use. Saved values are loaded once and from then on served from memory,
 * with SetSaved writing them back.
 */
#include "platform/flow/variables.h"

#include "platform/base/immortal.h"
#include "platform/device/preferences.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace kiln {
namespace {

/// Where the saved variables are kept, as one JSON object.
constexpr std::string_view kSavedKey = "kiln.flow.SavedVariables";

struct Saved {
    Saved() {
        const Value json = TryParseJson(Preferences::GetString(std::string(kSavedKey)));
        // Stored text that does not parse to a JSON object leaves the declarations empty, and the
        // variables start afresh.
        if (!json.IsTable()) return;
        for (const TableEntry& entry : json.As<Table>().Entries()) declarations[entry.key.ToString()] = entry.value;
    }

    VariableDeclarations declarations;
};

}  // namespace

// A null set and an unknown name both end as nil, so callers can pass on the result of a lookup
// unchecked.
Value GetVariable(const VariableDeclarations* declarations, const std::string& name) {
    const Value* const found = declarations ? FindIn(*declarations, name) : nullptr;
    return found ? *found : Value();
}

VariableDeclarations* Variables::OfObject(const GameObject* object) {
    if (!object) return nullptr;
    for (const Handle<Variables>& variables : object->GetComponents<Variables>()) {
        // Scene-wide components are passed over, so an object that carries nothing else counts as
        // having no variables of its own. Among several others the first one wins.
        if (!variables->sceneWide) return &variables->declarations;
    }
    return nullptr;
}

VariableDeclarations* Variables::OfActiveScene() {
    const std::string scene = World::ActiveScene();
    for (const Handle<Variables>& variables : World::FindAll<Variables>()) {
        // Both tests are needed: the search may meet components of other scenes, and those that
        // serve just their object. The first match is taken, and the others are not merged into
        // it.
        if (variables->sceneWide && World::SceneOf(variables->GetGameObject()) == scene)
            return &variables->declarations;
    }
    return nullptr;
}

VariableDeclarations& Variables::OfApplication() {
    return Immortal<VariableDeclarations>();
}

VariableDeclarations& Variables::OfSaved() {
    return Immortal<Saved>().declarations;
}

void Variables::SetSaved(const std::string& name, const Value& value) {
    // Going through OfSaved loads the stored values before anything is written. Otherwise the
    // first assignment after a launch would replace the whole stored object with a single entry.
    VariableDeclarations& saved = OfSaved();
    saved[name] = value;
    // The preferences hold one text for the whole set, so each assignment writes out every entry:
    // with three saved variables, changing one writes all three again.
    const Table all = Table::NewMap();
    for (const auto& [key, held] : saved) all.Set(key, held);
    Preferences::SetString(std::string(kSavedKey), ToJson(all));
    Preferences::Save();
}

void Variables::Describe(Class<Variables>& type) {
    type.Summary("Declares the variables of its object, or with `sceneWide` those of its object's scene.")
        .Stored("declarations", &Variables::declarations)
        .StoredField("sceneWide", &Variables::sceneWide)
        .Doc("Whether the declarations are those of the object's scene instead of the object's own.");
}

KILN_CLASS(Variables, Behaviour);
KILN_ENUM(VariableKind, Graph, Object, Scene, Application, Saved);
KILN_ENUM_SUMMARY(
    VariableKind,
    "The five places where flow graphs keep named values: the graph itself, a scene object, the active "
    "scene, the running application, and the saved values that outlive it.",
    "Graph: The variables of the graph that runs the unit, shared by its units and gone with it.",
    "Object: The variables declared on an object: the unit's `object` input, or the graph's own object when nothing is "
    "wired there.",
    "Scene: The variables that the active scene declares on its scene-wide `Variables`; none when it has none.",
    "Application: Values that live as long as the running app, and start empty at each launch.",
    "Saved: Values kept in the preferences; each assignment is written at once and comes back at the next launch.");

}  // namespace kiln
