// The base item's archive: packing its record, the list texts, the state reset after a place is built and
// the rule that keeps items which may not leave their place from leaving with a character. Writing the
// record from the item's live state is filled in by the archive work; until then the record is packed as
// it stands.
#include <algorithm>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/BaseItem.hpp"

namespace {

template <class List, class Text>
std::string Join(const List& list, Text text) {
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) joined += ',';
        joined += text(list[i]);
    }
    return joined;
}

}  // namespace

void BaseItem::PackData(JsonValue& obj) {
    if (archiveData && archiveData->itemData) archiveData->PackData(obj);
}

std::string BaseItem::PackUIntList(const std::vector<std::uint32_t>& list) {
    return Join(list, [](std::uint32_t v) { return std::to_string(v); });
}

std::string BaseItem::PackIntList(const std::vector<int>& list) {
    return Join(list, [](int v) { return std::to_string(v); });
}

std::string BaseItem::PackStringList(const std::vector<std::string>& list) {
    return Join(list, [](const std::string& v) { return v; });
}

void BaseItem::ResetState() {}

void BaseItem::CheckCanPutOtherScene() {
    const ItemData* row = itemData();
    BaseItem* parent = parentItem.get();
    if (!row || !row->dontPutOtherScene || !parent ||
        parent->ScriptType() != ItemScriptTypeConst::CHARACTER) {
        return;
    }
    putParentItemIndex = parent->Index();
    putParentItemAttachType = static_cast<int>(attachType);
    putParentItemDepthType = depthSystem ? static_cast<int>(depthSystem->depthType) : 0;
    parent->ReleaseAttachItem(this);
}

bool BaseItem::ParentIsCharacter() const {
    for (const BaseItem* at = parentItem.get(); at; at = at->parentItem.get()) {
        if (at->ScriptType() == ItemScriptTypeConst::CHARACTER) return true;
    }
    return false;
}
