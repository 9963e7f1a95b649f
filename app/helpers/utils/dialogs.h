#pragma once

#include <QColor>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

/// What the text dialog's "mark as read" action needs of the learning area's
/// course controller.
class TextDialogReadMarker {
 public:
  virtual ~TextDialogReadMarker() = default;
  /// True while any of the controller's loads, the marking included, runs.
  [[nodiscard]] virtual bool busy() const = 0;
  /// Posts the read mark and reports the outcome itself; never fails to the caller.
  virtual void markTopicNoteAsRead(int topicId, int noteId) = 0;
};

namespace Utils {

/// The colours of the system's messages: successes green, failures red.
inline const QColor kSuccessColor{0x4C, 0xAF, 0x50};
inline const QColor kErrorColor{0xF4, 0x43, 0x36};

/// A floating snack bar with the message in white on the colour (red when
/// none is given), for the toolkit's usual four seconds.
void showSnackBar(const QString& message, const QColor& backgroundColor = QColor());
/// Where a titled snack bar shows.
enum class SnackBarPlace {
  /// Across the top of the window (the organiser's and the exams' screens).
  Top,
  /// Floating at the bottom, 12 from the edges, its corners rounded by 8
  /// (the prediction pages).
  Bottom,
};

/// The screens' titled snack bar ("Error", "Success"): three seconds, at the
/// top unless asked for at the bottom; red when no colour is given.
void showTitledSnackBar(const QString& title, const QString& message, const QColor& backgroundColor = QColor(),
                        SnackBarPlace place = SnackBarPlace::Top);

/// "Confirm" with the question, "Cancel" and "Yes": true only for "Yes"; any
/// other way of closing (Escape, the back key) gives false.
[[nodiscard]] QCoro::Task<bool> showConfirmDialog(QString question);

/// The default confirmation: the title and message centred, "Cancel" and
/// "Ok": true only for "Ok"; "Cancel", Escape and a tap outside give false.
[[nodiscard]] QCoro::Task<bool> showDefaultConfirmDialog(QString title, QString message);

/// The dialog of a long text with copy and export to text, PDF and Word; with
/// markAsRead (and both ids) it also offers to mark the topic note as read.
/// Registers the course controller first (the one already registered stays).
void showTextDialog(const QString& title, const QString& text, bool markAsRead = false,
                    std::optional<int> noteId = std::nullopt, std::optional<int> topicId = std::nullopt);

/// Gives the text dialog its course controller (registered on each call, the
/// one already registered staying). By default the registry's
/// "CourseController" is used once that type exists.
using ReadMarkerProvider = std::function<TextDialogReadMarker*()>;
void setTextDialogReadMarkerProvider(ReadMarkerProvider provider);
[[nodiscard]] TextDialogReadMarker* textDialogReadMarker();

}  // namespace Utils
