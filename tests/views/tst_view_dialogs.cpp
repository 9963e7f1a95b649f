// Every dialog of the application, as a user finishes it: opened by its page's
// own button against the development gateway's sample data, filled in where it
// asks for something (its date fields, drop-downs and menu buttons opened by
// a double or triple click, or by a key pressed twice, which opens them and
// chooses nothing), scrolled to its last
// action by the wheel turned over it in the window (when it is taller than the
// window) and by Tab (the body follows the focus), which must then lie whole
// in sight; a click on the bottom row of its drawn pixels sends exactly one
// request (a second click right behind it, making a double click, or a third,
// or the key pressed twice, sends nothing more, even once the answer is in,
// and reaches nothing the first one opened: no dialog, page or exported file)
// or closes the dialog. At 1280x720
// and at 390 px wide, in one window (the business pages' rows signed in as a
// business member). A new dialog joins the table with one row.
//
// Beside the table: Back and "Go to" over an open dialog, Enter on an empty
// "Go to" field, where the focus goes when a dialog closes, a confirmation
// that a stray Enter cannot answer yes, and a dialog opened again while its
// earlier save is still out; and the refresh glyph of every list page.
#include "app_constant.h"
#include "dev_gateway.h"
#include "helpers/services/auth_service.h"
#include "helpers/services/project_service.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/theme_bridge.h"
#include "route/auth_state.h"
#include "helpers/widgets/popup_register.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/scripted_file_picker.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QKeyEvent>
#include <QKeySequence>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

/// CTest shares this program's work out among tests of its own
/// (tests/CMakeLists.txt): the dialog tables, the longest part, run in tests
/// of their own, each at the widths it names, while the test that runs the
/// rest skips them.
bool tablesRunElsewhere() { return qEnvironmentVariableIsSet("NORVIA_DIALOG_TABLES_ELSEWHERE"); }
bool tableWidthChosen(int width) {
  const QString widths = qEnvironmentVariable("NORVIA_DIALOG_WIDTHS");
  return widths.isEmpty() || widths.split(QLatin1Char(',')).contains(QString::number(width));
}

/// One dialog of the application and how a user finishes it.
struct DialogTableCase {
  /// The page that opens it.
  QString route;
  /// What the user does, in order: "click:name" (a trailing "*" takes the
  /// first item whose name starts so), "type:name=text" (into a field),
  /// "choose:name=text" (a drop-down opened by a double click, then its
  /// choice; "*" the first one), "dclick:name=popup" (a double click on a
  /// control that opens that pop-up: it opens, stays open and chooses
  /// nothing), "tclick:name=popup" (the same by a triple click; without
  /// "=popup", a triple click that does what one click does: one step),
  /// "dkey:name=Return>popup" (the key pressed twice on the control Tab
  /// reaches: the pop-up opens and stays open, nothing is chosen, sent or
  /// complained of; without ">popup", the key twice does what once does),
  /// "escape:popup" (closes it), "pick:file.ext" (the file the next pick
  /// gives), "key:name=Return" (a key pressed on an item Tab reaches); "{w}"
  /// stands for the window's width (a record named anew at each size).
  QStringList steps;
  /// The pop-up's objectName; empty for an action of the page itself.
  QString dialog;
  /// Its last action, the one clicked.
  QString last;
  /// "METHOD /path" (a prefix of the path; "*" for any method but GET) of
  /// the one request the click sends; empty when the click closes the dialog;
  /// "stays" for a sample button that does nothing.
  QString request;
  /// The pop-up still open once the click is done (the dialog a picker was
  /// opened from, what the action opens), closed by Escape; empty for none.
  QString after = {};
  /// Once it has closed and what it left behind is deleted, the window is
  /// resized (to the table's other width and back): a closed dialog still
  /// takes the window's width, and must not lay out what it destroyed.
  bool resizedAfter = false;
  /// Opened by a business member (the business pages), not by the demo user.
  bool business = false;
  /// The action opens a page (the prediction page of what was trained).
  bool opensPage = false;
  /// A page's own action: what shows while its request is out (its spinner).
  /// The answer comes at once, and is in before the second click.
  QString busy = {};
  /// How the last action is pressed again: "" a double click, "triple" a
  /// triple click, "Return" or "Space" the key twice (the action reached by
  /// Tab).
  QString press = {};
};

QList<std::pair<QString, DialogTableCase>> dialogTableCases() {
  const QString modal = QStringLiteral("/base_ui/model");
  QList<std::pair<QString, DialogTableCase>> cases = {
      // Records: an edit dialog opens filled in from its row.
      {"project",
       {"/projects", {"dkey:editProject:*=Return>projectDialog"}, "projectDialog", "projectDialogSave", "PUT /api/projects/"}},
      {"processor",
       {"/processors", {"click:editServer:*", "type:serverUsernameField=gpu", "type:serverPasswordField=secret1"},
        "serverDialog", "serverDialogSave", "PUT /api/processors/"}},
      {"image category",
       {"/image-categories", {"click:editCategory:*"}, "categoryDialog", "categoryDialogSave", "PUT /api/image-categories/"}},
      {"to-do task", {"/todolist", {"click:editTask:*"}, "taskDialog", "taskDialogSave", "* /api/"}},
      {"course",
       {"/courses", {"dkey:createCourseButton=Return>courseDialog", "type:courseNameField=Soil science {w}",
                     "tclick:courseStartField=courseStartPicker", "click:courseStartPickerOk", "choose:courseDuration=*"},
        "courseDialog", "courseDialogSave", "POST /api/"}},
      {"expense",
       {"/expenses", {"dkey:addExpenseButton=Return>addExpenseDialog", "type:expenseAmountField=12", "choose:expenseCategory=*"},
        "addExpenseDialog", "addExpenseDialogSave", "POST /api/"}},
      // Training, retraining, uploads, generation.
      {"supervised training",
       {"/models/tabular",
        {"click:trainButton", "choose:sckitProject=*", "type:sckitTargetField=churned", "choose:sckitTargetType=*",
         "choose:sckitAlgorithm=*", "type:sckitNameField=Churn", "pick:customers.csv", "click:sckitChooseFile"},
        "trainSckitDialog", "trainSckitDialogSave", "POST /api/model-hub/train-supervised-model/"}},
      {"image training",
       {"/models/image", {"click:trainButton", "choose:cnnProject=*", "choose:cnnFramework=*", "type:cnnNameField=Leaves"},
        "trainCnnDialog", "trainCnnDialogSave", "POST /api/model-hub/train-custom-model-on-images/"}},
      {"knowledge-base upload",
       {"/task/applications", {"type:applicationSearch=handbook", "click:train:5", "choose:kbProject=*", "pick:handbook.pdf",
                               "click:kbPickDocuments"},
        "kbUploadDialog", "kbUploadDialogSave", "POST /api/kb/upload/", "", false, false, true}},
      {"exam generation",
       {"/exam",
        {"click:generateExamButton", "choose:examEducationLevel=*", "choose:examQuestionType=*", "choose:examStageType=*",
         "type:examStageValueField=6", "type:examSubjectField=Biology", "type:examTopicField=Cells",
         "type:examQuestionCountField=5"},
        "generateDialog", "generateDialogSave", "POST /api/exam/"}},
      {"model retrain",
       {"/models/tabular",
        {"click:retrainModel:*", "choose:retrainTask=*", "type:retrainInput:target_columnField=churned", "pick:history.csv",
         "click:retrainPick:history"},
        "retrainDialog", "retrainDialogSave", "POST /api/model-hub/retrain/", "", true}},
      {"task-application retrain",
       {"/task/applications",
        {"click:train:1", "type:taskAppNameField=Shop {w}", "choose:taskAppModel=*", "pick:examples.csv",
         "click:retrainPick:examples"},
        "retrainTaskAppDialog", "retrainTaskAppDialogSave", "POST /api/model-hub/retrain/", "", true, false, true}},
      {"outfit generation",
       {"/outfits", {"click:getOutfitButton", "type:outfitOccasionField=Harvest fair", "type:outfitWeatherField=Windy"},
        "outfitDialog", "outfitDialogSave", "POST /api/", "textDialog"}},
      {"recipe generation",
       {"/recipes", {"click:getRecipeButton", "type:recipeFoodField=Cassava"}, "recipeDialog", "recipeDialogSave", "POST /api/",
        "textDialog"}},
      {"zip upload",
       {"/images", {"click:uploadZipButton", "choose:zipProject=*", "type:zipUrlField=https://files.example/a.zip"},
        "zipDialog", "zipUpload", "POST /api/"}},
      {"service request",
       {"/request-service", {"click:miniService:22", "type:requestField:contactField=0712345678"},
        "serviceRequestDialog", "serviceRequestDialogSave", "POST /api/"}},
      // A prediction sent from its page.
      {"text prediction",
       {"/predictions/text", {"choose:predictionModel=Review sentiment (Swahili)", "choose:predictionTask=Sentiment of reviews",
                               "type:predictionTextField=Habari"}, "",
        "predictButton", "POST /api/model-hub/predictions/", "", false, false, false, "predictSpinner", "triple"}},
      {"image prediction",
       {"/predictions/image", {"choose:predictionModel=Leaf disease detector", "choose:predictionTask=Image classification",
                                "pick:leaf.png", "click:pickImages"}, "",
        "predictButton", "POST /api/model-hub/predictions/", "", false, false, false, "predictSpinner"}},
      {"tabular prediction",
       {"/predictions/tabular", {"choose:predictionModel=Churn forecaster", "choose:predictionTask=Churn prediction",
                                  "type:column:tenure_months=4", "type:column:plan=family"}, "",
        "predictButton", "POST /api/model-hub/predictions/", "", false, false, false, "predictSpinner", "Return"}},
      {"taking an exam",
       {"/exam",
        {"click:doExam:40", "click:choice:0:Condensation", "tclick:nextQuestion", "click:choice:1:True",
         "click:nextQuestion", "type:answer:2=Runoff"},
        "examDialog", "examDialogSave", "POST /api/exam/40/submit/", "resultDialog"}},
      {"taking an exam by the keys",
       {"/exam",
        {"click:doExam:40", "click:choice:0:Condensation", "dkey:nextQuestion=Space", "click:choice:1:True",
         "dkey:nextQuestion=Return", "type:answer:2=Runoff"},
        "examDialog", "examDialogSave", "POST /api/exam/40/submit/", "resultDialog", false, false, false, "", "Space"}},
      {"data-version plot",
       {"/data-analytics",
        {"click:viewVersions:*", "click:openVersion:*", "click:generatePlot", "choose:plotGroupBy=*", "choose:plotField=*",
         "choose:plotX=*", "choose:plotY=*"},
        "plotDialog", "plotDialogSave", "POST /api/data-studio/plots/"}},
      // Dialogs that show something and close.
      {"server configuration",
       {"/processors", {"click:configureServerButton"}, "serverConfigurationDialog", "serverConfigurationDialogCancel", ""}},
      {"exam attempts", {"/exam", {"click:attempts:*"}, "attemptsDialog", "attemptsDialogCancel", ""}},
      {"exam result", {"/exam", {"click:attempts:40", "click:attempt:0"}, "resultDialog", "resultDialogCancel", "", "attemptsDialog"}},
      {"expense category",
       {"/expenses", {"click:expenseLegend:*"}, "expenseCategoryDialog", "expenseCategoryDialogCancel", ""}},
      {"data-version analytics",
       {"/data-analytics", {"click:viewVersions:*", "click:openVersion:*", "click:runAnalytics"}, "analyticsDialog",
        "analyticsDialogCancel", ""}},
      {"hourly forecast", {"/weather", {"click:hourlyForecast:*"}, "hourlyForecastDialog", "hourlyForecastDialogCancel", ""}},
      {"generated text", {"/outfits", {"click:viewOutfit:*"}, "textDialog", "textDialogClose", ""}},
      {"camera agent set-up",
       {"/cameras/predictions", {"click:configureCameraAgent"}, "cameraSetupDialog", "cameraSetupDialogCancel", ""}},
      {"text prompt",
       {"/extended_ui/ratings", {"click:rating:Set value", "type:textPromptInputField=3"}, "textPrompt", "textPromptSave", ""}},
      // The pickers, over the dialog they were opened from.
      {"date picker",
       {"/courses", {"click:createCourseButton", "click:courseStartField"}, "courseStartPicker", "courseStartPickerOk", "",
        "courseDialog"}},
      {"time picker",
       {"/todolist", {"click:addTaskButton", "tclick:taskReminderField=taskReminderPicker", "click:taskReminderPickerOk"},
        "taskReminderTime", "taskReminderTimeOk", "", "taskDialog"}},
      // The calendar and the clock a page's controller asks for.
      {"controller's calendar", {"/forms/basic_element", {"click:pickDate"}, "pickerDate", "pickerDateOk", ""}},
      {"controller's clock",
       {"/forms/wizard", {"click:wizardTab:Profile", "click:dateOfBirth", "click:pickerDateOk"}, "pickerTime", "pickerTimeOk",
        ""}},
      {"new sub-category",
       {"/expenses",
        {"click:addExpenseButton", "choose:expenseCategory=*", "choose:expenseSubCategory=Add new...",
         "type:newSubCategoryName=Seeds {w}"},
        "newSubCategoryDialog", "newSubCategoryDialogSave", "", "addExpenseDialog"}},
      // Confirmations.
      {"project deletion", {"/projects", {"click:deleteProject:*"}, "confirmDialog", "confirmYes", "DELETE /api/projects/"}},
      {"to-do task deletion", {"/todolist", {"click:deleteTask:*"}, "confirmDialog", "confirmYes", "DELETE /api/"}},
      {"outfit deletion", {"/outfits", {"click:deleteOutfit:*"}, "defaultConfirmDialog", "defaultConfirmOk", "DELETE /api/"}},
      // The sample apps.
      {"kanban task",
       {"/kanbanBoard", {"click:addKanbanTaskButton", "type:taskTitleField=Fence the plot {w}",
                          "dkey:taskDateField=Space>taskDatePicker", "click:taskDatePickerOk"}, "addKanbanTaskDialog",
        "addKanbanTaskDialogSave", ""}},
      {"compose e-mail",
       {"/email/inbox", {"dclick:folderMenu=folderMenuMenu", "escape:folderMenuMenu", "click:composeButton",
                         "type:composeTo=ana@example.com"}, "composeDialog", "composeCancel", ""}},
      {"calendar event",
       {"/calendar", {"key:schedulerGrid=Return", "type:eventTitleField=Market day {w}"}, "addEventDialog", "addEventDialogSave", ""}},
      {"colour picker", {"/forms/basic_element", {"click:pickColor"}, "colorDialog", "colorDialogDone", ""}},
      {"live alert", {"/base_ui/alert", {"click:showLiveAlert"}, "liveAlertDialog", "liveAlertClose", ""}},
      // The gallery's modals, one of each shape, close on their last action:
      // a heading and a text at two widths, filler lines closed by the
      // heading's glyph, a body that scrolls, the two forms, an alert, a
      // dialog along an edge and at a side, the static one, a coloured
      // heading and a filled one. Their variants differ by colours and texts.
      {"modal standard", {modal, {"click:trigger:standardModal"}, "standardModal", "modalSave", ""}},
      {"modal full width", {modal, {"click:trigger:fullWidthModal"}, "fullWidthModal", "modalSave", ""}},
      {"modal large", {modal, {"click:trigger:largeModal"}, "largeModal", "modalHeadingClose", ""}},
      {"modal scrollable", {modal, {"click:trigger:scrollableModal"}, "scrollableModal", "modalSave", ""}},
      {"modal sign up", {modal, {"click:trigger:signUpModal"}, "signUpModal", "signUpFree", "stays"}},
      {"modal log in", {modal, {"click:trigger:loginModal"}, "loginModal", "signIn", "stays"}},
      {"modal success", {modal, {"click:trigger:successModal"}, "successModal", "modalContinue", ""}},
      {"modal bottom", {modal, {"click:trigger:bottomModal"}, "bottomModal", "modalSave", ""}},
      {"modal right", {modal, {"click:trigger:rightModal"}, "rightModal", "modalSave", ""}},
      {"modal static", {modal, {"click:trigger:staticModal"}, "staticModal", "modalSave", ""}},
      {"modal coloured heading", {modal, {"click:trigger:primaryHeading"}, "primaryHeading", "modalSave", ""}},
      {"modal filled", {modal, {"click:trigger:primaryFill"}, "primaryFill", "modalSave", ""}},
  };
  // A business member's: last, so that the demo user signs in once a width.
  cases.append({"role", {"/business/roles", {"click:editRole:*"}, "roleDialog", "roleDialogSave", "* /api/", "", false, true}});
  cases.append({"user", {"/business/users", {"click:editUser:*", "type:userPasswordField=secret12"}, "userDialog", "userDialogSave", "* /api/", "", false, true}});
  return cases;
}

