// Giving coordinator teachers workplaces and students: the link row, the removal in one
// transaction, the student lists and the folding of the workplace search.
#include "coordination/assignments/IsletmeAtama.h"
#include "core/lib/TextHelpers.h"
#include "tests/coordination/GorevTestOrtami.h"

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// Calls the assignment functions directly on the database, without a window, so returned counts,
// exceptions and stored values can be checked on their own.
class IsletmeAtamaTest : public GorevTesti {
protected:
    static void isletme(const QString& ad)
    {
        db().execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi) VALUES (?)"), {ad});
    }
    // Dumps the fields that assigning and releasing touch. NULL is marked apart from empty text,
    // so a rollback that left '' where NULL had been would be noticed.
    static QStringList ogrenciDokumu()
    {
        QStringList satirlar;
        for (const QVariantList& s :
             db().rows(QStringLiteral("SELECT Ogr_Numarasi, Ogr_Koordinator_Ogretmen, Ogr_Ogretmen_Adi, "
                                      "Ogr_Ogretmen_Soyadi, Ogr_calistigi_isyerinin_adi FROM OgrenciBilgisi "
                                      "ORDER BY rowid"))) {
            QStringList a;
            for (const QVariant& v : s)
                a << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            satirlar << a.join(u'|');
        }
        return satirlar;
    }
};

