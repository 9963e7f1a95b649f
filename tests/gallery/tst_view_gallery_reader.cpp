// What a screen reader hears on the gallery pages whose words a reader could
// not tell apart: the form elements' fields named by the labels drawn beside
// them (not by their placeholders, class names there), the notifications
// page's sample toasts each a group of its own name, and each tab strip named
// by its set, the view under it no second tab list and no Tab stop.
#include "support/gallery_page.h"

#include <QAccessible>
#include <QHash>
#include <QSet>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

/// Every element a reader finds in the window: its names by role, and the
/// objects met.
void readerNames(QAccessibleInterface* at, QMultiHash<QAccessible::Role, QString>& names, QSet<QObject*>& met) {
  if (at == nullptr || at->state().invisible) return;
  names.insert(at->role(), at->text(QAccessible::Name));
  met.insert(at->object());
  for (int i = 0; i < at->childCount(); ++i) readerNames(at->child(i), names, met);
}

}  // namespace

class TestViewGalleryReader : public QObject {
  Q_OBJECT

  GalleryPage m_gallery;

 private slots:
  void init() { QAccessible::setActive(true); }
  void cleanup() { m_gallery.close(); }

  void elementsAreNamedByTheWordsDrawn_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("role");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("unheard");
    QTest::addColumn<QStringList>("unmet");
    QTest::newRow("form elements' fields") << "/forms/basic_element" << int(QAccessible::EditableText)
        << QStringList{"Small", "Normal", "Large", "Grid Sizes", "Email Address", "Email (small)", "Email (normal)",
                       "Email (large)", "Zip", "TextArea"}
        << QStringList{".input-sm", ".input-lg", ".col-sm-4", "col-form-label-sm", "col-form-label", "col-form-label-lg",
                       "Enter email", "ZIP", "Text Area"}
        << QStringList{};
    QTest::newRow("toasts") << "/base_ui/notification" << int(QAccessible::Grouping)
        << QStringList{"Secondary toast", "Primary toast", "Toast with actions", "Primary toast with actions"}
        << QStringList{"Toast"} << QStringList{};
    QTest::newRow("tab strips") << "/base_ui/tab_bar" << int(QAccessible::PageTabList)
        << QStringList{"Default Tabs", "Full Width", "Background Indicator", "Bordered Indicator", "Soft Indicator",
                       "Custom Indicator #1", "Custom Indicator #2"}
        << QStringList{""} << QStringList{"defaultTabsView", "fullWidthView", "customIndicator2View"};
  }
  void elementsAreNamedByTheWordsDrawn() {
    QFETCH(QString, route);
    QFETCH(int, role);
    QFETCH(QStringList, heard);
    QFETCH(QStringList, unheard);
    QFETCH(QStringList, unmet);
    QVERIFY(m_gallery.open(route, 1280, 1400));
    ViewHarness* view = m_gallery.view();
    QVERIFY(view->waitForFrame());
    QMultiHash<QAccessible::Role, QString> names;
    QSet<QObject*> met;
    readerNames(QAccessible::queryAccessibleInterface(view->window()), names, met);
    const QStringList found = names.values(QAccessible::Role(role));
    for (const QString& name : heard)
      QVERIFY2(found.count(name) == 1, qPrintable(name + " among " + found.join(" | ")));
    for (const QString& name : unheard) QVERIFY2(!found.contains(name), qPrintable(name + " among " + found.join(" | ")));
    // Neither met by a reader nor by Tab.
    for (const QString& objectName : unmet) {
      QQuickItem* item = view->findInPage(objectName);
      QVERIFY2(item != nullptr, qPrintable(objectName));
      QVERIFY2(!met.contains(item) && !item->activeFocusOnTab(), qPrintable(objectName));
    }
  }
};

QTEST_MAIN(TestViewGalleryReader)
#include "tst_view_gallery_reader.moc"
