/*
 * Checks the list of promoted apps from its JSON text to the finished rows: their order, badges,
 * stars, links and icons. OpenList puts the text into SceneModel before the controller opens the
 * view, and the helpers then find rows by their index under the container. Opened links are
 * recorded in opened_ instead of leaving the test. Icon tests run a local server, and wait on
 * arrived pictures or on iconLoaders becoming empty, because downloads go on across frames.
 * Closing with the button only hides the view, so its rows and running downloads survive.
 */
#include "views/PromoView.hpp"

#include <zlib.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/render/sprite.hpp"
#include "views/promo/PromoSettings.hpp"

#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "tests/views/promo/PromoControllerFixture.hpp"

namespace viewtest {
namespace {

// A PNG of width x height pixels of one colour, its data packed at the zlib level given (0 stores it).
std::string SolidPng(int width, int height, int level) {
    // Every row is one filter byte, 0 for none, followed by four bytes per pixel. For 800 x 800
    // that makes 3201 * 800 = 2,560,800 bytes before packing.
    std::string raw;
    raw.reserve(static_cast<std::size_t>(width * 4 + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');
        for (int x = 0; x < width; ++x)
            raw += std::string{'\x30', '\x60', static_cast<char>(x & 0xFF), '\xFF'};
    }
    // compressBound gives the largest size the result can need. compress2 then overwrites
    // packedSize with the size really used, and the resize cuts off the unused tail, which would
    // otherwise end up inside the IDAT chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), level);
    packed.resize(packedSize);
    // PNG stores its numbers with the highest byte first, whatever the machine's own order: 800 is
    // 0x320 and becomes 00 00 03 20.
    auto be32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        // The checksum covers the type and the data, while the length in front counts the data
        // alone. A decoder may reject the picture if either is taken over the wrong range.
        const auto crc =
            crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        return be32(static_cast<std::uint32_t>(data.size())) + body + be32(static_cast<std::uint32_t>(crc));
    };
    // After the two sizes come bit depth 8 and colour type 6, which is RGBA and matches the four
    // bytes per pixel above. The zeros choose the standard compression and filtering and no
    // interlacing.
    const std::string header = be32(width) + be32(height) + std::string{'\x08', '\x06', '\0', '\0', '\0'};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", packed) +
           chunk("IEND", "");
}

using promotest::CannedReply;

class PromoViewTest : public promotest::PromoControllerFixture {
  protected:
    void SetUp() override {
        PromoControllerFixture::SetUp();
        // The opener belongs to the class and not to one view, so it can be replaced before any
        // view exists. It reports success, so the view carries on as if the link had opened.
        PromoView::linkOpener = [this](std::string_view link) {
            opened_.emplace_back(link);
            return host::Status();
        };
    }

    void OpenList(const std::string& list) {
        SceneModel::Instance().promoTxt = list;
        StartAtTitle();
        clr_->OCPromoView(true, false);
        ASSERT_TRUE(FramesUntil([&] { return clr_->promoView && clr_->promoView->IsOpen(); }));
    }
    PromoView& List() { return *clr_->promoView; }
    host::Transform* Container() { return List().container.get(); }
    // Rows are named by their position on screen, "0" being the top one, and not by their place in
    // the JSON.
    host::Transform* Row(int index) { return Container()->findChild(std::to_string(index)); }
    static std::string Text(host::Transform* row, const char* child) {
        return row->find(child)->getComponent<host::ui::Text>()->text();
    }
    // The test picture gives the icon a size of 3 x 2, which the template's icon does not have.
    // Size therefore tells an arrived icon from an untouched one, but only for that picture.
    static bool IconArrived(host::Transform* row) {
        return host::ui::rectOf(*row->find("Icon"))->sizeDelta() == host::Vec2{3.0f, 2.0f};
    }

