#include "items/other/playground/SlideItem.hpp"

#include <cmath>

namespace {
// The curve's height over its foot: CURVE_FACTOR x distance^CURVE_POWER.
constexpr float CURVE_FACTOR = 0.4f;
constexpr float CURVE_POWER = 1.5f;
// A child this little above the foot has arrived.
constexpr float MIN_HEIGHT = 0.01f;

}  // namespace

bool SlideItem::SlidesLeft() const {
    const ItemData* row = itemData();
    return row && row->scriptParams == "left";
}

void SlideItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const host::Vec3 foot = GetPosition();
    const bool left = SlidesLeft();
    // Last to first: a child that ends its slide this frame may leave the list.
    for (std::size_t i = childItems.size(); i-- > 0;) {
        BaseItem* child = childItems[i].get();
        if (!child || !child->IsStatic()) continue;
        const float height = child->GetPosition().y - foot.y;
        if (height < MIN_HEIGHT) continue;
        child->StartSlide(foot.xy(), left, this);
    }
}

float SlideItem::GetSlideY(host::Vec2 originalPoint, float curX) {
    const float distance = SlidesLeft() ? curX - originalPoint.x : originalPoint.x - curX;
    if (distance <= 0.0f) return originalPoint.y;
    return originalPoint.y + CURVE_FACTOR * std::pow(distance, CURVE_POWER);
}
