#pragma once
// A number shown with one sprite per digit: the display's children "0", "1" (and "2", "3" on wider ones),
// left to right, show the digit sprites "0" to "9" of a SpriteAssets, left-padded with "0". Each place
// keeps the digit it shows and changes its sprite only when that digit changes.
#include <array>
#include <memory>

#include "core/anim/SpriteAssets.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/render/sprite.hpp"
#include "host/render/sprite_renderer.hpp"

class DigitDisplay {
  public:
    static constexpr int MAX_PLACES = 4;

    // The places are the children "0" up to the first one missing (at most four), each with a sprite
    // renderer; the digit sprites are looked up once. A missing display or digit list leaves no places; a
    // missing digit sprite shows nothing in its place.
    void Init(const host::Transform* display, const SpriteAssets* digits);
    // Shows value on every place. A negative value shows 0; a value too wide for the places shows the
    // largest that fits (all nines), so a readout never shows a misleading cut-off number.
    void SetNumber(int value);
    int Places() const { return placeCount_; }
    // The value shown after the clamping; -1 before the first SetNumber.
    int Shown() const { return shown_; }

  private:
    std::array<host::Handle<host::SpriteRenderer>, MAX_PLACES> places_;
    // The digit each place shows; -1 for none yet.
    std::array<int, MAX_PLACES> placeDigits_{-1, -1, -1, -1};
    std::array<std::shared_ptr<host::Sprite>, 10> digitSprites_;
    int placeCount_ = 0;
    int shown_ = -1;
};
