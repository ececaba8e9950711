#pragma once
// Place types of the configuration rows (where an item may be put); configuration tables hold these numbers.
class PlaceTypeConst {
  public:
    PlaceTypeConst() = delete;

    // Spelled with a trailing underscore: NULL is a macro of the standard library.
    static constexpr int NULL_ = 0;
    static constexpr int NORMAL = 1;
    static constexpr int TOPS = 3;
    static constexpr int SHOES = 4;
    static constexpr int PANTS = 5;
    static constexpr int FLOWER_POT = 6;
    static constexpr int WALL = 7;
    static constexpr int KITCHEN_TOOLS = 8;
    static constexpr int ELEMENT = 9;
    static constexpr int BREAK_MAKER = 10;
    static constexpr int SUNDRIES_A = 11;
    static constexpr int SUNDRIES_B = 12;
    static constexpr int SUNDRIES_C = 13;
    static constexpr int SUNDRIES_D = 14;
    static constexpr int SUNDRIES_E = 15;
    static constexpr int SUNDRIES_F = 16;
    static constexpr int SUNDRIES_G = 17;
    static constexpr int CHARACTER = 1024;
    static constexpr int ALL = 6666;
};
