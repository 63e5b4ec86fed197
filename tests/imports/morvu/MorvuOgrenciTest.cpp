// The Morvu student import over Morvu folders the test writes: the remembered folder, the
// school list, the row filters, the listing with its held numbers, the field mapping of the
// transfer, the classes and photos it adds, and what is refused without a change.
#include "tests/imports/ImportsTestSupport.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/morvu/Frm_Morvu_Ogrenci_Al.h"
#include "imports/morvu/MorvuOgrenciAktarimi.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/imports/morvu/MorvuTestVerisi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace nuvri::test {
namespace {

using namespace nuvri::morvu;
using namespace Qt::StringLiterals;

// The four named values go in last, so they win over equal keys in ek. The surname is made from
// the number: 150 gives Soy150, which lets a test tell rows apart without naming a surname.
MorvuOgrencisi ogrenci(qint64 no, const QString& sinif, const QString& adi, const QString& tc,
                       QVariantMap ek = {})
{
    ek.insert(QStringLiteral("ogr_sinif"), sinif);
    ek.insert(QStringLiteral("Ogr_Adi"), adi);
    ek.insert(QStringLiteral("ogr_soyadi"), QStringLiteral("Soy") + QString::number(no));
    ek.insert(QStringLiteral("Ogr_MernisNo"), tc);
    return {no, ek};
}

// SetUp gives each test a Morvu folder with five school rows and one student file, that of school
// 5 for 2023-2024. The helpers below read this file directly; the window tests reach it through
// the folder and the school selected there.
class MorvuOgrenciTesti : public IceAktarimTesti {
protected:
    void SetUp() override
    {
        baglamKur(QStringLiteral("1"), QStringLiteral("Meslek Lisesi"),
                  QStringLiteral("2023-2024"));
        // The closing slash is part of the value, because file names are appended straight to this
        // path.
        oturum().gOgrenciResimYolu = m_tmp.file(QStringLiteral("Resimler")) + u'/';
        m_morvu = m_tmp.file(QStringLiteral("Morvu Verileri"));
        // Five rows that leave three schools for 2023-2024. The two equal rows of code 5 count
        // once and lose their outer blanks, code 9 belongs to another year, and the row with a
        // null code is listed as 0.
        morvuStartupYaz(m_morvu,
                        {{5, QStringLiteral(" Atatürk MTAL "), QStringLiteral("2023-2024")},
                         {5, QStringLiteral(" Atatürk MTAL "), QStringLiteral("2023-2024")},
                         {7, QStringLiteral("Çınar Lisesi"), QStringLiteral("2023-2024")},
                         {9, QStringLiteral("Eski Okul"), QStringLiteral("2022-2023")},
                         {QVariant(), QStringLiteral("Kodsuz"), QStringLiteral("2023-2024")}});
        // The full record of student 150, with values that sit on the edges of the field mapping:
        // texts longer than their target, blanks at a cut, dates as year, month and day, and
        // letters that become number codes.
        QVariantMap tam{
            {QStringLiteral("ogr_nufus_cinsiyet"), QStringLiteral("K")},
            {QStringLiteral("ogr_nufus_dogum_tarih"), QStringLiteral("20070315")},
            {QStringLiteral("Ogr_Seviye"), QStringLiteral("11")},
            {QStringLiteral("ogr_bolumu"), QStringLiteral("Bilişim")},
            {QStringLiteral("ogr_dali"), QStringLiteral("Yazılım")},
            // 45 characters: 30 for the second line, 15 for the first.
            {QStringLiteral("ogr_adres"),
             QStringLiteral("Cumhuriyet Mahallesi 12 Sok.No:5 Daire 7 Kat3")},
            {QStringLiteral("ogr_veli_ev_adresi"),
             QString(QStringLiteral("A").repeated(38) + QStringLiteral("  ") +
                     QStringLiteral("B").repeated(40))},
            {QStringLiteral("ogr_veli_ev_telefon"), QStringLiteral("0312 555 12 34 dahili 9")},
            {QStringLiteral("ogr_nufus_medeni_hali"), QStringLiteral("E")},
            {QStringLiteral("ogr_nufus_uyrugu"), QStringLiteral("Suriye")},
            {QStringLiteral("ogr_nufus_veris_tarihi"), QStringLiteral("20150601")},
            {QStringLiteral("ogr_mezun_okul"),
             QStringLiteral("  ") + QStringLiteral("O").repeated(49) + QStringLiteral(" Z")},
            {QStringLiteral("ogr_veli_yakinlik"), QStringLiteral(" Annesi ")},
            {QStringLiteral("Ogr_Veli_Email"), QStringLiteral(" veli@ornek.tr ")},
        };
        // The numbers are out of order so that sorting shows, and 99 would come last if numbers
        // were compared as texts. 99 has no identity number and 210 has one that is a path, which
        // matters for photo names. 120 has a branch but no ogr_bolumu.
        m_ogrenciler = {
            ogrenci(150, QStringLiteral("11B"), QStringLiteral("Ayşe"),
                    QStringLiteral("11111111110"), tam),
            ogrenci(120, QStringLiteral("11A"), QStringLiteral("Ali"),
                    QStringLiteral("22222222220"),
                    {{QStringLiteral("ogr_nufus_cinsiyet"), QStringLiteral("E")},
                     {QStringLiteral("ogr_nufus_uyrugu"), QStringLiteral("T.C.")},
                     {QStringLiteral("ogr_dali"), QStringLiteral("Muhasebe")}}),
            ogrenci(99, QStringLiteral("10A"), QStringLiteral("Can"), QString()),
            ogrenci(210, QStringLiteral("11A"), QStringLiteral("Deniz"), QStringLiteral("../x")),
            ogrenci(180, QStringLiteral("12C"), QStringLiteral("Ece"),
                    QStringLiteral("33333333330")),
        };
        m_dosya = morvuOgrenciDosyasiYaz(m_morvu, 5, QStringLiteral("2023-2024"), m_ogrenciler);
    }

