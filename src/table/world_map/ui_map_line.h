#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/math/math.h"
#include "widgets/bound_widget.h"

namespace kiln {
class LineRenderer;
class Material;
}  // namespace kiln

namespace zib {

class WorldMapUtil;

/// The road points between two heights, with the vehicle's heading at each.
struct RoadPath {
    std::vector<kiln::Vector3> points;
    std::vector<float> angles;
};

/// One road of the world map, as its JSON gives it. The points may be listed either way up; x and y are the point in
/// the line's own space, z the vehicle's heading there in degrees.
struct RoadItemNode {
    static void Describe(kiln::Class<RoadItemNode>& type);

    /// The points from the bottom up, with z at 0. Empty for a node of fewer than two points.
    const std::vector<kiln::Vector3>& GetPos();
    /// The headings in the same order, turned into the upright half.
    const std::vector<float>& GetAngles();
    /// The points strictly between the two heights, in the order a move from the start meets them; none when there
    /// are none.
    std::optional<RoadPath> GetTarPosList(kiln::Vector3 startPos, kiln::Vector3 endPos);

    bool active = false;
    /// Of the line's main texture; (0, 0) stands for (1, 1).
    kiln::Vector2 titling{0, 0};
    kiln::Vector2 offset{0, 0};
    std::vector<kiln::Vector3> pointInfo;

private:
    void Derive();

    bool m_Derived = false;
    std::vector<kiln::Vector3> posList;
    std::vector<float> angleList;
};

/// Draws the roads of one city of the world map, each node of its JSON on one line renderer below it, answers the
/// map's questions for the road between two heights, and hands the vehicle's height to the lines' shader
/// ("_TarPosY"), so that the road can show how far the vehicle has come. The scripts give the city through a command
/// and the roads through a property of kind `MapLine`.
class UIMapLine final : public BoundWidget<>, public ICommand {
public:
    static void Describe(kiln::Class<UIMapLine>& type);

    void OnPropertyChange(PropertyObject& obj) override;
    /// Takes the city id from the command stack's first element.
    void Execute(int32_t type) override;

    /// A text that is no JSON list of nodes hides every line.
    void ApplyJson(std::string_view json);
    void UpdateLineY(float y);
    /// The first node's answer, in the order of the JSON.
    std::optional<RoadPath> GetTarPosList(kiln::Vector3 startPos, kiln::Vector3 endPos);

    kiln::Ref<kiln::Material> lineMat;
    float lineWidth = 0.0255f;
    kiln::Handle<WorldMapUtil> mapUtil;
    int32_t cityId = 0;

private:
    void OnWake() override;
    void OnDestroy() override;
    void SetUp();

    std::vector<kiln::Handle<kiln::LineRenderer>> renderers;
    bool m_SetUp = false;
    std::vector<std::optional<RoadItemNode>> lineCfgs;
};

}  // namespace zib
