// The data studio's pages in the real root view, against the fake gateway:
// the datasets' and the versions' actions lead their rows, in sight without
// scrolling the tables sideways, on a wide and a phone-wide window; a plot
// made on a version page is shown on the dataset's page after Back, and one
// beyond a file's limit says so; a dataset or version the gateway does not
// have is named by the page's kind.
#include "helpers/services/localizations/translator.h"
#include "route/navigation_service.h"
#include "support/signed_in_view.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {

const QString kDatasets = QStringLiteral("/api/data-studio/datasets/");

QJsonObject versionOfStudio() {
  return {{"id", "v1"}, {"row_count", 8}, {"column_count", 6}, {"version", 1},
          {"schema", QJsonObject{}}, {"created_at", "2026-11-02T09:00:00Z"}};
}

QJsonObject datasetOfStudio() {
  return {{"id", "ds1"}, {"name", "Market sales, November"}, {"source_type", "csv"},
          {"versions", QJsonArray{versionOfStudio()}}, {"created_at", "2026-11-02T09:00:00Z"}};
}

/// The process's resident memory (VmRSS), in bytes.
qint64 studioResidentMemory() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
  }
  return 0;
}

}  // namespace

class TestViewDataStudio : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void actionsLeadTheRows_data();
  void actionsLeadTheRows();
  void plotComesBackWithBack();
  void plotBeyondItsLimitFails();
  void aRecordNotThereIsNamedByItsKind_data();
  void aRecordNotThereIsNamedByItsKind();

 private:
  /// From the datasets by their buttons to version v1's page, as a user goes.
  void openVersionPage();
  /// The plot of the units by region, chosen in the plot dialog and made.
  void makePlot();

  std::unique_ptr<SignedInView> m_app;
  ViewHarness* m_view = nullptr;
};

void TestViewDataStudio::init() {
  m_app = std::make_unique<SignedInView>();
  m_app->gateway().on("GET", kDatasets, FakeResponse::json(200, QJsonArray{datasetOfStudio()}));
  m_app->gateway().on("GET", kDatasets + "ds1/versions/",
                      FakeResponse::json(200, QJsonObject{{"dataset", datasetOfStudio()},
                                                          {"versions", QJsonArray{versionOfStudio()}}}));
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
}

