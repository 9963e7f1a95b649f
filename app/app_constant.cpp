/*
 * Builds the addresses the program calls or opens from strings fixed at build time, plus the date
 * and time display formats. Gateway addresses start from one string shared by the whole process,
 * which the setter can replace. They are put together again on each call, so a new gateway takes
 * effect at the next call, while strings already handed out keep the old one. Website and outside
 * pages don't depend on that string. Text typed as a gateway should pass through the parser first,
 * because the setter stores what it gets unchecked.
 */
#include "app_constant.h"

#include "build_config.h"

#include <QLocale>
#include <QUrl>

namespace {
// Hands out a reference to the one stored base, so the setter writes through it and later readers
// see the change. The build's value is filled in on first use, which makes a call from another
// file's static initialisation work too.
QString& apiBase() {
  static QString base = QStringLiteral(NORVIA_API_BASE_URL);
  return base;
}
}  // namespace

QString AppConstant::apiBaseUrl() { return apiBase(); }
QString AppConstant::websiteUrl() { return QStringLiteral(NORVIA_WEBSITE_URL); }
// Suffixes begin with "/", so a base ending in "/" would give "//faq/" for the FAQ endpoint.
void AppConstant::setApiBaseUrl(const QString& url) { apiBase() = url; }
// Reads the build setting, not the stored base, so it gives the same answer after a switch of
// gateway.
QString AppConstant::defaultApiBaseUrl() { return QStringLiteral(NORVIA_API_BASE_URL); }

std::optional<QString> AppConstant::parseApiBaseUrl(const QString& text) {
  // Strict mode refuses malformed text instead of repairing it, so surrounding blanks have to go
  // first.
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  // The host check also catches a forgotten scheme: "localhost:8080" parses as scheme "localhost"
  // with path "8080", which is not relative but has no host.
  if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return std::nullopt;
  // QUrl lower-cases the scheme, so "HTTP" passes as well.
  if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return std::nullopt;
  // An endpoint appended after a query or fragment would become part of it instead of the path.
  if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) return std::nullopt;
  // Percent-encoded form, ready for appending. The loop below takes off every trailing slash, so a
  // path "/api//" ends as "/api"; the host found above stops it from reaching the scheme's "//".
  QString base = url.toString(QUrl::FullyEncoded);
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  return base;
}

// These three are prefixes for the groups further down and carry no closing slash, unlike most
// endpoints.
QString AppConstant::dataStudioUrl() { return apiBaseUrl() + QStringLiteral("/data-studio"); }
QString AppConstant::modelHubUrl() { return apiBaseUrl() + QStringLiteral("/model-hub"); }
QString AppConstant::personalUrl() { return apiBaseUrl() + QStringLiteral("/personal"); }

