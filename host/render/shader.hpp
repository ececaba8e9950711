#pragma once
// Shaders by name and the shader properties (per material and global) they read.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/render/color.hpp"

namespace host {

// What a shader does on the SDL renderer, where each effect is done on the CPU side of the draw.
enum class ShaderFeature : std::uint8_t {
    None = 0,
    Lit = 1,    // multiplied by the global colour "_SceneLightColor"
    Fill = 2,   // shows the sprite's texture rows up to "_StartY" + "_Fill" * "_TotalY"
    Water = 4,  // tints what lies below the world y "_WaterHeight" by the global colour "_WaterColor"
    Blur = 8,   // averages copies shifted by "_Offset" (a fraction of the texture width)
    Grey = 16,  // shows the texture in grey
};
constexpr ShaderFeature operator|(ShaderFeature a, ShaderFeature b) {
    return static_cast<ShaderFeature>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

// The shaders the host knows. Lookup by name is exact; unknown names find nothing.
class Shader {
  public:
    // "Sprites/Default" (unlit), "Sprites/Lit", "Sprites/FillLit", "Sprites/WaterLit",
    // "Sprites/WaterFillLit", "Custom/Blur", "Custom/UIGrey".
    static const Shader* find(std::string_view name);
    static const Shader& spriteDefault();

    const std::string& name() const { return name_; }
    bool has(ShaderFeature feature) const {
        return (static_cast<std::uint8_t>(features_) & static_cast<std::uint8_t>(feature)) != 0;
    }

    Shader(std::string name, ShaderFeature features) : name_(std::move(name)), features_(features) {}

  private:
    std::string name_;
    ShaderFeature features_;
};

// Shader property names map to small ids that stay fixed for the run, so hot paths skip the string.
int shaderPropertyId(std::string_view name);

namespace shaderprop {
extern const int kSceneLightColor;  // "_SceneLightColor"
extern const int kWaterColor;       // "_WaterColor"
extern const int kFill;             // "_Fill"
extern const int kStartY;           // "_StartY"
extern const int kTotalY;           // "_TotalY"
extern const int kWaterHeight;      // "_WaterHeight"
extern const int kOffset;           // "_Offset"
}  // namespace shaderprop

// The tint of the water shaders when no "_WaterColor" has been set.
inline constexpr Color kDefaultWaterColor{0.55f, 0.75f, 0.95f, 1.0f};

// Global shader colours, read by every material (the scene light is one).
void setGlobalColor(int propertyId, Color color);
inline void setGlobalColor(std::string_view name, Color color) {
    setGlobalColor(shaderPropertyId(name), color);
}
// fallback when never set.
Color globalColor(int propertyId, Color fallback = kWhite);
// Forgets every global colour (tests start from a clean slate).
void clearGlobalColors();

}  // namespace host
