// The declaration files byte for byte against hand-written golden files (tests/fixtures/
// declaration), read back through their code pages, and the SGK code tables.
#include "core/lib/Cp1254.h"
#include "core/lib/DosyaDenetimi.h"
#include "core/lib/Iso88599.h"
#include "core/lib/TextHelpers.h"
#include "insurance/declaration/MuhsgkYazici.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "insurance/declaration/SgkKodTablolari.h"
#include "insurance/declaration/SgkXmlYazici.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

#include <map>

namespace nuvri::test {
namespace {

using namespace beyanname::kolon;

// A failed open is reported without stopping the test. readAll on the unopened file then gives an
// empty array, so the comparison with the golden file fails as well. The file is opened without
// the Text flag, which leaves its line ends untouched, as a byte for byte comparison requires.
QByteArray altin(const QString& ad)
{
    QFile f(sourceDir() + QStringLiteral("/tests/fixtures/declaration/") + ad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ad.toStdString();
    return f.readAll();
}

// A grid row: the given cells, every other one empty, marked unless told otherwise.
QStringList satir(std::map<int, QString> hucreler)
{
    // The constants in kolon count columns from 1 while the list counts from 0. The loop appends
    // Sayi empty cells, so column c sits at index c - 1 and every access here subtracts 1.
    QStringList s;
    for (int c = 1; c <= Sayi; ++c)
        s << QString();
    // The defaults go in before the caller's cells are copied over them, so a caller can replace
    // them: {Isaret, "0"} makes an unmarked row, and {MeslekKodu, " 7233.04 "} changes the
    // occupation code.
    s[Isaret - 1] = QStringLiteral("1");
    s[MeslekKodu - 1] = QStringLiteral("9901.02");
    s[KurumKodu - 1] = QStringLiteral("1");
    // A key must lie between 1 and Sayi, because the list is indexed without a check. As the cells
    // come in a map, their order in the call does not matter and a column holds one value.
    for (const auto& [kolon, metin] : hucreler)
        s[kolon - 1] = metin;
    return s;
}

// The rows of type 07 in May 2024: a plain row, a long name with ' and & on a sick report,
// an unmarked row, an exit with missing days, and a reason chosen without missing days.
QList<QStringList> mayisSatirlari()
{
    // The row order matters to the tests that index the output. The unmarked row is at index 2 and
    // is left out, so the five rows give four records: Can Güneş becomes record 2 and Şule Çelik
    // record 3. The blanks around 34567890123 are deliberate input too; the reason records must
    // hold the number without them.
    return {
        satir({{TcKimlikNo, QStringLiteral("12345678901")},
               {Adi, QStringLiteral("Ayşe")},
               {Soyadi, QStringLiteral("Işık")},
               {SgkGun, QStringLiteral("30")},
               {PrimeEsasKazanc, QStringLiteral("1.234,56")},
               {IsYeri, QStringLiteral("BETA MAKİNA LTD")},
               {IseGirisTam, QStringLiteral("20230901")}}),
        satir({{TcKimlikNo, QStringLiteral(" 34567890123 ")},
               {Adi, QStringLiteral("Abdurrahman Muhammed Emin")},
               {Soyadi, QStringLiteral("D'Ağ & Kızıl")},
               {IlkSoyadi, QStringLiteral("Öztürk")},
               {IseGiris, QStringLiteral("06.05")},
               {Rapor, QStringLiteral("5")},
               {EksikGun, QStringLiteral("5")},
               {SgkGun, QStringLiteral("25")},
               {PrimeEsasKazanc, QStringLiteral("1.028,80")},
               {EksikGunNedeni, QStringLiteral("01-İstirahat")},
               {IstirahatCalismadi, QStringLiteral("E-Evet")},
               {IsYeri, QStringLiteral("KUZEY'İN FIRINI")},
               {IseGirisTam, QStringLiteral("20240506")}}),
        satir({{Isaret, QStringLiteral("0")},
               {TcKimlikNo, QStringLiteral("45678901234")},
               {Adi, QStringLiteral("Yazılmaz")},
               {SgkGun, QStringLiteral("30")},
               {PrimeEsasKazanc, QStringLiteral("1.234,56")}}),
        satir({{TcKimlikNo, QStringLiteral("56789012345")},
               {Adi, QStringLiteral("Can")},
               {Soyadi, QStringLiteral("Güneş")},
               {IstenCikis, QStringLiteral("20.05")},
               {Rapor, QStringLiteral("3")},
               {EksikGun, QStringLiteral("10")},
               {SgkGun, QStringLiteral("20")},
               {PrimeEsasKazanc, QStringLiteral("822,40")},
               {EksikGunNedeni, QStringLiteral("13-Diğer nedenler")},
               {IstenCikisNedeni,
                QStringLiteral("04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi")},
               {IstirahatCalismadi, QStringLiteral("H-Hayır")},
               {MeslekKodu, QStringLiteral(" 7233.04 ")}}),
        satir({{TcKimlikNo, QStringLiteral("67890123456")},
               {Adi, QStringLiteral("Şule")},
               {Soyadi, QStringLiteral("Çelik")},
               {SgkGun, QStringLiteral("30")},
               {PrimeEsasKazanc, QStringLiteral("617,04")},
               {EksikGunNedeni, QStringLiteral("13-Diğer nedenler")},
               {IstirahatCalismadi, QStringLiteral("E-Evet")}}),
    };
}

// The default number is the 23 digits without dashes. The parameter exists so that one test can
// pass the same number in its dashed form while everything else in the request stays equal.
EBildirgeIstegi
mayisIstegi(const QString& kurumNumarasi = QStringLiteral("28520010112345670341245"))
{
    EBildirgeIstegi i;
    // The first address line longer than its 50 characters: the second follows it whole.
    i.isyeri = {kurumNumarasi, QStringLiteral("ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ"),
                QStringLiteral("Cumhuriyet Mahallesi Atatürk Bulvarı Mektep Sokağı No:5 Kat:2"),
                QStringLiteral("Çankaya/ANKARA Türkiye"), QStringLiteral("1234567890")};
    i.yil = 2024;
    i.ay = 5;
    i.belgeMahiyeti = QStringLiteral("A");
    i.tahakkukNedeni = QStringLiteral("A");
    // Type and law number belong to the document here, not to its rows, so the May rows leave
    // their BelgeTuru and KanunNo cells empty.
    i.belgeler = {{QStringLiteral("07"), QStringLiteral("00000"), mayisSatirlari()}};
    return i;
}

// The SIGORTALI elements read back: every attribute by name.
QList<QXmlStreamAttributes> sigortalilar(const QString& metin)
{
    // The text arrives already decoded, so the reader works on characters and the encoding named
    // in the XML declaration plays no part. Escapes are resolved while reading, so a value holding
    // &amp; in the file comes back with a plain &.
    QList<QXmlStreamAttributes> sonuc;
    QXmlStreamReader r(metin);
    // A syntax error also makes atEnd true. The loop therefore ends on broken XML as it does on a
    // complete document, and only the hasError check after it tells the two apart.
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"SIGORTALI")
            sonuc << r.attributes();
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return sonuc;
}

TEST(EBildirgeXml, EskiVeV2DuzeniAltinDosyalaraEsit)
{
    EXPECT_EQ(EBildirgeDosyaAdi(2024, 5, QStringLiteral("07")), u"EBILDIRGE_202405_07.XML");
    const QByteArray eski = EBildirgeXmlOlustur(mayisIstegi(), EBildirgeDuzeni::Eski).bytes();
    const QByteArray v2 = EBildirgeXmlOlustur(mayisIstegi(), EBildirgeDuzeni::V2).bytes();
    // The golden comparison fixes the whole file, including the order of attributes, the blanks,
    // the escapes and the line ends. A deliberate change of the layout therefore needs new fixture
    // files as well.
    EXPECT_EQ(eski, altin(QStringLiteral("ebildirge_eski_duzen_tur07_kesik_ve_kacisli_adlar.XML")));
    EXPECT_EQ(v2, altin(QStringLiteral("ebildirge_v2_tur07_kesik_ve_kacisli_adlar.XML")));
    // The three bytes are the UTF-8 byte order mark, which the V2 file must not begin with.
    EXPECT_FALSE(v2.startsWith("\xEF\xBB\xBF"));
    // An empty result from XmlHatasi stands for well-formed XML. This is checked apart from the
    // golden files, since a fixture with broken XML would still compare equal to an equally broken
    // output.
    EXPECT_EQ(XmlHatasi(eski), QString());
    EXPECT_EQ(XmlHatasi(v2), QString());

    // Read back through their encodings, the written names are the grid's (cut to 18).
    for (const QString& metin : {fromIso88599(eski), QString::fromUtf8(v2)}) {
        const QList<QXmlStreamAttributes> s = sigortalilar(metin);
        // Five rows go in and the unmarked one is skipped, so four elements come out. The
        // assertion stops the test here on another count, because the lines below index up to
        // s[3].
        ASSERT_EQ(s.size(), 4);
        EXPECT_EQ(s[0].value(QStringLiteral("SOYAD")), u"Işık");
        // The cut counts the blank: "Abdurrahman" is 11 characters, the blank makes 12, and
        // "Muhamm" fills the remaining 6 of 18.
        EXPECT_EQ(s[1].value(QStringLiteral("AD")), u"Abdurrahman Muhamm");
        EXPECT_EQ(s[1].value(QStringLiteral("SOYAD")), u"D'Ağ & Kızıl");
        EXPECT_EQ(s[3].value(QStringLiteral("AD")), u"Şule");
    }
}

TEST(EBildirgeXml, TireliKurumNumarasiTiresizinDosyasiniVerir)
{
    // Without its dashes 2-8520-01-011234567-034-12-45 is exactly the default number of
    // mayisIstegi. The two files can thus differ only through the dashes, and must not differ in
    // either layout.
    for (const auto duzen : {EBildirgeDuzeni::Eski, EBildirgeDuzeni::V2})
        EXPECT_EQ(
            EBildirgeXmlOlustur(mayisIstegi(QStringLiteral("2-8520-01-011234567-034-12-45")), duzen)
                .bytes(),
            EBildirgeXmlOlustur(mayisIstegi(), duzen).bytes());
}

TEST(EBildirgeXml, TumTurlerOncekiAyVergiNosuzVeIkiDonemliOgrenci)
{
    // With the flag set the declaration covers the month before the working month. January 2025
    // has to step back over the year as well, giving 12/2024, while March only goes to month 2.
    // Without the flag the month stays as it is.
    const BeyanAyi ay = BeyanAyiHesapla(2025, 1, true);
    EXPECT_EQ(ay.yil, 2024);
    EXPECT_EQ(ay.ay, 12);
    EXPECT_EQ(BeyanAyiHesapla(2025, 3, true).ay, 2);
    EXPECT_EQ(BeyanAyiHesapla(2025, 1, false).ay, 1);
    // The proposed name keeps the working month.
    EXPECT_EQ(EBildirgeDosyaAdi(2025, 1, QStringLiteral("TUMU")), u"EBILDIRGE_202501_TUMU.XML");

    EBildirgeIstegi i;
    i.isyeri = {QStringLiteral("28520010112345670341245"), QStringLiteral("ATATÜRK MTAL"),
                QString(), QString(), QString()};
    // The request takes the computed month, December 2024, although the file name above carries
    // 202501. Name and content are built from different months on purpose.
    i.yil = ay.yil;
    i.ay = ay.ay;
    i.belgeMahiyeti = QStringLiteral("E");
    // The first document holds the same student twice: out on 14.12 after 14 days, and in again on
    // 16.12 at another workplace for 16 days. The rows share their identity number, so merging
    // them by that number would lose a period. The second document has its own type and law
    // number, 49 and 05510.
    i.belgeler = {
        {QStringLiteral("07"),
         QStringLiteral("00000"),
         {satir(
              {{TcKimlikNo, QStringLiteral("23456789012")},
               {Adi, QStringLiteral("Mehmet")},
               {Soyadi, QStringLiteral("Kaya")},
               {IstenCikis, QStringLiteral("14.12")},
               {SgkGun, QStringLiteral("14")},
               {PrimeEsasKazanc, QStringLiteral("575,68")},
               {IstenCikisNedeni, QStringLiteral("05-Belirli süreli iş sözleşmesinin sona ermesi")},
               {IsYeri, QStringLiteral("ALFA OTO")},
               {IseGirisTam, QStringLiteral("20240901")}}),
          satir({{TcKimlikNo, QStringLiteral("23456789012")},
                 {Adi, QStringLiteral("Mehmet")},
                 {Soyadi, QStringLiteral("Kaya")},
                 {IseGiris, QStringLiteral("16.12")},
                 {SgkGun, QStringLiteral("16")},
                 {PrimeEsasKazanc, QStringLiteral("657,92")},
                 {IsYeri, QStringLiteral("GAMA ELEKTRİK")},
                 {IseGirisTam, QStringLiteral("20241216")}})}},
        {QStringLiteral("49"),
         QStringLiteral("05510"),
         {satir({{TcKimlikNo, QStringLiteral("45678901234")},
                 {Adi, QStringLiteral("Elif")},
                 {Soyadi, QStringLiteral("Demir")},
                 {SgkGun, QStringLiteral("30")},
                 {PrimeEsasKazanc, QStringLiteral("2.467,20")}})}},
    };
    const QByteArray tumu = EBildirgeXmlOlustur(i, EBildirgeDuzeni::Eski).bytes();
    EXPECT_EQ(tumu,
              altin(QStringLiteral("ebildirge_tum_turler_onceki_ay_iki_donemli_ogrenci.XML")));
    EXPECT_EQ(XmlHatasi(tumu), QString());
}

TEST(EBildirgeXml, NedenlerYazilanHerSatirinKendiAnahtariyla)
{
    // The records follow the written rows, so their indexes are those of the four marked rows:
    // k[1] is the sick report, k[2] the exit and k[3] the reason without missing days.
    const QList<NedenKaydi> k = EBildirgeNedenleri(mayisIstegi());
    ASSERT_EQ(k.size(), 4); // the unmarked row stores nothing
    // Identity number, workplace name and full entry date together tell which period a reason
    // belongs to. The number is stored without the blanks the cell had around it, and the
    // apostrophe of the workplace name stays a plain character.
    EXPECT_EQ(k[1].tc, u"34567890123");
    EXPECT_EQ(k[1].isletmeAdi, u"KUZEY'İN FIRINI");
    EXPECT_EQ(k[1].iseGirisTarihi, u"20240506");
    // Only the code before the dash is stored: "01-İstirahat" gives 01, and "E-Evet" gives E.
    EXPECT_EQ(k[1].eksikGunNedeni, u"01");
    EXPECT_EQ(k[1].istirahat, u"E");
    EXPECT_EQ(k[2].istenCikisNedeni, u"04");
    EXPECT_EQ(k[2].istirahat, u"H");
    // A reason chosen without missing days is not written, but it is stored.
    EXPECT_EQ(k[3].eksikGunNedeni, u"13");
    EXPECT_EQ(k[0].eksikGunNedeni, u"");
    // A null QString compares equal to an empty one, so the comparison above would accept both.
    // This line adds that the missing reason must be an empty string and not a null one.
    EXPECT_FALSE(k[0].eksikGunNedeni.isNull());
}

BeyannameBilgisi baslik()
{
    // One complete heading shared by the MUHSGK tests. Its values turn up in the expected file
    // path and in the golden files, so changing one here means changing those too.
    BeyannameBilgisi b;
    b.VergiDairesiKodu = QStringLiteral("006");
    b.DonemTipiYazisi = QStringLiteral("aylik");
    b.BeyannameKodu = QStringLiteral("MUHSGK");
    b.EbynVersiyonNo = QStringLiteral("6");
    b.SonrakiAyBeyanVar = 2;
    b.VergiSorumlusuYazisi = QStringLiteral("kendisi");
    b.TahakkukNedeni = QStringLiteral("A");
    b.NaceFaaliyetKodu = QStringLiteral("841211");
    b.DataYolu = QStringLiteral("/ebyn");
    // The entries are filled by position and the fields are all strings, so two swapped values
    // would still compile. The first is TcKimlikNo, the number MuhsgkKimligi returns for this
    // heading.
    b.Mukellefler[0] = {QStringLiteral("11111111110"),
                        QString(),
                        QString(),
                        QStringLiteral("MÜDÜRLÜĞÜ"),
                        QStringLiteral("ATATÜRK MTAL"),
                        QStringLiteral("okul@meb.gov.tr"),
                        QStringLiteral("312"),
                        QStringLiteral("1234567")};
    b.Mukellefler[1] = b.Mukellefler[0];
    // The third entry is a different person from the first two. Messages about its values name the
    // section "BEYANNAMEYİ DÜZENLEYEN", which a later test relies on.
    b.Mukellefler[2] = {QStringLiteral("22222222220"), QString(), QString(), QStringLiteral("Ali"),
                        QStringLiteral("Yılmaz"),      QString(), QString(), QString()};
    return b;
}

// The month is a parameter because the XML test needs January 2025 and the text test May 2024 from
// the same rows. Of the three rows the middle one is unmarked, so two are written.
MuhsgkIstegi muhsgkIstegi(int yil, int ay)
{
    MuhsgkIstegi i;
    i.beyanname = baslik();
    i.yil = yil;
    i.ay = ay;
    i.belgeMahiyetiSirasi = 0;
    // In this declaration type and law number are cells of each row, unlike in the e-Bildirge
    // request, where the document holds them. The lambda sets both after taking the caller's
    // cells, so a value the caller gave for either column would be overwritten.
    const auto ortak = [](std::map<int, QString> h) {
        h[BelgeTuru] = QStringLiteral("07");
        h[KanunNo] = QStringLiteral("00000");
        return satir(std::move(h));
    };
    i.satirlar = {
        ortak({{TcKimlikNo, QStringLiteral("12345678901")},
               {Adi, QStringLiteral("Ayşe")},
               {Soyadi, QStringLiteral("Işık")},
               {IseGiris, QStringLiteral("02.01")},
               {SgkGun, QStringLiteral("30")},
               {PrimeEsasKazanc, QStringLiteral("1.234,56")},
               {KurumSgkNo, QStringLiteral("28520010112345670341245007")},
               {SgkNo, QStringLiteral("1234567890123")}}),
        ortak({{Isaret, QStringLiteral("0")},
               {TcKimlikNo, QStringLiteral("45678901234")},
               {Adi, QStringLiteral("Yazılmaz")}}),
        ortak({{TcKimlikNo, QStringLiteral("34567890123")},
               {Adi, QStringLiteral("Abdurrahman Muhammed Emin")},
               {Soyadi, QStringLiteral("D'Ağ & Kızıl")},
               {IstenCikis, QStringLiteral("10.01")},
               {SgkGun, QStringLiteral("0")},
               {PrimeEsasKazanc, QStringLiteral("0,00")},
               {EksikGunNedeni, QStringLiteral("13-Diğer nedenler")},
               {IstenCikisNedeni,
                QStringLiteral("03-Belirsiz süreli iş sözleşmesinin işçi tarafından feshi")},
               {IstirahatCalismadi, QStringLiteral("E-Evet")}}),
    };
    return i;
}

TEST(MuhsgkDosyalari, XmlAltinDosyayaEsitAdiVeDonemiyle)
{
    const MuhsgkIstegi istek = muhsgkIstegi(2025, 1);
    const std::optional<QString> kimlik = MuhsgkKimligi(istek.beyanname);
    // The identity is optional, and the dereference further down is only valid when it holds a
    // value, hence an assertion that ends the test.
    ASSERT_TRUE(kimlik);
    // With the last argument true the period runs from the 15th of the month before to the 14th.
    // With false it is the full calendar month of the second year and month pair: (2025, 1, 2024,
    // 12) gives December 2024. February 2024 checks that the last day follows the leap year and is
    // the 29th.
    const QString donem = MuhsgkDonemi(2025, 1, 2025, 1, true);
    EXPECT_EQ(donem, u"15122024-14012025");
    EXPECT_EQ(MuhsgkDonemi(2025, 1, 2024, 12, false), u"01122024-31122024");
    EXPECT_EQ(MuhsgkDonemi(2024, 3, 2024, 2, false), u"01022024-29022024");
    // The path is put together from the heading: DataYolu, the fixed folder, the identity as a
    // folder, and then office code 006, identity, MUHSGK, version 6 and the period joined by
    // underscores.
    EXPECT_EQ(MuhsgkXmlYolu(istek.beyanname, *kimlik, donem),
              u"/ebyn/beyannameler/11111111110/006_11111111110_MUHSGK_6_15122024-14012025.xml");

    // Earnings of a fraction of a kuruş are above 0, though written as 0.00: the disability ratio
    // is written.
    MuhsgkIstegi kusurlu = istek;
    // This row is built with satir directly, not through the lambda of muhsgkIstegi, so it has to
    // bring its own type and law number. It goes into a copy, which keeps the shared rows free of
    // it.
    kusurlu.satirlar << satir({{BelgeTuru, QStringLiteral("07")},
                               {KanunNo, QStringLiteral("00000")},
                               {TcKimlikNo, QStringLiteral("56789012345")},
                               {Adi, QStringLiteral("Can")},
                               {Soyadi, QStringLiteral("Güneş")},
                               {SgkGun, QStringLiteral("1")},
                               {PrimeEsasKazanc, QStringLiteral("0,004")}});
    const QByteArray xml = MuhsgkXmlOlustur(kusurlu).bytes();
    EXPECT_EQ(xml, altin(QStringLiteral("muhsgk_15ten_14e_donem_kurus_alti_kazanc.xml")));
    EXPECT_EQ(XmlHatasi(xml), QString());
    // The names are collected in document order from any element called ad or soyad. Equality with
    // the list therefore also shows that the unmarked row is absent and that no other element uses
    // these two names.
    QXmlStreamReader r(fromIso88599(xml));
    QStringList adlar;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement &&
            (r.name() == u"ad" || r.name() == u"soyad"))
            adlar << r.readElementText();
    EXPECT_FALSE(r.hasError());
    EXPECT_EQ(adlar,
              (QStringList{QStringLiteral("Ayşe"), QStringLiteral("Işık"),
                           QStringLiteral("Abdurrahman Muhamm"), QStringLiteral("D'Ağ & Kızıl"),
                           QStringLiteral("Can"), QStringLiteral("Güneş")}));
}

TEST(MuhsgkDosyalari, KimlikYalnizRakamlarla)
{
    BeyannameBilgisi b = baslik();
    EXPECT_EQ(MuhsgkKimligi(b), QStringLiteral("11111111110"));
    // The heading has no VergiSicilNo yet, so clearing the identity number leaves nothing to fall
    // back on and the result is empty. Once the tax number is set on the next step it is taken in
    // its place.
    b.Mukellefler[0].TcKimlikNo.clear();
    EXPECT_FALSE(MuhsgkKimligi(b)); // nor a tax number
    b.Mukellefler[0].VergiSicilNo = QStringLiteral("1234567890");
    EXPECT_EQ(MuhsgkKimligi(b), QStringLiteral("1234567890"));
    // A valid tax number is still set at this point. An identity number holding anything but
    // digits must nevertheless give no identity at all: the fallback is for an empty number, not
    // for a malformed one. The value becomes a folder and part of a file name in MuhsgkXmlYolu,
    // where a slash or dots would change the path.
    for (const QString& kotu :
         {QStringLiteral("../../etc"), QStringLiteral("12/34"), QStringLiteral("123 45")}) {
        b.Mukellefler[0].TcKimlikNo = kotu;
        EXPECT_FALSE(MuhsgkKimligi(b)) << kotu.toStdString();
    }
}

TEST(MuhsgkDosyalari, MetinDosyasiAltinDosyayaEsit)
{
    EXPECT_EQ(MuhsgkTxtDosyaAdi(5), u"EBYANNAME__05.TXT");
    const QByteArray txt = MuhsgkTxtOlustur(muhsgkIstegi(2024, 5)).bytes();
    EXPECT_EQ(txt, altin(QStringLiteral("muhsgk_metin_dosyasi_36_alan.TXT")));
    // Lines end in CR LF. Splitting leaves an empty piece after the last line end, which
    // SkipEmptyParts drops so that the size is the number of records.
    const QStringList satirlar = fromCp1254(txt).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(satirlar.size(), 2);
    // 36 fields mean 35 TABs in each line. A TAB inside a value would shift the columns after it,
    // and would show up here as an extra field.
    for (const QString& s : satirlar)
        EXPECT_EQ(s.split(u'\t').size(), 36);
    // The text file has no escapes: the apostrophe and the & of the surname stand as they are,
    // where the XML files have to escape the &.
    EXPECT_EQ(satirlar[1].split(u'\t').at(11), u"D'Ağ & Kızıl");

    // The name of the document type is kept from row to row only while the type stays the same.
    MuhsgkIstegi karisik = muhsgkIstegi(2024, 5);
    // Two copies of the first row bring the list to five rows, with the marks 1, 0, 1, 1, 1.
    karisik.satirlar << karisik.satirlar.first() << karisik.satirlar.first();
    // Row by row the types are 07, 07, 42, 07, 42. The second row is unmarked, so the written
    // sequence is 07, 42, 07, 42 and the type changes at each step. A name wrongly carried over
    // from the row before would be visible in every line after the first.
    const QStringList turler{QStringLiteral("07"), QStringLiteral("07"), QStringLiteral("42"),
                             QStringLiteral("07"), QStringLiteral("42")};
    for (qsizetype i = 0; i < karisik.satirlar.size(); ++i)
        karisik.satirlar[i][BelgeTuru - 1] = turler.at(i % turler.size());
    QStringList beklenen;
    for (qsizetype i = 0; i < karisik.satirlar.size(); ++i)
        if (karisik.satirlar.at(i).at(Isaret - 1) == u"1")
            beklenen << BelgeTuruAdi(turler.at(i % turler.size()));
    QStringList yazilan;
    // The name of the document type is the second field of a line, at index 1.
    for (const QString& s : fromCp1254(MuhsgkTxtOlustur(karisik).bytes())
                                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        yazilan << s.split(u'\t').at(1);
    EXPECT_EQ(yazilan, beklenen);
    // If both types had the same name, the comparison above would pass even with a stale name.
    // This makes sure that it can fail.
    EXPECT_NE(BelgeTuruAdi(QStringLiteral("07")), BelgeTuruAdi(QStringLiteral("42")));
}

// The desk's four files, each composed from the rows with every value checked.
enum Dosya { EBildirgeEski, EBildirgeV2, MuhsgkXml, MuhsgkTxt };

// The rows replace those of the ready-made requests, while school data, heading and month stay.
// The bytes are returned and what the check found is left in denetim, which the caller must have
// created for the encoding of the same file.
QByteArray olustur(Dosya d, const QList<QStringList>& satirlar, DosyaDenetimi& denetim)
{
    if (d == EBildirgeEski || d == EBildirgeV2) {
        EBildirgeIstegi i = mayisIstegi();
        // Only the rows are exchanged; the type 07 and law number of the document remain. The
        // MUHSGK files read both from the row, which is why ogrenci fills those cells as well.
        i.belgeler.first().satirlar = satirlar;
        return EBildirgeXmlOlustur(
                   i, d == EBildirgeEski ? EBildirgeDuzeni::Eski : EBildirgeDuzeni::V2, &denetim)
            .bytes();
    }
    MuhsgkIstegi i = muhsgkIstegi(2025, 1);
    i.satirlar = satirlar;
    return (d == MuhsgkXml ? MuhsgkXmlOlustur(i, &denetim) : MuhsgkTxtOlustur(i, &denetim)).bytes();
}

// Keeps each file together with its encoding. The checker is told the encoding separately from the
// writer, so a wrong pair would judge the characters by a code page the file is not written in.
struct DosyaTuru {
    Dosya dosya;
    TextEncoding kodlama;
};
constexpr DosyaTuru kDosyalar[] = {{EBildirgeEski, TextEncoding::Iso88599},
                                   {EBildirgeV2, TextEncoding::Utf8},
                                   {MuhsgkXml, TextEncoding::Iso88599},
                                   {MuhsgkTxt, TextEncoding::Cp1254}};

// Student 42's row of type 07 with the names given.
QStringList ogrenci(const QString& adi, const QString& soyadi)
{
    // The number 42 and both names appear in the messages of the checker, so the expected texts in
    // the tests below are built from these same cells.
    return satir({{OgrenciNo, QStringLiteral("42")},
                  {TcKimlikNo, QStringLiteral("12345678901")},
                  {Adi, adi},
                  {Soyadi, soyadi},
                  {SgkGun, QStringLiteral("30")},
                  {PrimeEsasKazanc, QStringLiteral("1.234,56")},
                  {BelgeTuru, QStringLiteral("07")},
                  {KanunNo, QStringLiteral("00000")}});
}

// A surname as each file writes it: the attribute, the element, or the TAB-separated field.
QByteArray soyadYazimi(Dosya d, const QByteArray& baytlar)
{
    // The delimiters on both sides make a search match the whole value: a surname cut too short or
    // too long is not found. The bytes are inserted unescaped, so in the XML forms this suits only
    // names without characters that need an escape.
    switch (d) {
    case EBildirgeEski:
    case EBildirgeV2:
        return "SOYAD=\"" + baytlar + "\" ";
    case MuhsgkXml:
        return "<soyad>" + baytlar + "</soyad>";
    case MuhsgkTxt:
        break;
    }
    return '\t' + baytlar + '\t';
}

// What a pasted or imported value brings along: a control character refuses every declaration
// file, naming whose value and which column; a character a single-byte file lacks is written as
// "?" and named, once per value; the UTF-8 file changes none.
TEST(BeyannameDegerleri, DenetimKarakteriDosyayiReddederKodSayfasindaOlmayanAdlandirilir)
{
    const auto& dosyalar = kDosyalar;
    for (const auto& f : dosyalar) {
        SCOPED_TRACE(static_cast<int>(f.dosya));
        // TAB is a legal character in XML and the separator of the text file. It is refused in all
        // four files just like U+0001 and the escape character, so one grid gives the same answer
        // whichever file is made.
        for (const QString& kotu : {QStringLiteral("Ay\u0001şe"), QStringLiteral("\u001B[0mAyşe"),
                                    QStringLiteral("Ay\tşe")}) {
            // The checker gathers its findings over a whole file, so each value gets a new one. A
            // refusal left from the value before would otherwise make the next case pass.
            DosyaDenetimi d(f.kodlama);
            // The faulty row comes second, after a good one with the same number. The message must
            // therefore take the name from the row at fault and not from the first row of the
            // file.
            olustur(f.dosya,
                    {ogrenci(QStringLiteral("Can"), QStringLiteral("Güneş")),
                     ogrenci(kotu, QStringLiteral("Işık"))},
                    d);
            ASSERT_TRUE(d.reddedildi());
            EXPECT_TRUE(d.red().startsWith(
                QStringLiteral("42 numaralı %1 Işık öğrencisinin \"Adı\" bilgisi dosyaya "
                               "yazılamaz")
                    .arg(kotu)))
                << d.red().toStdString();
            EXPECT_TRUE(d.red().endsWith(QStringLiteral("dosya oluşturulmadı.")));
        }
        // "ə" is in no Turkish code page; the typographic apostrophe is in Windows-1254 only.
        DosyaDenetimi d(f.kodlama);
        const QByteArray baytlar =
            olustur(f.dosya,
                    {ogrenci(QStringLiteral("Aysel"), QStringLiteral("Əliyeva")),
                     ogrenci(QStringLiteral("Nur"), QStringLiteral("O’Neil"))},
                    d);
        EXPECT_FALSE(d.reddedildi());
        QStringList beklenen;
        if (f.kodlama != TextEncoding::Utf8)
            beklenen << QStringLiteral(
                "42 numaralı Aysel Əliyeva öğrencisinin \"Soyadı\" bilgisi (\"Ə\")");
        if (f.kodlama == TextEncoding::Iso88599)
            beklenen << QStringLiteral(
                "42 numaralı Nur O’Neil öğrencisinin \"Soyadı\" bilgisi (\"’\")");
        EXPECT_EQ(d.degisenler(), beklenen);
        // The note for the user must be empty exactly when the list of changed values is.
        EXPECT_EQ(d.degisenlerNotu().isEmpty(), beklenen.isEmpty());
        if (f.dosya != MuhsgkTxt)
            EXPECT_EQ(XmlHatasi(baytlar), QString());
    }

    // The school's own data are named as such.
    EBildirgeIstegi i = mayisIstegi();
    // The character is in the second address line, yet the message speaks of "Okul Adresi", the
    // name the user knows the field by. It gives the character as a code, U+001F, since it cannot
    // be seen.
    i.isyeri.adres2 = QStringLiteral("Çankaya\u001FANKARA");
    DosyaDenetimi okul(TextEncoding::Iso88599);
    EBildirgeXmlOlustur(i, EBildirgeDuzeni::Eski, &okul);
    EXPECT_TRUE(okul.red().startsWith(
        QStringLiteral("Okul bilgilerindeki \"Okul Adresi\" bilgisi dosyaya yazılamaz: "
                       "dosyada bulunamayan bir denetim karakteri (U+001F)")))
        << okul.red().toStdString();
    MuhsgkIstegi m = muhsgkIstegi(2025, 1);
    m.beyanname.Mukellefler[2].Adi = QStringLiteral("Ali\u0002");
    DosyaDenetimi beyan(TextEncoding::Iso88599);
    MuhsgkXmlOlustur(m, &beyan);
    EXPECT_TRUE(beyan.red().contains(
        QStringLiteral("\"BEYANNAMEYİ DÜZENLEYEN\" bölümündeki \"Adı (Ünvanın devamı)\"")))
        << beyan.red().toStdString();
}

// A name as it comes from a web page, a PDF or another system's file, in every declaration
// file: letters in decomposed form ("S" + combining cedilla, "I" + combining dot) used to be
// written "S?I?..." in the single-byte files with the last letter cut off (each mark counted
// as a character); they are written composed, in the file's code page, and named nowhere. An
// emoji that is the 18th character in the 18th and 19th units stays whole: UTF-8 holds it, the
// single-byte files write one "?" and name it. A C1 control (U+0085, left by text read in the
// wrong code page) refuses the file, naming the student and the column.
TEST(BeyannameDegerleri, AyrisikHarfBirlesikYazilirSinirdakiEmojiBolunmezC1Reddedilir)
{
    // Composed, this is ŞİMŞEK ÇÖĞÜŞ with 12 characters; the 8 combining marks bring it to 20
    // units. Only the decomposed form exceeds the limit of 18, so the letters must be composed
    // before the value is measured and cut.
    const QString ayrikSoyad = QString::fromUtf16(
        u"S\u0327I\u0307MS\u0327EK C\u0327O\u0308G\u0306U\u0308S\u0327"); // 20 units
    const QString ayrikAd = QString::fromUtf16(u"Ays\u0327e");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString onYedi = QStringLiteral("Işıkoğlu Karadeni");
    // The boundary case rests on this length. With 17 characters before it the emoji is character
    // 18, the last that fits, and the z added later is character 19 and must go.
    ASSERT_EQ(onYedi.size(), 17);
    for (const auto& f : kDosyalar) {
        SCOPED_TRACE(static_cast<int>(f.dosya));
        const bool utf8 = f.kodlama == TextEncoding::Utf8;
        const auto kodla = [utf8](const QString& m) {
            return utf8 ? m.toUtf8() : toIso88599(m); // the two pages agree on these letters
        };

        DosyaDenetimi ayrik(f.kodlama);
        const QByteArray harfli = olustur(f.dosya, {ogrenci(ayrikAd, ayrikSoyad)}, ayrik);
        EXPECT_FALSE(ayrik.reddedildi()) << ayrik.red().toStdString();
        EXPECT_TRUE(ayrik.degisenler().isEmpty()) << ayrik.degisenlerNotu().toStdString();
        // The surrounding delimiters show that the surname is complete, including its last letter,
        // and not just that its beginning was written.
        EXPECT_TRUE(harfli.contains(soyadYazimi(f.dosya, kodla(QStringLiteral("ŞİMŞEK ÇÖĞÜŞ")))))
            << harfli.toStdString();
        EXPECT_TRUE(harfli.contains(kodla(QStringLiteral("Ayşe"))));
        // This is what a cedilla written as a character of its own would leave behind the S in a
        // single-byte file.
        EXPECT_FALSE(harfli.contains("S?"));
        if (f.dosya != MuhsgkTxt)
            EXPECT_EQ(XmlHatasi(harfli), QString());

        DosyaDenetimi sinir(f.kodlama);
        const QByteArray emojili =
            olustur(f.dosya, {ogrenci(QStringLiteral("Can"), onYedi + emoji + u'z')}, sinir);
        EXPECT_FALSE(sinir.reddedildi()) << sinir.red().toStdString();
        // In UTF-8 the field ends with the whole emoji, in the other files with a single "?". One
        // per surrogate would give two. In neither case does the z follow.
        EXPECT_TRUE(emojili.contains(
            soyadYazimi(f.dosya, utf8 ? (onYedi + emoji).toUtf8() : kodla(onYedi) + '?')))
            << emojili.toStdString();
        // The message quotes the surname as it stands in the grid, uncut and with the z, so the
        // user can find the row. The emoji is named as one character, not as its two halves.
        EXPECT_EQ(sinir.degisenler(),
                  utf8 ? QStringList()
                       : QStringList{QStringLiteral("42 numaralı Can %1 öğrencisinin \"Soyadı\" "
                                                    "bilgisi (\"%2\")")
                                         .arg(onYedi + emoji + u'z', emoji)});
        if (f.dosya != MuhsgkTxt)
            EXPECT_EQ(XmlHatasi(emojili), QString());

        // U+0085 is permitted in XML 1.0 and has a byte of its own in ISO 8859-9. Being writable
        // is thus not the test: the character is refused in all four files, also where the
        // encoding could hold it.
        DosyaDenetimi c1(f.kodlama);
        olustur(f.dosya,
                {ogrenci(QStringLiteral("Can"), QStringLiteral("Güneş")),
                 ogrenci(QStringLiteral("Ay\u0085şe"), QStringLiteral("Işık"))},
                c1);
        ASSERT_TRUE(c1.reddedildi());
        EXPECT_TRUE(c1.red().startsWith(
            QStringLiteral("42 numaralı Ay\u0085şe Işık öğrencisinin \"Adı\" bilgisi dosyaya "
                           "yazılamaz: dosyada bulunamayan bir denetim karakteri (U+0085)")))
            << c1.red().toStdString();
    }
}

// The old-layout file written from a surname in decomposed form, as it was (every mark a "?",
// the last letter lost): the same rows now give that file with the surname's letters composed,
// every other byte the same.
TEST(EBildirgeXml, AyrisikHarfliSoyadEskiDosyadakiGibiSoruIsaretiOlmaz)
{
    const QByteArray eskisi =
        altin(QStringLiteral("ebildirge_eski_ayrisik_harfli_soyad_soru_isaretli.xml"));
    // These are 18 characters: the first 18 of the 20 units, with a "?" for each mark. The last S
    // and its cedilla fell behind the cut.
    const QByteArray bozuk = "SOYAD=\"S?I?MS?EK C?O?G?U?\"";
    // If the fixture lacked this text, the replacement below would change nothing and the expected
    // bytes would still hold the old surname.
    ASSERT_TRUE(eskisi.contains(bozuk));
    EBildirgeIstegi i;
    i.isyeri = {QStringLiteral("28520010112345670341245"), QStringLiteral("KUZEY MTAL"),
                QStringLiteral("Cumhuriyet Mah."), QStringLiteral("Çankaya/ANKARA"),
                QStringLiteral("1234567890")};
    i.yil = 2024;
    i.ay = 5;
    i.belgeMahiyeti = QStringLiteral("A");
    const auto ayse = [](const QString& soyadi) {
        return satir({{TcKimlikNo, QStringLiteral("12345678901")},
                      {Adi, QStringLiteral("Ayşe")},
                      {Soyadi, soyadi},
                      {SgkGun, QStringLiteral("30")},
                      {PrimeEsasKazanc, QStringLiteral("1.234,56")}});
    };
    i.belgeler = {{QStringLiteral("07"),
                   QStringLiteral("00000"),
                   {ayse(QStringLiteral("Işık")),
                    ayse(QString::fromUtf16(
                        u"S\u0327I\u0307MS\u0327EK C\u0327O\u0308G\u0306U\u0308S\u0327"))}}};
    DosyaDenetimi denetim(TextEncoding::Iso88599);
    const QByteArray yazilan = EBildirgeXmlOlustur(i, EBildirgeDuzeni::Eski, &denetim).bytes();
    QByteArray beklenen = eskisi;
    // The expected file is the old one with a single attribute exchanged, so any other difference
    // in the output fails the comparison. The new bytes have to be ISO 8859-9 like the rest of the
    // fixture.
    beklenen.replace(bozuk, "SOYAD=\"" + toIso88599(QStringLiteral("ŞİMŞEK ÇÖĞÜŞ")) + '"');
    EXPECT_EQ(yazilan, beklenen);
    EXPECT_TRUE(denetim.degisenler().isEmpty());
    EXPECT_EQ(XmlHatasi(yazilan), QString());
}

TEST(SgkKodTablolari, TablolarVeTutarBicimi)
{
    // The four lookups share one signature, so a plain function pointer lets a single table cover
    // them all.
    struct Durum {
        QString (*islev)(const QString&);
        QString kod;
        QString beklenen;
    };
    // The numeric codes are compared by value: "07" and "007" give the same name, as do "01" and
    // "1". Codes without an entry, out of range or not numeric give an empty name. The accrual
    // reasons are letters and must match exactly: "a", " A" and the dotted "İ" find nothing, while
    // the undotted "I" has an entry.
    const Durum durumlar[] = {
        {BelgeTuruAdi, QStringLiteral("07"), QStringLiteral("ÇIRAK/STAJYER ÖĞRENCİ")},
        {BelgeTuruAdi, QStringLiteral("007"), QStringLiteral("ÇIRAK/STAJYER ÖĞRENCİ")},
        {BelgeTuruAdi, QStringLiteral("42"), QStringLiteral("ÇIRAK/ÖĞR.BAKM.YÜKM.DEĞİL")},
        {BelgeTuruAdi, QStringLiteral("3"), QString()},
        {BelgeTuruAdi, QString(), QString()},
        {BelgeTuruAdi, QStringLiteral("abc"), QString()},
        {IstenCikisNedeniAdi, QStringLiteral("06"), QString()},
        {IstenCikisNedeniAdi, QStringLiteral("07"), QString()},
        {IstenCikisNedeniAdi, QStringLiteral("35"),
         QStringLiteral("6495SK NEDENIYLE DEVLET MEMURLUĞUNA GEÇIŞ")},
        {IstenCikisNedeniAdi, QStringLiteral("40"),
         QStringLiteral("696 KHK İLE KAMU İŞÇİLİĞİNE GEÇİLMEMESİ")},
        {IstenCikisNedeniAdi, QStringLiteral("41"), QString()},
        {IstenCikisNedeniAdi, QStringLiteral("300"), QString()},
        {IstenCikisNedeniAdi, QStringLiteral("-1"), QString()},
        {EksikGunNedeniAdi, QStringLiteral("01"), QStringLiteral("İSTİRAHAT")},
        {EksikGunNedeniAdi, QStringLiteral("1"), QStringLiteral("İSTİRAHAT")},
        {EksikGunNedeniAdi, QStringLiteral("02"), QString()},
        {EksikGunNedeniAdi, QStringLiteral("14"), QString()},
        {EksikGunNedeniAdi, QStringLiteral("22"), QStringLiteral("5434 SK EK 76,GM 192")},
        {TahakkukNedeniAdi, QStringLiteral("a"), QString()},
        {TahakkukNedeniAdi, QStringLiteral(" A"), QString()},
        {TahakkukNedeniAdi, QStringLiteral("D"), QString()},
        {TahakkukNedeniAdi, QStringLiteral("İ"), QString()},
        {TahakkukNedeniAdi, QStringLiteral("B"), QStringLiteral("Yasal süresi dışında verilme")},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(d.islev(d.kod), d.beklenen) << d.kod.toStdString();
    EXPECT_TRUE(TahakkukNedeniAdi(QStringLiteral("H"))
                    .startsWith(u"Toplu iş sözleşmesi akdedilen işyerlerinde iş "
                                u"sözleşmesinin mahkemelerce"));
    EXPECT_TRUE(TahakkukNedeniAdi(QStringLiteral("I")).startsWith(u"Kamu kurum ve kuruluşlarında"));

    // The desk's money cells as the files write them.
    const std::pair<QString, std::pair<QString, QString>> tutarlar[] = {
        {QStringLiteral("1.234,56"), {QStringLiteral("1234.56"), QStringLiteral("1.234,56")}},
        {QStringLiteral("-1.822,40"), {QStringLiteral("-1822.40"), QStringLiteral("-1.822,40")}},
        {QStringLiteral("0,00"), {QStringLiteral("0.00"), QStringLiteral("0")}},
        {QString(), {QStringLiteral("0.00"), QStringLiteral("0")}},
        {QStringLiteral("1234,5"), {QStringLiteral("1234.50"), QStringLiteral("1.234,50")}},
        {QStringLiteral("12.34,56"), {QStringLiteral("0.00"), QStringLiteral("0")}},
    };
    // XmlTutari writes a decimal point without grouping, IthalatTutari the Turkish form with a
    // bare "0" for zero. So "1234,5" becomes 1234.50 and 1.234,50. In "12.34,56" the grouping is
    // misplaced, the cell is not read as a number, and both give zero.
    for (const auto& [hucre, beklenen] : tutarlar) {
        EXPECT_EQ(XmlTutari(hucre), beklenen.first) << hucre.toStdString();
        EXPECT_EQ(IthalatTutari(hucre), beklenen.second) << hucre.toStdString();
    }
    // The five workplace elements hold the pieces MuhsgkIsyeriParcalariAl cuts, whatever the
    // number: dashed, short, blanks around it, dashes alone; nothing for a blank number.
    for (const char* no : {"28520010112345670341245007", "2-8520-010112345670341245-007",
                           " 2852001011234 ", "1234", "---", "-", "   ", ""}) {
        const QString numara = QString::fromLatin1(no);
        TextFileWriter yazilan(MuhsgkDosyaBicimi(TextEncoding::Iso88599));
        MuhsgkIsyeriKoduYaz(yazilan, 4, numara);
        TextFileWriter beklenen(MuhsgkDosyaBicimi(TextEncoding::Iso88599));
        // The blank test trims, but the number is handed on untrimmed, as to the function under
        // test. Dashes alone are not blank, so "---" still has to give the five elements, whereas
        // "   " and the empty text give none.
        if (!numara.trimmed().isEmpty()) {
            // The expected bytes come from the same cutting function, so this does not prove the
            // cut itself. It proves that each piece lands in the right element and that the
            // elements stand in this order.
            const MuhsgkIsyeriParcalari p = MuhsgkIsyeriParcalariAl(numara);
            MuhsgkOgesi(beklenen, 4, "isyeriYeniSubeKod", p.yeniSube);
            MuhsgkOgesi(beklenen, 4, "isyeriEskiSubeKod", p.eskiSube);
            MuhsgkOgesi(beklenen, 4, "isyeriSiraNo", p.siraNo);
            MuhsgkOgesi(beklenen, 4, "isyeriIlKod", p.ilKod);
            MuhsgkOgesi(beklenen, 4, "isyeriAraciSiraNo", p.araciNo);
        }
        EXPECT_EQ(yazilan.bytes(), beklenen.bytes()) << no;
    }

    // Whether an amount is above 0 is read from the cell's own form as the locale reads it.
    for (const char* hucre :
         {"1.234,56", "0,00", "-0,00", "0,01", "-0,01", "-1.822,40", "0,004", "", " 5,00 ", "5",
          "0", "abc", "12.34,56", "1.234.567,89", "1234,5", "00,50", "1.000.000,00"}) {
        const QString metin = QString::fromLatin1(hucre);
        // The reference is the full number conversion, and the direct reading of the cell must
        // agree with it on each form: signs, blanks, zeros with decimals, wrong grouping and plain
        // text. "0,004" matters most, as rounding it to two decimals first would turn it into
        // zero.
        EXPECT_EQ(TutarSifirdanBuyuk(metin), NullToZero(metin) > 0) << hucre;
    }

    // Nothing, an empty text and zero all give a bare "0", while any other whole number gets its
    // two decimals, as 12 gives 12,00.
    EXPECT_EQ(BordroTutarFormatla(QVariant()), u"0");
    EXPECT_EQ(BordroTutarFormatla(QString()), u"0");
    EXPECT_EQ(BordroTutarFormatla(0), u"0");
    // The third decimal is rounded away, from .891 to ,89, and the groups are separated by dots.
    EXPECT_EQ(BordroTutarFormatla(1234567.891), u"1.234.567,89");
    EXPECT_EQ(BordroTutarFormatla(12), u"12,00");
    EXPECT_EQ(BordroTutarFormatla(-2500), u"-2.500,00");
    EXPECT_EQ(BordroTutarFormatla(0.5), u"0,50");
    // A text in Turkish form is read as a number first and then written anew, which is how the
    // missing second decimal is filled in.
    EXPECT_EQ(BordroTutarFormatla(QStringLiteral("1.234,5")), u"1.234,50");
}

} // namespace
} // namespace nuvri::test