void TestViewDataStudio::cleanup() {
  const QStringList messages = m_app->finish();
  m_app.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewDataStudio::actionsLeadTheRows_data() {
  QTest::addColumn<int>("width");
  QTest::newRow("1280") << 1280;
  QTest::newRow("390") << 390;
}

void TestViewDataStudio::actionsLeadTheRows() {
  QFETCH(int, width);
  // Tall enough for the upload form and the list under it.
  m_view->resize(width, 1400);
  NavigationService::instance()->offAllNamed("/data-analytics");
  QTRY_VERIFY(shown(m_view->findInPage("deleteDataset:ds1")));
  QVERIFY(m_view->waitForFrame());
  QTRY_COMPARE(m_view->findInPage("tableActionHeading")->x(), 24.0);
  QTRY_VERIFY(inSight(m_view->findInPage("viewVersions:ds1")));
  QTRY_VERIFY(inSight(m_view->findInPage("deleteDataset:ds1")));
  // The versions button says so in words, and the delete button stands after it.
  QQuickItem* versions = m_view->findInPage("viewVersions:ds1");
  QCOMPARE(versions->property("text").toString(), Translator::translate("view_versions"));
  QVERIFY(versions->width() > 32);
  QVERIFY(m_view->findInPage("deleteDataset:ds1")->x() >= versions->x() + versions->width());

  QVERIFY(m_view->click(m_view->findInPage("viewVersions:ds1")));
  QTRY_VERIFY(shown(m_view->findInPage("openVersion:v1")));
  QVERIFY(m_view->waitForFrame());
  QTRY_COMPARE(m_view->findInPage("tableActionHeading")->x(), 24.0);
  QTRY_VERIFY(inSight(m_view->findInPage("openVersion:v1")));
}

void TestViewDataStudio::openVersionPage() {
  m_app->gateway().on(
      "GET", kDatasets + "versions/v1/",
      FakeResponse::json(200, QJsonObject{{"version", versionOfStudio()},
                                          {"preview", QJsonObject{{"columns", QJsonArray{"region", "units"}},
                                                                  {"rows", QJsonArray{QJsonObject{{"region", "North"},
                                                                                                  {"units", 3}}}}}}}));
  // Tall enough for the upload form and the list under it.
  m_view->resize(1280, 1400);
  NavigationService::instance()->offAllNamed("/data-analytics");
  QTRY_VERIFY(shown(m_view->findInPage("viewVersions:ds1")));
  QVERIFY(m_view->click(m_view->findInPage("viewVersions:ds1")));
  QTRY_VERIFY(shown(m_view->findInPage("openVersion:v1")));
  QVERIFY(!shown(m_view->findInPage("datasetPlot")));
  QVERIFY(m_view->click(m_view->findInPage("openVersion:v1")));
  QTRY_VERIFY(shown(m_view->findInPage("generatePlot")));
}

void TestViewDataStudio::makePlot() {
  QVERIFY(m_view->click(m_view->findInPage("generatePlot")));
  QVERIFY(m_view->waitForPopup("plotDialog"));
  for (const auto& [box, column] : {std::pair{"plotGroupBy", "region"}, std::pair{"plotField", "units"},
                                    std::pair{"plotX", "region"}, std::pair{"plotY", "units"}}) {
    QVERIFY(m_view->click(QString::fromLatin1(box) + "Field"));
    QTRY_VERIFY(shown(m_view->find(QString::fromLatin1(box) + "Choice:" + column)));
    QVERIFY(m_view->click(QString::fromLatin1(box) + "Choice:" + column));
  }
  QVERIFY(m_view->click("plotDialogSave"));
  QTRY_VERIFY(m_view->popupGone("plotDialog"));
  QTRY_COMPARE(m_app->gateway().count("POST", "/api/data-studio/plots/"), 1);
}

void TestViewDataStudio::plotComesBackWithBack() {
  FakeGateway& gateway = m_app->gateway();
  const QString image = gateway.baseUrl() + "/media/plots/p1.svg";
  gateway.on("POST", "/api/data-studio/plots/", FakeResponse::json(200, QJsonObject{{"image_path", image}}));
  gateway.on("GET", "/media/plots/p1.svg",
             FakeResponse::text(200, R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                     R"(<rect width="40" height="20" fill="#275AC5"/></svg>)",
                                "image/svg+xml"));
  openVersionPage();
  makePlot();
  QTRY_VERIFY(shown(m_view->findInPage("versionPlot")));
  QTRY_COMPARE(m_view->findInPage("versionPlot")->property("status").toInt(), 1);  // Image.Ready
  // Drawn whole at its own size, at the left.
  QCOMPARE(m_view->findInPage("versionPlot")->implicitHeight(), 20.0);

  // Back: the dataset's page shows the same plot under its versions.
  m_view->pressKey(Qt::Key_Left, Qt::AltModifier);
  QTRY_VERIFY(shown(m_view->findInPage("openVersion:v1")));
  QQuickItem* plot = m_view->findInPage("datasetPlot");
  QTRY_VERIFY(shown(plot));
  QCOMPARE(plot->property("url").toString(), image);
  QTRY_COMPARE(plot->property("status").toInt(), 1);  // Image.Ready
  // Both pictures came through the application's client, the session's token
  // with them (the toolkit's own loader sends none), the second from its cache.
  QVERIFY(gateway.count("GET", "/media/plots/p1.svg") >= 1);
  for (const RecordedRequest& asked : gateway.requestsTo("GET", "/media/plots/p1.svg"))
    QVERIFY(asked.header("Authorization").startsWith("Bearer "));
}

// A plot the gateway names at an address answering 600 MiB fails at once
// with the client's words where the plot would be, and the window holds no
// more than it did: the client refuses a file beyond its limit as soon as the
// length is announced (the toolkit's own loader took the whole answer, with
// no limit and no time-out, and the window grew from 143 to 934 MB).
void TestViewDataStudio::plotBeyondItsLimitFails() {
  FakeGateway& gateway = m_app->gateway();
  const QString path = QStringLiteral("/media/plots/huge.png");
  gateway.on("POST", "/api/data-studio/plots/",
             FakeResponse::json(200, QJsonObject{{"image_path", gateway.baseUrl() + path}}));
  const auto gate = std::make_shared<FakeGate>();
  gateway.on("GET", path, FakeResponse::cut(200, QByteArray(4096, 'x'), qint64(600) << 20, "image/png").stalledBy(gate));
  openVersionPage();
  const qint64 before = studioResidentMemory();
  makePlot();
  QQuickItem* plot = m_view->findInPage("versionPlot");
  QTRY_VERIFY(shown(plot));
  QTRY_COMPARE(plot->property("status").toInt(), 3);  // Image.Error
  const QString why = Translator::translate("answer_too_large").arg(QStringLiteral("600"));
  QCOMPARE(plot->property("failureText").toString(), why);
  QQuickItem* said = ViewHarness::firstItem(plot, [](QQuickItem* item) { return item->objectName() == "pictureFailureText"; });
  QVERIFY(shown(said));
  QCOMPARE(textOf(said), why);
  // Asked with the session's token: through the client (the toolkit's own
  // loader sends none). Once the page has settled, once more for each width
  // the page took on its way.
  QVERIFY(gateway.count("GET", path) >= 1);
  for (const RecordedRequest& asked : gateway.requestsTo("GET", path))
    QVERIFY(asked.header("Authorization").startsWith("Bearer "));
  QVERIFY2(studioResidentMemory() - before < (qint64(100) << 20), "the window took the answer in");
  // The toolkit says a picture failed as a warning of its own, with the words.
  for (const QString& message : ViewHarness::messages()) QVERIFY2(message.endsWith(why), qPrintable(message));
  ViewHarness::clearMessages();
  gate->open();
}

// A dataset or a version the gateway does not have says so with the way back
// to the datasets, its page titled by its kind, the focus on that heading: the
// version page read "Version 0" in its heading and trail, the dataset page an
// empty heading with the focus ring on it.
void TestViewDataStudio::aRecordNotThereIsNamedByItsKind_data() {
  QTest::addColumn<QString>("route");
  QTest::addColumn<QString>("asked");
  QTest::addColumn<QString>("title");
  QTest::newRow("dataset") << "/data-analytics/ds9" << kDatasets + "ds9/versions/" << "versions";
  QTest::newRow("version") << "/data-analytics/version/v9" << kDatasets + "versions/v9/" << "version";
}

void TestViewDataStudio::aRecordNotThereIsNamedByItsKind() {
  QFETCH(QString, route);
  QFETCH(QString, asked);
  QFETCH(QString, title);
  m_app->gateway().on("GET", asked, FakeResponse::json(404, QJsonObject{{"detail", "Not found."}}));
  NavigationService::instance()->toNamed(route);
  QTRY_VERIFY(shown(m_view->findInPage("pageMissing")));
  QQuickItem* heading = m_view->findInPage("pageTitle");
  QCOMPARE(textOf(heading), Translator::translate(title));
  QTRY_VERIFY(heading->hasActiveFocus());
  const QString madeUp = Translator::translate("version") + " 0";
  for (const QString& text : m_view->shownTexts()) QVERIFY2(!text.contains(madeUp), qPrintable(text));
}

QTEST_MAIN(TestViewDataStudio)
#include "tst_view_data_studio.moc"
