#include "core/config/settings_fields.h"

#include <cmath>
#include <numbers>

#include "core/base/help_numbers.h"
#include "core/base/shell_state.h"
#include "core/cad/cad_code.h"
#include "core/output/text_output.h"
#include "core/util/format.h"
#include "core/util/oem.h"

namespace rg4 {

namespace {

constexpr std::size_t Short = 32;
constexpr std::size_t Medium = 60;

using R = TransferRule;

template <class T>
std::function<FieldRef(Configuration&)> Member(T Configuration::*member) {
  return [member](Configuration& c) -> FieldRef { return &(c.*member); };
}

template <class T, std::size_t N>
std::function<FieldRef(Configuration&)> Element(std::array<T, N> Configuration::*member,
                                                std::size_t k) {
  return [member, k](Configuration& c) -> FieldRef { return &(c.*member)[k]; };
}

SettingsField Field(const char* control, TransferRule rule,
                    std::function<FieldRef(Configuration&)> field, std::size_t width = 0,
                    Correction correction = Correction::None) {
  SettingsField f;
  f.control = control;
  f.rule = rule;
  f.field = std::move(field);
  f.width = width;
  f.correction = correction;
  return f;
}

SettingsField Cell(const char* control, int row, int column, TransferRule rule,
                   std::function<FieldRef(Configuration&)> field, std::size_t width = 0) {
  SettingsField f = Field(control, rule, std::move(field), width);
  f.row = row;
  f.column = column;
  return f;
}

std::vector<SettingsField> BuildFields() {
  std::vector<SettingsField> t;
  auto add = [&t](SettingsField f) { t.push_back(std::move(f)); };

  // Directories.
  add(Field("Edit_dirdbf", R::T, Member(&Configuration::DbfDir)));
  add(Field("Edit_dirplt", R::T, Member(&Configuration::PltDir)));
  add(Field("Edit_dirtemp", R::T, Member(&Configuration::TempDir)));
  add(Field("Edit_dirdata", R::T, Member(&Configuration::DataDir), Medium));
  add(Field("Edit_dircad", R::T, Member(&Configuration::CadDir)));
  add(Field("Edit_direxe", R::T, Member(&Configuration::ProgramDir)));
  add(Field("Edit_diredi", R::T, Member(&Configuration::EdiDir)));
  SettingsField working =
      Field("Edit_dirworking", R::T, [](Configuration&) -> FieldRef { return &Shell().StartDir; });
  working.loadOnly = true;
  add(working);

  // Grafik.
  add(Field("RadioGroup_bildschirmgrafik", R::ItemTrue, Member(&Configuration::ColorGraphics)));
  add(Field("Edit_zoomfaktor", R::R, Member(&Configuration::ZoomFactor), 0, Correction::ZeroToOne));
  add(Field("Edit_panfaktor", R::R, Member(&Configuration::PanFactor)));
  // The border box shows the printout's border and sets it for screen, plot and printout.
  add(Field("CheckBox_umrandung", R::C, Member(&Configuration::PrintBorder)));
  SettingsField border =
      Field("CheckBox_umrandung", R::C, [](Configuration&) -> FieldRef { return &DrawBorder(); });
  border.storeOnly = true;
  add(border);
  add(Field("Edit_font", R::T, Member(&Configuration::GraphicsFont), Medium));
  add(Field("Label_hstyle", R::I, Member(&Configuration::GraphicsFontStyle)));
  add(Field("Edit_textbreitenfaktor", R::R, Member(&Configuration::GraphicsTextWidthFactor), 0,
            Correction::ZeroToOne));
  add(Field("Edit_texthoehenfaktor", R::R, Member(&Configuration::TextHeightFactor), 0,
            Correction::ZeroToOne));
  add(Field("SpinEdit_dialogfenster", R::S, Member(&Configuration::DialogScale), 0,
            Correction::ZeroToHundred));
  add(Field("SpinEdit_dialogelemente", R::S, Member(&Configuration::DialogElementScale), 0,
            Correction::ZeroToHundred));
  add(Field("CheckBox_3dxyz", R::C, Member(&Configuration::Edit3dView)));
  add(Field("Edit_3dx", R::Degrees, Element(&Configuration::View3dAngles, 0)));
  add(Field("Edit_3dy", R::Degrees, Element(&Configuration::View3dAngles, 1)));
  add(Field("Edit_3dz", R::Degrees, Element(&Configuration::View3dAngles, 2)));
  add(Field("CheckBox_zeichfusszeile", R::N, Member(&Configuration::TitleFooter)));

  // CAD: the layer grid shows layer 5 on its first row and layer 1 on its last.
  add(Field("Edit_cadfont", R::T, Member(&Configuration::CadFont), Short));
  add(Field("Edit_cadtextbreite", R::R, Member(&Configuration::CadTextWidthFactor)));
  add(Field("Edit_cadtextwinkel", R::R, Member(&Configuration::CadTextAngle)));
  add(Field("SpinEdit_dxfdec", R::S, Member(&Configuration::CadDecimals)));
  add(Field("radiogroupcadtexttyp", R::X1, Member(&Configuration::CadTextMode)));
  for (int row = 1; row <= 5; ++row) {
    const std::size_t layer = static_cast<std::size_t>(6 - row);
    add(Cell("StringGrid_layer", row, 1, R::T, Element(&Configuration::LayerName, layer), Short));
    add(Cell("StringGrid_layer", row, 2, R::I, Element(&Configuration::LayerColor, layer)));
    add(Cell("StringGrid_layer", row, 3, R::I, Element(&Configuration::LayerLineWidth, layer)));
  }
  add(Field("CheckBox_layermonochrom", R::C, Member(&Configuration::LayerMonochrome)));
  add(Field("CheckBox_diagrammgrenzen", R::C, Member(&Configuration::AskDiagramLimits)));

  // Farbe: row r holds colour layer r + 15.
  for (int row = 1; row <= 16; ++row) {
    const std::size_t k = static_cast<std::size_t>(row - 1);
    add(Cell("StringGrid_color", row, 1, R::I, Element(&Configuration::ColorLayer, k)));
    add(Cell("StringGrid_color", row, 2, R::I, Element(&Configuration::ColorLineWidth, k)));
  }

  // Drucker.
  add(Field("Edit_printxorigin", R::I, Member(&Configuration::PrintOriginX)));
  add(Field("Edit_printyorigin", R::I, Member(&Configuration::PrintOriginY)));
  add(Field("Edit_printscale", R::R, Member(&Configuration::PrintScaleX)));
  add(Field("Edit_printscaley", R::R, Member(&Configuration::PrintScaleY)));
  add(Field("RadioGroup_printmono", R::X1, Member(&Configuration::PrintColorMode)));
  add(Field("RadioGroup_orientation", R::X1, Member(&Configuration::PrintOrientation)));
  add(Field("CheckBox_printerDialogbox", R::C, Member(&Configuration::PrintDialog)));
  add(Field("RadioGroup_lpt", R::X1, Member(&Configuration::PrinterPort)));
  // The ports are print queues here; each names its queue.
  for (std::size_t port = 0; port < 4; ++port) {
    static const char* const kQueues[] = {"ComboBox_lptqueue1", "ComboBox_lptqueue2",
                                          "ComboBox_lptqueue3", "ComboBox_lptqueue4"};
    add(Field(kQueues[port], R::T, Element(&Configuration::PrinterQueues, port)));
  }

  // Ausdruck.
  add(Field("RadioGroup_trenn", R::X1, Member(&Configuration::SeparatorMode)));
  add(Field("RadioGroup_date", R::X1, Member(&Configuration::DateFormat)));
  add(Field("RadioGroup_ausgrad", R::X1, Member(&Configuration::AngleFormat)));
  add(Field("RadioGroup_ff", R::X1, Member(&Configuration::PrintHeaderMode)));
  add(Field("Label_courier", R::T, Member(&Configuration::PrintFontName), Medium));
  add(Field("Label_couriersize", R::I, Member(&Configuration::PrintFontSize)));
  add(Field("Label_courierstyle", R::I, Member(&Configuration::PrintFontStyle)));
  add(Field("SpinEdit_spacelines", R::S, Member(&Configuration::HeaderSpaceLines)));
  add(Field("SpinEdit_linesperpage", R::S, Member(&Configuration::LinesPerPage)));
  add(Field("ComboBox_ausdruckdefault", R::Device, Member(&Configuration::TextDevice)));
  add(Field("CheckBox_ausdruckshowdialog", R::C, Member(&Configuration::TextDeviceDialog)));
  add(Field("Edit_left", R::I, Element(&Configuration::TextWindow, 0)));
  add(Field("Edit_top", R::I, Element(&Configuration::TextWindow, 1)));
  add(Field("Edit_width", R::I, Element(&Configuration::TextWindow, 2)));
  add(Field("Edit_height", R::I, Element(&Configuration::TextWindow, 3)));

  // Einstellungen.
  add(Field("RadioGroup_punktkomma", R::X1, Member(&Configuration::DecimalSeparator)));
  add(Field("RadioGroup_ExcelDot", R::X1, Member(&Configuration::SpreadsheetDecimalSeparator)));
  add(Field("RadioGroup_chars", R::X0, Member(&Configuration::PlainSpecialChars)));
  add(Field("SpinEdit_dezimalstellen", R::S, Member(&Configuration::Decimals)));
  add(Field("ComboBox_unit", R::X0, Member(&Configuration::UnitSystem)));
  add(Field("RadioGroup_hilfegrad", R::X0, Member(&Configuration::HelpLevel)));
  add(Field("CheckBox_archivmode", R::C, Member(&Configuration::ArchiveMode)));
  add(Field("CheckBox_aktuellfile", R::N, Member(&Configuration::SaveCurrentFile)));
  add(Field("RadioGroup_ergebnisgrafik", R::X0, Member(&Configuration::ResultGraphic)));

  // Extern.
  for (int line = 1; line <= 5; ++line) {
    add(Cell("ListBox_vadirar", line, 0, R::T,
             Element(&Configuration::PlotCommandLines, static_cast<std::size_t>(line - 1))));
  }
  add(Field("Edit_externhtml", R::T, Member(&Configuration::HtmlBrowser), Medium));
  add(Field("Edit_externtxt", R::T, Member(&Configuration::TextProgram), Medium));

  // Zeichnung.
  add(Field("CheckBox_zeichfilename", R::N, Member(&Configuration::TitleFileName)));
  add(Field("CheckBox_zeichdatum", R::N, Member(&Configuration::TitleDate)));
  add(Field("CheckBox_zeichlogo", R::N, Member(&Configuration::TitleLogo)));
  add(Field("CheckBox_zeichnungskopf", R::N, Member(&Configuration::TitleHeader)));
  add(Field("RadioGroup_index", R::X0, Member(&Configuration::DrawingIndexStyle)));
  add(Field("Edit_freigabefeld", R::OemText, Member(&Configuration::ReleaseFieldText)));
  add(Field("Edit_massfaktorconfig", R::R, Member(&Configuration::DimensionSizeFactor), 0,
            Correction::BelowHundredthToOne));
  return t;
}

// Numbers are shown with the neutral precision: a coarser display precision would otherwise
// round a setting the user never touched when the dialog is confirmed.
std::string RealText(double x) {
  Configuration& c = Config();
  const int decimals = c.Decimals;
  c.Decimals = 3;
  std::string t = FormatNumber(x);
  // Values finer than the display (a pan step of 0.0125) keep their digits.
  if (ParseReal(t) != x) {
    t = FormatNumberDecimals(x, 7);
    while (t.size() > 1 && t.back() == '0') t.pop_back();
    if (t.back() == '.' || t.back() == ',') t.pop_back();
  }
  c.Decimals = decimals;
  return t;
}

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang before 17).
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

int AsInt(const FieldRef& ref) {
  return std::visit(Overloaded{[](int* v) { return *v; }, [](double* v) { return int(*v); },
                               [](bool* v) { return *v ? 1 : 0; }, [](std::string*) { return 0; }},
                    ref);
}

void SetInt(const FieldRef& ref, int x) {
  std::visit(Overloaded{[x](int* v) { *v = x; }, [x](double* v) { *v = x; },
                        [x](bool* v) { *v = x != 0; }, [](std::string*) {}},
             ref);
}

double AsReal(const FieldRef& ref) {
  if (auto* v = std::get_if<double*>(&ref)) return **v;
  return AsInt(ref);
}

void SetReal(const FieldRef& ref, double x) {
  if (auto* v = std::get_if<double*>(&ref)) {
    **v = x;
  } else {
    SetInt(ref, static_cast<int>(std::lround(x)));
  }
}

std::string& AsText(const FieldRef& ref) {
  static std::string none;
  if (auto* v = std::get_if<std::string*>(&ref)) return **v;
  none.clear();
  return none;
}

}  // namespace

