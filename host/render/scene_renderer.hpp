#pragma once
// Draws a frame: every live camera in turn, each with its sprites and lines ordered by world z.
#include <cstdint>
#include <vector>

#include "host/render/draw_batch.hpp"

namespace host {

class Camera;
class RenderDevice;
class World;

class SceneRenderer {
  public:
    explicit SceneRenderer(RenderDevice& device);

    // Render-target cameras first, then the window's, each group by depth. Only objects of `world`
    // are drawn when it is given. The window's frame is left ready to present.
    void render(const World* world = nullptr);
    // One camera into its own target, now (a photo taken between frames).
    void renderCamera(const Camera& camera, const World* world = nullptr);

    struct Stats {
        int cameras = 0;
        int drawn = 0;    // sprites and lines that reached the batch
        int submits = 0;  // SDL geometry calls
        int copies = 0;   // rectangle copies
    };
    const Stats& lastStats() const { return stats_; }

  private:
    struct Item {
        float z;
        std::uint64_t serial;
        const void* renderer;
        bool line;
    };
    void drawCamera(const Camera& camera, const World* world);

    RenderDevice& device_;
    DrawBatch batch_;
    std::vector<Item> items_;
    std::vector<const Camera*> cameras_;
    Stats stats_;
};

}  // namespace host
