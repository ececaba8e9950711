#pragma once
// Game 2 of the operating-room screen, the stitches: three wounds lie in three of four places, turned at
// random; each tap on a wound puts a stitch under the finger until it has its count, and then the wound
// shows its "Complete" look with a sparkle.
#include <vector>

#include "items/medical/operating/panels/OperationGameComponent.hpp"

namespace Operation {

class Game2Component final : public OperationGameComponent {
  public:
    static constexpr int WOUND_1_NUM = 5;
    static constexpr int WOUND_2_NUM = 4;
    static constexpr int WOUND_3_NUM = 3;

    host::Handle<host::Transform> wound1;
    host::Handle<host::Transform> wound2;
    host::Handle<host::Transform> wound3;
    std::vector<host::Handle<host::Transform>> wound1Sutures;
    std::vector<host::Handle<host::Transform>> wound2Sutures;
    std::vector<host::Handle<host::Transform>> wound3Sutures;
    // The stitch template.
    host::Handle<host::Transform> sutureDemo;

    void TouchDown(TouchEventData& touch) override;

  protected:
    void SetUp() override;

  private:
    // Wound 2 or 3 for those numbers, wound 1 for any other.
    host::Transform* GetWound(int index) const;
    host::Vec2 GetWoundPosition(int index);
    void CheckWound(host::Transform* wound, std::vector<host::Handle<host::Transform>>& sutures, int woundNum,
                    host::Vec2 position);
    host::Transform* CreateSuture(host::Vec2 position, host::Transform* parent);
};

}  // namespace Operation
