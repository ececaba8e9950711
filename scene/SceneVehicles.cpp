// The vehicles that carry characters and items between places: their riders' records and models in the
// build chain, the riders getting on after the items are made, and the arrival of a vehicle that brought
// the player here.
#include <string>

#include "core/assets/ResourceLoader.hpp"
#include "core/camera/CameraManager.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/events/LoadEvent.hpp"
#include "core/model/SceneModel.hpp"
#include "host/bundle/template.hpp"
#include "host/log.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/PlaceItemSeams.hpp"
#include "scene/PlaceholderName.hpp"
#include "scene/Scene.hpp"

namespace {

// A car whose first riders come from its template.
struct CarKind {
    // KindOf and RiderList tell the two cars apart by this value, so it must differ between the
    // two constants.
    int layer;
    // Written into the record of each rider made from the template; InitVehicles later matches the
    // same number to find which vehicle an item sits on.
    int riderMapId;
    const char* templatePath;
    const char* templateAsset;
};
constexpr CarKind ESTATE_CAR{GameConst::LAYER_ESTATE_CAR, GameConst::MAP_ESTATE_CAR, "prefabs/map/estatecar",
                             "estatecar.prefab"};
constexpr CarKind CABLE_CAR{GameConst::LAYER_CABLE_CAR, GameConst::MAP_CABLE_CAR, "prefabs/map/cablecar",
                            "cablecar.prefab"};

// Any layer but the cable car's gives the estate car, and RiderList falls back the same way, so
// callers must pass one of the two car layers.
const CarKind& KindOf(int layer) {
    return layer == CABLE_CAR.layer ? CABLE_CAR : ESTATE_CAR;
}

// Returns the model's own list, not a copy: what is pushed here is what the next build finds when
// it asks whether the car is empty.
ItemArchiveList& RiderList(SceneModel& model, int layer) {
    return layer == CABLE_CAR.layer ? *model.cableCarData : *model.estateCarData;
}

void AddRiderModelLoaders(Scene& scene, const ItemArchiveList& riders) {
    for (const auto& record : riders) scene.AddModelLoader(record->itemData.get(), record.get(), "");
}

void SetLocal(ItemArchiveData& record, const host::Object& placeholder) {
    const host::Vec3 local = placeholder.localPosition();
    record.localX = local.x;
    record.localY = local.y;
}

}  // namespace

// The build chain runs elevator, estate car, cable car, then StartLoadResources. Each car step
// either calls the next one itself or leaves that to its template's load handler, never both, so
// the resources start loading once per chain. The elevator has no template here: its riders come
// from records alone.
void Scene::AddVehicleModelLoaders() {
    if (isElevatorExist) AddRiderModelLoaders(*this, *model->elevatorData);
    AddEstateCarModelLoader();
}

void Scene::AddEstateCarModelLoader() {
    if (isEstateCarExist) {
        if (model->estateCarData->empty()) {
            LoadCarTemplate(ESTATE_CAR.layer);
            // OnEstateCarLoadComplete carries the chain on. Without the return the cable car's
            // step would run now and again when the template arrives.
            return;
        }
        AddRiderModelLoaders(*this, *model->estateCarData);
    }
    AddCableCarModelLoader();
}

void Scene::AddCableCarModelLoader() {
    if (isCableCarExist) {
        if (model->cableCarData->empty()) {
            LoadCarTemplate(CABLE_CAR.layer);
            // OnCableCarLoadComplete starts the resources instead, after the template's riders
            // have added their model loaders.
            return;
        }
        AddRiderModelLoaders(*this, *model->cableCarData);
    }
    StartLoadResources();
}

void Scene::LoadCarTemplate(int layer) {
    const CarKind& kind = KindOf(layer);
    const EventObjectHandler handler = layer == CABLE_CAR.layer
                                           ? EventObjectHandler(this, &Scene::OnCableCarLoadComplete)
                                           : EventObjectHandler(this, &Scene::OnEstateCarLoadComplete);
    // Held here as well: a template already loaded completes inside Load, which drops the member.
    auto loader = std::make_shared<ResourceLoader>(kind.templatePath, kind.templateAsset, false);
    // Must be set before Load, because ReadCarTemplate accepts an event only from the loader held
    // in this member, and that event may come from inside Load.
    vehicleLoader_ = loader;
    loader->Bind(LoadEvent::LOAD_COMPLETE, handler);
    // Errors go to the same handler as success, so a car that fails to load still moves the chain
    // on.
    loader->Bind(LoadEvent::LOAD_ERROR, handler);
    loader->Load();
}

// True means the event belonged to the current loader and the chain may go on, even if the
// template was unusable. The local pointer keeps the loader alive until the end, whatever happens
// to the member meanwhile.
bool Scene::ReadCarTemplate(const BaseEvent& evt, int layer) {
    std::shared_ptr<ResourceLoader> loader = vehicleLoader_;
    // An event from a loader that has been dropped or replaced must not advance the chain a second
    // time.
    if (!loader || evt.Sender() != loader.get()) return false;
    auto tpl = host::assetAs<host::Template>(loader->resource);
    host::Object* instance = tpl ? tpl->instantiate() : nullptr;
    if (instance) {
        AddVehicleItemModelLoader(instance, layer);
        // The instance serves only as a source of placeholders; by now the riders exist as
        // records.
        instance->destroyNow();
    } else {
        // Without its template the car starts empty; the place is built all the same.
        host::logError(std::string("Scene: vehicle template \"") + KindOf(layer).templatePath +
                       "\" could not be loaded");
    }
    loader->Destroy();
    vehicleLoader_.reset();
    return true;
}

