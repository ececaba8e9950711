#pragma once
// Effect template names, loaded from PathConst::EFFECT followed by the name.
class EffectConst {
  public:
    EffectConst() = delete;

    static constexpr const char* WATER_WAVE = "efc_water_wave";
    static constexpr const char* WATER_FALL = "efc_water_fall";
    static constexpr const char* BLINK_1 = "efc_blink_1";
    static constexpr const char* EXPLODE_1 = "efc_explode_1";
};
