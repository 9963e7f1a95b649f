// LazyObject, the kit's object built the first time it is asked for: built
// once and kept, from a component or from a file, under its host; and what
// cannot be built leaves nothing behind.
#include "support/view_harness.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A host item holding one LazyObject, built from `lazyBody` (the LazyObject's
// own lines).
struct LazyHost {
  QQmlEngine engine;
  std::unique_ptr<QObject> root;

  bool open(const QString& lazyBody) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick\nimport Norvia\n"
                                     "Item {\n  id: hostItem\n"
                                     "  property LazyObject lazy: LazyObject {\n    host: hostItem\n%1\n  }\n}\n")
                          .arg(lazyBody)
                          .toUtf8(),
                      QUrl(QStringLiteral("file:///lazy_host.qml")));
    root.reset(component.create());
    if (root == nullptr) qWarning() << component.errors();
    return root != nullptr;
  }
  [[nodiscard]] QObject* lazy() const { return root->property("lazy").value<QObject*>(); }
  [[nodiscard]] QObject* get() const {
    QVariant built;
    QMetaObject::invokeMethod(lazy(), "get", Q_RETURN_ARG(QVariant, built));
    return built.value<QObject*>();
  }
  [[nodiscard]] QList<QQuickItem*> children() const { return qobject_cast<QQuickItem*>(root.get())->childItems(); }
};

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
  QFile file(dir.filePath(name));
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(text);
  return QUrl::fromLocalFile(file.fileName()).toString();
}

}  // namespace

class TestViewLazyObject : public QObject {
  Q_OBJECT

 private slots:
  void buildsOnceAndKeepsIt_data() {
    QTest::addColumn<QString>("lazyBody");
    QTest::newRow("component") << QStringLiteral(
        "component: Component { Item { objectName: \"built\"; property string label: \"from the page\" } }");
    QTest::newRow("file") << QStringLiteral("source: \"%FILE%\"\ninitialProperties: ({ objectName: \"built\" })");
  }
  void buildsOnceAndKeepsIt() {
    QFETCH(QString, lazyBody);
    const ViewHarness harness;
    QTemporaryDir dir;
    lazyBody.replace(QStringLiteral("%FILE%"),
                     writeFile(dir, QStringLiteral("Built.qml"),
                               "import QtQuick\nItem { property string label: \"from the file\" }\n"));
    LazyHost host;
    QVERIFY(host.open(lazyBody));
    QCOMPARE(host.lazy()->property("object").value<QObject*>(), nullptr);
    QVERIFY(host.children().isEmpty());

    QObject* built = host.get();
    QVERIFY(built != nullptr);
    QCOMPARE(built->objectName(), QStringLiteral("built"));
    QVERIFY(!built->property("label").toString().isEmpty());
    // Under its host, the visual parent too; and the same object every time.
    QCOMPARE(built->parent(), host.root.get());
    QCOMPARE(host.children(), QList<QQuickItem*>{qobject_cast<QQuickItem*>(built)});
    QCOMPARE(host.get(), built);
    QCOMPARE(host.lazy()->property("object").value<QObject*>(), built);
    QCOMPARE(host.children().size(), 1);
  }

  // A file that does not load, or an object whose creation fails (a required
  // property not given): null, said once per try, and nothing under the host.
  void whatCannotBeBuiltLeavesNothing_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("warning");
    QTest::newRow("missing file") << QByteArray() << QStringLiteral("No such file");
    QTest::newRow("broken file") << QByteArray("import QtQuick\nItem { nonsense }\n") << QStringLiteral("Built.qml");
    QTest::newRow("required property not given")
        << QByteArray("import QtQuick\nItem { required property string label }\n")
        << QStringLiteral("could not build");
  }
  void whatCannotBeBuiltLeavesNothing() {
    QFETCH(QByteArray, file);
    QFETCH(QString, warning);
    const ViewHarness harness;
    QTemporaryDir dir;
    const QString url = file.isEmpty() ? QUrl::fromLocalFile(dir.filePath(QStringLiteral("Built.qml"))).toString()
                                       : writeFile(dir, QStringLiteral("Built.qml"), file);
    auto host = std::make_unique<LazyHost>();
    QVERIFY(host->open(QStringLiteral("source: \"%1\"").arg(url)));
    for (int attempt = 0; attempt < 2; ++attempt) {
      QCOMPARE(host->get(), nullptr);
      QCOMPARE(host->lazy()->property("object").value<QObject*>(), nullptr);
      QVERIFY(host->children().isEmpty());
    }
    // What the engine says as it ends goes with the rest (Qt 6.4 leaves the
    // refused component pending).
    host.reset();
    const QStringList said = ViewHarness::messages();
    ViewHarness::clearMessages();
    QVERIFY2(!said.isEmpty() && said.join(QLatin1Char('\n')).contains(warning, Qt::CaseInsensitive),
             qPrintable(said.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(TestViewLazyObject)
#include "tst_view_lazy_object.moc"
