// The student step: matching by identity number, the groups of fields, the leavers' filter,
// new numbers for numbers held by others, the classes, and a failing step rolled back.
#include "tests/imports/pastyear/GecmisYilTestVerisi.h"

#include "core/startup/AcikVeritabanlari.h"

namespace nuvri::test::gecmisyil {
namespace {

using namespace nuvri::gecmisyil;

// A test sets the class mapping, the leavers' box and the switch in the members below, then calls
// ogrencileriAktar, which copies them into a fresh request. The members keep their values between
// runs of one test; a new test starts with the defaults.
class OgrenciAktarimiTesti : public GecmisYilTesti {
protected:
    // A run of the student step over the ticked classes with the groups given (1 to 7).
    GecmisYilAktarimSonucu ogrencileriAktar(std::initializer_list<int> gruplar,
                                            const QStringList& siniflar = {QStringLiteral("9A"),
                                                                           QStringLiteral("9B")},
                                            const QList<ui::Answer>& sonrakiler = {})
    {
        GecmisYilAktarimIstegi i = istek();
        i.ogrenci.isaretliSiniflar = siniflar;
        i.ogrenci.siniflar = m_siniflar;
        i.ogrenci.ayrilanlarAktarilmasin = m_ayrilanlar;
        i.ogrenci.sgkIsletmeOkul = m_anahtar;
        // Groups are numbered from 1 and stored from 0, so group 1 sets gruplar[0]. A number
        // outside 1 to 7 would index outside the groups.
        for (int g : gruplar)
            i.ogrenci.gruplar[static_cast<std::size_t>(g - 1)] = true;
        return aktar(i, sonrakiler);
    }

    // Each row comes back as its fields joined with a bar. Sorting by identity number first makes
    // the result independent of the order of writing; with equal identity numbers the student
    // number decides.
    QStringList ogrenciler(
        const QString& alanlar = QStringLiteral("Ogr_Numarasi, Ogr_Adi, Ogr_Mernis, Ogr_Sinif"))
    {
        return satirlar(
            ogrenciDb(),
            QStringLiteral("SELECT %1 FROM OgrenciBilgisi ORDER BY Ogr_Mernis, Ogr_Numarasi")
                .arg(alanlar));
    }