    // Opens the window on the test folder. This fills the school list and leaves its first entry,
    // school 5, selected, so a test can go on to CmdGoster_Click at once.
    std::unique_ptr<Frm_Morvu_Ogrenci_Al> pencere()
    {
        auto p = std::make_unique<Frm_Morvu_Ogrenci_Al>();
        p->TxtPath_Change(m_morvu);
        return p;
    }

    // Opens the source and reads the held numbers anew on each call, so a row a test adds to
    // OgrenciBilgisi beforehand counts as held.
    std::vector<MorvuOgrenciSatiri> liste(const MorvuSuzgeci& s, bool sadeceYeni = false)
    {
        KimlikCozucu c;
        MorvuKaynagi k(m_dosya, c);
        return MorvuOgrencileriniListele(k, s, YilinNumaralari(ogrenciDb()), sadeceYeni);
    }

    // Listed numbers are padded with leading blanks to ten characters, as in "       120". They
    // are trimmed here so that expectations can be written as plain numbers; the order of the list
    // is kept.
    QStringList numaralar(const std::vector<MorvuOgrenciSatiri>& l)
    {
        QStringList n;
        for (const auto& s : l)
            n << s.numara.trimmed();
        return n;
    }

    // Calls the transfer without the window, so a test can pass numbers the grid would not offer,
    // such as 777. The numbers may be padded or plain; both forms are used below.
    MorvuAktarimSonucu aktar(const QStringList& no, bool resim = false)
    {
        KimlikCozucu c;
        MorvuKaynagi k(m_dosya, c);
        return MorvuOgrencileriniAktar(
            ogrenciDb(), k, no,
            {resim, m_morvu, 5, QStringLiteral("2023-2024"), oturum().gOgrenciResimYolu});
    }

