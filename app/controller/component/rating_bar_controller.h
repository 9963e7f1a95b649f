#pragma once

#include "controller/my_controller.h"

#include <QCoroTask>
#include <QString>
#include <QVariantList>

#include <optional>

/// The ratings page: the level of the drop-down card and the editable star
/// row, whose value, number of stars, step size and flags are read through
/// snack bars and set through a text prompt.
class RatingBarController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(int selectedLevel READ selectedLevel NOTIFY updated)
  Q_PROPERTY(int starLevel READ starLevel NOTIFY updated)
  Q_PROPERTY(int rating READ rating NOTIFY updated)
  Q_PROPERTY(int maximum READ maximum NOTIFY updated)
  Q_PROPERTY(double stepSize READ stepSize NOTIFY updated)
  Q_PROPERTY(bool readOnly READ readOnly NOTIFY updated)
  Q_PROPERTY(bool preset READ preset NOTIFY updated)
  /// The drop-down's levels, {text, value}: "Bad" 0 … "Excellent" 4.
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant levelItems READ levelItems CONSTANT)

 public:
  /// The most stars the editable row takes.
  static constexpr int kMostStars = 20;

  Q_INVOKABLE explicit RatingBarController(QObject* parent = nullptr);

  [[nodiscard]] int selectedLevel() const { return m_selectedLevel; }
  [[nodiscard]] int starLevel() const { return m_starLevel; }
  [[nodiscard]] int rating() const { return m_rating; }
  [[nodiscard]] int maximum() const { return m_maximum; }
  [[nodiscard]] double stepSize() const { return m_stepSize; }
  [[nodiscard]] bool readOnly() const { return m_readOnly; }
  [[nodiscard]] bool preset() const { return m_preset; }
  [[nodiscard]] static QVariantList levelItems();

  /// A decimal number with at least one decimal place: "1.0", "0.5".
  [[nodiscard]] static QString decimalText(double value);

  Q_INVOKABLE void onGetValue();
  Q_INVOKABLE void onSetValue();
  Q_INVOKABLE void onGetMaxValue();
  Q_INVOKABLE void onSetMaxValue();
  Q_INVOKABLE void onGetStepSize();
  Q_INVOKABLE void onSetStepSize();
  Q_INVOKABLE void onGetReadOnlyValue();
  Q_INVOKABLE void toggleReadOnly();
  Q_INVOKABLE void getIsPreSetValue();
  Q_INVOKABLE void onToggleIsPreset();
  Q_INVOKABLE void resetValue();
  /// The drop-down's choice: the level and the lit stars follow it.
  Q_INVOKABLE void onProgressiveEnhancement(int level);
  /// Star `index` of the drop-down's row: it becomes the level.
  Q_INVOKABLE void onLevelStar(int index);
  /// Star `index` of the editable row: the rating becomes index + 1, unless
  /// the row is read-only.
  Q_INVOKABLE void onRatingStar(int index);

  // What the "Set" buttons run, awaitable: each asks, then applies a valid
  // answer.
  QCoro::Task<> askValue();
  QCoro::Task<> askMaxValue();
  QCoro::Task<> askStepSize();

  /// Asks for one line of text under `title`; none when dismissed.
  static QCoro::Task<std::optional<QString>> getUserInput(QString title);

 private:
  static void showRatingSnackBar(const QString& message);

  int m_selectedLevel = 1;
  int m_starLevel = 1;
  int m_rating = 3;
  int m_maximum = 5;
  double m_stepSize = 1.0;
  bool m_readOnly = false;
  bool m_preset = false;
};
