#include "core/quality/frame_rate.h"

#include "core/config/build_config.h"
#include "core/util/utilities.h"

namespace zib {
namespace {

using namespace kiln;

std::string GetClientVersion() {
    return CClientVersion::g_VersionInfo;
}

}  // namespace

void PerformanceMgr::OnWake() {
    Utilities::CheckMultipleInst(Inst);
    Inst = this;
}

void PerformanceMgr::OnUpdate() {
    ++frame;
    time += Time::Delta();
    if (time >= sampleTime) fps = static_cast<float>(std::exchange(frame, 0)) / std::exchange(time, 0);
}

void GameDebugUtil::Tick() {
    ++m_Frame;
    m_DeltaTime += Time::UnscaledDelta();
    if (m_DeltaTime > 1) m_FPS = static_cast<float>(std::exchange(m_Frame, 0)) / std::exchange(m_DeltaTime, 0);
}

void PerformanceMgr::Describe(Class<PerformanceMgr>& type) {
    type.StaticField("Inst", &Inst)
        .StoredField("sampleTime", &PerformanceMgr::sampleTime)
        .Field("fps", &PerformanceMgr::fps);
}

void GameDebugUtil::Describe(Class<GameDebugUtil>& type) {
    type.StaticProperty("Inst", &Inst).StaticProperty("fps", &fps).Method("Tick", &GameDebugUtil::Tick);
    DescribeBothWays<&GetClientVersion>(type, "GetClientVersion");
}

KILN_CLASS(PerformanceMgr, Behaviour);
KILN_CLASS(GameDebugUtil);

}  // namespace zib
