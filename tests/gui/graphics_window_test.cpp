#include "gui/graphics_window.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/graphics/display_list.h"
#include "gui_test_support.h"

namespace rg4gui {
namespace {

namespace gw = rg4::gw;

const QColor kRed(255, 0, 0);    // palette 4
const QColor kGreen(0, 255, 0);  // palette 2
const QColor kBlack(0, 0, 0);

// A 400 × 300 screen area whose world window maps one unit to one pixel:
// pixel x = world x, pixel y = 300 − world y.
class GraphicsWindow : public testing::Test {
 protected:
  void SetUp() override {
    auto& c = rg4::Config();
    c.ScreenWidth = 400;
    c.ScreenHeight = 300;
    c.BackgroundColor = 0;
    c.ColorGraphics = true;
    c.PanFactor = 0.1;
    c.ZoomFactor = 2;
    gw::ResetGraphicsWindow();
    gw::SetWindow(0, 0, 1, 1, 0, 0, 400, 300, false, false);
    canvas_.resize(401, 301);
    canvas_.show();
  }
  void TearDown() override { gw::ResetGraphicsWindow(); }

  // A red square with its lower left corner at (x, y), side s.
  static void RedSquare(double x, double y, double s) {
    gw::SetColor(4);
    gw::Solid(x, y, x + s, y, x + s, y + s, x, y + s);
  }

  QColor At(int x, int y) {
    canvas_.FinishReplay();
    return canvas_.Picture().pixelColor(x, y);
  }

