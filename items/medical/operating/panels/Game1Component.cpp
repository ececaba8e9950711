/*
 * Fills boxes drawn at random with copies of one template germ, then answers a press on a germ
 * with its animation and a click sound. SetUp gives each copy a GermObject that points back to
 * this component and to its box; finding that same component on the pressed object is how
 * TouchDown tells a germ from anything else.
 */
#include "items/medical/operating/panels/Game1Component.hpp"

#include <string>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "items/medical/operating/panels/GermObject.hpp"

namespace Operation {

void Game1Component::SetUp() {
    std::vector<host::Object*> boxes;
    object().childrenWithPrefix("Box", boxes);
    host::Random& random = object().world().random();
    const int count = random.range(MIN_GERMS, MAX_GERMS);
    const host::Transform* demo = object().findChild("GermDemo");
    // Checked before the first copy is made, so a template short of boxes gets no germs at all
    // instead of a partial set.
    if (!demo || static_cast<int>(boxes.size()) < count) {
        Trace::LogError("手术游戏1 细菌模板或格子不足：需要 " + std::to_string(count) + " 个格子，只有 " +
                            std::to_string(boxes.size()),
                        &object());
        return;
    }
    for (int i = 0; i < count; ++i) {
        const int index = random.range(0, static_cast<int>(boxes.size()));
        host::Transform* box = boxes[static_cast<std::size_t>(index)];
        // A drawn box leaves the list, which keeps two germs from sharing one: with six boxes, the
        // draws run over 6, then 5, then 4 entries.
        boxes.erase(boxes.begin() + index);
        host::Transform* germ = object().world().copy(*demo, box, false);
        germ->setLocalPosition({random.range(-0.4f, 0.4f), 0.6f, 0.0f});
        auto* behaviour = germ->addComponent<GermObject>();
        behaviour->clr = this;
        behaviour->box = box;
        germ->setActive(true);
    }
}

void Game1Component::TouchDown(TouchEventData& touch) {
    host::Object* hit = BeginPress(touch);
    GermObject* germ = hit ? hit->getComponent<GermObject>() : nullptr;
    if (!germ) return;
    germ->clr = this;
    germ->PlayDestoryAnim();
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

}  // namespace Operation
