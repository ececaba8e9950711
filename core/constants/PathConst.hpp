#pragma once
// Bundle path prefixes. Only EFFECT and MODEL are read; the others name the content's remaining folders.
class PathConst {
  public:
    PathConst() = delete;

    static constexpr const char* UI = "assets/ui/";
    static constexpr const char* EFFECT = "assets/effect/";
    static constexpr const char* MODEL = "prefabs/model/";
    static constexpr const char* AUDIO = "prefabs/audio/";
    static constexpr const char* CONFIG = "prefabs/config/";
    static constexpr const char* ORIGAMI = "prefabs/origami/";
    static constexpr const char* PUZZLE = "prefabs/puzzle/";
};
