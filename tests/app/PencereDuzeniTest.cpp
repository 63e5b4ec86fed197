// Every window as a clerk meets it at its normal size, on a small school: each box shows its
// text, each heading is whole, each grid shows several rows. The registry is walked, so a
// window registered later is checked too. With NUVRI_EKRAN_GORUNTULERI set to a folder, each
// window checked is also saved there as a picture (scripts/screenshots).
#include "app/PencereKayitlari.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/pickers/Frm_AdSoyadSec.h"
#include "core/pickers/Frm_BolumSec.h"
#include "core/pickers/Frm_KlasorSec.h"
#include "core/pickers/Frm_Secim.h"
#include "core/report/frmBosluklar.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/ANA_FORM.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Form_Kurum_Secimi1.h"
#include "core/startup/Form_SifreDegistir1.h"
#include "core/startup/Frm_Cikis.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/frmLogin1.h"
#include "core/lib/Shutdown.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/db/Database.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Locale.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/app/PencereDenetimi.h"
#include "tests/settings/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

namespace nuvri {
namespace {

// Windows that cannot be shown here because they need a program outside Nuvri, with the reason.
const std::map<QString, QString>& disProgramIsteyenler()
{
    // The registry test looks names up here before it builds a window, so a name entered in this
    // map is skipped without being created. While the map is empty, no registered window is
    // skipped.
    static const std::map<QString, QString> liste = {};
    return liste;
}

// Windows of the core that no menu item opens through the registry: the start-up windows,
// the margins window and the common pickers.
const std::vector<std::pair<QString, std::function<QWidget*()>>>& cekirdekPencereleri()
{
    // The list holds functions, not windows: a widget is made when the test calls its entry, after
    // SetUp has prepared the databases. Each call returns a new parentless window that the caller
    // has to delete; TheCoreWindowsOutsideTheRegistryToo keeps it in a unique_ptr.
    static const std::vector<std::pair<QString, std::function<QWidget*()>>> liste = {
        {QStringLiteral("frmLogin1"), [] { return new frmLogin1; }},
        {QStringLiteral("Form_Kurum_Secimi1"), [] { return new Form_Kurum_Secimi1; }},
        {QStringLiteral("Form_SifreDegistir1"), [] { return new Form_SifreDegistir1; }},
        {QStringLiteral("Frm_Cikis"), [] { return new Frm_Cikis; }},
        {QStringLiteral("frmBosluklar"), [] { return new frmBosluklar; }},
        {QStringLiteral("Frm_Secim"), [] { return new Frm_Secim; }},
        {QStringLiteral("Frm_BolumSec"), [] { return new Frm_BolumSec; }},
        {QStringLiteral("FrmAySecimi"), [] { return new FrmAySecimi; }},
        {QStringLiteral("Frm_KlasorSec"), [] { return new Frm_KlasorSec; }},
        {QStringLiteral("Frm_AdSoyadSec"), [] { return new Frm_AdSoyadSec; }},
        {QStringLiteral("ANA_FORM"), [] { return new ANA_FORM; }},
    };
    return liste;
}

// Sends press and release straight to the target, synchronously, so the effect of the key is
// visible as soon as this returns. The target has to outlive the press, because the release goes
// to the same pointer even when the press closed its window. The null check leaves this helper,
// not the calling test.
void tusaBas(QWidget* hedef, int tus, const QString& yazi = {}, Qt::KeyboardModifiers ek = Qt::NoModifier)
{
    ASSERT_NE(hedef, nullptr);
    QKeyEvent bas(QEvent::KeyPress, tus, ek, yazi);
    QApplication::sendEvent(hedef, &bas);
    QKeyEvent birak(QEvent::KeyRelease, tus, ek, yazi);
    QApplication::sendEvent(hedef, &birak);
}

// Letters typed where the keyboard's focus is.
void yaz(const QString& yazi)
{
    // The focus is looked up anew for each letter, so when a handler moves the focus in the middle
    // of a word, the later letters land in the other control. The key code comes from the capital
    // ('g' gives 'G', the value of Qt::Key_G), while the event's text keeps the letter as typed.
    for (const QChar c : yazi)
        tusaBas(QApplication::focusWidget(), c.toUpper().unicode(), QString(c));
}

// The window is shown and active, the control has the keyboard's focus.
void odakla(QWidget* pencere, QWidget* kontrol)
{
    // The order matters: a control in a window that is not active takes the keyboard's focus only
    // once the window becomes active, so the window is shown and activated before setFocus. The
    // events left pending are then handled before the caller sends keys.
    pencere->show();
    QApplication::setActiveWindow(pencere);
    kontrol->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// A button's Alt shortcut, as the shortcut map hands it to the button.
void kisayol(QAbstractButton* dugme, const QKeySequence& tuslar)
{
    // Delivered directly to the given button, so no Alt key press passes through the window or the
    // focused control first.
    QShortcutEvent olay(tuslar, false);
    QApplication::sendEvent(dugme, &olay);
}

// While it lives, a window that asks something with a modal window of its own while it is
// made or opened gets that window closed, so the check goes on with the window itself.
class ModalKapatici {
public:
    // The argument is the window to spare, which may be a modal dialog itself. While a window is
    // still being constructed there is no pointer to it yet; the default null then lets every
    // visible modal dialog be closed.
    explicit ModalKapatici(QWidget* pencere = nullptr)
    {
        QObject::connect(&m_zamanlayici, &QTimer::timeout, [pencere] {
            // A window that calls exec() in its constructor blocks there, but exec() runs an event
            // loop of its own, and this timer fires inside it. reject() ends that loop and the
            // constructor goes on as if the clerk had cancelled.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d != pencere && d->isVisible() && d->isModal())
                    d->reject();
        });
        // The timer repeats, so a second question asked after the first was closed is closed as
        // well.
        m_zamanlayici.start(50);
    }

private:
    // Destroying the timer stops it and drops the connection, so no dialog is rejected once the
    // scope has ended.
    QTimer m_zamanlayici;
};

// A school (the settings tests' one) with a few records of each kind, scripted dialogs.
class PencereDuzeni : public test::AyarTesti {
protected:
    // The base fixture comes first because okulVerisi writes into the database it prepares. The
    // records are in place before the first window is built, so lists that are filled on opening
    // have something to show.
    void SetUp() override
    {
        AyarTesti::SetUp();
        okulVerisi();
        AsgariUcretTablosuOlustur(9);
        SabitBilgileriYukle();
        // An exit code is recorded instead of acted on, so a window that tries to end the program
        // can be reported by the test. The handler captures this fixture, which is why TearDown
        // has to replace it.
        setTerminateHandler([this](int kod) { m_sonlanma.push_back(kod); });
        // The registry is shared by the whole program, so it is emptied before the windows are
        // registered; entries left by another test would otherwise be walked too.
        PencereKayitlariniTemizle();
        TumPencereleriKaydet();
        ui::installButtonKeys();
    }

    // The registry and the handler outlive a single test. The handler goes before the fixture
    // does, since it would otherwise point at a destroyed m_sonlanma.
    void TearDown() override
    {
        PencereKayitlariniTemizle();
        setTerminateHandler({});
        AyarTesti::TearDown();
    }

    static void okulVerisi()
    {
        db::Database& db = ogrenciDb();
        // The first name is much longer than the others, and every student below is placed at that
        // workplace, so columns and lists showing a student's workplace have to cope with it.
        const QStringList isletmeler = {QStringLiteral("ÖZGÜR OTOMOTİV SANAYİ VE TİCARET LİMİTED ŞİRKETİ"),
                                        QStringLiteral("Çınar Bilişim"), QStringLiteral("Işık Elektrik")};
        for (const QString& ad : isletmeler)
            db.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Semt, K_isletme_Tipi) VALUES (?, 'Konak', '0')"),
                       {ad});
        // Students name their coordinator as the text "Mehmet Yılmaz", so the first name and
        // surname here, joined by a blank, must keep matching the student insert. Şule Ünal has no
        // student.
        const QStringList ogretmenler[] = {{QStringLiteral("Mehmet"), QStringLiteral("Yılmaz")},
                                           {QStringLiteral("Şule"), QStringLiteral("Ünal")}};
        for (const QStringList& o : ogretmenler)
            db.execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                      "KO_ogretmen_bolum_adi) VALUES (?, ?, 'Bilişim Teknolojileri')"),
                       {o.at(0), o.at(1)});
        // Student numbers are text: the leading zeros of "0042" are part of the value.
        const struct {
            const char* no;
            const char* ad;
            const char* soyad;
        } ogrenciler[] = {{"0042", "Ayşe", "Çınar"}, {"0043", "Ömer", "Işık"}, {"0044", "İnci", "Güneş"}};
        for (const auto& o : ogrenciler)
            db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                      "Ogr_calistigi_isyerinin_adi, Ogr_Koordinator_Ogretmen, Ogr_Sinif) "
                                      "VALUES (?, ?, ?, ?, 'Mehmet Yılmaz', '12-A')"),
                       {QString::fromUtf8(o.no), QString::fromUtf8(o.ad), QString::fromUtf8(o.soyad), isletmeler.first()});
    }

    // Shows the window at the size it opens with, lets it settle, and returns its faults.
    QStringList ac(QWidget* pencere)
    {
        // The window under check is passed along, so a modal dialog being checked is not closed by
        // its own helper.
        ModalKapatici kapatici(pencere);
        pencere->show();
        // Handling one event can post others, such as a layout after a resize, so several rounds
        // run before anything is measured.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QStringList kusurlar = test::TumSayfalarinKusurlari(pencere);
        // Unset and empty are treated alike: no picture is written. The picture is taken after the
        // page walk, which puts the tab widgets back on their first shown pages, and it is named
        // after the window's object name.
        const QString klasor = qEnvironmentVariable("NUVRI_EKRAN_GORUNTULERI");
        if (!klasor.isEmpty())
            EXPECT_TRUE(test::EkranGoruntusuKaydet(pencere, klasor, pencere->objectName()));
        return kusurlar;
    }

    // Declared before m_kapsam, which is built from a reference to it; the reverse order of
    // destruction then ends the scope while the scripted dialogs still exist.
    ui::ScriptedDialogs m_dialogs;
    ui::ScopedDialogs m_kapsam{m_dialogs};
    std::vector<int> m_sonlanma;
};

