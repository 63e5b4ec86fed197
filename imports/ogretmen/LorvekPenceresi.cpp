/*
 * Lets the user pick a timetable work from a web or a Windows edition, lists its rows in a grid
 * and imports the ticked ones. On the Windows side a folder fills the schools, a school the years
 * and a year the works, each step calling the next. On the web side a login fills the same chain
 * from the server, and the choice is kept in the shared uzak::webServis() state, which must be set
 * before a web source is built. Both sides end in goster, which hands a source to the subclass's
 * listele. The import goes through the subclass's onaySorusu and aktar.
 */
#include "imports/ogretmen/LorvekPenceresi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/remote/UzakSorgu.h"
#include "core/remote/WebServisBilgisi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvri {

namespace {

// The width follows a fixed number of characters instead of the items, so long names loaded later
// don't stretch the layout.
QComboBox* liste(QWidget* ust, const QString& ad, int genislik = 12)
{
    auto* l = new QComboBox(ust);
    l->setObjectName(ad);
    l->setMinimumContentsLength(genislik);
    l->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return l;
}

// gProgramNo is the timetable product's number for the login and back afterwards, on every
// way out.
class ProgramNoKapsami {
public:
    // The old number is taken in the initialiser list, which runs before the body overwrites it.
    ProgramNoKapsami() : m_eski(uzak::webServis().gProgramNo)
    {
        uzak::webServis().gProgramNo = QStringLiteral("04");
    }
    ~ProgramNoKapsami() { uzak::webServis().gProgramNo = m_eski; }
    // A copy would put the old number back a second time when it is destroyed, possibly in the
    // middle of another scope, so copying is ruled out.
    ProgramNoKapsami(const ProgramNoKapsami&) = delete;
    ProgramNoKapsami& operator=(const ProgramNoKapsami&) = delete;

private:
    QString m_eski;
};

// A work's date as ddmmyyyy: a date value, or a dd.mm.yyyy text; anything else empty.
QString calismaTarihi(const QVariant& v)
{
    // Both types go through toDate, which drops a time of day: 5 March 2024 14:30 becomes
    // 05032024.
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("ddMMyyyy"));
    return Noktasiz_Tarih(v.toString().trimmed());
}

} // namespace

