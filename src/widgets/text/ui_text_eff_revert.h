#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/toolkit/graphics/gradient_effect.h"
#include "widgets/bound_widget.h"
#include "widgets/command.h"

namespace zib {

class ThickOutlineOpt;
class ThickOutlineOptShadow;
class UIText;

// A text's effect settings as JSON records. Each record can be taken from a live component, and put back on one.

struct PackColorCfg {
    static void Describe(kiln::Class<PackColorCfg>& type);

    PackColorCfg() = default;
    explicit PackColorCfg(kiln::Color col) : r(col.r), g(col.g), b(col.b), a(col.a) {}

    kiln::Color GetColor() const { return {r, g, b, a}; }

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

struct PackOutLineCfg {
    static void Describe(kiln::Class<PackOutLineCfg>& type);

    PackOutLineCfg() = default;
    explicit PackOutLineCfg(const ThickOutlineOpt* outLine);

    void RevertInfo(ThickOutlineOpt& outLine) const;

    int width = 0;
    std::optional<PackColorCfg> colorInfo;  ///< None keeps the colour.
};

struct PackDistanceCfg {
    static void Describe(kiln::Class<PackDistanceCfg>& type);

    float x = 0;
    float y = 0;
};

struct PackShadowCfg {
    static void Describe(kiln::Class<PackShadowCfg>& type);

    PackShadowCfg() = default;
    explicit PackShadowCfg(const ThickOutlineOptShadow* shadow);

    void RevertInfo(ThickOutlineOptShadow& shadow) const;

    bool alpha = false;  ///< Whether the shadow fades with the text.
    std::optional<PackColorCfg> colorInfo;
    PackDistanceCfg distance;
};

struct GradColCfg {
    static void Describe(kiln::Class<GradColCfg>& type);

    GradColCfg() = default;
    explicit GradColCfg(const kiln::Gradient::ColorKey& colKey) : colInfo(colKey.color), time(colKey.time) {}

    kiln::Gradient::ColorKey GetColKey() const { return {colInfo.GetColor(), time}; }

    PackColorCfg colInfo;
    float time = 0;
};

struct GradAlpCfg {
    static void Describe(kiln::Class<GradAlpCfg>& type);

    GradAlpCfg() = default;
    explicit GradAlpCfg(const kiln::Gradient::AlphaKey& alpKey) : alpha(alpKey.alpha), time(alpKey.time) {}

    kiln::Gradient::AlphaKey GetAlpKey() const { return {alpha, time}; }

    float alpha = 0;
    float time = 0;
};

struct GradientCfg {
    static void Describe(kiln::Class<GradientCfg>& type);

    GradientCfg() = default;
    explicit GradientCfg(const kiln::Gradient& gradient);

    void RevertInfo(kiln::Gradient& gradient) const;

    int mode = 0;                                         ///< 0 blends, 1 steps.
    std::optional<std::vector<GradColCfg>> gradColInfos;  ///< None keeps the colour keys.
    std::optional<std::vector<GradAlpCfg>> gradAlpInfos;  ///< None keeps the alpha keys.
};

struct PackGradientCfg {
    static void Describe(kiln::Class<PackGradientCfg>& type);

    PackGradientCfg() = default;
    explicit PackGradientCfg(const kiln::GradientEffect* gradient);

    void RevertInfo(kiln::GradientEffect& gradient) const;

    bool vertices = true;
    float offset = 0;
    float zoom = 0;
    int blend = 1;     ///< 0 override, 1 add, 2 multiply.
    int gradType = 0;  ///< 0 horizontal, 1 vertical, 2 radial, 3 diamond.
    std::optional<GradientCfg> gradientInfo;
};

/// Puts the outlines, shadows and gradients of the text on its object back as JSON lists of their records say: the
/// first record on the first component of its kind, and so on. The components without a record are switched off.
class UITextEffRevert final : public BoundWidget<>, public ICommand {
public:
    static void Describe(kiln::Class<UITextEffRevert>& type);

    void OnPropertyChange(PropertyObject& obj) override;
    void Execute(int32_t /*type*/) override {}

private:
    void OnWake() override;

    kiln::Handle<UIText> uiText;
    std::vector<kiln::Handle<ThickOutlineOpt>> outLines;
    std::vector<kiln::Handle<ThickOutlineOptShadow>> shadows;
    std::vector<kiln::Handle<kiln::GradientEffect>> gradients;
};

}  // namespace zib
