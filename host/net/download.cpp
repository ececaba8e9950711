/*
 * Runs HTTP GETs through one libcurl multi handle, which advances when pumpDownloads() is called.
 * Download::start fills a Transfer, and begin checks the address and sets up the easy handle. The
 * pump later collects the handles that ended and gives each to finish, which completes the
 * request, fails it or calls begin again for a redirect. A Transfer carries its own copy of the
 * settings and one deadline across all its hops. The destructor takes the handle out of the pump
 * before freeing it.
 */
#include "host/net/download.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "host/log.hpp"
#include "host/net/net_settings.hpp"
#include "host/net/picture_texture.hpp"
#include "host/net/url_policy.hpp"

namespace host::net {

using Clock = std::chrono::steady_clock;

// Lives on the heap behind Download's unique_ptr, so its address stays fixed while libcurl holds
// raw pointers to it and to curlError between pumps.
struct Download::Transfer {
    Download* request = nullptr;
    std::string url;
    // The hop being fetched. url keeps the address first asked for, which url() reports and
    // texture() uses as a name.
    std::string currentUrl;
    NetSettings settings;
    Clock::time_point deadline;
    int redirects = 0;
    CURL* easy = nullptr;
    Bytes body;
    // Set by onBody when it aborts, so finish can tell that case from other write errors.
    bool overCap = false;
    DownloadState state = DownloadState::InFlight;
    std::string error;
    char curlError[CURL_ERROR_SIZE] = {};
};

namespace {

// One multi handle for the whole run, driven from the main thread only.
class TransferPump {
  public:
    TransferPump() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~TransferPump() {
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    // The map entry is made after libcurl accepts the handle, so a refused one is never counted as
    // in flight.
    bool add(Download::Transfer& transfer) {
        if (curl_multi_add_handle(multi_, transfer.easy) != CURLM_OK) return false;
        active_.emplace(transfer.easy, &transfer);
        return true;
    }
    // Does nothing for a transfer that is not in the map, so the destructor can call it in
    // whatever state the request ended.
    void remove(Download::Transfer& transfer) {
        if (active_.erase(transfer.easy) > 0) curl_multi_remove_handle(multi_, transfer.easy);
    }
    int inFlight() const { return static_cast<int>(active_.size()); }
    void pump();

  private:
    void finish(Download::Transfer& transfer, CURLcode code);

    CURLM* multi_ = nullptr;
    std::unordered_map<CURL*, Download::Transfer*> active_;
};

TransferPump& pumpInstance() {
    static TransferPump instance;
    return instance;
}

// Enforced here because libcurl's own size limit does not cover replies without a length.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Download::Transfer*>(user);
    std::size_t length = size * count;
    // A body of exactly maxBytes passes. With a limit of 1000 and 900 bytes held, a piece of 100
    // is kept and one of 101 stops the transfer: returning a count other than length makes libcurl
    // abort.
    if (transfer.body.size() + length > transfer.settings.maxBytes) {
        transfer.overCap = true;
        return 0;
    }
    transfer.body.insert(transfer.body.end(), data, data + length);
    return length;
}

int onProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Download::Transfer*>(user);
    // total stays 0 while the reply length is unknown; progress is then left as it was.
    if (total > 0) transfer.request->setProgress(float(received) / float(total));
    return 0;
}

// Ends the request, so transfer.request must be set before this can run. It may happen while start
// is still running, in which case the caller receives a Download that has already failed.
void fail(Download::Transfer& transfer, std::string message) {
    transfer.state = DownloadState::Failed;
    transfer.error = std::move(message);
    transfer.body.clear();
    transfer.request->finish();
}

// Time left for all hops together: with 15000 ms allowed and 4000 spent on the first hop, the
// second gets 11000. A passed deadline gives 1 rather than 0, because libcurl reads a timeout of 0
// as no limit.
long remainingMs(const Download::Transfer& transfer) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(transfer.deadline - Clock::now()).count();
    return std::max<long>(1, static_cast<long>(left));
}

// Sets up the easy handle for currentUrl and hands it to the pump.
bool begin(Download::Transfer& transfer) {
    Status allowed = checkDownloadUrl(transfer.currentUrl, transfer.settings.allowLoopbackHttp);
    if (!allowed) {
        logWarning("download refused: " + transfer.currentUrl + ": " + allowed.error());
        fail(transfer, "refused: " + allowed.error());
        return false;
    }
    CURL* easy = transfer.easy;
    curl_easy_reset(easy);
    transfer.body.clear();
    transfer.curlError[0] = '\0';
    bool loopback = transfer.settings.allowLoopbackHttp;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.currentUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
    // Redirects are followed by hand so each hop passes the same address check.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, remainingMs(transfer));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, remainingMs(transfer));
    // Stops a reply early when its announced length is over the limit; onBody counts the bytes
    // that really arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.settings.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    // libcurl does not call the progress function until this is turned off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.curlError);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Pebbletown");
    if (!pumpInstance().add(transfer)) {
        fail(transfer, "could not start the transfer");
        return false;
    }
    return true;
}

