/*
 * Runs scene loading and unloading as routines on the `StepRunner`, each wrapped in an operation
 * that callers can poll or await. Both entry points check their argument at once and return null
 * when it fails, while the world changes only when the runner later steps the routine.
 */
#include "platform/assets/scenes.h"

#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundled_file.h"
#include "platform/scene/world.h"

namespace kiln {
namespace {

/// Goes on whether or not anybody waits for it.
class SceneChange final : public Operation {
public:
    explicit SceneChange(const Routine& routine, Ref<Operation> reading = {})
        : m_Routine(StepRunner::Start(routine)), m_Reading(std::move(reading)) {}

    bool IsDone() const override { return !m_Routine.IsRunning(); }
    // An unload has no reading, so it goes straight from 0 to 1.
    float Progress() const override { return IsDone() ? 1 : m_Reading ? m_Reading->Progress() : 0; }

private:
    RoutineHandle m_Routine;
    Ref<Operation> m_Reading;
};

// The name goes by value because the first step comes after the caller's arguments may be gone.
Routine Load(std::string name, Ref<AssetRequest> reading) {
    co_await reading;
    if (const auto content = reading->Result().As<GameObject>()) World::LoadScene(name, *content);
}

Routine Unload(std::string name) {
    World::UnloadScene(name);
    co_return;
}

}  // namespace

Ref<Operation> LoadSceneAsync(const std::string& name, std::string_view path) {
    const Ref<BundledFile> file = BundledFile::Find(path);
    if (!file) return nullptr;
    const auto reading = Make<AssetRequest>(file, TypeOf<GameObject>());
    return Make<SceneChange>(Load(name, reading), reading);
}

Ref<Operation> UnloadSceneAsync(const std::string& name) {
    if (!World::IsSceneLoaded(name)) return nullptr;
    return Make<SceneChange>(Unload(name));
}

}  // namespace kiln
