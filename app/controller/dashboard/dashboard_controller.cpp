/*
 * Turns one statistics record, fetched through AuthService, into the cards and links a dashboard
 * draws. onInit() starts the first fetch, and fetchStats() can be called again to refresh. Until
 * an answer arrives m_statModel is empty: the cards' figures are 0 and the subscribe link is left
 * out. A successful answer replaces the record and calls update(), and both lists are built anew
 * on each read; a failed one leaves the earlier figures in place and shows a message.
 */
#include "dashboard_controller.h"

#include "app_constant.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/services/auth_service.h"
#include "helpers/services/localizations/language.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/theme/theme_customizer.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/files.h"
#include "helpers/widgets/uimixin.h"

#include <QColor>
#include <QPointer>
#include <QVariantMap>

namespace {

constexpr int kWalletGlyph = 57859;  // outline set

// One row of the card table. The figure is named by a pointer to member, so the table can be
// constant and exist before any record does.
struct StatCardEntry {
  const char* label;
  qint64 DashboardStatModel::*value;
  bool grouped;  // thousands separators
  const char* iconSet;
  int glyph;
  // Written as 0xAARRGGBB; the leading FF makes the colour opaque.
  QRgb color;
  const char* route;
  const char* sizes;
};

// The two differ only at md and sm, 6 against 4.
constexpr const char* kWide = "xxl-2.4 xl-2.4 lg-2.4 md-6 sm-6 xs-12";
constexpr const char* kNarrow = "xxl-2.4 xl-2.4 lg-2.4 md-4 sm-4 xs-12";

// Cards are shown in this order. A further figure needs a row here and a qint64 member in
// DashboardStatModel; cards() itself stays as it is.
const StatCardEntry kCards[] = {
    {"credits", &DashboardStatModel::totalCredits, false, "line", 62123, 0xFF6C757D, "/model-predictions", kWide},
    {"projects", &DashboardStatModel::projects, true, "outline", 57728, 0xFF17A497, "/projects", kNarrow},
    {"image_categories", &DashboardStatModel::imageCategories, true, "outline", 58824, 0xFF33B2DF,
     "/image-categories", kNarrow},
    {"images", &DashboardStatModel::images, false, "line", 62957, 0xFF275AC5, "/images", kNarrow},
    {"task_apps", &DashboardStatModel::taskApplications, false, "line", 62348, 0xFF6C757D, "/task/applications",
     kWide},
    {"models", &DashboardStatModel::models, false, "line", 62888, 0xFFFEC20D, "/models/image", kWide},
    {"predictions", &DashboardStatModel::predictions, false, "line", 62348, 0xFF6C757D, "/model-predictions", kWide},
};

QVariantMap link(const char* label, int glyph, const QString& url) {
  return {{QStringLiteral("label"), QString::fromLatin1(label)},
          {QStringLiteral("glyph"), glyph},
          {QStringLiteral("url"), url}};
}

}  // namespace

DashboardController::DashboardController(QObject* parent) : MyController(parent) {}

void DashboardController::onInit() {
  fetchStats();
  MyController::onInit();
}

// True guarantees that m_statModel is set, and links() and openDonateUrl() read its address
// without another check on the strength of that. An address of blanks alone counts as none.
bool DashboardController::showSubscribeButton() const {
  return m_statModel && !m_statModel->donateUrl.trimmed().isEmpty();
}

QVariantList DashboardController::cards() const {
  QVariantList cards;
  for (const StatCardEntry& card : kCards) {
    // The row's member pointer picks the field: the "images" row reads the record's images.
    const QString digits = QString::number(m_statModel ? (*m_statModel).*card.value : 0);
    cards.append(QVariantMap{
        {QStringLiteral("label"), QString::fromLatin1(card.label)},
        {QStringLiteral("value"), card.grouped ? UIMixin::numberFormatter(digits) : digits},
        {QStringLiteral("iconSet"), QString::fromLatin1(card.iconSet)},
        {QStringLiteral("glyph"), card.glyph},
        {QStringLiteral("color"), QColor::fromRgba(card.color)},
        {QStringLiteral("route"), QString::fromLatin1(card.route)},
        {QStringLiteral("sizes"), QString::fromLatin1(card.sizes)},
    });
  }
  return cards;
}

QVariantList DashboardController::links() const {
  QVariantList links;
  // Stands first when there is an address to open; the five links after it are there in any case.
  if (showSubscribeButton()) links.append(link("subscribe_topup_credits", kWalletGlyph, m_statModel->donateUrl));
  links.append(link("user_manual", 57540, AppConstant::userManualUrl()));
  links.append(link("get_training_data", 57521, AppConstant::trainingDataUrl()));
  links.append(link("our_website", 57607, AppConstant::websiteUrl()));
  links.append(link("api_documentaion", 57607, AppConstant::apiDocUrl()));
  links.append(link("access_platforms", 57607, AppConstant::platformsUrl()));
  return links;
}

void DashboardController::fetchStats() { fireAndForget(fetchStatsAsync()); }

QCoro::Task<> DashboardController::fetchStatsAsync() {
  QPointer<DashboardController> guard(this);
  // Each request takes the next number. With requests 1 and 2 under way the member holds 2, so
  // answer 1 is dropped whether it comes before or after answer 2.
  const int ticket = ++m_statsTicket;
  try {
    DashboardStatModel stats = co_await AuthService::dashboardStats();
    // A refresh tapped while an earlier load ran: only the newest request
    // may set the figures, whichever answer comes last.
    if (!guard || ticket != m_statsTicket) co_return;
    m_statModel = std::move(stats);
    update();
  } catch (const std::exception& error) {
    // The guard is tested first, because reading m_statsTicket needs a live controller. An
    // overtaken request also keeps its error to itself, as the newer one reports its own outcome.
    if (!guard || ticket != m_statsTicket) co_return;
    Utils::showSnackBar(exceptionText(error));
  }
}

void DashboardController::openDonateUrl() const {
  if (showSubscribeButton()) Utils::openWebPage(m_statModel->donateUrl);
}

void DashboardController::openLink(const QString& url) { Utils::openWebPage(url); }

