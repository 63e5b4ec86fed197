// The base-data steps: each step's rule and key as a table of cases, the settings step with
// the wage table, and failing steps that leave their tables as they were.
#include "tests/imports/pastyear/GecmisYilTestVerisi.h"

#include "core/settings/AsgariUcret.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"

#include <algorithm>

namespace nuvri::test::gecmisyil {
namespace {

using namespace nuvri::gecmisyil;

// The rows of one table in a case: written into the source and the current year before the
// run, and the current year's rows expected after it (values joined by "|", in any order).
struct TabloDurumu {
    // The table name goes into SQL text unquoted here and in oku, so it has to be a plain
    // identifier.
    QString tablo;
    // Fixes the order of values for the whole case: each row in kaynak and hedef lists its values
    // in this order, and oku selects the same fields in it, so the strings in beklenen must follow
    // it too.
    QStringList alanlar;
    QList<QStringList> kaynak;
    QList<QStringList> hedef;
    // One string per row, and the complete content of the table: a row left over or missing fails
    // the case as surely as a wrong value.
    QStringList beklenen;
};

// satir counts the steps from 1, while TemelAdimlar() and the request's temelAdimlar are indexed
// from 0, so each use subtracts 1. A step that writes two tables, such as 10, lists both, and they
// are filled before the one run and checked after it.
struct AdimDurumu {
    int satir;
    QList<TabloDurumu> tablolar;
};

// Builds a string list from literals read as UTF-8, which keeps the Turkish letters whole. It
// serves as one row inside s, and as the list of expected rows in the table of cases.
QStringList m(std::initializer_list<const char*> degerler)
{
    QStringList liste;
    for (const char* d : degerler)
        liste << QString::fromUtf8(d);
    return liste;
}

// Builds the rows of a table, one inner list for each row; the inner lists need as many values as
// the case has fields, since yaz reads them by index.
QList<QStringList> s(std::initializer_list<std::initializer_list<const char*>> satirlar)
{
    QList<QStringList> liste;
    for (const auto& satir : satirlar)
        liste << m(satir);
    return liste;
}

// Pairs the i-th field with the i-th value and adds the rows one by one in the order given, which
// the batch tests later read back by rowid. A row shorter than t.alanlar would be read past its
// end. It opens no transaction of its own, so callers with hundreds of rows wrap it in one.
void yaz(db::Database& db, const TabloDurumu& t, const QList<QStringList>& satirlar)
{
    for (const QStringList& satir : satirlar) {
        QVariantMap degerler;
        for (int i = 0; i < t.alanlar.size(); ++i)
            degerler.insert(t.alanlar.at(i), satir.at(i));
        satirEkle(db, t.tablo, degerler);
    }
}

// Works on its own copy, so the caller's list keeps its order. The order is by character and not
// by number: "2024|10|PT" comes before "2024|9|PC". That does no harm as long as both sides of a
// comparison pass through here.
QStringList sirali(QStringList satirlar)
{
    std::sort(satirlar.begin(), satirlar.end());
    return satirlar;
}

// The query has no ORDER BY, so the rows are sorted here and the expected ones must be sorted the
// same way before comparing. Tests that care about row order do not use this function but read by
// rowid.
QStringList oku(db::Database& db, const TabloDurumu& t)
{
    return sirali(satirlar(
        db,
        QStringLiteral("SELECT %1 FROM %2").arg(t.alanlar.join(QStringLiteral(", ")), t.tablo)));
}

// Compared as a whole, line breaks at the end included, so a change to the wording of the closing
// message must be made here as well.
const QString kTamamlandi = QStringLiteral(
    "AKTARMA İŞLEMİ TAMAMLANMIŞTIR...\n\nLÜTFEN BAŞLANGIÇ VE BİTİŞ DÖNEM TARİHLERİ İLE\n\n"
    "BAŞLIK VE ONAY BİLGİLERİNİ KONTROL EDİNİZ...\n\n\n");

// The rows are chosen so that the two rules give different results. Under insert or update, a row
// found only in the current year stays and one with a matching key takes the source's values;
// under replace all, the current year's own rows must be gone. Step 1 is not here because the
// settings have tests of their own below.
QList<AdimDurumu> adimDurumlari()
{
    const QStringList sinif{QStringLiteral("Sinif_Kodu"), QStringLiteral("Sinif_Seviye")};
    const QStringList koord{QStringLiteral("KO_Ogretmen_Adi"), QStringLiteral("KO_Ogretmen_Soyadi"),
                            QStringLiteral("KO_Ogretmen_CepTelefon")};
    const QStringList gorev{QStringLiteral("KG_Adi"), QStringLiteral("KG_Soyadi"),
                            QStringLiteral("KG_Isletme_Adi"), QStringLiteral("KG_Gittigi_Saat")};
    const QStringList haftalik{QStringLiteral("Ogretmen_Adi"), QStringLiteral("Ogretmen_Soyadi"),
                               QStringLiteral("Program_Saati1")};
    // Step 2 traced: 9A is in both years, so its level X becomes 9; 9B is only in the source and
    // is added; 11A is only in the current year and stays; 12C is in the source but not ticked, so
    // it must not appear. Step 9 shows why both names form the key: Mehmet Demir keeps 777 while
    // Mehmet Yılmaz goes from 000 to 555.
    return {
        // Insert or update by class code, only the ticked classes (9A and 9B).
        {2,
         {{QStringLiteral("Siniflar"), sinif, s({{"9A", "9"}, {"9B", "9"}, {"12C", "12"}}),
           s({{"9A", "X"}, {"11A", "11"}}), m({"11A|11", "9A|9", "9B|9"})}}},
        // Replace all.
        {3,
         {{QStringLiteral("Alanlar"),
           {QStringLiteral("Alan_Adi")},
           s({{"Bilişim"}, {"Elektrik"}}),
           s({{"Muhasebe"}}),
           m({"Bilişim", "Elektrik"})}}},
        {4,
         {{QStringLiteral("Dallar"),
           {QStringLiteral("Dal_Adi")},
           s({{"Yazılım"}}),
           s({{"Ağ"}, {"Web"}}),
           m({"Yazılım"})}}},
        {5,
         {{QStringLiteral("Alan_Dallari"),
           {QStringLiteral("Alan_Adi"), QStringLiteral("Dal_Adi")},
           s({{"Bilişim", "Yazılım"}}),
           s({{"Muhasebe", "Finans"}}),
           m({"Bilişim|Yazılım"})}}},
        {6,
         {{QStringLiteral("Gelisim_Tablosu"),
           {QStringLiteral("Alan_Adi"), QStringLiteral("Dal_Adi"),
            QStringLiteral("Gelisim_Calismasi")},
           s({{"Bilişim", "Yazılım", "Proje"}}),
           s({{"Muhasebe", "Finans", "Bordro"}}),
           m({"Bilişim|Yazılım|Proje"})}}},
        // Insert or update by name.
        {7,
         {{QStringLiteral("Semtler"),
           {QStringLiteral("Semt_Adi")},
           s({{"Konak"}, {"Bornova"}}),
           s({{"Konak"}, {"Buca"}}),
           m({"Bornova", "Buca", "Konak"})}}},
        {8,
         {{QStringLiteral("isletme_Bilgisi"),
           {QStringLiteral("K_Adi"), QStringLiteral("K_Telefon")},
           s({{"Alfa Yapı", "111"}, {"Beta Makine", "222"}}),
           s({{"Alfa Yapı", "999"}, {"Gama Ltd", "333"}}),
           m({"Alfa Yapı|111", "Beta Makine|222", "Gama Ltd|333"})}}},
        // Insert or update by first name and surname together.
        {9,
         {{QStringLiteral("KoordinatorBilgisi"), koord,
           s({{"Mehmet", "Yılmaz", "555"}, {"Ayşe", "Kaya", "444"}}),
           s({{"Mehmet", "Yılmaz", "000"}, {"Mehmet", "Demir", "777"}}),
           m({"Ayşe|Kaya|444", "Mehmet|Demir|777", "Mehmet|Yılmaz|555"})}}},
        // Duty rows by teacher and workplace, then the weekly hours replaced.
        {10,
         {{QStringLiteral("Koord_GorevGiris_Cizelgesi"), gorev,
           s({{"Mehmet", "Yılmaz", "Alfa Yapı", "09:00"},
              {"Mehmet", "Yılmaz", "Beta Makine", "10:00"}}),
           s({{"Mehmet", "Yılmaz", "Alfa Yapı", "08:00"}, {"Ayşe", "Kaya", "Gama Ltd", "13:00"}}),
           m({"Ayşe|Kaya|Gama Ltd|13:00", "Mehmet|Yılmaz|Alfa Yapı|09:00",
              "Mehmet|Yılmaz|Beta Makine|10:00"})},
          {QStringLiteral("OgretmenHaftalikZaman"), haftalik,
           s({{"Mehmet", "Yılmaz", "111000000000000"}}), s({{"Ayşe", "Kaya", "000111000000000"}}),
           m({"Mehmet|Yılmaz|111000000000000"})}}},
        {11,
         {{QStringLiteral("Sb_Takvim"),
           {QStringLiteral("Takvim_YilKodu"), QStringLiteral("Takvim_AyKodu"),
            QStringLiteral("Takvim_Tatil")},
           s({{"2024", "9", "PC"}, {"2024", "10", "PT"}}),
           s({{"2025", "9", "CC"}}),
           m({"2024|10|PT", "2024|9|PC"})}}},
        {12,
         {{QStringLiteral("EOkulSinif"),
           {QStringLiteral("SinifSube"), QStringLiteral("SinifKodu")},
           s({{"9. Sınıf / A Şubesi", "9A"}}),
           s({{"10. Sınıf / B Şubesi", "10B"}}),
           m({"9. Sınıf / A Şubesi|9A"})}}},
        {13,
         {{QStringLiteral("EOkulOgrenci"),
           {QStringLiteral("Ogr_Numarasi"), QStringLiteral("Ogr_Adi"), QStringLiteral("Ogr_Soyadi"),
            QStringLiteral("Ogr_MernisNo")},
           s({{"105", "Ali", "Can", "10000000146"}}),
           s({{"7", "Eda", "Su", "10000000078"}}),
           m({"105|Ali|Can|10000000146"})}}},
    };
}

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class TemelBilgiAktarimiTesti : public GecmisYilTesti {};

// Runs the steps one at a time, each as the only one ticked, so a wrong row can be put down to a
// single step.
TEST_F(TemelBilgiAktarimiTesti, HerAdimKuraliVeAnahtariyla)
{
    for (const AdimDurumu& d : adimDurumlari()) {
        const TemelAdim& adim = TemelAdimlar()[static_cast<std::size_t>(d.satir - 1)];
        SCOPED_TRACE(adim.rutin.toStdString());
        db::Database& hedef = ogrenciDb();
        {
            // The block closes the test's own connection to the source before aktar is called.
            db::Database k = kaynak();
            for (const TabloDurumu& t : d.tablolar) {
                // The databases live on through the loop, so both sides are emptied first;
                // otherwise rows from the fixture or an earlier case would count as this one's.
                k.execute(QStringLiteral("DELETE FROM ") + t.tablo);
                hedef.execute(QStringLiteral("DELETE FROM ") + t.tablo);
                yaz(k, t, t.kaynak);
                yaz(hedef, t, t.hedef);
            }
        }
        GecmisYilAktarimIstegi i = istek();
        i.temelAdimlar[static_cast<std::size_t>(d.satir - 1)] = true;
        // Set for every step to keep the request the same, though among these cases only the class
        // rows are expected to depend on it.
        i.ogrenci.isaretliSiniflar = {QStringLiteral("9A"), QStringLiteral("9B")};
        // The recorder is shared by all turns of the loop; without this the count of two messages
        // below would hold for the first step only.
        m_diyalog.clear();
        const GecmisYilAktarimSonucu sonuc = aktar(i);

        EXPECT_EQ(sonuc.durum, GecmisYilAktarimSonucu::Durum::Bitti);
        // Compares the whole list, so a step that ran without being ticked fails the test too.
        EXPECT_EQ(sonuc.yapilanAdimlar, QList<int>{d.satir});
        for (const TabloDurumu& t : d.tablolar)
            EXPECT_EQ(oku(hedef, t), sirali(t.beklenen)) << t.tablo.toStdString();
        // Two messages mean that no step asked about a failure: the failing runs in
        // HataliAdimTesti show three, with the question between the first and the closing one.
        ASSERT_EQ(m_diyalog.messages().size(), 2);
        EXPECT_EQ(m_diyalog.lastMessage().message.text, kTamamlandi);
    }
}

// Many rows are written in batches: a key is found the Turkish way (letters in either case, I/ı
// and İ/i as pairs, the source's blanks around it left out) whether an index serves it (the
// workplaces) or none does (the duty rows), a key met twice is written twice in its order, and
// the rows a batch adds are found by the batches after it.
TEST_F(TemelBilgiAktarimiTesti, CokSatirPartilerleTekTekYazilmisGibi)
{
    struct Durum {
        int satir;
        QString tablo;
        QStringList alanlar; // the key fields, then one more
    };
    // Two kinds of key: the duty rows have three key fields, the workplaces one.
    for (const Durum& d :
         {Durum{10,
                QStringLiteral("Koord_GorevGiris_Cizelgesi"),
                {QStringLiteral("KG_Adi"), QStringLiteral("KG_Soyadi"),
                 QStringLiteral("KG_Isletme_Adi"), QStringLiteral("KG_Gittigi_Saat")}},
          Durum{8,
                QStringLiteral("isletme_Bilgisi"),
                {QStringLiteral("K_Adi"), QStringLiteral("K_Telefon")}}}) {
        SCOPED_TRACE(d.tablo.toStdString());
        // The last field is the plain value and all before it are the key: 3 for the duty rows, 1
        // for the workplaces.
        const qsizetype anahtar = d.alanlar.size() - 1;
        // Only the first key field varies and the others are the same in each row, so one name
        // decides whether two rows match. With "Öğretmen 3" and "3", a duty row is Öğretmen
        // 3|Yılmaz|Yılmaz|3 and a workplace Öğretmen 3|3.
        const auto satir = [&](const QString& ad, const QString& deger) {
            QStringList alanlar;
            for (qsizetype i = 0; i < anahtar; ++i)
                alanlar << (i == 0 ? ad : QStringLiteral("Yılmaz"));
            return alanlar << deger;
        };
        // Carries just the table and its fields for yaz; the rows are passed separately, so its
        // own lists stay empty.
        const TabloDurumu t{d.tablo, d.alanlar, {}, {}, {}};
        db::Database& hedef = ogrenciDb();
        hedef.execute(QStringLiteral("DELETE FROM ") + d.tablo);
        // These two take the first places in the table. The source spells the same names in
        // another case, the first with blanks around it as well, so a plain text comparison would
        // add new rows instead of finding them.
        yaz(hedef, t,
            {satir(QStringLiteral("ALFA YAPI"), QStringLiteral("eski")),
             satir(QStringLiteral("İZMİR ÇELİK"), QStringLiteral("eski"))});
        QList<QStringList> kaynakSatirlari{
            satir(QStringLiteral("  Alfa Yapı "), QStringLiteral("1")),
            satir(QStringLiteral("izmir çelik"), QStringLiteral("2"))};
        // Gives 451 source rows in all: the two above, 448 numbered from 3 to 450, and one that
        // repeats number 300 in capitals.
        for (int i = 3; i <= 450; ++i) {
            kaynakSatirlari << satir(QStringLiteral("Öğretmen %1").arg(i), QString::number(i));
            if (i == 310) // in the batch of the row it writes over
                kaynakSatirlari << satir(QStringLiteral("ÖĞRETMEN 300"), QStringLiteral("son"));
        }
        {
            db::Database k = kaynak();
            k.execute(QStringLiteral("DELETE FROM ") + d.tablo);
            // The workplace rows written below hold one key twice in different case, so the source
            // gives up its index on the name first. The current year's table keeps its own.
            if (d.tablo == QStringLiteral("isletme_Bilgisi"))
                k.dropIndex(d.tablo, QStringLiteral("PK_K_Adi"));
            // One transaction for all 451 inserts; the commit has to come before the block ends,
            // because the run reads these rows afterwards.
            db::Transaction islem(k);
            yaz(k, t, kaynakSatirlari);
            islem.commit();
        }
        GecmisYilAktarimIstegi i = istek();
        i.temelAdimlar[static_cast<std::size_t>(d.satir - 1)] = true;
        m_diyalog.clear();
        ASSERT_EQ(aktar(i).yapilanAdimlar, QList<int>{d.satir});
        // Reading by rowid shows whether a row was updated in place or written anew: an update
        // keeps the row's position, while deleting and adding it again would move it to the end.
        const QString okunan = QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                   .arg(d.alanlar.join(QStringLiteral(", ")), d.tablo);
        const QStringList sonra = satirlar(hedef, okunan);
        // 451 source rows give 450: two overwrite the rows already there, 448 are new, and the
        // repeated 300 falls on one of those. An assertion that stops the test, since the fixed
        // positions below need this size.
        ASSERT_EQ(sonra.size(), 450);
        // The two rows there before take the source's rows, its blanks with them.
        EXPECT_EQ(sonra.at(0),
                  satir(QStringLiteral("  Alfa Yapı "), QStringLiteral("1")).join(u'|'));
        EXPECT_EQ(sonra.at(1),
                  satir(QStringLiteral("izmir çelik"), QStringLiteral("2")).join(u'|'));
        // New rows in the source's order; the key met again overwrites the row its first made.
        EXPECT_EQ(sonra.at(2), satir(QStringLiteral("Öğretmen 3"), QStringLiteral("3")).join(u'|'));
        // Number i stands at position i - 1, because the two old rows take the places of 1 and 2;
        // so 300 is at 299. The row ends up with the later spelling of the key and the later
        // value, which shows that the two source rows were applied in their order.
        EXPECT_EQ(sonra.at(299),
                  satir(QStringLiteral("ÖĞRETMEN 300"), QStringLiteral("son")).join(u'|'));
        EXPECT_EQ(sonra.at(449),
                  satir(QStringLiteral("Öğretmen 450"), QStringLiteral("450")).join(u'|'));
    }
}

// Into an empty table: a key an earlier batch wrote is found by a later one, in either case, and
// a key met again in its own batch writes that batch first (a key of ASCII letters too, whose I
// is the ı of the same key typed in Turkish).
TEST_F(TemelBilgiAktarimiTesti, BosTablodaSonrakiPartiOncekininAnahtariniBulur)
{
    // Differs from the test before in that nothing matches at the start: each match must come from
    // a row that this same run has written.
    for (const auto& [satirNo, tablo, alanlar] :
         {std::tuple{10, QStringLiteral("Koord_GorevGiris_Cizelgesi"),
                     QStringList{QStringLiteral("KG_Adi"), QStringLiteral("KG_Soyadi"),
                                 QStringLiteral("KG_Isletme_Adi"),
                                 QStringLiteral("KG_Gittigi_Saat")}},
          std::tuple{8, QStringLiteral("isletme_Bilgisi"),
                     QStringList{QStringLiteral("K_Adi"), QStringLiteral("K_Telefon")}}}) {
        SCOPED_TRACE(tablo.toStdString());
        // As in the test before, the name goes into the first key field and the value into the
        // last field, with the same filler between them.
        const auto satir = [&](const QString& ad, const QString& deger) {
            QStringList degerler;
            for (qsizetype i = 0; i + 1 < alanlar.size(); ++i)
                degerler << (i == 0 ? ad : QStringLiteral("Yılmaz"));
            return degerler << deger;
        };
        const TabloDurumu t{tablo, alanlar, {}, {}, {}};
        db::Database& hedef = ogrenciDb();
        hedef.execute(QStringLiteral("DELETE FROM ") + tablo);
        QList<QStringList> kaynakSatirlari;
        for (int i = 1; i <= 250; ++i)
            kaynakSatirlari << satir(QStringLiteral("Öğretmen %1").arg(i), QString::number(i));
        kaynakSatirlari << satir(QStringLiteral("ISIK"), QStringLiteral("1"))
                        << satir(QStringLiteral("ısık"), QStringLiteral("son"))
                        << satir(QStringLiteral("ÖĞRETMEN 5"), QStringLiteral("son"))
                        << satir(QStringLiteral("öğretmen 230"), QStringLiteral("son"));
        {
            db::Database k = kaynak();
            k.execute(QStringLiteral("DELETE FROM ") + tablo);
            // Here too the source must hold keys that differ only in case, so its index goes
            // before the rows are written.
            if (tablo == QStringLiteral("isletme_Bilgisi"))
                k.dropIndex(tablo, QStringLiteral("PK_K_Adi"));
            db::Transaction islem(k);
            yaz(k, t, kaynakSatirlari);
            islem.commit();
        }
        GecmisYilAktarimIstegi i = istek();
        i.temelAdimlar[static_cast<std::size_t>(satirNo - 1)] = true;
        m_diyalog.clear();
        ASSERT_EQ(aktar(i).yapilanAdimlar, QList<int>{satirNo});
        const QStringList sonra =
            satirlar(hedef, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                .arg(alanlar.join(QStringLiteral(", ")), tablo));
        // 250 numbered rows and the one for ISIK; each of the other three must overwrite and not
        // add.
        ASSERT_EQ(sonra.size(), 251);
        EXPECT_EQ(sonra.at(0), satir(QStringLiteral("Öğretmen 1"), QStringLiteral("1")).join(u'|'));
        // The key text is replaced along with the value: the row was made as ISIK with 1 and ends
        // as ısık with son.
        EXPECT_EQ(sonra.at(250), satir(QStringLiteral("ısık"), QStringLiteral("son")).join(u'|'));
        EXPECT_EQ(sonra.at(4),
                  satir(QStringLiteral("ÖĞRETMEN 5"), QStringLiteral("son")).join(u'|'));
        // Number 230 keeps its place at 229 though its key came again at the very end of the
        // source.
        EXPECT_EQ(sonra.at(229),
                  satir(QStringLiteral("öğretmen 230"), QStringLiteral("son")).join(u'|'));
        EXPECT_EQ(sonra.at(249),
                  satir(QStringLiteral("Öğretmen 250"), QStringLiteral("250")).join(u'|'));
    }
}

// The batch tables serve the whole run: a batched step that fails after its first batch (a
// district name too long for the current year in its second) is rolled back whole, and the
// batched steps after it, of one key and of three, still write every row; a second run writes
// them over again.
TEST_F(TemelBilgiAktarimiTesti, PartiTablolariGeriAlinanAdimdanSonraDaYazar)
{
    db::Database& hedef = ogrenciDb();
    // The only district in the current year before the run. It has to be the only one after it
    // too, which shows that the rows of the first batch were taken back.
    satirEkle(hedef, QStringLiteral("Semtler"),
              {{QStringLiteral("Semt_Adi"), QStringLiteral("Buca")}});
    const TabloDurumu semtler{QStringLiteral("Semtler"), {QStringLiteral("Semt_Adi")}, {}, {}, {}};
    const TabloDurumu isletmeler{QStringLiteral("isletme_Bilgisi"),
                                 {QStringLiteral("K_Adi"), QStringLiteral("K_Telefon")},
                                 {},
                                 {},
                                 {}};
    const TabloDurumu gorevler{QStringLiteral("Koord_GorevGiris_Cizelgesi"),
                               {QStringLiteral("KG_Adi"), QStringLiteral("KG_Soyadi"),
                                QStringLiteral("KG_Isletme_Adi"),
                                QStringLiteral("KG_Gittigi_Saat")},
                               {},
                               {},
                               {}};
    QList<QStringList> semtSatirlari;
    QList<QStringList> isletmeSatirlari;
    QList<QStringList> gorevSatirlari;
    for (int i = 1; i <= 250; ++i) {
        // 229 good names come before the one of 150 letters, so the step has already written rows
        // when it fails.
        semtSatirlari << QStringList{i == 230 ? QString(150, u'S')
                                              : QStringLiteral("Semt %1").arg(i)};
        isletmeSatirlari << QStringList{QStringLiteral("İşletme %1").arg(i), QString::number(i)};
        gorevSatirlari << QStringList{QStringLiteral("Öğretmen %1").arg(i),
                                      QStringLiteral("Yılmaz"), QStringLiteral("İşletme %1").arg(i),
                                      QString::number(i)};
    }
    {
        db::Database k = kaynak();
        // The source field is widened to 200 so that it can hold the 150 letters, and this has to
        // happen before the rows go in. The current year's field is left alone, and that
        // difference is what makes the step fail.
        db::FieldDef genis;
        genis.name = QStringLiteral("Semt_Adi");
        genis.size = 200;
        k.alterField(QStringLiteral("Semtler"), genis.name, genis);
        db::Transaction islem(k);
        for (const auto& [t, satirlar] :
             {std::pair{semtler, semtSatirlari}, std::pair{isletmeler, isletmeSatirlari},
              std::pair{gorevler, gorevSatirlari}}) {
            k.execute(QStringLiteral("DELETE FROM ") + t.tablo);
            yaz(k, t, satirlar);
        }
        islem.commit();
    }
    // Both tables start empty, so the first run adds all their rows and the expected lists need
    // nothing but the source's rows.
    hedef.execute(QStringLiteral("DELETE FROM isletme_Bilgisi"));
    hedef.execute(QStringLiteral("DELETE FROM Koord_GorevGiris_Cizelgesi"));
    GecmisYilAktarimIstegi i = istek();
    // The failing step 7 comes first, so steps 8 and 10 run after its rollback.
    for (int satir : {7, 8, 10})
        i.temelAdimlar[static_cast<std::size_t>(satir - 1)] = true;
    // Kept in rowid order and not sorted, so the second run must also leave each row where the
    // first one put it.
    const auto okunan = [&](const TabloDurumu& t) {
        return satirlar(hedef, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                   .arg(t.alanlar.join(QStringLiteral(", ")), t.tablo));
    };
    const auto beklenen = [](const QList<QStringList>& satirlar) {
        QStringList metinler;
        for (const QStringList& s : satirlar)
            metinler << s.join(u'|');
        return metinler;
    };
    // In the first run all keys of steps 8 and 10 are new, in the second all are found. The same
    // expected lists hold for both, so a second run that added rows would fail with 500 in place
    // of 250.
    for (int calisma = 1; calisma <= 2; ++calisma) {
        SCOPED_TRACE(calisma);
        m_diyalog.clear();
        // Yes answers the question about the failed step 7, which lets the run go on to 8 and 10.
        const GecmisYilAktarimSonucu sonuc = aktar(i, {ui::Answer::Yes});
        EXPECT_EQ(sonuc.basarisizAdimlar, QList<int>{7});
        EXPECT_EQ(sonuc.yapilanAdimlar, (QList<int>{8, 10}));
        EXPECT_EQ(okunan(semtler), QStringList{QStringLiteral("Buca")});
        EXPECT_EQ(okunan(isletmeler), beklenen(isletmeSatirlari));
        EXPECT_EQ(okunan(gorevler), beklenen(gorevSatirlari));
    }
}

// A field of the current year that the source lacks takes its default in every row the run adds,
// wherever it stands among the fields copied: in a replace-all step, a batched step and the
// students.
TEST_F(TemelBilgiAktarimiTesti, KaynaktaOlmayanAlanVarsayilaniniAlir)
{
    struct Durum {
        int satir; // 0: the students
        QString tablo;
        QVariantMap kaynakSatiri;
    };
    // One table for each way of writing rows: 4 replaces all, 7 inserts or updates, and the last
    // goes through the student part of the request, which has no step number.
    const QList<Durum> durumlar{
        {4, QStringLiteral("Dallar"), {{QStringLiteral("Dal_Adi"), QStringLiteral("Yazılım")}}},
        {7, QStringLiteral("Semtler"), {{QStringLiteral("Semt_Adi"), QStringLiteral("Konak")}}},
        {0, QStringLiteral("OgrenciBilgisi"),
         ogrenci(QStringLiteral("       105"), QStringLiteral("Veli"), QStringLiteral("Kaya"),
                 QStringLiteral("22222222220"), QStringLiteral("9A"))},
    };
    db::Database& hedef = ogrenciDb();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tablo.toStdString());
        // Added to the current year only, so the source has no value to offer for it.
        db::FieldDef evet;
        evet.name = QStringLiteral("Yeni_Evet");
        evet.type = db::FieldType::Boolean;
        evet.defaultValue = 0;
        hedef.addField(d.tablo, evet);
        // In first place it shifts all the other fields by one, so a copy that paired fields by
        // position and not by name would go wrong here.
        hedef.moveField(d.tablo, evet.name, 0); // before every field copied
        // Emptied so that the one row read at the end can only have come from the run.
        hedef.execute(QStringLiteral("DELETE FROM ") + d.tablo);
        {
            db::Database k = kaynak();
            k.execute(QStringLiteral("DELETE FROM ") + d.tablo);
            satirEkle(k, d.tablo, d.kaynakSatiri);
        }
        GecmisYilAktarimIstegi i = istek();
        if (d.satir > 0) {
            i.temelAdimlar[static_cast<std::size_t>(d.satir - 1)] = true;
        } else {
            // The student part is not ticked through temelAdimlar: it needs its groups, and the
            // class of the student written above.
            i.ogrenci.gruplar.fill(true);
            i.ogrenci.isaretliSiniflar = {QStringLiteral("9A")};
        }
        m_diyalog.clear();
        const GecmisYilAktarimSonucu sonuc = aktar(i);
        // A failure of the student part is reported by a flag of its own and not in the list of
        // steps, so both are checked.
        EXPECT_TRUE(sonuc.basarisizAdimlar.isEmpty() && !sonuc.ogrenciAdimiBasarisiz);
        // Exactly one row with 0: a row that was not copied and a row left without the default
        // both fail.
        EXPECT_EQ(satirlar(hedef, QStringLiteral("SELECT Yeni_Evet FROM ") + d.tablo),
                  QStringList{QStringLiteral("0")});
    }
}

