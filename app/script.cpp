/*
 * Parses the text of a script into a list of checked commands. loadScript vets and reads the file,
 * and parseScript cuts the text into lines and words. parseLine finds the command in a table whose
 * letters tell readArgument how to check and store each word. An empty string means success all
 * the way up, and the first reason that is not empty stops the parse with its file and line
 * number.
 */
#include "app/script.hpp"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "host/files.hpp"

namespace app {
namespace {

// Argument kinds: F finger, x y X Y pixel coordinates, c frame count, s seconds, n file name, w focus word.
struct CommandForm {
    std::string_view word;
    ScriptOp op;
    std::string_view args;
};

// Each letter in the third column stands for one word after the command, in order, so its length
// is also the argument count: "xyXYc" makes drag take exactly five. A new letter needs a case in
// readArgument.
constexpr CommandForm kForms[] = {
    {"wait", ScriptOp::Wait, "c"},
    {"wait-seconds", ScriptOp::WaitSeconds, "s"},
    {"press", ScriptOp::Press, "Fxy"},
    {"move", ScriptOp::Move, "Fxy"},
    {"release", ScriptOp::Release, "Fxy"},
    {"tap", ScriptOp::Tap, "xy"},
    {"drag", ScriptOp::Drag, "xyXYc"},
    {"focus", ScriptOp::FocusLost, "w"},
    {"screenshot", ScriptOp::Screenshot, "n"},
    {"dump", ScriptOp::Dump, "n"},
    {"quit", ScriptOp::Quit, ""},
};

// A frame count large enough for any real script, small enough that a typo does not hang a run.
constexpr int kMaxFrames = 10'000'000;
constexpr int kMaxFinger = 31;

// The words are views into the line, not copies, so they are valid only while the script text is.
// Runs of blanks give no empty words, and the carriage return of a Windows line ending counts as a
// blank.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        if (end > at) out.push_back(line.substr(at, end - at));
        at = end;
    }
    return out;
}

// The whole word must be used, so "3px" is no number. For floating-point types from_chars also
// accepts "inf" and "nan", which is why the callers test isfinite.
template <class T>
bool number(std::string_view text, T& out) {
    auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && at == text.data() + text.size();
}