    std::vector<std::string> opened_;
};

TEST_F(PromoViewTest, InstalledAppsComeLastAndShowTheDoneBadge) {
    // One installed package is not in the list and must have no effect. The other is first in the
    // list, so it has to move behind Second and Third, which keep their own order.
    host::platform::setInstalledPackages({"some.other", "app.first"});
    OpenList(R"([
        {"id": "app.first", "title": "First", "des": "one", "icon": "", "star": 2, "url": "https://a/1"},
        {"id": "app.second", "title": "Second", "des": "two", "icon": "", "star": 5, "url": "https://a/2"},
        {"id": "app.third", "title": "Third", "des": "three", "icon": "", "star": 0, "url": "market://details?id=app.third"}
    ])");
    const std::vector<std::string> titles{Text(Row(0), "Title"), Text(Row(1), "Title"),
                                          Text(Row(2), "Title")};
    EXPECT_EQ(titles, (std::vector<std::string>{"Second", "Third", "First"}));
    EXPECT_EQ(Text(Row(2), "Description"), "one");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Row(i)->activeSelf());
        EXPECT_EQ(Row(i)->find("Btn/Complete")->activeSelf(), i == 2) << i;
        EXPECT_EQ(Row(i)->find("Btn/Down")->activeSelf(), i != 2) << i;
    }
    // A row shows "star" stars, and one for 0.
    EXPECT_EQ(Row(0)->find("Stars")->childCount(), 5u);
    EXPECT_EQ(Row(1)->find("Stars")->childCount(), 1u);
    EXPECT_EQ(Row(2)->find("Stars")->childCount(), 2u);
    // Stars count from 0, so the fifth is "4" and sits four steps to the right of the first.
    EXPECT_EQ(host::ui::rectOf(*Row(0)->find("Stars/4"))->anchoredPosition(),
              (host::Vec2{4 * PromoView::STAR_STEP, 0.0f}));
    // Rows step down by one row height; the list is as tall as its rows.
    const float firstY = host::ui::rectOf(*Row(0))->anchoredPosition().y;
    EXPECT_FLOAT_EQ(host::ui::rectOf(*Row(2))->anchoredPosition().y, firstY - 2 * PromoView::ROW_HEIGHT);
    EXPECT_FLOAT_EQ(host::ui::rectOf(*Container())->sizeDelta().y,
                    3 * PromoView::ROW_HEIGHT + PromoView::LIST_MARGIN);
    // The template stays in the container next to the rows, hidden, which is why child counts in
    // these tests are one higher than the number of rows.
    EXPECT_FALSE(Container()->findChild("Demo")->activeSelf());
}

TEST_F(PromoViewTest, ARowOpensOnlyHttpsAndStoreLinks) {
    OpenList(R"list([
        {"id": "a", "url": "https://a.test/app"}, {"id": "b", "url": "market://details?id=b"},
        {"id": "c", "url": "http://a.test/app"}, {"id": "d", "url": "file:///etc/passwd"},
        {"id": "e", "url": "javascript:alert(1)"}, {"id": "f", "url": ""}, {"id": "g", "url": "https://a.test/x y"}
    ])list");
    // All seven rows are clicked, but only the first two links may come through. Plain http, file
    // and javascript links, an empty one and an https link with a space in it are refused without
    // a call to the opener.
    for (int i = 0; i < 7; ++i) Row(i)->getComponent<host::ui::Button>()->click();
    EXPECT_EQ(opened_, (std::vector<std::string>{"https://a.test/app", "market://details?id=b"}));
}

TEST_F(PromoViewTest, AnEmptyOrUnusableListShowsNoRowsAndTheCloseButtonHidesTheView) {
    for (const char* list : {"", "{\"id\": \"a\"}", "not json"}) {
        SCOPED_TRACE(list);
        SceneModel::Instance().promoTxt = list;
        // The controller is started for the first case only and serves the later ones too.
        if (!clr_) StartAtTitle();
        clr_->OCPromoView(true, false);
        ASSERT_TRUE(FramesUntil([&] { return clr_->promoView->IsOpen(); }));
        EXPECT_EQ(Container()->childCount(), 1u) << "only the template";
        Click(List().btnClose.get());
        ASSERT_TRUE(clr_->promoView) << "hidden, not destroyed";
        EXPECT_FALSE(clr_->promoView->IsOpen());
        // A hidden view keeps its rows, so it is closed through the controller as well before the
        // next text is tried. Otherwise a later case could meet the view of an earlier one.
        clr_->OCPromoView(false, true);
    }
}