void Scene::OnEstateCarLoadComplete(const BaseEvent& evt) {
    if (ReadCarTemplate(evt, ESTATE_CAR.layer)) AddCableCarModelLoader();
}

void Scene::OnCableCarLoadComplete(const BaseEvent& evt) {
    if (ReadCarTemplate(evt, CABLE_CAR.layer)) StartLoadResources();
}

// Turns each placeholder whose name has an item row into a new record in the car's list, with a
// model loader for it and for its children.
void Scene::AddVehicleItemModelLoader(host::Transform* trans, int layer) {
    if (!trans) return;
    const int riderMapId = KindOf(layer).riderMapId;
    // Counting down keeps the remaining indices right while the current child is destroyed: three
    // children are visited as 2, 1, 0. Counting up would skip neighbours.
    for (std::size_t i = trans->childCount(); i-- > 0;) {
        host::Object* placeholder = trans->child(i);
        if (std::shared_ptr<ItemData> row = FindRow(placeholder->name())) {
            const host::Vec3 at = placeholder->position();
            auto record = BaseItem::CreateBasicData(row, GameConst::LAYER_SCENE, at.x, at.y, true);
            record->index = model->GenerateItemIndex();
            SetLocal(*record, *placeholder);
            record->mapId = riderMapId;
            RiderList(*model, layer).push_back(record);
            AddModelLoader(row.get(), record.get(), "");
            // Has to run before the placeholder is destroyed below, since it is handed that
            // placeholder to work from.
            AddChildItemModelLoader(record, placeholder, layer, riderMapId, ChildRecords::Vehicle);
        } else {
            LogMissingPlaceholder(placeholder->name());
        }
        placeholder->destroyNow();
    }
}

// Changes a saved record in place and does not touch the car's rider list. An unknown id does
// nothing, and once a non-zero mapId is written a second call for the same id does nothing either.
void Scene::RideAlong(const std::string& id, const host::Transform& placeholder, int mapId) {
    // A character waiting in the box rides along; one left in a place stays there.
    std::shared_ptr<ItemArchiveData> saved = model->GetItemArchiveData(id);
    if (saved && saved->mapId == 0) {
        SetLocal(*saved, placeholder);
        saved->mapId = mapId;
        saved->layer = GameConst::LAYER_SCENE;
    }
}

void Scene::KeepRider(const std::shared_ptr<ItemArchiveData>& record, const host::Transform& placeholder,
                      int layer) {
    SetLocal(*record, placeholder);
    RiderList(*model, layer).push_back(record);
}

void Scene::InitVehicles() {
    struct Present {
        BaseItem* vehicle;
        int riderMapId;
        bool SceneModel::*transfer;
    };
    const Present vehicles[] = {{GetItemByScriptType(ItemScriptTypeConst::ELEVATOR), GameConst::MAP_ELEVATOR,
                                 &SceneModel::isElevatorTransfer},
                                {GetItemByScriptType(ItemScriptTypeConst::ESTATE_CAR),
                                 GameConst::MAP_ESTATE_CAR, &SceneModel::isEstateCarTransfer},
                                {GetItemByScriptType(ItemScriptTypeConst::CABLE_CAR),
                                 GameConst::MAP_CABLE_CAR, &SceneModel::isCableCarTransfer}};
    const bool anyVehicle = vehicles[0].vehicle || vehicles[1].vehicle || vehicles[2].vehicle;
    if (anyVehicle) {
        // Walks a copy, so the loop stays valid should attaching change the registered list.
        const std::vector<host::Handle<BaseItem>> registered = items;
        for (const host::Handle<BaseItem>& handle : registered) {
            BaseItem* item = handle.get();
            // An item with a parent moves with that parent; attaching it here would tear it off.
            if (!item || item->parentItem) continue;
            for (const Present& present : vehicles) {
                if (!present.vehicle || item == present.vehicle ||
                    item->archiveData->mapId != present.riderMapId) {
                    continue;
                }
                present.vehicle->AttachItem(item, DepthType::Behind, BaseItem::AttachType::Place, false);
                // Comes after AttachItem because the saved position is relative to the vehicle,
                // which is the parent only from then on.
                item->SetLocalPosition(item->archiveData->localX, item->archiveData->localY);
                break;
            }
        }
        if (storageBox) storageBox->UpdateStorageBoxItemPosition(true, nullptr);
        for (const Present& present : vehicles) {
            // Riders are already seated at this point, so the arrival starts with them attached to
            // the vehicle.
            if (model->*present.transfer && present.vehicle) {
                cameraManager->SetPositionX(present.vehicle->GetPosition().x);
                if (auto* arriving = dynamic_cast<IVehicleItem*>(present.vehicle)) arriving->PlayArrival();
            }
            if (present.vehicle) present.vehicle->ResetAllArchiveDataPosition();
        }
    }
    // Cleared at every build: a flag left by a trip to a place without that vehicle would make a later
    // ordinary entry play an arrival.
    model->isElevatorTransfer = model->isEstateCarTransfer = model->isCableCarTransfer = false;
}
