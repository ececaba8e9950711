#pragma once
// The live renderers and cameras of one kind, so drawing walks a list rather than the object tree.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

template <class T>
class RenderList {
  public:
    static const std::vector<T*>& all() { return list(); }
    // Creation order: ties in drawing order are broken by it, so equal z draws the same way every frame.
    std::uint64_t serial() const { return serial_; }

  protected:
    RenderList() = default;
    // A copy joins the list on its own.
    RenderList(const RenderList&) {}
    RenderList& operator=(const RenderList&) { return *this; }
    ~RenderList() { leave(); }

    void join(T* self) {
        if (index_ != kNone) return;
        serial_ = nextSerial()++;
        index_ = list().size();
        list().push_back(self);
    }
    void leave() {
        if (index_ == kNone) return;
        auto& items = list();
        T* last = items.back();
        items[index_] = last;
        static_cast<RenderList*>(last)->index_ = index_;
        items.pop_back();
        index_ = kNone;
    }

  private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static std::vector<T*>& list() {
        static std::vector<T*> items;
        return items;
    }
    static std::uint64_t& nextSerial() {
        static std::uint64_t serial = 1;
        return serial;
    }
    std::size_t index_ = kNone;
    std::uint64_t serial_ = 0;
};

}  // namespace host
