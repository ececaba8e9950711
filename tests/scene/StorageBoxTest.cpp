// The storage box on a hand-made tree: the column's layout and its resting and drag ranges, adding and
// removing characters, the order of drops, and the button's name and wiggle.
#include "scene/StorageBox.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/characters/CharacterItem.hpp"
#include "tests/items/framework/ItemFixture.hpp"

namespace {

// Drives a storage box whose nodes are wired by hand instead of coming from a loaded model. Held
// puts characters or other items under the box's item node, and the box then picks them up through
// InitStorageBoxItems or takes them one at a time through AddItem. The tests read the box's list,
// height and ranges directly, and step the world where a result needs frames to arrive, as the
// column's glide and the button's wiggle do.
class StorageBoxTest : public items_test::ItemFixture {
  protected:
    void SetUp() override {
        host::Object* root = world.createObject("StorageBox");
        host::Object* column = world.createObject("Box", root);
        box.storageBox = root;
        box.box = column;
        box.itemTrans = world.createObject("Item", column);
        host::Object* buttons = world.createObject("Btn", root);
        box.btnTrans = buttons;
        box.btn = world.createObject("Open", buttons);
    }
    // A character of that height (or another item) under the box's item node at local height y.
    BaseItem* Held(float y, bool character = true, float height = 3.0f) {
        auto row = Row(character ? "character1" : "cup");
        row->scriptType = character ? ItemScriptTypeConst::CHARACTER : 36;
        BaseItem* item = nullptr;
        if (character) {
            auto* made = MakeItem<CharacterItem>("Held", Record(row, y), {}, box.itemTrans.get());
            // The height has to be set before the box lays out its column, since each character
            // takes up its own height there.
            made->characterHeight = height;
            item = made;
        } else {
            item = MakeItem("Held", Record(row, y), {}, box.itemTrans.get());
        }
        // This local height decides where AddItem slots a character in, so a test picks the order
        // through y.
        item->object().setLocalPosition({0.0f, y, 0.0f});
        return item;
    }
    std::vector<float> LocalYs() const {
        std::vector<float> ys;
        for (const auto& held : box.items) ys.push_back(held->object().localPosition().y);
        return ys;
    }

    StorageBox box;
};

TEST_F(StorageBoxTest, TheColumnStacksFromItsBottomAndRestsCentredUntilTallerThanTheView) {
    // Each character takes its height plus 0.4, and the column is centred on 0: two of 3.0 make
    // 6.8, so the feet stand at -3.4 and -3.4 + 3.4 = 0. The view is 10.24 high and half the
    // excess is the resting range: (13.6 - 10.24) / 2 = 1.68. A drag may go 3.0 further, to 4.68.
    struct Case {
        const char* name;
        std::vector<float> heights;
        float boxHeight, rest, drag;
        std::vector<float> ys;
    } cases[] = {
        {"empty", {}, 0.0f, 0.0f, 3.0f, {}},
        {"two", {3.0f, 3.0f}, 6.8f, 0.0f, 3.0f, {-3.4f, 0.0f}},
        {"exactly the view", {4.72f, 4.72f}, 10.24f, 0.0f, 3.0f, {-5.12f, 0.0f}},
        {"taller than the view", {3.0f, 3.0f, 3.0f, 3.0f}, 13.6f, 1.68f, 4.68f, {-6.8f, -3.4f, 0.0f, 3.4f}},
        {"own heights", {2.0f, 4.6f}, 7.4f, 0.0f, 3.0f, {-3.7f, -1.3f}},
    };
    for (const Case& c : cases) {
        // The characters of the previous case go first, and the box is initialised on the empty
        // tree so that its list holds none of them when the new ones are made. Their rising start
        // heights keep the table's order.
        for (const auto& held : box.items) held->object().destroyNow();
        box.InitStorageBoxItems();
        for (std::size_t i = 0; i < c.heights.size(); ++i) Held(static_cast<float>(i), true, c.heights[i]);
        box.InitStorageBoxItems();
        EXPECT_NEAR(box.boxHeight, c.boxHeight, 1e-4f) << c.name;
        EXPECT_NEAR(box.boxStaticMinY, -c.rest, 1e-4f) << c.name;
        EXPECT_NEAR(box.boxStaticMaxY, c.rest, 1e-4f) << c.name;
        EXPECT_NEAR(box.boxMoveMinY, -c.drag, 1e-4f) << c.name;
        EXPECT_NEAR(box.boxMoveMaxY, c.drag, 1e-4f) << c.name;
        EXPECT_NEAR(box.itemStartY, -c.boxHeight / 2.0f, 1e-4f) << c.name;
        const std::vector<float> ys = LocalYs();
        ASSERT_EQ(ys.size(), c.ys.size()) << c.name;
        for (std::size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], c.ys[i], 1e-4f) << c.name << " " << i;
        // The clamps of the scroll.
        EXPECT_NEAR(box.CalBoxMoveY(100.0f), c.drag, 1e-4f) << c.name;
        EXPECT_NEAR(box.CalBoxStaticY(-100.0f), -c.rest, 1e-4f) << c.name;
        EXPECT_FLOAT_EQ(box.CalBoxStaticY(0.0f), 0.0f) << c.name;
    }
}

