#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "menus/MainMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/locale/Localization.h"
#include "platform/render/UiTextLayout.h"
#include "platform/render/gl/GlFont.h"
#include "platform/render/gl/TtfMeasure.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectFrame.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"
#include "support/HeadlessScene.h"
#include "support/TempFolder.h"
#include "uikit/UIPanelController.h"

namespace shamble {

namespace {

using test::PathOf;

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";

// The shapes a player brings: two desktop windows and a phone held both ways (in CSS pixels, as
// the web page lays the canvas out at a device pixel ratio of 1).
struct Shape {
  int width;
  int height;
  const char* name;
  bool phone;
};
constexpr Shape kShapes[] = {{1920, 1080, "desktop 16:9", false},
                             {1366, 768, "1366x768", false},
                             {390, 844, "phone upright", true},
                             {844, 390, "phone landscape", true}};

// The smallest side of a control a finger hits reliably.
constexpr float kFingerPx = 44.0f;
constexpr float kSlack = 0.5f;

const char* const kModes[] = {"Touch", "Mouse"};

// A screen to look at: a scene, and what to do to it first (open a panel, choose a tab).
struct Screen {
  std::string scene;
  std::string panel;
  std::function<void(World&)> open;
};

void PressTab(World& world, int tab) {
  if (MainMenu* menu = world.FindFirst<MainMenu>()) menu->PressTab(tab);
}

void OpenHelpPage(World& world, int page) {
  if (UIPanelController* help = world.FindFirst<UIPanelController>()) {
    help->ShowUIPanel();
    for (int i = 1; i < page; ++i) help->SwitchToNextPage();
  }
}

std::vector<Screen> Screens() {
  std::vector<Screen> out;
  for (int tab = 1; tab <= 3; ++tab) {
    const char* names[] = {"", "settings", "gun shop", "levels"};
    out.push_back({"MainMenu", names[tab], [tab](World& w) { PressTab(w, tab); }});
  }
  // The second page of each list, the choice left on the first.
  for (int tab = 2; tab <= 3; ++tab) {
    out.push_back({"MainMenu", tab == 2 ? "gun shop, next page" : "levels, next page", [tab](World& w) {
                     PressTab(w, tab);
                     if (MainMenu* menu = w.FindFirst<MainMenu>()) menu->PressNextPage();
                   }});
  }
  for (int page = 1; page <= 6; ++page)
    out.push_back(
        {"MainMenu", "help page " + std::to_string(page), [page](World& w) { OpenHelpPage(w, page); }});
  for (const char* scene : {"Languages", "Settings", "Customise", "LevelEditor"})
    out.push_back({scene, "", {}});
  return out;
}

std::string Describe(const UiRect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.0f, %.0f) %.0f x %.0f", r.x, r.y, r.width, r.height);
  return text;
}

bool Overlap(const UiRect& a, const UiRect& b) {
  return a.x + kSlack < b.xMax() && b.x + kSlack < a.xMax() && a.y + kSlack < b.yMax() &&
         b.y + kSlack < a.yMax();
}

bool Inside(const UiRect& inner, const UiRect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

UiRect Clip(const UiRect& r, const UiRect& to) {
  const float x0 = std::max(r.x, to.x), y0 = std::max(r.y, to.y);
  const float x1 = std::min(r.xMax(), to.xMax()), y1 = std::min(r.yMax(), to.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

int CanvasOrder(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (const Canvas* canvas = t->gameObject().Get<Canvas>()) return canvas->sortOrder;
  }
  return 0;
}

// A control of the screen: a button, toggle or dropdown that is shown.
struct Control {
  const Selectable* widget;
  std::string path;
  UiRect rect;
  bool reachable = true;  // false under a panel that covers the screen
};

// What is still wrong and waits for its own change; each entry must still be found, so a mended
// one is taken off the list.
struct Known {
  const char* contains;
  const char* shape;
  const char* why;
};
constexpr Known kKnown[] = {
    {"\"Palette/Row/Legend/Legend\" leaves", "phone upright", "the editor's Portuguese legend"},
};

struct Findings {
  std::vector<std::string> faults;
  std::vector<std::string> notes;  // the fixed fractions of the screen, reported only
};

void Look(Engine& engine, const Screen& screen, const Shape& shape, const char* mode, TtfMeasure& glyphs,
          Findings& found) {
  World& world = engine.world();
  engine.ui().Layout(world);
  const UiRect whole{0.0f, 0.0f, static_cast<float>(shape.width), static_cast<float>(shape.height)};
  const std::string where = " (" + screen.scene + (screen.panel.empty() ? "" : ", " + screen.panel) + ", " +
                            shape.name + ", " + mode + ")";
  auto fault = [&](const std::string& what) { found.faults.push_back(what + where); };

  // The panels that cover the whole screen (the help panel's backdrop): what lies under them
  // is out of reach on purpose.
  std::vector<const Image*> covers;
  for (const Image* image : world.FindAll<Image>()) {
    if (!image->enabled() || !image->raycastTarget) continue;
    const RectFrame* frame = image->gameObject().Get<RectFrame>();
    if (frame && Inside(whole, frame->ScreenRect())) covers.push_back(image);
  }
  // True when `object` lies under such a panel (on a lower canvas, or before it on its own).
  auto underACover = [&](const GameObject& object) {
    return std::any_of(covers.begin(), covers.end(), [&](const Image* cover) {
      const Transform& panel = cover->gameObject().transform();
      if (object.transform().IsChildOf(panel) || &object.transform() == &panel) return false;
      return CanvasOrder(cover->gameObject()) >= CanvasOrder(object);
    });
  };

  std::vector<Control> controls;
  for (const Selectable* widget : world.FindAll<Selectable>()) {
    const RectFrame* frame = widget->Get<RectFrame>();
    if (!widget->enabled() || !frame) continue;
    Control c{widget, PathOf(widget->gameObject()), frame->ScreenRect()};
    const UiRect seen = Clip(c.rect, whole);
    if (!Inside(c.rect, whole)) fault("\"" + c.path + "\" is off the screen at " + Describe(c.rect));
    if (seen.width > 0.0f && seen.height > 0.0f) {
      const Vector2 centre{seen.x + seen.width * 0.5f, seen.y + seen.height * 0.5f};
      const Selectable* top = engine.ui().WidgetAt(world, centre);
      if (top != widget) {
        c.reachable = false;
        if (!underACover(widget->gameObject()))
          fault("\"" + c.path + "\" is covered by " +
                (top ? "\"" + PathOf(top->gameObject()) + "\"" : std::string("a picture")));
      }
    }
    if (shape.phone && c.reachable && std::min(c.rect.width, c.rect.height) < kFingerPx)
      fault("\"" + c.path + "\" is " + Describe(c.rect) + ", under " + std::to_string(int(kFingerPx)) +
            " px for a finger");
    controls.push_back(c);
  }

  // The main menu's GUI buttons are fixed fractions of the screen: the UI must stay clear of
  // them, and their size is what the fractions make it.
  if (const MainMenu* menu = world.FindFirst<MainMenu>()) {
    for (const MainMenu::GuiButton& b : menu->GuiButtons()) {
      const UiRect r{b.rect.x, static_cast<float>(shape.height) - b.rect.y - b.rect.height, b.rect.width,
                     b.rect.height};
      const char* names[] = {"Play",     "tab",       "Reset",         "Volume",
                             "Joystick", "next page", "previous page", "slot"};
      const std::string name = std::string("GUI button \"") + names[static_cast<int>(b.action)] +
                               (b.action == MainMenu::GuiAction::Tab || b.action == MainMenu::GuiAction::Slot
                                    ? " " + std::to_string(b.index)
                                    : std::string()) +
                               "\"";
      for (const Control& c : controls) {
        if (c.reachable && Overlap(r, c.rect))
          fault("\"" + c.path + "\" lies under the " + name + " at " + Describe(r));
      }
      if (shape.phone && std::min(r.width, r.height) < kFingerPx)
        found.notes.push_back(name + " is " + Describe(r) + " (a fixed fraction)" + where);
    }
  }

  // Pictures that share a screen: none drawn over another (the marker over an arrow, icons over
  // icons). Backdrops and panels (a quarter of the screen or more) are left out.
  std::vector<std::pair<const Image*, UiRect>> pictures;
  for (const Image* image : world.FindAll<Image>()) {
    const RectFrame* frame = image->gameObject().Get<RectFrame>();
    if (!image->enabled() || !frame || image->sprite.empty() || image->color.a <= 0.0f) continue;
    const UiRect r = frame->ScreenRect();
    if (r.width * r.height >= whole.width * whole.height * 0.25f) continue;
    if (!Inside(r, whole))
      fault("the picture \"" + PathOf(image->gameObject()) + "\" is off the screen at " + Describe(r));
    pictures.emplace_back(image, r);
  }
  for (size_t a = 0; a < pictures.size(); ++a) {
    for (size_t b = a + 1; b < pictures.size(); ++b) {
      const Transform& ta = pictures[a].first->gameObject().transform();
      const Transform& tb = pictures[b].first->gameObject().transform();
      if (ta.IsChildOf(tb) || tb.IsChildOf(ta)) continue;
      // One inside the other is a picture built in layers (a gauge on its track, a frame round
      // the chosen slot).
      if (Inside(pictures[a].second, pictures[b].second) || Inside(pictures[b].second, pictures[a].second))
        continue;
      if (CanvasOrder(pictures[a].first->gameObject()) != CanvasOrder(pictures[b].first->gameObject()))
        continue;
      if (Overlap(pictures[a].second, pictures[b].second))
        fault("the picture \"" + PathOf(pictures[a].first->gameObject()) + "\" and \"" +
              PathOf(pictures[b].first->gameObject()) + "\" overlap");
    }
  }

  // Texts, in every language: inside the screen, inside the button they caption, clear of the
  // controls they do not caption.
  for (const Locale& locale : Localization::AvailableLocales()) {
    Localization::SelectLocale(locale.code);
    if (MainMenu* menu = world.FindFirst<MainMenu>()) menu->Colorise();
    engine.ui().Layout(world);
    const std::string lang = ", " + locale.code;
    for (const Label* label : world.FindAll<Label>()) {
      if (label->text.empty() || !label->enabled()) continue;
      const UiText text = LabelText(*label);
      const UiTextExtent extent = MeasureUiText(text, glyphs);
      if (extent.lines == 0) continue;
      const UiRect block = UiTextBlock(text, extent);
      std::string shown = label->text.substr(0, 40);
      while (!shown.empty() && shown.size() < label->text.size() &&
             (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80)
        shown.pop_back();  // not in the middle of a character
      if (!shown.empty() && shown.size() < label->text.size() &&
          (static_cast<unsigned char>(shown.back()) & 0x80))
        shown.pop_back();
      const std::string what = "the text \"" + shown + "\" of \"" + PathOf(label->gameObject()) + "\"";
      if (!Inside(block, whole)) fault(what + " leaves the screen" + lang);
      const float lineHeight = extent.height / static_cast<float>(extent.lines);
      const int room = std::max(1, static_cast<int>(std::floor((text.rect.height + 0.5f) / lineHeight)));
      if (extent.splitWord || extent.width > text.rect.width + kSlack || extent.lines > room)
        fault(what + " leaves its frame " + Describe(text.rect) + lang);
      const Control* owner = nullptr;
      for (const Control& c : controls) {
        const Transform& t = c.widget->gameObject().transform();
        if (&label->gameObject().transform() == &t || label->gameObject().transform().IsChildOf(t)) {
          if (!owner || c.widget->gameObject().transform().IsChildOf(owner->widget->gameObject().transform()))
            owner = &c;
        }
      }
      if (owner && !Inside(block, owner->rect)) fault(what + " leaves its control" + lang);
      if (owner || !label->gameObject().activeInTree()) continue;
      const int order = CanvasOrder(label->gameObject());
      for (const Control& c : controls) {
        if (c.reachable && CanvasOrder(c.widget->gameObject()) == order && Overlap(block, c.rect))
          fault(what + " runs into \"" + c.path + "\"" + lang);
      }
    }
  }
  Localization::SelectLocale(kFallbackLocale);
}

}  // namespace

// Every menu screen and panel on every shape, in every language and control mode: no control off
// the screen, covered by another or under the menu's GUI buttons; no picture over another; no
// text out of the screen, out of its button or into a control; a finger's 44 px at phone sizes.
TEST(LayoutCheck, EveryMenuScreenFitsEveryShape) {
  TtfMeasure glyphs(kFontFolder, GlFont::kRasterSize);
  if (!glyphs.ready()) GTEST_SKIP() << "no DejaVu fonts in " << kFontFolder;
  Findings found;
  int looked = 0;
  for (const Screen& screen : Screens()) {
    for (const Shape& shape : kShapes) {
      for (const char* mode : kModes) {
        const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        test::RunSceneHeadless(
            screen.scene, size, 5,
            {"SceneController.hasVisitedLanguages=true", std::string("MainMenu.ControlMode=") + mode},
            [&](Engine& engine, int render) {
              if (render == 2 && screen.open) screen.open(engine.world());
              if (render != 4) return;
              EXPECT_EQ(engine.world().activeScene().name, screen.scene);
              Look(engine, screen, shape, mode, glyphs, found);
              ++looked;
            });
      }
    }
  }
  EXPECT_EQ(looked, static_cast<int>(Screens().size() * std::size(kShapes) * std::size(kModes)));
  std::string notes = std::to_string(found.notes.size()) + " fixed fractions under a finger's size:";
  for (const std::string& note : found.notes) notes += "\n  " + note;
  std::printf("%s\n", notes.c_str());
  std::vector<std::string> faults;
  std::vector<int> hits(std::size(kKnown), 0);
  for (const std::string& f : found.faults) {
    bool known = false;
    for (size_t k = 0; k < std::size(kKnown) && !known; ++k) {
      if (f.find(kKnown[k].contains) != std::string::npos && f.find(kKnown[k].shape) != std::string::npos) {
        ++hits[k];
        known = true;
      }
    }
    if (!known) faults.push_back(f);
  }
  std::string known = "known and left for later:";
  for (size_t k = 0; k < std::size(kKnown); ++k) {
    known += "\n  " + std::to_string(hits[k]) + " x " + kKnown[k].contains + " (" + kKnown[k].shape +
             "): " + kKnown[k].why;
    EXPECT_GT(hits[k], 0) << "no longer found, take it off the list: " << kKnown[k].contains;
  }
  std::printf("%s\n", known.c_str());
  std::string report = std::to_string(faults.size()) + " layout faults:";
  for (const std::string& f : faults) report += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << report;
}

}  // namespace shamble