const std::vector<SettingsField>& SettingsFields() {
  static const std::vector<SettingsField> fields = BuildFields();
  return fields;
}

ControlValue LoadField(const SettingsField& f, Configuration& c) {
  const FieldRef ref = f.field(c);
  ControlValue v;
  switch (f.rule) {
    case R::T:
      v.text = AsText(ref);
      break;
    case R::OemText:
      // The field is edited, so it shows the text itself: never the plain replacements of
      // PlainSpecialChars, which would be stored back in place of the special characters.
      v.text = Cp850ToUtf8(AsText(ref));
      break;
    case R::R:
      v.text = RealText(AsReal(ref));
      break;
    case R::Degrees: {
      // Stored in radians with seven decimals: -15 degrees come back as -15.0000007. Where a
      // degree value to a ten-thousandth stands for the stored radians within their seven
      // decimals, it is shown as typed; any other value keeps every digit.
      const double radians = AsReal(ref);
      const double degrees = radians * 180 / std::numbers::pi;
      const double typed = std::round(degrees * 1e4) / 1e4;
      const bool same = std::fabs(typed * std::numbers::pi / 180 - radians) < 5e-8;
      v.text = RealText(same ? typed : degrees);
      break;
    }
    case R::I:
      v.text = std::to_string(AsInt(ref));
      break;
    case R::X1:
      v.number = AsInt(ref) - 1;
      break;
    case R::X0:
    case R::S:
      v.number = AsInt(ref);
      break;
    case R::ItemTrue:
      v.number = AsInt(ref) != 0 ? 0 : 1;
      break;
    case R::C:
      v.ticked = AsInt(ref) != 0;
      break;
    case R::N:
      v.ticked = AsInt(ref) == 0;
      break;
    case R::Device: {
      const int device = AsInt(ref);
      if (device >= 1 && device <= DeviceLabelCount)
        v.text = OemToDisplay(DeviceLabels()[device - 1]);
      break;
    }
  }
  return v;
}

