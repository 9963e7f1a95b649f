/*
 * Runs a page of services grouped under major ones, the user's own requests, and the dialog that
 * sends a new request. openRequest() builds a form from the chosen service's fields,
 * setBudgetRange() moves the budget, and submitRequest() checks the form, gathers the values and
 * passes them to submitMiniServiceAsync(). A created request is appended to the requests list
 * without a reload. m_opening counts the dialog's openings, so that a late answer acts only on the
 * opening it came from.
 */
#include "services_controller.h"

#include "controller/controller_registry.h"
#include "controller/kit/record_delete.h"
#include "controller/kit/record_notices.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/files.h"
#include "helpers/utils/formatters.h"

#include <QJsonValue>
#include <QPointer>
#include <QRegularExpression>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>

namespace {


// Rounds down, not to the nearest: 2500.9 gives 2500.
qint64 wholePart(double value) { return static_cast<qint64>(std::floor(value)); }

/// A field the gateway declares a number: empty, or a number as the user's
/// language writes it.
class ServiceNumberRule final : public MyFieldValidatorRule {
 public:
  // An empty result means the value is accepted, a text is the message to show. An empty field
  // passes, so this rule alone does not make a field required.
  [[nodiscard]] std::optional<QString> validate(const std::optional<QString>& value, bool,
                                                const QVariantMap&) const override {
    if (!value || value->trimmed().isEmpty() || Utils::readDecimal(*value)) return std::nullopt;
    // A "." that reads two ways ("12.345" in Spanish) is said with both forms.
    return Utils::numberRefusal(*value, false, translated("enter_number"));
  }
};

}  // namespace

QString ServicesController::budgetAmountText(const QString& amount) {
  // Group 1 is the whole part with its sign, group 2 the fraction with its point. "2000.0" gives
  // "2000" and ".0", so only "2000" is grouped; "1500.50" is kept entire. A text that is no plain
  // number, such as "1e3", comes back unchanged.
  static const QRegularExpression number(QStringLiteral(R"(^(-?\d+)(\.\d+)?$)"));
  const QRegularExpressionMatch match = number.match(amount);
  if (!match.hasMatch()) return amount;
  // A fraction of zeros only says nothing ("2000.0" is 2000).
  static const QRegularExpression zeros(QStringLiteral(R"(^\.0+$)"));
  const QString shown = zeros.match(match.captured(2)).hasMatch() ? match.captured(1) : amount;
  return Utils::groupedNumber(shown, Language::getLanguage().code());
}

namespace {

// Shared by data() and roleNames(), which must name the same roles.
enum MiniServiceRole { kMiniServiceData = Qt::UserRole + 1, kMiniServiceId, kMiniServiceName };

}  // namespace

// Holds the major list and a row number, not a copy of the services, so each read goes to the
// records as they are now.
MiniServiceRows::MiniServiceRows(const MajorServiceListModel* majors, int major, QObject* parent)
    : QAbstractListModel(parent), m_majors(majors), m_major(major) {}

// Null when the row lies outside the records. The pointer leads into the major list's own storage,
// so it is for use at once and not for keeping across a change of the records.
const QList<MiniService>* MiniServiceRows::services() const {
  if (m_major < 0 || m_major >= m_majors->records().size()) return nullptr;
  return &m_majors->records().at(m_major).miniServices;
}

int MiniServiceRows::rowCount(const QModelIndex& parent) const {
  const QList<MiniService>* minis = services();
  // A flat list: an item has no children, so a valid parent has no rows.
  return parent.isValid() || minis == nullptr ? 0 : static_cast<int>(minis->size());
}

QVariant MiniServiceRows::data(const QModelIndex& index, int role) const {
  const QList<MiniService>* minis = services();
  // A view may still ask after the records have shrunk; such a read gets an empty value instead of
  // reaching past the end.
  if (minis == nullptr || !index.isValid() || index.row() >= minis->size()) return {};
  const MiniService& mini = minis->at(index.row());
  switch (role) {
    case kMiniServiceData: return QVariantMap{{QStringLiteral("id"), mini.id}, {QStringLiteral("name"), mini.name}};
    case kMiniServiceId: return mini.id;
    case kMiniServiceName: return mini.name;
    default: return {};
  }
}

QHash<int, QByteArray> MiniServiceRows::roleNames() const {
  // A delegate can take the whole entry as "modelData", or its "id" and "name" singly.
  return {{kMiniServiceData, QByteArrayLiteral("modelData")},
          {kMiniServiceId, QByteArrayLiteral("id")},
          {kMiniServiceName, QByteArrayLiteral("name")}};
}

