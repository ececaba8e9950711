#pragma once
// The cable car between the salon and the beach: it hangs from a pole that swings while it rides. The
// start button in its cabin sends it off with everything inside (which carries its rider place id): from
// the beach 8 units to the right, from the salon to the left edge; it arrives from the same sides.
#include <memory>

#include "items/other/vehicles/ParkedVehicleItem.hpp"

class CableCarContainerItem;

class CableCarItem : public ParkedVehicleItem {
  public:
    enum class Anim : int { None = 0, Move = 1 };

    static constexpr float SPEED = 2.0f;
    // The body's and the platform's offsets from the pole's hanging point.
    static constexpr float DIF_X = 0.179f;
    static constexpr float DIF_Y = -3.772f;
    static constexpr float PLATFORM_DIF_X = 0.227f;
    static constexpr float PLATFORM_DIF_Y = 1.66f;

    Anim anim = Anim::None;
    // Kept as it was; nothing reads it.
    float animTimer = 0.0f;
    host::Handle<host::Transform> pole;
    host::Handle<host::Transform> polePoint;
    host::Handle<host::Transform> body;
    host::Handle<host::Transform> platform;
    // The pole swings towards 8 degrees.
    bool isDown = false;
    float poleAngle = 0.0f;
    host::Handle<CableCarContainerItem> container;

    CableCarItem();

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void PackData(JsonValue& obj) override;

    void PlayArrival() override { PlayMoveAnim(true); }

    // Leaves for the other end of the line; false (with the error sound) when it stands at neither end,
    // true also while it already rides.
    bool ChangeScene();
    void PlayMoveAnim(bool isMoveBack);

  private:
    void SwingPole(float dt);
    CableCarContainerItem* Cabin(bool searchPlace);
};
