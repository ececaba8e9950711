#pragma once
// The slide of the sliding and video cameras: the item follows the finger along x only, within its range
// (the row's scriptParams give "minX,maxX", or the range after a leading part).
#include <algorithm>
#include <string_view>

#include "items/framework/BaseItem.hpp"
#include "items/framework/ScriptParams.hpp"

struct CameraSlide {
    bool canMove = false;
    float minX = 0.0f;
    float maxX = 0.0f;
    float lastTouchX = 0.0f;

    // Reads minX and maxX from the parts of text (a range whose parts do not read leaves the item still).
    void Init(std::string_view minPart, std::string_view maxPart) {
        canMove = ScriptParams::Parse(minPart, minX) && ScriptParams::Parse(maxPart, maxX) && minX <= maxX;
    }
    void Press(float fingerX) { lastTouchX = fingerX; }
    void Move(BaseItem& item, float fingerX) {
        if (canMove) item.SetPositionX(Clamp(item.GetPosition().x + fingerX - lastTouchX));
        lastTouchX = fingerX;
    }
    float Clamp(float x) const { return canMove ? std::clamp(x, minX, maxX) : x; }
};
