// Shoes: drawn from their row, worn when dropped on a standing character's feet (the shoes item goes),
// and left to the ordinary drop by a locked character, an unknown row or a leg too far below.
#include <gtest/gtest.h>

#include "items/place/bathroom/ShoesItem.hpp"
#include "tests/items/characters/DressingFixture.hpp"

namespace characters_test {
namespace {

class Shoes : public DressingFixture {
  protected:
    // A row already known to the fixture is reused; otherwise one is made up, as for id 99, so
    // that the item can be built even when its shoesId matches no pair. The "Left" and "Right"
    // nodes must exist before Init, and each record takes a new index so that a removal can be
    // traced to its shoes.
    ShoesItem* MakeShoes(int shoesId, host::Vec2 at) {
        auto row = RowOf("shoes" + std::to_string(shoesId));
        if (!row) {
            row = Row("shoes" + std::to_string(shoesId));
            row->scriptType = ItemScriptTypeConst::SHOES;
            row->shoesId = shoesId;
        }
        host::Object* root = world.createObject("Shoes");
        root->setPosition({at.x, at.y, 0.0f});
        host::Object* model = world.createObject("Model", root);
        model->addComponent<host::BoxCollider>()->setTrigger(true);
        host::Object* body = world.createObject("Body", model);
        for (const char* side : {"Left", "Right"}) Node(body, side);
        auto record = std::make_shared<ItemArchiveData>();
        record->index = nextIndex++;
        record->itemData = row;
        record->x = at.x;
        record->y = at.y;
        record->dirX = 1;
        auto* shoes = root->addComponent<ShoesItem>();
        shoes->Init(record);
        return shoes;
    }
};

// Pair 3 has a picture for the left shoe only, so the right sprite must stay empty and not borrow
// the left one.
TEST_F(Shoes, ShowTheirRowsPair) {
    ShoesItem* shoes = MakeShoes(3, {});
    EXPECT_EQ(Sprite(shoes->body.get(), "Left/Sprite"), "shoeL_3");
    EXPECT_FLOAT_EQ(shoes->body->find("Left/Sprite")->localPosition().x, 0.5f);
    EXPECT_EQ(Sprite(shoes->body.get(), "Right/Sprite"), "");
}

TEST_F(Shoes, GoOnFeetTheyAreDroppedOnUnlessRefused) {
    struct Case {
        const char* name;
        float characterBelow;
        bool locked;
        int shoesId;
        bool worn;
    };
    const Case cases[] = {{"standing on them", 0.1f, false, 2, true},
                          {"too far below", 0.3f, false, 2, false},
                          {"locked", 0.1f, true, 2, false},
                          {"unknown row", 0.1f, false, 99, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        removals->removed.clear();
        // The shoes lie at height 1, so the character stands at 0.9 or 0.7. It already wears pair
        // 1, which makes a refused drop visible as an unchanged 1.
        auto record = Record(1, {2.0f, 1.0f - c.characterBelow});
        record->shoesId = 1;
        CharacterItem* character = MakeCharacter(record);
        character->isLock = c.locked;
        ShoesItem* shoes = MakeShoes(c.shoesId, {2.0f, 1.0f});
        // Only the right leg is touched while the left one is checked below, so a successful drop
        // has to dress both feet from one contact.
        Touch(*shoes, character->rightLeg->transform.get());
        shoes->CheckColls();
        EXPECT_EQ(character->leftLeg->shoesId, c.worn ? 2 : 1);
        if (c.worn) {
            EXPECT_EQ(removals->removed, std::vector<std::uint32_t>{shoes->Index()});
            // The pair worn before isn't lost: it comes back as a new shoes item when the dropped
            // one is removed.
            EXPECT_EQ(CreatedIds(), std::vector<std::string>{"shoes1"});
        } else {
            EXPECT_TRUE(removals->removed.empty());
        }
        // The list of created items carries over between passes, so it is emptied here, as the
        // removals are at the top of the loop.
        created.clear();
    }
}

}  // namespace
}  // namespace characters_test
