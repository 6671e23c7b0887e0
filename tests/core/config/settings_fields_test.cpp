#include "core/config/settings_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>

#include "config_test_support.h"
#include "core/base/help_numbers.h"
#include "core/cad/cad_code.h"
#include "core/config/config_layout.h"
#include "core/config/settings_controls.h"

namespace rg4 {
namespace {

const SettingsField& FieldOf(const std::string& control, int row = 0, int column = 0) {
  for (const auto& f : SettingsFields())
    if (f.control == control && f.row == row && f.column == column && !f.storeOnly) return f;
  ADD_FAILURE() << "no field " << control << " " << row << "," << column;
  static const SettingsField none;
  return none;
}

ControlValue Text(std::string t) {
  ControlValue v;
  v.text = std::move(t);
  return v;
}
ControlValue Number(int n) {
  ControlValue v;
  v.number = n;
  return v;
}
ControlValue Ticked(bool t) {
  ControlValue v;
  v.ticked = t;
  return v;
}

// One control of each kind: what it shows for a setting, and what it stores for a control value
// (after the correction of its rule).
struct TransferCase {
  const char* control;
  int row, column;
  std::function<void(Configuration&)> set;  // the setting before loading
  ControlValue shown;
  ControlValue entered;
  std::function<bool(const Configuration&)> stored;
};

TEST(SettingsFields, EachRuleLoadsAndStoresItsSetting) {
  const TransferCase cases[] = {
      // T, cut to the field's width where it has one.
      {"Edit_dirdbf", 0, 0, [](Configuration& c) { c.DbfDir = "/tabellen/"; }, Text("/tabellen/"),
       Text("/neu/"), [](const Configuration& c) { return c.DbfDir == "/neu/"; }},
      {"Edit_dirdata", 0, 0, [](Configuration& c) { c.DataDir = "/d/"; }, Text("/d/"),
       Text(std::string(70, 'a')),
       [](const Configuration& c) { return c.DataDir == std::string(60, 'a'); }},
      {"Edit_cadfont", 0, 0, [](Configuration& c) { c.CadFont = "ISO"; }, Text("ISO"),
       Text(std::string(40, 'f')),
       [](const Configuration& c) { return c.CadFont == std::string(32, 'f'); }},
      // R with the point or the user's comma.
      {"Edit_panfaktor", 0, 0, [](Configuration& c) { c.PanFactor = 0.03; }, Text("0.03"),
       Text("0,05"), [](const Configuration& c) { return c.PanFactor == 0.05; }},
      {"Edit_zoomfaktor", 0, 0, [](Configuration& c) { c.DecimalSeparator = 2; }, Text("1,02"),
       Text("1.1"), [](const Configuration& c) { return c.ZoomFactor == 1.1; }},
      // A coarse display precision must not round a setting nobody touched.
      {"Edit_zoomfaktor", 0, 0, [](Configuration& c) { c.Decimals = 1; }, Text("1.02"),
       Text("1.02"), [](const Configuration& c) { return c.ZoomFactor == 1.02; }},
      // I: unreadable numbers store 0.
      {"Edit_printxorigin", 0, 0, [](Configuration& c) { c.PrintOriginX = -5; }, Text("-5"),
       Text("abc"), [](const Configuration& c) { return c.PrintOriginX == 0; }},
      {"Label_couriersize", 0, 0, [](Configuration& c) { c.PrintFontSize = 9; }, Text("9"),
       Text("12"), [](const Configuration& c) { return c.PrintFontSize == 12; }},
      // X1 and X0.
      {"RadioGroup_lpt", 0, 0, [](Configuration& c) { c.PrinterPort = 3; }, Number(2), Number(0),
       [](const Configuration& c) { return c.PrinterPort == 1; }},
      {"RadioGroup_hilfegrad", 0, 0, [](Configuration& c) { c.HelpLevel = 2; }, Number(2),
       Number(0), [](const Configuration& c) { return c.HelpLevel == 0; }},
      {"ComboBox_unit", 0, 0, [](Configuration& c) { c.UnitSystem = 1; }, Number(1), Number(4),
       [](const Configuration& c) { return c.UnitSystem == 4; }},
      // Item 0 of the screen graphics group is colour.
      {"RadioGroup_bildschirmgrafik", 0, 0, [](Configuration& c) { c.ColorGraphics = false; },
       Number(1), Number(0), [](const Configuration& c) { return c.ColorGraphics; }},
      // C and N.
      {"CheckBox_archivmode", 0, 0, [](Configuration& c) { c.ArchiveMode = true; }, Ticked(true),
       Ticked(false), [](const Configuration& c) { return !c.ArchiveMode; }},
      {"CheckBox_zeichnungskopf", 0, 0, [](Configuration& c) { c.TitleHeader = false; },
       Ticked(true), Ticked(false), [](const Configuration& c) { return c.TitleHeader; }},
      {"CheckBox_aktuellfile", 0, 0, [](Configuration& c) { c.SaveCurrentFile = true; },
       Ticked(false), Ticked(true), [](const Configuration& c) { return !c.SaveCurrentFile; }},
      // S.
      {"SpinEdit_linesperpage", 0, 0, [](Configuration& c) { c.LinesPerPage = 72; }, Number(72),
       Number(60), [](const Configuration& c) { return c.LinesPerPage == 60; }},
      // Angles in degrees, stored in radians.
      {"Edit_3dy", 0, 0, [](Configuration& c) { c.View3dAngles[1] = std::numbers::pi / 2; },
       Text("90"), Text("45"),
       [](const Configuration& c) {
         return std::fabs(c.View3dAngles[1] - std::numbers::pi / 4) < 1e-12;
       }},
      // The release field is an OEM text.
      {"Edit_freigabefeld", 0, 0, [](Configuration& c) { c.ReleaseFieldText = "\x84nderung"; },
       Text("änderung"), Text("Größe"),
       [](const Configuration& c) {
         return c.ReleaseFieldText ==
                "Gr\x94\xE1"
                "e";
       }},
      // The output-format box: a device label, or the old device.
      {"ComboBox_ausdruckdefault", 0, 0, [](Configuration& c) { c.TextDevice = 3; }, Text("Datei"),
       Text("HTML Datei"), [](const Configuration& c) { return c.TextDevice == 7; }},
      {"ComboBox_ausdruckdefault", 0, 0, [](Configuration& c) { c.TextDevice = 3; }, Text("Datei"),
       Text("Drucker irgendwo"), [](const Configuration& c) { return c.TextDevice == 3; }},
      // Grids: row 1 of the layer grid is layer 5; row r of the colour grid is layer r + 15.
      {"StringGrid_layer", 1, 1, [](Configuration& c) { c.LayerName[5] = "Text"; }, Text("Text"),
       Text("Schrift"), [](const Configuration& c) { return c.LayerName[5] == "Schrift"; }},
      {"StringGrid_layer", 5, 3, [](Configuration& c) { c.LayerLineWidth[1] = 4; }, Text("4"),
       Text("2"), [](const Configuration& c) { return c.LayerLineWidth[1] == 2; }},
      {"StringGrid_color", 16, 1, [](Configuration& c) { c.ColorLayer[15] = 9; }, Text("9"),
       Text("11"), [](const Configuration& c) { return c.ColorLayer[15] == 11; }},
      {"StringGrid_color", 1, 2, [](Configuration& c) { c.ColorLineWidth[0] = 3; }, Text("3"),
       Text("1"), [](const Configuration& c) { return c.ColorLineWidth[0] == 1; }},
      {"ListBox_vadirar", 2, 0, [](Configuration& c) { c.PlotCommandLines[1] = "plot a"; },
       Text("plot a"), Text("plot b"),
       [](const Configuration& c) { return c.PlotCommandLines[1] == "plot b"; }},
      {"Edit_height", 0, 0, [](Configuration& c) { c.TextWindow[3] = 500; }, Text("500"),
       Text("420"), [](const Configuration& c) { return c.TextWindow[3] == 420; }},
      // Corrections.
      {"Edit_zoomfaktor", 0, 0, [](Configuration&) {}, Text("1.02"), Text(""),
       [](const Configuration& c) { return c.ZoomFactor == 1; }},
      {"Edit_panfaktor", 0, 0, [](Configuration&) {}, Text("0.02"), Text(""),
       [](const Configuration& c) { return c.PanFactor == 0; }},
      {"Edit_textbreitenfaktor", 0, 0, [](Configuration&) {}, Text("0.8"), Text("0"),
       [](const Configuration& c) { return c.GraphicsTextWidthFactor == 1; }},
      {"Edit_texthoehenfaktor", 0, 0, [](Configuration&) {}, Text("1"), Text("x"),
       [](const Configuration& c) { return c.TextHeightFactor == 1; }},
      {"SpinEdit_dialogfenster", 0, 0, [](Configuration&) {}, Number(102), Number(0),
       [](const Configuration& c) { return c.DialogScale == 100; }},
      {"SpinEdit_dialogelemente", 0, 0, [](Configuration&) {}, Number(100), Number(0),
       [](const Configuration& c) { return c.DialogElementScale == 100; }},
      {"Edit_massfaktorconfig", 0, 0, [](Configuration&) {}, Text("1"), Text("0.005"),
       [](const Configuration& c) { return c.DimensionSizeFactor == 1; }},
      {"Edit_massfaktorconfig", 0, 0, [](Configuration&) {}, Text("1"), Text("0.01"),
       [](const Configuration& c) { return c.DimensionSizeFactor == 0.01; }},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(std::string(t.control) + " " + std::to_string(t.row) + "," +
                 std::to_string(t.column));
    Configuration& c = Config();
    c = Configuration{};
    t.set(c);
    const SettingsField& f = FieldOf(t.control, t.row, t.column);
    EXPECT_EQ(LoadField(f, c), t.shown);
    StoreField(f, t.entered, c);
    EXPECT_TRUE(t.stored(c));
  }
}

// Two controls on one setting would make one of them lose its value.
TEST(SettingsFields, EveryControlHasASettingOfItsOwn) {
  Configuration c;
  std::set<const void*> fields;
  std::set<ControlKey> controls;
  for (const auto& f : SettingsFields()) {
    if (f.storeOnly) continue;
    const void* address = std::visit([](auto* p) -> const void* { return p; }, f.field(c));
    EXPECT_TRUE(fields.insert(address).second) << f.control << " shares its setting";
    EXPECT_TRUE(controls.insert({f.control, f.row, f.column}).second) << f.control << " twice";
  }
  EXPECT_EQ(controls.size(), 8u + 15 + 22 + 32 + 12 + 15 + 9 + 7 + 7);
}

TEST(SettingsControls, ConfirmingUnchangedControlsKeepsEverySetting) {
  Configuration filled = test::FilledConfiguration();
  for (int decimals : {3, 1, 6}) {
    SCOPED_TRACE(decimals);
    filled.Decimals = decimals;
    Config() = filled;
    Configuration c = filled;
    StoreControls(LoadControls(c), c, {});
    // Degrees are shown with seven decimals; their radians may move in the 10th place.
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(c.View3dAngles[k], filled.View3dAngles[k], 1e-8);
      c.View3dAngles[k] = filled.View3dAngles[k];
    }
    EXPECT_EQ(c, filled);
    Config() = c;
    const std::string after = ConfigurationText();
    Config() = filled;
    EXPECT_EQ(after, ConfigurationText());
  }
  DrawBorder() = false;
}

TEST(SettingsControls, TheBorderBoxSetsScreenAndPrintoutBorder) {
  Configuration c;
  DrawBorder() = false;
  c.PrintBorder = true;
  SettingsControls controls = LoadControls(c);
  EXPECT_TRUE(controls[{"CheckBox_umrandung"}].ticked);
  StoreControls(controls, c, {});
  EXPECT_TRUE(DrawBorder());
  controls[{"CheckBox_umrandung"}].ticked = false;
  StoreControls(controls, c, {});
  EXPECT_FALSE(DrawBorder());
  EXPECT_FALSE(c.PrintBorder);
}

TEST(SettingsControls, WindowSizeFieldsStoreTheSizeLessOne) {
  struct Case {
    const char* x;
    const char* y;
    int width, height;
  };
  const WindowFrame frame{1280, 1024, 16, 40};
  const Case cases[] = {
      {"800", "600", 799, 599},
      {"0", "0", 1280 - 16, 1024 - 40},  // derived from the screen less the frame
      {"", "abc", 1280 - 16, 1024 - 40},
      {"1", "1", 1280 - 16, 1024 - 40},  // 1 less 1 is 0 as well
      {"5001", "5001", 5000, 5000},
      {"9000", "-3", 5000, 1024 - 40},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(std::string(t.x) + " x " + t.y);
    Configuration c;
    SettingsControls controls = LoadControls(c);
    controls[{"Edit_x"}].text = t.x;
    controls[{"Edit_y"}].text = t.y;
    StoreControls(controls, c, frame);
    EXPECT_EQ(c.ScreenWidth, t.width);
    EXPECT_EQ(c.ScreenHeight, t.height);
  }
  Configuration c;
  c.ScreenWidth = 1023;
  EXPECT_EQ((LoadControls(c)[{"Edit_x"}].text), "1024");
}

TEST(SettingsControls, AnEditedCommandLineBeyondTheCountIsKept) {
  Configuration c;
  c.PlotCommandLineCount = 1;
  SettingsControls controls = LoadControls(c);
  controls[{"ListBox_vadirar", 3, 0}].text = "plot drei";
  StoreControls(controls, c, {});
  EXPECT_EQ(c.PlotCommandLineCount, 3);
  // Unchanged lines beyond the count leave it alone.
  Configuration d;
  d.PlotCommandLineCount = 2;
  StoreControls(LoadControls(d), d, {});
  EXPECT_EQ(d.PlotCommandLineCount, 2);
}

TEST(SettingsControls, ADefaultedConfigurationShowsEveryTitleBoxTicked) {
  Configuration c;
  SettingsControls controls = LoadControls(c);
  for (const char* box : {"CheckBox_zeichfilename", "CheckBox_zeichdatum", "CheckBox_zeichlogo",
                          "CheckBox_zeichnungskopf", "CheckBox_zeichfusszeile"}) {
    EXPECT_TRUE(controls[{box}].ticked) << box;
  }
}

TEST(SettingsDefaults, EveryDefaultButtonWritesAControlOfTheTable) {
  for (const auto& button : DefaultButtons()) {
    for (const auto& [key, text] : button.texts) {
      SCOPED_TRACE(button.button);
      FieldOf(key.control, key.row, key.column);
      EXPECT_FALSE(text.empty());
    }
  }
  // Row 1 of the layer grid is layer 5: name "5", colour 1, width 3.
  const auto& layer5 = DefaultButtons()[12];
  ASSERT_STREQ(layer5.button, "Button_layer5");
  const std::vector<std::pair<ControlKey, std::string>> expected = {
      {{"StringGrid_layer", 1, 1}, "5"},
      {{"StringGrid_layer", 1, 2}, "1"},
      {{"StringGrid_layer", 1, 3}, "3"}};
  EXPECT_EQ(layer5.texts, expected);
}

TEST(SettingsHelp, ButtonsAndHintsUseListedHelpNumbers) {
  const std::map<std::string, int> expected = {
      {"Button_grafikhilfe", 1940}, {"Button_helpprint", 1935}, {"Button_helpausdruck", 1930},
      {"Button_layerhilfe", 1910},  {"Button_helpcad", 1920},   {"Button_colorhilfe", 1555},
      {"Button_workingDir", 1605}};
  for (const auto& b : SettingsHelpButtons()) EXPECT_EQ(b.number, expected.at(b.control));
  std::vector<HelpBinding> all = SettingsHelpButtons();
  for (const auto* list : {&SettingsHints(), &SettingsAlwaysHints()})
    all.insert(all.end(), list->begin(), list->end());
  EXPECT_EQ(all.size(), 7u + 27 + 2);
  for (const auto& h : all) {
    // Every number has a text in the shipped help files.
    EXPECT_NE(std::find(help::AllHelpNumbers.begin(), help::AllHelpNumbers.end(), h.number),
              help::AllHelpNumbers.end())
        << h.control << " " << h.number;
  }
}

}  // namespace
}  // namespace rg4
