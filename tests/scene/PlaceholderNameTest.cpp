// The names of first-visit placeholders, good and bad.
#include <gtest/gtest.h>

#include "scene/PlaceholderName.hpp"

namespace {

// Checks the parsers for placeholder names: four comma-separated fields for a character in the
// box, three for an attached child, and the number at the end of a character id. Each can come
// back empty, and the tests read that as the refusal of a malformed name.
TEST(PlaceholderNameTest, BoxCharacters) {
    auto good = PlaceholderName::ParseBoxCharacter("character3,2,40.5,1.2");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->id, "character3");
    EXPECT_EQ(good->mapId, 2);
    EXPECT_FLOAT_EQ(good->x, 40.5f);
    EXPECT_FLOAT_EQ(good->y, 1.2f);
    EXPECT_FLOAT_EQ(PlaceholderName::ParseBoxCharacter("character1,0,-3,-3.2")->y, -3.2f);
    for (const char* bad :
         {"character3", "character3,2,40.5", "character3,2,40.5,1.2,9", "character3,x,40.5,1.2",
          "character3,2,4o.5,1.2", "character3,2,40.5,", ",2,40.5,1.2"}) {
        EXPECT_FALSE(PlaceholderName::ParseBoxCharacter(bad)) << bad;
    }
}

// A name splits into id, list word and attach type. A capital C in front marks a character and is
// cut from the id, so Ccharacter3 gives character3, while the small c of cup stays.
TEST(PlaceholderNameTest, AttachedChildren) {
    struct Case {
        const char* name;
        const char* id;
        bool character;
        std::optional<DepthType> node;
        int attachType;
    };
    const Case cases[] = {
        {"tops1,front,2", "tops1", false, DepthType::Front, 2},
        {"cup,ahead,0", "cup", false, DepthType::Ahead, 0},
        {"pillow,behind,1", "pillow", false, DepthType::Behind, 1},
        {"rug,back,0", "rug", false, DepthType::Back, 0},
        {"Ccharacter3,behind,5", "character3", true, DepthType::Behind, 5},
        // A word that names no list still makes the child, linked to nothing.
        {"cup,side,0", "cup", false, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        auto child = PlaceholderName::ParseChild(c.name);
        ASSERT_TRUE(child) << c.name;
        EXPECT_EQ(child->id, c.id) << c.name;
        EXPECT_EQ(child->isCharacterRef, c.character) << c.name;
        EXPECT_EQ(child->node, c.node) << c.name;
        EXPECT_EQ(child->attachType, c.attachType) << c.name;
    }
    for (const char* bad :
         {"cup", "cup,front", "cup,front,2,3", "cup,front,two", "cup,front,", ",front,1", "C,front,1"}) {
        // There must be exactly three fields and the last must be a number; C,front,1 fails
        // because no id is left once the mark is cut.
        EXPECT_FALSE(PlaceholderName::ParseChild(bad)) << bad;
    }
}

// The digits count only after the word character: character1017 gives 1017, while bed3 has a
// number but the wrong word.
TEST(PlaceholderNameTest, CharacterIndexComesFromTheId) {
    EXPECT_EQ(PlaceholderName::CharacterIndex("character3"), 3u);
    EXPECT_EQ(PlaceholderName::CharacterIndex("character1017"), 1017u);
    EXPECT_FALSE(PlaceholderName::CharacterIndex("characterX"));
    EXPECT_FALSE(PlaceholderName::CharacterIndex("character"));
    EXPECT_FALSE(PlaceholderName::CharacterIndex("bed3"));
}

}  // namespace
