// Pictures at addresses the gateway names: the session's token goes to the
// gateway's own origin only, only web addresses are fetched, pictures beyond
// the connections wait their turn in the client (one let go meanwhile is
// never sent), and a picture is cut to cover the size shown with rounded
// corners.

#include "app_constant.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/widgets/gateway_images.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>
#include <vector>

class TestGatewayImages : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void tokenOnlyForTheGatewaysOrigin();
  void origins_data();
  void origins();
  void onlyWebAddresses_data();
  void onlyWebAddresses();
  void picturesWaitTheirTurn();
  void shapeCoversAndRounds();

 private:
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
};

void TestGatewayImages::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  m_gateway->on("GET", "/media/*", FakeResponse::text(200, "picture bytes", "image/png"));
}

void TestGatewayImages::cleanup() {
  m_gateway.reset();
  m_env.reset();
}

void TestGatewayImages::tokenOnlyForTheGatewaysOrigin() {
  const QString own = QStringLiteral("http://127.0.0.1:%1/media/a.png").arg(m_gateway->port());
  HttpResponse answer = awaitTask(GatewayImages::fetch(QUrl(own)));
  QCOMPARE(answer.body, QByteArray("picture bytes"));
  QCOMPARE(m_gateway->last().bearerToken(), *LocalStorage::getAccessToken());

  // The same server under another name is another origin: nothing of the session goes there.
  const QString elsewhere = QStringLiteral("http://localhost:%1/media/b.png").arg(m_gateway->port());
  answer = awaitTask(GatewayImages::fetch(QUrl(elsewhere)));
  QCOMPARE(answer.status, 200);
  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.path, QStringLiteral("/media/b.png"));
  QVERIFY(!sent.hasHeader("Authorization"));
}

void TestGatewayImages::origins_data() {
  QTest::addColumn<QString>("api");
  QTest::addColumn<QString>("url");
  QTest::addColumn<bool>("own");

  QTest::newRow("same") << "https://api.norvia.ai/api" << "https://api.norvia.ai/media/x.png" << true;
  QTest::newRow("host case") << "https://api.norvia.ai/api" << "https://API.Norvia.ai/media/x.png" << true;
  QTest::newRow("default port written") << "https://api.norvia.ai/api" << "https://api.norvia.ai:443/x.png" << true;
  QTest::newRow("other port") << "https://api.norvia.ai/api" << "https://api.norvia.ai:8443/x.png" << false;
  QTest::newRow("plain http") << "https://api.norvia.ai/api" << "http://api.norvia.ai/x.png" << false;
  QTest::newRow("sub-domain") << "https://api.norvia.ai/api" << "https://cdn.api.norvia.ai/x.png" << false;
  QTest::newRow("look-alike") << "https://api.norvia.ai/api" << "https://api.norvia.ai.example.com/x.png" << false;
  QTest::newRow("user part") << "https://api.norvia.ai/api" << "https://x@evil.example/api.norvia.ai" << false;
}

void TestGatewayImages::origins() {
  QFETCH(QString, api);
  QFETCH(QString, url);
  QFETCH(bool, own);
  AppConstant::setApiBaseUrl(api);
  QCOMPARE(GatewayImages::isGatewayOrigin(QUrl(url)), own);
}

void TestGatewayImages::onlyWebAddresses_data() {
  QTest::addColumn<QString>("url");
  QTest::addColumn<bool>("web");

  QTest::newRow("https") << "https://cdn.example/p.png?size=2" << true;
  QTest::newRow("http") << "http://cdn.example/p.png" << true;
  QTest::newRow("file") << "file:///etc/passwd" << false;
  QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
  QTest::newRow("relative") << "/media/p.png" << false;
  QTest::newRow("qrc") << "qrc:/qt/qml/Norvia/x.png" << false;
  QTest::newRow("empty") << "" << false;
}

void TestGatewayImages::onlyWebAddresses() {
  QFETCH(QString, url);
  QFETCH(bool, web);
  const QString source = GatewayImages::source(url, 8);
  QCOMPARE(!source.isEmpty(), web);
  if (web) {
    QVERIFY(source.startsWith("image://gateway/8.0/"));
    // The whole address travels as one encoded piece of the provider's id.
    QCOMPARE(QUrl::fromPercentEncoding(source.mid(QStringLiteral("image://gateway/8.0/").size()).toUtf8()), url);
  } else {
    m_gateway->clearRequests();
    QVERIFY_THROWS_EXCEPTION(AppException, awaitTask(GatewayImages::fetch(QUrl(url))));
    QCOMPARE(m_gateway->requests().size(), 0);
  }
}