    QString m_morvu;
    QString m_dosya;
    std::vector<MorvuOgrencisi> m_ogrenciler;
};

TEST_F(MorvuOgrenciTesti, YolDosyasiEksikseVeriKokuIleYazilirSilinmisKlasorVeriKokunuGosterir)
{
    // No path has been stored yet. The first read therefore returns the program folder and also
    // writes it to the path file, which the next check reads as raw bytes.
    const QString kok = oturum().gProgramYolu;
    EXPECT_EQ(MorvuYoluOku(), kok);
    EXPECT_EQ(QString::fromUtf8(dosyaOku(MorvuYolDosyasi())).trimmed(), kok);

    MorvuYoluYaz(m_morvu);
    EXPECT_EQ(MorvuYoluOku(), m_morvu);

    const QString silinen = m_tmp.file(QStringLiteral("Silinen"));
    QDir().mkpath(silinen);
    // The blanks around the path do not come back from the read, so a padded entry still finds its
    // folder.
    MorvuYoluYaz(QStringLiteral("  ") + silinen + QStringLiteral("  "));
    EXPECT_EQ(MorvuYoluOku(), silinen);
    QDir(silinen).removeRecursively();
    // The stored folder no longer exists, and the read falls back to the program folder instead of
    // returning a dead path.
    EXPECT_EQ(MorvuYoluOku(), kok);

    // The exit button writes the box's text; the window opens on it next time.
    {
        // The inner scope ends this window before the next one is built, so the folder can reach
        // the next one only through the path file.
        auto p = pencere();
        p->CmdCikis_Click();
    }
    Frm_Morvu_Ogrenci_Al sonraki;
    EXPECT_EQ(sonraki.TxtPath()->text(), m_morvu);
    // The schools are filled by opening alone; the test does not call TxtPath_Change on this
    // window.
    EXPECT_EQ(sonraki.CmbOkul()->count(), 3);
}

TEST_F(MorvuOgrenciTesti, OkulListesiOkulYilininAyriKodAdCiftleridir)
{
    const std::vector<MorvuOkulu> okullar = MorvuOkullari(m_morvu, QStringLiteral("2023-2024"));
    QStringList metinler;
    for (const MorvuOkulu& o : okullar)
        metinler << o.metin();
    // Each entry is the code, a dash and the trimmed name. The entries follow the order of the
    // rows rather than the codes, which is why 0 stands last.
    EXPECT_EQ(metinler,
              (QStringList{QStringLiteral("5-Atatürk MTAL"), QStringLiteral("7-Çınar Lisesi"),
                           QStringLiteral("0-Kodsuz")}));

    auto p = pencere();
    ASSERT_EQ(p->CmbOkul()->count(), 3);
    EXPECT_EQ(p->CmbOkul()->currentText(), QStringLiteral("5-Atatürk MTAL"));
    // The two lists run in parallel: selecting the third school also moves the code list to its
    // third entry, the 0 of the school without a code.
    p->CmbOkul()->setCurrentIndex(2);
    EXPECT_EQ(p->CmbOkulKodu()->currentText(), QStringLiteral("0"));

    // No STARTUP.MDB: both lists empty, nothing said.
    p->TxtPath_Change(m_tmp.path());
    EXPECT_EQ(p->CmbOkul()->count(), 0);
    EXPECT_EQ(p->CmbOkulKodu()->count(), 0);
    EXPECT_TRUE(m_diyalog.messages().isEmpty());

    // A school code without its folder has no source.
    EXPECT_TRUE(MorvuOgrenciDosyasi(m_morvu, 7, QStringLiteral("2023-2024")).isEmpty());
    EXPECT_TRUE(MorvuOgrenciDosyasi(m_morvu, 0, QStringLiteral("2023-2024")).isEmpty());
    // The path comes back spelled just as the writer made it, with the code and the school year as
    // folders.
    EXPECT_EQ(MorvuOgrenciDosyasi(m_morvu, 5, QStringLiteral("2023-2024")), m_dosya);
}

TEST_F(MorvuOgrenciTesti, SuzgeclerVeSiralari)
{
    // The texts of suzgec stand in the order lower number, upper number, lower class, upper class.
    // An empty text leaves that box blank.
    struct Durum {
        QString ad;
        MorvuSuzgeci suzgec;
        QStringList beklenen;
    };
    // The class range counts only when both class boxes are filled: with 11A alone, 150 of 11B and
    // 180 of 12C are still listed. Classes compare without regard to case, so 11a takes in 11A.
    // With a class range the order is class first: 120 and 210 of 11A, then 150 of 11B, then 180
    // of 12C. In the last case 210 drops out by number and 180 by class.
    const std::vector<Durum> durumlar = {
        {u"hepsi numaraya göre"_s, {}, {u"99"_s, u"120"_s, u"150"_s, u"180"_s, u"210"_s}},
        {u"numara aralığı, tek sınıf kutusu"_s,
         {u"100"_s, u"199"_s, u"11A"_s, u""_s},
         {u"120"_s, u"150"_s, u"180"_s}},
        {u"sınıf aralığı sınıf ve numaraya göre"_s,
         {u""_s, u""_s, u"11a"_s, u"12C"_s},
         {u"120"_s, u"210"_s, u"150"_s, u"180"_s}},
        {u"ikisi birden"_s, {u"100"_s, u"200"_s, u"11A"_s, u"11B"_s}, {u"120"_s, u"150"_s}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad.toStdString());
        // Whole lists are compared, so a wrong order fails as much as a wrong row.
        EXPECT_EQ(numaralar(liste(d.suzgec)), d.beklenen);
    }
}

TEST_F(MorvuOgrenciTesti, SadeceYeniKayitliNumaralariGizlerYoksaMaviGosterir)
{
    // The held number is stored padded to ten characters, the form in which the listing matches
    // it.
    satirEkle(ogrenciDb(), QStringLiteral("OgrenciBilgisi"),
              {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("       120")},
               {QStringLiteral("Ogr_Adi"), QStringLiteral("Eski")}});
    EXPECT_EQ(numaralar(liste({}, true)), (QStringList{u"99"_s, u"150"_s, u"180"_s, u"210"_s}));

