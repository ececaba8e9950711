// The world's change count: what moves it, and that reading never does.
#include <gtest/gtest.h>

#include <functional>

#include "host/host.hpp"

namespace host {
namespace {

// Has no behaviour of its own; it only gives the test something to add and to disable.
class Plain final : public Component {
  public:
    Plain() : Component(Calls::None) {}
};

TEST(ChangeCountTest, MovesOnEveryChangeAndNeverOnAReading) {
    World world;
    Object* parent = world.createObject("Parent");
    Object* child = world.createObject("Child", parent);
    Plain* plain = child->addComponent<Plain>();

    // The changes run in this order on the same objects, so the order matters. The child leaves
    // its parent before the parent is destroyed, and the child's own destruction comes last
    // because the steps before it still use the child. Each write sets a value that differs from
    // the current one, as an equal one would not count.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"create", [&] { world.createObject("Other"); }},
        {"local position",
         [&] {
             child->setLocalPosition({1.0f, 2.0f, 0.0f});
         }},
        {"world position", [&] { child->setX(3.0f); }},
        {"rotation", [&] { parent->setRotation(30.0f); }},
        {"scale",
         [&] {
             parent->setLocalScale({-1.0f, 1.0f, 1.0f});
         }},
        {"layer", [&] { child->setLayer(7); }},
        {"active", [&] { parent->setActive(false); }},
        {"parent", [&] { child->setParent(nullptr); }},
        {"enabled", [&] { plain->setEnabled(false); }},
        {"component added", [&] { child->addComponent<Plain>(); }},
        {"destroy queued", [&] { parent->destroy(); }},
        {"destroyed now", [&] { child->destroyNow(); }},
    };
    for (const auto& [what, change] : changes) {
        const std::uint64_t before = world.changeCount();
        change();
        // Only growth is required, since one change may raise the count by more than one.
        EXPECT_GT(world.changeCount(), before) << what;
    }

    Object* still = world.createObject("Still");
    still->setPosition({1.0f, 1.0f, 0.0f});
    // The destroys queued above are carried out here.
    world.step();
    // Read after the step, so that work left over from the changes above cannot move the count
    // during the second half.
    const std::uint64_t settled = world.changeCount();
    (void)still->position();
    (void)still->worldMatrix();
    (void)still->lossyScale();
    // A name is not part of what the count follows, so even a real renaming leaves it alone.
    still->setName("Renamed");
    still->setActive(true);
    // Animations write every frame: a write of the value already there is no change.
    still->setPosition({1.0f, 1.0f, 0.0f});
    // A full turn ends at the same angle, so adding 360 degrees counts as writing the value
    // already there.
    still->setLocalRotation(still->localRotation() + 360.0f);
    still->setLocalScale(still->localScale());
    // A step with nothing queued must leave the count alone too.
    world.step();
    EXPECT_EQ(world.changeCount(), settled);
}

}  // namespace
}  // namespace host
