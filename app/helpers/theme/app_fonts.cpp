#include "app_fonts.h"

#include "helpers/assets/asset_bundle.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMap>

#include <cstdlib>

Q_LOGGING_CATEGORY(lcFonts, "app.fonts")

namespace {

// Weights of the text face that the type scale and the pages draw with.
constexpr int bundledWeights[] = {300, 400, 500, 600, 700};

struct FontState {
  bool loaded = false;
  QMap<int, QString> poppins;  // drawn weight -> registered family
};

FontState& appFontsState() {
  static FontState s;
  return s;
}

QStringList addFont(const QString& key) {
  const QString file = AssetBundle::path(key);
  const int id = file.isEmpty() ? -1 : QFontDatabase::addApplicationFont(file);
  if (id < 0) {
    qCWarning(lcFonts) << "font not loaded:" << key;
    return {};
  }
  return QFontDatabase::applicationFontFamilies(id);
}

}  // namespace

namespace AppFonts {

void load() {
  FontState& s = appFontsState();
  if (s.loaded) return;
  s.loaded = true;
  for (int weight : bundledWeights) {
    // Only the latin subset: it carries every letter of the four languages,
    // and a latin-ext file registers under the same family and style, so
    // Qt's font database would take it in place of the latin one and draw
    // plain ASCII in a fallback face.
    const QStringList families =
        addFont(QStringLiteral("assets/fonts/poppins/poppins-latin-%1-normal.ttf").arg(weight));
    if (!families.isEmpty()) s.poppins.insert(weight, families.first());
  }
  addFont(QStringLiteral("assets/fonts/lucide.ttf"));
  addFont(QStringLiteral("assets/fonts/remixicon.ttf"));
  // Every font before the first text: a font added once texts are drawn
  // clears the font cache while the render thread still holds faces of the
  // fonts in use, and Qt 6.4 then reuses a face it has freed (a crash on the
  // next new text size, seen on the widgets page after the tables one).
  loadMaterial();
  // One typeface everywhere: the toolkit's own texts (labels, buttons and
  // fields of the controls, snack bars, dialogs) draw in Poppins too.
  if (!s.poppins.isEmpty() && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    QFont font = QGuiApplication::font();
    font.setFamilies({poppinsFamily(400)});
    QGuiApplication::setFont(font);
  }
}

QString poppinsFamily(int weight) {
  const QMap<int, QString>& families = appFontsState().poppins;
  if (families.isEmpty()) return QStringLiteral("Poppins");
  int best = families.firstKey();
  for (auto it = families.cbegin(); it != families.cend(); ++it) {
    if (std::abs(it.key() - weight) < std::abs(best - weight)) best = it.key();
  }
  return families.value(best);
}

QString outlineFamily() { return QStringLiteral("lucide"); }

QString lineFamily() { return QStringLiteral("remixicon"); }

QString materialFamily(bool outlined) {
  return outlined ? QStringLiteral("Material Icons Outlined") : QStringLiteral("Material Icons");
}

void loadMaterial() {
  // TrueType, not WOFF2: registering the two compressed files took some 40 ms
  // (the font database reads every glyph of them), the unpacked ones 1 to 2.
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  addFont(QStringLiteral("assets/fonts/material-icons.ttf"));
  addFont(QStringLiteral("assets/fonts/material-icons-outlined.ttf"));
}

}  // namespace AppFonts
