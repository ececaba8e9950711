/*
 * Plays one of three treatment games on the screen. Tools are added to and removed from
 * toothTools, and each change has CheckDisplayerType choose the game from the first tool's item
 * type. While a game is shown, AfterFrameStep feeds it the frame time and AddGameProgress works
 * through its parts one at a time, until FinishGame stops the sound and shows the sparkle. type
 * and the games' index and progress carry the state between frames, and Init must have filled
 * games before one can advance.
 */
#include "items/medical/dentist/ToothMachineDisplayerItem.hpp"

#include <algorithm>
#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/pool/EffectManager.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"

namespace {

// What sets the three games apart.
struct GameRule {
    const char* name;
    // The parts are the children whose names contain this.
    const char* partName;
    // Progress per second of the current part.
    float rate;
    // Masks fade out as they are worked on; holes and tiles fade in.
    bool fadeOut;
    // The unfinished picture that the finished one replaces, if the game has one.
    const char* spriteName;
    // The finished picture replaces the parts.
    bool showsComplete;
};
// Row i belongs to games[i] and to type i + 1. At these rates a hole takes 2 s, a tile or mask
// about 1.33 s.
constexpr GameRule RULES[] = {
    {"Game1", "Hole", 0.5f, false, nullptr, false},
    {"Game2", "Tile", 0.75f, false, "Sprite", true},
    {"Game3", "Mask", 0.75f, true, nullptr, true},
};
constexpr float GAME_Z = -0.00001f;
constexpr float EFC_TIME = 3.0f;

// The alpha from 0 to 1 is rounded to a byte, so 0.5 gives 128; white leaves the sprite's own
// colours unchanged.
void ShowPart(const host::Handle<host::SpriteRenderer>& part, bool active, float alpha) {
    host::SpriteRenderer* renderer = part.get();
    if (!renderer) return;
    VelTransform::SetObjectActive(&renderer->object(), active);
    VelTransform::SetSpriteColor(
        renderer, host::Color32{255, 255, 255,
                                static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f)});
}

}  // namespace

void ToothMachineDisplayerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    host::Transform* screen = modelTrans ? modelTrans->findChild("Displayer") : nullptr;
    if (modelTrans && !screen) Trace::LogWarning("物件" + ConfigId() + " 未配置Displayer", &object());
    for (std::size_t i = 0; i < games.size(); ++i) {
        const GameRule& rule = RULES[i];
        Game& game = games[i];
        host::Transform* root = screen ? screen->findChild(rule.name) : nullptr;
        if (screen && !root) Trace::LogWarning("物件" + ConfigId() + " 未配置" + rule.name, &object());
        game.root = root;
        VelTransform::SetLocalZ(root, GAME_Z);
        // A game without its root keeps an empty sprites list, so AddGameProgress returns at once
        // for it.
        if (!root) continue;
        // Parts are worked on in child order, so the order under the root sets the sequence.
        for (std::size_t c = 0; c < root->childCount(); ++c) {
            host::Transform* part = root->child(c);
            if (part->name().find(rule.partName) == std::string::npos) continue;
            if (auto* renderer = part->getComponent<host::SpriteRenderer>())
                game.sprites.emplace_back(renderer);
        }
        if (rule.spriteName) game.sprite = root->findChild(rule.spriteName);
        if (rule.showsComplete) game.completeSprite = root->findChild("CompleteSprite");
    }
}

void ToothMachineDisplayerItem::AfterFrameStep() {
    if (type != 0) AddProgress(object().world().time().deltaTime);
}

void ToothMachineDisplayerItem::AddProgress(float val) {
    // A destroyed first tool stays in the list as an empty handle, so the entry is tested too;
    // progress then stands still.
    if (type == 0 || toothTools.empty() || !toothTools.front()) return;
    AddGameProgress(type, val);
}

void ToothMachineDisplayerItem::AddToothTool(BaseItem* item) {
    if (!item) return;
    // A tool destroyed while registered holds the screen only until the list changes.
    std::erase_if(toothTools, [](const host::Handle<BaseItem>& tool) { return !tool; });
    // Registering twice keeps the tool's earlier place, so a tool moved from mouth to mouth does
    // not lose its turn.
    if (std::ranges::find(toothTools, host::Handle<BaseItem>(item)) == toothTools.end())
        toothTools.emplace_back(item);
    CheckDisplayerType();
}

void ToothMachineDisplayerItem::RemoveToothTool(BaseItem* item) {
    std::erase_if(toothTools,
                  [item](const host::Handle<BaseItem>& tool) { return !tool || tool.get() == item; });
    CheckDisplayerType();
}

