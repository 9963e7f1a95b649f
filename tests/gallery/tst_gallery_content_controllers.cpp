// The controllers of the gallery's links, avatars and embedded video pages,
// and the shade the gallery draws its accent texts in.
#include "app_constant.h"
#include "controller/component/base_ui/avatars_controller.h"
#include "controller/component/base_ui/embed_video_controller.h"
#include "controller/component/base_ui/gallery_ink.h"
#include "controller/component/base_ui/links_controller.h"
#include "controller/controller_registry.h"
#include "support/scripted_video_player.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The links and avatars tests build their controllers on the stack, while the video tests put
// theirs in the registry, whose clear() also ends them. A scripted player stands in for real
// playback and has to be installed before put(), because the controller asks for its player while
// being put.
class TestGalleryContentControllers : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TestEnvironment> m_env;

 private slots:
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
  }
  void cleanup() { m_env.reset(); }

  // The last column tells whether the sample already reads on that card and must come back
  // unchanged. The same primary colour is kept on white but adjusted on the dark card, so the
  // result depends on the pair.
  void inkReadsOnItsCard_data() {
    QTest::addColumn<QColor>("sample");
    QTest::addColumn<QColor>("card");
    QTest::addColumn<bool>("kept");
    QTest::newRow("primary on the light card") << QColor(0xFF275AC5) << QColor(0xFFFFFFFF) << true;
    QTest::newRow("warning on the light card") << QColor(0xFFFEC20D) << QColor(0xFFFFFFFF) << false;
    QTest::newRow("light on the light card") << QColor(0xFFEBEBF1) << QColor(0xFFFFFFFF) << false;
    QTest::newRow("primary on the dark card") << QColor(0xFF275AC5) << QColor(0xFF1B1B1C) << false;
    QTest::newRow("dark on the dark card") << QColor(0xFF49526B) << QColor(0xFF1B1B1C) << false;
    QTest::newRow("light on the dark card") << QColor(0xFFEBEBF1) << QColor(0xFF1B1B1C) << true;
  }
  void inkReadsOnItsCard() {
    QFETCH(QColor, sample);
    QFETCH(QColor, card);
    QFETCH(bool, kept);
    const QColor ink = GalleryInk::readable(sample, card);
    // 4.5 is the WCAG AA minimum contrast for normal text. The upper limit of 5.5 below applies to
    // changed colours alone, since a kept sample may contrast far more.
    QVERIFY(GalleryInk::contrast(ink, card) >= 4.5);
    QCOMPARE(ink == sample, kept);
    // Moved just far enough: a step less would not read.
    if (!kept) QVERIFY(GalleryInk::contrast(ink, card) < 5.5);
    // The alpha stays.
    QColor faded = sample;
    faded.setAlpha(100);
    // readable() may change the colour but has to hand back the alpha of 100 it was given.
    QCOMPARE(GalleryInk::readable(faded, card).alpha(), 100);
  }

  void linkHoverFollowsThePointer() {
    LinksController controller;
    QSignalSpy updates(&controller, &ReactiveController::updated);
    QCOMPARE(controller.linkHovered(), false);
    controller.onEnter();
    QCOMPARE(controller.linkHovered(), true);
    controller.onExit();
    QCOMPARE(controller.linkHovered(), false);
    // One update for entering and one for leaving, so each change redraws once.
    QCOMPARE(updates.count(), 2);
  }

  void avatarGroupsHoldTheirSamples() {
    AvatarsController controller;
    QCOMPARE(controller.avatarImages(),
             QStringList({"assets/images/users/avatar-1.jpg", "assets/images/users/avatar-2.jpg",
                          "assets/images/users/avatar-3.jpg", "assets/images/users/avatar-4.jpg"}));
    const QVariantList group = controller.avatarGroup();
    QCOMPARE(group.size(), 4);
    // Whole maps are compared, so a member with an image must not carry an empty "text" key, nor
    // the other way round.
    QCOMPARE(group.at(0).toMap(), QVariantMap({{"image", "assets/images/users/avatar-1.jpg"}}));
    QCOMPARE(group.at(1).toMap(), QVariantMap({{"image", "assets/images/users/avatar-3.jpg"}}));
    QCOMPARE(group.at(2).toMap(), QVariantMap({{"text", "K"}}));
    QCOMPARE(group.at(3).toMap(), QVariantMap({{"text", "9+"}}));
    // Exactly one of the two is set in every member.
    for (const AvatarData& member : controller.avatarGroupData()) QVERIFY(member.image.has_value() != member.text.has_value());
  }

  void videoOpensTheSampleAndRedrawsOnceReady() {
    ScriptedVideoPlayer::install(ScriptedVideoPlayer::Outcome::Succeed);
    auto* controller = ControllerRegistry::instance()->put<EmbedVideoController>();
    QVERIFY(controller);
    // The spy is attached after put(), so the one update awaited at the end must come later, from
    // the player reporting that it is ready.
    QSignalSpy updates(controller, &ReactiveController::updated);
    ScriptedVideoPlayer* player = ScriptedVideoPlayer::last();
    QVERIFY(player);
    QCOMPARE(controller->videoController(), player);
    QCOMPARE(player->source(), QUrl(AppConstant::sampleVideoUrl()));
    QVERIFY(player->source().scheme() == QStringLiteral("https"));
    // Opening the page just prepares the video: no "play" may appear before the button is pressed.
    QCOMPARE(player->calls(), QStringList({"initialize"}));
    QCOMPARE(controller->playing(), false);
    QTRY_COMPARE(updates.count(), 1);
  }

  void videoButtonAlternates_data() {
    QTest::addColumn<int>("outcome");
    QTest::newRow("ready") << int(ScriptedVideoPlayer::Outcome::Succeed);
    QTest::newRow("failed") << int(ScriptedVideoPlayer::Outcome::Fail);
    QTest::newRow("still opening") << int(ScriptedVideoPlayer::Outcome::Never);
  }
  // The button must alternate whatever became of the opening, even if it failed or is still going
  // on. Each press flips the playing state, passes one call to the player and redraws once.
  void videoButtonAlternates() {
    QFETCH(int, outcome);
    ScriptedVideoPlayer::install(ScriptedVideoPlayer::Outcome(outcome));
    auto* controller = ControllerRegistry::instance()->put<EmbedVideoController>();
    QSignalSpy updates(controller, &ReactiveController::updated);
    // Gives the scripted outcome time to be delivered, so that a success has already caused its
    // redraw before the count is read.
    QTest::qWait(10);
    // A failed opening redraws nothing.
    QCOMPARE(updates.count(), outcome == int(ScriptedVideoPlayer::Outcome::Succeed) ? 1 : 0);
    // Drops the redraw caused by the opening, leaving exactly the three button presses for the
    // count at the end.
    updates.clear();
    ScriptedVideoPlayer* player = ScriptedVideoPlayer::last();
    const QList<bool> shown = {true, false, true};
    for (const bool playing : shown) {
      controller->onVideoControl();
      QCOMPARE(controller->playing(), playing);
    }
    QCOMPARE(player->calls(), QStringList({"initialize", "play", "pause", "play"}));
    QCOMPARE(updates.count(), 3);
  }

  void leavingReleasesThePlayer() {
    ScriptedVideoPlayer::install(ScriptedVideoPlayer::Outcome::Succeed);
    // Players are counted relative to this number, so any still alive from elsewhere don't upset
    // the test.
    const int before = ScriptedVideoPlayer::alive();
    auto* controller = ControllerRegistry::instance()->put<EmbedVideoController>();
    controller->onVideoControl();
    QPointer<ScriptedVideoPlayer> player = ScriptedVideoPlayer::last();
    QCOMPARE(ScriptedVideoPlayer::alive(), before + 1);
    ControllerRegistry::instance()->clear();
    // Objects released with deleteLater() go away only when the event loop handles it. Sending
    // those events here makes the deletion happen before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Stopped, then deleted: nothing plays on.
    QVERIFY(player.isNull());
    QCOMPARE(ScriptedVideoPlayer::alive(), before);
    // The player is gone by now, so its calls are read through the static lastCalls(). "stop" has
    // to come last, showing that playback ended before the deletion.
    QCOMPARE(ScriptedVideoPlayer::lastCalls(), QStringList({"initialize", "play", "stop"}));
  }
};

QTEST_MAIN(TestGalleryContentControllers)
#include "tst_gallery_content_controllers.moc"
