#include "core/base/configuration.h"

namespace rg4 {

namespace {
Configuration g_config;
}

Configuration& Config() {
  return g_config;
}

}  // namespace rg4
