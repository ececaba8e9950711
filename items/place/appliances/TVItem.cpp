/*
 * Steps through the sprites of the "Light" child. Loading and tapping both go through SetDisplay,
 * which brings the number into range, so index can be saved as it is and used to fetch a sprite.
 */
#include "items/place/appliances/TVItem.hpp"

#include "core/anim/SpriteAssets.hpp"
#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/render/sprite_renderer.hpp"

void TVItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    display = modelTrans ? modelTrans->findChild("Light") : nullptr;
    SetDisplay(archiveData ? archiveData->state : 0);
}

void TVItem::SetDisplay(int val) {
    host::Transform* screen = display.get();
    const SpriteAssets* channels = screen ? screen->getComponent<SpriteAssets>() : nullptr;
    const int count = channels ? channels->GetSpriteCount() : 0;
    // Without channels there is nothing to show: the screen keeps its picture.
    if (count <= 0) {
        // Index 0 is also what gets saved then, whatever number the record held.
        index = 0;
        return;
    }
    // With 4 channels, a tap on channel 3 asks for 4 and gets 0; a negative number, which only a
    // record can bring, gives 3.
    if (val < 0) {
        val = count - 1;
    } else if (val >= count) {
        val = 0;
    }
    // Set before the renderer is looked up, so the channel still advances on a screen that has
    // none.
    index = val;
    if (auto* renderer = screen->getComponent<host::SpriteRenderer>())
        renderer->setSprite(channels->GetSprite(index));
}

void TVItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    SetDisplay(index + 1);
    AudioManager::Instance().PlaySound(AudioConst::TV_CHANGE, 0);
}

void TVItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(index));
}
