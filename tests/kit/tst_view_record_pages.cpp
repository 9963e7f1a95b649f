// The record pages, one table per operation and a row per page (and per
// case), against the fake gateway. A row is data: every record page's
// controller offers the same create, edit, save and delete (RecordController)
// and publishes its dialog's form, so the tables drive any page alike. As a
// user meets them in the real root view: each page opened by the left menu, its create button, its rows' edit
// buttons (the dialog opens filled with the row) and delete buttons (asked
// first, then the page reloads or the row goes, and says so once the list is
// as it stays), and a refused save on create and on edit, read from the
// request sent and what the page shows. Beside them, the words of each
// page's refusals and failures, through its controller: a refused or failed
// deletion, a refused or failed save with the gateway's field messages, and
// a save that succeeds after its dialog was dismissed and opened again.
// What each page says is written here page by page, in the words of the
// page's own feature (its phrase, joiner, fallback, whether the cause shows),
// never taken from the kit's settings: a kit change that rewrites a page's
// words fails here.

#include "app_constant.h"
#include "controller/controller_registry.h"
#include "controller/kit/record_controller.h"
#include "controller/kit/record_form.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/dialogs.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/scripted_file_picker.h"
#include "support/signed_in_view.h"
#include "support/test_environment.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QMetaMethod>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

/// Stands for the platform's own words for a transfer that failed: a text
/// that holds it is compared up to it.
const QString kRecordPagesCause = QStringLiteral("Exception: \u0001");

QString tr(const char* key) { return Translator::translate(QString::fromLatin1(key)); }

/// The status a case of the tables below is answered with, in words: the
/// deletions' (detail 403, error 409, fields 400, empty 500) or the saves'
/// (detail, fields and a refused update 400, error 403, not json 500).
QString recordPageStatusWords(const QString& how, bool saving) {
  static const QHash<QString, int> deletions{{"detail", 403}, {"error", 409}, {"fields", 400}, {"empty 500", 500}};
  static const QHash<QString, int> saves{{"detail", 400}, {"error", 403}, {"fields", 400}, {"update", 400}, {"not json", 500}};
  return Utils::statusWords((saving ? saves : deletions).value(how));
}

/// Whether a case is a call that failed (no answer to read) rather than an
/// answer that refused.
bool recordPageFailed(const QString& how) {
  return how == QLatin1String("unreachable") || how == QLatin1String("no session");
}

/// What a page says, in its feature's words, for one case of a refused or
/// failed operation. `how` names the case ("detail", "error", "fields",
/// "empty 500", "not json", "unreachable", "no session"); `words` are what
/// the shared reading of a write's answer makes of it (its "detail", else its
/// "error", else nothing but field messages, else the status in words), or
/// for a failed call the failure's own text ("Exception: …").
using RecordPageWords = std::function<QString(const QString& how, const QString& words)>;

/// A deletion refused with the gateway's words, or else the phrase; a failed
/// call: the phrase, ": " and why (most record pages word it so).
RecordPageWords recordPageDeleteWords(const QString& phrase) {
  return [phrase](const QString& how, const QString& words) {
    if (recordPageFailed(how)) return phrase + QStringLiteral(": ") + words;
    return words.isEmpty() ? phrase : words;
  };
}

/// A save refused: the gateway's words on the error line; a save that cannot
/// be made: "an_error_occurred: " and why (most record dialogs word it so).
QString recordPageSaveWords(const QString& how, const QString& words) {
  if (recordPageFailed(how)) return tr("an_error_occurred") + QStringLiteral(": ") + words;
  return words;
}

/// A file to upload, made once.
QString recordPageUploadFile() {
  static QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("sales.csv"));
  if (!QFile::exists(path)) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write("region,units\nNorth,3\n");
  }
  return path;
}

/// What a dialog shows in one of its items: its text, or another property
/// (a chosen row's "checked").
struct RecordPageShows {
  QString objectName;
  QVariant value;
  const char* property = "text";
};

/// An answer the page needs beside its list (a side load).
struct RecordPageServes {
  QString method;
  QString path;
  QJsonValue body;
};

/// One record page as the tables drive it: its collection on the gateway, the
/// two rows it lists, how a user fills its dialog, and what it says. Through
/// its controller every page is driven alike (RecordController); the rows
/// are data.
struct RecordPage {
  QString collection;
  /// The list comes a page at a time: {"count", "next", "results"}.
  bool paged = false;
  /// The page has a record form (the save tables), in a dialog that can be
  /// dismissed and opened again; it deletes its records (the delete tables).
  bool saves = true;
  bool dialog = true;
  bool deletes = true;
  /// Where a new record is sent (the collection itself unless said).
  QString createPath;
  QJsonArray rows;
  /// The id of the first row, as it stands in a path.
  QString firstId;
  /// Other answers the page needs, and the controller's properties (a path
  /// of names) that hold once they are in.
  QList<RecordPageServes> serves;
  QStringList ready;

  /// The controller's type, as the page registers it.
  QString type;
  /// A valid new record in the form, after the create button's preparation:
  /// "text:field=value" (a field of the form), "set:property=value" (a
  /// property of the controller), "call:method=value" (an invokable of the
  /// controller, the value converted to its argument), "pick:file.ext" (the
  /// next file picked), "until:property" (waits for it to be set).
  QStringList fillNew;
  /// The form's first field (what the user typed stays or goes).
  QString firstField;
  /// The fields whose gateway messages show under them (none: the page reads
  /// no field messages of a refused save).
  QStringList fields;
  bool reloadsAfterDelete = false;
  /// The deletion's success is said before the page's reload goes out (by
  /// default once it has come back), and the rows listed then: one (the row
  /// is gone, or the list is reloaded) unless the row waits for the reload.
  bool deletedSaidBeforeReload = false;
  int rowsWhenDeletedSaid = 1;
  /// The page's notices are the titled snack bars at the top.
  bool titled = false;
  /// The deletion is asked in the titled "Cancel"/"Ok" dialog with this title.
  QString confirmTitle;
  /// The question asked before a deletion (none: it starts at once).
  QString deleteQuestion;
  /// What a deletion answered 204 says (nothing when empty).
  QString deleted;
  /// What a refused or failed deletion says, and a refused or failed save
  /// (on the error line, or in a red snack bar for a form on the page); an
  /// update refused is the case "update".
  RecordPageWords deleteSays;
  RecordPageWords saveSays = recordPageSaveWords;
  bool saveSaysInSnackBar = false;

  // The page as a user meets it.
  /// The route the left menu opens, and the view permissions of a business
  /// member when the page is for business accounts.
  QString route;
  QStringList permissions;
  /// The create button, the record dialog, and the rows' buttons (their
  /// names before ":" and the row's id; no edit button: none).
  QString createName;
  QString dialogName;
  /// The dialog's save button stands before its close button (after it by default).
  bool saveBeforeClose = false;
  QString editAction;
  QString deleteAction;
  /// A valid new record typed and chosen in the open dialog: "type:field=text"
  /// (into "fieldField"), "retype:field=text" (over what it holds),
  /// "choose:dropDown=choice", "pickDate:field=yyyy-MM-dd" (a day of the
  /// month its calendar shows), "click:name". What saving it sends, and what
  /// the page then says ("" for nothing); a page whose save shows a
  /// generated text shows it in the text dialog instead.
  QStringList typeNew;
  QJsonObject sentNew;
  QString added;
  QString generated;
  /// What the gateway answers a create with (an empty object unless said).
  QJsonObject answerNew;
  /// What the user typed in the create dialog before dismissing it, which an
  /// edit dialog keeps where the row does not fill it (none: nothing typed).
  QStringList typedBeforeEdit;
  /// The first row as its edit dialog shows it, the change the user makes,
  /// what saving it sends, and what the page then says.
  QList<RecordPageShows> filled;
  QStringList typeEdit;
  QJsonObject sentEdit;
  QString updated;
  /// The dialog's field under which the gateway's message on
  /// `fields.first()` shows ("projectName": "projectNameError").
  QString firstFieldName;

  /// The list's answer made of these rows.
  [[nodiscard]] QJsonValue answer(const QJsonArray& listed) const {
    if (!paged) return listed;
    return QJsonObject{{"count", listed.size()}, {"next", QJsonValue::Null}, {"results", listed}};
  }
};

/// Types into a field of the open dialog ("xField"), as a user does.
bool recordPageType(ViewHarness& view, const QString& field, const QString& text) {
  return view.typeInto(field + QStringLiteral("Field"), text);
}

/// Replaces what a field holds: clicked, all of it selected, typed over.
bool recordPageRetype(ViewHarness& view, const QString& field, const QString& text) {
  if (!view.click(field + QStringLiteral("Field")) || !view.find(field + QStringLiteral("Field"))->hasActiveFocus())
    return false;
  view.pressKey(Qt::Key_A, Qt::ControlModifier);
  view.typeText(text);
  return true;
}

/// Opens a drop-down ("x") and clicks one of its choices.
bool recordPageChoose(ViewHarness& view, const QString& dropDown, const QString& text) {
  const QString choice = dropDown + QStringLiteral("Choice:") + text;
  return view.click(dropDown + QStringLiteral("Field")) &&
         QTest::qWaitFor([&] { return ViewHarness::shown(view.find(choice)); }, 3000) && view.click(choice) &&
         QTest::qWaitFor([&] { return !ViewHarness::shown(view.find(dropDown + QStringLiteral("List"))); }, 3000);
}

