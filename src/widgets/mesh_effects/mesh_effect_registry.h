#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/simple_object_pool.h"
#include "core/singleton.h"
#include "platform/toolkit/graphics/graphic.h"

namespace zib::ZKVD::UI {

/// A mesh effect that runs in its graphic's chain. `ChainedMeshEffect` implements all but `RunModifyMesh`.
class IMeshEffectController {
public:
    /// Moves a controller ahead of the others in front of it, as a gradient must colour what an outline copies.
    static constexpr int kLeadingPriority = 2;

    virtual int Priority() const = 0;
    virtual void SetPriority(int priority) = 0;
    /// Its place among its object's controllers when it registered.
    virtual int ComponentIndex() const = 0;
    virtual void SetComponentIndex(int index) = 0;
    /// For the registry alone.
    virtual void RunModifyMesh(kiln::VertexHelper& vh) = 0;

protected:
    ~IMeshEffectController() = default;
};

/// The enabled mesh effects of each graphic, in an order of their own that is settled when one registers. Null and
/// destroyed arguments are passed over.
class MeshEffectRegistry final : public Singleton<MeshEffectRegistry> {
public:
    using Controller = kiln::Handle<IMeshEffectController>;

    static void Describe(kiln::Class<MeshEffectRegistry>& type);

    void RegisterModifyMesh(const kiln::Handle<kiln::Graphic>& graphic, const Controller& meshEffectCtrl);
    /// Works for a destroyed graphic too, whose entry would otherwise stay for ever.
    void UnRegisterModifyMesh(const kiln::Handle<kiln::Graphic>& graphic, const Controller& meshEffectCtrl);
    /// Runs the whole chain when the caller stands first in it, so that each rebuild runs it once.
    void RunModifyMesh(const kiln::Handle<kiln::Graphic>& graphic, const Controller& meshEffectController,
                       kiln::VertexHelper& vh);
    void Clear() { mMeshEffectsDic.clear(); }

    size_t ChainCount() const { return mMeshEffectsDic.size(); }

private:
    static constexpr int kPoolSize = 32;

    using Chain = std::vector<Controller>;

    std::unordered_map<kiln::Handle<kiln::Graphic>, std::shared_ptr<Chain>> mMeshEffectsDic;
    SimpleObjectPool<std::shared_ptr<Chain>> mMeshEffectListPool{kPoolSize};
};

}  // namespace zib::ZKVD::UI
