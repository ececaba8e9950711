#pragma once
// Decodes the pictures of a video file one by one into RGB24 pixels (FFmpeg).
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "host/result.hpp"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace host::video {

class VideoDecoder {
  public:
    static Result<std::unique_ptr<VideoDecoder>> open(const std::string& path);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Seconds one picture stays up when the stream does not say (from the frame rate).
    double nominalFrameSeconds() const { return frameSeconds_; }

    // Decodes the next picture; false at the end of the stream or when it cannot be decoded further.
    bool next();
    // Presentation time of the current picture in seconds from the start of the stream.
    double time() const { return time_; }
    // The current picture: width * height * 3 bytes, top row first, no padding. The buffer is reused.
    // Converted when first asked for, so pictures nobody shows (a run without drawing) cost no conversion.
    std::span<const std::uint8_t> rgb();

  private:
    VideoDecoder() = default;
    bool receivePicture();
    void convertPicture();

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVFrame* incoming_ = nullptr;
    bool converted_ = true;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int stream_ = -1;
    int width_ = 0;
    int height_ = 0;
    double timeBase_ = 0.0;
    double frameSeconds_ = 1.0 / 30.0;
    double startTime_ = 0.0;
    double time_ = 0.0;
    bool flushing_ = false;
    std::unique_ptr<std::uint8_t[]> rgbStorage_;
    std::span<const std::uint8_t> rgb_;
};

}  // namespace host::video