// The check itself, on a window made to fail it in every way it looks for.
TEST(PencereDenetimi, NamesTheWindowAndEachControlThatCannotShowWhatItHolds)
{
    QDialog pencere;
    pencere.setObjectName(QStringLiteral("Frm_Deneme"));
    // The title equals the object name, which the check reports as a title that does not name the
    // window.
    pencere.setWindowTitle(QStringLiteral("Frm_Deneme"));
    pencere.resize(400, 300);
    auto* etiket = new QLabel(QStringLiteral("Öğrenci Sayısı"), &pencere);
    etiket->setObjectName(QStringLiteral("LBL_SAYI"));
    etiket->setGeometry(5, 5, 30, 20);
    auto* kutu = new QLineEdit(&pencere);
    kutu->setObjectName(QStringLiteral("TXT_FAKS"));
    // With no maximum length set, the box falls under the ten-character rule, which 25 pixels
    // cannot meet.
    kutu->setGeometry(5, 30, 25, 24);
    auto* kisa = new QLineEdit(&pencere);
    kisa->setObjectName(QStringLiteral("TXT_AY"));
    kisa->setMaxLength(2);
    kisa->setGeometry(5, 60, 40, 24);  // two characters fit: no fault
    auto* dugme = new QPushButton(QStringLiteral("&Kaydet ve Çık"), &pencere);
    dugme->setObjectName(QStringLiteral("CMD_KAYIT"));
    // The fault is expected to quote the text without its "&", as the clerk sees it.
    dugme->setGeometry(5, 90, 40, 24);
    auto* liste = new QComboBox(&pencere);
    liste->setObjectName(QStringLiteral("CMB_ILCE"));
    // Being editable, the list is held to the line box rule, hence the expected "yazı alanı"
    // fault.
    liste->setEditable(true);
    liste->setGeometry(5, 120, 30, 24);
    auto* izgara = new grid::SpreadGrid(&pencere);
    izgara->setObjectName(QStringLiteral("SPR_LISTE"));
    izgara->setMaxRows(14);
    izgara->setMaxCols(1);
    izgara->setText(0, 1, QStringLiteral("Öğrenci Sayısı"));
    // Section 0 of the inner table's header is column 1 of the SpreadGrid, whose row 0 holds the
    // headings.
    izgara->table()->horizontalHeader()->resizeSection(0, 30);
    izgara->setGeometry(60, 5, 200, 60);
    auto* tasan = new QCheckBox(QStringLiteral("Kilit"), &pencere);
    tasan->setObjectName(QStringLiteral("CHK_KILIT"));
    // Runs over both edges of the 400×300 window: 350 + 100 = 450 across and 280 + 24 = 304 down.
    tasan->setGeometry(350, 280, 100, 24);
    pencere.show();
    QApplication::processEvents();

    const QString kusurlar = test::PencereKusurlari(&pencere).join(QLatin1Char('\n'));
    for (const char* beklenen : {"Frm_Deneme: başlık çubuğu \"Frm_Deneme\"", "Frm_Deneme: LBL_SAYI \"Öğrenci Sayısı\": 30 piksel",
                                 "Frm_Deneme: TXT_FAKS: yazı alanı", "Frm_Deneme: CMD_KAYIT \"Kaydet ve Çık\": 40 piksel",
                                 "Frm_Deneme: CMB_ILCE: yazı alanı", "Frm_Deneme: SPR_LISTE sütun 1 \"Öğrenci Sayısı\": başlık kesik",
                                 "Frm_Deneme: SPR_LISTE: 1 satır gösteriyor, en az 3 satır göstermeli (14 satırı var)",
                                 "Frm_Deneme: CHK_KILIT \"Kilit\": pencerenin içinde kesiliyor"})
        EXPECT_TRUE(kusurlar.contains(QString::fromUtf8(beklenen))) << beklenen << "\n" << kusurlar.toStdString();
    EXPECT_FALSE(kusurlar.contains(QStringLiteral("TXT_AY"))) << kusurlar.toStdString();
    // "açılıyor" occurs in the fault for a window that is too large, which 400×300 is not.
    EXPECT_FALSE(kusurlar.contains(QStringLiteral("açılıyor"))) << kusurlar.toStdString();

    // A window larger than a 1366×768 screen less its task bar, in either direction.
    for (const QSize boyut : {QSize(1440, 700), QSize(1240, 800)}) {
        QDialog buyuk;
        buyuk.setObjectName(QStringLiteral("Frm_Buyuk"));
        buyuk.setWindowTitle(QStringLiteral("Büyük"));
        buyuk.resize(boyut);
        buyuk.show();
        QApplication::processEvents();
        // Each size breaks one limit alone: 1440 is over 1366 while 700 is under 728, and 800 is
        // over 728 while 1240 is under 1366. Comparing the whole list also shows that nothing else
        // is reported for an empty window with a proper title.
        EXPECT_EQ(test::PencereKusurlari(&buyuk),
                  QStringList{QStringLiteral("Frm_Buyuk: pencere %1x%2 piksel açılıyor, ekrana en çok 1366x728 sığar")
                                  .arg(boyut.width())
                                  .arg(boyut.height())});
    }
}

