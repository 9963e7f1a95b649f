// Downloads into the documents folder under a name taken from the URL, however
// hostile, and the opening of web pages in the browser.
#include "helpers/exceptions/app_exception.h"
#include "helpers/services/http_client.h"
#include "helpers/utils/files.h"
#include "helpers/utils/message_hub.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// Records the URLs handed to the system, by scheme.
class UrlSink : public QObject {
  Q_OBJECT
 public:
  // QDesktopServices keeps one handler table for the whole process. While this object is
  // registered, opening a URL of a listed scheme calls its slot instead of starting a browser or
  // viewer.
  explicit UrlSink(const QStringList& schemes) : m_schemes(schemes) {
    for (const QString& scheme : m_schemes) QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  // Gives the same schemes back to the desktop, so the next row starts with none of them caught.
  ~UrlSink() override {
    for (const QString& scheme : m_schemes) QDesktopServices::unsetUrlHandler(scheme);
  }
  QList<QUrl> opened;
 public slots:
  // Has to stay a slot: the registration names it as the string "open", and Qt looks it up through
  // the meta-object at run time.
  void open(const QUrl& url) { opened.append(url); }

 private:
  QStringList m_schemes;
};

// Hidden and system files are listed too, so a saved dot file would show. Folders are left out:
// "home" counts as empty although it holds "Documents". A folder that does not exist gives an
// empty list as well.
QStringList filesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

// Qt Test runs init() and cleanup() around each data row, not just around each function, so a row
// starts with an empty folder and a new gateway, and saved names do not pile up between rows.
class TestDownload : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<QTemporaryDir> m_root;
  // Just a path below m_root: init() does not create the folder, so a download has to make it.
  QString m_documents;
  std::unique_ptr<FakeGateway> m_gateway;

