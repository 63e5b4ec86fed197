// The student picker, its marked copy, the registration of the student windows and the
// buttons of earlier windows that open them.
#include "core/pickers/Frm_AdSoyadSec.h"
#include "core/pickers/OgrenciSecimi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/Yetkiler.h"
#include "insurance/statustools/sigortaliste_toplu.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/Frm_Isletme_Kayit.h"
#include "students/OgrenciPencereleri.h"
#include "students/picker/OgrenciListesi.h"
#include "students/picker/ogrenci_Listesi_Formu.h"
#include "students/records/OgrenciAlanlari.h"
#include "students/records/ogrenci_bilgi_kayit.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Runs `islem` on the modal window of that kind once it is shown, then closes it.
template <typename T>
void acilincaCalistir(std::function<void(T&)> islem)
{
    // A zero timer fires as soon as an event loop runs, here the nested one of the modal window.
    // This helper must therefore be called before the call that opens the window, which does not
    // return until the window closes.
    QTimer::singleShot(0, [islem] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        islem(*w);
        // `islem` may already have closed the window through its own buttons. If it is still open,
        // rejecting it ends the nested loop and lets the blocked opening call return.
        if (w->isVisible())
            w->reject();
    });
}

// Five students whose numbers are stored right-justified to ten characters. A blank sorts before a
// digit, so 0042, which has a digit where the others still have a blank, comes last in number
// order and is row 5.
class OgrenciListesiTesti : public OgrenciTesti {
protected:
    void SetUp() override
    {
        OgrenciTesti::SetUp();
        PencereKayitlariniTemizle();
        const char* ogrenciler[][4] = {{"        12", "Zeki", "Akın", "11111111111"},
                                       {"        50", "Ali", "Bulut", "22222222222"},
                                       {"      0042", "Can", "Cengiz", "12312312312"},
                                       {"       100", "Deniz", "Çelik", "33333333333"},
                                       {"       101", "Ece", "Demir", "44444444444"}};
        for (const auto& o : ogrenciler)
            ogrenciEkle(ogrenci(QString::fromUtf8(o[0]), QString::fromUtf8(o[1]), QString::fromUtf8(o[2]),
                                QString::fromUtf8(o[3])));
    }
    // Undoes SetUp in reverse: the window registrations go first, then the base fixture is torn
    // down.
    void TearDown() override
    {
        PencereKayitlariniTemizle();
        OgrenciTesti::TearDown();
    }

    // The visible cells of one column, top to bottom. Row 0 is the heading, so counting starts at
    // 1. Trimming drops the number padding; a check on the padding itself has to read the cell
    // with `text`.
    static QStringList kolon(const grid::SpreadGrid& g, int k)
    {
        QStringList sonuc;
        for (int s = 1; s <= g.maxRows(); ++s)
            if (!g.isRowHidden(s))
                sonuc << g.text(s, k).trimmed();
        return sonuc;
    }
};

TEST_F(OgrenciListesiTesti, SinirlarSiralamayaGoreKarsilastirilir)
{
    ogrenci_Listesi_Formu w;
    // The number order is that of the stored, padded texts: a number typed with a leading
    // zero sorts after the others.
    EXPECT_EQ(kolon(*w.vaSpread1(), 1), (QStringList{QStringLiteral("12"), QStringLiteral("50"), QStringLiteral("100"),
                                                     QStringLiteral("101"), QStringLiteral("0042")}));
    // The bounds compare numeric values: none below 50, none above 100.
    w.Baslangic()->setText(QStringLiteral("50"));
    // With 50 to 100, 101 falls out at the top. 0042 also goes, because it counts as 42 here
    // although it sorts behind 100 as text.
    w.Bitis()->setText(QStringLiteral("100"));
    w.Goster();
    EXPECT_EQ(kolon(*w.vaSpread1(), 1), (QStringList{QStringLiteral("50"), QStringLiteral("100")}));
    // Surnames from A to Ç: the end bound admits every surname that begins with it.
    w.Op(2)->setChecked(true);
    // The lower-case bound still admits Bulut, so case does not matter. Akın lies before it and
    // Demir after Ç.
    w.Baslangic()->setText(QStringLiteral("b"));
    w.Bitis()->setText(QStringLiteral("Ç"));
    w.Goster();
    EXPECT_EQ(kolon(*w.vaSpread1(), 4),
              (QStringList{QStringLiteral("Bulut"), QStringLiteral("Cengiz"), QStringLiteral("Çelik")}));
    // An empty end bound leaves the list open upwards: Deniz, Ece and Zeki remain, while Ali and
    // Can lie before D.
    EXPECT_EQ(OgrenciListesiniOku(OgrenciSiralama::Ad, QStringLiteral("D"), QString()).size(), 3u);
    EXPECT_EQ(w.vaSpread1()->text(1, 1), QStringLiteral("        50"));  // cells as stored
}

