#pragma once
// Game-wide numbers: event kinds, layers and link kinds of items, water and lying kinds, vehicle pseudo
// places, and the clothing ids that take off other garments. Configuration tables and archives hold these
// numbers, so they never change.
#include <array>
#include <cstdint>

class GameConst {
  public:
    GameConst() = delete;

    // Tap event kinds of items.
    static constexpr int CLICK_EVT_CHANGE = 1;
    static constexpr int CLICK_EVT_CHANGE_OTHER = 2;
    static constexpr int CLICK_EVT_CREATE = 3;
    static constexpr int CLICK_EVT_SHAKE = 4;
    // Drag event kind.
    static constexpr int DRAG_EVT_ANIM = 1;

    // Item layers (the archived layer).
    static constexpr int LAYER_SCENE = 0;
    static constexpr int LAYER_DIST = 1;
    static constexpr int LAYER_STORAGE_BOX = 9;
    static constexpr int LAYER_ESTATE_CAR = 10;
    static constexpr int LAYER_CABLE_CAR = 11;

    // Child link kinds.
    static constexpr int ATTACH_TYPE_NORMAL = 0;
    static constexpr int ATTACH_TYPE_POINT = 1;

    // Water behaviour kinds.
    static constexpr int FLOAT_IN_WATER = 0;
    static constexpr int FLOAT_UNDER_WATER = 1;
    static constexpr int FLOAT_STATIC_IN_WATER = 2;

    // Lying kinds.
    static constexpr std::uint8_t LIE_LEFT = 1;
    static constexpr std::uint8_t LIE_RIGHT = 2;
    static constexpr std::uint8_t LIE_CENTER = 3;
    static constexpr std::uint8_t LIE_LEFT_PLACE = 4;

    // Pseudo place ids of the archived vehicle contents.
    static constexpr std::uint8_t MAP_ELEVATOR = 101;
    static constexpr std::uint8_t MAP_ESTATE_CAR = 102;
    static constexpr std::uint8_t MAP_CABLE_CAR = 103;

    // Upper garments that take off the trousers and the shoes when worn.
    static constexpr std::array<int, 2> NULL_PANTS_SHOES_TOPS{17, 30};
    // Upper garments that take off the trousers.
    static constexpr std::array<int, 1> NULL_PANTS_TOPS{142};
    // Trousers that take off the shoes.
    static constexpr std::array<int, 0> NULL_SHOES_PANTS{};
    // Trousers that hide the right lower leg, its attach point and its shoe.
    static constexpr std::array<int, 0> HIDE_RIGHT_LEG_PANTS{};
};
