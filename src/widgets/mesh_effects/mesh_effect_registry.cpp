/*
 * Keeps an ordered chain of mesh effects for each graphic and runs the whole chain from its first
 * effect. Registering sorts the chain by component order and then moves leading effects forward.
 * Effects all call RunModifyMesh for themselves, but only the call from the head of the chain does
 * any work. An entry exists only while its chain has effects, and emptied chains go back to the
 * pool.
 */
#include "widgets/mesh_effects/mesh_effect_registry.h"

#include <algorithm>
#include <optional>

namespace zib::ZKVD::UI {
namespace {

using namespace kiln;

/// Each leading controller passes the run of others directly in front of it: A, G1, B, G2 becomes G1, A, G2, B.
void BringLeadersForward(std::vector<MeshEffectRegistry::Controller>& chain) {
    // The walk goes from back to front and carries the nearest leader along. With A, B, G it swaps
    // B and G to get A, G, B, then A and G to get G, A, B, so A and B keep their order. On meeting
    // another leader it carries that one instead, and the first stays where it is.
    std::optional<size_t> leader;
    for (size_t i = chain.size(); i-- > 0;) {
        if (chain[i]->Priority() == IMeshEffectController::kLeadingPriority) {
            leader = i;
        } else if (leader) {
            std::swap(chain[i], chain[*leader]);
            leader = i;
        }
    }
}

}  // namespace

void MeshEffectRegistry::RegisterModifyMesh(const Handle<Graphic>& graphic, const Controller& meshEffectCtrl) {
    if (!graphic || !meshEffectCtrl) return;
    std::shared_ptr<Chain>& chain = mMeshEffectsDic[graphic];
    if (!chain) chain = mMeshEffectListPool.Get();
    if (std::ranges::find(*chain, meshEffectCtrl) != chain->end()) return;
    chain->push_back(meshEffectCtrl);

    const Chain siblings = graphic->GetGameObject().GetComponents<IMeshEffectController>();
    // An effect that is not among the siblings gets their count as its index, and so sorts behind
    // them.
    meshEffectCtrl->SetComponentIndex(static_cast<int>(std::ranges::find(siblings, meshEffectCtrl) - siblings.begin()));
    // Sorting undoes the leader moves of earlier registrations before they are made afresh, so
    // with distinct indices the order of registration does not matter.
    std::ranges::sort(*chain, {}, [](const Controller& controller) { return controller->ComponentIndex(); });
    BringLeadersForward(*chain);
}

// The handle is not tested for null, because an effect may leave after its graphic is destroyed,
// and its entry must still be found.
void MeshEffectRegistry::UnRegisterModifyMesh(const Handle<Graphic>& graphic, const Controller& meshEffectCtrl) {
    const auto entry = mMeshEffectsDic.find(graphic);
    if (entry == mMeshEffectsDic.end()) return;
    std::erase(*entry->second, meshEffectCtrl);
    if (!entry->second->empty()) return;
    mMeshEffectListPool.Release(std::move(entry->second));
    mMeshEffectsDic.erase(entry);
}

void MeshEffectRegistry::RunModifyMesh(const Handle<Graphic>& graphic, const Controller& meshEffectController,
                                       VertexHelper& vh) {
    const auto entry = graphic ? mMeshEffectsDic.find(graphic) : mMeshEffectsDic.end();
    // With three effects this is called three times per rebuild, and the two calls from behind the
    // head return here, so no effect is applied twice. The chain is never empty here, so front is
    // valid.
    if (entry == mMeshEffectsDic.end() || entry->second->front() != meshEffectController) return;
    // An effect may ask the scripts for the quality level, and they may change the chain.
    SmallList<Controller, 4> snapshot;
    for (const Controller& controller : *entry->second) snapshot.Add(controller);
    for (const Controller& controller : snapshot) {
        // An effect that ran earlier in this pass may have destroyed this one.
        if (controller) controller->RunModifyMesh(vh);
    }
}

// Scripts get just Clear from here; effects register and run through C++.
void MeshEffectRegistry::Describe(Class<MeshEffectRegistry>& type) {
    Singleton::Describe(type);
    type.Summary(
            "The enabled mesh effects of each graphic, in an order of their own that is settled when one registers. "
            "Nil and destroyed arguments are passed over.")
        .Method("Clear", &MeshEffectRegistry::Clear)
        .Doc("Forgets every graphic's chain.");
}

KILN_CLASS(IMeshEffectController);
KILN_SUMMARY(IMeshEffectController,
             "A mesh effect that runs in its graphic's chain. `ChainedMeshEffect` implements all but `RunModifyMesh`.");
KILN_CLASS(MeshEffectRegistry);

}  // namespace zib::ZKVD::UI
