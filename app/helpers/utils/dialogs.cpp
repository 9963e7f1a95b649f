#include "dialogs.h"

#include "controller/controller_registry.h"
#include "message_hub.h"


namespace {

Utils::ReadMarkerProvider& provider() {
  static Utils::ReadMarkerProvider current;
  return current;
}

// The course controller of the page shown (the topic notes or today's page
// that opened the note), when that page has one: a text dialog opened
// elsewhere makes none.
TextDialogReadMarker* registeredCourseController() {
  static const QString typeName = QStringLiteral("CourseController");
  return dynamic_cast<TextDialogReadMarker*>(ControllerRegistry::instance()->find(typeName));
}

}  // namespace

namespace Utils {

void showSnackBar(const QString& message, const QColor& backgroundColor) {
  MessageHub::instance()->showSnackBar(message, backgroundColor.isValid() ? backgroundColor : kErrorColor);
}

void showTitledSnackBar(const QString& title, const QString& message, const QColor& backgroundColor,
                        SnackBarPlace place) {
  MessageHub::instance()->showTitledSnackBar(title, message, backgroundColor.isValid() ? backgroundColor : kErrorColor,
                                             place == SnackBarPlace::Bottom);
}

QCoro::Task<bool> showConfirmDialog(QString question) {
  co_return co_await MessageHub::instance()->confirm(std::move(question));
}

QCoro::Task<bool> showDefaultConfirmDialog(QString title, QString message) {
  co_return co_await MessageHub::instance()->confirmDefault(std::move(title), std::move(message));
}

void showTextDialog(const QString& title, const QString& text, bool markAsRead, std::optional<int> noteId,
                    std::optional<int> topicId) {
  TextDialogReadMarker* marker = textDialogReadMarker();
  // The button shows the controller's state as it is now; the dialog is not redrawn for it.
  const bool loading = marker != nullptr && marker->busy();
  MessageHub::instance()->openTextDialog(title, text, markAsRead, topicId, noteId, loading);
}

void setTextDialogReadMarkerProvider(ReadMarkerProvider newProvider) { provider() = std::move(newProvider); }

TextDialogReadMarker* textDialogReadMarker() {
  if (provider()) return provider()();
  return registeredCourseController();
}

}  // namespace Utils