    // Declared before the window, so the decoder is there when the window opens and is removed
    // only after the window is destroyed.
    CozucuKapsami kapsam;
    auto p = pencere();
    p->CmdGoster_Click();
    grid::SpreadGrid& g = *p->SPR_OGRENCILER();
    ASSERT_EQ(g.maxRows(), 5);
    // Without a filter the rows are sorted by number, so 99 is row 1, the held 120 is row 2 and
    // 150 is row 3.
    EXPECT_EQ(g.text(2, 2), QStringLiteral("       120"));
    // Blue on the first name marks a number already held; row 3 is new and must not carry it.
    EXPECT_EQ(g.cellForeColor(2, 4), QColor(0, 0, 255));
    EXPECT_NE(g.cellForeColor(3, 4), QColor(0, 0, 255));
    // The row of 150: its texts as the grid shows them.
    QStringList satir;
    // Column 1 is the tick, which starts at 0. Column 7 turns 20070315 into 15.03.2007, and column
    // 9 joins ogr_bolumu and ogr_dali with a slash.
    for (int c = 1; c <= 9; ++c)
        satir << g.text(3, c);
    EXPECT_EQ(satir, (QStringList{u"0"_s, u"       150"_s, u"11111111110"_s, u"Ayşe"_s, u"Soy150"_s,
                                  u"K"_s, u"15.03.2007"_s, u"11B"_s, u"Bilişim / Yazılım"_s}));
    // Student 120 has no ogr_bolumu, so the branch stands alone, without the slash.
    EXPECT_EQ(g.text(2, 9), QStringLiteral("Muhasebe"));

