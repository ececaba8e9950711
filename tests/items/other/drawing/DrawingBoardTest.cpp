// The drawing board: finger strokes (discs and lines) in the board's colour, the paint brush and the eraser
// over one or two boards, the colour brushes' lift, and the picture kept in the record and restored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/ClientConfig.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/Compressor.hpp"
#include "core/save/JsonValue.hpp"
#include "host/render/sprite.hpp"
#include "items/other/drawing/BoardEraserItem.hpp"
#include "items/other/drawing/BrushItem.hpp"
#include "items/other/drawing/PaintBoardItem.hpp"
#include "items/other/drawing/PaintBrushItem.hpp"
#include "tests/core/client/CoreTestKit.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

// The two colours differ from each other in all three channels, and from white, black and the
// drawing's grey, so a pixel match cannot be a coincidence.
constexpr Color32 RED{230, 20, 30, 255};
constexpr Color32 BLUE{20, 40, 220, 255};
// A board of 40 x 20 pixels: 0.4 x 0.2 units about its position.
constexpr int W = 40;
// With 100 pixels to the unit, the board's pixel memory is 40 * 20 * 3 = 2400 bytes.
constexpr int H = 20;

// Records the id sent with each brush change. An event without a text is skipped, so the list
// holds real ids alone.
struct BrushListener : host::Component {
    BrushListener() : Component(host::Calls::None) {}
    std::vector<std::string> ids;
    void OnBrush(const BaseEvent& evt) {
        if (const auto* id = evt.Param<std::string>()) ids.push_back(*id);
    }
};

class DrawingBoard : public BehaviourFixture {
  protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        // The drawing is plain grey, value 90, while a new board's pixels are white. The white the
        // tests expect can therefore not have been copied from it.
        drawing = host::Texture::fromRgb24(W, H, std::vector<std::uint8_t>(W * H * 3, 90),
                                           host::RowOrder::BottomFirst, "board")
                      .value();
    }

    std::shared_ptr<ItemData> BoardRow() {
        auto row = Row("board");
        row->scriptType = ItemScriptTypeConst::PAINT_BOARD;
        return row;
    }

    // A board at (x, 0) whose model shows the shared drawing, restored from that record.
    PaintBoardItem* Board(std::shared_ptr<ItemArchiveData> record, float x = 0.0f) {
        host::Object* root = MakeModel("Board");
        root->setPosition({x, 0.0f, 0.0f});
        host::Object* modelObject = root->findChild("Model");
        // The sprite covers the whole texture and has its pivot in the middle, so the board's
        // position is the centre of the picture, as the pixel conversion below assumes.
        modelObject->getComponent<host::SpriteRenderer>()->setSprite(
            host::Sprite::create(drawing, {0, 0, W, H}, {0.5f, 0.5f}).value());
        // The box is exactly as large as the picture, so a touch that hits it is also over a
        // pixel.
        BoxOf(modelObject)->setSize({0.4f, 0.2f});
        auto* board = root->addComponent<PaintBoardItem>();
        // The record gets the same x as the root, so the two cannot disagree about where the board
        // is.
        record->x = x;
        board->Init(std::move(record));
        modelObject->setLayer(LayerConst::ITEM);
        return Add(board);
    }
    PaintBoardItem* Board(float x = 0.0f) { return Board(Record(BoardRow()), x); }

    // The world point at the centre of pixel (u, v) of a board at the origin.
    static host::Vec2 At(float u, float v, float boardX = 0.0f) {
        // At(20, 10) gives (0.005, 0.005). The added half pixel aims at a pixel's centre, so a
        // small rounding error cannot tip the point into the neighbour.
        return {(u + 0.5f) / 100.0f - 0.2f + boardX, (v + 0.5f) / 100.0f - 0.1f};
    }
    // Press, Move and Release all use the fixture's one touch, so to the board they are the same
    // finger.
    void Press(BaseItem* item, host::Vec2 at) {
        touch.curPos = at;
        item->TouchDown(touch);
    }
    void Move(BaseItem* item, host::Vec2 at) {
        touch.curPos = at;
        item->TouchMove(touch);
    }
    void Release(BaseItem* item, host::Vec2 at) {
        touch.curPos = at;
        item->TouchUp(touch);
    }

    // Three bytes per pixel, rows from the bottom up: pixel (24, 10) begins at (10 * 40 + 24) * 3
    // = 1272. Alpha is not stored and is filled in as 255 so that whole colours can be compared.
    static Color32 PixelOf(const PaintBoardItem* board, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x)) * 3u;
        return {board->pixels[i], board->pixels[i + 1], board->pixels[i + 2], 255};
    }
    static int Count(const PaintBoardItem* board, Color32 color) {
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) n += PixelOf(board, x, y) == color ? 1 : 0;
        return n;
    }
    // Every one of the 800 pixels must be pure white.
    static bool White(const PaintBoardItem* board) { return Count(board, {255, 255, 255, 255}) == W * H; }

    std::shared_ptr<host::Texture> drawing;
};

