// The tools that work at a head from a distance: the dryers blow at the front-most head in their box and
// stop when it leaves or they are put down; the dye blends the hair into its colour over 3 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/PathConst.hpp"
#include "host/anim/particle_system.hpp"
#include "items/place/hair/HairDryerItem.hpp"
#include "items/place/hair/HairDyeItem.hpp"
#include "items/place/hair/RopeHairDryerItem.hpp"
#include "items/place/pet/AnimalBItem.hpp"
#include "tests/items/place/SalonFixture.hpp"

namespace salon_test {
namespace {

using S = ItemScriptTypeConst;

class HairDistanceTools : public SalonFixture {
  protected:
    // A dragged tool whose box covers the head of a character standing at the origin.
    template <class T>
    T* HeldTool(const std::string& id, int scriptType, host::Vec2 at) {
        auto row = Row(id);
        row->scriptType = scriptType;
        row->canDrag = true;
        row->canFlip = false;
        row->color = Color32{250, 0, 100, 255};
        host::Object* root = world.createObject(id);
        root->setPosition({at.x, at.y, 0.0f});
        world.createObject("Model", root)->addComponent<host::BoxCollider>()->setTrigger(true);
        T* tool = Build<T>(row, root);
        touch.curPos = at;
        tool->TouchDown(touch);
        return tool;
    }

