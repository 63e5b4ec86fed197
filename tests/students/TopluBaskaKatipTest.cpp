// Two clerks with the same students listed in the bulk windows on one data root: a row left as
// listed keeps what the other clerk stored since, a row both changed is refused and shows the
// stored value again, and a student deleted meanwhile is not written back.
#include "core/lib/SatirBirlestirme.h"
#include "core/schema/OgrenciSilmeDegistirme.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "students/bulk/Frm_OgrenciTopluBilgiAtama.h"
#include "students/bulk/Frm_ogrencibilgi_kontrol.h"
#include "students/bulk/toplu_bilgi_duzenleme.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test::ogrenci {
namespace {

using W = Frm_OgrenciTopluBilgiAtama;

class AnotherClerkToplu : public OgrenciTesti {
protected:
    void SetUp() override
    {
        OgrenciTesti::SetUp();
        isletmeEkle(QStringLiteral("Alfa Yapı"));
        for (const auto& [numara, adi] :
             {std::pair{"42", "Ali"}, std::pair{"43", "Can"}, std::pair{"44", "Efe"}}) {
            QVariantMap m = ogrenci(QString::fromLatin1(numara), QString::fromLatin1(adi),
                                    QStringLiteral("Veli"));
            m.insert(QStringLiteral("Ogr_calistigi_isyerinin_adi"), QStringLiteral("Alfa Yapı"));
            m.insert(QStringLiteral("Ogr_CepTel"), QStringLiteral("0532 000 00 00"));
            m.insert(QStringLiteral("Ogr_Adresi1"), QStringLiteral("Eski Sokak 1"));
            ogrenciEkle(m);
        }
    }
    // A bulk assignment window with the mobile numbers listed.
    std::unique_ptr<W> atama()
    {
        auto w = std::make_unique<W>();
        kontrol<QComboBox>(*w, "CMB_BILGI_TURU")
            ->setCurrentText(QStringLiteral("Öğrenci Cep Telefonu"));
        kontrol<QPushButton>(*w, "CMD_GOSTER")->click();
        EXPECT_EQ(w->SPR_OGRENCI()->maxRows(), 3);
        return w;
    }
    static int satir(const grid::SpreadGrid& g, int adiSutunu, const QString& adi)
    {
        for (int s = 1; s <= g.maxRows(); ++s)
            if (g.text(s, adiSutunu).contains(adi))
                return s;
        return 0;
    }
    // Checks the student's row and types the new mobile number (empty: the cell as listed).
    static void yaz(W& w, const QString& adi, const QString& yeni = QString())
    {
        const int s = satir(*w.SPR_OGRENCI(), W::KayitliAdi, adi);
        ASSERT_GT(s, 0) << adi.toStdString();
        w.SPR_OGRENCI()->setText(s, W::Isaret, QStringLiteral("1"));
        if (!yeni.isEmpty())
            w.SPR_OGRENCI()->setText(s, W::YeniMetin, yeni);
    }
    void kaydet(W& w)
    {
        m_diyalog.queueAnswer(ui::Answer::Yes);
        kontrol<QPushButton>(w, "CMD_KAYIT")->click();
    }
    static QString kayitli(const char* sutun, const char* adi)
    {
        return deger(QStringLiteral("SELECT %1 FROM OgrenciBilgisi WHERE Ogr_Adi = ?")
                         .arg(QString::fromLatin1(sutun)),
                     {QString::fromLatin1(adi)})
            .toString();
    }
};

TEST_F(AnotherClerkToplu, TheAssignmentKeepsTheOtherClerksValuesAndRefusesABothChangedRow)
{
    const auto a = atama();
    const auto b = atama();
    // A stores new numbers for Ali and Can; B's list still shows the old ones.
    yaz(*a, QStringLiteral("Ali"), QStringLiteral("0533 111 11 11"));
    yaz(*a, QStringLiteral("Can"), QStringLiteral("0533 222 22 22"));
    kaydet(*a);
    m_diyalog.clear();
    // B checks every row: Ali's he leaves as listed, Can's and Efe's he types anew.
    yaz(*b, QStringLiteral("Ali"));
    yaz(*b, QStringLiteral("Can"), QStringLiteral("0544 333 33 33"));
    yaz(*b, QStringLiteral("Efe"), QStringLiteral("0544 444 44 44"));
    kaydet(*b);

    EXPECT_EQ(kayitli("Ogr_CepTel", "Ali"), QStringLiteral("0533 111 11 11"));
    EXPECT_EQ(kayitli("Ogr_CepTel", "Can"), QStringLiteral("0533 222 22 22"));
    EXPECT_EQ(kayitli("Ogr_CepTel", "Efe"), QStringLiteral("0544 444 44 44"));
    ASSERT_EQ(m_diyalog.messages().size(), 2); // the question, then the report
    const QString rapor = m_diyalog.lastMessage().message.text;
    EXPECT_TRUE(
        rapor.contains(QStringLiteral("siz listeledikten sonra başka bir kullanıcı değiştirdi")))
        << rapor.toStdString();
    EXPECT_TRUE(rapor.contains(
        QStringLiteral("Can Veli: Öğrenci Cep Telefonu: kayıtlı değer \"0533 222 22 22\", "
                       "sizin girdiğiniz \"0544 333 33 33\"")))
        << rapor.toStdString();
    EXPECT_FALSE(rapor.contains(QStringLiteral("Ali"))) << rapor.toStdString();
    // The rows not stored as B had them show what is stored.
    const grid::SpreadGrid& g = *b->SPR_OGRENCI();
    for (const auto& [adi, tel] :
         {std::pair{"Ali", "0533 111 11 11"}, std::pair{"Can", "0533 222 22 22"}}) {
        const int s = satir(g, W::KayitliAdi, QString::fromLatin1(adi));
        EXPECT_EQ(g.text(s, W::Mevcut), QString::fromLatin1(tel)) << adi;
        EXPECT_EQ(g.text(s, W::YeniMetin), QString::fromLatin1(tel)) << adi;
    }

    // Saved again, B's number for Can stands: he has seen the other's.
    m_diyalog.clear();
    yaz(*b, QStringLiteral("Can"), QStringLiteral("0544 333 33 33"));
    kaydet(*b);
    EXPECT_EQ(kayitli("Ogr_CepTel", "Can"), QStringLiteral("0544 333 33 33"));
    EXPECT_EQ(m_diyalog.messages().size(), 1);
}

TEST_F(AnotherClerkToplu, QuickAddressesKeepTheOtherClerksAndADeletedStudentStaysDeleted)
{
    toplu_bilgi_duzenleme a;
    toplu_bilgi_duzenleme b;
    auto* ga = kontrol<grid::SpreadGrid>(a, "v1");
    auto* gb = kontrol<grid::SpreadGrid>(b, "v1");
    ASSERT_EQ(gb->maxRows(), 3);
    const auto isaretle = [](grid::SpreadGrid& g, const char* adi, const QString& adres) {
        const int s = satir(g, 3, QString::fromLatin1(adi));
        g.setText(s, 1, QStringLiteral("1"));
        if (!adres.isEmpty())
            g.setText(s, 11, adres);
    };
    // A changes Ali's and Can's first address line.
    isaretle(*ga, "Ali", QStringLiteral("Yeni Cadde 2"));
    isaretle(*ga, "Can", QStringLiteral("Yeni Cadde 3"));
    kontrol<QPushButton>(a, "Command2")->click();
    // Efe is deleted meanwhile.
    ASSERT_TRUE(OgrenciSil({QStringLiteral("44"), QStringLiteral("Efe"), QStringLiteral("Veli")},
                           OgrenciEslesmesi::Kirpilmis)
                    .silindi);
    // B checks all three: Ali's address left as listed, Can's and Efe's typed anew.
    isaretle(*gb, "Ali", QString());
    isaretle(*gb, "Can", QStringLiteral("Başka Cadde 4"));
    isaretle(*gb, "Efe", QStringLiteral("Başka Cadde 5"));
    kontrol<QPushButton>(b, "Command2")->click();

    EXPECT_EQ(kayitli("Ogr_Adresi1", "Ali"), QStringLiteral("Yeni Cadde 2"));
    EXPECT_EQ(kayitli("Ogr_Adresi1", "Can"), QStringLiteral("Yeni Cadde 3"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi WHERE Ogr_Adi = 'Efe'")), 0);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    const QString rapor = m_diyalog.lastMessage().message.text;
    for (const QString& parca :
         {QStringLiteral("Şu öğrencilerin kaydı bulunamadı; hiçbir şey yazılmadı:\n44 Efe Veli"),
          QStringLiteral("Can Veli: Adres1: kayıtlı değer \"Yeni Cadde 3\", sizin girdiğiniz "
                         "\"Başka Cadde 4\"")})
        EXPECT_TRUE(rapor.contains(parca)) << rapor.toStdString();
    EXPECT_EQ(gb->text(satir(*gb, 3, QStringLiteral("Ali")), 11), QStringLiteral("Yeni Cadde 2"));
    EXPECT_EQ(gb->text(satir(*gb, 3, QStringLiteral("Can")), 11), QStringLiteral("Yeni Cadde 3"));
}

TEST_F(AnotherClerkToplu, TheDataCheckKeepsTheOtherClerksCorrectionsAndRefusesABothChangedDate)
{
    kurumAyarlari().gSgkIsletmeOkul = 0;
    ogrenciDb().execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('Bilişim')"));
    Frm_ogrencibilgi_kontrol a;
    Frm_ogrencibilgi_kontrol b;
    const auto hucre = [](Frm_ogrencibilgi_kontrol& w, const char* adi, int sutun) -> QString {
        return w.vaSpread1()->text(satir(*w.vaSpread1(), kontrol::Adi, QString::fromLatin1(adi)),
                                   sutun);
    };
    const auto duzelt = [](Frm_ogrencibilgi_kontrol& w, const char* adi, int sutun,
                           const QString& deger) {
        w.vaSpread1()->setText(satir(*w.vaSpread1(), kontrol::Adi, QString::fromLatin1(adi)), sutun,
                               deger);
    };
    duzelt(a, "Ali", kontrol::Sinif, QStringLiteral("12B"));
    duzelt(a, "Can", kontrol::Giris, QStringLiteral("01.10.2024"));
    kontrol<QPushButton>(a, "Command1")->click();
    m_diyalog.clear();
    // B's grid still holds the check's values.
    duzelt(b, "Ali", kontrol::Alan, QStringLiteral("Bilişim"));
    duzelt(b, "Can", kontrol::Giris, QStringLiteral("02.10.2024"));
    kontrol<QPushButton>(b, "Command1")->click();

    EXPECT_EQ(kayitli("Ogr_Sinif", "Ali"), QStringLiteral("12B"));
    EXPECT_EQ(kayitli("Ogr_Bolum_Adi", "Ali"), QStringLiteral("Bilişim"));
    EXPECT_EQ(kayitli("Ogr_calistigi_ise_giris_tarihi", "Can"), QStringLiteral("01102024"));
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    const QString rapor = m_diyalog.lastMessage().message.text;
    EXPECT_TRUE(rapor.contains(
        QStringLiteral("43 Can Veli: İşe Giriş Tarihi: kayıtlı değer \"01.10.2024\", "
                       "sizin girdiğiniz \"02.10.2024\"")))
        << rapor.toStdString();
    // Checked again from the stored rows.
    EXPECT_EQ(hucre(b, "Can", kontrol::Giris), QStringLiteral("01.10.2024"));
    EXPECT_EQ(hucre(b, "Ali", kontrol::Sinif), QStringLiteral("12B"));
}

} // namespace
} // namespace nuvri::test::ogrenci
