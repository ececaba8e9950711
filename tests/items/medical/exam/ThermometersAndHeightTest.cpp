// The digital thermometer on a character's zones and a pet, the liquid thermometer's wobble, the height
// meter's head and number, and what each of them saves.
#include <gtest/gtest.h>

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/ColliderData.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/medical/exam/HeightMachineItem.hpp"
#include "items/medical/exam/ThermometerBItem.hpp"
#include "items/medical/exam/ThermometerItem.hpp"
#include "tests/items/medical/MedicalFixture.hpp"

namespace items_test {
namespace {

using Zone = ItemComponentTrigger::Type;

// Checks three measuring tools through their handlers and then through a round trip of their saved
// data. Each maker builds the model with the children its item looks for, and initialises the item
// from a new record or from one passed in. A test can thus pack an item, unpack the result into a
// record and build a second item from it. Time moves through Frames and Seconds, and displays are
// compared by the names of their digit sprites.
class ExamTools : public MedicalFixture {
  protected:
    // A digit display "Num" with children "0" .. places-1 on a model with digit sprites.
    host::Object* NumberedModel(const std::string& name, int places) {
        host::Object* root = MakeModel(name);
        host::Object* modelObj = root->findChild("Model");
        Digits(modelObj);
        host::Object* num = Child(modelObj, "Num");
        for (int i = 0; i < places; ++i) Child(num, std::to_string(i))->addComponent<host::SpriteRenderer>();
        return root;
    }
    // The number of places must not exceed what NumberedModel built, since each child is used
    // without a check. A place with no sprite yet reads "?".
    static std::string Shown(const BaseItem* item, int places) {
        const host::Transform* num = item->model->findChild("Num");
        std::string text;
        for (int i = 0; i < places; ++i) {
            const auto* renderer = num->findChild(std::to_string(i))->getComponent<host::SpriteRenderer>();
            text += renderer->sprite() ? renderer->sprite()->name() : "?";
        }
        return text;
    }

    std::shared_ptr<ItemData> TypedRow(const std::string& id, int scriptType) {
        auto row = Row(id);
        row->scriptType = scriptType;
        return row;
    }

    ThermometerItem* Thermometer(std::shared_ptr<ItemArchiveData> record = nullptr) {
        auto* made = NumberedModel("Thermometer", 2)->addComponent<ThermometerItem>();
        made->Init(record ? record : Record(TypedRow("thermometer", 120)));
        return Add(made);
    }

    // A zone of that type on the patient.
    ColliderData ZoneOf(BaseItem* patient, Zone type) {
        // A new zone object is made on each call, so a test that needs the matching exit has to
        // keep the first result.
        host::Object* zoneObj = Child(&patient->object(), "Zone" + std::to_string(static_cast<int>(type)));
        auto* box = zoneObj->addComponent<host::BoxCollider>();
        auto* zone = zoneObj->addComponent<ItemComponentTrigger>();
        zone->type = type;
        zone->owner = patient;
        return ColliderData(box, zone);
    }

    HeightMachineItem* Meter(std::shared_ptr<ItemArchiveData> record = nullptr) {
        host::Object* root = NumberedModel("Meter", 3);
        Child(root->findChild("Model"), "Pole", {0.0f, 1.0f});
        auto* made = root->addComponent<HeightMachineItem>();
        made->Init(record ? record : Record(TypedRow("meter", 100)));
        return Add(made);
    }
    // Moves the finger from height 2 by dy. Each call starts with its own touch down, so dy counts
    // from where the head stands at that moment.
    void DragHead(HeightMachineItem* meter, float dy) {
        touch.curPos = {0.0f, 2.0f};
        meter->TouchDown(touch);
        touch.curPos = {0.0f, 2.0f + dy};
        meter->TouchMove(touch);
    }

