// Feeds the bundle container reader arbitrary files: the table of contents, every payload and the lookups.
#include <cstdint>
#include <span>

#include "host/bundle/bundle_format.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto contents = host::bundle::Contents::parse(std::span<const std::uint8_t>(data, size));
    if (!contents) return 0;
    const auto& entries = contents->entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto payload = contents->payload(i);
        // A payload handed out must lie inside the file.
        if (payload && !payload->empty() &&
            (payload->data() < data || payload->data() + payload->size() > data + size))
            __builtin_trap();
        if (contents->find(entries[i].name) < 0) __builtin_trap();
        contents->find(host::bundle::stemOf(entries[i].name), &entries[i].type);
    }
    contents->find("assetbundlemanifest");
    return 0;
}