void TransferPump::pump() {
    if (active_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = active_.find(message->easy_handle);
        if (found == active_.end()) continue;
        Download::Transfer& transfer = *found->second;
        // Copied before remove, because the message does not survive taking its handle out of the
        // multi handle.
        CURLcode code = message->data.result;
        // Must come before finish: a redirect adds the same easy handle again, and libcurl refuses
        // one that is still attached. The erase drops the map entry but not the Transfer it
        // pointed to.
        remove(transfer);
        finish(transfer, code);
    }
}

void TransferPump::finish(Download::Transfer& transfer, CURLcode code) {
    // Tested ahead of the general error check, since a stop by onBody arrives as a mere write
    // error.
    if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        fail(transfer, "reply larger than " + std::to_string(transfer.settings.maxBytes) + " bytes");
        return;
    }
    if (code != CURLE_OK) {
        fail(transfer, transfer.curlError[0] ? transfer.curlError : curl_easy_strerror(code));
        return;
    }
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    char* location = nullptr;
    curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
    // A 3xx reply without a target, such as 304, falls through to the status check and fails
    // there.
    if (status >= 300 && status < 400 && location) {
        // With maxRedirects at 5, five redirects are followed and the sixth fails.
        if (transfer.redirects >= transfer.settings.maxRedirects) {
            fail(transfer, "too many redirects");
            return;
        }
        ++transfer.redirects;
        // Copied into the string before begin resets the handle that owns location.
        transfer.currentUrl = location;
        // The result can be ignored: on failure begin has already ended the request through fail.
        begin(transfer);
        return;
    }
    if (status < 200 || status >= 300) {
        fail(transfer, "HTTP status " + std::to_string(status));
        return;
    }
    transfer.state = DownloadState::Done;
    transfer.request->finish();
}

}  // namespace

std::shared_ptr<Download> Download::start(const std::string& url, std::size_t maxBytes) {
    // The settings are read when a download starts; the others keep the general limit.
    const NetSettings general = netSettings();
    // general has to be a copy, because netSettings() returns a reference to the very object that
    // setNetSettings overwrites.
    NetSettings capped = general;
    capped.maxBytes = std::min(general.maxBytes, maxBytes);
    setNetSettings(capped);
    std::shared_ptr<Download> download = start(url);
    // The Transfer took its copy of the capped settings inside start, so the cap still holds on
    // later redirects.
    setNetSettings(general);
    return download;
}

std::shared_ptr<Download> Download::start(const std::string& url) {
    std::shared_ptr<Download> download(new Download());
    Transfer& transfer = *download->transfer_;
    transfer.request = download.get();
    transfer.url = url;
    transfer.currentUrl = url;
    transfer.settings = netSettings();
    transfer.deadline = Clock::now() + std::chrono::milliseconds(transfer.settings.timeoutMs);
    // Builds the pump first, so that curl_global_init has run before an easy handle is made.
    pumpInstance();
    transfer.easy = curl_easy_init();
    if (!transfer.easy) {
        fail(transfer, "could not start the transfer");
    } else {
        begin(transfer);
    }
    return download;
}

Download::Download() : transfer_(std::make_unique<Transfer>()) {}

Download::~Download() {
    // An easy handle must leave the multi handle before it is cleaned up.
    pumpInstance().remove(*transfer_);
    if (transfer_->easy) curl_easy_cleanup(transfer_->easy);
}

DownloadState Download::state() const {
    return transfer_->state;
}
const std::string& Download::error() const {
    return transfer_->error;
}
const std::string& Download::url() const {
    return transfer_->url;
}

const Bytes& Download::bytes() const {
    static const Bytes none;
    // While in flight the body may be partial, so callers see an empty one until the state is
    // Done.
    return transfer_->state == DownloadState::Done ? transfer_->body : none;
}

// The view points into the stored body and must not outlive this Download.
std::string_view Download::text() const {
    const Bytes& body = bytes();
    std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
    // A byte-order mark written by some editors would make the JSON readers refuse the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

Result<Picture> Download::picture() const {
    if (transfer_->state != DownloadState::Done) return Result<Picture>::failure("download not done");
    return decodePicture(transfer_->body);
}

Result<std::shared_ptr<Texture>> Download::texture() const {
    if (transfer_->state != DownloadState::Done)
        return Result<std::shared_ptr<Texture>>::failure("download not done");
    return pictureTexture(transfer_->body, transfer_->url);
}

void pumpDownloads() {
    pumpInstance().pump();
}
int downloadsInFlight() {
    return pumpInstance().inFlight();
}

DownloadSystem& downloadSystem() {
    static DownloadSystem system;
    return system;
}

}  // namespace host::net
