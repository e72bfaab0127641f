#include "widgets/mesh_effects/thick_outline_opt_shadow.h"

#include "core/quality/quality_manager.h"

namespace zib {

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
    for (kiln::Vertex& copy : vh.Vertices().first(vh.Vertices().size() / 2)) copy.uv3.y = 1;
}

void ThickOutlineOptShadow::Describe(kiln::Class<ThickOutlineOptShadow>& type) {
    DescribeLink(type);
    type.StoredField("NotReduceEffect", &ThickOutlineOptShadow::NotReduceEffect);
}

KILN_CLASS(ThickOutlineOptShadow, kiln::Shadow);

}  // namespace zib
