#pragma once
// Game-wide build values.
class GameConfig {
  public:
    GameConfig() = delete;

    // Compared with the stored preference "gameVersion": another value wipes the archive.
    static constexpr const char* GAME_VERSION = "1.0";
};