/// The signed-in window the table's rows share: the development gateway's
/// world, the demo user signed in, the dashboard shown.
struct DialogTableWorld {
  TestEnvironment env;
  FakeGateway server;
  DevGateway gateway{server, 3600};
  std::unique_ptr<ViewHarness> view;
  int width = 0;
  /// A business member is signed in, not the demo user.
  bool business = false;
};

/// Signs in as the demo user, or as the owner in the first business he may
/// act for.
bool dialogTableSignIn(bool business) {
  if (!business) return awaitTask(AuthService::loginUser({{"email", "demo@norvia.ai"}, {"password", "demo1234"}})).success;
  if (!awaitTask(AuthService::loginUser({{"email", "owner@norvia.ai"}, {"password", "demo1234"}})).success) return false;
  const std::optional<LoginResponse> accounts = awaitTask(AuthService::fetchLoginAccounts());
  if (!accounts || accounts->businessOptions.isEmpty()) return false;
  return awaitTask(AuthService::loginUser2(accounts->userId, accounts->businessOptions.first().businessUserRoleId)).success;
}

QQuickItem* dialogTableScroller(QQuickItem* item) {
  for (QQuickItem* at = item != nullptr ? item->parentItem() : nullptr; at != nullptr; at = at->parentItem()) {
    if (at->inherits("QQuickFlickable") && at->property("contentHeight").toReal() > at->height() + 0.5) return at;
  }
  return nullptr;
}

/// Turns the mouse wheel by some notches (down when negative) over the middle
/// of a scrolling view, as a wheel mouse does: whole notches of 120, no pixel
/// delta, no scroll phase, sent to the window where the pointer is, so that
/// whatever lies over the view (the message layer, a field of the dialog)
/// takes it or lets it through as for a user. The view measures a wheel's
/// speed from the time of the last event it saw, so the wheel's time follows
/// the clicks' on the clock QTest gives them (one stamped 0 is timed by
/// another clock, seems to come before that click, and is dropped).
void dialogTableWheel(QQuickItem* view, int notches) {
  const QPointF at = view->mapToScene(QPointF(view->width() / 2, view->height() / 2));
  QQuickWindow* window = view->window();
  QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized);
  QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
  wheel.setTimestamp(QTest::lastMouseTimestamp);
  QCoreApplication::sendEvent(window, &wheel);
}

bool dialogTableInPopup(const QQuickItem* item) {
  for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
    if (at->inherits("QQuickPopupItem")) return true;
  }
  return false;
}

/// Where a click lands on the bottom row of the pixels an item draws: a kit
/// button's face stands in the middle of a taller tap target, a toolkit
/// button's background inside its insets.
QPoint dialogTableFoot(const QQuickItem* item) {
  qreal bottom = item->height();
  const QVariant face = item->property("_visualHeight");
  if (face.isValid()) bottom = (item->height() + face.toReal()) / 2;
  const QVariant inset = item->property("bottomInset");
  if (inset.isValid()) bottom -= inset.toReal();
  const QPointF foot = item->mapToScene(QPointF(item->width() / 2, bottom));
  return QPoint(qRound(foot.x()), int(std::ceil(foot.y())) - 1);
}

/// A double click at a point, as a hand gives one: two clicks a tenth of a
/// second apart by the events' clock (QTest spaces its clicks so that they
/// never make one).
void dialogTableDoubleClick(QQuickWindow* window, QPoint at) {
  QTest::mouseClick(window, Qt::LeftButton, {}, at);
  QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 100;
  QTest::mouseClick(window, Qt::LeftButton, {}, at);
}

/// A triple click at a point: three clicks a tenth of a second apart by the
/// events' clock.
void dialogTableTripleClick(QQuickWindow* window, QPoint at) {
  dialogTableDoubleClick(window, at);
  QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 100;
  QTest::mouseClick(window, Qt::LeftButton, {}, at);
}

/// A key pressed and let go on the control with the focus, at a time of the
/// events' clock of its own (key events are stamped by a clock QTest does
/// not let a test set).
void dialogTableKey(ViewHarness* view, Qt::Key key, ulong at) {
  view->sendKey(QEvent::KeyPress, key, at);
  view->sendKey(QEvent::KeyRelease, key, at + 20);
}

/// The time of the first of two keys pressed as a hand presses them twice:
/// long before any key QTest presses, so the two make a pair of their own.
ulong dialogTableKeyTime() {
  static ulong at = 1;
  at += 2000;
  return at;
}

