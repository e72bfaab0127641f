/*
 * Gives scripts checked access to an authored list of scene objects. The indexed getters all end
 * in `RawGetObj`, which tells a missing list from a bad index, logs either one with the Lua trace
 * and returns null. `GetObjList` logs nothing and hands out a copy, so changing the result leaves
 * the component's list alone.
 */
#include "ui/ui_reference.h"

#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "ui/lookup.h"

namespace zib {

using namespace kiln;

// The index is 64 bits wide so that `GetObj` can take 1 from any `int32_t` without overflow;
// `GetObj(0)` arrives as -1 and is refused.
Handle<GameObject> UIReference::RawGetObj(int64_t index) const {
    if (!objList) {
        Log::Error("GameObject not contain obj list:{0}{1}", Name(), LuaTrace());
        return nullptr;
    }
    // The size is signed, so an empty list gives -1 and every index is refused. Three objects give
    // 2, which `CSGetObj(2)` and `GetObj(3)` both reach.
    const int64_t last = std::ssize(*objList) - 1;
    if (index < 0 || index > last) {
        Log::Error("index out of range:except min index:0 max index:{0}, but get {1}{2}", last, index, LuaTrace());
        return nullptr;
    }
    return (*objList)[index];
}

std::vector<Handle<GameObject>> UIReference::GetObjList() const {
    return objList.value_or(std::vector<Handle<GameObject>>());
}

void UIReference::Describe(Class<UIReference>& type) {
    type.Summary("An authored list of scene objects, for the scripts. An index outside it is logged and gives nil.")
        .StoredField("objList", &UIReference::objList)
        .Doc("The objects, in their authored order; nil when the template gives no list.")
        .StoredField("cacheRefList", &UIReference::cacheRefList)
        .Doc("Names kept with the template for the tools; the client does not read them.")
        .Method("GetObj", &UIReference::GetObj)
        .Doc("Counts from 1, as scripts do.", {"index"})
        .Method("CSGetObj", &UIReference::CSGetObj)
        .Doc("The object at `index`, counting from 0; nil, logged, outside the list.", {"index"})
        .Method("RawGetObj", &UIReference::RawGetObj)
        .Doc("The object at `index`, counting from 0; nil, logged, outside the list.", {"index"})
        .Method("GetObjList", &UIReference::GetObjList)
        .Doc("A copy of the list; empty when there is none.");
}

KILN_CLASS(UIReference, Behaviour);

}  // namespace zib
