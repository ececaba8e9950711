/*
 * Checks which items a bin accepts and how it moves when it swallows one. Each bin is built from a
 * model and a record, with or without a point marking its opening, and is destroyed at the end of
 * its pass. Acceptance depends on the item's height against that point, or against the model when
 * there is none. The squash is followed step by step through the object's scale, whose x sign also
 * carries the facing.
 */
#include "items/place/bathroom/TrashcanItem.hpp"

#include <gtest/gtest.h>

#include "tests/items/framework/ItemFixture.hpp"

namespace items_test {
namespace {

class Bins : public ItemFixture {
  protected:
    // A bin standing at the origin with its opening's point one unit up (or no point at all).
    TrashcanItem* MakeBin(bool withPoint = true, int dirX = 1) {
        host::Object* root = MakeModel("Bin");
        if (withPoint)
            world.createObject("DestroyPoint", root->findChild("Model"))->setLocalPosition({0, 1, 0});
        auto* bin = root->addComponent<TrashcanItem>();
        auto record = Record(Row("bin"));
        record->dirX = dirX;
        bin->Init(record);
        // Applies the record's dirX to the scale, so a bin facing -1 starts with an x scale of -1.
        bin->ResetLocalScale();
        return bin;
    }
};

TEST_F(Bins, TakeItemsNoLowerThanHalfAUnitBelowTheOpening) {
    struct Case {
        bool withPoint;
        float itemY;
        bool taken;
    };
    // Without its point the bin's model stands in for it (at the bin's foot).
    const Case cases[] = {{true, 1.5f, true},  {true, 0.5f, true},   {true, 0.45f, false},
                          {true, 0.0f, false}, {false, -0.5f, true}, {false, -0.6f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.withPoint << ", item at " << c.itemY);
        TrashcanItem* bin = MakeBin(c.withPoint);
        BaseItem* item = MakeItem("Cup", c.itemY);
        item->object().setPosition({0.3f, c.itemY, 0.0f});
        // With the point at height 1 the limit is 1 - 0.5 = 0.5, and 0.5 itself still passes while
        // 0.45 doesn't. Without a point the reference is 0, which puts the limit at -0.5.
        EXPECT_EQ(bin->CanDestroyItem(item), c.taken);
        EXPECT_FALSE(bin->CanDestroyItem(nullptr));
        bin->object().destroyNow();
        item->object().destroyNow();
    }
}

TEST_F(Bins, SquashWhenTheySwallowAndStandStillAgainKeepingTheirFacing) {
    for (int dirX : {1, -1}) {
        SCOPED_TRACE(dirX);
        TrashcanItem* bin = MakeBin(true, dirX);
        bin->PlayDestroyShakeAnim();
        EXPECT_EQ(bin->anim, TrashcanItem::Anim::Shake);
        world.run(3);  // 0.06 s: widening and lowering
        EXPECT_NEAR(bin->object().localScale().x, dirX * 1.06f, 1e-4f);
        EXPECT_NEAR(bin->object().localScale().y, 0.94f, 1e-4f);
        world.run(4);  // 0.14 s: on its way back
        EXPECT_NEAR(bin->object().localScale().x, dirX * 1.06f, 1e-4f);
        EXPECT_NEAR(bin->object().localScale().y, 0.94f, 1e-4f);
        // Eleven steps make 0.22 s. The readings at 0.06 s and 0.14 s agreed because both lie 0.04
        // s from the middle of a 0.2 s squash, which is now over.
        world.run(4);
        EXPECT_EQ(bin->anim, TrashcanItem::Anim::Static);
        // Compared exactly, so the scale has to be set back to its resting value; a small
        // remainder would otherwise add up over many squashes.
        EXPECT_EQ(bin->object().localScale().x, static_cast<float>(dirX));
        EXPECT_EQ(bin->object().localScale().y, 1.0f);
        bin->object().destroyNow();
    }
}

}  // namespace
}  // namespace items_test
