#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/dbf_field.h"

// The header of a dBASE III table: 32 bytes of table data, one 32-byte descriptor per field, the
// terminator 0x0D. Records follow at headerLength, each recordLength bytes; the file ends with
// the byte 0x1A.
namespace rg4 {

inline constexpr std::uint8_t DbfVersion3 = 0x03;
// Language driver "international MS-DOS" (code page 850), so readers show OEM text correctly.
inline constexpr std::uint8_t DbfCodePage850 = 0x02;
inline constexpr char DbfHeaderTerminator = 0x0D;
inline constexpr char DbfEndOfFile = 0x1A;
inline constexpr int DbfMaxFields = 255;

struct DbfHeader {
  std::uint8_t version = DbfVersion3;
  int year = 1900, month = 1, day = 1;  // date of the last update
  std::uint32_t recordCount = 0;        // the records there are (whole ones, see below)
  // The count the header states. A write that never finished (a crash, a full disk) can leave
  // it above the records the file holds; then recordCount is the number of whole records.
  std::uint32_t statedRecordCount = 0;
  std::uint32_t headerLength = 0;
  std::uint32_t recordLength = 0;
  std::uint8_t languageDriver = DbfCodePage850;
  std::vector<DbfField> fields;
};

// Reads and checks the header of a whole table file. Every length and count is checked against
// the file size before it is used. A record count beyond the end of the file is no reason to
// refuse the table: its whole records are read, as dBASE readers do, and CountNote() tells.
// Returns "" or the reason the file is no usable table (OEM).
std::string ParseDbfHeader(std::string_view file, DbfHeader& out);

// "" for a sound count, else the note that the header's count exceeds the file (OEM).
std::string CountNote(const DbfHeader& h);

// A header for new fields: offsets, record length and header length computed, no records.
// Returns "" or the reason a field definition is unusable.
std::string MakeDbfHeader(const std::vector<DbfField>& fields, DbfHeader& out);

// The header bytes (table data, descriptors, terminator), headerLength bytes.
std::string SerializeDbfHeader(const DbfHeader& h);

// Today's date into h (the header's date of last update).
void StampToday(DbfHeader& h);

// Little-endian integers as dBASE stores them.
std::uint32_t ReadLe32(std::string_view bytes, std::size_t pos);
std::uint16_t ReadLe16(std::string_view bytes, std::size_t pos);
void PutLe32(std::string& bytes, std::size_t pos, std::uint32_t v);
void PutLe16(std::string& bytes, std::size_t pos, std::uint16_t v);

}  // namespace rg4
