// Openable furniture: its shape and its contents' colliders follow the door, a tap during the door
// animation is ignored, and the state is archived only when open.
#include <gtest/gtest.h>

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/ContainerItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

// Cupboards with and without a door animation. The tests read the result of a state from the
// item's collider, the shelf's collider and the door's look.
class Container : public BehaviourFixture {
  protected:
    // A cupboard with a shelf, its two door shapes and, when asked, a door animation of four frames.
    ContainerItem* Cupboard(bool animated, int state = 0,
                            std::vector<std::string> clickSounds = {"sound_cabinet_open", "sound_close"}) {
        auto row = Row("4001");
        row->canPlaceTypes = std::vector<std::int32_t>{6666};
        row->clickSound = clickSounds;
        host::Object* root = MakeModel("Cupboard", {.front = true, .platformAreas = {"Platform"}});
        host::Object* modelObject = root->findChild("Model");
        // The open shape is 3 wide and the closed one 2, so the collider's size tells which shape
        // is in use.
        Child(modelObject, "Open")->addComponent<host::BoxCollider>()->setSize({3.0f, 2.0f});
        auto* closedShape = Child(modelObject, "Close")->addComponent<host::BoxCollider>();
        closedShape->setSize({2.0f, 2.0f});
        closedShape->setOffset({0.0f, 1.0f});
        // The animation sits on the Front child and has to be there before Init, which already
        // puts the door on the frame of the saved state.
        if (animated) Frames(modelObject->findChild("Front"), 4);
        auto* cupboard = root->addComponent<ContainerItem>();
        auto record = Record(row);
        // Written before Init, since a container that gets no reset must take its look from the
        // record there.
        record->state = state;
        cupboard->Init(record);
        return cupboard;
    }

    // A disabled collider is what puts an item out of reach; the item itself stays attached and in
    // place.
    static bool CollidersOn(BaseItem* item) { return item->coll->enabled(); }
    static bool ShelfOn(BaseItem* item) {
        return item->model->findChild("Platform")->getComponent<host::BoxCollider>()->enabled();
    }
};