TEST_F(PromoViewTest, IconsLoadOneAtATimeInRowOrderPastARowWithoutOne) {
    promotest::PromoServer server;
    // The first icon is slow on purpose: if downloads ran side by side, /2.png would be asked for
    // while this one is still under way. /3.png gets no route, so its download fails.
    server.server.route("/1.png", CannedReply::slow(promotest::kPng, 300));
    server.server.route("/2.png", CannedReply::text(promotest::kPng));
    server.server.route("/4.png", CannedReply::text(promotest::kPng));
    OpenList(R"([{"id": "a", "icon": ")" + server.Url("/1.png") + R"("}, {"id": "b", "icon": ""},
                 {"id": "c", "icon": ")" +
             server.Url("/2.png") + R"("}, {"id": "d", "icon": ")" + server.Url("/3.png") + R"("},
                 {"id": "e", "icon": ")" +
             server.Url("/4.png") + R"("}])");
    ASSERT_TRUE(FramesUntilServed([&] { return server.Hits("/1.png") == 1; }));
    EXPECT_EQ(server.Hits("/2.png"), 0) << "one download in flight";
    // Row 4 is the last with an icon. Since icons load in row order, its arrival means that the
    // earlier ones have finished, failed or been skipped.
    ASSERT_TRUE(FramesUntilServed([&] { return IconArrived(Row(4)); }));
    EXPECT_TRUE(IconArrived(Row(0)));
    EXPECT_FALSE(IconArrived(Row(1))) << "no address: the template's picture";
    EXPECT_TRUE(IconArrived(Row(2)));
    EXPECT_FALSE(IconArrived(Row(3))) << "a failed download leaves the picture";
    EXPECT_EQ(server.Hits("/3.png"), 1);
    // The failed download must leave the list of loaders too, or anything waiting for it to empty
    // would wait for good.
    EXPECT_TRUE(List().iconLoaders.empty());
}

TEST_F(PromoViewTest, IconsDownloadUnderTheIconCapAndAreKeptAtTheSizeTheyAreShown) {
    promotest::PromoServer server;
    // The two pictures separate bytes from pixels. The large one packs tightly and stays under the
    // cap, while the smaller one is stored unpacked, at more than 2.5 million bytes, and exceeds
    // it. The asserts guard this, should the cap change.
    const std::string huge = SolidPng(4096, 4096, 9);
    ASSERT_LT(huge.size(), PromoSettings::MAX_ICON_BYTES);
    const std::string heavy = SolidPng(800, 800, 0);
    ASSERT_GT(heavy.size(), PromoSettings::MAX_ICON_BYTES);
    server.server.route("/huge.png", CannedReply::text(huge));
    server.server.route("/heavy.png", CannedReply::text(heavy));
    OpenList(R"([{"id": "a", "icon": ")" + server.Url("/huge.png") + R"("}, {"id": "b", "icon": ")" +
             server.Url("/heavy.png") + R"("}])");
    host::Transform* icon = Row(0)->find("Icon");
    // Read before the download ends, because an arriving picture can change the size of the icon.
    const host::Vec2 shown = host::ui::rectOf(*icon)->sizeDelta();
    ASSERT_TRUE(FramesUntilServed([&] { return List().iconLoaders.empty(); }));
    const auto& sprite = icon->getComponent<host::ui::Image>()->sprite();
    ASSERT_TRUE(sprite) << "the big picture arrived";
    // The shown size may be a fraction, so the texture may be rounded up to the next whole pixel
    // but no further.
    EXPECT_LE(sprite->texture()->width(), static_cast<int>(std::ceil(shown.x)));
    EXPECT_LE(sprite->texture()->height(), static_cast<int>(std::ceil(shown.y)));
    EXPECT_EQ(server.Hits("/heavy.png"), 1);
    EXPECT_FALSE(IconArrived(Row(1))) << "beyond the icon cap";
    // IconArrived recognises only the 3 x 2 picture, so it would also be false had the heavy one
    // been shown. This line rules that out by its own size.
    EXPECT_NE(host::ui::rectOf(*Row(1)->find("Icon"))->sizeDelta(), host::Vec2(800.0f, 800.0f));
}

TEST_F(PromoViewTest, ClosedWhileIconsLoadItOpensAgainWithTheSameRowsAndTheIconsThatArrived) {
    promotest::PromoServer server;
    server.server.route("/1.png", CannedReply::slow(promotest::kPng, 200));
    server.server.route("/2.png", CannedReply::text(promotest::kPng));
    OpenList(R"([{"id": "a", "icon": ")" + server.Url("/1.png") + R"("}, {"id": "b", "icon": ")" +
             server.Url("/2.png") + R"("}])");
    // Kept to compare identity later: rows built anew would look the same but be different
    // objects.
    const host::Handle<host::Object> firstRow = Row(0);
    Click(List().btnClose.get());
    EXPECT_FALSE(List().IsOpen());
    // The view is hidden all this time, so the icons can only arrive if loading goes on without it
    // being open.
    ASSERT_TRUE(FramesUntilServed([&] { return List().iconLoaders.empty(); }));
    clr_->OCPromoView(true, false);
    EXPECT_TRUE(List().IsOpen());
    EXPECT_EQ(Row(0), firstRow.get());
    // Two rows and the template. A second set of rows added on reopening would make it five.
    EXPECT_EQ(Container()->childCount(), 3u);
    EXPECT_TRUE(IconArrived(Row(0)));
    EXPECT_TRUE(IconArrived(Row(1)));
}

}  // namespace
}  // namespace viewtest
