#pragma once

namespace zib {

/// The bar that start-up's loading moves. The boot screen, which lies in a higher folder, implements it.
class ILoadingBar {
public:
    /// Shows `prgs` at once when `druation` is next to nothing; else the bar steps there in that many seconds.
    virtual void SetPrgs(float prgs, float druation) = 0;

protected:
    ~ILoadingBar() = default;
};

}  // namespace zib
