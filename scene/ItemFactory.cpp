/*
 * Turns the script type of an item's row into a component on that item's object. AddItemClass asks
 * three sources in turn: the mappings set at run time through MapScriptType, the constant table
 * below, then ConfiguredItemTable; the first that knows the type decides. A type without a row, or
 * whose row has no adder, is logged and gets a BaseItem. The constant table is read by binary
 * search, so its order matters. The run-time mappings are the only state that changes here; they
 * outlast a place and affect only the items added after them.
 */
#include "scene/ItemFactory.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "core/base/Trace.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/characters/ClothingItem.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ClickAnimChangerItem.hpp"
#include "items/framework/ClickChangerItem.hpp"
#include "items/framework/ClickShowItem.hpp"
#include "items/framework/ClickSwingItem.hpp"
#include "items/framework/ContainerItem.hpp"
#include "items/framework/CreateItemBoxItem.hpp"
#include "items/framework/DragHorizontalMoveItem.hpp"
#include "items/framework/DragModelItem.hpp"
#include "items/framework/HadWheelItem.hpp"
#include "items/framework/ItemCreatorCItem.hpp"
#include "items/framework/ItemCreatorDItem.hpp"
#include "items/framework/ItemCreatorItem.hpp"
#include "items/framework/LinkRopeItem.hpp"
#include "items/framework/RopeItem.hpp"
#include "items/framework/RotateItem.hpp"
#include "items/framework/WaterBottleItem.hpp"
#include "items/framework/WaterDispenserItem.hpp"
#include "items/place/appliances/DialTelephoneItem.hpp"
#include "items/place/appliances/TVItem.hpp"
#include "items/place/appliances/WashingMachineItem.hpp"
#include "items/place/bathroom/ClosestoolItem.hpp"
#include "items/place/bathroom/FaucetItem.hpp"
#include "items/place/bathroom/ShoesItem.hpp"
#include "items/place/bathroom/ShowerNozzleItem.hpp"
#include "items/place/bathroom/TissueBoxBItem.hpp"
#include "items/place/bathroom/ToothBrushItem.hpp"
#include "items/place/bathroom/TowelItem.hpp"
#include "items/place/bathroom/TrashcanItem.hpp"
#include "items/place/camera/CameraEItem.hpp"
#include "items/place/camera/ImageDataItem.hpp"
#include "items/place/cups/ColourlessCupItem.hpp"
#include "items/place/cups/CupItem.hpp"
#include "items/place/cups/KettleItem.hpp"
#include "items/place/drinks/BeverageBItem.hpp"
#include "items/place/drinks/BeverageItem.hpp"
#include "items/place/face/FaceLiftMachineBItem.hpp"
#include "items/place/face/FaceLiftMachineBedItem.hpp"
#include "items/place/face/JewelryHolderItem.hpp"
#include "items/place/face/LipstickItem.hpp"
#include "items/place/food/DishItem.hpp"
#include "items/place/food/FoodItem.hpp"
#include "items/place/food/IceCreamItem.hpp"
#include "items/place/furniture/DrawerItem.hpp"
#include "items/place/furniture/PushPullCabinetItem.hpp"
#include "items/place/furniture/SleepingBedItem.hpp"
#include "items/place/furniture/SuitcaseItem.hpp"
#include "items/place/hair/HairDryerItem.hpp"
#include "items/place/hair/HairDyeItem.hpp"
#include "items/place/hair/HairMachineBAItem.hpp"
#include "items/place/hair/HairMachineBBItem.hpp"
#include "items/place/hair/HairMachineChairItem.hpp"
#include "items/place/hair/HairMachineItem.hpp"
#include "items/place/hair/HairToolItem.hpp"
#include "items/place/hair/RazorItem.hpp"
#include "items/place/hair/RopeHairDryerItem.hpp"
#include "items/place/hair/RopeRazorItem.hpp"
#include "items/place/hair/ScissorItem.hpp"
#include "items/place/heaters/BreakMakerItem.hpp"
#include "items/place/heaters/BurnItem.hpp"
#include "items/place/heaters/GasStoveItem.hpp"
#include "items/place/heaters/OvenItem.hpp"
#include "items/place/lamps/ClockAItem.hpp"
#include "items/place/lamps/ClockBItem.hpp"
#include "items/place/lamps/LampBItem.hpp"
#include "items/place/lamps/LampItem.hpp"
#include "items/place/music/MusicPlayerAItem.hpp"
#include "items/place/music/MusicPlayerBItem.hpp"
#include "items/place/music/SpeakerItem.hpp"
#include "items/place/pet/AnimalBItem.hpp"
#include "items/place/pet/CombItem.hpp"
#include "items/place/shop/ATMItem.hpp"
#include "items/place/shop/CashRegisterItem.hpp"
#include "items/place/shop/CreditCardItem.hpp"
#include "items/place/shop/ItemScannerItem.hpp"
#include "items/place/shop/POSItem.hpp"
#include "items/place/shop/PackerItem.hpp"
#include "items/place/shop/PackingBoxItem.hpp"
#include "items/place/toys/EggMachineBItem.hpp"
#include "items/place/toys/PlasticineItem.hpp"
#include "items/place/toys/SwingBallItem.hpp"
#include "items/place/toys/TreasureBContainerItem.hpp"
#include "items/place/toys/TreasureBItem.hpp"
#include "items/place/toys/TreasureKeyItem.hpp"
#include "items/place/water/GrowPlantBItem.hpp"
#include "items/place/water/RideItem.hpp"
#include "items/place/water/SurfboardBItem.hpp"
#include "items/place/water/SurfboardItem.hpp"
#include "items/place/water/SwingBItem.hpp"
#include "items/place/water/WaterItem.hpp"
#include "items/place/water/WaterPotItem.hpp"
#include "items/place/water/WaterVatItem.hpp"
#include "scene/ConfiguredItemTable.hpp"

