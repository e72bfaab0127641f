#pragma once

#include "widgets/bound_widget.h"

namespace zib {

/// Lets a script fade the canvas group on its object. Faded out, the group lets the pointer through.
class UICanvasGroup final : public BoundWidget<> {
public:
    static void Describe(kiln::Class<UICanvasGroup>& type);

    void OnPropertyChange(PropertyObject& obj) override;
};

}  // namespace zib
