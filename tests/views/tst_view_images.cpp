// The image pages in the real root view, against the fake gateway: a category
// created through its dialog, the zip upload standing alone on its route and
// closing itself after a success, and the zip dialog over the gallery, whose
// every successful upload reloads the gallery; a gallery whose pictures come
// slowly holds no request of the pages back, and leaving it ends theirs.
#include "helpers/services/auth_service.h"
#include "helpers/services/http_client.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/message_hub.h"
#include "helpers/widgets/gateway_images.h"
#include "route/navigation_service.h"
#include "support/scripted_file_picker.h"
#include "support/signed_in_view.h"

#include <QAccessible>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace {

const QString kCategories = QStringLiteral("/api/image-categories/");
const QString kImages = QStringLiteral("/api/images/");

QJsonObject category(const QString& id, const QString& name) {
  return {{"id", id}, {"name", name}, {"project_id", "p1"}, {"project_name", "Crops"}, {"created_at", "2024-03-05T14:07:00Z"}};
}

/// The start of a PNG file whose header declares a picture of this size: what
/// a reader learns before it decodes.
QByteArray imagesPngHeader(quint32 width, quint32 height) {
  const auto bigEndian = [](quint32 value) {
    QByteArray bytes(4, 0);
    for (int i = 0; i < 4; ++i) bytes[i] = char((value >> (24 - 8 * i)) & 0xFF);
    return bytes;
  };
  QByteArray chunk = QByteArray("IHDR") + bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
  quint32 crc = 0xFFFFFFFF;
  for (const char byte : chunk) {
    crc ^= quint8(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + chunk + bigEndian(~crc);
}

}  // namespace

class TestViewImages : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void categoryCreatedThroughTheDialog();
  void zipPageStandsAloneAndClosesAfterAnUpload();
  void everyZipUploadFromTheGalleryReloadsIt();
  void pickedFileThatIsNoPictureShowsItsName();
  void slowPicturesHoldNoRequestBack();
  void picturesBeyondTheConnectionsAllCome();
  void failedPictureSaysWhyAndIsAskedAgain_data();
  void failedPictureSaysWhyAndIsAskedAgain();
  void leavingEndsItsPictures_data();
  void leavingEndsItsPictures();
  void picturesStandInThePage_data();
  void picturesStandInThePage();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }
  void chooseProject(const QString& dropDown);
  /// The gallery of twenty pictures that come at 2 KB/s, opened by the menu.
  void openSlowGallery();
  /// The texts fit (and read, with `contrast`).
  void expectFitAndContrast(bool contrast = true);

  std::unique_ptr<SignedInView> m_app;
  std::atomic<bool> m_created{false};
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

void TestViewImages::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  m_created = false;
  m_gateway->on("GET", "/api/projects/", FakeResponse::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Crops"}}}));
  m_gateway->on("GET", kCategories, [this](const RecordedRequest&) {
    QJsonArray list{category("c1", "Leaf rust")};
    if (m_created) list.prepend(category("c2", "Mildew"));
    return FakeResponse::json(200, list);
  });
  m_gateway->on("POST", kCategories, [this](const RecordedRequest&) {
    m_created = true;
    return FakeResponse::json(201, category("c2", "Mildew"));
  });
  m_gateway->on("GET", kImages, FakeResponse::json(200, QJsonObject{{"count", 0}, {"next", QJsonValue::Null}, {"results", QJsonArray{}}}));
  m_gateway->on("POST", "/api/images/upload-zip/", FakeResponse::json(201, QJsonObject{{"id", "p1"}}));
  m_app->answerStatistics({{"projects", 1}, {"image_categories", 1}});
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
}