/// The text a field of the kit shows ("xField" shows "xText"); empty for
/// another control.
QString dialogTableShownValue(const ViewHarness* view, const QString& control) {
  if (!control.endsWith(QLatin1String("Field"))) return QString();
  return textOf(view->find(control.chopped(5) + QStringLiteral("Text")));
}

/// Scrolls every view around a page's item (a table scrolled sideways, the
/// page) so that the item shows.
void dialogTableReveal(QQuickItem* item) {
  for (QQuickItem* at = item->parentItem(); at != nullptr; at = at->parentItem()) {
    if (!at->inherits("QQuickFlickable")) continue;
    auto* content = at->property("contentItem").value<QQuickItem*>();
    const QRectF box = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
    const auto place = [at](const char* position, const char* origin, const char* size, qreal view, qreal from,
                            qreal to) {
      qreal value = at->property(position).toReal();
      if (to + 16 > value + view) value = to + 16 - view;
      if (from - 16 < value) value = from - 16;
      const qreal lowest = at->property(origin).toReal();
      const qreal highest = lowest + std::max(0.0, at->property(size).toReal() - view);
      at->setProperty(position, std::clamp(value, lowest, highest));
    };
    place("contentY", "originY", "contentHeight", at->height(), box.top(), box.bottom());
    place("contentX", "originX", "contentWidth", at->width(), box.left(), box.right());
  }
}

/// What the open pop-up of this name shows; none when none is open.
QQuickItem* dialogTableContent(const ViewHarness* view, const QString& dialog) {
  for (QObject* popup : view->popups(dialog)) {
    if (!popup->property("visible").toBool()) continue;
    // The pop-up's item: its content, header and footer.
    auto* content = popup->property("contentItem").value<QQuickItem*>();
    return content != nullptr ? content->parentItem() : nullptr;
  }
  return nullptr;
}

/// Whether an item takes what is typed: an editable text.
bool dialogTableTakesText(const QQuickItem* item) {
  return (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) && !item->property("readOnly").toBool();
}

/// Whether a Tab stop is a field: a text that takes typing, or the box of a
/// kit's drop-down, date or time field (which hold a FieldMount).
bool dialogTableIsField(const QQuickItem* item) {
  if (dialogTableTakesText(item)) return true;
  int levels = 0;
  for (const QQuickItem* at = item; at != nullptr && levels < 3; at = at->parentItem(), ++levels) {
    for (const QObject* child : at->children()) {
      if (child->inherits("FieldMount")) return true;
    }
  }
  return false;
}

/// The shown Tab stops of a pop-up's content, in the order Tab visits them
/// from its start.
QList<QQuickItem*> dialogTableStops(QQuickItem* content) {
  QList<QQuickItem*> stops;
  QQuickItem* at = content;
  for (int step = 0; step < 2000; ++step) {
    at = at->nextItemInFocusChain(true);
    if (at == nullptr || stops.contains(at)) break;
    if (content->isAncestorOf(at) && at->activeFocusOnTab() && shown(at)) stops << at;
  }
  return stops;
}

/// The control a dialog of the table gives the keys as it shows: a picker's
/// calendar or hours, else its first field, else its first control (its
/// title row's close glyph last of all).
QQuickItem* dialogTableFirstField(const ViewHarness* view, const QString& dialog) {
  QQuickItem* content = dialogTableContent(view, dialog);
  if (content == nullptr) return nullptr;
  for (const char* part : {"Grid", "Hours"}) {
    const QString name = dialog + QLatin1String(part);
    if (QQuickItem* found = ViewHarness::firstItem(content, [&name](QQuickItem* each) { return each->objectName() == name; }))
      return found;
  }
  // What it shows (its content item), then its header and footer.
  QList<QQuickItem*> stops;
  for (QObject* popup : view->popups(dialog)) {
    if (auto* shows = popup->property("contentItem").value<QQuickItem*>(); shows != nullptr && shows->parentItem() == content)
      stops = dialogTableStops(shows);
  }
  for (QQuickItem* stop : dialogTableStops(content)) {
    if (!stops.contains(stop)) stops << stop;
  }
  for (QQuickItem* stop : stops) {
    if (dialogTableIsField(stop)) return stop;
  }
  for (QQuickItem* stop : stops) {
    if (stop->objectName() != dialog + QStringLiteral("Close")) return stop;
  }
  return stops.value(0);
}

/// Whether a control with the focus shows it: its ring or caret
/// (ViewHarness::showsFocus), or a mark 2 wide in the focus colour that it
/// draws round itself or round what the keys act on inside it (a list's
/// current entry, a grid's slot).
bool dialogTableMarksFocus(QQuickItem* stop) {
  if (ViewHarness::showsFocus(stop)) return true;
  const QColor focus = ThemeBridge::instance()->focusColor();
  const auto marks = [&focus](const QQuickItem* each) {
    if (!each->isVisible()) return false;
    if (QByteArray(each->metaObject()->className()).startsWith("FocusRing_QMLTYPE")) return true;
    const auto* border = each->inherits("QQuickRectangle") ? each->property("border").value<QObject*>() : nullptr;
    return border != nullptr && border->property("width").toReal() >= 2 && border->property("color").value<QColor>() == focus;
  };
  if (stop->parentItem() != nullptr && marks(stop->parentItem())) return true;
  return ViewHarness::firstItem(stop, [&marks](QQuickItem* each) { return marks(each); }) != nullptr;
}

/// An item's name for a message: its own or its nearest named parent's.
QString dialogTableNameOf(const QQuickItem* item) {
  if (item == nullptr) return QStringLiteral("nothing");
  for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
    if (!at->objectName().isEmpty()) return at->objectName();
  }
  return QString::fromLatin1(item->metaObject()->className());
}

}  // namespace

Q_DECLARE_METATYPE(DialogTableCase)

class TestViewDialogs : public QObject {
  Q_OBJECT

 public slots:
  /// A web page the application opens (a service request's subscription
  /// link), or a file it hands to the system (an exported text).
  void openUrl(const QUrl& url) { m_opened.append(url); }

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void lastActionInSightAndTakenOnce_data();
  void lastActionInSightAndTakenOnce();
  void takesTheKeysAsItShows_data();
  void takesTheKeysAsItShows();
  void everyTabStopOfEveryPageShowsItsRing();
  void backAndGoToOverADialog();
  void focusGoesBackWhereItWas();
  void clickedOpenerKeepsFocusAndPlace();
  void strayEnterAnswersNo();
  void reopenedWhileItsSaveIsOut();
  void failureAfterTheDialogWasDismissed();
  void refreshGlyphReadsTheList_data();
  void refreshGlyphReadsTheList();
  void edgesOfScrollingPartsTakeClicks_data();
  void edgesOfScrollingPartsTakeClicks();
  void tabLeavesEveryTextArea_data();
  void tabLeavesEveryTextArea();
  void goToShowsTheHeadingAtTheTop_data();
  void goToShowsTheHeadingAtTheTop();

 private:
  [[nodiscard]] QQuickItem* find(const QString& name) const;
  bool openWorld(int width, int height);
  bool run(const QString& step);
  /// Opens a route as the demo user, by the navigator, and waits for it.
  bool showRoute(const QString& route);
  /// Opens "Go to" (Ctrl+L) and types into it.
  bool typeInGoTo(const QString& text);
  /// Closes whatever is open over the page, by Escape.
  void closeEverything();
  /// A dialog just opened, a word typed at once: where it landed, and
  /// where the focus is, held against the dialog's first field; empty
  /// when they agree.
  [[nodiscard]] QString firstFieldFault(const QString& dialog, const QString& word);

  std::unique_ptr<DialogTableWorld> m_world;
  QTemporaryDir m_files;
  std::unique_ptr<ScriptedFilePicker> m_picker;
  QList<QUrl> m_opened;
};

void TestViewDialogs::initTestCase() {
  QVERIFY(m_files.isValid());
  QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
  QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
}

void TestViewDialogs::cleanupTestCase() {
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  m_picker.reset();
  if (m_world && m_world->view) {
    const QStringList messages = ViewHarness::messages();
    ViewHarness::clearMessages();
    m_world->view.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
  }
  m_world.reset();
}

bool TestViewDialogs::openWorld(int width, int height) {
  if (m_world && m_world->view) {
    if (m_world->width != width) {
      m_world->view->resize(width, height);
      m_world->width = width;
    }
    return true;
  }
  m_world = std::make_unique<DialogTableWorld>();
  m_world->env.initStorage();
  startDevGateway(m_world->gateway);
  AppConstant::setApiBaseUrl(m_world->server.apiBaseUrl());
  if (!dialogTableSignIn(false)) return false;
  m_world->view = std::make_unique<ViewHarness>();
  if (!m_world->view->start(width, height)) return false;
  m_world->width = width;
  NavigationService::instance()->offAllNamed(QStringLiteral("/dashboard"));
  if (!QTest::qWaitFor([] { return NavigationService::instance()->currentPath() == QStringLiteral("/dashboard"); }))
    return false;
  m_picker = std::make_unique<ScriptedFilePicker>();
  return m_world->view->waitForFrame();
}

QQuickItem* TestViewDialogs::find(const QString& name) const {
  ViewHarness* view = m_world->view.get();
  if (!name.endsWith(QLatin1Char('*'))) return view->find(name);
  const QString prefix = name.chopped(1);
  return ViewHarness::firstItem(view->window()->contentItem(), [&prefix](QQuickItem* item) {
    return item->objectName().startsWith(prefix) && shown(item);
  });
}

