#pragma once
// A straight line between two points, its width going from start to end, in one colour.
#include <array>

#include "host/core/component.hpp"
#include "host/core/math.hpp"
#include "host/render/color.hpp"
#include "host/render/render_list.hpp"

namespace host {

class LineRenderer final : public Copyable<LineRenderer>, public RenderList<LineRenderer> {
  public:
    LineRenderer() : Copyable(Calls::None) {}
    LineRenderer(const LineRenderer& other) = default;

    static constexpr int kPointCount = 2;
    int positionCount() const { return kPointCount; }
    // Index 0 or 1; other indices are ignored. World points unless useWorldSpace is off (then local).
    void setPosition(int index, Vec3 point);
    Vec3 getPosition(int index) const;
    bool useWorldSpace() const { return worldSpace_; }
    void setUseWorldSpace(bool world) { worldSpace_ = world; }

    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void setStartWidth(float width) { startWidth_ = width; }
    void setEndWidth(float width) { endWidth_ = width; }

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color.clamped(); }

    // The two points in world units.
    std::array<Vec3, 2> worldPoints() const;
    bool visible() const { return activeAndEnabled() && !destroying(); }

  protected:
    void onCreate() override { join(this); }
    void onDestroy() override { leave(); }

  private:
    std::array<Vec3, 2> points_{};
    bool worldSpace_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color color_ = kWhite;
};

}  // namespace host
