#pragma once
// How a picture fills a screen keeping its aspect ratio: the overflow on one side is cropped.
namespace host::video {

// A rectangle of picture pixels, x and y from the top-left corner.
struct CropRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const CropRect&, const CropRect&) = default;
};

// The part of the picture that, scaled up or down, covers the whole screen; centred.
CropRect fillCrop(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight);

}  // namespace host::video
