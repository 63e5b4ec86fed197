// The merge of a save with the row stored now: each column of a row checked against the four
// states it can be in (read, shown, this clerk's, stored now).
#include "core/lib/SatirBirlestirme.h"

#include "core/lib/DateHelpers.h"

#include <gtest/gtest.h>

namespace nuvri {
namespace {

enum class Sonuc { Yazilir, Korunur, Cakisir };

struct SutunDurumu {
    const char* ad;
    QVariant okunan;     // stored when the window read it
    QVariant gosterilen; // what the save would have written from the screen then
    QVariant sizin;      // what it writes now
    QVariant simdi;      // stored now
    Sonuc beklenen;
};

TEST(SatirBirlestirme, EachColumnIsWrittenKeptOrRefusedByWhoChangedIt)
{
    const QVariant bos;
    const std::vector<SutunDurumu> durumlar = {
        // nobody changed: written as the window has it (its stored form: trimmed)
        {"a", QStringLiteral(" Ali "), QStringLiteral("Ali"), QStringLiteral("Ali"),
         QStringLiteral(" Ali "), Sonuc::Yazilir},
        // only this clerk changed
        {"b", QStringLiteral("0555"), QStringLiteral("0555"), QStringLiteral("0532"),
         QStringLiteral("0555"), Sonuc::Yazilir},
        // only the other clerk changed: his value stays
        {"c", QStringLiteral("0312"), QStringLiteral("0312"), QStringLiteral("0312"),
         QStringLiteral("0216"), Sonuc::Korunur},
        // both changed, to the same value: no conflict
        {"d", QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("y "),
         Sonuc::Yazilir},
        // both changed, to different values
        {"e", QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"),
         Sonuc::Cakisir},
        // a box the window shows in its own form (Null shown ticked, saved "1"): left alone it
        // is no change of this clerk's, so another clerk's "0" stays
        {"f", bos, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), Sonuc::Korunur},
        // Null and empty text are one value, a Yes/No is 1 or 0, a whole number is one number
        {"g", bos, QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), Sonuc::Yazilir},
        {"h", 1, true, false, 1, Sonuc::Yazilir},
        {"i", 2.0, 2, 3, QStringLiteral("2"), Sonuc::Yazilir},
    };
    KayitliSatir okunan, simdi;
    SutunDegerleri gosterilen, yeni;
    for (const SutunDurumu& d : durumlar) {
        const QString ad = QString::fromLatin1(d.ad);
        okunan.insert(ad.toUpper(), d.okunan); // the table's own letter case
        simdi.insert(ad, d.simdi);
        gosterilen.emplace_back(ad, d.gosterilen);
        yeni.emplace_back(ad.toUpper(), d.sizin);
    }
    // Without "e" the row is written with the others as the table says.
    SutunDegerleri yeniCakismasiz;
    for (const auto& s : yeni)
        if (s.first != u"E")
            yeniCakismasiz.push_back(s);
    const SatirAnligi anlik = SatirAnligiAl(okunan, gosterilen);
    const SatirBirlestirmeSonucu yazilan = SatirBirlestir(anlik, yeniCakismasiz, simdi);
    ASSERT_TRUE(yazilan.yazilir());
    for (const SutunDurumu& d : durumlar) {
        if (d.beklenen == Sonuc::Cakisir)
            continue;
        const QString ad = QString::fromLatin1(d.ad).toUpper();
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(yazilan.yaziliyor(ad), d.beklenen == Sonuc::Yazilir);
        EXPECT_EQ(yazilan.korunanlar.contains(ad), d.beklenen == Sonuc::Korunur);
    }
    QStringList degisenler;
    for (const auto& [ad, deger] : yazilan.degisiklikler)
        degisenler << ad;
    EXPECT_EQ(degisenler, (QStringList{QStringLiteral("B"), QStringLiteral("D"),
                                       QStringLiteral("H"), QStringLiteral("I")}));

    // With "e" nothing is written, and the clerk's other changes are named.
    const SatirBirlestirmeSonucu cakisan = SatirBirlestir(anlik, yeni, simdi);
    EXPECT_EQ(cakisan.durum, SatirBirlestirmeSonucu::Durum::Cakisti);
    EXPECT_TRUE(cakisan.yazilacak.empty());
    ASSERT_EQ(cakisan.cakismalar.size(), 1);
    EXPECT_EQ(cakisan.cakismalar.front().sutun, QStringLiteral("E"));
    EXPECT_EQ(cakisan.cakismalar.front().kayitli.toString(), QStringLiteral("z"));
    EXPECT_EQ(cakisan.cakismalar.front().sizin.toString(), QStringLiteral("y"));
    QStringList digerleri;
    for (const auto& [ad, deger] : cakisan.degisiklikler)
        digerleri << ad;
    EXPECT_EQ(digerleri, (QStringList{QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("H"),
                                      QStringLiteral("I")}));
}

