#include "tests/app/SoakScript.hpp"

#include <algorithm>
#include <utility>

namespace e2e {

using app::ScriptCommand;
using app::ScriptOp;

namespace {
// The screen's pixels (origin lower left) that the script aims at.
constexpr float kRight = 1279, kTop = 719;
// The back button's corner, which random touches keep clear of.
constexpr float kBackRight = 120, kBackBottom = 600;
// The storage box: its button, and its column once open.
constexpr float kBoxButtonX = 1231, kBoxButtonY = 177, kBoxColumnX = 1216;
// The wall's top, where a drag scrolls the camera in every place (left of the box's column).
constexpr float kWallY = 700;
// A quick drag of the whole wall glides the camera about 37 units; one of 260 pixels about 13, less than
// a view, so that the stops of a sweep overlap.
constexpr float kQuickDragUnits = 37, kStopUnits = 12;
constexpr int kFingers = 11;
constexpr float kPixelsPerUnit = 70.3125f;
}  // namespace

ScriptCommand& SoakScript::add(ScriptOp op) {
    ScriptCommand& command = script_.emplace_back();
    command.op = op;
    command.line = static_cast<int>(script_.size());
    return command;
}

void SoakScript::wait(int frames) {
    add(ScriptOp::Wait).frames = frames;
}

void SoakScript::tap(float x, float y) {
    ScriptCommand& command = add(ScriptOp::Tap);
    command.x1 = x;
    command.y1 = y;
}

void SoakScript::drag(float x1, float y1, float x2, float y2, int frames) {
    ScriptCommand& command = add(ScriptOp::Drag);
    command.x1 = x1;
    command.y1 = y1;
    command.x2 = x2;
    command.y2 = y2;
    command.frames = frames;
}

void SoakScript::finger(ScriptOp op, int finger, float x, float y) {
    ScriptCommand& command = add(op);
    command.finger = finger;
    command.x1 = x;
    command.y1 = y;
}

void SoakScript::focus(bool gained) {
    add(gained ? ScriptOp::FocusGained : ScriptOp::FocusLost);
}

void SoakScript::start() {
    wait(360);
    tap(640, 245);
    wait(180);
}

void SoakScript::intoPlace(const SoakPlace& place) {
    releaseAll();
    tap(60, 660);
    wait(180);
    tap(640, 245);
    wait(180);
    // The map keeps where it was left: two drags take it to either end from anywhere.
    for (int i = 0; i < 2; ++i) {
        if (place.mapAtRightEnd)
            drag(900, 300, 100, 300);
        else
            drag(300, 300, 900, 300);
        wait(30);
    }
    wait(60);
    tap(place.x, place.y);
    wait(300);
}

void SoakScript::intoRandomPlace() {
    intoPlace(kSoakPlaces[pick(0, 5)]);
}

void SoakScript::quickDragsToEnd(const SoakPlace& place, bool right) {
    releaseAll();
    const int drags = static_cast<int>(place.width / kQuickDragUnits) + 1;
    for (int i = 0; i < drags; ++i) {
        if (right)
            drag(1100, kWallY, 120, kWallY, 10);
        else
            drag(200, kWallY, 1180, kWallY, 10);
        wait(30);
    }
    // The last glide comes to rest before the stop.
    wait(30);
}

void SoakScript::stop(int touches) {
    add(ScriptOp::Dump).name = kSoakStopDump + std::to_string(stopDumps_++);
    for (int i = 0; i < touches; ++i) stopTouch();
    releaseAll();
}

int SoakScript::sweep(const SoakPlace& place, int touchesPerStop) {
    quickDragsToEnd(place, false);
    const int stops = static_cast<int>((place.width - 2 * kSoakHalfView) / kStopUnits) + 1;
    for (int i = 0; i < stops; ++i) {
        stop(touchesPerStop);
        drag(1000, kWallY, 740, kWallY, 6);
        wait(30);
    }
    // The touches move the camera too: the right end is reached for sure.
    quickDragsToEnd(place, true);
    stop(touchesPerStop);
    return (stops + 1) * touchesPerStop;
}

void SoakScript::ride(int number, int touchesPerStop) {
    const SoakRide& ride = kSoakRides[number];
    const SoakPlace& place = kSoakPlaces[ride.from];
    intoPlace(place);
    quickDragsToEnd(place, false);
    // Slow drags move the camera exactly as far as the finger, from the left end to the vehicle.
    const float pixels = (ride.cameraX - kSoakHalfView) * kPixelsPerUnit;
    const int drags = static_cast<int>(pixels / 900) + 1;
    for (int i = 0; i < drags; ++i) {
        drag(1000, kWallY, 1000 - pixels / static_cast<float>(drags), kWallY, 80);
        wait(20);
    }
    for (int i = 0; i < 3; ++i) {
        tap(ride.tapX[i], ride.tapY[i]);
        wait(150);
    }
    // The departure, the curtain and the arrival.
    wait(600);
    add(ScriptOp::Dump).name = kSoakRideDump + std::to_string(number);
    // The riders are touched where they arrive, with the camera on the vehicle.
    stop(3 * touchesPerStop);
}

SoakScript::Point SoakScript::randomPoint() {
    Point point{static_cast<float>(pick(0, static_cast<int>(kRight))),
                static_cast<float>(pick(0, static_cast<int>(kTop)))};
    if (point.x < kBackRight && point.y > kBackBottom) point.y -= kBackBottom;
    return point;
}

void SoakScript::randomTouch() {
    const int f = pick(0, 10) < 8 ? pick(0, 2) : pick(3, 10);
    if (!down_[f]) {
        at_[f] = randomPoint();
        finger(ScriptOp::Press, f, at_[f].x, at_[f].y);
        down_[f] = true;
    } else if (pick(0, 3) > 0) {
        at_[f].x = std::clamp(at_[f].x + static_cast<float>(pick(-120, 120)), 0.0f, kRight);
        at_[f].y = std::clamp(at_[f].y + static_cast<float>(pick(-120, 120)), 0.0f, kTop);
        if (at_[f].x < kBackRight && at_[f].y > kBackBottom) at_[f].x = kBackRight;
        finger(ScriptOp::Move, f, at_[f].x, at_[f].y);
    } else {
        finger(ScriptOp::Release, f, at_[f].x, at_[f].y);
        down_[f] = false;
    }
    wait(pick(0, 5));
    if (pick(0, 99) < 2) {
        focus(false);
        wait(pick(0, 30));
        focus(true);
    }
}

void SoakScript::glide(int f, Point from, Point to, int frames) {
    finger(ScriptOp::Press, f, from.x, from.y);
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        wait(1);
        finger(ScriptOp::Move, f, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    wait(1);
    finger(ScriptOp::Release, f, to.x, to.y);
    wait(pick(0, 10));
}

void SoakScript::carryAcross() {
    const int holder = 9, scroller = 10;
    if (down_[holder] || down_[scroller]) return;
    const Point held{static_cast<float>(pick(150, 1100)), static_cast<float>(pick(40, 560))};
    finger(ScriptOp::Press, holder, held.x, held.y);
    wait(3);
    const float by = static_cast<float>(pick(300, 560) * (pick(0, 1) ? 1 : -1));
    glide(scroller, {640, kWallY}, {640 + by, kWallY}, pick(15, 40));
    const Point dropped{std::clamp(held.x + static_cast<float>(pick(-150, 150)), 0.0f, kRight - 80),
                        std::clamp(held.y + static_cast<float>(pick(-100, 100)), 0.0f, kBackBottom)};
    finger(ScriptOp::Move, holder, dropped.x, dropped.y);
    wait(2);
    finger(ScriptOp::Release, holder, dropped.x, dropped.y);
    wait(pick(0, 10));
}

void SoakScript::stopTouch() {
    // Finger 8 serves the drags of this stop; the random touches use it rarely.
    constexpr int dragger = 8;
    const int kind = pick(0, 9);
    if (kind <= 4 || down_[dragger]) return randomTouch();
    const Point from = randomPoint();
    const Point column{kBoxColumnX, static_cast<float>(pick(150, 650))};
    switch (kind) {
        case 5: {
            // An item dropped onto its neighbours.
            const Point to{std::clamp(from.x + static_cast<float>(pick(-300, 300)), 0.0f, kRight),
                           std::clamp(from.y + static_cast<float>(pick(-200, 200)), 0.0f, kBackBottom)};
            return glide(dragger, from, to, pick(4, 30));
        }
        case 6:
            return carryAcross();
        case 7:
            return glide(dragger, {kBoxButtonX, kBoxButtonY}, {kBoxButtonX, kBoxButtonY}, 0);
        case 8:
            // Into the box's column, or out of it.
            return pick(0, 1) ? glide(dragger, from, column, pick(10, 30)) : glide(dragger, column, from, 20);
        default:
            // A quick touch: buttons, switches and the vehicles' controls answer it.
            return glide(dragger, from, from, 0);
    }
}

void SoakScript::releaseAll() {
    for (int f = 0; f < kFingers; ++f) {
        if (down_[f]) finger(ScriptOp::Release, f, at_[f].x, at_[f].y);
        down_[f] = false;
    }
    wait(30);
}

app::Script SoakScript::take() {
    add(ScriptOp::Quit);
    return std::move(script_);
}

}  // namespace e2e
