// The data studio's pages in the real root view, against the fake gateway:
// the datasets' and the versions' actions lead their rows, in sight without
// scrolling the tables sideways, on a wide and a phone-wide window; a plot
// made on a version page is shown on the dataset's page after Back.
#include "helpers/services/localizations/translator.h"
#include "route/navigation_service.h"
#include "support/signed_in_view.h"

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

}  // namespace

class TestViewDataStudio : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void actionsLeadTheRows_data();
  void actionsLeadTheRows();
  void plotComesBackWithBack();

 private:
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

void TestViewDataStudio::plotComesBackWithBack() {
  FakeGateway& gateway = m_app->gateway();
  gateway.on("GET", kDatasets + "versions/v1/",
             FakeResponse::json(200, QJsonObject{{"version", versionOfStudio()},
                                                 {"preview", QJsonObject{{"columns", QJsonArray{"region", "units"}},
                                                                         {"rows", QJsonArray{QJsonObject{{"region", "North"},
                                                                                                         {"units", 3}}}}}}}));
  const QString image = gateway.baseUrl() + "/media/plots/p1.svg";
  gateway.on("POST", "/api/data-studio/plots/", FakeResponse::json(200, QJsonObject{{"image_path", image}}));
  gateway.on("GET", "/media/plots/p1.svg",
             FakeResponse::text(200, R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                     R"(<rect width="40" height="20" fill="#275AC5"/></svg>)",
                                "image/svg+xml"));
  // Tall enough for the upload form and the list under it.
  m_view->resize(1280, 1400);
  NavigationService::instance()->offAllNamed("/data-analytics");
  QTRY_VERIFY(shown(m_view->findInPage("viewVersions:ds1")));
  QVERIFY(m_view->click(m_view->findInPage("viewVersions:ds1")));
  QTRY_VERIFY(shown(m_view->findInPage("openVersion:v1")));
  QVERIFY(!shown(m_view->findInPage("datasetPlot")));

  // On the version page: the plot of the units by region.
  QVERIFY(m_view->click(m_view->findInPage("openVersion:v1")));
  QTRY_VERIFY(shown(m_view->findInPage("generatePlot")));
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
  QTRY_COMPARE(gateway.count("POST", "/api/data-studio/plots/"), 1);
  QTRY_VERIFY(shown(m_view->findInPage("versionPlot")));

  // Back: the dataset's page shows the same plot under its versions.
  m_view->pressKey(Qt::Key_Left, Qt::AltModifier);
  QTRY_VERIFY(shown(m_view->findInPage("openVersion:v1")));
  QQuickItem* plot = m_view->findInPage("datasetPlot");
  QTRY_VERIFY(shown(plot));
  QCOMPARE(plot->property("source").toUrl(), QUrl(image));
  QTRY_COMPARE(plot->property("status").toInt(), 1);  // Image.Ready
}

QTEST_MAIN(TestViewDataStudio)
#include "tst_view_data_studio.moc"
