#pragma once

#include "controller/kit/record_list_model.h"
#include "controller/my_controller.h"
#include "helpers/forms/text_field_controller.h"
#include "model/samples/chat_model.h"

#include <QCoroTask>
#include <QList>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <QVariantList>

/// One item of the dashboard's to-do card.
struct Todo {
  Q_GADGET
  Q_PROPERTY(QString text MEMBER text)
  Q_PROPERTY(bool done MEMBER done)

 public:
  QString text;
  bool done = false;
};

/// One row of the dashboard's transactions card: money received (amount 0 or
/// more) or spent (negative).
struct TransactionItem {
  Q_GADGET
  Q_PROPERTY(QString icon MEMBER icon)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString date MEMBER date)
  Q_PROPERTY(double amount MEMBER amount)

 public:
  /// The Material icon's name ("arrow_upward").
  QString icon;
  QString title;
  /// As shown ("Today", "16 Sep 2018").
  QString date;
  double amount = 0;

  /// "+$1578.54", "-$489.30": the sign, "$", two decimals, no grouping.
  [[nodiscard]] static QString amountText(double amount);
};

namespace WidgetsSamples {
/// A point of the dashboard's column mini charts.
struct ChartSampleData {
  int x = 0;
  int y = 0;
};
/// A point of the dashboard's line mini charts.
struct ChartData {
  double x = 0;
  double y = 0;
};
}  // namespace WidgetsSamples

/// The dashboard widgets page: statistic figures, the mini charts' points, the
/// chat card over the shared sample contacts (the user's messages go to the
/// first contact and stay for the run), the to-do card, the messages and
/// transactions lists, and a one-second timer that stops with the page.
class WidgetsController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// One row per sample contact, with the computed role "firstMessage" (the
  /// text of its first message; empty for a contact without messages).
  Q_PROPERTY(RecordListModelBase* chats READ chatRows CONSTANT)
  /// The selected contact's messages, each with the computed role "time".
  Q_PROPERTY(RecordListModelBase* messages READ messageRows CONSTANT)
  Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY updated)
  Q_PROPERTY(QString selectedName READ selectedName NOTIFY updated)
  Q_PROPERTY(QString selectedImage READ selectedImage NOTIFY updated)
  Q_PROPERTY(TextFieldController* messageController READ messageController CONSTANT)
  Q_PROPERTY(TextFieldController* todoController READ todoController CONSTANT)
  Q_PROPERTY(int seconds READ seconds NOTIFY updated)
  /// The to-do items (roles "text", "done").
  Q_PROPERTY(RecordListModelBase* todos READ todoRows CONSTANT)
  /// "5 remaining": every item counts, ticked or not.
  Q_PROPERTY(int remaining READ remaining NOTIFY updated)
  /// The column mini charts' values, in order of x (1 to 9).
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant columnValues READ columnValues CONSTANT)
  /// Rows with the computed roles "amountText" and "received" (amount 0 or more).
  Q_PROPERTY(RecordListModelBase* transactionItems READ transactionRows CONSTANT)
  /// The sample person standing for the user in the chat.
  Q_PROPERTY(QString userName READ userName CONSTANT)
  Q_PROPERTY(QString userImage READ userImage CONSTANT)

 public:
  Q_INVOKABLE explicit WidgetsController(QObject* parent = nullptr);

  [[nodiscard]] RecordListModel<ChatModel>* chats() const { return m_chatRows; }
  [[nodiscard]] RecordListModelBase* chatRows() const { return m_chatRows; }
  [[nodiscard]] RecordListModel<ChatMessageModel>* messages() const { return m_messages; }
  [[nodiscard]] RecordListModelBase* messageRows() const { return m_messages; }
  [[nodiscard]] bool hasSelection() const { return selected() != nullptr; }
  [[nodiscard]] QString selectedName() const;
  [[nodiscard]] QString selectedImage() const;
  [[nodiscard]] TextFieldController* messageController() const { return m_messageController; }
  [[nodiscard]] TextFieldController* todoController() const { return m_todoController; }
  [[nodiscard]] int seconds() const { return m_seconds; }
  [[nodiscard]] RecordListModel<Todo>* todos() const { return m_todos; }
  [[nodiscard]] RecordListModelBase* todoRows() const { return m_todos; }
  [[nodiscard]] int remaining() const { return m_todos->count(); }
  [[nodiscard]] const QList<WidgetsSamples::ChartSampleData>& columnChartData() const { return m_columnChartData; }
  [[nodiscard]] QVariantList columnValues() const;
  [[nodiscard]] RecordListModel<TransactionItem>* transactionItems() const { return m_transactions; }
  [[nodiscard]] RecordListModelBase* transactionRows() const { return m_transactions; }
  [[nodiscard]] static QString userName();
  [[nodiscard]] static QString userImage();
  /// Whether the one-second timer runs.
  [[nodiscard]] bool ticking() const { return m_ticker.isActive(); }

  /// The five initial to-do items and six transactions.
  [[nodiscard]] static QList<Todo> initialTodos();
  [[nodiscard]] static QList<TransactionItem> initialTransactions();

  /// Starts loading the sample contacts (the first is selected when they
  /// arrive) and the timer.
  void onInit() override;
  /// Stops the timer and a pending scroll.
  void onClose() override;

  void startTimer();
  /// The 21 points of a line mini chart, made anew on every call (as
  /// {x, y} points for the view).
  Q_INVOKABLE QVariantList lineChartData() const;
  [[nodiscard]] static QList<WidgetsSamples::ChartData> lineChartPoints();

  /// Appends the chat input's text as the user's own message, sent now, to
  /// the selected contact; clears the input and scrolls. An empty text, or no
  /// contact yet, sends nothing; blanks alone are sent.
  Q_INVOKABLE void sendMessage();
  /// After 400 ms, asks the view to scroll the chat to its end.
  void scrollToBottom();
  /// Appends an unticked item unless the text is empty; redraws either way.
  Q_INVOKABLE void addTodo(const QString& text);
  /// Ticks or unticks the item at the index.
  Q_INVOKABLE void toggleTodoStatus(int index);
  /// Empties the list, ticked and unticked items alike.
  Q_INVOKABLE void archiveTodos();

 signals:
  /// The view scrolls the chat list to its end (over 500 ms).
  void scrollToBottomRequested();

 private:
  [[nodiscard]] QCoro::Task<> loadChats();
  [[nodiscard]] const ChatModel* selected() const;

  SampleList<ChatModel> m_chatList;
  int m_selected = -1;
  RecordListModel<ChatModel>* m_chatRows;
  RecordListModel<ChatMessageModel>* m_messages;
  TextFieldController* m_messageController;
  TextFieldController* m_todoController;
  int m_seconds = 0;
  RecordListModel<Todo>* m_todos;
  QList<WidgetsSamples::ChartSampleData> m_columnChartData;
  RecordListModel<TransactionItem>* m_transactions;
  QTimer m_ticker;
  QTimer m_scrollDelay;
};
