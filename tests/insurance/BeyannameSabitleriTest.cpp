// The e-declaration constants record loaded from the institution database.
#include "core/startup/AcikVeritabanlari.h"
#include "insurance/BeyannameSabitleri.h"
#include "tests/insurance/SigortaTestOrtami.h"

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Fixture that fills the two tables behind the declaration record. A test writes rows, calls
// BeyannameSabitleriniOku() and looks at gBeyanname(), a global record that lives on between
// reads, so what an earlier read left in it matters.
class BeyannameSabitleriTest : public SigortaTestOrtami {
protected:
    // Leaves exactly one constants row. The blanks around ' 01 ' and after 'C:/EBYN ' are there to
    // be trimmed on reading. The values are bound in the order of the SQL columns, so kod comes
    // second although it is the last parameter.
    void sabitYaz(const QVariant& donemTipi, const QVariant& sonrakiAy, const QVariant& kim,
                  const QVariant& kod)
    {
        kurumDb().execute(QStringLiteral("DELETE FROM BEYANNAME_SABIT"));
        kurumDb().execute(
            QStringLiteral("INSERT INTO BEYANNAME_SABIT (VERGI_DAIRESI_KODU, DONEM_TIPI, BEYANNAME_KODU, "
                           "SUBE_NO, SGK_SICIL_NO, SONRAKI_AY_BEYAN_VAR, VERGI_SORUMLUSU_KIM, "
                           "TAHAKKUK_NEDENI, DATA_YOLU, EBYN_VERSIYON_NO, NACE_FAALIYET_KODU) "
                           "VALUES ('034256', ?, ?, ' 01 ', '2855101010123450603412345', ?, ?, 'A', "
                           "'C:/EBYN ', '6', '841211')"),
            {donemTipi, kod, sonrakiAy, kim});
    }

    // Adds one party of the given kind without removing others. The kind is the last digit of the
    // identity number, so kind 0 gets 11111111110 and a test can tell which row a slot was filled
    // from.
    void mukellefYaz(int tur, const QString& adi)
    {
        kurumDb().execute(
            QStringLiteral("INSERT INTO BEYANNAME_MUKELLEF (TURU, TC_KIMLIK_NO, VERGI_SICIL_NO, "
                           "TICARET_SICIL_NO, ADI, SOYADI, EPOSTA_ADRESI, TELEFON_ALAN_KODU, TELEFON_NO) "
                           "VALUES (?, ?, '1234567890', '', ?, 'ÖZTÜRK ', 'a@b.tr', '312', '1234567')"),
            {tur, QStringLiteral("1111111111%1").arg(tur), adi});
    }
};

} // namespace

TEST_F(BeyannameSabitleriTest, ReadsTheConstantsAndDerivedTexts)
{
    // The first four members go into the table, the others are what the record must show.
    struct Vaka {
        QVariant donemTipi, sonrakiAy, kim, kod;
        const char* donemYazisi;
        int sonraki;
        const char* sorumluYazisi;
        const char* beyannameKodu;
    };
    // Period type 0 reads as monthly, 1 and 3 as three-monthly. The next-month flag stays 1 when
    // set and becomes 2 for both 0 and NULL. An empty or NULL declaration code falls back to
    // MUHSGK.
    const Vaka tablo[] = {
        {0, 1, 0, QStringLiteral("MUHSGK2"), "aylik", 1, "kendisi", "MUHSGK2"},
        {1, 0, 1, QString(), "3 aylik", 2, "diger", "MUHSGK"},
        {3, QVariant(), 1, QVariant(), "3 aylik", 2, "diger", "MUHSGK"},
    };
    for (const Vaka& v : tablo) {
        SCOPED_TRACE(v.donemYazisi);
        sabitYaz(v.donemTipi, v.sonrakiAy, v.kim, v.kod);
        BeyannameSabitleriniOku();
        const BeyannameBilgisi& b = gBeyanname();
        EXPECT_EQ(b.VergiDairesiKodu, QStringLiteral("034256"));
        EXPECT_EQ(b.SgkSicilNo, QStringLiteral("2855101010123450603412345"));
        EXPECT_EQ(b.SubeNo, QStringLiteral("01"));
        EXPECT_EQ(b.DataYolu, QStringLiteral("C:/EBYN"));
        EXPECT_EQ(b.TahakkukNedeni, QStringLiteral("A"));
        EXPECT_EQ(b.EbynVersiyonNo, QStringLiteral("6"));
        EXPECT_EQ(b.NaceFaaliyetKodu, QStringLiteral("841211"));
        EXPECT_EQ(b.DonemTipiYazisi, QString::fromLatin1(v.donemYazisi));
        EXPECT_EQ(b.SonrakiAyBeyanVar, v.sonraki);
        EXPECT_EQ(b.VergiSorumlusuYazisi, QString::fromLatin1(v.sorumluYazisi));
        EXPECT_EQ(b.BeyannameKodu, QString::fromLatin1(v.beyannameKodu));
    }
}

