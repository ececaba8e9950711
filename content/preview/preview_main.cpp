// Draws a headless picture of a built level or view template, for looking at the content:
//   pebble_preview <content dir> <bundle path> <out.png>
// Levels ("prefabs/map/mapN") show their background with every first-visit item and character drawn
// where its placeholder puts it, dressed and coloured from the configuration rows. Views are laid out on
// a 2732 x 1536 canvas (the 2048 x 1536 reference widened to 16:9) and drawn at half size.
#include <cstdio>
#include <string>

#include "content/preview/scene_painter.hpp"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: pebble_preview <content dir> <bundle path> <out.png>\n");
        return 1;
    }
    content::ScenePainter painter(argv[1]);
    host::Status drawn = painter.paint(argv[2], argv[3]);
    if (!drawn) {
        std::fprintf(stderr, "pebble_preview: %s\n", drawn.error().c_str());
        return 1;
    }
    return 0;
}
