/*
 * Ties the number display to the drawer state: each state set draws a fresh amount or zero.
 */
#include "items/place/shop/CashRegisterItem.hpp"

#include "host/core/world.hpp"

namespace {
// An open drawer's amount: 1 to 9998.
constexpr int kLowestAmount = 1;
// The upper end is exclusive, so the display's four places always suffice.
constexpr int kAmountsEnd = 9999;
}  // namespace

void CashRegisterItem::Init(std::shared_ptr<ItemArchiveData> data) {
    ClickAnimChangerItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    numTrans = modelTrans ? modelTrans->findChild("Num") : nullptr;
    host::Transform* display = numTrans.get();
    spriteAssets = display ? display->getComponent<SpriteAssets>() : nullptr;
    numRenders.Init(display, spriteAssets.get());
}

void CashRegisterItem::SetState(State val) {
    ClickAnimChangerItem::SetState(val);
    // Reads the state member after the base has run, not val, so the display follows the state
    // actually held.
    SetNumber(state == State::B ? host::random().range(kLowestAmount, kAmountsEnd) : 0);
}

void CashRegisterItem::SetNumber(int num) {
    numRenders.SetNumber(num);
}
