// A kind with a step of its own during the frame runs it every frame, before its after-frame step; other
// kinds get no per-frame call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/framework/ContainerItem.hpp"
#include "tests/items/framework/ItemFixture.hpp"

namespace items_test {
namespace {

std::vector<std::string> steps;

class TickingItem : public ContainerItem {
  public:
    TickingItem() : ContainerItem(Steps::FrameAndAfterFrame) {}
    void FrameStep() override { steps.push_back("frame"); }
    void AfterFrameStep() override {
        ContainerItem::AfterFrameStep();
        steps.push_back("after");
    }
};

class PlainItem : public BaseItem {
  public:
    void FrameStep() override { steps.push_back("plain frame"); }
    void AfterFrameStep() override { steps.push_back("plain after"); }
};

class FrameStepTest : public ItemFixture {};

TEST_F(FrameStepTest, OnlyAKindMadeWithAFrameStepGetsItAndItRunsBeforeTheAfterFrameStep) {
    steps.clear();
    MakeModel("Ticking")->addComponent<TickingItem>();
    world.step();
    world.step();
    EXPECT_EQ(steps, (std::vector<std::string>{"frame", "after", "frame", "after"}));

    steps.clear();
    MakeModel("Plain")->addComponent<PlainItem>();
    world.step();
    EXPECT_EQ(steps, (std::vector<std::string>{"frame", "after", "plain after"}));
    steps.clear();
}

}  // namespace
}  // namespace items_test
