// The base item in water: entering and leaving it, the float height and the bobbing, diving, the water
// shaders and the pooled water line.
#include <cmath>
#include <numbers>
#include <string>

#include "core/assets/AssetBundleManager.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/constants/ShaderConst.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "host/render/shader.hpp"
#include "items/framework/BaseItem.hpp"

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// The bobbing amplitude, as a part of the item's height.
constexpr float FLOAT_RANGE_OF_HEIGHT = 0.1f;
// An item that floats under water sinks a little more than its own height.
constexpr float UNDER_WATER_SINKING = 1.1f;
// The bobbing amplitude of a diving item that floats.
constexpr float DIVING_FLOAT_RANGE = 0.2f;
// A fall slowed down by a dive keeps this part of its acceleration.
constexpr float DIVING_FALL_SLOWING = 0.05f;
// The wave is a little wider than the item.
constexpr float WATER_LINE_WIDTH = 1.44f;
constexpr const char* WATER_LINE_EFFECT = "efc_water_wave";

// The item's world size along one axis at rest, from its collider: the row's scale in place of the
// item's own (which the pick-up zoom changes). 0 without a collider.
float RestingExtent(const BaseItem& item, bool alongY) {
    const host::BoxCollider* box = item.coll.get();
    const ItemData* row = item.itemData();
    if (!box || !row) return 0.0f;
    const host::Vec3 world = box->object().lossyScale();
    const host::Vec3 local = item.object().localScale();
    const float localScale = alongY ? local.y : local.x;
    if (localScale == 0.0f) return 0.0f;
    const float worldScale = alongY ? world.y : world.x;
    const float size = alongY ? box->size().y : box->size().x;
    return std::fabs(worldScale * (row->scale / localScale) * size);
}

// The shader a sprite shader becomes in or out of water; null for a shader that stays.
const char* SwappedShader(const std::string& name, BaseItem::ShaderType to) {
    if (to == BaseItem::ShaderType::Water) {
        if (name == ShaderConst::Lit) return ShaderConst::WATER;
        if (name == ShaderConst::FILL) return ShaderConst::WATER_FILL;
    } else {
        if (name == ShaderConst::WATER) return ShaderConst::Lit;
        if (name == ShaderConst::WATER_FILL) return ShaderConst::FILL;
    }
    return nullptr;
}

}  // namespace

void BaseItem::InWater(bool val, float newWaterHeight, bool needWaterLine) {
    if (val == inWater) return;
    waterHeight = newWaterHeight;
    inWater = val;
    if (val) {
        ChangeShader(ShaderType::Water);
        SetShaderWaterHeight(waterHeight);
        if (needWaterLine && ParentIsWater()) AddWaterLine();
        if (archiveData) archiveData->y = waterHeight;
    } else {
        ChangeShader(ShaderType::Default);
        RemoveWaterLine();
        floatValue = floatY = floatRange = waterHeight = 0.0f;
    }
    const float childHeight = waterHeight;
    ForEachChild([val, childHeight](BaseItem& child) { child.InWater(val, childHeight, true); });
}

bool BaseItem::ParentIsWater() const {
    const BaseItem* parent = parentItem.get();
    return inWater && parent && parent->ScriptType() == ItemScriptTypeConst::WATER;
}

void BaseItem::CalculateFloatData(BaseItem* waterItem, host::Vec2 position, float placeAngle, bool isMute) {
    // A lying item measures its length.
    const float height = RestingExtent(*this, placeAngle == 0.0f);
    floatRange = FLOAT_RANGE_OF_HEIGHT * height;
    const ItemData* row = itemData();
    const ItemData* waterRow = waterItem ? waterItem->itemData() : nullptr;
    const bool underWater = row && row->floatType == GameConst::FLOAT_UNDER_WATER &&
                            !(waterRow && waterRow->scriptParams.find("NoUnderWater") != std::string::npos);
    const float sinking = underWater ? UNDER_WATER_SINKING : (row ? row->floatRange : 0.0f);
    floatY = position.y - height * sinking;
    const host::Vec3 here = object().position();
    FreeFall({here.x, here.y}, {position.x, floatY}, false);
    isMuteInWater = isMute;
    // The bobbing starts at floatY, moving down.
    floatValue = PI;
}

