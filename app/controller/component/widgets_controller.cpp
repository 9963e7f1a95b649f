/*
 * Feeds a dashboard page from fixed sample data and from contacts loaded asynchronously. The
 * constructor fills the to-do and transaction rows, so both are there before onInit() starts the
 * contact load and the timer. Chat data is kept twice: selected() reads m_chatList, while
 * m_chatRows and m_messages are the row models given to the view, so a sent message has to reach
 * all three. Changes that the row models do not carry themselves are followed by update().
 */
#include "widgets_controller.h"

#include "helpers/utils/async.h"
#include "helpers/utils/formatters.h"
#include "images.h"

#include <QPointer>

#include <cmath>

// The sign is split from the digits because it stands before the "$": -489.3 gives "-", then
// std::abs() leaves 489.30, hence "-$489.30". Zero counts as received and reads "+$0.00".
QString TransactionItem::amountText(double amount) {
  const bool received = amount >= 0;
  return QStringLiteral("%1$%2").arg(received ? QStringLiteral("+") : QStringLiteral("-"),
                                     QString::number(std::abs(amount), 'f', 2));
}

WidgetsController::WidgetsController(QObject* parent)
    : MyController(parent),
      m_chatRows(new RecordListModel<ChatModel>(this)),
      m_messages(new RecordListModel<ChatMessageModel>(this)),
      m_messageController(new TextFieldController(this)),
      m_todoController(new TextFieldController(this)),
      m_todos(new RecordListModel<Todo>(this)),
      m_columnChartData{{1, 35}, {2, 23}, {3, 34}, {4, 25}, {5, 40}, {6, 35}, {7, 30}, {8, 25}, {9, 30}},
      m_transactions(new RecordListModel<TransactionItem>(this)) {
  // constFirst() must not be called on an empty list, so a contact without messages is caught
  // first.
  m_chatRows->addRole("firstMessage", [](const ChatModel& chat) {
    return chat.messages.isEmpty() ? QString() : chat.messages.constFirst().message;
  });
  m_messages->addRole("time", [](const ChatMessageModel& message) {
    return Utils::getTimeStringFromDateTime(message.sendAt);
  });
  m_transactions->addRole("amountText", [](const TransactionItem& item) { return TransactionItem::amountText(item.amount); });
  // The same test as in amountText(), so the flag and the sign agree, for 0 as well.
  m_transactions->addRole("received", [](const TransactionItem& item) { return item.amount >= 0; });
  m_todos->setRecords(initialTodos());
  m_transactions->setRecords(initialTransactions());
  m_ticker.setInterval(1000);
  // Counts timeouts, not clock time; starting the timer again continues from the number reached.
  connect(&m_ticker, &QTimer::timeout, this, [this] {
    ++m_seconds;
    update();
  });
  // start() on a running timer begins the 400 ms anew, so messages sent in quick succession lead
  // to one scroll, after the last of them.
  m_scrollDelay.setSingleShot(true);
  m_scrollDelay.setInterval(400);
  connect(&m_scrollDelay, &QTimer::timeout, this, &WidgetsController::scrollToBottomRequested);
}

QList<Todo> WidgetsController::initialTodos() {
  return {{QStringLiteral("Build an angular app"), false},
          {QStringLiteral("Create new version 3.0"), false},
          {QStringLiteral("Hehe!! This looks cool!"), false},
          {QStringLiteral("Testing??"), false},
          {QStringLiteral("Creating component page"), false}};
}

QList<TransactionItem> WidgetsController::initialTransactions() {
  return {
      {QStringLiteral("arrow_upward"), QStringLiteral("Purchased norvia Admin Template"), QStringLiteral("Today"), -489.3},
      {QStringLiteral("arrow_downward"), QStringLiteral("Payment received Tradeloom Market"), QStringLiteral("Yesterday"),
       1578.54},
      {QStringLiteral("arrow_downward"), QStringLiteral("Freelance work - Baraka"), QStringLiteral("16 Sep 2018"), 247.5},
      {QStringLiteral("arrow_upward"), QStringLiteral("Hire new developer for work"), QStringLiteral("09 Sep 2018"),
       -185.14},
      {QStringLiteral("arrow_downward"), QStringLiteral("Money received from Paylinq"), QStringLiteral("28 Aug 2018"),
       684.45},
      {QStringLiteral("arrow_upward"), QStringLiteral("Orbita landing purchased"), QStringLiteral("17 Aug 2018"), -21},
  };
}

QString WidgetsController::userName() { return QStringLiteral("Daniel Mwangi"); }

