#pragma once
// Full-screen video: plays a file from the content folder on a white background, filling the screen with
// its aspect ratio kept (overflow cropped); a tap cancels it. Advanced by frame time, so headless runs play
// it without a device.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "host/render/color.hpp"
#include "host/video/fill_crop.hpp"
#include "host/video/video_decoder.hpp"

namespace host::video {

class VideoPlayer {
  public:
    // Shown where no picture covers the screen (before the first picture, and behind it).
    static constexpr Color kBackground = kWhite;
    // A long frame (a stall, a headless run) catches up by at most this many pictures, then the clip slows.
    static constexpr int kMaxPicturesPerStep = 4;

    VideoPlayer();
    ~VideoPlayer();

    // Starts the named file in the content folder and decodes its first picture. A missing or undecodable
    // file is logged and nothing plays (false).
    bool play(const std::string& name);
    // Advances by the frame time; the clip ends after its last picture's time.
    void step(float frameTime);
    // A tap on the screen: the video stops.
    void tap() { stop(); }
    void stop();

    bool playing() const { return decoder_ != nullptr; }
    // The picture to show now (RGB24, top row first) and its size; empty when nothing plays.
    std::span<const std::uint8_t> picture() const;
    int pictureWidth() const;
    int pictureHeight() const;
    // Counts pictures decoded since play: tells a caller that the picture changed.
    int picturesDecoded() const { return picturesDecoded_; }
    // The picture's part that covers a screen of that size.
    CropRect crop(int screenWidth, int screenHeight) const;

  private:
    bool decodeNext();

    std::unique_ptr<VideoDecoder> decoder_;
    double clock_ = 0.0;
    double nextPictureAt_ = 0.0;
    int picturesDecoded_ = 0;
};

}  // namespace host::video
