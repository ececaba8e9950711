#pragma once
// A read position over bytes that it does not own; remembers whether a read ran past the end or met a bad
// length.
#include <cstddef>
#include <cstdint>
#include <string>

class MemoryStream {
  public:
    MemoryStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return size_ - position_; }
    bool Failed() const { return failed_; }
    const std::string& Failure() const { return failure_; }

    // Copies `count` bytes out and advances; refuses (and marks the stream failed) when fewer are left.
    bool Take(void* out, std::size_t count);
    const std::uint8_t* Peek() const { return data_ + position_; }
    void Skip(std::size_t count);
    // Marks the stream failed with the first reason given; later reads yield nothing.
    void Fail(const std::string& reason);

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
    bool failed_ = false;
    std::string failure_;
};
