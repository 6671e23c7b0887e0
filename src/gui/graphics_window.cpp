#include "gui/graphics_window.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QTimer>
#include <QWheelEvent>

#include "core/base/configuration.h"
#include "core/graphics/display_list.h"

namespace rg4gui {

namespace gw = rg4::gw;

namespace {

// Until the configuration's values are in place: pan step 0.1, zoom step 1.2.
double PanFactor() {
  const double f = rg4::Config().PanFactor;
  return f > 0 ? f : 0.1;
}

double ZoomFactor() {
  const double f = rg4::Config().ZoomFactor;
  return f > 0 ? f : 1.2;
}

QColor Background() {
  return RgbNumberColor(rg4::Config().BackgroundColor);
}

}  // namespace

GraphicsCanvas::GraphicsCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName("GraphicsCanvas");
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
  band_ = new QRubberBand(QRubberBand::Rectangle, this);
}

void GraphicsCanvas::Restart() {
  const QSize area = size().expandedTo(QSize(1, 1));
  if (picture_.size() != area) picture_ = QImage(area, QImage::Format_RGB32);
  picture_.fill(Background());
  next_ = 0;
  complete_ = false;
  // The picture follows the window: the mapping's screen area is fitted into it.
  DisplayReplay::Options options;
  options.fit = FitScreenArea(area.width(), area.height());
  replay_.Begin(options);
  setCursor(Qt::WaitCursor);
  update();
}

void GraphicsCanvas::ReplaySlice(std::size_t count) {
  const auto& list = rg4::TheDisplayList();
  if (next_ > list.Size()) {
    // The list was emptied without a repaint request: start over.
    Restart();
  }
  if (!complete_) {
    QPainter painter(&picture_);
    const bool ok = replay_.Run(list, next_, next_ + count, painter);
    next_ = std::min(next_ + count, list.Size());
    if (!ok || next_ >= list.Size()) complete_ = true;
  }
  if (complete_) unsetCursor();
}

void GraphicsCanvas::FinishReplay() {
  Restart();
  while (!complete_) ReplaySlice(kSliceEntries);
  update();
}

void GraphicsCanvas::paintEvent(QPaintEvent*) {
  if (picture_.isNull() || picture_.size() != size().expandedTo(QSize(1, 1))) Restart();
  // Entries appended since the last complete replay are drawn on top.
  if (complete_ && next_ < rg4::TheDisplayList().Size()) complete_ = false;
  if (!complete_) ReplaySlice(kSliceEntries);
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
  if (!complete_ && !slicePending_) {
    // The next slice after the pending events: input stays live during a long replay.
    slicePending_ = true;
    QTimer::singleShot(0, this, [this] {
      slicePending_ = false;
      update();
    });
  }
}

void GraphicsCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Restart();
}

NavAction GraphicsCanvas::KeyAction(int key, bool keypad) {
  switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_F5:
      return NavAction::Reset;
    case Qt::Key_Left:
      return NavAction::Left;
    case Qt::Key_Right:
      return NavAction::Right;
    case Qt::Key_Up:
      return NavAction::Up;
    case Qt::Key_Down:
      return NavAction::Down;
    case Qt::Key_PageUp:
      return NavAction::PageUp;
    case Qt::Key_PageDown:
      return NavAction::PageDown;
    case Qt::Key_Plus:
      return NavAction::ZoomIn;
    case Qt::Key_Minus:
      return NavAction::ZoomOut;
    default:
      (void)keypad;
      return NavAction::None;
  }
}

void GraphicsCanvas::ApplyAction(NavAction action) {
  if (action == NavAction::Reset) {
    gw::ResetZoom();
    return;
  }
  SetZoom(ApplyNavigation(action, CurrentZoom(), PanFactor(), ZoomFactor()));
}

