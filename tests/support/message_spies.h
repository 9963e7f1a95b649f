#pragma once

// Listeners on the messages controllers show: the snack bars shown, in order,
// and the confirmations asked (plain and titled), answered at once with a
// fixed answer.

#include "helpers/utils/message_hub.h"

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

/// The snack bars shown, in order (the first of a queue shows at once): the
/// plain ones with their colours, and the titled ones at the top as
/// "Title: message". The hub is reset before and after, so no earlier message
/// stands in the queue.
class SnackBarSpy : public QObject {
 public:
  SnackBarSpy() {
    MessageHub::instance()->resetForTesting();
    connect(MessageHub::instance(), &MessageHub::snackBarChanged, this, [this] {
      const QVariantMap state = MessageHub::instance()->snackBar();
      if (state.value("visible").toBool()) {
        messages.append(state.value("message").toString());
        colors.append(state.value("color").value<QColor>());
      }
    });
    connect(MessageHub::instance(), &MessageHub::titledSnackBarChanged, this, [this] {
      const QVariantMap state = MessageHub::instance()->titledSnackBar();
      if (state.value("visible").toBool())
        titled.append(state.value("title").toString() + QStringLiteral(": ") + state.value("message").toString());
    });
  }
  ~SnackBarSpy() override { MessageHub::instance()->resetForTesting(); }

  QStringList messages;
  QList<QColor> colors;
  QStringList titled;
};

/// Answers every confirmation with the given answer, and keeps the questions.
class ConfirmAnswerer : public QObject {
 public:
  explicit ConfirmAnswerer(bool answer) {
    connect(MessageHub::instance(), &MessageHub::confirmRequested, this,
            [this, answer](int requestId, const QString& question) {
              questions.append(question);
              QMetaObject::invokeMethod(
                  MessageHub::instance(), [requestId, answer] { MessageHub::instance()->answerConfirm(requestId, answer); },
                  Qt::QueuedConnection);
            });
  }

  QStringList questions;
};

/// Answers every default confirmation ("Cancel"/"Ok" with a title): "Ok" for
/// true, "Cancel" (or a tap outside) for false; keeps "title|message" of each.
class DefaultConfirmAnswerer : public QObject {
 public:
  explicit DefaultConfirmAnswerer(bool answer) {
    connect(MessageHub::instance(), &MessageHub::defaultConfirmRequested, this,
            [this, answer](int requestId, const QString& title, const QString& message) {
              asked.append(title + QStringLiteral("|") + message);
              QMetaObject::invokeMethod(
                  MessageHub::instance(), [requestId, answer] { MessageHub::instance()->answerConfirm(requestId, answer); },
                  Qt::QueuedConnection);
            });
  }

  QStringList asked;
};
