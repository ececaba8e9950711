// The outdoor items: fishing up to the bait's limit (and a bait with nothing to catch), the bonfire's
// light, the hoop letting balls through, both telescopes and the compass turning, the umbrella in a hand,
// the folding chair in its box and the squirt gun's spray.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "core/widgets/Line.hpp"
#include "items/other/outdoor/BasketballHoopItem.hpp"
#include "items/other/outdoor/BonfireItem.hpp"
#include "items/other/outdoor/CompassItem.hpp"
#include "items/other/outdoor/FishingBaitItem.hpp"
#include "items/other/outdoor/FishingRodItem.hpp"
#include "items/other/outdoor/FlodingChairBoxItem.hpp"
#include "items/other/outdoor/FlodingChairItem.hpp"
#include "items/other/outdoor/SquirtGunItem.hpp"
#include "items/other/outdoor/TelescopeBItem.hpp"
#include "items/other/outdoor/TelescopeItem.hpp"
#include "items/other/outdoor/UmberllaItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

using S = ItemScriptTypeConst;
using AttachType = BaseItem::AttachType;
using Payload = std::vector<EventValue>;

// Gives the same angle from -180 to 180 however many turns it holds: 345 becomes -15.
float Signed(float degrees) {
    return std::remainder(degrees, 360.0f);
}
bool Heard(std::string_view sound) {
    return SoundsAndPool::Played(std::string(sound));
}

// Stands in for the place and keeps the values of each lamp event, so tests can count events and
// compare them.
class LightListener final : public host::Component {
  public:
    LightListener() : Component(host::Calls::None) {}
    std::vector<Payload> fired;
    void OnLamp(const BaseEvent& evt) {
        // A parameter of another type gives a null pointer. An empty payload is stored then, so
        // the event still counts and the comparison fails visibly.
        const auto* values = evt.Param<std::vector<EventValue>>();
        fired.push_back(values ? *values : Payload{});
    }
};

class Outdoor : public BehaviourFixture {
  protected:
    // The start height of 1.6 is the resting height to which the bait must return after a catch.
    FishingBaitItem* Bait(std::shared_ptr<ItemData> row) {
        row->scriptType = S::FISHING_BAIT;
        row->canTouch = true;
        auto* bait = Add(MakePlain<FishingBaitItem>("Bait", row, {3.0f, 1.6f}));
        bait->ResetState();
        return bait;
    }
    // One catch from the dip to the bait back up: four seconds.
    void OneCatch() { Frames(205); }
};

TEST_F(Outdoor, TheRodSendsTheBaitFishingUntilItHasCaughtAllItMay) {
    MakeableRow("fish");
    auto row = Row("bait");
    row->createIds = std::vector<std::string>{"fish"};
    // Two catches are allowed in all. Taking a fish off the hook doesn't give one back, as the
    // last tap shows.
    row->createAmount = 2;
    FishingBaitItem* bait = Bait(row);
    auto rodRow = Row("rod");
    rodRow->canTouch = true;
    host::Object* rodRoot = MakeModel("Rod");
    auto* line = Child(rodRoot->findChild("Model"), "Point")->addComponent<Line>();
    auto* rod = Add(Build<FishingRodItem>(rodRoot, rodRow));
    // The bait is already in the scene when the rod is reset, and the line's far end then hangs on
    // the bait's model.
    rod->ResetState();
    EXPECT_EQ(line->point2.get(), bait->model.get());

    rod->QuicklyTouch(touch);
    EXPECT_EQ(bait->anim, FishingBaitItem::Anim::Down);
    Frames(25);
    // After half a second the bait has dipped from 1.6 to about 1.2.
    EXPECT_NEAR(bait->GetPosition().y, 1.2f, 0.05f);
    // A tap during the catch does nothing.
    bait->QuicklyTouch(touch);
    Frames(40);
    EXPECT_TRUE(Heard(AudioConst::FISHING_ROD_1));
    // 25 + 40 + 140 makes the same 205 frames as OneCatch. Had the tap in between restarted the
    // catch, it would not be over yet.
    Frames(140);
    EXPECT_EQ(bait->anim, FishingBaitItem::Anim::None);
    EXPECT_FLOAT_EQ(bait->GetPosition().y, 1.6f);
    EXPECT_EQ(made, 1);
    ASSERT_EQ(bait->childItems.size(), 1u);
    // While the fish hangs on the hook no new catch starts.
    bait->QuicklyTouch(touch);
    // The limit is not reached here, so the fish on the hook alone holds back the next catch.
    EXPECT_EQ(bait->anim, FishingBaitItem::Anim::None);

    BaseItem* fish = bait->childItems[0].get();
    // The hook is emptied before tapping. The second catch is started from the bait itself, which
    // works just as it does through the rod.
    bait->ReleaseAttachItem(fish);
    bait->QuicklyTouch(touch);
    OneCatch();
    EXPECT_EQ(made, 2);
    // With the hook empty again, only the used-up limit can refuse the next tap.
    bait->ReleaseAttachItem(bait->childItems[0].get());
    ForgetSounds();
    bait->QuicklyTouch(touch);
    EXPECT_EQ(bait->anim, FishingBaitItem::Anim::None);
    EXPECT_TRUE(Heard(AudioConst::ERROR));

    // Saved at its resting height.
    JsonValue obj = JsonValue::MakeObject();
    bait->PackData(obj);
    // The height is stored as text with five decimals, hence the string compare.
    EXPECT_EQ(obj.Find(AttributeName::Y)->StringValue(), "1.60000");
}