bool TestViewDialogs::run(const QString& step) {
  ViewHarness* view = m_world->view.get();
  const qsizetype colon = step.indexOf(QLatin1Char(':'));
  const QString verb = step.left(colon);
  const QString rest = step.mid(colon + 1);
  const QString name = rest.section(QLatin1Char('='), 0, 0);
  const QString value = rest.section(QLatin1Char('='), 1);
  if (verb == QLatin1String("pick")) {
    const QString path = m_files.filePath(rest);
    if (rest.endsWith(QLatin1String(".png"))) {
      QImage picture(8, 8, QImage::Format_RGB32);
      picture.fill(Qt::darkGreen);
      if (!picture.save(path)) return false;
    } else {
      QFile file(path);
      if (!file.open(QIODevice::WriteOnly)) return false;
      file.write("a,b\n1,2\n");
      file.close();
    }
    m_picker->pickNext(path);
    return true;
  }
  if (verb == QLatin1String("escape")) {
    view->pressKey(Qt::Key_Escape);
    return QTest::qWaitFor([view, &rest] { return view->popupGone(rest); }, 5000);
  }
  // A drop-down is opened by its box.
  const QString target = verb == QLatin1String("choose") ? name + QStringLiteral("Field") : name;
  QQuickItem* item = nullptr;
  if (!QTest::qWaitFor([&] { return shown(item = find(target)); }, 5000)) {
    qWarning("no %s to %s", qPrintable(target), qPrintable(verb));
    return false;
  }
  if (dialogTableInPopup(item)) {
    // Tab brings it into sight, as the dialog scrolls to the focus (a pager
    // that slides to its next page, once it has slid).
    if (!view->tabTo(item->objectName()) || !QTest::qWaitFor([item] { return inSight(item); }, 2000)) {
      qWarning("%s cannot be scrolled into sight", qPrintable(target));
      return false;
    }
  } else {
    dialogTableReveal(item);
    (void)view->waitForFrame();
  }
  if (verb == QLatin1String("click")) return view->click(item);
  // A double or triple click on a control that opens a pop-up, or a key
  // pressed twice on it: the first opens it, the others reach nothing it
  // shows (a day, an entry, its action), nor close it; nothing is sent.
  const auto pressesOpen = [&](const QString& popup, const std::function<void()>& presses) {
    const QString before = dialogTableShownValue(view, target);
    if (!QTest::qWaitFor([item] { return item->isEnabled(); }, 5000) || !view->waitForFrame()) return false;
    const qsizetype sentBefore = m_world->server.requests().size();
    presses();
    if (!view->waitForPopup(popup) || !view->waitForFrame()) {
      qWarning("%s on %s leaves %s closed", qPrintable(verb), qPrintable(target), qPrintable(popup));
      return false;
    }
    const QStringList said = view->popupComplaints(popup);
    QStringList sent;
    for (const RecordedRequest& request : m_world->server.requests().mid(sentBefore)) {
      if (request.method != QLatin1String("GET")) sent << request.method + QLatin1Char(' ') + request.path;
    }
    if (!view->popupOpen(popup) || dialogTableShownValue(view, target) != before || !said.isEmpty() || !sent.isEmpty()) {
      qWarning("%s on %s reached into %s: %s", qPrintable(verb), qPrintable(target), qPrintable(popup),
               qPrintable((said + sent).join(QStringLiteral("; "))));
      return false;
    }
    return true;
  };
  const QPoint middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  const auto doubleClickOpens = [&](const QString& popup) {
    return pressesOpen(popup, [&] { dialogTableDoubleClick(view->window(), middle); });
  };
  if (verb == QLatin1String("dclick")) return doubleClickOpens(value);
  if (verb == QLatin1String("tclick")) {
    if (value.isEmpty()) {
      if (!view->waitForFrame()) return false;
      dialogTableTripleClick(view->window(), middle);
      return true;
    }
    return pressesOpen(value, [&] { dialogTableTripleClick(view->window(), middle); });
  }
  if (verb == QLatin1String("dkey")) {
    const Qt::Key key = static_cast<Qt::Key>(QKeySequence::fromString(value.section(QLatin1Char('>'), 0, 0))[0].key());
    const QString popup = value.section(QLatin1Char('>'), 1);
    if (!view->tabTo(item->objectName())) return false;
    // The second key 80 ms after the first by the events' clock, handled
    // once the window has shown what the first did (a slow machine works
    // through its queue so): it meets what the first opened, open.
    const auto twice = [&] {
      const ulong at = dialogTableKeyTime();
      dialogTableKey(view, key, at);
      if (!popup.isEmpty()) (void)view->waitForPopup(popup);
      (void)view->waitForFrame();
      dialogTableKey(view, key, at + 80);
    };
    if (popup.isEmpty()) {
      twice();
      return true;
    }
    return pressesOpen(popup, twice);
  }
  if (verb == QLatin1String("key")) {
    if (!view->tabTo(item->objectName())) return false;
    view->pressKey(static_cast<Qt::Key>(QKeySequence::fromString(value)[0].key()));
    return true;
  }
  if (verb == QLatin1String("type")) {
    if (!view->click(item) || !item->hasActiveFocus()) return false;
    view->typeText(value);
    return true;
  }
  if (verb == QLatin1String("choose")) {
    if (!doubleClickOpens(name + QStringLiteral("Popup"))) return false;
    const QString choice = name + QStringLiteral("Choice:") + value;
    QQuickItem* entry = nullptr;
    if (!QTest::qWaitFor([&] { return shown(entry = find(choice)); }, 5000)) {
      qWarning("no %s", qPrintable(choice));
      return false;
    }
    // The list is laid out before the choice is taken, and closes with it.
    (void)view->waitForFrame();
    if (!view->click(entry)) return false;
    return QTest::qWaitFor([&] { return !shown(find(choice)); }, 5000);
  }
  return false;
}

void TestViewDialogs::lastActionInSightAndTakenOnce_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<DialogTableCase>("dialog");
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{390, 844}}) {
    for (const auto& [name, dialog] : dialogTableCases()) {
      QTest::addRow("%d: %s", width, qPrintable(name)) << width << height << dialog;
    }
  }
}

void TestViewDialogs::lastActionInSightAndTakenOnce() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(DialogTableCase, dialog);
  if (tablesRunElsewhere()) QSKIP("run by a test of its own");
  if (!tableWidthChosen(width)) QSKIP("another width's test");
  QVERIFY(openWorld(width, height));
  ViewHarness* view = m_world->view.get();
  if (m_world->business != dialog.business) {
    QVERIFY(dialogTableSignIn(dialog.business));
    m_world->business = dialog.business;
  }
  NavigationService::instance()->toTopLevel(dialog.route);
  QTRY_COMPARE(NavigationService::instance()->currentPath(), dialog.route.section(QLatin1Char('?'), 0, 0));
  QVERIFY(view->waitForFrame());

  for (QString step : dialog.steps) {
    step.replace(QStringLiteral("{w}"), QString::number(width));  // a name of its own at each size
    QVERIFY2(run(step), qPrintable(step));
  }
  if (!dialog.dialog.isEmpty()) QVERIFY(view->waitForPopup(dialog.dialog));
  QQuickItem* last = nullptr;
  QTRY_VERIFY(shown(last = find(dialog.last)));
  if (dialog.dialog.isEmpty()) {
    dialogTableReveal(last);
  } else if (QQuickItem* scroller = dialogTableScroller(last)) {
    // Taller than the window: the wheel over the body brings the last action
    // into sight, and takes the body back to its top.
    const auto wheel = [scroller](int notches) {
      const qreal before = scroller->property("contentY").toReal();
      dialogTableWheel(scroller, notches);
      return QTest::qWaitFor([scroller, before] {
        return !scroller->property("moving").toBool() && scroller->property("contentY").toReal() != before;
      });
    };
    for (int notch = 0; notch < 30 && !inSight(last); ++notch) QVERIFY2(wheel(-1), "the wheel does not scroll the dialog");
    QVERIFY2(inSight(last), "the wheel does not bring the last action into sight");
    while (scroller->property("contentY").toReal() > scroller->property("originY").toReal() + 0.5) QVERIFY(wheel(1));
  }
  if (!dialog.dialog.isEmpty()) {
    // Tab to it: the dialog scrolls its body to the focus.
    QVERIFY2(view->tabTo(dialog.last), "the last action cannot be reached by Tab");
  }
  QVERIFY(view->waitForFrame());
  QVERIFY2(inSight(last), "the last action is cut");

  const QString method = dialog.request.section(QLatin1Char(' '), 0, 0);
  const QString path = dialog.request.section(QLatin1Char(' '), 1);
  const auto sent = [this, &method, &path] {
    int count = 0;
    for (const RecordedRequest& request : m_world->server.requests()) {
      const bool methodMatches = method == QLatin1String("*") ? request.method != QLatin1String("GET") : request.method == method;
      if (methodMatches && request.path.startsWith(path)) ++count;
    }
    return count;
  };
  const auto changes = [this] {
    int count = 0;
    for (const RecordedRequest& request : m_world->server.requests()) count += request.method != QLatin1String("GET");
    return count;
  };
  // The pages on the stack, and what is open over the page.
  const auto pagesOpen = [] { return NavigationService::instance()->depth(); };
  const auto popupsOpen = [] { return PopupRegister::instance()->count(); };
  const int pages = pagesOpen();
  m_world->server.clearRequests();
  m_opened.clear();
  // On the bottom row of what it draws: no scroll bar of the dialog lies
  // over it.
  QTRY_VERIFY(last->isEnabled());
  QVERIFY(view->waitForFrame());
  const QPoint at = dialogTableFoot(last);
  // Pressed by a key: the action has the focus, reached by Tab.
  const Qt::Key key = dialog.press == QLatin1String("Return") ? Qt::Key_Return
                      : dialog.press == QLatin1String("Space") ? Qt::Key_Space
                                                               : Qt::Key_unknown;
  const ulong keyAt = dialogTableKeyTime();
  if (key != Qt::Key_unknown) {
    if (dialog.dialog.isEmpty()) QVERIFY2(view->tabTo(dialog.last), "the action cannot be reached by Tab");
    dialogTableKey(view, key, keyAt);
  } else {
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, at);
  }
  if (dialog.request == QLatin1String("stays")) {
    // A sample button that does nothing: the dialog stays; Escape closes it.
    QVERIFY(view->waitForFrame());
    QVERIFY(view->popupOpen(dialog.dialog));
    QCOMPARE(changes(), 0);
    view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(view->popupGone(dialog.dialog));
    return;
  }
  // What is open after the click (what the action opens, the dialog a picker
  // came from) closes by Escape.
  const auto closeAfter = [view, &dialog] {
    if (dialog.after.isEmpty()) return true;
    if (!view->waitForPopup(dialog.after)) return false;
    view->pressKey(Qt::Key_Escape);
    return QTest::qWaitFor([view, &dialog] { return view->popupGone(dialog.after); }, 10000);
  };
  const auto resizeAfter = [view, &dialog, width, height] {
    if (!dialog.resizedAfter) return true;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool wide = width > 390;
    view->resize(wide ? 390 : 1280, wide ? 844 : 720);
    view->resize(width, height);
    return view->waitForFrame();
  };
  if (dialog.request.isEmpty()) {
    if (!dialog.dialog.isEmpty()) QTRY_VERIFY(view->popupGone(dialog.dialog));
    QVERIFY2(closeAfter(), qPrintable(dialog.after));
    QTRY_COMPARE(popupsOpen(), 0);
    QCOMPARE(pagesOpen(), pages);
    QCOMPARE(changes(), 0);
    QVERIFY(resizeAfter());
    return;
  }
  const auto why = [this, &dialog] {
    const QQuickItem* focused = m_world->view->window()->activeFocusItem();
    return textOf(find(dialog.dialog + QStringLiteral("ErrorLine"))) + QStringLiteral(" (focus: ") +
           (focused != nullptr ? focused->objectName() : QString()) + QLatin1Char(')');
  };
  QVERIFY2(QTest::qWaitFor([&] { return sent() >= 1; }, 5000), qPrintable(why()));
  // What the action opens may be there before the second click: an answer
  // can come at once.
  if (!dialog.after.isEmpty()) QVERIFY(view->waitForPopup(dialog.after));
  // A page's own action: its answer is in, and shown, before the second click.
  if (!dialog.busy.isEmpty()) QTRY_VERIFY(!shown(find(dialog.busy)));
  QVERIFY(view->waitForFrame());
  const auto said = [this] {
    return textOf(find(QStringLiteral("snackBarText"))) + textOf(find(QStringLiteral("titledSnackBarText"))) +
           textOf(find(QStringLiteral("bottomTitledSnackBarText")));
  };
  const QString saidFirst = said();
  // The second click of a double click, where the first one landed, a tenth
  // of a second after it by the events' clock (QTest spaces its clicks so
  // that they never make one), and a third as far behind it; or the key
  // again, 80 ms after the first.
  if (key != Qt::Key_unknown) {
    dialogTableKey(view, key, keyAt + 80);
  } else {
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 100;
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, at);
    if (dialog.press == QLatin1String("triple")) {
      QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 100;
      QTest::mouseClick(view->window(), Qt::LeftButton, {}, at);
    }
  }
  ViewHarness::settle(50);
  if (!dialog.dialog.isEmpty()) QTRY_VERIFY_WITH_TIMEOUT(view->popupGone(dialog.dialog), 10000);
  QVERIFY(view->waitForFrame());
  // What the first click showed stays (no complaint of the second over it).
  if (!dialog.busy.isEmpty()) QCOMPARE(said(), saidFirst);
  QCOMPARE(sent(), 1);
  QCOMPARE(changes(), 1);
  // Nothing opened under the second click but what the action opens: no
  // other dialog or page, no file handed to the system.
  QTRY_COMPARE(popupsOpen(), dialog.after.isEmpty() ? 0 : 1);
  QTRY_COMPARE(pagesOpen(), pages + (dialog.opensPage ? 1 : 0));
  for (const QUrl& url : m_opened) QVERIFY2(!url.isLocalFile(), qPrintable(url.toString()));
  QVERIFY2(closeAfter(), qPrintable(dialog.after));
  QVERIFY(resizeAfter());
}

