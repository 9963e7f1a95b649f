#pragma once

#include <QString>

#include <optional>

/// Every gateway endpoint and web-site page, formed from the two settings of the
/// build. The gateway may be chosen at start-up instead (see Startup), and tests
/// point it elsewhere with setApiBaseUrl.
class AppConstant {
 public:
  [[nodiscard]] static QString apiBaseUrl();
  [[nodiscard]] static QString websiteUrl();
  /// Points the gateway elsewhere (a gateway chosen at start-up, tests).
  static void setApiBaseUrl(const QString& url);
  /// The gateway of the build (NORVIA_API_BASE_URL).
  [[nodiscard]] static QString defaultApiBaseUrl();
  /// `text` read as a gateway base URL: an absolute http or https URL with a
  /// host and a path at most (no user, query or fragment), without its
  /// trailing "/", so that every endpoint can be appended to it. None when the
  /// text is not one.
  [[nodiscard]] static std::optional<QString> parseApiBaseUrl(const QString& text);

  [[nodiscard]] static QString dataStudioUrl();
  [[nodiscard]] static QString modelHubUrl();
  [[nodiscard]] static QString personalUrl();

  [[nodiscard]] static QString loginUrl();
  [[nodiscard]] static QString loginUrl2();
  [[nodiscard]] static QString loginAccountsUrl();
  [[nodiscard]] static QString refreshTokenUrl();
  [[nodiscard]] static QString registerUrl();
  [[nodiscard]] static QString resetPasswordUrl();
  [[nodiscard]] static QString changeLanguageUrl();
  [[nodiscard]] static QString dashboardStatsUrl();
  [[nodiscard]] static QString usersUrl();
  [[nodiscard]] static QString rolesUrl();
  [[nodiscard]] static QString permissionsUrl();
  [[nodiscard]] static QString faqUrl();
  [[nodiscard]] static QString contactUsUrl();
  [[nodiscard]] static QString notificationsUrl();
  [[nodiscard]] static QString projectUrl();
  [[nodiscard]] static QString imageUrl();
  [[nodiscard]] static QString imageCategoryUrl();
  [[nodiscard]] static QString cameraUrl();
  [[nodiscard]] static QString courseUrl();
  [[nodiscard]] static QString examsUrl();
  [[nodiscard]] static QString processorsUrl();
  [[nodiscard]] static QString serviceUrl();
  [[nodiscard]] static QString kbFilesUrl();
  [[nodiscard]] static QString weatherUrl();
  [[nodiscard]] static QString datasetUrl();
  [[nodiscard]] static QString uploadDatasetUrl();
  [[nodiscard]] static QString analyticsUrl();
  [[nodiscard]] static QString plotUrl();
  [[nodiscard]] static QString modelsUrl();
  [[nodiscard]] static QString modelsPredictionUrl();
  [[nodiscard]] static QString taskApplicationUrl();
  [[nodiscard]] static QString sckitAlgorithUrl();
  [[nodiscard]] static QString modelIdentifierUrl();
  [[nodiscard]] static QString tasksUrl();
  [[nodiscard]] static QString educationUrl();
  [[nodiscard]] static QString trainCnnModelUrl();
  [[nodiscard]] static QString trainSckitModelUrl();
  [[nodiscard]] static QString retrainModelUrl();
  [[nodiscard]] static QString todoTasksUrl();
  [[nodiscard]] static QString expenseUrl();
  [[nodiscard]] static QString outfitUrl();
  [[nodiscard]] static QString recipeUrl();

  [[nodiscard]] static QString topicExamUrl(int topicId);
  [[nodiscard]] static QString topicNoteUrl(int topicId);

  [[nodiscard]] static QString termsUrl();
  [[nodiscard]] static QString platformsUrl();
  [[nodiscard]] static QString apiDocUrl();
  [[nodiscard]] static QString userManualUrl();

  /// Outside pages, settings of the build.
  [[nodiscard]] static QString trainingDataUrl();
  [[nodiscard]] static QString cameraAppUrl();
  [[nodiscard]] static QString sampleVideoUrl();
  /// The home pages of the two icon sets (outline and line).
  [[nodiscard]] static QString lucideIconsUrl();
  [[nodiscard]] static QString remixIconsUrl();

  /// "dd/MM/yyyy".
  [[nodiscard]] static QString dateFormatter();
  /// The locale's hour, minutes and seconds (without the time zone).
  [[nodiscard]] static QString timeFormatter();
};