TEST_F(DrawingBoard, APressWithoutMovementLeavesOneDiscAndTheBoardShowsItOnItsOwnTexture) {
    PaintBoardItem* board = Board();
    board->SetPaintColor(RED);
    EXPECT_TRUE(White(board));
    EXPECT_EQ(board->texture, nullptr);  // the model's own drawing until the first stroke
    Press(board, At(20, 10));
    Release(board, At(20, 10));
    // A disc holds the pixels nearer than 5 to its centre: the middle row and two on either side
    // are 9 wide, the next pair 7, the last pair 5, so 5 * 9 + 2 * 7 + 2 * 5 = 69.
    EXPECT_EQ(Count(board, RED), 69);
    EXPECT_EQ(PixelOf(board, 24, 10), RED);
    EXPECT_NE(PixelOf(board, 25, 10), RED);
    EXPECT_EQ(board->clrFingerId, -1);

    // The stroke is in the pixel array first; after this step the board's own texture must exist
    // and hold the same bytes.
    board->AfterFrameStep();
    ASSERT_NE(board->texture, nullptr);
    // The drawing is shared between boards, so painting into it would change the others as well.
    EXPECT_NE(board->texture, drawing);
    const host::Sprite* shown = board->model->getComponent<host::SpriteRenderer>()->sprite().get();
    EXPECT_EQ(shown->texture(), board->texture);
    EXPECT_EQ(board->texture->readPixelsRgb24(host::RowOrder::BottomFirst).value(), board->pixels);
}

TEST_F(DrawingBoard, ALongMoveIsALineWithADiscOnEveryThirdPointAndAShortOneADiscAtTheNewPoint) {
    PaintBoardItem* board = Board();
    board->SetPaintColor(BLUE);
    Press(board, At(2, 10));
    Move(board, At(14, 10));  // discs at 4, 7, 10, 13 along the row, none at the end
    // The last disc is at 13 and reaches 4 further, to 17. A disc at the end point 14 would have
    // coloured 18 too.
    EXPECT_EQ(PixelOf(board, 17, 10), BLUE);
    EXPECT_NE(PixelOf(board, 18, 10), BLUE);
    Move(board, At(17, 10));  // 3 pixels: one disc at 17
    EXPECT_EQ(PixelOf(board, 21, 10), BLUE);
    EXPECT_NE(PixelOf(board, 22, 10), BLUE);
    EXPECT_NE(PixelOf(board, 10, 16), BLUE);  // a disc reaches 4 rows up, not 6

    // A second finger is ignored while one paints.
    TouchEventData other(1);
    // Far from the strokes, which end at column 21, so blue here could come from the second finger
    // alone.
    other.curPos = At(35, 3);
    board->TouchDown(other);
    board->TouchMove(other);
    EXPECT_NE(PixelOf(board, 35, 3), BLUE);
}

TEST_F(DrawingBoard, PaintingBeyondTheEdgeKeepsToTheClampedEdgeAndTheTopRowsAreReached) {
    PaintBoardItem* board = Board();
    board->SetPaintColor(RED);
    Press(board, {-3.0f, 50.0f});  // far up and left: the corner (0, 20)
    Release(board, {-3.0f, 50.0f});
    // The point is clamped to row 20, one above the top row 19, which still lets the disc reach
    // the top rows.
    EXPECT_EQ(PixelOf(board, 0, H - 1), RED);
    EXPECT_EQ(PixelOf(board, 4, H - 1), RED);
    EXPECT_NE(PixelOf(board, 0, H - 6), RED);
    // Rows 19 to 16 lie 1 to 4 below the centre and keep 5, 5, 4 and 3 pixels to the right of the
    // edge, 17 together.
    EXPECT_EQ(Count(board, RED), 17);  // a quarter disc
}