// What the settings step writes, for a source of the previous year and one of the same year.
TEST_F(TemelBilgiAktarimiTesti, AyarlarKopyalanirUcretTablosuYenidenKurulur)
{
    struct Durum {
        QString okulNo;
        QString dersYili;
        QString baslama; // the term dates expected afterwards
        QString bitis;
    };
    // The first source is of the old year, so its term dates are expected to be blank afterwards;
    // the second is of the current year, so its dates are taken as they stand. The second also has
    // another school number, which must not reach the current year.
    for (const Durum& d : {Durum{QStringLiteral("12"), kEskiYil, QString(), QString()},
                           Durum{QStringLiteral("3"), kYeniYil, QStringLiteral("20240916"),
                                 QStringLiteral("20250620")}}) {
        SCOPED_TRACE((d.okulNo + QLatin1Char(' ') + d.dersYili).toStdString());
        db::Database& hedef = ogrenciDb();
        hedef.execute(QStringLiteral("DELETE FROM SABIT_BILGILER"));
        hedef.execute(QStringLiteral("DELETE FROM BaslikOnay"));
        // The start date 20250915 is expected in neither case: it is blanked in the first and
        // replaced by 20240916 in the second.
        satirEkle(hedef, QStringLiteral("SABIT_BILGILER"),
                  {{QStringLiteral("SB_Okul_Kodu"), 12},
                   {QStringLiteral("SB_Mudur_Adi"), QStringLiteral("Eski Müdür")},
                   {QStringLiteral("SB_Karantina_Dusumu"), 1},
                   {QStringLiteral("SB_Donem_Baslama_Tarihi"), QStringLiteral("20250915")}});
        satirEkle(hedef, QStringLiteral("BaslikOnay"),
                  {{QStringLiteral("OkulKodu"), 12},
                   {QStringLiteral("Baslik1"), QStringLiteral("ESKİ BAŞLIK")}});
        // The source for school 12 is the fixture's own; the other case makes a new one with its
        // number and year.
        const QString yol =
            d.okulNo == QStringLiteral("12") ? kaynakYolu() : kaynakOlustur(d.okulNo, d.dersYili);
        {
            db::Database k = db::Database::open(yol);
            satirEkle(k, QStringLiteral("SABIT_BILGILER"),
                      {{QStringLiteral("SB_Okul_Kodu"), d.okulNo.toInt()},
                       {QStringLiteral("SB_Mudur_Adi"), QStringLiteral("Yeni Müdür")},
                       {QStringLiteral("SB_Sgk_Tescil_Turu"), 1},
                       {QStringLiteral("SB_Donem_Baslama_Tarihi"), QStringLiteral("20240916")},
                       {QStringLiteral("SB_Donem_Bitis_Tarihi"), QStringLiteral("20250620")},
                       {QStringLiteral("SB_Eski_Ayar"), QStringLiteral("kullanılmaz")}});
            // A row of another school. The single row expected below shows that it is passed over.
            satirEkle(k, QStringLiteral("SABIT_BILGILER"), {{QStringLiteral("SB_Okul_Kodu"), 99}});
            // Baslik3 holds an old school name on purpose: the header is copied, but this line
            // must end up as the current name, kOkulAdi.
            satirEkle(k, QStringLiteral("BaslikOnay"),
                      {{QStringLiteral("OkulKodu"), d.okulNo.toInt()},
                       {QStringLiteral("Baslik1"), QStringLiteral("T.C.")},
                       {QStringLiteral("Baslik3"), QStringLiteral("Eski Okul Adı")}});
        }
        GecmisYilAktarimIstegi i = istek();
        // Number and year must agree with the source opened above, as the expected dates depend on
        // the year.
        i.kaynakOkulNo = d.okulNo;
        i.kaynakDersYili = d.dersYili;
        i.temelAdimlar[0] = true;
        EXPECT_EQ(aktar(i).yapilanAdimlar, QList<int>{1});

        // One row, this school's number, the source's values, the quarantine flag that the
        // old year does not have left as it was.
        EXPECT_EQ(
            satirlar(hedef, QStringLiteral("SELECT SB_Okul_Kodu, SB_Mudur_Adi, SB_Sgk_Tescil_Turu, "
                                           "SB_Karantina_Dusumu, SB_Donem_Baslama_Tarihi, "
                                           "SB_Donem_Bitis_Tarihi FROM SABIT_BILGILER")),
            QStringList{QStringLiteral("12|Yeni Müdür|1|1|%1|%2").arg(d.baslama, d.bitis)});
        // Three origins in one row: the number is the current school's, Baslik1 comes from the
        // source and Baslik3 from the current school name.
        EXPECT_EQ(
            satirlar(hedef, QStringLiteral("SELECT OkulKodu, Baslik1, Baslik3 FROM BaslikOnay")),
            QStringList{QStringLiteral("12|T.C.|") + kOkulAdi});

        // Fourteen months from September of the current year, with the summer-internship
        // wages of the copied registration kind; the settings records reloaded.
        const auto ucretler = hedef.rows(
            QStringLiteral("SELECT AsgariUcret_YilKodu, AsgariUcret_AyKodu, AsgariUcret_Tutar FROM "
                           "AsgariUcret ORDER BY AsgariUcret_Sira"));
        // Stops the test on another count, since front() and back() below need rows to read.
        ASSERT_EQ(ucretler.size(), 14u);
        EXPECT_EQ(ucretler.front().value(0).toInt(), 2025);
        EXPECT_EQ(ucretler.front().value(1).toInt(), 9);
        // September to December 2025 are 4 months and January to October 2026 are 10, together the
        // 14 counted above.
        EXPECT_EQ(ucretler.back().value(0).toInt(), 2026);
        EXPECT_EQ(ucretler.back().value(1).toInt(), 10);
        const auto eylul = AsgariUcretDegeri(2025, 9, TescilTuru::YazStaji);
        ASSERT_TRUE(eylul.has_value());
        EXPECT_DOUBLE_EQ(ucretler.front().value(2).toDouble(), eylul->tutar);
        // The record in memory must show the copied kind 1 as well: a step that only wrote the
        // table would leave the rest of the program with the old value.
        EXPECT_EQ(kurumAyarlari().gSgkTescilTuru, 1);
    }
}

