// The one writer of student rows: how a stored student is found under each option, the
// refusals, the columns it writes, the missing class, one transaction per student, the photo.
#include "students/records/OgrenciYazici.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "students/records/OgrenciKaydi.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Builds writer input and options for the tests and reads the student table back as text. Expected
// tables are compared whole, so a write to the wrong row fails as surely as a missing one.
class OgrenciYaziciTesti : public OgrenciTesti {
protected:
    // The search fields keep the text as given, while the name columns are trimmed. A case can
    // thus search with " ışık " and still expect ışık to be stored.
    static YazilacakOgrenci kisi(const QString& numara, const QString& adi, const QString& soyadi,
                                 const QString& tc = QString())
    {
        YazilacakOgrenci o;
        o.numara = numara;
        o.adi = adi;
        o.soyadi = soyadi;
        o.tcKimlikNo = tc;
        o.sutunlar = {{QStringLiteral("Ogr_Adi"), adi.trimmed()},
                      {QStringLiteral("Ogr_Soyadi"), soyadi.trimmed()}};
        // An empty TC number adds no column, so an update leaves the stored number alone. That is
        // why the row found by number 15 keeps 11111111110 after becoming Ece Su.
        if (!tc.isEmpty())
            o.sutunlar.emplace_back(QStringLiteral("Ogr_Mernis"), tc);
        return o;
    }

    // Every student as "number|first name|surname|TC" in rowid order.
    static QStringList ogrenciler()
    {
        // A missing TC number reads as an empty last field, so such a student ends in a bare bar,
        // as in "        15|Ece|Su|". The padding of the number is kept, since the tests check it.
        QStringList l;
        for (const QVariantList& r : ogrenciDb().rows(
                 QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, coalesce(Ogr_Mernis, "
                                "'') FROM OgrenciBilgisi ORDER BY rowid")))
            l << QStringLiteral("%1|%2|%3|%4")
                     .arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                          r.value(3).toString());
        return l;
    }

    // The defaults update a student who is found, allow a second row under a held number, and take
    // the number as typed. A test names just the options it varies; the photo folder stays empty
    // until a test sets it.
    static OgrenciYazimAyari ayar(OgrenciBulma bulma,
                                  KayitliOgrenci kayitli = KayitliOgrenci::Guncellenir,
                                  DoluNumara dolu = DoluNumara::IkinciSatir,
                                  NumaraBicimi numara = NumaraBicimi::Yazildigi)
    {
        return {.bulma = bulma,
                .kayitli = kayitli,
                .doluNumara = dolu,
                .numara = numara,
                .fotografKlasoru = QString()};
    }
};

