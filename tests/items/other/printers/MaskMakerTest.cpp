// The mask maker: option buttons step through their pictures, the confirm button makes a mask of the chosen
// parts up to the limit and the belt carries it out after the lamp; the choice is kept; a machine with too
// few options or belt lines still works. The mask: its parts' pictures and places, kept in its record.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "core/base/ClientConfig.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/printers/ComponentMaskItem.hpp"
#include "items/other/printers/MaskMakerItem.hpp"
#include "tests/core/client/CoreTestKit.hpp"
#include "tests/items/other/printers/PrintersFixture.hpp"

namespace items_test {
namespace {

// Sets up a mask machine with a chosen number of option buttons and belt lines, taps it and runs
// time forward to follow a mask from the chosen parts to the end of the belt. MakeMaker builds the
// machine and the create hook supplies the mask when confirm is pressed; MadeMask then finds it as
// the machine's first child. Masks can also be built directly with MakeMask, which lets a test
// give them picture numbers the options can't reach. The saved choice and the mask's parts both
// travel as lists of whole numbers in the item records.
class MaskMaker : public PrintersFixture {
  protected:
    void SetUp() override {
        PrintersFixture::SetUp();
        maskRow = MakeableRow("mask");
        maskRow->scriptType = ItemScriptTypeConst::COMPONENT_MASK;
        // The requested position is ignored, so where a mask stands comes from the machine.
        // MakeMask leaves out Add so that tests can also build masks on their own; the hook adds
        // it.
        scene.create = [this](const std::string& id, host::Vec2 at, int) -> BaseItem* {
            if (id != "mask") return nullptr;
            return Add(MakeMask(Record(maskRow)));
        };
    }

    // A mask whose four parts have 8, 4, 8 and 8 pictures.
    ComponentMaskItem* MakeMask(std::shared_ptr<ItemArchiveData> record) {
        host::Object* root = MakeModel("Mask");
        host::Object* modelObj = root->findChild("Model");
        // The first of the four parts is the model itself, and Component1 to Component3 are parts
        // 1 to 3 when counted from zero.
        Pictures(modelObj, "face", 8);
        for (int k = 1; k <= 3; ++k) {
            // The start height of 0.3 differs from the heights the tests expect for placed parts,
            // so a part that was never placed can be told apart.
            host::Object* part = Child(modelObj, "Component" + std::to_string(k), {0.3f, 0.3f});
            part->addComponent<host::SpriteRenderer>();
            Pictures(part, "part" + std::to_string(k) + "_", k == 1 ? 4 : 8);
        }
        auto* mask = root->addComponent<ComponentMaskItem>();
        mask->Init(std::move(record));
        return mask;
    }

    // A machine of `options` option buttons with 3 pictures each and a belt of `lines` lines 1 apart.
    MaskMakerItem* MakeMaker(int options, int lines, std::optional<std::vector<int>> saved = {}) {
        ModelSpec spec;
        spec.back = true;
        host::Object* root = MakeModel("MaskMaker", spec);
        host::Object* modelObj = root->findChild("Model");
        host::Object* belt = Child(modelObj->findChild("Back"), "Conveyor");
        for (int i = 0; i < lines; ++i)
            Child(belt, "Line" + std::to_string(i), {static_cast<float>(i), 0.0f});
        host::Object* btns = Child(modelObj, "Btns");
        // A test may build several machines; without this the list would still begin with the
        // buttons of an earlier one.
        optionBtns.clear();
        for (int i = 0; i < options; ++i) {
            // Buttons stand 1 apart and are 0.4 wide, so a tap at the centre of one can't land on
            // its neighbour.
            host::Object* btn = Button(btns, "Option" + std::to_string(i), {-4.0f + i, -2.0f});
            Pictures(btn, "option" + std::to_string(i) + "_", 3);
            Child(btn, "Icon")->addComponent<host::SpriteRenderer>();
            optionBtns.push_back(btn);
        }
        confirm = Button(modelObj, "BtnConfirm", {2.0f, -2.0f});
        host::Object* lampObj = Child(modelObj, "Lamp");
        lampObj->addComponent<host::SpriteRenderer>();
        lamp = Frames(lampObj, 4);
        Child(modelObj, "CreatePoint", {0.5f, 1.0f});
        auto row = Row("maskmaker");
        row->scriptType = ItemScriptTypeConst::MASK_MAKER;
        row->createIds = std::vector<std::string>{"mask"};
        row->createAmount = 1;
        auto record = Record(row);
        // Init reads the choice from the record, so it goes in first. An empty optional stands for
        // a machine with no saved choice.
        record->intList = std::move(saved);
        auto* maker = root->addComponent<MaskMakerItem>();
        maker->Init(record);
        return Add(maker);
    }

