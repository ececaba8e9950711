// The pill conveyor: a button puts its pill on the belt up to the limit, the belt runs 4 s carrying what
// lies on it towards its end, and the icons follow the pills on the belt.
#include <gtest/gtest.h>

#include "core/constants/AudioConst.hpp"
#include "items/medical/pharmacy/MedicineConveyorItem.hpp"
#include "tests/items/medical/MedicalFixture.hpp"

namespace items_test {
namespace {

class MedicineConveyor : public MedicalFixture {
  protected:
    void SetUp() override {
        MedicalFixture::SetUp();
        MakeableRow("pilla");
        MakeableRow("pillb");
        ModelSpec spec;
        spec.back = true;
        host::Object* root = MakeModel("Conveyor", spec);
        host::Object* modelObj = root->findChild("Model");
        host::Object* belt = Child(modelObj->findChild("Back"), "Conveyor");
        for (int i = 0; i < 3; ++i)
            slats.push_back(Child(belt, "Line" + std::to_string(i), {i * 1.0f, 0.0f}));
        const char* ids[] = {"pilla", "pillb", "nosuchpill"};
        for (int i = 0; i < 3; ++i) {
            buttons[i] = Button(modelObj, "Btn" + std::to_string(i + 1), {-3.0f + i, -1.0f});
            icons[i] = Child(Child(modelObj, std::to_string(i + 1)), ids[i]);
        }
        Child(modelObj, "CreatePoint", {0.0f, 0.5f});
        auto row = Row("conveyor");
        row->scriptType = 136;
        row->createAmount = 2;
        conveyor = Add(Build<MedicineConveyorItem>(root, row));
        Frames(1);
    }

    void Press(int button) {
        ForgetSounds();
        const host::Vec3 at = buttons[button]->position();
        touch.curPos = {at.x, at.y};
        conveyor->TouchDown(touch);
        conveyor->TouchUp(touch);
    }
    int OnBelt(const std::string& id) const {
        int count = 0;
        for (const auto& child : conveyor->childItems) count += child && child->ConfigId() == id ? 1 : 0;
        return count;
    }

    MedicineConveyorItem* conveyor = nullptr;
    std::vector<host::Object*> slats;
    host::Object* buttons[3] = {};
    host::Object* icons[3] = {};
};

TEST_F(MedicineConveyor, APressPutsOnePillOnTheBeltAndASecondDuringTheRunOnlySoundsTheError) {
    Press(0);
    EXPECT_EQ(OnBelt("pilla"), 1);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::ERROR));
    EXPECT_EQ(conveyor->anim, MedicineConveyorItem::Anim::Running);
    Press(1);
    EXPECT_EQ(OnBelt("pillb"), 0);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::ERROR));
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::BTN_1));

    BaseItem* pill = conveyor->childItems.front().get();
    const float startX = pill->object().localPosition().x;
    Seconds(1.0f);
    EXPECT_NEAR(slats[0]->localPosition().x, 0.5f, 0.03f);
    // The last slat has run past the end and wrapped to the start.
    EXPECT_NEAR(slats[2]->localPosition().x, 0.5f, 0.03f);
    Seconds(3.1f);
    EXPECT_EQ(conveyor->anim, MedicineConveyorItem::Anim::Static);
    EXPECT_NEAR(pill->object().localPosition().x, std::min(startX + 2.0f, 3.27f), 0.03f);
}

TEST_F(MedicineConveyor, TheLimitHidesTheIconAndTakingAPillOffBringsItBackAtOnce) {
    for (int made = 1; made <= 2; ++made) {
        Press(0);
        EXPECT_EQ(OnBelt("pilla"), made);
        Seconds(4.1f);
    }
    EXPECT_FALSE(icons[0]->activeSelf());
    EXPECT_TRUE(icons[1]->activeSelf());
    Press(0);
    EXPECT_EQ(OnBelt("pilla"), 2);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::ERROR));

    conveyor->ReleaseAttachItem(conveyor->childItems.front().get());
    EXPECT_TRUE(icons[0]->activeSelf());
    Press(0);
    EXPECT_EQ(OnBelt("pilla"), 2);
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::ERROR));
}

TEST_F(MedicineConveyor, APillThatCannotBeMadeIsIgnoredAndItemsPileUpAtTheBeltsEnd) {
    Press(2);
    EXPECT_EQ(conveyor->anim, MedicineConveyorItem::Anim::Static);
    EXPECT_TRUE(conveyor->childItems.empty());

    BaseItem* lying = Add(MakePlain("Lying", Row("lying")));
    ASSERT_TRUE(conveyor->AttachItem(lying, DepthType::Back, BaseItem::AttachType::Place, false));
    lying->object().setLocalX(3.0f);
    Press(1);
    Seconds(4.1f);
    EXPECT_FLOAT_EQ(lying->object().localPosition().x, 3.27f);
}

}  // namespace
}  // namespace items_test
