#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/behaviour/task.h"

namespace kiln {

/// The tasks of one tree, laid out for running: the root first, then each task before its children, depth first.
/// Components that run a tree share its layout, and keep it for as long as they run, even when the asset goes.
struct TreeLayout {
    std::string name;
    std::vector<TaskNode> tasks;
};

/// A behaviour tree as a `.tree` file writes it:
///
///     {"name": "Bot", "root": "turn", "tasks": {
///         "turn": {"kind": "Selector", "children": ["win", "draw"]},
///         "win": {"kind": "Inverter", "children": ["wait"]},
///         "wait": {"kind": "Wait", "seconds": 0.5},
///         "draw": {"kind": "Sequence", "children": []}}}
///
/// Each task names its kind; the other keys are the kind's fields. Every task but the root has one parent, and is
/// reached from the root, at most `kMaxDepth` levels below it. A file that breaks a rule is refused whole, with an
/// error that names the file, the task and the field.
class BehaviorTreeAsset final : public Asset {
public:
    /// Levels from the root to the deepest task, the root being the first. Running a tree takes stack for each level.
    static constexpr int32_t kMaxDepth = 256;

    static void Describe(Class<BehaviorTreeAsset>& type);

    /// Named after the file unless it says otherwise. Throws `ContentError`.
    static Ref<BehaviorTreeAsset> Read(const Value& json, std::string_view file);

    /// Lays the tasks out for running, once. A component that is given an asset that has not been initialised does it
    /// on the first run.
    void Init();
    bool IsInitialized() const { return m_Layout != nullptr; }
    /// Initialises first.
    const std::shared_ptr<const TreeLayout>& Layout();
    size_t TaskCount() const { return m_Tasks.size(); }

private:
    void Place(TreeLayout& layout, int32_t index) const;

    std::vector<TaskNode> m_Tasks;  ///< In the order of the file.
    int32_t m_Root = 0;
    std::shared_ptr<const TreeLayout> m_Layout;
};

}  // namespace kiln
