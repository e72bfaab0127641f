#pragma once

#include <string_view>

#include "resources/owner.h"
#include "ui/lookup.h"

namespace zib {

class UIManager;

/// The functions of `UIManager` that load and release assets. Scripts reach `LoadResourceInternal` through one function
/// per class of asset: `Kiln_LoadSprite(path, owner, callback)`. C++ asks the `ResourceManager` itself.
class UIResourceLibrary {
public:
    /// The callback gets a fresh copy of the template, or is not called.
    static void LoadAssetPrefab(std::string_view path, const Owner& owner, const kiln::Function& callback);
    static void Kiln_UnLoadResource(std::string_view path, const Owner& owner);
    static void Kiln_UnLoadResourceAll(const Owner& owner);
    /// Whether something of that kind is in memory under the path's bare file name. The kinds are 1 animation clips,
    /// 2 images, 3 raw images, 4 audio clips and 5 materials.
    static bool Kiln_HasRes(int32_t resType, std::string_view resPath);

protected:
    static void DescribeResources(kiln::Class<UIManager>& type);
};

}  // namespace zib