TEST_F(PencereDuzeni, EveryRegisteredWindowShowsItsTextsHeadingsAndRowsAtItsNormalSize)
{
    const QStringList adlar = KayitliPencereler();
    // With no names the loop would not run and the test would pass without having checked a
    // window.
    ASSERT_FALSE(adlar.isEmpty());
    QStringList kusurlar;
    for (const QString& ad : adlar) {
        if (disProgramIsteyenler().count(ad))
            continue;
        SCOPED_TRACE(ad.toStdString());
        std::unique_ptr<QWidget> pencere;
        {
            // This closer covers construction alone and ends with the block; ac() makes another
            // that knows which window to spare.
            ModalKapatici kapatici;
            pencere.reset(PencereOlustur(ad, nullptr));
        }
        ASSERT_NE(pencere, nullptr);
        // Faults are gathered across the windows and compared once at the end, so a single run
        // lists them for the whole program.
        kusurlar << ac(pencere.get());
        pencere->hide();
        VeritabaniAc();  // a window that closed the databases on its way
    }
    EXPECT_TRUE(kusurlar.isEmpty()) << kusurlar.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_sonlanma.empty()) << "a window ended the program";
}

TEST_F(PencereDuzeni, TheCoreWindowsOutsideTheRegistryToo)
{
    QStringList kusurlar;
    for (const auto& [ad, yap] : cekirdekPencereleri()) {
        SCOPED_TRACE(ad.toStdString());
        std::unique_ptr<QWidget> pencere;
        {
            ModalKapatici kapatici;
            pencere.reset(yap());
        }
        kusurlar << ac(pencere.get());
        pencere->hide();
        VeritabaniAc();
    }
    EXPECT_TRUE(kusurlar.isEmpty()) << kusurlar.join(QLatin1Char('\n')).toStdString();
}

