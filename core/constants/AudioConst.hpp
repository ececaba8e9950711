/*
 * Turns one list of clips into two things at compile time: a named constant for each clip and the
 * table ALL, which can be walked in a loop. PEBBLE_AUDIO_CLIPS takes the name of another macro and
 * applies it to each pair; AudioConst expands it first with a macro that declares a constant and
 * then with one that builds an Entry. As both come from the same list, they cannot differ in
 * content or order. The two helper macros are undefined right after use, while the list macro
 * stays visible to whoever includes this header.
 */
#pragma once
// Names of the sound and music clips under "Audio/". A value ending in "_" is a prefix to which callers
// append a number.
#include <array>

// X(name, value) for every clip, in declaration order.
#define PEBBLE_AUDIO_CLIPS(X)                               \
    X(MAIN_VIEW, "music_main_view")                         \
    X(MAIN_SCENE, "music_main_scene")                       \
    X(RESET, "sound_btn_reset")                             \
    X(DRAG, "sound_drag")                                   \
    X(PUT_DOWN, "sound_put_down")                           \
    X(GRILLING, "sound_grilling")                           \
    X(EXPLODE, "sound_explode")                             \
    X(BLINK, "sound_blink")                                 \
    X(FRUIT_MACHINE, "sound_fruit_machine")                 \
    X(DRINKING, "sound_drinking")                           \
    X(EMBED, "sound_embed")                                 \
    X(SUTURE, "sound_suture")                               \
    X(REFRIGERATOR_OPEN, "sound_refrigerator_open")         \
    X(REFRIGERATOR_CLOSE, "sound_refrigerator_close")       \
    X(CAR_1, "sound_car_1")                                 \
    X(CAR_2, "sound_car_2")                                 \
    X(KIDDIE_RIDE, "sound_kiddie_ride")                     \
    X(WASHING_MACHINE, "sound_washing_machine")             \
    X(CAR_BRUSH_1, "sound_car_brush_1")                     \
    X(CAR_BRUSH_2, "sound_car_brush_2")                     \
    X(DRYER_OPEN, "sound_dryer_open")                       \
    X(DRYER_CLOSE, "sound_dryer_close")                     \
    X(CAR_DRYER, "sound_car_dryer")                         \
    X(CAR_CLEAN, "sound_car_clean")                         \
    X(CAR_WATER, "sound_car_water")                         \
    X(CAR_MOP, "sound_car_mop")                             \
    X(CAR_EXTINGUISHER, "sound_extinguisher")               \
    X(FAN, "sound_fan_1")                                   \
    X(CAR_SPRAY, "sound_car_spray")                         \
    X(CAR_LIFT, "sound_car_lift")                           \
    X(PUSH_PULL_DOOR_1, "sound_push_pull_door_1")           \
    X(PUSH_PULL_DOOR_2, "sound_push_pull_door_2")           \
    X(ATM, "sound_atm")                                     \
    X(DESTROY_1, "sound_destroy_1")                         \
    X(ATM_ERROR, "sound_atm_error")                         \
    X(ERROR, "sound_error")                                 \
    X(BTN_1, "sound_btn_1")                                 \
    X(CABINET_OPEN, "sound_cabinet_open")                   \
    X(HAIR_CHANGE, "sound_hair_change")                     \
    X(HAIR_PAINT, "sound_hair_paint")                       \
    X(SCISSORS, "sound_scissors")                           \
    X(COMB, "sound_comb")                                   \
    X(RAZOR, "sound_razor")                                 \
    X(HAIR_DRYER, "sound_hair_dryer")                       \
    X(TAKE_PHOTO, "sound_take_photo")                       \
    X(CLOTH_CURTAIN_OPEN, "sound_cloth_curtain_open")       \
    X(CAT_DOOR_MOVE_OPEN, "sound_cat_door_move_open")       \
    X(CAT_DOOR_MOVE_CLOSE, "sound_cat_door_move_close")     \
    X(SAFE_BOX_OPEN, "sound_safe_box_open")                 \
    X(SAFE_BOX_CLOSE, "sound_safe_box_close")               \
    X(SLIDING_DOOR, "sound_sliding_door")                   \
    X(WATER, "sound_water")                                 \
    X(WATER_2, "sound_water_2")                             \
    X(OVEN_OPEN, "sound_oven_open")                         \
    X(OVEN_CLOSE, "sound_oven_close")                       \
    X(PAPER, "sound_paper")                                 \
    X(CAT_, "sound_cat_")                                   \
    X(EAT, "sound_eat")                                     \
    X(FALL_INTO_WATER, "sound_fall_into_water")             \
    X(CURTAIN, "sound_curtain")                             \
    X(CURTAIN_OPEN, "sound_curtain_open")                   \
    X(CURTAIN_CLOSE, "sound_curtain_close")                 \
    X(LAMP_OPEN_CLOSE, "sound_lamp_open_close")             \
    X(SELECT_PAINT, "sound_select_paint")                   \
    X(CLOSESTOOL_OPEN_CLOSE, "sound_closestool_open_close") \
    X(GAS_STOVE, "sound_gas_stove")                         \
    X(BREAK_MAKER_1, "sound_break_maker_1")                 \
    X(BREAK_MAKER_2, "sound_break_maker_2")                 \
    X(WIND_BELL, "sound_wind_bell")                         \
    X(UMBERLLA, "sound_umberlla")                           \
    X(TV_CHANGE, "sound_tv_change")                         \
    X(ELEVATOR_DOOR, "sound_elevator_door")                 \
    X(ELEVATOR_DOOR_OPEN, "sound_elevator_door_open")       \
    X(ELEVATOR_DOOR_CLOSE, "sound_elevator_door_close")     \
    X(POPPER, "sound_popper")                               \
    X(POS, "sound_pos")                                     \
    X(SLOT_MACHINE_1, "sound_slot_machine_1")               \
    X(SLOT_MACHINE_2, "sound_slot_machine_2")               \
    X(SLOT_MACHINE_FAILURE, "sound_slot_machine_failure")   \
    X(SLOT_MACHINE_SUCCESS, "sound_slot_machine_success")   \
    X(CT_BED_1, "sound_ct_bed_1")                           \
    X(OPERATION_BED_1, "sound_operation_bed_1")             \
    X(FACE_LIFT_MACHINE_1, "sound_face_lift_machine_1")     \
    X(FACE_LIFT_MACHINE_2, "sound_face_lift_machine_2")     \
    X(FACE_LIFT_MACHINE_B, "sound_face_lift_machine_b")     \
    X(FACE_LIFT_LIGHT, "sound_face_lift_light")             \
    X(VIBRATOR, "sound_vibrator")                           \
    X(DEFIBRILLATOR, "sound_defibrillator")                 \
    X(DEFIBRILLATOR_TAKE, "sound_defibrillator_take")       \
    X(BREATHING_MACHINE, "sound_breathing_machine")         \
    X(ELEMENT_CREATOR_1, "sound_element_creator_1")         \
    X(ELEMENT_CREATOR_2, "sound_element_creator_2")         \
    X(ELECTRIC_1, "sound_electric_1")                       \
    X(ECG, "sound_ecg")                                     \
    X(DYNAMO_1, "sound_dynamo_1")                           \
    X(ROTATION_BTN, "sound_rotation_btn")                   \
    X(ELETRIC_BRAKE_1, "sound_eletric_brake_1")             \
    X(ELETRIC_BRAKE_2, "sound_eletric_brake_2")             \
    X(GEM_BOX_1, "sound_gem_box_1")                         \
    X(WIPE_1, "sound_wipe_1")                               \
    X(MEDICINE_MACHINE_1, "sound_medicine_machine_1")       \
    X(BASKETBALL_HOOP, "sound_basketball_hoop")             \
    X(FISHING_ROD_1, "sound_fishing_rod_1")                 \
    X(CANDLE_CLOSE, "sound_candle_close")                   \
    X(FIRE_OUT, "sound_fire_out")                           \
    X(BUSH_1, "sound_bush_1")                               \
    X(TRAMPOLINE_1, "sound_trampoline_1")                   \
    X(SHIT, "sound_shit_")                                  \
    X(DI, "sound_di")                                       \
    X(DIAL_PHONE, "sound_dial_phone")                       \
    X(EGG_MACHINE_1, "sound_egg_machine_1")

