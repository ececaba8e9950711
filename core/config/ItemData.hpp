/*
 * Plain record of one item kind: the columns of the item table come first, then members that are
 * filled from elsewhere. Scalars start at zero, false or empty. Lists are optional, so code that
 * uses one must first check that it is there.
 */
#pragma once
// The configuration row of one item kind, shared read-only by every item of that kind.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/config/Color32.hpp"
#include "core/config/ComposeData.hpp"
#include "core/config/RowFormat.hpp"
#include "core/model/ChildNodeData.hpp"

struct ItemData {
    // The numbering starts at 1, so the default 0 of sitType matches none of these names.
    enum class SIT_TYPE : std::uint8_t { Point = 1, Platform = 2, PointLocal = 3 };
    // Here 0 is a named value, so a holdFlip left at its default means Normal. The numbers are
    // stored data: renumbering would change the meaning of existing rows.
    enum class HOLD_FLIP : std::uint8_t { Normal = 0, LeftFlip = 1, RightFlip = 2 };
    enum class HOLD_TYPE : std::uint8_t { Normal = 0, Upright = 1 };

    // Read from "item.bytes", in file order.
    std::string id;
    std::uint8_t type = 0;
    std::uint8_t layer = 0;
    std::string name;
    std::string model;
    float scale = 0.0f;
    std::int32_t scriptType = 0;
    bool canEat = false;
    bool canSit = false;
    std::uint8_t sitType = 0;
    std::uint8_t lieType = 0;
    std::int32_t placeType = 0;
    std::int32_t placeAttachType = 0;
    std::int32_t placeSortType = 0;
    // Absent and empty are different states for this type. The array readers of ParseUtil return
    // nullopt for a count of zero, so a list without elements arrives from them as absent.
    std::optional<std::vector<std::int32_t>> canPlaceTypes;
    std::int32_t placeAmount = 0;
    std::uint8_t placeAnimType = 0;
    std::uint8_t checkDirType = 0;
    bool onlyAboveCanPlace = false;
    bool canDrag = false;
    float dragX = 0.0f;
    float dragY = 0.0f;
    std::int32_t dragAngle = 0;
    std::string dragEfc;
    std::optional<std::vector<std::string>> dragSound;
    std::string effect;
    std::optional<std::vector<std::string>> clickSound;
    std::optional<std::vector<std::string>> quicklyClickSound;
    // The flag comes first, then the position and angle that go with it. Zero is both the default
    // and an ordinary position, so only the flag can tell whether the item has the ability; the
    // canPut groups below follow the same pattern.
    bool canHold = false;
    float holdX = 0.0f;
    float holdY = 0.0f;
    std::int32_t holdAngle = 0;
    std::uint8_t holdFlip = 0;
    std::int32_t dirX = 0;
    bool canPutHead = false;
    float putHeadX = 0.0f;
    float putHeadY = 0.0f;
    std::int32_t putHeadAngle = 0;
    bool hideHair = false;
    bool hideTops = false;
    bool hidePants = false;
    bool hideShoes = false;
    bool canPutFace = false;
    float putFaceX = 0.0f;
    float putFaceY = 0.0f;
    std::int32_t putFaceAngle = 0;
    bool canPutBody = false;
    float putBodyX = 0.0f;
    float putBodyY = 0.0f;
    std::int32_t putBodyAngle = 0;
    bool canPutHand = false;
    float putHandX = 0.0f;
    float putHandY = 0.0f;
    std::int32_t putHandAngle = 0;
    bool putHandFlip = false;
    bool canPutLeg = false;
    float putLegX = 0.0f;
    float putLegY = 0.0f;
    std::int32_t putLegAngle = 0;
    bool canDestroy = false;
    // Numeric ids, while BodyData rows have text ids: an eyeId of 3 has to be joined to PARM_EYE
    // as "eye3" to name a row. pantsId has the same type as PantsData::id and needs no such step.
    std::int32_t headId = 0;
    std::int32_t hairId = 0;
    std::int32_t bodyId = 0;
    std::int32_t topsId = 0;
    std::int32_t topsIconId = 0;
    std::int32_t pantsId = 0;
    std::int32_t shoesId = 0;
    std::int32_t browId = 0;
    std::int32_t eyeId = 0;
    std::int32_t noseId = 0;
    std::int32_t mouthId = 0;
    std::int32_t featureId = 0;
    std::int32_t normalAngle = 0;
    std::optional<std::vector<std::int32_t>> parentAngleTyes;
    std::optional<std::vector<std::int32_t>> parentAngles;
    bool clrChildAngle = false;
    std::int32_t childAngle = 0;
    // A colour that was not set is 0 in all four channels, alpha included, and equals a default
    // Color32.
    Color32 hairColor;
    Color32 bodyColor;
    Color32 color;
    std::string scriptParams;
    std::optional<std::vector<std::string>> createIds;
    std::int32_t createAmount = 0;
    std::optional<std::vector<std::string>> changeIds;
    std::optional<std::vector<std::string>> packIds;
    // One byte wide, so it holds 0 to 255, unlike the 32-bit ids above.
    std::uint8_t tyreId = 0;
    std::int32_t state = 0;
    // Keys and values are two separate lists, and either can be absent. Code that pairs them by
    // index has to check both and their lengths.
    std::optional<std::vector<std::string>> parmsKey;
    std::optional<std::vector<std::string>> parmsVal;
    bool canFlip = false;
    bool canBurn = false;
    bool forceStand = false;
    bool collForceFront = false;
    std::uint8_t floatType = 0;
    float floatWaterHeight = 0.0f;
    float floatRange = 0.0f;
    bool dontPutOtherScene = false;
    bool canTouch = false;
    bool lockCamera = false;
    bool isPoison = false;
    std::uint8_t holdType = 0;

    // Not in the table.
    bool canPlace = false;
    // Optional, so no value at all can be told from an empty string; the plain strings above
    // cannot show that difference.
    std::optional<std::string> anim;
    std::uint8_t soundType = 0;
    // These four lists are absent in a new row until code outside the table sets them.
    std::optional<std::vector<ChildNodeData>> frontNodes;
    std::optional<std::vector<ChildNodeData>> aheadNodes;
    std::optional<std::vector<ChildNodeData>> behindNodes;
    std::optional<std::vector<ChildNodeData>> backNodes;
    // The rows in which this item is an ingredient; filled when the place scene first loads the model.
    std::optional<std::vector<ComposeData>> composeData;

    static std::span<const RowField<ItemData>> Fields();
};
