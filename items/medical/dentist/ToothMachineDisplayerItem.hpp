#pragma once
// The dentist's screen: while a tool works in a mouth it runs the treatment game of the first tool's kind
// (holes drilled, tiles filled or stains faded one after another) and ends it in the finished picture with
// a sparkle; with no tool in a mouth it shows no game.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pool/SpawnHandle.hpp"
#include "host/core/handle.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"

class ToothMachineDisplayerItem : public BaseItem {
  public:
    // One treatment game: its picture and the parts it works through.
    struct Game {
        host::Handle<host::Transform> root;
        std::vector<host::Handle<host::SpriteRenderer>> sprites;
        // The unfinished picture (game 2) and the finished one (games 2 and 3); absent otherwise.
        host::Handle<host::Transform> sprite;
        host::Handle<host::Transform> completeSprite;
        int index = 0;
        float progress = 0.0f;
    };

    // "Game1" (holes), "Game2" (tiles), "Game3" (masks).
    std::array<Game, 3> games;
    // The game shown: 0 none, 1 to 3.
    int type = 0;
    // The tools now in a mouth, in arrival order; the first one counts.
    std::vector<host::Handle<BaseItem>> toothTools;
    // The finish sparkle; reads as absent once the pool took it back.
    SpawnHandle efc;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Replaces the base step: the screen stays put.
    void AfterFrameStep() override;

    void AddProgress(float val);
    void AddToothTool(BaseItem* item);
    void RemoveToothTool(BaseItem* item);
    void CheckDisplayerType();
    void SetDisplayerType(int val);

  private:
    void PlayAudio(const std::optional<std::vector<std::string>>& sounds);
    void ResetEfc();
    void ResetGame(int gameType);
    void AddGameProgress(int gameType, float val);
    void FinishGame(int gameType);
};