TEST_F(DrawingBoard, TheEraserWipesOnlyThePartOfItsBoxOverTheBoard) {
    PaintBoardItem* board = Board();
    // Painted black directly, so any white pixel afterwards is the eraser's work.
    board->pixels.assign(W * H * 3, 0);
    host::Object* root = MakeModel("Eraser");
    BoxOf(root->findChild("Model"))->setSize({0.11f, 0.05f});
    auto* eraser = Add(Build<BoardEraserItem>(root, Row("eraser")));
    // The eraser takes its width from the model's box; the pixel counts below rest on it, so a
    // wrong width stops the test.
    ASSERT_FLOAT_EQ(eraser->width, 0.11f);
    // The finger over the board's lower-left corner, the eraser's box half beyond its edge: pixels 0 to 4.
    root->setPosition({-0.2f, -0.095f, 0.0f});
    touch.curPos = {-0.19f, -0.09f};
    eraser->TouchMove(touch);
    // Counting the whole board shows that nothing was wiped outside the corner, for instance by a
    // part that wrapped round to another row.
    EXPECT_EQ(Count(board, {255, 255, 255, 255}), 5 * 5);
    EXPECT_EQ(PixelOf(board, 4, 4), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(PixelOf(board, 5, 0), (Color32{0, 0, 0, 255}));
    // The eraser changes the pixel array and marks the texture as out of date.
    EXPECT_TRUE(board->textureNeedsUpdate);
}

TEST_F(DrawingBoard, APaintBrushStartsWhereItComesOverTheBoardInItsOwnColour) {
    PaintBoardItem* board = Board();
    auto row = Row("paintbrush");
    // The colour comes from the brush's row, not from the board, whose own paint colour is left
    // alone here.
    row->color = BLUE;
    auto* brush = Add(MakePlain<PaintBrushItem>("Brush", row, {1.0f, 0.0f}));
    // x 1 is beyond the board's right edge at 0.2, so the press finds nothing and the stroke has
    // to begin during a move.
    Press(brush, {1.0f, 0.0f});
    EXPECT_EQ(brush->targetBoard.get(), nullptr);
    Move(brush, At(10, 10));
    EXPECT_EQ(brush->targetBoard.get(), board);
    EXPECT_EQ(PixelOf(board, 10, 10), BLUE);
    Move(brush, At(30, 10));
    // The line from 10 puts discs at 12, 15 and so on up to 27, and the one at 27 covers column
    // 28.
    EXPECT_EQ(PixelOf(board, 28, 10), BLUE);
    Release(brush, At(30, 10));
    EXPECT_EQ(brush->targetBoard.get(), nullptr);
    // Letting go must free the board's finger as well as the brush's target, or the board would
    // refuse the next finger.
    EXPECT_EQ(board->clrFingerId, -1);
}

TEST_F(DrawingBoard, WithTwoBoardsUnderTheBrushOnlyTheChosenOneIsPressedAndNeitherLocks) {
    PaintBoardItem* first = Board();
    // The boards span -0.2 to 0.2 and -0.1 to 0.3, so the press at x 0.05 lies over both.
    PaintBoardItem* second = Board(0.1f);
    auto* brush = Add(MakePlain<PaintBrushItem>("Brush", Row("paintbrush"), {1.0f, 0.0f}));
    // Over both boards: the last hit is the target, the other one was not touched.
    Press(brush, {0.05f, 0.0f});
    ASSERT_NE(brush->targetBoard.get(), nullptr);
    // Which board is hit last is left open; the checks apply to whichever was not chosen.
    PaintBoardItem* other = brush->targetBoard.get() == first ? second : first;
    EXPECT_EQ(other->clrFingerId, -1);
    EXPECT_TRUE(White(other));
    Release(brush, {0.05f, 0.0f});
    EXPECT_EQ(first->clrFingerId, -1);
    EXPECT_EQ(second->clrFingerId, -1);

    // Both still take a finger, and each paints only its own picture.
    first->SetPaintColor(RED);
    Press(first, At(2, 2));
    Release(first, At(2, 2));
    first->AfterFrameStep();
    second->AfterFrameStep();
    EXPECT_EQ(PixelOf(first, 2, 2), RED);
    EXPECT_NE(PixelOf(second, 2, 2), RED);
    // Both boards began with the same drawing, so sharing a texture would let one show the other's
    // strokes.
    EXPECT_NE(first->texture, second->texture);
}

TEST_F(DrawingBoard, ThePictureAndTheColourSurviveAReloadAndABadPictureLeavesTheBoardBlank) {
    PaintBoardItem* board = Board();
    board->SetPaintColor(RED);
    Press(board, At(5, 5));
    Move(board, At(30, 15));
    Release(board, At(30, 15));
    JsonValue saved = JsonValue::MakeObject();
    board->PackData(saved);
    std::string problems;
    auto record = BaseItem::UnpackData(saved, BoardRow(), problems);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->color, (Color32{RED.r, RED.g, RED.b, 255}));
    // Placed at x 2, clear of the first board, with the picture coming from the record alone.
    PaintBoardItem* restored = Board(record, 2.0f);
    EXPECT_EQ(restored->pixels, board->pixels);
    // Unlike a blank board, one with a saved picture has its own texture straight after Init,
    // without a stroke.
    ASSERT_NE(restored->texture, nullptr);
    EXPECT_EQ(restored->texture->readPixelsRgb24(host::RowOrder::BottomFirst).value(), board->pixels);
    EXPECT_EQ(restored->paintColor.r, RED.r);

    const bool wasShown = ClientConfig::showLog;
    ClientConfig::showLog = true;
    coretest::LogCapture log;
    // This text unpacks correctly but yields 300 bytes where the board needs 2400, so it gets past
    // the first check and must fail the second.
    const std::string wrongSize = Compressor::CompressToString(std::vector<std::uint8_t>(10 * 10 * 3, 0));
    for (const std::string& text : {std::string("not a picture"), wrongSize}) {
        auto bad = Record(BoardRow());
        bad->pixels = text;
        PaintBoardItem* blank = Board(bad);
        EXPECT_TRUE(White(blank)) << text;
        EXPECT_EQ(blank->texture, nullptr);
    }
    ClientConfig::showLog = wasShown;
    // One message for each bad picture: the first text cannot be unpacked, the second has the
    // wrong size.
    EXPECT_EQ(log.count("画板像素无法解压"), 1);
    EXPECT_EQ(log.count("画板像素与尺寸不符"), 1);
}