/// Opens a date field's calendar ("x") and taps a day of the month it shows,
/// which picks it.
bool recordPagePickDate(ViewHarness& view, const QString& field, const QString& date) {
  const QString day = field + QStringLiteral("PickerDay:") + date;
  return view.click(field + QStringLiteral("Field")) &&
         QTest::qWaitFor([&] { return ViewHarness::shown(view.find(day)); }, 3000) && view.click(day) &&
         QTest::qWaitFor([&] { return view.popupGone(field + QStringLiteral("Picker")); }, 3000);
}

/// Does what a user does in the open dialog, step by step (RecordPage::typeNew).
bool recordPageTypeSteps(ViewHarness& view, const QStringList& steps) {
  for (const QString& step : steps) {
    const QString verb = step.section(QLatin1Char(':'), 0, 0);
    const QString rest = step.section(QLatin1Char(':'), 1);
    const QString name = rest.section(QLatin1Char('='), 0, 0);
    const QString value = rest.section(QLatin1Char('='), 1);
    bool done = false;
    if (verb == QLatin1String("type")) done = recordPageType(view, name, value);
    if (verb == QLatin1String("retype")) done = recordPageRetype(view, name, value);
    if (verb == QLatin1String("choose")) done = recordPageChoose(view, name, value);
    if (verb == QLatin1String("pickDate")) done = recordPagePickDate(view, name, value);
    if (verb == QLatin1String("click")) done = view.click(rest);
    if (!done) {
      qWarning("step failed: %s", qPrintable(step));
      return false;
    }
  }
  return true;
}

/// The page's record dialog's form: its controller's `form`.
RecordForm* recordPageForm(RecordController* controller) {
  return controller->property("form").value<RecordForm*>();
}

/// Calls a controller's invokable by name with one argument (none when
/// `value` is null), converted to what it takes.
bool recordPageCall(QObject* controller, const QString& method, const QVariant& value) {
  const QMetaObject* type = controller->metaObject();
  for (int i = 0; i < type->methodCount(); ++i) {
    const QMetaMethod candidate = type->method(i);
    if (QString::fromLatin1(candidate.name()) != method || candidate.parameterCount() != (value.isNull() ? 0 : 1))
      continue;
    if (value.isNull()) return candidate.invoke(controller);
    QVariant argument = value;
    if (!argument.convert(candidate.parameterMetaType(0))) return false;
    return candidate.invoke(controller, QGenericArgument(argument.typeName(), argument.constData()));
  }
  return false;
}

/// Fills the controller's form with a valid new record (RecordPage::fillNew),
/// after the create button's preparation.
bool recordPageFill(RecordController* controller, const QStringList& steps, ScriptedFilePicker& picker) {
  controller->prepareCreate();
  for (const QString& step : steps) {
    const QString verb = step.section(QLatin1Char(':'), 0, 0);
    const QString rest = step.section(QLatin1Char(':'), 1);
    const QString name = rest.section(QLatin1Char('='), 0, 0);
    const QString value = rest.section(QLatin1Char('='), 1);
    bool done = true;
    if (verb == QLatin1String("text")) {
      TextFieldController* field = recordPageForm(controller)->validator()->getController(name);
      if (field != nullptr) field->setText(value);
      done = field != nullptr;
    } else if (verb == QLatin1String("set")) {
      done = controller->setProperty(qPrintable(name), value);
    } else if (verb == QLatin1String("call")) {
      done = recordPageCall(controller, name, rest.contains(QLatin1Char('=')) ? QVariant(value) : QVariant());
    } else if (verb == QLatin1String("pick")) {
      picker.pickNext(recordPageUploadFile());
    } else if (verb == QLatin1String("until")) {
      done = QTest::qWaitFor([&] { return !controller->property(qPrintable(name)).toString().isEmpty(); }, 5000);
    }
    if (!done) {
      qWarning("step failed: %s", qPrintable(step));
      return false;
    }
  }
  return true;
}

/// The form's first field.
TextFieldController* recordPageFirstField(RecordController* controller, const RecordPage& page) {
  if (page.firstField.isEmpty()) return nullptr;
  return recordPageForm(controller)->validator()->getController(page.firstField);
}

/// Reads a path of property names from an object ("pickedFileName"), or from
/// a controller of the registry named by its type ("DashboardController.hasStats").
QVariant recordPageRead(QObject* object, const QString& path) {
  QVariant value;
  QStringList names = path.split(QLatin1Char('.'));
  if (names.first().front().isUpper()) object = ControllerRegistry::instance()->find(names.takeFirst());
  for (const QString& name : std::as_const(names)) {
    if (object == nullptr) return {};
    value = object->property(qPrintable(name));
    object = value.value<QObject*>();
  }
  return value;
}

