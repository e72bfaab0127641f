#pragma once

namespace kiln {

/// What a helper beside a scroll view reads of it, whichever kind of scroll view it is.
class IScrollRectProxy {
public:
    virtual bool IsInitialized() const = 0;
    /// Otherwise it scrolls vertically.
    virtual bool IsHorizontal() const = 0;
    /// Along the scroll axis.
    virtual double GetContentSize() const = 0;
    /// Along the scroll axis: 1 at the top of a vertical view, 0 at the left end of a horizontal one. It leaves 0..1
    /// while the content is pulled past an end.
    virtual double GetNormalizedPosition() const = 0;

protected:
    ~IScrollRectProxy() = default;
};

}  // namespace kiln
