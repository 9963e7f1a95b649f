#pragma once

#include "controller/my_controller.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The controllers of the gallery's cards, buttons, list group and badges
// pages. Each belongs to its route: every visit starts from the values below.

/// The state of one portlet card of the cards page: minimised, closed, and
/// reloading. It lives as long as its card; a reload's 2-second wait is a
/// timer owned by it, so a card that goes away takes its waits along.
class CustomCardPortletsState : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool isMinimized READ isMinimized NOTIFY changed)
  Q_PROPERTY(bool isClosed READ isClosed NOTIFY changed)
  Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)

 public:
  /// How long a reload runs.
  static constexpr int reloadMs = 2000;

  explicit CustomCardPortletsState(QObject* parent = nullptr) : QObject(parent) {}

  [[nodiscard]] bool isMinimized() const { return m_minimized; }
  [[nodiscard]] bool isClosed() const { return m_closed; }
  [[nodiscard]] bool isLoading() const { return m_loading; }

  /// Starts a reload: loading at once, clear again 2 s later. Every call
  /// starts its own wait; the first to end clears the flag.
  Q_INVOKABLE void onLoadingToggle();
  Q_INVOKABLE void onMinimizeToggle();
  Q_INVOKABLE void onCloseToggle();

 signals:
  void changed();

 private:
  bool m_minimized = false;
  bool m_closed = false;
  bool m_loading = false;
};

/// The cards page: twelve filler texts, drawn when it is made.
class CardController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant dummyTexts READ dummyTexts CONSTANT)

 public:
  Q_INVOKABLE explicit CardController(QObject* parent = nullptr);

  [[nodiscard]] const QStringList& dummyTexts() const { return m_dummyTexts; }

 private:
  QStringList m_dummyTexts;
};

/// The badges page: twelve filler texts, drawn when it is made.
class BadgesController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QStringList dummyTexts READ dummyTexts CONSTANT)

 public:
  Q_INVOKABLE explicit BadgesController(QObject* parent = nullptr);

  [[nodiscard]] const QStringList& dummyTexts() const { return m_dummyTexts; }

 private:
  QStringList m_dummyTexts;
};

/// The buttons page: the toggle group's exclusive selection, shared by its
/// two rows. Exactly one of the three items is selected at any time.
class ButtonsController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QList<bool> selectedToggles READ selectedToggles NOTIFY updated)

 public:
  Q_INVOKABLE explicit ButtonsController(QObject* parent = nullptr);

  [[nodiscard]] const QList<bool>& selectedToggles() const { return m_selectedToggles; }
  /// Selects the item at `index` alone; an index outside the group changes nothing.
  Q_INVOKABLE void onSelect(int index);

 private:
  QList<bool> m_selectedToggles;
};

/// The list group page: its two checkboxes, its radio pair, the selected
/// custom-content box, and the sample rows.
class ListGroupController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool firstChecked READ firstChecked NOTIFY updated)
  Q_PROPERTY(bool secondChecked READ secondChecked NOTIFY updated)
  /// "first", "second" or "" while neither radio is chosen.
  Q_PROPERTY(QString selectedRadio READ selectedRadio NOTIFY updated)
  Q_PROPERTY(int selectedContent READ selectedContent NOTIFY updated)
  /// Five {"icon": code point, "title", "badge"} rows.
  Q_PROPERTY(QVariantList listItems READ listItems CONSTANT)
  /// Three {"heading", "timestamp", "description", "footer"} entries.
  Q_PROPERTY(QVariantList contentItems READ contentItems CONSTANT)

 public:
  Q_INVOKABLE explicit ListGroupController(QObject* parent = nullptr);

  [[nodiscard]] bool firstChecked() const { return m_firstChecked; }
  [[nodiscard]] bool secondChecked() const { return m_secondChecked; }
  [[nodiscard]] const QString& selectedRadio() const { return m_selectedRadio; }
  [[nodiscard]] int selectedContent() const { return m_selectedContent; }
  [[nodiscard]] const QVariantList& listItems() const { return m_listItems; }
  [[nodiscard]] const QVariantList& contentItems() const { return m_contentItems; }

  /// The checkbox's new value; an absent (undefined or null) value is false.
  Q_INVOKABLE void onFirstCheckBox(const QVariant& value);
  Q_INVOKABLE void onSecondCheckBox(const QVariant& value);
  /// The chosen radio's value.
  Q_INVOKABLE void onRadioChange(const QString& value);
  Q_INVOKABLE void onSelectContent(int index);

 private:
  bool m_firstChecked = false;
  bool m_secondChecked = false;
  QString m_selectedRadio;
  int m_selectedContent = 0;
  QVariantList m_listItems;
  QVariantList m_contentItems;
};
