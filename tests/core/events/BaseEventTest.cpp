/*
 * Checks what a BaseEvent carries: no parameter, one typed value, or an array of values. Param
 * reads a single value by its exact type and ParamAt reads an array element, both giving null when
 * the form or position does not fit. EventNumber turns a numeric value into a float.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"

namespace {

TEST(BaseEventTest, ParameterForms) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(BaseEvent(GameEvent::SAVE_DATA_FAILED).Parameters()));
    // The pointer from Param points into the temporary event, which lives until the end of the
    // full expression, so it is read within the same statement.
    EXPECT_EQ(*BaseEvent(GameEvent::REMOVE_ITEM, 1001u).Param<std::uint32_t>(), 1001u);
    EXPECT_EQ(*BaseEvent(GameEvent::CAN_TOUCH_UI, true).Param<bool>(), true);
    EXPECT_EQ(*BaseEvent(GameEvent::CHANGE_SUN_LIGHT, 0.25f).Param<float>(), 0.25f);
    EXPECT_EQ(*BaseEvent(GameEvent::CHANGE_BRUSH, std::string("brush_2")).Param<std::string>(), "brush_2");
    // Asking for another form yields nothing rather than a wrong value.
    EXPECT_EQ(BaseEvent(GameEvent::CHANGE_SCENE_BY_ELEVATOR, 3).Param<float>(), nullptr);
}

TEST(BaseEventTest, ArrayParameters) {
    BaseEvent lampOn(GameEvent::OPEN_CLOSE_LAMP, std::vector<EventValue>{1004u, true, 0.3f});
    ASSERT_NE(lampOn.ParamAt(2), nullptr);
    EXPECT_EQ(std::get<std::uint32_t>(*lampOn.ParamAt(0)), 1004u);
    EXPECT_EQ(std::get<bool>(*lampOn.ParamAt(1)), true);
    EXPECT_FLOAT_EQ(EventNumber(*lampOn.ParamAt(2)), 0.3f);
    EXPECT_EQ(lampOn.ParamAt(3), nullptr);
    // A single value is not an array of one, so even position 0 gives null.
    EXPECT_EQ(BaseEvent(GameEvent::REMOVE_ITEM, 5u).ParamAt(0), nullptr);
}

TEST(BaseEventTest, EventNumberReadsEveryNumericForm) {
    EXPECT_EQ(EventNumber(EventValue(7)), 7.0f);
    EXPECT_EQ(EventNumber(EventValue(7u)), 7.0f);
    EXPECT_EQ(EventNumber(EventValue(7.5f)), 7.5f);
    // Text is not parsed: "7" gives 0, as an empty value does.
    EXPECT_EQ(EventNumber(EventValue(std::string("7"))), 0.0f);
    EXPECT_EQ(EventNumber(EventValue()), 0.0f);
}

}  // namespace
