/*
 * Keeps the program's languages, their string tables and the current selection in one shared
 * Package. Load fills it from PO files, AddPseudoLocale can append a language derived from the
 * English tables, and Load and SelectLocale tell the listeners through Notify. Text and FindText
 * both look in the tables SelectedTables picks; they differ in what a missing entry yields.
 */
#include "platform/locale/Localization.h"

#include <memory>
#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/locale/PoReader.h"
#include "platform/locale/PseudoLocale.h"
#include "platform/locale/StringTables.h"
#include "platform/store/Files.h"

namespace shamble {
namespace {

// `locales` and `tables` run in parallel: `selected` and `fallback` index both, or are -1 for
// none. Code that changes one list must change the other.
struct Package {
  std::vector<Locale> locales;
  std::vector<std::optional<StringTables>> tables;  // per locale; empty when its file failed
  int selected = -1;
  int fallback = -1;  // English, whose texts stand in for a language that could not be read
  // Shared, so a listener removed while it runs is not destroyed under its own feet.
  std::vector<std::pair<int, std::shared_ptr<std::function<void(const Locale&)>>>> listeners;
  int nextListenerId = 1;
};

Package& State() {
  static Package package;
  return package;
}

// Listeners may add or remove listeners, so the loop runs over a copy of the list, and the locale
// is copied too. The live list is checked before each call: one removed meanwhile is skipped, and
// one added meanwhile waits for the next change.
void Notify() {
  Package& p = State();
  if (p.selected < 0) return;
  std::vector<std::pair<int, std::shared_ptr<std::function<void(const Locale&)>>>> snapshot = p.listeners;
  const Locale locale = p.locales[static_cast<size_t>(p.selected)];
  for (const auto& [id, listener] : snapshot) {
    bool stillListening = false;
    for (const auto& entry : p.listeners) stillListening = stillListening || entry.first == id;
    if (stillListening) (*listener)(locale);
  }
}

// The fallback works for whole languages, not single entries: if de.po failed to load, German uses
// the English tables, but an entry missing from a loaded de.po is not looked up in English.
const StringTables* SelectedTables() {
  const Package& p = State();
  if (p.selected < 0) return nullptr;
  if (const auto& own = p.tables[static_cast<size_t>(p.selected)]) return &*own;
  if (p.fallback >= 0 && p.tables[static_cast<size_t>(p.fallback)])
    return &*p.tables[static_cast<size_t>(p.fallback)];
  return nullptr;
}

}  // namespace

void Localization::Load(const std::string& folder, const std::vector<Locale>& locales) {
  Package& p = State();
  p.locales = locales;
  p.tables.assign(locales.size(), std::nullopt);
  p.fallback = -1;
  // The fallback must be known before the files are read, since the error message depends on
  // whether the failed file was the English one.
  for (size_t i = 0; i < locales.size(); ++i) {
    if (locales[i].code == kFallbackLocale) p.fallback = static_cast<int>(i);
  }
  for (size_t i = 0; i < locales.size(); ++i) {
    std::string error;
    std::optional<std::vector<PoEntry>> entries =
        ReadPoFile(JoinPath(folder, locales[i].code + ".po"), error);
    if (entries) {
      p.tables[i].emplace(*entries);
    } else if (static_cast<int>(i) == p.fallback) {
      Log::Error(error + "; the English texts are missing, entry keys are shown instead");
    } else {
      Log::Error(error + "; " + locales[i].name + " (" + locales[i].code + ") shows the English texts");
    }
  }
  // Listeners are told only after all tables are in place, so they can ask for texts at once. They
  // are told even if the same language was selected before.
  p.selected = p.fallback >= 0 ? p.fallback : (locales.empty() ? -1 : 0);
  Notify();
}

void Localization::AddPseudoLocale() {
  Package& p = State();
  for (const Locale& locale : p.locales) {
    if (locale.code == kPseudoLocale) return;
  }
  if (p.fallback < 0 || !p.tables[static_cast<size_t>(p.fallback)]) {
    Log::Warning("Localization: no English texts to make the pseudo-locale from");
    return;
  }
  StringTables pseudo;
  for (const auto& [table, entries] : p.tables[static_cast<size_t>(p.fallback)]->tables()) {
    for (const auto& [entry, text] : entries) pseudo.Set(table, entry, PseudoLocalize(text));
  }
  // Appending at the end leaves the selected and fallback indices valid.
  p.locales.push_back({kPseudoLocale, PseudoLocalize("Pseudo")});
  p.tables.emplace_back(std::move(pseudo));
}

// Listeners are neither called nor removed, and ids keep counting.
void Localization::Reset() {
  Package& p = State();
  p.locales.clear();
  p.tables.clear();
  p.selected = -1;
  p.fallback = -1;
}

const std::vector<Locale>& Localization::AvailableLocales() { return State().locales; }

// Points into the package's own list, so don't keep it across Load, AddPseudoLocale or Reset.
const Locale* Localization::SelectedLocale() {
  const Package& p = State();
  return p.selected < 0 ? nullptr : &p.locales[static_cast<size_t>(p.selected)];
}

int Localization::SelectedIndex() { return State().selected; }

// True means the locale is selected now, even if it already was. The index changes before Notify,
// so listeners read texts in the new language.
bool Localization::SelectLocale(std::string_view code) {
  Package& p = State();
  for (size_t i = 0; i < p.locales.size(); ++i) {
    if (p.locales[i].code != code) continue;
    if (p.selected != static_cast<int>(i)) {
      p.selected = static_cast<int>(i);
      Notify();
    }
    return true;
  }
  Log::Warning("Localization: no locale \"" + std::string(code) + "\"; the selection stays");
  return false;
}

int Localization::AddLocaleListener(std::function<void(const Locale&)> listener) {
  Package& p = State();
  const int id = p.nextListenerId++;
  p.listeners.emplace_back(id, std::make_shared<std::function<void(const Locale&)>>(std::move(listener)));
  return id;
}

// An unknown id does nothing. Ids are not reused, so an old one cannot remove a newer listener.
void Localization::RemoveLocaleListener(int id) {
  auto& listeners = State().listeners;
  for (auto it = listeners.begin(); it != listeners.end(); ++it) {
    if (it->first == id) {
      listeners.erase(it);
      return;
    }
  }
}

std::optional<std::string> Localization::FindText(const StringRef& ref) {
  const StringTables* tables = SelectedTables();
  const StringTables::Table* table = tables && !ref.empty() ? tables->FindTable(ref.table) : nullptr;
  if (!table) return std::nullopt;
  const auto found = table->find(ref.entry);
  if (found == table->end()) return std::nullopt;
  return found->second;
}

std::string Localization::Text(const StringRef& ref) {
  if (ref.empty()) return {};
  const Locale* locale = SelectedLocale();
  // Used only in the warnings: it names the selected language even when the English tables stand
  // in for it.
  const std::string language = locale ? locale->code : "none selected";
  const StringTables* tables = SelectedTables();
  const StringTables::Table* table = tables ? tables->FindTable(ref.table) : nullptr;
  if (!table) {
    Log::Warning("Localization: no string table \"" + ref.table + "\" (language " + language +
                 "); showing \"" + ref.entry + "\"");
    return ref.entry;
  }
  const auto found = table->find(ref.entry);
  if (found == table->end()) {
    Log::Warning("Localization: no entry \"" + ref.entry + "\" in string table \"" + ref.table +
                 "\" (language " + language + "); showing the key");
    return ref.entry;
  }
  return found->second;
}

}  // namespace shamble
