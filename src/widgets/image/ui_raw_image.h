#pragma once

#include "platform/toolkit/graphics/raw_image.h"
#include "widgets/bound_widget.h"

namespace zib {

/// A raw image whose texture a script names by path.
class UIRawImage : public BoundWidget<kiln::RawImage> {
public:
    static void Describe(kiln::Class<UIRawImage>& type);

    void OnPropertyChange(PropertyObject& obj) override;
};

}  // namespace zib
