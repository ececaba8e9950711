#pragma once
// A cabinet with two doors: each door has a box of its own that takes its open or closed shape.
#include "items/framework/ContainerItem.hpp"
#include "items/other/doors/DoorBoxes.hpp"

class DoubleDoorCabinetItem : public ContainerItem {
  public:
    DoorBoxes doors;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void SetOpenColl() override;
    void SetCloseColl() override;
};
