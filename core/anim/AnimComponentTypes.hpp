#pragma once
// Template names of the frame animation and sprite list components: "FrameAnimation", "SpriteAssets".
class AnimComponentTypes {
  public:
    AnimComponentTypes() = delete;
    // Registers both with the host's component registry; safe to call more than once.
    static void Register();
};
