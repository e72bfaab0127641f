/*
 * Creates the object and component behind a `SingletonBehaviour` that was asked for and not found,
 * and supplies the dotted type name the object bears.
 */
#include "core/singleton.h"

#include "core/log/debugger.h"

namespace zib {

using namespace kiln;

std::string FullTypeName(const TypeInfo& type) {
    // "zib::LuaApp" becomes "zib.LuaApp".
    return ReplaceAll(type.QualifiedName(), "::", ".");
}

Handle<Component> detail::CreateSingletonComponent(const TypeInfo& type) {
    const std::string name = FullTypeName(type);
    const Handle<GameObject> object = GameObject::Create(name);
    World::KeepAcrossScenes(*object);
    const Handle<Component> component = object->AddComponent(type);
    if (!component) Debugger::LogError("An instance of " + name + " is needed in the scene, but there is none.");
    return component;
}

}  // namespace zib