// Builds the widgets, connects them and only then loads the stored settings, because the settings
// run the same handlers a user would. None of the handlers called here may reach listele,
// onaySorusu or aktar: the subclass does not exist yet while this constructor runs, and a call to
// a pure virtual method would end the program.
LorvekPenceresi::LorvekPenceresi(QWidget* parent, const QString& ad, const QString& baslik,
                                 const QStringList& basliklar, const QList<double>& genislikler)
    : QDialog(parent)
{
    setObjectName(ad);
    setWindowTitle(baslik);

    auto* fraSira = new QGroupBox(this);
    fraSira->setObjectName(QStringLiteral("FraSira"));
    // Index 0 is the web edition and 1 the Windows one, here, in OPT_Lorvek_TURU_Click and in the
    // settings code below. The shared parent makes the two buttons exclude each other.
    m_surum[0] = new QRadioButton(QStringLiteral("Lorvek WEB"), fraSira);
    m_surum[0]->setObjectName(QStringLiteral("OPT_Lorvek_TURU_0"));
    m_surum[1] = new QRadioButton(QStringLiteral("Lorvek WİNDOWS"), fraSira);
    m_surum[1]->setObjectName(QStringLiteral("OPT_Lorvek_TURU_1"));
    auto* sira = new QHBoxLayout(fraSira);
    sira->addWidget(m_surum[0]);
    sira->addWidget(m_surum[1]);
    sira->addStretch();

    // The web edition.
    m_web = new QGroupBox(QStringLiteral("Lorvek WEB"), this);
    m_web->setObjectName(QStringLiteral("FRA_WEB"));
    m_mebKodu = new QLineEdit(m_web);
    m_mebKodu->setObjectName(QStringLiteral("txtMebKodu"));
    m_sifre = new QLineEdit(m_web);
    m_sifre->setObjectName(QStringLiteral("txtMebKoduSifresi"));
    m_sifre->setEchoMode(QLineEdit::Password);
    m_tamamWeb = new QPushButton(QStringLiteral("Okulları Göster"), m_web);
    m_tamamWeb->setObjectName(QStringLiteral("cmdTamamWeb"));
    m_fraLorvek = new QGroupBox(QStringLiteral("Kemru Lorvek Web Çalışma Seçimi"), m_web);
    m_fraLorvek->setObjectName(QStringLiteral("FraLorvek"));
    // Stays disabled until cmdTamamWeb_Click has a valid token and the server reports a database
    // for the institution.
    m_fraLorvek->setEnabled(false);
    m_webOkul = liste(m_fraLorvek, QStringLiteral("cboOkulKodu"), 8);
    m_webYil = liste(m_fraLorvek, QStringLiteral("cboDersYili"), 10);
    // The third column holds the id that CMD_GOSTER_WEB_Click reads back from the active row, so
    // the column order matters there and in CalismalariDoldur.
    m_calismalar = SutunluListeIzgarasi(
        m_fraLorvek, QStringLiteral("spOkul_Giris"),
        {QStringLiteral("Çalışma Adı"), QStringLiteral("Başlama Tarihi"), QStringLiteral("CalismaID")},
        {30, 12, 10});
    m_calismalar->setMaxRows(5);
    m_gosterWeb = new QPushButton(QStringLiteral("Göster"), m_fraLorvek);
    m_gosterWeb->setObjectName(QStringLiteral("CMD_GOSTER_WEB"));
    auto* fl = new QGridLayout(m_fraLorvek);
    fl->addWidget(new QLabel(QStringLiteral("Okul"), m_fraLorvek), 0, 0);
    fl->addWidget(m_webOkul, 0, 1);
    fl->addWidget(new QLabel(QStringLiteral("Ders Yılı"), m_fraLorvek), 0, 2);
    fl->addWidget(m_webYil, 0, 3);
    fl->addWidget(m_gosterWeb, 0, 5);
    fl->setColumnStretch(4, 1);
    fl->addWidget(m_calismalar, 1, 0, 1, 6);
    auto* wl = new QGridLayout(m_web);
    wl->addWidget(new QLabel(QStringLiteral("Kurum Meb Kodu"), m_web), 0, 0);
    wl->addWidget(m_mebKodu, 0, 1);
    wl->addWidget(new QLabel(QStringLiteral("Kurum Şifresi"), m_web), 0, 2);
    wl->addWidget(m_sifre, 0, 3);
    wl->addWidget(m_tamamWeb, 0, 4);
    wl->addWidget(m_fraLorvek, 1, 0, 1, 5);

    // The Windows edition.
    m_windows = new QGroupBox(QStringLiteral("Lorvek WİNDOWS"), this);
    m_windows->setObjectName(QStringLiteral("FRA_WINDOWS"));
    m_yol = new QLineEdit(m_windows);
    m_yol->setObjectName(QStringLiteral("TxtPath"));
    m_yolSec = new QPushButton(QStringLiteral("SEÇ"), m_windows);
    m_yolSec->setObjectName(QStringLiteral("CMD_YOL_SEC"));
    // Push buttons in a dialog are auto-default, so without this Enter in the path field could
    // press SEÇ and open the folder dialog.
    m_yolSec->setAutoDefault(false);
    m_okul = liste(m_windows, QStringLiteral("CmbOkul"), 4);
    m_yil = liste(m_windows, QStringLiteral("CmbDersYili"), 10);
    m_calismaAdi = liste(m_windows, QStringLiteral("CmbCalismaAdi"), 24);
    m_calismaKodu = liste(m_windows, QStringLiteral("CmbCalismaKodu"), 4);
    // Hidden partner of the works list: the entry at an index here is the code of the work whose
    // name stands at the same index there.
    m_calismaKodu->setVisible(false);
    m_goster = new QPushButton(QStringLiteral("Göster"), m_windows);
    m_goster->setObjectName(QStringLiteral("CmdGoster"));
    auto* dl = new QGridLayout(m_windows);
    dl->addWidget(new QLabel(QStringLiteral(" KEMRU Haftalık Ders Programı Yolu"), m_windows), 0, 0);
    dl->addWidget(m_yol, 0, 1, 1, 5);
    dl->addWidget(m_yolSec, 0, 6);
    dl->addWidget(new QLabel(QStringLiteral(" Okul Seçimi"), m_windows), 1, 0);
    dl->addWidget(m_okul, 1, 1);
    dl->addWidget(new QLabel(QStringLiteral(" Ders Yılı"), m_windows), 1, 2);
    dl->addWidget(m_yil, 1, 3);
    dl->addWidget(new QLabel(QStringLiteral(" Çalışma"), m_windows), 1, 4);
    dl->addWidget(m_calismaAdi, 1, 5);
    dl->addWidget(m_goster, 1, 6);
    dl->setColumnStretch(5, 1);

    // The result grid and the buttons.
    m_aktarilan = SutunluListeIzgarasi(this, QStringLiteral("SpAktarilan"), basliklar,
                                       genislikler, true);
    // Tick all / untick all: two pictures in one place, a click shows the other one.
    m_secimler = new IsaretResimCifti(*m_aktarilan, QStringLiteral("picSelect"),
                                      QStringLiteral("picDeselect"), this);
    m_secimler->setFixedSize(m_secimler->sizeHint());
    m_kaydet = new QPushButton(QStringLiteral("Aktar"), this);
    m_kaydet->setObjectName(QStringLiteral("CmdKaydet"));
    m_cikis = new QPushButton(QStringLiteral("Çıkış"), this);
    m_cikis->setObjectName(QStringLiteral("CmdCikis"));

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_secimler);
    dugmeler->addStretch();
    dugmeler->addWidget(m_kaydet);
    dugmeler->addWidget(m_cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(fraSira);
    duzen->addWidget(m_web);
    duzen->addWidget(m_windows);
    duzen->addWidget(m_aktarilan, 1);
    duzen->addLayout(dugmeler);
    resize(1000, 680);

    // clicked comes from the user and not from setChecked, so the constructor has to call the
    // handler itself after checking the stored edition.
    for (int i = 0; i < 2; ++i)
        connect(m_surum[i], &QRadioButton::clicked, this, [this, i] { OPT_Lorvek_TURU_Click(i); });
    connect(m_yolSec, &QPushButton::clicked, this, &LorvekPenceresi::CMD_YOL_SEC_Click);
    // editingFinished waits for Enter or the loss of focus, so the folder is not searched at every
    // keystroke.
    connect(m_yol, &QLineEdit::editingFinished, this, [this] { TxtPath_Change(m_yol->text()); });
    // activated fires for a user's choice only. The setCurrentIndex calls made while the lists are
    // refilled do not trigger it, which is why each handler calls the next one itself.
    connect(m_okul, &QComboBox::activated, this, &LorvekPenceresi::CmbOkul_Click);
    connect(m_yil, &QComboBox::activated, this, &LorvekPenceresi::CmbDersYili_Click);
    // Here changes made by code must count too, so that the hidden code list follows the names
    // while they are filled and cleared.
    connect(m_calismaAdi, &QComboBox::currentIndexChanged, this,
            [this](int i) { m_calismaKodu->setCurrentIndex(i); });
    connect(m_goster, &QPushButton::clicked, this, &LorvekPenceresi::CmdGoster_Click);
    connect(m_tamamWeb, &QPushButton::clicked, this, &LorvekPenceresi::cmdTamamWeb_Click);
    // Another school has other school years, so the years are reloaded before the works that
    // depend on them.
    connect(m_webOkul, &QComboBox::activated, this, [this] {
        uzak::LoadOkulProgramlariFromServer(m_webYil, m_webOkul);
        CalismalariDoldur();
    });
    connect(m_webYil, &QComboBox::activated, this, &LorvekPenceresi::CalismalariDoldur);
    connect(m_gosterWeb, &QPushButton::clicked, this, &LorvekPenceresi::CMD_GOSTER_WEB_Click);
    connect(m_kaydet, &QPushButton::clicked, this, &LorvekPenceresi::CmdKaydet_Click);
    connect(m_cikis, &QPushButton::clicked, this, &LorvekPenceresi::CmdCikis_Click);

    FormuEkranaOrtala(this);
    const ogretmen::LorvekAyari ayar = ogretmen::LorvekAyariOku();
    const int surum = ayar.surum == ogretmen::LorvekSurumu::Web ? 0 : 1;
    m_surum[surum]->setChecked(true);
    OPT_Lorvek_TURU_Click(surum);
    // Starts the whole chain of folder, schools, years and works with the stored folder.
    TxtPath_Change(ayar.klasor);
}

