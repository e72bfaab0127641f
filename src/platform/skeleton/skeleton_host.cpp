#include "platform/skeleton/skeleton_host.h"

#include "platform/base/log.h"
#include "platform/render/texture.h"

namespace kiln {

void SkeletonHost::SetDataAsset(Ref<SkeletonDataAsset> data) {
    m_Data = std::move(data);
    Initialize(true);
}

void SkeletonHost::Initialize(bool overwrite) {
    if (IsReady() && !overwrite) return;
    m_Skeleton = m_Data ? Make<Skeleton>(m_Data) : nullptr;
    m_Player->Reset(m_Data);
    if (IsReady()) {
        // Data that came later may lack these names. The figure then stands in its setup pose.
        if (!m_InitialSkin.empty()) Guarded([&] { m_Skeleton->SetSkin(m_InitialSkin); });
        if (!m_StartingAnimation.empty()) {
            Guarded([&] { m_Player->SetAnimation(0, m_StartingAnimation, m_StartingLoop); });
        }
    }
    TakePose();
    OnFigureChanged(true);
}

void SkeletonHost::Update(float delta) {
    if (IsReady()) m_Player->Advance(delta * timeScale);
    if (TakePose()) OnFigureChanged(false);
}

bool SkeletonHost::TakePose() {
    // Asked anew, because one of the player's listeners may have taken the data away.
    if (!IsReady()) return false;
    m_Player->Apply(m_Skeleton->Pose());
    return m_Skeleton->Refresh();
}

Ref<Texture> SkeletonHost::FigureTexture() const {
    return m_Data ? m_Data->GetTexture() : nullptr;
}

}  // namespace kiln
