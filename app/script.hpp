#pragma once
// Scripted play: the text form of a script and its parser.
//
//   wait N                      run N frames
//   wait-seconds S              run frames until S seconds of frame time have passed
//   press F X Y / move F X Y / release F X Y    finger F at screen pixel X, Y (origin lower left, y up)
//   tap X Y                     finger 0 down for one frame, then up
//   drag X1 Y1 X2 Y2 FRAMES     finger 0 down at X1 Y1, moved over FRAMES frames to X2 Y2, then up
//   focus lost | focus gained   the app loses or regains focus
//   screenshot NAME             NAME.png in the screenshot folder
//   dump NAME                   NAME.json in the screenshot folder: screen, camera, UI objects, items
//   quit                        stop here
// Blank lines and lines starting with # are skipped.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/result.hpp"

namespace app {

enum class ScriptOp {
    Wait,
    WaitSeconds,
    Press,
    Move,
    Release,
    Tap,
    Drag,
    FocusLost,
    FocusGained,
    Screenshot,
    Dump,
    Quit
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Quit;
    int line = 0;
    int finger = 0;
    int frames = 0;
    double seconds = 0.0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string name;
};

using Script = std::vector<ScriptCommand>;

// The screen scripts are written for unless told otherwise: the game's own default size.
inline constexpr int kDefaultScreenWidth = 1280;
inline constexpr int kDefaultScreenHeight = 720;
// Far more than any real script; a path to a device or a huge file is refused before it is read.
inline constexpr std::size_t kMaxScriptBytes = 1024 * 1024;

// The whole script, or the first bad line as "FILE:LINE: reason". A leading byte-order mark is skipped;
// a position more than a screen beyond the screen's edges is a bad line.
host::Result<Script> parseScript(std::string_view text, std::string_view fileName,
                                 int screenWidth = kDefaultScreenWidth,
                                 int screenHeight = kDefaultScreenHeight);
// A regular file of at most kMaxScriptBytes, parsed.
host::Result<Script> loadScript(const std::string& path, int screenWidth = kDefaultScreenWidth,
                                int screenHeight = kDefaultScreenHeight);

}  // namespace app
