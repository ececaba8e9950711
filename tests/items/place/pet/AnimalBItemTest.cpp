// The pet: poison, pills and the cure; growing fat or into the next animal (its hat and its seat kept, and
// kept on the pet when there is no next animal); messy under a dryer and combed clean, the nearest of two
// pets first; droppings up to the row's amount; the mouth and head zones; the saved body and health.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/place/pet/AnimalBItem.hpp"
#include "items/place/pet/CombItem.hpp"
#include "tests/items/place/PlaceItemFixture.hpp"

namespace items_test {
namespace {

using Body = AnimalBItem::BodyState;

// Builds pets from rows and saved records inside a stepped world, then acts on them as the game
// would: feeding, blowing, combing, tapping and holding things to their zones. Most results come
// later, so a test acts, lets frames pass with Seconds and then reads the pet's fields, its shown
// parts and its collider. The waits are chosen just before and just after a limit, so a changed
// delay in the pet shows up as a failed pair of checks. Sounds, made items and changes are counted
// by the fixture.
class Pets : public PlaceItemFixture {
  protected:
    // The row is also registered under its id, so a test may call this just to make that id
    // available and drop the result.
    std::shared_ptr<ItemData> PetRow(const std::string& id = "pet") {
        auto row = MakeableRow(id);
        row->scriptType = ItemScriptTypeConst::ANIMAL_B;
        row->canDrag = true;
        return row;
    }

    // Body 1 x 1; "Fat" 1.6 x 1.4 and "Mess" 1.2 x 1.2, both a little higher; a mouth and a head zone.
    static void AddPetParts(host::Object& root) {
        host::Object* model = root.findChild("Model");
        host::Object* eye = Part(model, "Eye", {0.2f, 0.5f});
        // The looks start hidden, so a look found shown later was turned on by the pet itself.
        for (const char* look : {"Close", "Happy", "Ill"}) Part(eye, look)->setActive(false);
        host::Object* mouth = Part(model, "Mouth", {0.3f, 0.3f}, {0.2f, 0.2f});
        Part(mouth, "Open")->setActive(false);
        Part(model, "Head", {0.0f, 0.9f}, {0.4f, 0.2f});
        // These offsets and sizes return as the pet's collider when it is fat or messy, so the
        // expected values in the tests must change together with them.
        Part(model, "Fat", {0.0f, 0.1f}, {1.6f, 1.4f})->setActive(false);
        Part(model, "Mess", {0.0f, 0.2f}, {1.2f, 1.2f})->setActive(false);
    }

    // Body and illness go in through the record, body as the number of its BodyState and illness
    // as 1 or 0, so a pet starts in any condition by the same Init that restores a saved one. The
    // parts are added before Init runs, as eye, mouth, head, fatTrans and messTrans stand for
    // these children afterwards.
    AnimalBItem* Pet(std::shared_ptr<ItemData> row, int body = 0, bool ill = false, host::Vec2 at = {}) {
        host::Object* root = MakeModel("Pet");
        root->setPosition({at.x, at.y, 0.0f});
        AddPetParts(*root);
        auto* pet = root->addComponent<AnimalBItem>();
        auto record = Record(std::move(row), at.y);
        // Record is given just the height, so x has to be set here to agree with the object's
        // position.
        record->x = at.x;
        record->state = body;
        record->intParam1 = ill ? 1 : 0;
        pet->Init(record);
        return Add(pet);
    }

    // The type carries what makes a pill a pill, and canEat is what sets food apart from the toy
    // in the mouth test.
    BaseItem* Food(bool poison = false, int type = 0) {
        auto row = Row(poison ? "poison" : "food");
        row->canEat = true;
        row->isPoison = poison;
        row->type = type;
        return Add(MakePlain("Food", row));
    }

    BaseItem* Hat() {
        auto row = Row("pethat");
        row->type = ItemTypeConst::PET_HEAD_ITEM;
        // Shows up again as the hat's local x under the head once it is worn.
        row->putHeadX = 0.1f;
        return Add(MakePlain("Hat", row));
    }