TEST_F(StorageBoxTest, OnlyCharactersJoinOnceAndLeaveOnce) {
    BaseItem* first = Held(0.0f);
    BaseItem* cup = Held(1.0f, false);
    box.InitStorageBoxItems();
    ASSERT_EQ(box.items.size(), 1u);
    EXPECT_NEAR(box.boxHeight, 3.4f, 1e-4f);

    // Neither call may change the column: the cup is no character and the first one is already
    // listed.
    box.AddItem(cup);
    box.AddItem(first);
    EXPECT_EQ(box.items.size(), 1u);
    EXPECT_NEAR(box.boxHeight, 3.4f, 1e-4f);

    // At 5.0 it lies above the first, so it joins on top. List and height change at once, while
    // the positions need the frames run below.
    BaseItem* second = Held(5.0f);
    box.AddItem(second);
    ASSERT_EQ(box.items.size(), 2u);
    EXPECT_NEAR(box.boxHeight, 6.8f, 1e-4f);
    // The column glides into its new order.
    world.run(60);
    EXPECT_NEAR(first->object().localPosition().y, -3.4f, 1e-3f);
    EXPECT_NEAR(second->object().localPosition().y, 0.0f, 1e-3f);

    // Removing something that is not listed, be it a cup or a character that never joined, leaves
    // the column as it was.
    box.RemoveItem(cup, true);
    box.RemoveItem(Held(2.0f), true);
    EXPECT_EQ(box.items.size(), 2u);
    box.RemoveItem(first, true);
    ASSERT_EQ(box.items.size(), 1u);
    EXPECT_EQ(box.items.front().get(), second);
    EXPECT_NEAR(box.boxHeight, 3.4f, 1e-4f);
}

TEST_F(StorageBoxTest, ADroppedCharacterTakesItsPlaceInTheColumnByHeight) {
    BaseItem* low = Held(-1.0f);
    BaseItem* high = Held(1.0f);
    box.InitStorageBoxItems();
    BaseItem* above = Held(4.0f);
    box.AddItem(above);
    // Three characters make a column of 10.2 with its bottom at -5.1, so -6.0 is below the lowest
    // one whether or not the glide has begun.
    BaseItem* below = Held(-6.0f);
    box.AddItem(below);
    std::vector<BaseItem*> order;
    for (const auto& held : box.items) order.push_back(held.get());
    EXPECT_EQ(order, (std::vector<BaseItem*>{below, low, high, above}));
}

TEST_F(StorageBoxTest, TheButtonTellsWhatAPressDoesAndWigglesWhileTheBoxIsShut) {
    box.IsOpen(true);
    EXPECT_EQ(box.btn->name(), "Close");
    box.IsOpen(false);
    EXPECT_EQ(box.btn->name(), "Open");

    // Frames of 0.02 s: 5 s of waiting, 4 s of rest, 2 s of wiggle up to 5 degrees, then rest again.
    auto run = [&](int frames, float& widest) {
        widest = 0.0f;
        for (int i = 0; i < frames; ++i) {
            world.step();
            box.LatedUpdate();
            float angle = box.btn->localRotation();
            // Folds the angle to either side of zero, so a reading of 355 counts as a swing of 5
            // and not as 355.
            if (angle > 180.0f) angle -= 360.0f;
            widest = std::max(widest, std::fabs(angle));
        }
    };
    float widest = 0.0f;
    // 449 frames are 8.98 s, just short of the 9 s of waiting and rest; the next 100 cover nearly
    // the whole 2 s wiggle.
    run(449, widest);
    EXPECT_EQ(widest, 0.0f);
    run(100, widest);
    EXPECT_GT(widest, 4.0f);
    EXPECT_LE(widest, 5.0f + 1e-3f);
    // The next rest keeps the button still.
    for (int i = 0; i < 20 && box.animTimer > 1.0f; ++i) run(1, widest);
    ASSERT_LE(box.animTimer, 1.0f);
    const float resting = box.btn->localRotation();
    // 150 frames are 3 s, which fits within the 4 s rest. Each reading is compared with the first
    // one of the rest, so even a tiny movement fails.
    for (int i = 0; i < 150; ++i) {
        world.step();
        box.LatedUpdate();
        ASSERT_EQ(box.btn->localRotation(), resting) << i;
    }

    // Opened while it wiggles: it stands straight and stays so.
    box.IsOpen(true);
    // 20 s is longer than a full round of 5 + 4 + 2 s, so a wiggle that still ran on an open box
    // would show.
    run(1000, widest);
    EXPECT_EQ(widest, 0.0f);
}

// The root's x is the given x plus half the screen width less the slide offset: 16 + 9 = 25 with
// no slide, and 23 with a slide of 2.
TEST_F(StorageBoxTest, TheRootStandsAtTheRightScreenEdgeLessTheSlide) {
    box.screenHalfWidth = 9.0f;
    box.SetPositionX(16.0f);
    EXPECT_FLOAT_EQ(box.storageBox->position().x, 25.0f);
    box.difValX = 2.0f;
    box.SetPositionX(16.0f);
    EXPECT_FLOAT_EQ(box.storageBox->position().x, 23.0f);
    box.SetBoxY(1.5f);
    EXPECT_FLOAT_EQ(box.GetBoxY(), 1.5f);
}

}  // namespace
