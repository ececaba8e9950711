// The home's furniture: the drawer whose contents grow and shrink with it, the cabinet with two sliding
// doors, the suitcase that swaps its two shapes, and the sleeping bag that turns into its other form;
// each opening and closing with its contents and coming back in its saved state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/place/furniture/DrawerItem.hpp"
#include "items/place/furniture/PushPullCabinetItem.hpp"
#include "items/place/furniture/SleepingBedItem.hpp"
#include "items/place/furniture/SuitcaseItem.hpp"
#include "tests/items/place/PlaceItemFixture.hpp"

namespace items_test {
namespace {

// The builders put the saved state in the record before Init, so new and restored furniture come
// up the same way. Contents are attached afterwards, which is why cases then call ResetState: it
// gives them the look of the open or closed furniture. Frames(n) runs n steps of 0.02 s; Frames
// with an object gives that object a frame animation instead.
class Furniture : public PlaceItemFixture {
  protected:
    void SetUp() override {
        PlaceItemFixture::SetUp();
        for (const char* clip : {"sound_cabinet_open", "sound_close", "sound_put_down"})
            content.writeClip(clip, 0.5);
    }

    // A drawer whose front slides out in four frames of 0.1 s (0.4 s in all), unless it is drawn without
    // the slide, with a back mask that slides with it.
    DrawerItem* Drawer(int state = 0, bool animated = true) {
        auto row = Row("drawer");
        row->scriptType = ItemScriptTypeConst::DRAWER;
        row->canPlaceTypes = std::vector<std::int32_t>{0};
        row->clickSound = std::vector<std::string>{"sound_cabinet_open", "sound_close"};
        host::Object* root =
            MakeModel("Drawer", {.front = true, .back = true, .platformAreas = {"Platform"}});
        host::Object* modelObject = root->findChild("Model");
        // Left out, the front has no frames to play and the drawer has no slide to wait for; the
        // back keeps its own frames either way.
        if (animated) Frames(modelObject->findChild("Front"), 4)->interval = 0.1f;
        Frames(modelObject->findChild("Back"), 4)->interval = 0.1f;
        auto record = Record(row);
        record->state = state;
        auto* drawer = root->addComponent<DrawerItem>();
        drawer->Init(record);
        return Add(drawer);
    }

    // A thing to put away, made at its row's size.
    BaseItem* Thing(const std::string& id, float scale = 1.0f) {
        auto row = Row(id);
        row->scale = scale;
        BaseItem* thing = Add(MakePlain(id, row));
        // The size is set on the object as well as in the row. A drawer's contents have to come
        // back to this size, and a scale other than 1 shows that they do.
        thing->SetLocalScale(host::Vec3{scale, scale, 1.0f});
        return thing;
    }

    // Doors 1 wide at x -0.5 and 0.5 (the right one in front), the closed box 2 wide, and the half the
    // doors stand in as "LeftColl" (the right half open) and "RightColl" (the left half open).
    PushPullCabinetItem* Cabinet(int leftDoor = 0, int rightDoor = 1) {
        // A door's place is saved as a number, 0 for the left half and 1 for the right. The
        // defaults leave a door in either half, so the cabinet starts closed; 0 and 0, or 1 and 1,
        // leave one half open.
        auto record = Record(cabinetRow);
        record->intParam1 = leftDoor;
        record->intParam2 = rightDoor;
        return Cabinet(record);
    }
    PushPullCabinetItem* Cabinet(std::shared_ptr<ItemArchiveData> record) {
        host::Object* root = MakeModel("Cabinet", {.front = true, .platformAreas = {"Platform"}});
        host::Object* modelObject = root->findChild("Model");
        modelObject->getComponent<host::BoxCollider>()->setSize({2.0f, 2.0f});
        for (auto [name, x] : {std::pair{"LeftDoor", -0.5f}, std::pair{"RightDoor", 0.5f}}) {
            host::Object* door = Child(modelObject->findChild("Front"), name, {x, 0.0f});
            if (x > 0.0f) VelTransform::SetLocalZ(door, -0.01f);
            auto* box = door->addComponent<host::BoxCollider>();
            box->setTrigger(true);
            box->setSize({0.9f, 2.0f});
        }
        for (auto [name, x] : {std::pair{"LeftColl", -0.5f}, std::pair{"RightColl", 0.5f}}) {
            auto* shape = Child(modelObject, name)->addComponent<host::BoxCollider>();
            shape->setTrigger(true);
            shape->setSize({1.0f, 2.0f});
            // The offset, not the node, carries the half's position: the cabinet's own collider
            // takes over this size and offset when a half opens.
            shape->setOffset({x, 0.0f});
        }
        auto* cabinet = root->addComponent<PushPullCabinetItem>();
        cabinet->Init(record);
        return Add(cabinet);
    }