    static host::Transform* EyeLook(AnimalBItem* pet, const char* look) { return pet->eye->findChild(look); }
    static bool SpriteShown(host::Transform* trans) {
        return trans->getComponent<host::SpriteRenderer>()->enabled();
    }
    // Frames last 0.02 s. The added half rounds to the nearest frame, since a float division may
    // fall just short: 0.9 s gives 45 frames even if the quotient comes out as 44.99.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }
};

TEST_F(Pets, PoisonMakesThePetIllAndAPillCuresItASecondLater) {
    AnimalBItem* pet = Pet(PetRow());
    BaseItem* pill = Food(false, ItemTypeConst::PILL);

    // A pill for a healthy pet is only eaten.
    pet->EatThings(pill);
    EXPECT_EQ(pet->state, AnimalBItem::State::Eat);
    EXPECT_TRUE(Shown(EyeLook(pet, "Happy")));
    EXPECT_TRUE(SoundsAndPool::Played("sound_eat"));
    // No cure may be left waiting, or it would run on a pet that was not ill.
    EXPECT_EQ(pet->waitCure, 0.0f);

    pet->EatThings(Food(true));
    EXPECT_TRUE(pet->isIll);
    EXPECT_TRUE(Shown(EyeLook(pet, "Ill")));
    EXPECT_FALSE(Shown(EyeLook(pet, "Happy")));

    // The cure takes one second: after 45 frames the pet is still ill, after 10 more (1.1 s) it is
    // well. The same pill is fed several times in this test, which relies on EatThings leaving the
    // eaten item alive.
    pet->EatThings(pill);
    Seconds(0.9f);
    EXPECT_TRUE(pet->isIll);
    Seconds(0.2f);
    EXPECT_FALSE(pet->isIll);
    EXPECT_EQ(pet->state, AnimalBItem::State::Happy);
    EXPECT_TRUE(Shown(EyeLook(pet, "Happy")));
    EXPECT_FALSE(Shown(EyeLook(pet, "Ill")));
    EXPECT_TRUE(SoundsAndPool::Played("sound_blink"));

    // Poison while a cure is pending cancels it.
    pet->EatThings(Food(true));
    pet->EatThings(pill);
    pet->EatThings(Food(true));
    // Half a second past the time the pill would have worked, so an ill pet here means the cure
    // was dropped and not merely late.
    Seconds(1.5f);
    EXPECT_TRUE(pet->isIll);
}

TEST_F(Pets, ThreeMealsInARowMakeThePetFatAndAFatPetGrowsNoMore) {
    // The row names no changeIds, which is why growing up ends in a fat body here and not in
    // another animal.
    AnimalBItem* pet = Pet(PetRow());
    BaseItem* food = Food();
    for (int meal = 0; meal < 3; ++meal) {
        pet->EatThings(food);
        // Growth fades during these pauses, so it takes a third meal, while two meals given at
        // once are enough in the tests with a next animal.
        Seconds(1.0f);
    }
    // With the last pause of the loop this makes 1.1 s since the third meal, just past the growing
    // delay.
    Seconds(0.1f);
    // The growth reached 10 with the third meal; the pet grows up a second after it.
    EXPECT_EQ(pet->bodyState, Body::Fat);
    EXPECT_TRUE(Shown(pet->fatTrans.get()));
    // The fat part replaces the model's own sprite. Just the renderer is turned off, because the
    // parts are children of the model and would vanish with it.
    EXPECT_FALSE(pet->model->getComponent<host::SpriteRenderer>()->enabled());
    EXPECT_EQ(pet->coll->offset(), (host::Vec2{0.0f, 0.1f}));
    EXPECT_EQ(pet->coll->size(), (host::Vec2{1.6f, 1.4f}));
    EXPECT_TRUE(SoundsAndPool::Played("sound_explode"));

    // A fat pet still eats, but the timer that leads to growing must stay at zero.
    pet->EatThings(food);
    EXPECT_EQ(pet->eatGrowUpTimer, 0.0f);
    EXPECT_EQ(pet->state, AnimalBItem::State::Eat);

    // One meal fades before the next: two meals 5 s apart never grow a pet.
    AnimalBItem* slow = Pet(PetRow("slowpet"));
    slow->EatThings(food);
    Seconds(5.1f);
    slow->EatThings(food);
    // Longer than the one second between enough growth and the change, so a pet about to grow
    // would have done so by now.
    Seconds(2.0f);
    EXPECT_EQ(slow->bodyState, Body::Normal);
}

TEST_F(Pets, APetGrowsIntoTheNextAnimalKeepingItsHatAndItsSeat) {
    auto row = PetRow();
    row->changeIds = std::vector<std::string>{"bigpet"};
    // The next animal needs the same parts, above all a head, or the hat would have nowhere to go.
    classes["bigpet"] = [](host::Object& root) -> BaseItem* {
        AddPetParts(root);
        return root.addComponent<AnimalBItem>();
    };
    // Called for its registration: the change needs a row for "bigpet" as well as a class.
    PetRow("bigpet");
    BaseItem* seat = Add(MakePlain("Seat", Row("seat")));
    AnimalBItem* pet = Pet(row);
    // Behind and Place are checked again on the grown animal, so the new pet must take over how
    // the old one was attached and not just its parent.
    ASSERT_TRUE(seat->AttachItem(pet, DepthType::Behind, BaseItem::AttachType::Place, false));
    BaseItem* hat = Hat();
    ASSERT_TRUE(pet->AttachItem(hat, DepthType::Front, BaseItem::AttachType::PutHead, true));
    EXPECT_EQ(hat->object().parent(), pet->head.get());

    // The change destroys the old pet, and a handle can tell that where a raw pointer cannot. From
    // the change on, pet must not be used.
    const host::Handle<AnimalBItem> old(pet);
    pet->EatThings(Food());
    pet->EatThings(Food());
    Seconds(1.1f);
    ASSERT_EQ(changes, 1);
    EXPECT_FALSE(old);
    // Exactly one child: the grown pet took the old one's place in the list and was not added
    // beside it.
    ASSERT_EQ(seat->childItems.size(), 1u);
    auto* grown = dynamic_cast<AnimalBItem*>(seat->childItems[0].get());
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->ConfigId(), "bigpet");
    EXPECT_EQ(grown->attachType, BaseItem::AttachType::Place);
    EXPECT_EQ(grown->depthSystem->depthType, DepthType::Behind);
    EXPECT_EQ(hat->parentItem.get(), grown);
    EXPECT_EQ(hat->attachType, BaseItem::AttachType::PutHead);
    EXPECT_EQ(hat->object().parent(), grown->head.get());
    // The x comes from the hat row's putHeadX, so the hat is placed afresh on the new head and
    // does not keep a position worked out for the old one.
    EXPECT_EQ(hat->object().localPosition().xy(), (host::Vec2{0.1f, 0.0f}));
}

TEST_F(Pets, WithoutANextAnimalTheHatStaysOnThePet) {
    auto row = PetRow();
    // No row is registered under this id, so the change finds nothing to make.
    row->changeIds = std::vector<std::string>{"nosuchpet"};
    BaseItem* seat = Add(MakePlain("Seat", Row("seat")));
    AnimalBItem* pet = Pet(row);
    ASSERT_TRUE(seat->AttachItem(pet, DepthType::Behind, BaseItem::AttachType::Place, false));
    BaseItem* hat = Hat();
    ASSERT_TRUE(pet->AttachItem(hat, DepthType::Front, BaseItem::AttachType::PutHead, true));

    pet->EatThings(Food());
    pet->EatThings(Food());
    // The same wait as in the successful change, so the pet has reached the moment of growing.
    // Seat, hat and attach types must then be as they were before it.
    Seconds(1.1f);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(pet->parentItem.get(), seat);
    EXPECT_EQ(pet->ConfigId(), "pet");
    EXPECT_EQ(hat->parentItem.get(), pet);
    EXPECT_EQ(hat->attachType, BaseItem::AttachType::PutHead);
    EXPECT_EQ(hat->object().parent(), pet->head.get());
    // The hat is there once, neither lost nor attached a second time.
    EXPECT_EQ(pet->childItems.size(), 1u);
}

TEST_F(Pets, ADryerMakesThePetMessyAndTheCombCleansTheNearestPet) {
    AnimalBItem* near = Pet(PetRow("near"));
    AnimalBItem* far = Pet(PetRow("far"));
    // Both pets stand at x 0, y 0, so z alone decides which is nearest, the smaller z being the
    // nearer.
    near->object().setPosition({0.0f, 0.0f, -0.1f});
    for (AnimalBItem* pet : {near, far}) pet->PlayBlowHairAnim();
    // The dryer needs one second: nothing shows at 0.9 s, and both pets are messy at 1.1 s.
    Seconds(0.9f);
    EXPECT_EQ(near->bodyState, Body::Normal);
    Seconds(0.2f);
    for (AnimalBItem* pet : {near, far}) {
        EXPECT_EQ(pet->bodyState, Body::Mess);
        pet->StopBlowHairAnim();
        // Stopping must bring the scale back to exactly 1, at whatever point the blowing is cut
        // off.
        EXPECT_EQ(pet->model->localScale(), (host::Vec3{1.0f, 1.0f, 1.0f}));
    }
    EXPECT_EQ(near->coll->size(), (host::Vec2{1.2f, 1.2f}));

    auto combRow = Row("comb");
    combRow->canDrag = true;
    // Far from the pets, so that only the contacts the test gives count.
    auto* comb = Add(MakePlain<CombItem>("Comb", combRow, {20.0f, 20.0f}));
    touch.curPos = {20.0f, 20.0f};
    comb->TouchDown(touch);
    // The far pet comes first in the list, so a comb that simply took the first contact would
    // clean the wrong one.
    comb->itemColls = {ColliderData(far->coll.get(), far), ColliderData(near->coll.get(), near)};
    Seconds(1.1f);
    EXPECT_EQ(near->bodyState, Body::Normal);
    EXPECT_EQ(far->bodyState, Body::Mess);

    // Moving on to the other pet starts the second again.
    comb->itemColls = {ColliderData(far->coll.get(), far)};
    Seconds(0.9f);
    EXPECT_EQ(far->bodyState, Body::Mess);
    Seconds(0.2f);
    EXPECT_EQ(far->bodyState, Body::Normal);
    // Back to the size of the plain body, so the collider follows the look in both directions.
    EXPECT_EQ(far->coll->size(), (host::Vec2{1.0f, 1.0f}));

    // A fat, messy pet made thin is neither.
    AnimalBItem* ride = Pet(PetRow("ride"), static_cast<int>(Body::FatMess));
    ride->TurnToThin();
    EXPECT_EQ(ride->bodyState, Body::Normal);
}

TEST_F(Pets, ADoubleTapLeavesDroppingsUpToTheRowsAmount) {
    auto row = PetRow();
    row->createIds = std::vector<std::string>{"dropping"};
    row->createAmount = 2;
    MakeableRow("dropping");
    AnimalBItem* pet = Pet(row, 0, false, {3.0f, 1.0f});
    // One tap more than createAmount: the third must neither make nor list anything.
    for (int tap = 0; tap < 3; ++tap) pet->DoubleTouch(touch);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pet->archiveData->createIndexs.size(), 2u);
    // One of three sounds is picked, so the test accepts whichever was played.
    EXPECT_TRUE(SoundsAndPool::Played("sound_shit_1") || SoundsAndPool::Played("sound_shit_2") ||
                SoundsAndPool::Played("sound_shit_3"));
}

