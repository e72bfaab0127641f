/*
 * Calls the method that a stored listener names, and describes the listener's three fields so that
 * templates can hold them.
 */
#include "platform/reflect/event.h"

#include "platform/base/log.h"

namespace kiln {

void StoredListener::Call(Arguments eventArguments) const {
    if (!target) return;
    // A null "argument" counts as none, so the event's own arguments are passed on. A call that
    // fails to find the method is logged, not thrown.
    if (CallByName(*target, method, argument.IsNil() ? eventArguments : Arguments(&argument, 1))) return;
    Log::Error("{0} has no method \"{1}\" for its listener", target, method);
}

void StoredListener::Describe(Class<StoredListener>& type) {
    type.Summary(
            "\"Call this method on that component\", as a template writes it: {\"target\": \"#Path:Class\", "
            "\"method\": \"Name\"}. The method gets \"argument\" when there is one, else the event's own arguments.")
        .Stored("target", &StoredListener::target)
        .Stored("method", &StoredListener::method)
        .Stored("argument", &StoredListener::argument);
}

KILN_CLASS(StoredListener);

}  // namespace kiln