    // Open and closed looks, a front mask, a place for things, and "Coll" holding the open shape.
    SuitcaseItem* Suitcase(int state = 0) {
        auto row = Row("suitcase");
        row->scriptType = ItemScriptTypeConst::SUITCASE;
        row->canPlaceTypes = std::vector<std::int32_t>{0};
        row->clickSound = std::vector<std::string>{"sound_cabinet_open", "sound_close"};
        host::Object* root = MakeModel("Suitcase", {.front = true, .platformAreas = {"Platform"}});
        host::Object* modelObject = root->findChild("Model");
        modelObject->getComponent<host::BoxCollider>()->setSize({1.0f, 0.6f});
        // The model starts in the closed look, with Close as the part shown. Coll is 1.4 high and
        // raised by 0.7, so the open shape stands on y 0.
        Child(modelObject, "Open")->setActive(false);
        modelObject->findChild("Front")->setActive(false);
        modelObject->findChild("Platform")->setActive(false);
        Child(modelObject, "Close");
        auto* spare = Child(modelObject, "Coll")->addComponent<host::BoxCollider>();
        spare->setTrigger(true);
        spare->setSize({1.0f, 1.4f});
        spare->setOffset({0.0f, 0.7f});
        auto record = Record(row);
        record->state = state;
        auto* suitcase = root->addComponent<SuitcaseItem>();
        suitcase->Init(record);
        return Add(suitcase);
    }

    std::shared_ptr<ItemData> CabinetRow() {
        auto row = Row("pushpullcabinet");
        row->scriptType = ItemScriptTypeConst::PUSH_PULL_CABINET;
        row->canPlaceTypes = std::vector<std::int32_t>{0};
        row->clickSound = std::vector<std::string>{"sound_cabinet_open"};
        return row;
    }

    // The cabinet picks the door from where the tap lands, so the point is set before the touch is
    // passed on.
    void TapAt(BaseItem* item, float x) {
        touch.curPos = {x, 0.0f};
        item->QuicklyTouch(touch);
    }

    static float Size(BaseItem* item) { return item->GetLocalScale().y; }
    // A missing part counts as not shown, and only the part's own switch is looked at, not those
    // of its parents.
    static bool Shown(host::Transform* trans) { return trans && trans->activeSelf(); }
    static host::BoxCollider* Shelf(BaseItem* item) { return BoxOf(item->model->findChild("Platform")); }
    // A new object for each call, so a key that is not found was not written this time.
    static JsonValue Packed(BaseItem* item) {
        JsonValue obj = JsonValue::MakeObject();
        item->PackData(obj);
        return obj;
    }

