#pragma once

#include "controller/kit/record_list_model.h"
#include "controller/my_controller.h"
#include "helpers/forms/text_field_controller.h"
#include "model/samples/chat_model.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QTimer>

/// The sample chat: the contacts of the shared sample records, a search over
/// them, the selected contact's conversation and the messages the user sends
/// (kept in the shared records for the rest of the run).
class ChatController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// The contacts listed (all, or those the search matches), each with the
  /// computed role "lastMessage" (empty for a contact without messages).
  Q_PROPERTY(RecordListModelBase* contacts READ contactRows CONSTANT)
  /// The selected contact's messages in the order sent, each with the
  /// computed role "time" ("1:07 PM").
  Q_PROPERTY(RecordListModelBase* messages READ messageRows CONSTANT)
  /// Whether a contact is selected (none until the sample data arrives).
  Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY updated)
  /// The selected contact's name and picture; empty without one.
  Q_PROPERTY(QString selectedName READ selectedName NOTIFY updated)
  Q_PROPERTY(QString selectedImage READ selectedImage NOTIFY updated)
  /// The search field's text; every change filters the contacts.
  Q_PROPERTY(TextFieldController* searchController READ searchController CONSTANT)
  /// The composer's text.
  Q_PROPERTY(TextFieldController* messageController READ messageController CONSTANT)
  /// Seconds the page has been open.
  Q_PROPERTY(int seconds READ seconds NOTIFY updated)
  /// The sample person's display name and picture, on their own row and messages.
  Q_PROPERTY(QString userName READ userName CONSTANT)
  Q_PROPERTY(QString userImage READ userImage CONSTANT)

 public:
  Q_INVOKABLE explicit ChatController(QObject* parent = nullptr);

  [[nodiscard]] RecordListModel<ChatModel>* contacts() const { return m_contacts; }
  [[nodiscard]] RecordListModelBase* contactRows() const { return m_contacts; }
  [[nodiscard]] RecordListModel<ChatMessageModel>* messages() const { return m_messages; }
  [[nodiscard]] RecordListModelBase* messageRows() const { return m_messages; }
  [[nodiscard]] bool hasSelection() const { return m_selected >= 0; }
  [[nodiscard]] QString selectedName() const;
  [[nodiscard]] QString selectedImage() const;
  [[nodiscard]] TextFieldController* searchController() const { return m_searchController; }
  [[nodiscard]] TextFieldController* messageController() const { return m_messageController; }
  [[nodiscard]] int seconds() const { return m_seconds; }
  [[nodiscard]] static QString userName();
  [[nodiscard]] static QString userImage();
  /// Whether the one-second timer runs.
  [[nodiscard]] bool ticking() const { return m_ticker.isActive(); }

  /// Starts loading the contacts (the first is selected when they arrive),
  /// then the timer.
  void onInit() override;
  /// Stops the timer and a pending scroll.
  void onClose() override;

  /// Starts the one-second timer; each tick counts a second and redraws.
  void startTimer();
  /// Lists the contacts whose name, or else last message, contains the text
  /// in any case; an empty text lists all. The selection stays.
  Q_INVOKABLE void onSearchChat(const QString& text);
  /// Shows the conversation of the listed contact in this row.
  Q_INVOKABLE void onChangeChat(int row);
  /// Appends the composer's text to the selected conversation as sent by the
  /// user now, empties the composer and scrolls to it; an empty text (or no
  /// contact) sends nothing, a text of blanks is sent.
  Q_INVOKABLE void sendMessage();
  /// After 400 ms, asks the view to scroll the messages to their end.
  void scrollToBottom();

 signals:
  /// The view scrolls the message list to its end (over 500 ms).
  void scrollToBottomRequested();

 private:
  [[nodiscard]] QCoro::Task<> loadChats();
  [[nodiscard]] const ChatModel* selected() const;
  void showContacts(const QList<int>& indexes);
  void showMessages();

  /// The shared sample contacts; empty until they arrive.
  SampleList<ChatModel> m_chats;
  /// Indexes into m_chats of the contacts listed.
  QList<int> m_shown;
  /// Index into m_chats of the selected contact, or -1.
  int m_selected = -1;
  int m_seconds = 0;
  RecordListModel<ChatModel>* m_contacts;
  RecordListModel<ChatMessageModel>* m_messages;
  TextFieldController* m_searchController;
  TextFieldController* m_messageController;
  QTimer m_ticker;
  QTimer m_scrollDelay;
};
