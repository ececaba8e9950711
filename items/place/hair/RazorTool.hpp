#pragma once
// The razors: they buzz (the model jitters) while dragged and, held at a character's head for a moment,
// take the hair off. Base is BaseItem for the free razor and LinkRopeItem for the tethered one.
#include <memory>

#include "core/audio/AudioManager.hpp"
#include "host/core/world.hpp"
#include "items/place/hair/HairContactTool.hpp"
#include "items/place/hair/HairStyle.hpp"

template <class Base>
class RazorTool : public HairContactTool<Base> {
  public:
    // The buzz's reach either way in x and in y.
    static constexpr float BUZZ = 0.01f;

    // The model's local position after set-up.
    host::Vec3 originalPos;

    void Init(std::shared_ptr<ItemArchiveData> data) override {
        HairContactTool<Base>::Init(std::move(data));
        if (host::Transform* modelTrans = this->model.get()) originalPos = modelTrans->localPosition();
    }

    void AfterFrameStep() override {
        HairContactTool<Base>::AfterFrameStep();
        host::Transform* modelTrans = this->model.get();
        if (!this->isDrag || !modelTrans) return;
        host::Random& random = this->object().world().random();
        const float x = originalPos.x + random.range(-BUZZ, BUZZ);
        const float y = originalPos.y + random.range(-BUZZ, BUZZ);
        modelTrans->setLocalPosition({x, y, modelTrans->localPosition().z});
    }

    void TouchUp(TouchEventData& touchEventData) override {
        if (host::Transform* modelTrans = this->model.get()) {
            modelTrans->setLocalPosition({originalPos.x, originalPos.y, modelTrans->localPosition().z});
        }
        HairContactTool<Base>::TouchUp(touchEventData);
    }

  protected:
    void ActOn(CharacterItem& character) override { HairStyle::Shave(character); }
};
