/*
 * Samples the cubic curve between four markers for a preview, and logs where the markers are.
 * OnStart turns TotalTime into TotalCurve at 60 pieces a second, and SampleCurve cuts the curve
 * into that many. The samples are world positions, while the log gives anchored ones.
 */
#include "effects/movers/bezier_tool.h"

#include "effects/movers/bezier_utility.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

std::vector<Vector3> BezierTool::SampleCurve() const {
    if (!BeginPoint || !CenterPoint_1 || !CenterPoint_2 || !EndPoint) return {};
    // The first sample is the begin marker itself, so with all markers set the result has at least
    // one point, even when TotalCurve is 0.
    std::vector<Vector3> samples{BeginPoint->Position()};
    // With a TotalTime of 2 there are 120 pieces, and the samples lie at 0, 1/120 and so on up to
    // 119/120; the end marker's own position is not among them. The cast to float matters, as
    // whole numbers would divide to 0.
    for (int i = 1; i < TotalCurve; ++i) {
        samples.push_back(BezierUtility::BezierPoint(BeginPoint->Position(), CenterPoint_1->Position(),
                                                     CenterPoint_2->Position(), EndPoint->Position(),
                                                     static_cast<float>(i) / TotalCurve));
    }
    return samples;
}

// Anchored positions are what a BezierMove works in unless it is told to move in world space.
void BezierTool::Print() const {
    const auto placeOf = [](const Handle<Transform>& marker) { return marker->GetRectTransform().AnchoredPosition(); };
    Log::Info("Begin : {0} \nCenter1 : {1} \nCenter2 : {2} \nEnd : {3} \n", placeOf(BeginPoint), placeOf(CenterPoint_1),
              placeOf(CenterPoint_2), placeOf(EndPoint));
}

// TotalCurve is stored, but OnStart computes it afresh from TotalTime, so an authored value lasts
// only until the start.
void BezierTool::Describe(Class<BezierTool>& type) {
    type.Summary("An aid for authoring a path: the curve between four marker objects.")
        .StoredField("BeginPoint", &BezierTool::BeginPoint)
        .Doc("The `Transform` of the marker where the path starts.")
        .StoredField("CenterPoint_1", &BezierTool::CenterPoint_1)
        .Doc("The marker of the first inner control point.")
        .StoredField("CenterPoint_2", &BezierTool::CenterPoint_2)
        .Doc("The marker of the second inner control point.")
        .StoredField("EndPoint", &BezierTool::EndPoint)
        .Doc("The marker where the path ends.")
        .StoredField("TotalTime", &BezierTool::TotalTime)
        .Doc("The seconds of the move that the preview stands for.")
        .StoredField("TotalCurve", &BezierTool::TotalCurve)
        .Doc("The number of pieces that the preview is cut into.")
        .Method("SampleCurve", &BezierTool::SampleCurve)
        .Doc("The world points of the preview, one for each frame of the move; none while a marker is missing.")
        .Method("Print", &BezierTool::Print)
        .Doc("Logs the markers' anchored positions, to be copied into a `BezierMove`.");
}

KILN_CLASS(BezierTool, Behaviour);

}  // namespace zib
