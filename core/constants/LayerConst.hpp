#pragma once
// The host's physics and render layers; the content's objects and colliders are set up on these numbers.
class LayerConst {
  public:
    LayerConst() = delete;

    static constexpr int DEFAULT = 0;
    static constexpr int UI = 5;
    static constexpr int GROUND = 8;
    static constexpr int ITEM = 9;
    static constexpr int PLATFORM = 10;
    static constexpr int PLATFORM_CHECK_AREA = 11;
    static constexpr int ITEM_COMPONENT = 12;
    static constexpr int STORAGE_BOX = 13;
    static constexpr int STORAGE_BOX_BTN = 14;
    static constexpr int ITEM_CHECK_AREA = 15;
    static constexpr int CAMERA_CULL = 16;
};
