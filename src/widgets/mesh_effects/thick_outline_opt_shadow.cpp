/*
 * Adds a shadow to whatever the chain has built so far and marks its copies for the shader, unless
 * the lowest quality level has switched it off. That level may not be known on waking, so the
 * question is put again at each run until it is answered.
 */
#include "widgets/mesh_effects/thick_outline_opt_shadow.h"

#include "core/quality/quality_manager.h"

namespace zib {

// Once off, the shadow stays off; nothing here turns it on again.
void ThickOutlineOptShadow::OnWake() {
    if (!NotReduceEffect && QualityManager::IsLowestQuality()) m_EnableEffect = false;
}

void ThickOutlineOptShadow::UpdateQualityLevel() {
    if (m_QualityLevelUpdated || NotReduceEffect) return;
    const QualityLevel level = QualityManager::GetQualityLevel(m_QualityLevelUpdated);
    if (m_QualityLevelUpdated && level == QualityLevel::Lowest) m_EnableEffect = false;
}

void ThickOutlineOptShadow::RunModifyMesh(kiln::VertexHelper& vh) {
    UpdateQualityLevel();
    if (!m_EnableEffect) return;
    Shadow::ModifyMesh(vh);
    // The base is relied on to put its copies first: 12 vertices become 24, and the first 12 are
    // marked.
    for (kiln::Vertex& copy : vh.Vertices().first(vh.Vertices().size() / 2)) copy.uv3.y = 1;
}

void ThickOutlineOptShadow::Describe(kiln::Class<ThickOutlineOptShadow>& type) {
    DescribeLink(type);
    type.Summary(
            "A shadow that runs in the chain, so that it can fall from an outline too. Its copies have uv3.y = 1. On "
            "the lowest quality level there is none.")
        .StoredField("NotReduceEffect", &ThickOutlineOptShadow::NotReduceEffect)
        .Doc("Keeps the shadow on the lowest level.");
}

KILN_CLASS(ThickOutlineOptShadow, kiln::Shadow);

}  // namespace zib
