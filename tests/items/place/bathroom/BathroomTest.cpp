// The bathroom: the toggles' saved state, the tap's stream with cups, the shower head's handle, the
// toilet's lid, the tissue box's limit, the towel on its rails and the toothbrush at the mouths.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "host/anim/particle_system.hpp"
#include "items/place/bathroom/ClosestoolItem.hpp"
#include "items/place/bathroom/FaucetItem.hpp"
#include "items/place/bathroom/ShowerNozzleItem.hpp"
#include "items/place/bathroom/TissueBoxBItem.hpp"
#include "items/place/bathroom/ToothBrushItem.hpp"
#include "items/place/bathroom/TowelItem.hpp"
#include "items/place/cups/CupItem.hpp"
#include "tests/items/place/PlaceItemFixture.hpp"

namespace items_test {
namespace {

using S = ItemScriptTypeConst;

// SetUp registers this name behind PathConst::EFFECT while the rows carry it bare in dragEfc, so
// one constant keeps the two from drifting apart.
constexpr const char* WATER_EFC = "efc_water_spray";

// The builders here lay out an item's child objects first and add its component last, because Init
// runs on the finished tree. Child names such as "WaterOutlet" or "Switch" have to stay as
// spelled.
class Bathroom : public PlaceItemFixture {
  protected:
    // The base fixture goes first because content, which the loop writes to, belongs to it. The
    // clips and the effect are then in place before a test builds its first item.
    void SetUp() override {
        PlaceItemFixture::SetUp();
        for (const char* clip :
             {"sound_water_2", "sound_btn_1", "sound_closestool_open_close", "sound_explode"})
            content.writeClip(clip, 0.5);
        SoundsAndPool::Register(std::string(PathConst::EFFECT) + WATER_EFC);
    }

    // The script type is part of the row's id, so the tap, shower and toilet of one test get
    // different rows. A second tap in the same test gets a new row under the same id.
    std::shared_ptr<ItemData> ToggleRow(int scriptType, const std::string& params = "") {
        auto row = Row("toggle" + std::to_string(scriptType));
        row->scriptType = scriptType;
        row->scriptParams = params;
        row->dragEfc = WATER_EFC;
        return row;
    }

    // Builds a two-state item as if loaded from a save: the saved state goes into the record
    // before Init reads it, and the item joins the scene only afterwards. Setting the state after
    // Init would leave the restoring path untested.
    template <class T>
    T* Toggle(host::Object* root, int scriptType, int saved, const std::string& params = "") {
        T* item = root->addComponent<T>();
        auto record = Record(ToggleRow(scriptType, params));
        record->state = saved;
        item->Init(record);
        return Add(item);
    }

    // The outlet's collider is a trigger that Outlet() later looks up and hands to the cups. The
    // params text ends up in the row's scriptParams, from which the tap takes its opening angle.
    FaucetItem* Tap(int saved = 0, const std::string& params = "") {
        host::Object* root = MakeModel("Tap");
        host::Object* modelObject = root->findChild("Model");
        Child(modelObject, "WaterOutlet")->addComponent<host::BoxCollider>()->setTrigger(true);
        Part(modelObject, "Water");
        Child(modelObject, "Faucet");
        Child(modelObject, "DragEfc");
        return Toggle<FaucetItem>(root, S::FAUCET, saved, params);
    }

    ShowerNozzleItem* Shower(int saved = 0) {
        host::Object* root = MakeModel("Shower");
        Child(root->findChild("Model"), "Switch");
        Child(root->findChild("Model"), "Efc");
        return Toggle<ShowerNozzleItem>(root, S::SHOWER_NOZZLE, saved);
    }

    // The two looks differ in shape on purpose: "Open" is 2 high and centred at 0.5, "Close" is 1
    // high and centred at 0.25. A test can therefore tell from the toilet's collider which look it
    // was taken from.
    ClosestoolItem* Toilet(int saved = 0) {
        host::Object* root = MakeModel("Toilet");
        host::Object* modelObject = root->findChild("Model");
        Child(modelObject, "DestroyPoint", {0.0f, 1.0f});
        Part(modelObject, "Open", {0.0f, 0.5f}, {1.0f, 2.0f});
        Part(modelObject, "Close", {0.0f, 0.25f}, {1.0f, 1.0f});
        return Toggle<ClosestoolItem>(root, S::CLOSESTOOL, saved);
    }