namespace {

// Each class in the table gets its own instance of this template, whose address fits the plain
// function pointer ItemFactory::Adder. That lets a row hold its maker without any object behind
// it, and the whole table stay constexpr. T must be a complete type here, which is why the header
// of each class in the table is included above.
template <class T>
BaseItem* Add(host::Object& object) {
    // The component comes back as a BaseItem pointer, so a class that does not derive from
    // BaseItem fails to compile here.
    return object.addComponent<T>();
}

// By script type, so a lookup is a binary search.
constexpr std::array kEntries = std::to_array<ItemFactory::Entry>({
    {0, "BaseItem", &Add<BaseItem>},
    {1, "CharacterItem", &Add<CharacterItem>},
    {7, "ContainerItem", &Add<ContainerItem>},
    {9, "HairDyeItem", &Add<HairDyeItem>},
    {10, "HairMachineItem", &Add<HairMachineItem>},
    {11, "RazorItem", &Add<RazorItem>},
    {14, "ClothingItem", &Add<ClothingItem>},
    {15, "ShoesItem", &Add<ShoesItem>},
    {16, "IceCreamItem", &Add<IceCreamItem>},
    {20, "PushPullCabinetItem", &Add<PushPullCabinetItem>},
    {30, "FoodItem", &Add<FoodItem>},
    {31, "PackerItem", &Add<PackerItem>},
    {32, "PackingBoxItem", &Add<PackingBoxItem>},
    {36, "CupItem", &Add<CupItem>},
    {37, "WaterDispenserItem", &Add<WaterDispenserItem>},
    {38, "CreateItemBoxItem", &Add<CreateItemBoxItem>},
    {40, "WaterItem", &Add<WaterItem>},
    {42, "TreasureKeyItem", &Add<TreasureKeyItem>},
    {45, "SurfboardItem", &Add<SurfboardItem>},
    {46, "ScissorItem", &Add<ScissorItem>},
    {49, "TrashcanItem", &Add<TrashcanItem>},
    {51, "DragModelItem", &Add<DragModelItem>},
    {52, "ATMItem", &Add<ATMItem>},
    {53, "JewelryHolderItem", &Add<JewelryHolderItem>},
    {55, "ClosestoolItem", &Add<ClosestoolItem>},
    {56, "OvenItem", &Add<OvenItem>},
    {58, "FaucetItem", &Add<FaucetItem>},
    {59, "BreakMakerItem", &Add<BreakMakerItem>},
    {62, "SuitcaseItem", &Add<SuitcaseItem>},
    {64, "ShowerNozzleItem", &Add<ShowerNozzleItem>},
    {68, "FaceLiftMachineBedItem", &Add<FaceLiftMachineBedItem>},
    {75, "ClockAItem", &Add<ClockAItem>},
    {76, "LampItem", &Add<LampItem>},
    {77, "ClickChangerItem", &Add<ClickChangerItem>},
    {79, "ClickShowItem", &Add<ClickShowItem>},
    {80, "ToothBrushItem", &Add<ToothBrushItem>},
    {82, "GasStoveItem", &Add<GasStoveItem>},
    {84, "TVItem", &Add<TVItem>},
    {85, "ClickAnimChangerItem", &Add<ClickAnimChangerItem>},
    {86, "SpeakerItem", &Add<SpeakerItem>},
    {88, "HairDryerItem", &Add<HairDryerItem>},
    {89, "WaterBottleItem", &Add<WaterBottleItem>},
    {91, "BurnItem", &Add<BurnItem>},
    {93, "BeverageItem", &Add<BeverageItem>},
    {95, "RopeItem", &Add<RopeItem>},
    {102, "WashingMachineItem", &Add<WashingMachineItem>},
    {103, "ItemCreatorItem", &Add<ItemCreatorItem>},
    {105, "WaterPotItem", &Add<WaterPotItem>},
    {107, "RotateItem", &Add<RotateItem>},
    {130, "ClockBItem", &Add<ClockBItem>},
    {137, "LinkRopeItem", &Add<LinkRopeItem>},
    {139, "POSItem", &Add<POSItem>},
    {141, "CreditCardItem", &Add<CreditCardItem>},
    {144, "ColourlessCupItem", &Add<ColourlessCupItem>},
    {145, "KettleItem", &Add<KettleItem>},
    {157, "RideItem", &Add<RideItem>},
    {162, "TissueBoxBItem", &Add<TissueBoxBItem>},
    {182, "SleepingBedItem", &Add<SleepingBedItem>},
    {193, "TowelItem", &Add<TowelItem>},
    {198, "ImageDataItem", &Add<ImageDataItem>},
    {213, "MusicPlayerAItem", &Add<MusicPlayerAItem>},
    {214, "MusicPlayerBItem", &Add<MusicPlayerBItem>},
    {220, "AnimalBItem", &Add<AnimalBItem>},
    {221, "CombItem", &Add<CombItem>},
    {225, "ClickSwingItem", &Add<ClickSwingItem>},
    {226, "WaterVatItem", &Add<WaterVatItem>},
    {229, "TreasureBItem", &Add<TreasureBItem>},
    {250, "ItemCreatorCItem", &Add<ItemCreatorCItem>},
    {255, "HadWheelItem", &Add<HadWheelItem>},
    {256, "DishItem", &Add<DishItem>},
    {257, "DragHorizontalMoveItem", &Add<DragHorizontalMoveItem>},
    {258, "SwingBallItem", &Add<SwingBallItem>},
    {259, "DrawerItem", &Add<DrawerItem>},
    {260, "GrowPlantBItem", &Add<GrowPlantBItem>},
    {261, "LipstickItem", &Add<LipstickItem>},
    {262, "LampBItem", &Add<LampBItem>},
    {263, "EggMachineBItem", &Add<EggMachineBItem>},
    {264, "BeverageBItem", &Add<BeverageBItem>},
    {265, "CameraEItem", &Add<CameraEItem>},
    {266, "HairMachineBAItem", &Add<HairMachineBAItem>},
    {267, "HairMachineBBItem", &Add<HairMachineBBItem>},
    {268, "FaceLiftMachineBItem", &Add<FaceLiftMachineBItem>},
    {269, "HairMachineChairItem", &Add<HairMachineChairItem>},
    {270, "DialTelephoneItem", &Add<DialTelephoneItem>},
    {271, "HairToolItem", &Add<HairToolItem>},
    {272, "RopeHairDryerItem", &Add<RopeHairDryerItem>},
    {273, "RopeRazorItem", &Add<RopeRazorItem>},
    {274, "CashRegisterItem", &Add<CashRegisterItem>},
    {275, "SurfboardBItem", &Add<SurfboardBItem>},
    {276, "TreasureBContainerItem", &Add<TreasureBContainerItem>},
    {277, "PlasticineItem", &Add<PlasticineItem>},
    {278, "ItemCreatorDItem", &Add<ItemCreatorDItem>},
    {279, "ItemScannerItem", &Add<ItemScannerItem>},
    {280, "SwingBItem", &Add<SwingBItem>},
});

// A row put in the wrong place stops the build; without this check the binary search in Find could
// miss rows that are there. Equal neighbours still pass, since sorted means not descending: with
// two rows of type 36 the code would compile and Find would return the upper one, so a new row
// needs a script type not yet used.
static_assert(std::ranges::is_sorted(kEntries, {}, &ItemFactory::Entry::scriptType));

}  // namespace