// Runs each search option against the same three rows and compares the status and the whole table
// afterwards. The rows share the number 15 in different spellings, so a search that is too loose
// or too strict picks another row and shows in the result.
TEST_F(OgrenciYaziciTesti, KayitliOgrenciHerSecenektekiGibiBulunur)
{
    using D = OgrenciYazimDurumu;
    // Each case holds the options, the student to write, the expected status and the full table
    // expected after it. In the identity case, 77 with 22222222220 finds the second row, which
    // then carries 77 padded to ten characters and the new surname, while the rows around it stay
    // as they were.
    const struct {
        const char* ad;
        OgrenciYazimAyari ayar;
        YazilacakOgrenci ogrenci;
        D durum;
        QStringList sonra;
    } durumlar[] = {
        // Number and names, names in Turkish order and trimmed; the number stored unpadded is
        // found.
        {"numara ve adlar",
         ayar(OgrenciBulma::NumaraVeAdlar),
         kisi(QStringLiteral("15"), QStringLiteral(" ışık "), QStringLiteral("İNCE")),
         D::Guncellendi,
         {QStringLiteral("        15|ışık|İNCE|11111111110"),
          QStringLiteral("15|Ali|Veli|22222222220"),
          QStringLiteral("      0015|Can|Er|33333333330")}},
        // Other names under a held number: a second row.
        {"baska adlar",
         ayar(OgrenciBulma::NumaraVeAdlar),
         kisi(QStringLiteral("15"), QStringLiteral("Ece"), QStringLiteral("Su")),
         D::Eklendi,
         {QStringLiteral("        15|Işık|İnce|11111111110"),
          QStringLiteral("15|Ali|Veli|22222222220"),
          QStringLiteral("      0015|Can|Er|33333333330"), QStringLiteral("        15|Ece|Su|")}},
        // The number alone: the first row that has it.
        {"numara",
         ayar(OgrenciBulma::Numara),
         kisi(QStringLiteral(" 15 "), QStringLiteral("Ece"), QStringLiteral("Su")),
         D::Guncellendi,
         {QStringLiteral("        15|Ece|Su|11111111110"),
          QStringLiteral("15|Ali|Veli|22222222220"),
          QStringLiteral("      0015|Can|Er|33333333330")}},
        // As a number, 0015 is 15; as typed it is its own number.
        {"numara sayi olarak",
         ayar(OgrenciBulma::Numara, KayitliOgrenci::Guncellenir, DoluNumara::IkinciSatir,
              NumaraBicimi::Sayi),
         kisi(QStringLiteral("0015"), QStringLiteral("Ece"), QStringLiteral("Su")),
         D::Guncellendi,
         {QStringLiteral("        15|Ece|Su|11111111110"),
          QStringLiteral("15|Ali|Veli|22222222220"),
          QStringLiteral("      0015|Can|Er|33333333330")}},
        {"numara yazildigi gibi",
         ayar(OgrenciBulma::Numara),
         kisi(QStringLiteral("0015"), QStringLiteral("Ece"), QStringLiteral("Su")),
         D::Guncellendi,
         {QStringLiteral("        15|Işık|İnce|11111111110"),
          QStringLiteral("15|Ali|Veli|22222222220"),
          QStringLiteral("      0015|Ece|Su|33333333330")}},
        // The identity number: the student takes over number and names.
        {"kimlik",
         ayar(OgrenciBulma::KimlikNo),
         kisi(QStringLiteral("77"), QStringLiteral("Ali"), QStringLiteral("Yeni"),
              QStringLiteral("22222222220")),
         D::Guncellendi,
         {QStringLiteral("        15|Işık|İnce|11111111110"),
          QStringLiteral("        77|Ali|Yeni|22222222220"),
          QStringLiteral("      0015|Can|Er|33333333330")}},
        // Refusals write nothing.
        {"kayitli reddedilir",
         ayar(OgrenciBulma::NumaraVeAdlar, KayitliOgrenci::Reddedilir, DoluNumara::Reddedilir),
         kisi(QStringLiteral("15"), QStringLiteral("ali"), QStringLiteral("veli")),
         D::KayitliReddedildi,
         {QStringLiteral("        15|Işık|İnce|11111111110"),
          QStringLiteral("15|Ali|Veli|22222222220"),
          QStringLiteral("      0015|Can|Er|33333333330")}},
        {"dolu numara reddedilir",
         ayar(OgrenciBulma::NumaraVeAdlar, KayitliOgrenci::Reddedilir, DoluNumara::Reddedilir),
         kisi(QStringLiteral("15"), QStringLiteral("Ece"), QStringLiteral("Su")),
         D::NumaraDolu,
         {QStringLiteral("        15|Işık|İnce|11111111110"),
          QStringLiteral("15|Ali|Veli|22222222220"),
          QStringLiteral("      0015|Can|Er|33333333330")}},
    };
    // The table is emptied and refilled for every case, so no case depends on the one before it
    // and a single case can be added or moved freely.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
        // Three spellings of the number are stored: 15 padded to ten characters, 15 without
        // padding, and 0015 padded. Their order matters, because a search by number alone must
        // take the first match.
        ogrenciEkle(ogrenci(QStringLiteral("        15"), QStringLiteral("Işık"),
                            QStringLiteral("İnce"), QStringLiteral("11111111110")));
        ogrenciEkle(ogrenci(QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("Veli"),
                            QStringLiteral("22222222220")));
        ogrenciEkle(ogrenci(QStringLiteral("      0015"), QStringLiteral("Can"),
                            QStringLiteral("Er"), QStringLiteral("33333333330")));
        // Options are fixed when the writer is built, so each case needs its own writer.
        OgrenciYazici yazici(ogrenciDb(), d.ayar);
        const OgrenciYazimSonucu s = yazici.yaz(d.ogrenci);
        EXPECT_EQ(s.durum, d.durum);
        // yazildi() must be true for an insert and an update and false for both refusals.
        EXPECT_EQ(s.yazildi(), d.durum == D::Eklendi || d.durum == D::Guncellendi);
        // A refusal reports a row as well, so the caller can point to the student who stands in
        // the way.
        EXPECT_GT(s.satir, 0);
        EXPECT_EQ(ogrenciler(), d.sonra);
    }
}

