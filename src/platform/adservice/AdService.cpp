/*
 * Keeps the pointer to the current client, which a scope sets and its destructor puts back, with a
 * silent client standing in while it is null.
 */
#include "platform/adservice/AdService.h"

#include "platform/adservice/ScriptedAdClient.h"
#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"

namespace shamble {

namespace {

// Never delivered, so nothing it is asked ever comes back.
ScriptedAdClient& Silent() {
  static ScriptedAdClient silent;
  return silent;
}

AdClient*& Current() {
  static AdClient* current = nullptr;
  return current;
}

}  // namespace

AdClient& AdService::Client() { return Current() ? *Current() : Silent(); }

bool AdService::Installed() { return Current() != nullptr; }

AdServiceScope::AdServiceScope(Engine& engine, AdClient& client) : engine_(engine), previous_(Current()) {
  Current() = &client;
  hook_ = engine_.AddHook(FramePoint::FrameStart, [&client] { client.Deliver(); });
  Input::State().SetCapture([&client](const InputState& state) { return client.CaptureInput(state); });
}

AdServiceScope::~AdServiceScope() {
  // The capture and the hook both hold a reference to the client, so they go before it can.
  Input::State().SetCapture(nullptr);
  engine_.RemoveHook(hook_);
  // Nested scopes must end in reverse order.
  Current() = previous_;
}

}  // namespace shamble
