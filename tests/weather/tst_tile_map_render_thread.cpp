// The tile map view drawn as the application draws it, by the scene graph on
// a thread of its own (the threaded render loop, set for this program alone):
// the tiles a frame lacks are asked for on the GUI thread, never from the
// render thread that runs paint(). A reply made there would belong to the
// wrong thread ("Cannot create children for a parent that is in a different
// thread"), and the network's access manager is not to be used from two.

#include "helpers/map/tile_map_view.h"
#include "helpers/map/tile_source.h"
#include "support/test_environment.h"

#include <QMutex>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QThread>

namespace {

/// Answers as the network's source does: each request makes a child object
/// (a reply) and answers later from the thread the source lives on.
class AnsweringTiles : public TileSource {
 public:
  void request(TileKey key) override {
    threads.insert(QThread::currentThread());
    auto* reply = new QObject(this);
    QMetaObject::invokeMethod(
        this,
        [this, key, reply] {
          reply->deleteLater();
          QImage image(256, 256, QImage::Format_RGB32);
          image.fill(QColor(0x20, 0x40, 0xA0));
          emit tileReady(key, image);
        },
        Qt::QueuedConnection);
    ++asked;
  }
  QSet<QThread*> threads;
  int asked = 0;
};

/// Notes the threads it is drawn on.
class ThreadNotingView : public TileMapView {
 public:
  using TileMapView::TileMapView;
  void paint(QPainter* painter) override {
    {
      const QMutexLocker lock(&m_mutex);
      m_threads.insert(QThread::currentThread());
    }
    TileMapView::paint(painter);
  }
  QSet<QThread*> drawnOn() {
    const QMutexLocker lock(&m_mutex);
    return m_threads;
  }

 private:
  QMutex m_mutex;
  QSet<QThread*> m_threads;
};

QStringList& threadWarnings() {
  static QStringList warnings;
  return warnings;
}

QtMessageHandler& previousHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

void keepThreadWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("different thread"))) threadWarnings() << message;
  if (previousHandler() != nullptr) previousHandler()(type, context, message);
}

}  // namespace

class TestTileMapRenderThread : public QObject {
  Q_OBJECT

 public:
  static void initMain() { qputenv("QSG_RENDER_LOOP", "threaded"); }

 private slots:
  void tilesAreAskedForOnTheGuiThread() {
    TestEnvironment env;
    AnsweringTiles tiles;
    previousHandler() = qInstallMessageHandler(keepThreadWarnings);
    {
      QQuickWindow window;
      window.resize(400, 300);
      auto* view = new ThreadNotingView(window.contentItem());
      view->setSize(QSizeF(400, 300));
      view->setTileSource(&tiles);
      view->setStartLatitude(-1.2921);
      view->setStartLongitude(36.8219);
      view->setZoom(12);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QTRY_VERIFY(view->loadedTiles() >= 4);

      // A drag and a zoom ask for more.
      const int first = tiles.asked;
      QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(350, 270));
      for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(&window, QPoint(350 - 30 * step, 270 - 24 * step));
        QTest::qWait(16);
      }
      QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(50, 30));
      view->zoomOut();
      QTRY_VERIFY(tiles.asked > first);
      QTest::qWait(100);

      // The view was drawn on the render thread: what this test is about.
      QVERIFY(!view->drawnOn().isEmpty());
      QVERIFY(!view->drawnOn().contains(QThread::currentThread()));
    }
    qInstallMessageHandler(previousHandler());
    QCOMPARE(tiles.threads, QSet<QThread*>{QThread::currentThread()});
    QCOMPARE(threadWarnings(), QStringList());
  }
};

QTEST_MAIN(TestTileMapRenderThread)
#include "tst_tile_map_render_thread.moc"
