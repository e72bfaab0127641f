/*
 * Keeps script functions by name in one process-wide map, which registration fills, calls search
 * and Reset empties. The singleton itself holds no data, so every access goes through
 * Interfaces().
 */
#include "sequencing/bots/zib_play_interface_mgr.h"

#include "platform/base/immortal.h"
#include "platform/base/ordered_map.h"

namespace zib {

using namespace kiln;

namespace {

TextMap<Function>& Interfaces() {
    return ProcessState<TextMap<Function>>();
}

}  // namespace

void ZibPlayInterfaceMgr::RegistInterface(const std::string& name, Function func) {
    // emplace leaves an existing entry alone and returns false in `second`, so registering a name
    // twice throws and keeps the first function.
    if (!Interfaces().emplace(name, std::move(func)).second) {
        throw ArgumentError("An item with the same key has already been added. Key: {0}", name);
    }
}

Value ZibPlayInterfaceMgr::CallInterface(std::string_view name, Arguments arguments) const {
    const Function* const found = FindIn(Interfaces(), name);
    // A name registered with an empty function answers nil too, just like an unknown one.
    if (!found || !*found) return {};
    // A copy, because the function may register others, which moves the map's entries.
    const Function function = *found;
    Values results;
    function.Invoke(arguments, results);
    // Further results are dropped, and a function that returns nothing gives nil.
    return results.empty() ? Value() : std::move(results[0]);
}

void ZibPlayInterfaceMgr::Reset() {
    // Names can be registered again after this without throwing.
    Interfaces().clear();
}

void ZibPlayInterfaceMgr::Describe(Class<ZibPlayInterfaceMgr>& type) {
    Singleton::Describe(type);
    type.Summary(
            "The script functions that the bots' tasks call, by name. The scripts register them once; a name that "
            "nobody has registered answers the result type's default without calling anything.")
        .Method("RegistInterface", &ZibPlayInterfaceMgr::RegistInterface)
        .Doc("Throws when the name is registered already; the first registration stays.", {"name", "func"})
        .Method("CallInterface", [](ZibPlayInterfaceMgr& self, const std::string& name,
                                    Arguments arguments) { return self.CallInterface(name, arguments); })
        .Doc("Calls the function registered under the name, with the arguments; nil for a name that nobody registered.",
             {"name", "arguments"})
        .Method("Reset", &ZibPlayInterfaceMgr::Reset)
        .Doc("Forgets every registered function.");
}

KILN_CLASS(ZibPlayInterfaceMgr);

}  // namespace zib
