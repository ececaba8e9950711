/*
 * Receives a video camera's texture and its on or off state, and applies both to children of its
 * model. It does not look for the camera itself.
 */
#include "items/other/cameras/VidiconDisplayerItem.hpp"

#include "core/util/VelTransform.hpp"

void VidiconDisplayerItem::SetTexture(std::shared_ptr<host::Texture> tex) {
    texture = std::move(tex);
    host::Transform* modelTrans = model.get();
    host::Transform* plane = modelTrans ? modelTrans->findChild("Plane") : nullptr;
    if (auto* screen = plane ? plane->getComponent<host::SpriteRenderer>() : nullptr)
        screen->material().setMainTexture(texture);
}

void VidiconDisplayerItem::SetState(bool val) {
    // Recorded before the model check, so the flag is right even without a model.
    isOpen = val;
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    VelTransform::SetObjectActive(modelTrans->findChild("Plane"), val);
    VelTransform::SetObjectActive(modelTrans->findChild("Content"), val);
}