TEST_F(IsletmeAtamaTest, WorkplacesAreSplitByTheTeachersDutyRowsWithTheirStudentCounts)
{
    // The last name consists of blanks and must not appear in the result.
    for (const char* ad : {"Delta", "Alfa", "Çelik", "Beta", "  "})
        isletme(QString::fromUtf8(ad));
    ogrenci(QStringLiteral("      0012"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"));
    // Differs from "Alfa" in case and by a trailing blank, and must still be counted there, which
    // makes two students.
    ogrenci(QStringLiteral("      0013"), QString(), QStringLiteral("alfa "));
    ogrenci(QStringLiteral("      0014"), QString(), QStringLiteral("Beta"));
    // A dated visit with blanks around the names and a link row both give the teacher a workplace.
    ziyaret(QStringLiteral("Ayşe "), QStringLiteral(" Kaya"), QStringLiteral("Beta "), QStringLiteral("03.03.2025"));
    haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Çelik"));
    haftalik(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Delta"));

    const std::vector<AtamaIsletmesi> liste = AtamaIsletmeleri(db(), QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
    QStringList satirlar;
    // Packs name, student count and ownership into one text, so that a single comparison also
    // checks the order. "Beta:1:1" means one student and a workplace of this teacher.
    for (const AtamaIsletmesi& i : liste)
        satirlar << QStringLiteral("%1:%2:%3").arg(i.ad).arg(i.ogrenciSayisi).arg(i.ogretmeninki ? 1 : 0);
    // Turkish order (Ç after C), the blank name left out, "alfa " counted with Alfa.
    EXPECT_EQ(satirlar, (QStringList{QStringLiteral("Alfa:2:0"), QStringLiteral("Beta:1:1"),
                                     QStringLiteral("Çelik:0:1"), QStringLiteral("Delta:0:0")}));
}

TEST_F(IsletmeAtamaTest, AGivenWorkplaceIsOneLinkRowWithSevenZeroMasks)
{
    // No isletme_Bilgisi row is created for Alfa, which the last check of this test relies on.
    IsletmeBaglantisiEkle(db(), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"));
    ASSERT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi")), 1);
    // The column order matters to the checks below: 0 to 2 are the names, 3 to 9 the seven masks,
    // and 10 to 13 the weekday and visit fields that a link row leaves blank.
    const QVariantList s =
        db().rows(QStringLiteral("SELECT KG_Adi, KG_Soyadi, KG_Isletme_Adi, KG_Program_Saati1, KG_Program_Saati2, "
                                 "KG_Program_Saati3, KG_Program_Saati4, KG_Program_Saati5, KG_Program_Saati6, "
                                 "KG_Program_Saati7, KG_Pazartesi, KG_Pazar, KG_Gittigi_Tarih, KG_Gittigi_Saat "
                                 "FROM Koord_GorevGiris_Cizelgesi"))
            .front();
    EXPECT_EQ(s.mid(0, 3), (QVariantList{QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa")}));
    for (int i = 3; i < 10; ++i)
        EXPECT_EQ(s.at(i).toString(), QStringLiteral("000000000000000")) << i;
    for (int i = 10; i < 14; ++i)
        EXPECT_TRUE(NullTrim(s.at(i)).isEmpty()) << i;
    // The list is drawn from the workplace table, so a link to a name that is not there yields no
    // entry.
    EXPECT_TRUE(AtamaIsletmeleri(db(), QStringLiteral("Ayşe"), QStringLiteral("Kaya")).empty());  // no K_Adi row
}

TEST_F(IsletmeAtamaTest, TakingAWorkplaceAwayReleasesTheTeachersStudentsThereAndDeletesEveryRowOfThePair)
{
    ogrenci(QStringLiteral("      0012"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"));
    // The blanks around the coordinator's name must not keep this student from being counted and
    // released.
    ogrenci(QStringLiteral("      0013"), QStringLiteral(" Ayşe Kaya "), QStringLiteral("Alfa"));
    // The next rows each differ from the pair in one part: Cem at Alfa has another teacher, and
    // number 0015 at Beta another workplace. Both must come through unchanged.
    ogrenci(QStringLiteral("      0014"), QStringLiteral("Cem Ak"), QStringLiteral("Alfa"));
    ogrenci(QStringLiteral("      0015"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Beta"));
    haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"));
    ziyaret(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("03.03.2025"));
    ziyaret(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("10.03.2025"));
    ziyaret(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta"), QStringLiteral("10.03.2025"));
    ziyaret(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Alfa"), QStringLiteral("10.03.2025"));

    EXPECT_EQ(IsletmedekiOgrenciSayisi(db(), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa")), 2);
    // The result is the number of students released, 2, and not the number of deleted duty rows,
    // which is 3.
    EXPECT_EQ(IsletmeBaglantisiniKaldir(db(), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa")), 2);

    // Looks a student up by the stored number, so the leading blanks have to be included. front()
    // relies on the number being there.
    const auto ogrenciSatiri = [](const QString& no) {
        return db().rows(QStringLiteral("SELECT Ogr_Koordinator_Ogretmen, Ogr_calistigi_isyerinin_adi FROM "
                                        "OgrenciBilgisi WHERE Ogr_Numarasi = ?"),
                         {no})
            .front();
    };
    // A released student keeps the workplace; only the coordinator is emptied.
    EXPECT_EQ(ogrenciSatiri(QStringLiteral("      0012")), (QVariantList{QString(), QStringLiteral("Alfa")}));
    EXPECT_EQ(ogrenciSatiri(QStringLiteral("      0013")), (QVariantList{QString(), QStringLiteral("Alfa")}));
    EXPECT_EQ(ogrenciSatiri(QStringLiteral("      0014")), (QVariantList{QStringLiteral("Cem Ak"), QStringLiteral("Alfa")}));
    EXPECT_EQ(ogrenciSatiri(QStringLiteral("      0015")),
              (QVariantList{QStringLiteral("Ayşe Kaya"), QStringLiteral("Beta")}));
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi WHERE KG_Adi = 'Ayşe' "
                                 "AND KG_Isletme_Adi = 'Alfa'")),
              0);
    // Of the five duty rows the three for Ayşe and Alfa are gone. Her visit to Beta and Cem's
    // visit to Alfa remain.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi")), 2);
}

TEST_F(IsletmeAtamaTest, AFailedRemovalLeavesStudentsAndDutyRowsAsTheyWere)
{
    ogrenci(QStringLiteral("      0012"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"));
    haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"));
    ziyaret(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("03.03.2025"));
    // The students are released first; the delete of the duty rows then fails.
    db().execute(QStringLiteral("CREATE TRIGGER test_silme_engeli BEFORE DELETE ON Koord_GorevGiris_Cizelgesi "
                                "BEGIN SELECT RAISE(ABORT, 'silme engellendi'); END"));
    // Both snapshots are taken after the rows and the trigger are in place, so the call below is
    // the only thing that can make a difference.
    const QStringList ogrencilerOnce = ogrenciDokumu();
    const QStringList gorevlerOnce = dokum();

    EXPECT_THROW(IsletmeBaglantisiniKaldir(db(), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa")),
                 db::Error);
    // The release had already run when the delete failed, so an unchanged dump shows that it was
    // rolled back together with the duty rows.
    EXPECT_EQ(ogrenciDokumu(), ogrencilerOnce);
    EXPECT_EQ(dokum(), gorevlerOnce);
    // The failed call must also have closed its transaction; otherwise later statements would run
    // inside it.
    EXPECT_EQ(db().transactionDepth(), 0);
}

TEST_F(IsletmeAtamaTest, StudentListsFlagTheTeachersOwnAndTakeInStudentsWithoutAWorkplaceOnRequest)
{
    ogrenci(QStringLiteral("      0012"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"), QStringLiteral("Can"));
    ogrenci(QStringLiteral("      0013"), QStringLiteral("Cem Ak"), QStringLiteral("Alfa"), QStringLiteral("Ece"));
    ogrenci(QStringLiteral("      0014"), QString(), QString(), QStringLiteral("Ali"));
    ogrenci(QStringLiteral("      0015"), QString(), QStringLiteral("Beta"), QStringLiteral("Bora"));

    // Marks the teacher's own students with an asterisk, so one list comparison checks names,
    // order and flag together.
    const auto adlar = [](const std::vector<AtamaOgrencisi>& l) {
        QStringList a;
        for (const AtamaOgrencisi& o : l)
            a << o.metin + (o.ogretmeninki ? QStringLiteral("*") : QString());
        return a;
    };
    EXPECT_EQ(adlar(AtamaOgrencileri(db(), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"), false)),
              (QStringList{QStringLiteral("Can Demir*"), QStringLiteral("Ece Demir")}));
    // The flag adds Ali, who has no workplace. Bora stays out of both lists because he has one,
    // Beta.
    const std::vector<AtamaOgrencisi> hepsi =
        AtamaOgrencileri(db(), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"), true);
    EXPECT_EQ(adlar(hepsi), (QStringList{QStringLiteral("Ali Demir"), QStringLiteral("Can Demir*"),
                                         QStringLiteral("Ece Demir")}));
    // Stored with six leading blanks and returned without them; this trimmed form is what the
    // assigning and releasing calls below are given.
    EXPECT_EQ(hepsi[0].numara, QStringLiteral("0014"));
    EXPECT_EQ(hepsi[2].koordinator, QStringLiteral("Cem Ak"));
    // Without a workplace the result is empty even with the flag set, although Ali would fit the
    // empty name.
    EXPECT_TRUE(AtamaOgrencileri(db(), QStringLiteral("Ayşe Kaya"), QString(), true).empty());

    // Assigning overwrites coordinator and workplace; the number is matched trimmed.
    EXPECT_EQ(OgrenciyeAta(db(), QStringLiteral("0014"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                           QStringLiteral("Alfa")),
              1);
    EXPECT_EQ(db().rows(QStringLiteral("SELECT Ogr_Koordinator_Ogretmen, Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi, "
                                       "Ogr_calistigi_isyerinin_adi FROM OgrenciBilgisi WHERE Ogr_Adi = 'Ali'"))
                  .front(),
              (QVariantList{QStringLiteral("Ayşe Kaya"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                            QStringLiteral("Alfa")}));
    // The last argument decides about the workplace: false keeps Alfa for Ali, and true in the
    // call for Can below empties it too. The result is the number of students changed.
    EXPECT_EQ(OgrenciyiBirak(db(), QStringLiteral("0014"), false), 1);
    EXPECT_EQ(metin(QStringLiteral("SELECT Ogr_calistigi_isyerinin_adi FROM OgrenciBilgisi WHERE Ogr_Adi = 'Ali'")),
              QStringLiteral("Alfa"));
    EXPECT_EQ(OgrenciyiBirak(db(), QStringLiteral("0012"), true), 1);
    EXPECT_EQ(db().rows(QStringLiteral("SELECT Ogr_Koordinator_Ogretmen, Ogr_Ogretmen_Adi, "
                                       "Ogr_calistigi_isyerinin_adi FROM OgrenciBilgisi WHERE Ogr_Adi = 'Can'"))
                  .front(),
              (QVariantList{QString(), QString(), QString()}));
}

// Needs no database, so it runs without the fixture.
TEST(HarfSadelestir, FoldsTurkishLettersAndCase)
{
    const std::pair<const char*, const char*> durumlar[] = {
        {"ÇİFTÇİ", "ciftci"},       {"ciftci", "ciftci"},   {"CIFTCI", "ciftci"},
        {"ŞAHİN GIDA", "sahin gida"}, {"Öğüt Işık", "ogut isik"}, {"", ""},
    };
    for (const auto& [girdi, beklenen] : durumlar) {
        SCOPED_TRACE(girdi);
        EXPECT_EQ(harf_sadelestir(QString::fromUtf8(girdi)), QString::fromUtf8(beklenen));
    }
    // The workplace name comes first and the search text second, and both are folded: "çift"
    // becomes "cift", which is found in "ciftci tarim". An empty search text matches, so clearing
    // the box shows the workplace again.
    EXPECT_TRUE(IsletmeAramaUyar(QStringLiteral("ÇİFTÇİ TARIM"), QStringLiteral("çift")));
    EXPECT_TRUE(IsletmeAramaUyar(QStringLiteral("sahin gida"), QStringLiteral("ŞAHİN")));
    EXPECT_TRUE(IsletmeAramaUyar(QStringLiteral("Alfa"), QString()));
    EXPECT_FALSE(IsletmeAramaUyar(QStringLiteral("Alfa"), QStringLiteral("beta")));
}

}  // namespace
}  // namespace nuvri::test
