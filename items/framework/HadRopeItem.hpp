#pragma once
// The base of tools on a cord (a hair dryer, a shower head): they hang on a holder item, the one whose
// configuration id is the tool's scriptParams, and glide back onto it when let go anywhere else.
#include "items/framework/BaseItem.hpp"

class HadRopeItem : public BaseItem {
  public:
    // The holder.
    host::Handle<BaseItem> placeItem;
    // The glide back onto the holder is armed.
    bool needBack = false;
    // Where the cord is fixed.
    host::Handle<host::Transform> originalPoint;
    // Set by the model template: the tool keeps within reach of its cord.
    bool isLimitLength = false;
    float tempX = 0.0f;
    float tempY = 0.0f;
    float tempAngle = 0.0f;
    host::Vec3 newPosition;
    host::Vec3 targetPosition;

    void OnReleaseAttachItem(BaseItem* oldParent) override;

    void SetOriginalPoint(host::Transform* val);
    void InitPlaceItem();
    void PutBackPlaceItem();
    // After the base after-frame step of a corded tool: eases the tool onto the holder's place point.
    void UpdatePutBackAnim();
    // While dragged: keeps the tool within 2 units of the cord's anchor.
    void LimitLength();
    // Degrees of the direction from `to` to `from`, in (-180, 180].
    static float GetAngle(host::Vec3 from, host::Vec3 to);

  protected:
    // For kinds with a frame step of their own (BaseItem::Steps).
    using BaseItem::BaseItem;
};
