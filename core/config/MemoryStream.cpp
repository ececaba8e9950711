/*
 * Moves a checked read position over borrowed bytes. The first failure is kept and moves the
 * position to the end, so later reads get nothing.
 */
#include "core/config/MemoryStream.hpp"

#include <cstring>

bool MemoryStream::Take(void* out, std::size_t count) {
    if (failed_) return false;
    // Comparing with what is left, not adding to the position, means a huge count cannot overflow
    // the test.
    if (count > Remaining()) {
        Fail("read of " + std::to_string(count) + " bytes at " + std::to_string(position_) + " with " +
             std::to_string(Remaining()) + " left");
        return false;
    }
    if (count > 0) std::memcpy(out, data_ + position_, count);
    position_ += count;
    return true;
}

void MemoryStream::Skip(std::size_t count) {
    // After a failure Remaining() is 0, so a skip of one byte or more is refused here as well.
    if (count > Remaining()) {
        Fail("skip past the end");
        return;
    }
    position_ += count;
}

void MemoryStream::Fail(const std::string& reason) {
    // Later failures are mostly results of the first, so its reason is the one kept.
    if (failed_) return;
    failed_ = true;
    failure_ = reason;
    position_ = size_;
}