// Shows exactly one of the two frames. The hidden one keeps its contents, so switching back loses
// nothing.
void LorvekPenceresi::OPT_Lorvek_TURU_Click(int i)
{
    m_web->setVisible(i == 0);
    m_windows->setVisible(i != 0);
}

// Puts the folder into the field and refills the schools from it. The search uses the trimmed
// path, while the field keeps the text as given.
void LorvekPenceresi::TxtPath_Change(const QString& klasor)
{
    m_yol->setText(klasor);
    m_okul->clear();
    m_okul->addItems(ogretmen::LorvekOkullari(klasor.trimmed()));
    // The last entry is preselected: with three schools, index 2.
    if (m_okul->count() > 0)
        m_okul->setCurrentIndex(m_okul->count() - 1);
    // Called even when no school was found, so that years and works of the previous folder are
    // emptied as well.
    CmbOkul_Click();
}

void LorvekPenceresi::CMD_YOL_SEC_Click()
{
    const QString klasor = ui::dialogs().folder(
        QStringLiteral("KEMRU Haftalık Ders Programı Yolu"), m_yol->text());
    // An empty answer leaves the path and all lists as they are.
    if (!klasor.isEmpty())
        TxtPath_Change(klasor);
}

// Refills the years of the chosen school, preselects the last one and passes on to the works.
// Without a school the year list stays empty, which makes the next step empty the works.
void LorvekPenceresi::CmbOkul_Click()
{
    m_yil->clear();
    if (m_okul->count() > 0)
        m_yil->addItems(ogretmen::LorvekDersYillari(m_yol->text().trimmed(), m_okul->currentText()));
    if (m_yil->count() > 0)
        m_yil->setCurrentIndex(m_yil->count() - 1);
    CmbDersYili_Click();
}

