/*
 * Measures frames per second by counting frames and adding up their durations until a sample is
 * long enough, then dividing one by the other and starting again at zero. PerformanceMgr does so
 * on its own updates, while GameDebugUtil counts only when Tick is called, which has to be once a
 * frame.
 */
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
    // Checked before the assignment, while Inst still names the earlier sampler.
    Utilities::CheckMultipleInst(Inst);
    Inst = this;
}

void PerformanceMgr::OnUpdate() {
    ++frame;
    time += Time::Delta();
    // Divides by the time that really passed, not by sampleTime, so overshoot does not distort the
    // rate: four frames of 0.03 seconds give 4 / 0.12, about 33.
    if (time >= sampleTime) fps = static_cast<float>(std::exchange(frame, 0)) / std::exchange(time, 0);
}

void GameDebugUtil::Tick() {
    ++m_Frame;
    m_DeltaTime += Time::UnscaledDelta();
    // The sample must exceed one second: with frames of 0.25 seconds, the fourth reaches exactly 1
    // and the fifth gives 5 / 1.25 = 4.
    if (m_DeltaTime > 1) m_FPS = static_cast<float>(std::exchange(m_Frame, 0)) / std::exchange(m_DeltaTime, 0);
}

void PerformanceMgr::Describe(Class<PerformanceMgr>& type) {
    type.Summary("Samples the frame rate, in game time, for the scripts.")
        .StaticField("Inst", &Inst)
        .Doc("The sampler that woke last; nil before one has.")
        .StoredField("sampleTime", &PerformanceMgr::sampleTime)
        .Doc("How long each sample lasts, in game seconds.")
        .Field("fps", &PerformanceMgr::fps)
        .Doc("The frames a second of the last sample; 60 before the first.");
}

void GameDebugUtil::Describe(Class<GameDebugUtil>& type) {
    type.Summary("The frame-rate counter of debug builds, in unscaled time.")
        .StaticProperty("Inst", [] { return Ref<GameDebugUtil>(Inst()); })
        .Doc("The one counter, made on first use.")
        .StaticProperty("fps", &fps)
        .Doc("0 until a second has been counted.")
        .Method("Tick", &GameDebugUtil::Tick)
        .Doc("Counts this frame.");
    DescribeBothWays<&GetClientVersion>(type, "GetClientVersion", {}, "The game's version, as `GameUtil.GameVersion`.");
}

KILN_CLASS(PerformanceMgr, Behaviour);
KILN_CLASS(GameDebugUtil);

}  // namespace zib
