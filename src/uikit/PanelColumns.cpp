/*
 * Two layouts worked out afresh on every LateTick, with OnCreate running one pass at once.
 * PanelColumns tries column counts from one upwards against the screen's height, then writes the
 * row and footer positions and the panel's size. ButtonRows goes back to its frame's remembered
 * design, picks a row count from the width, grows the frame and anchors the buttons as fractions
 * of it.
 */
#include "uikit/PanelColumns.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace shamble {

void PanelColumns::OnCreate() {
  if (!Get<RectFrame>())
    Log::Error("PanelColumns on \"" + gameObject().name() +
               "\": no RectFrame on its object; nothing is laid out");
  LateTick();
}

float PanelColumns::Height(int columns) const {
  // Rounds up: 7 rows in 2 columns give (7 + 1) / 2 = 4 to a column.
  const int perColumn = (static_cast<int>(rows.size()) + columns - 1) / std::max(columns, 1);
  const RectFrame* foot = footer.Get();
  return top + static_cast<float>(perColumn) * step + (foot ? foot->sizeDelta.y : 0.0f) + margin;
}

int PanelColumns::Columns() const {
  const float width = static_cast<float>(Input::ScreenWidth()) - 2.0f * screenMargin;
  const float height = static_cast<float>(Input::ScreenHeight()) - 2.0f * screenMargin;
  // Each column brings one margin and the left edge one more: with the default sizes an 800 pixel
  // screen leaves 768, and (768 - 16) / 364 gives 2 columns.
  const int fit = std::max(1, static_cast<int>((width - margin) / (columnWidth + margin)));
  const int most = std::max(1, std::min(fit, static_cast<int>(rows.size())));
  for (int columns = 1; columns < most; ++columns) {
    if (Height(columns) <= height) return columns;
  }
  // Reached when no smaller count fits the height; the panel may then still be taller than the
  // screen.
  return most;
}

void PanelColumns::LateTick() {
  RectFrame* panel = Get<RectFrame>();
  if (!panel || rows.empty()) return;
  const int columns = Columns();
  // Neither number is below 1 here, as `rows` is not empty, so the divisions by `perColumn` hold.
  const int perColumn = (static_cast<int>(rows.size()) + columns - 1) / columns;
  for (size_t i = 0; i < rows.size(); ++i) {
    RectFrame* row = rows[i].Get();
    if (!row) continue;
    const int column = static_cast<int>(i) / perColumn;
    const int place = static_cast<int>(i) % perColumn;
    row->anchoredPosition = {margin + static_cast<float>(column) * (columnWidth + margin),
                             -(top + static_cast<float>(place) * step)};
  }
  if (RectFrame* foot = footer.Get())
    foot->anchoredPosition = {margin, -(top + static_cast<float>(perColumn) * step)};
  panel->sizeDelta = {margin + static_cast<float>(columns) * (columnWidth + margin), Height(columns)};
}

void ButtonRows::OnCreate() {
  if (!Get<RectFrame>())
    Log::Error("ButtonRows on \"" + gameObject().name() +
               "\": no RectFrame on its object; nothing is laid out");
  LateTick();
}

void ButtonRows::LateTick() {
  RectFrame* area = Get<RectFrame>();
  if (!area) return;
  // Taken once, before the first growth is written: each pass overwrites both values, and starting
  // from the grown ones would add to the growth every frame.
  if (!designed_) {
    designPosition_ = area->anchoredPosition;
    designSizeDelta_ = area->sizeDelta;
    designed_ = true;
  }
  std::vector<RectFrame*> buttons;
  for (Transform* child : transform().children()) {
    if (!child->gameObject().ownActive()) continue;
    if (RectFrame* frame = child->gameObject().Get<RectFrame>()) buttons.push_back(frame);
  }
  if (buttons.empty()) return;
  // The area as its anchors give it on this screen, before it grows.
  area->anchoredPosition = designPosition_;
  area->sizeDelta = designSizeDelta_;
  const Vector2 size = area->size();
  const int n = static_cast<int>(buttons.size());
  int rowsNeeded = n;
  // Takes the first row count whose fullest row keeps `minWidth`: 5 buttons in 200 pixels get 36.8
  // each in one row, but 64 in two rows of at most 3. If none does, each button has its own row.
  for (int r = 1; r <= n; ++r) {
    const int perRow = (n + r - 1) / r;
    if ((size.x - gap * static_cast<float>(perRow - 1)) / static_cast<float>(perRow) >= minWidth) {
      rowsNeeded = r;
      break;
    }
  }
  // Each button gives up `gap` of its row, so a row holds minHeight and the gap.
  const float rowHeight = std::max(minHeight + gap, size.y / static_cast<float>(rowsNeeded));
  const float height = rowHeight * static_cast<float>(rowsNeeded);
  // Grows downwards: the top edge stays where the anchors put it.
  const float grow = std::max(0.0f, height - size.y);
  area->sizeDelta.y += grow;
  // Growth spreads around the pivot, so with pivot.y 0.5 a growth of 20 would lift the top by 10;
  // moving down by 10 cancels that.
  area->anchoredPosition.y -= grow * (1.0f - area->pivot.y);
  const int perRow = (n + rowsNeeded - 1) / rowsNeeded;
  for (int i = 0; i < n; ++i) {
    const int row = i / perRow;
    // With 5 buttons in 2 rows the last row holds 5 - 3 = 2, each half the width.
    const int inRow = row == rowsNeeded - 1 ? n - row * perRow : perRow;
    const int column = i % perRow;
    RectFrame* b = buttons[static_cast<size_t>(i)];
    const float top = 1.0f - static_cast<float>(row) / static_cast<float>(rowsNeeded);
    const float bottom = 1.0f - static_cast<float>(row + 1) / static_cast<float>(rowsNeeded);
    b->SetAnchors({static_cast<float>(column) / static_cast<float>(inRow), bottom},
                  {static_cast<float>(column + 1) / static_cast<float>(inRow), top});
    b->pivot = {0.5f, 0.5f};
    b->anchoredPosition = {0.0f, 0.0f};
    b->sizeDelta = {-gap, -gap};
  }
}

}  // namespace shamble