// Covers the constant table alone: neither the configured rows nor the run-time mappings are in
// it. The span points at static storage, so it may be kept for the whole run.
std::span<const ItemFactory::Entry> ItemFactory::Entries() {
    return kEntries;
}

// lower_bound gives the first row whose script type is not less than the one asked for, which need
// not be a match. Asked for 7 it lands on row 7; asked for 8 it lands on row 9, the types differ
// and the result is null; asked for 281 it runs past the last row, 280, and the result is null
// too.
const ItemFactory::Entry* ItemFactory::Find(int scriptType) {
    auto found = std::ranges::lower_bound(kEntries, scriptType, {}, &Entry::scriptType);
    // The end test has to come first, because the end iterator must not be dereferenced. The
    // pointer returned goes straight into the static table and so stays valid; no caller owns it.
    return found != kEntries.end() && found->scriptType == scriptType ? &*found : nullptr;
}

// Run-time mappings are not looked at, so for a mapped type this can name another class than the
// one AddItemClass really adds.
const ItemFactory::Entry* ItemFactory::ClassOf(int scriptType) {
    const Entry* own = Find(scriptType);
    // The choice rests on a row being present, not on its adder: a row of this table hides a
    // configured row of the same type even when its own adder is null. Type 2, for example, has no
    // row here and is passed on to the configured table.
    return own ? own : ConfiguredItemTable::Find(scriptType);
}

