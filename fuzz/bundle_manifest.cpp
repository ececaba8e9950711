// Feeds the dependency manifest reader arbitrary JSON; what it accepts must survive writing and reading back.
#include <cstdint>
#include <span>
#include <string>

#include "host/bundle/manifest.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto manifest = host::bundle::Manifest::parse(std::span<const std::uint8_t>(data, size));
    // Refused input is a normal outcome and ends the run without a trap.
    if (!manifest) return 0;
    const std::string json = manifest->toJson();
    // The span only views the text, so json must stay alive through this call.
    auto again = host::bundle::Manifest::parse(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()));
    // The null test comes first, since comparing the bundles dereferences the second manifest.
    // Equal lists also let the loop take its names from either one.
    if (!again || again->bundles() != manifest->bundles()) __builtin_trap();
    for (const std::string& bundle : manifest->bundles()) {
        if (again->allDependencies(bundle) != manifest->allDependencies(bundle)) __builtin_trap();
        if (again->directDependencies(bundle) != manifest->directDependencies(bundle)) __builtin_trap();
    }
    return 0;
}
