#pragma once

#include "controller/my_controller.h"

#include <QStringList>

/// The gallery's modals page: the filler texts its dialogs show, the same
/// for every dialog opened on one visit.
class ModalsController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// Twelve filler texts, drawn when the controller is made.
  Q_PROPERTY(QStringList dummyTexts READ dummyTexts CONSTANT)

 public:
  /// The band along its edge within which a positioned dialog is centred.
  static constexpr double kPositionedBand = 350;

  Q_INVOKABLE explicit ModalsController(QObject* parent = nullptr);

  [[nodiscard]] const QStringList& dummyTexts() const { return m_dummyTexts; }

  /// The inset of a positioned dialog on the side away from its edge, for the
  /// window's extent on that axis: the extent less 350, never below 0 (a
  /// window smaller than the band centres the dialog in the whole window).
  Q_INVOKABLE static double positionedInset(double extent);

 private:
  QStringList m_dummyTexts;
};
