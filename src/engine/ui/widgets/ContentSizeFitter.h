#pragma once
// Sizes its own rect along each axis to the minimum or preferred size of its
// content (a layout group or a text on the same object), or leaves that axis
// alone. Typical use: a scroll view's content that grows with its rows.
#include "engine/core/Cloneable.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
public:
    ContentSizeFitter() = default;

    FitMode HorizontalFit() const { return horizontal_; }
    FitMode VerticalFit() const { return vertical_; }
    void SetHorizontalFit(FitMode m) { horizontal_ = m; }
    void SetVerticalFit(FitMode m) { vertical_ = m; }

    // Applies the fit along `axis` (the layout rebuild calls this).
    void SetLayout(int axis);

protected:
    void LateUpdate() override;

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

} // namespace engine