  test::QtPlatformScope scope_;
  GraphicsCanvas canvas_;
};

TEST_F(GraphicsWindow, PaintsTheListThroughTheMapping) {
  RedSquare(100, 100, 40);
  EXPECT_EQ(At(120, 180), kRed);  // world (120, 120)
  EXPECT_EQ(At(120, 150), kBlack);
  EXPECT_EQ(At(90, 180), kBlack);
}

// Whether any pixel of colour c lies within 2 pixels of (x, y).
bool NearColour(const QImage& picture, int x, int y, const QColor& c) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (picture.pixelColor(x + dx, y + dy) == c) return true;
  return false;
}

TEST_F(GraphicsWindow, ArcsRunCounterClockwiseFromStartToEnd) {
  struct Case {
    double start, end;
    std::vector<double> drawn, missing;  // angles in degrees
  };
  const Case cases[] = {
      {0, 90, {45}, {135, 225, 315}},
      {90, 0, {135, 225, 315}, {45}},  // the long way round
      {300, 60, {0, 330, 30}, {90, 180, 270}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    gw::ResetGraphicsWindow();
    gw::SetWindow(0, 0, 1, 1, 0, 0, 400, 300, false, false);
    gw::SetColor(4);
    gw::Arc(200, 150, c.start, c.end, 60);
    canvas_.FinishReplay();
    const auto at = [](double degrees) {
      const double a = degrees * 3.14159265358979 / 180;
      return QPoint(200 + static_cast<int>(std::lround(60 * std::cos(a))),
                    300 - (150 + static_cast<int>(std::lround(60 * std::sin(a)))));
    };
    for (double a : c.drawn)
      EXPECT_TRUE(NearColour(canvas_.Picture(), at(a).x(), at(a).y(), kRed)) << a;
    for (double a : c.missing)
      EXPECT_FALSE(NearColour(canvas_.Picture(), at(a).x(), at(a).y(), kRed)) << a;
  }
}

TEST_F(GraphicsWindow, CirclesAreOutlines) {
  gw::SetColor(4);
  gw::circle(200, 150, 50);
  canvas_.FinishReplay();
  EXPECT_TRUE(NearColour(canvas_.Picture(), 250, 150, kRed));
  EXPECT_TRUE(NearColour(canvas_.Picture(), 200, 100, kRed));
  EXPECT_EQ(canvas_.Picture().pixelColor(200, 150), kBlack);  // not filled
}

TEST_F(GraphicsWindow, KeysPanAndZoom) {
  struct Case {
    int key;
    QPoint red;    // a pixel inside the square afterwards
    QPoint empty;  // a pixel the square left
  };
  const Case cases[] = {
      // Left: the picture moves left by 10 % of the width.
      {Qt::Key_Left, {70, 180}, {130, 180}},
      // Right moves it right.
      {Qt::Key_Right, {170, 180}, {105, 180}},
      // Up: up by 10 % of the height.
      {Qt::Key_Up, {120, 150}, {120, 195}},
      {Qt::Key_Down, {120, 205}, {120, 165}},
      // Page Up moves five times as far as Up.
      {Qt::Key_PageUp, {120, 35}, {120, 180}},
      // Zoom in about the centre (200, 150): (x − 100) · 2, 300 − (y − 75) · 2.
      {Qt::Key_Plus, {40, 210}, {120, 180}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    gw::ResetGraphicsWindow();
    gw::SetWindow(0, 0, 1, 1, 0, 0, 400, 300, false, false);
    RedSquare(100, 100, 40);
    canvas_.ProcessKey(c.key, true);
    EXPECT_EQ(At(c.red.x(), c.red.y()), kRed);
    EXPECT_EQ(At(c.empty.x(), c.empty.y()), kBlack);
  }
}

TEST_F(GraphicsWindow, ZoomRectangleOfTheKeys) {
  struct Case {
    int key;
    ZoomRect after;
  };
  const Case cases[] = {
      {Qt::Key_Left, {40, 0, 440, 300}},     {Qt::Key_Right, {-40, 0, 360, 300}},
      {Qt::Key_Up, {0, -30, 400, 270}},      {Qt::Key_Down, {0, 30, 400, 330}},
      {Qt::Key_PageUp, {0, -150, 400, 150}}, {Qt::Key_PageDown, {0, 150, 400, 450}},
      {Qt::Key_Plus, {100, 75, 300, 225}},   {Qt::Key_Minus, {-200, -150, 600, 450}},
  };
  for (const auto& c : cases) {
    gw::ResetZoom();
    canvas_.ProcessKey(c.key, true);
    EXPECT_EQ(CurrentZoom(), c.after) << c.key;
  }
}

TEST_F(GraphicsWindow, OtherKeysRepeatTheLastActionAndEscapeResets) {
  canvas_.ProcessKey(Qt::Key_Left, false);
  canvas_.ProcessKey(Qt::Key_A, false);
  EXPECT_EQ(CurrentZoom(), (ZoomRect{80, 0, 480, 300}));
  canvas_.ProcessKey(Qt::Key_Escape, false);
  EXPECT_EQ(CurrentZoom(), (ZoomRect{0, 0, 400, 300}));
  canvas_.ProcessKey(Qt::Key_F5, false);
  EXPECT_EQ(CurrentZoom(), (ZoomRect{0, 0, 400, 300}));
}

TEST_F(GraphicsWindow, RubberBandZoomsTheMarkedRegionAndRightClickResets) {
  RedSquare(100, 100, 40);
  // Mark the square's region and a little around it: x 90..150, world y 90..150.
  test::MousePress(&canvas_, Qt::LeftButton, QPoint(90, 210));
  test::MouseMove(&canvas_, QPoint(120, 180));
  test::MouseRelease(&canvas_, Qt::LeftButton, QPoint(150, 150));
  // ylo = 301 − 210, yhi = 301 − 150; each scaled by 400/401 and 300/301.
  EXPECT_EQ(CurrentZoom(), (ZoomRect{90, 91, 150, 150}));
  // The square now fills most of the view: its centre sits in the middle of the window.
  EXPECT_EQ(At(200, 150), kRed);
  EXPECT_EQ(At(20, 280), kBlack);

  test::MouseClick(&canvas_, Qt::RightButton, QPoint(10, 10));
  EXPECT_EQ(CurrentZoom(), (ZoomRect{0, 0, 400, 300}));
  EXPECT_EQ(At(120, 180), kRed);
}

TEST_F(GraphicsWindow, BandWithoutWidthDoesNotZoom) {
  test::MousePress(&canvas_, Qt::LeftButton, QPoint(90, 210));
  test::MouseRelease(&canvas_, Qt::LeftButton, QPoint(90, 100));
  EXPECT_EQ(CurrentZoom(), (ZoomRect{0, 0, 400, 300}));
}

TEST_F(GraphicsWindow, EqualScaleBandFillsTheViewWithTheMarkedRegion) {
  gw::ResetGraphicsWindow();
  gw::SetWindow(0, 0, 1, 1, 0, 0, 400, 300, true, false);
  RedSquare(100, 100, 40);
  test::MousePress(&canvas_, Qt::LeftButton, QPoint(100, 200));
  test::MouseRelease(&canvas_, Qt::LeftButton, QPoint(140, 160));
  // The marked 40 × 40 region is now the full height of the view, from the lower left corner.
  EXPECT_EQ(At(5, 295), kRed);
  EXPECT_EQ(At(295, 5), kRed);
  EXPECT_EQ(At(330, 150), kBlack);
}

TEST_F(GraphicsWindow, DoubleClickGoesBackToTheFullWindow) {
  canvas_.ProcessKey(Qt::Key_Plus, true);
  test::MouseDClick(&canvas_, Qt::LeftButton, QPoint(50, 50));
  const auto& w = gw::Window();
  EXPECT_EQ(CurrentZoom(), (ZoomRect{w.px0, w.py0, w.px1, w.py1}));
  EXPECT_EQ(w.xMin, 0);
  EXPECT_EQ(w.xMax, 1);
}

TEST_F(GraphicsWindow, DegenerateWindowStopsTheReplay) {
  RedSquare(100, 100, 40);
  ASSERT_TRUE(rg4::TheDisplayList().AppendEntryText("10;0;0;400;300;0;0;0;300"));
  gw::SetColor(2);
  gw::Solid(200, 100, 240, 100, 240, 140, 200, 140);
  rg4::Shell().Cancelled = false;
  EXPECT_EQ(At(120, 180), kRed);
  EXPECT_EQ(At(220, 180), kBlack);
  EXPECT_TRUE(rg4::Shell().Cancelled);
  EXPECT_TRUE(canvas_.ReplayComplete());
}

TEST_F(GraphicsWindow, MonochromeDrawsBlackOnTheBackground) {
  rg4::Config().ColorGraphics = false;
  rg4::Config().BackgroundColor = 0xFFFFFF;
  canvas_.Restart();
  RedSquare(100, 100, 40);
  gw::SetColor(2);
  gw::line(10, 10, 300, 10);
  EXPECT_EQ(At(120, 180), kBlack);
  EXPECT_EQ(At(150, 290), kBlack);
  EXPECT_EQ(At(150, 250), QColor(Qt::white));
}

// The extent of the green pixels between the rows top and bottom.
QRect GreenExtent(const QImage& picture, int top, int bottom) {
  QRect r;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixelColor(x, y) == kGreen) r |= QRect(x, y, 1, 1);
  return r;
}

TEST_F(GraphicsWindow, TextsAreDrawnInTheirColourFromTheBaselineStart) {
  gw::SetColor(2);
  gw::SetTextStyle(0, 0, 20, 20);
  gw::OutTextXY(50, 200, "H");
  gw::OutTextXY(50, 100, "H;H");  // a ";" in a text is part of it
  canvas_.FinishReplay();
  const QRect one = GreenExtent(canvas_.Picture(), 40, 150);
  const QRect three = GreenExtent(canvas_.Picture(), 150, 300);
  ASSERT_FALSE(one.isEmpty());
  ASSERT_FALSE(three.isEmpty());
  EXPECT_NEAR(one.left(), 50, 6);
  EXPECT_NEAR(one.bottom(), 100, 4);  // the baseline at world y = 200
  EXPECT_NEAR(three.bottom(), 200, 4);
  EXPECT_EQ(three.top(), one.top() + 100);
  EXPECT_GT(three.width(), 2 * one.width() + 2);  // both letters and the ";" between them
}

TEST_F(GraphicsWindow, AMillionEntriesRepaintInSlicesWithEventsBetween) {
  auto& list = rg4::TheDisplayList();
  gw::SetColor(4);
  for (int i = 0; i < 1'000'000; ++i) {
    const double y = i % 300;
    list.Append(rg4::DisplayCode::Line, {0.0, y, 399.0, y});
  }
  ASSERT_TRUE(test::WaitExposed(&canvas_));
  canvas_.FinishReplay();
  canvas_.Restart();
  canvas_.repaint();
  EXPECT_EQ(canvas_.ReplayedEntries(), GraphicsCanvas::kSliceEntries);
  EXPECT_FALSE(canvas_.ReplayComplete());

  // Events queued now are handled while the replay is still under way.
  bool handled = false;
  QTimer::singleShot(0, [&] { handled = true; });
  QElapsedTimer clock;
  clock.start();
  // One pass of the event loop replays at most one slice, so it stays short however long the
  // list is (counted in entries, not timed: the machine's load must not decide the result).
  std::size_t largestPass = 0;
  std::size_t replayedWhenHandled = 0;
  while (!canvas_.ReplayComplete() && clock.elapsed() < 120000) {
    const std::size_t before = canvas_.ReplayedEntries();
    QCoreApplication::processEvents();
    const std::size_t after = canvas_.ReplayedEntries();
    if (after > before) largestPass = std::max(largestPass, after - before);
    if (handled && replayedWhenHandled == 0) replayedWhenHandled = after;
  }
  EXPECT_TRUE(canvas_.ReplayComplete());
  EXPECT_TRUE(handled);
  EXPECT_LT(replayedWhenHandled, list.Size());
  EXPECT_LE(largestPass, GraphicsCanvas::kSliceEntries) << "one pass replays one slice at most";
  EXPECT_EQ(canvas_.Picture().pixelColor(200, 150), kRed);
}

}  // namespace
}  // namespace rg4gui

