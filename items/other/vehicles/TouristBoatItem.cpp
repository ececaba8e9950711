/*
 * Sails the boat between its berth and a point MOVE_DIST to the left. ResetState records the berth
 * and has to run before a tap, since both ends of a trip are measured from originalX. A tap sets
 * the target and the frame steps bring curX there, with PutAtX keeping the water line at the
 * boat's x.
 */
#include "items/other/vehicles/TouristBoatItem.hpp"

#include <cmath>

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "core/util/NumberFormat.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/other/vehicles/VehicleTrip.hpp"

void TouristBoatItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) originalModelY = modelTrans->localPosition().y;
    // A saved state other than End's number counts as the origin.
    point = archiveData->state == static_cast<int>(Point::End) ? Point::End : Point::Origin;
}

void TouristBoatItem::ResetState() {
    BaseItem::ResetState();
    const host::Vec3 at = GetPosition();
    originalX = at.x;
    originalY = at.y;
    const host::Vec3 local = object().localPosition();
    originalPlaceX = local.x;
    originalPlaceY = local.y;
    // Done after the berth is recorded, or the end point would be taken for the berth. With the
    // berth at x 10, a boat saved at the end is put at -9.
    PutAtX(point == Point::End ? originalX - MOVE_DIST : originalX);
}

void TouristBoatItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const float dt = object().world().time().deltaTime;
    floatTimer += dt;
    // Only the model's local y bobs, by 0.1 up and down in about 6.3 s, so the item's own position
    // stays level.
    VelTransform::SetLocalY(model.get(), originalModelY + floatRange * std::sin(floatTimer));
    if (!isMoving) return;
    const float x = MathUtil::MoveTowards(curX, endX, moveSpeed * dt);
    // The exact comparison relies on MoveTowards returning endX itself once it is within one step.
    if (x == endX) isMoving = false;
    PutAtX(x);
}

void TouristBoatItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (isMoving) return;
    const bool out = point == Point::Origin;
    startX = curX;
    endX = out ? originalX - MOVE_DIST : originalX;
    // Changed at the tap and not on arrival, so a save during the trip stores the end the boat is
    // heading for.
    point = out ? Point::End : Point::Origin;
    isMoving = true;
    FlipHorizontal(out);
}

void TouristBoatItem::PutAtX(float x) {
    curX = x;
    SetPositionX(x);
    VelTransform::SetX(waterLine.get(), x);
}

void TouristBoatItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // The berth, not where the boat happens to be: without a parent the place keys are not read, and a
    // boat saved out at the end would otherwise start its next trip 19 units further left.
    VehicleTrip::PackParked(obj, originalX, originalY);
    obj.Set(AttributeName::PLACE_X, JsonValue(NumberFormat::FormatFixed(originalPlaceX, 5)));
    obj.Set(AttributeName::PLACE_Y, JsonValue(NumberFormat::FormatFixed(originalPlaceY, 5)));
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(point)));
}
