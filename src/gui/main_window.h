#pragma once

#include <QString>
#include <array>
#include <functional>

#include "core/app/demo.h"
#include "gui/graphics_window.h"

class QAction;
class QMenu;

namespace rg4gui {

// The main window: the graphics window with the program's menu. Every menu item runs one
// command of the core and then refreshes the caption, the recent-file items and the picture.
class Thh : public RAruvavar {
  Q_OBJECT

 public:
  explicit Thh(QWidget* parent = nullptr);
  ~Thh() override;

  // Every caption that comes from the language's menu texts.
  void ApplyMenuCaptions();
  // Window caption by the caption rule, arrow cursor, recent-file items.
  void UpdateCaption();
  void UpdateRecentFileItems();

  // Looks an item up by its name ("mi_fileOpen"); nullptr when there is none.
  QAction* Item(const QString& name) const;
  QMenu* Menu(const QString& name) const;
  // The commands of the self-running demo: the menu items it walks through.
  rg4::DemoCommands DemoCommands();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QMenu* AddMenu(const char* name);
  QAction* AddItem(QMenu* menu, const char* name, std::function<void()> command);
  void BuildFileMenu();
  void BuildEditMenu();
  void BuildViewMenus();
  void BuildHelpMenu();
  // Runs a command and refreshes the window afterwards.
  void Run(const std::function<void()>& command);

  std::array<QAction*, 4> recentItems_{};
  QAction* recentSeparator_ = nullptr;
};

}  // namespace rg4gui
