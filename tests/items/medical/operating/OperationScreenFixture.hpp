#pragma once
// The operating-room screen in the behaviour world: a model with "BtnUp", the menu template "Main" with its
// eight buttons and the game templates a test asks for, every touchable part a small box on layer 0; the
// sparkle of a finished part registered in the pool; touches at a piece's world point.
#include <string>
#include <vector>

#include "core/constants/EffectConst.hpp"
#include "core/constants/PathConst.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/medical/operating/OperationDisplayerItem.hpp"
#include "tests/items/medical/MedicalFixture.hpp"

namespace items_test {

class OperationScreenFixture : public MedicalFixture {
  protected:
    void SetUp() override {
        MedicalFixture::SetUp();
        SoundsAndPool::Register(BLINK);
    }

    // A screen whose model holds "BtnUp", the menu and the templates that `games` adds.
    template <class AddGames>
    OperationDisplayerItem* MakeScreen(AddGames games) {
        host::Object* root = MakeModel("OperationDisplayer");
        host::Object* model = root->findChild("Model");
        model->getComponent<host::BoxCollider>()->setSize({6.0f, 9.0f});
        Touchable(model, "BtnUp", {2.5f, 4.2f});
        host::Object* menu = Child(model, "Main");
        for (int i = 0; i < 8; ++i)
            Touchable(menu, std::to_string(i + 1), {-1.5f + static_cast<float>(i % 4), i < 4 ? 1.0f : -1.0f});
        games(model);
        auto row = Row("operation_displayer");
        row->scriptType = 127;
        row->canTouch = true;
        auto* screen = root->addComponent<OperationDisplayerItem>();
        screen->Init(Record(row));
        return Add(screen);
    }
    OperationDisplayerItem* MakeScreen() {
        return MakeScreen([this](host::Object* model) { AddAllGames(model); });
    }
    // Every game template this screen has.
    void AddAllGames(host::Object* model) {
        Germs(model, 5);
        Stitches(model);
        Wipes(model);
        Jigsaw(model, "Game4");
        Jigsaw(model, "Game8");
    }

    // A part the finger can press: a 0.4-unit box on layer 0 at that local point.
    static host::Object* Touchable(host::Object* parent, const std::string& name, host::Vec2 at = {},
                                   host::Vec2 size = {0.4f, 0.4f}) {
        host::Object* part = Child(parent, name, at);
        auto* box = part->addComponent<host::BoxCollider>();
        box->setTrigger(true);
        box->setSize(size);
        part->addComponent<host::SpriteRenderer>();
        return part;
    }
    static host::Object* BackButton(host::Object* panel) { return Touchable(panel, "BtnBack", {2.0f, 3.9f}); }

    // Germs: that many boxes in a row and the hidden germ template.
    static host::Object* Germs(host::Object* model, int boxes) {
        host::Object* panel = Child(model, "Game1");
        BackButton(panel);
        for (int i = 0; i < boxes; ++i)
            Child(panel, "Box" + std::to_string(i + 1), {-2.0f + static_cast<float>(i), 0.0f});
        Touchable(panel, "GermDemo")->setActive(false);
        return panel;
    }
    // Three wounds with their healed looks, and the hidden stitch template.
    static host::Object* Stitches(host::Object* model) {
        host::Object* panel = Child(model, "Game2");
        BackButton(panel);
        for (int i = 1; i <= 3; ++i) {
            host::Object* wound = Touchable(panel, "Wound" + std::to_string(i), {}, {0.8f, 0.3f});
            Child(wound, "Complete")->setActive(false);
        }
        Child(panel, "SutureDemo")->setActive(false);
        return panel;
    }
    // Four wounds and the cotton ball.
    static host::Object* Wipes(host::Object* model) {
        host::Object* panel = Child(model, "Game3");
        BackButton(panel);
        for (int i = 1; i <= 4; ++i) Touchable(panel, "Wound" + std::to_string(i), {}, {0.6f, 0.6f});
        Touchable(panel, "CottonBall", {0.0f, -2.5f});
        return panel;
    }
    // A jigsaw of two tiles and their boxes.
    static host::Object* Jigsaw(host::Object* model, const std::string& name) {
        host::Object* panel = Child(model, name);
        BackButton(panel);
        Touchable(panel, "Tile1");
        Touchable(panel, "Tile2");
        Child(panel, "Tile1Box", {-1.0f, -1.5f});
        Touchable(panel, "Tile2Box", {1.0f, 2.0f});
        return panel;
    }

    // The panel shown and one of its pieces.
    static host::Object* Panel(const OperationDisplayerItem* screen) { return screen->selectObj.get(); }
    static host::Object* Piece(const OperationDisplayerItem* screen, const std::string& name) {
        host::Object* panel = Panel(screen);
        return panel ? panel->findChild(name) : nullptr;
    }
    static host::Vec2 At(const host::Object* piece) { return {piece->position().x, piece->position().y}; }

    void Press(OperationDisplayerItem* screen, host::Vec2 at) {
        touch.curPos = at;
        screen->TouchDown(touch);
    }
    void Press(OperationDisplayerItem* screen, const host::Object* piece) { Press(screen, At(piece)); }
    void MoveTo(OperationDisplayerItem* screen, host::Vec2 at) {
        touch.curPos = at;
        screen->TouchMove(touch);
    }
    void Release(OperationDisplayerItem* screen) { screen->TouchUp(touch); }
    // The screen on its menu, then the game of that number chosen.
    void OpenGame(OperationDisplayerItem* screen, int game) {
        screen->SetRunningState();
        Press(screen, Piece(screen, std::to_string(game)));
    }

    const std::string BLINK = std::string(PathConst::EFFECT) + EffectConst::BLINK_1;
};

}  // namespace items_test
