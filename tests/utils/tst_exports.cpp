// The text dialog's exports: files that real readers open, each a new file in
// the documents folder, and the file just written is the one opened.
#include "helpers/assets/asset_bundle.h"
#include "helpers/exceptions/app_exception.h"
#include "helpers/utils/files.h"
#include "support/await_task.h"
#include "support/browser_spy.h"
#include "support/test_environment.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <zip.h>

namespace {

// Makes layout irrelevant: line breaks, page breaks and runs of blanks each become one blank, so
// extracted PDF text can be compared with its source.
QString collapsed(QString text) { return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed(); }

/// Compares long texts around their first difference, so a failure shows where it is.
bool sameText(const QString& actual, const QString& expected) {
  // Walks to the first index where the texts differ or one of them ends. A text that is merely the
  // beginning of the other stops at its own end and counts as different.
  qsizetype at = 0;
  while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at)) ++at;
  if (at == actual.size() && at == expected.size()) return true;
  // Shows up to 100 characters of each text starting 40 before the difference; qMax keeps the
  // start from going negative near the beginning.
  qWarning().noquote() << "texts differ at" << at << "\n  actual:  " << actual.mid(qMax<qsizetype>(0, at - 40), 100)
                       << "\n  expected:" << expected.mid(qMax<qsizetype>(0, at - 40), 100);
  return false;
}

// Gives the program's standard output, or a null string if it cannot start, takes longer than 30
// seconds or exits with an error. Callers therefore see a missing tool as empty output, which
// fails their checks.
QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

/// An entry of a zip file, read with libzip itself.
QByteArray zipEntry(const QString& path, const char* entry) {
  int error = 0;
  zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &error);
  if (archive == nullptr) return {};
  QByteArray bytes;
  zip_stat_t stat;
  // The size from the directory entry is needed first, to make the buffer. An entry that is not
  // there leaves the result empty.
  if (zip_stat(archive, entry, 0, &stat) == 0) {
    zip_file_t* file = zip_fopen(archive, entry, 0);
    bytes.resize(static_cast<qsizetype>(stat.size));
    // A short read empties the result, so half an entry is not taken for the whole.
    if (file == nullptr || zip_fread(file, bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) bytes.clear();
    if (file != nullptr) zip_fclose(file);
  }
  // Frees the archive without writing anything back, which suits a file opened just for reading.
  // The entry has to be closed before this.
  zip_discard(archive);
  return bytes;
}

/// The text Word shows for the "body" content control: paragraphs as lines,
/// tab stops as tabs. Fails the XML reader on a malformed document.
QString bodyControlText(const QByteArray& documentXml, bool* wellFormed) {
  QXmlStreamReader xml(documentXml);
  QStringList paragraphs;
  bool inBody = false;
  bool sawBodyTag = false;
  // Counts the content controls started and is not lowered when one ends. The final test for 1
  // therefore means the document holds exactly one.
  int sdtDepth = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.qualifiedName();
      if (name == QLatin1String("w:sdt")) ++sdtDepth;
      if (name == QLatin1String("w:tag") && xml.attributes().value(QLatin1String("w:val")) == QLatin1String("body")) sawBodyTag = true;
      // Relies on the order inside a control, where the properties with the tag come before the
      // content. Text outside the tagged control is skipped.
      if (name == QLatin1String("w:sdtContent") && sawBodyTag) inBody = true;
      if (!inBody) continue;
      if (name == QLatin1String("w:p")) paragraphs.append(QString());
      // Adds to the paragraph opened last, so a tab before the first paragraph of the body would
      // find the list empty.
      if (name == QLatin1String("w:tab")) paragraphs.last() += QLatin1Char('\t');
      // Reads on to the end of the element and resolves entities: "&lt;" in the XML comes back as
      // "<", ready to compare with what the user typed.
      if (name == QLatin1String("w:t")) paragraphs.last() += xml.readElementText();
    } else if (xml.isEndElement() && xml.qualifiedName() == QLatin1String("w:sdtContent")) {
      inBody = false;
    }
  }
  *wellFormed = !xml.hasError() && sdtDepth == 1;
  // An empty paragraph contributes an empty line, which is how blank lines in the source are
  // checked.
  return paragraphs.join(QLatin1Char('\n'));
}

// Three lines, the middle one a single paragraph of more than 18,000 characters, which forces line
// wrapping and page breaks. The sentences are numbered so that a lost or repeated piece shows up
// at its place.
const QString kLongText = [] {
  QStringList sentences;
  for (int i = 1; i <= 220; ++i) {
    sentences.append(QStringLiteral("Sentence number %1 explains how gradient descent walks downhill on the loss surface.").arg(i));
  }
  return QStringLiteral("Beginning of the note.\n") + sentences.join(QLatin1Char(' ')) + QStringLiteral("\nEnd of the note.");
}();

}  // namespace

