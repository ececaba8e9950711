#include "scene/ConfiguredItemTable.hpp"

#include <algorithm>
#include <array>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/medical/beds/BodyDataItem.hpp"
#include "items/medical/beds/SitLieBeDItem.hpp"
#include "items/medical/beds/StretcherItem.hpp"
#include "items/medical/dentist/ToothMachineDisplayerItem.hpp"
#include "items/medical/dentist/ToothToolItem.hpp"
#include "items/medical/emergency/BandageItem.hpp"
#include "items/medical/emergency/BreathingMachineItem.hpp"
#include "items/medical/emergency/BreathingMaskItem.hpp"
#include "items/medical/emergency/DefibrillatorDisplayerItem.hpp"
#include "items/medical/emergency/DefibrillatorItem.hpp"
#include "items/medical/emergency/OxygenMachineItem.hpp"
#include "items/medical/eyetest/EyeMachineBoxItem.hpp"
#include "items/medical/eyetest/EyeMachineDisplayerItem.hpp"
#include "items/medical/eyetest/EyeMachineItem.hpp"
#include "items/medical/eyetest/EyeTestToolItem.hpp"
#include "items/medical/operating/OperationBedItem.hpp"
#include "items/medical/operating/OperationECGItem.hpp"
#include "items/medical/operating/OperationLampItem.hpp"
#include "items/medical/operating/OperationMachineItem.hpp"
#include "items/medical/scanners/CTBedItem.hpp"
#include "items/medical/scanners/CTItem.hpp"
#include "items/medical/scanners/ScannerDisplayerItem.hpp"
#include "items/medical/scanners/ScannerItem.hpp"
#include "items/medical/scanners/VibratorItem.hpp"
#include "items/medical/ultrasound/BMachineDisplayerItem.hpp"
#include "items/medical/ultrasound/BMachineItem.hpp"
#include "items/medical/ultrasound/BodyScannerDisplayerItem.hpp"
#include "items/medical/ultrasound/BodyScannerItem.hpp"
#include "items/other/cameras/CameraBItem.hpp"
#include "items/other/cameras/CameraCItem.hpp"
#include "items/other/cameras/CameraDItem.hpp"
#include "items/other/cameras/CameraItem.hpp"
#include "items/other/cameras/PhotoItem.hpp"
#include "items/other/cameras/ScenePhotoItem.hpp"
#include "items/other/cameras/VidiconDisplayerItem.hpp"
#include "items/other/cameras/VidiconItem.hpp"
#include "items/other/dispensers/CallNumberItem.hpp"
#include "items/other/dispensers/NumberCardItem.hpp"
#include "items/other/dispensers/QueuingMachineItem.hpp"
#include "items/other/dispensers/TissueBoxItem.hpp"
#include "items/other/dispensers/VendingMachineBoxItem.hpp"
#include "items/other/dispensers/VendingMachineItem.hpp"
#include "items/other/elements/ElectricMachineItem.hpp"
#include "items/other/elements/ElementCreatorItem.hpp"
#include "items/other/face/Face1aSprayItem.hpp"
#include "items/other/face/FaceLiftLightItem.hpp"
#include "items/other/face/FaceLiftMachineItem.hpp"
#include "items/other/face/FaceMaskItem.hpp"
#include "items/other/garden/BushItem.hpp"
#include "items/other/garden/FlowerpotItem.hpp"
#include "items/other/garden/GrowPlantItem.hpp"
#include "items/other/garden/MoundItem.hpp"
#include "items/other/garden/SprinklerItem.hpp"
#include "items/other/outdoor/BasketballHoopItem.hpp"
#include "items/other/outdoor/BonfireItem.hpp"
#include "items/other/outdoor/CompassItem.hpp"
#include "items/other/outdoor/FishingBaitItem.hpp"
#include "items/other/outdoor/FishingRodItem.hpp"
#include "items/other/outdoor/FlodingChairBoxItem.hpp"
#include "items/other/outdoor/FlodingChairItem.hpp"
#include "items/other/outdoor/GunSaluteItem.hpp"
#include "items/other/outdoor/IslandDoorItem.hpp"
#include "items/other/outdoor/IslandItem.hpp"
#include "items/other/outdoor/SquirtGunItem.hpp"
#include "items/other/outdoor/TelescopeBItem.hpp"
#include "items/other/outdoor/TelescopeItem.hpp"
#include "items/other/outdoor/UmberllaItem.hpp"
#include "items/other/outdoor/WindBellItem.hpp"
#include "items/other/sky/StarItem.hpp"
#include "items/other/sky/SunItem.hpp"
#include "items/other/vehicles/CableCarContainerItem.hpp"
#include "items/other/vehicles/CableCarItem.hpp"
#include "items/other/vehicles/ElevatorButtonItem.hpp"
#include "items/other/vehicles/ElevatorItem.hpp"
#include "items/other/vehicles/EstateCarContainerItem.hpp"
#include "items/other/vehicles/EstateCarItem.hpp"
#include "items/other/vehicles/TouristBoatItem.hpp"

