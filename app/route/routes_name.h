#pragma once

#include <QString>
#include <QStringList>

/// The route paths of the application (every path of the route table but "/"
/// and the two with path parameters).
struct RoutesName {
  const QString authLogin = QStringLiteral("/auth/login");
  const QString authForgotPassword = QStringLiteral("/auth/forgot_password");
  const QString authRegisterAccount = QStringLiteral("/auth/register_account");
  const QString authLogOut = QStringLiteral("/auth/log_out");
  const QString authLock = QStringLiteral("/auth/lock");
  const QString authConfirmMail = QStringLiteral("/auth/confirm_mail");
  const QString dashboard = QStringLiteral("/dashboard");
  const QString secondDashboard = QStringLiteral("/second_dashboard");
  const QString calendar = QStringLiteral("/calendar");
  const QString chat = QStringLiteral("/chat");
  const QString emailInbox = QStringLiteral("/email/inbox");
  const QString emailReadEmail = QStringLiteral("/email/readEmail");
  const QString kanbanBoard = QStringLiteral("/kanbanBoard");
  const QString pagesProfile = QStringLiteral("/pages/profile");
  const QString pagesFaqs = QStringLiteral("/pages/faqs");
  const QString fileManager = QStringLiteral("/file_manager");
  const QString pagesPricing = QStringLiteral("/pages/pricing");
  const QString pagesMaintenance = QStringLiteral("/pages/maintenance");
  const QString pagesStarter = QStringLiteral("/pages/starter");
  const QString pagesWithPreloader = QStringLiteral("/pages/with_preloader");
  const QString pagesTimeLine = QStringLiteral("/pages/timeLine");
  const QString pagesInvoice = QStringLiteral("/pages/invoice");
  const QString baseUiAccordion = QStringLiteral("/base_ui/accordion");
  const QString baseUiAlert = QStringLiteral("/base_ui/alert");
  const QString baseUiAvatars = QStringLiteral("/base_ui/avatars");
  const QString baseUiBadges = QStringLiteral("/base_ui/badges");
  const QString baseUiBreadcrumb = QStringLiteral("/base_ui/breadcrumb");
  const QString baseUiButtons = QStringLiteral("/base_ui/buttons");
  const QString baseUiCards = QStringLiteral("/base_ui/cards");
  const QString baseUiCarousel = QStringLiteral("/base_ui/carousel");
  const QString baseUiCollapse = QStringLiteral("/base_ui/collapse");
  const QString baseUiDropdowns = QStringLiteral("/base_ui/dropdowns");
  const QString baseUiEmbedVideo = QStringLiteral("/base_ui/embed_video");
  const QString baseUiLinks = QStringLiteral("/base_ui/links");
  const QString baseUiListGroup = QStringLiteral("/base_ui/list_group");
  const QString baseUiModel = QStringLiteral("/base_ui/model");
  const QString baseUiNotification = QStringLiteral("/base_ui/notification");
  const QString baseUiPlaceholder = QStringLiteral("/base_ui/placeholder");
  const QString baseUiPagination = QStringLiteral("/base_ui/pagination");
  const QString baseUiProgress = QStringLiteral("/base_ui/progress");
  const QString baseUiSpinners = QStringLiteral("/base_ui/spinners");
  const QString baseUiTabBar = QStringLiteral("/base_ui/tab_bar");
  const QString baseUiTooltip = QStringLiteral("/base_ui/tooltip");
  const QString baseUiTypography = QStringLiteral("/base_ui/typography");
  const QString baseUiUtilities = QStringLiteral("/base_ui/utilities");
  const QString extendedUiDragula = QStringLiteral("/extended_ui/dragula");
  const QString extendedUiRangeSlider = QStringLiteral("/extended_ui/range_slider");
  const QString extendedUiRatings = QStringLiteral("/extended_ui/ratings");
  const QString extendedUiScrollbar = QStringLiteral("/extended_ui/scrollbar");
  const QString tableBasicTable = QStringLiteral("/table/basic_table");
  const QString charts = QStringLiteral("/charts");
  const QString formsBasicElement = QStringLiteral("/forms/basic_element");
  const QString formsValidation = QStringLiteral("/forms/validation");
  const QString formsWizard = QStringLiteral("/forms/wizard");
  const QString formsFileUpload = QStringLiteral("/forms/file_upload");
  const QString formsEditor = QStringLiteral("/forms/editor");
  const QString map = QStringLiteral("/map");
  const QString icon = QStringLiteral("/icon");
  const QString widgets = QStringLiteral("/widgets");
  const QString error404 = QStringLiteral("/error404");
  const QString error404Alt = QStringLiteral("/error404-alt");
  const QString error500 = QStringLiteral("/error500");
  const QString projects = QStringLiteral("/projects");
  const QString imageCategories = QStringLiteral("/image-categories");
  const QString images = QStringLiteral("/images");
  const QString projectsZip = QStringLiteral("/projects/zip");
  const QString modelsImage = QStringLiteral("/models/image");
  const QString modelsText = QStringLiteral("/models/text");
  const QString modelsTabular = QStringLiteral("/models/tabular");
  const QString predictionsImage = QStringLiteral("/predictions/image");
  const QString predictionsText = QStringLiteral("/predictions/text");
  const QString predictionsTabular = QStringLiteral("/predictions/tabular");
  const QString publicModels = QStringLiteral("/public-models");
  const QString modelPredictions = QStringLiteral("/model-predictions");
  const QString processors = QStringLiteral("/processors");
  const QString selectAccount = QStringLiteral("/select-account");
  const QString businessRoles = QStringLiteral("/business/roles");
  const QString businessUsers = QStringLiteral("/business/users");
  const QString contact = QStringLiteral("/contact");
  const QString camerasPredictions = QStringLiteral("/cameras/predictions");
  const QString taskApplications = QStringLiteral("/task/applications");
  const QString taskApplicationsPredictions = QStringLiteral("/task/applications/predictions");
  const QString exam = QStringLiteral("/exam");
  const QString links = QStringLiteral("/links");
  const QString weather = QStringLiteral("/weather");
  const QString requestService = QStringLiteral("/request-service");
  const QString education = QStringLiteral("/education");
  const QString courses = QStringLiteral("/courses");
  const QString courseTopics = QStringLiteral("/course/topics");
  const QString suggestUpdate = QStringLiteral("/suggest-update");
  const QString courseTopicsExams = QStringLiteral("/course/topics/exams");
  const QString courseTopicsNotes = QStringLiteral("/course/topics/notes");
  const QString todayNotesExams = QStringLiteral("/today-notes-exams");
  const QString notifications = QStringLiteral("/notifications");
  const QString generatedImages = QStringLiteral("/generated-images");
  const QString outfits = QStringLiteral("/outfits");
  const QString expenses = QStringLiteral("/expenses");
  const QString recipes = QStringLiteral("/recipes");
  const QString todolist = QStringLiteral("/todolist");
  const QString dataAnalytics = QStringLiteral("/data-analytics");

  /// Every path, in table order.
  [[nodiscard]] QStringList all() const;

  /// The shared instance.
  [[nodiscard]] static const RoutesName& route();
};
