/*
 * Declares a selectable that takes pointer clicks and submits alike, and passes both on to the
 * listeners of onClick.
 */
#pragma once

#include "platform/reflect/event.h"
#include "platform/toolkit/controls/selectable.h"

namespace kiln {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Describe(Class<Button>& type);

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit() override { Press(); }

    Event<> onClick;

private:
    void Press();
};

}  // namespace kiln
