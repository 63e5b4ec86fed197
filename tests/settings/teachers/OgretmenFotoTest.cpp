// Teacher photo files: names made from typed names never reach outside the photo folder.
#include "settings/teachers/OgretmenFoto.h"
#include "settings/teachers/OgretmenKaskad.h"
#include "tests/settings/teachers/OgretmenTestVerisi.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace nuvri::test {
namespace {

// Checks how a teacher's two names become a photo file name, and that saving, reading, renaming
// and deleting a photo all arrive at that file in the photo folder. The first test looks at the
// names alone; the others write real files under the fixture's data root and then look at the disk
// as well as at what FotoOku() returns. tumDosyalar() walks the whole root, so a photo that landed
// in a wrong folder there is seen too.
class OgretmenFotoTest : public OgretmenTesti {
protected:
    // Every file under the data root, relative to it.
    QStringList tumDosyalar() const
    {
        QStringList liste;
        // Without QDir::Hidden the walk would pass over files whose names begin with a dot.
        QDirIterator it(m_tmp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            liste << QDir(m_tmp.path()).relativeFilePath(it.next());
        return liste;
    }
};

TEST_F(OgretmenFotoTest, FileNameKeepsTurkishLettersAndDropsWhatLeavesTheFolder)
{
    struct Durum {
        QString ad, soyad, beklenen;
    };
    // "Ayşe/../x" loses its slashes and dots and becomes "Ayşex", then "Kaya" and ".jpg" follow.
    // When nothing is left of either name the result is empty, not a bare ".jpg".
    const Durum durumlar[] = {
        {QStringLiteral(" Şükrü "), QStringLiteral("Öztürk"), QStringLiteral("ŞükrüÖztürk.jpg")},
        {QStringLiteral("Ayşe/../x"), QStringLiteral("Kaya"), QStringLiteral("AyşexKaya.jpg")},
        {QStringLiteral("..\\..\\"), QStringLiteral("İnce"), QStringLiteral("İnce.jpg")},
        {QStringLiteral("Ali\tRıza"), QStringLiteral("Can\n"), QStringLiteral("AliRızaCan.jpg")},
        {QStringLiteral("...."), QStringLiteral("/"), QString()},
        {QString(), QString(), QString()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad.toStdString() + "|" + d.soyad.toStdString());
        EXPECT_EQ(OgretmenFotoDosyaAdi(d.ad, d.soyad), d.beklenen);
    }
}

TEST_F(OgretmenFotoTest, TypedNamesCannotWriteOutsideThePhotoFolder)
{
    // Both sides of the comparison below go through cleanPath(), so a doubled separator or a ".."
    // in one spelling cannot make equal folders differ.
    const QString klasor = QDir::cleanPath(OgretmenResimKlasoru());
    const std::pair<QString, QString> adlar[] = {
        {QStringLiteral("Ayşe/../x"), QStringLiteral("Kaya")},
        {QStringLiteral("../../.."), QStringLiteral("etc")},
        {QStringLiteral("/tmp/"), QStringLiteral("y")},
    };
    for (const auto& [ad, soyad] : adlar) {
        SCOPED_TRACE(ad.toStdString());
        ASSERT_TRUE(FotoKaydet(ad, soyad, ornekResim()));
        const QString yol = OgretmenFotoYolu(ad, soyad);
        EXPECT_EQ(QDir::cleanPath(QFileInfo(yol).absolutePath()), klasor);
        EXPECT_FALSE(FotoOku(ad, soyad).isNull());
    }
    for (const QString& dosya : tumDosyalar()) {
        if (dosya.endsWith(QStringLiteral(".jpg"))) {
            EXPECT_TRUE(dosya.startsWith(QStringLiteral("Data/ResimOgretmen/"))) << qPrintable(dosya);
        }
    }

    // A rename onto such a name moves the photo within the folder too.
    ogretmen(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"));
    ASSERT_TRUE(FotoKaydet(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"), ornekResim(Qt::blue)));
    QString yeniAd = QStringLiteral("..");
    // The new names come down to nothing and "Başka", so the photo belongs in Başka.jpg; taken
    // literally, "../Başka" would put it in the parent folder, which the last check looks at.
    QString yeniSoyad = QStringLiteral("../Başka");
    ASSERT_EQ(Ogretmen_Bilgileri_Degistir(db(), QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"), yeniAd, yeniSoyad),
              OgretmenDegistirmeSonucu::Tamam);
    EXPECT_TRUE(QFileInfo::exists(klasor + QStringLiteral("/Başka.jpg")));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(klasor).absolutePath() + QStringLiteral("/Başka.jpg")));
}

TEST_F(OgretmenFotoTest, PhotoOfAnOlderInstallationIsFoundWhateverTheLetterCase)
{
    // QFile::open() creates no folders, and no photo has been saved through FotoKaydet() yet.
    QDir().mkpath(OgretmenResimKlasoru());
    // Bitmap content under a .jpg name, as older installations wrote it.
    QFile dosya(OgretmenResimKlasoru() + QStringLiteral("/AYŞEYILMAZ.jpg"));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    // The explicit format overrides the suffix, so FotoOku() has to recognise the image by its
    // content.
    ASSERT_TRUE(ornekResim().save(&dosya, "BMP"));
    dosya.close();

    EXPECT_FALSE(FotoOku(QStringLiteral("ayşe"), QStringLiteral("yılmaz")).isNull());
    FotoSil(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"));
    EXPECT_FALSE(dosya.exists());
}

TEST_F(OgretmenFotoTest, SavingReplacesTheOlderPhoto)
{
    ASSERT_TRUE(FotoKaydet(QStringLiteral("Can"), QStringLiteral("Er"), ornekResim(Qt::red)));
    ASSERT_TRUE(FotoKaydet(QStringLiteral("Can"), QStringLiteral("Er"), ornekResim(Qt::blue)));
    const QImage okunan = FotoOku(QStringLiteral("Can"), QStringLiteral("Er"));
    ASSERT_FALSE(okunan.isNull());
    // Blue has 255 in this channel and red has 0; the threshold tells them apart and leaves room
    // for lossy compression.
    EXPECT_GT(qBlue(okunan.pixel(4, 4)), 200);
    EXPECT_EQ(QDir(OgretmenResimKlasoru()).entryList(QDir::Files).size(), 1);
}

}  // namespace
}  // namespace nuvri::test
