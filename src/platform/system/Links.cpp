#include "platform/system/Links.h"

#include <cctype>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/system/SpawnHandler.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// A new tab that cannot reach back into the game's page; 0 when the browser opened none.
EM_JS(int, shamble_open_tab, (const char* address), {
  if (typeof window == 'undefined') return 0;
  var tab = window.open(UTF8ToString(address), '_blank');
  if (!tab) return 0;
  tab.opener = null;
  return 1;
});
#endif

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
#ifdef __EMSCRIPTEN__
  // The page's browser is the handler: a new tab that cannot reach back into the game's page. A
  // tap lets a page open a tab for a few seconds, so the frame after the tap is in time.
  const std::string copy(address);
  if (!shamble_open_tab(copy.c_str())) {
    Log::Error("Open link: the browser opened no tab for \"" + copy + "\" (a pop-up blocker?)");
    return false;
  }
  return true;
#else
  const std::string handler = LinkHandler();
  std::string error;
  if (!SpawnHandler(handler, std::string(address), error)) {
    Log::Error("Open link: cannot start " + handler + " for \"" + std::string(address) + "\": " + error);
    return false;
  }
  return true;
#endif
}

void SetLinkHandler(std::string program) { HandlerOverride() = std::move(program); }

std::string LinkHandler() {
  if (!HandlerOverride().empty()) return HandlerOverride();
  const char* fromEnvironment = std::getenv("SHAMBLE_LINK_HANDLER");
  return fromEnvironment && *fromEnvironment ? fromEnvironment : "xdg-open";
}

int WaitForLinkHandlers() { return WaitForHandlers(); }

}  // namespace shamble
