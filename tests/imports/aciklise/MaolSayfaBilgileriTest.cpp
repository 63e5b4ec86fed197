// The values of the open-high-school site's student pages as student columns.
#include "imports/aciklise/MaolSayfaBilgileri.h"

#include <gtest/gtest.h>

namespace nuvri::aciklise {
namespace {

TEST(MaolAdresi, KirkKarakterlikSatirlaraBolunur)
{
    const QString kirk = QString(40, u'a');
    struct Durum {
        QString adres, birinci, ikinci;
    };
    const Durum durumlar[] = {
        // Exactly 40: all on the first line.
        {kirk, kirk, QString()},
        // 41 with the blank at 41: cut there.
        {kirk + u' ' + QStringLiteral("Sokak"), kirk, QStringLiteral("Sokak")},
        // 41 characters without a blank: the first 40, nothing on the second line.
        {kirk + u'b', kirk, QString()},
        // The cut falls on the last blank before the 41st character.
        {QStringLiteral("Atatürk Mahallesi Cumhuriyet Caddesi No 12 Daire 4 Konak"),
         QStringLiteral("Atatürk Mahallesi Cumhuriyet Caddesi No"), QStringLiteral("12 Daire 4 Konak")},
        // A second line longer than 40 is cut at its own last blank.
        {QStringLiteral("Birinci ") + QString(31, u'x') + QStringLiteral(" ikinci ") + QString(35, u'y') + QStringLiteral(" son"),
         QStringLiteral("Birinci ") + QString(31, u'x'), QStringLiteral("ikinci")},
        {QStringLiteral("  Kısa adres  "), QStringLiteral("Kısa adres"), QString()},
        {QString(), QString(), QString()},
    };
    for (const Durum& d : durumlar) {
        const MaolAdres a = MaolAdresBol(d.adres);
        EXPECT_EQ(a.birinci, d.birinci) << d.adres.toStdString();
        EXPECT_EQ(a.ikinci, d.ikinci) << d.adres.toStdString();
        EXPECT_LE(a.birinci.size(), 40);
        EXPECT_LE(a.ikinci.size(), 40);
    }
}

TEST(MaolAdresi, EpostaVeSemtElliKarakter)
{
    const QString eposta = QString(48, u'e') + QStringLiteral("@okul.k12.tr");  // 60 characters
    EXPECT_EQ(MaolKes(eposta, 50), eposta.left(50));
    EXPECT_EQ(MaolKes(QStringLiteral(" Bornova "), 50), QStringLiteral("Bornova"));
}

TEST(MaolKimlik, DogumTarihiVeCinsiyet)
{
    EXPECT_EQ(MaolDogumTarihi(QStringLiteral("05.04.2008")), QStringLiteral("05042008"));
    EXPECT_EQ(MaolDogumTarihi(QStringLiteral("5.4.2008")), std::nullopt);
    EXPECT_EQ(MaolDogumTarihi(QString()), std::nullopt);
    EXPECT_EQ(MaolCinsiyet(QStringLiteral("E")), 1);
    EXPECT_EQ(MaolCinsiyet(QStringLiteral("K")), 2);
    EXPECT_EQ(MaolCinsiyet(QStringLiteral("Erkek")), 2);
    EXPECT_EQ(MaolCinsiyet(QString()), std::nullopt);
}

}  // namespace
}  // namespace nuvri::aciklise
