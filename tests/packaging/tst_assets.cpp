// The pictures and the icon compiled into the program.
#include "app/application.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QtTest>

// Opens the pictures, the scalable icon and the window icon from the program's resources and
// checks what they contain. One table-driven test compares the format and pixel size of each
// listed picture; the other tests look further, at the colours of the map, the transparency of the
// icon, the markup of the SVG and the pixmaps behind the window icon. They share no state, and the
// last one sets up the application itself before it asks for the icon.
class TestAssets : public QObject {
    Q_OBJECT
private slots:
    void pictures_data();
    void pictures();
    void worldMapIsAColourMapOfAboutAQuarterMegabyte();
    void iconIsAShapeOnATransparentGround();
    void scalableIconIsWellFormedSvg();
    void windowIconIsDrawnFromPixmapsOfTheScreensDensity();
};

void TestAssets::pictures_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("splash") << QStringLiteral(":/splash.jpg") << QByteArray("jpeg") << QSize(360, 240);
    QTest::newRow("world map") << QStringLiteral(":/world_map.jpg") << QByteArray("jpeg") << QSize(800, 600);
    QTest::newRow("icon") << QStringLiteral(":/quelgen-48.png") << QByteArray("png") << QSize(48, 48);
    // The window icon at scale 2 and in the larger places desktops show it.
    QTest::newRow("icon at scale 2") << QStringLiteral(":/quelgen-96.png") << QByteArray("png")
                                     << QSize(96, 96);
    QTest::newRow("large icon") << QStringLiteral(":/quelgen-256.png") << QByteArray("png")
                                << QSize(256, 256);
}

void TestAssets::pictures() {
    QFETCH(QString, resource);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QImageReader reader(resource);
    // The format is asked for before the picture is read, so a file of another type fails here,
    // while one with damaged data fails at the null check with the reader's own reason.
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void TestAssets::worldMapIsAColourMapOfAboutAQuarterMegabyte() {
    QFile file(QStringLiteral(":/world_map.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.size() >= 230000 && file.size() <= 270000, qPrintable(QString::number(file.size())));

    const QImage map(QStringLiteral(":/world_map.jpg"));
    QVERIFY(!map.isGrayscale());
    // Both sea and land take a good share of the picture.
    int sea = 0, land = 0;
    for (int y = 0; y < map.height(); y += 4)
        for (int x = 0; x < map.width(); x += 4) {
            const QColor c = map.pixelColor(x, y);
            // A sample can count as neither: (20, 60, 120) is sea, (120, 130, 90) is land, but
            // (100, 100, 110) has too little blue for sea and too much for land.
            if (c.blue() > c.red() + 30 && c.blue() > c.green())
                ++sea;
            else if (c.green() >= c.blue() && c.red() >= c.blue())
                ++land;
        }
    // At the 800 by 600 pixels the table expects, every fourth pixel each way gives 200 * 150 =
    // 30000 samples, so sea and land each need more than 6000.
    const int samples = (map.width() / 4) * (map.height() / 4);
    QVERIFY2(sea > samples / 5, qPrintable(QString::number(sea)));
    QVERIFY2(land > samples / 5, qPrintable(QString::number(land)));
}

void TestAssets::iconIsAShapeOnATransparentGround() {
    const QImage icon = QImage(QStringLiteral(":/quelgen-48.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!icon.isNull());
    QVERIFY(icon.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(47, 0), QPoint(0, 47), QPoint(47, 47)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    QCOMPARE(qAlpha(icon.pixel(24, 24)), 255);
}

void TestAssets::scalableIconIsWellFormedSvg() {
    QFile file(QStringLiteral(":/quelgen.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QLatin1String("svg"));
    QCOMPARE(xml.namespaceUri(), QLatin1String("http://www.w3.org/2000/svg"));
    QCOMPARE(xml.attributes().value(QLatin1String("viewBox")), QLatin1String("0 0 48 48"));
    // The parser reports an error only when it reaches it, so the whole document has to be read; a
    // file cut off after its root element would pass the checks above.
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

void TestAssets::windowIconIsDrawnFromPixmapsOfTheScreensDensity() {
    qg::setUpApplication();
    const QIcon icon = QGuiApplication::windowIcon();
    for (const QSize size : {QSize(48, 48), QSize(96, 96), QSize(256, 256)})
        QVERIFY2(icon.availableSizes().contains(size),
                 qPrintable(QStringLiteral("no %1 px pixmap").arg(size.width())));
    // A 48 px icon at scale 2 is the 96 px picture itself, not the 48 px one stretched.
    QImage drawn = icon.pixmap(QSize(48, 48), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    // The size of an image counts device pixels, so 48 at scale 2 must give 96.
    QCOMPARE(drawn.size(), QSize(96, 96));
    drawn.setDevicePixelRatio(1.0);
    QCOMPARE(drawn, QImage(QStringLiteral(":/quelgen-96.png")).convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
