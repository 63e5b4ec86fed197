// The development table's work items: the window's three grids, the save after every change
// (one row per text, an emptied cell deletes, Enter adds a row), the write right, and a save
// that fails or is refused leaving the stored items as they were.
#include "students/statistics/GelisimTablosu.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "students/statistics/Frm_GelisimTablosuBilgileri.h"
#include "tests/students/lists/ListeTesti.h"
#include "tests/students/statistics/IstatistikTesti.h"

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

class GelisimTablosu : public IstatistikTesti {
protected:
    void SetUp() override
    {
        IstatistikTesti::SetUp();
        for (const char* a : {"Elektrik", "Bilişim"})
            ogrenciDb().execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES (?)"),
                                {QString::fromUtf8(a)});
        for (const char* d : {"Yazılım", "Ağ"})
            ogrenciDb().execute(
                QStringLiteral(
                    "INSERT INTO Alan_Dallari (Alan_Adi, Dal_Adi) VALUES ('Bilişim', ?)"),
                {QString::fromUtf8(d)});
        calisma("Bilişim", "Ağ", "Kablo çekme");
        calisma("Bilişim", "Yazılım", "Sürüm kontrolü");
        calisma("Bilişim", "Yazılım", "Birim testi");
    }
    static void calisma(const char* alan, const char* dal, const char* metin)
    {
        ogrenciDb().execute(
            QStringLiteral("INSERT INTO Gelisim_Tablosu (Alan_Adi, Dal_Adi, Gelisim_Calismasi) "
                           "VALUES (?, ?, ?)"),
            {QString::fromUtf8(alan), QString::fromUtf8(dal), QString::fromUtf8(metin)});
    }
    static QStringList satirlar(const grid::SpreadGrid& g)
    {
        QStringList s;
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            s << g.text(satir, 1);
        return s;
    }
    static QStringList kayitli()
    {
        return GelisimCalismalari(QStringLiteral("Bilişim"), QStringLiteral("Yazılım"));
    }
    // The window on Bilişim / Yazılım.
    static void yazilimaGit(Frm_GelisimTablosuBilgileri& w)
    {
        w.SPR_ALAN()->goToCell(1, 1);
        w.SPR_ALAN_DALLARI()->goToCell(2, 1);
    }
    static void yaz(grid::SpreadGrid& g, int satir, const QString& metin)
    {
        if (g.maxRows() < satir)
            g.setMaxRows(satir);
        g.setText(satir, 1, metin);
        Q_EMIT g.cellChanged(satir, 1);
    }
};

TEST_F(GelisimTablosu, GridsFollowTheActiveFieldAndBranch)
{
    Frm_GelisimTablosuBilgileri w;
    EXPECT_EQ(satirlar(*w.SPR_ALAN()), metinler({"Bilişim", "Elektrik"}));
    EXPECT_EQ(satirlar(*w.SPR_ALAN_DALLARI()), metinler({"Ağ", "Yazılım"}));
    EXPECT_EQ(w.SPR_GELISIM()->maxRows(), 0); // until a branch is chosen
    yazilimaGit(w);
    EXPECT_EQ(satirlar(*w.SPR_GELISIM()), metinler({"Sürüm kontrolü", "Birim testi"}));
    // A field without branches: no branch, nothing to edit.
    w.SPR_ALAN()->goToCell(2, 1);
    EXPECT_EQ(w.SPR_ALAN_DALLARI()->maxRows(), 0);
    EXPECT_EQ(w.SPR_GELISIM()->maxRows(), 0);
    // Back to a branch without items: one empty row to type into.
    ogrenciDb().execute(QStringLiteral("DELETE FROM Gelisim_Tablosu WHERE Dal_Adi = 'Ağ'"));
    w.SPR_ALAN()->goToCell(1, 1);
    EXPECT_EQ(satirlar(*w.SPR_GELISIM()), metinler({""}));
}

TEST_F(GelisimTablosu, EveryChangeStoresTheBranchsItemsOnce)
{
    Frm_GelisimTablosuBilgileri w;
    yazilimaGit(w);
    grid::SpreadGrid& g = *w.SPR_GELISIM();
    // Enter adds an empty row and moves to it.
    Q_EMIT g.enterPressed(2, 1);
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.activeRow(), 3);
    yaz(g, 3, QStringLiteral("  Birim testi "));
    EXPECT_EQ(kayitli(), metinler({"Sürüm kontrolü", "Birim testi"}));
    yaz(g, 3, QStringLiteral("Kod okuma"));
    EXPECT_EQ(kayitli(), metinler({"Sürüm kontrolü", "Birim testi", "Kod okuma"}));
    // An emptied cell deletes its item; the other branch keeps its own.
    yaz(g, 1, QString());
    EXPECT_EQ(kayitli(), metinler({"Birim testi", "Kod okuma"}));
    EXPECT_EQ(GelisimCalismalari(QStringLiteral("Bilişim"), QStringLiteral("Ağ")),
              metinler({"Kablo çekme"}));
    // "Gelişim Satırı Sil" removes the active row.
    g.goToCell(2, 1);
    tikla(w, "CMD_SIL");
    EXPECT_EQ(kayitli(), metinler({"Kod okuma"}));
    EXPECT_TRUE(mesajlar().isEmpty());
}