// Follows one student through an insert and an update, then makes a class insert fail inside a
// larger transaction. The steps build on each other: the update needs the row from the insert, and
// the last table check expects student 12 from the start of the test.
TEST_F(OgrenciYaziciTesti, SutunlarSiniflarVeOgrenciBasinaIslem)
{
    sinifEkle(QStringLiteral("10A"), QStringLiteral("L2"));
    // Searching by number alone keeps the later name change from affecting the search: o.adi stays
    // Ali while the stored first name becomes Ahmet.
    OgrenciYazici yazici(ogrenciDb(), ayar(OgrenciBulma::Numara));
    YazilacakOgrenci o = kisi(QStringLiteral("12"), QStringLiteral("Ali"), QStringLiteral("Veli"));
    // The student must be stored under 12, the number in the search field, even though the column
    // list carries 999.
    o.sutunlar.emplace_back(QStringLiteral("Ogr_Numarasi"), QStringLiteral("999")); // the key wins
    o.sutunlar.emplace_back(QStringLiteral("Eski_Bir_Sutun"),
                            QStringLiteral("x")); // the year lacks it
    // Column names match without regard to letter case, so this entry replaces the Ogr_Adi entry
    // that kisi added, and Ahmet is stored instead of Ali.
    o.sutunlar.emplace_back(QStringLiteral("ogr_adi"), QStringLiteral("Ahmet")); // a later one wins
    o.sutunlar.emplace_back(QStringLiteral("Ogr_Sinif"), QStringLiteral("12C"));
    // These columns are meant for a new row. The value 1 is checked after the insert and then set
    // to 0 by hand, so that a second write of it would be noticed.
    o.yeniyse = {{QStringLiteral("check_ktr"), QStringLiteral("1")}};
    // The class code is given with blanks around it, yet the row is looked up below as 12C, so the
    // writer has to trim it before storing. Level and code arrive as L4/7.
    o.sinif = EksikSinif{QStringLiteral(" 12C "), QStringLiteral("L4"), 7};
    EXPECT_EQ(yazici.yaz(o).durum, OgrenciYazimDurumu::Eklendi);
    EXPECT_EQ(ogrenciler(), QStringList{QStringLiteral("        12|Ahmet|Veli|")});
    EXPECT_EQ(deger(QStringLiteral("SELECT check_ktr FROM OgrenciBilgisi")), QStringLiteral("1"));
    EXPECT_EQ(deger(QStringLiteral("SELECT Sinif_Seviye || '/' || Sinif_Sigorta_Kolu FROM Siniflar "
                                   "WHERE Sinif_Kodu = '12C'")),
              QStringLiteral("L4/7"));

    // An update leaves the new-row columns alone; a class the year has stays as it is.
    ogrenciDb().execute(QStringLiteral("UPDATE OgrenciBilgisi SET check_ktr = '0'"));
    // The year already has 10A with level L2. Offering L4 for it shows that an existing class is
    // not overwritten; the insurance code is left open here.
    o.sinif = EksikSinif{QStringLiteral("10A"), QStringLiteral("L4"), std::nullopt};
    // The same number 12 is now found, so this is an update, and check_ktr must keep the 0 set by
    // hand.
    EXPECT_EQ(yazici.yaz(o).durum, OgrenciYazimDurumu::Guncellendi);
    EXPECT_EQ(deger(QStringLiteral("SELECT check_ktr FROM OgrenciBilgisi")), QStringLiteral("0"));
    EXPECT_EQ(deger(QStringLiteral("SELECT Sinif_Seviye FROM Siniflar WHERE Sinif_Kodu = '10A'")),
              QStringLiteral("L2"));

    // The class is refused after the student row: nothing of that student stays, and inside the
    // caller's transaction the students written before him do.
    ogrenciDb().execute(QStringLiteral("CREATE TRIGGER sinif_reddi BEFORE INSERT ON Siniflar "
                                       "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    {
        // The caller's transaction is open around both students. The writer therefore has to undo
        // a failed student on its own, without ending the outer transaction.
        db::Transaction islem(ogrenciDb());
        YazilacakOgrenci ilk =
            kisi(QStringLiteral("20"), QStringLiteral("Ece"), QStringLiteral("Su"));
        // This student has no missing class, so the trigger on Siniflar does not touch him and he
        // is written normally.
        EXPECT_EQ(yazici.yaz(ilk).durum, OgrenciYazimDurumu::Eklendi);
        YazilacakOgrenci ikinci =
            kisi(QStringLiteral("21"), QStringLiteral("Can"), QStringLiteral("Er"));
        ikinci.sinif = EksikSinif{QStringLiteral("9B"), QStringLiteral("L1"), 37};
        // The trigger aborts the class insert, and the error must reach the caller instead of
        // being turned into a status.
        EXPECT_THROW(yazici.yaz(ikinci), db::Error);
        // The commit comes after the caught error and must still work. It keeps student 20; if the
        // writer had rolled back the whole transaction, he would be missing from the list below.
        islem.commit();
    }
    // Student 21 is absent although his own row was acceptable: row and class stand or fall
    // together.
    EXPECT_EQ(ogrenciler(), (QStringList{QStringLiteral("        12|Ahmet|Veli|"),
                                         QStringLiteral("        20|Ece|Su|")}));
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Siniflar WHERE Sinif_Kodu = '9B'")), 0);

    // The codes 7 and 37 are the ones handed over with L4 and L1 above; L3 with the flag set gives
    // 19.
    EXPECT_EQ(YeniSinifSigortaKolu(QStringLiteral("L4"), true), 7);
    EXPECT_EQ(YeniSinifSigortaKolu(QStringLiteral("L3"), true), 19);
    EXPECT_EQ(YeniSinifSigortaKolu(QStringLiteral("L1"), false), 37);
}

// A name pasted from a web page or a PDF, or read from another system's file, holds its Turkish
// letters as a letter and a combining mark: the writer stores every name composed, under every
// option, and the student so stored is found again by the names as typed or composed; one an
// older version stored as pasted is saved composed; the record window reads him back by either.
TEST_F(OgrenciYaziciTesti, AdlarBirlesikHarflerleYazilirHerIkiBicimdeBulunur)
{
    // The mark U+0327 follows a plain s, so this name has five UTF-16 units where the composed
    // Ayşe has four. The two look alike on screen but compare unequal as strings.
    const QString ayrikAd = QString::fromUtf16(u"Ays\u0327e");
    const QString ayrikSoyad =
        QString::fromUtf16(u"S\u0327I\u0307MS\u0327EK C\u0327O\u0308G\u0306U\u0308S\u0327");
    // Composing has to happen whichever way the student is searched for, so all three search
    // options go through the same steps on an empty table.
    for (const OgrenciBulma bulma :
         {OgrenciBulma::NumaraVeAdlar, OgrenciBulma::Numara, OgrenciBulma::KimlikNo}) {
        SCOPED_TRACE(static_cast<int>(bulma));
        ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
        OgrenciYazici yazici(ogrenciDb(), ayar(bulma));
        YazilacakOgrenci o =
            kisi(QStringLiteral("15"), ayrikAd, ayrikSoyad, QStringLiteral("11111111110"));
        // This name column is not one of the search fields. It shows that composing covers the
        // column values too: the three units O, U+0308 and z are read back as the two of Öz.
        o.sutunlar.emplace_back(QStringLiteral("Ogr_Ilk_Soyadi"), QString::fromUtf16(u"O\u0308z"));
        EXPECT_EQ(yazici.yaz(o).durum, OgrenciYazimDurumu::Eklendi);
        // QString compares unit by unit without normalizing, so a name stored with separate marks
        // would fail here even though it prints the same.
        EXPECT_EQ(ogrenciler(),
                  QStringList{QStringLiteral("        15|Ayşe|ŞİMŞEK ÇÖĞÜŞ|11111111110")});
        EXPECT_EQ(deger(QStringLiteral("SELECT Ogr_Ilk_Soyadi FROM OgrenciBilgisi")),
                  QStringLiteral("Öz"));
        // Saved again from the names as pasted and as composed: the same row.
        EXPECT_EQ(yazici.yaz(o).durum, OgrenciYazimDurumu::Guncellendi);
        // The composed spelling must reach the row first written from the separate marks. The TC
        // number is passed again because the identity search needs it.
        EXPECT_EQ(yazici
                      .yaz(kisi(QStringLiteral("15"), QStringLiteral("Ayşe"),
                                QStringLiteral("ŞİMŞEK ÇÖĞÜŞ"), QStringLiteral("11111111110")))
                      .durum,
                  OgrenciYazimDurumu::Guncellendi);
        // A search that missed would have added a second row, so the count guards the statuses
        // above.
        EXPECT_EQ(ogrenciler().size(), 1);
    }
    // A row an older version stored as pasted, saved from the record window that shows it so:
    // the same row, stored composed, and read back by the names the window still shows.
    ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
    // The row goes in by plain SQL, past the writer, because the writer would compose the names
    // and the old state could not be set up.
    ogrenciDb().execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, "
                                       "Ogr_Soyadi) VALUES ('        16', ?, ?)"),
                        {ayrikAd, ayrikSoyad});
    // The row must be readable before the save; otherwise the check after it would prove nothing.
    // The number is passed as 16 and still finds the padded value.
    ASSERT_TRUE(OgrenciSatiriOku(QStringLiteral("16"), ayrikAd, ayrikSoyad));
    // The search by number and names is used here because it is the one where the spelling of the
    // names decides whether the old row is found.
    OgrenciYazici yazici(ogrenciDb(), ayar(OgrenciBulma::NumaraVeAdlar));
    EXPECT_EQ(yazici.yaz(kisi(QStringLiteral("16"), ayrikAd, ayrikSoyad)).durum,
              OgrenciYazimDurumu::Guncellendi);
    EXPECT_EQ(ogrenciler(), QStringList{QStringLiteral("        16|Ayşe|ŞİMŞEK ÇÖĞÜŞ|")});
    // The window still holds the old spelling after the save, so reading by it must work even
    // though the stored names have changed.
    EXPECT_TRUE(OgrenciSatiriOku(QStringLiteral("16"), ayrikAd, ayrikSoyad));
    EXPECT_TRUE(OgrenciSatiriOku(QStringLiteral("16"), QStringLiteral("Ayşe"),
                                 QStringLiteral("ŞİMŞEK ÇÖĞÜŞ")));
}

