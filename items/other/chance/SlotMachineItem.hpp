#pragma once
// The three-reel slot machine: a tap pulls its lever and the reels roll for about 12 s; three equal icons on
// the middle row win the item that icon shows, put on the machine half a second after the last reel stops.
// Nothing of a game is saved.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/anim/FrameAnimation.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class SlotMachineItem : public BaseItem {
  public:
    enum class Anim : int { Static = 0, Roll = 1, Success = 2 };

    static constexpr float MIN_SPEED = 2.0f;
    static constexpr float MAX_SPEED = 7.8f;
    static constexpr float ROLL_TIME = 39.0f;
    static constexpr float LINE_Y = 2.47f;

    // One reel: its object, the sprites of its icons, the prize icon it stops on and its roll.
    struct Line {
        host::Handle<host::Transform> line;
        std::vector<host::Handle<host::SpriteRenderer>> sprites;
        int newIcon = 0;
        float timer = 0.0f;
        float speed = 0.0f;
        bool speedUp = true;
        int counter = -1;
    };

    Anim anim = Anim::Static;
    std::array<Line, 3> lines;
    std::vector<host::Handle<host::SpriteRenderer>> itemIcons;
    std::string createItemId;
    host::Handle<FrameAnimation> leftLight;
    host::Handle<FrameAnimation> rightLight;
    std::array<host::Handle<FrameAnimation>, 3> topLights;
    host::Handle<host::Transform> lightTrans;
    float lightTimer = 0.0f;
    int topLightIndex = 0;
    bool isShake = false;
    int shakeStage = 0;
    float shakeTimer = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;

    void InitParams();
    static void InitLine(host::Transform* line, std::vector<host::Handle<host::SpriteRenderer>>& sprites);
    void AddSpeed(float& speed, bool& isSpeedUp) const;
    void AddTimer(float& timer, float speed) const;
    void UpdateLine(Line& reel);
    void ChangeIcon(host::SpriteRenderer* icon, const Line& reel, int step);
    static void ResetLine(host::Transform* line);
    void StopAnim();
    // The won item on the machine; false when none was made.
    bool CreateGashapon();
    // A random integer in [min, max) other than except; any in [min, max) when no other exists.
    static int GetRandomIndex(int min, int max, int except);

  private:
    bool paramsReady = false;

    void Draw();
    void Shake(float dt);
    void Roll();
    void StepLights(float dt);
    float FrameTime() const;
};