    ThermometerBItem* Liquid(std::shared_ptr<ItemArchiveData> record = nullptr) {
        host::Object* root = MakeModel("Liquid");
        Child(root->findChild("Model"), "WaterFill")->addComponent<host::SpriteRenderer>();
        auto* made = root->addComponent<ThermometerBItem>();
        made->Init(record ? record : Record(TypedRow("liquid", 167)));
        return Add(made);
    }
};

TEST_F(ExamTools, ThermometerOnTwoZonesDrawsOnceThenDriftsWithinBoundsUntilOneZoneIsLeft) {
    ThermometerItem* thermometer = Thermometer();
    BaseItem* patient = Patient("patient");
    const ColliderData mouth = ZoneOf(patient, Zone::Mouth);
    thermometer->OnItemCompTriggerEnter(mouth);
    const int first = thermometer->temprature;
    EXPECT_GE(first, 36);
    EXPECT_LE(first, 41);
    EXPECT_EQ(Shown(thermometer, 2), std::to_string(first));
    // The second zone belongs to the same patient, so the reading is not drawn again and the
    // patient is listed once.
    thermometer->OnItemCompTriggerEnter(ZoneOf(patient, Zone::Face));
    EXPECT_EQ(thermometer->temprature, first);
    EXPECT_EQ(thermometer->targetItems.size(), 1u);

    int last = first;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        // The reading may move by one degree a frame at most. The first draw ends at 41, but the
        // drift may reach 42.
        EXPECT_LE(std::abs(thermometer->temprature - last), 1);
        EXPECT_GE(thermometer->temprature, 36);
        EXPECT_LE(thermometer->temprature, 42);
        last = thermometer->temprature;
    }
    // The face zone has not been left, yet leaving the mouth is enough to drop the patient and
    // stop the drift.
    thermometer->OnItemCompTriggerExit(mouth);
    EXPECT_TRUE(thermometer->targetItems.empty());
    const int kept = thermometer->temprature;
    Seconds(2.0f);
    // The last reading stays on the display for 100 frames after the thermometer is taken away.
    EXPECT_EQ(thermometer->temprature, kept);
}

TEST_F(ExamTools, ThermometerMeasuresPetsAndOnlyTheZonesItIsMeantFor) {
    ThermometerItem* thermometer = Thermometer();
    BaseItem* patient = Patient("patient");
    // A leg is not a place to measure, so the patient is not listed at all.
    thermometer->OnItemCompTriggerEnter(ZoneOf(patient, Zone::LeftLeg));
    EXPECT_TRUE(thermometer->targetItems.empty());
    BaseItem* pet = Add(MakePlain("pet", TypedRow("pet", 220)));
    thermometer->OnItemTriggerEnter(ColliderData(BoxOf(pet->model.get()), pet));
    ASSERT_EQ(thermometer->targetItems.size(), 1u);
    thermometer->OnItemTriggerExit(ColliderData(BoxOf(pet->model.get()), pet));
    EXPECT_TRUE(thermometer->targetItems.empty());
    thermometer->OnItemCompTriggerEnter(ZoneOf(patient, Zone::RightHand));
    // No exit event is sent, so letting go has to clear the target by itself.
    thermometer->TouchUp(touch);
    EXPECT_TRUE(thermometer->targetItems.empty());
}

TEST_F(ExamTools, ThermometerShowsTwoDigitsAndReadsItsTemperatureBack) {
    ThermometerItem* thermometer = Thermometer();
    // A single digit is padded to fill both places. SetNumber also stores the value: 39, set
    // through it below, is what PackData writes.
    thermometer->SetNumber(7, thermometer->numTrans.get());
    EXPECT_EQ(Shown(thermometer, 2), "07");
    thermometer->SetNumber(39, thermometer->numTrans.get());
    JsonValue obj = JsonValue::MakeObject();
    thermometer->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsText(), "39");
    std::string problems;
    ThermometerItem* restored =
        Thermometer(BaseItem::UnpackData(obj, TypedRow("thermometer", 120), problems));
    EXPECT_EQ(restored->temprature, 39);
    EXPECT_EQ(Shown(restored, 2), "39");
    EXPECT_EQ(problems, "");
}

