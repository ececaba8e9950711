/*
 * Maps an item's script type number to a row with its class name and a function that adds that
 * class to an object. The rows are written by family in kRows, and the compiler sorts a copy of
 * them into kSorted and checks that no number occurs twice. At run time nothing is built or
 * changed: Entries hands out the sorted table and Find searches it. The order of the steps
 * matters, because both the duplicate check and the search are right only on sorted rows.
 */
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
#include "items/medical/exam/HeightMachineItem.hpp"
#include "items/medical/exam/StethoscopeBoxItem.hpp"
#include "items/medical/exam/StethoscopeItem.hpp"
#include "items/medical/exam/ThermometerBItem.hpp"
#include "items/medical/exam/ThermometerItem.hpp"
#include "items/medical/eyetest/EyeMachineBoxItem.hpp"
#include "items/medical/eyetest/EyeMachineDisplayerItem.hpp"
#include "items/medical/eyetest/EyeMachineItem.hpp"
#include "items/medical/eyetest/EyeTestToolItem.hpp"
#include "items/medical/infusion/InfusionBagItem.hpp"
#include "items/medical/infusion/InfusionBraceletItem.hpp"
#include "items/medical/infusion/InfusionSupportItem.hpp"
#include "items/medical/infusion/NeedleTubingItem.hpp"
#include "items/medical/operating/OperationBedItem.hpp"
#include "items/medical/operating/OperationDisplayerItem.hpp"
#include "items/medical/operating/OperationECGItem.hpp"
#include "items/medical/operating/OperationLampItem.hpp"
#include "items/medical/operating/OperationMachineItem.hpp"
#include "items/medical/pharmacy/MedicineConveyorItem.hpp"
#include "items/medical/pharmacy/MedicineMachineItem.hpp"
#include "items/medical/pharmacy/MedicinePackerItem.hpp"
#include "items/medical/pharmacy/TestTubeItem.hpp"
#include "items/medical/scanners/CTBedItem.hpp"
#include "items/medical/scanners/CTItem.hpp"
#include "items/medical/scanners/ScannerDisplayerItem.hpp"
#include "items/medical/scanners/ScannerItem.hpp"
#include "items/medical/scanners/VibratorItem.hpp"
#include "items/medical/ultrasound/BMachineDisplayerItem.hpp"
#include "items/medical/ultrasound/BMachineItem.hpp"
#include "items/medical/ultrasound/BodyScannerDisplayerItem.hpp"
#include "items/medical/ultrasound/BodyScannerItem.hpp"
#include "items/other/baby/BabyBedItem.hpp"
#include "items/other/baby/BabyClothingItem.hpp"
#include "items/other/baby/BabyItem.hpp"
#include "items/other/baby/SwimRingItem.hpp"
#include "items/other/cameras/CameraBItem.hpp"
#include "items/other/cameras/CameraCItem.hpp"
#include "items/other/cameras/CameraDItem.hpp"
#include "items/other/cameras/CameraItem.hpp"
#include "items/other/cameras/PhotoItem.hpp"
#include "items/other/cameras/ScenePhotoItem.hpp"
#include "items/other/cameras/VidiconDisplayerItem.hpp"
#include "items/other/cameras/VidiconItem.hpp"
#include "items/other/carwash/CarBrushItem.hpp"
#include "items/other/carwash/CarDryerItem.hpp"
#include "items/other/carwash/CarItem.hpp"
#include "items/other/carwash/CarSprayItem.hpp"
#include "items/other/carwash/CarToolItem.hpp"
#include "items/other/carwash/TyreItem.hpp"
#include "items/other/carwash/WaterPipeItem.hpp"
#include "items/other/carwash/WaxingMachineItem.hpp"
#include "items/other/chance/EggMachineItem.hpp"
#include "items/other/chance/GashaponItem.hpp"
#include "items/other/chance/GashaponMachineItem.hpp"
#include "items/other/chance/GemBoxItem.hpp"
#include "items/other/chance/RouletteItem.hpp"
#include "items/other/chance/SlotMachineItem.hpp"
#include "items/other/dispensers/CallNumberItem.hpp"
#include "items/other/dispensers/NumberCardItem.hpp"
#include "items/other/dispensers/QueuingMachineItem.hpp"
#include "items/other/dispensers/TissueBoxItem.hpp"
#include "items/other/dispensers/VendingMachineBoxItem.hpp"
#include "items/other/dispensers/VendingMachineItem.hpp"
#include "items/other/doors/ContainerBItem.hpp"
#include "items/other/doors/DishWasherItem.hpp"
#include "items/other/doors/DoubleDoorCabinetItem.hpp"
#include "items/other/doors/DoubleSlidingDoorItem.hpp"
#include "items/other/doors/RefrigeratorItem.hpp"
#include "items/other/doors/RollingDoorItem.hpp"
#include "items/other/doors/SlidingDoorItem.hpp"
#include "items/other/doors/TrashcanBItem.hpp"
#include "items/other/doors/TreasureItem.hpp"
#include "items/other/doors/TreasureKeyBoxItem.hpp"
#include "items/other/doors/WashingMachineBItem.hpp"
#include "items/other/drawing/BoardEraserItem.hpp"
#include "items/other/drawing/BrushItem.hpp"
#include "items/other/drawing/PaintBoardItem.hpp"
#include "items/other/drawing/PaintBrushItem.hpp"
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
#include "items/other/generic/ClickAnimEfcItem.hpp"
#include "items/other/generic/ClickCreateEfcItem.hpp"
#include "items/other/generic/ClickRotateItem.hpp"
#include "items/other/generic/DragEffectItem.hpp"
#include "items/other/generic/EffectItem.hpp"
#include "items/other/generic/IDPlatformItem.hpp"
#include "items/other/generic/QuicklyTouchChangePosItem.hpp"
#include "items/other/generic/SingleNumItem.hpp"
#include "items/other/generic/SpecialPlatformItem.hpp"
#include "items/other/generic/SpriteIdItem.hpp"
#include "items/other/generic/TouchMoveItem.hpp"
#include "items/other/home/AlertorItem.hpp"
#include "items/other/home/BGWallItem.hpp"
#include "items/other/home/CuckooClockItem.hpp"
#include "items/other/home/CurtainBItem.hpp"
#include "items/other/home/CurtainItem.hpp"
#include "items/other/home/CurtainRopeItem.hpp"
#include "items/other/home/EletricBrakeItem.hpp"
#include "items/other/home/FanItem.hpp"
#include "items/other/home/TVBItem.hpp"
#include "items/other/home/TelephoneBoothPhoneItem.hpp"
#include "items/other/home/ThermolatorItem.hpp"
#include "items/other/home/WeighingMachineItem.hpp"
#include "items/other/lifts/LiftItem.hpp"
#include "items/other/lifts/LiftPlatformBItem.hpp"
#include "items/other/lifts/LiftPlatformItem.hpp"
#include "items/other/makers/CopyingMachineBItem.hpp"
#include "items/other/makers/CopyingMachineItem.hpp"
#include "items/other/makers/DynamoItem.hpp"
#include "items/other/makers/ItemCreatorBItem.hpp"
#include "items/other/makers/SelectCreateItemItem.hpp"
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
#include "items/other/pets/AnimalAItem.hpp"
#include "items/other/pets/CatMachineBoxItem.hpp"
#include "items/other/pets/CatMachineItem.hpp"
#include "items/other/pets/CatTeaserItem.hpp"
#include "items/other/pets/IncubatorBItem.hpp"
#include "items/other/pets/IncubatorItem.hpp"
#include "items/other/pets/PetDryerBtnItem.hpp"
#include "items/other/pets/PetDryerItem.hpp"
#include "items/other/pets/PetEggItem.hpp"
#include "items/other/playground/KiddieRideBItem.hpp"
#include "items/other/playground/KiddieRideItem.hpp"
#include "items/other/playground/SeesawChairItem.hpp"
#include "items/other/playground/SeesawItem.hpp"
#include "items/other/playground/SlideItem.hpp"
#include "items/other/playground/SwingItem.hpp"
#include "items/other/playground/TrampolineItem.hpp"
#include "items/other/playground/TreadmillItem.hpp"
#include "items/other/printers/ClothingMachineItem.hpp"
#include "items/other/printers/ComponentMaskItem.hpp"
#include "items/other/printers/MaskMakerItem.hpp"
#include "items/other/sky/StarItem.hpp"
#include "items/other/sky/SunItem.hpp"
#include "items/other/stalls/ChocolateFoodItem.hpp"
#include "items/other/stalls/CottonCandyItem.hpp"
#include "items/other/stalls/CottonCandyMakerItem.hpp"
#include "items/other/stalls/FoodCupItem.hpp"
#include "items/other/stalls/GasStoveBItem.hpp"
#include "items/other/stalls/GrillItem.hpp"
#include "items/other/stalls/PopcornCupItem.hpp"
#include "items/other/stalls/PopperItem.hpp"
#include "items/other/vehicles/CableCarContainerItem.hpp"
#include "items/other/vehicles/CableCarItem.hpp"
#include "items/other/vehicles/ElevatorButtonItem.hpp"
#include "items/other/vehicles/ElevatorItem.hpp"
#include "items/other/vehicles/EstateCarContainerItem.hpp"
#include "items/other/vehicles/EstateCarItem.hpp"
#include "items/other/vehicles/TouristBoatItem.hpp"