TEST_F(Container, ClosedItHidesItsContentsAndOpenItGivesThemBack) {
    ContainerItem* cupboard = Cupboard(false);
    BaseItem* cup = MakeItem("Cup");
    // The cup is attached only after the closed state has been applied, so its collider must be
    // switched off by the attach and not by the change of state.
    cupboard->ResetState();
    EXPECT_EQ(cupboard->coll->size(), (host::Vec2{2.0f, 2.0f}));
    EXPECT_EQ(cupboard->coll->offset(), (host::Vec2{0.0f, 1.0f}));
    EXPECT_FALSE(ShelfOn(cupboard));
    EXPECT_TRUE(cupboard->frontMask->activeSelf());

    // Put in while closed: out of reach at once.
    ASSERT_TRUE(cupboard->AttachItem(cup, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(CollidersOn(cup));

    // With no animation the whole change happens inside this call: state, shape, shelf, contents
    // and front mask.
    cupboard->QuicklyTouch(touch);
    EXPECT_EQ(cupboard->state, ContainerItem::State::Open);
    EXPECT_TRUE(CollidersOn(cup));
    EXPECT_TRUE(ShelfOn(cupboard));
    EXPECT_FALSE(cupboard->frontMask->activeSelf());
    EXPECT_EQ(cupboard->coll->size(), (host::Vec2{3.0f, 2.0f}));
    EXPECT_TRUE(SoundsAndPool::Played("sound_cabinet_open"));

    // Put in while open: reachable; closing takes both away again.
    BaseItem* plate = MakeItem("Plate");
    ASSERT_TRUE(cupboard->AttachItem(plate, DepthType::Front, BaseItem::AttachType::Place, false));
    // An attach follows the state of the moment, so the same call that disabled the cup leaves the
    // plate enabled.
    EXPECT_TRUE(CollidersOn(plate));
    world.step();
    cupboard->QuicklyTouch(touch);
    EXPECT_FALSE(CollidersOn(cup));
    EXPECT_FALSE(CollidersOn(plate));
    EXPECT_TRUE(SoundsAndPool::Played("sound_close"));
}

TEST_F(Container, ATapWhileTheDoorMovesIsIgnoredAndTheStateChangesWhenItStops) {
    ContainerItem* cupboard = Cupboard(true);
    BaseItem* cup = MakeItem("Cup");
    cupboard->ResetState();
    cupboard->AttachItem(cup, DepthType::Front, BaseItem::AttachType::Place, false);
    FrameAnimation* door = cupboard->frameAnim.get();
    // The rest of the test reads through this pointer, so a missing animation has to stop it here.
    ASSERT_NE(door, nullptr);

    cupboard->QuicklyTouch(touch);
    EXPECT_EQ(cupboard->anim, ContainerItem::Anim::Open);
    EXPECT_TRUE(door->isPlaying);
    // Three steps leave the door part of the way, so the next tap arrives while it is still
    // moving.
    Frames(3);
    cupboard->QuicklyTouch(touch);
    EXPECT_EQ(cupboard->anim, ContainerItem::Anim::Open);
    EXPECT_FALSE(door->isReversed);
    // Still closed while the door swings: the contents stay out of reach.
    EXPECT_EQ(cupboard->state, ContainerItem::State::Close);
    EXPECT_FALSE(CollidersOn(cup));

    // Forty steps are enough for the four frames to end. Only then do the state and the contents
    // follow, and the door rests on its last frame.
    Frames(40);
    EXPECT_EQ(cupboard->anim, ContainerItem::Anim::Static);
    EXPECT_EQ(cupboard->state, ContainerItem::State::Open);
    EXPECT_EQ(door->curFrame, door->maxFrame);
    EXPECT_TRUE(CollidersOn(cup));

    cupboard->QuicklyTouch(touch);
    // Closing uses the same animation played backwards, which is why it ends on frame 0.
    EXPECT_TRUE(door->isReversed);
    Frames(40);
    EXPECT_EQ(cupboard->state, ContainerItem::State::Close);
    EXPECT_EQ(door->curFrame, 0);
    EXPECT_FALSE(CollidersOn(cup));
}

TEST_F(Container, OneClickSoundPlaysNoDoorSoundAndTheStateIsArchivedOnlyWhenOpen) {
    // Starts open through the record, with a single click sound. A door sound needs the pair, one
    // for each direction, so the tap below must stay silent.
    ContainerItem* cupboard = Cupboard(false, 1, {"sound_cabinet_open"});
    cupboard->ResetState();
    EXPECT_EQ(cupboard->state, ContainerItem::State::Open);
    JsonValue open = JsonValue::MakeObject();
    cupboard->PackData(open);
    // Stops the test when the key is missing, as the next line reads through the pointer.
    ASSERT_NE(open.Find(AttributeName::STATE), nullptr);
    EXPECT_EQ(open.Find(AttributeName::STATE)->AsInt(), 1);

    cupboard->QuicklyTouch(touch);
    EXPECT_FALSE(SoundsAndPool::Played("sound_cabinet_open"));
    // A new object is packed, because the one above still holds the state written while open.
    JsonValue closed = JsonValue::MakeObject();
    cupboard->PackData(closed);
    EXPECT_EQ(closed.Find(AttributeName::STATE), nullptr);
}

TEST_F(Container, AContainerMadeAtRunTimeShowsItsStateWithoutAReset) {
    // Made by a creator or a change of form, an item gets no reset: Init alone gives it its look.
    struct Case {
        bool animated;
        int state;
        bool open;
    };
    // Only 1 means open. An unknown saved value such as 7 is taken as closed, and the state must
    // then read Close and not keep the 7.
    const Case cases[] = {
        {false, 1, true}, {false, 0, false}, {true, 1, true}, {true, 0, false}, {false, 7, false}};
    for (const Case& c : cases) {
        ContainerItem* cupboard = Cupboard(c.animated, c.state);
        EXPECT_EQ(cupboard->state, c.open ? ContainerItem::State::Open : ContainerItem::State::Close);
        EXPECT_EQ(cupboard->coll->size(), c.open ? (host::Vec2{3.0f, 2.0f}) : (host::Vec2{2.0f, 2.0f}));
        EXPECT_EQ(ShelfOn(cupboard), c.open);
        // An animated door shows its state by its frame, a plain one by showing or hiding the
        // front mask, so each kind has its own check.
        if (c.animated) {
            const FrameAnimation* door = cupboard->frameAnim.get();
            EXPECT_EQ(door->curFrame, c.open ? door->maxFrame : 0);
        } else {
            EXPECT_EQ(cupboard->frontMask->activeSelf(), !c.open);
        }
    }
}

}  // namespace
}  // namespace items_test
