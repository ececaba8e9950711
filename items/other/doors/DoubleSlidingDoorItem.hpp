#pragma once
// A cabinet with telescoping sliding doors: on a tap the outer panels slide out over 2 s, then the inner
// ones slide after them (closing runs the same order back). Each side has a box of its own that takes its
// open or closed shape at the start of the movement. It never moves, so its after-frame step replaces the
// container's.
#include "items/framework/ContainerItem.hpp"
#include "items/other/doors/DoorBoxes.hpp"

class DoubleSlidingDoorItem : public ContainerItem {
  public:
    // How far out the panels stand (local x), closed and open; the row's scriptParams may give all four
    // as "door1MinX,door1MaxX,door2MinX,door2MaxX".
    float door1MinX = 7.5f;
    float door1MaxX = 12.35f;
    float door2MinX = 0.35f;
    float door2MaxX = 4.95f;
    DoorBoxes doors;
    // The outer panels ("LeftDoor", "RightDoor" under "Model") and the inner panel ("Door") of each.
    host::Handle<host::Transform> leftDoor1;
    host::Handle<host::Transform> leftDoor2;
    host::Handle<host::Transform> rightDoor1;
    host::Handle<host::Transform> rightDoor2;
    float animTimer = 0.0f;
    // 0 while the outer panels move, 1 while the inner ones do.
    int animStage = 0;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    // The base item's reset, the saved state, and the panels standing where that state puts them.
    void ResetState() override;
    // Plays the door sound and "sound_btn_1"; the press and quick-click sounds stay silent.
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void SetOpenColl() override;
    void SetCloseColl() override;

  private:
    // Local x of the outer (stage 0) or inner (stage 1) left panel, open or closed; the right panel
    // stands mirrored.
    float LeftPanelX(int stage, bool isOpen) const;
    void PlacePanels(int stage, float leftX);
};
