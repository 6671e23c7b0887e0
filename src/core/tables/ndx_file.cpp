#include "core/tables/ndx_file.h"

#include <bit>

#include "core/tables/dbf_header.h"

namespace rg4 {

namespace {

constexpr std::size_t kExpressionOffset = 24;
constexpr std::size_t kMaxExpression = NdxPageSize - kExpressionOffset - 1;
constexpr int kMaxKeyLength = 100;
constexpr int kMaxDepth = 24;

struct Child {
  std::uint32_t page = 0;
  std::string maxKey;
};

// Splits n items into the fewest pages of at most perPage, as evenly as possible.
std::vector<std::size_t> PageSizes(std::size_t n, std::size_t perPage) {
  if (n == 0) return {0};
  const std::size_t pages = (n + perPage - 1) / perPage;
  std::vector<std::size_t> sizes(pages, n / pages);
  for (std::size_t i = 0; i < n % pages; ++i) ++sizes[i];
  return sizes;
}

void PutEntry(std::string& page, std::size_t index, int entryLength, std::uint32_t lower,
              std::uint32_t recno, std::string_view key) {
  const std::size_t pos = 4 + index * static_cast<std::size_t>(entryLength);
  PutLe32(page, pos, lower);
  PutLe32(page, pos + 4, recno);
  page.replace(pos + 8, key.size(), key);
}

struct Reader {
  std::string_view file;
  std::uint32_t total = 0;
  int keyLength = 0;
  int entryLength = 0;
  std::vector<bool> seen;
  std::vector<NdxKey>* keys = nullptr;

