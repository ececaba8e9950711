// The hand tools that work by touching a head: a moment on the head gives one change (a random other
// hairstyle, or no hair for the razors), the scissors' blades, the razors' buzz, and hairstyles the rows
// do not have.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/place/hair/HairToolItem.hpp"
#include "items/place/hair/RazorItem.hpp"
#include "items/place/hair/RopeRazorItem.hpp"
#include "items/place/hair/ScissorItem.hpp"
#include "tests/items/place/SalonFixture.hpp"

namespace salon_test {
namespace {

using S = ItemScriptTypeConst;

// Each test builds a tool from a row made here, sends it head contacts by calling its trigger
// handlers directly, steps time with Seconds, and then reads the character's hair, the sounds and
// the log. A head contact starts a wait of about 0.6 s and leaving the head cancels it, so the
// length of each Seconds call decides what a test proves. The blade and buzz tests instead hold
// the tool with TouchDown and look at its model frame by frame.
class HairContactTools : public SalonFixture {
  protected:
    std::shared_ptr<ItemData> ToolRow(const std::string& id, int scriptType, const std::string& hairIds) {
        auto row = Row(id);
        row->scriptType = scriptType;
        row->canDrag = true;
        row->scriptParams = hairIds;
        return row;
    }

    // The scissors' model with its two blades.
    host::Object* ScissorModel() {
        host::Object* root = world.createObject("Scissors");
        host::Object* model = world.createObject("Model", root);
        model->addComponent<host::BoxCollider>()->setTrigger(true);
        world.createObject("Left", model);
        world.createObject("Right", model);
        return root;
    }

