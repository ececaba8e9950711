/*
 * Answers HTTP requests on the loopback interface with replies registered by path. The constructor
 * binds, listens and starts the accept thread, which gives each connection a thread of its own to
 * read one request, look up the reply, send it and close. Routes and hit counts are shared between
 * the test and those threads under one mutex, and an atomic flag cuts their waits short. The
 * destructor raises that flag, then joins them.
 */
#include "tests/support/local_http_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace host::net::testing {
namespace {

constexpr auto kLifetime = std::chrono::seconds(60);

bool sendAll(int socket, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // One send may take just part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error return; without it SIGPIPE could end the whole test
        // process.
        ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::string statusLine(int status) {
    const char* reason = status == 200   ? "OK"
                         : status == 302 ? "Found"
                         : status == 404 ? "Not Found"
                                         : "Other";
    // A 503 gives "HTTP/1.1 503 Other"; clients go by the number, not the phrase.
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, so parallel test runs do not collide; getsockname
    // below reads back which one it was.
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0) {
        // On failure port_ stays 0 and no accept thread starts, which is why the destructor asks
        // joinable() first.
        return;
    }
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    // The accept thread goes first: it alone adds to connections_, so after this join the vector
    // can be walked without a lock.
    if (acceptor_.joinable()) acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    if (listener_ >= 0) ::close(listener_);
}

void LocalHttpServer::route(const std::string& path, CannedReply reply) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(reply);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalHttpServer::hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits_[path];
}

void LocalHttpServer::acceptLoop() {
    auto end = std::chrono::steady_clock::now() + kLifetime;
    while (!stopping_ && std::chrono::steady_clock::now() < end) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms timeout leads back to the loop's condition; a plain blocking accept would not
        // notice the stop flag.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        connections_.emplace_back([this, connection] { serve(connection); });
    }
    // When the lifetime runs out, this also ends the delays and transfers still running in
    // connection threads.
    stopping_ = true;
}

bool LocalHttpServer::pause(int milliseconds) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (stopping_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void LocalHttpServer::serve(int connection) {
    std::string request;
    char buffer[2048];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384 && !stopping_) {
        pollfd waiting{connection, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t start = request.find(' ');
    std::size_t stop = start == std::string::npos ? start : request.find(' ', start + 1);
    // For "GET /list HTTP/1.1" the spaces are at 3 and 9, so the path is the 5 characters from 4,
    // "/list". A malformed request line gives an empty path.
    std::string path = stop == std::string::npos ? "" : request.substr(start + 1, stop - start - 1);

    CannedReply reply = CannedReply::text("not here", 404);
    {
        // The hit is counted before any delay, and for unknown paths too. The reply is copied so
        // that the lock is not held while waiting or sending.
        std::lock_guard lock(mutex_);
        ++hits_[path];
        if (auto found = routes_.find(path); found != routes_.end()) reply = found->second;
    }
    if (reply.delayMs > 0 && !pause(reply.delayMs)) {
        ::close(connection);
        return;
    }
    std::string head = statusLine(reply.status) + "Connection: close\r\n";
    if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
    if (reply.chunkedBytes == 0) {
        head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
        sendAll(connection, head + reply.body);
    } else {
        sendAll(connection, head + "Transfer-Encoding: chunked\r\n\r\n");
        // Whole chunks only: 20000 bytes asked for go out as two chunks of 16384, each headed by
        // its size in hex, 4000.
        const std::string chunk(16384, 'x');
        char size[16];
        snprintf(size, sizeof size, "%zx\r\n", chunk.size());
        // Stops early once the client hangs up, which is what a capped download does.
        for (std::size_t sent = 0; sent < reply.chunkedBytes && !stopping_; sent += chunk.size()) {
            if (!sendAll(connection, size + chunk + "\r\n")) break;
        }
        sendAll(connection, "0\r\n\r\n");
    }
    ::close(connection);
}

}  // namespace host::net::testing
