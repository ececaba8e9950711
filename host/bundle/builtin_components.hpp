#pragma once
// The host's own component types that templates can carry: "SpriteRenderer", "LineRenderer", "AudioSource",
// and those of the physics and animation areas.
namespace host::components {
void registerBuiltinComponents();
}