// Every dialog of the table takes the keys as it shows. Opened by its page's
// own control as the row opens it, then again by the other hand (the keys
// where the row clicks, a click where it uses the keys), a word typed at once
// lands in its first field (a picker's calendar or hours; its first control
// where it has no field), which has the focus with its ring, in sight, the
// dialog's body at its top. In between it is closed by the keys (its own
// Close reached by Tab and pressed by Return, or Escape): it opens afresh,
// never on what closed it.
void TestViewDialogs::takesTheKeysAsItShows_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<DialogTableCase>("dialog");
  // In the smallest window, where a dialog's body scrolls soonest.
  for (const auto& [name, dialog] : dialogTableCases()) {
    if (!dialog.dialog.isEmpty()) QTest::addRow("390: %s", qPrintable(name)) << 390 << 720 << dialog;
  }
}

void TestViewDialogs::takesTheKeysAsItShows() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(DialogTableCase, dialog);
  if (tablesRunElsewhere()) QSKIP("run by a test of its own");
  QVERIFY(openWorld(width, height));
  ViewHarness* view = m_world->view.get();
  if (m_world->business != dialog.business) {
    QVERIFY(dialogTableSignIn(dialog.business));
    m_world->business = dialog.business;
  }
  NavigationService::instance()->toTopLevel(dialog.route);
  QTRY_COMPARE(NavigationService::instance()->currentPath(), dialog.route.section(QLatin1Char('?'), 0, 0));
  QVERIFY(view->waitForFrame());

  QStringList steps = dialog.steps;
  for (QString& step : steps) step.replace(QStringLiteral("{w}"), QString::number(width));
  const auto isOpen = [view, &dialog] { return dialogTableContent(view, dialog.dialog) != nullptr; };
  const auto verbOf = [](const QString& step) { return step.section(QLatin1Char(':'), 0, 0); };
  const auto controlOf = [](const QString& step) {
    return step.section(QLatin1Char(':'), 1, -1).section(QLatin1Char('='), 0, 0);
  };
  // The steps up to the press that opens the dialog.
  int opener = -1;
  for (int i = 0; i < steps.size() && opener < 0; ++i) {
    QVERIFY2(run(steps.at(i)), qPrintable(steps.at(i)));
    const bool presses = QStringList{"click", "key", "dkey", "tclick", "dclick"}.contains(verbOf(steps.at(i)));
    if (QTest::qWaitFor(isOpen, presses ? 1500 : 0)) opener = i;
  }
  QVERIFY2(opener >= 0, "its steps open no dialog");
  const QString firstTime = firstFieldFault(dialog.dialog, QStringLiteral("Standup"));
  QVERIFY2(firstTime.isEmpty(), qPrintable(QStringLiteral("opened by ") + steps.at(opener) + QStringLiteral(": ") + firstTime));
  // Tab round it: every stop shows its ring.
  QStringList unmarked;
  const qsizetype stops = dialogTableStops(dialogTableContent(view, dialog.dialog)).size();
  (void)view->tabTo(QStringLiteral("\n"), int(stops) + 1, &unmarked);
  QVERIFY2(unmarked.isEmpty(), qPrintable(QStringLiteral("Tab stops without a ring: ") + unmarked.join(QStringLiteral(", "))));

  // Closed by the keys: its Close, or the last action where that closes it.
  const auto closeByKeys = [&] {
    QString cancel = dialog.dialog + QStringLiteral("Cancel");
    if (!shown(find(cancel)) && dialog.request.isEmpty()) cancel = dialog.last;
    if (shown(find(cancel)) && view->tabTo(cancel)) {
      dialogTableKey(view, Qt::Key_Space, dialogTableKeyTime());
    } else {
      view->pressKey(Qt::Key_Escape);
    }
    return view->waitForPopupGone(dialog.dialog);
  };
  QVERIFY(closeByKeys());

  // Opened again by the other hand. Its opener gone with what held it (the
  // date picker the clock came from), the steps that showed it come again.
  int from = opener;
  while (from > 0 && !shown(find(controlOf(steps.at(from))))) --from;
  for (int i = from; i < opener; ++i) QVERIFY2(run(steps.at(i)), qPrintable(steps.at(i)));
  const QString verb = verbOf(steps.at(opener));
  // A drop-down's choice: its box opens its list.
  const QString opening = controlOf(steps.at(opener)) + (verb == QLatin1String("choose") ? QStringLiteral("Field") : QString());
  QQuickItem* control = nullptr;
  QTRY_VERIFY(shown(control = find(opening)));
  QVERIFY(view->waitForFrame());
  const bool byKeys = verb != QLatin1String("dkey");
  if (!byKeys) {
    QVERIFY(view->click(control));
  } else {
    if (!control->hasActiveFocus()) QVERIFY2(view->tabTo(control->objectName()), qPrintable(control->objectName()));
    // A grid's key opens it for another slot than the one it was opened for.
    if (verb == QLatin1String("key")) view->pressKey(Qt::Key_Down);
    dialogTableKey(view, Qt::Key_Return, dialogTableKeyTime());
  }
  if (verb == QLatin1String("choose")) {
    // Return opened the list: Down to the choice, and Return takes it.
    const QString name = controlOf(steps.at(opener));
    QVERIFY(view->waitForPopup(name + QStringLiteral("Popup")));
    const QString choice = name + QStringLiteral("Choice:") + steps.at(opener).section(QLatin1Char('='), 1);
    for (int down = 0; down < 50 && !(shown(find(choice)) && find(choice)->property("highlighted").toBool()); ++down)
      view->pressKey(Qt::Key_Down);
    QVERIFY2(find(choice)->property("highlighted").toBool(), qPrintable(choice));
    dialogTableKey(view, Qt::Key_Return, dialogTableKeyTime());
  }
  QTRY_VERIFY2(isOpen(), qPrintable((byKeys ? QStringLiteral("the keys do not open it again, the focus on ")
                                              : QStringLiteral("a click does not open it again, the focus on ")) +
                                     dialogTableNameOf(view->window()->activeFocusItem())));
  const QString again = firstFieldFault(dialog.dialog, QStringLiteral("Review"));
  QVERIFY2(again.isEmpty(), qPrintable(QStringLiteral("opened again by ") + (byKeys ? QStringLiteral("the keys: ") : QStringLiteral("a click: ")) + again));
  QVERIFY(closeByKeys());
  closeEverything();
}

// Every Tab stop of every page shows where the focus is when it has it (its
// ring, a field's focused outline or caret), signed in as the page's user
// (a business member for the business pages), in the default window: each
// stop shown is given the focus as Tab gives it. (The dialogs' stops are
// walked by their table above.)
void TestViewDialogs::everyTabStopOfEveryPageShowsItsRing() {
  QVERIFY(openWorld(1280, 720));
  ViewHarness* view = m_world->view.get();
  QStringList unmarked;
  for (const RouteEntry& entry : NavigationService::table()) {
    // Pages whose route names a record, and the sign-in pages, are left to
    // their own tests.
    if (!entry.guarded || entry.path.contains(QLatin1Char(':'))) continue;
    if (m_world->business != entry.businessOnly) {
      QVERIFY(dialogTableSignIn(entry.businessOnly));
      m_world->business = entry.businessOnly;
    }
    NavigationService::instance()->toTopLevel(entry.path);
    if (!QTest::qWaitFor([&entry] { return NavigationService::instance()->currentPath() == entry.path; })) continue;
    QVERIFY(view->waitForFrame());
    QList<QPointer<QQuickItem>> stops;
    (void)ViewHarness::firstItem(view->currentPage(), [&stops](QQuickItem* each) {
      if (each->activeFocusOnTab() && shown(each) && each->isEnabled()) stops << each;
      return false;
    });
    for (const QPointer<QQuickItem>& stop : std::as_const(stops)) {
      if (stop == nullptr || !shown(stop)) continue;
      stop->forceActiveFocus(Qt::TabFocusReason);
      if (stop->hasActiveFocus() && !dialogTableMarksFocus(stop))
        unmarked << entry.path + QStringLiteral(": ") + dialogTableNameOf(stop) + QLatin1Char(' ') + QString::fromLatin1(stop->metaObject()->className());
    }
    closeEverything();
  }
  QVERIFY2(unmarked.isEmpty(), qPrintable(QString::number(unmarked.size()) + QStringLiteral(" Tab stops without a ring:\n") + unmarked.join(QLatin1Char('\n'))));
}

