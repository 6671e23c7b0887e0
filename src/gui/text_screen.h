#pragma once

#include <QDialog>

namespace rg4gui {

// The plain text screen: TextLines 1..lineCount (22 unless a longer text needs more) in a
// fixed-pitch memo and an OK button.
class TShowScreen : public QDialog {
  Q_OBJECT

 public:
  static constexpr int StandardLineCount = 22;
  explicit TShowScreen(int lineCount = StandardLineCount, QWidget* parent = nullptr);
};

}  // namespace rg4gui
