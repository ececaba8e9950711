#include "host/video/video_player.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "host/files.hpp"
#include "host/log.hpp"

namespace host::video {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::play(const std::string& name) {
    stop();
    std::string path = files::contentFolder() + name;
    if (!files::exists(path)) {
        logWarning("video not found: " + name);
        return false;
    }
    auto opened = VideoDecoder::open(path);
    if (!opened) {
        logWarning("video not played: " + opened.error());
        return false;
    }
    decoder_ = std::move(opened.value());
    clock_ = 0.0;
    picturesDecoded_ = 0;
    if (!decodeNext()) {
        logWarning("video not played: " + name + " holds no picture");
        stop();
        return false;
    }
    // The first picture is up from the start, whatever its time stamp says.
    clock_ = decoder_->time();
    return true;
}

void VideoPlayer::step(float frameTime) {
    if (!decoder_) return;
    clock_ += frameTime;
    int decoded = 0;
    while (clock_ >= nextPictureAt_) {
        if (decoded == kMaxPicturesPerStep) {
            clock_ = nextPictureAt_;
            return;
        }
        if (!decodeNext()) {
            stop();
            return;
        }
        ++decoded;
    }
}

bool VideoPlayer::decodeNext() {
    if (!decoder_->next()) return false;
    ++picturesDecoded_;
    nextPictureAt_ = decoder_->time() + decoder_->nominalFrameSeconds();
    return true;
}

void VideoPlayer::stop() {
    if (!decoder_) return;
    decoder_.reset();
#if defined(__GLIBC__)
    // malloc keeps the pages the decoding threads' pictures freed (in arenas of their own, unless the
    // launch gave every thread one heap): handed back here, the clip's memory leaves the process with it.
    malloc_trim(0);
#endif
}

std::span<const std::uint8_t> VideoPlayer::picture() const {
    return decoder_ ? decoder_->rgb() : std::span<const std::uint8_t>();
}
int VideoPlayer::pictureWidth() const {
    return decoder_ ? decoder_->width() : 0;
}
int VideoPlayer::pictureHeight() const {
    return decoder_ ? decoder_->height() : 0;
}

CropRect VideoPlayer::crop(int screenWidth, int screenHeight) const {
    return fillCrop(pictureWidth(), pictureHeight(), screenWidth, screenHeight);
}

}  // namespace host::video
