// The base item's after-frame step and motion hooks. The drag follow, glides, falls, bounces, slides,
// zoom, lift and rotation animations are filled in by the motion work; the hooks here stay empty.
#include "items/framework/BaseItem.hpp"

void BaseItem::AfterFrameStep() {}
void BaseItem::LatedUpdateDrag() {}
void BaseItem::FreeFallComplete() {}
float BaseItem::GetSlideY(host::Vec2 originalPoint, float curX) {
    return 0.0f;
}
void BaseItem::PlayDragRotateAnim(bool isBack) {}
void BaseItem::OnMove() {}
