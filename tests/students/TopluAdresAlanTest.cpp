// The quick address editing and the bulk field assignment: students listed, found by their
// stored number text and names, only checked (or filled) rows written, and the rows that could
// not be written named.
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "students/bulk/TopluAltBolum.h"
#include "students/bulk/ogrenci_toplu_altbolum_isleme.h"
#include "students/bulk/toplu_bilgi_duzenleme.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

class TopluAdresAlanTesti : public OgrenciTesti {
protected:
    void SetUp() override
    {
        OgrenciTesti::SetUp();
        isletmeEkle(QStringLiteral("Alfa Yapı"));
        isletmeEkle(QStringLiteral("Beta Ltd"));
        ekle(QStringLiteral("        42"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"),
             QStringLiteral("Beta Ltd"));
        ekle(QStringLiteral("        42"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
             QStringLiteral(" Alfa Yapı "));
        ekle(QStringLiteral("      0042"), QStringLiteral("Can"), QStringLiteral("Demir"),
             QStringLiteral("Alfa Yapı"));
        ekle(QStringLiteral("         7"), QStringLiteral("Deniz"), QStringLiteral("Ak"),
             QString());
    }
    static void ekle(const QString& no, const QString& adi, const QString& soyadi,
                     const QString& isletme)
    {
        QVariantMap m = ogrenci(no, adi, soyadi);
        if (!isletme.isNull())
            m.insert(QStringLiteral("Ogr_calistigi_isyerinin_adi"), isletme);
        m.insert(QStringLiteral("Ogr_Adresi1"), QStringLiteral(" Eski Cd. "));
        ogrenciEkle(m);
    }
    static QString sutun(const char* s, const char* adi)
    {
        const QVariant v = deger(QStringLiteral("SELECT ") + QString::fromLatin1(s) +
                                     QStringLiteral(" FROM OgrenciBilgisi WHERE Ogr_Adi = ?"),
                                 {QString::fromUtf8(adi)});
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
};

TEST_F(TopluAdresAlanTesti, AdresYalnizIsaretliSatirlaraVeKendiOgrencisineYazilir)
{
    using W = toplu_bilgi_duzenleme;
    W w;
    grid::SpreadGrid* g = w.v1();
    // Every workplace checked: every student with a recorded workplace, workplace by workplace.
    ASSERT_EQ(g->maxRows(), 3);
    const auto satir = [&](const QString& adi) {
        for (int r = 1; r <= g->maxRows(); ++r)
            if (g->text(r, W::Adi) == adi)
                return r;
        return 0;
    };
    EXPECT_EQ(g->text(satir(QStringLiteral("Ayşe")), W::Adres1), QStringLiteral("Eski Cd."));
    const int can = satir(QStringLiteral("Can"));
    const int ayse = satir(QStringLiteral("Ayşe"));
    const int ali = satir(QStringLiteral("Ali"));
    g->setText(can, W::Sec, QStringLiteral("1"));
    g->setText(can, W::Adres1, QStringLiteral(" Yeni Sk. 3 "));
    g->setText(can, W::Il, QStringLiteral("İzmir"));
    g->setText(ayse, W::Adres2, QStringLiteral("Kat 2")); // not checked: not saved
    g->setText(ali, W::Sec, QStringLiteral("1"));
    g->setText(ali, W::Soyadi, QStringLiteral("Yıldız")); // no such student any more
    kontrol<QPushButton>(w, "Command2")->click();
    EXPECT_EQ(sutun("Ogr_Adresi1", "Can"), QStringLiteral(" Yeni Sk. 3 "));
    EXPECT_EQ(sutun("Ogr_Ili", "Can"), QStringLiteral("İzmir"));
    EXPECT_EQ(sutun("Ogr_Adresi2", "Ayşe"), QStringLiteral("<null>"));
    EXPECT_EQ(sutun("Ogr_Adresi1", "Ali"), QStringLiteral(" Eski Cd. "));
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("42 Ali Yıldız")));
    EXPECT_FALSE(kontrol<QPushButton>(w, "Command2")->isEnabled());

    // Only the checked workplaces are listed.
    w.vaSpread1()->setText(1, 1, QStringLiteral("0")); // Alfa Yapı
    w.OgrencileriListele();
    ASSERT_EQ(g->maxRows(), 1);
    EXPECT_EQ(g->text(1, W::Adi), QStringLiteral("Ali"));
}

TEST_F(TopluAdresAlanTesti, AlanVeAltAlanDoldurulanVeyaYazilanNumaralaraYazilir)
{
    using W = ogrenci_toplu_altbolum_isleme;
    ogrenciDb().execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('Bilişim')"));
    ogrenciDb().execute(
        QStringLiteral("INSERT INTO Alan_Dallari (Alan_Adi, Dal_Adi) VALUES ('Bilişim', 'Web'), "
                       "('Makine', 'Torna')"));
    W w;
    auto* alan = kontrol<QComboBox>(w, "Combo1");
    auto* altBolum = kontrol<QComboBox>(w, "Combo2");
    alan->setCurrentText(QStringLiteral("Bilişim"));
    w.AlanSecildi();
    ASSERT_EQ(altBolum->count(), 1);
    EXPECT_EQ(altBolum->itemText(0), QStringLiteral("Web"));

    grid::SpreadGrid* g = w.v1();
    g->setMaxRows(3);
    g->setText(1, W::Numara, QStringLiteral(" 0042"));
    EXPECT_TRUE(w.SatiriDoldur(1));
    EXPECT_EQ(g->text(1, W::Adi), QStringLiteral("Can"));
    EXPECT_EQ(g->text(1, W::Numara), QStringLiteral("0042"));
    g->setText(2, W::Numara, QStringLiteral("99"));
    EXPECT_FALSE(w.SatiriDoldur(2));
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Girdiğiniz Numarada kayıt yok!..."));
    // Typed and never confirmed, so its names are empty: nobody's at saving time, and named.
    g->setText(2, W::Numara, QStringLiteral("7"));
    m_diyalog.clear();
    kontrol<QPushButton>(w, "Command1_1")->click();
    EXPECT_EQ(sutun("Ogr_Bolum_Adi", "Can"), QStringLiteral("Bilişim"));
    EXPECT_EQ(sutun("Ogr_AltBolum", "Can"), QStringLiteral("Web"));
    EXPECT_EQ(sutun("Ogr_AltBolum", "Deniz"), QStringLiteral("<null>"));
    EXPECT_EQ(sutun("Ogr_AltBolum", "Ali"), QStringLiteral("<null>"));
    EXPECT_EQ(sutun("Ogr_AltBolum", "Ayşe"), QStringLiteral("<null>"));
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("\n7")))
        << m_diyalog.lastMessage().message.text.toStdString();
    g->setText(2, W::Numara, QString());

    // A number nobody holds is named after the save.
    g->setText(3, W::Numara, QStringLiteral("555"));
    w.Kaydet();
    ASSERT_FALSE(m_diyalog.messages().isEmpty());
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("555")));

    // Every student.
    kontrol<QCheckBox>(w, "Check1")->setChecked(true);
    EXPECT_EQ(g->maxRows(), 4);
}