    // Left empty, no class has a new one, and the class group gives a student the old class.
    QList<SinifEslemesi> m_siniflar;
    bool m_ayrilanlar = false;
    int m_anahtar = 0;
};

// Works on its own copy of the row. A key that is in both maps takes the value from ek, since
// insert replaces an existing entry.
QVariantMap ile(QVariantMap satir, const QVariantMap& ek)
{
    for (auto it = ek.cbegin(); it != ek.cend(); ++it)
        satir.insert(it.key(), it.value());
    return satir;
}

// The leavers' filter: a valid ddmmyyyy exit date keeps the student in the old year; the
// switch picks which date tells. (The old year's exit date column here is wide enough for a
// date written with dots.)
TEST_F(OgrenciAktarimiTesti, AyrilanlarAnahtarinSectigiTariheGore)
{
    {
        db::Database k = kaynak();
        db::FieldDef genis;
        genis.name = QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi");
        genis.size = 10;
        k.alterField(QStringLiteral("OgrenciBilgisi"), genis.name, genis);
    }
    struct Durum {
        const char* ad;
        bool kutu;
        int anahtar;
        const char* isAyrilis;
        const char* sgkBitis;
        bool aktarilir;
    };
    // With the switch at 0 the leaving date of the job counts, with 1 the SGK end date, and the
    // other date is ignored. 15062025 is a real day. 31022025 is not, and 15.06.2025 has dots, so
    // neither holds the student back. With the box unticked no date matters.
    for (const Durum& d : {Durum{"kutu bos", false, 0, "15062025", "", true},
                           Durum{"gecerli tarih", true, 0, "15062025", "", false},
                           Durum{"noktali tarih", true, 0, "15.06.2025", "", true},
                           Durum{"gecersiz tarih", true, 0, "31022025", "", true},
                           Durum{"anahtar kapali SGK tarihi", true, 0, "", "15062025", true},
                           Durum{"anahtar acik is tarihi", true, 1, "15062025", "", true},
                           Durum{"anahtar acik SGK tarihi", true, 1, "", "15062025", false}}) {
        SCOPED_TRACE(d.ad);
        // Both years are emptied in each round. A student carried over in an earlier round would
        // otherwise still be in the current year and be counted where none is expected.
        ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
        {
            db::Database k = kaynak();
            k.execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
            satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                      ile(ogrenci(QStringLiteral("       105"), QStringLiteral("Veli"),
                                  QStringLiteral("Kaya"), QStringLiteral("22222222220"),
                                  QStringLiteral("9A")),
                          {{QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi"),
                            QString::fromUtf8(d.isAyrilis)},
                           {QStringLiteral("Ogr_OKUL_SGK_BITIS_TARIHI"),
                            QString::fromUtf8(d.sgkBitis)}}));
        }
        m_ayrilanlar = d.kutu;
        m_anahtar = d.anahtar;
        // The general group is needed here: without it a student who is new to the current year is
        // not added, whatever the filter says.
        const GecmisYilAktarimSonucu sonuc = ogrencileriAktar({1});
        // The counter and the table are both checked, so a student who was counted but not stored,
        // or the reverse, would show.
        EXPECT_EQ(sonuc.ogrenciler.yazilan, d.aktarilir ? 1 : 0);
        EXPECT_EQ(ogrenciler().size(), d.aktarilir ? 1 : 0);
    }
}

// A number held in the current year by someone else gives the student the next number of the
// run; his grades and earlier workplaces follow him under it.
TEST_F(OgrenciAktarimiTesti, BaskasininNumarasinaYeniNumaraVerilir)
{
    db::Database& hedef = ogrenciDb();
    // Ali and Can hold 105 and 106 with identity numbers of their own, so these are different
    // people from the source's holders of the same numbers. 107 stays free.
    satirEkle(hedef, QStringLiteral("OgrenciBilgisi"),
              ogrenci(QStringLiteral("       105"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"),
                      QStringLiteral("11111111110"), QStringLiteral("10A")));
    satirEkle(hedef, QStringLiteral("OgrenciBilgisi"),
              ogrenci(QStringLiteral("       106"), QStringLiteral("Can"), QStringLiteral("Ak"),
                      QStringLiteral("33333333330"), QStringLiteral("10A")));
    // Ali's own grade under 105. Veli's grade in the source has the same number and must not
    // overwrite it.
    satirEkle(hedef, QStringLiteral("Puanlar"),
              {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("       105")},
               {QStringLiteral("Beceri_Puani"), QStringLiteral("40")}});
    {
        db::Database k = kaynak();
        satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                  ogrenci(QStringLiteral("       105"), QStringLiteral("Veli"),
                          QStringLiteral("Kaya"), QStringLiteral("22222222220"),
                          QStringLiteral("9A")));
        satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                  ogrenci(QStringLiteral("       106"), QStringLiteral("Eda"), QStringLiteral("Su"),
                          QStringLiteral("44444444440"), QStringLiteral("9B")));
        satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                  ogrenci(QStringLiteral("       107"), QStringLiteral("Ece"),
                          QStringLiteral("Bal"), QStringLiteral("55555555550"),
                          QStringLiteral("9A")));
        satirEkle(k, QStringLiteral("Puanlar"),
                  {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("       105")},
                   {QStringLiteral("Beceri_Puani"), QStringLiteral("85")}});
        satirEkle(k, QStringLiteral("Ogrenci_OncekiIsyerleri"),
                  {{QStringLiteral("OGRENCI_NUMARASI"), QStringLiteral("       105")},
                   {QStringLiteral("TC_KIMLIK_NO"), QStringLiteral("22222222220")},
                   {QStringLiteral("ISLETME_ADI"), QStringLiteral("Alfa Yapı")},
                   {QStringLiteral("ISE_GIRIS_TARIHI"), QStringLiteral("20240915")}});
    }
    // Group 1 lets the new students be added; groups 3 and 7 bring their earlier workplaces and
    // grades.
    const GecmisYilAktarimSonucu sonuc = ogrencileriAktar({1, 3, 7});
    // All three source students are new, but only Veli and Eda meet a number held by someone else;
    // Ece keeps 107.
    EXPECT_EQ(sonuc.ogrenciler.eklenen, 3);
    EXPECT_EQ(sonuc.ogrenciler.yeniNumaraVerilen, 2);
    // New numbers are handed out in the order of the source and padded to ten characters like the
    // others, hence the leading blank. The carried students have no class because the class group
    // is not ticked.
    EXPECT_EQ(ogrenciler(), (QStringList{QStringLiteral("       105|Ali|11111111110|10A"),
                                         QStringLiteral(" 990000001|Veli|22222222220|"),
                                         QStringLiteral("       106|Can|33333333330|10A"),
                                         QStringLiteral(" 990000002|Eda|44444444440|"),
                                         QStringLiteral("       107|Ece|55555555550|")}));
    // Veli's 85 was stored under 105 in the source and arrives under his new number, while Ali
    // keeps his 40.
    EXPECT_EQ(satirlar(hedef,
                       QStringLiteral(
                           "SELECT Ogr_Numarasi, Beceri_Puani FROM Puanlar ORDER BY Ogr_Numarasi")),
              (QStringList{QStringLiteral("       105|40"), QStringLiteral(" 990000001|85")}));
    // The workplace row holds the student number as well, so it has to be rewritten along with the
    // student; the identity number in it stays.
    EXPECT_EQ(
        satirlar(
            hedef,
            QStringLiteral(
                "SELECT OGRENCI_NUMARASI, TC_KIMLIK_NO, ISLETME_ADI FROM Ogrenci_OncekiIsyerleri")),
        QStringList{QStringLiteral(" 990000001|22222222220|Alfa Yapı")});
}

