/*
 * Runs one Dear ImGui frame around the GUI hooks. BeginFrame copies the platform's input into
 * ImGui's IO, opens the frame and publishes this context through Current, where the controls find
 * it; EndFrame renders and withdraws it, after which DrawData can hand out the result. BeginFrame,
 * EndFrame and DrawData each select their own ImGui context before calling into ImGui, because its
 * functions work on whichever context is selected.
 */
#include "platform/gui/GuiContext.h"

#include <imgui.h>

#include <utility>

#include "platform/input/Input.h"

namespace shamble {

namespace {

GuiContext* current = nullptr;

// ImGui 1.86 reads keys from io.KeysDown through io.KeyMap; our Key values are the indices.
constexpr std::pair<ImGuiKey, Key> kKeyMap[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::LeftArrow},
    {ImGuiKey_RightArrow, Key::RightArrow},
    {ImGuiKey_UpArrow, Key::UpArrow},
    {ImGuiKey_DownArrow, Key::DownArrow},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Insert, Key::Insert},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_KeyPadEnter, Key::KeypadEnter},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};

constexpr float kDefaultDelta = 1.0f / 60.0f;

}  // namespace

GuiContext::GuiContext() : context_(ImGui::CreateContext()) {
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the GUI is remembered between runs
  io.LogFilename = nullptr;
  for (const auto& [imguiKey, key] : kKeyMap) io.KeyMap[imguiKey] = static_cast<int>(key);
  io.Fonts->AddFontDefault();
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  // Builds the atlas in memory; the renderer uploads it (imgui_impl_opengl3 reads the same call).
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
}

// A context destroyed while its frame is open would otherwise leave the current pointer dangling
// for the next control that asks for it.
GuiContext::~GuiContext() {
  if (current == this) current = nullptr;
  ImGui::DestroyContext(context_);
}

GuiContext* GuiContext::Current() { return current; }

void GuiContext::BeginFrame(float deltaSeconds) {
  ImGui::SetCurrentContext(context_);
  // Input has to be in place before NewFrame, which works out this frame's hovering, clicks and
  // key presses from the IO fields.
  FeedInput(deltaSeconds);
  ImGui::NewFrame();
  // Counting from zero again gives a control called in the same place the same window name and id
  // as in the last frame; ImGui needs that to match a press with its later release.
  nextControl_ = 0;
  backgroundTint_ = Color::White();
  inFrame_ = true;
  current = this;
}

void GuiContext::EndFrame() {
  // Without an open frame this does nothing, so a second EndFrame in a row is harmless.
  if (!inFrame_) return;
  ImGui::SetCurrentContext(context_);
  ImGui::Render();
  inFrame_ = false;
  // Stays true from the first closed frame on; DrawData tests it so as not to ask ImGui for a
  // result before anything was rendered.
  framesClosed_ = true;
  if (current == this) current = nullptr;
}

ImDrawData* GuiContext::DrawData() const {
  if (!framesClosed_) return nullptr;
  ImGui::SetCurrentContext(context_);
  return ImGui::GetDrawData();
}

void GuiContext::FeedInput(float deltaSeconds) {
  const InputState& input = Input::State();
  ImGuiIO& io = ImGui::GetIO();
  const float height = static_cast<float>(input.screenHeight());
  io.DisplaySize = ImVec2(static_cast<float>(input.screenWidth()), height);
  io.DeltaTime = deltaSeconds > 0.0f ? deltaSeconds : kDefaultDelta;  // ImGui refuses a zero step

  Vector2 pointer = input.mousePosition();
  bool left = input.ButtonHeld(0);
  if (input.TouchCount() > 0) {
    const Touch& touch = input.TouchAt(0);
    bool ending = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    touchAt_ = touch.position;
    // Ended after a frame in which the finger was held gives false, a release. Ended with no held
    // frame before it gives true, so ImGui sees the press now and the release in the next frame,
    // through the branch below if no touch is left by then. Canceled gives false in either case,
    // so a canceled touch never starts a press.
    touchHeld_ = !ending || (touch.phase == TouchPhase::Ended && !touchHeld_);
    pointer = touchAt_;
    left = left || touchHeld_;
  } else if (touchHeld_) {
    touchHeld_ = false;  // let go where the finger was, not where the mouse is
    pointer = touchAt_;
  }
  // ImGui counts from the top-left corner, we from the bottom-left.
  io.MousePos = ImVec2(pointer.x, height - pointer.y);
  io.MouseDown[0] = left;
  io.MouseDown[1] = input.ButtonHeld(1);
  io.MouseDown[2] = input.ButtonHeld(2);
  io.MouseWheel = input.wheel();

  for (const auto& entry : kKeyMap) io.KeysDown[static_cast<int>(entry.second)] = input.KeyHeld(entry.second);
  io.KeyCtrl = input.KeyHeld(Key::LeftControl) || input.KeyHeld(Key::RightControl);
  io.KeyShift = input.KeyHeld(Key::LeftShift) || input.KeyHeld(Key::RightShift);
  io.KeyAlt = input.KeyHeld(Key::LeftAlt) || input.KeyHeld(Key::RightAlt);
  if (!input.text().empty()) io.AddInputCharactersUTF8(input.text().c_str());
}

}  // namespace shamble