QString AppConstant::loginUrl() { return apiBaseUrl() + QStringLiteral("/auth/login/check/"); }
QString AppConstant::loginUrl2() { return apiBaseUrl() + QStringLiteral("/auth/login/finalize/"); }
QString AppConstant::loginAccountsUrl() { return apiBaseUrl() + QStringLiteral("/auth/login/accounts/"); }
QString AppConstant::refreshTokenUrl() { return apiBaseUrl() + QStringLiteral("/auth/token/refresh/"); }
QString AppConstant::registerUrl() { return apiBaseUrl() + QStringLiteral("/auth/register/"); }
QString AppConstant::resetPasswordUrl() { return apiBaseUrl() + QStringLiteral("/auth/password_reset/"); }
QString AppConstant::changeLanguageUrl() { return apiBaseUrl() + QStringLiteral("/auth/update-language/"); }
QString AppConstant::dashboardStatsUrl() { return apiBaseUrl() + QStringLiteral("/auth/stats/"); }
QString AppConstant::usersUrl() { return apiBaseUrl() + QStringLiteral("/auth/business-users/"); }
QString AppConstant::rolesUrl() { return apiBaseUrl() + QStringLiteral("/auth/business-roles/"); }
QString AppConstant::permissionsUrl() { return apiBaseUrl() + QStringLiteral("/auth/business-permissions/"); }
QString AppConstant::faqUrl() { return apiBaseUrl() + QStringLiteral("/faq/"); }
QString AppConstant::contactUsUrl() { return apiBaseUrl() + QStringLiteral("/contact/"); }
QString AppConstant::notificationsUrl() { return apiBaseUrl() + QStringLiteral("/notifications/"); }
QString AppConstant::projectUrl() { return apiBaseUrl() + QStringLiteral("/projects/"); }
QString AppConstant::imageUrl() { return apiBaseUrl() + QStringLiteral("/images/"); }
QString AppConstant::imageCategoryUrl() { return apiBaseUrl() + QStringLiteral("/image-categories/"); }
QString AppConstant::cameraUrl() { return apiBaseUrl() + QStringLiteral("/cameras/"); }
QString AppConstant::courseUrl() { return apiBaseUrl() + QStringLiteral("/courses/"); }
QString AppConstant::examsUrl() { return apiBaseUrl() + QStringLiteral("/exam/"); }
QString AppConstant::processorsUrl() { return apiBaseUrl() + QStringLiteral("/processors/"); }
QString AppConstant::serviceUrl() { return apiBaseUrl() + QStringLiteral("/services/"); }
QString AppConstant::kbFilesUrl() { return apiBaseUrl() + QStringLiteral("/kb/"); }
QString AppConstant::weatherUrl() { return apiBaseUrl() + QStringLiteral("/weather/"); }
QString AppConstant::datasetUrl() { return dataStudioUrl() + QStringLiteral("/datasets/"); }
QString AppConstant::uploadDatasetUrl() { return dataStudioUrl() + QStringLiteral("/datasets/upload/"); }
QString AppConstant::analyticsUrl() { return dataStudioUrl() + QStringLiteral("/analytics/"); }
QString AppConstant::plotUrl() { return dataStudioUrl() + QStringLiteral("/plots/"); }
QString AppConstant::modelsUrl() { return modelHubUrl() + QStringLiteral("/models/"); }
QString AppConstant::modelsPredictionUrl() { return modelHubUrl() + QStringLiteral("/predictions/"); }
QString AppConstant::taskApplicationUrl() { return modelHubUrl() + QStringLiteral("/task-applications/"); }
QString AppConstant::sckitAlgorithUrl() { return modelHubUrl() + QStringLiteral("/supervised-model-algorithms/"); }
QString AppConstant::modelIdentifierUrl() { return modelHubUrl() + QStringLiteral("/model-identifiers/"); }
QString AppConstant::tasksUrl() { return modelHubUrl() + QStringLiteral("/tasks/"); }
QString AppConstant::educationUrl() { return modelHubUrl() + QStringLiteral("/education/"); }
QString AppConstant::trainCnnModelUrl() { return modelHubUrl() + QStringLiteral("/train-custom-model-on-images/"); }
QString AppConstant::trainSckitModelUrl() { return modelHubUrl() + QStringLiteral("/train-supervised-model/"); }
QString AppConstant::retrainModelUrl() { return modelHubUrl() + QStringLiteral("/retrain/"); }
// Not the same as tasksUrl, which ends in "/tasks/" too but under the model hub.
QString AppConstant::todoTasksUrl() { return personalUrl() + QStringLiteral("/tasks/"); }
QString AppConstant::expenseUrl() { return personalUrl() + QStringLiteral("/expenses/"); }
QString AppConstant::outfitUrl() { return personalUrl() + QStringLiteral("/outfits/"); }
QString AppConstant::recipeUrl() { return personalUrl() + QStringLiteral("/recipes/"); }

// The id goes in as plain digits without locale grouping: 1234 gives "/topics/1234/exams/". It is
// not checked against any range.
QString AppConstant::topicExamUrl(int topicId) {
  return apiBaseUrl() + QStringLiteral("/topics/") + QString::number(topicId) + QStringLiteral("/exams/");
}
QString AppConstant::topicNoteUrl(int topicId) {
  return apiBaseUrl() + QStringLiteral("/topics/") + QString::number(topicId) + QStringLiteral("/notes/");
}

QString AppConstant::termsUrl() { return websiteUrl() + QStringLiteral("/terms.html"); }
// A fragment of the site's root page, not a page of its own.
QString AppConstant::platformsUrl() { return websiteUrl() + QStringLiteral("/#downloads"); }
QString AppConstant::apiDocUrl() { return websiteUrl() + QStringLiteral("/api-documentation.html"); }
QString AppConstant::userManualUrl() { return websiteUrl() + QStringLiteral("/user-manual.html"); }

// Complete addresses from the build; neither base is put in front.
QString AppConstant::trainingDataUrl() { return QStringLiteral(NORVIA_TRAINING_DATA_URL); }
QString AppConstant::cameraAppUrl() { return QStringLiteral(NORVIA_CAMERA_APP_URL); }
QString AppConstant::sampleVideoUrl() { return QStringLiteral(NORVIA_SAMPLE_VIDEO_URL); }
QString AppConstant::lucideIconsUrl() { return QStringLiteral(NORVIA_LUCIDE_ICONS_URL); }
QString AppConstant::remixIconsUrl() { return QStringLiteral(NORVIA_REMIX_ICONS_URL); }

// Capital "MM" is the month; in Qt's formats "mm" means minutes.
QString AppConstant::dateFormatter() { return QStringLiteral("dd/MM/yyyy"); }
QString AppConstant::timeFormatter() {
  // The long form with its time-zone fields ("t") taken out, quoted literals kept.
  const QString format = QLocale().timeFormat(QLocale::LongFormat);
  QString result;
  bool quoted = false;
  for (const QChar c : format) {
    // Quote marks are copied too, so literals stay valid in the result. A doubled quote flips the
    // flag twice and leaves it as it was.
    if (c == QLatin1Char('\'')) quoted = !quoted;
    if (!quoted && c == QLatin1Char('t')) continue;
    result += c;
  }
  // Removing the zone leaves its blank behind: "HH:mm:ss t" becomes "HH:mm:ss " and is trimmed
  // here.
  return result.simplified();
}