// A student of the current year found by identity number gets only the ticked groups: with
// the teacher group alone the three teacher fields change and nothing else, his class
// included.
TEST_F(OgrenciAktarimiTesti, YalnizOgretmenGrubuYalnizOgretmeniDegistirir)
{
    db::Database& hedef = ogrenciDb();
    // Ogr_Ibanno exists only in the current year, so its value also shows whether fields the
    // source lacks are left alone.
    satirEkle(
        hedef, QStringLiteral("OgrenciBilgisi"),
        ile(ogrenci(QStringLiteral("       200"), QStringLiteral("Ayşe"), QStringLiteral("Demir"),
                    QStringLiteral("66666666660"), QStringLiteral("10A")),
            {{QStringLiteral("Ogr_Telefon"), QStringLiteral("5550000")},
             {QStringLiteral("Ogr_Ibanno"), QStringLiteral("TR120000")},
             {QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Hasan Er")},
             {QStringLiteral("Ogr_Ogretmen_Adi"), QStringLiteral("Hasan")},
             {QStringLiteral("Ogr_Ogretmen_Soyadi"), QStringLiteral("Er")}}));
    {
        db::Database k = kaynak();
        // Number, surname, phone and class all differ from the current year's, so any field
        // written beyond the teacher's would be noticed. The blanks around the teacher's name are
        // expected to be trimmed.
        satirEkle(
            k, QStringLiteral("OgrenciBilgisi"),
            ile(ogrenci(QStringLiteral("       150"), QStringLiteral("Ayşe"),
                        QStringLiteral("Demirci"), QStringLiteral("66666666660"),
                        QStringLiteral("9A")),
                {{QStringLiteral("Ogr_Telefon"), QStringLiteral("5559999")},
                 {QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral(" Mehmet Yılmaz ")},
                 {QStringLiteral("Ogr_Ogretmen_Adi"), QStringLiteral("Mehmet")},
                 {QStringLiteral("Ogr_Ogretmen_Soyadi"), QStringLiteral("Yılmaz")}}));
    }
    // The column list is read from the table itself, so a column added to the schema later is
    // compared without a change here.
    const auto tumAlanlar = [&hedef] {
        QStringList adlar;
        const db::TableDef tablo = *hedef.table(QStringLiteral("OgrenciBilgisi"));
        for (const db::FieldDef& f : tablo.fields)
            adlar << f.name;
        return adlar.join(QStringLiteral(", "));
    };
    // Taken before the run, so it holds the old row. The replacement works only while the three
    // teacher columns stand next to each other in the table; if they did not, replace would find
    // nothing and the comparison would fail.
    QStringList beklenen = ogrenciler(tumAlanlar());
    beklenen[0].replace(QStringLiteral("Hasan Er|Hasan|Er"),
                        QStringLiteral("Mehmet Yılmaz|Mehmet|Yılmaz"));

    const GecmisYilAktarimSonucu sonuc = ogrencileriAktar({4});
    // An existing student who gets a single group still counts as written.
    EXPECT_EQ(sonuc.ogrenciler.yazilan, 1);
    EXPECT_EQ(ogrenciler(tumAlanlar()), beklenen);
}

// Without the general group a student the current year does not have is passed over.
TEST_F(OgrenciAktarimiTesti, GenelGrupOlmadanYeniOgrenciYazilmaz)
{
    {
        db::Database k = kaynak();
        satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                  ogrenci(QStringLiteral("       105"), QStringLiteral("Veli"),
                          QStringLiteral("Kaya"), QStringLiteral("22222222220"),
                          QStringLiteral("9A")));
        satirEkle(k, QStringLiteral("Puanlar"),
                  {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("       105")}});
    }
    // Every group but the general one is ticked, so its absence alone decides.
    const GecmisYilAktarimSonucu sonuc = ogrencileriAktar({2, 3, 4, 5, 6, 7});
    EXPECT_EQ(sonuc.ogrenciler.yazilan, 0);
    EXPECT_TRUE(ogrenciler().isEmpty());
    // The grade is passed over with its student; otherwise it would stand in the current year
    // without anyone it belongs to.
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Puanlar")).toInt(), 0);
}

