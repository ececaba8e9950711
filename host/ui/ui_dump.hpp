#pragma once
// The "ui" part of a scripted run's dump: every active UI object that takes pointer events.
namespace host::ui {

// Each object with its name, slash path from its root and screen rectangle (pixels, lower-left origin).
void registerUiDump();

}  // namespace host::ui
