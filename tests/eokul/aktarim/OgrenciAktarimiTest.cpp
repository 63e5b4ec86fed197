// Staged e-Okul students into the year, on a year database and staging photos the test
// writes: the range rules of the listing, every column of the mapping, the match by identity
// number, classes, definitions, photos, and what the window refuses.
#include "tests/imports/ImportsTestSupport.h"

#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "eokul/aktarim/OgrenciAktarimi.h"
#include "eokul/aktarim/frmInternetBilgileriAktar.h"
#include "platform/grid/SpreadGrid.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace nuvri::test {
namespace {

using namespace nuvri::eokul;

// Creates the folder first, since opening a file for writing does not. A failed ASSERT leaves only
// this helper and the calling test goes on, so the failure then shows up again in the checks on
// the file. The file is closed, and its content flushed, when f goes out of scope.
void dosyaYaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// A file that cannot be opened gives "<yok>", so a missing photo differs from an empty one and
// shows as such in the failure message.
QByteArray dosyaOku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

class EOkulOgrenciTesti : public IceAktarimTesti {
protected:
    // Three students of institution 1 are staged with the numbers 99, 100 and 205. As plain text
    // "99" comes after "100", so the order of the list and the number ranges come out right only
    // if the numbers are compared right-aligned.
    void SetUp() override
    {
        baglamKur(QStringLiteral("1"), QStringLiteral("Meslek Lisesi"),
                  QStringLiteral("2023-2024"));
        // The path ends in a slash because the tests append file names to it directly.
        oturum().gOgrenciResimYolu = m_tmp.file(QStringLiteral("Resimler")) + u'/';
        kurumAyarlari().gSgkTescilTuru = 0;
        db::Database& yil = ogrenciDb();
        // The blanks around the school name are there on purpose: the listing and the written
        // Ogr_AktifOkulAdi must both give "Atatürk MTAL". Only code 1 gets a row here, which is
        // what keeps the student staged with code 2 out of the lists.
        satirEkle(yil, QStringLiteral("EOkulKurum"),
                  {{QStringLiteral("EOKUL_KURUM_KODU"), 1},
                   {QStringLiteral("EOKUL_KURUM_ADI"), QStringLiteral(" Atatürk MTAL ")}});
        // Name, birth date and gender are given for this student because the listing test reads
        // them back: " Ayşe " must lose its blanks and 20070315 must turn into 15.03.2007.
        asamaEkle(QStringLiteral("99"), QStringLiteral("10A"), QStringLiteral("11111111110"),
                  {{QStringLiteral("Ogr_Adi"), QStringLiteral(" Ayşe ")},
                   {QStringLiteral("Ogr_Nufus_Dogum_Tarih"), QStringLiteral("20070315")},
                   {QStringLiteral("ogr_nufus_cinsiyet"), QStringLiteral("K")},
                   {QStringLiteral("ogr_bolumu"), QStringLiteral("Bilişim")},
                   {QStringLiteral("ogr_dali"), QStringLiteral("Yazılım")}});
        // Shares ogr_bolumu with the student before but has another ogr_dali, so adding the
        // definitions must give one Bilişim and two separate branches.
        asamaEkle(QStringLiteral("100"), QStringLiteral("11B"), QStringLiteral("22222222220"),
                  {{QStringLiteral("ogr_bolumu"), QStringLiteral("Bilişim")},
                   {QStringLiteral("ogr_dali"), QStringLiteral("Ağ")}});
        // No ogr_dali is staged here, and the definitions test expects no empty row in Dallar for
        // it.
        asamaEkle(QStringLiteral("205"), QStringLiteral("12C"), QStringLiteral("33333333330"),
                  {{QStringLiteral("ogr_bolumu"), QStringLiteral("Muhasebe")}});
        // No institution row: never listed.
        asamaEkle(QStringLiteral("300"), QStringLiteral("10A"), QStringLiteral("44444444440"),
                  {{QStringLiteral("EOKUL_KURUM_KODU"), 2}});
    }

