#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Every route path of the application, by name. Code names a route through
// RoutesName (RoutesName::projects() in C++, RoutesName.projects in QML),
// never by a string literal; the route descriptors bind each name to its page.
#define NORVIA_ROUTE_NAMES(X) \
  X(authLogin, "/auth/login") \
  X(authForgotPassword, "/auth/forgot_password") \
  X(authRegisterAccount, "/auth/register_account") \
  X(authLogOut, "/auth/log_out") \
  X(authLock, "/auth/lock") \
  X(authConfirmMail, "/auth/confirm_mail") \
  X(dashboard, "/dashboard") \
  X(secondDashboard, "/second_dashboard") \
  X(calendar, "/calendar") \
  X(chat, "/chat") \
  X(emailInbox, "/email/inbox") \
  X(emailReadEmail, "/email/readEmail") \
  X(kanbanBoard, "/kanbanBoard") \
  X(pagesProfile, "/pages/profile") \
  X(pagesFaqs, "/pages/faqs") \
  X(fileManager, "/file_manager") \
  X(pagesPricing, "/pages/pricing") \
  X(pagesMaintenance, "/pages/maintenance") \
  X(pagesStarter, "/pages/starter") \
  X(pagesWithPreloader, "/pages/with_preloader") \
  X(pagesTimeLine, "/pages/timeLine") \
  X(pagesInvoice, "/pages/invoice") \
  X(baseUiAccordion, "/base_ui/accordion") \
  X(baseUiAlert, "/base_ui/alert") \
  X(baseUiAvatars, "/base_ui/avatars") \
  X(baseUiBadges, "/base_ui/badges") \
  X(baseUiBreadcrumb, "/base_ui/breadcrumb") \
  X(baseUiButtons, "/base_ui/buttons") \
  X(baseUiCards, "/base_ui/cards") \
  X(baseUiCarousel, "/base_ui/carousel") \
  X(baseUiCollapse, "/base_ui/collapse") \
  X(baseUiDropdowns, "/base_ui/dropdowns") \
  X(baseUiEmbedVideo, "/base_ui/embed_video") \
  X(baseUiLinks, "/base_ui/links") \
  X(baseUiListGroup, "/base_ui/list_group") \
  X(baseUiModel, "/base_ui/model") \
  X(baseUiNotification, "/base_ui/notification") \
  X(baseUiPlaceholder, "/base_ui/placeholder") \
  X(baseUiPagination, "/base_ui/pagination") \
  X(baseUiProgress, "/base_ui/progress") \
  X(baseUiSpinners, "/base_ui/spinners") \
  X(baseUiTabBar, "/base_ui/tab_bar") \
  X(baseUiTooltip, "/base_ui/tooltip") \
  X(baseUiTypography, "/base_ui/typography") \
  X(baseUiUtilities, "/base_ui/utilities") \
  X(extendedUiDragula, "/extended_ui/dragula") \
  X(extendedUiRangeSlider, "/extended_ui/range_slider") \
  X(extendedUiRatings, "/extended_ui/ratings") \
  X(extendedUiScrollbar, "/extended_ui/scrollbar") \
  X(tableBasicTable, "/table/basic_table") \
  X(charts, "/charts") \
  X(formsBasicElement, "/forms/basic_element") \
  X(formsValidation, "/forms/validation") \
  X(formsWizard, "/forms/wizard") \
  X(formsFileUpload, "/forms/file_upload") \
  X(formsEditor, "/forms/editor") \
  X(map, "/map") \
  X(icon, "/icon") \
  X(widgets, "/widgets") \
  X(error404, "/error404") \
  X(error404Alt, "/error404-alt") \
  X(error500, "/error500") \
  X(projects, "/projects") \
  X(imageCategories, "/image-categories") \
  X(images, "/images") \
  X(projectsZip, "/projects/zip") \
  X(modelsImage, "/models/image") \
  X(modelsText, "/models/text") \
  X(modelsTabular, "/models/tabular") \
  X(predictionsImage, "/predictions/image") \
  X(predictionsText, "/predictions/text") \
  X(predictionsTabular, "/predictions/tabular") \
  X(publicModels, "/public-models") \
  X(modelPredictions, "/model-predictions") \
  X(processors, "/processors") \
  X(selectAccount, "/select-account") \
  X(businessRoles, "/business/roles") \
  X(businessUsers, "/business/users") \
  X(contact, "/contact") \
  X(camerasPredictions, "/cameras/predictions") \
  X(taskApplications, "/task/applications") \
  X(taskApplicationsPredictions, "/task/applications/predictions") \
  X(exam, "/exam") \
  X(links, "/links") \
  X(weather, "/weather") \
  X(requestService, "/request-service") \
  X(education, "/education") \
  X(courses, "/courses") \
  X(courseTopics, "/course/topics") \
  X(suggestUpdate, "/suggest-update") \
  X(courseTopicsExams, "/course/topics/exams") \
  X(courseTopicsNotes, "/course/topics/notes") \
  X(todayNotesExams, "/today-notes-exams") \
  X(notifications, "/notifications") \
  X(generatedImages, "/generated-images") \
  X(outfits, "/outfits") \
  X(expenses, "/expenses") \
  X(recipes, "/recipes") \
  X(todolist, "/todolist") \
  X(dataAnalytics, "/data-analytics")

/// The route paths of the application: every path of the route table but "/"
/// and the two with path parameters, whose patterns are named apart.
class RoutesName : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

#define NORVIA_ROUTE_PROPERTY(name, path) \
  Q_PROPERTY(QString name READ name CONSTANT) \
 public: \
  [[nodiscard]] static QString name() { return QStringLiteral(path); } \
 private:
  NORVIA_ROUTE_NAMES(NORVIA_ROUTE_PROPERTY)
#undef NORVIA_ROUTE_PROPERTY

  /// The home route ("/"), which opens the dashboard.
  Q_PROPERTY(QString home READ home CONSTANT)
  /// The pattern of a dataset's page: "/data-analytics/:datasetId".
  Q_PROPERTY(QString dataAnalyticsDataset READ dataAnalyticsDataset CONSTANT)
  /// The pattern of a dataset version's page: "/data-analytics/version/:id".
  Q_PROPERTY(QString dataAnalyticsVersion READ dataAnalyticsVersion CONSTANT)

 public:
  [[nodiscard]] static QString home() { return QStringLiteral("/"); }
  [[nodiscard]] static QString dataAnalyticsDataset() { return QStringLiteral("/data-analytics/:datasetId"); }
  [[nodiscard]] static QString dataAnalyticsVersion() { return QStringLiteral("/data-analytics/version/:id"); }

  [[nodiscard]] static RoutesName* instance();
  static RoutesName* create(QQmlEngine*, QJSEngine*);

  /// Every named path (the 100 above), in table order.
  [[nodiscard]] static QStringList all();

  /// A pattern with its ":name" segments filled from the values, each value
  /// percent-encoded as one segment: withParameters(dataAnalyticsDataset, {datasetId: 3})
  /// gives "/data-analytics/3". A segment without a value stays as written.
  Q_INVOKABLE static QString withParameters(const QString& pattern, const QVariantMap& values);

 private:
  explicit RoutesName(QObject* parent = nullptr);
};