TEST_F(ExamTools, LiquidColumnWobblesForTwoSecondsWithinBoundsAndATapDuringItDoesNotExtendIt) {
    ThermometerBItem* liquid = Liquid();
    EXPECT_FLOAT_EQ(liquid->fillAmount, 0.5f);
    liquid->QuicklyTouch(touch);
    EXPECT_EQ(liquid->anim, ThermometerBItem::Anim::Change);
    bool moved = false;
    // The wobble ends between frame 99 and frame 101, about two seconds at 0.02 s a frame. The
    // extra tap comes after 51 frames; if it restarted the time, the column would still be moving
    // at frame 101.
    for (int i = 0; i < 99; ++i) {
        Frames(1);
        if (i == 50) liquid->QuicklyTouch(touch);
        moved = moved || liquid->fillAmount != 0.5f;
        EXPECT_GE(liquid->fillAmount, 0.0f);
        EXPECT_LE(liquid->fillAmount, 1.0f);
    }
    EXPECT_TRUE(moved);
    Frames(2);
    EXPECT_EQ(liquid->anim, ThermometerBItem::Anim::Static);
    const float rest = liquid->fillAmount;
    Seconds(1.0f);
    // Once at rest, the column stays where the wobble left it and does not return to the middle.
    EXPECT_FLOAT_EQ(liquid->fillAmount, rest);

    JsonValue obj = JsonValue::MakeObject();
    liquid->PackData(obj);
    std::string problems;
    ThermometerBItem* restored = Liquid(BaseItem::UnpackData(obj, TypedRow("liquid", 167), problems));
    EXPECT_NEAR(restored->fillAmount, rest, 1e-5f);
}

TEST_F(ExamTools, HeightMeterReadsZeroToTwoHundredAlongThePoleAndNeverMovesItself) {
    HeightMachineItem* meter = Meter();
    // The pole starts at 1.0. The lowest height is 0.6 and the highest 4.5, so the number is 0.4 /
    // 3.9 * 200 = 20.5, cut to 20.
    EXPECT_EQ(meter->num, 20);
    const host::Vec3 at = meter->GetPosition();
    DragHead(meter, 10.0f);
    EXPECT_FLOAT_EQ(meter->ploeY, 4.5f);
    EXPECT_EQ(meter->num, 200);
    EXPECT_EQ(Shown(meter, 3), "200");
    // Starts from the height of 4.5 at which the last drag was stopped, not from where the finger
    // ended, and is stopped again at the bottom.
    DragHead(meter, -10.0f);
    EXPECT_EQ(Shown(meter, 3), "000");
    // From the bottom at 0.6 this leads to 1.72, and 1.12 / 3.9 * 200 = 57.4 is shown as 057.
    DragHead(meter, 1.12f);
    EXPECT_EQ(Shown(meter, 3), "057");
    // Dragging moves the head along the pole, while the meter itself has to stay exactly where it
    // was.
    EXPECT_EQ(meter->GetPosition().x, at.x);
    EXPECT_EQ(meter->GetPosition().y, at.y);

    JsonValue obj = JsonValue::MakeObject();
    meter->PackData(obj);
    // The pole's height is saved with three decimals. The restored meter works its number out from
    // that height again, so 1.720 has to give 57 once more.
    EXPECT_EQ(obj.Find(AttributeName::MODEL_Y)->AsText(), "1.720");
    std::string problems;
    HeightMachineItem* restored = Meter(BaseItem::UnpackData(obj, TypedRow("meter", 100), problems));
    EXPECT_EQ(restored->num, 57);
    EXPECT_NEAR(restored->pole->localPosition().y, 1.72f, 1e-5f);
}

}  // namespace
}  // namespace items_test