TEST_F(GelisimTablosu, RefusedOrFailedSavesLeaveTheStoredItems)
{
    const QStringList once = kayitli();
    const QString uzun = QString(GelisimMetniEnUzun + 1, QLatin1Char('x'));
    // Without the write right: the message, nothing stored, the grid shows the stored items.
    {
        oturum().gYazmaHakki = false;
        Frm_GelisimTablosuBilgileri w;
        yazilimaGit(w);
        yaz(*w.SPR_GELISIM(), 1, QStringLiteral("Değişti"));
        tikla(w, "CMD_SIL");
        EXPECT_EQ(kayitli(), once);
        EXPECT_EQ(satirlar(*w.SPR_GELISIM()), once);
        EXPECT_EQ(
            mesajlar(),
            metinler(
                {"Uyarı: Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz",
                 "Uyarı: Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"}));
        oturum().gYazmaHakki = true;
    }
    // An item longer than its column is refused naming its row.
    Frm_GelisimTablosuBilgileri w;
    yazilimaGit(w);
    yaz(*w.SPR_GELISIM(), 1, QStringLiteral("Yeni"));
    EXPECT_EQ(kayitli(), metinler({"Yeni", "Birim testi"}));
    yaz(*w.SPR_GELISIM(), 2, uzun);
    EXPECT_EQ(kayitli(), metinler({"Yeni", "Birim testi"}));
    ASSERT_FALSE(mesajlar().isEmpty());
    EXPECT_TRUE(mesajlar().last().contains(QStringLiteral("2. satır")))
        << mesajlar().last().toStdString();
    // The typing stays for the clerk to shorten; the shortened text is then stored.
    EXPECT_EQ(satirlar(*w.SPR_GELISIM()), QStringList({QStringLiteral("Yeni"), uzun}));
    yaz(*w.SPR_GELISIM(), 2, QStringLiteral("Birim testi"));
    EXPECT_EQ(kayitli(), metinler({"Yeni", "Birim testi"}));

    // A failure after the delete: the insert of a new text is refused by the database.
    ogrenciDb().execute(QStringLiteral("CREATE TRIGGER ariza BEFORE INSERT ON Gelisim_Tablosu WHEN "
                                       "NEW.Gelisim_Calismasi = 'Bozuk' "
                                       "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    yaz(*w.SPR_GELISIM(), 3, QStringLiteral("Bozuk"));
    EXPECT_EQ(kayitli(), metinler({"Yeni", "Birim testi"}));
    EXPECT_TRUE(mesajlar().last().contains(QStringLiteral("kayıtlı çalışmalar değişmedi")));
    EXPECT_EQ(satirlar(*w.SPR_GELISIM()), metinler({"Yeni", "Birim testi", "Bozuk"}));
}

// Two clerks with the same field and branch in the window, on one data root: a save writes
// the items its clerk changed and keeps every other as stored.
using AnotherClerkGelisim = GelisimTablosu;

TEST_F(AnotherClerkGelisim, ItemsOnlyTheOtherClerkAddedOrDeletedStayThatWay)
{
    Frm_GelisimTablosuBilgileri a;
    Frm_GelisimTablosuBilgileri b;
    yazilimaGit(a);
    yazilimaGit(b);
    yaz(*a.SPR_GELISIM(), 3, QStringLiteral("Kod okuma"));
    a.SPR_GELISIM()->goToCell(2, 1);
    tikla(a, "CMD_SIL");
    ASSERT_EQ(kayitli(), metinler({"Sürüm kontrolü", "Kod okuma"}));

    // B, on his grid of before, rewords the first item: A's new item stays, the item A deleted
    // is not written back, and the reworded one keeps its place.
    yaz(*b.SPR_GELISIM(), 1, QStringLiteral("Sürüm denetimi"));
    EXPECT_TRUE(mesajlar().isEmpty()) << mesajlar().join(u'\n').toStdString();
    EXPECT_EQ(kayitli(), metinler({"Sürüm denetimi", "Kod okuma"}));
    EXPECT_EQ(satirlar(*b.SPR_GELISIM()), metinler({"Sürüm denetimi", "Kod okuma"}));
    // The other branch is nobody's change.
    EXPECT_EQ(GelisimCalismalari(QStringLiteral("Bilişim"), QStringLiteral("Ağ")),
              metinler({"Kablo çekme"}));
}

TEST_F(AnotherClerkGelisim, AnItemBothChangedIsRefusedAndTheGridShowsTheStoredItems)
{
    Frm_GelisimTablosuBilgileri a;
    Frm_GelisimTablosuBilgileri b;
    yazilimaGit(a);
    yazilimaGit(b);
    yaz(*a.SPR_GELISIM(), 2, QStringLiteral("Birim sınaması"));
    ASSERT_EQ(kayitli(), metinler({"Sürüm kontrolü", "Birim sınaması"}));

    // B, on his grid of before, rewords the same item otherwise: nothing is stored.
    const QStringList once = kayitli();
    yaz(*b.SPR_GELISIM(), 2, QStringLiteral("Birim denemesi"));
    EXPECT_EQ(kayitli(), once);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    const ui::Message& m = m_diyalog.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
    for (const QString& parca :
         {QStringLiteral("Gelişim Tablosu Bilgileri: Bilişim / Yazılım"),
          QStringLiteral("- \"Birim testi\" satırı: kayıtlı değer (boş), sizin girdiğiniz "
                         "\"Birim denemesi\""),
          QStringLiteral("Hiçbir bilgi kaydedilmedi.")})
        EXPECT_TRUE(m.text.contains(parca)) << m.text.toStdString();
    EXPECT_EQ(satirlar(*b.SPR_GELISIM()), once);
}

} // namespace
} // namespace nuvri::test::ogrenci
