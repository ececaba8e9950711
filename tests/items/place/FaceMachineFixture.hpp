/*
 * Stands in for the prefab of a face design machine and drives it the way a player would. The
 * machine finds its parts by name, so the node names in MachineModel and the paths in the reading
 * helpers have to agree. A test puts a machine component on that tree, may hang a bed and
 * characters on it through AttachItem, and then taps buttons through the fixture's one shared
 * touch. The result is read in two ways: the ids the machine holds, and the sprites and colour its
 * preview shows. Saving is checked by packing the machine and starting a second one on a fresh
 * tree.
 */
#pragma once
// A face design machine's model built by hand (its buttons, the preview head and face, the mask with its
// lights) with a bed as its first child, for the machines of the salon and their twin.
#include <string>

#include "core/save/JsonValue.hpp"
#include "items/place/face/FaceDesignMachineItem.hpp"
#include "items/place/face/FaceLiftMachineBedItem.hpp"
#include "tests/items/place/SalonFixture.hpp"

namespace salon_test {

class FaceMachineFixture : public SalonFixture {
  protected:
    host::Object* MachineModel(const char* name) {
        host::Object* root = world.createObject(name);
        host::Object* model = world.createObject("Model", root);
        model->addComponent<host::BoxCollider>()->setTrigger(true);
        host::Object* btns = Node(model, "Btns", false);
        const char* names[] = {"Btn1", "Btn2", "Btn3", "Btn4", "Btn5", "Btn6", "BtnConfirm"};
        for (int i = 0; i < 7; ++i) {
            host::Object* btn = Node(btns, names[i], false, true, {1.0f * i, 5.0f});
            // The buttons stand 1 unit apart and each box is 0.4 wide, so Btn3 at x 2 covers about
            // 1.8 to 2.2 and a touch on one button's position cannot land on its neighbour.
            btn->getComponent<host::BoxCollider>()->setSize({0.4f, 0.4f});
            Node(btn, "Down", false);
            Node(btn, "Up", false);
        }
        // The head and the five face parts each need a child called Sprite, because PreviewSkin
        // and PreviewPart look it up by path.
        host::Object* head = Node(model, "Head", true, false, {0.0f, 3.0f});
        host::Object* face = Node(head, "Face", false);
        for (const char* part : {"Eye", "Nose", "Brow", "Mouth", "Feature"}) Node(face, part);
        host::Object* mask = Node(model, "FaceMask", false, false, {0.0f, 0.15f});
        for (int i = 1; i <= 5; ++i) {
            world.createObject("Light" + std::to_string(i), mask)->addComponent<host::SpriteRenderer>();
        }
        Node(model, "Mask", false, false, {0.6f, 0.0f});
        Node(model, "EfcPoint", false, false, {0.0f, 1.0f});
        return root;
    }

    std::shared_ptr<ItemData> MachineRow(const std::string& id, int scriptType) {
        auto row = Row(id);
        row->scriptType = scriptType;
        return row;
    }

    // The bed, the machine's first child; with characters, they lie on it.
    FaceLiftMachineBedItem* Bed(BaseItem* machine) {
        auto row = Row("facebed");
        row->scriptType = ItemScriptTypeConst::FACE_LIFT_MACHINE_BED;
        row->lieType = 3;
        host::Object* root = world.createObject("Bed");
        Node(world.createObject("Model", root), "LiePoint", false);
        root->findChild("Model")->addComponent<host::BoxCollider>()->setTrigger(true);
        auto* bed = Build<FaceLiftMachineBedItem>(row, root);
        // EXPECT rather than ASSERT, since a fatal gtest assertion cannot be used in a function
        // that returns a value. A refused bed is reported and still returned.
        EXPECT_TRUE(machine->AttachItem(bed, DepthType::Front, BaseItem::AttachType::Place, false));
        return bed;
    }
    void LayDown(BaseItem* bed, CharacterItem* character, bool updatePosition = false) {
        EXPECT_TRUE(
            bed->AttachItem(character, DepthType::Front, BaseItem::AttachType::LieCenter, updatePosition));
    }

    // A machine of the same kind made from what machine saves.
    template <class T>
    T* ReadBack(T* machine) {
        // The record is rebuilt from the JSON and the original's row, and any problem noted on the
        // way fails the test. The loaded machine only gets Init: it is not reset, and unlike items
        // from Build it is not added to the scene.
        JsonValue saved = JsonValue::MakeObject();
        machine->PackData(saved);
        std::string problems;
        auto record = BaseItem::UnpackData(saved, machine->archiveData->itemData, problems);
        EXPECT_EQ(problems, "");
        T* loaded = MachineModel("Loaded")->addComponent<T>();
        loaded->Init(record);
        return loaded;
    }
    static void ExpectFace(const FaceDesignMachineItem* machine, int eye, int nose, int brow, int mouth,
                           int feature, int colorIndex) {
        EXPECT_EQ(machine->eyeId, eye);
        EXPECT_EQ(machine->noseId, nose);
        EXPECT_EQ(machine->browId, brow);
        EXPECT_EQ(machine->mouthId, mouth);
        EXPECT_EQ(machine->featureId, feature);
        EXPECT_EQ(machine->colorIndex, colorIndex);
    }

    void Press(BaseItem* machine, const char* button) {
        // The finger goes to the button's world position, and down and up follow at the same point
        // with no frame between, so the machine sees a tap and not a drag.
        touch.curPos = machine->object().find(std::string("Model/Btns/") + button)->position().xy();
        machine->TouchDown(touch);
        machine->TouchUp(touch);
    }
    static std::string PreviewPart(BaseItem* machine, const char* part) {
        host::Object* sprite = machine->object().find(std::string("Model/Head/Face/") + part + "/Sprite");
        return SpriteName(sprite->getComponent<host::SpriteRenderer>());
    }
    static Color32 PreviewSkin(BaseItem* machine) {
        const host::Color c =
            machine->object().find("Model/Head/Sprite")->getComponent<host::SpriteRenderer>()->color();
        // The cast truncates, so 0.5 is added to round to the nearest byte: a channel of 0.5 gives
        // 127.5 + 0.5 = 128. Alpha is fixed at 255, so the sprite's own alpha plays no part in a
        // comparison.
        return {static_cast<std::uint8_t>(c.r * 255.0f + 0.5f),
                static_cast<std::uint8_t>(c.g * 255.0f + 0.5f),
                static_cast<std::uint8_t>(c.b * 255.0f + 0.5f), 255};
    }
};

}  // namespace salon_test
