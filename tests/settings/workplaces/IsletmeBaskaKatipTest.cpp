// Two clerks with the same workplace on screen, each in a record window of his own on one data
// root: what one saves never undoes the other's change unseen.
#include "tests/settings/workplaces/IsletmeTestVerisi.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/PencereKaydi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/Frm_Isletme_Kayit.h"
#include "settings/workplaces/IsletmeAdiDegistir.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test::isletme {
namespace {

const QString kIsletme = QStringLiteral("Beta Makine");

class AnotherClerkIsletme : public IsletmeTesti {
protected:
    void SetUp() override
    {
        IsletmeTesti::SetUp();
        PencereKayitlariniTemizle();
        isletmeEkle(QStringLiteral("Alfa Yapı"));
        isletmeEkle(kIsletme, QStringLiteral("Konak"), 1);
        ogrenciDb().execute(
            QStringLiteral("UPDATE isletme_Bilgisi SET K_Telefon = '0232 111 11 11', "
                           "K_CepTel = '0532 000 00 00', K_Fax = '0232 999 99 99' WHERE K_Adi = ?"),
            {kIsletme});
    }
    void TearDown() override
    {
        PencereKayitlariniTemizle();
        IsletmeTesti::TearDown();
    }

    // A clerk's window with the workplace on screen.
    static std::unique_ptr<Frm_Isletme_Kayit> katip(const QString& isletme = kIsletme)
    {
        auto w = std::make_unique<Frm_Isletme_Kayit>();
        auto* isletmeler = w->findChild<grid::SpreadGrid*>(QStringLiteral("SPR_ISLETME"));
        for (int s = 1; s <= isletmeler->maxRows(); ++s)
            if (isletmeler->text(s, 1) == isletme)
                isletmeler->goToCell(s, 1);
        w->IsletmeGoster();
        EXPECT_EQ(w->mevcutIsletme(), isletme);
        return w;
    }
    static QLineEdit* kutu(const Frm_Isletme_Kayit& w, const char* ad)
    {
        return w.findChild<QLineEdit*>(QString::fromLatin1(ad));
    }
    static void kaydet(Frm_Isletme_Kayit& w)
    {
        w.findChild<QPushButton*>(QStringLiteral("CMD_KAYIT"))->click();
    }
    static QString kayitli(const char* sutun, const QString& isletme = kIsletme)
    {
        return deger(QStringLiteral("SELECT %1 FROM isletme_Bilgisi WHERE K_Adi = ?")
                         .arg(QString::fromLatin1(sutun)),
                     {isletme})
            .toString();
    }
};

TEST_F(AnotherClerkIsletme, ChangesOfDifferentFieldsAreBothKept)
{
    const auto a = katip();
    const auto b = katip();
    kutu(*a, "TXT_CEP_TELEFONU")->setText(QStringLiteral("0533 222 22 22"));
    kaydet(*a);
    // B's screen still shows the old mobile number; he changes only the phone.
    EXPECT_EQ(kutu(*b, "TXT_CEP_TELEFONU")->text(), QStringLiteral("0532 000 00 00"));
    kutu(*b, "TXT_TELEFON")->setText(QStringLiteral("0232 444 44 44"));
    kaydet(*b);
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    EXPECT_EQ(kayitli("K_CepTel"), QStringLiteral("0533 222 22 22"));
    EXPECT_EQ(kayitli("K_Telefon"), QStringLiteral("0232 444 44 44"));
    // B's window shows the row as it is now stored.
    EXPECT_EQ(kutu(*b, "TXT_CEP_TELEFONU")->text(), QStringLiteral("0533 222 22 22"));
}

TEST_F(AnotherClerkIsletme, AFieldChangedByBothIsRefusedAndTheWindowReloaded)
{
    const auto a = katip();
    const auto b = katip();
    kutu(*a, "TXT_TELEFON")->setText(QStringLiteral("0232 333 33 33"));
    kaydet(*a);
    const QStringList once = dokum();
    kutu(*b, "TXT_TELEFON")->setText(QStringLiteral("0232 444 44 44"));
    kutu(*b, "TXT_FAKS")->setText(QStringLiteral("0232 555 55 55"));
    kaydet(*b);

    EXPECT_EQ(dokum(), once);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    const ui::Message& m = m_diyalog.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
    EXPECT_TRUE(m.text.contains(QStringLiteral("İşletme: Beta Makine"))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral(
        "- Telefon: kayıtlı değer \"0232 333 33 33\", sizin girdiğiniz \"0232 444 44 44\"")))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("- Faks: \"0232 555 55 55\"")))
        << m.text.toStdString();
    // Reloaded: the stored values, nothing left to save.
    EXPECT_EQ(kutu(*b, "TXT_TELEFON")->text(), QStringLiteral("0232 333 33 33"));
    EXPECT_EQ(kutu(*b, "TXT_FAKS")->text(), QStringLiteral("0232 999 99 99"));
    EXPECT_TRUE(b->degisiklikBayragi().isEmpty());

    // Saved again from the reloaded screen, B's value stands: he has seen the other's.
    kutu(*b, "TXT_TELEFON")->setText(QStringLiteral("0232 444 44 44"));
    kaydet(*b);
    EXPECT_EQ(kayitli("K_Telefon"), QStringLiteral("0232 444 44 44"));
}

TEST_F(AnotherClerkIsletme, AWorkplaceDeletedOrRenamedMeanwhileIsNotWrittenBack)
{
    // B has both workplaces open in two windows; A deletes one and renames the other.
    const auto silinen = katip();
    const auto adiDegisen = katip(QStringLiteral("Alfa Yapı"));
    ASSERT_EQ(IsletmeyiSil(kIsletme).durum, IsletmeSilmeSonucu::Durum::Silindi);
    ASSERT_TRUE(
        IsletmeAdiniDegistir(QStringLiteral("Alfa Yapı"), QStringLiteral("Alfa Yapı AŞ")).olur());
    for (Frm_Isletme_Kayit* b : {silinen.get(), adiDegisen.get()}) {
        const QString ad = b->mevcutIsletme();
        SCOPED_TRACE(ad.toStdString());
        m_diyalog.clear();
        kutu(*b, "TXT_TELEFON")->setText(QStringLiteral("0232 444 44 44"));
        kaydet(*b);
        EXPECT_EQ(sayi(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Adi"), ad), 0);
        ASSERT_EQ(m_diyalog.messages().size(), 1);
        EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral(
            "başka bir kullanıcı sildi ya da adını değiştirdi; kayıt geri yazılmadı")));
        // The typing stays on screen: a second save records it anew, by the clerk's choice.
        EXPECT_EQ(kutu(*b, "TXT_TELEFON")->text(), QStringLiteral("0232 444 44 44"));
        kaydet(*b);
        EXPECT_EQ(kayitli("K_Telefon", ad), QStringLiteral("0232 444 44 44"));
    }
    EXPECT_EQ(sayi(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Adi"),
                   QStringLiteral("Alfa Yapı AŞ")),
              1);
}

} // namespace
} // namespace nuvri::test::isletme