namespace {

using S = ItemScriptTypeConst;

// Gives every item class an adder with one and the same signature, so that rows for unrelated
// classes can share one plain function pointer field. Each &Make<T> in the table makes the
// compiler generate a separate function for that T, and its address is a constant, which lets the
// table be constexpr. T must be a complete class here, so a forward declaration is not enough and
// its header has to be included. Nothing is added to an object until somebody calls the adder
// through the row.
template <class T>
BaseItem* Make(host::Object& object) {
    // The return turns the result of addComponent<T> into a BaseItem pointer, so a class that does
    // not derive from BaseItem fails to compile as soon as it gets a row. Callers therefore handle
    // each new item through the base class and need not know T. Every call goes to addComponent
    // again, without a look at what the object already carries, so calling an adder once per
    // object is up to the caller.
    return object.addComponent<T>();
}

// One row per line, grouped by family: a class gets its adder by changing its row's nullptr to
// &Make<TheClass> (and including its header above).
constexpr std::array kRows = std::to_array<ItemFactory::Entry>({
    // Operating room devices
    {S::OPERATION_BED, "OperationBedItem", &Make<OperationBedItem>},
    {S::OPERATION_MACHINE, "OperationMachineItem", &Make<OperationMachineItem>},
    {S::OPERATION_DISPLAYER, "OperationDisplayerItem", &Make<OperationDisplayerItem>},
    {S::OPERATION_LAMP, "OperationLampItem", &Make<OperationLampItem>},
    {S::OPERATION_ECG, "OperationECGItem", &Make<OperationECGItem>},
    // Pharmacy and lab
    {S::MEDICINE_CONVEYOR, "MedicineConveyorItem", &Make<MedicineConveyorItem>},
    {S::MEDICINE_MACHINE, "MedicineMachineItem", &Make<MedicineMachineItem>},
    {S::MEDICINE_PACKER, "MedicinePackerItem", &Make<MedicinePackerItem>},
    {S::TEST_TUBE, "TestTubeItem", &Make<TestTubeItem>},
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
    {S::STETHOSCOPE_BOX, "StethoscopeBoxItem", &Make<StethoscopeBoxItem>},
    {S::STETHOSCOPE, "StethoscopeItem", &Make<StethoscopeItem>},
    {S::THERMOOMETER, "ThermometerItem", &Make<ThermometerItem>},
    {S::THERMOOMETER_B, "ThermometerBItem", &Make<ThermometerBItem>},
    {S::HEIGHT_MACHINE, "HeightMachineItem", &Make<HeightMachineItem>},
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
    {S::INFUSION_SUPPORT, "InfusionSupportItem", &Make<InfusionSupportItem>},
    {S::INFUSION_BAG, "InfusionBagItem", &Make<InfusionBagItem>},
    {S::INFUSION_BRACELET, "InfusionBraceletItem", &Make<InfusionBraceletItem>},
    {S::NEEDLE_TUBING, "NeedleTubingItem", &Make<NeedleTubingItem>},
    // Food devices
    {S::FOOD_CUP, "FoodCupItem", &Make<FoodCupItem>},
    {S::POPCORN_CUP, "PopcornCupItem", &Make<PopcornCupItem>},
    {S::POPPER, "PopperItem", &Make<PopperItem>},
    {S::COTTON_CANDY, "CottonCandyItem", &Make<CottonCandyItem>},
    {S::COTTON_CANDY_MAKER, "CottonCandyMakerItem", &Make<CottonCandyMakerItem>},
    {S::GRILL, "GrillItem", &Make<GrillItem>},
    {S::GAS_STOVE_B, "GasStoveBItem", &Make<GasStoveBItem>},
    {S::CHOCOLATE_FOOD, "ChocolateFoodItem", &Make<ChocolateFoodItem>},
    // Pet devices
    {S::ANIMAL_A, "AnimalAItem", &Make<AnimalAItem>},
    {S::CAT_MACHINE, "CatMachineItem", &Make<CatMachineItem>},
    {S::CAT_MACHINE_BOX, "CatMachineBoxItem", &Make<CatMachineBoxItem>},
    {S::CAT_TEASER, "CatTeaserItem", &Make<CatTeaserItem>},
    {S::PET_DRYER, "PetDryerItem", &Make<PetDryerItem>},
    {S::PET_DRYER_BTN, "PetDryerBtnItem", &Make<PetDryerBtnItem>},
    {S::PET_EGG, "PetEggItem", &Make<PetEggItem>},
    {S::INCUBATOR, "IncubatorItem", &Make<IncubatorItem>},
    {S::INCUBATOR_B, "IncubatorBItem", &Make<IncubatorBItem>},
    // Face design machine A and face tools
    {S::FACE_LIFT_MACHINE, "FaceLiftMachineItem", &Make<FaceLiftMachineItem>},
    {S::FACE_LIFT_LIGHT, "FaceLiftLightItem", &Make<FaceLiftLightItem>},
    {S::FACE_MASK, "FaceMaskItem", &Make<FaceMaskItem>},
    {S::FACE_SPRAY, "Face1aSprayItem", &Make<Face1aSprayItem>},
    // Mask maker and T-shirt printer
    {S::MASK_MAKER, "MaskMakerItem", &Make<MaskMakerItem>},
    {S::COMPONENT_MASK, "ComponentMaskItem", &Make<ComponentMaskItem>},
    {S::CLOTHING_MACHINE, "ClothingMachineItem", &Make<ClothingMachineItem>},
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
    {S::ROULETTE, "RouletteItem", &Make<RouletteItem>},
    {S::SLOT_MACHINE, "SlotMachineItem", &Make<SlotMachineItem>},
    {S::GASHAPON, "GashaponItem", &Make<GashaponItem>},
    {S::GASHAPON_MACHINE, "GashaponMachineItem", &Make<GashaponMachineItem>},
    {S::EGG_MACHINE, "EggMachineItem", &Make<EggMachineItem>},
    {S::GEM_BOX, "GemBoxItem", &Make<GemBoxItem>},
    // Generic item behaviours
    {S::QUICKLY_TOUCH_CHANGE_POS, "QuicklyTouchChangePosItem", &Make<QuicklyTouchChangePosItem>},
    {S::SINGLE_NUM, "SingleNumItem", &Make<SingleNumItem>},
    {S::SPECIAL_PLATFORM, "SpecialPlatformItem", &Make<SpecialPlatformItem>},
    {S::SPRITE_ID, "SpriteIdItem", &Make<SpriteIdItem>},
    {S::TOUCH_MOVE, "TouchMoveItem", &Make<TouchMoveItem>},
    {S::CLICK_ANIM_EFC, "ClickAnimEfcItem", &Make<ClickAnimEfcItem>},
    {S::CLICK_CREATE_EFC, "ClickCreateEfcItem", &Make<ClickCreateEfcItem>},
    {S::CLICK_ROTATE, "ClickRotateItem", &Make<ClickRotateItem>},
    {S::DRAG_EFC, "DragEffectItem", &Make<DragEffectItem>},
    {S::EFFECT, "EffectItem", &Make<EffectItem>},
    {S::ID_PLATFORM, "IDPlatformItem", &Make<IDPlatformItem>},
    // Doors, cabinets and fridge
    {S::REFRIGERATOR, "RefrigeratorItem", &Make<RefrigeratorItem>},
    {S::ROLLING_DOOR, "RollingDoorItem", &Make<RollingDoorItem>},
    {S::SLIDING_DOOR, "SlidingDoorItem", &Make<SlidingDoorItem>},
    {S::CONTAINER_B, "ContainerBItem", &Make<ContainerBItem>},
    {S::DISH_WASHER, "DishWasherItem", &Make<DishWasherItem>},
    {S::DOUBLE_DOOR_CABINET, "DoubleDoorCabinetItem", &Make<DoubleDoorCabinetItem>},
    {S::DOUBLE_SLIDING_DOOR, "DoubleSlidingDoorItem", &Make<DoubleSlidingDoorItem>},
    {S::WASHING_MACHINE_B, "WashingMachineBItem", &Make<WashingMachineBItem>},
    {S::TRASHCAN_B, "TrashcanBItem", &Make<TrashcanBItem>},
    {S::TREASURE, "TreasureItem", &Make<TreasureItem>},
    {S::TREASURE_KEY_BOX, "TreasureKeyBoxItem", &Make<TreasureKeyBoxItem>},
    // Curtains, power and home devices
    {S::CURTAIN, "CurtainItem", &Make<CurtainItem>},
    {S::CURTAIN_ROPE, "CurtainRopeItem", &Make<CurtainRopeItem>},
    {S::CURTAIN_B, "CurtainBItem", &Make<CurtainBItem>},
    {S::ELETRIC_BRAKE, "EletricBrakeItem", &Make<EletricBrakeItem>},
    {S::FAN, "FanItem", &Make<FanItem>},
    {S::ALERTOR, "AlertorItem", &Make<AlertorItem>},
    {S::CUCKOO_CLOCK, "CuckooClockItem", &Make<CuckooClockItem>},
    {S::TVB, "TVBItem", &Make<TVBItem>},
    {S::THERMOLATOR, "ThermolatorItem", &Make<ThermolatorItem>},
    {S::BG_WALL, "BGWallItem", &Make<BGWallItem>},
    {S::WEIGHING_MACHINE, "WeighingMachineItem", &Make<WeighingMachineItem>},
    {S::TELEPHONE_BOOTH_PHONE, "TelephoneBoothPhoneItem", &Make<TelephoneBoothPhoneItem>},
    // Baby
    {S::BABY, "BabyItem", &Make<BabyItem>},
    {S::BABY_CLOTHING, "BabyClothingItem", &Make<BabyClothingItem>},
    {S::BABY_BED, "BabyBedItem", &Make<BabyBedItem>},
    {S::SWIM_RING, "SwimRingItem", &Make<SwimRingItem>},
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
    {S::SEESAW, "SeesawItem", &Make<SeesawItem>},
    {S::SEESAW_CHAIR, "SeesawChairItem", &Make<SeesawChairItem>},
    {S::SWING, "SwingItem", &Make<SwingItem>},
    {S::SLIDE, "SlideItem", &Make<SlideItem>},
    {S::KIDDIE_RIDE, "KiddieRideItem", &Make<KiddieRideItem>},
    {S::KIDDIE_RIDE_B, "KiddieRideBItem", &Make<KiddieRideBItem>},
    {S::TRAMPOLINE, "TrampolineItem", &Make<TrampolineItem>},
    {S::TREADMILL, "TreadmillItem", &Make<TreadmillItem>},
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
    {S::CAR, "CarItem", &Make<CarItem>},
    {S::TYRE, "TyreItem", &Make<TyreItem>},
    {S::CAR_SPARY, "CarSprayItem", &Make<CarSprayItem>},
    {S::WATER_PIPE, "WaterPipeItem", &Make<WaterPipeItem>},
    {S::WAXING_MACHINE, "WaxingMachineItem", &Make<WaxingMachineItem>},
    {S::CAR_TOOL, "CarToolItem", &Make<CarToolItem>},
    // Car lifts
    {S::LIFT, "LiftItem", &Make<LiftItem>},
    {S::LIFT_PLATFORM, "LiftPlatformItem", &Make<LiftPlatformItem>},
    {S::LIFT_PLATFORM_B, "LiftPlatformBItem", &Make<LiftPlatformBItem>},
    // Making and copying machines
    {S::SELECT_CREATE_ITEM, "SelectCreateItemItem", &Make<SelectCreateItemItem>},
    {S::COPYING_MACHINE, "CopyingMachineItem", &Make<CopyingMachineItem>},
    {S::COPYING_MACHINE_B, "CopyingMachineBItem", &Make<CopyingMachineBItem>},
    {S::ITEM_CREATOR_B, "ItemCreatorBItem", &Make<ItemCreatorBItem>},
    {S::DYNAMO, "DynamoItem", &Make<DynamoItem>},
    // Dispensers and queue numbers
    {S::VENDING_MACHINE, "VendingMachineItem", &Make<VendingMachineItem>},
    {S::VENDING_MACHINE_BOX, "VendingMachineBoxItem", &Make<VendingMachineBoxItem>},
    {S::QUEUING_MACHINE, "QueuingMachineItem", &Make<QueuingMachineItem>},
    {S::NUMBER_CARD, "NumberCardItem", &Make<NumberCardItem>},
    {S::CALL_NUMBER_MACHINE, "CallNumberItem", &Make<CallNumberItem>},
    {S::TISSUE_BOX, "TissueBoxItem", &Make<TissueBoxItem>},
    // Drawing board
    {S::PAINT_BOARD, "PaintBoardItem", &Make<PaintBoardItem>},
    {S::BRUSH, "BrushItem", &Make<BrushItem>},
    {S::BOARD_ERASER, "BoardEraserItem", &Make<BoardEraserItem>},
    {S::PAINT_BRUSH, "PaintBrushItem", &Make<PaintBrushItem>},
    // Car-wash brush and dryer
    {S::CAR_BRUSH, "CarBrushItem", &Make<CarBrushItem>},
    {S::CAR_DRYER, "CarDryerItem", &Make<CarDryerItem>},
    // Element creator
    {S::ELEMENT_CREATOR, "ElementCreatorItem", &Make<ElementCreatorItem>},
    {S::ELECTRIC_MACHINE, "ElectricMachineItem", &Make<ElectricMachineItem>},
});

// Takes the rows by value because kRows is constexpr and cannot be sorted in place; the parameter
// is a copy that may be changed while the compiler evaluates the call. The array length comes from
// kRows.size(), so a new row needs no count to be updated here. The function has to stay
// constexpr: kSorted is initialised from it, and a step that cannot run at compile time would
// break the build. Since the sorting is done there, the table is ready before any code runs, and
// start-up order between source files does not matter.
constexpr auto SortedByScriptType(std::array<ItemFactory::Entry, kRows.size()> rows) {
    // The empty braces keep the default less-than, and the last argument tells the sort to compare
    // only the scriptType of each row. Whole rows are moved, so name and adder stay with their
    // number: rows numbered 30, 10, 20 come out as 10, 20, 30, each with its own class. The sort
    // does not promise to keep equal rows in their written order, which is harmless only because
    // equal numbers are refused further down. Where a row stands in kRows has no effect on
    // lookups.
    std::ranges::sort(rows, {}, &ItemFactory::Entry::scriptType);
    // Hands back the array itself and not a view of it, so nothing refers to the parameter once
    // the call is over. The auto return type is thus the same std::array type as the parameter,
    // and kSorted is deduced as that array too, not as an array holding an array. kRows keeps its
    // grouping by family, which leaves the written list easy to extend while the search uses the
    // other copy.
    return rows;
}

// By script type, so a lookup is a binary search.
constexpr std::array kSorted = SortedByScriptType(kRows);

// Checks the rule that Find rests on: one script type, one row. It compares neighbours only, which
// is enough because sorting has put equal numbers side by side. On unsorted rows it would miss
// some: 10, 20, 10 has no equal neighbours, while the sorted 10, 10, 20 shows the pair at once. It
// must therefore read kSorted and not kRows, and it must be constexpr to be usable in the
// assertion below.
constexpr bool HasNoDuplicate() {
    // The search stops at the first row whose number equals that of the row after it, and gives
    // the end when there is no such pair. For 10, 20, 20, 30 it stops at the second row, which is
    // not the end, so the result is false. Only the numbers are compared. One class may therefore
    // stand under two different script types, but two classes may not share one. An empty or
    // one-row table would pass, having no pair to compare.
    return std::ranges::adjacent_find(kSorted, {}, &ItemFactory::Entry::scriptType) == kSorted.end();
}
// A repeated number stops the build, so it cannot show up later as an item of the wrong class.
// Without this line Find would return the first of the equal rows, and which one that is would
// depend on how the sort happened to leave them. The test is on values, not on names: two
// differently named constants with the same number fail as well. It says nothing about a script
// type that has no row at all; that case compiles, and Find answers it with null.
static_assert(HasNoDuplicate(), "a script type has two rows");

}  // namespace