    // One row for the cabinets of a case, so a record unpacked later refers to the same data. It
    // is made while the fixture is constructed, before SetUp runs, so CabinetRow may use nothing
    // that SetUp prepares.
    std::shared_ptr<ItemData> cabinetRow = CabinetRow();
};

TEST_F(Furniture, ADrawersContentsGrowOutAsItOpensAndShrinkInAsItClosesAndTapsWaitForTheSlide) {
    DrawerItem* drawer = Drawer();
    EXPECT_FLOAT_EQ(drawer->totalAnimTimer, 0.4f);
    BaseItem* ball = Thing("ball", 0.5f);
    ASSERT_TRUE(drawer->AttachItem(ball, DepthType::Front, BaseItem::AttachType::Place, true));
    // The ball went into a closed drawer; this puts it away, with no size and no collider.
    drawer->ResetState();
    EXPECT_FLOAT_EQ(Size(ball), 0.0f);
    EXPECT_FALSE(Shown(drawer->platform.get()));
    EXPECT_FALSE(ball->coll->enabled());

    drawer->QuicklyTouch(touch);
    EXPECT_TRUE(drawer->isPlayAnim);
    // Opening switches the collider and the platform on at the first moment, while the contents
    // are still growing.
    EXPECT_TRUE(ball->coll->enabled());
    EXPECT_TRUE(Shown(drawer->platform.get()));
    EXPECT_TRUE(drawer->backFrameAnim->isPlaying);
    Frames(10);
    // 10 frames are 0.2 s, half of the 0.4 s slide, so the ball has half of its 0.5: 0.25.
    EXPECT_NEAR(Size(ball), 0.5f * 0.5f, 0.01f);
    // Mid-slide a tap does nothing at all, not even a sound.
    ForgetSounds();
    drawer->QuicklyTouch(touch);
    EXPECT_TRUE(AudioManager::Instance().playTimes.empty());
    EXPECT_TRUE(drawer->isOpen);
    Frames(15);
    EXPECT_FALSE(drawer->isPlayAnim);
    EXPECT_EQ(drawer->state, ContainerItem::State::Open);
    // Open again at the size it was made with, facing kept.
    EXPECT_FLOAT_EQ(Size(ball), 0.5f);
    EXPECT_EQ(drawer->backFrameAnim->curFrame, drawer->backFrameAnim->maxFrame);
    EXPECT_EQ(Packed(drawer).Find(AttributeName::STATE)->AsInt(), 1);

    drawer->QuicklyTouch(touch);
    // Closing does not wait either: the collider goes off at the start, before the contents have
    // shrunk.
    EXPECT_FALSE(ball->coll->enabled());
    EXPECT_TRUE(drawer->backFrameAnim->isReversed);
    Frames(10);
    EXPECT_NEAR(Size(ball), 0.5f * 0.5f, 0.01f);
    Frames(15);
    EXPECT_EQ(drawer->state, ContainerItem::State::Close);
    EXPECT_FLOAT_EQ(Size(ball), 0.0f);
    EXPECT_FALSE(Shown(drawer->platform.get()));
    EXPECT_EQ(drawer->backFrameAnim->curFrame, 0);
    // Closed is saved by leaving the state out, where open writes 1.
    EXPECT_EQ(Packed(drawer).Find(AttributeName::STATE), nullptr);
}

TEST_F(Furniture, ADrawerWithoutItsSlideOpensAndClosesAtOnce) {
    DrawerItem* drawer = Drawer(0, false);
    BaseItem* sock = Thing("sock");
    ASSERT_TRUE(drawer->AttachItem(sock, DepthType::Front, BaseItem::AttachType::Place, true));
    drawer->ResetState();
    drawer->QuicklyTouch(touch);
    EXPECT_FALSE(drawer->isPlayAnim);
    // All in the one call, with no frame run in between: state, size and collider are already
    // final.
    EXPECT_EQ(drawer->state, ContainerItem::State::Open);
    EXPECT_FLOAT_EQ(Size(sock), 1.0f);
    EXPECT_TRUE(sock->coll->enabled());
    Frames(2);
    drawer->QuicklyTouch(touch);
    EXPECT_EQ(drawer->state, ContainerItem::State::Close);
    EXPECT_FLOAT_EQ(Size(sock), 0.0f);
}

TEST_F(Furniture, ADrawerSavedOpenComesBackOpenWithItsContentsAtTheirSize) {
    DrawerItem* drawer = Drawer(1);
    BaseItem* sock = Thing("sock");
    ASSERT_TRUE(drawer->AttachItem(sock, DepthType::Front, BaseItem::AttachType::Place, true));
    // The sock is attached to a drawer already open, so it keeps its size and collider. Both
    // animations stand at their last frame without a frame having been run.
    drawer->ResetState();
    EXPECT_EQ(drawer->state, ContainerItem::State::Open);
    EXPECT_TRUE(Shown(drawer->platform.get()));
    EXPECT_TRUE(sock->coll->enabled());
    EXPECT_FLOAT_EQ(Size(sock), 1.0f);
    EXPECT_EQ(drawer->frameAnim->curFrame, drawer->frameAnim->maxFrame);
    EXPECT_EQ(drawer->backFrameAnim->curFrame, drawer->backFrameAnim->maxFrame);
}

TEST_F(Furniture, ACabinetsDoorsSlideAtThreeUnitsASecondAndTheHalfTheyLeaveOpens) {
    PushPullCabinetItem* cabinet = Cabinet();
    BaseItem* teddy = Thing("teddy");
    ASSERT_TRUE(cabinet->AttachItem(teddy, DepthType::Front, BaseItem::AttachType::Place, false));
    cabinet->ResetState();
    EXPECT_FALSE(teddy->coll->enabled());
    EXPECT_FALSE(Shelf(cabinet)->enabled());
    EXPECT_EQ(cabinet->leftDoor->layer(), LayerConst::ITEM_CHECK_AREA);

    // The left door slides right: the left half opens.
    world.step();
    TapAt(cabinet, -0.5f);
    EXPECT_EQ(cabinet->anim, PushPullCabinetItem::Anim::LeftDoorMoveRight);
    // The state is the place the door is going to, and it changes when the slide starts; the
    // contents, the shelf and the collider follow it at once and do not wait for the door.
    EXPECT_EQ(cabinet->leftDoorState, PushPullCabinetItem::State::Right);
    EXPECT_TRUE(SoundsAndPool::Played("sound_cabinet_open"));
    EXPECT_TRUE(teddy->coll->enabled());
    EXPECT_TRUE(Shelf(cabinet)->enabled());
    // Both doors now belong to the right half, so the collider shrinks to that half, 1 wide at
    // 0.5, and the open left half is left to the contents.
    EXPECT_EQ(cabinet->coll->offset(), (host::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(cabinet->coll->size(), (host::Vec2{1.0f, 2.0f}));
    Frames(5);
    // 5 frames are 0.1 s, and at 3 units a second that is 0.3.
    EXPECT_NEAR(cabinet->leftDoor->localPosition().x, -0.5f + 0.3f, 0.001f);
    // A tap while a door moves is ignored.
    TapAt(cabinet, 0.5f);
    EXPECT_EQ(cabinet->rightDoorState, PushPullCabinetItem::State::Right);
    // The way is 1 unit, a third of a second or 17 frames; with these, 20 have run. The door stops
    // on 0.5 instead of running past.
    Frames(15);
    EXPECT_EQ(cabinet->anim, PushPullCabinetItem::Anim::Static);
    EXPECT_FLOAT_EQ(cabinet->leftDoor->localPosition().x, 0.5f);

    // The right door then slides left: closed again, the doors swapped, the closed shape back.
    world.step();
    // Both doors stand at 0.5 here, and the front one, the right door, takes the tap.
    TapAt(cabinet, 0.5f);
    EXPECT_EQ(cabinet->anim, PushPullCabinetItem::Anim::RightDoorMoveLeft);
    EXPECT_FALSE(teddy->coll->enabled());
    EXPECT_EQ(cabinet->coll->size(), (host::Vec2{2.0f, 2.0f}));
    Frames(20);
    EXPECT_FLOAT_EQ(cabinet->rightDoor->localPosition().x, -0.5f);
    JsonValue obj = Packed(cabinet);
    // The left door is in the right half and the right door in the left, which is closed just as
    // much as the starting order.
    EXPECT_EQ(obj.Find(AttributeName::INT_PARAM_1)->AsInt(), 1);
    EXPECT_EQ(obj.Find(AttributeName::INT_PARAM_2)->AsInt(), 0);
    // Read back from the archive, the doors stand where they were left.
    std::string problems;
    PushPullCabinetItem* loaded = Cabinet(BaseItem::UnpackData(obj, cabinetRow, problems));
    EXPECT_EQ(problems, "");
    EXPECT_EQ(loaded->leftDoorState, PushPullCabinetItem::State::Right);
    EXPECT_FLOAT_EQ(loaded->leftDoor->localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(loaded->rightDoor->localPosition().x, -0.5f);

    // A tap on nothing of the cabinet plays nothing.
    ForgetSounds();
    world.step();
    // The closed cabinet reaches from -1 to 1, so 5 is clear of it.
    TapAt(cabinet, 5.0f);
    EXPECT_FALSE(SoundsAndPool::Played("sound_cabinet_open"));
    EXPECT_EQ(cabinet->anim, PushPullCabinetItem::Anim::Static);
}

TEST_F(Furniture, ACabinetComesBackWithItsDoorsWhereTheyWereSavedAndPutsAwayOnlyWhatItTook) {
    // Both doors on the left: the right half open.
    PushPullCabinetItem* cabinet = Cabinet(0, 0);
    EXPECT_FLOAT_EQ(cabinet->rightDoor->localPosition().x, -0.5f);
    EXPECT_FLOAT_EQ(cabinet->leftDoor->localPosition().x, -0.5f);
    BaseItem* cup = Thing("cup");
    ASSERT_TRUE(cabinet->AttachItem(cup, DepthType::Front, BaseItem::AttachType::Place, true));
    cabinet->ResetState();
    // One half is open, so what was put in can be touched; the collider covers the left half,
    // where the doors are.
    EXPECT_TRUE(cup->coll->enabled());
    EXPECT_EQ(cabinet->coll->offset(), (host::Vec2{-0.5f, 0.0f}));

    PushPullCabinetItem* swapped = Cabinet(1, 0);
    EXPECT_FLOAT_EQ(swapped->leftDoor->localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(swapped->rightDoor->localPosition().x, -0.5f);
    swapped->ResetState();
    // A door in either half means closed, in swapped order too, so the full shape, 2 wide, is
    // used.
    EXPECT_EQ(swapped->coll->size(), (host::Vec2{2.0f, 2.0f}));
    // An item the attach refuses (already held elsewhere) keeps its colliders.
    EXPECT_FALSE(swapped->AttachItem(cup, DepthType::Front, BaseItem::AttachType::Place, true));
    // This cabinet is closed, so a thing it accepted would lose its collider. The cup still
    // belongs to the first cabinet, whose open half must go on offering it.
    EXPECT_TRUE(cup->coll->enabled());
}

TEST_F(Furniture, ASuitcaseSwapsItsShapesOnEachChangeAndComesBackOpen) {
    SuitcaseItem* suitcase = Suitcase();
    EXPECT_EQ(suitcase->coll->size(), (host::Vec2{1.0f, 0.6f}));
    suitcase->QuicklyTouch(touch);
    EXPECT_EQ(suitcase->state, SuitcaseItem::State::Open);
    EXPECT_TRUE(SoundsAndPool::Played("sound_cabinet_open"));
    EXPECT_TRUE(Shown(suitcase->model->findChild("Open")));
    EXPECT_TRUE(Shown(suitcase->frontMask.get()));
    EXPECT_TRUE(Shown(suitcase->model->findChild("Platform")));
    EXPECT_FALSE(Shown(suitcase->model->findChild("Close")));
    EXPECT_EQ(suitcase->coll->size(), (host::Vec2{1.0f, 1.4f}));
    EXPECT_EQ(Packed(suitcase).Find(AttributeName::STATE)->AsInt(), 1);
    suitcase->QuicklyTouch(touch);
    EXPECT_TRUE(SoundsAndPool::Played("sound_close"));
    EXPECT_FALSE(Shown(suitcase->model->findChild("Platform")));
    EXPECT_TRUE(Shown(suitcase->model->findChild("Close")));
    EXPECT_EQ(suitcase->coll->size(), (host::Vec2{1.0f, 0.6f}));
    // Unlike the drawer, a closed suitcase writes its state, as 0.
    EXPECT_EQ(Packed(suitcase).Find(AttributeName::STATE)->AsInt(), 0);

    // Restored open, the shapes are exchanged once; closing and opening again keeps to the two shapes.
    SuitcaseItem* open = Suitcase(1);
    // Init alone opens it, with no ResetState. An exchange done twice on loading would show here
    // as the closed shape, and the two taps below would then give the sizes the wrong way round.
    EXPECT_EQ(open->coll->size(), (host::Vec2{1.0f, 1.4f}));
    EXPECT_EQ(open->coll->offset(), (host::Vec2{0.0f, 0.7f}));
    open->QuicklyTouch(touch);
    EXPECT_EQ(open->coll->size(), (host::Vec2{1.0f, 0.6f}));
    open->QuicklyTouch(touch);
    EXPECT_EQ(open->coll->size(), (host::Vec2{1.0f, 1.4f}));
}

TEST_F(Furniture, ASleepingBagTurnsIntoItsOtherFormUnlessSomeoneLiesInIt) {
    auto rolledRow = ChangeableRow<SleepingBedItem>("sleepingbagrolled");
    rolledRow->scriptType = ItemScriptTypeConst::SLEEPING_BED;
    auto row = Row("sleepingbag");
    row->scriptType = ItemScriptTypeConst::SLEEPING_BED;
    // The list names the bag's own id as well, yet the tap has to lead to the rolled one.
    row->changeIds = std::vector<std::string>{"sleepingbagrolled", "sleepingbag"};
    host::Object* floor = world.createObject("Floor");
    floor->setLayer(LayerConst::GROUND);
    floor->setPosition({0.0f, -0.5f, 0.0f});
    floor->addComponent<host::BoxCollider>()->setSize({20.0f, 1.0f});
    host::Object* root = MakeModel("Bag");
    root->setPosition({3.0f, 4.0f, 0.0f});
    auto* bag = Add(Build<SleepingBedItem>(root, row));
    BaseItem* sleeper = Thing("sleeper");
    ASSERT_TRUE(bag->AttachItem(sleeper, DepthType::Front, BaseItem::AttachType::Place, true));
    bag->QuicklyTouch(touch);
    EXPECT_EQ(changes, 0);
    bag->ReleaseAttachItem(sleeper);

    bag->QuicklyTouch(touch);
    ASSERT_EQ(changes, 1);
    BaseItem* rolled = scene.GetItemById("sleepingbagrolled");
    ASSERT_NE(rolled, nullptr);
    EXPECT_FLOAT_EQ(rolled->GetPosition().x, 3.0f);
    // Dropped from where the bag lay onto the floor below.
    Frames(100);
    // 100 frames are 2 s, time to fall the 4 units to the floor, whose top is at y 0.
    EXPECT_NEAR(rolled->GetPosition().y, 0.0f, 0.01f);

    // No further form, or one the scene cannot make: the bag stays as it is.
    rolled->QuicklyTouch(touch);
    EXPECT_EQ(changes, 1);
    auto lostRow = Row("lostbag");
    lostRow->changeIds = std::vector<std::string>{"nosuchbag"};
    // No row was made for nosuchbag, so this change fails; the same object, not a copy, must still
    // be in the scene afterwards.
    auto* lost = Add(Build<SleepingBedItem>(MakeModel("Lost"), lostRow));
    lost->QuicklyTouch(touch);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(scene.GetItemById("lostbag"), lost);
}

}  // namespace
}  // namespace items_test
