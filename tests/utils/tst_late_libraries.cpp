#include "controller/component/base_ui/video_player.h"
#include "helpers/location/position_source.h"
#include "helpers/utils/late_library.h"

#include <QFileInfo>
#include <QRegularExpression>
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
    for (const char* entry : {"norvia_chart_fill_axis", "norvia_chart_title_color", "norvia_chart_dashes",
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
};

QTEST_MAIN(TestLateLibraries)
#include "tst_late_libraries.moc"
