/*
 * Backs a drop-down with two list models: one holds the choices, the other shows those whose text
 * contains the filter and tracks the chosen value. setChoices() takes either an existing
 * ChoiceList, read in place, or a plain list, copied into the filter's own ChoiceList; source()
 * hides the difference. A reset of the source leads to refilter(), which rebuilds the shown rows
 * and looks the chosen value up again. Views count shown rows, while m_rows and m_chosenIndex hold
 * source positions, so sourceRow() translates.
 */
#include "controller/kit/choice_list.h"

#include <QJSValue>
#include <QSignalBlocker>
#include <QVariantMap>

namespace {

// Bool does not count as a number, so in sameValue() true never matches 1.
bool isNumber(const QVariant& value) {
  switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
      return true;
    default:
      return false;
  }
}

// QML's undefined arrives as an invalid variant and its null as a nullptr_t one. An empty text or
// 0 is still a value.
bool isNone(const QVariant& value) {
  return !value.isValid() || value.metaType() == QMetaType::fromType<std::nullptr_t>();
}

/// Equal as QML's `===` finds them: numbers by value whatever their C++
/// type, a text only to the same text, nothing to a missing value.
bool sameValue(const QVariant& a, const QVariant& b) {
  if (isNone(a) || isNone(b)) return false;
  if (isNumber(a) && isNumber(b)) return a.toDouble() == b.toDouble();
  if (a.metaType() != b.metaType()) return false;
  return a == b;
}

}  // namespace

// ---- ChoiceList --------------------------------------------------------------

ChoiceList::ChoiceList(QObject* parent) : QAbstractListModel(parent) {}

void ChoiceList::set(QList<Choice> choices) {
  // An equal list stops here without a reset, which would make attached views rebuild their rows.
  if (choices == m_choices) return;
  const bool counted = choices.size() != m_choices.size();
  beginResetModel();
  m_choices = std::move(choices);
  endResetModel();
  if (counted) emit countChanged();
}

// A map supplies text, value and swatch by key; any other entry is both text and value, so 25
// becomes the text "25" with the value 25. A map without "value" stays in the list, but no lookup
// by value finds it.
QList<Choice> ChoiceList::fromVariantList(const QVariantList& list) {
  QList<Choice> choices;
  choices.reserve(list.size());
  for (const QVariant& entry : list) {
    if (entry.metaType() == QMetaType::fromType<QVariantMap>()) {
      const QVariantMap map = entry.toMap();
      choices.append({map.value(QStringLiteral("text")).toString(), map.value(QStringLiteral("value")),
                      map.value(QStringLiteral("swatch")).value<QColor>()});
    } else {
      choices.append({entry.toString(), entry});
    }
  }
  return choices;
}

// With duplicate values the first one wins.
int ChoiceList::indexOfValue(const QVariant& value) const {
  if (isNone(value)) return -1;
  for (qsizetype i = 0; i < m_choices.size(); ++i) {
    if (sameValue(m_choices.at(i).value, value)) return static_cast<int>(i);
  }
  return -1;
}

int ChoiceList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant ChoiceList::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_choices.size()) return {};
  const Choice& choice = m_choices.at(index.row());
  switch (role) {
    case Qt::DisplayRole:
    case TextRole:
      return choice.text;
    case ValueRole:
      return choice.value;
    case SwatchRole:
      return choice.swatch.isValid() ? QVariant(choice.swatch) : QVariant();
    default:
      return {};
  }
}

QHash<int, QByteArray> ChoiceList::roleNames() const {
  return {{TextRole, QByteArrayLiteral("choiceText")},
          {ValueRole, QByteArrayLiteral("choiceValue")},
          {SwatchRole, QByteArrayLiteral("choiceSwatch")}};
}

// ---- ChoiceFilter ------------------------------------------------------------

ChoiceFilter::ChoiceFilter(QObject* parent) : QAbstractListModel(parent) {
  // Lets m_own.set() alone refresh the rows when one plain list follows another.
  connect(&m_own, &QAbstractItemModel::modelReset, this, &ChoiceFilter::refilter);
}

const ChoiceList* ChoiceFilter::source() const { return m_external ? m_external.data() : &m_own; }