namespace {

using S = ItemScriptTypeConst;

template <class T>
BaseItem* Make(host::Object& object) {
    return object.addComponent<T>();
}

// One row per line, grouped by family: a class gets its adder by changing its row's nullptr to
// &Make<TheClass> (and including its header above).
constexpr std::array kRows = std::to_array<ItemFactory::Entry>({
    // Operating room devices
    {S::OPERATION_BED, "OperationBedItem", &Make<OperationBedItem>},
    {S::OPERATION_MACHINE, "OperationMachineItem", &Make<OperationMachineItem>},
    {S::OPERATION_DISPLAYER, "OperationDisplayerItem", nullptr},
    {S::OPERATION_LAMP, "OperationLampItem", &Make<OperationLampItem>},
    {S::OPERATION_ECG, "OperationECGItem", &Make<OperationECGItem>},
    // Pharmacy and lab
    {S::MEDICINE_CONVEYOR, "MedicineConveyorItem", nullptr},
    {S::MEDICINE_MACHINE, "MedicineMachineItem", nullptr},
    {S::MEDICINE_PACKER, "MedicinePackerItem", nullptr},
    {S::TEST_TUBE, "TestTubeItem", nullptr},
    // Dentist
    {S::TOOTH_TOOL, "ToothToolItem", &Make<ToothToolItem>},
    {S::TOOTH_MACHINE_DISPLAYER, "ToothMachineDisplayerItem", &Make<ToothMachineDisplayerItem>},
    // CT and scanners
    {S::CT, "CTItem", &Make<CTItem>},
    {S::CT_BED, "CTBedItem", &Make<CTBedItem>},
    {S::SCANNER, "ScannerItem", &Make<ScannerItem>},
    {S::SCANNER_DISPLAYER, "ScannerDisplayerItem", &Make<ScannerDisplayerItem>},
    {S::VIBRATOR, "VibratorItem", &Make<VibratorItem>},
    // Ultrasound and body scanner
    {S::B_MACHINE, "BMachineItem", &Make<BMachineItem>},
    {S::B_MACHINE_DISPLAYER, "BMachineDisplayerItem", &Make<BMachineDisplayerItem>},
    {S::BODY_SCANNER, "BodyScannerItem", &Make<BodyScannerItem>},
    {S::BODY_SCANNER_DISPLAYER, "BodyScannerDisplayerItem", &Make<BodyScannerDisplayerItem>},
    // Patient beds and vital-signs monitor
    {S::SIT_LIE_BED, "SitLieBeDItem", &Make<SitLieBeDItem>},
    {S::BODY_DATA_DISPLAYER, "BodyDataItem", &Make<BodyDataItem>},
    {S::STRETCHER, "StretcherItem", &Make<StretcherItem>},
    // Examination tools
    {S::STETHOSCOPE_BOX, "StethoscopeBoxItem", nullptr},
    {S::STETHOSCOPE, "StethoscopeItem", nullptr},
    {S::THERMOOMETER, "ThermometerItem", nullptr},
    {S::THERMOOMETER_B, "ThermometerBItem", nullptr},
    {S::HEIGHT_MACHINE, "HeightMachineItem", nullptr},
    // Eye test
    {S::EYE_MACHINE, "EyeMachineItem", &Make<EyeMachineItem>},
    {S::EYE_MACHINE_BOX, "EyeMachineBoxItem", &Make<EyeMachineBoxItem>},
    {S::EYE_MACHINE_DISPLAYER, "EyeMachineDisplayerItem", &Make<EyeMachineDisplayerItem>},
    {S::EYE_TEST_TOOL, "EyeTestToolItem", &Make<EyeTestToolItem>},
    // Bandage and emergency devices
    {S::BANDAGE, "BandageItem", &Make<BandageItem>},
    {S::DEFIBRILLATORITEM, "DefibrillatorItem", &Make<DefibrillatorItem>},
    {S::DEFIBRILLATOR_DISPLAYER, "DefibrillatorDisplayerItem", &Make<DefibrillatorDisplayerItem>},
    {S::BREATHING_MACHINE, "BreathingMachineItem", &Make<BreathingMachineItem>},
    {S::BREATHING_MASK, "BreathingMaskItem", &Make<BreathingMaskItem>},
    {S::OXYGEN_MACHINE, "OxygenMachineItem", &Make<OxygenMachineItem>},
    // Infusion and syringe
    {S::INFUSION_SUPPORT, "InfusionSupportItem", nullptr},
    {S::INFUSION_BAG, "InfusionBagItem", nullptr},
    {S::INFUSION_BRACELET, "InfusionBraceletItem", nullptr},
    {S::NEEDLE_TUBING, "NeedleTubingItem", nullptr},
    // Food devices
    {S::FOOD_CUP, "FoodCupItem", nullptr},
    {S::POPCORN_CUP, "PopcornCupItem", nullptr},
    {S::POPPER, "PopperItem", nullptr},
    {S::COTTON_CANDY, "CottonCandyItem", nullptr},
    {S::COTTON_CANDY_MAKER, "CottonCandyMakerItem", nullptr},
    {S::GRILL, "GrillItem", nullptr},
    {S::GAS_STOVE_B, "GasStoveBItem", nullptr},
    {S::CHOCOLATE_FOOD, "ChocolateFoodItem", nullptr},
    // Pet devices
    {S::ANIMAL_A, "AnimalAItem", nullptr},
    {S::CAT_MACHINE, "CatMachineItem", nullptr},
    {S::CAT_MACHINE_BOX, "CatMachineBoxItem", nullptr},
    {S::CAT_TEASER, "CatTeaserItem", nullptr},
    {S::PET_DRYER, "PetDryerItem", nullptr},
    {S::PET_DRYER_BTN, "PetDryerBtnItem", nullptr},
    {S::PET_EGG, "PetEggItem", nullptr},
    {S::INCUBATOR, "IncubatorItem", nullptr},
    {S::INCUBATOR_B, "IncubatorBItem", nullptr},
    // Face design machine A and face tools
    {S::FACE_LIFT_MACHINE, "FaceLiftMachineItem", &Make<FaceLiftMachineItem>},
    {S::FACE_LIFT_LIGHT, "FaceLiftLightItem", &Make<FaceLiftLightItem>},
    {S::FACE_MASK, "FaceMaskItem", &Make<FaceMaskItem>},
    {S::FACE_SPRAY, "Face1aSprayItem", &Make<Face1aSprayItem>},
    // Mask maker and T-shirt printer
    {S::MASK_MAKER, "MaskMakerItem", nullptr},
    {S::COMPONENT_MASK, "ComponentMaskItem", nullptr},
    {S::CLOTHING_MACHINE, "ClothingMachineItem", nullptr},
    // Cameras and photos
    {S::CAMERA, "CameraItem", &Make<CameraItem>},
    {S::CAMERA_B, "CameraBItem", &Make<CameraBItem>},
    {S::CAMERA_C, "CameraCItem", &Make<CameraCItem>},
    {S::CAMERA_D, "CameraDItem", &Make<CameraDItem>},
    {S::VIDICON, "VidiconItem", &Make<VidiconItem>},
    {S::VIDICON_DISPLAYER, "VidiconDisplayerItem", &Make<VidiconDisplayerItem>},
    {S::PHOTO, "PhotoItem", &Make<PhotoItem>},
    {S::SCENE_PHOTO, "ScenePhotoItem", &Make<ScenePhotoItem>},
    // Games of chance
    {S::ROULETTE, "RouletteItem", nullptr},
    {S::SLOT_MACHINE, "SlotMachineItem", nullptr},
    {S::GASHAPON, "GashaponItem", nullptr},
    {S::GASHAPON_MACHINE, "GashaponMachineItem", nullptr},
    {S::EGG_MACHINE, "EggMachineItem", nullptr},
    {S::GEM_BOX, "GemBoxItem", nullptr},
    // Generic item behaviours
    {S::QUICKLY_TOUCH_CHANGE_POS, "QuicklyTouchChangePosItem", nullptr},
    {S::SINGLE_NUM, "SingleNumItem", nullptr},
    {S::SPECIAL_PLATFORM, "SpecialPlatformItem", nullptr},
    {S::SPRITE_ID, "SpriteIdItem", nullptr},
    {S::TOUCH_MOVE, "TouchMoveItem", nullptr},
    {S::CLICK_ANIM_EFC, "ClickAnimEfcItem", nullptr},
    {S::CLICK_CREATE_EFC, "ClickCreateEfcItem", nullptr},
    {S::CLICK_ROTATE, "ClickRotateItem", nullptr},
    {S::DRAG_EFC, "DragEffectItem", nullptr},
    {S::EFFECT, "EffectItem", nullptr},
    {S::ID_PLATFORM, "IDPlatformItem", nullptr},
    // Doors, cabinets and fridge
    {S::REFRIGERATOR, "RefrigeratorItem", nullptr},
    {S::ROLLING_DOOR, "RollingDoorItem", nullptr},
    {S::SLIDING_DOOR, "SlidingDoorItem", nullptr},
    {S::CONTAINER_B, "ContainerBItem", nullptr},
    {S::DISH_WASHER, "DishWasherItem", nullptr},
    {S::DOUBLE_DOOR_CABINET, "DoubleDoorCabinetItem", nullptr},
    {S::DOUBLE_SLIDING_DOOR, "DoubleSlidingDoorItem", nullptr},
    {S::WASHING_MACHINE_B, "WashingMachineBItem", nullptr},
    {S::TRASHCAN_B, "TrashcanBItem", nullptr},
    {S::TREASURE, "TreasureItem", nullptr},
    {S::TREASURE_KEY_BOX, "TreasureKeyBoxItem", nullptr},
    // Curtains, power and home devices
    {S::CURTAIN, "CurtainItem", nullptr},
    {S::CURTAIN_ROPE, "CurtainRopeItem", nullptr},
    {S::CURTAIN_B, "CurtainBItem", nullptr},
    {S::ELETRIC_BRAKE, "EletricBrakeItem", nullptr},
    {S::FAN, "FanItem", nullptr},
    {S::ALERTOR, "AlertorItem", nullptr},
    {S::CUCKOO_CLOCK, "CuckooClockItem", nullptr},
    {S::TVB, "TVBItem", nullptr},
    {S::THERMOLATOR, "ThermolatorItem", nullptr},
    {S::BG_WALL, "BGWallItem", nullptr},
    {S::WEIGHING_MACHINE, "WeighingMachineItem", nullptr},
    {S::TELEPHONE_BOOTH_PHONE, "TelephoneBoothPhoneItem", nullptr},
    // Baby
    {S::BABY, "BabyItem", nullptr},
    {S::BABY_CLOTHING, "BabyClothingItem", nullptr},
    {S::BABY_BED, "BabyBedItem", nullptr},
    {S::SWIM_RING, "SwimRingItem", nullptr},
    // Vehicles between places
    {S::ELEVATOR, "ElevatorItem", &Make<ElevatorItem>},
    {S::ELEVATOR_BUTTON, "ElevatorButtonItem", &Make<ElevatorButtonItem>},
    {S::ESTATE_CAR, "EstateCarItem", &Make<EstateCarItem>},
    {S::ESTATE_CAR_CONTAINER, "EstateCarContainerItem", &Make<EstateCarContainerItem>},
    {S::CABLE_CAR, "CableCarItem", &Make<CableCarItem>},
    {S::CABLE_CAR_CONTAINER, "CableCarContainerItem", &Make<CableCarContainerItem>},
    {S::TOURIST_BOAT, "TouristBoatItem", &Make<TouristBoatItem>},
    // Sun and stars
    {S::SUN, "SunItem", &Make<SunItem>},
    {S::STAR, "StarItem", &Make<StarItem>},
    // Garden
    {S::GROW_PLANT, "GrowPlantItem", &Make<GrowPlantItem>},
    {S::MOUND, "MoundItem", &Make<MoundItem>},
    {S::FLOWERPOT, "FlowerpotItem", &Make<FlowerpotItem>},
    {S::SPRINKER, "SprinklerItem", &Make<SprinklerItem>},
    {S::BUSH, "BushItem", &Make<BushItem>},
    // Playground rides
    {S::SEESAW, "SeesawItem", nullptr},
    {S::SEESAW_CHAIR, "SeesawChairItem", nullptr},
    {S::SWING, "SwingItem", nullptr},
    {S::SLIDE, "SlideItem", nullptr},
    {S::KIDDIE_RIDE, "KiddieRideItem", nullptr},
    {S::KIDDIE_RIDE_B, "KiddieRideBItem", nullptr},
    {S::TRAMPOLINE, "TrampolineItem", nullptr},
    {S::TREADMILL, "TreadmillItem", nullptr},
    // Outdoor items
    {S::FISHING_ROD, "FishingRodItem", &Make<FishingRodItem>},
    {S::FISHING_BAIT, "FishingBaitItem", &Make<FishingBaitItem>},
    {S::BONFIRE, "BonfireItem", &Make<BonfireItem>},
    {S::BASKETBALL_HOOP, "BasketballHoopItem", &Make<BasketballHoopItem>},
    {S::SQUIRT_GUN, "SquirtGunItem", &Make<SquirtGunItem>},
    {S::TELESCOPE, "TelescopeItem", &Make<TelescopeItem>},
    {S::TELESCOPE_B, "TelescopeBItem", &Make<TelescopeBItem>},
    {S::COMPASS, "CompassItem", &Make<CompassItem>},
    {S::UMBRELLA, "UmberllaItem", &Make<UmberllaItem>},
    {S::WIND_BELL, "WindBellItem", &Make<WindBellItem>},
    {S::GUN_SALUTE, "GunSaluteItem", &Make<GunSaluteItem>},
    {S::FLODING_CHAIR, "FlodingChairItem", &Make<FlodingChairItem>},
    {S::FLODING_CHAIR_BOX, "FlodingChairBoxItem", &Make<FlodingChairBoxItem>},
    {S::ISLAND, "IslandItem", &Make<IslandItem>},
    {S::ISLAND_DOOR, "IslandDoorItem", &Make<IslandDoorItem>},
    // Car and car wash
    {S::CAR, "CarItem", nullptr},
    {S::TYRE, "TyreItem", nullptr},
    {S::CAR_SPARY, "CarSprayItem", nullptr},
    {S::WATER_PIPE, "WaterPipeItem", nullptr},
    {S::WAXING_MACHINE, "WaxingMachineItem", nullptr},
    {S::CAR_TOOL, "CarToolItem", nullptr},
    // Car lifts
    {S::LIFT, "LiftItem", nullptr},
    {S::LIFT_PLATFORM, "LiftPlatformItem", nullptr},
    {S::LIFT_PLATFORM_B, "LiftPlatformBItem", nullptr},
    // Making and copying machines
    {S::SELECT_CREATE_ITEM, "SelectCreateItemItem", nullptr},
    {S::COPYING_MACHINE, "CopyingMachineItem", nullptr},
    {S::COPYING_MACHINE_B, "CopyingMachineBItem", nullptr},
    {S::ITEM_CREATOR_B, "ItemCreatorBItem", nullptr},
    {S::DYNAMO, "DynamoItem", nullptr},
    // Dispensers and queue numbers
    {S::VENDING_MACHINE, "VendingMachineItem", &Make<VendingMachineItem>},
    {S::VENDING_MACHINE_BOX, "VendingMachineBoxItem", &Make<VendingMachineBoxItem>},
    {S::QUEUING_MACHINE, "QueuingMachineItem", &Make<QueuingMachineItem>},
    {S::NUMBER_CARD, "NumberCardItem", &Make<NumberCardItem>},
    {S::CALL_NUMBER_MACHINE, "CallNumberItem", &Make<CallNumberItem>},
    {S::TISSUE_BOX, "TissueBoxItem", &Make<TissueBoxItem>},
    // Drawing board
    {S::PAINT_BOARD, "PaintBoardItem", nullptr},
    {S::BRUSH, "BrushItem", nullptr},
    {S::BOARD_ERASER, "BoardEraserItem", nullptr},
    {S::PAINT_BRUSH, "PaintBrushItem", nullptr},
    // Car-wash brush and dryer
    {S::CAR_BRUSH, "CarBrushItem", nullptr},
    {S::CAR_DRYER, "CarDryerItem", nullptr},
    // Element creator
    {S::ELEMENT_CREATOR, "ElementCreatorItem", &Make<ElementCreatorItem>},
    {S::ELECTRIC_MACHINE, "ElectricMachineItem", &Make<ElectricMachineItem>},
});

constexpr auto SortedByScriptType(std::array<ItemFactory::Entry, kRows.size()> rows) {
    std::ranges::sort(rows, {}, &ItemFactory::Entry::scriptType);
    return rows;
}

// By script type, so a lookup is a binary search.
constexpr std::array kSorted = SortedByScriptType(kRows);

constexpr bool HasNoDuplicate() {
    return std::ranges::adjacent_find(kSorted, {}, &ItemFactory::Entry::scriptType) == kSorted.end();
}
static_assert(HasNoDuplicate(), "a script type has two rows");

}  // namespace

std::span<const ItemFactory::Entry> ConfiguredItemTable::Entries() {
    return kSorted;
}

const ItemFactory::Entry* ConfiguredItemTable::Find(int scriptType) {
    auto found = std::ranges::lower_bound(kSorted, scriptType, {}, &ItemFactory::Entry::scriptType);
    return found != kSorted.end() && found->scriptType == scriptType ? &*found : nullptr;
}
