/*
 * Holds the fixed table of shaders, the map from property names to ids, and the global colours,
 * which are stored by id. The three are statics inside functions, built on first use, so the id
 * constants and other static initializers can use them in whatever order source files are
 * initialized.
 */
#include "host/render/shader.hpp"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace host {
namespace {

using F = ShaderFeature;

const std::array<Shader, 7>& shaders() {
    static const std::array<Shader, 7> table{
        Shader("Sprites/Default", F::None),
        Shader("Sprites/Lit", F::Lit),
        Shader("Sprites/FillLit", F::Lit | F::Fill),
        Shader("Sprites/WaterLit", F::Lit | F::Water),
        Shader("Sprites/WaterFillLit", F::Lit | F::Fill | F::Water),
        Shader("Custom/Blur", F::Blur),
        Shader("Custom/UIGrey", F::Grey),
    };
    return table;
}

// Lets the map be searched with a string_view without building a std::string. This takes both the
// is_transparent mark here and the transparent std::equal_to<> in the map.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::unordered_map<std::string, int, StringHash, std::equal_to<>>& propertyIds() {
    static std::unordered_map<std::string, int, StringHash, std::equal_to<>> ids;
    return ids;
}

struct GlobalColor {
    Color color;
    bool set = false;
};
std::vector<GlobalColor>& globals() {
    static std::vector<GlobalColor> values;
    return values;
}

}  // namespace

const Shader* Shader::find(std::string_view name) {
    for (const Shader& shader : shaders()) {
        if (shader.name() == name) return &shader;
    }
    return nullptr;
}

// Relies on the default shader standing first in the table.
const Shader& Shader::spriteDefault() {
    return shaders()[0];
}

int shaderPropertyId(std::string_view name) {
    auto& ids = propertyIds();
    auto it = ids.find(name);
    if (it != ids.end()) return it->second;
    // The size before the insertion is the next free id: with three names known, the fourth gets
    // 3. This keeps ids unique and dense as long as no name is erased, and the dense ids serve as
    // indexes into the global colours.
    const int id = static_cast<int>(ids.size());
    ids.emplace(std::string(name), id);
    return id;
}

namespace shaderprop {
const int kSceneLightColor = shaderPropertyId("_SceneLightColor");
const int kWaterColor = shaderPropertyId("_WaterColor");
const int kFill = shaderPropertyId("_Fill");
const int kStartY = shaderPropertyId("_StartY");
const int kTotalY = shaderPropertyId("_TotalY");
const int kWaterHeight = shaderPropertyId("_WaterHeight");
const int kOffset = shaderPropertyId("_Offset");
}  // namespace shaderprop

void setGlobalColor(int propertyId, Color color) {
    if (propertyId < 0) return;
    auto& values = globals();
    // Slots that were skipped stay marked as not set: setting id 5 first leaves 0 to 4 still
    // reading as their fallback.
    if (static_cast<size_t>(propertyId) >= values.size()) values.resize(propertyId + 1);
    values[propertyId] = {color, true};
}

Color globalColor(int propertyId, Color fallback) {
    const auto& values = globals();
    if (propertyId < 0 || static_cast<size_t>(propertyId) >= values.size() || !values[propertyId].set)
        return fallback;
    return values[propertyId].color;
}

void clearGlobalColors() {
    globals().clear();
}

}  // namespace host
