/*
 * Runs two small scenes under "Displayer" and switches between them. SetDisplayerType picks the
 * visible one and ends running animations, PlayGame1Anim arms a staged pill animation that
 * AfterFrameStep advances, and PlayGame2Anim adds a marker that moves by its own component. The
 * private setters store a value and apply it at once, and the next frame computes from the stored
 * value. Init comes first, as it finds the parts they act on.
 */
#include "items/medical/ultrasound/BodyScannerDisplayerItem.hpp"

#include <algorithm>
#include <array>

#include "core/base/Trace.hpp"
#include "core/util/VelTransform.hpp"
#include "core/widgets/MoveAnimAObject.hpp"
#include "host/core/world.hpp"
#include "items/framework/LiquidFill.hpp"

namespace {
constexpr float GAME_Z = -0.00001f;
// The surface line of the stomach contents: local y = fill * scale + offset.
constexpr float WATER_LINE_SCALE = 1.5f;
constexpr float WATER_LINE_OFFSET = -1.04f;
// Per second while the pill dissolves.
constexpr float DISSOLVE_TURN = 360.0f;
// Scale falls from 1 to 0 in about 4 seconds. In that time alpha also reaches 0, the pill makes
// four turns and the fill drops from 1 to about 0.5.
constexpr float DISSOLVE_SHRINK = 0.25f;
constexpr float DISSOLVE_FADE = 0.25f;
constexpr float DISSOLVE_DRAIN = 0.125f;
// The marker's winding path, in the game picture's local units.
constexpr std::array<host::Vec3, 11> MARKER_PATH{{{-0.487f, 0.895f, 0.0f},
                                                  {0.894f, 0.895f, 0.0f},
                                                  {0.894f, 0.433f, 0.0f},
                                                  {-0.904f, 0.433f, 0.0f},
                                                  {-0.904f, 0.012f, 0.0f},
                                                  {0.867f, 0.012f, 0.0f},
                                                  {0.867f, -0.45f, 0.0f},
                                                  {-0.897f, -0.45f, 0.0f},
                                                  {-0.897f, -0.932f, 0.0f},
                                                  {0.54f, -0.932f, 0.0f},
                                                  {0.54f, -1.128f, 0.0f}}};

// Null in gives null out, here and in SpriteOf, so Init can chain lookups and a missing part ends
// as an empty handle.
host::Transform* Child(const host::Handle<host::Transform>& parent, const char* name) {
    host::Transform* trans = parent.get();
    return trans ? trans->findChild(name) : nullptr;
}
host::SpriteRenderer* SpriteOf(host::Transform* trans) {
    return trans ? trans->getComponent<host::SpriteRenderer>() : nullptr;
}
}  // namespace

void BodyScannerDisplayerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    host::Transform* screen = modelTrans ? modelTrans->findChild("Displayer") : nullptr;
    // Full paths are tested so that each missing node is named in the log; a missing "Displayer"
    // reports its two games as well.
    for (const char* name : {"Displayer", "Displayer/Game1", "Displayer/Game2"}) {
        if (modelTrans && !modelTrans->find(name))
            Trace::LogWarning("物件" + ConfigId() + " 未配置" + name, &object());
    }
    game1 = screen ? screen->findChild("Game1") : nullptr;
    game2 = screen ? screen->findChild("Game2") : nullptr;
    VelTransform::SetLocalZ(game1, GAME_Z);
    VelTransform::SetLocalZ(game2, GAME_Z);
    waterSprite = SpriteOf(Child(game1, "WaterFill"));
    waterLineTrans = Child(game1, "WaterLine");
    pill = SpriteOf(Child(game1, "Pill"));
    pillEfc = Child(game1, "PillEfc");
    LiquidFill::Init(waterSprite.get(), fillAmount);
}

void BodyScannerDisplayerItem::AfterFrameStep() {
    // Game 2 does not pass through here: its markers leave anim at Static.
    if (anim != Anim::Game1) return;
    const float dt = object().world().time().deltaTime;
    game1Timer += dt;
    if (game1AnimStage == 0) {
        // The fade-in takes one second. Capping at exactly 1 gives the next test its end point and
        // the dissolve a fixed start.
        SetPillAlpha(std::min(1.0f, pillAlpha + dt));
        if (pillAlpha >= 1.0f) game1AnimStage = 1;
    } else if (game1AnimStage == 1) {
        SetPillRotate(pillRotate + DISSOLVE_TURN * dt);
        SetPillScale(pillScale - DISSOLVE_SHRINK * dt);
        SetPillAlpha(pillAlpha - DISSOLVE_FADE * dt);
        SetFillAmount(fillAmount - DISSOLVE_DRAIN * dt);
        // The shrinking ends the stage. Stage 2 has no branch, so the picture holds while only the
        // timer runs on, until a reset or another pill.
        if (pillScale <= 0.0f) {
            game1AnimStage = 2;
            SetEffectLoop(pillEfc.get(), false);
        }
    }
}