TEST(SatirBirlestirme, WithoutASnapshotAllIsWrittenAndAGoneRowIsNot)
{
    const SutunDegerleri yeni{{QStringLiteral("a"), QStringLiteral("1")}};
    const KayitliSatir simdi{{QStringLiteral("a"), QStringLiteral("2")}};
    // A new record, or one the window never showed: written whole, as before.
    for (const std::optional<KayitliSatir>& s :
         {std::optional<KayitliSatir>(simdi), std::optional<KayitliSatir>()}) {
        const SatirBirlestirmeSonucu r = SatirBirlestir(std::nullopt, yeni, s);
        EXPECT_TRUE(r.yazilir());
        EXPECT_TRUE(r.yaziliyor(QStringLiteral("A")));
    }
    const SatirBirlestirmeSonucu silinmis =
        SatirBirlestir(SatirAnligiAl(simdi, yeni), yeni, std::nullopt);
    EXPECT_EQ(silinmis.durum, SatirBirlestirmeSonucu::Durum::Silinmis);
    EXPECT_TRUE(silinmis.yazilacak.empty());
}

TEST(SatirBirlestirme, TheMessagesNameTheRecordTheFieldsAndBothValues)
{
    const SatirAnligi anlik = SatirAnligiAl({{QStringLiteral("tel"), QStringLiteral("0555")},
                                             {QStringLiteral("ev"), QString()},
                                             {QStringLiteral("tarih"), QStringLiteral("01092024")}},
                                            {});
    const SatirBirlestirmeSonucu r =
        SatirBirlestir(anlik,
                       {{QStringLiteral("tel"), QStringLiteral("0532")},
                        {QStringLiteral("ev"), QStringLiteral("0312")},
                        {QStringLiteral("tarih"), QStringLiteral("02092024")}},
                       KayitliSatir{{QStringLiteral("tel"), QStringLiteral("0544")},
                                    {QStringLiteral("ev"), QString()},
                                    {QStringLiteral("tarih"), QStringLiteral("03092024")}});
    const AlanEtiketleri adlar{[](const QString& s) {
                                   return s == u"tel"  ? QStringLiteral("Cep Telefonu")
                                          : s == u"ev" ? QStringLiteral("Ev Telefonu")
                                                       : QStringLiteral("İşe Giriş Tarihi");
                               },
                               [](const QString& s, const QVariant& v) {
                                   return s == u"tarih" ? Tarih_Noktala(v.toString())
                                                        : v.toString();
                               }};
    const ui::Message m = CakismaMesaji(QStringLiteral("Öğrenci: 42 Ayşe IŞIK"), r, adlar);
    EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
    EXPECT_EQ(m.icon, ui::Icon::Warning);
    EXPECT_EQ(
        m.text,
        QStringLiteral(
            "Kayıt İşlemi Yapılamadı.\n\nÖğrenci: 42 Ayşe IŞIK\n\nBu kaydı siz ekrana getirdikten "
            "sonra başka bir kullanıcı değiştirdi. İkinizin de değiştirdiği alanlar:\n\n"
            "- Cep Telefonu: kayıtlı değer \"0544\", sizin girdiğiniz \"0532\"\n"
            "- İşe Giriş Tarihi: kayıtlı değer \"03.09.2024\", sizin girdiğiniz \"02.09.2024\"\n\n"
            "Kaydedilmeyen diğer değişiklikleriniz:\n\n- Ev Telefonu: \"0312\"\n\n"
            "Hiçbir bilgi kaydedilmedi. Kayıtlı bilgiler ekrana yeniden getirildi; "
            "değişikliklerinizi kontrol edip yeniden kaydediniz."));

    const ui::Message s =
        SilinmisKayitMesaji(QStringLiteral("İşletme: ALFA LTD."), QStringLiteral("adını"));
    EXPECT_TRUE(s.text.contains(
        QStringLiteral("İşletme: ALFA LTD.\n\nBu kaydı siz ekrana getirdikten sonra başka "
                       "bir kullanıcı sildi ya da adını değiştirdi; kayıt geri yazılmadı.")))
        << s.text.toStdString();
}

