#include "host/video/fill_crop.hpp"

#include <cmath>
#include <cstdint>

namespace host::video {

CropRect fillCrop(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return {};
    // Compare the aspect ratios exactly in integers: picture wider than the screen crops its sides.
    std::int64_t pictureByScreen = std::int64_t{pictureWidth} * screenHeight;
    std::int64_t screenByPicture = std::int64_t{screenWidth} * pictureHeight;
    if (pictureByScreen > screenByPicture) {
        int width = static_cast<int>(std::lround(double(screenByPicture) / screenHeight));
        return {(pictureWidth - width) / 2, 0, width, pictureHeight};
    }
    int height = static_cast<int>(std::lround(double(pictureWidth) * screenHeight / screenWidth));
    return {0, (pictureHeight - height) / 2, pictureWidth, height};
}

}  // namespace host::video