void BodyScannerDisplayerItem::SetDisplayerType(int type) {
    // Runs before the range check, so even a type outside 0 to 2 removes the markers and halts
    // game 1, though visibility stays unchanged.
    ResetGame2Anim();
    if (type < 0 || type > 2) return;
    VelTransform::SetObjectActive(game1, type == 1);
    VelTransform::SetObjectActive(game2, type == 2);
    // Also runs when game 1 was already showing, which brings back the full stomach and the hidden
    // pill.
    if (type == 1) ResetGame1Anim();
}

// Rotation and scale are left as they are: alpha 0 hides the pill, and PlayGame1Anim sets both
// before it fades in again.
void BodyScannerDisplayerItem::ResetGame1Anim() {
    SetFillAmount(1.0f);
    SetPillAlpha(0.0f);
    anim = Anim::Static;
    game1Timer = 0.0f;
    VelTransform::SetObjectActive(pillEfc, false);
    SetEffectLoop(pillEfc.get(), false);
}

void BodyScannerDisplayerItem::ResetGame2Anim() {
    // The field is shared with game 1, so a dissolving pill stops at its current values.
    anim = Anim::Static;
    for (const host::Handle<MoveAnimAObject>& marker : animObjs) {
        if (MoveAnimAObject* running = marker.get()) running->DestroySelf();
    }
    animObjs.clear();
}

void BodyScannerDisplayerItem::PlayGame1Anim(host::SpriteRenderer* spriteRender) {
    // Every animated value returns to its start, so a pill eaten during a running animation begins
    // again from a full stomach.
    SetFillAmount(1.0f);
    SetPillAlpha(0.0f);
    SetPillRotate(0.0f);
    SetPillScale(1.0f);
    game1Timer = 0.0f;
    game1AnimStage = 0;
    anim = Anim::Game1;
    VelTransform::SetObjectActive(pillEfc, true);
    SetEffectLoop(pillEfc.get(), true);
    if (host::SpriteRenderer* renderer = pill.get())
        renderer->setSprite(spriteRender ? spriteRender->sprite() : nullptr);
}

void BodyScannerDisplayerItem::PlayGame2Anim() {
    host::Transform* source = game2 ? game2->find("Anim/Copy") : nullptr;
    if (!source) return;
    host::Transform* copy = object().world().copy(*source, source->parent());
    auto* marker = copy->addComponent<MoveAnimAObject>();
    marker->SetPoints({MARKER_PATH.begin(), MARKER_PATH.end()});
    // Remembered so that ResetGame2Anim can destroy it. Earlier markers are not touched, so
    // several can travel at once.
    animObjs.emplace_back(marker);
    // Activation and start come after SetPoints, so the path is in place before the marker moves.
    copy->setActive(true);
    marker->PlayAnim();
}

void BodyScannerDisplayerItem::SetPillAlpha(float val) {
    // The raw value is stored and only the drawn alpha is clamped.
    pillAlpha = val;
    VelTransform::SetSpriteAlpha(pill, std::clamp(val, 0.0f, 1.0f));
}

void BodyScannerDisplayerItem::SetPillRotate(float val) {
    pillRotate = val;
    host::SpriteRenderer* renderer = pill.get();
    VelTransform::SetLocalRotationZ(renderer ? &renderer->object() : nullptr, val);
}

void BodyScannerDisplayerItem::SetPillScale(float val) {
    pillScale = val;
    host::SpriteRenderer* renderer = pill.get();
    VelTransform::SetLocalScaleXY(renderer ? &renderer->object() : nullptr, val, val);
}

void BodyScannerDisplayerItem::SetFillAmount(float val) {
    fillAmount = val;
    LiquidFill::SetFill(waterSprite.get(), val);
    // A full stomach (1.0) puts the line at 0.46, a half-full one (0.5) at -0.29.
    VelTransform::SetLocalY(waterLineTrans, val * WATER_LINE_SCALE + WATER_LINE_OFFSET);
}
