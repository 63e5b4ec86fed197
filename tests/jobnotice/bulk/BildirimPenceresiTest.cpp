// The notification window offscreen: what opening it fills, the class conflict, the listing
// through its buttons, its refusals before any file, the file settings it keeps, the one
// instance the main menu's items 55 and 127 share, and the windows it offers by name.
#include "core/lib/IniFiles.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/MenuCalistir.h"
#include "core/startup/MenuTablosu.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "jobnotice/bulk/BildirimSatiri.h"
#include "jobnotice/bulk/Frm_IseGirisCikisXML.h"
#include "jobnotice/bulk/IseGirisCikisPencereleri.h"
#include "jobnotice/eski/EskiBildirimPencereleri.h"
#include "jobnotice/eskisecim/SecimVeYuklemePencereleri.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/jobnotice/BildirimTestOrtami.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace nuvri::test {
namespace {

using namespace isegiris;

// Drives a Frm_IseGirisCikisXML through its child widgets, found by object name, and compares what
// its grids, boxes, messages and files hold afterwards. A test puts its sample data into the
// databases, builds the window, calls PencereyiHazirla to fill it and then sets dates, ticks and
// clicks. Ticking a school from code takes two steps, the cell text and the buttonClicked signal.
// The dialogs a click raises collect in m_dialoglar, which is cleared where a count has to start
// from zero. The item 55 and 127 test and the last one go through the process-wide window
// registry, so registering comes before opening.
class BildirimPenceresiTesti : public BildirimTesti {
protected:
    template <typename T>
    static T* bul(const QWidget& w, const char* ad)
    {
        // The lookup needs both the type and the object name to match. EXPECT_NE records a miss
        // with the name but does not stop the test, so callers that chain on the result need the
        // widget to exist.
        T* c = w.findChild<T*>(QString::fromLatin1(ad));
        EXPECT_NE(c, nullptr) << ad;
        return c;
    }
    static void tikla(const QWidget& w, const char* ad)
    {
        // A missing button is already recorded by bul, so it is just skipped here. click() returns
        // after the directly connected slots have run, and it does nothing on a disabled button.
        if (auto* d = bul<QPushButton>(w, ad))
            d->click();
    }
    static QString metin(const QWidget& w, const char* ad)
    {
        // Searches with findChild instead of bul, because bul would record a failure for a line
        // edit while it is still being tried as a label. A failure is added once both types have
        // missed.
        if (auto* e = w.findChild<QLabel*>(QString::fromLatin1(ad)))
            return e->text();
        if (auto* k = w.findChild<QLineEdit*>(QString::fromLatin1(ad)))
            return k->text();
        ADD_FAILURE() << ad;
        return QString();
    }
    static QStringList sutun(const grid::SpreadGrid& g, int k)
    {
        // Grid rows count from 1 and list indexes from 0, so row r lands at r - 1. An empty grid
        // gives an empty list.
        QStringList s;
        for (int r = 1; r <= g.maxRows(); ++r)
            s << g.text(r, k);
        return s;
    }
    static void tarihler(const QWidget& w, const QDate& bas, const QDate& bit)
    {
        bul<QDateEdit>(w, "TXT_BASLAMA_TARIHI")->setDate(bas);
        bul<QDateEdit>(w, "TXT_BITIS_TARIHI")->setDate(bit);
    }
    QString ayarDosyasi() const { return m_klasor.path() + QStringLiteral("/ISEGIRISCIKIS.INI"); }
};

TEST_F(BildirimPenceresiTesti, OpeningFillsTheWindowAndCreatesTheSettingsFile)
{
    // The absence is asserted first, otherwise the content check below could pass on a file that
    // was already there.
    ASSERT_FALSE(QFile::exists(ayarDosyasi()));
    // The reason must be stored before PencereyiHazirla runs, since that is when the box is set:
    // the stored "4" comes out as the entry starting with "04-".
    INI_Yaz(m_klasor.path() + QStringLiteral("/istencikis.ini"), QStringLiteral("İŞTENÇIKIŞ"), QStringLiteral("Nedeni"),
            QStringLiteral("4"));
    Frm_IseGirisCikisXML w;
    w.PencereyiHazirla();

    QFile ayar(ayarDosyasi());
    ASSERT_TRUE(ayar.open(QIODevice::ReadOnly));
    // The new file holds three lines, each closed by CR LF: the folder, then the two base names
    // that later become iseGiris.XML and istenCikis.XML.
    EXPECT_EQ(ayar.readAll(), (m_klasor.path() + QStringLiteral("\r\niseGiris\r\nistenCikis\r\n")).toUtf8());
    EXPECT_EQ(metin(w, "TXT_DOSYA_YERI"), m_klasor.path());

    // Column 3 is the school number and column 1 its tick. School 1, the session's own, opens
    // ticked and school 3 does not, which is why later tests tick row 2 to add the second school.
    EXPECT_EQ(sutun(*w.SPR_KURUM(), 3), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(sutun(*w.SPR_KURUM(), 1), (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_EQ(bul<QComboBox>(w, "CMB_ISTEN_CIKIS_NEDENI")->currentText(),
              QStringLiteral("04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi"));
    EXPECT_EQ(metin(w, "TXT_ISYERI_UNVANI"), oturum().gOkulAdi);
    EXPECT_EQ(metin(w, "TXT_ISYERI_ADRESI"), QStringLiteral("Cumhuriyet Cad. No:5 Çankaya/ANKARA"));
    // Exactly 21 characters, the length the XML button insists on, so the window opens with a
    // number it would accept.
    EXPECT_EQ(metin(w, "TXT_ISYERI_SICIL_NO"), QStringLiteral("123456789012345678901"));
    EXPECT_EQ(metin(w, "TXT_MESLEK_KODU"), QStringLiteral("9901.02"));
    EXPECT_EQ(bul<QComboBox>(w, "CMB_CSGB_ISKOLU")->currentText(), QStringLiteral("09-BANKA, FİNANS VE SİGORTA"));
    // The working month is October 2024. The two period choices are that month and the one before
    // it, while the start date below is today's and does not follow the working month.
    EXPECT_EQ(metin(w, "secilen_ay"), QStringLiteral("2024 Ekim"));
    EXPECT_EQ(metin(w, "LBL_DONEM_0"), QStringLiteral("2024/Ekim"));
    EXPECT_EQ(metin(w, "LBL_DONEM_1"), QStringLiteral("2024/Eylül"));
    EXPECT_EQ(bul<QDateEdit>(w, "TXT_BASLAMA_TARIHI")->date(), QDate::currentDate());
    EXPECT_TRUE(bul<QRadioButton>(w, "OPT_GIRIS")->isChecked());
    EXPECT_TRUE(bul<QCheckBox>(w, "CHK_BELGE_TURU_0")->isChecked());
    EXPECT_FALSE(bul<QCheckBox>(w, "CHK_ISLEM_GORENLER_CIKSIN")->isChecked());
    EXPECT_FALSE(bul<QPushButton>(w, "CMD_TEK_TEK")->isEnabled()) << "the one-by-one window is not there yet";
    EXPECT_FALSE(bul<QPushButton>(w, "CMD_TARIH_ISLE")->isEnabled());
    // Opening has to be silent. The texts are joined into the failure output so an unexpected
    // message can be read there.
    EXPECT_TRUE(m_dialoglar.messages().isEmpty()) << mesajlar().join(u'\n').toStdString();

    // "ÇIKIŞ" keeps a changed folder for the next opening.
    bul<QLineEdit>(w, "TXT_DOSYA_YERI")->setText(QStringLiteral("  /tmp/sgk  "));
    // A second window object is what proves the folder went through the settings file and not just
    // through the first window's box. The blanks around it are gone when it is read back.
    tikla(w, "CMD_CIKIS");
    Frm_IseGirisCikisXML ikinci;
    ikinci.PencereyiHazirla();
    EXPECT_EQ(metin(ikinci, "TXT_DOSYA_YERI"), QStringLiteral("/tmp/sgk"));
}

TEST_F(BildirimPenceresiTesti, ListingThroughTheWindow)
{
    ikiOkulluOrnek();
    Ogrenci bozuk;
    bozuk.no = QStringLiteral("0050");
    bozuk.tc = QStringLiteral("30000000000");
    // Seven digits do not make a date, so this student is expected in the error message with the
    // raw value, and not in the list, while the good rows are still listed.
    bozuk.giris = QStringLiteral("2092024");
    ogrenci(QStringLiteral("1"), bozuk);

    Frm_IseGirisCikisXML w;
    w.PencereyiHazirla();
    // The ticked school 1 already gives both classes, so a faulty merge would show as an extra row
    // after the next tick.
    ASSERT_EQ(sutun(*w.SPR_SINIF(), 2), (QStringList{QStringLiteral("11-B"), QStringLiteral("12-A")}));
    // Ticking school 3 rebuilds the classes from both schools: 12-A stands once.
    w.SPR_KURUM()->setText(2, 1, QStringLiteral("1"));
    // setText changes the cell alone. The window reacts to the signal a user's click would send,
    // so it follows the text, with the new tick already readable.
    Q_EMIT w.SPR_KURUM()->buttonClicked(2, 1);
    EXPECT_EQ(sutun(*w.SPR_SINIF(), 2), (QStringList{QStringLiteral("11-B"), QStringLiteral("12-A")}));

    tarihler(w, QDate(2024, 9, 1), QDate(2024, 9, 30));
    tikla(w, "CMD_GOSTER");
    const grid::SpreadGrid& g = *w.SPR_DETAY();
    EXPECT_EQ(sutun(g, kolon::TcKimlikNo),
              (QStringList{QStringLiteral("10000000146"), QStringLiteral("11111111110"), QStringLiteral("22222222220")}));
    // Listed rows start unticked, so writing or printing needs a tick first.
    EXPECT_EQ(sutun(g, kolon::Isaret), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    // Money is compared as the cell's text: a dot between thousands, a comma before two decimals.
    EXPECT_EQ(g.text(2, kolon::Ucret), QStringLiteral("1.234,50"));
    EXPECT_EQ(g.text(2, kolon::IseGirisTarihi), QStringLiteral("05.09.2024"));
    // The first row belongs to school 3 although school 1 stands first in the school grid, so the
    // list is not grouped in that order.
    EXPECT_EQ(g.text(1, kolon::OkulNo), QStringLiteral("3"));
    EXPECT_EQ(metin(w, "TXT_OGRENCI_SAYISI"), QStringLiteral("3"));
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Hatalı Tarihleri Lütfen Düzeltin"));
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral("Tarih formatı hatalı olan kayıtlar:\n\n"
                             "GIRIS | OgrNo=0050  Mernis=30000000000  Deger(raw)=2092024\r\n"));

    // Choosing the exit kind or the notified-students box empties the list.
    bul<QRadioButton>(w, "OPT_CIKIS")->setChecked(true);
    // g is a reference to the window's own grid, so it shows the emptied list without being
    // fetched again.
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_EQ(metin(w, "LBL_ISLEM_TURU"), QStringLiteral(" İŞTEN ÇIKIŞ XML OLUŞTURMA"));
    EXPECT_EQ(bul<QPushButton>(w, "CMD_TARIH_ISLE")->text(), QStringLiteral("ÖĞRENCİLERE İŞTEN ÇIKIŞ TARİHİ İŞLE"));
    tarihler(w, QDate(2024, 10, 1), QDate(2024, 10, 31));
    tikla(w, "CMD_GOSTER");
    EXPECT_EQ(g.maxRows(), 3);
    // The list was filled again with three rows just before, otherwise the zero after this click
    // would prove nothing.
    bul<QCheckBox>(w, "CHK_ISLEM_GORENLER_CIKSIN")->click();
    EXPECT_EQ(g.maxRows(), 0);
    // Listing has read the databases of two schools, and the session must still point at the
    // user's own one afterwards.
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
}

TEST_F(BildirimPenceresiTesti, AClassWithTwoBranchesIsRedAndBlocksTheListing)
{
    ikiOkulluOrnek();
    // Gives 11-B of school 3 the value 7, which differs from the one school 1 has for the same
    // class name. It must be stored before the window reads the classes.
    sinif(QStringLiteral("3"), QStringLiteral("11-B"), 7);
    Frm_IseGirisCikisXML w;
    w.PencereyiHazirla();
    tarihler(w, QDate(2024, 9, 1), QDate(2024, 9, 30));
    tikla(w, "CMD_GOSTER");
    // With school 1 alone there is no conflict and two rows are listed, which gives the later
    // emptying something to remove.
    ASSERT_EQ(w.SPR_DETAY()->maxRows(), 2);

    m_dialoglar.clear();
    w.SPR_KURUM()->setText(2, 1, QStringLiteral("1"));
    Q_EMIT w.SPR_KURUM()->buttonClicked(2, 1);
    const grid::SpreadGrid& s = *w.SPR_SINIF();
    // A class that differs between the schools stands once for each variant, so 11-B appears
    // twice. 12-A agrees in both and is merged into one row, which also stays uncoloured.
    ASSERT_EQ(sutun(s, 2), (QStringList{QStringLiteral("11-B"), QStringLiteral("11-B"), QStringLiteral("12-A")}));
    EXPECT_EQ(s.cellForeColor(1, 2), QColor(255, 0, 0));
    EXPECT_EQ(s.cellForeColor(2, 2), QColor(255, 0, 0));
    EXPECT_NE(s.cellForeColor(3, 2), QColor(255, 0, 0));
    EXPECT_FALSE(w.siniflarTutarli());
    // The conflict also throws away rows that were listed before it arose, together with their
    // count, so nothing chosen under the old classes can be written.
    EXPECT_EQ(w.SPR_DETAY()->maxRows(), 0);
    EXPECT_TRUE(metin(w, "TXT_OGRENCI_SAYISI").isEmpty());
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_TRUE(mesajlar().at(0).startsWith(QStringLiteral("İŞLEM YAPAMAZSINIZ.\n\nKURUMLARDA SINIFI AYNI,")));
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("UYARI"));

    // Listing stays refused until the grid is rebuilt without the conflict.
    tikla(w, "CMD_GOSTER");
    EXPECT_EQ(w.SPR_DETAY()->maxRows(), 0);
    // The first message came from the tick and the second from the button: a refused listing
    // speaks again.
    EXPECT_EQ(m_dialoglar.messages().size(), 2);
    tikla(w, "picDeselect2");  // unticking every school leaves the classes as they were
    EXPECT_EQ(s.maxRows(), 3);
    // School 3 was unticked by picDeselect2, so ticking school 1 rebuilds the classes from that
    // school alone and the conflict is gone.
    w.SPR_KURUM()->setText(1, 1, QStringLiteral("1"));
    Q_EMIT w.SPR_KURUM()->buttonClicked(1, 1);
    EXPECT_TRUE(w.siniflarTutarli());
    // Row 1 was red a moment ago, so the rebuild has to reset the colour as well as the text.
    EXPECT_NE(s.cellForeColor(1, 2), QColor(255, 0, 0));
    tikla(w, "CMD_GOSTER");
    EXPECT_EQ(w.SPR_DETAY()->maxRows(), 2);
}

TEST_F(BildirimPenceresiTesti, XmlButtonRefusesBeforeAnyFileButKeepsTheSettings)
{
    ikiOkulluOrnek();
    Frm_IseGirisCikisXML w;
    w.PencereyiHazirla();
    // Ticks both schools through the window's own button, so no signal has to be sent by hand and
    // all three rows are listed.
    tikla(w, "picSelect2");
    tarihler(w, QDate(2024, 9, 1), QDate(2024, 9, 30));
    tikla(w, "CMD_GOSTER");
    ASSERT_EQ(w.SPR_DETAY()->maxRows(), 3);
    // Nothing ticked yet: "YAZDIR" prints nothing and says nothing.
    m_dialoglar.clear();
    tikla(w, "CMD_YAZDIR");
    EXPECT_EQ(w.SPR_LISTE()->maxRows(), 0);
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
    tikla(w, "picSelect1");
    m_dialoglar.clear();
    // A subfolder of its own, because the settings file lies directly in m_klasor and the checks
    // below need a folder that is empty until an XML file is written.
    const QString cikti = m_klasor.path() + QStringLiteral("/cikti");
    QDir().mkpath(cikti);
    bul<QLineEdit>(w, "TXT_DOSYA_YERI")->setText(cikti);

    struct Durum {
        const char* sicil;
        const char* meslek;
        const char* mesaj;
    };
    // Numbers of 20 and 22 characters fail on either side of 21. The third case passes the length
    // check and is stopped by the occupation code, where two blanks count as empty.
    for (const Durum& d : {Durum{"12345678901234567890", "9901.02", "İŞYERİ SİCİL NO 21 Karakter Uzunluğunda Olamalıdır."},
                           Durum{"1234567890123456789012", "9901.02", "İŞYERİ SİCİL NO 21 Karakter Uzunluğunda Olamalıdır."},
                           Durum{"123456789012345678901", "  ", "MESLEK KODU Giriniz."}}) {
        bul<QLineEdit>(w, "TXT_ISYERI_SICIL_NO")->setText(QString::fromLatin1(d.sicil));
        bul<QLineEdit>(w, "TXT_MESLEK_KODU")->setText(QString::fromLatin1(d.meslek));
        tikla(w, "CMD_XML_HAZIRLA");
        EXPECT_EQ(m_dialoglar.lastMessage().message.text, QString::fromUtf8(d.mesaj));
        EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("UYARI"));
        EXPECT_EQ(m_dialoglar.lastMessage().message.icon, ui::Icon::Critical);
        EXPECT_TRUE(QDir(cikti).isEmpty());
    }
    QFile ayar(ayarDosyasi());
    ASSERT_TRUE(ayar.open(QIODevice::ReadOnly));
    // The first line is the new folder although each attempt was refused, so saving the settings
    // does not depend on a written file.
    EXPECT_TRUE(ayar.readAll().startsWith(cikti.toUtf8() + "\r\n"));

    // With both right, the file of the ticked rows is written and the count box shows it.
    bul<QLineEdit>(w, "TXT_MESLEK_KODU")->setText(QStringLiteral("9901.02"));
    // The number box still holds the valid 21 characters of the last case. Unticking one of three
    // rows leaves the 2 expected in the count box and from islenenSayi().
    w.SPR_DETAY()->setText(3, kolon::Isaret, QStringLiteral("0"));
    tikla(w, "CMD_XML_HAZIRLA");
    EXPECT_TRUE(QFile::exists(cikti + QStringLiteral("/iseGiris.XML")));
    EXPECT_EQ(metin(w, "TXT_OGRENCI_SAYISI"), QStringLiteral("2"));
    EXPECT_EQ(w.islenenSayi(), 2);
    // Row 1 of this listing is school 3's student and is still ticked, so the mark must reach that
    // school's database and not just the session's.
    EXPECT_EQ(deger(QStringLiteral("3"), QStringLiteral("SELECT Ogr_WebIseGirisVar FROM OgrenciBilgisi")).toInt(), 1);
}

TEST_F(BildirimPenceresiTesti, ItemFiftyFiveSetsTheSwitchOnTheWindowThatItem127Shows)
{
    IseGirisCikisPencereleriniKaydet();
    EXPECT_TRUE(TekPencereMi(QStringLiteral("Frm_IseGirisCikisXML")));
    // Replaces the preparation step with one that reports success, so that item 55 goes on to the
    // date window.
    SigortaProgramiHazirlaKaydet([](bool) { return true; });
    int tarihPenceresi = 0;
    PencereKaydet(QStringLiteral("Frm_IseGirisTarihiAl_SGK"), [&tarihPenceresi](QWidget* ust) {
        ++tarihPenceresi;
        auto* d = new QDialog(ust);
        // The timer fires once an event loop runs, so a modal exec of this dialog ends by itself
        // with Accepted instead of waiting for a user.
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    QWidget anaForm;
    // Closed beforehand, so that the check at the end can show that running both items leaves the
    // databases closed.
    VeritabaniKapat();

    ASSERT_EQ(MenuCalistir(kSigortaKitiMenuSirasi, &anaForm), MenuSonucu::Acildi);
    EXPECT_EQ(tarihPenceresi, 1);
    auto* xml = qobject_cast<Frm_IseGirisCikisXML*>(PencereOlustur(QStringLiteral("Frm_IseGirisCikisXML"), &anaForm));
    ASSERT_NE(xml, nullptr);
    EXPECT_TRUE(xml->IsWindows11());
    EXPECT_FALSE(xml->isVisible());
    EXPECT_EQ(xml->SPR_KURUM()->maxRows(), 0) << "item 55 does not open the window";

    // Item 127 shows that same instance: the switch is still set, the window loads and closes.
    bool gosterildi = false;
    // Queued before the menu call because that call does not return until the window closes. The
    // lambda runs inside it, looks at the shown window and presses the exit button.
    QTimer::singleShot(0, xml, [&] {
        gosterildi = xml->isVisible();
        EXPECT_TRUE(xml->IsWindows11());
        EXPECT_EQ(xml->SPR_KURUM()->maxRows(), 2);
        xml->findChild<QPushButton*>(QStringLiteral("CMD_CIKIS"))->click();
    });
    ASSERT_EQ(MenuCalistir(127, &anaForm), MenuSonucu::Acildi);
    // Without this flag the checks inside the lambda would go unnoticed if it never ran.
    EXPECT_TRUE(gosterildi);
    EXPECT_EQ(PencereOlustur(QStringLiteral("Frm_IseGirisCikisXML"), &anaForm), xml) << "one instance for the run";
    EXPECT_TRUE(xml->IsWindows11());
    EXPECT_TRUE(QFile::exists(ayarDosyasi()));
    EXPECT_FALSE(acikVeritabanlari().gVeritabaniAcik);
    // Registrations outlive a test, and the date window's factory holds a reference to a local
    // counter, so both registries are emptied before the function returns.
    MenuIslemleriniTemizle();
    PencereKayitlariniTemizle();
}


TEST_F(BildirimPenceresiTesti, OffersTheWrittenFileToEBildirgeAndTheOlderWindowByName)
{
    ikiOkulluOrnek();
    const QString cikti = m_klasor.path() + QStringLiteral("/cikti");
    QDir().mkpath(cikti);
    Frm_IseGirisCikisXML w;
    w.PencereyiHazirla();
    QPushButton* yukle = bul<QPushButton>(w, "CMD_EBILDIRGE_YUKLE");
    QPushButton* eski = bul<QPushButton>(w, "CMD_ESKI_BILDIRIM");
    EXPECT_FALSE(eski->isEnabled()) << "nothing registered the older window";

    // The names are the ones their own parts register.
    EskiBildirimPencereleriniKaydet();
    SecimVeYuklemePencereleriniKaydet();
    // Called again after registering, since the state of the two buttons is set while the window
    // is prepared.
    w.PencereyiHazirla();
    EXPECT_TRUE(eski->isEnabled());
    EXPECT_FALSE(yukle->isEnabled()) << "no file written since the window opened";

    // Stand-ins under those names note how they were opened, and close.
    struct Acilis {
        QString ad;
        QWidget* ust = nullptr;
        QVariant xmlDosya;
    };
    QList<Acilis> acilislar;
    // Registering under a name that is taken puts these factories in place of the real windows.
    // The name is captured by value because each lambda outlives its loop step, the list by
    // reference so the test sees the entries.
    for (const QString& ad : {QStringLiteral("Frm_SGK_XML_Gonder"), QStringLiteral("Frm_IseGirisCikisIslemi")})
        PencereKaydet(ad, [&acilislar, ad](QWidget* ust) {
            auto* d = new QDialog(ust);
            // The property is read when the timer fires and not in the factory, because the opener
            // can set XMLDosya only after it has received the window.
            QTimer::singleShot(0, d, [&acilislar, ad, d, ust] {
                acilislar.append({ad, ust, d->property("XMLDosya")});
                d->accept();
            });
            return d;
        });

    eski->click();
    ASSERT_EQ(acilislar.size(), 1);
    EXPECT_EQ(acilislar.at(0).ad, u"Frm_IseGirisCikisIslemi");
    EXPECT_EQ(acilislar.at(0).ust, &w);
    EXPECT_TRUE(acilislar.at(0).xmlDosya.isNull());
    EXPECT_TRUE(acikVeritabanlari().gVeritabaniAcik) << "the working databases are open again";

    // Write the entry file, then the exit file: the upload window gets the file written last.
    bul<QLineEdit>(w, "TXT_DOSYA_YERI")->setText(cikti);
    tikla(w, "picSelect2");
    // Lists one whole month of a kind, ticks all rows and writes the file. 1 September plus a
    // month less a day gives 30 September. ASSERT_GT leaves just the lambda, so the caller checks
    // for the file itself.
    const auto dosyaYaz = [&](const char* tur, const QDate& ayinIlki) {
        bul<QRadioButton>(w, tur)->setChecked(true);
        tarihler(w, ayinIlki, ayinIlki.addMonths(1).addDays(-1));
        tikla(w, "CMD_GOSTER");
        ASSERT_GT(w.SPR_DETAY()->maxRows(), 0);
        tikla(w, "picSelect1");
        tikla(w, "CMD_XML_HAZIRLA");
    };
    dosyaYaz("OPT_GIRIS", QDate(2024, 9, 1));
    ASSERT_TRUE(QFile::exists(cikti + QStringLiteral("/iseGiris.XML")));
    EXPECT_TRUE(yukle->isEnabled());
    yukle->click();
    ASSERT_EQ(acilislar.size(), 2);
    EXPECT_EQ(acilislar.at(1).ad, u"Frm_SGK_XML_Gonder");
    EXPECT_EQ(acilislar.at(1).ust, &w);
    EXPECT_EQ(acilislar.at(1).xmlDosya.toString(), cikti + QStringLiteral("/iseGiris.XML"));

    dosyaYaz("OPT_CIKIS", QDate(2024, 10, 1));
    ASSERT_TRUE(QFile::exists(cikti + QStringLiteral("/istenCikis.XML")));
    // A later refusal writes nothing and leaves the last written file on offer.
    bul<QLineEdit>(w, "TXT_MESLEK_KODU")->clear();
    tikla(w, "CMD_XML_HAZIRLA");
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, QStringLiteral("MESLEK KODU Giriniz."));
    yukle->click();
    ASSERT_EQ(acilislar.size(), 3);
    EXPECT_EQ(acilislar.at(2).xmlDosya.toString(), cikti + QStringLiteral("/istenCikis.XML"));

    // Opening the window again starts without a file on offer.
    w.PencereyiHazirla();
    EXPECT_FALSE(yukle->isEnabled());
    // A click on the disabled button opens nothing, so the count stays at three.
    yukle->click();
    EXPECT_EQ(acilislar.size(), 3);
}

}  // namespace
}  // namespace nuvri::test