    // The "WaterFill" child carries a sprite renderer so that the cup has something to show its
    // filling with.
    CupItem* Cup() {
        auto row = Row("cup");
        row->scriptType = S::CUP;
        row->canDrag = true;
        host::Object* root = MakeModel("Cup");
        Child(root->findChild("Model"), "WaterFill")->addComponent<host::SpriteRenderer>();
        return Add(Build<CupItem>(root, row));
    }

    // Packs the outlet's collider and trigger component as a collision report, so a test can call
    // a cup's enter and exit handlers directly, with no need for the two to overlap in the physics
    // world. The tap must have been built by Tap(), since the outlet is dereferenced unchecked.
    static ColliderData Outlet(FaucetItem* tap) {
        host::Transform* outlet = tap->waterOutlet.get();
        return ColliderData(outlet->getComponent<host::BoxCollider>(),
                            outlet->getComponent<ItemComponentTrigger>());
    }

    // Reads the state out of what PackData writes, not from the item's field, so the saving code
    // is exercised too. A missing or non-integer state gives -1, which matches neither 0 nor 1 and
    // so fails the comparison.
    static int Saved(BaseItem* item) {
        JsonValue obj = JsonValue::MakeObject();
        item->PackData(obj);
        const JsonValue* state = obj.Find(AttributeName::STATE);
        return state ? state->AsInt().value_or(-1) : -1;
    }

    // False stands for three cases: no effect object, no particle system beneath it, or one that
    // isn't looping. Callers can thus pass an effect handle that is still empty.
    static bool Looping(host::Transform* efc) {
        auto* particles = efc ? efc->getComponentInChildren<host::ParticleSystem>(true) : nullptr;
        return particles && particles->isLooping();
    }

