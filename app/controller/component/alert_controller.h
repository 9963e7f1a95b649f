#pragma once

#include "controller/my_controller.h"

#include <QColor>
#include <QStringList>
#include <QVariantList>

/// The gallery's alerts page: its filler texts and the dismissible alerts.
class AlertController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// Twelve filler texts, drawn when the controller is made.
  Q_PROPERTY(QStringList dummyTexts READ dummyTexts CONSTANT)
  /// The dismissible alerts still shown, in order: maps of "colorName" and
  /// "color" (a text such as "0xff007bff", alpha first).
  Q_PROPERTY(QVariantList colorVariants READ colorVariants NOTIFY updated)

 public:
  Q_INVOKABLE explicit AlertController(QObject* parent = nullptr);

  [[nodiscard]] const QStringList& dummyTexts() const { return m_dummyTexts; }
  [[nodiscard]] const QVariantList& colorVariants() const { return m_colorVariants; }

  /// Removes the dismissible alert at this position (none outside the list).
  Q_INVOKABLE void removeColorToggle(int index);
  /// A "color" text of colorVariants as an opaque colour ("0x" reads base 16).
  Q_INVOKABLE static QColor variantColor(const QString& text);

 private:
  QStringList m_dummyTexts;
  QVariantList m_colorVariants;
};
