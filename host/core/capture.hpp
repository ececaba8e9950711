#pragma once
// Hooks through which scripted runs take screenshots and state dumps. The renderer fills the screenshot
// hook; the system registers the dump sections it knows (the camera, UI objects, items).
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/result.hpp"

namespace host::capture {

// Writes the last drawn frame as a PNG file at path.
using ScreenshotHandler = std::function<Status(const std::string& path)>;
void setScreenshotHandler(ScreenshotHandler handler);
bool canScreenshot();
Status screenshot(const std::string& path);

// One part of a dump: "screen", "camera", "ui" and "items" are always present (null or empty lists
// until a provider is set); a provider replaces its part.
using DumpSection = std::function<nlohmann::json()>;
void setDumpSection(const std::string& key, DumpSection section);
nlohmann::json dump();

}  // namespace host::capture
