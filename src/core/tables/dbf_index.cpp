#include "core/tables/dbf_index.h"

#include <algorithm>
#include <cmath>

namespace rg4 {

DbfIndex::Entry DbfIndex::MakeEntry(std::uint32_t recno, std::string_view record) const {
  Entry e;
  e.recno = recno;
  if (expression_.IsNumeric())
    e.number = expression_.NumericKey(record);
  else
    e.key = expression_.CharKey(record);
  return e;
}

bool DbfIndex::Less(const Entry& a, const Entry& b) const {
  if (expression_.IsNumeric()) {
    if (a.number != b.number) return a.number < b.number;
  } else if (const int c = a.key.compare(b.key); c != 0) {
    return c < 0;
  }
  return a.recno < b.recno;
}

std::string DbfIndex::Build(std::string_view expression, const std::vector<DbfField>& fields,
                            const RecordBlock& records) {
  KeyExpression parsed;
  if (std::string reason = parsed.Parse(expression, fields); !reason.empty()) return reason;
  expression_ = std::move(parsed);
  entries_.clear();
  entries_.reserve(records.recordCount);
  for (std::uint32_t r = 1; r <= records.recordCount; ++r)
    entries_.push_back(MakeEntry(r, records.Record(r)));
  std::sort(entries_.begin(), entries_.end(),
            [this](const Entry& a, const Entry& b) { return Less(a, b); });
  return "";
}

namespace {

// Whether the index holds each record exactly once with the record's present key.
bool KeysMatchRecords(const NdxContents& file, const KeyExpression& parsed,
                      const RecordBlock& records) {
  if (file.keys.size() != records.recordCount) return false;
  std::vector<bool> seen(records.recordCount + 1, false);
  for (const NdxKey& k : file.keys) {
    if (k.recno < 1 || k.recno > records.recordCount || seen[k.recno]) return false;
    seen[k.recno] = true;
    const std::string_view record = records.Record(k.recno);
    if (parsed.IsNumeric()) {
      const double stored = NumericKeyValue(k.bytes);
      const double present = parsed.NumericKey(record);
      if (!(std::fabs(stored - present) <= 1e-9 * std::max(1.0, std::fabs(present)))) return false;
    } else if (k.bytes != parsed.CharKey(record)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string DbfIndex::Load(const NdxContents& file, const std::vector<DbfField>& fields,
                           const RecordBlock& records, bool& rebuilt) {
  KeyExpression parsed;
  if (std::string reason = parsed.Parse(file.expression, fields); !reason.empty()) return reason;
  if (parsed.IsNumeric() != file.numeric || parsed.KeyLength() != file.keyLength)
    return "Schl\x81sseltyp passt nicht zum Ausdruck";
  rebuilt = !KeysMatchRecords(file, parsed, records);
  // Current or stale, the order is built from the records, so it follows this engine's rules.
  return Build(file.expression, fields, records);
}

NdxContents DbfIndex::Contents() const {
  NdxContents c;
  c.expression = expression_.Text();
  c.numeric = expression_.IsNumeric();
  c.keyLength = expression_.KeyLength();
  c.keys.reserve(entries_.size());
  for (const Entry& e : entries_)
    c.keys.push_back({c.numeric ? NumericKeyBytes(e.number) : e.key, e.recno});
  return c;
}

std::size_t DbfIndex::PositionOf(std::uint32_t recno, std::string_view record) const {
  const Entry probe = MakeEntry(recno, record);
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), probe,
                                   [this](const Entry& a, const Entry& b) { return Less(a, b); });
  if (it != entries_.end() && it->recno == recno)
    return static_cast<std::size_t>(it - entries_.begin());
  return entries_.size();
}

void DbfIndex::Insert(std::uint32_t recno, std::string_view record) {
  Entry e = MakeEntry(recno, record);
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), e,
                                   [this](const Entry& a, const Entry& b) { return Less(a, b); });
  entries_.insert(it, std::move(e));
}

void DbfIndex::Remove(std::uint32_t recno, std::string_view record) {
  const std::size_t pos = PositionOf(recno, record);
  if (pos < entries_.size()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
}

bool DbfIndex::LowerBound(std::string_view key, std::size_t& pos) const {
  if (expression_.IsNumeric()) {
    double value = 0;
    if (!expression_.SeekNumber(key, value)) return false;
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), value,
                                     [](const Entry& e, double v) { return e.number < v; });
    pos = static_cast<std::size_t>(it - entries_.begin());
    return true;
  }
  const std::size_t n = std::min(key.size(), static_cast<std::size_t>(expression_.KeyLength()));
  const std::string_view typed = key.substr(0, n);
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), typed,
                                   [n](const Entry& e, std::string_view t) {
                                     return std::string_view(e.key).substr(0, n).compare(t) < 0;
                                   });
  pos = static_cast<std::size_t>(it - entries_.begin());
  return true;
}

bool DbfIndex::KeyMatches(std::size_t pos, std::string_view key) const {
  if (pos >= entries_.size()) return false;
  const Entry& e = entries_[pos];
  if (expression_.IsNumeric()) {
    double value = 0;
    return expression_.SeekNumber(key, value) && e.number == value;
  }
  const std::size_t n = std::min(key.size(), static_cast<std::size_t>(expression_.KeyLength()));
  return std::string_view(e.key).substr(0, n) == key.substr(0, n);
}

}  // namespace rg4