void LorvekPenceresi::CmbDersYili_Click()
{
    // Both lists are emptied before the early returns, so a missing year or file never leaves
    // works of an earlier choice on offer.
    m_calismaAdi->clear();
    m_calismaKodu->clear();
    if (m_yil->count() == 0)
        return;
    const QString kurum = ogretmen::LorvekKurumDosyasi(m_yol->text().trimmed(),
                                                        m_okul->currentText(), m_yil->currentText());
    if (kurum.isEmpty())
        return;
    try {
        ui::BusyCursor kum;
        for (const ogretmen::LorvekCalismasi& c : ogretmen::LorvekCalismalari(kurum)) {
            // Code and name are added in pairs, which keeps the two lists equally long and their
            // indexes matching.
            m_calismaKodu->addItem(c.kod);
            m_calismaAdi->addItem(c.ad);
        }
    } catch (const jet::JetHatasi&) {
        // An unreadable KURUM.MDB leaves the works list empty, as a missing one does.
        m_calismaAdi->clear();
        m_calismaKodu->clear();
    }
}

// Common end of both editions. Exceptions are not caught here: the two callers empty the grid and
// show the message. The tick pictures are touched only when listele reports success.
void LorvekPenceresi::goster(ogretmen::LorvekKaynagi& kaynak)
{
    if (!acikVeritabanlari().gOgrenciDb)
        VeritabaniAc();
    ui::BusyCursor kum;
    if (listele(kaynak))
        m_secimler->eslestir(QStringLiteral("1"));
}

