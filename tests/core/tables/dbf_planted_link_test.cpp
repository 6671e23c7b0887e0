// A table changed in place through a link planted at its name by another user: the change is
// refused and the file the link points at stays as it was. The user's own links are followed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/tables/dbf_table.h"
#include "table_fixture.h"

namespace rg4 {
namespace {

using table_test::ReadBytes;
using table_test::ScratchDir;

uid_t Stranger() {
  return ::geteuid() == 65534 ? 65533 : 65534;
}

class DbfPlantedLink : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(table_test::MakeSampleTable(victim_));
    before_ = ReadBytes(victim_);
  }
  // A link at the table's name to the victim, owned by owner; false when that owner cannot be set.
  bool Plant(uid_t owner) {
    std::filesystem::create_symlink(victim_, link_);
    return ::lchown(link_.c_str(), owner, static_cast<gid_t>(-1)) == 0;
  }
  // Opens the table through the link and appends a record: whether the append went through.
  bool AppendThroughLink(std::string& error) {
    DbfTable t;
    if (!t.Open(link_)) {
      error = t.LastError();
      return false;
    }
    const bool appended = t.Append() && (t.SetCField("CODE", "XYZ"), t.Replace());
    error = t.LastError();
    t.Close();
    return appended;
  }

  ScratchDir dir_;
  std::string victim_ = dir_.File("victim.dbf");
  std::string link_ = dir_.File("oringmat.dbf");
  std::string before_;
};

TEST_F(DbfPlantedLink, AnotherUsersLinkIsNotWrittenThrough) {
  if (!Plant(Stranger())) GTEST_SKIP() << "lchown to another user not allowed";
  std::string error;
  EXPECT_FALSE(AppendThroughLink(error));
  EXPECT_NE(error.find("oringmat.dbf"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(victim_), before_);
  EXPECT_TRUE(std::filesystem::is_symlink(link_));
}

TEST_F(DbfPlantedLink, TheUsersOwnLinkIsFollowed) {
  ASSERT_TRUE(Plant(::geteuid()));
  std::string error;
  EXPECT_TRUE(AppendThroughLink(error)) << error;
  EXPECT_NE(ReadBytes(victim_), before_);
}

}  // namespace
}  // namespace rg4
