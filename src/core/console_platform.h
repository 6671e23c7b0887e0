#pragma once

#include "core/headless_platform.h"

namespace rg4 {

// The platform of batch jobs: message boxes become lines on standard error, every question
// counts as cancelled, nothing waits for a user.
class ConsolePlatform : public HeadlessPlatform {
 public:
  void ShowError(const std::string& text) override;
  void ShowNote(const std::string& text) override;
  void ShowInfo(const std::string& caption, const std::string& text) override;
  void ShowStatus(const std::string& text) override;
};

}  // namespace rg4
