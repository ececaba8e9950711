#pragma once
// The dependency manifest: for every bundle, the bundles it needs, direct and indirect.
// Stored as the JSON asset "assetbundlemanifest" of the bundle "StreamingAssets":
//   {"version": 1, "bundles": [{"name": "prefabs/model/cup01", "direct": [...], "all": [...]}, ...]}
// "all" lists a bundle's dependencies so that each one comes after everything it depends on itself.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/result.hpp"

namespace host::bundle {

inline constexpr const char* kManifestBundle = "StreamingAssets";
inline constexpr const char* kManifestAsset = "AssetBundleManifest";

class Manifest {
  public:
    // From each bundle's direct dependencies. Refuses a dependency on an unknown bundle, on itself,
    // or a cycle. The order of "all" is a depth-first walk over the sorted direct dependencies,
    // each bundle after its own dependencies: stable whatever order the input came in.
    static Result<Manifest> build(const std::map<std::string, std::vector<std::string>>& direct);
    static Result<Manifest> parse(std::span<const std::uint8_t> json);
    std::string toJson() const;

    // Empty for a bundle the manifest does not know.
    const std::vector<std::string>& allDependencies(std::string_view bundle) const;
    const std::vector<std::string>& directDependencies(std::string_view bundle) const;
    std::vector<std::string> bundles() const;

  private:
    struct Deps {
        std::vector<std::string> direct;
        std::vector<std::string> all;
    };
    std::map<std::string, Deps, std::less<>> bundles_;
};

}  // namespace host::bundle
