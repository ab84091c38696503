/*
 * Searches kControlModeNames for the mode; an unlisted value gives empty text.
 */
#include "state/ControlMode.h"

namespace shamble {

const char* ControlModeName(ControlMode mode) {
  for (const auto& [name, value] : kControlModeNames) {
    if (value == mode) return name;
  }
  return "";
}

}  // namespace shamble