void ChoiceFilter::setChoices(const QVariant& choices) {
  QVariant given = choices;
  if (given.metaType() == QMetaType::fromType<QJSValue>()) given = given.value<QJSValue>().toVariant();
  auto* list = qobject_cast<ChoiceList*>(given.value<QObject*>());
  if (list != m_external) {
    // Also drops the destroyed handler; otherwise the old list's end would clear the value kept
    // for the new one.
    if (m_external) disconnect(m_external, nullptr, this, nullptr);
    m_external = list;
    if (list != nullptr) {
      connect(list, &QAbstractItemModel::modelReset, this, &ChoiceFilter::refilter);
      // A list that goes (with its page's controller) leaves the drop-down empty.
      connect(list, &QObject::destroyed, this, [this] {
        m_choicesValue = QVariant();
        refilter();
      });
    }
    // Silences m_own's reset so that the rows are not rebuilt before m_choicesValue is set; the
    // explicit refilter() below does it once, even if m_own did not change.
    const QSignalBlocker quiet(&m_own);
    m_own.set(list != nullptr ? QList<Choice>() : ChoiceList::fromVariantList(given.toList()));
    m_choicesValue = list != nullptr ? given : QVariant();
    refilter();
  } else if (list == nullptr) {
    // A plain list is read once here, whatever its length; the same entries
    // again (an update of the page that left them as they were) change
    // nothing. It is not kept as given: it reads back empty.
    m_own.set(ChoiceList::fromVariantList(given.toList()));
  }
  emit choicesChanged();
}

void ChoiceFilter::setFilterText(const QString& text) {
  if (text == m_filterText) return;
  m_filterText = text;
  emit filterTextChanged();
  refilter();
}

void ChoiceFilter::setValue(const QVariant& value) {
  // The type is compared too, since QVariant finds an int 1 and a double 1 equal; a change of type
  // alone is still stored and announced.
  if (value.metaType() == m_value.metaType() && value == m_value) return;
  m_value = value;
  emit valueChanged();
  updateChosen();
}

int ChoiceFilter::count() const { return m_filtering ? static_cast<int>(m_rows.size()) : source()->count(); }

// With Red, Green and Blue filtered by "b", m_rows is {2}: row 0 gives 2 and row 1 gives -1.
// Unfiltered, a row is its own source position.
int ChoiceFilter::sourceRow(int row) const {
  if (row < 0 || row >= count()) return -1;
  return m_filtering ? m_rows.at(row) : row;
}

QVariant ChoiceFilter::valueAt(int row) const {
  const int at = sourceRow(row);
  return at >= 0 ? source()->choices().at(at).value : QVariant();
}

QString ChoiceFilter::textAt(int row) const {
  const int at = sourceRow(row);
  return at >= 0 ? source()->choices().at(at).text : QString();
}

// Searches the shown rows only: under the filter "b", Blue's value is in row 0 and Red's gives -1,
// though the source still holds Red.
int ChoiceFilter::rowOfValue(const QVariant& value) const {
  if (isNone(value)) return -1;
  const QList<Choice>& choices = source()->choices();
  const int shown = count();
  for (int row = 0; row < shown; ++row) {
    if (sameValue(choices.at(m_filtering ? m_rows.at(row) : row).value, value)) return row;
  }
  return -1;
}

int ChoiceFilter::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant ChoiceFilter::data(const QModelIndex& index, int role) const {
  const int at = index.isValid() ? sourceRow(index.row()) : -1;
  if (at < 0) return {};
  const Choice& choice = source()->choices().at(at);
  switch (role) {
    case Qt::DisplayRole:
    case ChoiceList::TextRole:
      return choice.text;
    case ChoiceList::ValueRole:
      return choice.value;
    case ChoiceList::SwatchRole:
      return choice.swatch.isValid() ? QVariant(choice.swatch) : QVariant();
    default:
      return {};
  }
}

QHash<int, QByteArray> ChoiceFilter::roleNames() const { return m_own.roleNames(); }

void ChoiceFilter::refilter() {
  const int before = count();
  beginResetModel();
  // A filter of blanks alone shows every choice.
  const QString wanted = m_filterText.trimmed();
  m_filtering = !wanted.isEmpty();
  m_rows.clear();
  if (m_filtering) {
    const QList<Choice>& choices = source()->choices();
    for (qsizetype i = 0; i < choices.size(); ++i) {
      if (choices.at(i).text.contains(wanted, Qt::CaseInsensitive)) m_rows.append(static_cast<int>(i));
    }
  }
  endResetModel();
  if (count() != before) emit countChanged();
  updateChosen();
}

// Looks in the whole source, not the shown rows, so the chosen text stays while the filter hides
// its row. A value the source lacks gives -1, an empty text and an invalid colour.
void ChoiceFilter::updateChosen() {
  const int index = source()->indexOfValue(m_value);
  const QString text = index >= 0 ? source()->choices().at(index).text : QString();
  const QColor swatch = index >= 0 ? source()->choices().at(index).swatch : QColor();
  if (index == m_chosenIndex && text == m_chosenText && swatch == m_chosenSwatch) return;
  m_chosenIndex = index;
  m_chosenText = text;
  m_chosenSwatch = swatch;
  emit chosenChanged();
}
