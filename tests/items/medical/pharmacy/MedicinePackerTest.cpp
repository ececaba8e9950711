// The medicine packer: pills laid on it are wrapped into their package after 0.6 s; only pills it holds.
#include <gtest/gtest.h>

#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "items/medical/pharmacy/MedicinePackerItem.hpp"
#include "tests/items/medical/MedicalFixture.hpp"

namespace items_test {
namespace {

// Builds a packer in a scene where "package" is the one item id made known to the creation code,
// so a pill can name either a package that can be made or one that cannot.
class MedicinePacker : public MedicalFixture {
  protected:
    void SetUp() override {
        MedicalFixture::SetUp();
        // Only "package" gets a row here. The "nopackage" case below relies on that: its id leads
        // to no item, so the pill has nothing to be wrapped into.
        MakeableRow("package");
        packer = Add(Build<MedicinePackerItem>(MakeModel("Packer"), Row("packer")));
    }

    // The position doubles as part of the name, so pills laid at different x also differ in name.
    // An empty packageId leaves createIds as the row has it, which gives a pill that names no
    // package.
    BaseItem* Pill(float x, const std::string& packageId = "package", int type = ItemTypeConst::PILL) {
        auto row = Row("pill");
        row->type = static_cast<std::uint8_t>(type);
        if (!packageId.empty()) row->createIds = std::vector<std::string>{packageId};
        return Add(MakePlain("Pill" + std::to_string(x), row, {x, 1.0f}));
    }

    bool LayOn(BaseItem* item) {
        return packer->AttachItem(item, DepthType::Front, BaseItem::AttachType::Place, false);
    }

    // Gives the id of the item a pill is packed in, and "" both for a pill without a parent and
    // for one merely placed on something. A pill waiting on the packer therefore reads "" although
    // it has a parent.
    static std::string PackageOf(const BaseItem* item) {
        const BaseItem* parent = item->parentItem.get();
        return parent && item->attachType == BaseItem::AttachType::Pack ? parent->ConfigId() : "";
    }

    MedicinePackerItem* packer = nullptr;
};

TEST_F(MedicinePacker, APillBecomesItsPackageJustAfterItsWaitUnlessTakenOffBefore) {
    BaseItem* stays = Pill(0.0f);
    BaseItem* early = Pill(0.5f);
    ASSERT_TRUE(LayOn(stays));
    ASSERT_TRUE(LayOn(early));
    // The same pill is laid on a second time and the result is left unchecked; what counts is that
    // the list still holds two entries and not three.
    LayOn(stays);
    EXPECT_EQ(packer->waitPackItems.size(), 2u);
    Frames(29);  // 0.58 s
    EXPECT_EQ(PackageOf(stays), "");
    // One pill leaves at 0.58 s, just short of its wait. At 0.62 s the other is packed while this
    // one stays unwrapped, so a release must also take the pill off the waiting list.
    packer->ReleaseAttachItem(early);
    Frames(2);  // past 0.6 s
    EXPECT_EQ(PackageOf(stays), "package");
    EXPECT_EQ(PackageOf(early), "");
    EXPECT_TRUE(packer->waitPackItems.empty());
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::EXPLODE));
}

TEST_F(MedicinePacker, OnlyPillsNamingAPackageWaitAndAMissingPackageLeavesThePillOnThePacker) {
    struct Case {
        std::string packageId;
        int type;
        bool waits;
    };
    const Case cases[] = {{"package", ItemTypeConst::PILL, true},
                          {"", ItemTypeConst::PILL, false},
                          {"package", ItemTypeConst::PILL + 1, false},
                          {"nopackage", ItemTypeConst::PILL, true}};
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packageId + " " + std::to_string(c.type));
        BaseItem* item = Pill(x += 0.2f, c.packageId, c.type);
        // Emptied before each case so that the size checked next counts this case's pill alone.
        packer->waitPackItems.clear();
        ASSERT_TRUE(LayOn(item));
        EXPECT_EQ(packer->waitPackItems.size(), c.waits ? 1u : 0u);
        // 31 frames of 0.02 s make 0.62 s, just past the wait. The list must be empty by then in
        // every case, including the one whose package cannot be made, or that pill would be tried
        // again each frame.
        Frames(31);
        EXPECT_TRUE(packer->waitPackItems.empty());
        EXPECT_EQ(PackageOf(item), c.waits && c.packageId == "package" ? "package" : "");
        if (PackageOf(item).empty()) {
            EXPECT_EQ(item->parentItem.get(), packer);
        }
    }
}

// The pill already lies on a tray, so the packer's attach fails. Had it been listed before that
// result was known, it would be wrapped 0.6 s later and taken from the tray.
TEST_F(MedicinePacker, APillTheAttachRefusesIsNotListedSoItsOwnerKeepsIt) {
    BaseItem* tray = Add(MakePlain("Tray", Row("tray"), {3.0f, 1.0f}));
    BaseItem* pill = Pill(3.0f);
    ASSERT_TRUE(tray->AttachItem(pill, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(LayOn(pill));
    EXPECT_TRUE(packer->waitPackItems.empty());
    Frames(31);
    EXPECT_EQ(pill->parentItem.get(), tray);
    EXPECT_EQ(PackageOf(pill), "");
}

}  // namespace
}  // namespace items_test
