// The object tree: lookups by name, path and prefix, sibling order, activity, and tree copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.hpp"

namespace {

using host::Handle;
using host::Object;

// Each member's initialiser uses the ones before it, so the world and then each parent must stay
// declared ahead of their children. Creation order is also sibling order: LeftHand is child 0 of
// Body and RightHand is child 1.
class TreeTest : public ::testing::Test {
  protected:
    host::World world;
    Object* character = world.createObject("Character");
    Object* body = world.createObject("Body", character);
    Object* leftHand = world.createObject("LeftHand", body);
    Object* upperArm = world.createObject("UpperArm", leftHand);
    Object* lowerArm = world.createObject("LowerArm", upperArm);
    Object* rightHand = world.createObject("RightHand", body);
};

TEST_F(TreeTest, PathAndNameLookups) {
    struct Case {
        const char* path;
        Object* expected;
    };
    // A path starts at the direct children of the object it is asked on, one name per level, and
    // does not search deeper, so "LeftHand" alone finds nothing from Character. An empty segment
    // matches no child, which rules out the doubled slash, the trailing slash and the empty path.
    const Case cases[] = {
        {"Body", body},
        {"Body/LeftHand/UpperArm/LowerArm", lowerArm},
        {"Body/RightHand", rightHand},
        {"LeftHand", nullptr},
        {"Body/Missing/LowerArm", nullptr},
        {"Body//LeftHand", nullptr},
        {"", nullptr},
        {"Body/", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(character->find(c.path), c.expected) << c.path;
    EXPECT_EQ(body->findChild("RightHand"), rightHand);
    EXPECT_EQ(world.findRoot("Character"), character);
    EXPECT_EQ(world.findRoot("Body"), nullptr);
    // Names are live state: a rename is found at once.
    rightHand->setName("Hand2");
    EXPECT_EQ(character->find("Body/Hand2"), rightHand);
}

TEST_F(TreeTest, PrefixAndWholeTreeCollections) {
    std::vector<Object*> hands;
    body->childrenWithPrefix("Right", hands);
    EXPECT_EQ(hands, std::vector<Object*>{rightHand});
    hands.clear();
    body->childrenWithPrefix("", hands);
    // The empty prefix matches both hands but not the arms below them, because only direct
    // children are considered.
    EXPECT_EQ(hands.size(), 2u);

    leftHand->setActive(false);
    std::vector<Object*> active, all;
    // The walk is depth first, each parent ahead of its children, and includes the starting
    // object. An inactive object takes its whole subtree out of the list, so both arms vanish with
    // LeftHand although their own flags are still set.
    character->collectTree(active, false);
    character->collectTree(all, true);
    EXPECT_EQ(active, (std::vector<Object*>{character, body, rightHand}));
    EXPECT_EQ(all, (std::vector<Object*>{character, body, leftHand, upperArm, lowerArm, rightHand}));
    EXPECT_FALSE(lowerArm->activeInHierarchy());
    EXPECT_TRUE(lowerArm->activeSelf());
}

TEST_F(TreeTest, SiblingIndexReadsAndMoves) {
    Object* third = world.createObject("Third", body);
    EXPECT_EQ(third->siblingIndex(), 2);
    third->setSiblingIndex(0);
    EXPECT_EQ(body->child(0), third);
    EXPECT_EQ(leftHand->siblingIndex(), 1);
    EXPECT_EQ(rightHand->siblingIndex(), 2);
    // An index past the end is clamped to the last place. The order goes from Third, LeftHand,
    // RightHand to LeftHand, RightHand, Third, and Third ends up at index 2.
    third->setSiblingIndex(99);
    EXPECT_EQ(body->child(2), third);
    EXPECT_EQ(rightHand->siblingIndex(), 1);
}

TEST_F(TreeTest, LayersStayWithinZeroToThirtyOne) {
    body->setLayer(31);
    body->setLayer(32);
    // Tells ignoring from clamping: a clamped -1 would leave layer 0, while a clamped 32 would
    // look the same as the 31 already set.
    body->setLayer(-1);
    EXPECT_EQ(body->layer(), 31);
}

// A component that points at another object of its own tree.
class Pointer : public host::Copyable<Pointer> {
  public:
    Handle<Object> target;
    Handle<Object> outside;
    // Zero means onCreate has not run and -1 that it ran with no target; otherwise it is the
    // target's child count plus one. UpperArm has one child, so the copy records 2.
    int created = 0;

  protected:
    void onCreate() override {
        // The whole copy exists before any copied component is created.
        created = target ? static_cast<int>(target->childCount()) + 1 : -1;
    }
    // Each handle that may point into the copied tree has to be passed to the map, or the copy
    // would go on pointing at the original. A target that was not copied is left as it is, as
    // `outside` shows.
    void remapAfterCopy(const host::CopyMap& map) override {
        map.remap(target);
        map.remap(outside);
    }
};

// Derives from Component directly instead of Copyable, so a tree copy leaves it out and the copied
// LeftHand has no components.
class NotCopyable : public host::Component {};

TEST_F(TreeTest, CopyingATreeCopiesComponentsAndPointsThemAtTheCopy) {
    Object* elsewhere = world.createObject("Elsewhere");
    auto* pointer = character->addComponent<Pointer>();
    pointer->target = upperArm;
    pointer->outside = elsewhere;
    leftHand->addComponent<NotCopyable>();
    leftHand->setActive(false);
    body->setLocalPosition({1, 2, 3});

    Object* copy = world.copy(*character);
    ASSERT_NE(copy, character);
    EXPECT_EQ(copy->name(), "Character");
    Object* copiedArm = copy->find("Body/LeftHand/UpperArm");
    ASSERT_NE(copiedArm, nullptr);
    EXPECT_NE(copiedArm, upperArm);
    EXPECT_FALSE(copy->find("Body/LeftHand")->activeSelf());
    EXPECT_EQ(copy->find("Body")->localPosition(), (host::Vec3{1, 2, 3}));

    auto* copiedPointer = copy->getComponent<Pointer>();
    ASSERT_NE(copiedPointer, nullptr);
    EXPECT_EQ(copiedPointer->target.get(), copiedArm);
    EXPECT_EQ(copiedPointer->outside.get(), elsewhere);
    EXPECT_EQ(copiedPointer->created, 2);
    EXPECT_EQ(copy->find("Body/LeftHand")->componentCount(), 0u);
    EXPECT_EQ(pointer->target.get(), upperArm);
}

TEST_F(TreeTest, CopyUnderAParentKeepingTheWorldPosition) {
    Object* shelf = world.createObject("Shelf");
    shelf->setLocalPosition({10, 0, 0});
    shelf->setLocalScale({-1, 1, 1});
    character->setLocalPosition({2, 3, 0});
    // The shelf mirrors x around 10, so staying at world x = 2 takes a local x of 8 and a local x
    // scale of -1. Without keeping the world, the local 2 is retained and lands at 10 - 2 = 8.
    Object* kept = world.copy(*character, shelf, true);
    EXPECT_NEAR(kept->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(kept->lossyScale().x, 1.0f, 1e-4f);
    Object* local = world.copy(*character, shelf, false);
    EXPECT_NEAR(local->position().x, 8.0f, 1e-4f);
}

}  // namespace