QString TestViewDialogs::firstFieldFault(const QString& dialog, const QString& word) {
  ViewHarness* view = m_world->view.get();
  // At once: before the dialog has been drawn.
  view->typeText(word);
  if (!view->waitForFrame()) return QStringLiteral("the window does not come to rest");
  QQuickItem* first = dialogTableFirstField(view, dialog);
  if (first == nullptr) return QStringLiteral("it is not open, or has no control");
  QQuickItem* focused = view->window()->activeFocusItem();
  const QString where = QStringLiteral(" (the focus on %1, the first field %2)").arg(dialogTableNameOf(focused), dialogTableNameOf(first));
  // A drop-down opens its list on a letter, filtered by what is typed.
  QQuickItem* filter = first->objectName().endsWith(QLatin1String("Field")) ? find(first->objectName().chopped(5) + QStringLiteral("Filter")) : nullptr;
  if (shown(filter)) {
    if (textOf(filter) != word) return QStringLiteral("its drop-down's filter reads \"%1\"").arg(textOf(filter)) + where;
    view->pressKey(Qt::Key_Escape);
    if (!QTest::qWaitFor([filter] { return !shown(filter); }) || !view->waitForFrame()) return QStringLiteral("its drop-down stays open");
    focused = view->window()->activeFocusItem();
  } else if (dialogTableTakesText(first) && !textOf(first).contains(word)) {
    return QStringLiteral("what was typed is not in its first field") + where;
  }
  if (focused != first) return QStringLiteral("the focus is not on its first field") + where;
  if (!ViewHarness::showsFocus(first)) return QStringLiteral("its first field shows no ring") + where;
  if (!inSight(first)) return QStringLiteral("its first field is out of sight") + where;
  for (QQuickItem* at = first->parentItem(); at != nullptr; at = at->parentItem()) {
    if (!at->inherits("QQuickFlickable") || at->property("contentHeight").toReal() <= at->height() + 0.5) continue;
    auto* content = at->property("contentItem").value<QQuickItem*>();
    const qreal top = at->property("originY").toReal();
    const qreal bottom = first->mapRectToItem(content, QRectF(0, 0, first->width(), first->height())).bottom() - top;
    // Its body at its top, where the field shows from there.
    if (at->property("contentY").toReal() - top > 0.5 && bottom + 16 <= at->height())
      return QStringLiteral("its body is scrolled %1 down").arg(at->property("contentY").toReal() - top) + where;
  }
  return QString();
}

// Back closes the open dialog and leaves its page; Ctrl+L opens "Go to" over
// it, and what is typed goes there, not into the dialog; the route opens and
// the dialog is gone. Enter on the empty field asks for nothing.
void TestViewDialogs::backAndGoToOverADialog() {
  QVERIFY(openWorld(1280, 720));
  ViewHarness* view = m_world->view.get();
  NavigationService::instance()->toTopLevel(QStringLiteral("/projects"));
  QVERIFY(run(QStringLiteral("click:createProjectButton")));
  QVERIFY(view->waitForPopup(QStringLiteral("projectDialog")));
  view->pressKey(Qt::Key_Left, Qt::AltModifier);
  QTRY_VERIFY(view->popupGone(QStringLiteral("projectDialog")));
  QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/projects"));
  // Back twice: the second, while the dialog still fades out, finds nothing
  // open over the page any more, and the page goes.
  QVERIFY(run(QStringLiteral("click:createProjectButton")));
  QVERIFY(view->waitForPopup(QStringLiteral("projectDialog")));
  view->pressKey(Qt::Key_Left, Qt::AltModifier);
  view->pressKey(Qt::Key_Left, Qt::AltModifier);
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
  QTRY_VERIFY(view->popupGone(QStringLiteral("projectDialog")));
  NavigationService::instance()->toTopLevel(QStringLiteral("/projects"));

  QVERIFY(run(QStringLiteral("click:createProjectButton")));
  QVERIFY(view->waitForPopup(QStringLiteral("projectDialog")));
  m_world->server.clearRequests();
  view->pressKey(Qt::Key_L, Qt::ControlModifier);
  QVERIFY(view->waitForPopup(QStringLiteral("goToRoute")));
  QTRY_VERIFY(find(QStringLiteral("goToField"))->hasActiveFocus());
  view->pressKey(Qt::Key_Return);  // empty: nothing happens
  ViewHarness::settle(100);
  QVERIFY(view->popupOpen(QStringLiteral("goToRoute")));
  QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/projects"));
  view->typeText(QStringLiteral("/weather"));
  view->pressKey(Qt::Key_Return);
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/weather"));
  QTRY_VERIFY(view->popupGone(QStringLiteral("projectDialog")));
  QTRY_VERIFY(view->popupGone(QStringLiteral("goToRoute")));
  QCOMPARE(m_world->server.count("POST", "/api/projects/"), 0);
  QTRY_COMPARE(PopupRegister::instance()->count(), 0);

  // Enter on the empty field from a page: still the same page. A sign-in
  // page typed while signed in opens nothing either.
  view->pressKey(Qt::Key_L, Qt::ControlModifier);
  QVERIFY(view->waitForPopup(QStringLiteral("goToRoute")));
  view->pressKey(Qt::Key_Return);
  ViewHarness::settle(100);
  QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/weather"));
  view->typeText(QStringLiteral("/auth/log_out"));
  QCOMPARE(find(QStringLiteral("goToMatches"))->property("count").toInt(), 0);
  view->pressKey(Qt::Key_Return);
  ViewHarness::settle(100);
  QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/weather"));
  QVERIFY(view->popupOpen(QStringLiteral("goToRoute")));
  view->pressKey(Qt::Key_Left, Qt::AltModifier);  // Back closes the field first
  QTRY_VERIFY(view->popupGone(QStringLiteral("goToRoute")));
  QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/weather"));
}

// The focus goes back to the control that opened a dialog, the drawer or the
// settings panel, with its ring when keys were used; when that control is gone
// (its row deleted), to the row that took its place.
void TestViewDialogs::focusGoesBackWhereItWas() {
  QVERIFY(openWorld(1280, 720));
  ViewHarness* view = m_world->view.get();
  const auto focused = [view] { return view->window()->activeFocusItem(); };
  // A row to delete and one to take its place, whatever the tables before
  // left of the sample world's projects.
  for (int spare = awaitTask(ProjectService::fetchProjects()).size(); spare < 2; ++spare) {
    QVERIFY(awaitTask(ProjectService::addProject({{"name", QStringLiteral("Spare %1").arg(spare)}})).success);
  }
  NavigationService::instance()->toTopLevel(QStringLiteral("/projects"));
  QTRY_VERIFY(shown(find(QStringLiteral("editProject:*"))));
  QVERIFY(view->tabTo(QStringLiteral("createProjectButton")));
  QQuickItem* create = focused();
  view->pressKey(Qt::Key_Return);
  QVERIFY(view->waitForPopup(QStringLiteral("projectDialog")));
  view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(view->popupGone(QStringLiteral("projectDialog")));
  QTRY_COMPARE(focused(), create);

  // Its row deleted, the delete button is gone: the page's first control.
  // The gateway answers slowly (longer than the page takes to lay out new
  // rows): the rows stay hidden behind the page's spinner until it has.
  QQuickItem* remove = find(QStringLiteral("deleteProject:*"));
  const QString removed = remove->objectName();
  QVERIFY(view->tabTo(removed));
  view->pressKey(Qt::Key_Return);
  QVERIFY(view->waitForPopup(QStringLiteral("confirmDialog")));
  QVERIFY(view->tabTo(QStringLiteral("confirmYes")));
  const auto slowAnswer = std::make_shared<FakeGate>();
  m_world->server.hold(QStringLiteral("DELETE"), QStringLiteral("/api/projects/:id/"), slowAnswer);
  view->pressKey(Qt::Key_Return);
  QTRY_VERIFY(view->popupGone(QStringLiteral("confirmDialog")));
  QTRY_COMPARE(slowAnswer->waiting(), 1);
  QTest::qWait(4000);
  slowAnswer->open();
  QTRY_VERIFY(find(removed) == nullptr);
  // The row that took its place: its delete button, with its ring (a key
  // answered the question).
  QTRY_VERIFY(focused() != nullptr && focused()->objectName().startsWith(QStringLiteral("deleteProject:")));
  QVERIFY(ViewHarness::showsFocus(focused()));

  // The settings panel and, at 390, the drawer: each opens with the focus on
  // its first control, and gives it back with a ring.
  const auto inPopup = [view, &focused](const QString& popup) {
    const QList<QObject*> found = view->popups(popup);
    auto* content = found.isEmpty() ? nullptr : found.first()->property("contentItem").value<QQuickItem*>();
    return content != nullptr && focused() != nullptr && content->isAncestorOf(focused()) &&
           focused()->activeFocusOnTab() && ViewHarness::showsFocus(focused());
  };
  QQuickItem* before = focused();
  view->pressKey(Qt::Key_Comma, Qt::ControlModifier);
  QVERIFY(view->waitForPopup(QStringLiteral("themePanel")));
  QTRY_VERIFY(inPopup(QStringLiteral("themePanel")));
  view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(view->popupGone(QStringLiteral("themePanel")));
  QTRY_COMPARE(focused(), before);
  view->resize(390, 844);
  m_world->width = 390;
  QVERIFY(view->tabTo(QStringLiteral("drawerButton")));
  QQuickItem* drawerButton = focused();
  view->pressKey(Qt::Key_Space);
  QVERIFY(view->waitForPopup(QStringLiteral("leftDrawer")));
  QTRY_VERIFY(inPopup(QStringLiteral("leftDrawer")));
  view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(view->popupGone(QStringLiteral("leftDrawer")));
  QTRY_COMPARE(focused(), drawerButton);
  QVERIFY(ViewHarness::showsFocus(drawerButton));
}

