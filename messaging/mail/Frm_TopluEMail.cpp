/*
 * Builds the bulk mail window and sends one message for each ticked grid row that names a file.
 * The grid itself is the work list: gonder() counts the ticks and locks the buttons, TopluGonder()
 * walks the rows in order, and each result is written back into the row's picture cell. With SMTP
 * the result arrives through the signals of m_posta, which find their row through m_satir; with
 * the mail service it is the return value of WSR_SendEMail. Both ways raise m_gonderilen or set
 * m_hataVar, and m_hataVar decides whether gonder() closes the window afterwards.
 */
#include "messaging/mail/Frm_TopluEMail.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "messaging/mail/EPostaAyarlama.h"
#include "messaging/mail/EPostaDurumu.h"
#include "messaging/mail/EPostaPencereParcalari.h"
#include "messaging/mail/UreticiEPostaServisi.h"
#include "messaging/mail/clsSendMAilTLS.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Grid columns count from 1, as row and column 0 hold the headings. KonuSutunu must stay the last
// entry because the constructor uses it as the column count and as the end of its heading loop.
enum Sutun { ResimSutunu = 1, IsaretSutunu, AdSutunu, AdresSutunu, DosyaSutunu, KonuSutunu };

} // namespace

// Creates the widgets, then the connections, then the mail object and its settings. The opener
// fills the rows later through vaSpread1().
Frm_TopluEMail::Frm_TopluEMail(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_TopluEMail"));
    setWindowTitle(QStringLiteral("E-MAİL GÖNDER"));
    setModal(true);
    // The object outlives its closing, so gonderilenSayisi() and toplamSayisi() can still be read
    // after the modal call returns.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_izgara = new grid::SpreadGrid(this);
    m_izgara->setObjectName(QStringLiteral("vaSpread1"));
    m_izgara->setMaxCols(KonuSutunu);
    m_izgara->setMaxRows(0);
    const QString basliklar[] = {QString(), QString(), QStringLiteral("Öğretmen Adı Soyadı"),
                                 QStringLiteral("E-Posta Adresi"), QStringLiteral("EMail Dosyası"),
                                 QStringLiteral("Konu")};
    const double genislikler[] = {3, 3, 26, 28, 40, 26};
    // The two arrays start at 0 and the columns at 1, hence k - 1: column 3 takes basliklar[2] and
    // width 26. A new column needs an entry in both arrays.
    for (int k = ResimSutunu; k <= KonuSutunu; ++k) {
        m_izgara->setText(0, k, basliklar[k - 1]);
        m_izgara->setColWidth(k, genislikler[k - 1]);
        m_izgara->setColumnType(k, grid::CellType::Static);
    }
    // These two override the Static type that the loop has just given to every column, so they
    // must come after it.
    m_izgara->setColumnType(ResimSutunu, grid::CellType::Picture);
    m_izgara->setColumnType(IsaretSutunu, grid::CellType::Check);
    m_izgara->setPictures(EPostaDurumResimleri());
    m_izgara->setHeaderClickSorts(true);
    SpreadRenkleri(*m_izgara);

    auto* tumu = DugmeOlustur(this, QStringLiteral("Tümü İşaretli"), QStringLiteral("Command3_0"));
    auto* hicbiri = DugmeOlustur(this, QStringLiteral("Tümü İşaretsiz"), QStringLiteral("Command3_1"));
    m_gonder = DugmeOlustur(this, QStringLiteral("E-Mail Gönder "), QStringLiteral("Command2"));
    m_cikis = DugmeOlustur(this, QStringLiteral("Çı&kış (Esc)"), QStringLiteral("Command1"));

    auto* cerceve = new QGroupBox(this);
    cerceve->setObjectName(QStringLiteral("Frm_Aciklama"));
    m_aciklama = cerceve;
    auto* baslik = new QLabel(QStringLiteral("E-Mail Gönderim Durumu"), cerceve);
    baslik->setObjectName(QStringLiteral("Label1"));
    QFont kalin = baslik->font();
    kalin.setBold(true);
    baslik->setFont(kalin);
    m_gonderilenYazisi = new QLabel(QStringLiteral("0"), cerceve);
    m_gonderilenYazisi->setObjectName(QStringLiteral("Lbl_Gonderilen"));
    m_toplamYazisi = new QLabel(QStringLiteral("0"), cerceve);
    m_toplamYazisi->setObjectName(QStringLiteral("Lbl_Toplam"));
    m_durum = new QListWidget(cerceve);
    m_durum->setObjectName(QStringLiteral("Lst_Status"));
    m_durum->setWordWrap(true);
    m_ilerleme = new QProgressBar(cerceve);
    m_ilerleme->setObjectName(QStringLiteral("ProgressBar1"));
    m_ilerleme->setRange(0, 100);
    auto* cerceveDuzeni = new QGridLayout(cerceve);
    cerceveDuzeni->addWidget(baslik, 0, 0, 1, 4);
    cerceveDuzeni->addWidget(new QLabel(QStringLiteral("Gönderilen E-Mail :"), cerceve), 1, 0);
    cerceveDuzeni->addWidget(m_gonderilenYazisi, 1, 1);
    cerceveDuzeni->addWidget(new QLabel(QStringLiteral("Toplam E-Mail :"), cerceve), 1, 2);
    cerceveDuzeni->addWidget(m_toplamYazisi, 1, 3);
    cerceveDuzeni->addWidget(m_durum, 2, 0, 1, 4);
    cerceveDuzeni->addWidget(m_ilerleme, 3, 0, 1, 4);
    cerceveDuzeni->setColumnStretch(3, 1);
    cerceve->setMaximumWidth(440);
    // The status frame stays out of sight until gonder() shows it for the first run.
    cerceve->hide();

    auto* not_ = new QLabel(QStringLiteral("Not: Görmek istediğiniz EMail için satır üzerine çift tıklayınız "
                                           "veya Enter tuşuna basınız."),
                            this);
    not_->setObjectName(QStringLiteral("Lbl_Aciklama"));

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(tumu);
    dugmeler->addWidget(hicbiri);
    dugmeler->addStretch();
    dugmeler->addWidget(m_gonder);
    dugmeler->addWidget(m_cikis);
    auto* ust = new QHBoxLayout;
    ust->addWidget(m_izgara, 3);
    ust->addWidget(cerceve, 2);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust, 1);
    duzen->addWidget(not_);
    duzen->addLayout(dugmeler);
    PencereBoyutu(this, 1000, 600);

    connect(tumu, &QPushButton::clicked, this, [this] { tumunuIsaretle(true); });
    connect(hicbiri, &QPushButton::clicked, this, [this] { tumunuIsaretle(false); });
    connect(m_gonder, &QPushButton::clicked, this, &Frm_TopluEMail::gonder);
    connect(m_cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_izgara, &grid::SpreadGrid::enterPressed, this, [this](int satir, int) { dosyayiAc(satir); });
    // The table signal counts rows from 0 while dosyayiAc() expects grid rows from 1, so a double
    // click on the first data row passes 0 + 1.
    connect(m_izgara->table(), &QTableWidget::cellDoubleClicked, this,
            [this](int satir, int) { dosyayiAc(satir + 1); });

    m_posta = new clsSendMAilTLS(this);
    connect(m_posta, &clsSendMAilTLS::Progress, m_ilerleme, [this](long yuzde) { m_ilerleme->setValue(int(yuzde)); });
    connect(m_posta, &clsSendMAilTLS::Status, this, [this](const QString& durum) { durumaEkle(EPostaDurumMetni(durum)); });
    // The signal carries no row number. It is raised inside Send(), so m_satir still names the row
    // that TopluGonder() is working on.
    connect(m_posta, &clsSendMAilTLS::SendSuccesful, this, [this] {
        m_izgara->setText(m_satir, ResimSutunu, QString::number(Gonderildi));
        ++m_gonderilen;
    });
    // The reason goes to the status list and the row gets its failed picture; m_hataVar keeps the
    // window open once the run ends. The loop itself goes on with the next row.
    connect(m_posta, &clsSendMAilTLS::SendFailed, this, [this](const QString& aciklama) {
        durumaEkle(EPostaGonderilemediMetni(aciklama));
        m_izgara->setText(m_satir, ResimSutunu, QString::number(Gonderilemedi));
        m_hataVar = true;
    });

    // Needs m_posta to exist. The answer fixes the way of sending for the life of the window, as
    // m_servis is set nowhere else.
    m_servis = EMail_Ayarla(*m_posta, EPostaPenceresi::Toplu, this).ureticiServisi;
    tumunuIsaretle(true);
}