    // Gives null when the machine holds nothing or when its first child is not a mask.
    ComponentMaskItem* MadeMask(MaskMakerItem* maker) const {
        return maker->childItems.empty() ? nullptr
                                         : dynamic_cast<ComponentMaskItem*>(maker->childItems.front().get());
    }

    std::shared_ptr<ItemData> maskRow;
    std::vector<host::Object*> optionBtns;
    host::Object* confirm = nullptr;
    FrameAnimation* lamp = nullptr;
};

TEST_F(MaskMaker, OptionsStepRoundTheirPicturesAndTheMaskTakesTheChosenParts) {
    MaskMakerItem* maker = MakeMaker(4, 4);
    for (int press = 0; press < 2; ++press) Tap(maker, optionBtns[1]);
    Tap(maker, optionBtns[2]);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    EXPECT_EQ(maker->optionIndexs, (std::vector<int>{0, 2, 1, 0}));
    EXPECT_EQ(ShownSprite(optionBtns[1]->findChild("Icon")), "option1_2");
    // On its last picture an option goes back to the first.
    Tap(maker, optionBtns[1]);
    EXPECT_EQ(maker->optionIndexs[1], 0);
    // Four presses over three pictures go 1, 2, 0, 1, so the option ends on 1.
    for (int press = 0; press < 4; ++press) Tap(maker, optionBtns[3]);
    EXPECT_EQ(maker->optionIndexs, (std::vector<int>{0, 0, 1, 1}));

    Tap(maker, confirm);
    ComponentMaskItem* mask = MadeMask(maker);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(maker->anim, MaskMakerItem::Anim::Running);
    // Each option's number becomes the picture number of the part in the same position: option 3
    // is on 1, so part 3 shows "part3_1".
    EXPECT_EQ(mask->componentIds, (std::array<int, 4>{0, 0, 1, 1}));
    EXPECT_EQ(ShownSprite(mask->model.get()), "face0");
    EXPECT_EQ(ShownSprite(mask->parts[3].trans.get()), "part3_1");
    // A part's height depends on its picture: picture 1 moves these two parts away from their
    // start height of 0.3.
    EXPECT_FLOAT_EQ(mask->parts[2].trans->localPosition().y, -0.58f);
    EXPECT_FLOAT_EQ(mask->parts[3].trans->localPosition().y, 1.0f);

    JsonValue packed = JsonValue::MakeObject();
    maker->PackData(packed);
    EXPECT_EQ(packed.Find(AttributeName::INT_LIST)->StringValue(), "0,0,1,1");
}

TEST_F(MaskMaker, TheLampBlinksThreeSecondsThenTheBeltCarriesTheMaskOutAndPressesWaitForTheRun) {
    MaskMakerItem* maker = MakeMaker(4, 4);
    Tap(maker, confirm);
    ComponentMaskItem* mask = MadeMask(maker);
    ASSERT_NE(mask, nullptr);
    // Taken before any frame runs, as the reference for both the wait and the ride.
    const float startX = mask->object().localPosition().x;
    Frames(2);
    EXPECT_TRUE(lamp->isPlaying);
    // The machine is still running, so the press is dropped and the option stays on 0.
    Tap(maker, optionBtns[0]);
    EXPECT_EQ(maker->optionIndexs[0], 0);
    // About 3 s after confirm the lamp has stopped but the mask has not moved: the belt stage
    // follows the lamp stage and does not overlap it.
    Seconds(3.0f);
    EXPECT_FALSE(lamp->isPlaying);
    EXPECT_FLOAT_EQ(mask->object().localPosition().x, startX);
    Seconds(3.1f);
    EXPECT_EQ(maker->anim, MaskMakerItem::Anim::None);
    // Three quarters of the 3-unit belt.
    EXPECT_NEAR(mask->object().localPosition().x, startX + 2.25f, 1e-4f);
    EXPECT_FLOAT_EQ(maker->belt.lines[0]->localPosition().x, 2.25f);
    EXPECT_FLOAT_EQ(maker->belt.lines[1]->localPosition().x, 0.25f);
}

TEST_F(MaskMaker, AtTheLimitConfirmOnlySoundsTheErrorAndTheBeltStopsItemsAt4Point7) {
    MaskMakerItem* maker = MakeMaker(4, 4);
    Tap(maker, confirm);
    // Moved while the lamp still blinks, so the belt starts from here. The full ride would end at
    // 4 + 2.25 = 6.25, well past the stop at 4.7.
    MadeMask(maker)->object().setLocalX(4.0f);
    // 6.1 s covers both the lamp stage and the belt stage, about 3 s each.
    Seconds(6.1f);
    EXPECT_FLOAT_EQ(MadeMask(maker)->object().localPosition().x, 4.7f);
    // The mask that rode the belt is still the machine's child and fills the limit of 1, so no run
    // starts.
    Tap(maker, confirm);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::ERROR));
    EXPECT_EQ(maker->anim, MaskMakerItem::Anim::None);
    EXPECT_EQ(maker->childItems.size(), 1u);
}