TEST_F(Outdoor, ABaitWithNothingToCatchSaysSoInsteadOfDrawingFromAnEmptyList) {
    auto row = Row("bait");
    row->createIds = std::vector<std::string>{};
    // The amount leaves room for three, so the refusal comes from the empty product list.
    row->createAmount = 3;
    FishingBaitItem* bait = Bait(row);
    bait->QuicklyTouch(touch);
    EXPECT_EQ(bait->anim, FishingBaitItem::Anim::None);
    EXPECT_TRUE(Heard(AudioConst::ERROR));
    // Waits out a whole catch to show that nothing is made later either.
    OneCatch();
    EXPECT_EQ(made, 0);
}

TEST_F(Outdoor, TheBonfireLightsThePlaceWhileItBurnsAndKeepsItsState) {
    auto* listener = world.createObject("Place")->addComponent<LightListener>();
    const EventObjectHandler handler(listener, &LightListener::OnLamp);
    // Bound before the bonfire is built, so that an event sent while building would be seen; an
    // unlit one sends none.
    ASSERT_TRUE(GlobalEventSystem::Bind(GameEvent::OPEN_CLOSE_LAMP, handler));
    auto row = Row("bonfire");
    row->canTouch = true;
    // This text becomes the number 0.4 sent as the third value when the fire is lit.
    row->scriptParams = "0.4";
    auto* fire = Add(MakePlain<BonfireItem>("Bonfire", row));
    EXPECT_TRUE(listener->fired.empty());

    fire->QuicklyTouch(touch);
    ASSERT_EQ(listener->fired.size(), 1u);
    EXPECT_EQ(listener->fired[0], (Payload{fire->Index(), true, 0.4f}));
    fire->QuicklyTouch(touch);
    ASSERT_EQ(listener->fired.size(), 2u);
    // Going out sends only the index and false, with no third value.
    EXPECT_EQ(listener->fired[1], (Payload{fire->Index(), false}));
    EXPECT_TRUE(Heard(AudioConst::FIRE_OUT));

    // Saved lit, it lights the place again as it is built.
    auto record = Record(row);
    record->state = 1;
    // No tap follows: building from a saved state of 1 has to send the event by itself.
    MakeItem<BonfireItem>("Again", record);
    EXPECT_EQ(listener->fired.size(), 3u);
    // The event system is reached through static calls and isn't part of this test's world, so the
    // binding is taken back by hand.
    GlobalEventSystem::UnBind(GameEvent::OPEN_CLOSE_LAMP, handler);
}