MajorServiceListModel::MajorServiceListModel(QObject* parent) : RecordListModel<MajorService>(parent) {
  addComputedRole("miniServices", [this](int row) { return QVariant::fromValue<QObject*>(miniServicesOf(row)); });
  // The rows' lists go with the records they show.
  connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    // This runs before the records are exchanged, because the lists are tied to row numbers that
    // will then mean other services. deleteLater() lets views that still hold a list finish with
    // it first.
    for (MiniServiceRows* rows : std::as_const(m_miniServices)) rows->deleteLater();
    m_miniServices.clear();
  });
}

MiniServiceRows* MajorServiceListModel::miniServicesOf(int row) {
  // A reference to the stored pointer: a row not asked for before gets a null entry, and the
  // assignment below fills it in. Later calls for that row return the same object.
  MiniServiceRows*& rows = m_miniServices[row];
  if (rows == nullptr) rows = new MiniServiceRows(this, row, this);
  return rows;
}

ServiceFieldListModel::ServiceFieldListModel(QObject* parent) : RecordListModel<ServiceField>(parent) {
  addRole("fieldLabel", [](const ServiceField& field) { return field.label; });
}

ServiceRequestListModel::ServiceRequestListModel(QObject* parent) : RecordListModel<UserMiniServiceRequest>(parent) {
  // The gateway's word for the request's state, in the current language and
  // in capitals ("PENDING", "EN ATTENTE"); a state the table does not know as
  // the gateway wrote it.
  addRole("statusText", [](const UserMiniServiceRequest& request) {
    return Translator::translateOr(QStringLiteral("service_status_") + request.status.toLower(), request.status).toUpper();
  });
  addRole("statusColor", [](const UserMiniServiceRequest& request) {
    return ServicesController::statusColor(request.status);
  });
  addRole("budgetText", [](const UserMiniServiceRequest& request) {
    // Without a minimum the whole text is a dash, even if a maximum is given. With only a minimum,
    // the dash stands in the maximum's place.
    if (!request.budgetMin) return QStringLiteral("—");
    return ServicesController::budgetAmountText(*request.budgetMin) + QStringLiteral(" - ") +
           (request.budgetMax ? ServicesController::budgetAmountText(*request.budgetMax) : QStringLiteral("—"));
  });
  addRole("requestedAtText",
          [](const UserMiniServiceRequest& request) { return Utils::formatDjangoDateTime(request.requestedAt); });
}

ServicesController::ServicesController(QObject* parent)
    : RecordController(parent),
      m_majorServices(new MajorServiceListModel(this)),
      m_requests(new ServiceRequestListModel(this)),
      m_requestFields(new ServiceFieldListModel(this)),
      m_notes(new TextFieldController(this)) {
  watchRows(m_majorServices);
}

QColor ServicesController::statusColor(const QString& status) {
  // Letter case does not matter, and a state other than these two, known or not, gets the last
  // colour.
  const QString lower = status.toLower();
  if (lower == QLatin1String("approved")) return QColor(0x17, 0xA4, 0x97);
  if (lower == QLatin1String("rejected")) return QColor(0xD4, 0x52, 0x6E);
  return QColor(0xFE, 0xC2, 0x0D);
}

QString ServicesController::budgetValueText(double value) {
  // The fraction is dropped and a fixed ".0" added: 2500.9 becomes "2500.0".
  return QString::number(wholePart(value)) + QStringLiteral(".0");
}

void ServicesController::onInit() {
  RecordController::onInit();
  // The subscription link of the dashboard's statistics, read from the
  // dashboard beneath the page; a page opened alone loads its own.
  m_dashboard = ControllerRegistry::instance()->share<DashboardController>();
  loadServices();
  loadUserRequests();
}

void ServicesController::refresh() {
  loadServices();
  loadUserRequests();
}

QCoro::Task<> ServicesController::loadServicesAsync() {
  co_await runLoad(
      ServicesApi::fetchMajorServices(),
      [this](QList<MajorService> services) { m_majorServices->setRecords(std::move(services)); },
      FailureWords::phraseAlone(translated("error_occurred_while_fetching_services")));
}

void ServicesController::loadUserRequests() { fireAndForget(loadUserRequestsAsync(), &lcRecords); }

