// Feeds the template reader arbitrary JSON (and non-JSON) text.
#include <cstdint>
#include <span>

#include "host/bundle/template_source.hpp"

// Parses the whole input as a template and, when that succeeds, tries each field of the root's
// components as an asset reference; the result of each try is ignored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto source = host::bundle::parseTemplate(std::span<const std::uint8_t>(data, size));
    if (!source) return 0;
    host::bundle::AssetReference reference;
    for (const auto& component : source->root.components) {
        for (const auto& [key, value] : component.fields.items())
            host::bundle::asAssetReference(value, reference);
    }
    return 0;
}