// Enter on a focused button presses it; in a line box it does not press any button.
TEST_F(PencereDuzeni, EnterPressesTheFocusedButtonOfTheLoginAndThePasswordWindow)
{
    Form_SifreDegistir1 sifre;
    auto* tamam = sifre.findChild<QPushButton*>(QStringLiteral("cmdTamam"));
    auto* kutu = sifre.findChild<QLineEdit*>(QStringLiteral("txtSifre1"));
    odakla(&sifre, kutu);
    yaz(QStringLiteral("gizli"));
    tusaBas(kutu, Qt::Key_Return);
    EXPECT_TRUE(sifre.isVisible()) << "Enter in a box moves on, it presses nothing";
    // The focus is set again, as Enter in the box may have moved it.
    odakla(&sifre, tamam);
    tusaBas(tamam, Qt::Key_Return);
    EXPECT_FALSE(sifre.isVisible());
    EXPECT_EQ(sifre.result(), QDialog::Accepted);

    frmLogin1 giris;
    auto* cikis = giris.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    odakla(&giris, cikis);
    // The keypad's Enter is a different key code from Key_Return and carries the keypad modifier.
    // A dialog's result is Rejected before any press too, so it is the vanished window that shows
    // the button was pressed.
    tusaBas(cikis, Qt::Key_Enter, {}, Qt::KeypadModifier);
    EXPECT_FALSE(giris.isVisible());
    EXPECT_EQ(giris.result(), QDialog::Rejected);
}

