/*
 * Keeps one screenshot callback and a table of dump callbacks in function-local statics, so a
 * setter called during static initialisation elsewhere still finds them constructed; screenshot()
 * and dump() run whatever is registered at that moment.
 */
#include "host/core/capture.hpp"

#include <map>

namespace host::capture {
namespace {
ScreenshotHandler& screenshotHandler() {
    static ScreenshotHandler handler;
    return handler;
}
std::map<std::string, DumpSection>& sections() {
    static std::map<std::string, DumpSection> table;
    return table;
}
}  // namespace

void setScreenshotHandler(ScreenshotHandler handler) {
    screenshotHandler() = std::move(handler);
}

bool canScreenshot() {
    return static_cast<bool>(screenshotHandler());
}

Status screenshot(const std::string& path) {
    if (!screenshotHandler()) return Status::failure("screenshots arrive with rendering");
    return screenshotHandler()(path);
}

void setDumpSection(const std::string& key, DumpSection section) {
    sections()[key] = std::move(section);
}

nlohmann::json dump() {
    nlohmann::json out = {{"screen", nullptr},
                          {"camera", nullptr},
                          {"ui", nlohmann::json::array()},
                          {"items", nlohmann::json::array()}};
    for (const auto& [key, section] : sections()) {
        // A key registered with an empty function keeps its default, or stays absent if it is not
        // one of the four above.
        if (section) out[key] = section();
    }
    return out;
}

}  // namespace host::capture
