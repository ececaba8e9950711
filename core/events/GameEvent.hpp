#pragma once
// Names of the game-wide events and of the events the managers fire on themselves.
class GameEvent {
  public:
    GameEvent() = delete;

    static constexpr const char* START_GAME = "game.start_game";
    // array: bool done, int tables parsed, int tables in all; fired on the configuration manager.
    static constexpr const char* PARSE_CONFIG = "game.parse_config";
    // the loaded path or the caller's parameters; fired on the resource manager.
    static constexpr const char* RESOURCE_LOADED = "game.resource_loaded";
    // float, the camera position as a fraction 0..1 of its travel; fired on the camera manager.
    static constexpr const char* CAMERA_POS_CHANGED = "game.camera_pos_change";
    // no parameters; fired on the loading view once it is fully opaque.
    static constexpr const char* LOADING_VIEW_APPEAR = "game.loading_view_appear";
    // The rest go over the global bus.
    // unsigned archive index of the item.
    static constexpr const char* REMOVE_ITEM = "game.remove_item";
    // bool.
    static constexpr const char* CAN_TOUCH_SCENE = "game.can_touch_scene";
    // bool.
    static constexpr const char* CAN_TOUCH_UI = "game.can_touch_ui";
    // int, the target place.
    static constexpr const char* CHANGE_SCENE_BY_ELEVATOR = "game.change_scene_by_elevator";
    static constexpr const char* CHANGE_SCENE_BY_ESTATE_CAR = "game.change_scene_by_estate_car";
    static constexpr const char* CHANGE_SCENE_BY_CABLE_CAR = "game.change_scene_by_cable_car";
    // string, the configuration id of the chosen brush.
    static constexpr const char* CHANGE_BRUSH = "game.change_brush";
    // float, the sun's light level.
    static constexpr const char* CHANGE_SUN_LIGHT = "game.change_sun_light";
    // bool.
    static constexpr const char* CHANGE_SUN_STATE = "game.change_sun_state";
    // array: unsigned lamp index, bool on, and when on a float light value.
    static constexpr const char* OPEN_CLOSE_LAMP = "game.open_close_lamp";
    // no parameters.
    static constexpr const char* SAVE_DATA_FAILED = "game.save_data_failed";
};