void StoreField(const SettingsField& f, const ControlValue& v, Configuration& c) {
  if (f.loadOnly) return;
  const FieldRef ref = f.field(c);
  switch (f.rule) {
    case R::T: {
      std::string t = v.text;
      if (f.width > 0 && t.size() > f.width) t.resize(f.width);
      AsText(ref) = t;
      break;
    }
    case R::OemText:
      AsText(ref) = Utf8ToCp850(v.text);
      break;
    case R::R:
      SetReal(ref, ParseReal(v.text));
      break;
    case R::Degrees:
      SetReal(ref, ParseReal(v.text) * std::numbers::pi / 180);
      break;
    case R::I:
      SetInt(ref, ParseInt(v.text));
      break;
    case R::X1:
      SetInt(ref, v.number + 1);
      break;
    case R::X0:
    case R::S:
      SetInt(ref, v.number);
      break;
    case R::ItemTrue:
      SetInt(ref, v.number == 0 ? 1 : 0);
      break;
    case R::C:
      SetInt(ref, v.ticked ? 1 : 0);
      break;
    case R::N:
      SetInt(ref, v.ticked ? 0 : 1);
      break;
    case R::Device:
      for (int k = 0; k < DeviceLabelCount; ++k) {
        if (v.text == OemToDisplay(DeviceLabels()[k])) SetInt(ref, k + 1);
      }
      break;
  }
  switch (f.correction) {
    case Correction::None:
      break;
    case Correction::ZeroToOne:
      if (AsReal(ref) == 0) SetReal(ref, 1);
      break;
    case Correction::ZeroToHundred:
      if (AsReal(ref) == 0) SetReal(ref, 100);
      break;
    case Correction::BelowHundredthToOne:
      if (AsReal(ref) < 0.01) SetReal(ref, 1);
      break;
  }
}

