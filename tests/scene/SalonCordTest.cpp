// The salon's hair-dryer cord as a new player finds it: two seconds after the place opens it hangs in one
// piece under gravity from its socket to the dryer on the hook, and follows the dryer when it moves.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/physics/physics_world.hpp"
#include "tests/scene/PlaceFixture.hpp"

namespace scenetest {
namespace {

using SalonCordTest = PlaceFixture;

// The cord's pieces, 0.3 units long, hinged end to end.
constexpr float kHalfPiece = 0.15f;
constexpr int kPieces = 10;

BaseItem* ItemOf(const std::map<std::uint32_t, BaseItem*>& items, const std::string& id) {
    for (const auto& [index, item] : items)
        if (item->ConfigId() == id) return item;
    return nullptr;
}

struct CordShape {
    float worstGap = 0.0f;  // between the pin of one piece and the end of the one before
    float lowest = 1e9f;
    host::Vec2 end;  // the free end of the last piece
};

CordShape Measure(host::Object& model) {
    CordShape shape;
    host::Vec2 previousEnd = model.find("0")->position().xy();
    for (int k = 1; k <= kPieces; ++k) {
        host::Object* piece = model.find(std::to_string(k));
        const host::Vec2 pin = piece->transformPoint({-kHalfPiece, 0.0f, 0.0f}).xy();
        shape.worstGap = std::max(shape.worstGap, (pin - previousEnd).length());
        shape.lowest = std::min(shape.lowest, piece->position().y);
        previousEnd = piece->transformPoint({kHalfPiece, 0.0f, 0.0f}).xy();
    }
    shape.end = previousEnd;
    return shape;
}

TEST_F(SalonCordTest, TheCordHangsInOnePieceFromTheSocketToTheDryerAndFollowsIt) {
    host::PhysicsWorld physics(world_);
    ASSERT_TRUE(Enter(SceneType::SCENE_2));
    Frames(120);
    const auto items = ItemsByIndex();
    BaseItem* cord = ItemOf(items, "cord");
    BaseItem* dryer = ItemOf(items, "hairdryer");
    ASSERT_TRUE(cord && dryer);
    host::Object* model = cord->object().find("Model");
    host::Object* point = dryer->object().find("Model/RopePoint");
    ASSERT_TRUE(model && point);
    const host::Vec2 socket = model->find("0")->position().xy();

    CordShape hanging = Measure(*model);
    EXPECT_LT(hanging.worstGap, 0.02f);
    EXPECT_LT((hanging.end - point->position().xy()).length(), 0.02f);
    // It sags below both of its ends, within the cord's reach.
    EXPECT_LT(hanging.lowest, std::min(socket.y, point->position().y) - 0.3f);
    EXPECT_GT(hanging.lowest, socket.y - kPieces * kHalfPiece);

    // The dryer lifted from its hook a unit to the right and up, as a drag moves it.
    for (int i = 1; i <= 30; ++i) {
        dryer->object().setPosition(dryer->object().position() + host::Vec3{1.0f / 30, 0.5f / 30, 0.0f});
        Frame();
    }
    Frames(60);
    CordShape followed = Measure(*model);
    EXPECT_LT(followed.worstGap, 0.02f);
    EXPECT_LT((followed.end - point->position().xy()).length(), 0.02f);
}

}  // namespace
}  // namespace scenetest
