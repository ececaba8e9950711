#include "host/video/video_decoder.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <thread>

namespace host::video {
namespace {

// Videos are shown full screen; anything beyond this is not an intro clip and would cost too much memory.
constexpr int kMaxSide = 4096;
// Decoding threads at most.
constexpr int kDecodeThreads = 4;

std::string ffmpegError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::open(const std::string& path) {
    using Opened = Result<std::unique_ptr<VideoDecoder>>;
    // FFmpeg's own chatter would flood the log; its failures come back as results here.
    av_log_set_level(AV_LOG_QUIET);
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder());
    int code = avformat_open_input(&decoder->format_, path.c_str(), nullptr, nullptr);
    if (code < 0) return Opened::failure("cannot open " + path + ": " + ffmpegError(code));
    code = avformat_find_stream_info(decoder->format_, nullptr);
    if (code < 0) return Opened::failure("cannot read " + path + ": " + ffmpegError(code));
    const AVCodec* codec = nullptr;
    decoder->stream_ = av_find_best_stream(decoder->format_, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (decoder->stream_ < 0 || !codec) return Opened::failure(path + " holds no decodable video");
    AVStream* stream = decoder->format_->streams[decoder->stream_];
    decoder->codec_ = avcodec_alloc_context3(codec);
    if (!decoder->codec_) return Opened::failure("out of memory");
    avcodec_parameters_to_context(decoder->codec_, stream->codecpar);
    // The intro is decoded while the game starts: spread it over a few cores rather than hold up the first
    // frames (frame threads only delay the first picture by a few frames). Every frame thread holds
    // pictures of its own, so as many as the cores would hold a hundred megabytes of a large clip.
    decoder->codec_->thread_count =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kDecodeThreads);
    decoder->codec_->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    code = avcodec_open2(decoder->codec_, codec, nullptr);
    if (code < 0) return Opened::failure("cannot decode " + path + ": " + ffmpegError(code));
    decoder->width_ = decoder->codec_->width;
    decoder->height_ = decoder->codec_->height;
    if (decoder->width_ <= 0 || decoder->height_ <= 0 || decoder->width_ > kMaxSide ||
        decoder->height_ > kMaxSide) {
        return Opened::failure(path + " has an unusable picture size");
    }
    decoder->timeBase_ = av_q2d(stream->time_base);
    AVRational rate = av_guess_frame_rate(decoder->format_, stream, nullptr);
    if (rate.num > 0 && rate.den > 0) decoder->frameSeconds_ = av_q2d(av_inv_q(rate));
    if (stream->start_time != AV_NOPTS_VALUE) decoder->startTime_ = stream->start_time * decoder->timeBase_;
    decoder->frame_ = av_frame_alloc();
    decoder->incoming_ = av_frame_alloc();
    decoder->packet_ = av_packet_alloc();
    if (!decoder->frame_ || !decoder->incoming_ || !decoder->packet_) return Opened::failure("out of memory");
    std::size_t bytes = static_cast<std::size_t>(decoder->width_) * decoder->height_ * 3;
    decoder->rgbStorage_.reset(new std::uint8_t[bytes]());
    decoder->rgb_ = {decoder->rgbStorage_.get(), bytes};
    return Opened(std::move(decoder));
}

VideoDecoder::~VideoDecoder() {
    sws_freeContext(scaler_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    av_frame_free(&incoming_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
}

bool VideoDecoder::next() {
    while (true) {
        if (receivePicture()) return true;
        if (flushing_) return false;
        int code = av_read_frame(format_, packet_);
        if (code < 0) {
            // End of the file: drain the pictures the decoder still holds.
            flushing_ = true;
            avcodec_send_packet(codec_, nullptr);
            continue;
        }
        if (packet_->stream_index == stream_) code = avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
        // A damaged packet is skipped; the decoder resynchronises on the next key frame.
        (void)code;
    }
}

bool VideoDecoder::receivePicture() {
    // Received aside: a failed receive clears its frame, and the current picture must stay readable.
    if (avcodec_receive_frame(codec_, incoming_) < 0) return false;
    av_frame_unref(frame_);
    av_frame_move_ref(frame_, incoming_);
    converted_ = false;
    std::int64_t stamp = frame_->best_effort_timestamp;
    time_ = stamp == AV_NOPTS_VALUE ? time_ + frameSeconds_ : stamp * timeBase_ - startTime_;
    return true;
}

std::span<const std::uint8_t> VideoDecoder::rgb() {
    if (!converted_) {
        convertPicture();
        converted_ = true;
    }
    return rgb_;
}

void VideoDecoder::convertPicture() {
    // Pictures of another size than the stream's (a mid-stream change) are scaled to the stream's size.
    scaler_ = sws_getCachedContext(scaler_, frame_->width, frame_->height,
                                   static_cast<AVPixelFormat>(frame_->format), width_, height_,
                                   AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return;
    std::uint8_t* planes[4] = {rgbStorage_.get(), nullptr, nullptr, nullptr};
    int strides[4] = {width_ * 3, 0, 0, 0};
    sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, planes, strides);
}

}  // namespace host::video
