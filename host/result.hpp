#pragma once
// A value or the reason there is none: the host's way of reporting failure.
#include <optional>
#include <string>
#include <utility>

namespace host {

template <class T>
class Result {
  public:
    Result(T value) : value_(std::move(value)) {}
    static Result failure(std::string message) { return Result(std::move(message), 0); }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    const T& operator*() const { return *value_; }
    // Empty when ok().
    const std::string& error() const { return error_; }

  private:
    Result(std::string message, int) : error_(std::move(message)) {}
    std::optional<T> value_;
    std::string error_;
};

// The outcome of an operation that yields nothing but may fail.
class Status {
  public:
    Status() = default;
    static Status failure(std::string message) {
        Status s;
        s.error_ = message.empty() ? std::string("failed") : std::move(message);
        return s;
    }
    bool ok() const { return error_.empty(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

  private:
    std::string error_;
};

}  // namespace host
