#include "platform/render/gl/GlImGui.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "platform/core/Log.h"
#include "platform/gui/GuiContext.h"
#include "platform/store/Files.h"

namespace shamble {

namespace {

// Latin with its supplements (the accented letters of German, French, Spanish and Portuguese,
// French's oe), Cyrillic, general punctuation (dashes, quotes, the ellipsis); zero ends the list.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x017F, 0x0400, 0x04FF, 0x2000, 0x206F, 0};

}  // namespace

std::unique_ptr<GlImGui> GlImGui::Create(GuiContext& gui, const std::string& fontFile, std::string& error) {
  ImGui::SetCurrentContext(gui.imgui());
  ImGuiIO& io = ImGui::GetIO();
  if (FileExists(fontFile)) {
    // Before the backend's first NewFrame uploads the atlas: it builds the atlas again then.
    io.Fonts->Clear();
    if (!io.Fonts->AddFontFromFileTTF(fontFile.c_str(), kFontPixels, nullptr, kGlyphRanges)) {
      io.Fonts->AddFontDefault();
      Log::Warning("GUI font " + fontFile + " could not be read; the GUI keeps ImGui's own font");
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  } else {
    Log::Warning("GUI font " + fontFile + " is missing; the GUI keeps ImGui's own font (no Cyrillic)");
  }
#ifdef __EMSCRIPTEN__
  // WebGL 2: the backend is compiled for OpenGL ES 3 and its shaders need the ES version line.
  constexpr const char* kGlslVersion = "#version 300 es";
#else
  constexpr const char* kGlslVersion = "#version 330 core";
#endif
  if (!ImGui_ImplOpenGL3_Init(kGlslVersion)) {
    error = "ImGui's OpenGL 3 backend did not start";
    return nullptr;
  }
  return std::unique_ptr<GlImGui>(new GlImGui(gui));
}

GlImGui::~GlImGui() {
  ImGui::SetCurrentContext(gui_.imgui());
  ImGui_ImplOpenGL3_Shutdown();
}

void GlImGui::NewFrame(float framebufferScaleX, float framebufferScaleY) {
  ImGui::SetCurrentContext(gui_.imgui());
  ImGui::GetIO().DisplayFramebufferScale = ImVec2(framebufferScaleX, framebufferScaleY);
  ImGui_ImplOpenGL3_NewFrame();
}

void GlImGui::Render() {
  ImDrawData* data = gui_.DrawData();
  if (!data) return;
  ImGui::SetCurrentContext(gui_.imgui());
  ImGui_ImplOpenGL3_RenderDrawData(data);
}

}  // namespace shamble
