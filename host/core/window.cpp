/*
 * Keeps the process's single window backend in a function-local static, built on first use and
 * null until set.
 */
#include "host/core/window.hpp"

namespace host {
namespace {
std::unique_ptr<WindowBackend>& backend() {
    static std::unique_ptr<WindowBackend> instance;
    return instance;
}
}  // namespace

void setWindowBackend(std::unique_ptr<WindowBackend> b) {
    backend() = std::move(b);
}

WindowBackend* windowBackend() {
    return backend().get();
}

}  // namespace host
