/*
 * Turns a city's road JSON into ordered points and headings, draws each road on a line renderer,
 * and answers which road points lie between two heights. The text arrives through a property
 * change or a direct call and is read into optional nodes, and node i is paired with renderer i. A
 * node derives its ordered points once, on first request, and both the drawing and the path
 * queries read that derived list. Set-up also runs once, from waking or from whichever call needs
 * the renderers first, and registers the line with the map, which then feeds it heights.
 */
#include "table/world_map/ui_map_line.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "table/world_map/world_map_util.h"
#include "ui/binding/command_stack.h"

namespace zib {

using namespace kiln;

namespace {

const PropertyId kTarPosY("_TarPosY");

/// Headings that point down the road are turned to point up it.
float Upright(float degrees) {
    // A heading of 170 becomes -10 and one of -170 becomes 10, while exactly 90, -90, 270 and -270
    // stay as they are.
    if (degrees > 90 && degrees < 270) return degrees - 180;
    if (degrees > -270 && degrees < -90) return degrees + 180;
    return degrees;
}

}  // namespace

// Fills both lists with one entry per point, so an index means the same point in each. The flag is
// set before the size check, so the work is done once per node and pointInfo must be complete
// before the first query. Fewer than two points leave both lists empty.
void RoadItemNode::Derive() {
    if (std::exchange(m_Derived, true)) return;
    if (pointInfo.size() < 2) return;
    // The direction is judged from the first two points alone: heights 300, 200, 100 count as
    // downward and are read back to front as 100, 200, 300. Equal first heights keep the listed
    // order.
    const bool downward = pointInfo[0].y > pointInfo[1].y;
    for (size_t i = 0; i < pointInfo.size(); ++i) {
        const Vector3& point = pointInfo[downward ? pointInfo.size() - 1 - i : i];
        // The source z is a heading, not a depth, so it goes to the angle list and the position
        // gets 0.
        posList.emplace_back(point.x, point.y, 0);
        angleList.push_back(Upright(point.z));
    }
}

const std::vector<Vector3>& RoadItemNode::GetPos() {
    Derive();
    return posList;
}

const std::vector<float>& RoadItemNode::GetAngles() {
    Derive();
    return angleList;
}

// Selects by height only; the x and z of the two ends play no part. On a road with heights 100,
// 200 and 300, a move from 300 to 100 yields just the point at 200, because both ends are
// excluded.
std::optional<RoadPath> RoadItemNode::GetTarPosList(Vector3 startPos, Vector3 endPos) {
    Derive();
    const float low = std::min(startPos.y, endPos.y);
    const float high = std::max(startPos.y, endPos.y);
    RoadPath path;
    for (size_t i = 0; i < posList.size(); ++i) {
        if (posList[i].y > low && posList[i].y < high) {
            path.points.push_back(posList[i]);
            path.angles.push_back(angleList[i]);
        }
    }
    // Nothing found is reported as none rather than as an empty path, which lets
    // UIMapLine::GetTarPosList go on to the next road.
    if (path.points.empty()) return std::nullopt;
    // The road is kept bottom to top; a move down meets its points top to bottom.
    if (startPos.y > endPos.y) {
        std::ranges::reverse(path.points);
        // The angles must be reversed together with the points, or the headings would belong to
        // the wrong ones.
        std::ranges::reverse(path.angles);
    }
    return path;
}

void UIMapLine::OnWake() {
    SetUp();
}

// The flag makes later calls do nothing, so the materials are copied and the line is registered a
// single time, whoever calls first.
void UIMapLine::SetUp() {
    if (std::exchange(m_SetUp, true)) return;
    // The order of this list decides which JSON node each renderer draws.
    renderers = GetComponentsInChildren<LineRenderer>(true);
    for (const Handle<LineRenderer>& line : renderers) {
        line->startWidth = lineWidth;
        line->endWidth = lineWidth;
        if (lineMat) line->SetSharedMaterial(lineMat->Copy());
    }
    if (mapUtil) mapUtil->AddMapLine(this);
}

// Lets go of the materials set in SetUp, skipping renderers that are gone already. The line need
// not leave the map's list here, because the map drops dead handles before it walks that list.
void UIMapLine::OnDestroy() {
    for (const Handle<LineRenderer>& line : renderers) {
        if (line) line->SetSharedMaterial(nullptr);
    }
    renderers.clear();
}

void UIMapLine::OnPropertyChange(PropertyObject& obj) {
    if (obj.PropertyType != DynamicPropertyType::MapLine) return;
    // The text that was set: the live reader answers only for text widgets.
    ApplyJson(TextOf(obj));
}

void UIMapLine::Execute(int32_t /*type*/) {
    // WorldMapUtil::PathTo asks only lines whose id equals the destination's, so this has to be
    // set before a vehicle travels to the city.
    cityId = CommandStack::Instance().GetTop(1, false).Or<int32_t>(0);
}

// The old roads are cleared before parsing, so a text that fails leaves none behind and the loop
// below switches the renderers off. Blank text does the same without an error in the log.
void UIMapLine::ApplyJson(std::string_view json) {
    SetUp();
    lineCfgs.clear();
    const Value parsed = TryParseJson(json);
    if (parsed.IsTable()) {
        try {
            lineCfgs = ReadLenient<std::vector<std::optional<RoadItemNode>>>(parsed);
        } catch (const Error& error) {
            Log::Error("the roads of city {0} cannot be read: {1}", cityId, error);
            lineCfgs.clear();
        }
    } else if (!Trim(json).empty()) {
        Log::Error("the roads of city {0} are no JSON list", cityId);
    }
    // Walks the renderers, not the nodes: with three renderers and two nodes the third is switched
    // off. Nodes beyond the last renderer are not drawn, but path queries still see them.
    for (size_t i = 0; i < renderers.size(); ++i) {
        LineRenderer* const line = renderers[i] ? &*renderers[i] : nullptr;
        if (!line) continue;
        RoadItemNode* const node = i < lineCfgs.size() && lineCfgs[i] ? &*lineCfgs[i] : nullptr;
        // A node of fewer than two points cannot be drawn, whatever it says.
        const bool shown = node && node->active && node->GetPos().size() >= 2;
        line->GetGameObject().SetActive(shown);
        if (!shown) continue;
        line->SetPositions(node->GetPos());
        Material& material = *line->OwnMaterial();
        const Vector2 scale = node->titling == Vector2(0, 0) ? Vector2(1, 1) : node->titling;
        material.SetTextureScale(PropertyId::MainTexture(), scale);
        material.SetTextureOffset(PropertyId::MainTexture(), node->offset);
    }
}

// Lines registered with the map are set up already; the call to SetUp covers a script that calls
// this before the line wakes.
void UIMapLine::UpdateLineY(float y) {
    SetUp();
    for (const Handle<LineRenderer>& line : renderers) {
        if (line && line->GetGameObject().ActiveInHierarchy()) line->OwnMaterial()->SetFloat(kTarPosY, y);
    }
}

// The first road with a point between the heights wins and later ones are not merged in. Whether a
// road is drawn is not tested, so undrawn roads answer too.
std::optional<RoadPath> UIMapLine::GetTarPosList(Vector3 startPos, Vector3 endPos) {
    for (std::optional<RoadItemNode>& node : lineCfgs) {
        if (!node) continue;
        if (auto path = node->GetTarPosList(startPos, endPos)) return path;
    }
    return std::nullopt;
}

// The quoted names are separate from the C++ ones and have to match the JSON's keys, so renaming a
// member must leave its string alone.
void RoadItemNode::Describe(Class<RoadItemNode>& type) {
    type.Summary(
            "One road of the world map, as its JSON gives it. The points may be listed either way up; x and y are the "
            "point in the line's own space, z the vehicle's heading there in degrees.")
        .StoredField("active", &RoadItemNode::active)
        .Doc("Whether the road is drawn.")
        .StoredField("titling", &RoadItemNode::titling)
        .Doc("Of the line's main texture; (0, 0) stands for (1, 1).")
        .StoredField("offset", &RoadItemNode::offset)
        .Doc("The offset of the line's main texture.")
        .StoredField("pointInfo", &RoadItemNode::pointInfo)
        .Doc("The road's points as the JSON lists them: x and y in the line's space, z the heading in degrees.")
        .Method("GetPos", [](RoadItemNode& node) { return node.GetPos(); })
        .Doc("The points from the bottom up, with z at 0; empty for a road of fewer than two points.")
        .Method("GetAngles", [](RoadItemNode& node) { return node.GetAngles(); })
        .Doc("The headings at the points, in the same order, turned to point up the road.");
}

void UIMapLine::Describe(Class<UIMapLine>& type) {
    type.Summary(
        "Draws the roads of one city of the world map, each node of its JSON on one line renderer below it, answers "
        "the map's questions for the road between two heights, and hands the vehicle's height to the lines' shader "
        "(\"_TarPosY\"), so that the road can show how far the vehicle has come. The scripts give the city through a "
        "command and the roads through a property of kind `MapLine`.");
    DescribeBinding(type)
        .StoredField("lineMat", &UIMapLine::lineMat)
        .Doc("The material that each road line draws with; each line takes its own copy.")
        .StoredField("lineWidth", &UIMapLine::lineWidth)
        .Doc("The width of each road line.")
        .StoredField("mapUtil", &UIMapLine::mapUtil)
        .Doc("The world map, which feeds the line the vehicle's height.")
        .Field("cityId", &UIMapLine::cityId)
        .Doc("The city whose roads the line draws, from the last command.")
        .Method("UpdateLineY", &UIMapLine::UpdateLineY)
        .Doc("Hands the vehicle's height to every shown line's shader, as \"_TarPosY\".", {"y"})
        .Method("ApplyJson", &UIMapLine::ApplyJson)
        .Doc("A text that is no JSON list of nodes hides every line.", {"json"})
        .Method("GetTarPosList",
                [](UIMapLine& line, Vector3 startPos, Vector3 endPos) -> std::optional<std::vector<Vector3>> {
                    auto path = line.GetTarPosList(startPos, endPos);
                    if (!path) return std::nullopt;
                    // Scripts receive the points without the headings; the path is local, so its
                    // points can be moved out.
                    return std::move(path->points);
                })
        .Doc(
            "The road points strictly between the two heights, in the order a move from `startPos` meets them; nil "
            "when there are none.",
            {"startPos", "endPos"});
}

KILN_CLASS(RoadItemNode);
KILN_CLASS(UIMapLine, Behaviour);

}  // namespace zib
