/*
 * Scatters stars over the sky column by column and fades them on separate clocks. InitStars reads
 * the width and the templates, so Init and InitWidth have to run before it; it fills both lists
 * from the front, reusing pooled stars, and hides whatever is left over. Each frame then moves the
 * active stars through wait and fade, unless the sky is hidden.
 */
#include "items/other/sky/StarItem.hpp"

#include <algorithm>
#include <cstdint>

#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"

namespace {

// Big stars per column: 0 to 2; small ones: 2 to 5.
constexpr int BIG_MIN = 0;
constexpr int BIG_END = 3;
constexpr int SMALL_MIN = 2;
constexpr int SMALL_END = 6;
// A fade lasts 2 s.
constexpr float FADE_SPEED = 0.5f;

}  // namespace

void StarItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) {
        star1 = modelTrans->findChild("Star1");
        star2 = modelTrans->findChild("Star2");
    }
}

void StarItem::InitStars() {
    std::size_t usedBig = 0;
    std::size_t usedSmall = 0;
    host::Random& random = object().world().random();
    // A width of 12 gives columns at 0, 5.12 and 10.24, the last cut to 12. A width of 0 gives
    // none, and the two HideFrom calls below then hide the whole pool.
    for (float b = 0.0f; width > 0.0f && b < width; b += EACH_WIDTH) {
        const float a = std::min(b + EACH_WIDTH, width);
        struct Kind {
            std::vector<StarData>& stars;
            std::size_t& used;
            host::Transform* templateStar;
            int minCount;
            int endCount;
        };
        const Kind kinds[] = {{star1s, usedBig, star1.get(), BIG_MIN, BIG_END},
                              {star2s, usedSmall, star2.get(), SMALL_MIN, SMALL_END}};
        for (const Kind& kind : kinds) {
            const int count = random.range(kind.minCount, kind.endCount);
            for (int i = 0; i < count; ++i) {
                // Drawn over a whole column even where the column is cut, so the last strip gets
                // proportionally fewer stars instead of a crowd.
                const float x = random.range(b, b + EACH_WIDTH);
                // Drawn past the sky's end: no star there.
                if (x > a) continue;
                PlaceStar(kind.stars, kind.used, kind.templateStar, x);
            }
        }
    }
    HideFrom(star1s, usedBig);
    HideFrom(star2s, usedSmall);
}

void StarItem::PlaceStar(std::vector<StarData>& stars, std::size_t& used, host::Transform* templateStar,
                         float x) {
    if (used < stars.size()) {
        stars[used].Init();
        VelTransform::SetObjectActive(stars[used].obj.get(), true);
    } else {
        // Here used equals stars.size(), so the star appended below is stars[used]. A failed copy
        // returns without counting, which keeps the first used entries exactly the placed ones.
        host::Transform* copy = CreateStar(templateStar);
        if (!copy) return;
        stars.emplace_back(copy);
    }
    const float y = object().world().random().range(START_Y, END_Y);
    VelTransform::SetLocalXYZ(stars[used].trans.get(), x, y, 0.0f);
    ++used;
}

void StarItem::HideFrom(std::vector<StarData>& stars, std::size_t used) {
    for (std::size_t i = used; i < stars.size(); ++i)
        VelTransform::SetObjectActive(stars[i].obj.get(), false);
}

host::Transform* StarItem::CreateStar(host::Transform* templateStar) {
    if (!templateStar) return nullptr;
    host::Transform* copy = object().world().copy(*templateStar, model.get());
    copy->setActive(true);
    return copy;
}

void StarItem::SetStarVisible(bool val) {
    isVisible = val;
    VelTransform::SetObjectActive(model.get(), val);
}

void StarItem::AfterFrameStep() {
    // While the sky is hidden the clocks stand still, and they go on from there when it is shown.
    if (!isVisible) return;
    UpdateStartState(star1s);
    UpdateStartState(star2s);
}

void StarItem::UpdateStartState(std::vector<StarData>& stars) {
    const float dt = object().world().time().deltaTime;
    for (StarData& star : stars) {
        const host::Object* obj = star.obj.get();
        if (!obj || !obj->activeSelf()) continue;
        if (star.animTime <= 0.0f) {
            star.waitTime -= dt;
            if (star.waitTime <= 0.0f) star.ResetAnimTime();
            continue;
        }
        star.animTime = std::max(star.animTime - FADE_SPEED * dt, 0.0f);
        // At animTime 0.25 a fade-out has alpha 0.25 and a fade-in 0.75; 0.25 * 255 = 63.75
        // becomes level 63.
        const float alpha = star.appear ? star.animTime : 1.0f - star.animTime;
        // Truncated to a byte, as the renderer's colours are.
        const auto level = static_cast<std::uint8_t>(alpha * 255.0f);
        if (host::SpriteRenderer* sprite = star.sprite.get())
            sprite->setColor({1.0f, 1.0f, 1.0f, static_cast<float>(level) / 255.0f});
        if (star.animTime <= 0.0f) {
            // Flipped only when a fade ends, since the alpha above depends on it. The star now
            // rests 2 to 10 s hidden or visible, then fades the other way.
            star.appear = !star.appear;
            star.ResetWaitTime();
        }
    }
}