// Names become file names in the screenshot folder: no folders, no hidden files, nothing a shell would mind.
bool safeName(std::string_view name) {
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

struct Screen {
    int width;
    int height;
};

// Fills one argument of the command from its word; the reason on failure.
std::string readArgument(char kind, std::string_view word, const Screen& screen, ScriptCommand& command) {
    switch (kind) {
        case 'F':
            if (!number(word, command.finger) || command.finger < 0 || command.finger > kMaxFinger)
                return "finger must be a whole number from 0 to " + std::to_string(kMaxFinger);
            return {};
        case 'x':
        case 'y':
        case 'X':
        case 'Y': {
            float value;
            // A NaN has to be refused here, because both comparisons of the range check below
            // would be false for it and let it pass.
            if (!number(word, value) || !std::isfinite(value))
                return "\"" + std::string(word) + "\" is not a pixel position";
            // Up to a screen beyond an edge is still a position a finger may drag to; further is a mistake
            // whose size would reach the camera.
            const float extent =
                static_cast<float>(kind == 'x' || kind == 'X' ? screen.width : screen.height);
            // On a 1280 pixel wide screen x may run from -1280 to 2560, both included.
            if (value < -extent || value > 2.0f * extent)
                return "\"" + std::string(word) + "\" is more than a screen off the screen";
            float* slot = kind == 'x'   ? &command.x1
                          : kind == 'y' ? &command.y1
                          : kind == 'X' ? &command.x2
                                        : &command.y2;
            *slot = value;
            return {};
        }
        case 'c': {
            // The runner divides by a drag's frame count, so 0 is refused there, while "wait 0" is
            // allowed. This relies on parseLine having set command.op before it reads the
            // arguments.
            const int least = command.op == ScriptOp::Drag ? 1 : 0;
            if (!number(word, command.frames) || command.frames < least || command.frames > kMaxFrames)
                return "frame count must be a whole number from " + std::to_string(least) + " to " +
                       std::to_string(kMaxFrames);
            return {};
        }
        case 's':
            // The upper bound is the frame limit expressed in seconds at 60 frames a second:
            // 10,000,000 / 60 is about 166,667 seconds.
            if (!number(word, command.seconds) || !std::isfinite(command.seconds) || command.seconds < 0 ||
                command.seconds > kMaxFrames / 60.0)
                return "\"" + std::string(word) + "\" is not a number of seconds";
            return {};
        case 'n':
            if (!safeName(word))
                return "name must be letters, digits, '_', '-' or '.', not starting with '.'";
            command.name = word;
            return {};
        case 'w':
            // The table gives both forms of focus the same op; the word settles here which of the
            // two the command becomes.
            if (word == "lost") {
                command.op = ScriptOp::FocusLost;
            } else if (word == "gained") {
                command.op = ScriptOp::FocusGained;
            } else {
                return "focus takes \"lost\" or \"gained\"";
            }
            return {};
        default:
            return "bad argument kind";
    }
}

// Needs at least one word in parts, which parseScript ensures by skipping blank lines first.
std::string parseLine(const std::vector<std::string_view>& parts, const Screen& screen,
                      ScriptCommand& command) {
    for (const CommandForm& form : kForms) {
        if (form.word != parts[0]) continue;
        command.op = form.op;
        // Checked before the loop below, which reads parts[i + 1] for every letter without a
        // bounds test of its own.
        if (parts.size() - 1 != form.args.size()) {
            return "\"" + std::string(form.word) + "\" takes " + std::to_string(form.args.size()) +
                   " argument" + (form.args.size() == 1 ? "" : "s") + ", not " +
                   std::to_string(parts.size() - 1);
        }
        for (std::size_t i = 0; i < form.args.size(); ++i) {
            std::string reason = readArgument(form.args[i], parts[i + 1], screen, command);
            if (!reason.empty()) return reason;
        }
        return {};
    }
    return "unknown command \"" + std::string(parts[0]) + "\"";
}

}  // namespace

host::Result<Script> parseScript(std::string_view text, std::string_view fileName, int screenWidth,
                                 int screenHeight) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const Screen screen{screenWidth, screenHeight};
    Script script;
    int lineNumber = 0;
    std::size_t at = 0;
    // With "a\nb" the lines end at 1 and 3, and at becomes 2 and then 4, past the size of 3, which
    // stops the loop. A final newline yields one more empty line, which is skipped.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Counted before blank lines and comments are skipped, so messages give the line an editor
        // shows.
        ++lineNumber;
        const auto parts = words(line);
        if (parts.empty() || parts[0].front() == '#') continue;
        ScriptCommand command;
        command.line = lineNumber;
        std::string reason = parseLine(parts, screen, command);
        if (!reason.empty()) {
            return host::Result<Script>::failure(std::string(fileName) + ":" + std::to_string(lineNumber) +
                                                 ": " + reason);
        }
        script.push_back(std::move(command));
    }
    return script;
}

host::Result<Script> loadScript(const std::string& path, int screenWidth, int screenHeight) {
    using R = host::Result<Script>;
    // Looked at before it is opened: a FIFO would hang the open, a device would never end.
    std::error_code error;
    // The error_code form reports a missing file through the status instead of throwing.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) return R::failure("cannot read script: " + path + ": no such file");
    if (!std::filesystem::is_regular_file(status))
        return R::failure("script " + path + " is not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxScriptBytes)
        return R::failure("script " + path + " is larger than " + std::to_string(kMaxScriptBytes) + " bytes");
    host::Result<host::Bytes> bytes = host::files::read(path);
    if (!bytes) return R::failure("cannot read script: " + bytes.error());
    // Lives until the parse returns, as the words are views into it; the commands keep their own
    // copy of a name.
    const std::string text(bytes->begin(), bytes->end());
    return parseScript(text, path, screenWidth, screenHeight);
}

}  // namespace app
