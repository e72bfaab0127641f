#pragma once

#include <string>
#include <vector>

#include "platform/reflect/event.h"
#include "platform/toolkit/controls/selectable.h"
#include "platform/toolkit/graphics/text.h"

namespace kiln {

/// Chooses one of several texts from a list that opens over everything else.
///
/// The list is a copy of `listTemplate`, an inactive object with one toggle somewhere below it. That toggle is copied
/// for each option, and the first text in it shows the option.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Describe(Class<Dropdown>& type);

    /// The chosen option, from 0.
    int GetValue() const { return m_Value; }
    void SetValue(int value) { Set(value, true); }
    void Set(int value, bool notify);

    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    /// Also goes back to the first option, without a notification.
    void ClearOptions() { SetOptions({}); }

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(m_List); }

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit() override { Show(); }

    Handle<RectTransform> listTemplate;
    Handle<Text> captionText;
    Event<int> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshCaption();
    void FillList(RectTransform& list);
    void Choose(int index);

    int m_Value = 0;
    std::vector<std::string> m_Options;
    Handle<GameObject> m_List;
    Handle<GameObject> m_Blocker;
};

}  // namespace kiln
