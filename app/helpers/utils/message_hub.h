#pragma once

#include "helpers/utils/async_latch.h"

#include <QColor>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

/// Where C++ asks the root view to talk to the user: snack bars, the yes-or-no
/// confirmation and the text dialog. The root view's AppOverlays shows what
/// is asked here and answers through the invokables. Use the functions of
/// Utils (dialogs.h) rather than this class.
///
/// A snack bar belongs to the page that raised it (the page being built or
/// shown then): when that page closes, its snack bars still waiting are
/// dropped and the one showing goes, unless the page hands them to the page
/// that takes its place. One raised while no page is shown belongs to none
/// and stays.
class MessageHub : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  /// The snack bar shown at the bottom: "visible", "message", "color" and "duration" (ms).
  Q_PROPERTY(QVariantMap snackBar READ snackBar NOTIFY snackBarChanged)
  /// The titled snack bar shown at the top: the same with its "title".
  Q_PROPERTY(QVariantMap titledSnackBar READ titledSnackBar NOTIFY titledSnackBarChanged)
  /// The titled snack bar shown at the bottom (the prediction pages'): the same keys.
  Q_PROPERTY(QVariantMap bottomTitledSnackBar READ bottomTitledSnackBar NOTIFY bottomTitledSnackBarChanged)

 public:
  /// How long a snack bar stays without a duration of its own.
  static constexpr int kDefaultSnackBarMs = 4000;
  /// How long a titled snack bar stays.
  static constexpr int kTitledSnackBarMs = 3000;

  [[nodiscard]] static MessageHub* instance();
  static MessageHub* create(QQmlEngine*, QJSEngine*);

  /// Queues a snack bar; each waits until the one before it has gone.
  void showSnackBar(const QString& message, const QColor& background, int durationMs = kDefaultSnackBarMs);
  /// A titled snack bar at the top, or at the bottom with `atBottom`; each
  /// place keeps its own queue.
  void showTitledSnackBar(const QString& title, const QString& message, const QColor& background,
                          bool atBottom = false);
  [[nodiscard]] QVariantMap snackBar() const { return m_bottom.state(); }
  [[nodiscard]] QVariantMap titledSnackBar() const { return m_top.state(); }
  [[nodiscard]] QVariantMap bottomTitledSnackBar() const { return m_bottomTitled.state(); }

  /// Asks the question; true only when the user answers "Yes". False at once
  /// when no view is listening.
  QCoro::Task<bool> confirm(QString question);
  /// Asks through the default confirmation (a centred title and message,
  /// "Cancel" and "Ok"): true only for "Ok"; "Cancel", Escape and a tap
  /// outside give false. False at once when no view is listening.
  QCoro::Task<bool> confirmDefault(QString title, QString message);
  /// The view's answer to a confirmation.
  Q_INVOKABLE void answerConfirm(int requestId, bool answer);
  /// Confirmations asked and not yet answered.
  [[nodiscard]] int pendingConfirmations() const;

  /// Opens the text dialog.
  void openTextDialog(const QString& title, const QString& text, bool markAsRead, std::optional<int> topicId,
                      std::optional<int> noteId, bool markLoading);

  // The text dialog's actions.
  Q_INVOKABLE void copyText(const QString& text);
  /// "txt", "pdf" or "word"; a failure says why in a red snack bar ("Export
  /// failed: Exception: Cannot create …").
  Q_INVOKABLE void exportText(const QString& format, const QString& text);
  /// Marks a topic note as read; ids below 0 stand for none, and then nothing happens.
  Q_INVOKABLE void markAsRead(int topicId, int noteId);

  /// Where the owner of a new snack bar is read: the route id of the page
  /// being built or shown, 0 for none (the navigator installs it).
  void setOwnerSource(std::function<int()> source);
  /// The page a snack bar raised now belongs to (0: none).
  [[nodiscard]] int currentOwner() const;
  /// The page of this route closed: its snack bars go, or, with a successor,
  /// now belong to that page.
  void pageClosed(int routeId, int successor = 0);

  /// Drops queued snack bars and unanswered confirmations (tests).
  void resetForTesting();

 signals:
  void snackBarChanged();
  void titledSnackBarChanged();
  void bottomTitledSnackBarChanged();
  void confirmRequested(int requestId, const QString& question);
  void defaultConfirmRequested(int requestId, const QString& title, const QString& message);
  /// topicId and noteId are -1 when none was given.
  void textDialogRequested(const QString& title, const QString& text, bool markAsRead, int topicId, int noteId,
                           bool markLoading);

 private:
  explicit MessageHub(QObject* parent = nullptr);
  /// Waits for the answer of a confirmation asked under this id.
  QCoro::Task<bool> awaitAnswer(int requestId);

  /// One place on the screen: the snack bar shown there and those waiting.
  class SnackBarSlot {
   public:
    struct Item {
      QString title;
      QString message;
      QColor color;
      int durationMs = 0;
      /// The route of the page it belongs to; 0 for none.
      int owner = 0;
    };
    SnackBarSlot(MessageHub* hub, void (MessageHub::*changed)());
    void enqueue(Item item);
    void clear();
    void pageClosed(int routeId, int successor);
    [[nodiscard]] QVariantMap state() const;

   private:
    void showNext();
    MessageHub* m_hub;
    void (MessageHub::*m_changed)();
    QList<Item> m_waiting;
    std::optional<Item> m_current;
    QTimer m_timer;
  };

  SnackBarSlot m_bottom;
  SnackBarSlot m_top;
  SnackBarSlot m_bottomTitled;
  int m_nextRequest = 0;
  /// A confirmation asked: its answer once given, and the latch its waiter
  /// waits on (opened by the answer, or by a reset).
  struct Confirmation {
    std::optional<bool> answer;
    AsyncLatch answered;
  };
  QHash<int, Confirmation> m_confirmations;
  std::function<int()> m_ownerSource;
};
