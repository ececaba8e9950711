// Making products: the limit by live products, the random kind, the place it is made and dropped, and a
// kind the place cannot make.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "items/framework/ProductMaker.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

// Runs makers through ProductMaker and follows the link between a maker and its products. The
// maker's record lists the indexes of its live products in createIndexs, and each product's record
// names its maker in createParentIndex. The length of that list against createAmount decides
// whether another may be made, and the kind is drawn from createIds. A kind needs its row from
// MakeableRow before Make is called.
class ProductMakerTest : public BehaviourFixture {
  protected:
    // The create point sits 0.5 right of a maker at x = 3, so products appear at x = 3.5. The
    // point is added before Init, so the model is complete when the item is initialised.
    BaseItem* Maker(std::optional<std::vector<std::string>> createIds, int createAmount) {
        auto row = Row("7001");
        row->createIds = std::move(createIds);
        row->createAmount = createAmount;
        host::Object* root = MakeModel("Maker");
        root->setPosition({3.0f, 0.0f, 0.0f});
        Child(root->findChild("Model"), "CreatePoint", {0.5f, 1.5f});
        BaseItem* maker = Add(root->addComponent<BaseItem>());
        maker->Init(Record(row));
        return maker;
    }
};

TEST_F(ProductMakerTest, TheMakerStopsAtItsAmountOfLiveProducts) {
    struct Case {
        std::optional<std::vector<std::string>> createIds;
        int createAmount;
        int made;
    };
    const Case cases[] = {
        {std::vector<std::string>{"7101"}, 2, 2},
        {std::vector<std::string>{"7101"}, 0, 0},
        {std::vector<std::string>{}, 3, 0},
        {std::nullopt, 3, 0},
    };
    MakeableRow("7101");
    for (const Case& c : cases) {
        BaseItem* maker = Maker(c.createIds, c.createAmount);
        int made = 0;
        // Four tries exceed every amount in the table, so the limit or the list of kinds is what
        // stops the making: amount 2 gives two products and two refusals, while an empty or absent
        // list gives none even with amount 3.
        for (int i = 0; i < 4; ++i) made += ProductMaker::Make(*maker) ? 1 : 0;
        EXPECT_EQ(made, c.made) << c.createAmount;
        EXPECT_EQ(static_cast<int>(maker->archiveData->createIndexs.size()), c.made);
        EXPECT_FALSE(ProductMaker::CanMake(*maker));
    }
}

TEST_F(ProductMakerTest, AProductIsLinkedMadeAtTheCreatePointAndARemovedOneMakesRoom) {
    MakeableRow("7101");
    MakeableRow("7102");
    BaseItem* maker = Maker(std::vector<std::string>{"7101", "7102"}, 1);
    BaseItem* product = ProductMaker::Make(*maker, 0.2f);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->archiveData->createParentIndex, maker->Index());
    EXPECT_EQ(maker->archiveData->createIndexs, (std::vector<std::uint32_t>{product->Index()}));
    // Made at the point; with no ground under it, it stays where it was let go.
    EXPECT_FLOAT_EQ(product->GetPosition().x, 3.5f);
    // The amount is 1, so the one live product already fills the maker.
    EXPECT_FALSE(ProductMaker::Make(*maker));

    Remove(product);
    EXPECT_TRUE(ProductMaker::CanMake(*maker));
    // Each kind is drawn.
    std::set<std::string> kinds;
    // Each product is removed before the next try, as the limit of 1 would refuse it otherwise.
    // With two equally likely kinds, 40 draws would miss one about twice in 2^40 runs.
    for (int i = 0; i < 40; ++i) {
        BaseItem* next = ProductMaker::Make(*maker);
        ASSERT_TRUE(next);
        kinds.insert(next->ConfigId());
        Remove(next);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"7101", "7102"}));
}

TEST_F(ProductMakerTest, AKindThePlaceCannotMakeLinksNothing) {
    // "7199" has no row the scene can make.
    BaseItem* maker = Maker(std::vector<std::string>{"7199"}, 3);
    // CanMake does not ask whether the scene can make the kind, so it is true here although Make
    // returns null.
    EXPECT_TRUE(ProductMaker::CanMake(*maker));
    EXPECT_EQ(ProductMaker::Make(*maker), nullptr);
    EXPECT_EQ(ProductMaker::Create(*maker, "7199"), nullptr);
    // An index left by a failed attempt would take up one of the maker's three places with no
    // product to remove.
    EXPECT_TRUE(maker->archiveData->createIndexs.empty());
}

}  // namespace
}  // namespace items_test
