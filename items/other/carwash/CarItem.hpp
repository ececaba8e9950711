#pragma once
// A toy car: two tyres that a dropped tyre item replaces (the old one pops out as an item of its own) and
// up to two colour parts that a spray blends. Its tyres spin while it is dragged. Tyres and colours are
// kept in its record.
#include <memory>
#include <vector>

#include "core/config/Color32.hpp"
#include "host/core/handle.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemComponentTrigger.hpp"

class SpriteAssets;

class CarItem : public BaseItem {
  public:
    // Tyre spin in degrees per second of dragging.
    static constexpr float SPEED = 360.0f;

    host::Handle<host::Transform> color1;
    host::Handle<host::Transform> color2;
    // Kept for telling part 2's second zone from others; it has no renderers.
    host::Handle<host::Transform> color3;
    std::vector<host::Handle<host::SpriteRenderer>> color1s;
    std::vector<host::Handle<host::SpriteRenderer>> color2s;
    int leftTyreId = 0;
    int rightTyreId = 0;
    host::Handle<host::Transform> leftTyre;
    host::Handle<host::Transform> rightTyre;
    host::Handle<SpriteAssets> tyreAssets;
    float angle = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void PlayDragSound() override;
    void StopDragSound() override;
    void TouchMove(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    void ChangeTyre(bool isLeft, int id);
    // Part 1 for its zone, part 2 for either of its zones.
    void ChangeColor(const host::Transform* trans, Color32 color);
    void SetColor1(Color32 color);
    void SetColor2(Color32 color);
    // Part 2's colour for both of its zones; white for any other zone or a part without renderers.
    Color32 GetColor(const host::Transform* comp) const;

  private:
    std::vector<host::Handle<host::SpriteRenderer>> InitColor(host::Transform* part) const;
    void InitComponentTrigger(host::Transform* obj, ItemComponentTrigger::Type type);
    void SetLeftTyre(int id);
    void SetRightTyre(int id);
    std::shared_ptr<host::Sprite> GetSprite(int id) const;
    void SetTyreRotate(float degrees);
    bool IsPart2Zone(const host::Transform* trans) const;
};