// A page scrolled down, a dialog opened by a click on a row's button: closed
// by Escape, by its own button, or answered (a deletion, then an edit saved),
// the page stays where it was and the focus is on the button clicked (no ring:
// it was a click), or on what took its place: the next row's button once the
// row is deleted, the edited record's button once its list is read again.
void TestViewDialogs::clickedOpenerKeepsFocusAndPlace() {
  QVERIFY(openWorld(1280, 720));
  if (m_world->business) {
    QVERIFY(dialogTableSignIn(false));
    m_world->business = false;
  }
  ViewHarness* view = m_world->view.get();
  const auto focused = [view] { return view->window()->activeFocusItem(); };
  NavigationService::instance()->toTopLevel(QStringLiteral("/weather"));
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/weather"));
  QQuickItem* page = view->currentPage();
  QQuickItem* hourly = nullptr;
  QTRY_VERIFY(shown(hourly = find(QStringLiteral("hourlyForecast:*"))));
  QVERIFY(view->waitForFrame());
  // The page scrolled down to the logs, the table sideways to their buttons.
  dialogTableReveal(hourly);
  QVERIFY(view->waitForFrame());
  QVERIFY(inSight(hourly));
  const qreal scrolled = page->property("contentY").toReal();
  QVERIFY(scrolled > 0);
  const auto unmoved = [&] { return qAbs(page->property("contentY").toReal() - scrolled) < 1; };

  for (const QString& close : {QStringLiteral("Escape"), QStringLiteral("hourlyForecastDialogCancel")}) {
    QVERIFY(view->click(hourly));
    QVERIFY(view->waitForPopup(QStringLiteral("hourlyForecastDialog")));
    if (close == QLatin1String("Escape")) {
      view->pressKey(Qt::Key_Escape);
    } else {
      QVERIFY(view->click(close));
    }
    QTRY_VERIFY(view->popupGone(QStringLiteral("hourlyForecastDialog")));
    QTRY_COMPARE(focused(), hourly);
    QVERIFY(view->waitForFrame());
    QVERIFY2(unmoved(), qPrintable(close));
    QVERIFY2(!ViewHarness::showsFocus(hourly), qPrintable(close));
  }
  // A key shows where the focus is.
  view->pressKey(Qt::Key_Shift);
  QTRY_VERIFY(ViewHarness::showsFocus(hourly));

  // Deleted: the next row's delete button takes the focus, the page stays.
  QQuickItem* remove = find(QStringLiteral("deleteLog:*"));
  const QString removed = remove->objectName();
  dialogTableReveal(remove);
  QVERIFY(view->waitForFrame());
  QVERIFY(inSight(remove));
  const qreal deleting = page->property("contentY").toReal();
  QVERIFY(view->click(remove));
  QVERIFY(view->waitForPopup(QStringLiteral("confirmDialog")));
  QVERIFY(view->click(QStringLiteral("confirmYes")));
  QTRY_VERIFY(view->popupGone(QStringLiteral("confirmDialog")));
  QTRY_VERIFY(find(removed) == nullptr);
  const auto focusName = [&focused] { return focused() != nullptr ? focused()->objectName() : QString(); };
  const auto focusSaid = [&focused] {
    QString said;
    for (const QQuickItem* at = focused(); at != nullptr; at = at->parentItem())
      said += QString::fromLatin1(at->metaObject()->className()) + QLatin1Char('/') + at->objectName() + QLatin1Char(' ');
    return said;
  };
  QTRY_VERIFY2(focusName().startsWith(QStringLiteral("deleteLog:")), qPrintable(focusSaid()));
  QVERIFY(view->waitForFrame());
  QCOMPARE(qRound(page->property("contentY").toReal()), qRound(deleting));

  // Edited and saved: the list is read again, its rows made anew, and the
  // focus is on the edited record's button.
  NavigationService::instance()->toTopLevel(QStringLiteral("/projects"));
  QQuickItem* edit = nullptr;
  QTRY_VERIFY(shown(edit = find(QStringLiteral("editProject:*"))));
  const QString edited = edit->objectName();
  const QPointer<QQuickItem> before(edit);
  QVERIFY(view->waitForFrame());
  QVERIFY(view->click(edit));
  QVERIFY(view->waitForPopup(QStringLiteral("projectDialog")));
  m_world->server.clearRequests();
  QVERIFY(view->click(QStringLiteral("projectDialogSave")));
  QVERIFY(view->waitForPopupGone(QStringLiteral("projectDialog")));
  QVERIFY(m_world->server.count("GET", "/api/projects/") >= 1);
  QTRY_VERIFY(before.isNull() && focused() != nullptr && focused()->objectName() == edited);
}

// A fresh confirmation holds the focus on "Cancel": Enter sends no deletion.
void TestViewDialogs::strayEnterAnswersNo() {
  QVERIFY(openWorld(1280, 720));
  ViewHarness* view = m_world->view.get();
  NavigationService::instance()->toTopLevel(QStringLiteral("/processors"));
  QVERIFY(run(QStringLiteral("click:deleteServer:*")));
  QVERIFY(view->waitForPopup(QStringLiteral("confirmDialog")));
  m_world->server.clearRequests();
  view->pressKey(Qt::Key_Return);
  QTRY_VERIFY(view->popupGone(QStringLiteral("confirmDialog")));
  ViewHarness::settle(100);
  QCOMPARE(m_world->server.count("DELETE", QString()), 0);
  for (const RecordedRequest& request : m_world->server.requests()) QCOMPARE(request.method, QStringLiteral("GET"));
}

// Saved, dismissed and opened again while the save is still out: the new form
// takes what the user types; the late answer reloads the list but neither
// closes the new dialog nor empties it.
void TestViewDialogs::reopenedWhileItsSaveIsOut() {
  QVERIFY(openWorld(1280, 720));
  ViewHarness* view = m_world->view.get();
  auto gate = std::make_shared<FakeGate>();
  m_world->server.on("POST", "/api/projects/",
                     FakeResponse::json(201, QJsonObject{{"id", "late"}, {"name", "Fish"}}).heldBy(gate));
  NavigationService::instance()->toTopLevel(QStringLiteral("/projects"));
  QVERIFY(run(QStringLiteral("click:createProjectButton")));
  QVERIFY(view->waitForPopup(QStringLiteral("projectDialog")));
  QVERIFY(view->typeInto(QStringLiteral("projectNameField"), QStringLiteral("Fish")));
  QVERIFY(view->typeInto(QStringLiteral("projectDescriptionField"), QStringLiteral("Counting")));
  QVERIFY(view->click(QStringLiteral("projectDialogSave")));
  QTRY_COMPARE(gate->waiting(), 1);
  view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(view->popupGone(QStringLiteral("projectDialog")));

  QVERIFY(run(QStringLiteral("click:createProjectButton")));
  QVERIFY(view->waitForPopup(QStringLiteral("projectDialog")));
  QVERIFY(find(QStringLiteral("projectNameField"))->isEnabled());
  QVERIFY(view->typeInto(QStringLiteral("projectNameField"), QStringLiteral("Birds")));
  QCOMPARE(textOf(find(QStringLiteral("projectNameField"))), QStringLiteral("Birds"));
  QVERIFY(!shown(find(QStringLiteral("projectDialogSpinner"))));
  m_world->server.clearRequests();
  gate->open();
  QTRY_VERIFY(m_world->server.count("GET", "/api/projects/") >= 1);
  QVERIFY(view->waitForFrame());
  QVERIFY(view->popupOpen(QStringLiteral("projectDialog")));
  QCOMPARE(textOf(find(QStringLiteral("projectNameField"))), QStringLiteral("Birds"));
  view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(view->popupGone(QStringLiteral("projectDialog")));
}

// Saved and dismissed: a refusal that comes afterwards shows on the page, as
// the dialog that would have said it is gone; opened again, the dialog starts
// without it.
void TestViewDialogs::failureAfterTheDialogWasDismissed() {
  QVERIFY(openWorld(1280, 720));
  ViewHarness* view = m_world->view.get();
  auto gate = std::make_shared<FakeGate>();
  m_world->server.on("POST", "/api/projects/",
                     FakeResponse::json(400, QJsonObject{{"name", QJsonArray{"Name already in use."}}}).heldBy(gate));
  NavigationService::instance()->toTopLevel(QStringLiteral("/projects"));
  QVERIFY(run(QStringLiteral("click:createProjectButton")));
  QVERIFY(view->waitForPopup(QStringLiteral("projectDialog")));
  QVERIFY(view->typeInto(QStringLiteral("projectNameField"), QStringLiteral("Fish")));
  QVERIFY(view->typeInto(QStringLiteral("projectDescriptionField"), QStringLiteral("Counting")));
  QVERIFY(view->click(QStringLiteral("projectDialogSave")));
  QTRY_COMPARE(gate->waiting(), 1);
  view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(view->popupGone(QStringLiteral("projectDialog")));
  gate->open();
  QTRY_VERIFY(textOf(find(QStringLiteral("snackBarText"))).contains(QStringLiteral("Name already in use.")));
  QVERIFY(view->popupGone(QStringLiteral("projectDialog")));

  QVERIFY(run(QStringLiteral("click:createProjectButton")));
  QVERIFY(view->waitForPopup(QStringLiteral("projectDialog")));
  QCOMPARE(textOf(find(QStringLiteral("projectDialogErrorLine"))), QString());
  view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(view->popupGone(QStringLiteral("projectDialog")));
}

void TestViewDialogs::refreshGlyphReadsTheList_data() {
  QTest::addColumn<QString>("route");
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("glyph");
  QTest::addColumn<QString>("read");  // the path of the list's read, as a pattern
  const auto row = [](const char* name, const char* route, QStringList steps, const char* glyph, const char* read) {
    QTest::newRow(name) << QString::fromLatin1(route) << steps << QString::fromLatin1(glyph) << QString::fromLatin1(read);
  };
  row("task applications", "/task/applications", {}, "refreshApplications", "/api/model-hub/task-applications/");
  row("task-application predictions", "/task/applications", {"click:predict:*"}, "refreshPrediction",
      "/api/model-hub/predictions/");
  row("services", "/request-service", {}, "refreshServices", "/api/services/user-mini-requests/");
  row("image categories", "/image-categories", {}, "refreshCategories", "/api/image-categories/");
  row("images", "/images", {}, "refreshGallery", "/api/images/");
  row("generated images", "/generated-images", {}, "refreshGenerated", "/api/images/generated/");
  row("expenses", "/expenses", {}, "refreshExpenses", "/api/personal/expenses/");
  row("outfits", "/outfits", {}, "refreshOutfits", "/api/personal/outfits/");
  row("recipes", "/recipes", {}, "refreshRecipes", "/api/personal/recipes/");
  row("to-do list", "/todolist", {}, "refreshTasks", "/api/personal/tasks/");
  row("datasets", "/data-analytics", {}, "refreshDatasets", "/api/data-studio/datasets/");
  row("models", "/models/text", {}, "refreshModels", "/api/model-hub/models/");
  row("predictions", "/predictions/text", {}, "refreshPredictions", "/api/model-hub/predictions/");
  row("weather", "/weather", {}, "refreshLogs", "/api/weather/logs/");
  row("notifications", "/notifications", {}, "refreshNotifications", "/api/notifications/");
  row("exams", "/exam", {}, "refreshExams", "/api/exam/");
  row("courses", "/courses", {}, "refreshCourses", "/api/courses/");
  row("course topics", "/courses", {"click:courseTopics:*"}, "refreshTopics", "/api/courses/\\d+/topics/");
  row("topic notes", "/courses", {"click:courseTopics:*", "click:topicNotes:*"}, "refreshNotes",
      "/api/courses/topics/\\d+/notes/");
  row("topic exams", "/courses", {"click:courseTopics:*", "click:topicExams:*"}, "refreshExams",
      "/api/courses/topics/\\d+/exams/");
  row("today's notes and exams", "/today-notes-exams", {}, "refreshToday", "/api/courses/notes-exams/today/");
}

