#pragma once

#include <optional>
#include <string>

#include "platform/base/math/math.h"
#include "platform/scene/component.h"

namespace zib {

/// One effect of a table snapshot: the template it was loaded from, and the path of its parent below the table's root
/// object, none when it hangs right under the root.
struct EffSnapEntry {
    static void Describe(kiln::Class<EffSnapEntry>& type);

    std::string resPath;
    std::optional<std::string> resTree;
};

/// Makes an effect on the card table recoverable: it describes itself for the table's snapshot (which template, under
/// which node of the table), and when the table spawns it again from a snapshot, it puts back its local placement,
/// publishes its new effect id on the blackboard and restarts its animation.
///
/// A respawned effect has a fresh copy of this component from its template, so it restores the authored placement.
class GameEffRecover final : public kiln::Behaviour {
public:
    enum class EffAnimType { none = 0, animator = 1, animation = 2, spine = 3 };

    static void Describe(kiln::Class<GameEffRecover>& type);

    /// Null for an effect without a template path, whose own object is inactive, or that has no ancestor whose name
    /// contains `rootName`. Otherwise this component's own entry, which the next snapshot overwrites. Unless
    /// `staticVector` is set, it also keeps the effect's current local placement.
    const EffSnapEntry* GetSnapShot(const std::string& rootName);
    /// Called when the table has spawned the effect again under the id `fxId`.
    void DoRecover(int fxId);

    std::string resPath;
    bool staticVector = false;
    kiln::Vector3 pos{0};
    kiln::Vector3 euler{0};
    kiln::Vector3 scal{1};
    kiln::Handle<kiln::GameObject> animObj;
    EffAnimType animTyp = EffAnimType::none;
    std::string animName;
    std::string framEffIdParam;

private:
    void RestartAnimation();

    std::string resTree;
    EffSnapEntry snapDic;
};

}  // namespace zib