Frm_TopluEMail::~Frm_TopluEMail() = default;

void Frm_TopluEMail::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Adds the maximized flag to the present state instead of replacing it, so other state flags
    // survive.
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The accept and reject of QDialog both end here, so this is the one place that stops a run in
// progress. m_dur is set first because Disconnect() processes events, and it makes TopluGonder()
// leave its loop.
void Frm_TopluEMail::done(int sonuc)
{
    m_dur = true;
    if (m_posta) {
        m_posta->Disconnect();
        m_posta->Shutdown();
    }
    ui::dialogs().resetBusy();
    QDialog::done(sonuc);
}

// Writes "1" or "0" as text, the form that gonder() and TopluGonder() compare against. An empty
// grid is left as it is.
void Frm_TopluEMail::tumunuIsaretle(bool isaretli)
{
    for (int s = 1; s <= m_izgara->maxRows(); ++s)
        m_izgara->setText(s, IsaretSutunu, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
}

// Runs one whole sending pass. The buttons are disabled first because TopluGonder() processes
// events between rows, and a second click would otherwise start a nested run over the same grid
// and counters.
void Frm_TopluEMail::gonder()
{
    m_gonder->setEnabled(false);
    m_cikis->setEnabled(false);
    m_aciklama->show();
    m_toplam = 0;
    for (int s = 1; s <= m_izgara->maxRows(); ++s)
        m_toplam += m_izgara->text(s, IsaretSutunu).trimmed() == u"1" ? 1 : 0;
    m_gonderilen = 0;
    m_hataVar = false;
    // done() leaves this flag set, so without the reset a window shown again would stop after its
    // first sent row.
    m_dur = false;
    sayilariGoster();

    // Returns only when the loop has ended, so m_hataVar is final in the test below.
    TopluGonder();

    if (m_hataVar) {
        // The failed rows and their reasons stay on the screen until the user closes it.
        durumaEkle(QStringLiteral("Gönderilemeyen e-postalar var. Sebepleri yukarıdadır; pencereyi "
                                  "\"Çıkış\" düğmesi ile kapatabilirsiniz."));
        m_gonder->setEnabled(true);
        m_cikis->setEnabled(true);
        return;
    }
    // The timer is bound to this window and is dropped if the window is destroyed first. The
    // buttons are enabled before click(), since a disabled button ignores it; the click then
    // closes the window through reject().
    QTimer::singleShot(kKapanmaBeklemesiMs, this, [this] {
        m_aciklama->hide();
        m_gonder->setEnabled(true);
        m_cikis->setEnabled(true);
        m_cikis->click();
    });
}

void Frm_TopluEMail::TopluGonder()
{
    m_durum->clear();
    ui::BusyCursor kum;
    // The account is read once for the run and only when the service is used; with SMTP the empty
    // value is never looked at.
    const UreticiEPostaServisi servis = m_servis ? UreticiEPostaServisiOku() : UreticiEPostaServisi();
    for (int s = 1; s <= m_izgara->maxRows(); ++s) {
        // A ticked row with a blank file cell is passed over and its picture stays unchanged.
        if (m_izgara->text(s, IsaretSutunu).trimmed() != u"1" || m_izgara->text(s, DosyaSutunu).trimmed().isEmpty())
            continue;
        // Must be set before Send(), as the signal handlers write their result into this row.
        m_satir = s;
        m_izgara->setText(s, ResimSutunu, QString::number(Gonderiliyor));
        m_izgara->goToCell(s, AdSutunu);
        // Lets the "sending" picture and the scrolled grid be painted before the send holds up the
        // event loop.
        QCoreApplication::processEvents();
        if (!m_servis) {
            if (m_posta->Connect()) {
                // An address cell may hold several addresses separated by the delimiter. Two
                // addresses give two messages but one SendSuccesful, so m_gonderilen rises by one:
                // it counts rows, not messages.
                m_posta->setRecipient(m_izgara->text(s, AdresSutunu));
                m_posta->setSubject(m_izgara->text(s, KonuSutunu));
                // The message object is shared by the rows, so each field is assigned anew; the
                // text is empty because the attached file is the content.
                m_posta->setMessage(QString());
                m_posta->setAttachment(m_izgara->text(s, DosyaSutunu).trimmed());
                m_posta->Send();
            }
        } else {
            // No signals are raised on this way, so the picture, the counter and the error flag
            // are set here just as the SMTP handlers do it.
            QString neden;
            if (WSR_SendEMail(servis.kullaniciAdi, servis.sifre, servis.gonderen, m_izgara->text(s, AdresSutunu),
                              m_izgara->text(s, KonuSutunu), QString(), m_izgara->text(s, DosyaSutunu), &neden)) {
                m_izgara->setText(s, ResimSutunu, QString::number(Gonderildi));
                ++m_gonderilen;
            } else {
                m_izgara->setText(s, ResimSutunu, QString::number(Gonderilemedi));
                durumaEkle(EPostaGonderilemediMetni(neden));
                m_hataVar = true;
            }
        }
        // Tested after the send, so a row already begun is finished before a closed window ends
        // the loop.
        if (m_dur)
            break;
        sayilariGoster();
        QCoreApplication::processEvents();
    }
    if (!m_servis)
        m_posta->Disconnect();
}

// Scrolls to the new line, so the latest state or reason is in view.
void Frm_TopluEMail::durumaEkle(const QString& metin)
{
    m_durum->addItem(metin);
    m_durum->scrollToBottom();
    m_durum->clearSelection();
}

void Frm_TopluEMail::sayilariGoster()
{
    m_gonderilenYazisi->setText(QString::number(m_gonderilen));
    m_toplamYazisi->setText(QString::number(m_toplam));
}

// Takes a grid row counted from 1. A blank path, a missing file or a folder is ignored without a
// message.
void Frm_TopluEMail::dosyayiAc(int satir)
{
    const QString dosya = m_izgara->text(satir, DosyaSutunu).trimmed();
    if (!dosya.isEmpty() && QFileInfo(dosya).isFile())
        DosyaAc(dosya);
}

} // namespace nuvri
