#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace rg4gui {

// A captioned group of radio buttons whose selection is an item index, as the forms' radio
// groups are. Items are named name + "_item" + index.
class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items);
  int ItemIndex() const;
  // An index without an item clears the selection.
  void SetItemIndex(int index);

 signals:
  void Clicked(int index);

 private:
  QButtonGroup* group_ = nullptr;
};

}  // namespace rg4gui