// The class a student gets: the class grid's new class, else the old one, with the class
// group; with the general group alone a new student starts without a class.
TEST_F(OgrenciAktarimiTesti, SinifGrubuYeniSinifiVerir)
{
    {
        db::Database k = kaynak();
        satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                  ogrenci(QStringLiteral("       101"), QStringLiteral("Ali"),
                          QStringLiteral("Can"), QStringLiteral("10000000001"),
                          QStringLiteral("9A")));
        // Blank and lower case are on purpose: the student has to count as one of the ticked class
        // 9B all the same.
        satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                  ogrenci(QStringLiteral("       102"), QStringLiteral("Eda"), QStringLiteral("Su"),
                          QStringLiteral("10000000002"), QStringLiteral(" 9b")));
        // 11C has a new class in the mapping below but is not among the ticked classes, 9A and 9B,
        // so Ece never appears in the results.
        satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                  ogrenci(QStringLiteral("       103"), QStringLiteral("Ece"),
                          QStringLiteral("Bal"), QStringLiteral("10000000003"),
                          QStringLiteral("11C")));
    }
    // 9A gets a new class, 9B has an empty one and so keeps the old, and 11C shows that a mapping
    // alone does not select a class.
    m_siniflar = {{QStringLiteral("9A"), QStringLiteral("10A")},
                  {QStringLiteral("9B"), QString()},
                  {QStringLiteral("11C"), QStringLiteral("12C")}};
    // The first run adds the students with the general group alone, so their class is empty.
    ogrencileriAktar({1});
    EXPECT_EQ(ogrenciler(QStringLiteral("Ogr_Numarasi, Ogr_Sinif")),
              (QStringList{QStringLiteral("       101|"), QStringLiteral("       102|")}));
    // The second run finds them by identity number and fills in only the class. 9A becomes 10A;
    // the other student keeps the source's own spelling, so the blank is trimmed but 9b is not
    // turned into capitals.
    ogrencileriAktar({2});
    EXPECT_EQ(ogrenciler(QStringLiteral("Ogr_Numarasi, Ogr_Sinif")),
              (QStringList{QStringLiteral("       101|10A"), QStringLiteral("       102|9b")}));
}

// Students without an identity number cannot be matched: they are listed, not carried, and
// never merged into a current student who lacks one too.
TEST_F(OgrenciAktarimiTesti, KimlikNumarasizOgrenciListelenirAktarilmaz)
{
    // Zeki has no identity number either. If missing numbers were treated as equal, Oya would
    // overwrite him.
    satirEkle(ogrenciDb(), QStringLiteral("OgrenciBilgisi"),
              ogrenci(QStringLiteral("       300"), QStringLiteral("Zeki"), QStringLiteral("Tan"),
                      QString(), QStringLiteral("10A")));
    {
        db::Database k = kaynak();
        // An identity number of blanks only counts as missing.
        satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                  ogrenci(QStringLiteral("       301"), QStringLiteral("Oya"),
                          QStringLiteral("Kar"), QStringLiteral("  "), QStringLiteral("9A")));
        satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                  ogrenci(QStringLiteral("       302"), QStringLiteral("Eda"), QStringLiteral("Su"),
                          QStringLiteral("10000000002"), QStringLiteral("9A")));
    }
    const QStringList once = ogrenciler();
    const GecmisYilAktarimSonucu sonuc = ogrencileriAktar({1, 2});
    // The entry is made of the trimmed number, the name and the class, so the clerk can find the
    // student in the old year.
    EXPECT_EQ(sonuc.ogrenciler.kimlikNumarasiOlmayanlar,
              QStringList{QStringLiteral("301 Oya Kar (9A)")});
    // Zeki's row is unchanged and comes first, since a missing identity number sorts before the
    // others. Eda is the only one added.
    EXPECT_EQ(ogrenciler(),
              QStringList{once.first()} << QStringLiteral("       302|Eda|10000000002|9A"));
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral(
        "KİMLİK NUMARASI OLMADIĞI İÇİN AKTARILMAYAN ÖĞRENCİLER (1):\n   - 301 Oya Kar (9A)\n")));
}