TEST_F(OgrenciListesiTesti, TcAramasiYalnizcaRakamAlirSatirlariGizler)
{
    ogrenci_Listesi_Formu w;
    // `insert` runs the field's validator as typing does, whereas `setText` would bypass it. That
    // is why letters can be shown to be refused here.
    w.txt_personelara()->insert(QStringLiteral("abc"));
    EXPECT_TRUE(w.txt_personelara()->text().isEmpty());
    EXPECT_EQ(kolon(*w.vaSpread1(), 1).size(), 5);
    // Only Can's TC number contains 123; each of the others repeats a single digit.
    w.txt_personelara()->insert(QStringLiteral("123"));
    EXPECT_EQ(kolon(*w.vaSpread1(), 1), QStringList{QStringLiteral("0042")});
    // "&Tamam" takes the visible row, never a hidden one.
    w.Tamam();
    EXPECT_EQ(seciliOgrenci().gSeciliOgrNo, QStringLiteral("0042"));
    // Emptying the search brings the hidden rows back, so the filter hides rows and does not
    // remove them from the grid.
    w.txt_personelara()->clear();
    EXPECT_EQ(kolon(*w.vaSpread1(), 1).size(), 5);
}

TEST_F(OgrenciListesiTesti, SiralananListedeEtkinSatirSecilir)
{
    ogrenci_Listesi_Formu w;
    // Sorted by first name the rows are Ali, Can, Deniz, Ece, Zeki, so row 2 is Can. In the order
    // of the listing row 2 was Ali; the choice has to be read from the grid as it now stands.
    w.vaSpread1()->sortByColumn(3, true);  // first names
    w.vaSpread1()->goToCell(2, 1);
    w.Tamam();
    EXPECT_EQ(seciliOgrenci().gSeciliOgrNo, QStringLiteral("0042"));
    EXPECT_EQ(seciliOgrenci().gSeciliOgrAdi, QStringLiteral("Can"));
    EXPECT_EQ(seciliOgrenci().gSeciliOgrSoyadi, QStringLiteral("Cengiz"));

    ogrenci_Listesi_Formu iptal;
    EXPECT_FALSE(seciliOgrenci().secildi());  // every listing forgets the last choice
    iptal.reject();
    EXPECT_EQ(iptal.vaSpread1()->maxRows(), 0);
}

TEST_F(OgrenciListesiTesti, BosTablodaTamamBirSeyDondurmez)
{
    ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
    ogrenci_Listesi_Formu w;
    EXPECT_EQ(w.vaSpread1()->maxRows(), 0);
    // With no row to take, confirming must leave the selection empty instead of reading a cell
    // that does not exist.
    w.Tamam();
    EXPECT_FALSE(seciliOgrenci().secildi());
}

TEST_F(OgrenciListesiTesti, SecilenNumaraKayitPenceresindeYuklenir)
{
    ogrenci_bilgi_kayit kayit;
    acilincaCalistir<ogrenci_Listesi_Formu>([](ogrenci_Listesi_Formu& secici) {
        // Row 5 is 0042 in number order. The record window has to find the padded stored number
        // from the trimmed one that the picker hands over.
        secici.vaSpread1()->goToCell(5, 1);
        secici.Tamam();
    });
    kayit.OgrenciSec();
    EXPECT_EQ(metin(kayit, "wogrenci_numarasi"), QStringLiteral("0042"));
    EXPECT_EQ(metin(kayit, "wogrenci_adi"), QStringLiteral("Can"));
    EXPECT_EQ(metin(kayit, "wmernis_no"), QStringLiteral("12312312312"));
}