    static void MoveTo(BaseItem* item, float x, float z = 0.0f) { item->object().setPosition({x, 0.0f, z}); }
};

TEST_F(HairDistanceTools, DryersBlowAtTheFrontMostHeadAndStopWhenItLeavesOrTheyArePutDown) {
    for (int rope = 0; rope < 2; ++rope) {
        SCOPED_TRACE(rope ? "rope dryer" : "dryer");
        CharacterItem* back = Character();
        CharacterItem* front = Character();
        MoveTo(front, 0.4f, -0.1f);
        BaseItem* dryer = rope ? static_cast<BaseItem*>(HeldTool<RopeHairDryerItem>(
                                     "ropedryer", S::ROPE_HAIR_DRYER, {1.6f, 1.39f}))
                               : HeldTool<HairDryerItem>("dryer", S::HAIR_DRYER, {1.6f, 1.39f});
        world.step();
        EXPECT_TRUE(front->isPlayBlowHairAnim);
        EXPECT_FALSE(back->isPlayBlowHairAnim);

        // The front one walks away: the dryer turns to the other head in the same frame.
        MoveTo(front, 20.0f);
        world.step();
        EXPECT_FALSE(front->isPlayBlowHairAnim);
        EXPECT_TRUE(back->isPlayBlowHairAnim);

        // No head in the box: the flutter stops at once; put down, nothing blows.
        MoveTo(back, -20.0f);
        world.step();
        EXPECT_FALSE(back->isPlayBlowHairAnim);
        MoveTo(back, 0.0f);
        world.step();
        EXPECT_TRUE(back->isPlayBlowHairAnim);
        dryer->TouchUp(touch);
        EXPECT_FALSE(back->isPlayBlowHairAnim);
        world.step();
        EXPECT_FALSE(back->isPlayBlowHairAnim);
        MoveTo(back, -40.0f);
        MoveTo(front, -40.0f);
    }
}

TEST_F(HairDistanceTools, DryersRuffleAPetOnlyWhenNoHeadIsInReach) {
    auto row = Row("pet");
    row->scriptType = S::ANIMAL_B;
    host::Object* root = world.createObject("pet");
    root->setPosition({0.0f, 2.35f, -0.2f});
    host::Object* model = world.createObject("Model", root);
    model->setLayer(9);
    model->addComponent<host::BoxCollider>()->setSize({1.0f, 1.0f});
    auto* pet = Build<AnimalBItem>(row, root);
    CharacterItem* character = Character();
    BaseItem* dryer = HeldTool<HairDryerItem>("dryer", S::HAIR_DRYER, {1.6f, 1.39f});

    // The pet stands in front of the character's head: the head wins.
    world.step();
    EXPECT_TRUE(character->isPlayBlowHairAnim);
    EXPECT_FALSE(pet->isPlayBlowHairAnim);

    // The character walks away: the dryer turns to the pet in the same frame.
    MoveTo(character, 20.0f);
    world.step();
    EXPECT_FALSE(character->isPlayBlowHairAnim);
    EXPECT_TRUE(pet->isPlayBlowHairAnim);

    dryer->TouchUp(touch);
    EXPECT_FALSE(pet->isPlayBlowHairAnim);
}

TEST_F(HairDistanceTools, DyeBlendsTheHairIntoItsColourAndGoesOnFromWhereItStopped) {
    CharacterItem* character = Character();
    character->SetHairColor({90, 40, 10, 255});
    auto* dye = HeldTool<HairDyeItem>("dye", S::HAIR_DYE, {1.5f, 1.23f});
    Frames(75);
    const Color32 half = character->GetHairColor();
    EXPECT_NEAR(half.r, 170, 2);
    EXPECT_NEAR(half.g, 20, 2);
    EXPECT_NEAR(half.b, 55, 2);

    // Away from the head, the colour stays where it got to.
    MoveTo(character, 20.0f);
    Frames(20);
    EXPECT_EQ(character->GetHairColor(), half);

    // Back at the head it blends for another 3 s from there.
    MoveTo(character, 0.0f);
    Frames(75);
    const Color32 more = character->GetHairColor();
    EXPECT_GT(more.r, half.r);
    EXPECT_LT(more.r, 250);
    Frames(80);
    EXPECT_EQ(character->GetHairColor(), (Color32{250, 0, 100, 255}));
    dye->TouchUp(touch);
    EXPECT_FALSE(dye->targetItem);
}

TEST_F(HairDistanceTools, TheDyesSprayStartsInColoursBetweenItsOwnAndWhite) {
    const std::string spray = std::string(PathConst::EFFECT) + "efc_spray";
    items_test::SoundsAndPool::Register(spray);
    auto row = Row("dye");
    row->scriptType = S::HAIR_DYE;
    row->canDrag = true;
    row->dragEfc = "efc_spray";
    row->color = Color32{250, 0, 100, 255};
    host::Object* root = world.createObject("Dye");
    world.createObject("DragEfc", world.createObject("Model", root));
    root->findChild("Model")->addComponent<host::BoxCollider>()->setTrigger(true);
    auto* dye = Build<HairDyeItem>(row, root);
    dye->TouchDown(touch);
    host::Transform* efc = dye->dragEfc.get();
    ASSERT_NE(efc, nullptr);
    auto* particles = efc->getComponent<host::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->settings().startColorA.toColor32(), (host::Color32{250, 0, 100, 255}));
    EXPECT_EQ(particles->settings().startColorB.toColor32(), (host::Color32{255, 255, 255, 255}));
}

TEST_F(HairDistanceTools, CordedToolsFlyBackToTheirHolderWhenLetGo) {
    host::Object* hook = world.createObject("Hook");
    hook->setPosition({5.0f, 3.0f, 0.0f});
    host::Object* hookModel = world.createObject("Model", hook);
    hookModel->addComponent<host::BoxCollider>()->setTrigger(true);
    world.createObject("Point", world.createObject("Platform", hookModel));
    BaseItem* holder = Build<BaseItem>(Row("hook"), hook);

    auto* dryer = HeldTool<RopeHairDryerItem>("ropedryer", S::ROPE_HAIR_DRYER, {1.6f, 1.39f});
    dryer->itemData()->scriptParams = "hook";
    dryer->TouchUp(touch);
    dryer->ResetState();
    ASSERT_EQ(dryer->parentItem.get(), holder);

    touch.curPos = {0.0f, 1.0f};
    dryer->TouchDown(touch);
    EXPECT_FALSE(dryer->parentItem);
    Frames(10);
    dryer->TouchUp(touch);
    Frames(60);
    EXPECT_EQ(dryer->parentItem.get(), holder);
    EXPECT_NEAR(dryer->object().localPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(dryer->object().localPosition().y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace salon_test
