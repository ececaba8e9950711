/*
 * Checks where an item comes to rest: on a platform's surface, at its place point or on the
 * ground. The tests build platforms and movable items through the fixture and then enter at one of
 * four levels: CheckPlatform only probes for a spot, CheckPlatforms picks a platform from a list
 * of contacts and attaches the item, DropDown looks for a platform and falls back to the ground,
 * and PutBackPlatform attaches an item where it already stands. A drop sets the end of the fall
 * and the record at once, so no test has to run the animation. Surfaces are 0.2 thick, which puts
 * a landing 0.1 above the surface's centre.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/LayerConst.hpp"
#include "items/framework/BaseItem.hpp"
#include "tests/items/framework/PlacementFixture.hpp"

namespace items_test {
namespace {

using AttachType = BaseItem::AttachType;
using MoveAnimType = BaseItem::MoveAnimType;

class BaseItemPlacementTest : public PlacementFixture {
  protected:
    // A shelf at the origin whose surface has its top at y = 1.1 and spans x -2..2.
    BaseItem* Shelf(std::shared_ptr<ItemData> row = nullptr) {
        // Without a row of its own the shelf gets the fixture's default one. The surface's centre
        // is at y = 1, and half its thickness of 0.2 gives the top at 1.1.
        return PlatformItem("Shelf", {0.0f, 0.0f}, row ? row : PlatformRow(),
                            PlatformSpec{.surfacePos = {0.0f, 1.0f}});
    }

    // Looks at the target of the fall, not at the object's position, because the fall has only
    // been started at this point.
    static void ExpectFallTo(const BaseItem* item, host::Vec2 end, bool rebound) {
        EXPECT_EQ(item->moveAnimType, MoveAnimType::FreeFall);
        EXPECT_NEAR(item->moveEndPoint.x, end.x, 1e-4f);
        EXPECT_NEAR(item->moveEndPoint.y, end.y, 1e-4f);
        EXPECT_EQ(item->needRebound, rebound);
        // The record holds the landing place at once.
        EXPECT_NEAR(item->archiveData->x, end.x, 1e-4f);
        // If the record waited for the end of the fall, a save taken in mid-air would keep a spot
        // where the item cannot rest.
        EXPECT_NEAR(item->archiveData->y, end.y, 1e-4f);
    }
};

// The drop keeps its x, as the cup lies well within the surface, and only y changes from 3 to 1.1.
TEST_F(BaseItemPlacementTest, AnItemDroppedOnAShelfFallsOntoItsSurface) {
    BaseItem* shelf = Shelf();
    BaseItem* cup = Movable("Cup", {0.5f, 3.0f});
    ASSERT_TRUE(cup->CheckPlatforms(ContactsWith({shelf})));
    ExpectFallTo(cup, {0.5f, 1.1f}, true);
    EXPECT_EQ(cup->parentItem.get(), shelf);
    EXPECT_EQ(cup->attachType, AttachType::Place);
    // There are two parents to keep in step: parentItem is the shelf item, while the object hangs
    // under the Platform node of the shelf's model.
    EXPECT_EQ(cup->object().parent(), shelf->model->findChild("Platform"));
}

// A place point pulls the item to itself: the coat is dropped at x = 1.2 and ends at the hanger's
// 1.0.
TEST_F(BaseItemPlacementTest, ThePlacePointTakesOneItemAndAHangerHangsIt) {
    auto row = PlatformRow(1);
    row->type = 3;
    // The row decides the depth of what is placed; the check on depthSystem below reads it back.
    row->placeSortType = static_cast<int>(DepthType::Ahead);
    BaseItem* hanger =
        PlatformItem("Hanger", {1.0f, 0.0f}, row, PlatformSpec{.point = true, .pointPos = {0.0f, 0.5f}});
    BaseItem* coat = Movable("Coat", {1.2f, 0.3f});
    ASSERT_TRUE(coat->CheckPlatforms(ContactsWith({hanger})));
    // On this type of platform the item hangs 0.68 below the point: 0.5 - 0.68 = -0.18.
    ExpectFallTo(coat, {1.0f, 0.5f - 0.68f}, true);
    EXPECT_EQ(coat->attachType, AttachType::PlacePoint);
    EXPECT_EQ(coat->object().parent(), hanger->model->find("Platform/Point"));
    EXPECT_EQ(coat->depthSystem->depthType, DepthType::Ahead);

    // The point is taken now.
    BaseItem* scarf = Movable("Scarf", {1.2f, 0.3f});
    // A refusal leaves the item without a parent, so the caller can go on and look for another
    // place.
    EXPECT_FALSE(scarf->CheckPlatforms(ContactsWith({hanger})));
    EXPECT_FALSE(scarf->parentItem);
}

// The point is at y = 0.5. From 0.2 the bag is below it and refused; from 0.6 it is above and
// taken. The hook and the contact stay the same, so only the height decides.
TEST_F(BaseItemPlacementTest, APointThatChecksDirectionRefusesItemsFromBelow) {
    auto row = PlatformRow(1);
    row->checkDirType = 1;
    BaseItem* hook =
        PlatformItem("Hook", {0.0f, 0.0f}, row, PlatformSpec{.point = true, .pointPos = {0.0f, 0.5f}});
    BaseItem* bag = Movable("Bag", {0.0f, 0.2f});
    EXPECT_FALSE(bag->CheckPlatforms(ContactsWith({hook})));
    bag->object().setPosition({0.0f, 0.6f, 0.0f});
    EXPECT_TRUE(bag->CheckPlatforms(ContactsWith({hook})));
}

TEST_F(BaseItemPlacementTest, ABenchKeepsAnOverhangingItemOnItsEnd) {
    auto row = PlatformRow();
    // A bench: its children land without rebounding.
    row->placeAnimType = 1;
    BaseItem* bench = Shelf(row);
    // The box spans 1.5 wide around x = -1.9: 0.65 of it beyond the left end (x = -2).
    BaseItem* teddy = Movable("Teddy", {-1.9f, 3.0f}, {1.5f, 1.0f});
    ASSERT_TRUE(teddy->CheckPlatforms(ContactsWith({bench})));
    // Moving the item inward by the 0.65 that stuck out gives -1.9 + 0.65 = -1.25, where its left
    // edge meets the end of the surface.
    ExpectFallTo(teddy, {-1.25f, 1.1f}, false);
    // The item is also made to stand, unlike the lying bottle in the next test, which fits as it
    // is.
    EXPECT_TRUE(teddy->forceStand);
}

TEST_F(BaseItemPlacementTest, AnItemThatRestsLyingIsKeptOnTheSurfaceByItsLength) {
    BaseItem* shelf = Shelf();
    auto row = Row("1001");
    // At 90 degrees the item's length counts as its width, so the fit is worked out with 3 and not
    // with 0.5.
    row->normalAngle = 90;
    // 3 long lying round x = -1.5: 1 of it beyond the left end.
    BaseItem* bottle = Movable("Bottle", {-1.5f, 3.0f}, {0.5f, 3.0f}, row);
    ASSERT_TRUE(bottle->CheckPlatforms(ContactsWith({shelf})));
    // Lying, the bottle reaches from -3 to 0 and the surface starts at -2, so it moves in by 1,
    // from -1.5 to -0.5.
    ExpectFallTo(bottle, {-0.5f, 1.1f}, true);
    EXPECT_FALSE(bottle->forceStand);
}

// The tray is 2 wide and the stool's surface only 1, so no shift could make it fit. The stool
// comes first in the contacts, which shows that a failed fit does not end the search. The table's
// top is at -2 + 0.1 = -1.9.
TEST_F(BaseItemPlacementTest, AnItemWiderThanTheSurfaceTriesTheNextPlatform) {
    BaseItem* narrow = PlatformItem("Stool", {0.0f, 0.0f}, PlatformRow(),
                                    PlatformSpec{.areaSize = {1.0f, 2.0f}, .surfaceSize = {1.0f, 0.2f}});
    BaseItem* table = PlatformItem("Table", {0.0f, -2.0f}, PlatformRow(),
                                   PlatformSpec{.areaSize = {6.0f, 2.0f}, .surfaceSize = {6.0f, 0.2f}});
    BaseItem* tray = Movable("Tray", {0.0f, 3.0f}, {2.0f, 0.2f});
    ASSERT_TRUE(tray->CheckPlatforms(ContactsWith({narrow, table})));
    EXPECT_EQ(tray->parentItem.get(), table);
    ExpectFallTo(tray, {0.0f, -1.9f}, true);
}

TEST_F(BaseItemPlacementTest, PlatformsTakeOnlyWhatTheirRowsAllow) {
    struct Case {
        std::string what;
        std::vector<std::int32_t> accepts;
        // Zero sets no limit. With 1, the test puts a book on the shelf first, so that the cup
        // finds it full.
        int placeAmount;
        // Compares the drop point with the platform: the same shelf takes the cup from y = 3 in
        // the other cases, but not from -0.5 with this flag set.
        bool onlyAbove;
        host::Vec2 dropAt;
        bool placed;
    };
    const std::vector<Case> cases = {
        {"any", {6666}, 0, false, {0.0f, 3.0f}, true},
        {"its place type", {1}, 0, false, {0.0f, 3.0f}, true},
        {"any non-zero place type", {0}, 0, false, {0.0f, 3.0f}, true},
        {"characters only", {1024}, 0, false, {0.0f, 3.0f}, false},
        {"other place types", {2, 5}, 0, false, {0.0f, 3.0f}, false},
        {"full", {6666}, 1, false, {0.0f, 3.0f}, false},
        {"from above only, dropped below", {6666}, 0, true, {0.0f, -0.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto row = PlatformRow();
        row->canPlaceTypes = c.accepts;
        row->placeAmount = c.placeAmount;
        row->onlyAboveCanPlace = c.onlyAbove;
        BaseItem* shelf = Shelf(row);
        if (c.placeAmount > 0) {
            ASSERT_TRUE(shelf->AttachItem(MakeItem("Book"), DepthType::Behind, AttachType::Place, false));
        }
        BaseItem* cup = Movable("Cup", c.dropAt);
        EXPECT_EQ(cup->CheckPlatforms(ContactsWith({shelf})), c.placed);
        EXPECT_EQ(cup->parentItem.get() == shelf, c.placed);
        // Each case builds its shelf at the same spot, so the old objects have to go at once or
        // they would take part in the next case. The cup goes first, since a placed one hangs
        // under the shelf.
        cup->object().destroyNow();
        shelf->object().destroyNow();
    }
}

TEST_F(BaseItemPlacementTest, TheProbeFindsTheNearestSurfaceAndOneAroundTheStart) {
    PlatformItem("Upper", {0.0f, 0.0f}, PlatformRow(), PlatformSpec{.surfacePos = {0.0f, 1.0f}});
    BaseItem* lower = PlatformItem("Lower", {0.0f, -3.0f}, PlatformRow());
    BaseItem* ball = Movable("Ball", {0.0f, 4.0f});
    // The third argument limits the probe to the surfaces of one area, with null for no limit; the
    // fourth keeps it to surfaces below the start. From y = 4 both tops, 1.1 and -2.9, are below,
    // and the nearer one wins.
    PlacePointData p =
        ball->CheckPlatform({0.0f, 4.0f, 0.0f}, LayerConst::PLATFORM, nullptr, true, false, 0.0f);
    ASSERT_TRUE(p.result);
    EXPECT_NEAR(p.position.y, 1.1f, 1e-4f);

    // A start inside a surface lands where it is.
    p = ball->CheckPlatform({0.5f, 1.05f, 0.0f}, LayerConst::PLATFORM, nullptr, true, false, 0.0f);
    ASSERT_TRUE(p.result);
    EXPECT_NEAR(p.position.x, 0.5f, 1e-4f);
    // The surface reaches from 0.9 to 1.1 and the start is inside it, so the height is kept and
    // not lifted to the top.
    EXPECT_NEAR(p.position.y, 1.05f, 1e-4f);

    // Limited to the surfaces of one area, the probe passes the nearer platform by.
    p = ball->CheckPlatform({0.0f, 4.0f, 0.0f}, LayerConst::PLATFORM, lower->model->findChild("Platform"),
                            true, false, 0.0f);
    ASSERT_TRUE(p.result);
    EXPECT_NEAR(p.position.y, -2.9f, 1e-4f);
}

TEST_F(BaseItemPlacementTest, DownwardProbesIgnoreSurfacesAbove) {
    PlatformItem("Above", {0.0f, 5.0f}, PlatformRow());
    BaseItem* ball = Movable("Ball", {0.0f, 0.0f});
    EXPECT_FALSE(
        ball->CheckPlatform({0.0f, 0.0f, 0.0f}, LayerConst::PLATFORM, nullptr, true, false, 0.0f).result);
    // The same probe without the downward limit. It meets the platform from below, so the result
    // is the underside of the surface: 5 - 0.1 = 4.9.
    PlacePointData p =
        ball->CheckPlatform({0.0f, 0.0f, 0.0f}, LayerConst::PLATFORM, nullptr, false, false, 0.0f);
    ASSERT_TRUE(p.result);
    EXPECT_NEAR(p.position.y, 4.9f, 1e-4f);
}

TEST_F(BaseItemPlacementTest, OnTheGroundOnlyNamedEdgesClamp) {
    struct Case {
        // The ending of the ground's name decides which edges hold an item back: _L the left, _R
        // the right, _LR both, and a plain name neither.
        std::string name;
        float dropX;
        float landX;
    };
    // The ground spans x -5..5; the item is 1 wide.
    const std::vector<Case> cases = {
        {"Ground_L", -4.9f, -4.5f}, {"Ground_L", 4.9f, 4.9f},    {"Ground_R", 4.9f, 4.5f},
        {"Ground_R", -4.9f, -4.9f}, {"Ground_LR", -4.9f, -4.5f}, {"Ground_LR", 4.9f, 4.5f},
        {"Ground", -4.9f, -4.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.dropX));
        host::Object* ground = Ground(c.name, 0.0f, 10.0f);
        BaseItem* box = Movable("Box", {c.dropX, 2.0f});
        box->DropDown(box->object().position(), false);
        // A held edge keeps the whole box on the ground: half its width of 1 from the edge at -5
        // gives -4.5. At an edge that does not hold, the box stays at -4.9 and sticks out over it.
        ExpectFallTo(box, {c.landX, 0.0f}, true);
        ground->destroyNow();
        box->object().destroyNow();
    }
}

TEST_F(BaseItemPlacementTest, DropDownPrefersAPlatformUnderThePointAndLeavesAHolder) {
    // The surface lies inside the area, 0.4 below its centre.
    BaseItem* shelf =
        PlatformItem("Shelf", {0.0f, 0.0f}, PlatformRow(), PlatformSpec{.surfacePos = {0.0f, -0.5f}});
    Ground("Ground", 0.0f, 20.0f);
    BaseItem* box = PlatformItem("Box", {5.0f, 0.0f}, PlatformRow());
    BaseItem* toy = Movable("Toy", {5.0f, 0.5f});
    // The toy starts out held by another platform, so the drop has to undo this attachment before
    // it makes the new one.
    ASSERT_TRUE(box->AttachItem(toy, DepthType::Behind, AttachType::Place, false));

    toy->object().setPosition({0.5f, 0.5f, 0.0f});
    toy->DropDown({0.5f, 0.5f, 0.0f}, true);
    EXPECT_EQ(toy->parentItem.get(), shelf);
    // Both sides of the attachment must change: if the toy stayed in the old holder's list, two
    // platforms would claim it.
    EXPECT_TRUE(box->childItems.empty());
    // The surface's top is at -0.5 + 0.1 = -0.4, below the ground's 0. The shelf still wins,
    // because the platform search comes before the ground.
    ExpectFallTo(toy, {0.5f, -0.4f}, true);

    // Outside every platform area it falls to the ground.
    BaseItem* ball = Movable("Ball", {8.0f, 3.0f});
    ball->DropDown({8.0f, 3.0f, 0.0f}, true);
    EXPECT_FALSE(ball->parentItem);
    ExpectFallTo(ball, {8.0f, 0.0f}, true);
}

TEST_F(BaseItemPlacementTest, PutBackHangsAFreeItemOnTheSurfaceUnderIt) {
    BaseItem* shelf = Shelf();
    // Saved standing on the shelf's surface; a lying rest that does not fit makes it stand.
    auto row = Row("1001");
    row->normalAngle = 90;
    // Lying, the bottle would need 5 on a surface that is 4 wide; standing, it needs only 0.5. It
    // is therefore made to stand and not refused.
    BaseItem* bottle = Movable("Bottle", {0.3f, 1.05f}, {0.5f, 5.0f}, row);
    bottle->PutBackPlatform();
    EXPECT_EQ(bottle->parentItem.get(), shelf);
    EXPECT_TRUE(bottle->forceStand);
    // The item keeps its saved height of 1.05 and is not lifted to the top at 1.1. No fall starts
    // either, so a loaded item does not visibly drop into place.
    EXPECT_NEAR(bottle->object().position().y, 1.05f, 1e-5f);
    EXPECT_EQ(bottle->moveAnimType, MoveAnimType::Static);

    // Nothing under a free item: it stays free.
    BaseItem* kite = Movable("Kite", {9.0f, 9.0f});
    kite->PutBackPlatform();
    EXPECT_FALSE(kite->parentItem);
}

}  // namespace
}  // namespace items_test
