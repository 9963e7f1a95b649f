#pragma once

#include "helpers/services/localizations/language.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

enum class ThemeMode { light, dark, system };

[[nodiscard]] QString themeModeName(ThemeMode mode);

/// The user-visible look: the current language, the theme mode and whether the
/// left bar is condensed. Every change goes through one notification step:
/// palettes, root view, stored theme, then every listener with the state before
/// and after the change.
struct ThemeCustomizer {
  std::optional<Language> currentLanguage;
  ThemeMode theme = ThemeMode::light;
  bool leftBarCondensed = false;

  using Listener = std::function<void(const ThemeCustomizer& previous, const ThemeCustomizer& current)>;

  /// The current state.
  [[nodiscard]] static ThemeCustomizer& instance();
  /// The copy taken at the latest setTheme or changeLanguage.
  [[nodiscard]] static ThemeCustomizer& oldInstance();

  /// Adds a listener owned by `owner`: it is removed when the owner is deleted.
  static void addListener(QObject* owner, Listener listener);
  [[nodiscard]] static int listenerCount();

  static QCoro::Task<> init();
  static QCoro::Task<> initLanguage();
  static QCoro::Task<> changeLanguage(Language language, bool updateStorageApi = false);
  static void setTheme(ThemeMode mode);
  static void toggleLeftBarCondensed();
  /// Calls every listener with (oldInstance, instance); nothing else.
  static void notify();
  /// Whether the desktop asks for dark colours: its palette writes light text
  /// on a dark window.
  [[nodiscard]] static bool desktopPrefersDark();
  /// Whether the whole window is drawn dark: in the dark mode, and in the
  /// system mode while the desktop prefers dark. The toolkit's theme and the
  /// design palettes both follow it, so the system mode is one look, never
  /// the light palettes over dark controls.
  [[nodiscard]] static bool darkInEffect();
  /// The desktop's colours changed: in the system mode the palettes and the
  /// toolkit theme follow (nothing is stored: the mode is the same). Whether
  /// they did.
  static bool desktopColoursChanged();

  [[nodiscard]] ThemeCustomizer clone() const;
  [[nodiscard]] QString toJSON() const;
  [[nodiscard]] QString toString() const;
  /// Makes a new state from the stored text (only "theme" is read) the instance.
  static ThemeCustomizer& fromJSON(const std::optional<QString>& text);

  static void resetForTesting();

 private:
  static void notifyAll();
};
