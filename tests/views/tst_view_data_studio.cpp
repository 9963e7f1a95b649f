// The data studio's pages in the real root view, against the fake gateway:
// the datasets' and the versions' actions lead their rows, in sight without
// scrolling the tables sideways, on a wide and a phone-wide window; a plot
// made on a version page is fetched once whatever widths the window takes and
// is shown on the dataset's page after Back, and one that cannot be had (beyond
// a file's limit, with or without a length, or slower than a picture's
// deadline) says why, fetched once, and is asked for again where it is shown
// again; a dataset or version the gateway does not have is named by the
// page's kind.
#include "helpers/services/http_client.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/widgets/gateway_images.h"
#include "route/navigation_service.h"
#include "support/signed_in_view.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

#include <atomic>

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

/// A figure of the process's memory ("VmRSS:" resident now, "VmHWM:" the
/// most resident since the peak was last reset), in bytes.
qint64 studioMemory(const QByteArray& figure = "VmRSS:") {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(figure)) return line.mid(figure.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
  }
  return 0;
}

/// Starts counting the process's peak memory afresh (VmHWM); false where the
/// system cannot.
bool studioResetPeakMemory() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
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
  void failedPlotAskedAgainBackInSight();
  void plotThatCannotBeHadSaysWhy_data();
  void plotThatCannotBeHadSaysWhy();
  void aRecordNotThereIsNamedByItsKind_data();
  void aRecordNotThereIsNamedByItsKind();

 private:
  /// From the datasets by their buttons to version v1's page, as a user goes.
  void openVersionPage();
  /// The plot of the units by region, chosen in the plot dialog and made.
  void makePlot();
  /// Waits until a picture has been asked for at its item's width (the window
  /// settled) and has come or failed; its status then.
  int pictureAtItsWidth(QQuickItem* picture) const;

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
  HttpClient::setAnswerLimit(AnswerKind::File, 0);
  GatewayImages::setDeadline(std::chrono::seconds(60));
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

int TestViewDataStudio::pictureAtItsWidth(QQuickItem* picture) const {
  QQuickItem* image = ViewHarness::firstItem(picture, [](QQuickItem* item) { return item->inherits("QQuickImage"); });
  if (image == nullptr) return -1;
  const auto asked = [&] {
    return image->property("sourceSize").toSize().width() == qRound(picture->width() * m_view->window()->devicePixelRatio());
  };
  const auto settled = [&] {
    const int status = picture->property("status").toInt();
    return status == 1 || status == 3;  // Image.Ready, Image.Error
  };
  if (!QTest::qWaitFor([&] { return asked() && settled(); }, 10000)) return -1;
  return picture->property("status").toInt();
}

// A plot that could not be had is asked for again where it is shown again:
// handed back to the dataset's page, and when the version page opened over
// that one closes and the plot comes back into sight; asked for no more while
// it is out of sight. (A failed plot kept its failure for good.)
void TestViewDataStudio::failedPlotAskedAgainBackInSight() {
  FakeGateway& gateway = m_app->gateway();
  const QString path = QStringLiteral("/media/plots/p1.svg");
  gateway.on("POST", "/api/data-studio/plots/", FakeResponse::json(200, QJsonObject{{"image_path", gateway.baseUrl() + path}}));
  auto asked = std::make_shared<std::atomic<int>>(0);
  gateway.on("GET", path, [asked](const RecordedRequest&) {
    if (asked->fetch_add(1) < 2) return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
    return FakeResponse::text(200, R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                   R"(<rect width="40" height="20" fill="#275AC5"/></svg>)",
                              "image/svg+xml");
  });
  openVersionPage();
  makePlot();
  QTRY_VERIFY(m_view->findInPage("versionPlot")->property("failed").toBool());
  m_view->pressKey(Qt::Key_Left, Qt::AltModifier);
  QTRY_VERIFY(shown(m_view->findInPage("datasetPlot")));
  QTRY_VERIFY(m_view->findInPage("datasetPlot")->property("failed").toBool());
  QCOMPARE(gateway.count("GET", path), 2);
  QVERIFY(m_view->click(m_view->findInPage("openVersion:v1")));
  QTRY_VERIFY(shown(m_view->findInPage("generatePlot")));
  QVERIFY(m_view->waitForFrame());
  QCOMPARE(gateway.count("GET", path), 2);
  m_view->pressKey(Qt::Key_Left, Qt::AltModifier);
  QTRY_VERIFY(shown(m_view->findInPage("datasetPlot")));
  QTRY_COMPARE(m_view->findInPage("datasetPlot")->property("status").toInt(), 1);  // Image.Ready
  QCOMPARE(gateway.count("GET", path), 3);
  ViewHarness::clearMessages();  // the toolkit's own warnings of the failures, with the words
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
  // Made again for every width the window takes, from the bytes that came
  // once (each settled width fetched it again).
  for (const int width : {900, 390, 1100, 1280}) {
    m_view->resize(width, 1400);
    QVERIFY(m_view->waitForFrame());
    QCOMPARE(pictureAtItsWidth(m_view->findInPage("versionPlot")), 1);  // Image.Ready
  }
  QCOMPARE(gateway.count("GET", "/media/plots/p1.svg"), 1);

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

// A plot that cannot be had says why where the plot would be, is asked for
// once (not again for the next width the page takes), and ends: a length
// announced beyond a file's limit fails as soon as the head comes, an answer
// without a length once what came passes the limit, having held no more than
// the limit and a few MiB, and one that comes slowly, steadily, fails at the
// picture's deadline. (The toolkit's own loader took 600 MiB in with no limit;
// a plot with no length took 576 MB more than the limit and was fetched
// twice; a slow one showed the grey glyph and its request stayed open.)
void TestViewDataStudio::plotThatCannotBeHadSaysWhy_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("words");
  QTest::addColumn<QString>("figure");  // empty: any number
  QTest::newRow("length beyond the limit") << "announced" << "answer_too_large" << "600";
  QTest::newRow("no length, beyond the limit") << "unannounced" << "answer_too_large" << "";
  QTest::newRow("slower than the deadline") << "slow" << "answer_too_slow" << "2";
}

