#pragma once
// The host's own component types that templates can carry: "SpriteRenderer", "LineRenderer", "AudioSource",
// "Camera", and those of the physics, animation and UI areas.
namespace host::components {
void registerBuiltinComponents();
}
