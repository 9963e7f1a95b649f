/*
 * Runs the ratings page: the "get" methods report a field in a snack bar, and the "set" methods
 * start a coroutine that asks for a text, parses it and applies it if valid. Each coroutine
 * suspends while the prompt is open, so it checks that the controller still exists before touching
 * any field. The rating is kept between 0 and the number of stars, whichever of the two changes.
 * The drop-down level is separate state, shared by the list and its own row of stars.
 */
#include "rating_bar_controller.h"

#include "helpers/utils/async.h"
#include "helpers/utils/formatters.h"
#include "helpers/utils/message_area.h"
#include "helpers/widgets/text_prompt.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcRatingBar, "app.gallery.ratings")

namespace {

/// A whole number written alone (blanks around it allowed), in the user's
/// language; none otherwise.
std::optional<qlonglong> ratingWholeNumber(const QString& text) { return Utils::readWholeNumber(text); }

/// A finite decimal number written alone, in the user's language; none otherwise.
std::optional<double> ratingDecimalNumber(const QString& text) { return Utils::readDecimal(text); }

// Nobody awaits these tasks, so an exception from the prompt or the parsing is logged here and the
// fields stay as they were.
void ratingRun(QCoro::Task<>&& task) {
  fireAndForget(std::move(task),
                [](const std::exception& error) { qCWarning(lcRatingBar) << "input not applied:" << error.what(); });
}

}  // namespace

RatingBarController::RatingBarController(QObject* parent) : MyController(parent) {}

QVariantList RatingBarController::levelItems() {
  const QStringList names{QStringLiteral("Bad"), QStringLiteral("OK"), QStringLiteral("Good"), QStringLiteral("Great"),
                          QStringLiteral("Excellent")};
  QVariantList items;
  // A level's value is its position in the list, and onProgressiveEnhancement takes its upper
  // bound from the list's size, so a name added here becomes a valid level.
  for (int i = 0; i < names.size(); ++i)
    items.append(QVariantMap{{QStringLiteral("text"), names.at(i)}, {QStringLiteral("value"), i}});
  return items;
}

QString RatingBarController::decimalText(double value) {
  // Uses the fewest digits that read back as the same double: 0.5 stays "0.5", while 1 gives "1"
  // and gains ".0". A text with an exponent, such as "1e+20", is left alone.
  QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
  if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
  return text;
}

void RatingBarController::showRatingSnackBar(const QString& message) {
  // The toolkit's plain snack bar: dark grey across the bottom, white text.
  MessageArea::SnackBar snackBar;
  snackBar.message = message;
  snackBar.color = QColor::fromRgba(0xFF323232);
  snackBar.textColor = Qt::white;
  snackBar.floating = false;
  MessageArea::instance()->showSnackBar(snackBar);
}

// The title is taken by value and the options are a local, so both live in the coroutine's frame
// while the prompt waits.
QCoro::Task<std::optional<QString>> RatingBarController::getUserInput(QString title) {
  TextPromptOptions options;
  options.title = std::move(title);
  options.hint = QStringLiteral("Enter a value");
  options.actionText = QStringLiteral("Submit");
  options.numeric = true;
  co_return co_await TextPrompt::current()->ask(options);
}

void RatingBarController::onGetValue() {
  showRatingSnackBar(QStringLiteral("Current rating value: %1").arg(m_rating));
  update();
}

QCoro::Task<> RatingBarController::askValue() {
  // The page can be destroyed while the prompt is open; the guard then becomes null, and no member
  // may be used after the wait without checking it.
  QPointer<RatingBarController> guard(this);
  const std::optional<QString> text = co_await getUserInput(QStringLiteral("Input numerical value"));
  if (!guard || !text) co_return;
  const std::optional<qlonglong> value = ratingWholeNumber(*text);
  if (!value) co_return;
  // An answer out of range is clamped, not refused: with five stars, 9 gives 5 and -2 gives 0.
  // Clamping happens before the cast to int, so a huge number cannot wrap round.
  m_rating = int(std::clamp<qlonglong>(*value, 0, m_maximum));
  update();
}

// Returns while the prompt is still open; the rating changes later, when the answer arrives.
void RatingBarController::onSetValue() { ratingRun(askValue()); }

void RatingBarController::onGetMaxValue() {
  showRatingSnackBar(QStringLiteral("Max value: %1").arg(m_maximum));
  update();
}

QCoro::Task<> RatingBarController::askMaxValue() {
  QPointer<RatingBarController> guard(this);
  const std::optional<QString> text = co_await getUserInput(QStringLiteral("Input max value"));
  if (!guard || !text) co_return;
  const std::optional<qlonglong> value = ratingWholeNumber(*text);
  // A row of 1 to 20 stars; the rating never stays above it.
  if (!value || *value < 1 || *value > kMostStars) co_return;
  m_maximum = int(*value);
  // Lowering the maximum pulls the rating down with it: a rating of 4 with a new maximum of 3
  // becomes 3. Raising it leaves the rating alone.
  m_rating = std::min(m_rating, m_maximum);
  update();
}

void RatingBarController::onSetMaxValue() { ratingRun(askMaxValue()); }

void RatingBarController::onGetStepSize() {
  showRatingSnackBar(QStringLiteral("Step size: ") + decimalText(m_stepSize));
  update();
}

QCoro::Task<> RatingBarController::askStepSize() {
  QPointer<RatingBarController> guard(this);
  const std::optional<QString> text = co_await getUserInput(QStringLiteral("Input step size"));
  if (!guard || !text) co_return;
  // Decimals are accepted here, unlike for the rating and the maximum, which take whole numbers
  // only.
  const std::optional<double> value = ratingDecimalNumber(*text);
  if (!value) {
    // A "." that reads two ways ("1.500" in Spanish) is not taken silently:
    // the snack bar says how to write the number.
    if (Utils::readsTwoWays(*text)) showRatingSnackBar(Utils::numberRefusal(*text, false));
    co_return;
  }
  m_stepSize = *value;
  update();
}

void RatingBarController::onSetStepSize() { ratingRun(askStepSize()); }

void RatingBarController::onGetReadOnlyValue() {
  showRatingSnackBar(QStringLiteral("Readonly: ") + (m_readOnly ? QStringLiteral("true") : QStringLiteral("false")));
  update();
}

void RatingBarController::toggleReadOnly() {
  m_readOnly = !m_readOnly;
  update();
}

void RatingBarController::getIsPreSetValue() {
  showRatingSnackBar(QStringLiteral("IsPreset: ") + (m_preset ? QStringLiteral("true") : QStringLiteral("false")));
  update();
}

void RatingBarController::onToggleIsPreset() {
  m_preset = !m_preset;
  update();
}

void RatingBarController::resetValue() {
  // A star click gives at least 1, so an empty row comes from here or from a typed number.
  m_rating = 0;
  update();
}

void RatingBarController::onProgressiveEnhancement(int level) {
  // A level outside the list, such as -1 for no choice, leaves the current one in place.
  if (level < 0 || level >= levelItems().size()) return;
  // Both fields change together, so the drop-down and its stars show the same level.
  m_selectedLevel = level;
  m_starLevel = level;
  update();
}

void RatingBarController::onLevelStar(int index) { onProgressiveEnhancement(index); }

void RatingBarController::onRatingStar(int index) {
  // The index counts from 0, so with five stars 0 to 4 are accepted, and index 3 gives a rating of
  // 4. The bound keeps the rating within the maximum.
  if (m_readOnly || index < 0 || index >= m_maximum) return;
  m_rating = index + 1;
  update();
}
