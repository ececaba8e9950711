#pragma once
// The T-shirt printer: arrow buttons on its display choose a print, and each button of its garment row
// (named by the configuration id of the garment it prints) closes the door, replaces what the machine holds
// with a new garment of that id carrying the print, and opens the door again; taking the last garment out
// closes the door. The door stands open while the machine holds something, also after a reload. The chosen
// print is kept in the record's state.
#include <cstdint>
#include <vector>

#include "core/anim/FrameAnimation.hpp"
#include "host/core/handle.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemButtons.hpp"

class ClothingMachineItem : public BaseItem {
  public:
    enum class Anim { Static = 0, MoveUp1 = 1, StayDown = 2, MoveDown1 = 3, MoveDown2 = 4 };
    // Local y of the door open and closed.
    static constexpr float UP_POSITION = 1.84f;
    static constexpr float DOWN_POSITION = 0.58f;
    // Seconds the door takes to move, and the print takes behind it.
    static constexpr float DOOR_TIME = 1.0f;
    static constexpr float PRINT_TIME = 2.0f;

    int iconId = 0;
    int minIconId = 1;
    int maxIconId = 0;
    int selectClothingIndex = 0;
    host::Handle<host::Transform> clothingSelector;
    host::Handle<host::Transform> door;
    host::Handle<host::Transform> leftBtn;
    host::Handle<host::Transform> rightBtn;
    Anim anim = Anim::Static;
    float animTimer = 0.0f;
    host::Handle<host::SpriteRenderer> displaySpriteRenderer;
    host::Handle<FrameAnimation> leftLightAnim;
    host::Handle<FrameAnimation> rightLightAnim;
    host::Handle<FrameAnimation> tipsAnim;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Replaces the base step: the printer stands still.
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void ResetState() override;
    void TouchUp(TouchEventData& touchEventData) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void PackData(JsonValue& obj) override;

  private:
    // The two arrows first, then the garment row in child order.
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 1;
    static constexpr int FIRST_GARMENT = 2;
    ItemButtons buttons_;
    // The archive indexes of the garments a print replaces (kept for its reuse).
    std::vector<std::uint32_t> garments_;

    void InitFront(host::Transform* front);
    // A print number below the first shows the last, one past the last the first.
    void SetIcon(int id);
    static void SetBtnState(host::Transform* trans, bool isDown);
    void PressGarment(int index);
    void Print();
    // Every garment the machine holds, its colliders on or off.
    void SetGarmentsColliderEnabled(bool val);
    void SetDoorY(float y);
    void SetLightsPlaying(bool playing);
    // The door closed over an empty machine, open over one that holds something.
    void PlaceDoor();
};
