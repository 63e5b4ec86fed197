// The photo picture work as pure functions: how a picture is fitted into the display area,
// how a drag becomes a crop of the full-size source, the two tone adjustments, and the files.
#include "platform/scan/Image.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvri::scan {
namespace {

TEST(ResimOranlama, SigdirmaKatsayisi)
{
    struct Durum {
        QSizeF alan;
        QSizeF resim;
        double katsayi;
    };
    const QList<Durum> durumlar{
        {{392, 438}, {200, 150}, 1.0},            // fits: its own size
        {{392, 438}, {392, 438}, 1.0},            // exactly the area
        {{392, 438}, {1000, 300}, 0.392},         // only too wide: by width
        {{392, 438}, {300, 876}, 0.5},            // only too tall: by height
        {{392, 438}, {784, 1752}, 0.25},          // both, height the tighter
        {{392, 438}, {3920, 876}, 0.1},           // both, width the tighter
    };
    for (const Durum& d : durumlar)
        EXPECT_DOUBLE_EQ(fitFactor(d.alan, d.resim), d.katsayi) << d.resim.width() << "x" << d.resim.height();
    EXPECT_EQ(scaledSize({1000, 333}, 0.392), QSize(392, 131));
    EXPECT_EQ(scaledSize({3, 3}, 0.01), QSize(1, 1));
}

TEST(ResimOranlama, SecimVeKesit)
{
    // Either drag direction gives the same rectangle.
    EXPECT_EQ(selectionRect({10, 20}, {50, 70}), QRect(10, 20, 40, 50));
    EXPECT_EQ(selectionRect({50, 70}, {10, 20}), QRect(10, 20, 40, 50));
    EXPECT_EQ(selectionRect({50, 20}, {10, 70}), QRect(10, 20, 40, 50));
    // The rectangle stops at the box's edges.
    EXPECT_EQ(clampToBox({-5, 500}, {392, 196}), QPoint(0, 196));
    EXPECT_EQ(clampToBox({400, 10}, {392, 196}), QPoint(392, 10));

    struct Durum {
        QRect secim;
        QSize kutu;
        QSize kaynak;
        QRect kesit;
    };
    const QList<Durum> durumlar{
        // 1000/200 = 5 and 600/100 = 6: the smaller, 5, is used for every coordinate.
        {{10, 20, 30, 40}, {200, 100}, {1000, 600}, {50, 100, 150, 200}},
        // 3000/100 = 30 and 4000/200 = 20: 20.
        {{1, 1, 10, 10}, {100, 200}, {3000, 4000}, {20, 20, 200, 200}},
        // Rounded to the nearest pixel: 2.5 source pixels per display pixel.
        {{1, 3, 5, 7}, {400, 200}, {1000, 500}, {3, 8, 13, 18}},
        // The (0, 0)-(1, 1) selection of a freshly loaded picture.
        {{0, 0, 1, 1}, {392, 294}, {4000, 3000}, {0, 0, 10, 10}},
        // Nothing outside the source.
        {{190, 90, 10, 10}, {200, 100}, {1000, 600}, {950, 450, 50, 50}},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(sourceCrop(d.secim, d.kutu, d.kaynak), d.kesit) << d.secim.x() << "," << d.secim.y();
    EXPECT_TRUE(sourceCrop({0, 0, 5, 5}, {0, 0}, {100, 100}).isEmpty());

    // The preview: fitted, cut to whole pixels.
    EXPECT_EQ(previewSize({50, 60}, {102, 111}), QSize(50, 60));
    EXPECT_EQ(previewSize({1000, 1500}, {102, 111}), QSize(74, 111));
}

TEST(ResimTonlari, SifirDegistirmezUclarKirpilir)
{
    QImage r(4, 1, QImage::Format_RGB32);
    r.setPixel(0, 0, qRgb(0, 0, 0));
    r.setPixel(1, 0, qRgb(100, 100, 100));
    r.setPixel(2, 0, qRgb(200, 50, 10));
    r.setPixel(3, 0, qRgb(255, 255, 255));
    EXPECT_EQ(adjustBrightness(r, 0), r);
    EXPECT_EQ(adjustContrast(r, 0), r);
    EXPECT_EQ(adjustTones(r, 0, 0), r);

    const QImage parlak = adjustBrightness(r, 20);  // +51
    EXPECT_EQ(parlak.pixel(1, 0), qRgb(151, 151, 151));
    EXPECT_EQ(parlak.pixel(2, 0), qRgb(251, 101, 61));
    EXPECT_EQ(parlak.pixel(3, 0), qRgb(255, 255, 255));
    EXPECT_EQ(adjustBrightness(r, -100).pixel(3, 0), qRgb(0, 0, 0));
    EXPECT_EQ(adjustBrightness(r, 500), adjustBrightness(r, 100));

    const QImage duz = adjustContrast(r, -100);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(qRed(duz.pixel(x, 0)), 128) << x;
    const QImage sert = adjustContrast(r, 50);
    EXPECT_LT(qRed(sert.pixel(1, 0)), 100);
    EXPECT_GT(qRed(sert.pixel(2, 0)), 200);
    // Brightness first, then contrast; cut and toned in one pass gives the same.
    EXPECT_EQ(adjustTones(r, 20, 50), adjustContrast(adjustBrightness(r, 20), 50));
    EXPECT_EQ(cropAndTone(r, {1, 0, 2, 1}, 20, 50), adjustTones(r.copy(1, 0, 2, 1), 20, 50));
    EXPECT_EQ(cropAndTone(r, {1, 0, 2, 1}, 0, 0), r.copy(1, 0, 2, 1));
    EXPECT_EQ(cropAndTone(r, {3, 0, 5, 1}, -30, 10), adjustTones(r.copy(3, 0, 1, 1), -30, 10));
}

TEST(ResimDosyalari, BmpVeJpgOkunurBaskasiOkunmazJpegYazilir)
{
    QTemporaryDir tmp;
    QImage r(30, 20, QImage::Format_RGB32);
    r.fill(Qt::red);
    const QString bmp = tmp.filePath(QStringLiteral("a.bmp"));
    const QString jpgUzantiliBmp = tmp.filePath(QStringLiteral("b.jpg"));
    const QString png = tmp.filePath(QStringLiteral("c.png"));
    ASSERT_TRUE(r.save(bmp, "BMP"));
    ASSERT_TRUE(r.save(jpgUzantiliBmp, "BMP"));
    ASSERT_TRUE(r.save(png, "PNG"));
    int kod = 99;
    EXPECT_EQ(loadPicture(bmp, &kod).size(), QSize(30, 20));
    EXPECT_EQ(kod, LoadOk);
    EXPECT_EQ(loadPicture(jpgUzantiliBmp, &kod).size(), QSize(30, 20));
    EXPECT_EQ(kod, LoadOk);
    EXPECT_TRUE(loadPicture(png, &kod).isNull());
    EXPECT_NE(kod, LoadOk);
    EXPECT_TRUE(loadPicture(tmp.filePath(QStringLiteral("yok.jpg")), &kod).isNull());
    EXPECT_NE(kod, LoadOk);

    const QString cikti = tmp.filePath(QStringLiteral("alt/foto.jpg"));
    QString hata;
    ASSERT_TRUE(saveJpeg(r, cikti, &hata)) << hata.toStdString();
    EXPECT_EQ(QImageReader::imageFormat(cikti), QByteArray("jpeg"));
    EXPECT_EQ(loadPicture(cikti).size(), QSize(30, 20));
    // A write that cannot be made names where it failed.
    QFile engel(tmp.filePath(QStringLiteral("dosya")));
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    const QString yazilamaz = tmp.filePath(QStringLiteral("dosya/foto.jpg"));
    EXPECT_FALSE(saveJpeg(r, yazilamaz, &hata));
    EXPECT_TRUE(hata.contains(QDir::toNativeSeparators(tmp.filePath(QStringLiteral("dosya")))))
        << hata.toStdString();
    EXPECT_FALSE(saveJpeg(QImage(), cikti, &hata));
}

}  // namespace
}  // namespace nuvri::scan