// The general group: every field the two years share, the student's current-year-only fields
// kept, a value the current year refuses left out.
TEST_F(OgrenciAktarimiTesti, GenelGrupOrtakAlanlariYazar)
{
    // The phone and the IBAN column are expected to survive the run, the district and the surname
    // to be replaced.
    satirEkle(
        ogrenciDb(), QStringLiteral("OgrenciBilgisi"),
        ile(ogrenci(QStringLiteral("       105"), QStringLiteral("Veli"), QStringLiteral("Kaya"),
                    QStringLiteral("22222222220"), QStringLiteral("10A")),
            {{QStringLiteral("Ogr_Ibanno"), QStringLiteral("TR120000")},
             {QStringLiteral("Ogr_Telefon"), QStringLiteral("5550000")},
             {QStringLiteral("Ogr_Semt"), QStringLiteral("Buca")}}));
    {
        // The source's phone column is widened to take 30 characters, which is more than the
        // current year's column accepts.
        db::Database k = kaynak();
        db::FieldDef genis;
        genis.name = QStringLiteral("Ogr_Telefon");
        genis.size = 40;
        k.alterField(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_Telefon"), genis);
        // Ogr_Eski_Alan is a column only the source has; it must be skipped and not stop the
        // student from being written.
        satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                  ile(ogrenci(QStringLiteral("       105"), QStringLiteral("Veli"),
                              QStringLiteral("Kayalı"), QStringLiteral("22222222220"),
                              QStringLiteral("9A")),
                      {{QStringLiteral("Ogr_Telefon"), QString(30, u'5')},
                       {QStringLiteral("Ogr_Semt"), QStringLiteral("Konak")},
                       {QStringLiteral("Ogr_Eski_Alan"), QStringLiteral("eski")}}));
    }
    ogrencileriAktar({1});
    // Surname and district come from the source. The phone stays because the new value is refused,
    // the IBAN because the source has no such column, and the class because its group is not
    // ticked.
    EXPECT_EQ(
        ogrenciler(QStringLiteral("Ogr_Soyadi, Ogr_Semt, Ogr_Telefon, Ogr_Ibanno, Ogr_Sinif")),
        QStringList{QStringLiteral("Kayalı|Konak|5550000|TR120000|10A")});
}

