#include "platform/gui/Gui.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/gui/GuiContext.h"

namespace shamble {

namespace {

// Every control sits in a window of its own at its rectangle: a window is what ImGui hovers and
// clicks, and one full-screen window for all would take the mouse from whatever lies beneath.
// The windows never come to the front, so they stack in call order.
constexpr ImGuiWindowFlags kControlFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
    ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollWithMouse;

ImVec4 ToImGui(Color c) { return ImVec4(c.r, c.g, c.b, c.a); }
Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

GuiContext* OpenContext() {
  GuiContext* gui = GuiContext::Current();
  if (!gui) {
    static bool reported = false;
    if (!reported) Log::Error("GUI control drawn outside the GUI pass; it is ignored");
    reported = true;
  }
  return gui;
}

class ControlWindow {
 public:
  static constexpr int kStyleVars = 6;

  ControlWindow(int index, GuiRect rect, const GuiStyle& style, Vector2 padding, bool input) {
    std::string name = "##gui" + std::to_string(index);
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
    ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1.0f, 1.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(padding.x, padding.y));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 0.0f);
    ImGui::Begin(name.c_str(), nullptr, kControlFlags | (input ? 0 : ImGuiWindowFlags_NoInputs));
    ImGui::SetWindowFontScale(style.fontSize / ImGui::GetFont()->FontSize);
  }
  ~ControlWindow() {
    ImGui::End();
    ImGui::PopStyleVar(kStyleVars);
  }
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;
};

}  // namespace

bool Gui::Button(GuiRect rect, const GuiStyle& style, std::string_view caption) {
  GuiContext* gui = OpenContext();
  if (!gui) return false;
  int index = gui->nextControl_++;
  ControlWindow window(index, rect, style, style.padding, true);
  Color tint = gui->backgroundTint_;
  ImGui::PushStyleColor(ImGuiCol_Button, ToImGui(Tinted(style.background, tint)));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ToImGui(Tinted(style.hoverBackground, tint)));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, ToImGui(Tinted(style.activeBackground, tint)));
  ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(style.textColor));
  // Empty captions would all share one id; the index after "##" tells them apart and is not shown.
  std::string label = std::string(caption) + "##" + std::to_string(index);
  bool clicked = ImGui::Button(label.c_str(), ImVec2(rect.width, rect.height));
  ImGui::PopStyleColor(4);
  return clicked;
}

void Gui::Box(GuiRect rect, std::string_view text, const GuiStyle& style) {
  GuiContext* gui = OpenContext();
  if (!gui) return;
  int index = gui->nextControl_++;
  ControlWindow window(index, rect, style, style.padding, false);
  ImDrawList* draw = ImGui::GetWindowDrawList();
  ImVec2 min(rect.x, rect.y);
  ImVec2 max(rect.x + rect.width, rect.y + rect.height);
  draw->AddRectFilled(min, max, ImGui::GetColorU32(ToImGui(Tinted(style.background, gui->backgroundTint_))));
  if (!text.empty()) {
    std::string line(text);
    ImVec2 size = ImGui::CalcTextSize(line.c_str());
    ImVec2 at(rect.x + (rect.width - size.x) * 0.5f, rect.y + style.padding.y);
    draw->AddText(ImGui::GetFont(), ImGui::GetFontSize(), at, ImGui::GetColorU32(ToImGui(style.textColor)),
                  line.c_str());
  }
}

bool Gui::TextField(GuiRect rect, std::string& text, const GuiStyle& style) {
  GuiContext* gui = OpenContext();
  if (!gui) return false;
  int index = gui->nextControl_++;
  // The text sits in the middle of the rectangle's height.
  Vector2 padding{style.padding.x, std::max(0.0f, (rect.height - style.fontSize) * 0.5f)};
  ControlWindow window(index, rect, style, padding, true);
  Color tint = gui->backgroundTint_;
  ImGui::PushStyleColor(ImGuiCol_FrameBg, ToImGui(Tinted(style.background, tint)));
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, ToImGui(Tinted(style.hoverBackground, tint)));
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, ToImGui(Tinted(style.activeBackground, tint)));
  ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(style.textColor));

  std::string label = "##field" + std::to_string(index);
  ImGuiID id = ImGui::GetID(label.c_str());
  std::string& written = gui->fieldTexts_[id];
  // While active, ImGui edits a copy and writes it back every frame, which would undo a change made
  // by code (the console empties its line on Return): let go of the field so it reloads the string.
  if (ImGui::GetActiveID() == id && text != written) ImGui::ClearActiveID();
  // ImGui 1.86 gives typed text only to the active field; focus asked for now takes effect next frame.
  if (ImGui::GetActiveID() == 0 && !ImGui::IsAnyMouseDown()) ImGui::SetKeyboardFocusHere();
  bool wasActive = ImGui::GetActiveID() == id;

  ImGui::SetNextItemWidth(rect.width);
  bool changed = ImGui::InputText(label.c_str(), &text);
  if (!wasActive && ImGui::GetActiveID() == id) {
    // Focus given by code selects everything, so the next key would replace the line: type at its end.
    if (ImGuiInputTextState* state = ImGui::GetInputTextState(id)) {
      state->Stb.cursor = state->CurLenW;
      state->ClearSelection();
    }
  }
  written = text;
  ImGui::PopStyleColor(4);
  return changed;
}

void Gui::SetBackgroundColor(Color tint) {
  if (GuiContext* gui = OpenContext()) gui->backgroundTint_ = tint;
}

Color Gui::backgroundColor() {
  GuiContext* gui = GuiContext::Current();
  return gui ? gui->backgroundTint_ : Color::White();
}

}  // namespace shamble