    p->CHK_YENI_OGRENCI_AKTAR()->setChecked(true);
    p->CmdGoster_Click();
    // Listing again replaces the rows: four remain, the held 120 being left out, and none are
    // added to the earlier five.
    EXPECT_EQ(g.maxRows(), 4);
}

TEST_F(MorvuOgrenciTesti, AktarimAlanlariSatirSatirEslenir)
{
    // An existing student keeps the fields the transfer does not write.
    satirEkle(ogrenciDb(), QStringLiteral("OgrenciBilgisi"),
              {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("       150")},
               {QStringLiteral("Ogr_Adi"), QStringLiteral("Eski Ad")},
               {QStringLiteral("Ogr_calistigi_isyerinin_adi"), QStringLiteral("BETA LTD")}});
    // 150 is already held, 120 is new and 777 is not in the source. A number without a source row
    // is counted as passed over and does not stop the others.
    const MorvuAktarimSonucu s = aktar(
        {QStringLiteral("       150"), QStringLiteral("       120"), QStringLiteral("       777")});
    EXPECT_EQ(s.aktarilan, 2);
    EXPECT_EQ(s.gecilen, 1);
    // Two rows, not three: 150 was updated in place and only 120 was added.
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")),
              QStringList{QStringLiteral("2")});

    // This list and beklenen are parallel and must have the same length, because the loop below
    // takes the expected value at the index of the field. A new field needs its value at the same
    // position.
    const QStringList alanlar{u"Ogr_Adi"_s,
                              u"Ogr_Soyadi"_s,
                              u"ogr_cinsiyeti"_s,
                              u"Ogr_Mernis"_s,
                              u"Ogr_Sinif"_s,
                              u"Ogr_Dali"_s,
                              u"ogr_nufus_dogum_tarihi"_s,
                              u"ogr_dogum_tarihi"_s,
                              u"Ogr_Adresi2"_s,
                              u"ogr_adresi1"_s,
                              u"Ogr_Veli_Adresi1"_s,
                              u"Ogr_Veli_Adresi2"_s,
                              u"Ogr_Veli_Ev_Tel"_s,
                              u"ogr_mezun_oldugu_okul"_s,
                              u"ogr_nufus_cinsiyeti"_s,
                              u"ogr_nufus_medeni_hali"_s,
                              u"ogr_nufus_uyrugu"_s,
                              u"ogr_nufus_verilis_tarihi"_s,
                              u"Ogr_Veli_Yakinlik"_s,
                              u"Ogr_VeliEmail"_s,
                              u"Ogr_calistigi_isyerinin_adi"_s};
    // The 45-character address is split after 30 characters: the head goes to Ogr_Adresi2 and the
    // rest, from ":5", to ogr_adresi1. The 80-character parent address is split after 40, and the
    // first half loses its two closing blanks. The phone is cut to 15 characters and keeps its
    // closing blank. The school name loses its leading blanks and everything after the 49 letters.
    // Dates turn from 20070315 into 15032007. The relation keeps its blanks while the e-mail is
    // trimmed.
    const QStringList beklenen{u"Ayşe"_s,
                               u"Soy150"_s,
                               u"K"_s,
                               u"11111111110"_s,
                               u"11B"_s,
                               u"Yazılım"_s,
                               u"15032007"_s,
                               u"15032007"_s,
                               u"Cumhuriyet Mahallesi 12 Sok.No"_s,
                               u":5 Daire 7 Kat3"_s,
                               QStringLiteral("A").repeated(38),
                               QStringLiteral("B").repeated(40),
                               u"0312 555 12 34 "_s,
                               QStringLiteral("O").repeated(49),
                               u"2"_s,
                               u"1"_s,
                               u"1"_s,
                               u"01062015"_s,
                               u" Annesi "_s,
                               u"veli@ornek.tr"_s,
                               u"BETA LTD"_s};
    const QStringList ayse =
        satirlar(ogrenciDb(),
                 QStringLiteral("SELECT %1 FROM OgrenciBilgisi WHERE Ogr_Numarasi = ?")
                     .arg(alanlar.join(QStringLiteral(", "))),
                 {QStringLiteral("       150")});
    ASSERT_EQ(ayse.size(), 1);
    // A row comes back as one text with its columns joined by bars, so no value used in this test
    // may contain a bar.
    const QStringList degerler = ayse.front().split(u'|');
    // value(i) gives an empty text past the end, so a short row fails the comparison instead of
    // reading out of range.
    for (int i = 0; i < alanlar.size(); ++i)
        EXPECT_EQ(degerler.value(i), beklenen.at(i)) << alanlar.at(i).toStdString();

    // The other side of the coded fields: E gives gender 1 where K gave 2, T.C. gives nationality
    // 0 where Suriye gave 1, and a missing marital status gives 2 where E gave 1. The missing
    // birth date leaves the text after the last bar empty.
    EXPECT_EQ(satirlar(ogrenciDb(),
                       QStringLiteral(
                           "SELECT ogr_nufus_cinsiyeti, ogr_nufus_uyrugu, ogr_nufus_medeni_hali, "
                           "ogr_nufus_dogum_tarihi FROM OgrenciBilgisi WHERE Ogr_Numarasi = ?"),
                       {QStringLiteral("       120")}),
              QStringList{QStringLiteral("1|0|2|")});
    // The missing class 11B came with its level; 11A without one.
    EXPECT_EQ(satirlar(ogrenciDb(),
                       QStringLiteral("SELECT Sinif_Kodu, Sinif_Seviye FROM Siniflar "
                                      "WHERE Sinif_Kodu IN ('11A', '11B') ORDER BY Sinif_Kodu")),
              (QStringList{QStringLiteral("11A|"), QStringLiteral("11B|11")}));
}

