/*
 * Pairs wandering numbers with digit displays by index and runs the heart trace beside them. Find
 * has to come before Start for the numbers to appear; Advance then redraws only on frames where
 * the numbers stepped.
 */
#include "items/medical/screens/ReadoutScreen.hpp"

#include <string>

#include "core/base/Trace.hpp"

// The number of start ranges sizes both lists, so an index valid for one is valid for the other.
ReadoutScreen::ReadoutScreen(WanderingReadouts::Rule rule,
                             std::initializer_list<WanderingReadouts::StartRange> starts)
    : readouts(rule, starts), displays(starts.size()) {}

void ReadoutScreen::Find(host::Transform* screen, const SpriteAssets* spriteAssets) {
    trace.Find(screen, "ECG");
    for (std::size_t i = 0; i < displays.size(); ++i) {
        // Names count from 1: index 0 looks for "Num1".
        const std::string name = "Num" + std::to_string(i + 1);
        host::Transform* display = screen ? screen->findChild(name) : nullptr;
        // The readout still counts; only its drawing is skipped.
        if (screen && !display) Trace::LogWarning("屏幕未配置" + name, screen);
        displays[i].Init(display, spriteAssets);
    }
}

void ReadoutScreen::Start(host::Random& random) {
    readouts.Start(random);
    trace.Start();
    Draw();
}

void ReadoutScreen::Stop() {
    readouts.Zero();
    trace.Stop();
    Draw();
}

void ReadoutScreen::Advance(float deltaTime, host::Random& random) {
    if (readouts.Advance(deltaTime, random)) Draw();
}

void ReadoutScreen::Draw() {
    for (std::size_t i = 0; i < displays.size(); ++i) displays[i].SetNumber(readouts.Value(i));
}