TEST_F(DrawingBoard, AColourBrushRisesWhenPickedGoesDownWhenAnotherIsAndKeepsItsState) {
    auto* listener = world.createObject("Place")->addComponent<BrushListener>();
    const EventObjectHandler handler(listener, &BrushListener::OnBrush);
    ASSERT_TRUE(GlobalEventSystem::Bind(GameEvent::CHANGE_BRUSH, handler));
    auto row = Row("brush_red");
    row->scriptType = ItemScriptTypeConst::BRUSH;
    auto record = Record(row);
    // The colour brush takes its colour from the record, so it can differ from brush to brush with
    // the same row.
    record->color = RED;
    host::Object* root = MakeModel("Brush");
    root->findChild("Model")->setLocalPosition({0.0f, 0.5f, 0.0f});
    auto* brush = Add(root->addComponent<BrushItem>());
    brush->Init(record);
    EXPECT_EQ(brush->PaintColor(), RED);
    brush->QuicklyTouch(touch);
    EXPECT_EQ(listener->ids, std::vector<std::string>{"brush_red"});
    EXPECT_TRUE(SoundsAndPool::Played("sound_select_paint"));
    // Nothing between binding and here can end the test early, so the handler is sure to be
    // removed while its listener still lives.
    GlobalEventSystem::UnBind(GameEvent::CHANGE_BRUSH, handler);

    brush->SetBrushUp(true);
    brush->SetBrushUp(true);  // unchanged: no new run
    Frames(2);
    // Two frames of 0.02 seconds at MOVE_SPEED; a second run started by the repeated call would
    // spoil this height.
    EXPECT_NEAR(brush->model->localPosition().y, 0.5f + 2 * 0.02f * BrushItem::MOVE_SPEED, 1e-4f);
    Frames(10);
    // The lift is 0.2 above the resting height of 0.5 and stops there, however many frames follow.
    EXPECT_NEAR(brush->model->localPosition().y, 0.7f, 1e-5f);
    EXPECT_EQ(brush->animState, BrushItem::AnimState::Static);

    JsonValue saved = JsonValue::MakeObject();
    brush->PackData(saved);
    ASSERT_NE(saved.Find(AttributeName::STATE), nullptr);
    std::string problems;
    auto restoredRecord = BaseItem::UnpackData(saved, row, problems);
    host::Object* restoredRoot = MakeModel("Restored");
    // The model starts at its resting height again, so Init itself has to add the lift, at once
    // and without an animation.
    restoredRoot->findChild("Model")->setLocalPosition({0.0f, 0.5f, 0.0f});
    auto* restored = Add(restoredRoot->addComponent<BrushItem>());
    restored->Init(restoredRecord);
    EXPECT_EQ(restored->state, BrushItem::State::Up);
    EXPECT_NEAR(restored->model->localPosition().y, 0.7f, 1e-5f);
    EXPECT_EQ(restored->PaintColor().g, RED.g);

    brush->SetBrushUp(false);
    Frames(12);
    EXPECT_NEAR(brush->model->localPosition().y, 0.5f, 1e-5f);
    JsonValue lowered = JsonValue::MakeObject();
    brush->PackData(lowered);
    // A lowered brush writes no state at all, so an absent key stands for down.
    EXPECT_EQ(lowered.Find(AttributeName::STATE), nullptr);
}

}  // namespace
}  // namespace items_test