void BaseItem::ResetFloatPosition() {
    const host::Vec3 here = object().position();
    SetPosition(here.x, floatY + floatRange * std::sin(floatValue), here.z);
}

void BaseItem::IsDiving(bool val, const std::string& efcName, bool needFloat, bool updatePosition) {
    if (val == isDiving) return;
    isDivingFloat = needFloat;
    isDiving = val;
    if (val) {
        AddBubbleEfc(efcName);
        if (!needFloat) {
            if (accSpeedY != 0.0f) {
                moveYInitV = 1.0f;
                accSpeedY *= DIVING_FALL_SLOWING;
            }
            floatValue = floatY = floatRange = waterHeight = 0.0f;
            return;
        }
    } else {
        RemoveBubbleEfc();
    }
    if (val) {
        floatY = waterHeight = archiveData ? archiveData->y : 0.0f;
        floatRange = DIVING_FLOAT_RANGE;
        if (!updatePosition) floatValue = PI;
    } else {
        floatValue = floatY = floatRange = waterHeight = 0.0f;
    }
}

void BaseItem::AddBubbleEfc(const std::string& efcName) {}
void BaseItem::RemoveBubbleEfc() {}

void BaseItem::ChangeShader(ShaderType shaderType) {
    if (sprites.empty()) return;
    const AssetBundleManager& bundles = AssetBundleManager::Instance();
    for (const host::Handle<host::SpriteRenderer>& sprite : sprites) {
        host::SpriteRenderer* renderer = sprite.get();
        if (!renderer) continue;
        const char* swapped = SwappedShader(renderer->material().shader().name(), shaderType);
        if (!swapped) continue;
        if (const host::Shader* shader = bundles.GetShader(swapped)) renderer->material().setShader(*shader);
    }
}

void BaseItem::SetShaderWaterHeight(float val) {
    for (const host::Handle<host::SpriteRenderer>& sprite : sprites) {
        if (host::SpriteRenderer* renderer = sprite.get())
            renderer->material().setFloat(host::shaderprop::kWaterHeight, val);
    }
}

void BaseItem::AddWaterLine() {
    const ItemData* row = itemData();
    if (waterLine || !row) return;
    if (row->floatType != GameConst::FLOAT_IN_WATER && row->floatType != GameConst::FLOAT_STATIC_IN_WATER)
        return;
    waterLine = GamePoolManager::Instance().Spawn(std::string(PathConst::EFFECT) + WATER_LINE_EFFECT);
    host::Transform* line = waterLine.get();
    if (!line) return;
    line->setPosition({archiveData ? archiveData->x : object().position().x, waterHeight, 0.0f});
    line->setLocalScale({CalculateWaterLineScale(), 1.0f, 1.0f});
}

float BaseItem::CalculateWaterLineScale() {
    if (!coll) return 0.0f;
    // An item resting at an angle lies on its side: its height spans the water.
    return RestingExtent(*this, CalculateAngle() != 0) * WATER_LINE_WIDTH;
}

void BaseItem::UpdateWaterLine() {
    if (host::Transform* line = waterLine.get())
        line->setPosition({object().position().x, waterHeight, 0.0f});
}

void BaseItem::LatedUpdateWaterLine() {
    host::Transform* line = waterLine.get();
    if (!line) return;
    const bool shown = waterHeight >= object().position().y;
    if (line->activeSelf() != shown) line->setActive(shown);
    if (shown) line->setY(waterHeight);
}

void BaseItem::RemoveWaterLine() {
    // Only a live spawn reaches the pool: a line the pool has already taken back stays with its new user.
    if (waterLine) GamePoolManager::Instance().Despawn(waterLine);
    waterLine.reset();
}
