/*
 * Registers the level editor's components under text names, each with the members that can be
 * reached by name. The names are plain strings next to member pointers, so renaming a C++ member
 * does not change its registered name.
 */
#include "editor/EditorTypes.h"

#include "editor/GameStateManager.h"
#include "editor/ItemController.h"
#include "editor/LevelEditorManager.h"
#include "editor/LevelEditorObject.h"
#include "editor/NormalZombie.h"
#include "editor/OrthographicZoom.h"
#include "editor/PaletteLayout.h"
#include "platform/data/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectFrame.h"

namespace shamble {

void RegisterEditorTypes(TypeRegistry& r) {
  // The order of ItemPrefabs is part of the save format: GameStateManager stores an item's index
  // in it, so reordering the list changes what existing files load.
  r.Add<LevelEditorManager>("LevelEditorManager")
      .Field("ItemButtons", &LevelEditorManager::ItemButtons)
      .Field("ItemPrefabs", &LevelEditorManager::ItemPrefabs)
      .Field("ItemImage", &LevelEditorManager::ItemImage)
      .Field("CurrentButtonPressed", &LevelEditorManager::CurrentButtonPressed);
  r.Add<ItemController>("ItemController")
      .Field("ID", &ItemController::ID)
      .Field("quantity", &ItemController::quantity)
      .Field("quantityText", &ItemController::quantityText)
      .Field("Clicked", &ItemController::Clicked);
  r.Add<NormalZombie>("NormalZombie").Field("ID", &NormalZombie::ID);
  // No fields: its presence on an object is what counts, as GameStateManager finds the placed
  // items by it.
  r.Add<LevelEditorObject>("LevelEditorObject");
  r.Add<OrthographicZoom>("OrthographicZoom").Field("sizePerUnit", &OrthographicZoom::sizePerUnit);
  r.Add<PaletteLayout>("PaletteLayout")
      .Field("landscapeTop", &PaletteLayout::landscapeTop)
      .Field("portraitTopFraction", &PaletteLayout::portraitTopFraction)
      .Field("legend", &PaletteLayout::legend)
      .Field("portraitLegendRight", &PaletteLayout::portraitLegendRight);
  r.Add<GameStateManager>("GameStateManager")
      .Field("playerTransform", &GameStateManager::playerTransform)
      .Field("levelEditorManager", &GameStateManager::levelEditorManager);
}

}  // namespace shamble
