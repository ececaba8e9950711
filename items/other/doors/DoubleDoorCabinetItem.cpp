#include "items/other/doors/DoubleDoorCabinetItem.hpp"

void DoubleDoorCabinetItem::Init(std::shared_ptr<ItemArchiveData> data) {
    // The container's Init applies the state, so the door boxes must be known before it runs.
    doors.Find(object().findChild("Model"), "双开门柜配置错误！");
    ContainerItem::Init(std::move(data));
}

void DoubleDoorCabinetItem::SetOpenColl() {
    doors.TakeOpen();
}

void DoubleDoorCabinetItem::SetCloseColl() {
    doors.TakeClose();
}
