#include "controller/component/base_ui/video_player.h"
#include "helpers/location/position_source.h"
#include "helpers/utils/late_library.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class TestLateLibraries : public QObject {
  Q_OBJECT

 private slots:
  // Each library lies beside the application library, loads into it (its
  // references to the application resolve) and has the entry point asked for.
  void entryPoints_data() {
    QTest::addColumn<QString>("library");
    QTest::addColumn<QByteArray>("symbol");
    QTest::newRow("video player") << "media" << QByteArray("norvia_media_video_player");
    QTest::newRow("device position") << "position" << QByteArray("norvia_device_position_source");
    for (const char* entry : {"norvia_chart_fill_axis", "norvia_chart_clear_axis", "norvia_chart_title_color", "norvia_chart_dashes",
                              "norvia_chart_gradient_fill", "norvia_chart_marker_sizes"}) {
      QTest::newRow(entry) << "charts" << QByteArray(entry);
    }
  }
  void entryPoints() {
    QFETCH(QString, library);
    QFETCH(QByteArray, symbol);
    QVERIFY2(QFileInfo::exists(LateLibrary::path(library)), qPrintable(LateLibrary::path(library)));
    QVERIFY(LateLibrary::resolve(library, symbol.constData()) != nullptr);
  }

  void missingOnesGiveNothing() {
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^no-such-library not loaded"));
    QVERIFY(LateLibrary::resolve(QStringLiteral("no-such-library"), "entry") == nullptr);
    // Said once.
    QVERIFY(LateLibrary::resolve(QStringLiteral("no-such-library"), "entry") == nullptr);
    QTest::ignoreMessage(QtWarningMsg, "media has no no_such_entry");
    QVERIFY(LateLibrary::resolve(QStringLiteral("media"), "no_such_entry") == nullptr);
  }

  // Without a factory of its own, the player comes from the media library;
  // without an installed source, the position source from the position one.
  void productsComeFromTheLibraries() {
    VideoPlayer::setFactory({});
    const std::unique_ptr<VideoPlayer> player = VideoPlayer::create(QUrl(QStringLiteral("http://127.0.0.1:9/none.mp4")));
    QVERIFY(player != nullptr);
    QCOMPARE(QByteArray(player->metaObject()->className()), QByteArray("MediaVideoPlayer"));
    PositionSource::install(nullptr);
    QVERIFY(dynamic_cast<NoPositionSource*>(PositionSource::current()) == nullptr);
  }

  // The real player opens an address nothing answers at: it settles in exactly
  // one of its two signals (here a failure), whatever of the playback system
  // the machine has; a player made without GStreamer's base plug-ins used to
  // crash the application.
  void realPlayerSettlesWithoutCrashing() {
    VideoPlayer::setFactory({});
    const std::unique_ptr<VideoPlayer> player = VideoPlayer::create(QUrl(QStringLiteral("http://127.0.0.1:9/none.mp4")));
    QSignalSpy initialized(player.get(), &VideoPlayer::initialized);
    QSignalSpy failed(player.get(), &VideoPlayer::failed);
    player->initialize();
    QTRY_COMPARE_WITH_TIMEOUT(initialized.count() + failed.count(), 1, 15000);
    QCOMPARE(failed.count(), 1);
    QTest::qWait(100);
    QCOMPARE(initialized.count() + failed.count(), 1);
    player->stop();
  }
};

QTEST_MAIN(TestLateLibraries)
#include "tst_late_libraries.moc"
