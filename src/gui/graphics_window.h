#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <cstddef>

#include "gui/display_replay.h"
#include "gui/view_navigation.h"

class QRubberBand;

namespace rg4gui {

// The drawing surface: it paints what the display list says. The replay runs in slices of
// kSliceEntries entries into a picture kept between paints; between two slices the window
// handles its pending events, so a very long list never freezes it. Keys and the mouse zoom and
// pan the view.
class GraphicsCanvas : public QWidget {
  Q_OBJECT

 public:
  static constexpr std::size_t kSliceEntries = 50000;

  explicit GraphicsCanvas(QWidget* parent = nullptr);

  // The list or the mapping changed: the picture is replayed from the first entry.
  void Restart();
  // Replays the whole list at once (printing, tests).
  void FinishReplay();
  bool ReplayComplete() const { return complete_; }
  std::size_t ReplayedEntries() const { return next_; }
  // The picture as far as it is replayed.
  const QImage& Picture() const { return picture_; }

  // The key action of the key (Qt key code, keypad flag); NavAction::None for other keys.
  static NavAction KeyAction(int key, bool keypad);
  // processKey: a listed key remembers its action, asks for a repaint and applies the action;
  // any other key repeats the remembered action without asking for a repaint.
  void ProcessKey(int key, bool keypad);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // The screen-area pixel under a window position.
  QPointF ToArea(QPointF p) const;
  void ReplaySlice(std::size_t count);
  void ApplyAction(NavAction action);

  QImage picture_;
  DisplayReplay replay_;
  std::size_t next_ = 0;
  bool complete_ = false;
  bool slicePending_ = false;
  NavAction lastAction_ = NavAction::None;
  bool buttonDown_ = false;
  bool doubleClick_ = false;
  QPoint bandStart_;
  QRubberBand* band_ = nullptr;
  int wheelRest_ = 0;  // wheel movement below one step, kept for the next event
};

// The graphics window: a main window whose client area is the drawing surface.
class RAruvavar : public QMainWindow {
  Q_OBJECT

 public:
  explicit RAruvavar(QWidget* parent = nullptr);
  GraphicsCanvas* Canvas() const { return canvas_; }
  // Client area of ScreenWidth + 1 × ScreenHeight + 1 at the screen's top left corner, in the
  // configured background colour.
  void ApplyWindowSetup();
  // Background colour from the configuration, and a full repaint.
  void ApplyBackground();

 private:
  GraphicsCanvas* canvas_ = nullptr;
};

}  // namespace rg4gui
