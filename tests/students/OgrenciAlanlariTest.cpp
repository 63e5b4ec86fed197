// The record's field rules: typed dates, stored dates, student numbers.
#include "students/records/OgrenciAlanlari.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <gtest/gtest.h>

namespace nuvri {
namespace {

TEST(OgrenciAlanlari, KisaTarihlerTamamlanir)
{
    const struct {
        const char* yazilan;
        const char* sonuc;
    } durumlar[] = {
        {"01092023", "01.09.2023"},  // eight digits: ddmmyyyy
        {"010923", "01.09.2023"},    // a two-digit year is a full date, not "dd.mm.yy"
        {"150699", "15.06.1999"},
        {"01.09.23", "01.09.2023"},  // typed with its points: read as it stands, not emptied
        {"1.9.2023", "01.09.2023"},
        {"3102", ""},                // no date: the box is emptied
        {"31022023", ""},
        {"", ""},                    // an empty box stays
        {"31.02.2023", "31.02.2023"},  // ten characters stay as typed
        {"  ", "  "},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        EXPECT_EQ(OgrenciTarihTamamla(QString::fromUtf8(d.yazilan)), QString::fromUtf8(d.sonuc));
    }
    // A checked box keeps what reads as no date, for its check to refuse.
    for (const char* hatali : {"3102", "31022023", "29022027", "ab"}) {
        SCOPED_TRACE(hatali);
        EXPECT_EQ(OgrenciTarihTamamla(QString::fromLatin1(hatali), TarihAilesi::TamamlamaDenetim),
                  QString::fromLatin1(hatali));
    }
    EXPECT_EQ(OgrenciTarihTamamla(QStringLiteral("29022028"), TarihAilesi::TamamlamaDenetim),
              QStringLiteral("29.02.2028"));
}

TEST(OgrenciAlanlari, KaydedilenTarihGercekBirTarihOlmali)
{
    EXPECT_TRUE(OgrenciTarihiGecerliMi(QString()));
    EXPECT_TRUE(OgrenciTarihiGecerliMi(QStringLiteral(" 29.02.2024 ")));
    for (const char* hatali : {"31.02.2023", "29.02.2023", "01.09.23", "01/09/2023", "1.9.2023", "ab.cd.efgh"}) {
        SCOPED_TRACE(hatali);
        EXPECT_FALSE(OgrenciTarihiGecerliMi(QString::fromLatin1(hatali)));
        EXPECT_TRUE(AlanSakla(QString::fromLatin1(hatali), AlanSaklama::Tarih).isEmpty());
    }
    EXPECT_EQ(AlanSakla(QStringLiteral("29.02.2024"), AlanSaklama::Tarih), QStringLiteral("29022024"));
    EXPECT_EQ(AlanGoster(QStringLiteral("29022024"), AlanGosterimi::Tarih), QStringLiteral("29.02.2024"));
    EXPECT_TRUE(AlanGoster(QStringLiteral("290224"), AlanGosterimi::Tarih).isEmpty());
    EXPECT_TRUE(AlanGoster(QVariant(), AlanGosterimi::Kirp).isEmpty());
}

TEST(OgrenciAlanlari, NumaraninSayiDegeriVeAnahtari)
{
    EXPECT_EQ(NumaraDegeri(QStringLiteral("0042")), 42);
    EXPECT_EQ(NumaraDegeri(QStringLiteral("      12")), 12);
    EXPECT_EQ(NumaraDegeri(QStringLiteral("12A")), 12);
    EXPECT_EQ(NumaraDegeri(QStringLiteral("A12")), 0);
    EXPECT_EQ(AnahtarNumara(QStringLiteral("0042")), QStringLiteral("      0042"));
    EXPECT_EQ(AnahtarNumara(QStringLiteral("12345678901")), QStringLiteral("12345678901"));
}

}  // namespace
}  // namespace nuvri