void LorvekPenceresi::CmdGoster_Click()
{
    m_calismaKodu->setCurrentIndex(m_calismaAdi->currentIndex());
    // The old rows go before any check, so a return or an error cannot leave rows of one work
    // under the choice of another.
    m_aktarilan->setMaxRows(0);
    if (m_calismaAdi->currentIndex() < 0)
        return;
    const QString dosya = ogretmen::LorvekCalismaDosyasi(
        m_yol->text().trimmed(), m_okul->currentText(), m_yil->currentText(),
        m_calismaKodu->currentText());
    // Without a file for the chosen work the method ends without a message, with the grid empty.
    if (dosya.isEmpty())
        return;
    try {
        // The source lives only inside this block, so listele must copy what it needs and keep no
        // reference to it.
        ogretmen::LorvekDosyaKaynagi kaynak(dosya);
        goster(kaynak);
    } catch (const jet::JetHatasi& h) {
        // A failure halfway through may have left some rows, and a partial list must not be
        // imported. JetHatasi and db::Error are caught apart because their messages are shown in
        // different ways.
        m_aktarilan->setMaxRows(0);
        ui::messageBox(h.mesaj(), ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
    } catch (const db::Error& e) {
        m_aktarilan->setMaxRows(0);
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("CmdGoster_Click"), true);
    }
}

// Logs in with the institution's code and password, then loads schools, years and works. Both
// fields are required after trimming, so blanks alone count as empty.
void LorvekPenceresi::cmdTamamWeb_Click()
{
    const QString kod = m_mebKodu->text().trimmed();
    const QString sifre = m_sifre->text().trimmed();
    if (kod.isEmpty() || sifre.isEmpty()) {
        ui::messageBox(QStringLiteral("Lütfen Kurum Meb Kodu ve Şifrenizi Giriniz."),
                       ui::Buttons::Ok, ui::Icon::Question);
        return;
    }
    // Declared at method level, so the number also holds for the list loading at the end and is
    // put back at each return below.
    ProgramNoKapsami programNo;
    // processEvents below handles waiting clicks, and a second click would otherwise start another
    // login inside this one. The two failure paths enable the button again; after a successful
    // login it stays disabled.
    m_tamamWeb->setEnabled(false);
    {
        ui::BusyCursor kum;
        // Lets the disabled button and the busy cursor be drawn before the server calls begin.
        QApplication::processEvents();
        uzak::WSR_SetServer(5, false);
        uzak::WebServisBilgisi& ws = uzak::webServis();
        ws.gWebServis.Token = uzak::WSR_getTokenRing(kod, sifre);
        if (!uzak::WSR_isValidTokenRing(ws.gWebServis.Token)) {
            m_tamamWeb->setEnabled(true);
            ui::messageBox(QStringLiteral("Girdiğiniz Kurum Meb Kodu / Şifresi Hatalıdır."),
                           ui::Buttons::Ok, ui::Icon::Critical);
            return;
        }
        uzak::WSR_GetGlobalProperties(ws.gWebServis.Token);
    }
    // Any value other than the text 1 refuses the institution, an empty one included.
    if (uzak::webServis().gWebServis.isDBExist != QLatin1String("1")) {
        m_tamamWeb->setEnabled(true);
        ui::messageBox(QStringLiteral("Bu Kuruma Ait Data şu anda kullanılamaz."), ui::Buttons::Ok,
                       ui::Icon::Critical);
        return;
    }
    m_fraLorvek->setEnabled(true);
    // The order is fixed: the years are loaded for the school selected in the first list, and the
    // works for the year selected in the second.
    uzak::LoadOkullarFromServer(m_webOkul);
    uzak::LoadOkulProgramlariFromServer(m_webYil, m_webOkul);
    CalismalariDoldur();
    m_calismalar->setFocus();
}

