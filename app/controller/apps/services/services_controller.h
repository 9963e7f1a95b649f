#pragma once

#include "controller/dashboard/dashboard_controller.h"
#include "controller/kit/record_controller.h"
#include "controller/kit/record_list_model.h"
#include "controller/kit/side_load.h"
#include "helpers/forms/my_form_validator.h"
#include "helpers/forms/text_field_controller.h"
#include "helpers/services/services_api.h"
#include "model/service_catalogue.h"

#include <QAbstractListModel>
#include <QColor>
#include <QCoroTask>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <optional>

class MajorServiceListModel;

/// One major service's mini services, as a list model over the catalogue's
/// own records (nothing copied): "modelData" ({"id", "name"}, made for the
/// rows asked for), "id" and "name". A group of 50,000 mini services is never
/// turned into 50,000 maps, nor into a script array.
class MiniServiceRows : public QAbstractListModel {
  Q_OBJECT

 public:
  MiniServiceRows(const MajorServiceListModel* majors, int major, QObject* parent);

  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

 private:
  [[nodiscard]] const QList<MiniService>* services() const;

  const MajorServiceListModel* m_majors;
  int m_major;
};

/// The catalogue's major services; each row also gives "miniServices", its
/// mini services as a list model (MiniServiceRows) in the catalogue's order,
/// made the first time a row is shown and kept until the catalogue changes.
class MajorServiceListModel : public RecordListModel<MajorService> {
 public:
  explicit MajorServiceListModel(QObject* parent = nullptr);

 private:
  [[nodiscard]] MiniServiceRows* miniServicesOf(int row);

  QHash<int, MiniServiceRows*> m_miniServices;
};

/// The request dialog's fields, in the service's order: "key", "label" (also
/// as "fieldLabel", a name a field's delegate can declare) and "number"
/// (declared a number).
class ServiceFieldListModel : public RecordListModel<ServiceField> {
 public:
  explicit ServiceFieldListModel(QObject* parent = nullptr);
};

/// The user's requests; each row also gives "statusText" (upper case),
/// "statusColor", "budgetText" and "requestedAtText".
class ServiceRequestListModel : public RecordListModel<UserMiniServiceRequest> {
 public:
  explicit ServiceRequestListModel(QObject* parent = nullptr);
};

