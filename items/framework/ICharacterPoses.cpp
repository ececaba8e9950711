#include "items/framework/ICharacterPoses.hpp"

namespace {

class NoCharacterPoses final : public ICharacterPoses {
  public:
    bool TakePose(BaseItem&, BaseItem::AttachType) override { return true; }
    void ShowSleepFace(BaseItem&) override {}
};

}  // namespace

ICharacterPoses& ICharacterPoses::Of(const host::World& world) {
    static NoCharacterPoses none;
    return world.serviceOr<ICharacterPoses>(none);
}

void ICharacterPoses::Register(host::World& world, ICharacterPoses* poses) {
    world.setService<ICharacterPoses>(poses);
}
