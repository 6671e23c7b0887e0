#include "core/tables/dbf_header.h"

#include <ctime>

namespace rg4 {

namespace {

constexpr std::size_t kTableDataLength = 32;
constexpr std::size_t kDescriptorLength = 32;

std::string HexByte(std::uint8_t b) {
  const char* digits = "0123456789ABCDEF";
  return std::string("0x") + digits[b >> 4] + digits[b & 15];
}

std::string ParseDescriptor(std::string_view d, DbfField& f) {
  std::size_t nameLength = 0;
  while (nameLength < 11 && d[nameLength] != '\0') ++nameLength;
  // Some writers pad names with blanks instead of zero bytes.
  while (nameLength > 0 && d[nameLength - 1] == ' ') --nameLength;
  if (nameLength == 0 || nameLength > DbfMaxFieldNameLength) return "Feldname ung\x81ltig";
  for (std::size_t i = 0; i < nameLength; ++i) {
    const auto c = static_cast<unsigned char>(d[i]);
    if (c <= 0x20 || c == 0x7F) return "Feldname enth\x84lt Steuerzeichen";
  }
  f.name.assign(d.data(), nameLength);
  for (char& c : f.name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  f.type = d[11];
  f.length = static_cast<unsigned char>(d[16]);
  f.decimals = static_cast<unsigned char>(d[17]);
  const std::string where = "Feld " + f.name + ": ";
  switch (f.type) {
    case 'C':
      if (f.length < 1) return where + "L\x84nge 0";
      f.decimals = 0;  // some writers keep a high length byte here; such fields fail the sum
      return "";
    case 'N':
    case 'F':
      if (f.length < 1 || f.length > DbfMaxNumericLength || f.decimals >= f.length)
        return where + "L\x84nge oder Nachkommastellen ung\x81ltig";
      return "";
    case 'L':
      return f.length == 1 ? "" : where + "L\x84nge ung\x81ltig";
    case 'D':
      return f.length == 8 ? "" : where + "L\x84nge ung\x81ltig";
    case 'M':
      return f.length == 10 ? "" : where + "L\x84nge ung\x81ltig";
    default:
      return where + "Feldtyp " + HexByte(static_cast<std::uint8_t>(f.type)) +
             " nicht unterst\x81tzt";
  }
}

}  // namespace

std::uint32_t ReadLe32(std::string_view b, std::size_t pos) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + 3])) << 24;
}

std::uint16_t ReadLe16(std::string_view b, std::size_t pos) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[pos]) |
                                    static_cast<unsigned char>(b[pos + 1]) << 8);
}

