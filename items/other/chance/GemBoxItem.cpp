/*
 * Decides on each tap between an error sound, a sparkle and a gem. The limit is checked first,
 * then a random draw and the count of sparkling taps choose between the other two.
 */
#include "items/other/chance/GemBoxItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ProductMaker.hpp"

namespace {
constexpr int GEM_CHANCE = 19;
constexpr int SPARKLES_BEFORE_GEM = 2;
constexpr host::Vec3 SPARKLE_OFFSET{0.0f, 0.3f, -0.0004f};
constexpr float SPARKLE_TIME = 1.0f;
constexpr ItemPop GEM_POP{{0.0f, 0.2f, -0.0004f}, 1.0f, {0.0f, 0.0f, -0.0004f}, 3.0f};
}  // namespace

void GemBoxItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    AudioManager& audio = AudioManager::Instance();
    if (!ProductMaker::CanMake(*this)) {
        audio.PlaySound(AudioConst::ATM_ERROR, 0);
        return;
    }
    // The draw is 0 to 99, so 0 to 19 wins: 20 chances in 100.
    const int a = host::random().range(0, 100);
    // The first two taps sparkle whatever was drawn; with clickNum at 2 a draw of 19 gives a gem
    // and 20 sparkles again.
    if (a > GEM_CHANCE || clickNum < SPARKLES_BEFORE_GEM) {
        ++clickNum;
        const host::Transform* modelTrans = model.get();
        const host::Vec3 at = modelTrans ? modelTrans->position() : GetPosition();
        ItemPop::ShowEffect(itemData()->effect, at + SPARKLE_OFFSET, SPARKLE_TIME);
        audio.PlaySound(AudioConst::GEM_BOX_1, 0);
        return;
    }
    // Reset before the gem is made, so a failed attempt also costs two more sparkling taps.
    clickNum = 0;
    BaseItem* gem = ProductMaker::Make(*this);
    // A gem the place cannot make sounds like a box at its limit.
    if (!gem) {
        audio.PlaySound(AudioConst::ATM_ERROR, 0);
        return;
    }
    GEM_POP.Show(gem->GetPosition());
}