TEST_F(Pets, FoodHeldToTheMouthOpensItAndAHatGoesOnTheHead) {
    AnimalBItem* pet = Pet(PetRow());
    auto* mouthZone = pet->mouth->getComponent<ItemComponentTrigger>();
    ASSERT_NE(mouthZone, nullptr);
    EXPECT_EQ(mouthZone->type, ItemComponentTrigger::Type::Mouth);
    EXPECT_EQ(pet->mouth->layer(), LayerConst::ITEM_COMPONENT);
    BaseItem* toy = Add(MakePlain("Toy", Row("toy")));
    // The zone's handlers are called directly, so no frames or real contacts are needed. The toy's
    // row has no canEat, and the mouth stays shut for it.
    mouthZone->OnEnterCollision(toy, mouthZone);
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Normal);
    BaseItem* food = Food();
    mouthZone->OnEnterCollision(food, mouthZone);
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Open);
    EXPECT_TRUE(Shown(pet->mouth->findChild("Open")));
    // The open mouth is a child of the mouth, so the closed one hides by its renderer and its
    // object stays active.
    EXPECT_FALSE(SpriteShown(pet->mouth.get()));
    mouthZone->OnExitCollision(food, mouthZone);
    EXPECT_EQ(pet->mouthState, AnimalBItem::MouthState::Normal);
    EXPECT_FALSE(Shown(pet->mouth->findChild("Open")));

    auto* headZone = pet->head->getComponent<ItemComponentTrigger>();
    ASSERT_NE(headZone, nullptr);
    BaseItem* hat = Hat();
    EXPECT_TRUE(pet->CanPutHead(hat));
    EXPECT_FALSE(pet->CanPutHead(toy));
    // Returns the transform the hat now hangs on, and attaches it as head wear. Trying again with
    // the hat already on gives null.
    EXPECT_EQ(headZone->OnAttachItem(hat, headZone), pet->head.get());
    EXPECT_EQ(hat->attachType, BaseItem::AttachType::PutHead);
    EXPECT_EQ(headZone->OnAttachItem(hat, headZone), nullptr);

    // The two zones have colliders of their own, which must go off together with the pet's.
    pet->SetColliderEnabled(false);
    EXPECT_FALSE(pet->mouthColl->enabled());
    EXPECT_FALSE(pet->headColl->enabled());
}

