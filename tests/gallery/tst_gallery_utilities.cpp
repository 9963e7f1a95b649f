// The utilities page's swatches (their "0x…" colours read as ARGB, the
// labels' colours) and where a picture lands in its box for each fit mode.

#include "controller/component/base_ui/utilities_controller.h"

#include <QTest>

// Checks two independent parts of the utilities page: reading the swatches' colour texts with
// their label colours, and placing a picture in a square box for each fit mode. Colour parsing,
// label colours and placement are static calls, so a controller is built only to list the
// swatches. Expected colours are compared as 0xAARRGGBB values and expected placements as
// rectangles in the box's coordinates, where a negative origin means the picture overhangs the
// box.
class TestGalleryUtilities : public QObject {
  Q_OBJECT

 private slots:
  void swatchTextsReadAsArgb_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("argb");
    QTest::newRow("primary") << "0xff007bff" << 0xFF007BFFu;
    QTest::newRow("upper case") << "0XFFF8F9FA" << 0xFFF8F9FAu;
    // The first pair of digits is the alpha: 80 is the opacity, and 34, 3a and 40 are red, green
    // and blue.
    QTest::newRow("alpha first") << "0x80343a40" << 0x80343A40u;
    // Text that cannot be read gives 0, a fully transparent colour, in this row and the two after
    // it.
    QTest::newRow("no prefix") << "ff007bff" << 0x00000000u;
    QTest::newRow("not hexadecimal") << "0xzz007bff" << 0x00000000u;
    QTest::newRow("too long") << "0xff007bff00" << 0x00000000u;
  }
  void swatchTextsReadAsArgb() {
    QFETCH(QString, text);
    QFETCH(uint, argb);
    QCOMPARE(UtilitiesController::swatchColor(text).rgba(), argb);
  }

  void tenSwatchesInOrderAndOnlyLightHasADarkLabel() {
    UtilitiesController controller;
    QStringList names;
    QStringList dark;
    for (const QVariant& swatch : controller.colorSwatches()) {
      const QVariantMap map = swatch.toMap();
      names << map.value(QStringLiteral("colorName")).toString();
      // Unreadable text would give alpha 0, so this also shows that each swatch's text was parsed.
      QVERIFY(UtilitiesController::swatchColor(map.value(QStringLiteral("color")).toString()).alpha() == 255);
      // Any label that is not opaque white counts as dark, and its name is kept so that a failure
      // shows which swatch differs.
      if (UtilitiesController::swatchLabelColor(names.last()).rgba() != 0xFFFFFFFFu) dark << names.last();
    }
    QCOMPARE(names, (QStringList{"Primary", "Secondary", "Success", "Error", "Warning", "Info", "Pink", "Purple",
                                 "Light", "Dark"}));
    QCOMPARE(dark, QStringList{"Light"});
    QCOMPARE(UtilitiesController::swatchLabelColor(QStringLiteral("Light")).rgba(), 0xFF49526Bu);
  }

  void fitModesPlaceThePicture_data() {
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QRectF>("placed");  // in a 70 × 70 box
    const QSizeF wide(400, 300);
    const QSizeF tall(300, 400);
    // The longer side once the shorter one, 300, has been scaled to fill 70.
    const qreal big = 70.0 * 400 / 300;  // 93.33
    // The natural size, centred: (70 - 400) / 2 = -165 and (70 - 300) / 2 = -115.
    QTest::newRow("wide none") << wide << "none" << QRectF(-165, -115, 400, 300);
    QTest::newRow("wide cover") << wide << "cover" << QRectF((70 - big) / 2, 0, big, 70);
    QTest::newRow("wide fill") << wide << "fill" << QRectF(0, 0, 70, 70);
    // The width limits the scale: 70 / 400 = 0.175, so the height is 300 × 0.175 = 52.5, with (70
    // - 52.5) / 2 = 8.75 left above and below.
    QTest::newRow("wide contain") << wide << "contain" << QRectF(0, 8.75, 70, 52.5);
    QTest::newRow("wide fitHeight") << wide << "fitHeight" << QRectF((70 - big) / 2, 0, big, 70);
    QTest::newRow("wide fitWidth") << wide << "fitWidth" << QRectF(0, 8.75, 70, 52.5);
    QTest::newRow("wide scaleDown") << wide << "scaleDown" << QRectF(0, 8.75, 70, 52.5);
    QTest::newRow("tall none") << tall << "none" << QRectF(-115, -165, 300, 400);
    QTest::newRow("tall cover") << tall << "cover" << QRectF(0, (70 - big) / 2, 70, big);
    QTest::newRow("tall fill") << tall << "fill" << QRectF(0, 0, 70, 70);
    QTest::newRow("tall contain") << tall << "contain" << QRectF(8.75, 0, 52.5, 70);
    // For a tall picture fitHeight matches contain and fitWidth matches cover, the reverse of the
    // wide rows.
    QTest::newRow("tall fitHeight") << tall << "fitHeight" << QRectF(8.75, 0, 52.5, 70);
    QTest::newRow("tall fitWidth") << tall << "fitWidth" << QRectF(0, (70 - big) / 2, 70, big);
    QTest::newRow("tall scaleDown") << tall << "scaleDown" << QRectF(8.75, 0, 52.5, 70);
    // A picture smaller than the box: scale down keeps it, contain enlarges it.
    QTest::newRow("small scaleDown") << QSizeF(40, 20) << "scaleDown" << QRectF(15, 25, 40, 20);
    // Enlarged by 70 / 40 = 1.75 to a height of 35, leaving 17.5 above and below.
    QTest::newRow("small contain") << QSizeF(40, 20) << "contain" << QRectF(0, 17.5, 70, 35);
    // An empty size has no proportions to scale by, so the whole box is returned.
    QTest::newRow("not loaded yet") << QSizeF(0, 0) << "cover" << QRectF(0, 0, 70, 70);
  }
  void fitModesPlaceThePicture() {
    QFETCH(QSizeF, picture);
    QFETCH(QString, mode);
    QFETCH(QRectF, placed);
    // QRectF compares its coordinates with a small tolerance, so the repeating fraction in big
    // need not match bit for bit.
    QCOMPARE(PictureFit::fittedRect(picture, QSizeF(70, 70), mode), placed);
  }
};

QTEST_MAIN(TestGalleryUtilities)
#include "tst_gallery_utilities.moc"
