/*
 * Tests the age gate in front of the promo list by typing a year of birth on its number keys.
 * OpenGate starts at the title and asks the controller for the gate, Press clicks keys by name,
 * and Slots shows the four digits as text. The fourth digit starts the check by itself. The
 * outcome is read from the controller: the gate disappears either way, and promoView exists only
 * after a pass.
 */
#include "views/ValidationView.hpp"

#include <string>

#include "core/constants/TextConst.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "tests/views/promo/PromoControllerFixture.hpp"
#include "views/gate/GateSettings.hpp"

namespace viewtest {
namespace {

// The clock is fixed to this year, so the ages worked out here do not change as real time passes.
constexpr int kThisYear = 2026;

class ValidationViewTest : public promotest::PromoControllerFixture {
  protected:
    void SetUp() override {
        PromoControllerFixture::SetUp();
        // The override is given the address of now_, a member, so the time lives as long as the
        // test object does.
        host::device::setLocalTimeOverride(&now_);
        TextConst::TEXT_3 = "Year of birth?";
        TextConst::TEXT_4 = "Not kept.";
    }

    // On the title screen with the gate opened in front of the list.
    void OpenGate() {
        StartAtTitle();
        clr_->OCValidationView(true, false, ValidationView::PROMO_VIEW_TYPE);
        ASSERT_TRUE(FramesUntil([&] { return clr_->validationView && clr_->validationView->IsOpen(); }));
    }
    ValidationView& Gate() { return *clr_->validationView; }
    void Press(const std::string& keys) {
        // Each character is the name of a key under Nums; X is the delete key.
        for (char key : keys) Click(Gate().GetChild("Nums/" + std::string(1, key)));
    }
    std::string Slots() {
        std::string shown;
        // An empty slot becomes an underscore, so position shows as well: "19" typed reads "19__".
        for (const auto& slot : Gate().numTxts) shown += slot->text().empty() ? "_" : slot->text();
        return shown;
    }
    static std::string Text(host::Transform* holder) {
        return holder->getComponent<host::ui::Text>()->text();
    }

