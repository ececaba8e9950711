/*
 * Looks up the numbered buttons once and turns a press on one into a change of the screen's type.
 */
#include "items/medical/operating/panels/MainComponent.hpp"

#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/medical/operating/OperationDisplayerItem.hpp"

namespace Operation {

void MainComponent::onCreate() {
    for (int i = 0; i < GAME_COUNT; ++i) options[i] = object().findChild(std::to_string(i + 1));
}

void MainComponent::TouchDown(TouchEventData& touch) {
    OperationDisplayerItem* screen = displayer.get();
    if (!screen) return;
    host::Object* hit = PressedAt(touch.curPos);
    if (!hit) return;
    for (int i = 0; i < GAME_COUNT; ++i) {
        // A button that was not found leaves an empty handle, which cannot match since hit is not
        // null here.
        if (options[i].get() != hit) continue;
        // Relies on the game types being consecutive: button "3" has i = 2 and opens Game1 + 2.
        screen->ChangeType(static_cast<OperationDisplayerItem::Type>(
            static_cast<int>(OperationDisplayerItem::Type::Game1) + i));
        AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
        return;
    }
}

}  // namespace Operation
