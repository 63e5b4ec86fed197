// The declaration desk's window on two schools: the class conflict refusals, a listing and the
// count control after it, the settings files it keeps, and the user's school after each action.
#include "core/lib/IniFiles.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SgkKodlari.h"
#include "insurance/declaration/BeyannameAyarlari.h"
#include "insurance/declaration/Frm_SGK_XML_Olusturma.h"
#include "platform/grid/SpreadGrid.h"
#include "students/records/ogrenci_bilgi_kayit.h"
#include "tests/insurance/declaration/BeyannameTestOrtami.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace nuvri::test {

class BeyannamePenceresiTest : public BeyannameTesti {
protected:
    static void okuluIsaretle(Frm_SGK_XML_Olusturma& p, const QString& no)
    {
        grid::SpreadGrid* g = p.SP_Kurum();
        for (int r = 1; r <= g->maxRows(); ++r)
            if (g->text(r, 3) == no)
                g->setText(r, 1, QStringLiteral("1"));
        p.SiniflariListele();
    }
};

TEST_F(BeyannamePenceresiTest, SinifCakismasiHesaplamayiDurdurur)
{
    sinif(QStringLiteral("1"), QStringLiteral("10-A"), 7);
    sinif(QStringLiteral("2"), QStringLiteral("10-A"), 19);
    sinif(QStringLiteral("2"), QStringLiteral("11-B"), 19);
    ogrenci(QStringLiteral("1"), BeyannameOgrencisi{});
    Frm_SGK_XML_Olusturma p;
    EXPECT_TRUE(p.SinifKontrolTamam());
    okuluIsaretle(p, QStringLiteral("2"));
    EXPECT_FALSE(p.SinifKontrolTamam());
    ASSERT_FALSE(mesajlar().isEmpty());
    EXPECT_TRUE(mesajlar().last().startsWith(QStringLiteral("İŞLEM YAPAMAZSINIZ.")));
    EXPECT_EQ(p.SPR_SINIF()->maxRows(), 3);
    EXPECT_EQ(p.SPR_SINIF()->cellForeColor(1, 2), QColor(255, 0, 0));
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));

    const QStringList once = tumDokum();
    p.OgrencileriGoster();
    EXPECT_TRUE(mesajlar().last().startsWith(QStringLiteral("HESAPLAMA YAPAMAZSINIZ.")));
    p.SayilariKontrolEt();
    EXPECT_TRUE(mesajlar().last().startsWith(QStringLiteral("İŞLEM YAPAMAZSINIZ.")));
    EXPECT_EQ(p.SprOgrenci(0)->maxRows(), 0);
    EXPECT_EQ(tumDokum(), once);
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
}