QCoro::Task<> ServicesController::loadUserRequestsAsync() {
  // The requests have a load state of their own, so loading them neither replaces nor waits for
  // the load of the services; both still count toward listWork().
  co_await m_requestLoad.run(
      this, ServicesApi::fetchUserRequests(),
      [this](QList<UserMiniServiceRequest> requests) { m_requests->setRecords(std::move(requests)); },
      FailureWords::phraseAlone(translated("error_occurred_while_fetching_user_requests")), notices(), &listWork());
}

void ServicesController::submitMiniService(qint64 miniServiceId, ServicesApi::RequestValues values) {
  fireAndForget(submitMiniServiceAsync(miniServiceId, std::move(values)), &lcRecords);
}

QCoro::Task<bool> ServicesController::submitMiniServiceAsync(qint64 miniServiceId, ServicesApi::RequestValues values) {
  // The controller may be destroyed while the request is under way. The guard is therefore checked
  // after the wait, on the normal path and in the handler alike, before a member is touched.
  QPointer<ServicesController> guard(this);
  BusyScope busy(this, listWork());
  // The page names no cause: its phrase is all a failure says.
  const QString failure = translated("error_occurred_while_submitting_service_request");
  try {
    ServicesApi::SubmittedRequest submitted = co_await ServicesApi::submitMiniService(miniServiceId, std::move(values));
    if (!guard) co_return false;
    // An answer that carries no created request is treated like a failure, though nothing was
    // thrown; the dereference further down relies on this check.
    if (!submitted.created) {
      RecordNotices::failure(notices(), failure);
      co_return false;
    }
    Utils::showSnackBar(translated("request_submitted_successfully"), Utils::kSuccessColor);
    m_requests->append(std::move(*submitted.created));
    // The page opens only if the dashboard is there, its statistics are loaded and the link is not
    // empty. Otherwise the request still counts as sent.
    if (m_dashboard && m_dashboard->statModel() && !m_dashboard->statModel()->subscribeLink.isEmpty()) {
      Utils::openWebPage(m_dashboard->statModel()->subscribeLink);
    }
    co_return true;
  } catch (const std::exception&) {
    if (!guard) co_return false;
    RecordNotices::failure(notices(), failure);
  }
  co_return false;
}

QCoro::Task<bool> ServicesController::deleteRecordAsync(QString id) {
  // The list hands over ids as text, while the service call and the rows compare numbers.
  const qint64 requestId = id.toLongLong();
  RecordDelete deletion;
  deletion.send = [requestId] { return ServicesApi::deleteUserRequest(requestId); };
  deletion.successText = translated("request_deleted_successfully");
  deletion.failure = FailureWords::phraseAlone(translated("error_occurred_while_deleting_user_request"));
  deletion.refusal = RefusalWords::AsFailure;
  // Takes the row out in place; the id is captured by value because this function returns before
  // the deletion has run.
  deletion.remove = [this, requestId] {
    m_requests->removeWhere([requestId](const UserMiniServiceRequest& request) { return request.id == requestId; });
  };
  return RecordKit::deleteRecord(this, listWork(), std::move(deletion), notices());
}

QString ServicesController::budgetText() const {
  return translated("your_budget") + QStringLiteral(": $") + Utils::countText(wholePart(m_budgetStart)) +
         QStringLiteral(" - $") + Utils::countText(wholePart(m_budgetEnd));
}

// Returns false, changing nothing, when the loaded services hold no such id. Otherwise it either
// brings back the kept draft or replaces the form, the notes and the budget.
bool ServicesController::openRequest(qint64 miniServiceId) {
  std::optional<MiniService> found;
  for (const MajorService& major : m_majorServices->records()) {
    for (const MiniService& mini : major.miniServices) {
      if (mini.id == miniServiceId) {
        // A copy, so the dialog's service outlives a reload of the list. The break leaves only the
        // inner loop, which is why the outer one checks as well.
        found = mini;
        break;
      }
    }
    if (found) break;
  }
  if (!found) return false;

  // Counted for a restored draft too: an answer to a request sent from an earlier opening must not
  // close this one.
  ++m_opening;
  // The request that could not be sent, as it was typed.
  if (m_keptDraft && m_requested && m_requested->id == found->id && m_requestForm) {
    // A draft is restored once. If the dialog is then closed without another failed send, the next
    // opening starts afresh.
    m_keptDraft = false;
    update();
    return true;
  }
  m_keptDraft = false;
  // Each opening starts afresh: a new form with one empty input per field.
  if (m_requestForm) m_requestForm->deleteLater();
  m_requestForm = new MyFormValidator(this);
  // The rule keeps no state, so one object serves every number field of every opening.
  static const MyFieldValidatorRulePtr number = std::make_shared<ServiceNumberRule>();
  for (const ServiceField& field : found->fields) {
    MyFormFieldOptions options;
    options.label = field.label;
    // Owned by the form, so the inputs go with it when the next opening discards it.
    options.controller = new TextFieldController(m_requestForm);
    if (field.number) options.validators = {number};
    m_requestForm->addField(field.key, options);
  }
  // Moved only after the loop has read the fields; from here on m_requested is the one to use.
  m_requested = std::move(found);
  m_requestFields->setRecords(m_requested->fields);
  m_notes->clear();
  m_budgetStart = kBudgetStart;
  m_budgetEnd = kBudgetEnd;
  update();
  return true;
}

