#pragma once
// Names of the custom shaders the sprites and the UI use.
class ShaderConst {
  public:
    ShaderConst() = delete;

    static constexpr const char* Lit = "Sprites/Lit";
    static constexpr const char* FILL = "Sprites/FillLit";
    static constexpr const char* WATER = "Sprites/WaterLit";
    static constexpr const char* WATER_FILL = "Sprites/WaterFillLit";
    static constexpr const char* UI_GREY = "Custom/UIGrey";
};
