#pragma once
// Shorthands that change one part of a scene object's transform, a sprite's colour or the active flag and
// leave the rest as it was. Every operation accepts a missing target and then does nothing, so they can be
// called on optional child objects that a model may lack.
#include <cstddef>

#include "host/core/handle.hpp"
#include "host/core/math.hpp"
#include "host/core/object.hpp"
#include "host/render/color.hpp"
#include "host/render/sprite_renderer.hpp"

class VelTransform {
  public:
    VelTransform() = delete;

    // A transform to change: a pointer for the call or a kept handle; null or gone means none.
    class Trans {
      public:
        Trans(std::nullptr_t) {}
        Trans(host::Transform* trans) : trans_(trans) {}
        Trans(const host::Handle<host::Transform>& trans) : trans_(trans.get()) {}
        host::Transform* get() const { return trans_; }

      private:
        host::Transform* trans_ = nullptr;
    };
    // A sprite renderer to change, given the same ways.
    class Sprite {
      public:
        Sprite(std::nullptr_t) {}
        Sprite(host::SpriteRenderer* sprite) : sprite_(sprite) {}
        Sprite(const host::Handle<host::SpriteRenderer>& sprite) : sprite_(sprite.get()) {}
        host::SpriteRenderer* get() const { return sprite_; }

      private:
        host::SpriteRenderer* sprite_ = nullptr;
    };

    static void SetObjectActive(Trans trans, bool val);

    // Local scale y; 1 when there is no target.
    static float GetLocalScaleY(Trans trans);
    static void SetLocalScaleX(Trans trans, float val);
    static void SetLocalScaleY(Trans trans, float val);
    static void SetLocalScaleXY(Trans trans, float x, float y);
    static void SetLocalScaleXYZ(Trans trans, float x, float y, float z);

    // World position.
    static void SetX(Trans trans, float x);
    static void SetY(Trans trans, float y);
    static void SetZ(Trans trans, float z);
    static void SetXY(Trans trans, float x, float y);
    static void SetXY(Trans trans, host::Vec2 pos);
    static void SetXYZ(Trans trans, host::Vec3 pos);

    // Local position.
    static void SetLocalX(Trans trans, float x);
    static void SetLocalY(Trans trans, float y);
    static void SetLocalZ(Trans trans, float z);
    static void SetLocalXY(Trans trans, float x, float y);
    static void SetLocalXY(Trans trans, host::Vec2 position);
    static void SetLocalXYZ(Trans trans, float x, float y, float z);
    static void SetLocalPosition(Trans trans, host::Vec3 pos);

    // Local rotation about z, in degrees (the host rotates about z only).
    static void SetLocalRotationZ(Trans trans, float z);

    // The colour from 8-bit channels.
    static void SetSpriteColor(Sprite sprite, host::Color32 val);
    // The colour's alpha; red, green and blue stay.
    static void SetSpriteAlpha(Sprite sprite, float val);
};