namespace {
// The map is made on the first call, so a mapping can be set even while other static objects are
// still being constructed. Nothing locks it afterwards, so mapping types and adding items belong
// on one thread.
std::unordered_map<int, ItemFactory::Adder>& ExtraAdders() {
    static std::unordered_map<int, ItemFactory::Adder> adders;
    return adders;
}
}  // namespace

// A mapping stays until it is taken away or replaced, through every place built meanwhile; code
// that sets one for a short use must call again with null.
void ItemFactory::MapScriptType(int scriptType, Adder add) {
    if (add) {
        // Inserts or overwrites, so the last mapping of a type wins.
        ExtraAdders()[scriptType] = add;
    } else {
        // Erased rather than stored as null, because AddItemClass calls a mapped adder without
        // testing it. Erasing a type that was never mapped does nothing.
        ExtraAdders().erase(scriptType);
    }
}

// With no mapping set, a row of script type 36 goes through ClassOf to the row of CupItem, whose
// adder puts a CupItem on the object. After MapScriptType(36, other) the same row is made by
// `other`, and the tables are not read.
BaseItem* ItemFactory::AddItemClass(host::Object& object, const ItemData& row) {
    // Asked before the tables so that a mapping can replace even a class that has a row of its
    // own.
    if (auto extra = ExtraAdders().find(row.scriptType); extra != ExtraAdders().end())
        return extra->second(object);
    const Entry* entry = ClassOf(row.scriptType);
    // Two cases fall through to the error below: no table has the type, or its row is there with a
    // null adder. Both tests are needed before the call.
    if (entry && entry->add) return entry->add(object);
    // The text says that the script type cannot be found and gives the type and the item's id, so
    // the faulty configuration row can be looked up.
    Trace::LogError("无法找到的脚本类型：" + std::to_string(row.scriptType) + " 物件ID：" + row.id, &object);
    // An unknown type therefore does not stop the building of a place: the caller still gets an
    // item component to work with.
    return object.addComponent<BaseItem>();
}
