/*
 * Gives each field of an item record a short decimal string as its archive key, in place of its
 * name. The class holds constants only, and each value occurs once, so two fields cannot overwrite
 * each other within one record. The numbers rise through the list but have gaps, so a key cannot
 * be worked out from its position.
 */
#pragma once
// The keys of an item record in the save archive. Stored archives hold these keys: never renumber them.
// The keys 35 to 38, 40 to 47 and 56 are not used.
class AttributeName {
  public:
    AttributeName() = delete;

    // The keys are C strings: == between two of them compares addresses, so compare the text, for
    // example through std::string.
    static constexpr const char* INDEX = "0";
    static constexpr const char* ID = "1";
    static constexpr const char* X = "2";
    static constexpr const char* Y = "3";
    static constexpr const char* LAYER = "4";
    static constexpr const char* DIR_X = "5";
    static constexpr const char* CREATE_PARENT_INDEX = "6";
    static constexpr const char* CREATE_INDEXS = "7";
    static constexpr const char* FORCE_STAND = "8";
    static constexpr const char* FRONT_NODES = "9";
    static constexpr const char* AHEAD_NODES = "10";
    static constexpr const char* BEHIND_NODES = "11";
    static constexpr const char* BACK_NODES = "12";
    static constexpr const char* HEAD_ID = "13";
    static constexpr const char* HAIR_ID = "14";
    static constexpr const char* BODY_ID = "15";
    static constexpr const char* TOPS_ID = "16";
    static constexpr const char* TOPS_ICON_ID = "17";
    static constexpr const char* PANTS_ID = "18";
    static constexpr const char* SHOES_ID = "19";
    static constexpr const char* BROW_ID = "20";
    static constexpr const char* EYE_ID = "21";
    static constexpr const char* NOSE_ID = "22";
    static constexpr const char* MOUTH_ID = "23";
    // Each color is split into three keys, one for each channel; none of the color groups has a
    // key for alpha.
    static constexpr const char* HAIR_COLOR_R = "24";
    static constexpr const char* HAIR_COLOR_G = "25";
    static constexpr const char* HAIR_COLOR_B = "26";
    static constexpr const char* BODY_COLOR_R = "27";
    static constexpr const char* BODY_COLOR_G = "28";
    static constexpr const char* BODY_COLOR_B = "29";
    static constexpr const char* COLOR_R = "30";
    static constexpr const char* COLOR_G = "31";
    static constexpr const char* COLOR_B = "32";
    static constexpr const char* STATE = "33";
    static constexpr const char* MODEL_X = "34";
    // 39, not 35: unlike X and Y (2 and 3) or LOCAL_X and LOCAL_Y (57 and 58), this pair is not
    // adjacent, so adding one to the MODEL_X key does not give MODEL_Y.
    static constexpr const char* MODEL_Y = "39";
    static constexpr const char* INT_LIST = "48";
    static constexpr const char* FLOAT_VALUE = "49";
    static constexpr const char* FLOAT_Y = "50";
    static constexpr const char* FLOAT_RANGE = "51";
    static constexpr const char* WATER_HEIGHT = "52";
    // Reserved: never written or read.
    static constexpr const char* IN_WATER = "53";
    static constexpr const char* MAP_ID = "54";
    static constexpr const char* FEATURE_ID = "55";
    static constexpr const char* LOCAL_X = "57";
    static constexpr const char* LOCAL_Y = "58";
    static constexpr const char* INT_PARAM_1 = "59";
    static constexpr const char* INT_PARAM_2 = "60";
    static constexpr const char* PIXELS = "61";
    static constexpr const char* FLOAT_PARAM_1 = "62";
    static constexpr const char* FLOAT_PARAM_2 = "63";
    static constexpr const char* MAP_X = "64";
    static constexpr const char* MAP_Y = "65";
    static constexpr const char* RESET_PLACE = "66";
    static constexpr const char* PLACE_X = "67";
    static constexpr const char* PLACE_Y = "68";
    static constexpr const char* PUT_PARENT_ITEM_INDEX = "69";
    static constexpr const char* PUT_PARENT_ITEM_ATTACH_TYPE = "70";
    static constexpr const char* PUT_PARENT_ITEM_DEPTH_TYPE = "71";
    static constexpr const char* STRING_LIST = "72";
    // 73 is the highest key in the list, so 74 is the first number free after it.
    static constexpr const char* STRING_PARAM = "73";
};