const std::vector<SpinRange>& SpinRanges() {
  static const std::vector<SpinRange> ranges = {
      {"SpinEdit_linesperpage", 1, 999, 3},   {"SpinEdit_spacelines", 0, 30, 2},
      {"SpinEdit_dialogfenster", 30, 300, 3}, {"SpinEdit_dialogelemente", 30, 300, 3},
      {"SpinEdit_dxfdec", 3, 16, 2},          {"SpinEdit_dezimalstellen", 3, 6, 1},
  };
  return ranges;
}

const std::vector<DefaultButton>& DefaultButtons() {
  static const std::vector<DefaultButton> buttons = {
      {"Button_zoom", {{{"Edit_zoomfaktor"}, "1.02"}}},
      {"Button_pan", {{{"Edit_panfaktor"}, "0.02"}}},
      {"Button_textbreitenfaktor", {{{"Edit_textbreitenfaktor"}, "0.8"}}},
      {"Button_texthoehenfaktor", {{{"Edit_texthoehenfaktor"}, "1"}}},
      {"Button_cadtextbreite", {{{"Edit_cadtextbreite"}, "1"}}},
      {"Button_cadtextwinkel", {{{"Edit_cadtextwinkel"}, "0"}}},
      {"Button_dxfdec", {{{"SpinEdit_dxfdec"}, "6"}}},
      {"Button_printxorigin", {{{"Edit_printxorigin"}, "0"}}},
      {"Button_printyorigin", {{{"Edit_printyorigin"}, "0"}}},
      {"Button_printscalex1", {{{"Edit_printscale"}, "1.0"}}},
      {"Button_freigabefeld", {{{"Edit_freigabefeld"}, "Frei"}}},
      {"Button_massfaktorconfig", {{{"Edit_massfaktorconfig"}, "1.0"}}},
      {"Button_layer5",
       {{{"StringGrid_layer", 1, 1}, "5"},
        {{"StringGrid_layer", 1, 2}, "1"},
        {{"StringGrid_layer", 1, 3}, "3"}}},
      {"Button_layer4",
       {{{"StringGrid_layer", 2, 1}, "4"},
        {{"StringGrid_layer", 2, 2}, "3"},
        {{"StringGrid_layer", 2, 3}, "2"}}},
      {"Button_layer3",
       {{{"StringGrid_layer", 3, 1}, "3"},
        {{"StringGrid_layer", 3, 2}, "2"},
        {{"StringGrid_layer", 3, 3}, "1"}}},
      {"Button_layer2",
       {{{"StringGrid_layer", 4, 1}, "2"},
        {{"StringGrid_layer", 4, 2}, "2"},
        {{"StringGrid_layer", 4, 3}, "1"}}},
      {"Button_layer1",
       {{{"StringGrid_layer", 5, 1}, "1"},
        {{"StringGrid_layer", 5, 2}, "2"},
        {{"StringGrid_layer", 5, 3}, "1"}}},
  };
  return buttons;
}

