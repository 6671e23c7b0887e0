#include "gui/dialogs/TForm_rg4abm1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/base/identity.h"
#include "core/base/languages.h"
#include "core/dialogs/dimension_fields.h"
#include "gui/generic_forms.h"
#include "gui/qt_text.h"

namespace rg4gui {

namespace {

QString Caption(int sealingType) {
  const auto& names = rg4::AppTexts().SealingKindNames;
  const int k = sealingType >= 0 && sealingType < 3 ? sealingType : 0;
  return OemQ(std::string(rg4::ProgramId) + " " + names[k]);
}

}  // namespace

TForm_rg4abm1::TForm_rg4abm1(QWidget* parent) : DimensionForm(parent) {
  setObjectName("TForm_rg4abm1");
  fields_ = rg4::OpenDimensionFields(rg4::Design());
  const bool outer = rg4::GrooveInShaftGroup(fields_.sealingType);
  const auto& t = rg4::AppTexts();
  setWindowTitle(Caption(fields_.sealingType));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Widgets are made in the order they show, so Tab runs from the top part to the bottom one.
  auto buildHousing = [&] {
    housing_ = new QGroupBox(OemQ(t.TxtCylinder), this);
    housing_->setObjectName("GroupBox_zyl");
    QGridLayout* h = NewGroup(housing_);
    AddRow(h, "d4", "d4", "", t.TxtBoreDiameter + " d4", 4220);
    AddButton(h, "d4", 5, "Button_d4", "<");
    AddRow(h, "d3z", "d3", "z", t.TxtGrooveDiameter + " d3", 4230);
    AddButton(h, "d3z", 5, "Button_d3z", "<");
    AddRow(h, "b1z", "b1", "z", t.TxtGrooveWidth + " b1", 4240);
    AddButton(h, "b1z", 8, "Button_b1z", "<");
    AddRow(h, "r1z", "r1", "z", t.TxtGrooveRadius + " r1", 4250);
    AddButton(h, "r1z", 8, "Button_r1z", "<");
  };
  auto buildShaft = [&] {
    shaft_ = new QGroupBox(OemQ(outer ? t.TxtPiston : t.TxtShaft), this);
    shaft_->setObjectName("GroupBox_welle");
    QGridLayout* s = NewGroup(shaft_);
    AddRow(s, "d5", "d5", "", t.TxtShaftDiameter + " d5", 4210);
    AddButton(s, "d5", 5, "Button_d5", "<");
    AddRow(s, "d3", "d3", "", t.TxtGrooveDiameter + " d3", 4230);
    AddButton(s, "d3", 5, "Button_d3", "<");
    AddRow(s, "b1", "b1", "", t.TxtGrooveWidth + " b1", 4240);
    AddButton(s, "b1", 8, "Button_b1", "<");
    AddRow(s, "r1", "r1", "", t.TxtGrooveRadius + " r1", 4250);
    AddButton(s, "r1", 8, "Button_r1", "<");
  };
  if (outer) {
    buildHousing();
    buildShaft();
  } else {
    buildShaft();
    buildHousing();
  }

  // The part without the groove comes first; the groove rows show in the part that has it.
  layout->addWidget(outer ? housing_ : shaft_);
  layout->addWidget(outer ? shaft_ : housing_);
  for (const char* row : {"d3", "b1", "r1"}) {
    SetRowVisible(row, outer);
    SetRowVisible(std::string(row) + "z", !outer);
  }
  AddORingGroup(layout, false);
  AddFooter(layout, 4100);
  Show();
  PlaceDialog(this);
  (outer ? rows_["d4"] : rows_["d5"]).nom->setFocus();
}

TForm_rg4abm1a::TForm_rg4abm1a(QWidget* parent) : DimensionForm(parent) {
  setObjectName("TForm_rg4abm1a");
  fields_ = rg4::OpenDimensionFields(rg4::Design());
  const auto& t = rg4::AppTexts();
  setWindowTitle(Caption(fields_.sealingType));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* housing = new QGroupBox(OemQ(t.TxtHousing), this);
  housing->setObjectName("GroupBox_gehaeuse");
  QGridLayout* h = NewGroup(housing);
  AddRow(h, "d7", "d7", "", t.TxtGrooveOutsideDiameter + " d7", 4150);
  AddButton(h, "d7", 5, "Button_d7", "<");
  AddRow(h, "d8", "d8", "", t.TxtGrooveInsideDiameter + " d8", 4160);
  AddButton(h, "d8", 5, "Button_d8", "<");
  AddRow(h, "h", "h1", "", t.TxtGrooveDepth + " h", 4170);
  AddButton(h, "h", 2, "Button_h1", "<");
  AddButton(h, "h", 8, "Button_h1tol", "<");
  AddRow(h, "r1", "r1", "", t.TxtGrooveRadius + " r1", 4180);
  AddButton(h, "r1", 2, "Button_r1", "<");
  AddButton(h, "r1", 8, "Button_r1tol", "<");
  layout->addWidget(housing);
  AddORingGroup(layout, true);
  AddFooter(layout, 4000);
  Show();
  PlaceDialog(this);
  rows_["d7"].nom->setFocus();
}

}  // namespace rg4gui
