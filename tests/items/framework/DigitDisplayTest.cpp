// The digit display: padding, clamping of numbers it cannot show, and a sprite set only on a change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/anim/SpriteAssets.hpp"
#include "host/render/sprite.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/render/texture.hpp"
#include "items/framework/DigitDisplay.hpp"
#include "tests/items/framework/ItemFixture.hpp"

namespace items_test {
namespace {

// Gives each test ten sprites that differ only in their names, "0" to "9", so what a display shows
// can be read back as text from the sprites set on its places.
class DigitDisplayTest : public ItemFixture {
  protected:
    void SetUp() override {
        texture = host::Texture::createRenderTarget(10, 10, "digits").value();
        std::vector<std::shared_ptr<host::Sprite>> sprites;
        for (int d = 0; d < 10; ++d) {
            sprites.push_back(
                host::Sprite::create(texture, {0, 0, 10, 10}, {0.5f, 0.5f}, 100.0f, std::to_string(d))
                    .value());
        }
        // List position and sprite name agree for each digit, so a lookup by either gives the same
        // picture.
        digits = world.createObject("Digits")->addComponent<SpriteAssets>();
        digits->data = std::make_shared<AtlasData>("digits", sprites);
    }

    // A display with that many places, "0" at the left.
    host::Object* Display(int places) {
        // Each place is a child named after its index and starts without a sprite, so Shown()
        // reads "_" there until the display writes it.
        host::Object* display = world.createObject("Display");
        for (int i = 0; i < places; ++i) {
            world.createObject(std::to_string(i), display)->addComponent<host::SpriteRenderer>();
        }
        return display;
    }

    // Reads the renderers and not the DigitDisplay, so it checks what is really set on the places.
    // The number of places must not exceed the children the display has.
    static std::string Shown(const host::Object* display, int places) {
        std::string out;
        for (int i = 0; i < places; ++i) {
            const host::SpriteRenderer* renderer =
                display->findChild(std::to_string(i))->getComponent<host::SpriteRenderer>();
            out += renderer->sprite() ? renderer->sprite()->name() : "_";
        }
        return out;
    }

    std::shared_ptr<host::Texture> texture;
    SpriteAssets* digits = nullptr;
};

TEST_F(DigitDisplayTest, NumbersArePaddedAndClampedToWhatThePlacesCanShow) {
    struct Case {
        int places;
        int value;
        const char* shown;
        int kept;
    };
    // The largest number for n places is n nines: with two places 100 becomes 99, where dropping
    // the high digit would have shown 00. The kept column is the value after clamping, so -5 is
    // remembered as 0.
    const Case cases[] = {
        {2, 7, "07", 7},
        {2, 42, "42", 42},
        {2, 0, "00", 0},
        {2, 99, "99", 99},
        // Too wide: the largest that fits, never the last digits alone.
        {2, 100, "99", 99},
        {2, 12345, "99", 99},
        {1, 10, "9", 9},
        {4, 123, "0123", 123},
        {3, 999, "999", 999},
        {4, 10000, "9999", 9999},
        // Negative: zero.
        {2, -5, "00", 0},
        {3, -1000, "000", 0},
    };
    for (const Case& c : cases) {
        host::Object* display = Display(c.places);
        DigitDisplay shown;
        shown.Init(display, digits);
        ASSERT_EQ(shown.Places(), c.places);
        shown.SetNumber(c.value);
        EXPECT_EQ(Shown(display, c.places), c.shown) << c.places << " places, " << c.value;
        EXPECT_EQ(shown.Shown(), c.kept);
    }
}

TEST_F(DigitDisplayTest, PlacesStopAtTheFirstMissingChildAndAMissingListShowsNothing) {
    host::Object* display = world.createObject("Display");
    for (const char* name : {"0", "1", "3"}) {
        world.createObject(name, display)->addComponent<host::SpriteRenderer>();
    }
    DigitDisplay gap;
    gap.Init(display, digits);
    // Places are counted from "0" up to the first gap, so "3" is left out although it has a
    // renderer. 345 is then clamped to two places, which gives 99.
    EXPECT_EQ(gap.Places(), 2);
    gap.SetNumber(345);
    EXPECT_EQ(Shown(display, 2), "99");
    EXPECT_FALSE(display->findChild("3")->getComponent<host::SpriteRenderer>()->sprite());

    DigitDisplay none;
    none.Init(Display(2), nullptr);
    EXPECT_EQ(none.Places(), 0);
    none.SetNumber(5);
    // A display without places still reports -1 after SetNumber(5), so the number is not kept
    // either.
    EXPECT_EQ(none.Shown(), -1);
    DigitDisplay noDisplay;
    noDisplay.Init(nullptr, digits);
    noDisplay.SetNumber(5);
    EXPECT_EQ(noDisplay.Places(), 0);
}

TEST_F(DigitDisplayTest, APlaceWhoseDigitStaysIsNotSetAgain) {
    host::Object* display = Display(2);
    DigitDisplay shown;
    shown.Init(display, digits);
    shown.SetNumber(12);
    // Cleared behind the display's back: only a place whose digit changes is written again.
    display->findChild("0")->getComponent<host::SpriteRenderer>()->setSprite(nullptr);
    // 12 to 13 changes only the right digit, so the emptied left place stays empty. 13 to 23
    // changes the left digit from 1 to 2, which writes that place again.
    shown.SetNumber(13);
    EXPECT_EQ(Shown(display, 2), "_3");
    shown.SetNumber(23);
    EXPECT_EQ(Shown(display, 2), "23");
}

}  // namespace
}  // namespace items_test
