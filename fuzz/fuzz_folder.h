#pragma once

// A private folder for one fuzzing run: the reader under test finds its file there, and nothing
// outside it is read or written. Shared memory keeps the many small writes cheap.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace rg4_fuzz {

inline const std::string& FuzzFolder() {
  static const std::string folder = [] {
    std::string pattern = "/dev/shm/rg4fuzz.XXXXXX";
    if (!::mkdtemp(pattern.data())) {
      pattern = "/tmp/rg4fuzz.XXXXXX";
      if (!::mkdtemp(pattern.data())) std::abort();
    }
    return pattern + "/";
  }();
  return folder;
}

inline void WriteFuzzFile(const std::string& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
  std::fclose(f);
}

}  // namespace rg4_fuzz