class TestExports : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<QTemporaryDir> m_documents;
  std::unique_ptr<BrowserSpy> m_opened;

  QString documentsFile(const QString& name) const { return QDir(m_documents->path()).filePath(name); }

 private slots:
  // The spy takes over the "file" scheme, so exported files are noted instead of being opened in a
  // viewer on the machine running the tests.
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_documents = std::make_unique<QTemporaryDir>();
    Utils::setDocumentsFolder(m_documents->path());
    m_opened = std::make_unique<BrowserSpy>(QStringList{QStringLiteral("file")});
  }
  // Reverse order of init(): the folder setting is changed before the temporary folder is deleted.
  void cleanup() {
    m_opened.reset();
    Utils::setDocumentsFolder(QString());
    m_documents.reset();
    m_env.reset();
  }

  void textIsWrittenAsUtf8AndOpened() {
    // Mixes two-, three- and four-byte characters with both kinds of line ending. The file must
    // hold exactly these bytes, with no byte-order mark and no converted line breaks.
    const QString body = QStringLiteral("Habari — ñandú 😀\r\nsecond line\n");
    const QString path = awaitTask(Utils::exportAsText(body));
    QCOMPARE(path, documentsFile(QStringLiteral("content.txt")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), body.toUtf8());
    QCOMPARE(m_opened->localFiles(), QStringList{path});
  }

  void exportsNeverReplaceAFile_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");
    QTest::newRow("text") << "txt" << "txt";
    QTest::newRow("pdf") << "pdf" << "pdf";
    QTest::newRow("word") << "word" << "docx";
  }
  void exportsNeverReplaceAFile() {
    QFETCH(QString, format);
    QFETCH(QString, extension);
    // One entry point for the three formats, so the numbering is checked by the same steps for
    // each. Every branch gives the path of the new file.
    auto exportAs = [&format](const QString& text) {
      if (format == QLatin1String("pdf")) return awaitTask(Utils::exportAsPdf(text));
      if (format == QLatin1String("word")) return awaitTask(Utils::exportAsWord(text));
      return awaitTask(Utils::exportAsText(text));
    };
    const QString existing = documentsFile(QStringLiteral("content.") + extension);
    {
      // The inner block closes the file, and so flushes its content, before the exports look at
      // the folder.
      QFile file(existing);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("the user's own file");
    }

    const QString first = exportAs(QStringLiteral("first text"));
    const QString second = exportAs(QStringLiteral("second text"));
    QCOMPARE(first, documentsFile(QStringLiteral("content (1).") + extension));
    QCOMPARE(second, documentsFile(QStringLiteral("content (2).") + extension));
    // The order matters: each export opens the file it has just written, not the older "content"
    // file beside it.
    QCOMPARE(m_opened->localFiles(), (QStringList{first, second}));

    QFile untouched(existing);
    QVERIFY(untouched.open(QIODevice::ReadOnly));
    QCOMPARE(untouched.readAll(), QByteArray("the user's own file"));
    // A name claimed but left unfilled would have size zero.
    QVERIFY(QFileInfo(first).size() > 0);
    QVERIFY(QFileInfo(second).size() > 0);
  }

  void pdfHoldsTheWholeTextOverSeveralPages() {
    const QString path = awaitTask(Utils::exportAsPdf(kLongText));
    QCOMPARE(path, documentsFile(QStringLiteral("content.pdf")));
    QCOMPARE(m_opened->localFiles(), QStringList{path});

    // Uses the external tools pdfinfo and pdftotext, which must be on the search path. Without
    // them the output is empty and the match below fails.
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    QVERIFY2(pages.hasMatch(), qPrintable(info));
    QVERIFY(pages.captured(1).toInt() >= 2);

    // The last argument "-" sends the text to standard output instead of a file.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    QVERIFY(sameText(collapsed(text), collapsed(kLongText)));
  }

  void pdfKeepsNonAsciiText() {
    const QString body = QStringLiteral("Karibu: déjà vu, señor, Straße.");
    const QString path = awaitTask(Utils::exportAsPdf(body));
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // The body already has single blanks and none at its ends, so just the extracted side needs
    // collapsing.
    QCOMPARE(collapsed(text), body);
  }

  void wordFillsTheBodyPlaceholder_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "A short note." << "A short note.";
    QTest::newRow("markup is text") << "<w:t>Tom & Jerry</w:t> say \"hi\" & 'bye' >_<"
                                    << "<w:t>Tom & Jerry</w:t> say \"hi\" & 'bye' >_<";
    // Becomes four paragraphs: "Title", an empty one, "Name:", tab, "Ada", and "End". "\r\n"
    // counts as one break, so no carriage return or extra paragraph is left over.
    QTest::newRow("lines, blank lines and tabs") << "Title\n\nName:\tAda\r\nEnd" << "Title\n\nName:\tAda\nEnd";
    QTest::newRow("blanks kept") << "  indented  twice  " << "  indented  twice  ";
    // XML 1.0 cannot hold these two characters even in escaped form, so they are dropped and the
    // text around them closes up.
    QTest::newRow("characters XML cannot carry") << QStringLiteral("bell\u0007 and nul") + QChar(0) + QStringLiteral(" gone")
                                                 << "bell and nul gone";
    // The emoji is a surrogate pair in a QString, and a filter looking at single units must not
    // throw its halves away.
    QTest::newRow("outside the basic plane") << QStringLiteral("smile 😀 ok") << QStringLiteral("smile 😀 ok");
  }
  void wordFillsTheBodyPlaceholder() {
    QFETCH(QString, body);
    QFETCH(QString, shown);
    const QString path = awaitTask(Utils::exportAsWord(body));
    QCOMPARE(path, documentsFile(QStringLiteral("content.docx")));
    QCOMPARE(m_opened->localFiles(), QStringList{path});

    bool wellFormed = false;
    QCOMPARE(bodyControlText(zipEntry(path, "word/document.xml"), &wellFormed), shown);
    QVERIFY(wellFormed);
    // The rest of the package comes through as the template has it.
    QVERIFY(zipEntry(path, "[Content_Types].xml").contains("wordprocessingml.document.main+xml"));
    // Shows that replacing the document entry leaves its neighbours in the package in place.
    QVERIFY(zipEntry(path, "word/styles.xml").contains("w:docDefaults"));
  }

  void wordOfALongTextStaysReadable() {
    const QString path = awaitTask(Utils::exportAsWord(kLongText));
    bool wellFormed = false;
    QCOMPARE(bodyControlText(zipEntry(path, "word/document.xml"), &wellFormed), kLongText);
    QVERIFY(wellFormed);
  }

  void failuresWriteAndOpenNothing() {
    // No template: no file, nothing opened.
    QTemporaryDir emptyBundle;
    // Points the asset lookup at an empty folder, so the Word template cannot be found.
    AssetBundle::setRoot(emptyBundle.path());
    QVERIFY_THROWS_EXCEPTION(AppException, awaitTask(Utils::exportAsWord(QStringLiteral("text"))));
    QVERIFY(QDir(m_documents->path()).isEmpty());

    // A documents folder that cannot exist (its parent is a file).
    const QString blocker = documentsFile(QStringLiteral("not-a-folder"));
    // Opening for writing creates the file; a folder below a plain file can then not be made.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Utils::setDocumentsFolder(blocker + QStringLiteral("/Documents"));
    QVERIFY_THROWS_EXCEPTION(AppException, awaitTask(Utils::exportAsText(QStringLiteral("text"))));
    QVERIFY_THROWS_EXCEPTION(AppException, awaitTask(Utils::exportAsPdf(QStringLiteral("text"))));
    // Covers all three failed exports, since the spy has been recording from init() on.
    QVERIFY(m_opened->localFiles().isEmpty());
  }

  // The system's reason for a failed file is the toolkit's English text: the
  // message tells it in the user's language (here the folder cannot be made,
  // its parent being a file, which the toolkit names "Not a directory").
  void aFailedFileSaysWhyInTheUsersLanguage() {
    m_env->initStorage();
    TestEnvironment::useLanguage(QStringLiteral("sw"));
    const QString blocker = documentsFile(QStringLiteral("not-a-folder"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Utils::setDocumentsFolder(blocker + QStringLiteral("/Documents"));
    // Stays null if nothing is thrown, so a missing exception also fails the check of the ending.
    QString message;
    try {
      awaitTask(Utils::exportAsText(QStringLiteral("text")));
    } catch (const AppException& failure) {
      message = failure.message();
    }
    QVERIFY2(message.endsWith(QStringLiteral(": Mfumo umekataa")), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("directory"), Qt::CaseInsensitive), qPrintable(message));
  }
};

QTEST_MAIN(TestExports)
#include "tst_exports.moc"