TEST_F(Outdoor, ABallFromAboveFallsThroughTheHoopAndOneFromBelowIsRefused) {
    auto row = Row("hoop");
    row->canPlaceTypes = std::vector<int>{6666};
    row->placeAmount = 3;
    host::Object* root = MakeModel("Hoop");
    // With the hoop at height 3, DropPoint lies at 3.5 and CheckPoint at 2.5.
    root->setPosition({0.0f, 3.0f, 0.0f});
    host::Object* model = root->findChild("Model");
    Child(model, "DropPoint", {0.0f, 0.5f});
    Child(model, "CheckPoint", {0.0f, -0.5f});
    // This overload of Frames builds a four-picture animation on the child; it doesn't advance
    // time.
    FrameAnimation* net = Frames(Child(model, "Animation"), 4);
    auto* hoop = Add(Build<BasketballHoopItem>(root, row));
    BaseItem* low = Add(MakePlain("Low", Row("ball"), {0.0f, 3.2f}));
    BaseItem* high = Add(MakePlain("High", Row("ball"), {0.0f, 3.8f}));
    // 3.2 is under the drop point at 3.5 and is refused, while 3.8 is above it.
    EXPECT_FALSE(hoop->CanPlaceItem(low));
    EXPECT_TRUE(hoop->CanPlaceItem(high));

    ASSERT_TRUE(hoop->AttachItem(high, DepthType::Front, AttachType::Place, false));
    // Attaching directly succeeds even for the ball refused above, so the height rule lies in
    // CanPlaceItem and callers must ask it first.
    ASSERT_TRUE(hoop->AttachItem(low, DepthType::Front, AttachType::Place, false));
    // Both balls are moved below the check point at 2.5, so one frame must let go of both.
    // Releasing an item shortens the list being walked, which two at once put to the test.
    high->SetPosition(0.0f, 2.4f);
    low->SetPosition(0.0f, 2.3f);
    Frames(1);
    EXPECT_TRUE(hoop->childItems.empty());
    EXPECT_TRUE(net->isPlaying);
    EXPECT_TRUE(Heard(AudioConst::BASKETBALL_HOOP));
}

TEST_F(Outdoor, TheTelescopesNodAndExtendAStepPerTap) {
    auto row = Row("telescope");
    row->canTouch = true;
    host::Object* root = MakeModel("Telescope");
    host::Object* pole = Child(root->findChild("Model"), "Pole");
    auto record = Record(row);
    record->state = 2;
    // The state picks the angle, here 2 for -15 degrees, and intParam1 keeps the direction of the
    // nod. Without it a reload at the middle could not know which way to go on.
    record->intParam1 = 1;
    auto* scope = root->addComponent<TelescopeItem>();
    scope->Init(record);
    EXPECT_FLOAT_EQ(Signed(pole->localRotation()), -15.0f);
    // Reloaded nodding back: 0 degrees, then 15, then 0 again forwards.
    for (float expected : {0.0f, 15.0f, 0.0f, -15.0f, 0.0f}) {
        scope->QuicklyTouch(touch);
        // The second tap comes while the pole is moving. If it counted, the pole would not stop at
        // the next angle in the list.
        scope->QuicklyTouch(touch);
        Frames(14);
        EXPECT_NEAR(Signed(pole->localRotation()), expected, 1e-3f);
    }
    JsonValue obj = JsonValue::MakeObject();
    scope->PackData(obj);
    // The round ends at 0 degrees, state 1, coming from -15 and so heading towards 15, the same
    // direction as at the start.
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 1);
    EXPECT_EQ(obj.Find(AttributeName::INT_PARAM_1)->AsInt(), 1);

    host::Object* rootB = MakeModel("TelescopeB");
    host::Object* modelB = rootB->findChild("Model");
    host::Object* poleB = Child(modelB, "Pole", {0.0f, -0.2f});
    auto* extending = Build<TelescopeBItem>(rootB, Row("telescopeb"));
    extending->QuicklyTouch(touch);
    Frames(25);
    // After 25 frames the telescope is still rising, so this tap must not send it back down.
    extending->QuicklyTouch(touch);
    Frames(30);
    EXPECT_EQ(extending->state, TelescopeBItem::State::Up);
    EXPECT_NEAR(modelB->localPosition().y, 0.4f, 1e-4f);
    // The pole sinks by 0.4 within a model that rises by 0.4, so it keeps its place in the world
    // while the rest extends.
    EXPECT_NEAR(poleB->localPosition().y, -0.6f, 1e-4f);
}

TEST_F(Outdoor, TheCompassSwingsForSixSecondsAndSettlesAtZero) {
    host::Object* root = MakeModel("Compass");
    host::Object* needle = Child(root->findChild("Model"), "Pole");
    auto* compass = Build<CompassItem>(root, Row("compass"));
    compass->TouchDown(touch);
    // A copy of the drawn angles, kept to show that the second touch doesn't draw new ones.
    const auto angles = compass->animAngles;
    // The last angle is left out because it is the return to zero, which may be a shorter swing.
    // The first swing is measured from 0.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const float swing = std::abs(angles[i] - (i == 0 ? 0.0f : angles[i - 1]));
        EXPECT_GE(swing, 60.0f);
        EXPECT_LT(swing, 180.0f);
    }
    Frames(100);
    EXPECT_GT(std::abs(Signed(needle->localRotation())), 1.0f);
    compass->TouchDown(touch);
    EXPECT_EQ(compass->animAngles, angles);
    // 100 + 210 frames are 6.2 s, just past the six-second swing.
    Frames(210);
    EXPECT_FALSE(compass->isPlayAnim);
    EXPECT_NEAR(Signed(needle->localRotation()), 0.0f, 1e-3f);
}