TEST_F(Pets, AnIllMessyFatPetIsRestoredSo) {
    auto row = PetRow();
    AnimalBItem* pet = Pet(row, static_cast<int>(Body::FatMess), true);
    JsonValue obj = JsonValue::MakeObject();
    pet->PackData(obj);
    // FatMess is saved as 3 and Normal as 0, so reordering BodyState would change the meaning of
    // saved pets.
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 3);
    EXPECT_EQ(obj.Find(AttributeName::INT_PARAM_1)->AsInt(), 1);

    std::string problems;
    std::shared_ptr<ItemArchiveData> record = BaseItem::UnpackData(obj, row, problems);
    ASSERT_TRUE(record);
    EXPECT_TRUE(problems.empty()) << problems;
    // Built by hand and not with Pet, which would make a fresh record in place of the unpacked
    // one.
    host::Object* root = MakeModel("Loaded");
    AddPetParts(*root);
    auto* loaded = root->addComponent<AnimalBItem>();
    loaded->Init(record);
    EXPECT_EQ(loaded->bodyState, Body::FatMess);
    EXPECT_TRUE(loaded->isIll);
    EXPECT_TRUE(Shown(EyeLook(loaded, "Ill")));
    // Fat and messy together use the messy part; the fat part stays hidden.
    EXPECT_TRUE(Shown(loaded->messTrans.get()));
    EXPECT_FALSE(Shown(loaded->fatTrans.get()));

    // A healthy, plain pet writes that too and keeps its model's own look.
    AnimalBItem* plain = Pet(PetRow("plainpet"));
    JsonValue plainObj = JsonValue::MakeObject();
    plain->PackData(plainObj);
    EXPECT_EQ(plainObj.Find(AttributeName::STATE)->AsInt(), 0);
    EXPECT_EQ(plainObj.Find(AttributeName::INT_PARAM_1)->AsInt(), 0);
    EXPECT_TRUE(plain->model->getComponent<host::SpriteRenderer>()->enabled());
}

}  // namespace
}  // namespace items_test