namespace rg4gui {
namespace {

void Wheel(QWidget* w, QPoint at, int delta) {
  QWheelEvent e(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

// The window shows the 401 × 301 screen area fitted into any size, zoom and pan kept.
TEST_F(GraphicsWindow, ThePictureFollowsTheWindowSize) {
  RedSquare(100, 100, 40);  // area pixels x 100..140, y 160..200
  struct Case {
    QSize size;
    QPoint inside, outside;
  };
  const Case cases[] = {
      {{201, 151}, {60, 90}, {45, 90}},      // half size: every pixel halved
      {{802, 602}, {240, 360}, {190, 330}},  // double size
      {{802, 301}, {320, 180}, {120, 180}},  // wider: the area centred, 200 pixels to its left
      {{401, 301}, {120, 180}, {60, 90}},    // back at the start size
  };
  for (const auto& c : cases) {
    canvas_.resize(c.size);
    EXPECT_EQ(At(c.inside.x(), c.inside.y()), kRed) << c.size.width() << "x" << c.size.height();
    EXPECT_EQ(At(c.outside.x(), c.outside.y()), kBlack) << c.size.width();
  }
  // A zoom stays relative: the same part of the picture fills the small window.
  canvas_.ProcessKey(Qt::Key_Plus, true);
  const ZoomRect zoomed = CurrentZoom();
  canvas_.resize(201, 151);
  EXPECT_EQ(CurrentZoom(), zoomed);
  // The square's centre, in area pixels of the zoomed mapping, lands on half those pixels.
  const QPoint square(gw::MapX(120), gw::MapY(120));
  EXPECT_EQ(At(square.x() / 2, square.y() / 2), kRed);
}

TEST_F(GraphicsWindow, RubberBandInAResizedWindowMarksTheSameRegion) {
  canvas_.resize(802, 602);  // every area pixel is 2 × 2 window pixels
  test::MousePress(&canvas_, Qt::LeftButton, QPoint(180, 420));
  test::MouseRelease(&canvas_, Qt::LeftButton, QPoint(300, 300));
  EXPECT_EQ(CurrentZoom(), (ZoomRect{90, 91, 150, 150}));
}

TEST_F(GraphicsWindow, WheelZoomsAboutTheMousePosition) {
  RedSquare(100, 100, 40);
  At(0, 0);  // the mapping of the replayed list
  // World (120, 120) is under area pixel (120, 180); one notch up doubles the scale about it.
  Wheel(&canvas_, QPoint(120, 180), 120);
  EXPECT_EQ(gw::MapX(120), 120);
  EXPECT_EQ(gw::MapY(120), 180);
  EXPECT_DOUBLE_EQ(gw::Window().scaleX, 2);
  // The square's lower left corner (100, 100) moved twice as far from the mouse: (80, 220).
  EXPECT_EQ(At(82, 218), kRed);
  EXPECT_EQ(At(78, 218), kBlack);
  // Half notches add up; one notch down goes back.
  Wheel(&canvas_, QPoint(120, 180), -60);
  EXPECT_DOUBLE_EQ(gw::Window().scaleX, 2);
  Wheel(&canvas_, QPoint(120, 180), -60);
  EXPECT_EQ(CurrentZoom(), (ZoomRect{0, 0, 400, 300}));
  // In a window of another size the same world point stays under the mouse.
  canvas_.resize(802, 602);
  Wheel(&canvas_, QPoint(240, 360), -120);
  EXPECT_EQ(gw::MapX(120), 120);
  EXPECT_EQ(gw::MapY(120), 180);
  EXPECT_DOUBLE_EQ(gw::Window().scaleX, 0.5);
}

TEST_F(GraphicsWindow, WheelZoomStopsAtTheLimitsOfTheMapping) {
  ZoomRect z = CurrentZoom();
  for (int i = 0; i < 200; ++i) z = WheelZoom(z, 200, 150, 2);
  EXPECT_GT(z.x1 - z.x0, 0);
  EXPECT_GT(z.y1 - z.y0, 0);
  z = CurrentZoom();
  for (int i = 0; i < 200; ++i) {
    z = WheelZoom(z, 200, 150, 0.5);
    SetZoom(z);
  }
  EXPECT_LE(z.x1 - z.x0, 100000000);
  EXPECT_TRUE(std::isfinite(gw::Window().scaleX));
}

}  // namespace
}  // namespace rg4gui