// The three slots of Mukellefler are filled by kind; three reads on the same global record show
// the choice for slot 1 and the clearing of slot 2.
TEST_F(BeyannameSabitleriTest, PartiesByKindAndTheSelfDeclaringResponsibleParty)
{
    mukellefYaz(0, QStringLiteral("SORUMLU"));
    mukellefYaz(1, QStringLiteral("BEYANNAMEDEKİ"));
    mukellefYaz(2, QStringLiteral("DÜZENLEYEN"));

    // The third argument 0 means the responsible party declares for itself, so slot 1 must repeat
    // the party of kind 0 although a row of kind 1 exists.
    sabitYaz(0, 1, 0, QString());
    // A leftover amount from an earlier month's work; the read has to set it back to zero.
    gBeyanname().BelgeToplamlari[1].BrutUcret = 99;
    BeyannameSabitleriniOku();
    // A reference to the global record, so the checks after the later reads see the new contents
    // without fetching it again.
    const BeyannameBilgisi& b = gBeyanname();
    EXPECT_EQ(b.Mukellefler[0].Adi, QStringLiteral("SORUMLU"));
    EXPECT_EQ(b.Mukellefler[1].Adi, QStringLiteral("SORUMLU"));
    // The final 0 shows that the whole party was taken from kind 0, not just its name.
    EXPECT_EQ(b.Mukellefler[1].TcKimlikNo, QStringLiteral("11111111110"));
    EXPECT_EQ(b.Mukellefler[2].Adi, QStringLiteral("DÜZENLEYEN"));
    EXPECT_EQ(b.Mukellefler[2].Soyadi, QStringLiteral("ÖZTÜRK"));
    EXPECT_EQ(b.Mukellefler[2].TelefonNo, QStringLiteral("1234567"));
    EXPECT_DOUBLE_EQ(b.BelgeToplamlari[1].BrutUcret, 0.0);

    // With 1 the declaring party is someone else, and slot 1 now takes the row of kind 1.
    sabitYaz(0, 1, 1, QString());
    BeyannameSabitleriniOku();
    EXPECT_EQ(b.Mukellefler[1].Adi, QStringLiteral("BEYANNAMEDEKİ"));
    EXPECT_EQ(b.Mukellefler[1].EpostaAdresi, QStringLiteral("a@b.tr"));

    // With its row gone, slot 2 has to come out empty and not keep the party of the read before.
    kurumDb().execute(QStringLiteral("DELETE FROM BEYANNAME_MUKELLEF WHERE TURU = 2"));
    BeyannameSabitleriniOku();
    EXPECT_TRUE(b.Mukellefler[2].Adi.isEmpty());
    EXPECT_TRUE(b.Mukellefler[2].TcKimlikNo.isEmpty());
}

// An empty constants table is no error: what an earlier read found stays in the record.
TEST_F(BeyannameSabitleriTest, EmptyTableKeepsTheEarlierConstants)
{
    sabitYaz(1, 1, 1, QStringLiteral("KOD"));
    BeyannameSabitleriniOku();
    kurumDb().execute(QStringLiteral("DELETE FROM BEYANNAME_SABIT"));
    BeyannameSabitleriniOku();
    EXPECT_EQ(gBeyanname().VergiDairesiKodu, QStringLiteral("034256"));
    EXPECT_EQ(gBeyanname().BeyannameKodu, QStringLiteral("KOD"));

    // Starting from a fresh record, the same read leaves the tax office code empty while the
    // declaration code is still MUHSGK.
    gBeyanname() = BeyannameBilgisi{};
    BeyannameSabitleriniOku();
    EXPECT_TRUE(gBeyanname().VergiDairesiKodu.isEmpty());
    EXPECT_EQ(gBeyanname().BeyannameKodu, QStringLiteral("MUHSGK"));
}
