#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <functional>
#include <ostream>

#include "core/base/languages.h"
#include "core/platform.h"
#include "gui/qt_platform.h"

// Readable failure messages for Qt values.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QColor& c, std::ostream* os) {
  *os << c.name().toStdString();
}
QT_END_NAMESPACE

// Helpers of the window tests: driving modal dialogs that exec() waits for, and the Qt platform
// installed for one test.
namespace rg4gui::test {

// Hands each modal dialog that opens to the next step, in order. A step that does not close its
// dialog leaves it open; steps left over when the script ends count as a failure of the test.
class ModalScript {
 public:
  using Step = std::function<void(QWidget*)>;

  ModalScript() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(5);
  }
  ~ModalScript() { timer_.stop(); }

  ModalScript& Then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
  }
  std::size_t Pending() const { return steps_.size(); }

 private:
  void Poll() {
    if (steps_.empty()) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || (handled_ && handled_.data() == modal)) return;
    handled_ = modal;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step(modal);
  }

  QTimer timer_;
  std::deque<Step> steps_;
  QPointer<QWidget> handled_;
};

// Clicks the button of a message box with that role.
inline void Answer(QWidget* box, QMessageBox::StandardButton which) {
  auto* message = qobject_cast<QMessageBox*>(box);
  if (!message) return;
  message->button(which)->click();
}

// The widget's child of type T and name.
template <class T>
T* Child(QWidget* parent, const char* name) {
  return parent ? parent->findChild<T*>(name) : nullptr;
}

// The form's child of type T and name; a missing child fails the test (and gives null).
template <class T = QWidget>
T* Find(QWidget* form, const char* name) {
  T* w = form->findChild<T*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Waits until the window system shows the widget's window (painting needs it).
inline bool WaitExposed(QWidget* w, int timeoutMs = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (w->windowHandle() && w->windowHandle()->isExposed()) return true;
  }
  return false;
}

// Key and mouse input sent straight to a widget, as the window system would deliver it.
inline void KeyClick(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(w, &release);
}

inline void KeyClicks(QWidget* w, const QString& text) {
  for (const QChar c : text) KeyClick(w, c.unicode(), Qt::NoModifier, QString(c));
}

inline void Mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint pos) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
  QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

inline void MousePress(QWidget* w, Qt::MouseButton b, QPoint p) {
  Mouse(w, QEvent::MouseButtonPress, b, p);
}
inline void MouseRelease(QWidget* w, Qt::MouseButton b, QPoint p) {
  Mouse(w, QEvent::MouseButtonRelease, b, p);
}
inline void MouseMove(QWidget* w, QPoint p) {
  QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton,
                Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
inline void MouseClick(QWidget* w, Qt::MouseButton b, QPoint p) {
  MousePress(w, b, p);
  MouseRelease(w, b, p);
}
// Press, release, double click, release: the order the window system reports a double click.
inline void MouseDClick(QWidget* w, Qt::MouseButton b, QPoint p) {
  MouseClick(w, b, p);
  Mouse(w, QEvent::MouseButtonDblClick, b, p);
  MouseRelease(w, b, p);
}

// The Qt platform for the length of a test; the language tables start German.
class QtPlatformScope {
 public:
  QtPlatformScope() {
    rg4::ResetLanguageTables();
    rg4::SetPlatform(&platform_);
  }
  ~QtPlatformScope() {
    rg4::SetPlatform(nullptr);
    rg4::ResetLanguageTables();
  }
  QtPlatform& platform() { return platform_; }

 private:
  QtPlatform platform_;
};

}  // namespace rg4gui::test
