#include "platform/base/census.h"

#include "platform/base/immortal.h"
#include "platform/base/thread.h"

namespace kiln {
namespace {

struct Roll {
    void DropTheDead() {
        std::erase_if(entries, [](const Handle<Object>& entry) { return !entry; });
    }

    std::vector<Handle<Object>> entries;
};

}  // namespace

void Census::Enrol(const Handle<Object>& content) {
    if (!IsMainThread()) return;
    Roll& roll = Immortal<Roll>();
    if (roll.entries.size() == roll.entries.capacity()) {
        roll.DropTheDead();
        // With as much room as there are survivors, the next sweep is far off.
        roll.entries.reserve(2 * roll.entries.size());
    }
    roll.entries.push_back(content);
}

std::vector<Handle<Object>> Census::Live() {
    Immortal<Roll>().DropTheDead();
    return Immortal<Roll>().entries;
}

}  // namespace kiln