void GraphicsCanvas::ProcessKey(int key, bool keypad) {
  const NavAction action = KeyAction(key, keypad);
  if (action == NavAction::None) {
    // The picture follows at the next repaint.
    if (lastAction_ != NavAction::None) ApplyAction(lastAction_);
    return;
  }
  lastAction_ = action;
  ApplyAction(action);
  Restart();
}

void GraphicsCanvas::keyPressEvent(QKeyEvent* event) {
  ProcessKey(event->key(), event->modifiers() & Qt::KeypadModifier);
  event->accept();
}

void GraphicsCanvas::mousePressEvent(QMouseEvent* event) {
  const bool wasDoubleClick = doubleClick_;
  doubleClick_ = false;
  if (event->button() == Qt::RightButton) {
    gw::ResetZoom();
    Restart();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  if (wasDoubleClick) {
    gw::RestoreLimit();
    gw::ResetZoom();
    gw::ReSetWindow();
    Restart();
    return;
  }
  if (buttonDown_) return;
  buttonDown_ = true;
  bandStart_ = event->position().toPoint();
  band_->setGeometry(QRect(bandStart_, QSize()));
  band_->show();
}

void GraphicsCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!buttonDown_) return;
  band_->setGeometry(QRect(bandStart_, event->position().toPoint()).normalized());
}

void GraphicsCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (!buttonDown_ || event->button() != Qt::LeftButton) return;
  buttonDown_ = false;
  band_->hide();
  if (event->position().toPoint().x() == bandStart_.x() ||
      event->position().toPoint().y() == bandStart_.y())
    return;
  // The band in pixels of the screen area, whatever the window's size.
  const QPoint start = ToArea(bandStart_).toPoint();
  const QPoint end = ToArea(event->position()).toPoint();
  const ZoomRect z = gw::Window().equalScale
                         ? RubberBandZoomEqualScale(start.x(), start.y(), end.x(), end.y())
                         : RubberBandZoom(CurrentZoom(), start.x(), start.y(), end.x(), end.y(),
                                          gw::ScreenWidthPx() + 1, gw::ScreenHeightPx() + 1);
  SetZoom(z);
  Restart();
}

void GraphicsCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  // The double click arrives in place of the second button-down.
  doubleClick_ = true;
  mousePressEvent(event);
}

QPointF GraphicsCanvas::ToArea(QPointF p) const {
  return FitScreenArea(width(), height()).ToArea(p);
}

void GraphicsCanvas::wheelEvent(QWheelEvent* event) {
  // One step is 120 units of a wheel notch; fine-grained wheels add up to steps.
  wheelRest_ += event->angleDelta().y();
  const int steps = wheelRest_ / 120;
  wheelRest_ -= steps * 120;
  event->accept();
  if (steps == 0) return;
  const QPointF at = ToArea(event->position());
  ZoomRect z = CurrentZoom();
  for (int i = 0; i < std::abs(steps); ++i) {
    z = WheelZoom(z, at.x(), at.y(), steps > 0 ? ZoomFactor() : 1 / ZoomFactor());
    SetZoom(z);
  }
  Restart();
}

RAruvavar::RAruvavar(QWidget* parent) : QMainWindow(parent) {
  setObjectName("RAruvavar");
  setWindowTitle("ZediDuro");
  canvas_ = new GraphicsCanvas(this);
  setCentralWidget(canvas_);
  canvas_->setFocus();
}

void RAruvavar::ApplyWindowSetup() {
  const auto& c = rg4::Config();
  const int width = std::max(c.ScreenWidth, 100) + 1;
  const int height = std::max(c.ScreenHeight, 100) + 1;
  const int menu = menuBar()->sizeHint().height();
  resize(width, height + menu);
  move(0, 0);
  ApplyBackground();
}

void RAruvavar::ApplyBackground() {
  QPalette p = canvas_->palette();
  p.setColor(QPalette::Window, Background());
  canvas_->setPalette(p);
  canvas_->Restart();
}

}  // namespace rg4gui