TEST(SatirBirlestirme, SeveralRowsAreToldUnderTheirNames)
{
    const KayitliSatir okunan{{QStringLiteral("tutar"), 100}, {QStringLiteral("kilit"), false}};
    const SatirAnligi anlik = SatirAnligiAl(okunan, {});
    const AlanEtiketleri adlar{[](const QString& s) {
                                   return s == u"tutar" ? QStringLiteral("Tutar")
                                                        : QStringLiteral("Kilit");
                               },
                               {}};
    const SutunDegerleri yeni{{QStringLiteral("tutar"), 120}, {QStringLiteral("kilit"), false}};

    BirlesmeOzeti yazilan;
    yazilan.ekle(SatirBirlestir(anlik, yeni, okunan), adlar, QStringLiteral("2024/Eylül"));
    yazilan.ekle(SatirBirlestir(anlik, {{QStringLiteral("kilit"), false}}, okunan), adlar,
                 QStringLiteral("2024/Ekim"));
    EXPECT_FALSE(yazilan.cakisti());
    EXPECT_EQ(yazilan.degisiklikler, QStringList{QStringLiteral("2024/Eylül, Tutar: \"120\"")});
    EXPECT_TRUE(YazilmayanSatirlarMesaji(QStringLiteral("Ayarlar"), yazilan).isEmpty());

    // A conflict in one row, and a row gone with this clerk's change in it.
    BirlesmeOzeti ozet = yazilan;
    ozet.ekle(SatirBirlestir(
                  anlik, yeni,
                  KayitliSatir{{QStringLiteral("tutar"), 110}, {QStringLiteral("kilit"), false}}),
              adlar, QStringLiteral("2024/Kasım"));
    ozet.ekle(SatirBirlestir(anlik, yeni, std::nullopt), adlar, QStringLiteral("2025/Ekim"));
    ASSERT_TRUE(ozet.cakisti());
    EXPECT_EQ(ozet.yazilmayanlar, QStringList{QStringLiteral("2025/Ekim, Tutar: \"120\"")});
    const QString metin = CakismaMesaji(QStringLiteral("Ayarlar"), ozet).text;
    for (const QString& parca :
         {QStringLiteral("\n- 2024/Kasım, Tutar: kayıtlı değer \"110\", sizin girdiğiniz "
                         "\"120\"\n\nKaydedilmeyen diğer değişiklikleriniz:\n\n- 2024/Eylül, "
                         "Tutar: \"120\"\n- 2025/Ekim, Tutar: \"120\"\n\nHiçbir bilgi"),
          QStringLiteral("Ayarlar")})
        EXPECT_TRUE(metin.contains(parca)) << metin.toStdString();
    EXPECT_TRUE(YazilmayanSatirlarMesaji(QStringLiteral("Ayarlar"), ozet)
                    .text.contains(QStringLiteral("- 2025/Ekim, Tutar: \"120\"")));
}

// What a window showed (a lock, a mark) against what another clerk stored since, in the lines
// of the same message.
TEST(SatirBirlestirme, AStateTheWindowShowedIsToldWithTheStoredValue)
{
    BirlesmeOzeti ozet;
    ozet.cakismalar << GorulenDegerSatiri(QStringLiteral("2025/Mart dönem kilidi"),
                                          QStringLiteral("kilitli"), QStringLiteral("açık"))
                    << GorulenDegerSatiri(QStringLiteral("ALFA LTD., Yapılacak Ödeme"),
                                          QStringLiteral("6.100,00"), QString());
    ozet.degisiklikler << DegisiklikSatiri(QStringLiteral("ALFA LTD., Ödeme Dekontu Geldi"),
                                           QStringLiteral("1"));
    const ui::Message m = CakismaMesaji(QStringLiteral("Devlet Katkısı: 2025/Mart"), ozet);
    EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
    EXPECT_TRUE(m.text.contains(QStringLiteral(
        "\n- 2025/Mart dönem kilidi: kayıtlı değer \"kilitli\", sizin ekranınızdaki \"açık\"\n"
        "- ALFA LTD., Yapılacak Ödeme: kayıtlı değer \"6.100,00\", sizin ekranınızdaki (boş)"
        "\n\nKaydedilmeyen diğer değişiklikleriniz:\n\n- ALFA LTD., Ödeme Dekontu Geldi: \"1\"")))
        << m.text.toStdString();
}

} // namespace
} // namespace nuvri