RecordPage recordPage(const QString& name) {
  RecordPage page;
  if (name == QLatin1String("projects")) {
    page.collection = QStringLiteral("/api/projects/");
    page.rows = {QJsonObject{{"id", "a"}, {"name", "Alpha"}, {"description", "Road signs"}},
                 QJsonObject{{"id", "b"}, {"name", "Beta"}}};
    page.firstId = QStringLiteral("a");
    page.type = QStringLiteral("ProjectController");
    page.fillNew = {"text:name=Fish", "text:description=Counting"};
    page.firstField = QStringLiteral("name");
    page.fields = {QStringLiteral("name"), QStringLiteral("description")};
    page.reloadsAfterDelete = true;
    page.deleteQuestion = QStringLiteral("Are you sure you want to delete this project?");
    page.deleted = translated("project_deleted_successfully");
    page.deleteSays = recordPageDeleteWords(tr("failed_to_delete_project"));
    page.route = QStringLiteral("/projects");
    page.createName = QStringLiteral("createProjectButton");
    page.dialogName = QStringLiteral("projectDialog");
    page.editAction = QStringLiteral("editProject");
    page.deleteAction = QStringLiteral("deleteProject");
    page.typeNew = {"type:projectName=Fish counts", "type:projectDescription=Weekly river samples"};
    page.sentNew = {{"name", "Fish counts"}, {"description", "Weekly river samples"}};
    page.added = translated("project_added_successfully");
    page.filled = {{"projectNameField", "Alpha"}, {"projectDescriptionField", "Road signs"}};
    page.typeEdit = {"retype:projectName=Alpine"};
    page.sentEdit = {{"name", "Alpine"}, {"description", "Road signs"}};
    page.updated = translated("project_updated_successfully");
    page.firstFieldName = QStringLiteral("projectName");
  } else if (name == QLatin1String("roles")) {
    page.collection = QStringLiteral("/api/auth/business-roles/");
    const auto permission = [](int id, const QString& name) {
      return QJsonObject{{"id", id}, {"name", name}, {"code", "c" + QString::number(id)}, {"created_at", "2024-01-15T08:00:00Z"}};
    };
    page.rows = {QJsonObject{{"id", 3}, {"name", "Admin"}, {"description", "Runs the shop"},
                             {"permissions", QJsonArray{permission(5, "View images")}}},
                 QJsonObject{{"id", 6}, {"name", "Viewer"}}};
    page.firstId = QStringLiteral("3");
    page.serves = {{"GET", "/api/auth/business-permissions/", QJsonArray{permission(2, "View projects"), permission(5, "View images")}}};
    page.type = QStringLiteral("RoleController");
    page.fillNew = {"text:name=Steward", "call:togglePermission=5"};
    page.firstField = QStringLiteral("name");
    page.fields = {QStringLiteral("name"), QStringLiteral("description")};
    // The question and the failures start with a blank; a save that cannot be
    // made says " an_error_occurred" alone.
    page.deleteQuestion = " " + tr("are_you_sure_you_want_to_delete_this_role");
    page.deleted = translated("role_deleted_successfully");
    page.deleteSays = recordPageDeleteWords(" " + tr("failed_to_delete_role"));
    page.saveSays = [](const QString& how, const QString& words) {
      return recordPageFailed(how) ? " " + tr("an_error_occurred") : words;
    };
    page.route = QStringLiteral("/business/roles");
    page.permissions = {QStringLiteral("roles.view")};
    page.createName = QStringLiteral("createRoleButton");
    page.dialogName = QStringLiteral("roleDialog");
    page.saveBeforeClose = true;
    page.editAction = QStringLiteral("editRole");
    page.deleteAction = QStringLiteral("deleteRole");
    page.typeNew = {"type:roleName=Steward", "click:rolePermissions:2"};
    page.sentNew = {{"name", "Steward"}, {"description", ""}, {"permission_ids", QJsonArray{2}}};
    page.added = translated("role_added_successfully");
    page.filled = {{"roleNameField", "Admin"},
                   {"roleDescriptionField", "Runs the shop"},
                   {"rolePermissions:5", true, "checked"},
                   {"rolePermissions:2", false, "checked"}};
    page.typeEdit = {"retype:roleName=Owner"};
    page.sentEdit = {{"name", "Owner"}, {"description", "Runs the shop"}, {"permission_ids", QJsonArray{5}}};
    page.updated = translated("role_updated_successfully");
    page.firstFieldName = QStringLiteral("roleName");
  } else if (name == QLatin1String("users")) {
    page.collection = QStringLiteral("/api/auth/business-users/");
    page.rows = {QJsonObject{{"id", 11}, {"name", "Neema"}, {"email", "neema@duka.co.tz"}, {"role_name", "Viewer"}},
                 QJsonObject{{"id", 12}, {"name", "Baraka"}, {"email", "baraka@duka.co.tz"}}};
    page.firstId = QStringLiteral("11");
    page.serves = {{"GET", "/api/auth/business-roles/",
                    QJsonArray{QJsonObject{{"id", 3}, {"name", "Admin"}}, QJsonObject{{"id", 6}, {"name", "Viewer"}}}}};
    page.type = QStringLiteral("UserController");
    page.fillNew = {"text:name=Rehema Ali", "text:email=rehema@duka.co.tz", "text:password=secret1", "call:updateRole=6"};
    page.firstField = QStringLiteral("name");
    page.fields = {QStringLiteral("email"), QStringLiteral("role"), QStringLiteral("name"), QStringLiteral("password")};
    // As the roles page: blanks first, and " an_error_occurred" alone.
    page.deleteQuestion = " " + tr("are_you_sure_you_want_to_remove_user_from_this_business");
    page.deleted = translated("user_deleted_successfully");
    page.deleteSays = recordPageDeleteWords(" " + tr("failed_to_remove_user_from_business"));
    page.saveSays = [](const QString& how, const QString& words) {
      return recordPageFailed(how) ? " " + tr("an_error_occurred") : words;
    };
    page.route = QStringLiteral("/business/users");
    page.permissions = {QStringLiteral("users.view")};
    page.createName = QStringLiteral("createUserButton");
    page.dialogName = QStringLiteral("userDialog");
    page.saveBeforeClose = true;
    page.editAction = QStringLiteral("editUser");
    page.deleteAction = QStringLiteral("removeUser");
    page.typeNew = {"type:userName=Rehema Ali", "type:userEmail=rehema@duka.co.tz", "type:userPassword=secret1",
                    "choose:userRole=Viewer"};
    page.sentNew = {{"name", "Rehema Ali"}, {"role_id", 6}, {"email", "rehema@duka.co.tz"}, {"password", "secret1"}};
    page.added = translated("user_added_successfully");
    // The password is never listed: it is typed again for every update.
    page.filled = {{"userNameField", "Neema"},
                   {"userEmailField", "neema@duka.co.tz"},
                   {"userPasswordField", ""},
                   {"userRoleText", "Viewer"}};
    page.typeEdit = {"type:userPassword=secret2", "choose:userRole=Admin"};
    page.sentEdit = {{"name", "Neema"}, {"role_id", 3}, {"email", "neema@duka.co.tz"}, {"password", "secret2"}};
    page.updated = translated("user_updated_successfully");
    page.firstFieldName = QStringLiteral("userEmail");
  } else if (name == QLatin1String("image categories")) {
    page.collection = QStringLiteral("/api/image-categories/");
    for (const auto& [id, category] : {std::pair{"c1", "Leaves"}, std::pair{"c2", "Roots"}}) {
      page.rows.append(QJsonObject{{"id", id}, {"name", category}, {"project_id", "p1"}, {"project_name", "Crops"},
                                   {"created_at", "2024-03-05T14:07:00Z"}});
    }
    page.firstId = QStringLiteral("c1");
    page.serves = {{"GET", "/api/projects/",
                    QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Crops"}}, QJsonObject{{"id", "p2"}, {"name", "Fish"}}}}};
    page.type = QStringLiteral("ImageCategoryController");
    page.fillNew = {"call:setSelectedProject=p1", "text:name=Mildew"};
    page.firstField = QStringLiteral("name");
    page.fields = {QStringLiteral("name"), QStringLiteral("project")};
    page.reloadsAfterDelete = true;
    page.deleteQuestion = translated("are_you_sure_you_want_to_delete_this_category");
    page.deleted = translated("category_deleted");
    // The feature leaves a deletion or a save that could not be made unsaid;
    // the page says why, as its other failures do.
    page.deleteSays = recordPageDeleteWords(tr("failed_to_delete_category"));
    page.route = QStringLiteral("/image-categories");
    page.createName = QStringLiteral("createCategoryButton");
    page.dialogName = QStringLiteral("categoryDialog");
    page.editAction = QStringLiteral("editCategory");
    page.deleteAction = QStringLiteral("deleteCategory");
    page.typeNew = {"choose:categoryProject=Fish", "type:categoryName=Mildew"};
    page.sentNew = {{"name", "Mildew"}, {"project", "p2"}};
    page.added = translated("category_added");
    page.filled = {{"categoryNameField", "Leaves"}, {"categoryProjectText", "Crops"}};
    page.typeEdit = {"retype:categoryName=Leaf spots"};
    page.sentEdit = {{"name", "Leaf spots"}, {"project", "p1"}};
    page.updated = translated("category_updated");
    page.firstFieldName = QStringLiteral("categoryName");
  } else if (name == QLatin1String("processors")) {
    page.collection = QStringLiteral("/api/processors/");
    page.rows = {QJsonObject{{"id", "p1"}, {"name", "First"}, {"base_url", "https://p1.example.org"}},
                 QJsonObject{{"id", "p2"}, {"name", "Second"}, {"base_url", "https://p2.example.org"}}};
    page.firstId = QStringLiteral("p1");
    page.serves = {{"GET", "/api/processors/configuration-message/", QJsonObject{{"message", "Install the agent."}}}};
    page.type = QStringLiteral("ProcessorController");
    page.fillNew = {"text:name=Box", "text:base_url=https://box.example.org", "text:username=agent",
                    "text:password=secret1"};
    page.firstField = QStringLiteral("name");
    page.fields = {QStringLiteral("password"), QStringLiteral("name"), QStringLiteral("base_url"),
                   QStringLiteral("username")};
    page.deleteQuestion = translated("are_you_sure_you_want_to_delete_this_server");
    page.deleted = translated("processor_deleted");
    page.deleteSays = recordPageDeleteWords(tr("failed_to_delete_server"));
    page.route = QStringLiteral("/processors");
    page.createName = QStringLiteral("addServerButton");
    page.dialogName = QStringLiteral("serverDialog");
    page.editAction = QStringLiteral("editServer");
    page.deleteAction = QStringLiteral("deleteServer");
    page.typeNew = {"type:serverName=Box", "type:serverBaseUrl=https://box.example.org", "type:serverUsername=agent",
                    "type:serverPassword=secret1"};
    page.sentNew = {{"name", "Box"}, {"base_url", "https://box.example.org"}, {"username", "agent"}, {"password", "secret1"}};
    page.added = translated("server_added_successfully");
    // The credentials are never listed: an edit keeps what the dialog was
    // given before it was dismissed.
    page.typedBeforeEdit = {"type:serverUsername=someone", "type:serverPassword=password1"};
    page.filled = {{"serverNameField", "First"},
                   {"serverBaseUrlField", "https://p1.example.org"},
                   {"serverUsernameField", "someone"},
                   {"serverPasswordField", "password1"}};
    page.typeEdit = {"retype:serverUsername=agent", "retype:serverPassword=secret1"};
    page.sentEdit = {{"name", "First"}, {"base_url", "https://p1.example.org"}, {"username", "agent"}, {"password", "secret1"}};
    page.updated = translated("server_updated_successfully");
    page.firstFieldName = QStringLiteral("serverPassword");
  } else if (name == QLatin1String("courses")) {
    page.collection = QStringLiteral("/api/courses/");
    for (int id : {1, 2}) {
      page.rows.append(QJsonObject{{"id", id}, {"name", "Course " + QString::number(id)}, {"start_date", "2026-12-01"},
                                   {"end_date", "2026-12-31"}, {"created_at", "2026-11-30T10:00:00Z"}});
    }
    page.firstId = QStringLiteral("1");
    page.type = QStringLiteral("CourseController");
    page.fillNew = {"text:name=Python", "call:pickStartDate=2026-12-01", "call:pickEndDate=2026-12-20"};
    page.firstField = QStringLiteral("name");
    page.fields = {QStringLiteral("name"), QStringLiteral("start_date"), QStringLiteral("end_date")};
    page.reloadsAfterDelete = true;
    page.deleteQuestion = QStringLiteral("Are you sure you want to delete this course?");
    page.deleted = translated("course_deleted");
    page.deleteSays = recordPageDeleteWords(QStringLiteral("Failed to delete course"));
    page.route = QStringLiteral("/courses");
    page.createName = QStringLiteral("createCourseButton");
    page.dialogName = QStringLiteral("courseDialog");
    page.deleteAction = QStringLiteral("deleteCourse");
    // The calendar opens on this month; the duration sets the end.
    const QDate today = QDate::currentDate();
    page.typeNew = {"type:courseName=Python", "pickDate:courseStart=" + today.toString(Qt::ISODate),
                    "choose:courseDuration=" + Translator::translate("one_week")};
    page.sentNew = {{"name", "Python"},
                    {"start_date", today.toString(Qt::ISODate)},
                    {"end_date", today.addDays(7).toString(Qt::ISODate)}};
    page.added = translated("course_added_successfully");
    page.firstFieldName = QStringLiteral("courseName");
  } else if (name == QLatin1String("to-do")) {
    page.collection = QStringLiteral("/api/personal/tasks/");
    for (int id : {7, 8}) {
      page.rows.append(QJsonObject{{"id", id}, {"title", "Task " + QString::number(id)}, {"description", "Pages " + QString::number(id)},
                                   {"due_at", QJsonValue::Null}, {"reminder_at", QJsonValue::Null},
                                   {"is_completed", false}, {"created_at", "2026-12-01T08:00:00Z"}});
    }
    page.firstId = QStringLiteral("7");
    page.type = QStringLiteral("TaskController");
    page.fillNew = {"text:title=Read"};
    page.firstField = QStringLiteral("title");
    page.fields = {QStringLiteral("title")};
    page.reloadsAfterDelete = true;
    page.deleteQuestion = translated("are_you_sure_you_want_to_delete_this_task");
    page.deleted = translated("task_deleted_successfully");
    page.deleteSays = recordPageDeleteWords(tr("failed_to_delete_task"));
    // A save that cannot be made: a blank, "error_occured", " : " and why.
    page.saveSays = [](const QString& how, const QString& words) {
      return recordPageFailed(how) ? " " + tr("error_occured") + " : " + words : words;
    };
    page.route = QStringLiteral("/todolist");
    page.createName = QStringLiteral("addTaskButton");
    page.dialogName = QStringLiteral("taskDialog");
    page.editAction = QStringLiteral("editTask");
    page.deleteAction = QStringLiteral("deleteTask");
    page.typeNew = {"type:taskTitle=Read", "type:taskDescription=Two chapters"};
    page.sentNew = {{"title", "Read"}, {"description", "Two chapters"}, {"due_at", QJsonValue::Null},
                    {"reminder_at", QJsonValue::Null}};
    page.added = translated("task_created_successfully");
    page.filled = {{"taskTitleField", "Task 7"}, {"taskDescriptionField", "Pages 7"}};
    page.typeEdit = {"retype:taskTitle=Reread"};
    page.sentEdit = {{"title", "Reread"}, {"description", "Pages 7"}, {"due_at", QJsonValue::Null},
                     {"reminder_at", QJsonValue::Null}};
    page.updated = translated("task_updated_successfully");
    page.firstFieldName = QStringLiteral("taskTitle");
  } else if (name == QLatin1String("datasets")) {
    page.collection = QStringLiteral("/api/data-studio/datasets/");
    for (const char* id : {"a", "b"}) {
      page.rows.append(QJsonObject{{"id", id}, {"name", "Sales"}, {"source_type", "csv"},
                                   {"created_at", "2024-03-05T23:30:00Z"}});
    }
    page.firstId = QStringLiteral("a");
    // Its save is the upload form on the page itself: a file of a chosen type.
    page.dialog = false;
    page.createPath = page.collection + QStringLiteral("upload/");
    page.type = QStringLiteral("DatasetController");
    page.fillNew = {"set:sourceType=csv", "pick:sales.csv", "call:attachFile", "until:pickedFileName"};
    // A refusal says the gateway's general message in red (field messages
    // are not read), or "upload_failed"; a failure "Upload error: " and why.
    page.saveSays = [](const QString& how, const QString& words) {
      if (recordPageFailed(how)) return "Upload error: " + words;
      return words.isEmpty() ? tr("upload_failed") : words;
    };
    page.saveSaysInSnackBar = true;
    page.deleteQuestion = translated("are_you_sure_you_want_to_delete_this_dataset");
    page.deleted = translated("data_deleted_successfully");
    page.deleteSays = recordPageDeleteWords(tr("failed_to_delete_dataset"));
    page.route = QStringLiteral("/data-analytics");
    page.deleteAction = QStringLiteral("deleteDataset");
  } else if (name == QLatin1String("models")) {
    page.collection = QStringLiteral("/api/model-hub/models/");
    for (const char* id : {"m1", "m2"}) {
      page.rows.append(QJsonObject{{"id", id}, {"name", "Model"}, {"input_type", "image"}, {"scope", "user"},
                                   {"created_at", "2026-03-05T10:00:00Z"}});
    }
    page.firstId = QStringLiteral("m1");
    page.saves = false;
    page.serves = {{"GET", "/api/model-hub/tasks/", QJsonArray{QJsonObject{{"key", "t"}}}},
                   {"GET", "/api/model-hub/model-identifiers/", QJsonArray{}},
                   {"GET", "/api/model-hub/supervised-model-algorithms/",
                    QJsonArray{QJsonObject{{"id", 1}, {"name", "Forest"}, {"code", "rf"}, {"model_type", "classification"}}}}};
    page.ready = {QStringLiteral("algorithmChoices")};
    page.type = QStringLiteral("ModelsController");
    page.deleteQuestion = translated("are_you_sure_you_want_to_delete_this_model");
    page.deleted = translated("model_deleted_successfully");
    // The phrase, ": " and the gateway's error or the failure's text; a
    // refusal without an error of its own says the phrase alone (rather than
    // a phrase that ends in ": ").
    page.deleteSays = [](const QString&, const QString& words) {
      return words.isEmpty() ? tr("failed_to_delete_model") : tr("failed_to_delete_model") + ": " + words;
    };
    page.route = QStringLiteral("/models/image");
    page.deleteAction = QStringLiteral("deleteModel");
  } else if (name == QLatin1String("weather logs")) {
    page.collection = QStringLiteral("/api/weather/logs/");
    for (int id : {1, 2}) {
      page.rows.append(QJsonObject{{"id", id}, {"location", "-1.29, 36.82"}, {"latitude", -1.2921},
                                   {"longitude", 36.8219}, {"temperature", 21.0}, {"humidity", 80},
                                   {"created_at", "2024-03-05T14:07:00"}});
    }
    page.paged = true;
    page.firstId = QStringLiteral("1");
    page.saves = false;
    page.type = QStringLiteral("WeatherController");
    page.reloadsAfterDelete = true;
    page.deleteQuestion = translated("are_you_sure_you_want_to_delete_this_log");
    // Said at once, and the logs then reload on their own.
    page.deleted = translated("weather_log_deleted_successfully");
    page.deletedSaidBeforeReload = true;
    page.rowsWhenDeletedSaid = 2;
    // The phrase alone, whatever went wrong.
    page.deleteSays = [](const QString&, const QString&) { return tr("error_occurred_while_deleting_weather_log"); };
    page.route = QStringLiteral("/weather");
    page.deleteAction = QStringLiteral("deleteLog");
  } else if (name == QLatin1String("outfits") || name == QLatin1String("recipes")) {
    const bool outfits = name == QLatin1String("outfits");
    const QString text = outfits ? QStringLiteral("suggestion") : QStringLiteral("steps");
    const QStringList inputs = outfits ? QStringList{"occasion", "weather"} : QStringList{"food"};
    page.collection = outfits ? QStringLiteral("/api/personal/outfits/") : QStringLiteral("/api/personal/recipes/");
    page.createPath = page.collection + QStringLiteral("generate/");
    for (int id : {1, 2}) {
      QJsonObject row{{"id", id}, {text, "Text " + QString::number(id)}, {"created_at", "2026-12-01T08:00:00Z"}};
      for (const QString& input : inputs) row.insert(input, input + QString::number(id));
      page.rows.append(row);
    }
    page.firstId = QStringLiteral("1");
    page.type = outfits ? QStringLiteral("OutfitController") : QStringLiteral("RecipeController");
    for (const QString& input : inputs) page.fillNew.append("text:" + input + "=Some " + input);
    page.firstField = inputs.first();
    page.reloadsAfterDelete = true;
    page.titled = true;
    page.confirmTitle = translated("confirm_delete");
    page.deleteQuestion = outfits ? " " + translated("are_you_sure_you_want_to_delete_this_outfit_suggestion")
                                  : translated("are_you_sure_you_want_to_delete_this_recipe");
    // The phrase, " : " and the failure's text; the service fails a refused
    // deletion with the same phrase, a refused generation with the gateway's
    // "detail" or its own phrase, and a refused update with its phrase
    // ("Exception: " before each). A service's phrase that is the page's own
    // is not said twice: the answer's status stands for it.
    const QString deleteFailed = tr(outfits ? "failed_to_delete_outfit" : "failed_to_delete_recipe");
    page.deleteSays = [deleteFailed](const QString& how, const QString& words) {
      return deleteFailed + " : " + (recordPageFailed(how) ? words : "Exception: " + recordPageStatusWords(how, false));
    };
    const QString submitFailed = tr(outfits ? "failed_to_submit_outfit" : "failed_to_submit_recipe");
    const QString generationRefused = tr(outfits ? "failed_to_submit_outfit" : "failed_to_add_recipe");
    const QString updateRefused = tr(outfits ? "failed_to_submit_outfit" : "failed_to_update_recipe");
    page.saveSays = [submitFailed, generationRefused, updateRefused](const QString& how, const QString& words) {
      if (recordPageFailed(how)) return submitFailed + " : " + words;
      const auto cause = [&how, &submitFailed](const QString& refused) {
        return refused == submitFailed ? recordPageStatusWords(how, true) : refused;
      };
      if (how == QLatin1String("update")) return submitFailed + " : Exception: " + cause(updateRefused);
      const bool worded = how == QLatin1String("detail") || how == QLatin1String("unreadable");
      return submitFailed + " : Exception: " + (worded ? words : cause(generationRefused));
    };
    page.route = outfits ? QStringLiteral("/outfits") : QStringLiteral("/recipes");
    const QString prefix = outfits ? QStringLiteral("outfit") : QStringLiteral("recipe");
    const QString kind = outfits ? QStringLiteral("Outfit") : QStringLiteral("Recipe");
    page.createName = "get" + kind + "Button";
    page.dialogName = prefix + "Dialog";
    page.editAction = "edit" + kind;
    page.deleteAction = "delete" + kind;
    const auto field = [prefix](const QString& input) { return prefix + input.at(0).toUpper() + input.mid(1); };
    for (const QString& input : inputs) {
      page.typeNew.append("type:" + field(input) + "=New " + input);
      page.sentNew.insert(input, "New " + input);
      page.filled.append({field(input) + "Field", input + "1"});
      page.sentEdit.insert(input, input + "1");
    }
    page.generated = QStringLiteral("Generated text.");
    page.answerNew = {{text, page.generated}};
    page.typeEdit = {"retype:" + field(inputs.first()) + "=Changed"};
    page.sentEdit.insert(inputs.first(), "Changed");
    page.firstFieldName = field(inputs.first());
    // The stored text goes back unchanged.
    page.sentEdit.insert(text, "Text 1");
  } else if (name == QLatin1String("services")) {
    // The user's service requests: deleted at once, without a question; the
    // row goes without a reload; the page names no cause.
    page.collection = QStringLiteral("/api/services/user-mini-requests/");
    for (int id : {1, 2}) {
      page.rows.append(QJsonObject{{"id", id}, {"mini_service", 11}, {"mini_service_name", "Labelling"},
                                   {"major_service_name", "Data"}, {"status", "pending"},
                                   {"requested_at", "2026-12-01T08:30:00Z"}});
    }
    page.firstId = QStringLiteral("1");
    page.saves = false;
    page.serves = {{"GET", "/api/services/major-services/", QJsonArray{}},
                   {"POST", "/api/auth/stats/",
                    QJsonObject{{"projects", 1}, {"image_categories", 1}, {"task_applications", 1}, {"images", 1},
                                {"models", 1}, {"predictions", 1}}}};
    page.ready = {QStringLiteral("DashboardController.hasStats")};
    page.type = QStringLiteral("ServicesController");
    page.deleted = tr("request_deleted_successfully");
    page.deleteSays = [](const QString&, const QString&) { return tr("error_occurred_while_deleting_user_request"); };
  } else if (name == QLatin1String("cameras")) {
    // The tile goes and the total drops at once, the success is said, then
    // page 1 loads again.
    page.collection = QStringLiteral("/api/cameras/predictions/");
    for (int id : {1, 2}) {
      page.rows.append(QJsonObject{{"id", id}, {"camera_id", "gate"}, {"timestamp", "2026-12-01T08:30:00Z"},
                                   {"prediction", QJsonObject{{"label", "person"}}}, {"snapshot", QJsonValue::Null},
                                   {"created_at", "2026-12-01T08:30:00Z"}});
    }
    page.paged = true;
    page.firstId = QStringLiteral("1");
    page.saves = false;
    page.serves = {{"GET", "/api/cameras/predictions/configuration-message/", QJsonObject{{"message", "Install the agent."}}}};
    page.type = QStringLiteral("CameraController");
    page.reloadsAfterDelete = true;
    page.deletedSaidBeforeReload = true;
    page.deleteQuestion = tr("are_you_sure_you_want_to_delete_this_camera_prediction");
    page.deleted = tr("prediction_deleted_successfully");
    // The answer's "error" (no other word of it is read), or "delete_failed";
    // a transfer that fails is said in its own words. Without a session the
    // feature says nothing; the page says why, as its other failures do.
    page.deleteSays = [](const QString& how, const QString& words) {
      if (how == QLatin1String("no session")) return tr("delete_failed") + ": " + words;
      if (how == QLatin1String("unreachable") || how == QLatin1String("empty 500")) return kRecordPagesCause;
      return how == QLatin1String("error") ? words : tr("delete_failed");
    };
  } else if (name == QLatin1String("expenses")) {
    // Expenses are added, never deleted; a refused or failed save says
    // "failed_to_submit_expense", " : " and the answer's "error" (or the
    // answer's status in words when it brings none), or the failure's text,
    // in the titled "Error" snack bar.
    page.collection = QStringLiteral("/api/personal/expenses/");
    for (int id : {1, 2}) {
      page.rows.append(QJsonObject{{"id", id}, {"amount", 12.5}, {"category", "food"}, {"date", "2026-12-01"},
                                   {"created_at", "2026-12-01T08:30:00Z"}});
    }
    page.deletes = false;
    page.titled = true;
    page.type = QStringLiteral("ExpenseController");
    page.fillNew = {"text:amount=12.5", "call:onCategoryChanged=food"};
    page.firstField = QStringLiteral("amount");
    page.saveSays = [](const QString& how, const QString& words) {
      QString said = words;
      if (how == QLatin1String("error")) said = QStringLiteral("Not allowed");
      if (how == QLatin1String("unreadable")) said = Utils::answerNotJson();
      if (how == QLatin1String("detail") || how == QLatin1String("fields")) said = Utils::statusWords(400);
      if (how == QLatin1String("not json")) said = Utils::statusWords(500);
      if (how == QLatin1String("no session")) said = QStringLiteral("Exception: Session expired");
      return tr("failed_to_submit_expense") + " : " + said;
    };
  }
  if (page.createPath.isEmpty()) page.createPath = page.collection;
  return page;
}

/// What a table runs over.
enum class RecordPageKind {
  /// Through the controller: the pages that delete, that save, and that save
  /// from a dialog that can be dismissed and opened again.
  Deleting,
  Saving,
  Dialog,
  /// Through the page opened by the left menu: those that delete, and those
  /// that save from a dialog.
  ViewDeleting,
  ViewSaving,
};

/// The record pages a table runs over.
QStringList recordPageNames(RecordPageKind kind) {
  static const QStringList names{
      QStringLiteral("projects"), QStringLiteral("roles"),    QStringLiteral("users"),    QStringLiteral("image categories"),
      QStringLiteral("processors"), QStringLiteral("courses"), QStringLiteral("to-do"),   QStringLiteral("outfits"),
      QStringLiteral("recipes"),  QStringLiteral("datasets"), QStringLiteral("models"),   QStringLiteral("weather logs"),
      QStringLiteral("services"), QStringLiteral("cameras"),  QStringLiteral("expenses")};
  QStringList chosen;
  for (const QString& name : names) {
    const RecordPage page = recordPage(name);
    bool taken = false;
    switch (kind) {
      case RecordPageKind::Deleting: taken = page.deletes; break;
      case RecordPageKind::Saving: taken = page.saves; break;
      case RecordPageKind::Dialog: taken = page.saves && page.dialog; break;
      case RecordPageKind::ViewDeleting: taken = page.deletes && !page.route.isEmpty(); break;
      case RecordPageKind::ViewSaving: taken = page.saves && page.dialog && !page.route.isEmpty(); break;
    }
    if (taken) chosen.append(name);
  }
  return chosen;
}

/// Answers the page's confirmation, and keeps what it asked.
class RecordPageConfirmation {
 public:
  RecordPageConfirmation(const RecordPage& page, bool answer) : m_titled(!page.confirmTitle.isEmpty()) {
    if (m_titled) {
      m_default = std::make_unique<DefaultConfirmAnswerer>(answer);
    } else {
      m_plain = std::make_unique<ConfirmAnswerer>(answer);
    }
  }
  /// The questions asked ("title|question" in the titled dialog).
  [[nodiscard]] QStringList asked() const { return m_titled ? m_default->asked : m_plain->questions; }

 private:
  bool m_titled;
  std::unique_ptr<ConfirmAnswerer> m_plain;
  std::unique_ptr<DefaultConfirmAnswerer> m_default;
};

/// The failures the page showed, as "Error: text" for titled ones, and
/// whether each was red.
QStringList recordPageFailures(const SnackBarSpy& snacks, const RecordPage& page) {
  if (page.titled) return snacks.titled;
  QStringList said;
  for (int i = 0; i < snacks.messages.size(); ++i) {
    said.append(snacks.colors.value(i) == Utils::kErrorColor ? "Error: " + snacks.messages.at(i)
                                                             : "Success: " + snacks.messages.at(i));
  }
  return said;
}

/// What the page asks before a deletion, as RecordPageConfirmation keeps it
/// (nothing for a page that deletes at once).
QStringList recordPageQuestion(const RecordPage& page) {
  if (page.deleteQuestion.isEmpty()) return {};
  return {page.confirmTitle.isEmpty() ? page.deleteQuestion : page.confirmTitle + "|" + page.deleteQuestion};
}

/// Whether a text said is the one expected, where the platform's own words
/// for a failed transfer (kRecordPagesCause) match any text.
bool recordPageSaid(const QString& said, const QString& expected) {
  const qsizetype cause = expected.indexOf(kRecordPagesCause);
  if (cause < 0) return said == expected;
  return said.startsWith(expected.left(cause) + QStringLiteral("Exception: ")) && said.size() > cause + 11;
}

/// What the shared reading of a write's answer makes of a case (its
/// "detail", else its "error", else nothing but field messages, else the
/// fallback; a success that is not JSON is refused), or the text of a call
/// that failed.
QString recordPageWords(const QString& how, const QString& detail, const QString& error) {
  if (how == QLatin1String("detail")) return detail;
  if (how == QLatin1String("error")) return error;
  if (how == QLatin1String("fields")) return QString();
  if (how == QLatin1String("no session")) return "Exception: " + tr("session_expired");
  if (how == QLatin1String("unreachable")) return kRecordPagesCause;
  if (how == QLatin1String("unreadable")) return Utils::answerNotJson();
  // An answer of 500 with no words of its own names the status.
  return Utils::statusWords(500);
}

}  // namespace

/// The page's controller, as the page registered it.
RecordController* recordPageController(const RecordPage& page) {
  return qobject_cast<RecordController*>(ControllerRegistry::instance()->find(page.type));
}

/// Whether what the page loads beside its list is in: no "<thing>Loading"
/// flag of the controller set, and the page's own signs (RecordPage::ready).
bool recordPageReady(RecordController* controller, const RecordPage& page) {
  const QMetaObject* type = controller->metaObject();
  for (int i = 0; i < type->propertyCount(); ++i) {
    const QMetaProperty property = type->property(i);
    if (property.metaType().id() == QMetaType::Bool && QByteArrayView(property.name()).endsWith("Loading") &&
        property.read(controller).toBool())
      return false;
  }
  for (const QString& path : page.ready) {
    const QVariant value = recordPageRead(controller, path);
    const bool holds = value.metaType().id() == QMetaType::QVariantList ? !value.toList().isEmpty() : value.toBool();
    if (!holds) return false;
  }
  return true;
}

class TestRecordPages : public QObject {
  Q_OBJECT

  // Through the controller.
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<QObject> m_formKey;
  std::unique_ptr<ScriptedFilePicker> m_picker;
  // Through the page.
  std::unique_ptr<SignedInView> m_app;

  /// A session without a window, for the tables that drive the controllers.
  void signIn() {
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
    m_gateway = std::make_unique<FakeGateway>();
    AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
    awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
    AuthState::setLoggedIn(true);
    m_formKey = std::make_unique<QObject>();
    m_picker = std::make_unique<ScriptedFilePicker>();
  }

  /// The page's controller with its two rows loaded, without its page; null
  /// when the rows or the page's side loads never came.
  RecordController* openPage(const RecordPage& page) {
    m_gateway->on("GET", page.collection, FakeResponse::json(200, page.answer(page.rows)));
    for (const RecordPageServes& serves : page.serves)
      m_gateway->on(serves.method, serves.path, FakeResponse::json(200, serves.body));
    auto* controller = qobject_cast<RecordController*>(ControllerRegistry::instance()->put(page.type));
    if (controller == nullptr) return nullptr;
    // The dialog's form is mounted: validation goes through it.
    if (RecordForm* form = recordPageForm(controller)) form->validator()->setFormKey(m_formKey.get());
    // As the page does when it opens.
    controller->pageOpened();
    const bool loaded = QTest::qWaitFor(
        [&page, controller] {
          return controller->loaded() && !controller->loading() && controller->records()->count() == page.rows.size() &&
                 recordPageReady(controller, page);
        },
        5000);
    return loaded ? controller : nullptr;
  }

  /// A signed-in user (not yet in front of the window) and the page, whose
  /// texts are read once the application's texts are loaded.
  RecordPage signInFor(const QString& name) {
    m_app = std::make_unique<SignedInView>();
    return recordPage(name);
  }

  /// The page opened by the left menu in a signed-in window, its rows shown
  /// and whatever else it loads in; false when it never shows them.
  bool openByTheMenu(const RecordPage& page) {
    if (!page.permissions.isEmpty()) m_app->signInAsBusiness(page.permissions);
    m_app->gateway().on("GET", page.collection, FakeResponse::json(200, page.answer(page.rows)));
    for (const RecordPageServes& serves : page.serves)
      m_app->gateway().on(serves.method, serves.path, FakeResponse::json(200, serves.body));
    if (!m_app->start(1280, 800) || !m_app->openByMenu(page.route)) return false;
    ViewHarness* view = m_app->view();
    const QString firstRow = page.deleteAction + QLatin1Char(':') + page.firstId;
    return QTest::qWaitFor(
        [&] {
          RecordController* controller = recordPageController(page);
          return controller != nullptr && ViewHarness::shown(view->find(firstRow)) && recordPageReady(controller, page);
        },
        5000);
  }

  /// The snack bar's text as the window shows it (the titled one's for a
  /// page whose notices are titled).
  QString shownNotice(const RecordPage& page) const {
    return textOf(m_app->view()->find(page.titled ? QStringLiteral("titledSnackBarText") : QStringLiteral("snackBarText")));
  }

  /// Nothing answers at the gateway's address any more.
  void unplugGateway() {
    const QString base = m_gateway->apiBaseUrl();
    m_gateway.reset();
    AppConstant::setApiBaseUrl(base);
  }

 private slots:
  void initTestCase() { ViewHarness::registerTypes(); }

  void cleanup() {
    const QStringList messages = m_app ? m_app->finish() : QStringList();
    m_app.reset();
    ControllerRegistry::instance()->clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_formKey.reset();
    m_picker.reset();
    m_gateway.reset();
    m_env.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
  }

  // The create button opens the dialog; what is typed and chosen there is
  // sent, the list is reloaded with the new row and the page says so (a
  // generated text shows in the text dialog instead); opened again, the
  // dialog is empty.
  void createFromTheDialog_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : recordPageNames(RecordPageKind::ViewSaving)) QTest::newRow(qPrintable(name)) << name;
  }
  void createFromTheDialog() {
    QFETCH(QString, name);
    const RecordPage page = signInFor(name);
    QVERIFY(openByTheMenu(page));
    ViewHarness& view = *m_app->view();
    FakeGateway& gateway = m_app->gateway();
    const int loads = gateway.count("GET", page.collection);
    gateway.on("POST", page.createPath, FakeResponse::json(201, page.answerNew));
    // The reloaded list holds the new record.
    QJsonObject created = page.rows.first().toObject();
    const QString newId = created.value("id").isString() ? QStringLiteral("n1") : QStringLiteral("90");
    created.insert("id", created.value("id").isString() ? QJsonValue(newId) : QJsonValue(90));
    QJsonArray listed = page.rows;
    listed.append(created);
    gateway.on("GET", page.collection, FakeResponse::json(200, page.answer(listed)));

    SnackBarSpy snacks;
    QVERIFY(view.clickInSight(page.createName));
    QVERIFY(view.waitForPopup(page.dialogName));
    // The dialog's two buttons in the page's order.
    const QQuickItem* saveButton = view.find(page.dialogName + QStringLiteral("Save"));
    const QQuickItem* closeButton = view.find(page.dialogName + QStringLiteral("Cancel"));
    QVERIFY(saveButton != nullptr && closeButton != nullptr);
    QCOMPARE(saveButton->mapToScene(QPointF()).x() < closeButton->mapToScene(QPointF()).x(), page.saveBeforeClose);
    QVERIFY(recordPageTypeSteps(view, page.typeNew));
    QVERIFY(view.click(page.dialogName + QStringLiteral("Save")));
    QVERIFY(view.waitForPopupGone(page.dialogName));

    const QList<RecordedRequest> sent = gateway.requestsTo("POST", page.createPath);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.value(0).json(), page.sentNew);
    QCOMPARE(gateway.count("GET", page.collection), loads + 1);
    QTRY_VERIFY(shown(view.find(page.deleteAction + QLatin1Char(':') + newId)));
    if (page.generated.isEmpty()) {
      QTRY_COMPARE(recordPageFailures(snacks, page), QStringList{"Success: " + page.added});
      QCOMPARE(shownNotice(page), page.added);
    } else {
      QVERIFY(view.waitForPopup(QStringLiteral("textDialog")));
      QCOMPARE(textOf(view.find(QStringLiteral("textDialogBody"))), page.generated);
      QVERIFY(view.click(QStringLiteral("textDialogClose")));
      QTRY_VERIFY(view.popupGone(QStringLiteral("textDialog")));
    }

    // Opened again, its fields are empty.
    QVERIFY(view.clickInSight(page.createName));
    QVERIFY(view.waitForPopup(page.dialogName));
    QStringList fields{page.firstFieldName + QStringLiteral("Field")};
    for (const RecordPageShows& shows : page.filled) {
      if (shows.objectName.endsWith(QLatin1String("Field"))) fields.append(shows.objectName);
    }
    for (const QString& field : fields) {
      QQuickItem* item = view.find(field);
      QVERIFY2(item != nullptr, qPrintable(field));
      QVERIFY2(textOf(item).isEmpty(), qPrintable(field + ": " + textOf(item)));
    }
    view.pressKey(Qt::Key_Escape);
    QTRY_VERIFY(view.popupGone(page.dialogName));
  }

  // A row's edit button opens the dialog filled with that row; the change is
  // sent for that record, the list is reloaded and the page says so.
  void editFromTheDialog_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : recordPageNames(RecordPageKind::ViewSaving)) {
      if (!recordPage(name).editAction.isEmpty()) QTest::newRow(qPrintable(name)) << name;
    }
  }
  void editFromTheDialog() {
    QFETCH(QString, name);
    const RecordPage page = signInFor(name);
    QVERIFY(openByTheMenu(page));
    ViewHarness& view = *m_app->view();
    FakeGateway& gateway = m_app->gateway();
    const int loads = gateway.count("GET", page.collection);
    gateway.on("PUT", page.collection + ":id/", FakeResponse::json(200, QJsonObject{}));

    if (!page.typedBeforeEdit.isEmpty()) {
      QVERIFY(view.clickInSight(page.createName));
      QVERIFY(view.waitForPopup(page.dialogName));
      QVERIFY(recordPageTypeSteps(view, page.typedBeforeEdit));
      view.pressKey(Qt::Key_Escape);
      QTRY_VERIFY(view.popupGone(page.dialogName));
    }
    SnackBarSpy snacks;
    QVERIFY(view.clickInSight(page.editAction + QLatin1Char(':') + page.firstId));
    QVERIFY(view.waitForPopup(page.dialogName));
    for (const RecordPageShows& shows : page.filled) {
      QQuickItem* item = view.find(shows.objectName);
      QVERIFY2(item != nullptr, qPrintable(shows.objectName));
      QTRY_VERIFY2(item->property(shows.property) == shows.value,
                   qPrintable(shows.objectName + ": " + item->property(shows.property).toString()));
    }
    QVERIFY(recordPageTypeSteps(view, page.typeEdit));
    QVERIFY(view.click(page.dialogName + QStringLiteral("Save")));
    QVERIFY(view.waitForPopupGone(page.dialogName));

    const QList<RecordedRequest> sent = gateway.requestsTo("PUT", page.collection + page.firstId + "/");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.value(0).json(), page.sentEdit);
    QCOMPARE(gateway.count("GET", page.collection), loads + 1);
    if (page.updated.isEmpty()) {
      QCOMPARE(recordPageFailures(snacks, page), QStringList());
    } else {
      QTRY_COMPARE(recordPageFailures(snacks, page), QStringList{"Success: " + page.updated});
      QCOMPARE(shownNotice(page), page.updated);
    }
  }

  // A save the gateway refuses, from the create button and from a row's
  // edit button: its message on the form's first field shows under that
  // field and the rest on the error line (a page whose gateway gives one
  // message says it on the error line, and in its "Error" snack bar when its
  // notices are titled); the dialog stays open with what was typed, and the
  // list is not reloaded.
  void refusedSave_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("editing");
    for (const QString& name : recordPageNames(RecordPageKind::ViewSaving)) {
      QTest::addRow("%s: create", qPrintable(name)) << name << false;
      if (!recordPage(name).editAction.isEmpty()) QTest::addRow("%s: edit", qPrintable(name)) << name << true;
    }
  }
  void refusedSave() {
    QFETCH(QString, name);
    QFETCH(bool, editing);
    const RecordPage page = signInFor(name);
    QVERIFY(openByTheMenu(page));
    ViewHarness& view = *m_app->view();
    FakeGateway& gateway = m_app->gateway();
    const int loads = gateway.count("GET", page.collection);
    const QString method = editing ? QStringLiteral("PUT") : QStringLiteral("POST");
    const QString path = editing ? page.collection + page.firstId + "/" : page.createPath;
    const bool worded = !page.fields.isEmpty();
    const QJsonObject refusal = worded ? QJsonObject{{page.fields.first(), QJsonArray{"Not this."}}, {"owner", "No owner."}}
                                       : QJsonObject{{"detail", "Too vague."}};
    gateway.on(method, path, FakeResponse::json(400, refusal));

    SnackBarSpy snacks;
    if (editing) {
      QVERIFY(view.clickInSight(page.editAction + QLatin1Char(':') + page.firstId));
      QVERIFY(view.waitForPopup(page.dialogName));
      QVERIFY(recordPageTypeSteps(view, page.typeEdit));
    } else {
      QVERIFY(view.clickInSight(page.createName));
      QVERIFY(view.waitForPopup(page.dialogName));
      QVERIFY(recordPageTypeSteps(view, page.typeNew));
    }
    QQuickItem* firstField = view.find(page.firstFieldName + QStringLiteral("Field"));
    QVERIFY(firstField != nullptr);
    const QString typed = textOf(firstField);
    QVERIFY(view.click(page.dialogName + QStringLiteral("Save")));

    QTRY_COMPARE(gateway.count(method, path), 1);
    const QString line = worded    ? page.saveSays(QStringLiteral("fields"), QStringLiteral("No owner."))
                         : editing ? page.saveSays(QStringLiteral("update"), QString())
                                   : page.saveSays(QStringLiteral("detail"), QStringLiteral("Too vague."));
    QTRY_COMPARE(textOf(view.find(page.dialogName + QStringLiteral("ErrorLine"))), line);
    if (worded) QCOMPARE(textOf(view.find(page.firstFieldName + QStringLiteral("Error"))), QStringLiteral("Not this."));
    QCOMPARE(recordPageFailures(snacks, page), page.titled ? QStringList{"Error: " + line} : QStringList());
    QVERIFY(view.popupOpen(page.dialogName));
    QCOMPARE(textOf(firstField), typed);
    QCOMPARE(gateway.count("GET", page.collection), loads);
  }

  // A row's delete button asks first: cancelled, nothing is sent and the row
  // stays; confirmed, the deletion goes out, the page reloads its list or
  // drops the row, as its feature says, and says so once the list is as it
  // stays.
  void deleteAfterConfirmation_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : recordPageNames(RecordPageKind::ViewDeleting)) QTest::newRow(qPrintable(name)) << name;
  }
  void deleteAfterConfirmation() {
    QFETCH(QString, name);
    const RecordPage page = signInFor(name);
    QVERIFY(openByTheMenu(page));
    ViewHarness& view = *m_app->view();
    FakeGateway& gateway = m_app->gateway();
    const int loads = gateway.count("GET", page.collection);
    const QString deleted = page.collection + page.firstId + "/";
    gateway.on("DELETE", page.collection + ":id/", FakeResponse::empty(204));
    QJsonArray left = page.rows;
    left.removeFirst();
    gateway.on("GET", page.collection, FakeResponse::json(200, page.answer(left)));
    const QString button = page.deleteAction + QLatin1Char(':') + page.firstId;
    const bool titled = !page.confirmTitle.isEmpty();
    const QString dialog = titled ? QStringLiteral("defaultConfirmDialog") : QStringLiteral("confirmDialog");

    QVERIFY(view.clickInSight(button));
    QVERIFY(view.waitForPopup(dialog));
    if (titled) {
      QCOMPARE(textOf(view.find(QStringLiteral("defaultConfirmTitle"))), page.confirmTitle);
      QCOMPARE(textOf(view.find(QStringLiteral("defaultConfirmMessage"))), page.deleteQuestion);
    } else {
      QCOMPARE(textOf(view.find(QStringLiteral("confirmQuestion"))), page.deleteQuestion);
    }
    QVERIFY(view.click(titled ? QStringLiteral("defaultConfirmCancel") : QStringLiteral("confirmCancel")));
    QTRY_VERIFY(view.popupGone(dialog));
    QCOMPARE(gateway.count("DELETE", deleted), 0);
    QVERIFY(shown(view.find(button)));

    SnackBarSpy snacks;
    RecordController* controller = recordPageController(page);
    int rowsWhenSaid = -1;
    int loadsWhenSaid = -1;
    QObject listening;
    connect(MessageHub::instance(), &MessageHub::snackBarChanged, &listening, [&] {
      if (rowsWhenSaid >= 0) return;
      rowsWhenSaid = controller->records()->count();
      loadsWhenSaid = gateway.count("GET", page.collection);
    });
    QVERIFY(view.clickInSight(button));
    QVERIFY(view.waitForPopup(dialog));
    QVERIFY(view.click(titled ? QStringLiteral("defaultConfirmOk") : QStringLiteral("confirmYes")));
    QTRY_VERIFY(view.find(button) == nullptr);
    QCOMPARE(gateway.count("DELETE", deleted), 1);
    QTRY_COMPARE(gateway.count("GET", page.collection), loads + (page.reloadsAfterDelete ? 1 : 0));
    QTRY_COMPARE(controller->records()->count(), 1);
    if (page.deleted.isEmpty()) {
      QCOMPARE(recordPageFailures(snacks, page), QStringList());
    } else {
      QTRY_COMPARE(recordPageFailures(snacks, page), QStringList{"Success: " + page.deleted});
      QCOMPARE(shownNotice(page), page.deleted);
      // Said in the page's order: before its reload went out, or once it had
      // come back with the list as it stays.
      QCOMPARE(rowsWhenSaid, page.rowsWhenDeletedSaid);
      QCOMPARE(loadsWhenSaid, loads + (page.reloadsAfterDelete && !page.deletedSaidBeforeReload ? 1 : 0));
    }
  }

  // A refused or failed deletion says what the page's feature says, in a red
  // (or the titled "Error") snack bar, and keeps the row.
  void deletionRefusedOrFailed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    for (const QString& name : recordPageNames(RecordPageKind::Deleting)) {
      QTest::addRow("%s: detail", qPrintable(name)) << name << "detail" << 403
                                                    << QByteArray(R"({"detail":"You may not delete it."})");
      QTest::addRow("%s: error", qPrintable(name)) << name << "error" << 409 << QByteArray(R"({"error":"In use"})");
      QTest::addRow("%s: field messages only", qPrintable(name)) << name << "fields" << 400
                                                                 << QByteArray(R"({"id":["In use"]})");
      QTest::addRow("%s: empty 500", qPrintable(name)) << name << "empty 500" << 500 << QByteArray();
      QTest::addRow("%s: unreachable", qPrintable(name)) << name << "unreachable" << 0 << QByteArray();
      QTest::addRow("%s: no session", qPrintable(name)) << name << "no session" << -1 << QByteArray();
    }
  }
  void deletionRefusedOrFailed() {
    QFETCH(QString, name);
    QFETCH(QString, how);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    signIn();
    const RecordPage page = recordPage(name);
    RecordController* controller = openPage(page);
    QVERIFY2(controller != nullptr, "the page did not load");
    const QString expected = "Error: " + page.deleteSays(how, recordPageWords(how, "You may not delete it.", "In use"));
    if (status == 0) {
      unplugGateway();
    } else if (status < 0) {
      awaitTask(LocalStorage::clearTokens());
    } else {
      m_gateway->on("DELETE", page.collection + ":id/", FakeResponse::text(status, body, "application/json"));
    }

    RecordPageConfirmation yes(page, true);
    SnackBarSpy snacks;
    QVERIFY(!awaitTask(controller->deleteRecordAsync(page.firstId)));
    QCOMPARE(yes.asked(), recordPageQuestion(page));
    const QStringList said = recordPageFailures(snacks, page);
    QCOMPARE(said.size(), 1);
    QVERIFY2(recordPageSaid(said.value(0), expected), qPrintable(said.value(0) + " | " + expected));
    if (m_gateway) {
      QCOMPARE(m_gateway->count("GET", page.collection), 1);
      if (status < 0) QCOMPARE(m_gateway->count("DELETE", page.collection + page.firstId + "/"), 0);
    }
    QCOMPARE(controller->records()->count(), 2);
    QVERIFY(!controller->loading());
  }

  // A refused save shows the gateway's message for each of the form's fields
  // under it (once: the next validation checks what is typed) and the rest as
  // the page words it; a save that cannot be made says why as the page words
  // it. The form stays with everything typed.
  void saveRefusedOrFailed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("fieldMessage");
    // The error line's words for a "fields" case (the others' are made when the test runs).
    QTest::addColumn<QString>("words");
    for (const QString& name : recordPageNames(RecordPageKind::Saving)) {
      const QStringList fields = recordPage(name).fields;
      const QString first = fields.value(0);
      for (const QString& field : fields) {
        QTest::addRow("%s: %s under its field", qPrintable(name), qPrintable(field))
            << name << "fields" << 400 << (R"({")" + field.toUtf8() + R"(":["Not this.","Nor this."],"owner":"No owner."})")
            << field << "Not this." << "No owner.";
      }
      if (!fields.isEmpty()) {
        QTest::addRow("%s: other fields run together", qPrintable(name))
            << name << "fields" << 400 << QByteArray(R"({"owner":["No owner. "],"plan":"Upgrade."})") << first << ""
            << "No owner. Upgrade.";
      } else {
        QTest::addRow("%s: field messages only", qPrintable(name))
            << name << "fields" << 400 << QByteArray(R"({"file":["Empty file."]})") << "" << "" << "";
      }
      QTest::addRow("%s: detail", qPrintable(name)) << name << "detail" << 400
                                                    << QByteArray(R"({"detail":"Quota reached","name":["x"]})") << first
                                                    << "" << "";
      QTest::addRow("%s: error", qPrintable(name)) << name << "error" << 403 << QByteArray(R"({"error":"Not allowed"})")
                                                   << first << "" << "";
      QTest::addRow("%s: not json", qPrintable(name)) << name << "not json" << 500
                                                      << QByteArray("<html>Server Error</html>") << first << "" << "";
      // A page answering in the gateway's place saved nothing, whatever its status.
      QTest::addRow("%s: 200 html page", qPrintable(name))
          << name << "unreadable" << 200 << QByteArray("<html>Sign in to the network</html>") << first << "" << "";
      QTest::addRow("%s: 201 broken json", qPrintable(name))
          << name << "unreadable" << 201 << QByteArray(R"({"id": 4, "name": )") << first << "" << "";
      QTest::addRow("%s: no session", qPrintable(name)) << name << "no session" << -1 << QByteArray() << first << ""
                                                        << "";
      QTest::addRow("%s: unreachable", qPrintable(name)) << name << "unreachable" << 0 << QByteArray() << first << ""
                                                         << "";
    }
  }
  void saveRefusedOrFailed() {
    QFETCH(QString, name);
    QFETCH(QString, how);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, field);
    QFETCH(QString, words);
    // The tables are loaded once a test runs: the other cases' words are made here.
    if (how != QLatin1String("fields")) words = recordPageWords(how, "Quota reached", "Not allowed");
    signIn();
    const RecordPage page = recordPage(name);
    RecordController* controller = openPage(page);
    QVERIFY2(controller != nullptr, "the page did not load");
    RecordForm* form = recordPageForm(controller);
    QVERIFY(recordPageFill(controller, page.fillNew, *m_picker));
    TextFieldController* firstField = recordPageFirstField(controller, page);
    const QString typed = firstField != nullptr ? firstField->text() : QString();
    if (status == 0) {
      unplugGateway();
    } else if (status < 0) {
      awaitTask(LocalStorage::clearTokens());
    } else {
      m_gateway->on("POST", page.createPath, FakeResponse::text(status, body, "application/json"));
    }

    SnackBarSpy snacks;
    QSignalSpy closed(form, &RecordForm::closeRequested);
    QVERIFY(!awaitTask(controller->submitAsync()));

    if (!field.isEmpty()) QTEST(form->validator()->fieldError(field), "fieldMessage");
    const QString expected = page.saveSays(how, words);
    if (page.saveSaysInSnackBar) {
      // A form on the page itself says it in a red snack bar.
      QCOMPARE(form->failureText(), QString());
      QCOMPARE(snacks.messages.size(), 1);
      QVERIFY2(recordPageSaid(snacks.messages.value(0), expected), qPrintable(snacks.messages.value(0) + " | " + expected));
      QCOMPARE(snacks.colors.value(0), Utils::kErrorColor);
    } else {
      QVERIFY2(recordPageSaid(form->failureText(), expected), qPrintable(form->failureText() + " | " + expected));
      // A page with titled notices says it in its "Error" snack bar too.
      QCOMPARE(recordPageFailures(snacks, page),
               page.titled ? QStringList{"Error: " + form->failureText()} : QStringList());
    }
    QCOMPARE(closed.count(), 0);
    QVERIFY(!form->submitting());
    if (firstField != nullptr) QCOMPARE(firstField->text(), typed);
    QCOMPARE(controller->records()->count(), 2);
    if (m_gateway) QCOMPARE(m_gateway->count("GET", page.collection), 1);
    // The gateway's messages were shown once.
    QVERIFY(form->validator()->errors().isEmpty());
  }

  // A save still running when its dialog was dismissed and the dialog opened
  // again (for a new record) succeeds as any other: it is said, the list is
  // reloaded; the new opening's form stays as the user is typing it, and the
  // dialog is not closed under them.
  void saveAfterTheDialogWasDismissed_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : recordPageNames(RecordPageKind::Dialog)) QTest::newRow(qPrintable(name)) << name;
  }
  void saveAfterTheDialogWasDismissed() {
    QFETCH(QString, name);
    signIn();
    const RecordPage page = recordPage(name);
    RecordController* controller = openPage(page);
    QVERIFY2(controller != nullptr, "the page did not load");
    RecordForm* form = recordPageForm(controller);
    auto gate = std::make_shared<FakeGate>();
    // (With the text a page of generated texts shows once it is saved.)
    m_gateway->on("POST", page.createPath,
                  FakeResponse::json(201, QJsonObject{{"message", "Saved."}, {"suggestion", "Linen."}, {"steps", "Boil."}})
                      .heldBy(gate));

    SnackBarSpy snacks;
    QSignalSpy closed(form, &RecordForm::closeRequested);
    QVERIFY(recordPageFill(controller, page.fillNew, *m_picker));
    QCoro::Task<bool> saving = controller->submitAsync();
    QTRY_VERIFY(gate->waiting() == 1);
    // Dismissed while it runs, then opened again.
    QVERIFY(recordPageFill(controller, page.fillNew, *m_picker));
    recordPageFirstField(controller, page)->setText(QStringLiteral("Typing"));
    gate->open();
    QVERIFY(awaitTask(std::move(saving)));

    // A page that announces saves says so (a generated text is its own news,
    // and an added expense shows in the list).
    QCOMPARE(recordPageFailures(snacks, page), page.titled ? QStringList() : QStringList{"Success: Saved."});
    QCOMPARE(m_gateway->count("POST", page.createPath), 1);
    QCOMPARE(m_gateway->count("GET", page.collection), 2);
    QCOMPARE(recordPageFirstField(controller, page)->text(), QStringLiteral("Typing"));
    QCOMPARE(closed.count(), 0);
    QVERIFY(!form->submitting());
  }
};

QTEST_MAIN(TestRecordPages)
#include "tst_view_record_pages.moc"