TEST_F(MorvuOgrenciTesti, FotograflarJpgSonraBmpAsla_UzerineYazilmaz)
{
    // A source photo is named by the school year followed by the number filled with zeros to eight
    // digits: 2023-2024 and 150 give 2023-202400000150.
    const QString fotograf = m_morvu + QStringLiteral("/5/fotograf/n/");
    dosyaYaz(fotograf + QStringLiteral("2023-202400000150.jpg"), "jpg-150");
    // 150 has both kinds, and the BMP must lose to the jpg.
    dosyaYaz(fotograf + QStringLiteral("2023-202400000150.BMP"), "bmp-150");
    dosyaYaz(fotograf + QStringLiteral("2023-202400000120.BMP"), "bmp-120");
    dosyaYaz(fotograf + QStringLiteral("2023-202400000180.JPG"), "jpg-180");
    // Student 99 has no identity number, so there is no name under which this photo could be
    // stored.
    dosyaYaz(fotograf + QStringLiteral("2023-202400000099.JPG"), "jpg-99");
    // The identity number of 210 is "../x", which is refused as a file name.
    dosyaYaz(fotograf + QStringLiteral("2023-202400000210.JPG"), "jpg-210");
    const QString hedef = oturum().gOgrenciResimYolu;
    // The target for 180 already exists, and its old bytes must survive the transfer.
    dosyaYaz(hedef + QStringLiteral("33333333330.jpg"), "eski");

    const MorvuAktarimSonucu s =
        aktar({QStringLiteral("150"), QStringLiteral("120"), QStringLiteral("180"),
               QStringLiteral("99"), QStringLiteral("210")},
              true);
    // Of the five photos only those of 150 and 120 are copied: 180 has its target, 99 has no name
    // and 210 has a refused one.
    EXPECT_EQ(s.fotograf, 2);
    EXPECT_EQ(dosyaOku(hedef + QStringLiteral("11111111110.jpg")), QByteArray("jpg-150"));
    // The copy is named by the identity number and keeps the extension of its kind, capitals
    // included.
    EXPECT_EQ(dosyaOku(hedef + QStringLiteral("22222222220.BMP")), QByteArray("bmp-120"));
    EXPECT_EQ(dosyaOku(hedef + QStringLiteral("33333333330.jpg")), QByteArray("eski"));
    QStringList hedefler = QDir(hedef).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(hedefler,
              (QStringList{u"11111111110.jpg"_s, u"22222222220.BMP"_s, u"33333333330.jpg"_s}));
    // "../x" joined to the photo folder would have landed here, one level above it.
    EXPECT_FALSE(QFile::exists(m_tmp.file(QStringLiteral("x.jpg"))));

    EXPECT_TRUE(FotografAdiGecerli(QStringLiteral("12345678901")));
    // Refused are an empty or blank name, one with a slash of either kind, and the two dots alone.
    for (const char* kotu : {"", "  ", "../x", "a/b", "a\\b", ".."})
        EXPECT_FALSE(FotografAdiGecerli(QString::fromUtf8(kotu))) << kotu;
}

