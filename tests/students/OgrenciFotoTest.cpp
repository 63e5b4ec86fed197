// Student photos in a temporary data root: found, stored, moved with the TC number, deleted;
// a TC number that is not 11 digits touches no file.
#include "core/startup/OturumBilgisi.h"
#include "students/records/OgrenciFoto.h"
#include "students/records/ogrenci_bilgi_kayit.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Checks the photo functions and the record window against real picture files in the test's own
// data root. Pictures are told apart by their width, so a test can see which one ended up under a
// TC number after storing, moving or replacing. The window tests load a student, act through its
// buttons or methods, and then look at the files, the picture box and the scripted messages.
// Dialog answers and chosen files have to be queued before the action that asks for them.
const QString kTc = QStringLiteral("12345678901");
const QString kYeniTc = QStringLiteral("10987654321");

class OgrenciFotoTesti : public OgrenciTesti {
protected:
    void SetUp() override
    {
        OgrenciTesti::SetUp();
        isletmeEkle(QStringLiteral("Alfa Yapı"));
        // Saving an image does not create folders, so the picture folder must exist first. Its
        // path holds the school number and the year, hence the base set-up runs before this.
        QDir().mkpath(OgrenciResimKlasoru());
    }

    // Joins the expected path by hand instead of asking OgrenciFotoYolu, so that function can be
    // checked against it.
    QString foto(const QString& tc, const char* uzanti = "jpg") const
    {
        return OgrenciResimKlasoru() + QLatin1Char('/') + tc + QLatin1Char('.') + QString::fromLatin1(uzanti);
    }
    // A picture file of one colour; its width tells pictures apart.
    static void resimYaz(const QString& yol, int genislik, const char* bicim)
    {
        QImage resim(genislik, 40, QImage::Format_RGB32);
        resim.fill(Qt::darkGreen);
        // A failure here is recorded but leaves only this helper; the calling test goes on.
        ASSERT_TRUE(resim.save(yol, bicim));
    }
    // Returns the width of the stored picture, or 0 when the file is missing or cannot be read, so
    // a lost photo fails the comparison.
    static int genislik(const QString& yol)
    {
        QImageReader r(yol);
        // Goes by the file's content, so a picture stored under an extension of another format is
        // still read.
        r.setDecideFormatFromContent(true);
        return r.read().width();
    }
    // Every file under the data root.
    QStringList butunDosyalar() const
    {
        QStringList dosyalar;
        QDirIterator it(oturum().gProgramYolu, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString yol = it.next();
            // The databases and their journals may come and go while the window works and would
            // disturb the comparison, so they are left out.
            if (!yol.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive) && !yol.endsWith(QLatin1String("-journal")))
                dosyalar << yol;
        }
        // The directory iterator promises no order; sorted lists can be compared directly. They
        // hold paths only, so a changed content would not show.
        dosyalar.sort();
        return dosyalar;
    }
    void yukle(ogrenci_bilgi_kayit& w, const QString& numara)
    {
        yaz(w, "wogrenci_numarasi", numara);
        // OgrencileriGoster takes a modifiable string, so it gets a copy and the caller's number
        // stays as it was.
        QString n = numara;
        w.OgrencileriGoster(n);
    }
};

TEST_F(OgrenciFotoTesti, YolYalnizcaOnBirRakamliTcIleKurulur)
{
    // Blanks around a number are dropped before its eleven digits are checked.
    EXPECT_EQ(OgrenciFotoYolu(QStringLiteral(" 12345678901 ")), foto(kTc));
    EXPECT_TRUE(OgrenciResimKlasoru().endsWith(QStringLiteral("/Data/ResimOgrenci/1/2024-2025")));
    // Covers path parts, ten and twelve digits, a letter at the end and an empty text.
    for (const char* tc : {"../x", "../../Kurum", "1234567890", "123456789012", "1234567890a", "", "/etc/passwd"}) {
        SCOPED_TRACE(tc);
        EXPECT_TRUE(OgrenciFotoYolu(QString::fromLatin1(tc)).isEmpty());
        // The picture itself is valid, so only the number can be the reason for the refusal.
        EXPECT_FALSE(OgrenciFotoYaz(QString::fromLatin1(tc), QImage(4, 4, QImage::Format_RGB32)));
    }
    // The extension is checked too: even a good number gives no path when the extension contains
    // folder steps.
    EXPECT_TRUE(OgrenciFotoYolu(kTc, QStringLiteral("../../x")).isEmpty());
}

TEST_F(OgrenciFotoTesti, BmpYuklemedeGosterilirDugmeJpgOlarakSaklar)
{
    ogrenciEkle(ogrenci(QStringLiteral("21"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc));
    resimYaz(foto(kTc, "bmp"), 33, "BMP");
    ogrenci_bilgi_kayit w;
    yukle(w, QStringLiteral("21"));
    EXPECT_FALSE(kontrol<QLabel>(w, "wfoto")->pixmap().isNull());
    // Loading only shows the BMP; the JPG is first written by the button.
    EXPECT_FALSE(QFileInfo::exists(foto(kTc)));

    kontrol<QPushButton>(w, "cmd_foto")->click();  // finds and stores, then offers the file dialog
    // Width 33 shows that the JPG was made from the BMP, which stays beside it.
    EXPECT_EQ(genislik(foto(kTc)), 33);
    EXPECT_TRUE(QFileInfo::exists(foto(kTc, "bmp")));
    // No file was queued, so the file dialog returns nothing and the window reports that no
    // picture was chosen.
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral(": Herhangi bir resim seçilmedi.")});
}

