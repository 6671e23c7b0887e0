#include "core/util/message_language.h"

#include <gtest/gtest.h>

#include "core/base/configuration.h"
#include "core/base/messages.h"

namespace rg4 {
namespace {

class MessageLanguageTest : public testing::Test {
 protected:
  void TearDown() override {
    Config().Language = 0;
    Config().DecimalSeparator = 1;
    ClearMessages();
  }
};

// The message list keeps the German text (its key selects the explanation); the English form
// keeps the nine-character label column, the symbols and the numbers.
TEST_F(MessageLanguageTest, EnglishFormOfEveryKindOfMessage) {
  const struct {
    const char* german;
    const char* english;
  } cases[] = {
      {"Fatal  : d4 = 0 !", "Fatal  : d4 = 0 !"},
      {"Fehler : sq < 12.5 % !", "Error  : sq < 12.5 % !"},
      {"Warnung: gf > 85 %!", "Warning: gf > 85 %!"},
      {"Schraffurfehler", "hatching error"},
      {"Fatal  : schraff schnittp", "Fatal  : hatch intersect."},
      {"Fehler in GetArcCenter (dphi = 0 ! ", "Error in GetArcCenter (dphi = 0 ! "},
      {"Undefinierter Nennmassbereich", "undefined nominal size range"},
      {"unbekannte Toleranzlage", "unknown tolerance position"},
      {"ung\x81ltige ISO-Toleranz", "invalid ISO tolerance"},
      {"Toleranzgrad 3 nicht definiert f\x81r Lage a",
       "tolerance grade 3 not defined for position a"},
      {"d>500 nicht definiert f\x81r Lage cd", "d>500 not defined for position cd"},
      {"EF 4 ist nur im Bereich 1 bis 10 mm definiert", "EF 4 is defined only for 1 to 10 mm"},
      {"v ist nur im Bereich > 14 bis 500 mm definiert", "v is defined only for > 14 to 500 mm"},
      {"a9..a13", "a9..a13"},
      // As the list keeps them: cut after 36 characters.
      {"Toleranzgrad 3 nicht definiert f\x81r L", "tolerance grade 3 not defined for position"},
      {"t ist nur im Bereich > 24 mm defini", "t is defined only for > 24 mm"},
      {"EF 14 ist nur im Bereich 1 bis 10 m", "EF 14 is defined only for 1 to 10 m"},
      {"DBF #7 not found.", "DBF #7 not found."},
      // The limits of the reduction formula, the ring's series and the operating conditions.
      {"Fehler : el nicht in -10..64 % (QV)", "Error  : el not in -10..64 % (QV)"},
      {"Warnung: O-Ring aus anderer Reihe", "Warning: O-ring of the other series"},
      {"Fehler : T au\xE1"
       "erhalb Werkstoff !",
       "Error  : T outside the compound !"},
      {"Warnung: T < Tmin Werkstoff + 10 K", "Warning: T < Tmin compound + 10 K"},
      {"Fehler : Quellung > 30 % !", "Error  : swell > 30 % !"},
      {"Warnung: H\x84rte fehlt, 70 ShA", "Warning: hardness missing, 70 ShA"},
      {"Warnung: St\x81tzring 2x", "Warning: back-up ring 2x"},
      {"Fehler : p > Tabelle s zul !", "Error  : p > table s zul !"},
      {"Fehler : op nicht berechenbar !", "Error  : op not computable !"},
      {"Fehler : Betriebsdaten unbekannt !", "Error  : operating data unknown !"},
      {"Fehler : Teile klemmen bei -30 \xF8"
       "C",
       "Error  : parts jam at -30 \xF8"
       "C"},
      {"Warnung: elT < 0.5 % !", "Warning: elT < 0.5 % !"},
      {"Fehler : elT nicht in -10..64 % (QV)", "Error  : elT not in -10..64 % (QV)"},
      {"Warnung: cpT <= 0 % (d7)", "Warning: cpT <= 0 % (d7)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EnglishMessageText(c.german), c.english);
    Config().Language = 2;
    EXPECT_EQ(MessageInLanguage(c.german), c.english);
    Config().Language = 1;
    EXPECT_EQ(MessageInLanguage(c.german), c.german);
  }
}

TEST_F(MessageLanguageTest, SeparatorOnlyBetweenDigits) {
  EXPECT_EQ(WithDecimalSeparator("Fehler : sq < 12.5 % !", ','), "Fehler : sq < 12,5 % !");
  EXPECT_EQ(WithDecimalSeparator("sq max 31.2 % > 30.0 %", ','), "sq max 31,2 % > 30,0 %");
  EXPECT_EQ(WithDecimalSeparator("Fatal  : d2 incl. QV <= 0 !", ','),
            "Fatal  : d2 incl. QV <= 0 !");
  EXPECT_EQ(WithDecimalSeparator("a9..a13", ','), "a9..a13");
  EXPECT_EQ(WithDecimalSeparator("el < 0,5 %", '.'), "el < 0.5 %");
}

// The error output shows a message in the printout's language, its numbers with the
// printout's separator and the value that broke the limit in brackets.
TEST_F(MessageLanguageTest, LineForTheErrorOutput) {
  AddMessage("Fehler : sq > 30.0 % !", "sq max 36.1 % > 34.5 %");
  AddMessage("Fatal  : d4 = 0 !");
  Config().Language = 2;
  EXPECT_EQ(MessageLineForDisplay(1), "Error  : sq > 30.0 % ! (sq max 36.1 % > 34.5 %)");
  EXPECT_EQ(MessageLineForDisplay(2), "Fatal  : d4 = 0 !");
  Config().Language = 1;
  Config().DecimalSeparator = 2;
  EXPECT_EQ(MessageLineForDisplay(1), "Fehler : sq > 30,0 % ! (sq max 36,1 % > 34,5 %)");
  EXPECT_EQ(MessageText(1), "Fehler : sq > 30.0 % !");  // the list keeps its text
}

// The details of the operating messages name the end of the range and the compound's limits in
// words; the details of the other messages are symbols and numbers and stay as they are.
TEST_F(MessageLanguageTest, EnglishFormOfTheDetails) {
  const struct {
    const char* german;
    const char* english;
  } cases[] = {
      {"sq max 31.2 % > 30.0 %", "sq max 31.2 % > 30.0 %"},
      {"sq op min 11.2 % < 12.6 % bei -30 \xF8"
       "C",
       "sq op min 11.2 % < 12.6 % at -30 \xF8"
       "C"},
      {"s exz op max 0.260 mm > 0.150 mm bei 120 \xF8"
       "C",
       "s ecc op max 0.260 mm > 0.150 mm at 120 \xF8"
       "C"},
      {"T min -35 \xF8"
       "C < Werkstoff Tmin -30 \xF8"
       "C",
       "T min -35 \xF8"
       "C < compound Tmin -30 \xF8"
       "C"},
      {"dV 20.0 % > 15.0 % dynamisch", "dV 20.0 % > 15.0 % dynamic"},
      {"s zul bei H 70 Shore A", "s adm at H 70 Shore A"},
      {"unbekannter Werkstoff Housing=XX", "unknown material Housing=XX"},
  };
  for (const auto& c : cases) EXPECT_EQ(EnglishMessageDetail(c.german), c.english);
  AddMessage("Warnung: sqT < 14.0 % !", cases[1].german);
  Config().Language = 2;
  Config().DecimalSeparator = 2;
  EXPECT_EQ(MessageLineForDisplay(1),
            "Warning: sqT < 14,0 % ! (sq op min 11,2 % < 12,6 % at -30 \xC2\xB0"
            "C)");
}

}  // namespace
}  // namespace rg4
