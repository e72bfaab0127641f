#pragma once

#include <string>

#include "platform/base/ordered_map.h"
#include "platform/reflect/value.h"
#include "platform/scene/component.h"

namespace kiln {

/// The five places where flow graphs keep named values: the graph itself, a scene object, the active scene, the running
/// application, and the saved values that outlive it.
enum class VariableKind : uint8_t { Graph, Object, Scene, Application, Saved };

/// The variables of one place, in the order in which they were declared.
using VariableDeclarations = OrderedMap<std::string, Value>;

/// Nil for a name that is not declared, and where nothing declares variables.
Value GetVariable(const VariableDeclarations* declarations, const std::string& name);

/// Declares the variables of its object, or with `sceneWide` those of its object's scene.
class Variables final : public Behaviour {
public:
    static void Describe(Class<Variables>& type);

    // Null where nothing declares variables of that place.
    static VariableDeclarations* OfObject(const GameObject* object);
    static VariableDeclarations* OfActiveScene();
    static VariableDeclarations& OfApplication();
    /// Read from the preferences on first use.
    static VariableDeclarations& OfSaved();
    /// Writes a saved variable, and the preferences at once.
    static void SetSaved(const std::string& name, const Value& value);

    VariableDeclarations declarations;
    bool sceneWide = false;
};

}  // namespace kiln
