#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/toolkit/events/polygon_shape.h"

/// Hit shapes for pictures that are not rectangles. A picture's shape is the data asset that has the picture's name.
namespace PolygonClick {

/// One closed path.
struct PolygonPathInfo {
    static void Describe(kiln::Class<PolygonPathInfo>& type);

    std::vector<kiln::Vector2> points;
};

class PolygonData final : public kiln::Asset {
public:
    static void Describe(kiln::Class<PolygonData>& type);

    int32_t patchCt = 0;  ///< The number of paths.
    kiln::Vector2 offest;
    std::vector<PolygonPathInfo> pathInfo;
};

/// The list of the shapes that exist, so that a picture without one costs no failed load.
class PolygonNames final : public kiln::Asset {
public:
    static constexpr std::string_view POLYGON_NAME_DATA_PATH = "Assets/Res/UI/PolygonData/PolygonNames.asset";

    static void Describe(kiln::Class<PolygonNames>& type);

    /// Loaded on first use; null when the content has no such list.
    static kiln::Ref<PolygonNames> GetInstance();
    /// The shape of the picture or material at `path`, or null.
    kiln::Ref<PolygonData> GetPolygonData(std::string_view path, const std::string& ownerId) const;

    std::vector<std::string> names;
};

class PolygonUtil {
public:
    static void Describe(kiln::Class<PolygonUtil>& type);

    static void Init() {}
    /// Disables the collider when the asset at `path` has no shape.
    static void SetPolygon(kiln::PolygonShape& collider, std::string_view path, const std::string& ownerId);
    static void SetPolygon(kiln::PolygonShape& collider, const PolygonData& data);
};

}  // namespace PolygonClick