// A school's worth of students: rows are written together; a row whose class the current
// year refuses is written on its own (without the class), the rows collected before it first,
// and a later student with the same identity number as a row added before it overwrites that
// row. The new rows follow the source's order.
TEST_F(OgrenciAktarimiTesti, CokOgrenciPartilerleYazilir)
{
    db::Database& hedef = ogrenciDb();
    db::FieldDef dar;
    // Three characters hold 9A and 10A but not 11-B, which makes the class of one student
    // unacceptable below.
    dar.name = QStringLiteral("Ogr_Sinif");
    dar.size = 3;
    hedef.alterField(QStringLiteral("OgrenciBilgisi"), dar.name, dar);
    // Numbers are padded on the left to ten characters as the table stores them: 1 gives 1001
    // after six blanks. The matching identity number is 10000000001.
    const auto numara = [](int i) { return QString::number(1000 + i).rightJustified(10, u' '); };
    const auto kimlik = [](int i) { return QString::number(10000000000LL + i); };
    {
        // One transaction for all the inserts; committing each row on its own would make the setup
        // much slower.
        db::Transaction islem(hedef);
        // These students have the numbers 1 to 250 and class 10A, while the source has 1001
        // onwards and 9A for the same identity numbers. An overwritten row can therefore be told
        // from an untouched one.
        for (int i = 1; i <= 250; ++i)
            satirEkle(hedef, QStringLiteral("OgrenciBilgisi"),
                      ogrenci(QString::number(i).rightJustified(10, u' '),
                              QStringLiteral("Eski%1").arg(i), QStringLiteral("Soyad"), kimlik(i),
                              QStringLiteral("10A")));
        islem.commit();
    }
    {
        db::Database k = kaynak();
        db::Transaction islem(k);
        // Rows 1 to 250 match existing students and 251 to 700 are new. Row 701 repeats the
        // identity number of row 260, which this same run adds, and row 300 is the one in 9B.
        for (int i = 1; i <= 701; ++i)
            satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                      ogrenci(numara(i), QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad"),
                              kimlik(i == 701 ? 260 : i),
                              i == 300 ? QStringLiteral("9B") : QStringLiteral("9A")));
        islem.commit();
    }
    // 9A has no new class and stays 9A. 9B becomes 11-B, four characters for a column of three.
    m_siniflar = {{QStringLiteral("9A"), QString()},
                  {QStringLiteral("9B"), QStringLiteral("11-B")}};
    const GecmisYilAktarimSonucu sonuc = ogrencileriAktar({1, 2});
    // Every source row counts as written, row 701 included, although it only overwrites. Added are
    // 700 - 250 = 450, so the table ends with 250 + 450 = 700.
    EXPECT_EQ(sonuc.ogrenciler.yazilan, 701);
    EXPECT_EQ(sonuc.ogrenciler.eklenen, 450);
    EXPECT_EQ(hedef.scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi")).toInt(), 700);
    const auto ogrenciSatiri = [&](int i) {
        return satirlar(
            hedef,
            QStringLiteral(
                "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Sinif FROM OgrenciBilgisi WHERE Ogr_Mernis = ?"),
            {kimlik(i)});
    };
    // The students picked are the critical ones: 10 was there before, 299 was collected just
    // before the refused row, 300 lost only its class, 260 carries the data of row 701, and 700 is
    // the last new one.
    EXPECT_EQ(ogrenciSatiri(10), QStringList{numara(10) + QStringLiteral("|Ad10|9A")});
    EXPECT_EQ(ogrenciSatiri(299), QStringList{numara(299) + QStringLiteral("|Ad299|9A")});
    EXPECT_EQ(ogrenciSatiri(300), QStringList{numara(300) + QStringLiteral("|Ad300|")});
    EXPECT_EQ(ogrenciSatiri(260), QStringList{numara(701) + QStringLiteral("|Ad701|9A")});
    EXPECT_EQ(ogrenciSatiri(700), QStringList{numara(700) + QStringLiteral("|Ad700|9A")});
    // Everyone but student 300 ends in 9A, the 250 former 10A students included: 700 - 1 = 699.
    EXPECT_EQ(
        hedef.scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi WHERE Ogr_Sinif = '9A'"))
            .toInt(),
        699);
    // Rowids 1 to 250 belong to the students put in by the test. After them the new ones must
    // follow from 251 to 700 without a gap, student 260 in his old place although he was
    // overwritten last.
    QStringList yeniler;
    for (int i = 251; i <= 700; ++i)
        yeniler << kimlik(i);
    EXPECT_EQ(satirlar(hedef, QStringLiteral("SELECT Ogr_Mernis FROM OgrenciBilgisi WHERE rowid > "
                                             "250 ORDER BY rowid")),
              yeniler);
}

