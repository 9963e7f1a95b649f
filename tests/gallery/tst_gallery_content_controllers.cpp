// The controllers of the gallery's links and avatars pages, and the shade the gallery draws its accent texts in.
#include "controller/component/base_ui/avatars_controller.h"
#include "controller/component/base_ui/gallery_ink.h"
#include "controller/component/base_ui/links_controller.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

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
    QVERIFY(GalleryInk::contrast(ink, card) >= 4.5);
    QCOMPARE(ink == sample, kept);
    // Moved just far enough: a step less would not read.
    if (!kept) QVERIFY(GalleryInk::contrast(ink, card) < 5.5);
    // The alpha stays.
    QColor faded = sample;
    faded.setAlpha(100);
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
    QCOMPARE(updates.count(), 2);
  }

  void avatarGroupsHoldTheirSamples() {
    AvatarsController controller;
    QCOMPARE(controller.avatarImages(),
             QStringList({"assets/images/users/avatar-1.jpg", "assets/images/users/avatar-2.jpg",
                          "assets/images/users/avatar-3.jpg", "assets/images/users/avatar-4.jpg"}));
    const QVariantList group = controller.avatarGroup();
    QCOMPARE(group.size(), 4);
    QCOMPARE(group.at(0).toMap(), QVariantMap({{"image", "assets/images/users/avatar-1.jpg"}}));
    QCOMPARE(group.at(1).toMap(), QVariantMap({{"image", "assets/images/users/avatar-3.jpg"}}));
    QCOMPARE(group.at(2).toMap(), QVariantMap({{"text", "K"}}));
    QCOMPARE(group.at(3).toMap(), QVariantMap({{"text", "9+"}}));
    // Exactly one of the two is set in every member.
    for (const AvatarData& member : controller.avatarGroupData()) QVERIFY(member.image.has_value() != member.text.has_value());
  }
};

QTEST_MAIN(TestGalleryContentControllers)
#include "tst_gallery_content_controllers.moc"
