#pragma once
// A mask of four parts, each showing one picture of its own list: the model itself and its children
// "Component1" to "Component3". The second, third and fourth parts sit where their picture needs them. The
// pictures are kept in the record.
#include <array>
#include <span>

#include "core/anim/SpriteAssets.hpp"
#include "host/core/handle.hpp"
#include "host/core/math.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"

class ComponentMaskItem : public BaseItem {
  public:
    static constexpr int PARTS = 4;

    struct Part {
        host::Handle<host::Transform> trans;
        host::Handle<host::SpriteRenderer> sprite;
        host::Handle<SpriteAssets> assets;
        // Local places by picture index; a picture past the list keeps the part where it is.
        std::span<const host::Vec2> positions;
    };

    // The picture of each part.
    std::array<int, PARTS> componentIds{};
    std::array<Part, PARTS> parts;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void PackData(JsonValue& obj) override;

    // The four parts' pictures; a picture missing from its list shows none.
    void InitMask(int id1, int id2, int id3, int id4);
};
