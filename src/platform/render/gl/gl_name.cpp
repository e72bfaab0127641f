/*
 * Gathers the names of dropped OpenGL objects from whichever thread drops them, under one mutex,
 * and deletes them together in the Present stage. Without a context the list is left as it is and
 * waits for a later frame.
 */
#include "platform/render/gl/gl_name.h"

#include <mutex>
#include <vector>

#include "platform/base/immortal.h"
#include "platform/device/window.h"
#include "platform/scene/frame.h"

namespace kiln {
namespace {

struct Dropped {
    std::mutex mutex;
    std::vector<std::pair<GlName::Delete, GLuint>> names;
};

const FrameTask kDeleteDropped(Stage::Present, [] {
    if (!Window::HasContext()) return;
    auto& [mutex, names] = Immortal<Dropped>();
    const std::scoped_lock lock(mutex);
    for (const auto& [remove, name] : names) remove(1, &name);
    names.clear();
});

}  // namespace

GlName::~GlName() {
    auto& [mutex, names] = Immortal<Dropped>();
    const std::scoped_lock lock(mutex);
    names.emplace_back(m_Delete, m_Name);
}

}  // namespace kiln