TEST_F(BeyannamePenceresiTest, ListeVeArdindanSayimKontrolu)
{
    sinif(QStringLiteral("1"), QStringLiteral("10-A"), 7);
    BeyannameOgrencisi a;
    ogrenci(QStringLiteral("1"), a);
    BeyannameOgrencisi sinifsiz = a;
    sinifsiz.no = QStringLiteral("9");
    sinifsiz.adi = QStringLiteral("Deniz");
    sinifsiz.sinif = QStringLiteral(" ");
    sinifsiz.tc = QStringLiteral("10000000009");
    ogrenci(QStringLiteral("1"), sinifsiz);
    Frm_SGK_XML_Olusturma p;
    p.OgrencileriGoster();
    EXPECT_EQ(p.HesapModu(), QStringLiteral("S"));
    // With no class of another branch than 7, type 49 takes the students without a class.
    ASSERT_EQ(p.SprOgrenci(1)->maxRows(), 1);
    ASSERT_EQ(p.SprOgrenci(3)->maxRows(), 1);
    EXPECT_EQ(p.SprOgrenci(3)->text(1, 3), QStringLiteral("Deniz"));
    EXPECT_EQ(p.SprOgrenci(0)->maxRows(), 2);
    EXPECT_EQ(p.SSTab1()->tabText(1), QStringLiteral("07 (Öğrenci Sayısı = 1 )"));
    EXPECT_EQ(p.TXT_SAGLIK_ORANI(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(p.TXT_KISAVADELI_ORANI(1)->text(), QStringLiteral("2"));
    // The student without a class is added to the error list after the run; the list alone
    // does not open its frame.
    ASSERT_EQ(p.SpHata()->maxRows(), 1);
    EXPECT_EQ(p.SpHata()->text(1, 5),
              QStringLiteral("Sınıf Bilgisi Yok! (Bildirgede Öğrenci Yer Almaktadır.)"));
    EXPECT_TRUE(p.FraHata()->isHidden());

    // The count control after a listing shows the working month again, read back.
    const QStringList once = tumDokum();
    p.SayilariKontrolEt();
    EXPECT_EQ(tumDokum(), once);
    EXPECT_EQ(p.HesapModu(), QStringLiteral("S"));
    EXPECT_EQ(p.SprOgrenci(1)->maxRows(), 1);
    EXPECT_EQ(p.SPR_KONTROL()->text(4, 4), QStringLiteral("1"));  // October: insured in 07
    EXPECT_EQ(p.SPR_KONTROL()->text(16, 4), QStringLiteral("1")); // in 49
    EXPECT_EQ(p.SPR_KONTROL()->text(40, 4), QStringLiteral("2")); // and 2 in "Toplam"
    EXPECT_EQ(p.SPR_KONTROL()->text(4, 3), QStringLiteral("0"));  // nothing stored for September
    EXPECT_EQ(p.SPR_KONTROL()->text(0, 3), QStringLiteral("2023 Eylül"));
    EXPECT_TRUE(p.FraHata()->isHidden());
    EXPECT_EQ(oturum().gIslemAyi, 10);
}

TEST_F(BeyannamePenceresiTest, AyarDosyalariGidipGelir)
{
    // Stored values are what the window opens on, the accrual letter included.
    ASSERT_TRUE(IlkSayfaKisiSayisiYaz(QStringLiteral("12")));
    ASSERT_TRUE(CikisNedeniSirasiYaz(9));
    EXPECT_FALSE(CikisNedeniSirasiYaz(23));
    ASSERT_TRUE(TahakkukNedeniYaz(QStringLiteral("B")));
    {
        Frm_SGK_XML_Olusturma p;
        EXPECT_EQ(p.TxtIlkKisiSayisi()->text(), QStringLiteral("12"));
        EXPECT_EQ(p.cmbIstenCikisNedeni()->currentIndex(), 9);
        EXPECT_EQ(p.CMB_TAHAKKUK_NEDENI()->currentText(), QStringLiteral("B"));
        p.SPR_BELGE_TURU()->setText(2, 4, QStringLiteral("05510"));
        p.SPR_BELGE_TURU()->setText(3, 1, QStringLiteral("0"));
        p.TxtIlkKisiSayisi()->setText(QStringLiteral("5"));
        p.cmbIstenCikisNedeni()->setCurrentIndex(3);
        p.Cikis();
    }
    EXPECT_EQ(IlkSayfaKisiSayisiOku(), QStringLiteral("5"));
    EXPECT_EQ(VarsayilanCikisNedeniSirasi(oturum().gProgramYolu), 3);
    EXPECT_EQ(TahakkukNedeniOku(), QStringLiteral("B"));
    QFile ebildirge(TahakkukDosyasi());
    ASSERT_TRUE(ebildirge.open(QIODevice::ReadOnly));
    EXPECT_EQ(ebildirge.readAll(), QByteArray("B\r\n"));

    // BTKN.SS3 loads into any grid of the four columns, as the payroll's e-declaration loads it.
    grid::SpreadGrid baska;
    ASSERT_TRUE(baska.loadFromFile(BelgeTuruDosyasi()));
    EXPECT_EQ(baska.maxRows(), 6);
    EXPECT_EQ(baska.text(2, 4), QStringLiteral("05510"));
    EXPECT_EQ(baska.text(3, 1), QStringLiteral("0"));
    EXPECT_EQ(baska.text(6, 3), QStringLiteral("Yaz Stajı Bakmakla Yükümlü Olmayan"));
    {
        Frm_SGK_XML_Olusturma p;
        EXPECT_EQ(p.SPR_BELGE_TURU()->text(2, 4), QStringLiteral("05510"));
        EXPECT_EQ(p.SPR_BELGE_TURU()->text(3, 1), QStringLiteral("0"));
        p.reject();
    }

    // A file of another shape is passed over; the grid keeps its rows.
    grid::SpreadGrid kucuk;
    kucuk.setMaxCols(4);
    kucuk.setMaxRows(2);
    ASSERT_TRUE(kucuk.saveToFile(BelgeTuruDosyasi()));
    grid::SpreadGrid izgara;
    BelgeTuruIzgarasiniHazirla(izgara);
    EXPECT_FALSE(BelgeTuruDuzeniYukle(izgara));
    EXPECT_EQ(izgara.maxRows(), 6);
    EXPECT_EQ(izgara.text(1, 2), QStringLiteral("07"));

    // Missing files read as their defaults; EBILDIRGE.INI is made holding "A".
    QFile::remove(IlkSayfaDosyasi());
    QFile::remove(TahakkukDosyasi());
    EXPECT_EQ(IlkSayfaKisiSayisiOku(), QStringLiteral("7"));
    EXPECT_EQ(TahakkukNedeniOku(), QStringLiteral("A"));
    EXPECT_TRUE(QFile::exists(TahakkukDosyasi()));
}

TEST_F(BeyannamePenceresiTest, HesaplanamayanSilinirVeKayitPenceresiTemizlenir)
{
    BeyannameOgrencisi isyerisiz;
    isyerisiz.isyeri.clear();
    ogrenci(QStringLiteral("1"), isyerisiz);
    sinif(QStringLiteral("1"), QStringLiteral("10-A"), 7);
    Frm_SGK_XML_Olusturma p;
    p.OgrencileriGoster();
    ASSERT_EQ(p.SpHata()->maxRows(), 1);
    EXPECT_FALSE(p.FraHata()->isHidden());
    EXPECT_EQ(p.SpHata()->text(1, 5), QStringLiteral("İşletme Girilmemiş"));

    ogrenci_bilgi_kayit kayit;
    auto* numara = kayit.findChild<QLineEdit*>(QStringLiteral("wogrenci_numarasi"));
    ASSERT_NE(numara, nullptr);
    numara->setText(QStringLiteral("0042"));

    // Nothing ticked: nothing goes.
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    p.HataSil();
    EXPECT_EQ(mesajlar().last(), QStringLiteral("Hiç öğrenci seçilmedi."));
    EXPECT_EQ(numara->text(), QStringLiteral("0042"));

    p.TumunuSec();
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    p.HataSil();
    EXPECT_EQ(mesajlar().last(), QStringLiteral("1 öğrenci silindi:"));
    EXPECT_EQ(p.SpHata()->maxRows(), 0);
    EXPECT_EQ(
        deger(QStringLiteral("1"), QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")).toInt(),
        0);
    EXPECT_TRUE(numara->text().isEmpty());
}

TEST_F(BeyannamePenceresiTest, HesaplanamayanKilitliAyiOlanOgrenciSilinmedenOnceSorulur)
{
    BeyannameOgrencisi isyerisiz;
    isyerisiz.isyeri.clear();
    ogrenci(QStringLiteral("1"), isyerisiz);
    sinif(QStringLiteral("1"), QStringLiteral("10-A"), 7);
    sgk(QStringLiteral("1"), isyerisiz.tc, 2023, 9, 30);
    kilitle(QStringLiteral("1"), 2023, 9);
    Frm_SGK_XML_Olusturma p;
    p.OgrencileriGoster();
    ASSERT_EQ(p.SpHata()->maxRows(), 1);
    p.TumunuSec();
    const QStringList once = dokum(QStringLiteral("1"));

    m_dialoglar.queueAnswer(ui::Answer::Yes);
    m_dialoglar.queueAnswer(ui::Answer::No);
    const int onceki = static_cast<int>(mesajlar().size());
    p.HataSil();
    ASSERT_EQ(mesajlar().size(), onceki + 2);
    EXPECT_TRUE(mesajlar().last().startsWith(QStringLiteral(
        "0042 numaralı Ayşe Işık\n\nBu öğrencinin kilitli aylarda (Eylül 2023) bildirilmiş sigorta "
        "kayıtları var.")))
        << mesajlar().last().toStdString();
    EXPECT_EQ(dokum(QStringLiteral("1")), once);
    EXPECT_EQ(p.SpHata()->maxRows(), 1);

    m_dialoglar.queueAnswer(ui::Answer::Yes);
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    p.HataSil();
    EXPECT_EQ(mesajlar().last(), QStringLiteral("1 öğrenci silindi:"));
    EXPECT_EQ(
        deger(QStringLiteral("1"), QStringLiteral("SELECT count(*) FROM Ogrenci_SGK")).toInt(), 0);
}

// The school year 2026-2027 starts with zeros in its 2027 months (the built-in figures end with
// 2026). January 2027 is refused as a month missing from the table is: every student in the
// error grid with the message that names the month and the wage grid, no row to declare, and
// the file buttons write nothing and tell nothing of a finished file.
TEST_F(BeyannamePenceresiTest, SifirUcretliAyHesaplanmazDosyaYazilmaz)
{
    sinif(QStringLiteral("1"), QStringLiteral("10-A"), 7);
    BeyannameOgrencisi a;
    ogrenci(QStringLiteral("1"), a);
    BeyannameOgrencisi b = a;
    b.no = QStringLiteral("43");
    b.adi = QStringLiteral("Can");
    b.tc = QStringLiteral("10000000043");
    ogrenci(QStringLiteral("1"), b);
    OturumBilgisi& o = oturum();
    o.gDersYili = QStringLiteral("2026-2027");
    AsgariUcretTablosuOlustur(9);
    AsgariUcretTutarlariYaz();
    AsgariUcretDevletKatkisiYaz();
    o.gDersYili = QStringLiteral("2023-2024");
    o.gIslemYili = 2027;
    o.gIslemAyi = 1;
    SabitBilgileriYukle();
    const QString mesaj =
        AyHesaplanamazMesaji(2027, 1, AyUcretKullanimi::SigortaGunu).value_or(QString());
    ASSERT_TRUE(mesaj.startsWith(QStringLiteral("Ocak 2027 ayının günlük asgari ücreti 0")))
        << mesaj.toStdString();
    const QStringList once = tumDokum();

    Frm_SGK_XML_Olusturma p;
    p.OgrencileriGoster();
    EXPECT_EQ(p.SprOgrenci(0)->maxRows(), 0);
    EXPECT_EQ(p.SprOgrenci(1)->maxRows(), 0);
    ASSERT_EQ(p.SpHata()->maxRows(), 2);
    // The reason is longer than its column; the cell's tip, which the pointer shows, holds
    // it whole, down to the wage grid to fill.
    ASSERT_TRUE(mesaj.endsWith(QStringLiteral("\"Sigorta Bilgileri\" sekmesindeki asgari ücret "
                                              "tablosuna giriniz.")))
        << mesaj.toStdString();
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(p.SpHata()->text(r, 5), mesaj);
        EXPECT_EQ(p.SpHata()->table()->item(r - 1, 4)->toolTip(), mesaj);
    }
    EXPECT_FALSE(p.FraHata()->isHidden());
    // NUVRI_EKRAN_GORUNTUSU=<png> keeps a picture of the desk with its error grid.
    if (const QString resim = qEnvironmentVariable("NUVRI_EKRAN_GORUNTUSU"); !resim.isEmpty()) {
        p.resize(1366, 768);
        p.show();
        QCoreApplication::processEvents();
        p.grab().save(resim);
    }
    EXPECT_EQ(tumDokum(), once);

    const int cagri = static_cast<int>(m_dialoglar.calls().size());
    const int mesajSayisi = static_cast<int>(mesajlar().size());
    for (const QString& ad : {QStringLiteral("cmdXML_0"), QStringLiteral("cmdXML_V2_0"),
                              QStringLiteral("cmdXML_1"), QStringLiteral("cmdXML_V2_1")})
        p.findChild<QPushButton*>(ad)->click();
    const QStringList cagrilar = m_dialoglar.calls().mid(cagri);
    EXPECT_FALSE(std::any_of(cagrilar.begin(), cagrilar.end(), [](const QString& c) {
        return c.contains(u"save", Qt::CaseInsensitive);
    }));
    EXPECT_EQ(mesajlar().size(), mesajSayisi);
    EXPECT_TRUE(QDir(m_klasor.path()).entryList({QStringLiteral("*.XML")}, QDir::Files).isEmpty());
    EXPECT_EQ(tumDokum(), once);
}

} // namespace nuvri::test
