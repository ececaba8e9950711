/*
 * Looks up sprites and renderers once in Init, then splits each number into digits and touches
 * only the places whose digit differs.
 */
#include "items/framework/DigitDisplay.hpp"

#include <algorithm>
#include <string>

void DigitDisplay::Init(const host::Transform* display, const SpriteAssets* digits) {
    placeCount_ = 0;
    shown_ = -1;
    // No digit equals -1, so the first SetNumber after Init writes every place, whatever the
    // renderers showed before.
    placeDigits_.fill(-1);
    for (int d = 0; d < 10; ++d) digitSprites_[d] = digits ? digits->GetSprite(std::to_string(d)) : nullptr;
    if (!display || !digits) return;
    for (int place = 0; place < MAX_PLACES; ++place) {
        const host::Transform* child = display->findChild(std::to_string(place));
        host::SpriteRenderer* renderer = child ? child->getComponent<host::SpriteRenderer>() : nullptr;
        if (!renderer) break;
        places_[place] = renderer;
        ++placeCount_;
    }
}

void DigitDisplay::SetNumber(int value) {
    if (placeCount_ == 0) return;
    int largest = 1;
    for (int i = 0; i < placeCount_; ++i) largest *= 10;
    // With two places largest ends at 100, so 123 is shown as 99, 7 as 07 and -5 as 00.
    shown_ = std::clamp(value, 0, largest - 1);
    int rest = shown_;
    // Right to left: the last place holds the ones.
    for (int place = placeCount_ - 1; place >= 0; --place) {
        const int digit = rest % 10;
        rest /= 10;
        if (placeDigits_[place] == digit) continue;
        placeDigits_[place] = digit;
        if (host::SpriteRenderer* renderer = places_[place].get()) renderer->setSprite(digitSprites_[digit]);
    }
}
