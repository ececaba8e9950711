/*
 * Builds small cars and tyres on top of the shop fixture, so the car-wash tests can run the item
 * classes on a scene tree made in code. Car and Tyre put the children and tyre sprites together
 * first, then the item data, and hand both to the item, so the tree has to be whole before Init
 * runs. Touching queues the contacts that a tyre goes through in CheckColls, while SpriteName and
 * Colour read back what is shown. During a test the shared item configuration holds a single tyre
 * row; the earlier list is put back afterwards.
 */
#pragma once
// Cars for the car-wash tests: a car with colour part 1 (two sprites), optionally part 2 and its second
// zone "Color3", tyre zones at x -1 and 1, the tyre sprites "tyre_3" and "tyre_7", and tyre items; a
// configured tyre 3 the stand-in scene can make.
#include <memory>
#include <string>
#include <vector>

#include "core/anim/SpriteAssets.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/model/SceneModel.hpp"
#include "items/framework/ColliderData.hpp"
#include "items/other/carwash/CarItem.hpp"
#include "items/other/carwash/TyreItem.hpp"
#include "tests/items/place/shop/ShopFixture.hpp"

namespace items_test {

inline constexpr Color32 RED{200, 10, 20, 255};
inline constexpr Color32 BLUE{5, 6, 250, 255};
inline constexpr Color32 WHITE{255, 255, 255, 255};

class Cars : public ShopFixture {
  protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // SceneModel is a singleton that outlives the test, so its list is kept here for TearDown.
        // The copy holds the same row pointers, not new rows.
        saved = SceneModel::Instance().itemConfig;
        oldTyre = MakeableRow("tyre_row_3");
        oldTyre->scriptType = ItemScriptTypeConst::TYRE;
        oldTyre->tyreId = 3;
        SceneModel::Instance().itemConfig = {oldTyre};
        texture = host::Texture::createRenderTarget(4, 4, "tyres").value();
    }
    void TearDown() override {
        SceneModel::Instance().itemConfig = saved;
        ShopFixture::TearDown();
    }

    std::shared_ptr<host::Sprite> Sprite(const std::string& name) {
        return host::Sprite::create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, name).value();
    }
    void AddTyreSprites(host::Object* on) {
        on->addComponent<SpriteAssets>()->data =
            std::make_shared<AtlasData>("tyres", std::vector{Sprite("tyre_3"), Sprite("tyre_7")});
    }
    // No ItemComponentTrigger is added here. The car's zones carry one once the car is set up; a
    // test that needs one elsewhere adds it itself.
    static host::Object* Zone(host::Object* parent, const std::string& name, bool sprite) {
        host::Object* zone = Child(parent, name);
        zone->addComponent<host::BoxCollider>()->setTrigger(true);
        if (sprite) zone->addComponent<host::SpriteRenderer>();
        return zone;
    }

    // left and right are tyre ids, stored as intParam1 and intParam2. An id without a sprite, such
    // as 9, is allowed. The counter gives each car's root its own name.
    CarItem* Car(bool withColor2, int left, int right, int dirX = 1) {
        host::Object* root = MakeModel("Car" + std::to_string(++cars), ModelSpec{.front = true});
        host::Object* modelObject = root->findChild("Model");
        AddTyreSprites(modelObject);
        host::Object* front = modelObject->findChild("Front");
        host::Object* color1 = Zone(front, "Color1", false);
        for (const char* part : {"A", "B"}) Child(color1, part)->addComponent<host::SpriteRenderer>();
        if (withColor2) {
            Child(Zone(front, "Color2", false), "A")->addComponent<host::SpriteRenderer>();
            // This zone gets no child part, so Colour, which reads child 0, cannot be used on it.
            Zone(front, "Color3", false);
        }
        host::Object* body = Child(front, "Body");
        Zone(body, "LeftTyre", true)->setLocalX(-1.0f);
        Zone(body, "RightTyre", true)->setLocalX(1.0f);
        auto row = Row("car");
        row->scriptType = ItemScriptTypeConst::CAR;
        row->model = "car_1";
        auto record = Record(row, 2.0f);
        record->bodyColor = RED;
        record->color = BLUE;
        record->intParam1 = left;
        record->intParam2 = right;
        record->dirX = dirX;
        auto* car = root->addComponent<CarItem>();
        car->Init(record);
        return Add(car);
    }
    TyreItem* Tyre(int id) {
        auto row = Row("tyre_row_" + std::to_string(id));
        row->scriptType = ItemScriptTypeConst::TYRE;
        // Ids have to stay within 0 to 255: 256 would become 0 here while the row id still said
        // 256.
        row->tyreId = static_cast<std::uint8_t>(id);
        host::Object* root = MakeModel("Tyre" + std::to_string(id));
        AddTyreSprites(root->findChild("Model"));
        auto* tyre = Build<TyreItem>(root, row);
        return Add(tyre);
    }
    // Call it once the zone's owner is set up, because the trigger component is looked up right
    // now. Contacts keep the order of the calls.
    static void Touching(BaseItem& item, host::Transform* zone) {
        item.itemCompColls.emplace_back(zone->getComponent<host::BoxCollider>(),
                                        zone->getComponent<ItemComponentTrigger>());
    }
    static std::string SpriteName(const host::Handle<host::Transform>& tyre) {
        const auto& sprite = tyre->getComponent<host::SpriteRenderer>()->sprite();
        return sprite ? sprite->name() : "";
    }
    // Reads the first child only, so part 1 is judged by its sprite "A".
    static Color32 Colour(const host::Transform* part) {
        const host::Color32 c = part->child(0)->getComponent<host::SpriteRenderer>()->color32();
        return {c.r, c.g, c.b, c.a};
    }

    std::vector<std::shared_ptr<ItemData>> saved;
    std::shared_ptr<ItemData> oldTyre;
    std::shared_ptr<host::Texture> texture;
    int cars = 0;
};

}  // namespace items_test
