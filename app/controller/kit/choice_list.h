#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

/// One entry of a drop-down: what it shows and the value it stands for, and
/// the colour it stands for where it names one (its swatch; invalid for none).
struct Choice {
  QString text;
  QVariant value;
  QColor swatch;

  friend bool operator==(const Choice&, const Choice&) = default;
};

/// The choices of a drop-down, in the order shown, kept by the controller
/// whose list they come from: it sets them when that list changes, so a
/// drop-down over 50,000 models reads them once per change, never once per
/// entry or per update of the page. Roles "choiceText", "choiceValue" and
/// "choiceSwatch" (undefined for a choice without one).
class ChoiceList : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Choices come from their controllers")

  /// How many choices there are.
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role { TextRole = Qt::UserRole + 1, ValueRole, SwatchRole };

  explicit ChoiceList(QObject* parent = nullptr);

  /// Replaces the choices; the same choices again change nothing.
  void set(QList<Choice> choices);
  /// The entries of a list of texts (each its own value) or of {text, value}
  /// maps (with "swatch", a colour), as QML writes them; anything else is
  /// shown as its text.
  [[nodiscard]] static QList<Choice> fromVariantList(const QVariantList& list);

  [[nodiscard]] const QList<Choice>& choices() const { return m_choices; }
  [[nodiscard]] int count() const { return static_cast<int>(m_choices.size()); }
  /// The first choice whose value equals `value` (as `===` compares in QML:
  /// numbers by value, a text never equal to a number); -1 for none.
  [[nodiscard]] int indexOfValue(const QVariant& value) const;

  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<Choice> m_choices;
};

/// What a drop-down lists: its `choices` (a ChoiceList its controller keeps,
/// or a list of texts or {text, value} maps, read once each time it changes),
/// narrowed to those whose text holds `filterText` in any case, in their
/// order; and which of them stands for `value`. Every lookup is linear in the
/// choices at most. Roles as ChoiceList's.
class ChoiceFilter : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT

  /// A ChoiceList, or a list of texts or {text, value} maps.
  Q_PROPERTY(QVariant choices READ choicesValue WRITE setChoices NOTIFY choicesChanged)
  /// Shown are the choices whose text holds this, in any case (all when blank).
  Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
  /// The chosen value (an invalid or empty one for none).
  Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
  /// How many choices are shown.
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  /// The chosen value's index among all the choices; -1 when none has it.
  Q_PROPERTY(int chosenIndex READ chosenIndex NOTIFY chosenChanged)
  /// The text of the choice that has the value; empty when none has it.
  Q_PROPERTY(QString chosenText READ chosenText NOTIFY chosenChanged)
  /// The swatch of the choice that has the value; undefined when none has it or it has none.
  Q_PROPERTY(QVariant chosenSwatch READ chosenSwatch NOTIFY chosenChanged)

 public:
  explicit ChoiceFilter(QObject* parent = nullptr);

  [[nodiscard]] QVariant choicesValue() const { return m_choicesValue; }
  void setChoices(const QVariant& choices);
  [[nodiscard]] const QString& filterText() const { return m_filterText; }
  void setFilterText(const QString& text);
  [[nodiscard]] const QVariant& value() const { return m_value; }
  void setValue(const QVariant& value);
  [[nodiscard]] int count() const;
  [[nodiscard]] int chosenIndex() const { return m_chosenIndex; }
  [[nodiscard]] const QString& chosenText() const { return m_chosenText; }
  [[nodiscard]] QVariant chosenSwatch() const { return m_chosenSwatch.isValid() ? QVariant(m_chosenSwatch) : QVariant(); }

  /// The shown choice at `row`: its value and text (invalid and empty past the end).
  Q_INVOKABLE QVariant valueAt(int row) const;
  Q_INVOKABLE QString textAt(int row) const;
  /// The shown row of the choice whose value equals `value`; -1 for none.
  Q_INVOKABLE int rowOfValue(const QVariant& value) const;

  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

 signals:
  void choicesChanged();
  void filterTextChanged();
  void valueChanged();
  void countChanged();
  void chosenChanged();

 private:
  [[nodiscard]] const ChoiceList* source() const;
  [[nodiscard]] int sourceRow(int row) const;
  /// Shows the choices the filter keeps, anew.
  void refilter();
  void updateChosen();

  QVariant m_choicesValue;
  /// The list shown: the controller's, or this filter's own copy of a plain list.
  QPointer<ChoiceList> m_external;
  ChoiceList m_own;
  QString m_filterText;
  QVariant m_value;
  /// The choices' rows the filter keeps; unused while it keeps them all.
  QList<int> m_rows;
  bool m_filtering = false;
  int m_chosenIndex = -1;
  QString m_chosenText;
  QColor m_chosenSwatch;
};