// The test writes no settings or header row into the source. The step must still count as done,
// must not clear the current year's rows for want of new ones, and must build the wage table all
// the same.
TEST_F(TemelBilgiAktarimiTesti, AyarSatiriOlmayanKaynakBuYilinSatiriniBirakir)
{
    db::Database& hedef = ogrenciDb();
    satirEkle(hedef, QStringLiteral("SABIT_BILGILER"),
              {{QStringLiteral("SB_Okul_Kodu"), 12},
               {QStringLiteral("SB_Mudur_Adi"), QStringLiteral("Müdür")}});
    satirEkle(
        hedef, QStringLiteral("BaslikOnay"),
        {{QStringLiteral("OkulKodu"), 12}, {QStringLiteral("Baslik1"), QStringLiteral("BAŞLIK")}});
    // Emptied first, so the 14 rows counted at the end are the ones this run made.
    hedef.execute(QStringLiteral("DELETE FROM AsgariUcret"));
    GecmisYilAktarimIstegi i = istek();
    i.temelAdimlar[0] = true;
    EXPECT_EQ(aktar(i).yapilanAdimlar, QList<int>{1});
    EXPECT_EQ(
        satirlar(hedef, QStringLiteral("SELECT SB_Okul_Kodu, SB_Mudur_Adi FROM SABIT_BILGILER")),
        QStringList{QStringLiteral("12|Müdür")});
    EXPECT_EQ(satirlar(hedef, QStringLiteral("SELECT OkulKodu, Baslik1 FROM BaslikOnay")),
              QStringList{QStringLiteral("12|BAŞLIK")});
    EXPECT_EQ(hedef.scalar(QStringLiteral("SELECT COUNT(*) FROM AsgariUcret")).toInt(), 14);
}

