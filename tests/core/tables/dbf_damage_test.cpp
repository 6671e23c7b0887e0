#include <gtest/gtest.h>

#include <functional>

#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/tables/dbf_header.h"
#include "core/tables/dbf_table.h"
#include "core/tables/table_open.h"
#include "table_fixture.h"

namespace rg4 {
namespace {

using table_test::ReadBytes;
using table_test::ScratchDir;
using table_test::WriteBytes;

std::string SampleBytes(const ScratchDir& dir) {
  const std::string path = dir.File("good.dbf");
  EXPECT_TRUE(table_test::MakeSampleTable(path));
  return ReadBytes(path);
}

struct Damage {
  const char* name;
  std::function<void(std::string&)> apply;
  const char* reason;  // part of the engine's reason (OEM text)
};

std::vector<Damage> Damages() {
  return {
      {"empty file", [](std::string& b) { b.clear(); }, "zu kurz"},
      {"truncated header", [](std::string& b) { b.resize(20); }, "zu kurz"},
      {"header cut inside the field descriptors", [](std::string& b) { b.resize(100); },
       "Kopf reicht"},
      {"field descriptors past the header end", [](std::string& b) { PutLe16(b, 8, 65); },
       "Kopfende"},
      {"header length below one field", [](std::string& b) { PutLe16(b, 8, 40); }, "zu klein"},
      {"record length not the sum of the fields", [](std::string& b) { PutLe16(b, 10, 99); },
       "Satzl\x84nge 99"},
      {"unknown field type", [](std::string& b) { b[32 + 11] = 'X'; }, "Feldtyp 0x58"},
      {"character field of length 0", [](std::string& b) { b[32 + 16] = 0; }, "L\x84nge 0"},
      {"numeric field too wide", [](std::string& b) { b[64 + 16] = 40; }, "Nachkommastellen"},
      {"field name empty", [](std::string& b) { b[32] = 0; }, "Feldname"},
      {"no terminator", [](std::string& b) { b[32 + 5 * 32] = ' '; }, "Kopfende"},
      {"text file named .dbf",
       [](std::string& b) { b = "Dies ist keine Tabelle.\r\nNur Text.\r\n"; },
       "keine dBASE-III-Tabelle"},
      {"dBASE 7 table", [](std::string& b) { b[0] = 0x04; }, "Kennung 0x04"},
  };
}

TEST(DbfDamageTest, DamagedTablesAreRejectedWithTheirReason) {
  ScratchDir dir;
  const std::string good = SampleBytes(dir);
  for (const Damage& d : Damages()) {
    std::string bytes = good;
    d.apply(bytes);
    const std::string path = dir.File("damaged.dbf");
    WriteBytes(path, bytes);
    DbfTable t;
    EXPECT_FALSE(t.Open(path)) << d.name;
    EXPECT_EQ(t.LastErrorCode(), DbfError::Damaged) << d.name;
    EXPECT_NE(t.LastError().find(d.reason), std::string::npos) << d.name << ": " << t.LastError();
    EXPECT_FALSE(t.IsOpen());
  }
}

TEST(DbfDamageTest, HarmlessDeparturesOfOtherWritersAreRead) {
  ScratchDir dir;
  std::string bytes = SampleBytes(dir);
  bytes.replace(32, 11, "CODE       ");  // name padded with blanks instead of zero bytes
  bytes.resize(bytes.size() - 1);        // no end-of-file byte
  bytes[1] = 0;                          // a date of last update of 1900
  WriteBytes(dir.File("other.dbf"), bytes + "junk after the records");
  DbfTable t;
  ASSERT_TRUE(t.Open(dir.File("other.dbf"))) << t.LastError();
  EXPECT_EQ(t.FieldName(1), "CODE");
  EXPECT_EQ(t.RecCount(), 5);
  t.GoBottom();
  EXPECT_EQ(t.GetF(1), "CR");
  ASSERT_TRUE(t.Append());  // the next record goes where the records end
  t.SetFC(1, "NEW");
  ASSERT_TRUE(t.Replace());
  DbfTable again;
  ASSERT_TRUE(again.Open(dir.File("other.dbf")));
  again.Go(6);
  EXPECT_EQ(again.GetF(1), "NEW");
}

TEST(DbfDamageTest, OpeningByNameReportsTheDamageAndCancels) {
  ScratchDir dir;
  table_test::UseFolders(dir.path(), dir.path());
  WriteBytes(dir.File("text.dbf"), "Dies ist keine Tabelle.\r\n");
  HeadlessPlatform p;
  SetPlatform(&p);
  Shell().Interactive = true;
  DbfTable t;
  EXPECT_FALSE(OpenTableByName(t, "text"));
  EXPECT_TRUE(Shell().Cancelled);
  const auto errors = p.RequestsOfKind("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text, "Datei " + dir.File("text.dbf") +
                                " ist keine g\xC3\xBCltige dBASE-Tabelle: keine dBASE-III-Tabelle "
                                "(Kennung 0x44) !");
}

// Every cut of a sound file, and every header byte set to 0xFF, either reads as a table whose
// records lie inside the file or is refused; nothing reads outside the bytes (AddressSanitizer).
TEST(DbfDamageTest, NoCutOrHeaderByteMakesTheReaderLeaveTheFile) {
  ScratchDir dir;
  const std::string good = SampleBytes(dir);
  auto check = [](const std::string& bytes, const std::string& what) {
    DbfHeader h;
    if (ParseDbfHeader(bytes, h).empty()) {
      EXPECT_LE(h.headerLength + static_cast<std::uint64_t>(h.recordCount) * h.recordLength,
                bytes.size())
          << what;
    }
  };
  for (std::size_t n = 0; n < good.size(); ++n)
    check(good.substr(0, n), "cut " + std::to_string(n));
  DbfHeader h;
  ASSERT_EQ(ParseDbfHeader(good, h), "");
  for (std::size_t i = 0; i < h.headerLength; ++i) {
    std::string bytes = good;
    bytes[i] = '\xFF';
    check(bytes, "byte " + std::to_string(i));
  }
}

}  // namespace
}  // namespace rg4
