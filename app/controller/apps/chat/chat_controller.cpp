/*
 * Drives a sample chat from one set of contacts, m_chats, which loadChats fills; until then
 * searching, selecting and sending change nothing. Both m_shown and m_selected hold positions in
 * m_chats, not rows on screen, so a search can narrow the list without disturbing the open
 * conversation. The two list models hold what the view shows and are filled from m_chats, except
 * that a sent message is written to both. Two timers count seconds and delay the scroll.
 */
#include "chat_controller.h"

#include "helpers/utils/async.h"
#include "helpers/utils/formatters.h"
#include "images.h"

#include <QPointer>

ChatController::ChatController(QObject* parent)
    : MyController(parent),
      m_contacts(new RecordListModel<ChatModel>(this)),
      m_messages(new RecordListModel<ChatMessageModel>(this)),
      m_searchController(new TextFieldController(this)),
      m_messageController(new TextFieldController(this)) {
  m_contacts->addRole("lastMessage", [](const ChatModel& chat) { return chat.lastMessage(); });
  m_messages->addRole("time", [](const ChatMessageModel& message) {
    return Utils::getTimeStringFromDateTime(message.sendAt);
  });
  connect(m_searchController, &TextFieldController::textChanged, this,
          [this] { onSearchChat(m_searchController->text()); });
  m_ticker.setInterval(1000);
  connect(&m_ticker, &QTimer::timeout, this, [this] {
    ++m_seconds;
    update();
  });
  m_scrollDelay.setSingleShot(true);
  m_scrollDelay.setInterval(400);
  connect(&m_scrollDelay, &QTimer::timeout, this, &ChatController::scrollToBottomRequested);
}

QString ChatController::userName() { return QStringLiteral("Sophia Njeri"); }

QString ChatController::userImage() { return Images::avatars().constFirst(); }

void ChatController::onInit() {
  fireAndForget(loadChats());
  startTimer();
  MyController::onInit();
}

void ChatController::onClose() {
  m_ticker.stop();
  m_scrollDelay.stop();
}

QCoro::Task<> ChatController::loadChats() {
  // The controller can be destroyed while the load is suspended; the guard is null then, so it is
  // tested before a member is touched.
  QPointer<ChatController> guard(this);
  // A failed load leaves the page without contacts; the next visit tries again.
  SampleList<ChatModel> chats = co_await ChatModel::dummyList();
  if (!guard) co_return;
  m_chats = std::move(chats);
  QList<int> all;
  for (int i = 0; i < m_chats->size(); ++i) all.append(i);
  m_selected = m_chats->isEmpty() ? -1 : 0;
  showContacts(all);
  showMessages();
  // A search typed before the contacts arrived applies to them.
  if (!m_searchController->text().isEmpty()) onSearchChat(m_searchController->text());
  update();
}

void ChatController::startTimer() { m_ticker.start(); }

const ChatModel* ChatController::selected() const {
  // Covers the time before the load, an empty contact list (-1) and a position out of range;
  // callers must test for null.
  if (!m_chats || m_selected < 0 || m_selected >= m_chats->size()) return nullptr;
  return &m_chats->at(m_selected);
}

QString ChatController::selectedName() const {
  const ChatModel* chat = selected();
  return chat ? chat->firstName : QString();
}

QString ChatController::selectedImage() const {
  const ChatModel* chat = selected();
  return chat ? chat->image : QString();
}

void ChatController::showContacts(const QList<int>& indexes) {
  // Needs m_chats loaded and the indexes within it, since nothing is checked here. sendMessage
  // passes m_shown itself, and assigning a QList to itself leaves it as it was.
  m_shown = indexes;
  QList<ChatModel> rows;
  rows.reserve(indexes.size());
  for (int index : indexes) rows.append(m_chats->at(index));
  m_contacts->setRecords(std::move(rows));
}

void ChatController::showMessages() {
  const ChatModel* chat = selected();
  m_messages->setRecords(chat ? chat->messages : QList<ChatMessageModel>{});
}

void ChatController::onSearchChat(const QString& text) {
  if (!m_chats) return;
  const QString query = text.toLower();
  QList<int> matches;
  for (int i = 0; i < m_chats->size(); ++i) {
    const ChatModel& chat = m_chats->at(i);
    // A contact without messages has no last message to match.
    if (chat.firstName.toLower().contains(query) ||
        (!chat.messages.isEmpty() && chat.lastMessage().toLower().contains(query))) {
      matches.append(i);
    }
  }
  showContacts(matches);
  update();
}

void ChatController::onChangeChat(int row) {
  if (row < 0 || row >= m_shown.size()) return;
  // With a search listing contacts 2 and 5, m_shown is [2, 5], so row 1 selects contact 5.
  m_selected = m_shown.at(row);
  showMessages();
  update();
}

void ChatController::sendMessage() {
  const QString text = m_messageController->text();
  if (text.isEmpty()) return;
  // A contact found here also proves that m_chats is loaded and m_selected is in range, which the
  // indexed write below relies on.
  if (!selected()) return;
  ChatMessageModel message;
  message.message = text;
  message.sendAt = QDateTime::currentDateTime();
  message.fromMe = true;
  (*m_chats)[m_selected].messages.append(message);
  m_messages->append(message);
  // The contact's last message changed: its row shows the new one.
  if (m_shown.contains(m_selected)) showContacts(m_shown);
  m_messageController->clear();
  scrollToBottom();
  update();
}

// Starting a running QTimer begins its wait anew: sends at 0 and 300 ms give one scroll, at 700
// ms.
void ChatController::scrollToBottom() { m_scrollDelay.start(); }
