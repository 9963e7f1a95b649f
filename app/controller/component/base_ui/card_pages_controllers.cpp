/*
 * Holds the small states behind several gallery pages. Each setter stores its new value first and
 * notifies afterwards, through changed on a portlet card and update on a page controller, so
 * whoever reads on the notification gets the new state. Sample texts and rows are filled in by the
 * constructors and stay as they are.
 */
#include "card_pages_controllers.h"

#include "../dummy_texts.h"

#include <QTimer>
#include <QVariantMap>

void CustomCardPortletsState::onLoadingToggle() {
  m_loading = true;
  emit changed();
  // The timer's context is this state: a card gone before the end does nothing more.
  QTimer::singleShot(reloadMs, this, [this] {
    // With reloads started at 0 s and 1.5 s, the first timer clears the flag at 2 s; the second,
    // at 3.5 s, finds it clear and returns without a needless signal.
    if (!m_loading) return;
    m_loading = false;
    emit changed();
  });
}

void CustomCardPortletsState::onMinimizeToggle() {
  m_minimized = !m_minimized;
  emit changed();
}

void CustomCardPortletsState::onCloseToggle() {
  m_closed = !m_closed;
  emit changed();
}

CardController::CardController(QObject* parent) : MyController(parent), m_dummyTexts(Gallery::dummyTexts()) {}

BadgesController::BadgesController(QObject* parent) : MyController(parent), m_dummyTexts(Gallery::dummyTexts()) {}

// The list gets its length of three here, and onSelect takes its range from that length; the first
// item starts selected so that the group is never without a choice.
ButtonsController::ButtonsController(QObject* parent) : MyController(parent), m_selectedToggles(3, false) {
  m_selectedToggles[0] = true;
}

void ButtonsController::onSelect(int index) {
  if (index < 0 || index >= m_selectedToggles.size()) return;
  // Starting from an all-false list drops the old selection without looking for it: onSelect(2)
  // turns {true, false, false} into {false, false, true}.
  QList<bool> selected(m_selectedToggles.size(), false);
  selected[index] = true;
  m_selectedToggles = selected;
  update();
}

namespace {
// Spells out that an undefined or null value from QML counts as unchecked; other values follow
// QVariant's own conversion to bool.
bool listGroupCheckValue(const QVariant& value) {
  return value.isValid() && !value.isNull() && value.toBool();
}
}  // namespace

ListGroupController::ListGroupController(QObject* parent) : MyController(parent) {
  struct Row {
    int icon;
    const char* title;
    int badge;
  };
  // Invented products: no real company is named.
  const Row rows[] = {{0xEC66, "Cloudberry Drive", 12},
                      {0xEF4A, "Tallyho Messenger", 65},
                      {0xEA40, "Orchard Systems", 5},
                      {0xEEA5, "Harbour Lifeline Co", 99},
                      {0xEFDC, "Quillpay Wallet", 8}};
  for (const Row& row : rows)
    m_listItems.append(QVariantMap{{QStringLiteral("icon"), row.icon},
                                   {QStringLiteral("title"), QString::fromUtf8(row.title)},
                                   {QStringLiteral("badge"), row.badge}});
  const QVariantMap entry{
      {QStringLiteral("heading"), QStringLiteral("List group item heading")},
      {QStringLiteral("timestamp"), QStringLiteral("3 days ago")},
      {QStringLiteral("description"),
       QStringLiteral("Donec id elit non mi porta gravida at eget metus. Maecenas sed diam eget risus varius blandit.")},
      {QStringLiteral("footer"), QStringLiteral("Donec id elit non mi porta.")}};
  // The three entries are equal copies, so the page can tell them apart only by position, which is
  // what onSelectContent stores.
  m_contentItems = {entry, entry, entry};
}

void ListGroupController::onFirstCheckBox(const QVariant& value) {
  m_firstChecked = listGroupCheckValue(value);
  update();
}

void ListGroupController::onSecondCheckBox(const QVariant& value) {
  m_secondChecked = listGroupCheckValue(value);
  update();
}

void ListGroupController::onRadioChange(const QString& value) {
  m_selectedRadio = value;
  update();
}

void ListGroupController::onSelectContent(int index) {
  m_selectedContent = index;
  update();
}
