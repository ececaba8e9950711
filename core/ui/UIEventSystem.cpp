/*
 * Finds or adds the listener component on an object; clearing looks it up without adding, so it
 * never creates one.
 */
#include "core/ui/UIEventSystem.hpp"

UIEventSystem* UIEventSystem::Get(host::Object* go) {
    if (!go) return nullptr;
    UIEventSystem* events = go->getComponent<UIEventSystem>();
    return events ? events : go->addComponent<UIEventSystem>();
}

void UIEventSystem::ClearEvents(host::Object* go) {
    if (!go) return;
    if (UIEventSystem* events = go->getComponent<UIEventSystem>()) events->clearListeners();
}