// A step that fails is rolled back whole: after its table was emptied (a branch name too long
// for the current year) or before anything (the source has no such table). Yes goes on with
// the next step, No stops the run.
struct HataDurumu {
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters
    // and digits.
    const char* ad;
    int satir;
    QString tablo;
    // The routine name shown in the error question, while baslik is the heading under which the
    // closing message lists the same step.
    QString rutin;
    QString baslik;
    // Makes the step fail by changing the source only; the current year's database is never passed
    // to it.
    void (*bozan)(db::Database&);
    ui::Answer cevap;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HataDurumu. Without it, a failing case would be printed as raw bytes.
void PrintTo(const HataDurumu& d, std::ostream* os)
{
    *os << d.ad;
}

// The field must be widened before the row is added, or the source could not hold the 150 letters.
void dalAdiniUzat(db::Database& k)
{
    db::FieldDef genis;
    genis.name = QStringLiteral("Dal_Adi");
    genis.size = 200;
    k.alterField(QStringLiteral("Dallar"), QStringLiteral("Dal_Adi"), genis);
    satirEkle(k, QStringLiteral("Dallar"), {{QStringLiteral("Dal_Adi"), QString(150, u'D')}});
}

// With the table gone from the source, the step has nothing to read, and the current year's rows
// must survive that as well.
void gelisimTablosunuSil(db::Database& k)
{
    k.dropTable(QStringLiteral("Gelisim_Tablosu"));
}

class HataliAdimTesti : public GecmisYilTesti, public ::testing::WithParamInterface<HataDurumu> {};

TEST_P(HataliAdimTesti, TablosunuOlduguGibiBirakir)
{
    const HataDurumu& d = GetParam();
    db::Database& hedef = ogrenciDb();
    // Each table used gets a row in the current year that differs from the source's, so the checks
    // can tell old content from copied content.
    for (const char* ad : {"Ağ", "Web"})
        satirEkle(hedef, QStringLiteral("Dallar"),
                  {{QStringLiteral("Dal_Adi"), QString::fromUtf8(ad)}});
    satirEkle(hedef, QStringLiteral("Gelisim_Tablosu"),
              {{QStringLiteral("Gelisim_Calismasi"), QStringLiteral("Proje")}});
    satirEkle(hedef, QStringLiteral("Alanlar"),
              {{QStringLiteral("Alan_Adi"), QStringLiteral("Muhasebe")}});
    satirEkle(hedef, QStringLiteral("Semtler"),
              {{QStringLiteral("Semt_Adi"), QStringLiteral("Buca")}});
    {
        db::Database k = kaynak();
        satirEkle(k, QStringLiteral("Dallar"),
                  {{QStringLiteral("Dal_Adi"), QStringLiteral("Yazılım")}});
        satirEkle(k, QStringLiteral("Alanlar"),
                  {{QStringLiteral("Alan_Adi"), QStringLiteral("Bilişim")}});
        satirEkle(k, QStringLiteral("Semtler"),
                  {{QStringLiteral("Semt_Adi"), QStringLiteral("Konak")}});
        // Called last, after the ordinary rows, so the long branch name stands behind the valid
        // "Yazılım".
        d.bozan(k);
    }
    // Takes all fields of the table and not just the one filled above, so a rollback that lost any
    // other value would show.
    const QStringList once = satirlar(hedef, QStringLiteral("SELECT * FROM ") + d.tablo);

    GecmisYilAktarimIstegi i = istek();
    // The failing step, 4 or 6, stands between two good ones: 3 shows that work done before the
    // failure is kept, and 7 shows what the answer does to the steps after it.
    for (int satir : {3, d.satir, 7})
        i.temelAdimlar[static_cast<std::size_t>(satir - 1)] = true;
    const GecmisYilAktarimSonucu sonuc = aktar(i, {d.cevap});

    EXPECT_EQ(satirlar(hedef, QStringLiteral("SELECT * FROM ") + d.tablo), once);
    EXPECT_EQ(sonuc.basarisizAdimlar, QList<int>{d.satir});
    // "Muhasebe" has given way to the source's row, so the rollback of the failed step did not
    // reach back into step 3.
    EXPECT_EQ(satirlar(hedef, QStringLiteral("SELECT Alan_Adi FROM Alanlar")),
              QStringList{QStringLiteral("Bilişim")});
    ASSERT_EQ(m_diyalog.messages().size(), 3);
    const ui::Message& hata = m_diyalog.messages().at(1).message;
    // Only the start and the end of the message are fixed; the error code and text between them
    // depend on the failure.
    EXPECT_TRUE(
        hata.text.startsWith(QStringLiteral(" DİKKAT HATA OLUSTU... \n\n Hata Veren Yer   : ") +
                             d.rutin + QStringLiteral("\n Hata Kodu        : ")))
        << hata.text.toStdString();
    EXPECT_TRUE(hata.text.endsWith(QStringLiteral("\n\nDEVAM ETMEK İSTİYORMUSUNUZ???\n\n\n")));
    EXPECT_EQ(hata.title, QStringLiteral("UYARI"));
    EXPECT_EQ(hata.buttons, ui::Buttons::YesNo);
    // The second of the Yes and No buttons, so No is the default and going on takes a deliberate
    // choice.
    EXPECT_EQ(hata.defaultButton, 2);

    const QString kapanis = m_diyalog.lastMessage().message.text;
    EXPECT_TRUE(kapanis.startsWith(QStringLiteral("AKTARMA İŞLEMİ TAMAMLANAMADI...")))
        << kapanis.toStdString();
    // The heading must follow directly after the list's title and end its line, so the failed step
    // is the first entry in the list of unchanged parts.
    EXPECT_TRUE(
        kapanis.contains(QStringLiteral("(BİLGİLERİ DEĞİŞMEDİ):\n   - ") + d.baslik + u'\n'));
    if (d.cevap == ui::Answer::Yes) {
        // A run that goes on after a failure still ends as Bitti; the failed step shows only in
        // basarisizAdimlar and in the closing message.
        EXPECT_EQ(sonuc.durum, GecmisYilAktarimSonucu::Durum::Bitti);
        EXPECT_EQ(sonuc.yapilanAdimlar, (QList<int>{3, 7}));
        EXPECT_EQ(satirlar(hedef, QStringLiteral("SELECT Semt_Adi FROM Semtler ORDER BY Semt_Adi")),
                  (QStringList{QStringLiteral("Buca"), QStringLiteral("Konak")}));
    } else {
        EXPECT_EQ(sonuc.durum, GecmisYilAktarimSonucu::Durum::Durduruldu);
        EXPECT_EQ(sonuc.yapilanAdimlar, QList<int>{3});
        EXPECT_EQ(satirlar(hedef, QStringLiteral("SELECT Semt_Adi FROM Semtler")),
                  QStringList{QStringLiteral("Buca")});
        // Step 7 was ticked but never reached. It is listed apart from the failed step, under the
        // parts not transferred because the run was stopped.
        EXPECT_TRUE(kapanis.contains(QStringLiteral(
            "İŞLEM DURDURULDUĞU İÇİN AKTARILMAYAN BÖLÜMLER:\n   - SEMT BİLGİLERİ\n")));
    }
}

// Each of the two failures is paired with each of the two answers. The last argument names the
// cases by ad, so a report shows UzunDalAdiDur and not a bare index.
INSTANTIATE_TEST_SUITE_P(
    Adimlar, HataliAdimTesti,
    ::testing::Values(HataDurumu{"UzunDalAdiDevam", 4, QStringLiteral("Dallar"),
                                 QStringLiteral("DAL_BILGI_AKTARIMI"),
                                 QStringLiteral("DAL BİLGİLERİ"), dalAdiniUzat, ui::Answer::Yes},
                      HataDurumu{"UzunDalAdiDur", 4, QStringLiteral("Dallar"),
                                 QStringLiteral("DAL_BILGI_AKTARIMI"),
                                 QStringLiteral("DAL BİLGİLERİ"), dalAdiniUzat, ui::Answer::No},
                      HataDurumu{"TabloYokDevam", 6, QStringLiteral("Gelisim_Tablosu"),
                                 QStringLiteral("GELISIM_TABLOSU_AKTARIMI"),
                                 QStringLiteral("GELİŞİM TABLOSU"), gelisimTablosunuSil,
                                 ui::Answer::Yes},
                      HataDurumu{"TabloYokDur", 6, QStringLiteral("Gelisim_Tablosu"),
                                 QStringLiteral("GELISIM_TABLOSU_AKTARIMI"),
                                 QStringLiteral("GELİŞİM TABLOSU"), gelisimTablosunuSil,
                                 ui::Answer::No}),
    [](const ::testing::TestParamInfo<HataDurumu>& bilgi) { return std::string(bilgi.param.ad); });

} // namespace
} // namespace nuvri::test::gecmisyil