// Earlier workplaces and grades of many students, written in batches as one by one: a row the
// current year holds under its key (compared the Turkish way) is overwritten and takes the
// student's number, the others added in the students' order; a student's second workplace is a
// row of its own.
TEST_F(OgrenciAktarimiTesti, OncekiIsyerleriVePuanlarPartilerleTekTekYazilmisGibi)
{
    db::Database& hedef = ogrenciDb();
    const auto numara = [](int i) { return QString::number(1000 + i).rightJustified(10, u' '); };
    const auto kimlik = [](int i) { return QString::number(10000000000LL + i); };
    // The same workplace as student 5's in the source, written in capitals. It matches only if the
    // dotted capital İ is paired with i, as in Turkish. The student number 77 and the coordinator
    // differ and must not prevent the match.
    satirEkle(hedef, QStringLiteral("Ogrenci_OncekiIsyerleri"),
              {{QStringLiteral("OGRENCI_NUMARASI"), QStringLiteral("        77")},
               {QStringLiteral("TC_KIMLIK_NO"), kimlik(5)},
               {QStringLiteral("ISLETME_ADI"), QStringLiteral("İŞLETME 5")},
               {QStringLiteral("ISE_GIRIS_TARIHI"), QStringLiteral("01092024")},
               {QStringLiteral("KOORDINATOR_OGRETMEN"), QStringLiteral("eski")}});
    // Student 7 has a grade already, under the number he also has in the source, so it has to be
    // overwritten and not added twice.
    satirEkle(hedef, QStringLiteral("Puanlar"),
              {{QStringLiteral("Ogr_Numarasi"), numara(7)},
               {QStringLiteral("Beceri_Puani"), QStringLiteral("10")}});
    {
        db::Database k = kaynak();
        db::Transaction islem(k);
        for (int i = 1; i <= 450; ++i) {
            satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                      ogrenci(numara(i), QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad"),
                              kimlik(i), QStringLiteral("9A")));
            // Student 300 gets a second workplace whose name ends in b. Identity number and date
            // are equal, so the name alone keeps the two rows apart.
            for (int j = 0; j < (i == 300 ? 2 : 1); ++j)
                satirEkle(k, QStringLiteral("Ogrenci_OncekiIsyerleri"),
                          {{QStringLiteral("OGRENCI_NUMARASI"), numara(i)},
                           {QStringLiteral("TC_KIMLIK_NO"), kimlik(i)},
                           {QStringLiteral("ISLETME_ADI"),
                            QStringLiteral("işletme %1%2")
                                .arg(i)
                                .arg(j ? QStringLiteral(" b") : QString())},
                           {QStringLiteral("ISE_GIRIS_TARIHI"), QStringLiteral("01092024")},
                           {QStringLiteral("KOORDINATOR_OGRETMEN"), QStringLiteral("K%1").arg(i)}});
            // The grade is the remainder of the student's number by 100, so student 7 brings a 7
            // in place of the 10 already there.
            satirEkle(k, QStringLiteral("Puanlar"),
                      {{QStringLiteral("Ogr_Numarasi"), numara(i)},
                       {QStringLiteral("Beceri_Puani"), QString::number(i % 100)}});
        }
        islem.commit();
    }
    // The checks below mean nothing if the step failed, so the test stops here in that case.
    ASSERT_TRUE(ogrencileriAktar({1, 3, 7}).ogrenciAdimiYapildi);
    // The source has 450 + 1 = 451 workplaces. Student 5's falls on the row already there, so the
    // total is 451 and not 452.
    EXPECT_EQ(hedef.scalar(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_OncekiIsyerleri")).toInt(),
              451);
    EXPECT_EQ(hedef.scalar(QStringLiteral("SELECT COUNT(*) FROM Puanlar")).toInt(), 450);
    const QString onceki =
        QStringLiteral("SELECT OGRENCI_NUMARASI, ISLETME_ADI, KOORDINATOR_OGRETMEN FROM "
                       "Ogrenci_OncekiIsyerleri WHERE TC_KIMLIK_NO = ? ORDER BY rowid");
    // One row, with the student's present number in place of 77 and the source's spelling and
    // coordinator.
    EXPECT_EQ(satirlar(hedef, onceki, {kimlik(5)}),
              QStringList{numara(5) + QStringLiteral("|işletme 5|K5")});
    EXPECT_EQ(satirlar(hedef, onceki, {kimlik(300)}),
              (QStringList{numara(300) + QStringLiteral("|işletme 300|K300"),
                           numara(300) + QStringLiteral("|işletme 300 b|K300")}));
    // The grade that was there first keeps its rowid and takes the new value, so it was changed in
    // place.
    EXPECT_EQ(
        satirlar(hedef,
                 QStringLiteral("SELECT Ogr_Numarasi, Beceri_Puani FROM Puanlar WHERE rowid = 1")),
        QStringList{numara(7) + QStringLiteral("|7")});
    // The rows added follow the students' order.
    const QStringList sira = satirlar(
        hedef, QStringLiteral("SELECT TC_KIMLIK_NO FROM Ogrenci_OncekiIsyerleri ORDER BY rowid"));
    // Index 0 is the row the test put in for student 5. The added rows start at index 1 with
    // student 1 and end at index 450 with student 450.
    EXPECT_EQ(sira.at(1), kimlik(1));
    EXPECT_EQ(sira.at(450), kimlik(450));
}

