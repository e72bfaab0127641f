#pragma once

#include <string>

#include "widgets/bound_widget.h"
#include "widgets/command.h"

namespace zib {

enum class UISpineCMDType { PlayAnimation = 1, SetSkin, SetMixAnimation, PlayMixAnim };

/// Drives the first track of the UI skeleton on or below its object.
class UISpine final : public BoundWidget<>, public Commanded<UISpineCMDType> {
public:
    static void Describe(kiln::Class<UISpine>& type);

    void OnPropertyChange(PropertyObject& obj) override;

    /// From the set-up pose.
    void PlayAnimationState(const std::string& name, bool isLoop, float mixDuration);
    /// Mixing in from what is playing.
    void PlayMixAnim(const std::string& name, bool isLoop);
    void SetAnimationMix(const std::string& from, const std::string& to, float mixDuration);
    void SetSkin(const std::string& name);

private:
    void OnCommand(UISpineCMDType command, const CommandArguments& arguments) override;
};

}  // namespace zib
