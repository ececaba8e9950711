#include "host/runtime/runtime.hpp"

#include "host/net/download.hpp"
#include "host/video/video_screen.hpp"

namespace host {

Runtime::Runtime(RuntimeOptions options)
    : world_(options.world), physics_(world_, options.physics), tweens_(world_) {
    world_.addSystem(net::downloadSystem());
    world_.addSystem(video::videoScreen());
}

Runtime::~Runtime() {
    // A video left playing would otherwise show in the next run's first frames.
    video::videoScreen().player().stop();
    world_.removeSystem(video::videoScreen());
    world_.removeSystem(net::downloadSystem());
}

}  // namespace host