TEST_F(MaskMaker, ASavedChoiceComesBackOnlyWhenTheOptionCountStillMatches) {
    // A list of the wrong length is dropped whole, even if its numbers are valid. In a list of the
    // right length each number is judged alone: 7 and -1 become 0 while 1 and 2 stay.
    const struct {
        std::optional<std::vector<int>> saved;
        std::vector<int> expected;
    } cases[] = {
        {std::vector<int>{2, 1, 0, 2}, {2, 1, 0, 2}},
        {std::vector<int>{2, 1, 0}, {0, 0, 0, 0}},
        {std::nullopt, {0, 0, 0, 0}},
        // A picture past an option's last shows the first.
        {std::vector<int>{7, 1, -1, 2}, {0, 1, 0, 2}},
    };
    for (const auto& c : cases) {
        MaskMakerItem* maker = MakeMaker(4, 4, c.saved);
        EXPECT_EQ(maker->optionIndexs, c.expected);
        // The button's icon has to match the restored number without any press.
        EXPECT_EQ(ShownSprite(optionBtns[0]->findChild("Icon")), "option0_" + std::to_string(c.expected[0]));
    }
}

TEST_F(MaskMaker, TooFewOptionsOrASingleBeltLineAreLoggedAndStillMakeAMask) {
    const bool wasShown = ClientConfig::showLog;
    // Both messages are written while the machine is being built, so logging goes on before
    // MakeMaker. The old setting is put back before the first assertion that could end the test
    // early.
    ClientConfig::showLog = true;
    coretest::LogCapture log;
    MaskMakerItem* maker = MakeMaker(2, 1);
    ClientConfig::showLog = wasShown;
    EXPECT_EQ(log.count("面具机的选项少于四个"), 1);
    EXPECT_EQ(log.count("面具机缺少传送带条"), 1);
    Tap(maker, optionBtns[1]);
    Tap(maker, confirm);
    ComponentMaskItem* mask = MadeMask(maker);
    ASSERT_NE(mask, nullptr);
    // The parts without an option take their first picture.
    EXPECT_EQ(mask->componentIds, (std::array<int, 4>{0, 1, 0, 0}));
    const float startX = mask->object().localPosition().x;
    Seconds(6.1f);
    EXPECT_EQ(maker->anim, MaskMakerItem::Anim::None);
    // Belt length is the distance from the first line to the last, 3 for four lines and 0 for one.
    // The run still goes through its stages and ends, but carries the mask nowhere.
    EXPECT_FLOAT_EQ(mask->object().localPosition().x, startX);
}

TEST_F(MaskMaker, AMaskKeepsItsPicturesOverAReloadAndAPartPastItsPlacesStaysPut) {
    ComponentMaskItem* made = MakeMask(Record(maskRow));
    // Called directly because the options here stop at picture 2, while this test needs 6 and 9.
    made->InitMask(3, 2, 6, 9);
    EXPECT_FLOAT_EQ(made->parts[1].trans->localPosition().y, 0.732f);
    EXPECT_FLOAT_EQ(made->parts[2].trans->localPosition().y, 0.08f);
    // Part 4 has six places and eight pictures: picture 9 is neither.
    EXPECT_FLOAT_EQ(made->parts[3].trans->localPosition().y, 0.3f);
    EXPECT_EQ(ShownSprite(made->parts[3].trans.get()), "");
    JsonValue packed = JsonValue::MakeObject();
    made->PackData(packed);
    // The 9 is saved as given although it shows no picture, so a reload brings back the same four
    // numbers.
    EXPECT_EQ(packed.Find(AttributeName::INT_LIST)->StringValue(), "3,2,6,9");

    std::string problems;
    auto record = BaseItem::UnpackData(packed, maskRow, problems);
    // The record pointer is copied, so the test and this mask share one record.
    ComponentMaskItem* restored = MakeMask(record);
    restored->ResetState();
    EXPECT_EQ(restored->componentIds, (std::array<int, 4>{3, 2, 6, 9}));
    EXPECT_EQ(ShownSprite(restored->model.get()), "face3");
    EXPECT_EQ(ShownSprite(restored->parts[2].trans.get()), "part2_6");

    // Changes the shared record after the checks on the restored mask. The next mask finds two
    // numbers where four are needed and falls back to all zeros instead of keeping 1 and 2.
    record->intList = std::vector<int>{1, 2};
    EXPECT_EQ(MakeMask(record)->componentIds, (std::array<int, 4>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace items_test
