#pragma once
// A slide: whatever is put on it above its foot glides down a power curve to the foot. A slide whose row's
// script parameter is "left" runs down towards smaller x.
#include "items/framework/BaseItem.hpp"

class SlideItem : public BaseItem {
  public:
    void AfterFrameStep() override;
    // The height of the slide's surface at curX, for a slide whose foot is originalPoint.
    float GetSlideY(host::Vec2 originalPoint, float curX) override;

  private:
    bool SlidesLeft() const;
};
