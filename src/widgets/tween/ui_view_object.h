#pragma once

#include "widgets/bound_widget.h"

namespace zib {

/// Lets a script tween any object's size, position and scale.
class UIViewObject final : public BoundWidget<> {
public:
    static void Describe(kiln::Class<UIViewObject>& type);

    void OnPropertyChange(PropertyObject& obj) override;
    void SetActive(bool active) { GetGameObject().SetActive(active); }
};

}  // namespace zib
