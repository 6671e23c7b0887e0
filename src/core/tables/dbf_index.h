#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/dbf_field.h"
#include "core/tables/key_expression.h"
#include "core/tables/ndx_file.h"

// The active index of a table, held in memory as the ordered list of its keys and written out as
// an .ndx file.
namespace rg4 {

// The records of a table as one block of recordCount records of recordLength bytes.
struct RecordBlock {
  std::string_view data;
  std::uint32_t recordLength = 0;
  std::uint32_t recordCount = 0;
  std::string_view Record(std::uint32_t recno) const {
    return data.substr(static_cast<std::size_t>(recno - 1) * recordLength, recordLength);
  }
};

class DbfIndex {
 public:
  // Builds the index of expression over all records; "" or the reason.
  std::string Build(std::string_view expression, const std::vector<DbfField>& fields,
                    const RecordBlock& records);
  // Takes an index file over. It must be built on an expression of these fields (else the reason
  // is returned). An index that does not hold each record exactly once with its present key is
  // stale (the table changed without it): it is built anew from the records and rebuilt is set.
  std::string Load(const NdxContents& file, const std::vector<DbfField>& fields,
                   const RecordBlock& records, bool& rebuilt);
  // The contents for the index file.
  NdxContents Contents() const;

  const KeyExpression& Expression() const { return expression_; }
  std::size_t Size() const { return entries_.size(); }
  std::uint32_t RecNoAt(std::size_t pos) const { return entries_[pos].recno; }
  // Position of a record whose present bytes are record; Size() when it is not in the index.
  std::size_t PositionOf(std::uint32_t recno, std::string_view record) const;

  void Insert(std::uint32_t recno, std::string_view record);
  void Remove(std::uint32_t recno, std::string_view record);

  // First position whose key is not below key (character keys compare on the length of the
  // typed key, as dBASE seeks do). False when the key cannot be read (a numeric index and a
  // text that is no number).
  bool LowerBound(std::string_view key, std::size_t& pos) const;
  // The key at pos equals the typed key under the same rule.
  bool KeyMatches(std::size_t pos, std::string_view key) const;

 private:
  struct Entry {
    std::string key;  // character keys
    double number = 0;
    std::uint32_t recno = 0;
  };
  Entry MakeEntry(std::uint32_t recno, std::string_view record) const;
  bool Less(const Entry& a, const Entry& b) const;

  KeyExpression expression_;
  std::vector<Entry> entries_;
};

}  // namespace rg4
