#pragma once
// Plants in stages (seed -> sprout -> flower, the last without change ids) and their holders, in a stand-in
// place whose change re-creates a plant as the scene does: the same record at its world position, the old
// plant released from its holder and gone.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/other/garden/GrowPlantItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {

inline constexpr int PLANT_PLACE_TYPE = 7;

class GardenFixture : public BehaviourFixture {
  protected:
    using S = ItemScriptTypeConst;
    using AttachType = BaseItem::AttachType;

    void SetUp() override {
        BehaviourFixture::SetUp();
        // seed -> sprout -> flower, the flower being the last stage.
        Stage("seed", "sprout");
        Stage("sprout", "flower");
        Stage("flower", "");
        // The scene's change: same record at the plant's world position, the old plant released and gone.
        scene.change = [this](BaseItem* old, const std::string& id) -> BaseItem* {
            auto row = rows.find(id);
            if (row == rows.end() || !old->childItems.empty()) return nullptr;
            auto record = old->archiveData;
            const host::Vec3 at = old->GetPosition();
            record->x = at.x;
            record->y = at.y;
            record->itemData = row->second;
            host::Object* root = MakeModel("Stage" + id);
            root->setPosition(at);
            auto* grown = root->addComponent<GrowPlantItem>();
            grown->Init(record);
            Remove(old);
            ++changes;
            return Add(grown);
        };
    }

    void Stage(const std::string& id, const std::string& next) {
        auto row = MakeableRow(id);
        row->scriptType = S::GROW_PLANT;
        row->placeType = PLANT_PLACE_TYPE;
        if (!next.empty()) row->changeIds = std::vector<std::string>{next};
    }

    GrowPlantItem* Plant(const std::string& id, host::Vec2 at = {0.0f, 1.0f}) {
        return Add(MakePlain<GrowPlantItem>("Plant" + id, rows[id], at));
    }

    template <class Holder>
    Holder* MakeHolder(const std::string& name, int scriptType, host::Vec2 at = {}) {
        auto row = Row(name);
        row->scriptType = scriptType;
        row->canPlaceTypes = std::vector<int>{PLANT_PLACE_TYPE};
        return Add(MakePlain<Holder>(name, row, at));
    }

    static bool Heard(std::string_view sound) { return SoundsAndPool::Played(std::string(sound)); }
    static std::string StageOf(BaseItem* item) { return item ? item->ConfigId() : "none"; }

    int changes = 0;
};

}  // namespace items_test