    host::device::LocalTime now_{kThisYear, 6, 1, 12, 0, 0};
};

TEST_F(ValidationViewTest, OpensWithItsTextsAndEmptySlots) {
    OpenGate();
    EXPECT_EQ(Text(Gate().GetChild("TxtVerify")), "Year of birth?");
    EXPECT_EQ(Text(Gate().GetChild("TxtTips")), "Not kept.");
    EXPECT_EQ(Slots(), "____");
    EXPECT_FALSE(Gate().GetChild("Mask")->activeSelf());
}

TEST_F(ValidationViewTest, DeleteFirstDoesNothingAndDeleteAfterTwoDigitsEmptiesTheSecond) {
    OpenGate();
    Press("X");
    EXPECT_EQ(Slots(), "____");
    // The earlier X must not have moved the entry below its first slot: 1 and 9 fill two slots, X
    // empties the second, and the next 9 goes into that same slot.
    Press("19X");
    EXPECT_EQ(Slots(), "1___");
    Press("9");
    EXPECT_EQ(Slots(), "19__");
    EXPECT_FALSE(Gate().entry.checking);
}

TEST_F(ValidationViewTest, APassedCheckOpensTheListHalfASecondLaterAndTheGateGoes) {
    OpenGate();
    Press("1980");
    EXPECT_TRUE(Gate().GetChild("Mask")->activeSelf());
    // Keys after the check has started change nothing.
    Press("77X7");
    EXPECT_EQ(Slots(), "1980");
    // Four means past the last slot. The X pressed during the check has not moved it back.
    EXPECT_EQ(Gate().entry.curNumIndex, 4);
    // At sixty frames a second, 25 frames fall short of half a second, so nothing may have changed
    // yet. The wait below allows 15 more, ending at 40.
    Frames(25);
    EXPECT_TRUE(clr_->validationView);
    EXPECT_FALSE(clr_->promoView);
    ASSERT_TRUE(FramesUntil([&] { return !clr_->validationView; }, 15));
    ASSERT_TRUE(clr_->promoView);
    ASSERT_TRUE(FramesUntil([&] { return clr_->promoView->IsOpen(); }));
}

TEST_F(ValidationViewTest, AFailedCheckShakesThePanelAndTheGateGoesAfterOnePointTwoSeconds) {
    OpenGate();
    host::Transform* icon = Gate().GetChild("Icon");
    const host::Vec2 start = host::ui::rectOf(*icon)->anchoredPosition();
    Press("2020");
    float farthestRight = 0.0f;
    float farthestLeft = 0.0f;
    // The gate must stay for these 48 frames, or 0.8 seconds, while the largest swing to each side
    // is collected. The later wait of up to 30 frames reaches 78, just past the 72 that make 1.2
    // seconds.
    for (int i = 0; i < 48; ++i) {
        Frame();
        ASSERT_TRUE(clr_->validationView) << "frame " << i;
        const float offset = host::ui::rectOf(*icon)->anchoredPosition().x - start.x;
        farthestRight = std::max(farthestRight, offset);
        farthestLeft = std::min(farthestLeft, offset);
        EXPECT_FLOAT_EQ(host::ui::rectOf(*icon)->anchoredPosition().y, start.y);
    }
    EXPECT_NEAR(farthestRight, ValidationView::SHAKE_DISTANCE, 1.0f);
    EXPECT_NEAR(farthestLeft, -ValidationView::SHAKE_DISTANCE, 1.0f);
    ASSERT_TRUE(FramesUntil([&] { return !clr_->validationView; }, 30));
    EXPECT_FALSE(clr_->promoView);
}

TEST_F(ValidationViewTest, AgesJustInsideTheBoundsPassAndJustOutsideFail) {
    const GateAgeRange range = GateSettings::ageRange;
    struct Case {
        int year;
        bool passes;
    };
    // A birth year of this year minus the lowest age passes and one year later is too young; minus
    // the highest passes and one year earlier is too old. Next year gives an age of -1, and year 0
    // an age of 2026.
    const Case cases[] = {{kThisYear - range.lowest, true},
                          {kThisYear - range.highest, true},
                          {kThisYear - range.lowest + 1, false},
                          {kThisYear - range.highest - 1, false},
                          {kThisYear + 1, false},
                          {0, false}};
    OpenGate();
    for (const Case& c : cases) {
        // The gate goes after every check, so each case asks for it again.
        clr_->OCValidationView(true, false, ValidationView::PROMO_VIEW_TYPE);
        ASSERT_TRUE(FramesUntil([&] { return clr_->validationView && clr_->validationView->IsOpen(); }));
        char year[8];
        // Padding turns 0 into "0000". A single digit would leave three slots empty, and the check
        // would never start.
        std::snprintf(year, sizeof year, "%04d", c.year);
        Press(year);
        ASSERT_TRUE(FramesUntil([&] { return !clr_->validationView; }, 120)) << year;
        EXPECT_EQ(static_cast<bool>(clr_->promoView), c.passes) << year;
        // A list left open by a passing case would make the next failing one look like a pass.
        clr_->OCPromoView(false, true);
    }
}

TEST_F(ValidationViewTest, TheCloseButtonDestroysTheGateAndOpensNothing) {
    OpenGate();
    host::Object* close = Gate().GetChild("BtnClose");
    Pointer(close, host::ui::PointerEventKind::Down);
    Frames(12);
    EXPECT_FLOAT_EQ(close->localScale().x, ValidationView::BTN_CLOSE_PRESSED);
    Pointer(close, host::ui::PointerEventKind::Up);
    Click(close);
    EXPECT_FALSE(clr_->validationView);
    // Longer than the half second between a passed check and the list, so a list opening late
    // would be noticed.
    Frames(40);
    EXPECT_FALSE(clr_->promoView);
}

}  // namespace
}  // namespace viewtest
