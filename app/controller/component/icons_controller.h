#pragma once

#include "controller/my_controller.h"

#include <QVariantList>

/// The icons page: 32 glyphs of each icon font with the names shown beside
/// them ({"icon": code point, "name": text}), fixed for the controller's life,
/// and the two icon sets' home pages.
class IconsController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// The outline set (the "Lucide Icons" card).
  Q_PROPERTY(QVariantList outlineIcons READ outlineIcons CONSTANT)
  /// The line set (the "Remix Icons" card).
  Q_PROPERTY(QVariantList lineIcons READ lineIcons CONSTANT)

 public:
  Q_INVOKABLE explicit IconsController(QObject* parent = nullptr);

  [[nodiscard]] const QVariantList& outlineIcons() const { return m_outlineIcons; }
  [[nodiscard]] const QVariantList& lineIcons() const { return m_lineIcons; }

  /// Open the set's home page in the browser, without waiting; a browser that
  /// cannot be opened changes nothing.
  Q_INVOKABLE void goToLucideIcon();
  Q_INVOKABLE void goToRemixIcon();

 private:
  QVariantList m_outlineIcons;
  QVariantList m_lineIcons;
};