void TestViewDataStudio::plotThatCannotBeHadSaysWhy() {
  QFETCH(QString, answer);
  QFETCH(QString, words);
  QFETCH(QString, figure);
  FakeGateway& gateway = m_app->gateway();
  const QString path = QStringLiteral("/media/plots/huge.png");
  gateway.on("POST", "/api/data-studio/plots/",
             FakeResponse::json(200, QJsonObject{{"image_path", gateway.baseUrl() + path}}));
  const auto gate = std::make_shared<FakeGate>();
  constexpr qint64 kLimit = qint64(16) << 20;
  if (answer == QLatin1String("announced")) {
    gateway.on("GET", path, FakeResponse::cut(200, QByteArray(4096, 'x'), qint64(600) << 20, "image/png").stalledBy(gate));
  } else if (answer == QLatin1String("unannounced")) {
    // (A lower limit, as the real one would take 512 MiB of the test.)
    HttpClient::setAnswerLimit(AnswerKind::File, kLimit);
    gateway.on("GET", path, FakeResponse::streamed(200, qint64(256) << 20, "image/png"));
  } else {
    GatewayImages::setDeadline(std::chrono::seconds(2));
    gateway.on("GET", path, FakeResponse::streamed(200, qint64(1) << 20, "image/png").paced(2048));
  }
  openVersionPage();
  const qint64 before = studioMemory();
  const bool peakCounted = studioResetPeakMemory();
  makePlot();
  QQuickItem* plot = m_view->findInPage("versionPlot");
  QTRY_VERIFY(shown(plot));
  QTRY_COMPARE_WITH_TIMEOUT(plot->property("status").toInt(), 3, 15000);  // Image.Error
  const QString why = plot->property("failureText").toString();
  const QString told = Translator::translate(words);
  if (!figure.isEmpty()) {
    QCOMPARE(why, told.arg(figure));
  } else {
    const QStringList around = told.split(QStringLiteral("%1"));
    QVERIFY2(why.startsWith(around.first()) && why.endsWith(around.last()) && why != told, qPrintable(why));
  }
  QQuickItem* said = ViewHarness::firstItem(plot, [](QQuickItem* item) { return item->objectName() == "pictureFailureText"; });
  QVERIFY(shown(said));
  QCOMPARE(textOf(said), why);
  // Another width asks the picture again: the failure kept is told again.
  m_view->resize(900, 1400);
  QVERIFY(m_view->waitForFrame());
  QCOMPARE(pictureAtItsWidth(plot), 3);  // Image.Error
  QCOMPARE(plot->property("failureText").toString(), why);
  // Asked once, with the session's token: through the client (the toolkit's
  // own loader sends none).
  QCOMPARE(gateway.count("GET", path), 1);
  QVERIFY(gateway.requestsTo("GET", path).value(0).header("Authorization").startsWith("Bearer "));
  // Nothing of it is still being sent, and the window kept nothing of it.
  QTRY_COMPARE(gateway.answering(), 0);
  // (Under AddressSanitizer freed blocks wait in its quarantine, so the
  // process's memory says nothing of what the window kept.)
#if defined(__SANITIZE_ADDRESS__)
  constexpr bool memoryTells = false;
#else
  constexpr bool memoryTells = true;
#endif
  if (memoryTells) QVERIFY2(studioMemory() - before < (qint64(100) << 20), "the window took the answer in");
  if (memoryTells && answer == QLatin1String("unannounced") && peakCounted) {
    const qint64 peak = studioMemory("VmHWM:") - before;
    QVERIFY2(peak < kLimit + (qint64(24) << 20), qPrintable(QStringLiteral("peak %1 MiB above the start").arg(peak >> 20)));
  }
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