// Eight pictures on six connections: six go out, two wait in the client. The
// one whose holder goes while it waits fails at once and is never sent; the
// other goes out as soon as a connection is free, and comes. (Each was handed
// to the network at once, which queued it, timed it from then, and sent one
// whose page had been left.)
void TestGatewayImages::picturesWaitTheirTurn() {
  const auto gate = std::make_shared<FakeGate>();
  m_gateway->on("GET", "/held/*", FakeResponse::text(200, "picture bytes", "image/png").heldBy(gate));
  std::vector<std::unique_ptr<QObject>> holders;
  std::vector<std::unique_ptr<StartedTask<HttpResponse>>> fetches;
  for (int i = 0; i < 8; ++i) {
    holders.push_back(std::make_unique<QObject>());
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/held/%2.png").arg(m_gateway->port()).arg(i));
    fetches.push_back(std::make_unique<StartedTask<HttpResponse>>(GatewayImages::fetch(url, holders.back().get())));
  }
  QTRY_COMPARE(gate->waiting(), 6);
  holders[6].reset();
  QTRY_VERIFY(fetches[6]->done());
  try {
    (void)fetches[6]->value();
    QFAIL("a picture let go while it waited came all the same");
  } catch (const NetworkException& failure) {
    QCOMPARE(failure.error(), QNetworkReply::OperationCanceledError);
  }
  QVERIFY(!fetches[7]->done());
  gate->open();
  for (int i : {0, 1, 2, 3, 4, 5, 7}) {
    QTRY_VERIFY(fetches[i]->done());
    QCOMPARE(fetches[i]->value().body, QByteArray("picture bytes"));
  }
  QStringList sent;
  for (const RecordedRequest& request : m_gateway->requests()) sent << request.path;
  QCOMPARE(sent.size(), 7);
  QVERIFY(!sent.contains(QStringLiteral("/held/6.png")));
}

void TestGatewayImages::shapeCoversAndRounds() {
  // Red on the left half, blue on the right, twice as wide as high.
  QImage wide(200, 100, QImage::Format_ARGB32);
  wide.fill(Qt::red);
  QPainter(&wide).fillRect(100, 0, 100, 100, Qt::blue);

  const QImage square = GatewayImages::shape(wide, QSize(50, 50), 10);
  QCOMPARE(square.size(), QSize(50, 50));
  QCOMPARE(qAlpha(square.pixel(0, 0)), 0);        // a rounded corner
  QCOMPARE(qAlpha(square.pixel(49, 49)), 0);
  QCOMPARE(QColor(square.pixel(10, 25)), QColor(Qt::red));  // the middle of the picture, both halves
  QCOMPARE(QColor(square.pixel(40, 25)), QColor(Qt::blue));

  const QImage sharp = GatewayImages::shape(wide, QSize(40, 10), 0);
  QCOMPARE(sharp.size(), QSize(40, 10));
  QCOMPARE(qAlpha(sharp.pixel(0, 0)), 255);
  QCOMPARE(GatewayImages::shape(wide, QSize(), 10).size(), wide.size());

  // Fitted (a plot): whole, its shape kept, never wider than asked, never enlarged.
  QCOMPARE(GatewayImages::fitted(wide, QSize(100, 0)).size(), QSize(100, 50));
  QCOMPARE(GatewayImages::fitted(wide, QSize(100, 20)).size(), QSize(40, 20));
  QCOMPARE(GatewayImages::fitted(wide, QSize(400, 0)).size(), wide.size());
  QCOMPARE(GatewayImages::fitted(wide, QSize()).size(), wide.size());
  QVERIFY(GatewayImages::fittedSource(QStringLiteral("https://cdn.example/p.png")).startsWith("image://gateway/fit/"));
  QVERIFY(GatewayImages::fittedSource(QStringLiteral("file:///etc/passwd")).isEmpty());
}

QTEST_MAIN(TestGatewayImages)
#include "tst_gateway_images.moc"
