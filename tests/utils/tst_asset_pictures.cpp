/*
 * Checks how bundled pictures are sized, read and addressed. A table drives the size arithmetic by
 * itself; the other test writes small pictures into a temporary folder, makes that the bundle root
 * and reads them back through the provider. The root is shared by the whole process, so the old
 * one is kept and put back at the end. The address built for a rounded picture is fed back to the
 * provider, so both sides must agree on its form.
 */
#include "helpers/assets/asset_bundle.h"
#include "helpers/assets/asset_image_provider.h"
#include "helpers/assets/assets_qml.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class TestAssetPictures : public QObject {
  Q_OBJECT

 private slots:
  void scaledSize_data() {
    QTest::addColumn<QSize>("original");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    // The sign-in background: its width at half size.
    QTest::newRow("width only") << QSize(1920, 1200) << QSize(960, 0) << QSize(960, 600);
    // The logo: 64 high.
    QTest::newRow("height only") << QSize(396, 120) << QSize(0, 64) << QSize(211, 64);
    // The flag, cropped to 48 x 36: it covers both sides.
    QTest::newRow("both cover") << QSize(96, 72) << QSize(48, 40) << QSize(53, 40);
    QTest::newRow("both, other side") << QSize(100, 50) << QSize(40, 40) << QSize(80, 40);
    // An invalid size as the result means that no scaling is wanted.
    QTest::newRow("none asked") << QSize(96, 72) << QSize() << QSize();
    QTest::newRow("unreadable picture") << QSize() << QSize(48, 36) << QSize();
  }
  void scaledSize() {
    QFETCH(QSize, original);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    QCOMPARE(AssetImageProvider::scaledSize(original, requested), expected);
  }

  // Pictures of the bundle at the asked size; a JPEG behind another suffix
  // is still read; keys outside the bundle and missing files give nothing.
  void readsBundlePictures() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("assets/pictures")));
    // 4 to 3, so 48 x 36 is exactly half and no rounding enters the comparisons.
    QImage picture(96, 72, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(dir.filePath(QStringLiteral("assets/pictures/flag.jpg")), "JPEG"));
    QVERIFY(picture.save(dir.filePath(QStringLiteral("assets/pictures/logo.png")), "PNG"));
    QVERIFY(picture.save(dir.filePath(QStringLiteral("assets/pictures/mislabelled.png")), "JPEG"));
    const QString before = AssetBundle::root();
    AssetBundle::setRoot(dir.path());

    AssetImageProvider provider;
    QSize size;
    QImage flag = provider.requestImage(QStringLiteral("assets/pictures/flag.jpg"), &size, QSize(48, 36));
    QCOMPARE(flag.size(), QSize(48, 36));
    // The size handed back is that of the delivered picture, not the 96 x 72 of the file.
    QCOMPARE(size, QSize(48, 36));
    QCOMPARE(provider.requestImage(QStringLiteral("assets/pictures/logo.png"), &size, QSize()).size(), QSize(96, 72));
    QCOMPARE(size, QSize(96, 72));
    // Only the height is given; 36 is half of 72, so the width halves to 48.
    QCOMPARE(provider.requestImage(QStringLiteral("assets/pictures/mislabelled.png"), &size, QSize(0, 36)).size(),
             QSize(48, 36));
    QVERIFY(provider.requestImage(QStringLiteral("assets/pictures/missing.jpg"), &size, QSize()).isNull());
    QVERIFY(provider.requestImage(QStringLiteral("../outside.jpg"), &size, QSize()).isNull());

    QCOMPARE(AssetsQml::picture(QStringLiteral("assets/pictures/flag.jpg")),
             QUrl(QStringLiteral("image://asset/assets/pictures/flag.jpg")));
    // A key that leaves the bundle gives an empty address instead of one that fails later.
    QVERIFY(AssetsQml::picture(QStringLiteral("../outside.jpg")).isEmpty());

    // With a radius: exactly the size asked for (not the covering 53 x 40),
    // the corners clear, the edges between them whole.
    const QUrl rounded = AssetsQml::picture(QStringLiteral("assets/pictures/flag.jpg"), 4);
    QCOMPARE(rounded.scheme(), QStringLiteral("image"));
    // The engine passes a provider only what follows the host and its slash, so the test cuts the
    // address the same way.
    const QString request = rounded.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
    const QImage shaped = provider.requestImage(request, &size, QSize(48, 40));
    QCOMPARE(shaped.size(), QSize(48, 40));
    // With radius 4 the corner pixel lies wholly outside the arc: its nearest point is 4.24 from
    // the arc's centre. The limit of 40 leaves room for smoothing.
    for (const QPoint corner : {QPoint(0, 0), QPoint(47, 0), QPoint(0, 39), QPoint(47, 39)})
      QVERIFY2(shaped.pixelColor(corner).alpha() < 40, qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
    // The middle of each side and the centre must be fully opaque, so smoothing may not thin the
    // straight edges.
    for (const QPoint edge : {QPoint(24, 0), QPoint(0, 20), QPoint(47, 20), QPoint(24, 39), QPoint(24, 20)})
      QCOMPARE(shaped.pixelColor(edge).alpha(), 255);
    AssetBundle::setRoot(before);
  }
};

QTEST_MAIN(TestAssetPictures)
#include "tst_asset_pictures.moc"
