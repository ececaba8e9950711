#pragma once
// The hand tools that work by touching a character's head zone while dragged (the hair tool, the
// scissors, the razors): the first head touched becomes the target, and after 0.6 s on it the tool acts
// once and lets it go; the tool must leave the head and touch it again for the next change. Base is
// BaseItem for the free tools and LinkRopeItem for the tethered ones.
#include <memory>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/core/world.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/ColliderData.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/TouchEventData.hpp"

template <class Base>
class HairContactTool : public Base {
  public:
    // Seconds on the head before the tool acts.
    static constexpr float ACT_TIME = 0.6f;

    // The head zone's object.
    host::Handle<host::Transform> targetObject;
    // The zone's owner.
    host::Handle<BaseItem> targetItem;
    float stayTime = 0.0f;

    void OnItemCompTriggerEnter(const ColliderData& collData) override {
        Base::OnItemCompTriggerEnter(collData);
        ItemComponentTrigger* zone = collData.trigger.get();
        BaseItem* owner = collData.item.get();
        if (targetObject || !zone || zone->type != ItemComponentTrigger::Type::Head || !owner ||
            owner->ScriptType() != ItemScriptTypeConst::CHARACTER)
            return;
        targetObject = &zone->object();
        targetItem = owner;
        stayTime = 0.0f;
    }

    void OnItemCompTriggerExit(const ColliderData& collData) override {
        Base::OnItemCompTriggerExit(collData);
        const ItemComponentTrigger* zone = collData.trigger.get();
        if (zone && targetObject.get() == &zone->object()) ClearTarget();
    }

    void AfterFrameStep() override {
        Base::AfterFrameStep();
        if (!targetObject) return;
        stayTime += this->object().world().time().deltaTime;
        if (stayTime <= ACT_TIME) return;
        auto* character = dynamic_cast<CharacterItem*>(targetItem.get());
        ClearTarget();
        if (character) ActOn(*character);
    }

    void TouchUp(TouchEventData& touchEventData) override {
        ClearTarget();
        Base::TouchUp(touchEventData);
    }

  protected:
    // The tool's change to the character's hair, once per contact.
    virtual void ActOn(CharacterItem& character) = 0;

    void ClearTarget() {
        targetObject.reset();
        targetItem.reset();
        stayTime = 0.0f;
    }
};
