#pragma once

#include <string>

#include "launcher/screens/surface.h"

namespace kiln {
class Text;
}

namespace zib {

class AutoProgress;

/// The loading screen: a splash that goes after a moment, a bar and a line of text.
class SurfaceZidare final : public Surface {
public:
    static void Describe(kiln::Class<SurfaceZidare>& type);

    static inline kiln::Handle<SurfaceZidare> Inst;
    static kiln::Handle<SurfaceZidare> Find() { return FindSurface<SurfaceZidare>("SurfaceZidare"); }

    /// Shows `prgs` at once when `duration` is next to nothing; else the bar steps there as `AutoProgress` does.
    void SetPrgs(float prgs, float duration);
    void SetLoadingDesc(const std::string& txt);

private:
    void OnWake() override;
    void OnUpdate() override;

    kiln::Handle<AutoProgress> m_AutoPrgs;
    kiln::Handle<kiln::Text> m_LoadingTxt;
    kiln::Handle<kiln::GameObject> m_SplashGo;
    /// How long the splash has been up.
    float m_PassTime = 0;
};

}  // namespace zib