void ServicesController::setBudgetRange(double start, double end) {
  const double step = (kBudgetTo - kBudgetFrom) / kBudgetDivisions;
  auto snapped = [step](double value) {
    // Rounds to the nearest step counted from the lower limit. On a scale from 0 to 1000 with 10
    // divisions, a step is 100 and 340 becomes 300. The clamp keeps the result within the limits.
    const double steps = std::round((value - kBudgetFrom) / step);
    return std::clamp(kBudgetFrom + steps * step, kBudgetFrom, kBudgetTo);
  };
  // The untouched end keeps its value, even off the steps (10000 at opening).
  if (start != m_budgetStart) m_budgetStart = snapped(start);
  if (end != m_budgetEnd) m_budgetEnd = snapped(end);
  // Ends that have crossed are exchanged, so the start is never above the end.
  if (m_budgetStart > m_budgetEnd) std::swap(m_budgetStart, m_budgetEnd);
  update();
}

// Gathers the service's own fields in their order, then the budget, the notes and the service's
// id. Without an opened service the result is empty.
ServicesApi::RequestValues ServicesController::requestValues() const {
  ServicesApi::RequestValues values;
  if (!m_requested) return values;
  for (const ServiceField& field : m_requested->fields) {
    const TextFieldController* input = m_requestForm ? m_requestForm->getController(field.key) : nullptr;
    const QString text = input ? input->text() : QString();
    // A number where the gateway declares one (its check lets through no
    // other); an empty field is sent empty, as every other field.
    const std::optional<double> number = field.number ? Utils::readDecimal(text) : std::nullopt;
    // A readable number in a number field goes out as a JSON number; anything else goes as the
    // text typed.
    values.append({field.key, number ? QJsonValue(*number) : QJsonValue(text)});
  }
  // Both budget ends are sent as text, such as "2500.0", not as JSON numbers.
  values.append({QStringLiteral("budget_min"), budgetValueText(m_budgetStart)});
  values.append({QStringLiteral("budget_max"), budgetValueText(m_budgetEnd)});
  values.append({QStringLiteral("notes"), m_notes->text()});
  values.append({QStringLiteral("mini_service"), m_requested->id});
  return values;
}

void ServicesController::submitRequest() { fireAndForget(submitRequestAsync(), &lcRecords); }

QCoro::Task<bool> ServicesController::submitRequestAsync() {
  // A second press while a request is being sent is ignored, so the same request does not go out
  // twice.
  if (!m_requested || m_requestWork.busy()) co_return false;
  // Every field of the dialog, built in sight or not: one refused shows its
  // message and is brought into sight, and nothing is sent.
  if (!m_requested->fields.isEmpty() && !m_requestForm->validateForm()) co_return false;
  QPointer<ServicesController> guard(this);
  // Copied before the wait to compare afterwards. Sent from opening 3 and answered when another
  // dialog has made it 4, the result neither keeps a draft nor emits requestSent().
  const int opening = m_opening;
  const qint64 miniServiceId = m_requested->id;
  // Taken before the wait, so typing during the sending does not change what is sent.
  ServicesApi::RequestValues values = requestValues();
  bool sent = false;
  {
    // The inner block ends the busy state before requestSent() is emitted, so its receivers find
    // the dialog's work finished.
    BusyScope sending(this, m_requestWork);
    sent = co_await submitMiniServiceAsync(miniServiceId, std::move(values));
  }
  if (!guard) co_return sent;
  // Not sent, the request stays as typed: in the open dialog, and for the
  // next opening of this service when the dialog was closed meanwhile.
  // A dialog opened again meanwhile (for another service, say) stays.
  m_keptDraft = !sent && opening == m_opening;
  if (sent && opening == m_opening) emit requestSent();
  co_return sent;
}
