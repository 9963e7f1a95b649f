/*
 * Builds the list of dismissible alerts once, then only shrinks it as alerts are removed; colours
 * stay texts until variantColor turns one into a QColor.
 */
#include "alert_controller.h"

#include "dummy_texts.h"

AlertController::AlertController(QObject* parent) : MyController(parent), m_dummyTexts(Gallery::dummyTexts()) {
  const std::pair<const char*, const char*> variants[] = {
      {"Primary", "0xff007bff"}, {"Secondary", "0xff6c757d"}, {"Success", "0xff28a745"}, {"Error", "0xffdc3545"},
      {"Warning", "0xffffc107"}, {"Info", "0xff17a2b8"},      {"Pink", "0xffe83e8c"},    {"Purple", "0xff6f42c1"},
      {"Light", "0xfff8f9fa"},   {"Dark", "0xff343a40"}};
  for (const auto& [name, color] : variants) {
    m_colorVariants.append(QVariantMap{{QStringLiteral("colorName"), QString::fromLatin1(name)},
                                       {QStringLiteral("color"), QString::fromLatin1(color)}});
  }
}

void AlertController::removeColorToggle(int index) {
  if (index < 0 || index >= m_colorVariants.size()) return;
  // Later alerts move down one position, so an index taken before this call may name another alert
  // afterwards.
  m_colorVariants.removeAt(index);
  update();
}

QColor AlertController::variantColor(const QString& text) {
  bool ok = false;
  // Base 0 lets the prefix choose the base; unreadable text falls back to black.
  const uint value = text.trimmed().toUInt(&ok, 0);
  QColor color = QColor::fromRgba(ok ? value : 0xFF000000u);
  color.setAlpha(255);
  return color;
}
