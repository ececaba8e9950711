#include "host/platform/heap_setup.hpp"

#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace host::platform {
namespace {
#if defined(__linux__) && defined(__GLIBC__)
constexpr const char* kTunables = "GLIBC_TUNABLES";
constexpr const char* kHugePages = "glibc.malloc.hugetlb=1";

bool underChecker() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#else
    // valgrind preloads its allocator; a new start would leave its control.
    const char* preload = std::getenv("LD_PRELOAD");
    return preload && std::strstr(preload, "vgpreload");
#endif
}

void relaunchWithHugePages(char** argv) {
    if (!argv || !argv[0] || underChecker()) return;
    const char* current = std::getenv(kTunables);
    // Set already, by this launch's first start or by whoever started it: left as it is.
    if (current && std::strstr(current, "glibc.malloc.hugetlb")) return;
    const std::string tunables = current && *current ? std::string(current) + ":" + kHugePages : kHugePages;
    if (setenv(kTunables, tunables.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Still here: the start failed, and the process goes on as it was.
}
#endif
}  // namespace

void setUpHeap(char** argv) {
#if defined(__linux__) && defined(__GLIBC__)
    relaunchWithHugePages(argv);
    mallopt(M_ARENA_MAX, 1);
#else
    (void)argv;
#endif
}

}  // namespace host::platform