// After Alt+Y the cursor waits in the name box, and the very first letters land there.
TEST_F(PencereDuzeni, TheFirstLettersAfterANewRecordLandInTheNameBox)
{
    const struct {
        const char* pencere;
        const char* dugme;
        const char* ad;
    } durumlar[] = {
        {"Frm_Isletme_Kayit", "CMD_YENI_KAYIT", "TXT_ISLETME_ADI"},
        {"Frm_Ogretmen_Kayit", "Command2_0", "wogretmen_adi"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.pencere);
        std::unique_ptr<QWidget> pencere(PencereOlustur(QString::fromLatin1(d.pencere), nullptr));
        ASSERT_NE(pencere, nullptr);
        auto* yeni = pencere->findChild<QPushButton*>(QString::fromLatin1(d.dugme));
        auto* ad = pencere->findChild<QLineEdit*>(QString::fromLatin1(d.ad));
        ASSERT_NE(yeni, nullptr);
        ASSERT_NE(ad, nullptr);
        odakla(pencere.get(), ad);
        kisayol(yeni, QKeySequence(Qt::ALT | Qt::Key_Y));
        // No event loop round runs between the shortcut and the first letter. Whatever clears the
        // record and places the cursor must therefore have finished inside the shortcut's
        // handling, or the first letters would go astray.
        yaz(QStringLiteral("Çınar"));
        EXPECT_EQ(QApplication::focusWidget(), ad);
        EXPECT_EQ(ad->text(), QStringLiteral("Çınar"));
        pencere->hide();
    }
}

TEST_F(PencereDuzeni, ANewBranchWaitsForItsNameInTheGrid)
{
    std::unique_ptr<QWidget> pencere(PencereOlustur(QStringLiteral("Frm_BankaTanimlari"), nullptr));
    ASSERT_NE(pencere, nullptr);
    auto* bankalar = pencere->findChild<grid::SpreadGrid*>(QStringLiteral("SPR_BANKA"));
    auto* subeler = pencere->findChild<grid::SpreadGrid*>(QStringLiteral("SPR_SUBE"));
    auto* ekle = pencere->findChild<QPushButton*>(QStringLiteral("CMD_SUBE_EKLE"));
    ASSERT_NE(bankalar, nullptr);
    ASSERT_NE(subeler, nullptr);
    // The new branch is added with a bank row present; without one the rest of the test would have
    // no bank to work with.
    ASSERT_GT(bankalar->maxRows(), 0);
    odakla(pencere.get(), ekle);
    const int onceki = subeler->maxRows();
    tusaBas(ekle, Qt::Key_Return);
    ASSERT_EQ(subeler->maxRows(), onceki + 1);
    // The focus belongs to the table inside the SpreadGrid, not to the SpreadGrid itself. Rows
    // count from 1, so onceki + 1 is the row just added.
    EXPECT_EQ(QApplication::focusWidget(), subeler->table());
    EXPECT_EQ(subeler->activeRow(), onceki + 1);
    EXPECT_EQ(subeler->activeCol(), 2);
    pencere->hide();
}

// Qt's own dialogs and menus speak Turkish.
TEST_F(PencereDuzeni, QtsOwnMenusAndButtonsSpeakTurkish)
{
    ASSERT_TRUE(ui::installQtTranslations()) << "Debian's Qt translations are not installed";
    QLineEdit kutu;
    // The caller owns the menu Qt makes here. It is declared after the line box, so it is
    // destroyed before the box its actions work on.
    std::unique_ptr<QMenu> menu(kutu.createStandardContextMenu());
    QStringList maddeler;
    // An action's text may hold a mnemonic and, after a tab, its shortcut: "&Geri al\tCtrl+Z"
    // becomes "Geri al".
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            maddeler << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(maddeler.contains(QStringLiteral("Geri al"))) << maddeler.join(u'|').toStdString();
    EXPECT_TRUE(maddeler.contains(QStringLiteral("Yapıştır"))) << maddeler.join(u'|').toStdString();
    // These look the text up by context and source string, so no file dialog has to be opened.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("İptal"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Arama konumu:"));
}

}  // namespace
}  // namespace nuvri
