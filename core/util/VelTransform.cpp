/*
 * Every operation takes the raw pointer out of its target and acts only if there is one. Setters
 * that change some axes through a whole vector first read the current vector and write it back
 * with the other components kept, so the target has to be tested before that read. World and local
 * positions go through separate calls of the transform and must not be mixed within one setter.
 * The Vec2 overloads forward to the float versions, which do the test.
 */
#include "core/util/VelTransform.hpp"

void VelTransform::SetObjectActive(Trans trans, bool val) {
    if (auto* t = trans.get()) t->setActive(val);
}

float VelTransform::GetLocalScaleY(Trans trans) {
    const auto* t = trans.get();
    return t ? t->localScale().y : 1.0f;
}

void VelTransform::SetLocalScaleX(Trans trans, float val) {
    if (auto* t = trans.get()) {
        // Read first because setLocalScale takes all three components: a scale of (2, 3, 1) with
        // val 5 becomes (5, 3, 1).
        host::Vec3 s = t->localScale();
        t->setLocalScale({val, s.y, s.z});
    }
}

void VelTransform::SetLocalScaleY(Trans trans, float val) {
    if (auto* t = trans.get()) {
        host::Vec3 s = t->localScale();
        t->setLocalScale({s.x, val, s.z});
    }
}

void VelTransform::SetLocalScaleXY(Trans trans, float x, float y) {
    if (auto* t = trans.get()) t->setLocalScale({x, y, t->localScale().z});
}

void VelTransform::SetLocalScaleXYZ(Trans trans, float x, float y, float z) {
    if (auto* t = trans.get()) t->setLocalScale({x, y, z});
}

void VelTransform::SetX(Trans trans, float x) {
    if (auto* t = trans.get()) t->setX(x);
}

void VelTransform::SetY(Trans trans, float y) {
    if (auto* t = trans.get()) t->setY(y);
}

void VelTransform::SetZ(Trans trans, float z) {
    if (auto* t = trans.get()) t->setZ(z);
}

void VelTransform::SetXY(Trans trans, float x, float y) {
    // The z kept is the world z, to match the world position being written; a local z here would
    // shift an object whose parent lies at another depth.
    if (auto* t = trans.get()) t->setPosition({x, y, t->position().z});
}

void VelTransform::SetXY(Trans trans, host::Vec2 pos) {
    SetXY(trans, pos.x, pos.y);
}

void VelTransform::SetXYZ(Trans trans, host::Vec3 pos) {
    if (auto* t = trans.get()) t->setPosition(pos);
}

void VelTransform::SetLocalX(Trans trans, float x) {
    if (auto* t = trans.get()) t->setLocalX(x);
}

void VelTransform::SetLocalY(Trans trans, float y) {
    if (auto* t = trans.get()) t->setLocalY(y);
}

void VelTransform::SetLocalZ(Trans trans, float z) {
    if (auto* t = trans.get()) t->setLocalZ(z);
}

void VelTransform::SetLocalXY(Trans trans, float x, float y) {
    // Here the z is the local one, so the depth relative to the parent stays the same.
    if (auto* t = trans.get()) t->setLocalPosition({x, y, t->localPosition().z});
}

void VelTransform::SetLocalXY(Trans trans, host::Vec2 position) {
    SetLocalXY(trans, position.x, position.y);
}

void VelTransform::SetLocalXYZ(Trans trans, float x, float y, float z) {
    if (auto* t = trans.get()) t->setLocalPosition({x, y, z});
}

void VelTransform::SetLocalPosition(Trans trans, host::Vec3 pos) {
    if (auto* t = trans.get()) t->setLocalPosition(pos);
}

void VelTransform::SetLocalRotationZ(Trans trans, float z) {
    if (auto* t = trans.get()) t->setLocalRotation(z);
}

void VelTransform::SetSpriteColor(Sprite sprite, host::Color32 val) {
    if (auto* s = sprite.get()) s->setColor32(val);
}

void VelTransform::SetSpriteAlpha(Sprite sprite, float val) {
    if (auto* s = sprite.get()) s->setAlpha(val);
}
