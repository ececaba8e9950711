#pragma once
// The lamps that are on in the place, by archive index, with the light each adds.
#include <cstdint>
#include <unordered_map>

class LampTable {
  public:
    // A lamp that is already on takes its new value.
    void Open(std::uint32_t index, float val);
    // False when that lamp was not on.
    bool Close(std::uint32_t index);
    bool IsOpen(std::uint32_t index) const { return lamps_.contains(index); }
    float Sum() const;
    std::size_t Count() const { return lamps_.size(); }
    void Clear() { lamps_.clear(); }

  private:
    std::unordered_map<std::uint32_t, float> lamps_;
};
