/*
 * Finds the click outline that belongs to a picture's path and puts it on a collider. The path is
 * cut down to the bare name, the name is looked up in the list of known shapes, and only a listed
 * one is loaded as an asset. SetPolygon then hands over the paths, or disables the collider when
 * one of these steps gave nothing.
 */
#include "widgets/image/polygon_click.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/immortal.h"
#include "platform/reflect/class.h"
#include "resources/resource_manager.h"

namespace PolygonClick {

using kiln::PolygonShape;
using kiln::Ref;
using zib::ResourceManager;

Ref<PolygonNames> PolygonNames::GetInstance() {
    Ref<PolygonNames>& s_Instance = kiln::Immortal<Ref<PolygonNames>>();
    // The reference outlives the call, so a loaded list is reused. A load that gave null is tried
    // again on the next call.
    if (!s_Instance)
        s_Instance = ResourceManager::Instance().GetAssetSync<PolygonNames>(POLYGON_NAME_DATA_PATH, "PolygonNames");
    return s_Instance;
}

Ref<PolygonData> PolygonNames::GetPolygonData(std::string_view path, const std::string& ownerId) const {
    // "UI/Icons/Star.png" becomes "Star", and its shape is then sought at
    // "Assets/Res/UI/PolygonData/Star.asset". Folder and extension drop out, so pictures of the
    // same name in different folders share one shape.
    const std::string name = std::filesystem::path(path).stem();
    // The comparison is exact, including upper and lower case.
    if (std::ranges::count(names, name) == 0) return nullptr;
    return ResourceManager::Instance().GetAssetSync<PolygonData>("Assets/Res/UI/PolygonData/" + name + ".asset",
                                                                 ownerId.empty() ? "PolygonData" : ownerId);
}

void PolygonUtil::SetPolygon(PolygonShape& collider, std::string_view path, const std::string& ownerId) {
    const Ref<PolygonNames> names = PolygonNames::GetInstance();
    const Ref<PolygonData> data = names ? names->GetPolygonData(path, ownerId) : nullptr;
    // With the collider off, UIImage::HitTest goes back to the image's own test, so the picture
    // stays clickable.
    if (!data) return collider.SetEnabled(false);
    SetPolygon(collider, *data);
}

void PolygonUtil::SetPolygon(PolygonShape& collider, const PolygonData& data) {
    // An earlier picture without a shape may have left the collider disabled.
    collider.SetEnabled(true);
    collider.isTrigger = true;
    collider.offset = data.offest;
    // The count comes from patchCt but the indices below from pathInfo, so the asset must keep the
    // two in step.
    collider.SetPathCount(data.patchCt);
    for (int index = 0; const PolygonPathInfo& path : data.pathInfo) collider.SetPath(index++, path.points);
}

void PolygonPathInfo::Describe(kiln::Class<PolygonPathInfo>& type) {
    type.Summary("One closed path.")
        .StoredField("points", &PolygonPathInfo::points)
        .Doc("The path's corners, in order, in the picture's local units.");
}

void PolygonData::Describe(kiln::Class<PolygonData>& type) {
    type.Summary("The outlines that make a polygon click area.")
        .StoredField("patchCt", &PolygonData::patchCt)
        .Doc("The number of paths.")
        .StoredField("offest", &PolygonData::offest)
        .Doc("Moves every path, in the picture's local units.")
        .StoredField("pathInfo", &PolygonData::pathInfo)
        .Doc("The shape's closed paths.");
}

void PolygonNames::Describe(kiln::Class<PolygonNames>& type) {
    type.Summary("The list of the shapes that exist, so that a picture without one costs no failed load.")
        .StoredField("names", &PolygonNames::names)
        .Doc("The names of the pictures that have a shape.")
        .Constant("POLYGON_NAME_DATA_PATH", POLYGON_NAME_DATA_PATH)
        .Doc("Where the list of shapes is.")
        .Static("GetInstance", &GetInstance)
        .Doc("Loaded on first use; nil when the content has no such list.")
        .Method("GetPolygonData", &PolygonNames::GetPolygonData)
        .Doc("The shape of the picture or material at `path`, or nil.", {"path", "ownerId"});
}

void PolygonUtil::Describe(kiln::Class<PolygonUtil>& type) {
    type.Summary("Sets the outline of an image's polygon click area.")
        .Static("Init", &Init)
        .Doc("Does nothing; the list of shapes loads on first use.")
        .Static("SetPolygon", kiln::Overload<PolygonShape&, std::string_view, const std::string&>(&SetPolygon))
        .Doc("Disables the collider when the asset at `path` has no shape.", {"collider", "path", "ownerId"})
        .Static("SetPolygon", kiln::Overload<PolygonShape&, const PolygonData&>(&SetPolygon))
        .Doc("Gives the collider the shape's paths and offset.", {"collider", "data"});
}

KILN_CLASS(PolygonPathInfo);
KILN_CLASS(PolygonData, kiln::Asset);
KILN_CLASS(PolygonNames, kiln::Asset);
KILN_CLASS(PolygonUtil);

}  // namespace PolygonClick
