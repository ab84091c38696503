#pragma once

#include <string>
#include <string_view>

namespace shamble {

// Whether `address` is one the game may hand to the system: http://, https:// or mailto:
// with something after the scheme, and no spaces or control characters. Otherwise `why` says
// what is wrong.
bool IsOpenableLink(std::string_view address, std::string* why = nullptr);

// Opens `address` with the system's handler for it (a browser, a mail program). A refused
// address or a handler that cannot start is an error line and false. The handler runs on its
// own; the game does not wait for it.
bool OpenLink(std::string_view address);

// The program that opens links: "xdg-open" unless $SHAMBLE_LINK_HANDLER names another, or this
// is given one (empty: back to those). It is started without a shell with the address as its
// one argument.
void SetLinkHandler(std::string program);
std::string LinkHandler();

// Waits for every handler started so far to finish; returns how many did. For tests, which
// check what a handler received.
int WaitForLinkHandlers();

}  // namespace shamble