TEST_F(MorvuOgrenciTesti, PencereninAktarimiYazmaHakkiVeOnayIster)
{
    CozucuKapsami kapsam;
    auto p = pencere();
    p->CmdGoster_Click();
    // Ticks the listed rows. They start unticked, and the transfer takes the ticked ones.
    p->picSelect_Click();
    const QStringList once =
        satirlar(ogrenciDb(), QStringLiteral("SELECT count(*) FROM OgrenciBilgisi"));

    // Without the right to write, the click ends with this message. No answer is queued because no
    // confirmation is expected.
    oturum().gYazmaHakki = false;
    p->CmdKaydet_Click();
    EXPECT_EQ(
        m_diyalog.lastMessage().message.text,
        QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    oturum().gYazmaHakki = true;
    // The answer must be queued before the click, since the click asks its question while it runs.
    m_diyalog.queueAnswer(ui::Answer::No);
    p->CmdKaydet_Click();
    // One count covers both refusals, the missing right and the answer No, because it was taken
    // before either click.
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")), once);

    m_diyalog.queueAnswer(ui::Answer::Yes);
    p->CmdKaydet_Click();
    // All five are stored, including 99 without an identity number and 210 with an odd one. Such a
    // value costs a student the photo, not the record.
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")),
              QStringList{QStringLiteral("5")});
    EXPECT_TRUE(p->LBL_ACIKLAMA()->text().startsWith(
        QStringLiteral("Öğrencilerin Nuvri Programına Aktarma")));
}

TEST_F(MorvuOgrenciTesti, BirOgrenciYazilamazsaHicbiriYazilmazPencereAcikKalir)
{
    CozucuKapsami kapsam;
    // The second student in the grid's order cannot be stored.
    ogrenciDb().execute(
        QStringLiteral("CREATE TRIGGER engel BEFORE INSERT ON OgrenciBilgisi "
                       "WHEN NEW.Ogr_Adi = 'Ali' BEGIN SELECT RAISE(ABORT, 'engellendi'); END"));
    auto p = pencere();
    p->CmdGoster_Click();
    p->picSelect_Click();
    // The answers are used in the order queued: Yes for the confirmation, then Ok for the error
    // box.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Ok);
    p->CmdKaydet_Click();
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Genel HATA"));
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("OGRENCI_KAYDET")));
    // 99 stands before 120 in the grid, yet it is not left behind either: the transfer stores all
    // the ticked students or none.
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")),
              QStringList{QStringLiteral("0")});
    // 11B, the class of student 150, is not left in Siniflar after the failure.
    EXPECT_EQ(satirlar(ogrenciDb(),
                       QStringLiteral("SELECT count(*) FROM Siniflar WHERE Sinif_Kodu = '11B'")),
              QStringList{QStringLiteral("0")});
}

