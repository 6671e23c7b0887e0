#include "core/base/messages.h"

#include <gtest/gtest.h>

namespace rg4 {
namespace {

TEST(MessageList, KeepsOneEntryPerTextComparedOnFirst36Characters) {
  AddMessage("Warnung: gf > 85 %!");
  AddMessage("Warnung: gf > 85 %!");
  const std::string base(36, 'x');
  AddMessage(base + "A");
  AddMessage(base + "B");  // differs only after character 36
  ASSERT_EQ(MessageCount(), 2u);
  EXPECT_EQ(MessageText(2), base);  // stored cut to 36 characters
}

TEST(MessageList, DropsTheTwelfthDistinctMessage) {
  for (int i = 1; i <= 12; ++i) AddMessage("Fehler : " + std::to_string(i));
  EXPECT_EQ(MessageCount(), 11u);
  EXPECT_EQ(MessageText(11), "Fehler : 11");
  EXPECT_EQ(MessageText(12), "");
}

TEST(MessageList, ClearEmptiesListAndFatalFlag) {
  AddFatalMessage("Fatal  : d4 = 0 !");
  EXPECT_TRUE(CalcFatal());
  ClearMessages();
  EXPECT_FALSE(CalcFatal());
  EXPECT_EQ(MessageCount(), 0u);
}

TEST(MessageList, KeyIsFirst14Characters) {
  EXPECT_EQ(MessageKey("Fehler : sq < 14.0 % !"), "Fehler : sq < ");
  EXPECT_EQ(MessageKey("A nut = 0!"), "A nut = 0!");
}

}  // namespace
}  // namespace rg4