void PutLe32(std::string& b, std::size_t pos, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[pos + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutLe16(std::string& b, std::size_t pos, std::uint16_t v) {
  b[pos] = static_cast<char>(v & 0xFF);
  b[pos + 1] = static_cast<char>(v >> 8);
}

std::string ParseDbfHeader(std::string_view file, DbfHeader& out) {
  const std::string tooShort = "Datei zu kurz f\x81r einen dBASE-Kopf";
  if (file.empty()) return tooShort;
  const auto version = static_cast<std::uint8_t>(file[0]);
  // dBASE III and IV tables carry 3 in the low bits (0x83 and 0x8B announce a memo file).
  if ((version & 0x07) != 3) return "keine dBASE-III-Tabelle (Kennung " + HexByte(version) + ")";
  if (file.size() < kTableDataLength + 1) return tooShort;
  DbfHeader h;
  h.version = version;
  h.year = 1900 + static_cast<unsigned char>(file[1]);
  h.month = static_cast<unsigned char>(file[2]);
  h.day = static_cast<unsigned char>(file[3]);
  h.recordCount = ReadLe32(file, 4);
  h.headerLength = ReadLe16(file, 8);
  h.recordLength = ReadLe16(file, 10);
  h.languageDriver = static_cast<std::uint8_t>(file[29]);

  if (h.headerLength < kTableDataLength + kDescriptorLength + 1)
    return "Kopfl\x84nge " + std::to_string(h.headerLength) + " zu klein";
  if (h.headerLength > file.size())
    return "Kopf reicht \x81"
           "ber das Dateiende";

  std::size_t pos = kTableDataLength;
  for (;;) {
    if (pos >= h.headerLength) return "Ende der Felddefinitionen (0x0D) fehlt";
    if (file[pos] == DbfHeaderTerminator) break;
    if (pos + kDescriptorLength >= h.headerLength)
      return "Felddefinitionen reichen \x81"
             "ber das Kopfende";
    if (h.fields.size() >= DbfMaxFields) return "mehr als 255 Felder";
    DbfField f;
    if (std::string reason = ParseDescriptor(file.substr(pos, kDescriptorLength), f);
        !reason.empty())
      return reason;
    h.fields.push_back(std::move(f));
    pos += kDescriptorLength;
  }
  if (h.fields.empty()) return "Tabelle ohne Felder";

  std::uint32_t offset = 1;
  for (DbfField& f : h.fields) {
    f.offset = static_cast<int>(offset);
    offset += static_cast<std::uint32_t>(f.length);
  }
  if (offset != h.recordLength)
    return "Satzl\x84nge " + std::to_string(h.recordLength) + " passt nicht zu den Feldern (" +
           std::to_string(offset) + ")";
  const std::uint64_t needed =
      static_cast<std::uint64_t>(h.headerLength) +
      static_cast<std::uint64_t>(h.recordCount) * static_cast<std::uint64_t>(h.recordLength);
  h.statedRecordCount = h.recordCount;
  if (needed > file.size())
    h.recordCount = static_cast<std::uint32_t>((file.size() - h.headerLength) / h.recordLength);
  out = std::move(h);
  return "";
}

std::string CountNote(const DbfHeader& h) {
  if (h.statedRecordCount <= h.recordCount) return "";
  return "Satzanzahl " + std::to_string(h.statedRecordCount) +
         " gr\x94\xE1"
         "er als die Datei, " +
         std::to_string(h.recordCount) +
         " vollst\x84ndige S\x84tze gelesen (ein Schreiben wurde nicht beendet)";
}

std::string MakeDbfHeader(const std::vector<DbfField>& fields, DbfHeader& out) {
  if (fields.empty()) return "Tabelle ohne Felder";
  if (fields.size() > DbfMaxFields) return "mehr als 255 Felder";
  DbfHeader h;
  std::uint32_t offset = 1;
  for (DbfField f : fields) {
    if (std::string reason = CheckFieldDefinition(f); !reason.empty()) return reason;
    for (const DbfField& other : h.fields)
      if (other.name == f.name) return "Feldname " + f.name + " doppelt";
    f.offset = static_cast<int>(offset);
    offset += static_cast<std::uint32_t>(f.length);
    h.fields.push_back(std::move(f));
  }
  if (offset > 0xFFFF) return "Satzl\x84nge zu gro\xE1";
  h.recordLength = offset;
  h.headerLength =
      static_cast<std::uint32_t>(kTableDataLength + kDescriptorLength * h.fields.size() + 1);
  StampToday(h);
  out = std::move(h);
  return "";
}

std::string SerializeDbfHeader(const DbfHeader& h) {
  std::string b(h.headerLength, '\0');
  b[0] = static_cast<char>(h.version);
  b[1] = static_cast<char>(h.year - 1900);
  b[2] = static_cast<char>(h.month);
  b[3] = static_cast<char>(h.day);
  PutLe32(b, 4, h.recordCount);
  PutLe16(b, 8, static_cast<std::uint16_t>(h.headerLength));
  PutLe16(b, 10, static_cast<std::uint16_t>(h.recordLength));
  b[29] = static_cast<char>(h.languageDriver);
  std::size_t pos = kTableDataLength;
  for (const DbfField& f : h.fields) {
    for (std::size_t i = 0; i < f.name.size() && i < 10; ++i) b[pos + i] = f.name[i];
    b[pos + 11] = f.type;
    b[pos + 16] = static_cast<char>(f.length);
    b[pos + 17] = static_cast<char>(f.decimals);
    pos += kDescriptorLength;
  }
  b[pos] = DbfHeaderTerminator;
  return b;
}

void StampToday(DbfHeader& h) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  h.year = 1900 + local.tm_year;
  h.month = local.tm_mon + 1;
  h.day = local.tm_mday;
}

}  // namespace rg4
