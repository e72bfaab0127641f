#pragma once

#include <vector>

#include "platform/reflect/event.h"
#include "platform/toolkit/events/handlers.h"

// The table's taps and buttons. They talk to the scripts only through the table's query channel, and need no table
// manager.

namespace zib {

/// Tells the scripts the name of the UI object under every new tap or click on the screen, so that they can react to
/// taps anywhere on the table.
class TouchEventMgr final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<TouchEventMgr>& type);

    /// Asks "OnScreenClickHandle" with the top-most UI object under the screen position; nothing when there is none.
    void OnFingerDown(kiln::Vector2 position);

private:
    /// After every other update: a touch that began this frame, or else, with no touch at all, a press of the primary
    /// mouse button.
    void OnLateUpdate() override;

    std::vector<kiln::RaycastResult> results;
};

/// One colour button of the wild-colour chooser. A click runs its listeners, then asks "OnChooseColor".
class ChooseColor final : public kiln::Behaviour, public kiln::IPointerClickHandler {
public:
    static void Describe(kiln::Class<ChooseColor>& type);

    void OnPointerClick(kiln::PointerEventData& eventData) override;

    int colorIdx = 0;
    kiln::Event<> onClick;
};

/// One seat button of the scout choice. A click asks "DoScoutChoose".
class ScoutChoosePlayer final : public kiln::Behaviour, public kiln::IPointerClickHandler {
public:
    static void Describe(kiln::Class<ScoutChoosePlayer>& type);

    void OnPointerClick(kiln::PointerEventData& eventData) override;

    int playerIdx = 0;
};

}  // namespace zib