// Gives the whole table for walking through, as a pointer and a length, without copying a row. The
// rows have static storage, so the span may be kept for as long as the program runs, and they are
// const, so no caller can alter what the others see. They come in rising order of script type and
// not in the family order of kRows; code that wants a family together cannot count on finding its
// rows next to each other.
std::span<const ItemFactory::Entry> ConfiguredItemTable::Entries() {
    // The array turns into a span by itself, with its length taken from the type. Naming kRows
    // here would compile just as well, since both arrays have the same type, but it would silently
    // change the order that callers get and break one that searches by halves. The array must also
    // stay at namespace scope: a span over a local array would point at nothing once the function
    // returned.
    return kSorted;
}

// Looks up the row of one script type. Every int is accepted: a negative number, a gap between two
// rows or a number above the last row just gives null, so callers have to test the result before
// reading it. A row that is found is the table's own element, the same one that Entries shows; it
// stays valid for the whole run and must not be deleted. Each search halves the range, so it takes
// at most eight steps while the table has fewer than 256 rows.
const ItemFactory::Entry* ConfiguredItemTable::Find(int scriptType) {
    // Finds the first row whose number is not below the wanted one, which need not be an exact
    // match. With rows 10, 20 and 40, asking for 20 stops at 20, asking for 30 stops at 40, and
    // asking for 50 gives the end. The comparison and the scriptType projection must stay the same
    // as in the sort; with another key the halving would skip over rows that are there. The
    // projection also lets a bare int be searched for, without building an Entry around it.
    auto found = std::ranges::lower_bound(kSorted, scriptType, {}, &ItemFactory::Entry::scriptType);
    // The end test comes first because there is no row to read at the end, and && skips the second
    // test in that case. The second test rejects the next larger row, which is where the search
    // stops for a number that is missing: asking for 30 among 10, 20 and 40 lands on 40, and 40 is
    // not 30, so the answer is null. The &* turns the iterator into a plain pointer, since an
    // array iterator is not a pointer in every standard library.
    return found != kSorted.end() && found->scriptType == scriptType ? &*found : nullptr;
}
