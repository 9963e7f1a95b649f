/*
 * Holds the chosen theme mode, the language and the condensed state of the left bar, and spreads
 * their changes. The setters write to instance() and end in notifyAll, which refreshes the
 * palettes, then AppNotifier, then the registered listeners. Listeners receive oldInstance()
 * beside the present state. Of these values only the mode goes through toJSON and fromJSON.
 */
#include "theme_customizer.h"

#include "admin_theme.h"
#include "app_notifier.h"
#include "app_style.h"
#include "app_theme.h"
#include "helpers/services/localizations/translator.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QPalette>
#include <QJsonObject>
#include <QPointer>

#include <vector>

namespace {

struct ListenerEntry {
  QPointer<QObject> owner;
  ThemeCustomizer::Listener callback;
  // Finds the entry again when its owner is being destroyed, and tells apart several listeners of
  // one owner.
  int id = 0;
};

std::vector<ListenerEntry>& listeners() {
  static std::vector<ListenerEntry> list;
  return list;
}

int& nextListenerId() {
  static int id = 0;
  return id;
}

}  // namespace

// These words are what toJSON writes and fromJSON looks for, so renaming one would make stored
// values fall back to the default.
QString themeModeName(ThemeMode mode) {
  switch (mode) {
    case ThemeMode::dark:
      return QStringLiteral("dark");
    case ThemeMode::system:
      return QStringLiteral("system");
    case ThemeMode::light:
      break;
  }
  return QStringLiteral("light");
}

ThemeCustomizer& ThemeCustomizer::instance() {
  static ThemeCustomizer current;
  return current;
}

ThemeCustomizer& ThemeCustomizer::oldInstance() {
  static ThemeCustomizer previous;
  return previous;
}

void ThemeCustomizer::addListener(QObject* owner, Listener listener) {
  const int id = ++nextListenerId();
  listeners().push_back({owner, std::move(listener), id});
  if (owner != nullptr) {
    // Drops the listener when its owner dies, so notify does not call into a deleted object. A
    // listener without an owner stays until resetForTesting.
    QObject::connect(owner, &QObject::destroyed, [id] {
      auto& list = listeners();
      std::erase_if(list, [id](const ListenerEntry& entry) { return entry.id == id; });
    });
  }
}

int ThemeCustomizer::listenerCount() { return static_cast<int>(listeners().size()); }

QCoro::Task<> ThemeCustomizer::init() { co_await initLanguage(); }

QCoro::Task<> ThemeCustomizer::initLanguage() { co_await changeLanguage(Language::storedLanguage(), false); }

QCoro::Task<> ThemeCustomizer::changeLanguage(Language language, bool updateStorageApi) {
  instance().currentLanguage = language;
  oldInstance() = instance().clone();
  // Awaited before notifyAll, so listeners do not run until the translator has finished.
  co_await Translator::changeLanguage(language, updateStorageApi);
  notifyAll();
}

void ThemeCustomizer::setTheme(ThemeMode mode) {
  // Taken before the mode is written; the other way round, listeners would get the new mode as the
  // old one.
  oldInstance() = instance().clone();
  instance().theme = mode;
  notifyAll();
}

void ThemeCustomizer::toggleLeftBarCondensed() {
  instance().leftBarCondensed = !instance().leftBarCondensed;
  notifyAll();
}

// The listeners are walked over a copy: a listener may add another, or delete
// a controller (and with it its listener), without breaking the walk.
void ThemeCustomizer::notify() {
  const std::vector<ListenerEntry> snapshot = listeners();
  for (const ListenerEntry& entry : snapshot) {
    // With entries 1, 2 and 3, if callback 1 deletes the owner of 2, this check skips 2 and goes
    // on to 3. An entry 4 added on the way is not in the copy and waits for the next notification.
    const bool stillRegistered = std::any_of(listeners().begin(), listeners().end(),
                                             [&](const ListenerEntry& e) { return e.id == entry.id; });
    if (stillRegistered) entry.callback(oldInstance(), instance());
  }
}

bool ThemeCustomizer::desktopPrefersDark() {
  // Without a QGuiApplication there is no desktop palette to ask, so the system mode counts as
  // light.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
  const QPalette palette = QGuiApplication::palette();
  // Text lighter than its window means a dark desktop: lightness 255 on 32 gives true, equal
  // values give false.
  return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}

bool ThemeCustomizer::darkInEffect() {
  switch (instance().theme) {
    case ThemeMode::dark:
      return true;
    case ThemeMode::system:
      return desktopPrefersDark();
    case ThemeMode::light:
      break;
  }
  return false;
}

bool ThemeCustomizer::desktopColoursChanged() {
  if (instance().theme != ThemeMode::system) return false;
  // The palettes come first because AppTheme::setTheme may signal the views, which then read the
  // palettes as well.
  AdminTheme::setTheme();
  AppTheme::setTheme(AppTheme::getThemeFromThemeMode());
  return true;
}

void ThemeCustomizer::notifyAll() {
  AdminTheme::setTheme();
  AppStyle::changeMyTheme();
  // changeMyTheme only computes a missing theme; an existing one is replaced in updateTheme.
  // Before the root view is built, this step therefore neither swaps the theme nor stores the
  // mode.
  if (AppNotifier::appContextSet()) AppNotifier::instance()->updateTheme(instance());
  notify();
}

ThemeCustomizer ThemeCustomizer::clone() const {
  ThemeCustomizer copy;
  copy.theme = theme;
  copy.leftBarCondensed = leftBarCondensed;
  if (currentLanguage) copy.currentLanguage = currentLanguage->clone();
  return copy;
}

QString ThemeCustomizer::toJSON() const {
  QJsonObject object;
  object.insert(QStringLiteral("theme"), themeModeName(theme));
  return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString ThemeCustomizer::toString() const { return QStringLiteral("ThemeCustomizer{theme: %1}").arg(themeModeName(theme)); }

ThemeCustomizer& ThemeCustomizer::fromJSON(const std::optional<QString>& text) {
  // The language and the bar state are reset along with the mode, so init has to come after this
  // call. Listeners are not told.
  instance() = ThemeCustomizer{};
  if (!text || text->trimmed().isEmpty()) return instance();
  // Text that is not a JSON object (a damaged store) restores the default.
  const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
  if (!document.isObject()) return instance();
  const QJsonValue value = document.object().value(QStringLiteral("theme"));
  if (!value.isString()) return instance();
  const QString name = value.toString();
  if (name.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0) return instance();
  for (ThemeMode mode : {ThemeMode::system, ThemeMode::light, ThemeMode::dark}) {
    // The match is exact: dark sets the dark mode, while Dark matches nothing and leaves the
    // default.
    if (themeModeName(mode) == name) instance().theme = mode;
  }
  return instance();
}

void ThemeCustomizer::resetForTesting() {
  instance() = ThemeCustomizer{};
  oldInstance() = ThemeCustomizer{};
  // The id counter runs on, so the destroyed handler of an earlier owner cannot remove an entry
  // added later.
  listeners().clear();
  AppStyle::resetForTesting();
}
