#pragma once
// The mask maker: each option button steps through the pictures of one mask part; the confirm button makes
// a mask of the chosen parts (its row's first createId, while the product limit allows), which rides out of
// the machine on the belt after the lamp has blinked for 3 s. The chosen pictures are kept in its record.
#include <vector>

#include "core/anim/FrameAnimation.hpp"
#include "core/anim/SpriteAssets.hpp"
#include "host/core/handle.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ConveyorBelt.hpp"
#include "items/framework/ItemButtons.hpp"

class MaskMakerItem : public BaseItem {
  public:
    enum class Anim { None = 0, Running = 1 };
    enum class AnimStage { Stage1 = 0, Stage2 = 1, Stage3 = 2 };
    // A mask has four parts, each chosen by one option.
    static constexpr int MASK_PARTS = 4;
    static constexpr float LAMP_TIME = 3.0f;
    // The belt runs 3 s and carries the mask by three quarters of its length, to at most this local x.
    static constexpr float BELT_TIME = 4.0f;
    static constexpr float BELT_TRAVEL = 0.75f;
    static constexpr float BELT_END_X = 4.7f;

    Anim anim = Anim::None;
    AnimStage animStage = AnimStage::Stage1;
    float animTimer = 0.0f;
    host::Handle<host::Transform> btnConfirm;
    host::Handle<host::Transform> btns;
    // By option, in button order: its pictures, the sprite that shows the chosen one, and the choice.
    std::vector<host::Handle<SpriteAssets>> optionAssets;
    std::vector<host::Handle<host::SpriteRenderer>> optionSprites;
    std::vector<int> optionIndexs;
    ConveyorBelt belt;
    host::Handle<FrameAnimation> lampAnim;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    ItemButtons confirm_;
    ItemButtons options_;

    void InitOptions();
    void InitIcons();
    // A picture index past the option's last picture shows picture 0.
    void SetIcon(int optionIndex, int iconIndex);
    void CreateMask();
    // The picture chosen for a mask part; 0 for a part the machine has no option for.
    int ChosenPicture(int part) const;
    static void SetBtnState(host::Transform* btn, bool isDown);
    void Run(float dt);
};