/// The service catalogue page: the catalogue (the page's list), the user's
/// requests (a side load), the request dialog's form, and the request and
/// deletion flows; a deletion drops the request's row at once, without asking
/// and without a reload. The page's spinner covers every operation. After
/// each successful request the home statistics' subscription link, when there
/// is one, opens in the browser.
class ServicesController : public RecordController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(RecordListModelBase* majorServices READ majorServiceRows CONSTANT)
  Q_PROPERTY(RecordListModelBase* requests READ requestRows CONSTANT)
  /// True while the requests load.
  Q_PROPERTY(bool requestsLoading READ requestsLoading NOTIFY updated)
  /// The requests' newest load failed: its message; empty otherwise.
  Q_PROPERTY(QString requestsFailureText READ requestsFailureText NOTIFY updated)

  /// The request dialog: the mini service's name, its fields (a list model
  /// of "key", "fieldLabel" and "number", in order, each a field of requestForm
  /// by its key; set once per opening), the notes, the budget range and its
  /// line ("Your budget: $100 - $10000").
  Q_PROPERTY(QString requestName READ requestName NOTIFY updated)
  Q_PROPERTY(RecordListModelBase* requestFields READ requestFieldRows CONSTANT)
  Q_PROPERTY(MyFormValidator* requestForm READ requestForm NOTIFY updated)
  Q_PROPERTY(TextFieldController* notesController READ notesController CONSTANT)
  Q_PROPERTY(double budgetStart READ budgetStart NOTIFY updated)
  Q_PROPERTY(double budgetEnd READ budgetEnd NOTIFY updated)
  Q_PROPERTY(QString budgetText READ budgetText NOTIFY updated)
  /// True while the dialog's request is being sent: the dialog stays open
  /// with what was typed until the gateway has taken it.
  Q_PROPERTY(bool requestSubmitting READ requestSubmitting NOTIFY updated)

 public:
  static constexpr double kBudgetFrom = 100;
  static constexpr double kBudgetTo = 100000;
  static constexpr int kBudgetDivisions = 100;
  static constexpr double kBudgetStart = 100;
  static constexpr double kBudgetEnd = 10000;

  Q_INVOKABLE explicit ServicesController(QObject* parent = nullptr);

  [[nodiscard]] RecordListModelBase* records() const override { return m_requests; }

  [[nodiscard]] MajorServiceListModel* majorServices() const { return m_majorServices; }
  [[nodiscard]] RecordListModelBase* majorServiceRows() const { return m_majorServices; }
  [[nodiscard]] ServiceRequestListModel* requests() const { return m_requests; }
  [[nodiscard]] RecordListModelBase* requestRows() const { return m_requests; }
  [[nodiscard]] bool requestsLoading() const { return m_requestLoad.loading(); }
  [[nodiscard]] const QString& requestsFailureText() const { return m_requestLoad.failureText(); }
  [[nodiscard]] QString requestName() const { return m_requested ? m_requested->name : QString(); }
  [[nodiscard]] ServiceFieldListModel* requestFields() const { return m_requestFields; }
  [[nodiscard]] RecordListModelBase* requestFieldRows() const { return m_requestFields; }
  [[nodiscard]] MyFormValidator* requestForm() const { return m_requestForm; }
  [[nodiscard]] TextFieldController* notesController() const { return m_notes; }
  [[nodiscard]] double budgetStart() const { return m_budgetStart; }
  [[nodiscard]] double budgetEnd() const { return m_budgetEnd; }
  [[nodiscard]] QString budgetText() const;
  [[nodiscard]] DashboardController* dashboard() const { return m_dashboard; }
  [[nodiscard]] bool requestSubmitting() const { return m_requestWork.busy(); }

  /// A status's colour: "approved" green, "rejected" red, anything else
  /// yellow; letter case does not count.
  [[nodiscard]] static QColor statusColor(const QString& status);
  /// A budget as sent: its whole part followed by ".0" ("100.0").
  [[nodiscard]] static QString budgetValueText(double value);
  /// A budget as the gateway gives it, in the language's form: "15000.0"
  /// reads "15,000" ("15.000" in Spanish), "7500.5" "7,500.5" ("7500,5");
  /// a text that is no number stays as it is.
  [[nodiscard]] static QString budgetAmountText(const QString& amount);

  /// Takes the page's statistics controller, then starts both loads.
  void onInit() override;

  Q_INVOKABLE void loadServices() { reload(); }
  [[nodiscard]] QCoro::Task<> loadServicesAsync();
  Q_INVOKABLE void loadUserRequests();
  [[nodiscard]] QCoro::Task<> loadUserRequestsAsync();
  /// Both loads at once (the refresh button).
  void refresh() override;

  /// Sends a request; on success it is added at the end of the requests and
  /// the subscription link opens. True when the gateway took it.
  void submitMiniService(qint64 miniServiceId, ServicesApi::RequestValues values);
  [[nodiscard]] QCoro::Task<bool> submitMiniServiceAsync(qint64 miniServiceId, ServicesApi::RequestValues values);

  /// Deletes a request at once, without asking; the row goes on a 204.
  [[nodiscard]] QCoro::Task<bool> deleteRecordAsync(QString id) override;

  /// The dialog of a listed mini service, with empty inputs and the budget at
  /// 100 to 10000; false when the catalogue has no such mini service. A
  /// request of the same mini service that could not be sent comes back as
  /// it was typed.
  Q_INVOKABLE bool openRequest(qint64 miniServiceId);
  /// The slider moved: a changed end snaps to the slider's steps.
  Q_INVOKABLE void setBudgetRange(double start, double end);
  /// The values of the dialog (each field's text, or its number for a field
  /// declared a number, the budget, the notes, the mini service's id), in
  /// that order.
  [[nodiscard]] ServicesApi::RequestValues requestValues() const;
  /// The dialog's submit: checks the fields (a field declared a number holds
  /// one, as the user's language writes it, or is empty; otherwise its
  /// message shows under it, the first such field brought into sight, and
  /// nothing is sent), then sends the request (once at a time); the dialog is
  /// asked to close (requestSent) once the gateway has taken it, and stays
  /// with what was typed when it could not be sent.
  Q_INVOKABLE void submitRequest();
  [[nodiscard]] QCoro::Task<bool> submitRequestAsync();

 signals:
  /// The dialog's request was taken by the gateway: the dialog that sent it
  /// may close.
  void requestSent();

 protected:
  QCoro::Task<> loadList() override { return loadServicesAsync(); }

 private:
  MajorServiceListModel* m_majorServices;
  ServiceRequestListModel* m_requests;
  ServiceFieldListModel* m_requestFields;
  TextFieldController* m_notes;
  MyFormValidator* m_requestForm = nullptr;
  QPointer<DashboardController> m_dashboard;
  std::optional<MiniService> m_requested;
  double m_budgetStart = kBudgetStart;
  double m_budgetEnd = kBudgetEnd;
  SideLoad m_requestLoad;
  /// The dialog's request on its way.
  BusyCounter m_requestWork;
  /// Each opening of the dialog; a failed request is kept for the opening
  /// that sent it.
  int m_opening = 0;
  /// The dialog of the mini service whose request failed is opened again as
  /// it was typed.
  bool m_keptDraft = false;
};