// To add a clip, add one X line to the list above; the constant, the Entry and the size of ALL
// follow from it. Each line of that macro except the last ends in a backslash, so an entry placed
// after EGG_MACHINE_1 needs a backslash added to the EGG_MACHINE_1 line. Keep // comments out of
// the list: lines are joined before comments are removed, so one would swallow all the entries
// behind it.
class AudioConst {
  public:
    // The class has static members only, so no object of it is needed; the nested Entry can still
    // be created, as ALL does.
    AudioConst() = delete;

// X(RESET, "sound_btn_reset") becomes static constexpr const char* RESET = "sound_btn_reset";
// inside the class. The semicolon belongs to this macro, which is why the list has no separators
// and the line below ends without one.
#define PEBBLE_DECLARE_AUDIO_CLIP(name, value) static constexpr const char* name = value;
    // Two clips with the same name stop the build here, as the second would redeclare a member;
    // two names with the same value compile. The whole list expands on this one line, so a
    // compiler message about any entry points here. A clip name must not be a macro defined before
    // this header is included, because the declaration would use its replacement instead of the
    // name.
    PEBBLE_AUDIO_CLIPS(PEBBLE_DECLARE_AUDIO_CLIP)
#undef PEBBLE_DECLARE_AUDIO_CLIP

    struct Entry {
        // The spelling of the constant, made by #name, for example "CAR_EXTINGUISHER". It cannot
        // be derived from the value: that clip is "sound_extinguisher", and FAN is "sound_fan_1".
        const char* name;
        // The same text as the constant. For CAT_ and SHIT it is a prefix and not a whole clip
        // name: "sound_cat_" becomes "sound_cat_2" once a caller appends 2. Code that walks ALL to
        // load clips has to treat values ending in "_" apart. The name does not always show this,
        // as SHIT has no trailing underscore while its value has one.
        const char* value;
    };
    // Every clip with its constant's name, in declaration order.
    // Built from a plain array: deducing a std::array of this many entries exceeds clang's nesting limit.
    static constexpr std::array ALL = std::to_array<Entry>({
#define PEBBLE_AUDIO_CLIP_ENTRY(name, value) Entry{#name, value},
        PEBBLE_AUDIO_CLIPS(PEBBLE_AUDIO_CLIP_ENTRY)
#undef PEBBLE_AUDIO_CLIP_ENTRY
    });
};
