#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for download tests: canned replies by path, one thread per
// connection, stopped by its destructor or by itself after a minute.
#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace host::net::testing {

struct CannedReply {
    int status = 200;
    std::string body;
    // Sent as a Location header when set.
    std::string location;
    // Waits this long before answering (cut short when the server stops).
    int delayMs = 0;
    // Sends this many bytes of filler in chunked encoding, without a length, instead of body.
    std::size_t chunkedBytes = 0;

    static CannedReply text(std::string body, int status = 200) {
        CannedReply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }
    static CannedReply slow(std::string body, int delayMs) {
        CannedReply reply = text(std::move(body));
        reply.delayMs = delayMs;
        return reply;
    }
    static CannedReply redirect(std::string location) {
        CannedReply reply = text("", 302);
        reply.location = std::move(location);
        return reply;
    }
    static CannedReply chunked(std::size_t bytes) {
        CannedReply reply;
        reply.chunkedBytes = bytes;
        return reply;
    }
};

class LocalHttpServer {
  public:
    LocalHttpServer();
    ~LocalHttpServer();

    void route(const std::string& path, CannedReply reply);
    // "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const;
    int port() const { return port_; }
    // Requests received for the path so far.
    int hits(const std::string& path);

  private:
    void acceptLoop();
    void serve(int connection);
    bool pause(int milliseconds) const;

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::map<std::string, CannedReply> routes_;
    std::map<std::string, int> hits_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace host::net::testing