// With the first tool gone, the next in line decides. A first tool without an item row leaves game
// and sound as they are.
void ToothMachineDisplayerItem::CheckDisplayerType() {
    if (toothTools.empty()) {
        SetDisplayerType(0);
        RemoveAudioPlayer();
        return;
    }
    BaseItem* first = toothTools.front().get();
    const ItemData* row = first ? first->itemData() : nullptr;
    if (!row) return;
    switch (row->type) {
        case ItemTypeConst::TOOTH_TOOL_1:
            SetDisplayerType(1);
            break;
        case ItemTypeConst::TOOTH_TOOL_2:
            SetDisplayerType(2);
            break;
        case ItemTypeConst::TOOTH_TOOL_3:
            SetDisplayerType(3);
            break;
        default:
            break;
    }
    PlayAudio(row->dragSound);
}

void ToothMachineDisplayerItem::SetDisplayerType(int val) {
    // A second tool of the same kind must not restart the game, so progress is kept when the type
    // stays the same. A finished game likewise starts over only after type has changed.
    if (val == type) return;
    type = val;
    ResetEfc();
    for (int i = 1; i <= static_cast<int>(games.size()); ++i)
        VelTransform::SetObjectActive(games[static_cast<std::size_t>(i - 1)].root, i == type);
    if (type >= 1 && type <= static_cast<int>(games.size())) ResetGame(type);
}

void ToothMachineDisplayerItem::PlayAudio(const std::optional<std::vector<std::string>>& sounds) {
    // Only the first sound is used. A tool without sounds leaves the audio as it is.
    if (!sounds || sounds->empty()) return;
    AudioManager::Instance().PlayAudio(sounds->front(), true, GetAudioPlayer(true));
}

void ToothMachineDisplayerItem::ResetEfc() {
    // A handle whose spawn the pool already ended reads as absent, so another item's sparkle is never cut.
    if (efc) GamePoolManager::Instance().Despawn(efc);
    efc.reset();
}

void ToothMachineDisplayerItem::ResetGame(int gameType) {
    const GameRule& rule = RULES[gameType - 1];
    Game& game = games[static_cast<std::size_t>(gameType - 1)];
    // Holes and tiles start hidden; masks start fully shown.
    for (const auto& part : game.sprites) ShowPart(part, rule.fadeOut, 1.0f);
    VelTransform::SetObjectActive(game.sprite, true);
    VelTransform::SetObjectActive(game.completeSprite, false);
    game.index = 0;
    game.progress = 0.0f;
}

void ToothMachineDisplayerItem::AddGameProgress(int gameType, float val) {
    const GameRule& rule = RULES[gameType - 1];
    Game& game = games[static_cast<std::size_t>(gameType - 1)];
    const int count = static_cast<int>(game.sprites.size());
    // Holds for a finished game as well as an empty one, so FinishGame runs once per playthrough.
    if (game.index >= count) return;
    // The cap drops any overshoot, so one call finishes at most one part. A mask at progress 0.25
    // is drawn with alpha 0.75.
    game.progress = std::min(1.0f, game.progress + rule.rate * val);
    ShowPart(game.sprites[static_cast<std::size_t>(game.index)], true,
             rule.fadeOut ? 1.0f - game.progress : game.progress);
    if (game.progress < 1.0f) return;
    ++game.index;
    game.progress = 0.0f;
    if (game.index >= count) FinishGame(gameType);
}

void ToothMachineDisplayerItem::FinishGame(int gameType) {
    const GameRule& rule = RULES[gameType - 1];
    Game& game = games[static_cast<std::size_t>(gameType - 1)];
    if (rule.showsComplete) {
        for (const auto& part : game.sprites) {
            if (host::SpriteRenderer* renderer = part.get())
                VelTransform::SetObjectActive(&renderer->object(), false);
        }
        VelTransform::SetObjectActive(game.sprite, false);
        VelTransform::SetObjectActive(game.completeSprite, true);
    }
    // The tool may still be in the mouth, so its sound is ended here and not left to
    // RemoveToothTool.
    RemoveAudioPlayer();
    AudioManager::Instance().PlaySound(AudioConst::BLINK, 0);
    ResetEfc();
    // The sparkle appears at the first game's picture whichever game has ended, and not at all
    // without that picture.
    host::Transform* picture = games[0].root.get();
    if (!picture) return;
    efc =
        EffectManager::Instance().ShowEffect(std::string(PathConst::EFFECT) + EffectConst::BLINK_1,
                                             picture->position() + host::Vec3{0.0f, 0.0f, GAME_Z}, EFC_TIME);
}