    // Degrees in (-180, 180].
    static float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
};

TEST_F(HairContactTools, AMomentOnTheHeadGivesOneChangeAndLeavingTheHeadCancelsIt) {
    // The tool is made by a function so that it is built inside its own round, after that round's
    // character. With the list "1,2" and a head wearing 1, the result 2 is certain despite the
    // random pick, because the current style is left out. A hairAfter of 0 means no hair.
    struct Case {
        const char* what;
        std::function<BaseItem*()> make;
        int hairAfter;
        const char* sound;
    };
    const Case cases[] = {
        {"hair tool", [&] { return Build<HairToolItem>(ToolRow("hairtool", S::HAIR_TOOL, "2")); }, 2,
         "sound_explode"},
        {"scissors",
         [&] { return Build<ScissorItem>(ToolRow("scissors", S::SCISSOR, "1,2"), ScissorModel()); }, 2,
         "sound_explode"},
        {"razor", [&] { return Build<RazorItem>(ToolRow("razor", S::RAZOR, "")); }, 0, "sound_blink"},
        {"rope razor", [&] { return Build<RopeRazorItem>(ToolRow("roperazor", S::ROPE_RAZOR, "")); }, 0,
         "sound_blink"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterItem* character = Character();
        BaseItem* tool = c.make();
        // Two tools share each sound name, so the record is cleared here; otherwise the scissors'
        // check could pass on the sound the hair tool made a round earlier.
        ForgetSounds();

        // Taken away before the moment is over: nothing.
        tool->OnItemCompTriggerEnter(HeadContact(character));
        Seconds(0.5f);
        tool->OnItemCompTriggerExit(HeadContact(character));
        // Without the cancel, contact time would reach 1.0 s here and the hair would have changed.
        Seconds(0.5f);
        EXPECT_EQ(character->GetHairId(), 1);

        tool->OnItemCompTriggerEnter(HeadContact(character));
        // The two waits bracket the moment: nothing at 0.58 s, changed by 0.64 s. The first check
        // also shows that the new contact starts from zero, since the earlier 0.5 s carried over
        // would make 1.08 s.
        Seconds(0.58f);
        EXPECT_EQ(character->GetHairId(), 1);
        Seconds(0.06f);
        EXPECT_EQ(character->GetHairId(), c.hairAfter);
        EXPECT_TRUE(Played(c.sound));

        // Held on, it changes nothing more until it touches the head again.
        character->SetHair(1);
        // There was no exit, so the tool is still on the head. A tool that repeated itself would
        // have changed the hair back within this second.
        Seconds(1.0f);
        EXPECT_EQ(character->GetHairId(), 1);
    }
}

TEST_F(HairContactTools, OnlyACharactersHeadIsATargetAndASecondHeadWaits) {
    CharacterItem* first = Character({0.0f, 0.0f});
    CharacterItem* second = Character({3.0f, 0.0f});
    auto* tool = Build<HairToolItem>(ToolRow("hairtool", S::HAIR_TOOL, "2"));

    // A hand zone is no head.
    ItemComponentTrigger* hand = Zone(first, "Model/Body/LeftHand/UpperArm/LowerArm");
    ASSERT_NE(hand, nullptr);
    // The contact is put together by hand from the hand zone's own collider and trigger, so it
    // differs from a head contact only in the zone touched.
    tool->OnItemCompTriggerEnter(ColliderData(hand->object().getComponent<host::BoxCollider>(), hand));
    Seconds(1.0f);
    EXPECT_EQ(first->GetHairId(), 1);

    tool->OnItemCompTriggerEnter(HeadContact(first));
    Seconds(0.3f);
    // The second head arrives 0.3 s into the first one's wait. After 0.4 s more the first has had
    // 0.7 s and is changed; had the newcomer restarted the wait, the first would still wear 1, and
    // had it taken over the running wait, the second would wear 2.
    tool->OnItemCompTriggerEnter(HeadContact(second));
    Seconds(0.4f);
    EXPECT_EQ(first->GetHairId(), 2);
    EXPECT_EQ(second->GetHairId(), 1);
}

TEST_F(HairContactTools, TheRandomHairstyleDiffersFromTheCurrentOneWhereTheListAllows) {
    CharacterItem* character = Character();
    auto* only = Build<HairToolItem>(ToolRow("same", S::HAIR_TOOL, "1"));
    auto* pair = Build<ScissorItem>(ToolRow("pair", S::SCISSOR, "1,2"), ScissorModel());
    // The pick is random, so one round proves little: an even pick that ignored the current style
    // would pass a round half the time, but all 12 only once in 4096.
    for (int round = 0; round < 12; ++round) {
        // The scissors leave style 2 behind, so each round has to start again from 1.
        character->SetHair(1);
        ForgetSounds();
        only->OnItemCompTriggerEnter(HeadContact(character));
        Seconds(0.62f);
        // The one style is the current one: it is given again, with its sound.
        EXPECT_EQ(character->GetHairId(), 1);
        // The id is 1 before and after, so the sound is the only sign that the change took place.
        EXPECT_TRUE(Played("sound_explode"));
        // Leaving the head ends this contact, so that the touch in the next round counts as a new
        // one.
        only->OnItemCompTriggerExit(HeadContact(character));

        pair->OnItemCompTriggerEnter(HeadContact(character));
        Seconds(0.62f);
        EXPECT_EQ(character->GetHairId(), 2);
        pair->OnItemCompTriggerExit(HeadContact(character));
    }
}

TEST_F(HairContactTools, HairstylesTheRowsLackLeaveTheHairWithAWarning) {
    CharacterItem* character = Character();
    auto* unknown = Build<HairToolItem>(ToolRow("unknown", S::HAIR_TOOL, "7,x"));
    // The entry x is reported while the tool is being built, before any touch. The 7 stays in the
    // list and is only found to be missing when the tool tries to give it.
    EXPECT_EQ(log.count("物件unknown 参数不是数字：x"), 1);
    ForgetSounds();
    unknown->OnItemCompTriggerEnter(HeadContact(character));
    Seconds(0.7f);
    EXPECT_EQ(character->GetHairId(), 1);
    EXPECT_FALSE(Played("sound_explode"));
    EXPECT_EQ(log.count("的发型不存在：7"), 1);

    // No hairstyle configured at all: the warning, and no hair.
    auto* empty = Build<ScissorItem>(ToolRow("bare", S::SCISSOR, ""), ScissorModel());
    empty->OnItemCompTriggerEnter(HeadContact(character));
    Seconds(0.7f);
    // An empty list ends differently from an unknown style: the unknown 7 left style 1 in place,
    // while here the hair is gone.
    EXPECT_EQ(log.count("剪刀未配置可剪发型：bare"), 1);
    EXPECT_EQ(character->GetHairId(), 0);
}

TEST_F(HairContactTools, ScissorBladesCutWhileDraggedAndCloseOnRelease) {
    auto* scissors = Build<ScissorItem>(ToolRow("scissors", S::SCISSOR, "2"), ScissorModel());
    host::Object* left = scissors->object().find("Model/Left");
    host::Object* right = scissors->object().find("Model/Right");
    // ScissorModel gives the right blade no position, so this small depth offset comes from the
    // item's own setup.
    EXPECT_FLOAT_EQ(right->localPosition().z, 0.00001f);
    scissors->TouchDown(touch);
    ASSERT_TRUE(scissors->isDrag);
    std::set<int> seen;
    for (int frame = 0; frame < 30; ++frame) {
        world.step();
        // Rotations can read as 0 to 360, so a blade turned the other way by 20 degrees may show
        // as 340; Signed turns that into -20, which makes the two blades comparable.
        const float angle = Signed(left->localRotation());
        EXPECT_GE(angle, 0.0f);
        EXPECT_LE(angle, 20.0f + 1e-3f);
        EXPECT_NEAR(Signed(right->localRotation()), -angle, 1e-3f);
        // Adding 0.5 before the cast rounds to whole degrees: 19.7 is stored as 20.
        seen.insert(static_cast<int>(angle + 0.5f));
    }
    // Staying within 0 to 20 would also hold for blades that never move, so both a wide and a
    // nearly closed angle must have turned up.
    EXPECT_TRUE(seen.contains(20));
    EXPECT_TRUE(seen.contains(2));
    scissors->TouchUp(touch);
    world.step();
    EXPECT_NEAR(Signed(left->localRotation()), 0.0f, 1e-4f);
    EXPECT_NEAR(Signed(right->localRotation()), 0.0f, 1e-4f);
}

TEST_F(HairContactTools, RazorsBuzzWhileDraggedAndStillOnRelease) {
    auto* razor = Build<RazorItem>(ToolRow("razor", S::RAZOR, ""));
    host::Object* model = razor->model.get();
    // The rest position is copied before the drag starts, as the buzz moves this same model.
    const host::Vec3 rest = model->localPosition();
    razor->TouchDown(touch);
    bool moved = false;
    for (int frame = 0; frame < 20; ++frame) {
        world.step();
        const host::Vec3 at = model->localPosition();
        EXPECT_LE(std::abs(at.x - rest.x), 0.01f + 1e-6f);
        EXPECT_LE(std::abs(at.y - rest.y), 0.01f + 1e-6f);
        // A single frame may happen to leave the model at rest, so movement in any of the 20
        // frames is enough.
        moved = moved || at.x != rest.x || at.y != rest.y;
    }
    EXPECT_TRUE(moved);
    razor->TouchUp(touch);
    // No frame is stepped after the release: TouchUp itself has to put the model back.
    EXPECT_FLOAT_EQ(model->localPosition().x, rest.x);
    EXPECT_FLOAT_EQ(model->localPosition().y, rest.y);

    // A head with no hair still hears and sees the razor.
    CharacterItem* bald = Character({}, 0);
    ForgetSounds();
    razor->OnItemCompTriggerEnter(HeadContact(bald));
    Seconds(0.7f);
    EXPECT_TRUE(Played("sound_blink"));
}

}  // namespace
}  // namespace salon_test