TEST_F(OgrenciFotoTesti, FotografOlmayanOgrencideKutuBosKalir)
{
    ogrenciEkle(ogrenci(QStringLiteral("21"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc));
    ogrenci_bilgi_kayit w;
    // Hidden beforehand, so the check below proves that loading shows the button again. It asks
    // isHidden because the window itself is never shown and isVisible would be false either way.
    kontrol<QPushButton>(w, "cmd_foto")->hide();
    yukle(w, QStringLiteral("21"));
    EXPECT_TRUE(kontrol<QLabel>(w, "wfoto")->pixmap().isNull());
    EXPECT_FALSE(kontrol<QPushButton>(w, "cmd_foto")->isHidden());
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

TEST_F(OgrenciFotoTesti, TcDegisincefotoTasinirBosalincaSilinir)
{
    ogrenciEkle(ogrenci(QStringLiteral("21"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc));
    resimYaz(foto(kTc), 21, "JPG");
    resimYaz(foto(kYeniTc), 99, "JPG");  // an older photo under the new number gives way
    ogrenci_bilgi_kayit w;
    yukle(w, QStringLiteral("21"));
    kontrol<QComboBox>(w, "Combo3")->setCurrentText(QStringLiteral("Alfa Yapı"));
    yaz(w, "wogrenci_ise_giris_tarihi", QStringLiteral("15.09.2024"));
    yaz(w, "wmernis_no", kYeniTc);
    kontrol<QPushButton>(w, "Command1_9")->click();
    EXPECT_FALSE(QFileInfo::exists(foto(kTc)));
    // Width 21 is the moved photo; 99 would mean that the older file had survived.
    EXPECT_EQ(genislik(foto(kYeniTc)), 21);
    // The window now holds the saved number as the loaded one, so a later change starts from
    // there.
    EXPECT_EQ(w.YukluTcKimlikNo(), kYeniTc);

    // The picture stays in the box while the TC number is emptied; the save then refuses the
    // empty number, so the photo stays too.
    yaz(w, "wmernis_no", QString());
    kontrol<QPushButton>(w, "Command1_9")->click();
    EXPECT_TRUE(QFileInfo::exists(foto(kYeniTc)));
    // After a save the photo follows: an emptied number deletes it.
    FotografAdiniGuncelle(kYeniTc, QString());
    EXPECT_FALSE(QFileInfo::exists(foto(kYeniTc)));
}

TEST_F(OgrenciFotoTesti, GecersizTcHicbirDosyayaDokunmaz)
{
    // Lies outside the data root, so the chosen picture does not appear in the file lists compared
    // below.
    test::TempFolder disari;
    const QString secilen = disari.file(QStringLiteral("resim.png"));
    resimYaz(secilen, 12, "PNG");
    ogrenciEkle(ogrenci(QStringLiteral("21"), QStringLiteral("Ali"), QStringLiteral("Veli"), QStringLiteral("../x")));
    // A photo under a valid number, which the calls below could move or delete if they accepted
    // the bad one.
    resimYaz(foto(kTc), 21, "JPG");
    const QStringList once = butunDosyalar();

    ogrenci_bilgi_kayit w;
    yukle(w, QStringLiteral("21"));
    m_diyalog.queueOpenFile(secilen);
    kontrol<QPushButton>(w, "cmd_foto")->click();
    EXPECT_EQ(butunDosyalar(), once);
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Uyarı"));
    // The bad number is tried as the old one, as the new one and for deletion; each call must
    // leave the existing photo in place.
    FotografAdiniGuncelle(QStringLiteral("../x"), kTc);
    FotografAdiniGuncelle(kTc, QStringLiteral("../x"));
    OgrenciFotoDosyasiniSil(QStringLiteral("../") + kTc);
    EXPECT_EQ(butunDosyalar(), once);
}

TEST_F(OgrenciFotoTesti, SecilenResimYazmaHakkiylaSaklanirMenuIleSilinir)
{
    test::TempFolder disari;
    const QString secilen = disari.file(QStringLiteral("resim.png"));
    resimYaz(secilen, 12, "PNG");
    ogrenciEkle(ogrenci(QStringLiteral("21"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc));
    ogrenci_bilgi_kayit w;
    yukle(w, QStringLiteral("21"));

    // The file is queued all the same, so the missing right alone must keep the photo from being
    // stored.
    oturum().gYazmaHakki = false;
    m_diyalog.queueOpenFile(secilen);
    w.FotografSec();
    EXPECT_FALSE(QFileInfo::exists(foto(kTc)));
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));

    oturum().gYazmaHakki = true;
    m_diyalog.queueOpenFile(secilen);
    w.FotografSec();
    // Width 12 identifies the chosen PNG, now stored under the student's number with the jpg
    // extension.
    EXPECT_EQ(genislik(foto(kTc)), 12);

    m_diyalog.clear();
    // The question before deleting takes its answer from the queue, so the answer must be there
    // first.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    w.FotoSilSor();
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Dikkat"));
    EXPECT_FALSE(QFileInfo::exists(foto(kTc)));
    EXPECT_TRUE(kontrol<QLabel>(w, "wfoto")->pixmap().isNull());
    m_diyalog.clear();
    w.FotoSilSor();  // an empty box asks nothing
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

}  // namespace
}  // namespace nuvri::test::ogrenci