TEST_F(OgrenciListesiTesti, HarfSekmesindenSecilenOgrenciAdiylaYuklenir)
{
    // Two students share a number: the name picker's choice decides which one shows.
    ogrenciEkle(ogrenci(QStringLiteral("        15"), QStringLiteral("Aslı"), QStringLiteral("Er"),
                        QStringLiteral("55555555555")));
    ogrenciEkle(ogrenci(QStringLiteral("        15"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                        QStringLiteral("66666666666")));
    ogrenci_bilgi_kayit kayit;
    bool fihristAcik = false;
    int satirSayisi = 0;
    acilincaCalistir<Frm_AdSoyadSec>([&](Frm_AdSoyadSec& secici) {
        // Read while the picker is open, because the flag holds just for that time: it is checked
        // to be false again after the tab call returns.
        fihristAcik = kayit.Fihrist();
        satirSayisi = secici.vaSpr_Ogr()->maxRows();
        secici.vaSpr_Ogr()->goToCell(3, 1);  // Ali, Aslı, Ayşe
        secici.Tamam();
    });
    // The tab's position is looked up by its letter, so the test does not depend on the order of
    // the tabs. Zeki Akın is not among the three rows: the letter applies to first names.
    kayit.HarfSekmesi(static_cast<int>(OgrenciHarfSekmeleri().indexOf(QStringLiteral("A"))));
    EXPECT_TRUE(fihristAcik);
    EXPECT_EQ(satirSayisi, 3);
    EXPECT_FALSE(kayit.Fihrist());
    EXPECT_EQ(metin(kayit, "wogrenci_adi"), QStringLiteral("Ayşe"));
    EXPECT_EQ(metin(kayit, "wmernis_no"), QStringLiteral("66666666666"));
    EXPECT_TRUE(kayit.isEnabled());
}

TEST_F(OgrenciListesiTesti, KopyaIsaretlerVeIsaretliOgrenciyiOkumakIcinGosterir)
{
    ogrenci_Listesi_Formu_yedek w;
    grid::SpreadGrid& g = *w.vaSpread1();
    EXPECT_EQ(g.text(0, 1), QStringLiteral("Seç"));
    EXPECT_EQ(g.maxCols(), 7);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("0"));
    w.TumunuIsaretle();
    // The caption follows the state: once all rows are marked the button offers to unmark them,
    // and the next click reverses both.
    EXPECT_EQ(w.Command2()->text(), QStringLiteral("Tümü İş&aretsiz"));
    EXPECT_EQ(kolon(g, 1), QStringList(5, QStringLiteral("1")));
    w.TumunuIsaretle();
    EXPECT_EQ(w.Command2()->text(), QStringLiteral("Tümü İş&aretli  "));
    // The mark is set without moving the active cell, so row 5 can come only from the mark.
    g.setText(5, 1, QStringLiteral("1"));
    EXPECT_EQ(w.gosterilecekSatir(), 5);

    QString gosterilen;
    // Starts with the opposite of the expected value, so the check below fails if the record
    // window never opens.
    bool kaydetAcik = true;
    acilincaCalistir<ogrenci_bilgi_kayit>([&](ogrenci_bilgi_kayit& kayit) {
        gosterilen = metin(kayit, "wmernis_no");
        kaydetAcik = oturum().gYazmaHakki;
    });
    w.Tamam();
    EXPECT_EQ(gosterilen, QStringLiteral("12312312312"));
    EXPECT_FALSE(kaydetAcik);
    EXPECT_TRUE(oturum().gYazmaHakki);  // given back afterwards

    // Without the entry right of the student record the student is not shown.
    HaklariKaydet(ogrenciDb(), oturum().gKullaniciAdi, {{QStringLiteral("Öğrenci Bilgisi Kayıt"), false, false}});
    ogrenci_Listesi_Formu_yedek ikinci;
    // Cleared so that the last message can come only from the second window's attempt.
    m_diyalog.clear();
    ikinci.Tamam();
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Programa Giriş Yetki Kontrolü"));
}

TEST_F(OgrenciListesiTesti, PencerelerKaydedilirOnceKiPencerelerinDugmeleriAcilir)
{
    OgrenciPencereleriniKaydet();
    for (const char* ad : {"ogrenci_bilgi_kayit", "ogrenci_Listesi_Formu", "ogrenci_Listesi_Formu_yedek"}) {
        SCOPED_TRACE(ad);
        // Created without a parent, so the pointer owns the window and deletes it at the end of
        // each round.
        const std::unique_ptr<QWidget> pencere(PencereOlustur(QString::fromLatin1(ad), nullptr));
        ASSERT_NE(pencere, nullptr);
        EXPECT_EQ(pencere->objectName(), QString::fromLatin1(ad));
    }

    Frm_Isletme_Kayit isletme;
    auto* ogrenciKayit = kontrol<QPushButton>(isletme, "CMD_OGRENCI_KAYIT");
    // A click on a disabled button does nothing, so this is asserted first to separate a disabled
    // button from one that opens nothing.
    ASSERT_TRUE(ogrenciKayit->isEnabled());
    bool acildi = false;
    acilincaCalistir<ogrenci_bilgi_kayit>([&](ogrenci_bilgi_kayit&) { acildi = true; });
    ogrenciKayit->click();
    EXPECT_TRUE(acildi);

    sigortaliste_toplu prim;
    auto* ogrenciSec = kontrol<QPushButton>(prim, "Command3");
    ASSERT_TRUE(ogrenciSec->isEnabled());
    ogrenciSec->click();
    // This button opens the marked copy without blocking: the click has returned and the window is
    // still visible. It is therefore looked up among the children instead of through a queued
    // action.
    auto* kopya = prim.findChild<ogrenci_Listesi_Formu_yedek*>();
    ASSERT_NE(kopya, nullptr);
    EXPECT_TRUE(kopya->isVisible());
    EXPECT_EQ(kopya->vaSpread1()->maxRows(), 5);
    kopya->close();
}

}  // namespace
}  // namespace nuvri::test::ogrenci
