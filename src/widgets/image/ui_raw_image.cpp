/*
 * Loads a texture into a raw image when a Sprite change names a path; other property types and
 * empty paths leave the present texture as it is.
 */
#include "widgets/image/ui_raw_image.h"

#include "platform/reflect/class.h"
#include "ui/keyed_binders.h"

namespace zib {

void UIRawImage::OnPropertyChange(PropertyObject& obj) {
    if (obj.PropertyType != DynamicPropertyType::Sprite) return;
    if (const std::string path = PathOf(obj); !path.empty()) KeyedBinders::LoadTexture(*this, path, OwnerId());
}

void UIRawImage::Describe(kiln::Class<UIRawImage>& type) {
    type.Summary("A raw image whose texture a script names by path.");
    DescribeBinding(type);
}

KILN_CLASS(UIRawImage, kiln::RawImage);

}  // namespace zib