    // Stages one student with default values that ek can add to or replace. Names are derived from
    // the number, "Ad512" and "Soyad512" for 512, so a wrong row is easy to recognise in a
    // failure.
    void asamaEkle(const QString& no, const QString& sinif, const QString& tc,
                   QVariantMap ek = {})
    {
        QVariantMap d{{QStringLiteral("Ogr_Numarasi"), no},
                      {QStringLiteral("Ogr_Adi"), QStringLiteral("Ad") + no},
                      {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Soyad") + no},
                      {QStringLiteral("Ogr_Sinif"), sinif},
                      {QStringLiteral("Ogr_MernisNo"), tc},
                      {QStringLiteral("EOKUL_KURUM_KODU"), 1}};
        // insert() replaces the value of a key that is already there, so {EOKUL_KURUM_KODU, 2}
        // takes the place of the default 1. The map compares keys by case: a default is replaced
        // only if the key is spelled exactly as above, otherwise the map holds two entries for one
        // column.
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            d.insert(it.key(), it.value());
        satirEkle(ogrenciDb(), QStringLiteral("EOkulOgrenci"), d);
    }

    // Takes off the blanks of the alignment so that the expected values stay readable, and keeps
    // the order of the listing, which the range test compares too.
    QStringList listelenenNumaralar(const EOkulAraligi& aralik)
    {
        QStringList sonuc;
        for (const EOkulOgrenciSatiri& s : EOkulOgrencileriniListele(ogrenciDb(), aralik))
            sonuc << s.numara.trimmed();
        return sonuc;
    }

    // Looks a student up in the full listing, since an empty range sets no limit. A fatal ASSERT
    // cannot be used in a function that returns a value, so a missing student is reported with
    // ADD_FAILURE and an empty row is returned; the checks of the caller then fail as well.
    EOkulOgrenciSatiri listedeki(const QString& tc)
    {
        for (const EOkulOgrenciSatiri& s : EOkulOgrencileriniListele(ogrenciDb(), {}))
            if (s.tcKimlikNo == tc)
                return s;
        ADD_FAILURE() << "listede yok: " << tc.toStdString();
        return {};
    }

    // The column name is put into the statement as text because SQL cannot bind a name as a
    // parameter; the identity number is bound. "<yok>" stands for a missing student and an empty
    // text for an empty column, so a check against QString() cannot pass just because the student
    // was never written.
    QString ogrenciAlani(const QString& tc, const QString& alan)
    {
        const QStringList r = satirlar(
            ogrenciDb(), QStringLiteral("SELECT %1 FROM OgrenciBilgisi WHERE Ogr_Mernis = ?").arg(alan),
            {tc});
        return r.isEmpty() ? QStringLiteral("<yok>") : r.first();
    }
};

TEST_F(EOkulOgrenciTesti, ListelemeAraliklari)
{
    // An empty box of the window. A pair with both boxes empty sets no limit.
    const QString b;
    struct Durum {
        EOkulAraligi aralik;
        QStringList beklenen;
    };
    // The four texts are first class, last class, first number and last number. When both pairs
    // are filled, both must hold: with 11B to 12C and 200 to 300, student 100 has a fitting class
    // but too low a number, and only 205 is left. A box with nothing but blanks counts as empty,
    // as the case with "10A" and two blanks shows.
    const std::vector<Durum> durumlar{
        {{}, {QStringLiteral("99"), QStringLiteral("100"), QStringLiteral("205")}},
        {{QStringLiteral("10A"), QStringLiteral("11B"), b, b},
         {QStringLiteral("99"), QStringLiteral("100")}},
        // Numbers compare as the program writes them, right-aligned: 100 to 99 holds nothing,
        // 99 to 205 holds all three.
        {{b, b, QStringLiteral("100"), QStringLiteral("99")}, {}},
        {{b, b, QStringLiteral("99"), QStringLiteral("205")},
         {QStringLiteral("99"), QStringLiteral("100"), QStringLiteral("205")}},
        {{b, b, QStringLiteral(" 100 "), QStringLiteral("205")},
         {QStringLiteral("100"), QStringLiteral("205")}},
        {{QStringLiteral("11B"), QStringLiteral("12C"), QStringLiteral("200"),
          QStringLiteral("300")},
         {QStringLiteral("205")}},
        // One box of a pair: nothing.
        {{QStringLiteral("10A"), QStringLiteral("  "), b, b}, {}},
        {{b, b, b, QStringLiteral("99")}, {}},
    };
    // The range is added to the message because the cases share one line and a failure would not
    // tell which of them it was.
    for (const Durum& d : durumlar)
        EXPECT_EQ(listelenenNumaralar(d.aralik), d.beklenen)
            << d.aralik.baslSinif.toStdString() << "-" << d.aralik.bitisSinif.toStdString() << " "
            << d.aralik.baslOgr.toStdString() << "-" << d.aralik.bitisOgr.toStdString();

    const EOkulOgrenciSatiri s = listedeki(QStringLiteral("11111111110"));
    // The listing pads to ten characters, so 99 has eight blanks before it. This is the form in
    // which the number is later written to OgrenciBilgisi.
    EXPECT_EQ(s.numara, QStringLiteral("        99"));
    EXPECT_EQ(s.adi, QStringLiteral("Ayşe"));
    EXPECT_EQ(s.dogumTarihi, QStringLiteral("15.03.2007"));
    EXPECT_EQ(s.okulAdi, QStringLiteral("Atatürk MTAL"));
    EXPECT_EQ(s.cinsiyet, QStringLiteral("K"));
}

// A number range takes the numbers right-aligned, as the program stores them: compared as plain
// trimmed texts, 1 to 2 would list 10 to 19 and 100 to 199 as well, 5 to 19 nothing ("5" after
// "19"), and 10 to 99 the 2 and the three-digit numbers besides.
TEST_F(EOkulOgrenciTesti, NumaraAraligiSayilariSagaYasliKarsilastirir)
{
    // The counter fills the last five digits, 55555500001 and so on, which gives each added
    // student an identity number of eleven digits of his own.
    int tc = 0;
    // These come on top of 99, 100 and 205 from SetUp, so the list holds numbers of one, two and
    // three digits, and a comparison as plain text would go wrong at each change of length.
    for (const char* no : {"1", "2", "10", "15", "19", "150"})
        asamaEkle(QString::fromLatin1(no), QStringLiteral("10A"),
                  QStringLiteral("555555%1").arg(++tc, 5, 10, QLatin1Char('0')));
    struct Durum {
        const char* bas;
        const char* bitis;
        QStringList beklenen;
    };
    // The bounds need not exist as students: 5 to 19 starts at 10, since nobody has the number 5,
    // and 100 to 199 ends at 150. Both bounds belong to the range, as 1 to 2 and 10 to 99 show.
    const Durum durumlar[] = {
        {"1", "2", {QStringLiteral("1"), QStringLiteral("2")}},
        {"5", "19", {QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("19")}},
        {"10", "99", {QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("19"), QStringLiteral("99")}},
        {"100", "199", {QStringLiteral("100"), QStringLiteral("150")}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.bas) + ".." + d.bitis);
        QStringList numaralar =
            listelenenNumaralar({QString(), QString(), QString::fromLatin1(d.bas), QString::fromLatin1(d.bitis)});
        // Sorted by value because only the members of the range matter here; the order of the
        // listing is checked in ListelemeAraliklari.
        std::sort(numaralar.begin(), numaralar.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        // Joined into one text so that a failure shows both lists whole.
        EXPECT_EQ(numaralar.join(u' '), d.beklenen.join(u' '));
    }
}

// Stages one student with a value for nearly every column and a second with almost none, transfers
// both in one run and reads the written columns back. Neighbouring fields mostly get different
// values, such as 12, 34, 56 and 78, so that two swapped columns would show.
TEST_F(EOkulOgrenciTesti, EslemeTablosununHerSatiri)
{
    db::Database& yil = ogrenciDb();
    // Removes the students of SetUp, so that the counts below are those of the two students staged
    // here.
    yil.execute(QStringLiteral("DELETE FROM EOkulOgrenci"));
    // Some values are longer than their target or have blanks around them, to show trimming and
    // cutting: the guardian's name has to be cut to 20 characters and the home telephone to 15.
    asamaEkle(QStringLiteral("512"), QStringLiteral("11A"), QStringLiteral("55555555550"),
              {{QStringLiteral("Ogr_Veli_Adi"), QStringLiteral("Mehmet Ali Hüseyin Can Uzun")},
               {QStringLiteral("Ogr_Veli_Yakinlik"), QStringLiteral(" babası ")},
               {QStringLiteral("Ogr_Veli_Ev_Telefon"), QStringLiteral("0312 555 12 34 99")},
               {QStringLiteral("Ogr_Veli_Is_Telefon"), QStringLiteral("0312 444")},
               {QStringLiteral("Ogr_Veli_Email"), QStringLiteral(" veli@ornek.tr ")},
               {QStringLiteral("Ogr_Veli_Soyadi"), QStringLiteral("Kaya")},
               {QStringLiteral("Ogr_Baba_Soyadi"), QStringLiteral("Kaya")},
               {QStringLiteral("Ogr_Anne_Soyadi"), QStringLiteral("Demir")},
               {QStringLiteral("Ogr_Baba_Adi"), QStringLiteral("Mehmet")},
               {QStringLiteral("Ogr_Anne_Adi"), QStringLiteral("Fatma")},
               {QStringLiteral("Ogr_Nufus_Dogum_Yeri"), QStringLiteral("Çankaya")},
               {QStringLiteral("Ogr_Nufus_Dogum_Tarih"), QStringLiteral("20080102")},
               {QStringLiteral("ogr_nufus_cinsiyet"), QStringLiteral("E")},
               {QStringLiteral("ogr_nufus_medeni_hali"), QStringLiteral("B")},
               {QStringLiteral("ogr_nufus_kan_grubu"), QStringLiteral("0 Rh(-)")},
               {QStringLiteral("ogr_nufus_uyrugu"), QStringLiteral("T.C.")},
               {QStringLiteral("ogr_nufus_ili"), QStringLiteral("Ankara")},
               {QStringLiteral("ogr_nufus_ilce"), QStringLiteral("Çankaya")},
               {QStringLiteral("ogr_nufus_mahalle_koy"), QStringLiteral("Bahçelievler")},
               {QStringLiteral("ogr_nufus_cilt"), QStringLiteral("12")},
               {QStringLiteral("ogr_nufus_aile_sira_no"), QStringLiteral("34")},
               {QStringLiteral("ogr_nufus_sira_no"), QStringLiteral("56")},
               {QStringLiteral("ogr_nufus_kayit_no"), QStringLiteral("78")},
               {QStringLiteral("ogr_nufus_veris_tarihi"), QStringLiteral("20150601")},
               {QStringLiteral("Ogr_Nufus_Dini"), QStringLiteral("İslam")},
               {QStringLiteral("Ogr_Veli_CepTelefon"), QStringLiteral("05321112233")},
               {QStringLiteral("Ogr_Anne_Cep_Telefon"), QStringLiteral("05324445566")},
               {QStringLiteral("Ogr_Baba_Cep_Telefon"), QStringLiteral("05327778899")},
               {QStringLiteral("ogr_bolumu"), QStringLiteral("Elektrik")},
               {QStringLiteral("ogr_dali"), QStringLiteral("Tesisat")}});
    // A second student with nearly nothing staged, written after the first.
    asamaEkle(QStringLiteral("513"), QStringLiteral("11A"), QStringLiteral("66666666660"),
              {{QStringLiteral("ogr_nufus_uyrugu"), QStringLiteral("Suriye")},
               {QStringLiteral("ogr_nufus_kan_grubu"), QStringLiteral("a rh(+)")},
               {QStringLiteral("Ogr_Nufus_Dini"), QStringLiteral("Hristiyan")},
               {QStringLiteral("ogr_nufus_cinsiyet"), QStringLiteral("X")}});
    // Both students are in one list, so values left over from the first would reach the second.
    const auto liste = EOkulOgrencileriniListele(yil, {});
    const EOkulAktarimSonucu sonuc = EOkulOgrencileriniAktar(
        yil, liste, EOkulResimKlasoru(), oturum().gOgrenciResimYolu);
    // The two counts agree because no row is refused. An error on a single student would appear in
    // hatalar, whose texts are printed with the failure.
    EXPECT_EQ(sonuc.aktarilan, 2);
    EXPECT_EQ(sonuc.sayilan, 2);
    EXPECT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join(u'\n').toStdString();

    const QString tc = QStringLiteral("55555555550");
    // Pairs of target column and expected text. The guardian's name ends after "Hüseyin C" at 20
    // characters, and the telephone keeps the blank at its 15th place, so nothing is trimmed after
    // the cut. The relation is trimmed and put in Turkish capitals, "babası" to "BABASI". Dates
    // turn from 20080102 into 02012008. The gender is written twice, as the letter E and as the
    // code 1, and marital status, blood group, nationality and religion become codes too.
    // ogr_nufus_aile_sira_no goes to ogr_nufus_sayfa and ogr_nufus_sira_no to ogr_nufus_hane.
    const std::vector<std::pair<QString, QString>> beklenen{
        {QStringLiteral("Ogr_Numarasi"), QStringLiteral("       512")},
        {QStringLiteral("Ogr_Adi"), QStringLiteral("Ad512")},
        {QStringLiteral("ogr_soyadi"), QStringLiteral("Soyad512")},
        {QStringLiteral("ogr_sinif"), QStringLiteral("11A")},
        {QStringLiteral("ogr_bolum_adi"), QStringLiteral("Elektrik")},
        {QStringLiteral("Ogr_dali"), QStringLiteral("Tesisat")},
        {QStringLiteral("ogr_cinsiyeti"), QStringLiteral("E")},
        {QStringLiteral("ogr_dogum_tarihi"), QStringLiteral("02012008")},
        {QStringLiteral("ogr_ise_baslama_durumu"), QStringLiteral("İ")},
        {QStringLiteral("Ogr_AktifOkulAdi"), QStringLiteral("Atatürk MTAL")},
        {QStringLiteral("check_ktr"), QStringLiteral("1")},
        {QStringLiteral("Ogr_Veli_Adi"), QStringLiteral("Mehmet Ali Hüseyin C")},
        {QStringLiteral("Ogr_Veli_Yakinlik"), QStringLiteral("BABASI")},
        {QStringLiteral("ogr_veli_ev_tel"), QStringLiteral("0312 555 12 34 ")},
        {QStringLiteral("ogr_veli_is_tel"), QStringLiteral("0312 444")},
        {QStringLiteral("Ogr_VeliEMail"), QStringLiteral("veli@ornek.tr")},
        {QStringLiteral("Ogr_Veli_Soyadi"), QStringLiteral("Kaya")},
        {QStringLiteral("Ogr_Baba_Soyadi"), QStringLiteral("Kaya")},
        {QStringLiteral("Ogr_Anne_Soyadi"), QStringLiteral("Demir")},
        {QStringLiteral("ogr_nufus_baba_adi"), QStringLiteral("Mehmet")},
        {QStringLiteral("ogr_nufus_ana_adi"), QStringLiteral("Fatma")},
        {QStringLiteral("ogr_nufus_dogum_yeri"), QStringLiteral("Çankaya")},
        {QStringLiteral("ogr_nufus_dogum_tarihi"), QStringLiteral("02012008")},
        {QStringLiteral("ogr_nufus_cinsiyeti"), QStringLiteral("1")},
        {QStringLiteral("ogr_nufus_medeni_hali"), QStringLiteral("2")},
        {QStringLiteral("ogr_nufus_kangrubu"), QStringLiteral("8")},
        {QStringLiteral("ogr_nufus_uyrugu"), QStringLiteral("0")},
        {QStringLiteral("ogr_nufus_ili"), QStringLiteral("Ankara")},
        {QStringLiteral("ogr_nufus_ilcesi"), QStringLiteral("Çankaya")},
        {QStringLiteral("ogr_nufus_mahalle_koy"), QStringLiteral("Bahçelievler")},
        {QStringLiteral("ogr_nufus_cilt_no"), QStringLiteral("12")},
        {QStringLiteral("ogr_nufus_sayfa"), QStringLiteral("34")},
        {QStringLiteral("ogr_nufus_hane"), QStringLiteral("56")},
        {QStringLiteral("ogr_nufus_kayit_no"), QStringLiteral("78")},
        {QStringLiteral("ogr_nufus_verilis_tarihi"), QStringLiteral("01062015")},
        {QStringLiteral("ogr_nufus_dini"), QStringLiteral("1")},
        {QStringLiteral("Ogr_Veli_CepTelefon"), QStringLiteral("05321112233")},
        {QStringLiteral("Ogr_Anne_Cep_Telefon"), QStringLiteral("05324445566")},
        {QStringLiteral("Ogr_Baba_Cep_Telefon"), QStringLiteral("05327778899")},
    };
    // The column name goes with the message, since the loop reports from a single line.
    for (const auto& [alan, deger] : beklenen)
        EXPECT_EQ(ogrenciAlani(tc, alan), deger) << alan.toStdString();

    // The second student's empty values took nothing over from the first.
    const QString ikinci = QStringLiteral("66666666660");
    EXPECT_EQ(ogrenciAlani(ikinci, QStringLiteral("Ogr_Veli_Adi")), QString());
    EXPECT_EQ(ogrenciAlani(ikinci, QStringLiteral("ogr_nufus_dogum_tarihi")), QString());
    // Here a value was staged, but "X" has no code, and the column stays empty instead of keeping
    // the 1 of the first student.
    EXPECT_EQ(ogrenciAlani(ikinci, QStringLiteral("ogr_nufus_cinsiyeti")), QString());
    // "a rh(+)" in small letters is not recognised as a blood group and leaves the column empty as
    // well.
    EXPECT_EQ(ogrenciAlani(ikinci, QStringLiteral("ogr_nufus_kangrubu")), QString());
    // "Hristiyan" gets a code of its own, different from the 1 that "İslam" gave the first
    // student.
    EXPECT_EQ(ogrenciAlani(ikinci, QStringLiteral("ogr_nufus_dini")), QStringLiteral("4"));
    // Only the difference from "T.C." is fixed here; which value another nationality gets is left
    // open.
    EXPECT_NE(ogrenciAlani(ikinci, QStringLiteral("ogr_nufus_uyrugu")), QStringLiteral("0"));
}

TEST_F(EOkulOgrenciTesti, KimlikNumarasiIleBulunanOgrenciEOkulNumarasiniAlir)
{
    db::Database& yil = ogrenciDb();
    // This student has the identity number of the staged Ayşe but another number and name.
    // check_ktr is 0 and ogr_nufus_ili is filled, two values that the transfer must leave alone.
    satirEkle(yil, QStringLiteral("OgrenciBilgisi"),
              {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("       777")},
               {QStringLiteral("Ogr_Adi"), QStringLiteral("Eski")},
               {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Ad")},
               {QStringLiteral("Ogr_Mernis"), QStringLiteral("11111111110")},
               {QStringLiteral("check_ktr"), QStringLiteral("0")},
               {QStringLiteral("ogr_nufus_ili"), QStringLiteral("İzmir")}});
    // The list is read once and used for both runs, so the second run meets exactly the students
    // that the first one wrote.
    const auto liste = EOkulOgrencileriniListele(yil, {});
    EOkulOgrencileriniAktar(yil, liste, EOkulResimKlasoru(), oturum().gOgrenciResimYolu);
    // Run again: the same students are updated, none added.
    EOkulOgrencileriniAktar(yil, liste, EOkulResimKlasoru(), oturum().gOgrenciResimYolu);

    // Number and name come from the staged row: 777 turns into 99 and "Eski" into "Ayşe".
    // check_ktr keeps its 0, since the 1 is set only on a student who is newly added, and "İzmir"
    // stays because no province is staged for her.
    EXPECT_EQ(satirlar(yil, QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, check_ktr, "
                                           "ogr_nufus_ili FROM OgrenciBilgisi WHERE "
                                           "Ogr_Mernis = '11111111110'")),
              QStringList{QStringLiteral("        99|Ayşe|0|İzmir")});
    // The student who was there and the two added by the first run make three. A fourth row would
    // mean that the match by identity number had failed.
    EXPECT_EQ(yil.scalar(QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")).toInt(), 3);
    EXPECT_EQ(ogrenciAlani(QStringLiteral("22222222220"), QStringLiteral("check_ktr")),
              QStringLiteral("1"));
}

TEST_F(EOkulOgrenciTesti, YazilamayanSatirlarListelenir)
{
    db::Database& yil = ogrenciDb();
    // The fields are number, name, surname and class. tcKimlikNo is left empty, so this row has
    // nothing by which it could be matched.
    EOkulOgrenciSatiri tcYok{QStringLiteral("        50"), QStringLiteral("A"),
                             QStringLiteral("B"), QStringLiteral("10A")};
    EOkulOgrenciSatiri uzun = tcYok;
    // Eleven characters, one more than the ten to which numbers are aligned. The identity number
    // is filled in, so the length alone is the reason for the refusal.
    uzun.numara = QStringLiteral("12345678901");
    uzun.tcKimlikNo = QStringLiteral("77777777770");
    // A student of the year who has no identity number either. If an empty number were matched
    // with an empty one, the first row would overwrite him.
    satirEkle(yil, QStringLiteral("OgrenciBilgisi"),
              {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("         1")},
               {QStringLiteral("Ogr_Adi"), QStringLiteral("Kimliksiz")},
               {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Öğrenci")}});
    // The rows are handed over directly and not through the staging table, so the transfer itself
    // has to refuse them.
    const EOkulAktarimSonucu sonuc =
        EOkulOgrencileriniAktar(yil, {tcYok, uzun}, EOkulResimKlasoru(), oturum().gOgrenciResimYolu);
    EXPECT_EQ(sonuc.aktarilan, 0);
    // Stops the test if the size differs, because the next lines index into the list.
    ASSERT_EQ(sonuc.yazilmayanlar.size(), 2);
    // The message names the student by trimmed number, name and surname, so the user can find him.
    EXPECT_TRUE(sonuc.yazilmayanlar[0].contains(QStringLiteral("50 A B")));
    EXPECT_TRUE(sonuc.yazilmayanlar[1].contains(QStringLiteral("12345678901")));
    // Nobody was added, and the student without identity number still has his own name.
    EXPECT_EQ(satirlar(yil, QStringLiteral("SELECT Ogr_Adi FROM OgrenciBilgisi")),
              QStringList{QStringLiteral("Kimliksiz")});
}

TEST_F(EOkulOgrenciTesti, Fotograflar)
{
    // The transfer looks for photos under the identity number of the student, first in the staging
    // folder and then in the photo folder of the year. Extensions are written here in mixed case
    // because the match must not depend on it.
    const QString asama = EOkulResimKlasoru();
    const QString hedef = oturum().gOgrenciResimYolu;
    // Student 1: both staged, the .bmp (in capitals) wins.
    dosyaYaz(asama + QStringLiteral("11111111110.BMP"), "bmp-1");
    dosyaYaz(asama + QStringLiteral("11111111110.jpg"), "jpg-1");
    // Student 2: a photo the year has stays.
    dosyaYaz(asama + QStringLiteral("22222222220.jpg"), "jpg-2");
    // The extension is in capitals, so the existing photo has to be found without regard to case;
    // a plain test for ".jpg" would miss it on a file system that tells the two apart.
    dosyaYaz(hedef + QStringLiteral("22222222220.JPG"), "eski-2");
    // Student 3: a jpg alone.
    dosyaYaz(asama + QStringLiteral("33333333330.Jpg"), "jpg-3");
    // A staged identity number that climbs out of the folder copies nothing.
    asamaEkle(QStringLiteral("400"), QStringLiteral("10A"), QStringLiteral("../x"));
    dosyaYaz(asama + QStringLiteral("../x.bmp"), "kacak");

    // The list is read only here, after student 400 has been staged, so that he is part of it.
    const EOkulAktarimSonucu sonuc = EOkulOgrencileriniAktar(
        ogrenciDb(), EOkulOgrencileriniListele(ogrenciDb(), {}), asama, hedef);
    // The content of the .bmp arrives under a name ending in .jpg: the target name is the same
    // whichever format was staged.
    EXPECT_EQ(dosyaOku(hedef + QStringLiteral("11111111110.jpg")), "bmp-1");
    EXPECT_EQ(dosyaOku(hedef + QStringLiteral("22222222220.JPG")), "eski-2");
    // On a file system that ignores case, the .jpg name opens the existing .JPG, so the mere
    // existence of the file proves nothing. The check fails only if a .jpg is there and holds the
    // staged content.
    EXPECT_FALSE(QFileInfo::exists(hedef + QStringLiteral("22222222220.jpg")) &&
                 dosyaOku(hedef + QStringLiteral("22222222220.jpg")) == "jpg-2");
    EXPECT_EQ(dosyaOku(hedef + QStringLiteral("33333333330.jpg")), "jpg-3");
    // Students 99 and 205 got a photo; the one kept for student 100 is not counted.
    EXPECT_EQ(sonuc.fotograf, 2);
    // The path is where the copy would have landed, one level above the photo folder.
    EXPECT_FALSE(QFileInfo::exists(QDir(hedef).filePath(QStringLiteral("../x.jpg"))));
    ASSERT_EQ(sonuc.fotografHatalari.size(), 1);
    // The error text carries the number of the student, 400, whose identity number could not be
    // used as a file name.
    EXPECT_TRUE(sonuc.fotografHatalari[0].contains(QStringLiteral("400")));
}

// Stopped after the first student: he is whole, his photo included, and the others are not
// written.
TEST_F(EOkulOgrenciTesti, DurdurulanAktarimdaYazilanOgrenciFotografiylaTamKalir)
{
    const QString asama = EOkulResimKlasoru();
    const QString hedef = oturum().gOgrenciResimYolu;
    // Photos are staged for the first and the last student of the list, so the check can tell a
    // photo that was copied before the stop from one that would have come after it.
    dosyaYaz(asama + QStringLiteral("11111111110.jpg"), "jpg-1");
    dosyaYaz(asama + QStringLiteral("33333333330.jpg"), "jpg-3");
    const std::vector<EOkulOgrenciSatiri> liste = EOkulOgrencileriniListele(ogrenciDb(), {});
    // With a single student the transfer would end by itself and the stop would show nothing.
    ASSERT_GE(liste.size(), 2u);
    const int once =
        ogrenciDb().scalar(QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")).toInt();
    // The callback gets the number of students counted so far and returns whether to go on. After
    // the first student, 1 < 1 is false and the transfer ends.
    const EOkulAktarimSonucu sonuc = EOkulOgrencileriniAktar(
        ogrenciDb(), liste, asama, hedef, [](int sayilan) { return sayilan < 1; });
    // A stopped run is reported through durduruldu, while aktarilan still counts the student
    // written before the stop.
    EXPECT_TRUE(sonuc.durduruldu);
    EXPECT_EQ(sonuc.aktarilan, 1);
    EXPECT_EQ(dosyaOku(hedef + QStringLiteral("11111111110.jpg")), "jpg-1");
    EXPECT_FALSE(QFileInfo::exists(hedef + QStringLiteral("33333333330.jpg")));
    // Compared with the count taken before the run, so at most one student may have been added.
    EXPECT_LE(ogrenciDb().scalar(QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")).toInt(),
              once + 1);
}

TEST_F(EOkulOgrenciTesti, SiniflarVeTanimlar)
{
    db::Database& yil = ogrenciDb();
    // Class 10A exists with another level than the staged one and with its own Sinif_Sigorta_Kolu,
    // to show which of the two the transfer replaces.
    satirEkle(yil, QStringLiteral("Siniflar"),
              {{QStringLiteral("Sinif_Kodu"), QStringLiteral("10A")},
               {QStringLiteral("Sinif_Seviye"), QStringLiteral("L2")},
               {QStringLiteral("Sinif_Sigorta_Kolu"), 5}});
    // The blanks in " 10A " and " L4 " must go: otherwise " 10A " would not meet the existing
    // class and would be added as a second one.
    for (const auto& [sinif, seviye] :
         std::vector<std::pair<QString, QString>>{{QStringLiteral(" 10A "), QStringLiteral("L1")},
                                                  {QStringLiteral("11B"), QStringLiteral("L3")},
                                                  {QStringLiteral("12C"), QStringLiteral(" L4 ")}})
        satirEkle(yil, QStringLiteral("EOkulSinif"),
                  {{QStringLiteral("OgrSinif"), sinif}, {QStringLiteral("Seviye"), seviye}});
    EOkulSiniflariniAktar(yil, false);
    // 10A takes the staged level, L1 for L2, and keeps its 5. The two new classes get a
    // Sinif_Sigorta_Kolu that differs by class here, 37 for 11B at L3 and 7 for 12C at L4.
    EXPECT_EQ(satirlar(yil, QStringLiteral("SELECT Sinif_Kodu, Sinif_Seviye, Sinif_Sigorta_Kolu "
                                           "FROM Siniflar ORDER BY Sinif_Kodu")),
              (QStringList{QStringLiteral("10A|L1|5"), QStringLiteral("11B|L3|37"),
                           QStringLiteral("12C|L4|7")}));
    // 11B has to be created anew to show the effect of the flag, since a class that exists keeps
    // its Sinif_Sigorta_Kolu, as 10A did.
    yil.execute(QStringLiteral("DELETE FROM Siniflar WHERE Sinif_Kodu = '11B'"));
    EOkulSiniflariniAktar(yil, true);
    // With true as the second argument the same class at the same level gets 19 where it got 37
    // before.
    EXPECT_EQ(satirlar(yil, QStringLiteral("SELECT Sinif_Sigorta_Kolu FROM Siniflar "
                                           "WHERE Sinif_Kodu = '11B'")),
              QStringList{QStringLiteral("19")});

    // Muhasebe is there beforehand, so of the two staged values only Bilişim is new. The functions
    // return how many rows they added: 1 at first, and 0 when called again.
    satirEkle(yil, QStringLiteral("Alanlar"), {{QStringLiteral("Alan_Adi"), QStringLiteral("Muhasebe")}});
    EXPECT_EQ(EOkulAlanlariniEkle(yil), 1);
    EXPECT_EQ(EOkulAlanlariniEkle(yil), 0);
    // Yazılım and Ağ are added; the student without ogr_dali adds nothing.
    EXPECT_EQ(EOkulDallariniEkle(yil), 2);
    EXPECT_EQ(satirlar(yil, QStringLiteral("SELECT Alan_Adi FROM Alanlar ORDER BY Alan_Adi")),
              (QStringList{QStringLiteral("Bilişim"), QStringLiteral("Muhasebe")}));
    EXPECT_EQ(satirlar(yil, QStringLiteral("SELECT Dal_Adi FROM Dallar ORDER BY Dal_Adi")),
              (QStringList{QStringLiteral("Ağ"), QStringLiteral("Yazılım")}));
}

TEST_F(EOkulOgrenciTesti, PencereListelerAktarirVeYetkisizYazmaz)
{
    frmInternetBilgileriAktar pencere;
    // Once the window is built, the staging folder for the photos must exist.
    EXPECT_TRUE(QFileInfo(EOkulResimKlasoru()).isDir());
    // With only the first box of the class pair filled, the list stays empty, the same rule as in
    // ListelemeAraliklari but reached through the window's own boxes.
    pencere.wbasl_sinif()->setText(QStringLiteral("10A"));
    pencere.Command2_Click();
    EXPECT_EQ(pencere.v1()->maxRows(), 0);
    pencere.wbitis_sinif()->setText(QStringLiteral("11B"));
    pencere.Command2_Click();
    // 10A to 11B holds students 99 and 100. The size is asserted because the cells of row 1 are
    // read next.
    ASSERT_EQ(pencere.v1()->maxRows(), 2);
    // Column 1 is the selection mark. Rows come in already selected with "1", which is why
    // SeciliSay counts 2 without a click.
    EXPECT_EQ(pencere.v1()->text(1, 1), QStringLiteral("1"));
    EXPECT_EQ(pencere.v1()->text(1, 9), QStringLiteral("15.03.2007"));
    pencere.SeciliSay();
    EXPECT_EQ(pencere.wsecilen_adet()->text(), QStringLiteral("2"));
    pencere.resize(pencere.size());
    pencere.grab().save(m_tmp.file(QStringLiteral("frmInternetBilgileriAktar.png")));

    // The right to write is taken away before the transfer, although rows are selected and the
    // question will be answered with Yes, so the missing right is the only thing that can hold it
    // back.
    oturum().gYazmaHakki = false;
    // The answer must be queued before Aktar is called, since the call puts its question while it
    // runs.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    pencere.Aktar();
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")).toInt(), 0);
    // Alanlar is checked too, because the transfer from the window also adds definitions: the
    // refusal has to come before the first write of either kind.
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT count(*) FROM Alanlar")).toInt(), 0);
    // last() needs a message to be there, so an empty list ends the test here.
    ASSERT_FALSE(m_diyalog.messages().isEmpty());
    EXPECT_TRUE(m_diyalog.messages().last().message.text.contains(
        QStringLiteral("Değişiklik yapma yetkiniz yok")));

    oturum().gYazmaHakki = true;
    // Clears the marks of both rows; the next line then selects row 2 alone, which is student 100.
    pencere.DeselectOgrenci_Click();
    pencere.v1()->setText(2, 1, QStringLiteral("1"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    pencere.Aktar();
    // Only the marked row is written. The number is trimmed in the query because it is stored with
    // blanks to ten characters.
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT trim(Ogr_Numarasi) FROM OgrenciBilgisi")),
              QStringList{QStringLiteral("100")});
    // The closing text in the label shows that the run reached its end.
    EXPECT_EQ(pencere.Label9()->text(), QStringLiteral("Öğrenci Aktarımı Tamamlandı..."));
}

} // namespace
} // namespace nuvri::test
