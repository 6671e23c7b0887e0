#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>

#include "gui_test_support.h"

namespace rg4gui {
namespace {

QProgressDialog* OpenProgress() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "ProgressDialog_reading") return qobject_cast<QProgressDialog*>(w);
  return nullptr;
}

TEST(Progress, ALongRunGetsAWindowThatClosesAtTheEndOrStopsIt) {
  test::QtPlatformScope scope;
  auto& platform = scope.platform();
  EXPECT_TRUE(platform.ShowProgress("Lese", 0, 400));
  EXPECT_TRUE(platform.ShowProgress("Lese", 200, 400));
  QProgressDialog* progress = OpenProgress();
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->maximum(), 400);
  EXPECT_EQ(progress->value(), 200);
  EXPECT_EQ(progress->labelText(), "Lese");

  progress->cancel();  // the user's stop
  EXPECT_FALSE(platform.ShowProgress("Lese", 201, 400));
  EXPECT_TRUE(platform.ShowProgress("Lese", 400, 400));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenProgress(), nullptr);
}

}  // namespace
}  // namespace rg4gui
