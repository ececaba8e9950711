#pragma once
// A GET of one address in the background. Start it, let a routine wait on it (host::waitFor), read the
// reply, drop it. Transfers advance when pumpDownloads() runs: DownloadSystem does that once per frame,
// just before the routines resume.
#include <memory>
#include <string>
#include <string_view>

#include "host/core/routine.hpp"
#include "host/core/world.hpp"
#include "host/files.hpp"
#include "host/net/picture.hpp"
#include "host/render/texture.hpp"
#include "host/result.hpp"

namespace host::net {

enum class DownloadState { InFlight, Done, Failed };

// A host request: done() once it has succeeded or failed; progress() follows the announced length. Dropping
// the last reference releases it, and cancels a transfer still in flight.
class Download : public Request {
  public:
    // Starts at once with the current NetSettings; a refused address fails straight away (and is logged).
    static std::shared_ptr<Download> start(const std::string& url);
    // As start, with a reply no longer than maxBytes (nor than the general limit).
    static std::shared_ptr<Download> start(const std::string& url, std::size_t maxBytes);
    ~Download() override;
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    DownloadState state() const;
    bool succeeded() const { return state() == DownloadState::Done; }
    // Why it failed; empty otherwise.
    const std::string& error() const;
    const std::string& url() const;

    // The reply body; empty unless it succeeded.
    const Bytes& bytes() const;
    // The body as UTF-8 text, without a leading byte-order mark.
    std::string_view text() const;
    // The body decoded as a PNG or JPEG picture.
    Result<Picture> picture() const;
    // The body as a texture named by the address (see pictureTexture).
    Result<std::shared_ptr<Texture>> texture() const;

    struct Transfer;

  private:
    Download();
    std::unique_ptr<Transfer> transfer_;
};

// Advances every transfer in flight without blocking and finishes the requests that ended.
void pumpDownloads();
// Transfers still in flight.
int downloadsInFlight();

// Pumps the downloads in the frame phase; register it once per world: world.addSystem(downloadSystem()).
class DownloadSystem : public FrameSystem {
  public:
    void frame(World&) override { pumpDownloads(); }
};
DownloadSystem& downloadSystem();

}  // namespace host::net