QString WidgetsController::userImage() { return Images::avatars().value(6); }

// Only y is passed on and the place in the list stands for x, so the points must stay sorted: 35
// comes first, for x = 1.
QVariantList WidgetsController::columnValues() const {
  QVariantList values;
  for (const WidgetsSamples::ChartSampleData& point : m_columnChartData) values.append(point.y);
  return values;
}

void WidgetsController::onInit() {
  fireAndForget(loadChats());
  startTimer();
  MyController::onInit();
}

void WidgetsController::onClose() {
  // The registry deletes a closed controller later, through deleteLater(); until then a running
  // timer could still redraw or scroll a closed page.
  m_ticker.stop();
  m_scrollDelay.stop();
}

void WidgetsController::startTimer() { m_ticker.start(); }

QCoro::Task<> WidgetsController::loadChats() {
  // The controller can be destroyed while the load is suspended. The pointer then turns null, and
  // the check after co_await ends the coroutine before it touches a member.
  QPointer<WidgetsController> guard(this);
  // A list that cannot be read leaves both chat cards empty.
  SampleList<ChatModel> chats = co_await ChatModel::dummyList();
  if (!guard) co_return;
  m_chatList = std::move(chats);
  // -1 stands for no selection, which selected() turns into null.
  m_selected = m_chatList->isEmpty() ? -1 : 0;
  m_chatRows->setRecords(*m_chatList);
  // selected() reads both m_chatList and m_selected, so they are set before this call.
  const ChatModel* chat = selected();
  m_messages->setRecords(chat ? chat->messages : QList<ChatMessageModel>{});
  update();
}

// Null when there is no list or the index lies outside it. The pointer leads into m_chatList
// itself, so use it at once and do not keep it across a change of that list.
const ChatModel* WidgetsController::selected() const {
  if (!m_chatList || m_selected < 0 || m_selected >= m_chatList->size()) return nullptr;
  return &m_chatList->at(m_selected);
}

QString WidgetsController::selectedName() const {
  const ChatModel* chat = selected();
  return chat ? chat->firstName : QString();
}

QString WidgetsController::selectedImage() const {
  const ChatModel* chat = selected();
  return chat ? chat->image : QString();
}

QVariantList WidgetsController::lineChartData() const {
  QVariantList points;
  // ChartData has no properties QML could read, so each point goes out as a QPointF.
  for (const WidgetsSamples::ChartData& point : lineChartPoints()) points.append(QPointF(point.x, point.y));
  return points;
}

QList<WidgetsSamples::ChartData> WidgetsController::lineChartPoints() {
  static constexpr double ys[] = {0.05, 0,     0.03, 0,    0.04, 0.02, -0.01, 0.01, -0.08, -0.02, 0.03,
                                  0.05, 0.04, 0.02, 0.04, 0,    0.02, 0.1,   0.09, 0.11,  0.12};
  QList<WidgetsSamples::ChartData> points;
  // The x values lie a quarter apart: i = 0 gives 2011, i = 20 gives 2016. The loop's bound must
  // match the number of entries in ys.
  for (int i = 0; i < 21; ++i) points.append({2011 + i * 0.25, ys[i]});
  return points;
}

void WidgetsController::sendMessage() {
  const QString text = m_messageController->text();
  if (text.isEmpty()) return;
  // A non-null result also proves that m_selected lies within m_chatList, which the indexing below
  // relies on.
  if (!selected()) return;
  ChatMessageModel message;
  message.message = text;
  message.sendAt = QDateTime::currentDateTime();
  message.fromMe = true;
  (*m_chatList)[m_selected].messages.append(message);
  m_messages->append(message);
  // A contact that had no messages now has a first one to show.
  m_chatRows->replace(m_selected, m_chatList->at(m_selected));
  // Reached only once the message is stored; without a contact the typed text stays in the input.
  m_messageController->clear();
  scrollToBottom();
  update();
}

void WidgetsController::scrollToBottom() { m_scrollDelay.start(); }

void WidgetsController::addTodo(const QString& text) {
  if (!text.isEmpty()) m_todos->append({text, false});
  update();
}

void WidgetsController::toggleTodoStatus(int index) {
  if (index < 0 || index >= m_todos->count()) return;
  // A copy is changed and handed back with replace(), so that the change goes through the model.
  Todo todo = m_todos->at(index);
  todo.done = !todo.done;
  m_todos->replace(index, todo);
  update();
}

void WidgetsController::archiveTodos() {
  m_todos->setRecords({});
  // remaining is announced by the controller's signal, not the model's, so emptying the model
  // alone would not refresh the count.
  update();
}
