#pragma once
// A bare world at 60 frames per second for the town map's decorations: plain objects stand in for the
// layout, so each decoration runs on its own without a view.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "host/core/math.hpp"
#include "host/core/object.hpp"
#include "host/core/world.hpp"

namespace maptest {

class DecorationFixture : public ::testing::Test {
  protected:
    DecorationFixture() : world_(host::WorldConfig{}) {}

    host::Object* Make(const std::string& name, host::Object* parent = nullptr,
                       std::initializer_list<const char*> children = {}) {
        host::Object* obj = world_.createObject(name, parent);
        for (const char* child : children) world_.createObject(child, obj);
        return obj;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_.step();
    }
    // Frames of 1/60 s that make up `seconds`.
    static int FramesOf(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }
    // A rotation read back in [0, 360) as a signed angle in (-180, 180].
    static float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
    static float X(const host::Object* obj) { return obj->localPosition().x; }
    static float Y(const host::Object* obj) { return obj->localPosition().y; }

    host::World world_;
};

}  // namespace maptest
