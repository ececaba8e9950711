#include "items/medical/screens/ReadoutScreen.hpp"

#include <string>

#include "core/base/Trace.hpp"

namespace {

host::SpriteRenderer* DigitOf(host::Transform* display, const char* name) {
    host::Transform* digit = display ? display->findChild(name) : nullptr;
    return digit ? digit->getComponent<host::SpriteRenderer>() : nullptr;
}

}  // namespace

ReadoutScreen::ReadoutScreen(WanderingReadouts::Rule rule,
                             std::initializer_list<WanderingReadouts::StartRange> starts)
    : readouts(rule, starts), displays(starts.size()) {}

void ReadoutScreen::Find(host::Transform* screen, SpriteAssets* sprites) {
    spriteAssets = sprites;
    trace.Find(screen, "ECG");
    for (std::size_t i = 0; i < displays.size(); ++i) {
        const std::string name = "Num" + std::to_string(i + 1);
        host::Transform* display = screen ? screen->findChild(name) : nullptr;
        // The readout still counts; only its drawing is skipped.
        if (screen && !display) Trace::LogWarning("屏幕未配置" + name, screen);
        displays[i] = {DigitOf(display, "0"), DigitOf(display, "1")};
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
    for (std::size_t i = 0; i < displays.size(); ++i) SetNumber(readouts.Value(i), displays[i]);
}

void ReadoutScreen::SetNumber(int num, const Display& display) {
    const SpriteAssets* sprites = spriteAssets.get();
    if (!sprites) return;
    const std::string text = num < 10 ? "0" + std::to_string(num) : std::to_string(num).substr(0, 2);
    if (host::SpriteRenderer* tens = display.tens.get())
        tens->setSprite(sprites->GetSprite(text.substr(0, 1)));
    if (host::SpriteRenderer* units = display.units.get())
        units->setSprite(sprites->GetSprite(text.substr(1, 1)));
}