TEST_F(Outdoor, TheUmbrellaOpensInAHandAndTheChairFoldsInItsBox) {
    host::Object* root = MakeModel("Umbrella");
    host::Object* open = Child(root->findChild("Model"), "Open");
    host::Object* closed = Child(root->findChild("Model"), "Close");
    // The model starts in its closed look, so the open one can only come from being taken in the
    // hand.
    open->setActive(false);
    auto* umbrella = Add(Build<UmberllaItem>(root, Row("umbrella")));
    BaseItem* hand = Add(MakePlain("Hand", Row("hand")));
    ASSERT_TRUE(hand->AttachItem(umbrella, DepthType::Front, AttachType::RightHandTake, false));
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_TRUE(Heard(AudioConst::UMBERLLA));
    // Letting go closes the umbrella again without a tap.
    hand->ReleaseAttachItem(umbrella);
    EXPECT_EQ(umbrella->state, UmberllaItem::State::Close);
    EXPECT_TRUE(closed->activeSelf());

    auto chairRow = Row("chair");
    chairRow->placeType = 183;
    chairRow->canSit = true;
    host::Object* chairRoot = MakeModel("Chair");
    for (const char* look : {"Open", "Close"}) {
        host::Object* child = Child(chairRoot->findChild("Model"), look);
        // Each look has its own width, 1.0 open and 0.3 folded, so the width tells which collider
        // the chair is using.
        child->addComponent<host::BoxCollider>()->setSize({look[0] == 'O' ? 1.0f : 0.3f, 1.0f});
    }
    auto* chair = Add(Build<FlodingChairItem>(chairRoot, chairRow));
    auto boxRow = Row("chairbox");
    // The box takes the chair's place type, so a refusal below must have another cause.
    boxRow->canPlaceTypes = std::vector<int>{183};
    boxRow->placeAmount = 4;
    auto* box = Add(MakePlain<FlodingChairBoxItem>("Box", boxRow));
    EXPECT_TRUE(chair->CanSit());
    BaseItem* sitter = Add(MakePlain("Sitter", Row("sitter")));
    ASSERT_TRUE(chair->AttachItem(sitter, DepthType::Front, AttachType::Sit, true));
    // A chair with someone on it may not go into the box; once the sitter is released it may.
    EXPECT_FALSE(box->CanPlaceItem(chair));
    chair->ReleaseAttachItem(sitter);
    ASSERT_TRUE(box->CanPlaceItem(chair));
    ASSERT_TRUE(box->AttachItem(chair, DepthType::Front, AttachType::Place, true));
    EXPECT_EQ(chair->state, FlodingChairItem::State::Close);
    EXPECT_FALSE(chair->CanSit());
    // Folding must also swap the collider, or the folded chair would still be touched at its open
    // width.
    EXPECT_FLOAT_EQ(chair->coll->size().x, 0.3f);
}

TEST_F(Outdoor, TheSquirtGunsSprayGoesAtOnceWhenItIsLetGo) {
    // The effect is registered under the folder prefix plus the very name in the row's dragEfc,
    // before the gun asks for it.
    SoundsAndPool::Register(std::string(PathConst::EFFECT) + "efc_spray");
    auto row = Row("squirtgun");
    row->dragEfc = "efc_spray";
    row->canDrag = true;
    host::Object* root = MakeModel("Gun");
    Child(root->findChild("Model"), "DragEfc");
    auto* gun = Add(Build<SquirtGunItem>(root, row));
    gun->TouchDown(touch);
    // The spray is there right after the press, with no frame in between. The pointer is kept so
    // the same object can be checked after the release.
    host::Transform* spray = gun->dragEfc.get();
    ASSERT_NE(spray, nullptr);
    EXPECT_TRUE(spray->activeSelf());
    gun->TouchUp(touch);
    // No frame is stepped after letting go, so a spray that only faded out over time would fail
    // here.
    EXPECT_FALSE(spray->activeSelf());
}

}  // namespace
}  // namespace items_test
