#include "core/app/help_links.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/base/configuration.h"
#include "core/headless_platform.h"

namespace rg4 {
namespace {

class HelpLinks : public testing::Test {
 protected:
  void SetUp() override { SetPlatform(&platform); }
  HeadlessPlatform platform;
};

TEST_F(HelpLinks, HomepageOpensTheManualMadeFromTheReadme) {
  const std::string manual = ManualPath();
  ASSERT_FALSE(manual.empty()) << "the build makes doc/README.html (needs cmark-gfm)";
  std::ifstream in(manual);
  const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(html.find("<h2>Command line</h2>"), std::string::npos);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);

  OpenManual();
  const auto urls = platform.RequestsOfKind("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0].text, FileUrl(manual));
  EXPECT_TRUE(platform.RequestsOfKind("error").empty());
}

TEST_F(HelpLinks, FileUrlQuotesEverythingButPlainCharacters) {
  EXPECT_EQ(FileUrl("/usr/share/doc/rg4/README.html"), "file:///usr/share/doc/rg4/README.html");
  EXPECT_EQ(FileUrl("/home/a b/Gr\xC3\xB6\xC3\x9F"
                    "e#1?.html"),
            "file:///home/a%20b/Gr%C3%B6%C3%9Fe%231%3F.html");
}

TEST_F(HelpLinks, EmailOnlyToAPlainConfiguredAddress) {
  struct Case {
    const char* address;
    const char* url;  // "" when the command is not offered
  };
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {"support@example.com", "mailto:support@example.com?subject=RG4"},
      {"  seals+rg4@lab.example.com ", "mailto:seals+rg4@lab.example.com?subject=RG4"},
      {"no-at-sign", ""},
      {"@example.com", ""},
      {"user@", ""},
      {"a@b@c", ""},
      // Nothing that adds recipients, headers or a body to the mail.
      {"a@example.com?cc=x@evil.example", ""},
      {"a@example.com&bcc=x@evil.example", ""},
      {"a@example.com,b@example.com", ""},
      {"a b@example.com", ""},
      {"a@example.com%0Abcc:x", ""},
  };
  for (const auto& c : cases) {
    Config().SupportEmail = c.address;
    EXPECT_EQ(EmailAvailable(), *c.url != '\0') << c.address;
    EXPECT_EQ(EmailUrl(), c.url) << c.address;
  }
}

TEST_F(HelpLinks, WriteEmailStartsTheMailProgramOrReports) {
  Config().SupportEmail = "support@example.com";
  WriteEmail();
  ASSERT_EQ(platform.RequestsOfKind("url").size(), 1u);
  EXPECT_EQ(platform.RequestsOfKind("url")[0].text, "mailto:support@example.com?subject=RG4");

  platform.Clear();
  platform.programsStart = false;
  WriteEmail();
  EXPECT_EQ(platform.RequestsOfKind("error").size(), 1u);

  platform.Clear();
  Config().SupportEmail.clear();
  WriteEmail();
  EXPECT_TRUE(platform.RequestsOfKind("url").empty());
  EXPECT_EQ(platform.RequestsOfKind("error").size(), 1u);
}

}  // namespace
}  // namespace rg4