const std::vector<HelpBinding>& SettingsHelpButtons() {
  static const std::vector<HelpBinding> buttons = {
      {"Button_grafikhilfe", help::SettingsGraphics},  {"Button_helpprint", help::SettingsPrinter},
      {"Button_helpausdruck", help::SettingsPrintout}, {"Button_layerhilfe", help::SettingsLayers},
      {"Button_helpcad", help::SettingsCad},           {"Button_colorhilfe", help::SettingsColours},
      {"Button_workingDir", help::HintWorkingDir},
  };
  return buttons;
}

const std::vector<HelpBinding>& SettingsHints() {
  static const std::vector<HelpBinding> hints = {
      {"Label_dircad", help::HintCadDir},
      {"Label_dirdbf", help::HintDbfDir},
      {"Label_dirtemp", help::HintTempDir},
      {"Label_dirplt", help::HintPltDir},
      {"Label_diredi", help::HintEditorDir},
      {"Label_direxe", help::HintProgramDir},
      {"Label_dirworking", help::HintWorkingDir},
      {"Label_dirdata", help::HintDataDir},
      {"RadioGroup_bildschirmgrafik", help::HintScreenGraphic},
      {"GroupBox_aufloesung", help::HintResolution},
      {"Label_zoomfaktor", help::HintZoom},
      {"Label_panfaktor", help::HintPan},
      {"Label_textbreitenfaktor", help::HintTextFactor},
      {"Label_texthoehenfaktor", help::HintTextFactor},
      {"Label_dialogfenster", help::HintDialogScale},
      {"Label_dialogelemente", help::HintDialogScale},
      {"Label_cadfont", help::HintCadFont},
      {"Label_cadtextbreite", help::HintTextFactor},
      {"Label_cadtextwinkel", help::HintCadTextAngle},
      {"CheckBox_diagrammgrenzen", help::HintDiagramLimits},
      {"Label_dxfdec", help::HintDxfDecimals},
      {"CheckBox_layermonochrom", help::HintLayerMonochrome},
      {"RadioGroup_punktkomma", help::HintDecimalSeparator},
      {"RadioGroup_hilfegrad", help::HintHelpLevel},
      {"Label_dezimalstellen", help::HintDecimals},
      {"CheckBox_archivmode", help::HintArchiveMode},
      {"CheckBox_aktuellfile", help::HintCurrentFile},
  };
  return hints;
}

const std::vector<HelpBinding>& SettingsAlwaysHints() {
  static const std::vector<HelpBinding> hints = {
      {"RadioGroup_ergebnisgrafik", help::HintResultGraphic},
      {"Label_externtxt", help::HintTextProgram},
  };
  return hints;
}

}  // namespace rg4
