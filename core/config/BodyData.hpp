/*
 * Holds one row of the character sprite table together with the part names from which row ids are
 * built. Number members start at zero and strings empty, and Fields() pairs column names with the
 * members.
 */
#pragma once
// One character sprite, found by a row id made of a part name and a decimal id ("body" + id, "eye" + id).
#include <cstdint>
#include <span>
#include <string>

#include "core/config/RowFormat.hpp"

struct BodyData {
    // The part name is the fixed front of the row id, so PARM_EYE with id 12 gives "eye12".
    // Changing one of these strings breaks the match with rows already in the table.
    static constexpr const char* PARM_BODY = "body";
    static constexpr const char* PARM_BODY_LEFT_UPPER_ARM = "leftUpperArm";
    static constexpr const char* PARM_BODY_LEFT_LOWER_ARM = "leftLowerArm";
    static constexpr const char* PARM_BODY_RIGHT_UPPER_ARM = "rightUpperArm";
    static constexpr const char* PARM_BODY_RIGHT_LOWER_ARM = "rightLowerArm";
    static constexpr const char* PARM_BODY_LEFT_UPPER_LEG = "leftUpperLeg";
    static constexpr const char* PARM_BODY_LEFT_LOWER_LEG = "leftLowerLeg";
    static constexpr const char* PARM_BODY_RIGHT_UPPER_LEG = "rightUpperLeg";
    static constexpr const char* PARM_BODY_RIGHT_LOWER_LEG = "rightLowerLeg";
    static constexpr const char* PARM_HEAD = "head";
    static constexpr const char* PARM_BROW = "brow";
    static constexpr const char* PARM_EYE = "eye";
    static constexpr const char* PARM_NOSE = "nose";
    static constexpr const char* PARM_MOUTH = "mouth";
    static constexpr const char* PARM_FEATURE = "feature";
    static constexpr const char* PARM_FRONT_HAIR = "frontHair";
    static constexpr const char* PARM_BACK_HAIR = "backHair";

    // Text, unlike the numeric PantsData::id, because it carries the part name.
    std::string id;
    std::int32_t typeId = 0;
    std::string sprite;
    float spriteX = 0.0f;
    float spriteY = 0.0f;

    static std::span<const RowField<BodyData>> Fields();
};