TEST_F(MorvuOgrenciTesti, CozucuYokkenPencerelerHicbirSeyOkumazYazmaz)
{
    // No CozucuKapsami is created here, so the window opens without a decoder and says so in its
    // label.
    auto p = pencere();
    EXPECT_EQ(p->LBL_ACIKLAMA()->text(), MorvuCozucuYokNotu());
    p->CmdGoster_Click();
    EXPECT_EQ(m_diyalog.lastMessage().message.text, MorvuCozucuYokMesaji());
    EXPECT_EQ(p->SPR_OGRENCILER()->maxRows(), 0);
    // With Yes waiting, a confirmation would let the transfer go ahead. The count of 0 thus shows
    // that the missing decoder stops it.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    p->CmdKaydet_Click();
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")),
              QStringList{QStringLiteral("0")});
}

TEST_F(MorvuOgrenciTesti, BozukKaynakGenelHataKutusuylaAdlandirilirPencereAcikKalir)
{
    CozucuKapsami kapsam;
    // The file stays at its path but is no longer a database, so the source is found and then
    // fails on opening or reading.
    dosyaYaz(m_dosya, QByteArray(4096, 'x'));
    auto p = pencere();
    m_diyalog.queueAnswer(ui::Answer::Ok);
    p->CmdGoster_Click();
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Genel HATA"));
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("okunamadı")));
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("OGRENCI_GOSTER")));
    EXPECT_EQ(p->SPR_OGRENCILER()->maxRows(), 0);
    // After the failure the label shows its resting text, not that of a listing still under way.
    EXPECT_EQ(p->LBL_ACIKLAMA()->text(), QStringLiteral("Aktarım İşlemi"));
}

// Decoding comes before any field but the number is read.
class BuyukHarfCozucu : public MorvuAlanCozucu {
public:
    // Gives values the file does not hold: Ali becomes ALI and class 11A becomes Z11A. A filter on
    // Z11A can therefore match only rows that were decoded first.
    void coz(MorvuSatiri& s) override
    {
        s.setDeger(QStringLiteral("Ogr_Adi"), s.metin(QStringLiteral("Ogr_Adi")).toUpper());
        s.setDeger(QStringLiteral("ogr_sinif"),
                   QStringLiteral("Z") + s.metin(QStringLiteral("ogr_sinif")));
    }
};

TEST_F(MorvuOgrenciTesti, SatirlarAlanlariOkunmadanCozulur)
{
    // This decoder is handed to the source directly, so nothing is registered and no CozucuKapsami
    // is needed.
    BuyukHarfCozucu c;
    MorvuKaynagi k(m_dosya, c);
    const auto l = MorvuOgrencileriniListele(k, {u""_s, u""_s, u"Z11A"_s, u"Z11A"_s}, {}, false);
    // Both students of 11A pass the filter, 120 before 210, so the first row is Ali.
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].adi, QStringLiteral("ALI"));
    EXPECT_EQ(l[1].sinif, QStringLiteral("Z11A"));
}

TEST_F(MorvuOgrenciTesti, AlanVeDallarEksikOlanlarEklenir)
{
    // Stored in lower case while the source has "Muhasebe". The two count as the same branch, so
    // only Yazılım is missing.
    satirEkle(ogrenciDb(), QStringLiteral("Dallar"),
              {{QStringLiteral("Dal_Adi"), QStringLiteral("muhasebe")}});
    KimlikCozucu c;
    MorvuKaynagi k(m_dosya, c);
    // Only student 150 has an ogr_bolumu; the students without one add no empty row.
    EXPECT_EQ(MorvuAlanlariniEkle(ogrenciDb(), k), 1);
    EXPECT_EQ(MorvuDallariniEkle(ogrenciDb(), k), 1);
    // A second run finds both branches present and adds nothing, so the import can be repeated.
    EXPECT_EQ(MorvuDallariniEkle(ogrenciDb(), k), 0);
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT Dal_Adi FROM Dallar ORDER BY rowid")),
              (QStringList{QStringLiteral("muhasebe"), QStringLiteral("Yazılım")}));
}

} // namespace
} // namespace nuvri::test