 private slots:
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    // The hub is a singleton. A snack bar left by an earlier test would otherwise be read by
    // openWebPage(), which checks whether one is visible.
    MessageHub::instance()->resetForTesting();
    // The documents folder sits two levels down, so a name that climbs out
    // would land in a folder the test watches.
    m_root = std::make_unique<QTemporaryDir>();
    m_documents = m_root->filePath(QStringLiteral("home/Documents"));
    Utils::setDocumentsFolder(m_documents);
    m_gateway = std::make_unique<FakeGateway>();
    // The default answer for file links; a test that needs another registers the same pattern
    // again. The body holds a byte that is not valid UTF-8 and a zero byte, so text conversion or
    // C-string handling on the way to disk would change or shorten it.
    m_gateway->on(QStringLiteral("GET"), QStringLiteral("/files/*"),
                  FakeResponse::text(200, QByteArrayLiteral("\x89MODEL\0bytes"), "application/octet-stream"));
  }
  // Takes things down in the reverse order of init(). The folder setting is changed before the
  // temporary folder behind it is deleted.
  void cleanup() {
    m_gateway.reset();
    Utils::setDocumentsFolder(QString());
    m_root.reset();
    MessageHub::instance()->resetForTesting();
    m_env.reset();
  }

  void fileNameFromUrl_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "https://h/media/models/model.h5" << "model.h5";
    QTest::newRow("encoded blank") << "https://h/media/my%20model.h5" << "my model.h5";
    QTest::newRow("query and fragment ignored") << "https://h/m/model.h5?token=x#part" << "model.h5";
    // The path is decoded before it is split: "..%2F..%2F.bashrc" becomes "../../.bashrc", the
    // part after the last slash is ".bashrc", and its leading dot is dropped.
    QTest::newRow("encoded slashes") << "https://h/m/..%2F..%2F.bashrc" << "bashrc";
    QTest::newRow("encoded backslashes") << "https://h/m/..%5C..%5CWindows%5Cwin.ini" << "win.ini";
    QTest::newRow("dot dot") << "https://h/m/.." << "download";
    QTest::newRow("encoded dot dot") << "https://h/m/%2E%2E" << "download";
    QTest::newRow("path ends in a slash") << "https://h/m/" << "download";
    QTest::newRow("no path") << "https://h" << "download";
    // Control characters are removed without a substitute, unlike the refused printable characters
    // below, which each become an underscore.
    QTest::newRow("control characters") << "https://h/m/a%00b%0Ac%1Fd%7F.bin" << "abcd.bin";
    // On NTFS a colon separates a file from a named stream inside it, so it cannot stay in the
    // name.
    QTest::newRow("stream of another file") << "https://h/m/report.txt:hidden" << "report.txt_hidden";
    QTest::newRow("characters Windows refuses") << "https://h/m/a%3Cb%3E%22c%7C%3F%2A.txt" << "a_b__c___.txt";
    // Blanks and dots alternate at both ends here, so trimming one kind and then the other once
    // would leave some behind.
    QTest::newRow("blanks and dots around") << "https://h/m/%20%20.model.h5.%20" << "model.h5";
    QTest::newRow("device name") << "https://h/m/CON" << "_CON";
    // Windows reserves device names whatever their case or extension, so the stem alone is
    // compared, ignoring case. The leading underscore makes it an ordinary name.
    QTest::newRow("device name with extension") << "https://h/m/nul.txt" << "_nul.txt";
    QTest::newRow("numbered device") << "https://h/m/lpt1.log" << "_lpt1.log";
    QTest::newRow("longer than a device name") << "https://h/m/CONSOLE.txt" << "CONSOLE.txt";
    QTest::newRow("COM10 is no device") << "https://h/m/COM10.txt" << "COM10.txt";
    QTest::newRow("non-latin name") << "https://h/m/%D0%BC%D0%BE%D0%B4%D0%B5%D0%BB%D1%8C.onnx" << QStringLiteral("модель.onnx");
    // Format characters: a right-to-left override would show "model.exe" as "model.txt"-like text.
    QTest::newRow("right-to-left override") << "https://h/m/model%E2%80%AEtxt.exe" << "modeltxt.exe";
    QTest::newRow("bidirectional isolates and marks")
        << "https://h/m/%E2%81%A6a%E2%81%A9%E2%80%8Fb%E2%80%8E.bin" << "ab.bin";
    QTest::newRow("zero-width and byte-order mark") << "https://h/m/%EF%BB%BFmo%E2%80%8Bdel.h5" << "model.h5";
    // The name is empty only after stripping, so the fallback has to be chosen after the
    // characters are removed, not before.
    QTest::newRow("only format characters") << "https://h/m/%E2%80%AE%E2%80%8B" << "download";
    // Longer than a file system takes (255 bytes): the stem is shortened, the extension kept.
    QTest::newRow("300 letters") << "https://h/m/" + QString(300, 'a') + ".h5" << QString(252, 'a') + ".h5";
    // The limit counts UTF-8 bytes, not characters: 255 less 5 for ".onnx" leaves 250, which is
    // 125 letters of two bytes.
    QTest::newRow("two-byte letters") << "https://h/m/" + QString(200, QChar(0xE9)) + ".onnx"
                                      << QString(125, QChar(0xE9)) + ".onnx";
    // Each emoji takes four bytes: 255 less 4 for ".bin" and 2 for "aa" leaves 249, room for 62
    // whole ones (248 bytes). The name ends at 254 bytes rather than splitting the 63rd.
    QTest::newRow("cut between whole characters")
        << "https://h/m/" + QString(2, 'a') + QString::fromUtf8("👍").repeated(70) + ".bin"
        << QString(2, 'a') + QString::fromUtf8("👍").repeated(62) + ".bin";
    // Here the extension alone passes the limit and cannot be kept whole: "a." and 253 letters
    // make exactly 255 bytes.
    QTest::newRow("an extension as long as the name") << "https://h/m/a." + QString(300, 'x') << "a." + QString(253, 'x');
  }
  void fileNameFromUrl() {
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(Utils::downloadFileName(QUrl(url)), name);
  }

  void downloadSavesTheBodyWithoutOpeningIt() {
    // Has to exist before the download starts, so that an attempt to open the saved file is
    // recorded.
    UrlSink files({QStringLiteral("file")});
    const QString path = awaitTask(Utils::downloadFile(m_gateway->baseUrl() + QStringLiteral("/files/models/model.h5")));
    QCOMPARE(path, QDir(m_documents).filePath(QStringLiteral("model.h5")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArrayLiteral("\x89MODEL\0bytes"));
    QVERIFY(files.opened.isEmpty());

    // A file link may point at any host, so the request must carry neither the user's credentials
    // nor a content type for a body it does not have.
    const RecordedRequest sent = m_gateway->last();
    QCOMPARE(sent.method, QStringLiteral("GET"));
    QVERIFY(!sent.hasHeader(QStringLiteral("Authorization")));
    QVERIFY(!sent.hasHeader(QStringLiteral("Content-Type")));
  }

  void hostileNamesStayInTheDocumentsFolder_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("saved");
    QTest::newRow("climbing with encoded slashes") << "/files/..%2F..%2Fescape.txt" << "escape.txt";
    QTest::newRow("climbing with backslashes") << "/files/..%5C..%5Cescape.txt" << "escape.txt";
    QTest::newRow("absolute path inside") << "/files/%2Ftmp%2Fescape.txt" << "escape.txt";
    // Decodes to a control character, a blank, a dot and another control character. Removing the
    // first kind and trimming the rest leaves nothing.
    QTest::newRow("nothing left") << "/files/%01%20.%1F" << "download";
    QTest::newRow("folder url") << "/files/models/" << "download";
    QTest::newRow("device name") << "/files/aux.h5" << "_aux.h5";
  }
  void hostileNamesStayInTheDocumentsFolder() {
    QFETCH(QString, path);
    QFETCH(QString, saved);
    const QString written = awaitTask(Utils::downloadFile(m_gateway->baseUrl() + path));
    QCOMPARE(written, QDir(m_documents).filePath(saved));
    // Comparing the whole listing also catches a leftover partial file, not just a wrong name.
    QCOMPARE(filesIn(m_documents), QStringList{saved});
    // The two levels above the documents folder are where a name with one or two ".." would have
    // landed.
    QCOMPARE(filesIn(m_root->filePath(QStringLiteral("home"))), QStringList{});
    QCOMPARE(filesIn(m_root->path()), QStringList{});
  }

  void downloadsNeverReplaceAFile() {
    // Opening a QFile for writing does not create missing folders, and init() has only set the
    // path.
    QDir().mkpath(m_documents);
    QFile existing(QDir(m_documents).filePath(QStringLiteral("model.h5")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();

    const QString url = m_gateway->baseUrl() + QStringLiteral("/files/model.h5");
    // The number goes before the extension, and the first free one is taken: the second download
    // finds both "model.h5" and "model (1).h5" in place.
    QCOMPARE(awaitTask(Utils::downloadFile(url)), QDir(m_documents).filePath(QStringLiteral("model (1).h5")));
    QCOMPARE(awaitTask(Utils::downloadFile(url)), QDir(m_documents).filePath(QStringLiteral("model (2).h5")));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("keep me"));
  }

  // The plain name fits with 254 bytes. Adding " (1)" would make 258, so the stem gives up three
  // letters: 248 + 4 + 3 = 255.
  void longNamesKeepTheirExtensionAndNumber() {
    const QString name = QString(251, 'm') + QStringLiteral(".h5");  // 254 bytes
    const QString url = m_gateway->baseUrl() + QStringLiteral("/files/") + name;
    QCOMPARE(awaitTask(Utils::downloadFile(url)), QDir(m_documents).filePath(name));
    QCOMPARE(awaitTask(Utils::downloadFile(url)), QDir(m_documents).filePath(QString(248, 'm') + " (1).h5"));
    for (const QString& saved : filesIn(m_documents)) QVERIFY(saved.toUtf8().size() <= 255);
  }

  // The connection drops at 50,000 of 100,000 bytes: nothing is saved.
  void cutDownloadLeavesNoFile() {
    m_gateway->on(QStringLiteral("GET"), QStringLiteral("/files/*"), FakeResponse::cut(200, QByteArray(50000, 'm'), 100000));
    QVERIFY_THROWS_EXCEPTION(NetworkException,
                             awaitTask(Utils::downloadFile(m_gateway->baseUrl() + QStringLiteral("/files/model.h5"))));
    // Holds whether or not the folder was created; what matters is that no partial file remains.
    QCOMPARE(filesIn(m_documents), QStringList{});
  }

  // A file link may lead elsewhere (a storage host); the bare download follows it.
  void downloadFollowsARedirectElsewhere() {
    // A second server with its own base URL, so the redirect really leaves the first one.
    FakeGateway storage;
    storage.on(QStringLiteral("GET"), QStringLiteral("/blobs/*"), FakeResponse::text(200, "weights", "application/octet-stream"));
    FakeResponse moved = FakeResponse::empty(302);
    moved.headers.append({"Location", (storage.baseUrl() + QStringLiteral("/blobs/x?sig=1")).toUtf8()});
    m_gateway->on(QStringLiteral("GET"), QStringLiteral("/files/*"), moved);
    const QString path = awaitTask(Utils::downloadFile(m_gateway->baseUrl() + QStringLiteral("/files/model.h5")));
    // The name comes from the link that was asked for, not from the redirect target, which would
    // have given "x".
    QCOMPARE(path, QDir(m_documents).filePath(QStringLiteral("model.h5")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("weights"));
  }

  // Even 201, a success status, is refused. 304 carries no Location here, so there is nothing to
  // follow.
  void onlyAnAnswer200IsSaved_data() {
    QTest::addColumn<int>("status");
    QTest::newRow("created") << 201;
    QTest::newRow("redirect not followed to a file") << 304;
    QTest::newRow("forbidden") << 403;
    QTest::newRow("not found") << 404;
    QTest::newRow("server error") << 500;
  }
  void onlyAnAnswer200IsSaved() {
    QFETCH(int, status);
    m_gateway->on(QStringLiteral("GET"), QStringLiteral("/files/*"), FakeResponse::text(status, "body"));
    try {
      awaitTask(Utils::downloadFile(m_gateway->baseUrl() + QStringLiteral("/files/model.h5")));
      // Reached only if no exception came.
      QFAIL("the download did not fail");
    } catch (const AppException& error) {
      QCOMPARE(error.message(), QStringLiteral("Failed to download model: %1").arg(status));
    }
    QCOMPARE(filesIn(m_documents), QStringList{});
  }

  // A page opens only with an http or https scheme, in any case, and a valid host. The refused
  // rows each lack one of these.
  void openWebPage_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://norvia.ai/manual" << true;
    QTest::newRow("http with port and query") << "http://127.0.0.1:8080/a?b=c" << true;
    QTest::newRow("scheme in capitals") << "HTTPS://norvia.ai/" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("mail") << "mailto:someone@example.com" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("other protocol") << "ftp://norvia.ai/file" << false;
    QTest::newRow("relative") << "/manual/index.html" << false;
    QTest::newRow("no scheme") << "norvia.ai/manual" << false;
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("blank in host") << "https://nor via.ai/" << false;
    QTest::newRow("empty") << "" << false;
  }
  void openWebPage() {
    QFETCH(QString, url);
    QFETCH(bool, opened);
    // Catches the refused schemes too, so a URL let through by mistake is counted here instead of
    // reaching the desktop.
    UrlSink sink({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"), QStringLiteral("mailto"),
                  QStringLiteral("javascript"), QStringLiteral("ftp")});
    QCOMPARE(Utils::openWebPage(url), opened);
    QCOMPARE(sink.opened.size(), opened ? 1 : 0);
    const QVariantMap snackBar = MessageHub::instance()->snackBar();
    // The snack bar is the counterpart of the return value: shown when nothing was opened, absent
    // otherwise.
    QCOMPARE(snackBar.value(QStringLiteral("visible")).toBool(), !opened);
    if (!opened) {
      QCOMPARE(snackBar.value(QStringLiteral("message")).toString(), QStringLiteral("Could not load user manual page"));
      QCOMPARE(snackBar.value(QStringLiteral("color")).value<QColor>(), QColor(0xF4, 0x43, 0x36));
    }
  }
};

// Needs the GUI application object, since QDesktopServices belongs to Qt GUI.
QTEST_MAIN(TestDownload)
#include "tst_download.moc"
