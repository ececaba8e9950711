#pragma once
// The host's own component types that templates can carry: "SpriteRenderer", "LineRenderer", "AudioSource".
namespace host::components {
void registerBuiltinComponents();
}
