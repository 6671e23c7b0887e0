#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/output/explanations.h"
#include "core/seal/iso_fit.h"
#include "core/util/file_content.h"

namespace rg4 {
namespace {

// The explanation file shipped in data/ must explain every message the program can produce.

std::string ShippedPath() {
  return std::string(RG4_SOURCE_DATA_DIR) + "/rg4.err";
}
std::string EnglishPath() {
  return std::string(RG4_SOURCE_DATA_DIR) + "/en/rg4.err";
}

// The messages of the check calculation, the drawings, the maths and the table browser. Those
// with numbers share their key with every other number (the first 14 characters).
std::vector<std::string> FixedMessages() {
  std::vector<std::string> m = {"Fatal  : d4 = 0 !",
                                "Fatal  : d7 = 0 !",
                                "Fatal  : d8 = 0 !",
                                "Fatal  : h = 0 !",
                                "Fatal  : d1 = 0 !",
                                "Fatal  : d2 <= 0 !",
                                "Fatal  : d2 incl. QV <= 0 !",
                                "A nut = 0!",
                                "Fatal  : A nut min = 0!",
                                "Fehler : sq < 14.0 % !",
                                "Warnung: sq < 14.0 % !",
                                "Warnung: sqe < 14.0 % !",
                                "Fehler : sq > 30.0 % !",
                                "Warnung: sq > 30.0 % !",
                                "Warnung: sqe > 30.0 % !",
                                "Warnung: el < 0.5 %",
                                "Fehler : el < 0.5%",
                                "Fehler : el > 8 %",
                                "Warnung: el > 6 %",
                                "Warnung: gf > 85 %!",
                                "Fehler : gf > 85 %!",
                                "Fehler : rd > 5 %",
                                "Warnung: rd > 5 %",
                                "Fehler : el nicht in -10..64 % (QV)",
                                "Warnung: cp <= 0 % (d7)",
                                "Warnung: O-Ring aus anderer Reihe",
                                "Schraffurfehler",
                                "Fatal  : n schraff !",
                                "Fatal  : schraff schnittp",
                                "Fatal  : QSORT2 error",
                                "GetArcCenter l12=0",
                                "Fehler in GetArcCenter (dphi = 0 ! ",
                                "Error: function tan in Unit math",
                                "Invalid temp directory",
                                "tol B (pow)",
                                "Undefinierter Nennmassbereich",
                                "unbekannte Toleranzlage",
                                "unknown command character !",
                                "ung\x81ltige ISO-Toleranz"};
  // The record number is part of the key: one entry per number up to 99.
  for (int n = 1; n <= 99; ++n) m.push_back("DBF #" + std::to_string(n) + " not found.");
  return m;
}

// Every message the ISO fit evaluation gives for any position and grade at sizes across all
// ranges, plus unreadable designations.
std::set<std::string> IsoMessages() {
  std::set<std::string> out;
  std::vector<std::string> designations = {"xx 7", "?8", "Q7", "<w7"};
  for (int kind : {FitKindShaft, FitKindHole})
    for (int i = 1; i <= 28; ++i)
      for (int grade = 0; grade <= 20; ++grade)
        designations.push_back(FitLetter(kind, i) + std::to_string(grade));
  for (double nominal : {0.0, 0.5, 2.0, 5.0, 9.0, 12.0, 15.0, 16.0, 20.0, 30.0, 60.0, 250.0, 499.0,
                         600.0, 1200.0, 3150.0, 3200.0, 5000.0})
    for (const auto& d : designations) {
      std::string text = d;
      const auto r = IsoFit(nominal, text);
      if (!r.message.empty()) out.insert(r.message);
    }
  return out;
}

// Both languages: the English file in the "en" subfolder is the one read under English.
class ShippedExplanationsIn : public testing::TestWithParam<int> {
 protected:
  void TearDown() override {
    Config().Language = 0;
    ResetExplanationCache();
  }
};

TEST_P(ShippedExplanationsIn, EveryMessageHasAnEntry) {
  Config().PltDir = RG4_SOURCE_DATA_DIR;
  Config().Language = GetParam();
  ResetExplanationCache();
  EXPECT_EQ(ExplanationFilePath(), GetParam() == 2 ? EnglishPath() : ShippedPath());
  std::vector<std::string> all = FixedMessages();
  for (const auto& m : IsoMessages()) all.push_back(m);
  EXPECT_GT(all.size(), 150u);
  std::set<std::string> missing;
  for (const auto& m : all) {
    const auto lookup = FindExplanation(m);
    ASSERT_NE(lookup.status, LookupStatus::FileMissing) << ExplanationFilePath();
    if (lookup.status != LookupStatus::Found) missing.insert(MessageKey(m));
  }
  for (const auto& k : missing) ADD_FAILURE() << "no entry for key [" << k << "]";
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedExplanationsIn, testing::Values(1, 2),
                         [](const auto& info) { return info.param == 2 ? "English" : "German"; });

// The English file explains the same messages, keyed by the same German keys, in English: no
// German special character and none of the German words of the explanations.
TEST(ShippedExplanations, EnglishFileMatchesTheGermanOneInEnglish) {
  const auto german = ReadWholeFile(ShippedPath(), 1 << 22);
  const auto english = ReadWholeFile(EnglishPath(), 1 << 22);
  ASSERT_TRUE(german && english);
  const auto g = SplitLines(*german);
  const auto e = SplitLines(*english);
  std::set<std::string> germanKeys;
  std::set<std::string> englishKeys;
  for (std::size_t i = 0; i + 2 < g.size(); i += 3) germanKeys.insert(MessageKey(g[i]));
  for (std::size_t i = 0; i + 2 < e.size(); i += 3) {
    englishKeys.insert(MessageKey(e[i]));
    for (std::size_t k = 1; k <= 2; ++k) {
      const std::string& text = e[i + k];
      for (const char c : text)
        EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80) << "not plain English: " << text;
      for (const char* word : {" der ", " die ", " und ", " oder ", " nicht ", " ist ", "Nut"})
        EXPECT_EQ(text.find(word), std::string::npos) << word << " in " << text;
    }
  }
  EXPECT_EQ(englishKeys, germanKeys);
}

TEST(ShippedExplanations, FileFormat) {
  for (const std::string& path : {ShippedPath(), EnglishPath()}) {
    SCOPED_TRACE(path);
    const auto content = ReadWholeFile(path, 1 << 22);
    ASSERT_TRUE(content.has_value());
    // CR LF everywhere and code page 850 bytes: umlauts as single bytes, no UTF-8 sequences.
    for (std::size_t i = 0; i < content->size(); ++i) {
      if ((*content)[i] == '\n') {
        ASSERT_TRUE(i > 0 && (*content)[i - 1] == '\r') << "at " << i;
      }
    }
    EXPECT_NE(content->find('\x81'), std::string::npos);  // ü
    EXPECT_EQ(content->find("\xC3\xBC"), std::string::npos);
    EXPECT_EQ(content->find("\xC3\xA4"), std::string::npos);

    // Entries are three lines: key, cause, remedy. No cause or remedy may look like a key of
    // another entry (the lookup takes the first matching line), no key may repeat, and each text
    // stays below the 255 characters the display conversion takes.
    const auto lines = SplitLines(*content);
    ASSERT_EQ(lines.size() % 3, 0u);
    std::map<std::string, std::size_t> keys;
    for (std::size_t i = 0; i < lines.size(); i += 3) {
      const std::string key = MessageKey(lines[i]);
      EXPECT_TRUE(keys.emplace(key, i).second) << "key twice: [" << key << "]";
      for (std::size_t k = 1; k <= 2; ++k) {
        EXPECT_FALSE(lines[i + k].empty()) << lines[i];
        EXPECT_LT(lines[i + k].size(), 255u) << lines[i];
      }
    }
    for (std::size_t i = 0; i < lines.size(); i += 3)
      for (std::size_t k = 1; k <= 2; ++k) {
        const auto hit = keys.find(MessageKey(lines[i + k]));
        EXPECT_TRUE(hit == keys.end()) << "text line reads as key: " << lines[i + k];
      }
  }
}

}  // namespace
}  // namespace rg4