    void Tapped(BaseItem* item) { item->QuicklyTouch(touch); }
};

// Both saved states go through the same checks, with fresh items for each pass. An item saved as 1
// has to come back already running, with its sound looping and the shower's handle at 90 degrees,
// without any frame being played.
TEST_F(Bathroom, TogglesRestoreTheirSavedStateAndSaveIt) {
    for (int saved : {0, 1}) {
        SCOPED_TRACE(saved);
        FaucetItem* tap = Tap(saved);
        ShowerNozzleItem* shower = Shower(saved);
        ClosestoolItem* toilet = Toilet(saved);
        EXPECT_EQ(static_cast<int>(tap->state), saved);
        EXPECT_EQ(Shown(tap->waterOutlet.get()), saved == 1);
        EXPECT_EQ(Shown(tap->waterTrans.get()), saved == 1);
        EXPECT_EQ(Loop(tap), saved == 1 ? "sound_water_2" : "");
        EXPECT_EQ(static_cast<int>(shower->state), saved);
        EXPECT_FLOAT_EQ(shower->switchTrans->localRotation(), saved == 1 ? 90.0f : 0.0f);
        EXPECT_EQ(Loop(shower), saved == 1 ? "sound_water_2" : "");
        EXPECT_EQ(static_cast<int>(toilet->state), saved);
        for (BaseItem* item :
             {static_cast<BaseItem*>(tap), static_cast<BaseItem*>(shower), static_cast<BaseItem*>(toilet)})
            EXPECT_EQ(Saved(item), saved);
        // No frame runs between these taps and the next PackData, so the state to be saved has to
        // flip at the tap itself, not when a handle finishes turning: 0 is saved as 1, and 1 as 0.
        Tapped(tap);
        Tapped(shower);
        Tapped(toilet);
        for (BaseItem* item :
             {static_cast<BaseItem*>(tap), static_cast<BaseItem*>(shower), static_cast<BaseItem*>(toilet)})
            EXPECT_EQ(Saved(item), 1 - saved);
    }
}

// Covers the two ways a cup and a tap part: the cup leaves while the water runs, or the tap is
// closed over it. The first must not stop the water, the second must stop the cup.
TEST_F(Bathroom, AnOpenTapRunsWithOrWithoutCupsAndItsCupsStopWhenItCloses) {
    FaucetItem* tap = Tap();
    EXPECT_FALSE(Shown(tap->waterOutlet.get()));
    Tapped(tap);
    EXPECT_TRUE(Shown(tap->waterOutlet.get()));
    EXPECT_TRUE(Shown(tap->waterTrans.get()));
    EXPECT_TRUE(Looping(tap->dragEfc.get()));
    CupItem* cup = Cup();
    // The cup's handler enters the cup in the tap's targetItems, which is why the tap's list is
    // checked after a call on the cup.
    cup->OnItemCompTriggerEnter(Outlet(tap));
    EXPECT_EQ(tap->targetItems.size(), 1u);
    cup->OnItemCompTriggerExit(Outlet(tap));
    // The frame gives the tap an update with its list empty again, which is when it could wrongly
    // shut its stream off.
    Frames(1);
    // The last cup gone, the open tap runs on.
    EXPECT_TRUE(Shown(tap->waterTrans.get()));
    EXPECT_EQ(Loop(tap), "sound_water_2");

    cup->OnItemCompTriggerEnter(Outlet(tap));
    // Asserted, not just expected: if the cup weren't filling, finding it Static after the tap
    // closes would prove nothing.
    ASSERT_EQ(cup->state, CupItem::State::AddFill);
    Frames(30);
    // No exit is reported to the cup this time, so closing the tap has to put the cup back to
    // Static and empty targetItems by itself.
    Tapped(tap);
    EXPECT_EQ(cup->state, CupItem::State::Static);
    EXPECT_TRUE(tap->targetItems.empty());
    EXPECT_FALSE(Shown(tap->waterOutlet.get()));
    EXPECT_FALSE(Shown(tap->waterTrans.get()));
    EXPECT_EQ(Loop(tap), "");
    EXPECT_FALSE(Looping(tap->dragEfc.get()));
}

// The whole turn takes 25 frames. After 5 of them the handle stands at a fifth of its angle, for
// example -18 of -90 or -12 of -60 degrees, and the remaining 20 bring it to the end.
TEST_F(Bathroom, TheTapsHandleTurnsToItsOpenAngleAndIgnoresTapsMeanwhile) {
    struct Case {
        std::string params;
        float open;
    };
    // A text that is no whole number keeps the usual angle.
    for (const Case& c : {Case{"", -90.0f}, Case{"-60", -60.0f}, Case{"wide", -90.0f}}) {
        SCOPED_TRACE(c.params);
        FaucetItem* tap = Tap(0, c.params);
        EXPECT_FLOAT_EQ(tap->OPEN_ANGLE, c.open);
        Tapped(tap);
        Frames(5);
        // Comparing through DeltaAngle makes equal directions count as equal, so a rotation
        // reported as 342 degrees still matches -18.
        EXPECT_NEAR(MathUtil::DeltaAngle(c.open * 0.2f, tap->faucet->rotation()), 0.0f, 1e-3f);
        // This tap falls inside the turn. Had it been accepted, the state would have gone back to
        // Close.
        Tapped(tap);
        EXPECT_EQ(tap->state, FaucetItem::State::Open);
        Frames(20);
        EXPECT_EQ(tap->anim, FaucetItem::Anim::Static);
        EXPECT_NEAR(MathUtil::DeltaAngle(c.open, tap->faucet->rotation()), 0.0f, 1e-3f);
    }
}

// The shower's handle needs 50 frames for its 90 degrees, so 10 frames give 18. The second tap
// comes at that point and must change neither the state nor the turn under way.
TEST_F(Bathroom, TheShowerSwitchesOncePerHandleTurnAndSprays) {
    ShowerNozzleItem* shower = Shower();
    Tapped(shower);
    Frames(10);
    Tapped(shower);
    EXPECT_EQ(shower->state, ShowerNozzleItem::State::Open);
    EXPECT_TRUE(Looping(shower->bubbleEfc.get()));
    EXPECT_NEAR(shower->switchTrans->localRotation(), 18.0f, 1e-3f);
    // Together with the first 10 this makes 51 frames, one more than the turn needs, so isPlayAnim
    // has been cleared and the next tap counts.
    Frames(41);
    EXPECT_FALSE(shower->isPlayAnim);
    EXPECT_NEAR(shower->switchTrans->localRotation(), 90.0f, 1e-3f);
    // Spray and sound are checked with no frame in between: they stop with the tap that closes the
    // shower, not at the end of the handle's way back.
    Tapped(shower);
    EXPECT_EQ(shower->state, ShowerNozzleItem::State::Close);
    EXPECT_FALSE(Looping(shower->bubbleEfc.get()));
    EXPECT_EQ(Loop(shower), "");
}

// Two conditions are tested apart: the item first hovers well above the opening with the lid down,
// then, with the lid up, it is moved too low.
TEST_F(Bathroom, AToiletSwallowsOnlyWithItsLidUpAndTakesTheShownLooksShape) {
    ClosestoolItem* toilet = Toilet();
    BaseItem* item = MakeItem("Toy", 2.0f);
    item->object().setPosition({0.0f, 2.0f, 0.0f});
    // At height 2 the item is above "DestroyPoint", which is at 1, so only the closed lid can be
    // the reason for this refusal.
    EXPECT_FALSE(toilet->CanDestroyItem(item));
    ForgetSounds();
    Tapped(toilet);
    EXPECT_TRUE(SoundsAndPool::Played("sound_closestool_open_close"));
    EXPECT_TRUE(Shown(toilet->model->findChild("Open")));
    EXPECT_FALSE(Shown(toilet->model->findChild("Close")));
    // These are the measures of the "Open" part; a collider still following "Close" would give 1.0
    // and 0.25.
    EXPECT_FLOAT_EQ(toilet->coll->size().y, 2.0f);
    EXPECT_FLOAT_EQ(toilet->coll->offset().y, 0.5f);
    EXPECT_TRUE(toilet->CanDestroyItem(item));
    // The lid is still up, and the item now lies 0.6 below the point at height 1, so the height
    // alone rules it out.
    item->object().setPosition({0.0f, 0.4f, 0.0f});
    EXPECT_FALSE(toilet->CanDestroyItem(item));

    // The squash is the model's: the toilet's own object keeps its scale.
    toilet->PlayDestroyShakeAnim();
    // Three frames in, the model is squashed to 0.94 of its height. Ten more take it past the end
    // of the shake, where the scale has to be back at 1.
    Frames(3);
    EXPECT_NEAR(toilet->model->localScale().y, 0.94f, 1e-4f);
    EXPECT_FLOAT_EQ(toilet->object().localScale().y, 1.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(toilet->model->localScale().y, 1.0f);
}

// The limit counts tissues that still exist, as listed in createIndexs, whereas made counts every
// tissue ever produced. That is why made can reach 4 with a createAmount of 3.
TEST_F(Bathroom, ATissueBoxGivesUpToItsLimitAndRefillsWhenATissueGoes) {
    MakeableRow("tissue");
    auto row = Row("tissues");
    row->scriptType = S::TISSUE_BOX_B;
    row->createIds = std::vector<std::string>{"tissue"};
    row->createAmount = 3;
    host::Object* root = MakeModel("Tissues");
    Part(root->findChild("Model"), "Tissue");
    Child(root->findChild("Model"), "CreatePoint", {0.0f, 1.0f});
    auto* box = Add(Build<TissueBoxBItem>(root, row));
    EXPECT_TRUE(Shown(box->tissue.get()));
    // One tap more than the limit: the fourth must produce nothing, leaving made at 3 and the
    // box's own tissue hidden.
    for (int i = 0; i < 4; ++i) Tapped(box);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(box->archiveData->createIndexs.size(), 3u);
    EXPECT_FALSE(Shown(box->tissue.get()));
    BaseItem* tissue = nullptr;
    // Entries of the scene's list can be empty handles, so each is tested before use. The last
    // match wins, and any of the three tissues would do.
    for (const host::Handle<BaseItem>& item : scene.items) {
        if (item && item->ConfigId() == "tissue") tissue = item.get();
    }
    ASSERT_NE(tissue, nullptr);
    // Removing one tissue has to free its place in the box, which shows its tissue again and
    // answers the next tap.
    Remove(tissue);
    EXPECT_TRUE(Shown(box->tissue.get()));
    Tapped(box);
    EXPECT_EQ(made, 4);
}

// One towel is hung on two rails in turn. The rail's scriptParams choose the hanging look: "2"
// gives State2 and "1" gives State3, while State1 is the look for lying flat.
TEST_F(Bathroom, ATowelHangsByItsRailAndLiesFlatWhenPickedUp) {
    auto towelRow = Row("towel");
    towelRow->scriptType = S::TOWEL;
    towelRow->canDrag = true;
    towelRow->canPlaceTypes = std::vector<std::int32_t>{1};
    host::Object* root = MakeModel("Towel", ModelSpec{.platformAreas = {"Platform"}});
    for (const char* look : {"State1", "State2", "State3"}) {
        host::Object* part = Part(root->findChild("Model"), look, {0.0f, 0.1f}, {1.0f, 0.5f});
        Part(part, "Back");
    }
    auto* towel = Add(Build<TowelItem>(root, towelRow));
    struct Case {
        std::string params;
        TowelItem::State hung;
    };
    for (const Case& c : {Case{"2", TowelItem::State::State2}, Case{"1", TowelItem::State::State3}}) {
        SCOPED_TRACE(c.params);
        auto railRow = Row("rail" + c.params);
        // The rail is a plain item; its type and its params are what set it apart as a place for
        // the towel to hang.
        railRow->type = ItemTypeConst::TOWEL_BOX;
        railRow->scriptParams = c.params;
        BaseItem* rail = Add(MakePlain("Rail", railRow));
        // The parent is set by hand, with no drag and drop, so ResetState has to work out the look
        // from parentItem alone.
        towel->parentItem = rail;
        towel->ResetState();
        EXPECT_EQ(towel->state, c.hung);
        const char* shown = c.hung == TowelItem::State::State2 ? "State2" : "State3";
        EXPECT_TRUE(Shown(towel->model->findChild(shown)));
        EXPECT_FALSE(Shown(towel->model->findChild("State1")));
        // A hanging towel has no surface to put things on: its platform is hidden and CanPlaceItem
        // refuses the soap. Picking the towel up brings the platform back.
        EXPECT_FALSE(Shown(towel->platforms.front().get()));
        EXPECT_GT(towel->back->position().z, rail->GetPosition().z);
        EXPECT_FALSE(towel->CanPlaceItem(MakeItem("Soap")));
        touch.curPos = {0.0f, 0.0f};
        towel->TouchDown(touch);
        EXPECT_EQ(towel->state, TowelItem::State::State1);
        EXPECT_TRUE(Shown(towel->platforms.front().get()));
        // Taking the rail away leaves the towel unattached before the next case hangs it on
        // another one.
        towel->parentItem.reset();
    }
}

// Enter and exit reports are sent by hand, which allows orders that overlapping mouths can cause,
// such as entering the second before leaving the first.
TEST_F(Bathroom, TheToothbrushOpensOneMouthAtATime) {
    auto row = Row("brush");
    row->scriptType = S::TOOTH_BRUSH;
    row->canDrag = true;
    row->dragEfc = WATER_EFC;
    host::Object* root = MakeModel("Brush");
    Child(root->findChild("Model"), "DragEfc");
    auto* brush = Add(Build<ToothBrushItem>(root, row));
    CharacterItem* character = Character();
    AnimalBItem* pet = Pet();

    touch.curPos = {0.0f, 0.0f};
    brush->TouchDown(touch);
    // Being picked up is not enough to give the brush its effect; the handle is filled only once a
    // mouth is reached.
    EXPECT_FALSE(brush->dragEfc);
    brush->OnItemCompTriggerEnter(Mouth(character));
    EXPECT_EQ(character->face->mouthState, Face::MouthState::Open);
    EXPECT_TRUE(Looping(brush->dragEfc.get()));
    // Straight on to the pet's mouth: the character's closes.
    brush->OnItemCompTriggerEnter(Mouth(pet));
    EXPECT_EQ(character->face->mouthState, Face::MouthState::Normal);
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Open);
    // This late exit concerns a mouth the brush has already moved on from. It must be ignored, or
    // it would close the pet's mouth while the brush is still there.
    brush->OnItemCompTriggerExit(Mouth(character));
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Open);
    brush->OnItemCompTriggerExit(Mouth(pet));
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Normal);
    EXPECT_FALSE(Looping(brush->dragEfc.get()));

    // Here the brush is let go inside the mouth and no exit follows, so TouchUp itself has to
    // close the mouth and clear targetItem.
    brush->OnItemCompTriggerEnter(Mouth(character));
    brush->TouchUp(touch);
    EXPECT_EQ(character->face->mouthState, Face::MouthState::Normal);
    EXPECT_FALSE(brush->targetItem);
}

}  // namespace
}  // namespace items_test
