/*
 * Names item types as plain int constants, so a number from a row can be compared directly; the
 * numbering has gaps, such as 2, 6 and 9.
 */
#pragma once
// Item types of the configuration rows; configuration tables hold these numbers.
class ItemTypeConst {
  public:
    ItemTypeConst() = delete;

    static constexpr int DEFAULT = 0;
    static constexpr int CHARACTER = 1;
    static constexpr int HANGER = 3;
    // Not interchangeable with PlaceTypeConst: TOPS is 4 here but 3 there, though PANTS is 5 in
    // both.
    static constexpr int TOPS = 4;
    static constexpr int PANTS = 5;
    static constexpr int PET_HEAD_ITEM = 7;
    static constexpr int STACK_FOOD = 8;
    static constexpr int TOWEL_BOX = 10;
    static constexpr int ICE_CREAM_MAKER = 101;
    static constexpr int POPCORN = 109;
    static constexpr int PILL = 110;
    static constexpr int TOOTH_TOOL_1 = 112;
    static constexpr int TOOTH_TOOL_2 = 113;
    static constexpr int TOOTH_TOOL_3 = 114;
};