  std::string Page(std::uint32_t no, int depth) {
    if (no < 1 || no >= total) return "Seitenverweis " + std::to_string(no) + " ung\x81ltig";
    if (seen[no]) return "Seite " + std::to_string(no) + " mehrfach verwiesen";
    if (depth > kMaxDepth) return "Indexbaum zu tief";
    seen[no] = true;
    const std::string_view page = file.substr(no * NdxPageSize, NdxPageSize);
    const std::uint32_t count = ReadLe32(page, 0);
    const std::size_t capacity = (NdxPageSize - 4) / static_cast<std::size_t>(entryLength);
    const bool inner = ReadLe32(page, 4) != 0;
    const std::uint64_t entries = static_cast<std::uint64_t>(count) + (inner ? 1 : 0);
    if (entries > capacity)
      return "Seite " + std::to_string(no) + ": " + std::to_string(count) + " Schl\x81ssel";
    for (std::size_t i = 0; i < entries; ++i) {
      const std::size_t pos = 4 + i * static_cast<std::size_t>(entryLength);
      const std::uint32_t lower = ReadLe32(page, pos);
      if (inner) {
        if (lower == 0) return "Seite " + std::to_string(no) + ": Verweis fehlt";
        if (std::string reason = Page(lower, depth + 1); !reason.empty()) return reason;
      } else {
        if (lower != 0) return "Seite " + std::to_string(no) + ": Blatt mit Verweis";
        const std::uint32_t recno = ReadLe32(page, pos + 4);
        if (recno == 0) return "Seite " + std::to_string(no) + ": Satznummer 0";
        keys->push_back({std::string(page.substr(pos + 8, keyLength)), recno});
      }
    }
    return "";
  }
};

}  // namespace

int NdxEntryLength(int keyLength) {
  return (keyLength + 8 + 3) / 4 * 4;
}

int NdxKeysPerPage(int keyLength) {
  return static_cast<int>((NdxPageSize - 4) / static_cast<std::size_t>(NdxEntryLength(keyLength))) -
         1;
}

std::string NumericKeyBytes(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  std::string b(8, '\0');
  for (int i = 0; i < 8; ++i) b[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return b;
}

double NumericKeyValue(std::string_view b) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = bits << 8 | static_cast<unsigned char>(b[i]);
  return std::bit_cast<double>(bits);
}

std::string WriteNdx(const NdxContents& c) {
  const int entryLength = NdxEntryLength(c.keyLength);
  const auto perPage = static_cast<std::size_t>(NdxKeysPerPage(c.keyLength));
  std::vector<std::string> pages(1, std::string(NdxPageSize, '\0'));
  auto newPage = [&pages]() -> std::string& {
    pages.emplace_back(NdxPageSize, '\0');
    return pages.back();
  };

  std::vector<Child> level;
  std::size_t next = 0;
  for (std::size_t size : PageSizes(c.keys.size(), perPage)) {
    std::string& page = newPage();
    PutLe32(page, 0, static_cast<std::uint32_t>(size));
    for (std::size_t i = 0; i < size; ++i, ++next)
      PutEntry(page, i, entryLength, 0, c.keys[next].recno, c.keys[next].bytes);
    const std::string maxKey = size > 0 ? c.keys[next - 1].bytes : std::string();
    level.push_back({static_cast<std::uint32_t>(pages.size() - 1), maxKey});
  }
  // Inner levels up to a single root; each inner page takes up to perPage + 1 lower pages.
  while (level.size() > 1) {
    std::vector<Child> upper;
    std::size_t child = 0;
    for (std::size_t size : PageSizes(level.size(), perPage + 1)) {
      std::string& page = newPage();
      PutLe32(page, 0, static_cast<std::uint32_t>(size - 1));
      for (std::size_t i = 0; i < size; ++i, ++child) {
        const bool last = i + 1 == size;
        PutEntry(page, i, entryLength, level[child].page, 0,
                 last ? std::string_view() : std::string_view(level[child].maxKey));
      }
      upper.push_back({static_cast<std::uint32_t>(pages.size() - 1), level[child - 1].maxKey});
    }
    level = std::move(upper);
  }

  std::string& header = pages[0];
  PutLe32(header, 0, level.front().page);
  PutLe32(header, 4, static_cast<std::uint32_t>(pages.size()));
  PutLe16(header, 12, static_cast<std::uint16_t>(c.keyLength));
  PutLe16(header, 14, static_cast<std::uint16_t>(perPage));
  PutLe16(header, 16, c.numeric ? 1 : 0);
  PutLe16(header, 18, static_cast<std::uint16_t>(entryLength));
  header[23] = c.unique ? 1 : 0;
  header.replace(kExpressionOffset, std::min(c.expression.size(), kMaxExpression),
                 c.expression.substr(0, kMaxExpression));

  std::string file;
  file.reserve(pages.size() * NdxPageSize);
  for (const std::string& p : pages) file += p;
  return file;
}

std::string ReadNdx(std::string_view file, NdxContents& out) {
  if (file.size() < 2 * NdxPageSize) return "Indexdatei zu kurz";
  const std::uint32_t root = ReadLe32(file, 0);
  const std::uint32_t total = ReadLe32(file, 4);
  const int keyLength = ReadLe16(file, 12);
  const int keyType = ReadLe16(file, 16);
  const int entryLength = ReadLe16(file, 18);
  if (keyLength < 1 || keyLength > kMaxKeyLength)
    return "Schl\x81ssell\x84nge " + std::to_string(keyLength) + " ung\x81ltig";
  if (keyType > 1 || (keyType == 1 && keyLength != 8)) return "Schl\x81sseltyp ung\x81ltig";
  if (entryLength < keyLength + 8 || entryLength > static_cast<int>(NdxPageSize) - 4)
    return "Eintragsl\x84nge ung\x81ltig";
  if (total < 2 || static_cast<std::uint64_t>(total) * NdxPageSize > file.size())
    return "Seitenzahl " + std::to_string(total) +
           " passt nicht zur Dateigr\x94\xE1"
           "e";
  if (root < 1 || root >= total) return "Wurzelseite ung\x81ltig";

  NdxContents c;
  const std::string_view text = file.substr(kExpressionOffset, kMaxExpression);
  c.expression = std::string(text.substr(0, text.find('\0')));
  while (!c.expression.empty() && c.expression.back() == ' ') c.expression.pop_back();
  if (c.expression.empty()) return "Schl\x81sselausdruck fehlt";
  c.numeric = keyType == 1;
  c.keyLength = keyLength;
  c.unique = file[23] != 0;

  Reader reader;
  reader.file = file;
  reader.total = total;
  reader.keyLength = keyLength;
  reader.entryLength = entryLength;
  reader.seen.assign(total, false);
  reader.keys = &c.keys;
  if (std::string reason = reader.Page(root, 0); !reason.empty()) return reason;
  out = std::move(c);
  return "";
}

}  // namespace rg4
