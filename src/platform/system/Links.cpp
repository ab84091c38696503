#include "platform/system/Links.h"

#include <cctype>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/system/SpawnHandler.h"

namespace shamble {

namespace {

std::string& HandlerOverride() {
  static std::string program;
  return program;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsOpenableLink(std::string_view address, std::string* why) {
  const auto refuse = [why](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  for (char c : address) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return refuse("it contains a space or a control character");
  }
  std::string_view rest;
  if (StartsWithNoCase(address, "https://")) {
    rest = address.substr(8);
  } else if (StartsWithNoCase(address, "http://")) {
    rest = address.substr(7);
  } else if (StartsWithNoCase(address, "mailto:")) {
    rest = address.substr(7);
  } else {
    return refuse("only http, https and mailto addresses are opened");
  }
  if (rest.empty() || rest[0] == '/') return refuse("it names no host or recipient");
  return true;
}

bool OpenLink(std::string_view address) {
  std::string why;
  if (!IsOpenableLink(address, &why)) {
    Log::Error("Open link: refused \"" + std::string(address) + "\": " + why);
    return false;
  }
  const std::string handler = LinkHandler();
  std::string error;
  if (!SpawnHandler(handler, std::string(address), error)) {
    Log::Error("Open link: cannot start " + handler + " for \"" + std::string(address) + "\": " + error);
    return false;
  }
  return true;
}

void SetLinkHandler(std::string program) { HandlerOverride() = std::move(program); }

std::string LinkHandler() {
  if (!HandlerOverride().empty()) return HandlerOverride();
  const char* fromEnvironment = std::getenv("SHAMBLE_LINK_HANDLER");
  return fromEnvironment && *fromEnvironment ? fromEnvironment : "xdg-open";
}

int WaitForLinkHandlers() { return WaitForHandlers(); }

}  // namespace shamble
