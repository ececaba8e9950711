#pragma once
// Builds bundle files; the content builder and the tests write every bundle through it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/bundle/bundle_format.hpp"
#include "host/files.hpp"

namespace host::bundle {

class Writer {
  public:
    // Adds an asset after the ones added before (bundle order is insertion order). The name is lower-cased;
    // an empty or over-long name, a second asset of the same name and type, or a payload that would take the
    // file past 4 GiB (offsets are 32-bit) is refused.
    Status add(std::string_view name, AssetType type, std::span<const std::uint8_t> payload);
    Status addText(std::string_view name, AssetType type, std::string_view text);

    std::size_t size() const { return assets_.size(); }
    // The whole file; the same assets in the same order always give the same bytes.
    Bytes finish() const;

  private:
    struct Pending {
        std::string name;
        AssetType type;
        Bytes payload;
    };
    std::vector<Pending> assets_;
    std::uint64_t payloadTotal_ = 0;
};

}  // namespace host::bundle