void TestViewImages::cleanup() {
  HttpClient::setTransferTimeout(std::chrono::seconds(30));
  GatewayImages::setDeadline(std::chrono::seconds(60));
  const QStringList messages = m_app->finish();
  m_app.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewImages::chooseProject(const QString& dropDown) {
  QTRY_VERIFY(shown(anywhere(dropDown + "Field")));
  QVERIFY(m_view->click(dropDown + "Field"));
  QTRY_VERIFY(shown(anywhere(dropDown + "Choice:Crops")));
  QVERIFY(m_view->click(dropDown + "Choice:Crops"));
}

void TestViewImages::expectFitAndContrast(bool contrast) {
  const QStringList faults = m_view->textFitFaults() + (contrast ? m_view->contrastFaults() : QStringList());
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestViewImages::categoryCreatedThroughTheDialog() {
  NavigationService::instance()->offAllNamed("/image-categories");
  QTRY_VERIFY(shown(anywhere("editCategory:c1")));

  QVERIFY(m_view->click("createCategoryButton"));
  QVERIFY(m_view->waitForPopup("categoryDialog"));
  // The texts fit; the colours are the kit's own (its table and dialog).
  expectFitAndContrast(false);
  // Without a project both fields say what they need, and nothing is sent.
  QVERIFY(m_view->click("categoryDialogSave"));
  QTRY_COMPARE(ViewHarness::textOf(anywhere("categoryNameError")), QStringLiteral("Category Name is required"));
  QCOMPARE(m_gateway->count("POST", kCategories), 0);

  chooseProject("categoryProject");
  QVERIFY(m_view->typeInto("categoryNameField", " Mildew "));
  QVERIFY(m_view->click("categoryDialogSave"));
  QVERIFY(m_view->waitForPopupGone("categoryDialog"));
  QTRY_VERIFY(shown(anywhere("editCategory:c2")));
  QCOMPARE(m_gateway->requestsTo("POST", kCategories).value(0).json(),
           (QJsonObject{{"name", "Mildew"}, {"project", "p1"}}));
}

void TestViewImages::zipPageStandsAloneAndClosesAfterAnUpload() {
  NavigationService::instance()->toNamed("/projects/zip");
  QTRY_VERIFY(shown(anywhere("zipUploadBox")));
  QVERIFY(m_view->waitForFrame());
  // No menu and no top bar: the page has the whole window.
  QCOMPARE(anywhere("pageStack")->x(), 0.0);
  QCOMPARE(anywhere("pageStack")->y(), 0.0);
  expectFitAndContrast();

  chooseProject("zipProject");
  QVERIFY(m_view->typeInto("zipUrlField", "https://files.example/a.zip"));
  QVERIFY(m_view->click("zipUpload"));
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
  QCOMPARE(m_gateway->count("POST", "/api/images/upload-zip/"), 1);
  // The page closed by itself: its success is said on the page beneath.
  QCOMPARE(MessageHub::instance()->snackBar().value("message").toString(),
           Translator::translate("images_uploaded_successfully"));
}

// A picked file that is no picture, or one too large to decode, shows its
// name in its tile; a picture shows itself.
void TestViewImages::pickedFileThatIsNoPictureShowsItsName() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QFile notes(folder.filePath("field notes.txt"));
  QVERIFY(notes.open(QIODevice::WriteOnly));
  notes.write("Leaf rust seen on the north plot.");
  notes.close();
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  QVERIFY(picture.save(folder.filePath("leaf.png")));
  // A header that declares 60000 x 60000 pixels: more than may be decoded.
  QFile huge(folder.filePath("huge.png"));
  QVERIFY(huge.open(QIODevice::WriteOnly));
  huge.write(imagesPngHeader(60000, 60000));
  huge.close();
  ScriptedFilePicker picker;
  PickedFiles files;
  files.append(PickedFile::fromPath(notes.fileName()));
  files.append(PickedFile::fromPath(folder.filePath("leaf.png")));
  files.append(PickedFile::fromPath(huge.fileName()));
  picker.pickNext(files);

  NavigationService::instance()->offAllNamed("/images");
  QTRY_VERIFY(shown(anywhere("noImages")));
  QVERIFY(m_view->click("selectImagesButton"));
  QTRY_VERIFY(shown(anywhere("unreadablePicked:0")));
  QQuickItem* name = ViewHarness::firstItem(anywhere("unreadablePicked:0"), [](QQuickItem* item) {
    return item->objectName() == QLatin1String("pickedName");
  });
  QCOMPARE(ViewHarness::textOf(name), QStringLiteral("field notes.txt"));
  QTRY_VERIFY(anywhere("removePicked:1"));
  ViewHarness::settle(300);
  QVERIFY(!shown(anywhere("unreadablePicked:1")));
  QVERIFY(shown(anywhere("unreadablePicked:2")));
  QCOMPARE(ViewHarness::textOf(ViewHarness::firstItem(anywhere("unreadablePicked:2"), [](QQuickItem* item) {
             return item->objectName() == QLatin1String("pickedName");
           })),
           QStringLiteral("huge.png"));
}

void TestViewImages::everyZipUploadFromTheGalleryReloadsIt() {
  NavigationService::instance()->offAllNamed("/images");
  QTRY_VERIFY(shown(anywhere("noImages")));
  const int before = m_gateway->count("GET", kImages);

  QVERIFY(m_view->click("uploadZipButton"));
  QVERIFY(m_view->waitForPopup("zipDialog"));
  expectFitAndContrast();
  chooseProject("zipProject");
  QVERIFY(m_view->typeInto("zipUrlField", "https://files.example/a.zip"));
  QVERIFY(m_view->click("zipUpload"));
  QVERIFY(m_view->waitForPopupGone("zipDialog"));
  QTRY_COMPARE(m_gateway->count("GET", kImages), before + 1);

  // Opened again, the dialog keeps the choices; the second upload reloads too.
  QVERIFY(m_view->click("uploadZipButton"));
  QVERIFY(m_view->waitForPopup("zipDialog"));
  QTRY_VERIFY(shown(anywhere("zipUpload")));
  QVERIFY(m_view->click("zipUpload"));
  QVERIFY(m_view->waitForPopupGone("zipDialog"));
  QTRY_COMPARE(m_gateway->count("GET", kImages), before + 2);
  QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/images"));
}

void TestViewImages::openSlowGallery() {
  QJsonArray results;
  for (int i = 1; i <= 20; ++i) {
    results.append(QJsonObject{{"id", QStringLiteral("i%1").arg(i)},
                               {"thumbnail", QStringLiteral("%1/media/images/i%2.png").arg(m_gateway->baseUrl()).arg(i)},
                               {"category", "c1"},
                               {"category_name", "Leaf rust"},
                               {"uploaded_at", "2024-03-05T14:07:00Z"}});
  }
  m_gateway->on("GET", kImages, FakeResponse::json(200, QJsonObject{{"count", 20}, {"next", QJsonValue::Null}, {"results", results}}));
  m_gateway->on("GET", "/media/images/:file", FakeResponse::streamed(200, qint64(1) << 20, "image/png").paced(2048));
  QVERIFY(m_app->openByMenu("/images"));
  // As many as a host is given connections at once.
  QTRY_COMPARE(m_gateway->answering(), 6);
}

// Twenty pictures that come at 2 KB/s each take the connections of the
// pictures, none of the pages': the zip upload sent from the gallery meanwhile
// is answered at once. (They held the six connections to the gateway; the
// next request waited 30 s for one and failed, "Connection timed out".)
void TestViewImages::slowPicturesHoldNoRequestBack() {
  openSlowGallery();
  QVERIFY(m_view->click("uploadZipButton"));
  QVERIFY(m_view->waitForPopup("zipDialog"));
  chooseProject("zipProject");
  QVERIFY(m_view->typeInto("zipUrlField", "https://files.example/a.zip"));
  QVERIFY(m_view->click("zipUpload"));
  QVERIFY(m_view->waitForPopupGone("zipDialog"));
  QCOMPARE(m_gateway->count("POST", "/api/images/upload-zip/"), 1);
}

// Twenty pictures on six connections, each taking longer than half the
// transfer time-out and together more than the deadline: each waits for a
// connection before it goes out, its time-outs counting from then, and every
// one comes, asked for once. (They counted from the moment the picture was
// queued: the third six failed, "Connection timed out", never asked for.)
void TestViewImages::picturesBeyondTheConnectionsAllCome() {
  HttpClient::setTransferTimeout(std::chrono::seconds(2));
  GatewayImages::setDeadline(std::chrono::seconds(4));
  QImage leaf(8, 8, QImage::Format_RGB32);
  leaf.fill(Qt::darkGreen);
  QByteArray png;
  QBuffer buffer(&png);
  QVERIFY(buffer.open(QIODevice::WriteOnly) && leaf.save(&buffer, "PNG"));
  // Twelve tenths of a second each.
  const int perTenth = int(png.size() + 11) / 12;
  QJsonArray results;
  for (int i = 1; i <= 20; ++i) {
    results.append(QJsonObject{{"id", QStringLiteral("i%1").arg(i)},
                               {"thumbnail", QStringLiteral("%1/media/images/i%2.png").arg(m_gateway->baseUrl()).arg(i)},
                               {"category_name", "Leaf rust"},
                               {"uploaded_at", "2024-03-05T14:07:00Z"}});
  }
  m_gateway->on("GET", kImages, FakeResponse::json(200, QJsonObject{{"count", 20}, {"next", QJsonValue::Null}, {"results", results}}));
  m_gateway->on("GET", "/media/images/:file", FakeResponse::text(200, png, "image/png").paced(perTenth * 10));
  QVERIFY(m_app->openByMenu("/images"));
  QTRY_VERIFY(shown(anywhere("thumbnail:i20")));
  const auto arrived = [this] {
    int ready = 0;
    for (int i = 1; i <= 20; ++i) {
      const QQuickItem* picture = anywhere(QStringLiteral("thumbnail:i%1").arg(i));
      if (picture != nullptr && picture->property("status").toInt() == 1) ++ready;  // Image.Ready
    }
    return ready;
  };
  QTRY_COMPARE_WITH_TIMEOUT(arrived(), 20, 30000);
  int asked = 0;
  for (const RecordedRequest& request : m_gateway->requests()) asked += request.path.startsWith("/media/images/") ? 1 : 0;
  QCOMPARE(asked, 20);
}

// A picture that could not be had says so in its tile, with the reason, heard
// as one sentence; it is asked for again when its tile comes back into sight
// (kept while scrolled just out of the window, or made again after scrolling
// far), or when the gallery is refreshed, and then shows; the pictures that
// came are not asked for again. (A failed picture showed the loading glyph,
// with no reason, for good.)
void TestViewImages::failedPictureSaysWhyAndIsAskedAgain_data() {
  QTest::addColumn<QString>("road");
  QTest::newRow("scrolled just away and back") << "near";
  QTest::newRow("scrolled far and back") << "far";
  QTest::newRow("refresh") << "refresh";
}

void TestViewImages::failedPictureSaysWhyAndIsAskedAgain() {
  QFETCH(QString, road);
  QImage leaf(8, 8, QImage::Format_RGB32);
  leaf.fill(Qt::darkGreen);
  QByteArray png;
  QBuffer buffer(&png);
  QVERIFY(buffer.open(QIODevice::WriteOnly) && leaf.save(&buffer, "PNG"));
  QJsonArray results;
  for (int i = 1; i <= 20; ++i) {
    results.append(QJsonObject{{"id", QStringLiteral("i%1").arg(i)},
                               {"thumbnail", QStringLiteral("%1/media/images/i%2.png").arg(m_gateway->baseUrl()).arg(i)},
                               {"category_name", "Leaf rust"},
                               {"uploaded_at", "2024-03-05T14:07:00Z"}});
  }
  m_gateway->on("GET", kImages, FakeResponse::json(200, QJsonObject{{"count", 20}, {"next", QJsonValue::Null}, {"results", results}}));
  // The first picture is missing the first time it is asked for.
  auto asked = std::make_shared<std::atomic<int>>(0);
  m_gateway->on("GET", "/media/images/:file", [asked, png](const RecordedRequest& request) {
    if (request.pathParam("file") == QLatin1String("i1.png") && asked->fetch_add(1) == 0) {
      return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
    }
    return FakeResponse::text(200, png, "image/png");
  });
  m_view->resize(390, 720);
  QVERIFY(m_app->openByMenu("/images"));
  QTRY_VERIFY(shown(anywhere("thumbnail:i1")));
  QPointer<QQuickItem> first = anywhere("thumbnail:i1");
  QTRY_VERIFY(first->property("failed").toBool());
  QTRY_COMPARE(anywhere("thumbnail:i2")->property("status").toInt(), 1);  // Image.Ready
  const QString why = first->property("failureText").toString();
  QVERIFY2(why.startsWith(QLatin1String("404 ")), qPrintable(why));
  QQuickItem* said = ViewHarness::firstItem(first, [](QQuickItem* item) { return item->objectName() == "pictureFailureText"; });
  QVERIFY(shown(said));
  QCOMPARE(ViewHarness::textOf(said), why);
  QQuickItem* failure = ViewHarness::firstItem(first, [](QQuickItem* item) { return item->objectName() == "pictureFailure"; });
  QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(failure);
  QVERIFY(heard != nullptr);
  QCOMPARE(heard->text(QAccessible::Name), Translator::translate("picture_not_loaded_because").arg(why));
  expectFitAndContrast();
  // Shown where it is, it is not asked for again.
  QVERIFY(m_view->waitForFrame());
  QCOMPARE(m_gateway->count("GET", "/media/images/i1.png"), 1);
  ViewHarness::clearMessages();  // the toolkit's own warning of the failure, with the words

  QQuickItem* page = first->parentItem();
  while (page != nullptr && !page->inherits("QQuickFlickable")) page = page->parentItem();
  QVERIFY(page != nullptr);
  const qreal top = page->property("contentY").toReal();
  if (road == QLatin1String("refresh")) {
    QVERIFY(m_view->click("refreshGallery"));
  } else {
    // Away: its tile's foot just above the window, or the page's end.
    const qreal foot = first->mapRectToItem(page->property("contentItem").value<QQuickItem*>(),
                                            QRectF(0, 0, first->width(), first->height())).bottom();
    const qreal end = page->property("contentHeight").toReal() - page->height();
    QVERIFY2(end > foot + 400, "the page is long enough to leave the tile far behind");
    page->setProperty("contentY", road == QLatin1String("near") ? foot + 40 : end);
    QVERIFY(m_view->waitForFrame());
    QVERIFY(!ViewHarness::inSight(first));
    QCOMPARE(first.isNull(), road == QLatin1String("far"));  // made again when it comes back
    QCOMPARE(m_gateway->count("GET", "/media/images/i1.png"), 1);
    page->setProperty("contentY", top);
  }
  QTRY_VERIFY(shown(anywhere("thumbnail:i1")));
  QTRY_COMPARE(anywhere("thumbnail:i1")->property("status").toInt(), 1);
  QVERIFY(!anywhere("thumbnail:i1")->property("failed").toBool());
  QCOMPARE(m_gateway->count("GET", "/media/images/i1.png"), 2);
  QCOMPARE(m_gateway->count("GET", "/media/images/i2.png"), 1);
}

// Leaving the gallery, by any road, ends its pictures' requests; the next
// page's list comes at once. (They went on at 2 KB/s for as long as they took.)
void TestViewImages::leavingEndsItsPictures_data() {
  QTest::addColumn<QString>("road");
  QTest::newRow("menu") << "menu";
  QTest::newRow("go to") << "go to";
  QTest::newRow("back") << "back";
  QTest::newRow("sign-out") << "sign-out";
}

void TestViewImages::leavingEndsItsPictures() {
  QFETCH(QString, road);
  openSlowGallery();
  if (road == QLatin1String("menu")) {
    QVERIFY(m_app->openByMenu("/projects"));
  } else if (road == QLatin1String("go to")) {
    QVERIFY(m_app->goTo("/projects"));
  } else if (road == QLatin1String("back")) {
    m_view->pressKey(Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
  } else {
    AuthService::signOut();
    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/auth/login"));
  }
  if (road == QLatin1String("menu") || road == QLatin1String("go to")) QTRY_VERIFY(shown(anywhere("editProject:p1")));
  QTRY_COMPARE(m_gateway->answering(), 0);
}

// The gallery's and the generated pictures stand in the page as high as all
// their rows (the page scrolls): no box of their own cuts a row at its edge.
void TestViewImages::picturesStandInThePage_data() {
  QTest::addColumn<QString>("route");
  QTest::addColumn<QString>("grid");
  QTest::addColumn<QString>("first");
  QTest::addColumn<qreal>("rowHeight");
  QTest::newRow("gallery") << "/images" << "galleryGrid" << "deleteImage:i0" << 136.0;
  QTest::newRow("generated") << "/generated-images" << "generatedGrid" << "deleteGenerated:g0" << 232.0;
}

void TestViewImages::picturesStandInThePage() {
  QFETCH(QString, route);
  QFETCH(QString, grid);
  QFETCH(QString, first);
  QFETCH(qreal, rowHeight);
  QJsonArray images;
  QJsonArray generated;
  for (int i = 0; i < 20; ++i) {
    images.append(QJsonObject{{"id", QStringLiteral("i%1").arg(i)}, {"thumbnail", QString()}, {"category_name", "Leaf rust"},
                              {"uploaded_at", "2026-12-01T08:30:00Z"}});
    generated.append(QJsonObject{{"id", QStringLiteral("g%1").arg(i)}, {"image", QString()}, {"prompt", "A river"},
                                 {"thumbnail", QString()}, {"generated_at", "2026-12-01T08:30:00Z"}});
  }
  m_gateway->on("GET", kImages, FakeResponse::json(200, QJsonObject{{"count", 45}, {"next", "more"}, {"results", images}}));
  m_gateway->on("GET", "/api/images/generated/", FakeResponse::json(200, QJsonObject{{"results", generated}}));
  m_view->resize(1280, 720);
  NavigationService::instance()->offAllNamed(route);
  QTRY_VERIFY(shown(anywhere(first)));
  const QQuickItem* pictures = anywhere(grid);
  const int perRow = std::max(1, int(pictures->width() / 136));
  QCOMPARE(pictures->height(), std::ceil(20.0 / perRow) * rowHeight);
}

QTEST_MAIN(TestViewImages)
#include "tst_view_images.moc"