// The refresh glyph of every list page, pressed as a user does, reads the
// page's list again.
void TestViewDialogs::refreshGlyphReadsTheList() {
  QFETCH(QString, route);
  QFETCH(QStringList, steps);
  QFETCH(QString, glyph);
  QFETCH(QString, read);
  QVERIFY(openWorld(1280, 720));
  if (m_world->business) {
    QVERIFY(dialogTableSignIn(false));
    m_world->business = false;
  }
  ViewHarness* view = m_world->view.get();
  NavigationService::instance()->toTopLevel(route);
  QTRY_COMPARE(NavigationService::instance()->currentPath(), route);
  for (const QString& step : steps) QVERIFY2(run(step), qPrintable(step));
  QQuickItem* refresh = nullptr;
  QTRY_VERIFY(shown(refresh = view->findInPage(glyph)) && refresh->isEnabled());
  QVERIFY(view->waitForFrame());
  m_world->server.clearRequests();
  QVERIFY(view->click(refresh));
  const auto reads = [this](const QString& pattern) {
    const QRegularExpression wanted(QLatin1Char('^') + pattern + QLatin1Char('$'));
    QStringList paths;
    for (const RecordedRequest& request : m_world->server.requests()) {
      if (request.method == QLatin1String("GET") && wanted.match(request.path).hasMatch()) paths.append(request.path);
    }
    return paths;
  };
  QTRY_VERIFY2(!reads(read).isEmpty(), qPrintable(read + QStringLiteral(" not read; read: ") + reads(".*").join(' ')));
}

bool TestViewDialogs::showRoute(const QString& route) {
  if (!openWorld(1280, 720)) return false;
  if (m_world->business && !dialogTableSignIn(false)) return false;
  m_world->business = false;
  NavigationService::instance()->toTopLevel(route);
  return QTest::qWaitFor([&route] { return NavigationService::instance()->currentPath() == route.section(QLatin1Char('?'), 0, 0); }) &&
         m_world->view->waitForFrame();
}

void TestViewDialogs::closeEverything() {
  for (int open = PopupRegister::instance()->count(); open > 0; open = PopupRegister::instance()->count()) {
    m_world->view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(PopupRegister::instance()->count() < open);
  }
}

bool TestViewDialogs::typeInGoTo(const QString& text) {
  ViewHarness* view = m_world->view.get();
  view->pressKey(Qt::Key_L, Qt::ControlModifier);
  if (!view->waitForPopup(QStringLiteral("goToRoute"))) return false;
  view->typeText(text);
  return view->waitForFrame();
}

void TestViewDialogs::edgesOfScrollingPartsTakeClicks_data() {
  QTest::addColumn<QString>("route");
  QTest::addColumn<QStringList>("steps");  // what shows the part: run()'s steps, or "goto:text"
  QTest::addColumn<QString>("target");     // the field or row clicked
  QTest::addColumn<QStringList>("edges");  // "right", "bottom": 8 px inside that edge
  QTest::addColumn<QString>("reached");    // "focus", "shows:item=text" (a choice made), "route:path"
  QTest::newRow("text area") << "/todolist" << QStringList{"click:addTaskButton"} << "taskDescriptionField"
                             << QStringList{"right", "bottom"} << "focus";
  QTest::newRow("drop-down list") << "/courses" << QStringList{"click:createCourseButton", "click:courseDurationField"}
                                  << "courseDurationChoice:Two weeks" << QStringList{"right"}
                                  << "shows:courseDurationText=Two weeks";
  QTest::newRow("Go to's list") << "/projects" << QStringList{"goto:/proc"} << "goToMatch:/processors"
                                << QStringList{"right"} << "route:/processors";
}

// The kit's scrolling parts that have nothing to scroll leave no bar on
// their edge: a click on the right or the bottom 16 px of a text area, of a
// drop-down's entry or of a "Go to" suggestion reaches it.
void TestViewDialogs::edgesOfScrollingPartsTakeClicks() {
  QFETCH(QString, route);
  QFETCH(QStringList, steps);
  QFETCH(QString, target);
  QFETCH(QStringList, edges);
  QFETCH(QString, reached);
  QVERIFY(showRoute(route));
  ViewHarness* view = m_world->view.get();
  for (const QString& step : steps) {
    if (step.startsWith(QLatin1String("goto:"))) {
      QVERIFY(typeInGoTo(step.mid(5)));
    } else {
      QVERIFY2(run(step), qPrintable(step));
    }
  }
  QQuickItem* item = nullptr;
  QTRY_VERIFY(shown(item = find(target)));
  QVERIFY(view->waitForFrame());
  for (const QString& edge : edges) {
    // The focus elsewhere first (the dialog's first field).
    if (reached == QLatin1String("focus") && item->hasActiveFocus()) QVERIFY(view->tabTo(QStringLiteral("taskTitleField")));
    const QPointF inside = edge == QLatin1String("right") ? QPointF(item->width() - 8, item->height() / 2)
                                                          : QPointF(item->width() / 2, item->height() - 8);
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, item->mapToScene(inside).toPoint());
    if (reached == QLatin1String("focus")) {
      QTRY_VERIFY2(item->hasActiveFocus(), qPrintable(edge));
    } else if (reached.startsWith(QLatin1String("shows:"))) {
      const QString shows = reached.mid(6);
      QTRY_COMPARE(textOf(find(shows.section(QLatin1Char('='), 0, 0))), shows.section(QLatin1Char('='), 1));
    } else {
      QTRY_COMPARE(NavigationService::instance()->currentPath(), reached.mid(6));
    }
  }
  closeEverything();
}

void TestViewDialogs::tabLeavesEveryTextArea_data() {
  QTest::addColumn<QString>("route");
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("area");
  QTest::newRow("a form's text area") << "/todolist" << QStringList{"click:addTaskButton"} << "taskDescriptionField";
  QTest::newRow("the sample text area") << "/forms/basic_element" << QStringList{} << "textArea";
  QTest::newRow("a floating field of lines") << "/forms/basic_element" << QStringList{} << "floatingCommentsField";
  QTest::newRow("the study question") << "/education" << QStringList{"choose:studyTask=General Question"}
                                      << "studyQuestionField";
  QTest::newRow("a task application's input") << "/task/applications" << QStringList{"click:predict:*"} << "*";
  QTest::newRow("the rich-text editor") << "/forms/editor" << QStringList{} << "pageEditorArea";
}

// Tab and Shift+Tab leave every text area of the pages, forward and back,
// and type nothing into it.
void TestViewDialogs::tabLeavesEveryTextArea() {
  QFETCH(QString, route);
  QFETCH(QStringList, steps);
  QFETCH(QString, area);
  QVERIFY(showRoute(route));
  ViewHarness* view = m_world->view.get();
  for (const QString& step : steps) QVERIFY2(run(step), qPrintable(step));
  QQuickItem* field = nullptr;
  if (area == QLatin1String("*")) {
    // The page's first area of several lines.
    QTRY_VERIFY(shown(field = ViewHarness::firstItem(view->currentPage(), [](QQuickItem* each) {
                        return each->inherits("QQuickTextEdit") && each->activeFocusOnTab() && shown(each);
                      })));
  } else {
    QTRY_VERIFY(shown(field = find(area)));
  }
  QVERIFY(view->scrollIntoSight(field));
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    QVERIFY(view->click(field));
    QTRY_VERIFY(field->hasActiveFocus());
    view->typeText(QStringLiteral("ab"));
    const QString typed = field->property("text").toString();
    view->pressKey(key);
    const auto leftIt = [view, field] {
      const QQuickItem* focused = view->window()->activeFocusItem();
      return focused != nullptr && focused != field && !field->isAncestorOf(focused);
    };
    QTRY_VERIFY2(leftIt(), qPrintable(QStringLiteral("%1 stays in %2").arg(QKeySequence(key).toString(), field->objectName())));
    QCOMPARE(field->property("text").toString(), typed);
  }
  closeEverything();
}

void TestViewDialogs::goToShowsTheHeadingAtTheTop_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  QTest::newRow("weather to projects") << "/weather" << "/projects";
  QTest::newRow("profile to links") << "/pages/profile" << "/links";
  QTest::newRow("image categories to camera predictions") << "/image-categories" << "/cameras/predictions";
}

// "Go to" from a page scrolled down, its focus on a control, opens the page
// at its top with the focus and its ring on the heading; the settings panel
// opened over it and closed gives the heading the focus back.
void TestViewDialogs::goToShowsTheHeadingAtTheTop() {
  QFETCH(QString, from);
  QFETCH(QString, to);
  QVERIFY(showRoute(from));
  ViewHarness* view = m_world->view.get();
  // Down the page by the keys.
  for (int press = 0; press < 6; ++press) view->pressKey(Qt::Key_Tab);
  QVERIFY(typeInGoTo(to));
  view->pressKey(Qt::Key_Return);
  QTRY_COMPARE(NavigationService::instance()->currentPath(), to);
  QTRY_VERIFY(view->popupGone(QStringLiteral("goToRoute")));
  QVERIFY(view->waitForFrame());
  QQuickItem* page = view->currentPage();
  QQuickItem* heading = view->findInPage(QStringLiteral("pageTitle"));
  QVERIFY(heading != nullptr);
  const auto focusName = [view] {
    const QQuickItem* focused = view->window()->activeFocusItem();
    return focused != nullptr ? QString::fromLatin1(focused->metaObject()->className()) + QLatin1Char('/') + focused->objectName()
                              : QStringLiteral("nothing");
  };
  QTRY_VERIFY2(view->window()->activeFocusItem() == heading, qPrintable(focusName()));
  QVERIFY(ViewHarness::showsFocus(heading));
  const auto atTop = [page] {
    return page->property("contentY").toReal() <=
           page->property("originY").toReal() - page->property("topMargin").toReal() + 0.5;
  };
  QVERIFY2(atTop(), qPrintable(QString::number(page->property("contentY").toReal())));

  view->pressKey(Qt::Key_Comma, Qt::ControlModifier);
  QVERIFY(view->waitForPopup(QStringLiteral("themePanel")));
  view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(view->popupGone(QStringLiteral("themePanel")));
  QTRY_VERIFY2(view->window()->activeFocusItem() == heading, qPrintable(focusName()));
  QVERIFY(atTop());
}

QTEST_MAIN(TestViewDialogs)
#include "tst_view_dialogs.moc"