// A run by identity number finds, at every student, the row the query would find then: the
// first holding that number, as the run's own writes leave the table (a new student, one
// whose number the run changes, a number written as a number), a failed student changing
// nothing; numbers of anything but digits go through the query's Turkish comparison.
TEST_F(OgrenciYaziciTesti, KimlikleBulunanOgrenciHerAdimdaSorgununBulduguSatirdir)
{
    // Each row serves a later step: one number held once, one held by two students, one stored
    // with a leading blank, and one made of letters and digits.
    ogrenciEkle(ogrenci(QStringLiteral("        15"), QStringLiteral("Işık"),
                        QStringLiteral("İnce"), QStringLiteral("11111111110")));
    ogrenciEkle(ogrenci(QStringLiteral("        16"), QStringLiteral("Ali"), QStringLiteral("Veli"),
                        QStringLiteral("22222222220")));
    ogrenciEkle(ogrenci(QStringLiteral("        17"), QStringLiteral("Can"), QStringLiteral("Er"),
                        QStringLiteral("22222222220")));
    ogrenciEkle(ogrenci(QStringLiteral("        18"), QStringLiteral("Ece"), QStringLiteral("Su"),
                        QStringLiteral(" 3333333333")));
    ogrenciEkle(ogrenci(QStringLiteral("        19"), QStringLiteral("Oya"), QStringLiteral("Ak"),
                        QStringLiteral("ab12")));
    // One writer serves the whole run. Whatever it remembers about identity numbers between
    // students has to follow its own inserts, updates and failures, which a new writer for each
    // step would not test.
    OgrenciYazici yazici(ogrenciDb(), ayar(OgrenciBulma::KimlikNo));
    // Each step uses the next number from 50 on, so a match comes from the identity number and not
    // from the student number.
    int numara = 50;
    // Performs one write and checks it against what the database itself would have found just
    // before. The expected row is computed, not listed, so steps can be added without working out
    // row ids, but their order matters because each one changes the table.
    const auto adim = [&](const char* ne, const QString& tc, const QVariant& yeniKimlik = {}) {
        SCOPED_TRACE(ne);
        // The query must run before the write, since the write can change which row holds the
        // number. min(rowid) gives the first holder, or NULL when there is none, and NULL means an
        // insert is expected.
        const QVariant beklenen = ogrenciDb().scalar(
            QStringLiteral("SELECT min(rowid) FROM OgrenciBilgisi WHERE Ogr_Mernis = ?"),
            {tc.trimmed()});
        YazilacakOgrenci o =
            kisi(QString::number(numara++), QStringLiteral("Yeni"), QStringLiteral("Öğrenci"), tc);
        // The upper-case column name comes after the one from kisi and replaces it. The student is
        // thus searched by tc but stored with yeniKimlik.
        if (yeniKimlik.isValid())
            o.sutunlar.emplace_back(QStringLiteral("OGR_MERNIS"), yeniKimlik);
        const OgrenciYazimSonucu s = yazici.yaz(o);
        if (beklenen.isNull()) {
            EXPECT_EQ(s.durum, OgrenciYazimDurumu::Eklendi);
        } else {
            EXPECT_EQ(s.durum, OgrenciYazimDurumu::Guncellendi);
            EXPECT_EQ(s.satir, beklenen.toLongLong());
        }
    };
    adim("the first of two", QStringLiteral("22222222220"));
    // The stored value has a leading blank and the searched one does not, so the two differ and a
    // new student is added.
    adim("a number with a blank stored is another number", QStringLiteral("3333333333"));
    adim("a new one", QStringLiteral("44444444440"));
    adim("found again", QStringLiteral("44444444440"));
    // The student with 11111111110 gets 55555555550. The next two steps check both sides: the old
    // number adds a new student, the new number finds this one.
    adim("his number changed", QStringLiteral("11111111110"), QStringLiteral("55555555550"));
    adim("the old number is free", QStringLiteral("11111111110"));
    adim("the new number finds him", QStringLiteral("55555555550"));
    // Nobody holds 66666666660, so a row is inserted, but its identity column is written from an
    // integer. The next step has to find that row by the text 77777777770.
    adim("a number written as a number", QStringLiteral("66666666660"),
         QVariant(qlonglong(77777777770)));
    adim("found by its text", QStringLiteral("77777777770"));
    // The number is passed separately as a column without blanks, because kisi would otherwise
    // store it with the blanks and the later state would differ.
    adim("blanks around the number", QStringLiteral(" 77777777770 "),
         QStringLiteral("77777777770"));
    // ab12 is stored in small letters. The expected row again comes from the query, so the writer
    // has to agree with the column's own comparison.
    adim("letters: Turkish comparison", QStringLiteral("AB12"));
    // The first of the two holders moves away to 88888888880, so the next search for 22222222220
    // must land on the second holder rather than on the old row or a new one.
    adim("the second of two moves to the first", QStringLiteral("22222222220"),
         QStringLiteral("88888888880"));
    adim("the one left", QStringLiteral("22222222220"));

    // The trigger stops updates and leaves inserts alone, so the failing student has to be one who
    // is already stored.
    ogrenciDb().execute(
        QStringLiteral("CREATE TRIGGER ogrenci_reddi BEFORE UPDATE ON OgrenciBilgisi "
                       "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    YazilacakOgrenci basarisiz = kisi(QStringLiteral("60"), QStringLiteral("Ret"),
                                      QStringLiteral("Ret"), QStringLiteral("88888888880"));
    // Had this write succeeded, the student would have moved from 88888888880 to 99999999990.
    // After the failure the writer must know him under the first number and nobody under the
    // second.
    basarisiz.sutunlar.emplace_back(QStringLiteral("Ogr_Mernis"), QStringLiteral("99999999990"));
    EXPECT_THROW(yazici.yaz(basarisiz), db::Error);
    // The trigger must go before the next step, which is an update itself.
    ogrenciDb().execute(QStringLiteral("DROP TRIGGER ogrenci_reddi"));
    adim("a failed write changed nothing", QStringLiteral("88888888880"));
    // No row holds this number, so the student is added as new; a writer that had noted the failed
    // change would try to update instead.
    adim("nor gave the number", QStringLiteral("99999999990"));
}

// Checks which photo the writer picks, the separate copy step, and the identity numbers for which
// no photo name is formed. The writer reports a source and a target; FotografiKopyala then does
// the copying.
TEST_F(OgrenciYaziciTesti, FotografIlkVarOlanAdaydanYalnizOnBirHaneliKimlikIcin)
{
    const QString asama = m_tmp.file(QStringLiteral("asama"));
    const QString hedef = m_tmp.file(QStringLiteral("Resimler"));
    // Just the source folder is created here. The target folder has to come into being by the time
    // the photo is copied.
    QDir().mkpath(asama);
    // ASSERT_TRUE needs a function returning void and leaves just this lambda, so after a failed
    // open the test itself runs on.
    const auto yazDosya = [](const QString& yol, const QByteArray& icerik) {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    };
    // The two files differ in content, so the bytes in the target tell which one was copied.
    yazDosya(asama + QStringLiteral("/a.jpg"), "jpg");
    yazDosya(asama + QStringLiteral("/b.bmp"), "bmp");
    OgrenciYazimAyari a = ayar(OgrenciBulma::KimlikNo);
    a.fotografKlasoru = hedef;
    OgrenciYazici yazici(ogrenciDb(), a);

    YazilacakOgrenci o = kisi(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("Veli"),
                              QStringLiteral("11111111110"));
    EXPECT_EQ(yazici.yaz(o).fotografDurumu, FotografDurumu::Yok); // none offered

    // The first candidate does not exist, the second and third do. The order decides, so b.bmp is
    // taken and a.jpg is not, although its ending matches the target.
    o.fotograflar = {{asama + QStringLiteral("/yok.bmp"), QStringLiteral(".jpg")},
                     {asama + QStringLiteral("/b.bmp"), QStringLiteral(".jpg")},
                     {asama + QStringLiteral("/a.jpg"), QStringLiteral(".jpg")}};
    const OgrenciYazimSonucu s = yazici.yaz(o);
    // The checks below need a usable photo result, so the test stops here if there is none.
    ASSERT_EQ(s.fotografDurumu, FotografDurumu::Hazir);
    EXPECT_EQ(s.fotograf.kaynak, asama + QStringLiteral("/b.bmp"));
    int kopyalanan = 0;
    EXPECT_TRUE(FotografiKopyala(s.fotograf, kopyalanan));
    EXPECT_EQ(kopyalanan, 1);
    const auto oku = [](const QString& yol) {
        QFile f(yol);
        // A file that cannot be opened reads as empty, which fails the comparison with the
        // expected bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The target is named after the identity number with the ending given beside the candidate,
    // .jpg here. The content is copied unchanged, so the bytes are still those of b.bmp.
    EXPECT_EQ(oku(hedef + QStringLiteral("/11111111110.jpg")), QByteArray("bmp"));
    // A photo the student has, whatever the letter case of its name, is never replaced.
    QFile::remove(hedef + QStringLiteral("/11111111110.jpg"));
    yazDosya(hedef + QStringLiteral("/11111111110.JPG"), "eski");
    // Finding a photo already there counts as success, but nothing is copied, so the counter stays
    // at 1.
    EXPECT_TRUE(FotografiKopyala(yazici.yaz(o).fotograf, kopyalanan));
    EXPECT_EQ(kopyalanan, 1);
    // On a file system that tells letter case apart, a second file ending in .jpg could appear
    // beside this one; the exact list rules that out.
    EXPECT_EQ(QDir(hedef).entryList(QDir::Files), QStringList{QStringLiteral("11111111110.JPG")});
    EXPECT_EQ(oku(hedef + QStringLiteral("/11111111110.JPG")), QByteArray("eski"));

    // The three values fail in different ways: path characters, ten digits instead of eleven, and
    // eleven characters of which the last is a letter. The student is written each time; just the
    // photo is left out, with an empty target.
    for (const char* tc : {"../x", "1111111111", "1111111111a"}) {
        SCOPED_TRACE(tc);
        // The last two characters serve as the student number and give /x, 11 and 1a, so the three
        // students differ in number as well.
        YazilacakOgrenci baska = kisi(QString::fromLatin1(tc).right(2), QStringLiteral("Ece"),
                                      QStringLiteral("Su"), QString::fromLatin1(tc));
        // The candidates are the ones that worked before, so the identity number alone accounts
        // for the different outcome.
        baska.fotograflar = o.fotograflar;
        const OgrenciYazimSonucu r = yazici.yaz(baska);
        EXPECT_TRUE(r.yazildi());
        EXPECT_EQ(r.fotografDurumu, FotografDurumu::AdGecersiz);
        EXPECT_TRUE(r.fotograf.hedef.isEmpty());
    }
    // Offering only files that do not exist ends like offering none: the student is saved and the
    // status is Yok, not an error.
    o.fotograflar = {{asama + QStringLiteral("/yok.jpg"), QStringLiteral(".jpg")}};
    EXPECT_EQ(yazici.yaz(o).fotografDurumu, FotografDurumu::Yok);
}

} // namespace
} // namespace nuvri::test::ogrenci