// A row only typed is written to the student of its number and of the names it shows, never to
// whoever holds the number first.
TEST_F(TopluAdresAlanTesti, YalnizYazilanSatirNumarasiVeAdlariylaBulunur)
{
    const struct {
        const char* numara;
        const char* adi;
        const char* soyadi;
        const char* yazilan; // who gets the sub-field; none: the row is named as not found
    } tablo[] = {
        {"42", "", "", nullptr},            // never confirmed: no names, nobody
        {"42", "Ali", "Yılmaz", "Ali"},     // the holder the names say, not Ayşe Kaya first
        {" 7 ", "deniz", "AK", "Deniz"},    // trimmed, letter case ignored
        {"0042", "Can", "Demir", "Can"},    // the number's own text
        {"0042", "Ali", "Yılmaz", nullptr}, // another number's names
    };
    for (const auto& d : tablo) {
        SCOPED_TRACE(std::string(d.numara) + " " + d.adi);
        ogrenciDb().execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_AltBolum = NULL"));
        const TopluBilgiKayitSonucu s =
            AltBolumleriKaydet({{QString::fromUtf8(d.numara),
                                 {},
                                 QString::fromUtf8(d.adi),
                                 QString::fromUtf8(d.soyadi)}},
                               QStringLiteral("Bilişim"), QStringLiteral("Web"));
        EXPECT_EQ(s.kaydedilen, d.yazilan ? 1 : 0);
        EXPECT_EQ(s.bulunamayanlar,
                  d.yazilan ? QStringList() : QStringList{QString::fromUtf8(d.numara).trimmed()});
        for (const char* kim : {"Ali", "Ayşe", "Can", "Deniz"})
            EXPECT_EQ(sutun("Ogr_AltBolum", kim), d.yazilan && QByteArray(kim) == d.yazilan
                                                      ? QStringLiteral("Web")
                                                      : QStringLiteral("<null>"))
                << kim;
    }
}

} // namespace
} // namespace nuvri::test::ogrenci