// Two source students with one identity number: the second writes over the first, new or not.
TEST_F(OgrenciAktarimiTesti, AyniKimlikNumarasiniSonrakiYazar)
{
    // This identity number is already in the current year, while the other one in the source is
    // new, so both ways of meeting a repeated number are covered.
    satirEkle(ogrenciDb(), QStringLiteral("OgrenciBilgisi"),
              ogrenci(QStringLiteral("       500"), QStringLiteral("Can"), QStringLiteral("Ak"),
                      QStringLiteral("30000000002"), QStringLiteral("10A")));
    {
        db::Database k = kaynak();
        for (const auto& [no, ad, tc, sinif] :
             {std::tuple{"       101", "Ali", "30000000001", "9A"},
              std::tuple{"       102", "Veli", "30000000001", "9B"},
              std::tuple{"       201", "Can", "30000000002", "9A"},
              std::tuple{"       202", "Cem", "30000000002", "9B"}})
            satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                      ogrenci(QString::fromLatin1(no), QString::fromLatin1(ad),
                              QStringLiteral("Ak"), QString::fromLatin1(tc),
                              QString::fromLatin1(sinif)));
    }
    // The two students of each pair are in different classes, so the class shows whose data was
    // written last.
    m_siniflar = {{QStringLiteral("9A"), QStringLiteral("10A")},
                  {QStringLiteral("9B"), QStringLiteral("10B")}};
    ogrencileriAktar({1});
    // Number and name are those of the later student in both pairs. Without the class group the
    // new student has no class and the existing one keeps 10A.
    EXPECT_EQ(ogrenciler(), (QStringList{QStringLiteral("       102|Veli|30000000001|"),
                                         QStringLiteral("       202|Cem|30000000002|10A")}));
    // Now both are in the current year. The class group is added, and the later student's 9B gives
    // 10B in each case.
    ogrencileriAktar({1, 2});
    EXPECT_EQ(ogrenciler(), (QStringList{QStringLiteral("       102|Veli|30000000001|10B"),
                                         QStringLiteral("       202|Cem|30000000002|10B")}));
}

// One failing student rolls the whole step back.
TEST_F(OgrenciAktarimiTesti, HataVerenAdimHicOgrenciYazmaz)
{
    db::Database& hedef = ogrenciDb();
    // The trigger aborts the insert of the student named Hata and lets others pass, so the error
    // comes from the database in the middle of the step.
    hedef.execute(
        QStringLiteral("CREATE TRIGGER ogrenci_hatasi BEFORE INSERT ON OgrenciBilgisi "
                       "WHEN NEW.Ogr_Adi = 'Hata' BEGIN SELECT RAISE(ABORT, 'yazılamadı'); END"));
    {
        // Ali and his grade are in order and stand before the failing student. They would remain
        // if each student were kept on its own.
        db::Database k = kaynak();
        satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                  ogrenci(QStringLiteral("       101"), QStringLiteral("Ali"),
                          QStringLiteral("Can"), QStringLiteral("10000000001"),
                          QStringLiteral("9A")));
        satirEkle(k, QStringLiteral("Puanlar"),
                  {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("       101")}});
        satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                  ogrenci(QStringLiteral("       102"), QStringLiteral("Hata"),
                          QStringLiteral("Su"), QStringLiteral("10000000002"),
                          QStringLiteral("9A")));
    }
    // The extra Yes answers the question that follows the failed step.
    const GecmisYilAktarimSonucu sonuc =
        ogrencileriAktar({1, 7}, {QStringLiteral("9A")}, {ui::Answer::Yes});
    EXPECT_TRUE(sonuc.ogrenciAdimiBasarisiz);
    EXPECT_TRUE(ogrenciler().isEmpty());
    // The grades belong to the same step, so they are rolled back with the students.
    EXPECT_EQ(hedef.scalar(QStringLiteral("SELECT COUNT(*) FROM Puanlar")).toInt(), 0);
    // The confirmation, the error and the closing message. The test stops if the count differs,
    // because the error is read by its position below.
    ASSERT_EQ(m_diyalog.messages().size(), 3);
    EXPECT_TRUE(m_diyalog.messages().at(1).message.text.contains(
        QStringLiteral(" Hata Veren Yer   : OGRENCI_BILGILERI_AKTAR\n")));
    // The closing message lists the student step among those not carried over.
    EXPECT_TRUE(
        m_diyalog.lastMessage().message.text.contains(QStringLiteral("   - ÖĞRENCİ BİLGİLERİ\n")));
}

} // namespace
} // namespace nuvri::test::gecmisyil
