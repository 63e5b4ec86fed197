// Attendance months an older program keyed by the student number read as a whole number: which
// student a row under such a key belongs to, and the upgrade that moves those rows to the present
// key, nothing merged or deleted.
#include "core/schema/DevamEskiAnahtari.h"
#include "core/schema/YilGuncelle.h"
#include "tests/core/schema/YilGuncelleOrtami.h"

using namespace nuvri;
using namespace nuvri::schema;

namespace {

TEST(DevamEskiAnahtari, OnlyANumberWithLeadingZerosHasAnOlderKeyOfItsOwn)
{
    const struct {
        const char* no;
        const char* eski;
    } durumlar[] = {
        {"0042", "        42"}, {"  0042 ", "        42"}, {"      0042", "        42"}, {"000", "         0"},
        {"42", ""},           {"0", ""},                  {"12A", ""},                  {"0A2", ""},
        {"", ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.no);
        EXPECT_EQ(DevamEskiAnahtari(QString::fromLatin1(d.no)), QString::fromLatin1(d.eski));
    }
}

// Students 0042 (Ali Veli), 42 (Cem Ak), 0007 and 007 (both Ece Su) and 0100 (Can Er), and
// months under the older keys of each case.
class DevamEskiAnahtariTest : public test::YilGuncelleOrtami {
protected:
    void SetUp() override
    {
        YilGuncelleOrtami::SetUp();
        guncelYilVeritabani();
        db::Database vt = db::Database::open(yilYolu());
        vt.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES "
                                  "('0042', 'Ali', 'Veli'), ('42', 'Cem', 'Ak'), ('0007', 'Ece', 'Su'), "
                                  "('007', 'Ece', 'Su'), ('      0100', 'Can', 'Er')"));
        const auto ay = [&](const char* yil, const char* no, const char* adi, const char* soyadi) {
            vt.execute(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_OgrNo, D_Ogr_Adi, "
                                      "D_Ogr_Soyadi, d_isletme_devamsizlik) VALUES (?, '9', ?, ?, ?, 'X')"),
                       {QString::fromLatin1(yil), QString::fromLatin1(no), QString::fromUtf8(adi),
                        QString::fromUtf8(soyadi)});
        };
        ay("2024", "        42", " Ali ", "Veli");    // 0042's: moves
        ay("2023", "        42", "Cem", "Ak");        // 42's own
        ay("2022", "        42", "Zeki", "Öz");       // nobody's
        ay("2024", "         7", "Ece", "Su");        // 0007's or 007's: nobody can say
        ay("2024", "       100", "Can", "Er");        // 0100's, but he has this month already
        ay("2024", "      0100", "Can", "Er");
        // Until the run moves it, the stamp of this program would let the file pass as current.
        vt.execute(QStringLiteral("PRAGMA user_version = 0"));
    }

    QStringList anahtarlar()
    {
        db::Database vt = db::Database::open(yilYolu());
        QStringList s;
        for (const QVariantList& r : vt.rows(QStringLiteral(
                 "SELECT D_Yil, D_OgrNo, D_Ogr_Adi, d_isletme_devamsizlik FROM Ogrenci_Devamsizlik ORDER BY rowid")))
            s << QStringLiteral("%1 [%2] %3 %4").arg(r[0].toString(), r[1].toString(), r[2].toString().trimmed(),
                                                      r[3].toString());
        return s;
    }
};

TEST_F(DevamEskiAnahtariTest, AnOlderRowIsAStudentsOnlyWhenItsNamesAreHisAndNobodyElses)
{
    db::Database vt = db::Database::open(yilYolu());
    const struct {
        const char* yil;
        const char* no;
        bool onun;
    } durumlar[] = {
        {"2024", "0042", true},       {"2024", "      0042", true}, {"2023", "0042", false}, {"2023", "42", false},
        {"2022", "0042", false},      {"2024", "0007", false},      {"2024", "007", false},  {"2024", "0100", false},
        {"2021", "0042", false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.yil) + " " + d.no);
        const std::optional<qint64> satir =
            DevamEskiSatiri(vt, QString::fromLatin1(d.yil), QStringLiteral("9"), QString::fromLatin1(d.no));
        EXPECT_EQ(satir.has_value(), d.onun);
        if (satir)
            EXPECT_EQ(vt.scalar(QStringLiteral("SELECT D_OgrNo FROM Ogrenci_Devamsizlik WHERE rowid = ?"), {*satir})
                          .toString(),
                      QStringLiteral("        42"));
    }
}

TEST_F(DevamEskiAnahtariTest, TheUpgradeMovesOnlyThePlainlyOwnedRowsAndASecondRunNothing)
{
    const QStringList beklenen{
        QStringLiteral("2024 [      0042] Ali X"), QStringLiteral("2023 [        42] Cem X"),
        QStringLiteral("2022 [        42] Zeki X"), QStringLiteral("2024 [         7] Ece X"),
        QStringLiteral("2024 [       100] Can X"), QStringLiteral("2024 [      0100] Can X"),
    };
    for (int calisma = 0; calisma < 2; ++calisma) {
        SCOPED_TRACE(calisma);
        const YilGuncellemeSonucu s = YilVeritabaniGuncelle();
        ASSERT_TRUE(s.tamam()) << s.hatalar.join(u'\n').toStdString();
        EXPECT_EQ(anahtarlar(), beklenen);
    }
}

} // namespace