// Reloads the works grid for the selected school year. It runs after the login and after each
// change of school or year.
void LorvekPenceresi::CalismalariDoldur()
{
    uzak::WebServisBilgisi& ws = uzak::webServis();
    // The index in the year list picks the programme id, so both must keep the same order. The
    // query below names no school year; it is given only through this shared state.
    ws.gWebServis.OkulProgramID = ws.gOkulProgramId.value(m_webYil->currentIndex());
    // A work chosen under another year must not stay selected in the shared state.
    ws.gWebServis.CalismaID.clear();
    ui::BusyCursor kum;
    // The cells are emptied before the query, so no answer or an empty one leaves blank rows and
    // not the works of the previous year.
    for (int r = 1; r <= m_calismalar->maxRows(); ++r)
        for (int c = 1; c <= 3; ++c)
            m_calismalar->setText(r, c, QString());
    auto kume = uzak::WSR_OpenRecordset(QStringLiteral("Select * From Calismalar"), true, false);
    if (!kume || kume->RecordCount() == 0)
        return;
    int satir = std::max(kume->RecordCount(), 5);
    // A work's code is also its row number, so the grid needs as many rows as the highest code.
    // Two works with codes 3 and 8 give max(2, 5) = 5 at first and 8 after this loop; the rows
    // between stay blank.
    for (kume->MoveFirst(); !kume->EOF_(); kume->MoveNext())
        satir = std::max(satir, kume->deger(QStringLiteral("Calisma_Kod")).toString().trimmed().toInt());
    m_calismalar->setMaxRows(satir);
    for (kume->MoveFirst(); !kume->EOF_(); kume->MoveNext()) {
        const int r = kume->deger(QStringLiteral("Calisma_Kod")).toString().trimmed().toInt();
        // A code that is not a number turns into 0 and is skipped here, as are negative ones,
        // because grid rows begin at 1.
        if (r < 1)
            continue;
        m_calismalar->setText(r, 1, kume->deger(QStringLiteral("Calisma_Adi")).toString().trimmed());
        const QString tarih = calismaTarihi(kume->deger(QStringLiteral("Calisma_Tarih")));
        // The date is first brought to ddmmyyyy, whatever form the field had, and then dotted for
        // display.
        m_calismalar->setText(r, 2, Tarih_Noktala(tarih));
        m_calismalar->setText(r, 3, kume->deger(QStringLiteral("CalismaID")).toString().trimmed());
    }
}

void LorvekPenceresi::CMD_GOSTER_WEB_Click()
{
    m_aktarilan->setMaxRows(0);
    uzak::WebServisBilgisi& ws = uzak::webServis();
    ws.gWebServis.OkulProgramID = ws.gOkulProgramId.value(m_webYil->currentIndex());
    const int r = m_calismalar->activeRow();
    // No active row, or one of the blank rows, gives an empty id and leads to the message below.
    ws.gWebServis.CalismaID = r > 0 ? m_calismalar->text(r, 3).trimmed() : QString();
    if (ws.gWebServis.CalismaID.isEmpty()) {
        ui::messageBox(QStringLiteral("Lütfen varolan bir Çalışma seçiniz."), ui::Buttons::Ok,
                       ui::Icon::Information);
        return;
    }
    try {
        // The source is built without arguments, so the programme and work ids must already stand
        // in the shared state.
        ogretmen::LorvekWebKaynagi kaynak;
        goster(kaynak);
    } catch (const db::Error& e) {
        m_aktarilan->setMaxRows(0);
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("CMD_GOSTER_WEB_Click"), true);
    }
}

void LorvekPenceresi::picSelect_Click()
{
    // Goes through the picture's own click, so a call from code takes the same path as one by the
    // user. picDeselect_Click does the same.
    m_secimler->secResmi()->click();
}

void LorvekPenceresi::picDeselect_Click()
{
    m_secimler->kaldirResmi()->click();
}

// Checks the right to write, asks the subclass's question and then runs its import. Any answer but
// Yes ends it before the database is opened or touched.
void LorvekPenceresi::CmdKaydet_Click()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    if (ui::messageBox(onaySorusu(), ui::Buttons::YesNoCancel, ui::Icon::Question,
                       QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return;
    if (!acikVeritabanlari().gOgrenciDb)
        VeritabaniAc();
    try {
        ui::BusyCursor kum;
        aktar();
    } catch (const db::Error& e) {
        GenelHataMesaji(e.primaryCode(),
                        e.message() + QStringLiteral("\nHiçbir öğretmen aktarılmadı."),
                        QStringLiteral("CmdKaydet_Click"), true);
        return;
    }
    ui::messageBox(QStringLiteral(" Aktarım işlemi sona ermiştir. "), ui::Buttons::Ok,
                   ui::Icon::Information);
}

// Stores edition and folder for the next opening; the institution's code and password are not
// stored. Leaving with Esc goes through reject, which does not pass here, so the earlier settings
// remain.
void LorvekPenceresi::CmdCikis_Click()
{
    ogretmen::LorvekAyariYaz({m_surum[0]->isChecked() ? ogretmen::LorvekSurumu::Web
                                                      : ogretmen::LorvekSurumu::Windows,
                              m_yol->text()});
    accept();
}

} // namespace nuvri
