#pragma once
// One running game's host: the world with the services every run has (physics, tweens, downloads and the
// full-screen video), built the same way by the game binary and by tests.
#include "host/core/world.hpp"
#include "host/physics/physics_world.hpp"
#include "host/tween/tweens.hpp"

namespace host {

struct RuntimeOptions {
    WorldConfig world;
    PhysicsSettings physics;
};

// Members are made in order and go in reverse: the services leave before the world they serve, so the
// world's last destroyed hooks find no physics or tweens (PhysicsWorld::of and Tweens::of read null).
// Only one runtime lives at a time: the downloads and the video screen are the process's own.
class Runtime {
  public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    World& world() { return world_; }
    PhysicsWorld& physics() { return physics_; }
    Tweens& tweens() { return tweens_; }

  private:
    World world_;
    PhysicsWorld physics_;
    Tweens tweens_;
};

}  // namespace host
