/*
 * Builds the dialog frame shared by the backup and restore windows and runs its password gate. The
 * constructor closes the databases, creates the slot buttons, place options and archive table
 * disabled, and fills the list; a correct password then enables them and calls kilitAcildi(). A
 * slot click goes to the subclass through slotSecildi(), which can show a running job with
 * calisiyor() and durumYaz(). Listing takes its folder from secilenKlasor(), so the checked option
 * decides what the table shows. Closing through done() opens the databases again.
 */
#include "maintenance/YedekPencereOrtak.h"

#include "core/lib/IniFiles.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Kullanicilar.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/YedekArsivi.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

bool YedekSifresiDogru(const QString& sifre)
{
    YilVeritabaniniAc();
    bool dogru = false;
    try {
        dogru = KullaniciSifresiDogrula(sifre);
    } catch (const db::Error&) {
        // A database that fails during the check counts as a wrong password, so the gate stays
        // shut.
        dogru = false;
    }
    // Reached after a match, a mismatch and a caught error alike, because the window goes on
    // working with the databases closed.
    VeritabaniKapat();
    return dogru;
}

QString TasinabilirYedekKlasoru()
{
    // A missing key and a value of blanks both end as an empty string, the one case
    // tasinabilirSecildi() has to test for.
    return IniDegeriOku(DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Nuvri.ini")),
                        QStringLiteral("Yedek"), QStringLiteral("TasinabilirKlasor"))
        .value_or(QString())
        .trimmed();
}

namespace {

// The slot buttons' tooltips, alike in both windows.
const QStringList& slotIpuclari()
{
    // Indexed by slot - 1: the first seven entries follow GununSlotu() (Monday 1 ... Sunday 7),
    // the last two are slot 8 for the end of term and slot 9 for the end of the year.
    static const QStringList ipuclari = {
        QStringLiteral("Pazartesi Yedeği"), QStringLiteral("Salı Yedeği"),      QStringLiteral("Çarşamba Yedeği"),
        QStringLiteral("Perşembe Yedeği"),  QStringLiteral("Cuma Yedeği"),      QStringLiteral("Cumartesi Yedeği"),
        QStringLiteral("Pazar Yedeği"),     QStringLiteral("Dönem Sonu Yedeği"), QStringLiteral("Yıl Sonu yedeği")};
    return ipuclari;
}

}  // namespace

YedekPenceresi::YedekPenceresi(const Metinler& metinler, QWidget* parent)
    : QDialog(parent), m_bugun(QDate::currentDate())
{
    // The windows work with every database closed; closing the window opens them again.
    VeritabaniKapat();
    // With no data root set there is nowhere to put the folder; otherwise it is made now, and
    // mkpath() leaves an existing one as it is.
    if (!oturum().gProgramYolu.isEmpty())
        QDir().mkpath(YedekKlasoru(oturum().gProgramYolu));

    setWindowTitle(metinler.baslik);
    auto* ana = new QVBoxLayout(this);
    lblBaslik = new QLabel(metinler.baslik, this);
    QFont kalin = lblBaslik->font();
    kalin.setBold(true);
    kalin.setPointSizeF(kalin.pointSizeF() * 1.3);
    lblBaslik->setFont(kalin);
    lblBaslik->setAlignment(Qt::AlignCenter);
    ana->addWidget(lblBaslik);

    auto* sifreSatiri = new QHBoxLayout;
    lblSifre = new QLabel(QStringLiteral(" Şifre:"), this);
    txtSifre = new QLineEdit(this);
    txtSifre->setObjectName(QStringLiteral("txtSifre"));
    txtSifre->setEchoMode(QLineEdit::Password);
    lblSifre->setBuddy(txtSifre);
    Label4 = new QLabel(QStringLiteral("LÜTFEN ŞİFRENİZİ GİRİNİZ..."), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    sifreSatiri->addWidget(Label4);
    sifreSatiri->addStretch();
    sifreSatiri->addWidget(lblSifre);
    sifreSatiri->addWidget(txtSifre);
    ana->addLayout(sifreSatiri);

    auto* orta = new QHBoxLayout;
    auto* slotSutunu = new QVBoxLayout;
    // Buttons count from 0 and slots from 1: button 0 reports slot 1, whose archive is yedek1.arj,
    // and button 8 reports slot 9.
    for (int i = 0; i < metinler.slotlar.size(); ++i) {
        auto* d = new QPushButton(metinler.slotlar[i], this);
        d->setObjectName(QStringLiteral("cmdYedekAl_%1").arg(i));
        // value() gives an empty tooltip instead of reading past the list if a window passes more
        // than nine slot texts.
        d->setToolTip(slotIpuclari().value(i));
        d->setEnabled(false);
        d->setMinimumWidth(200);
        connect(d, &QPushButton::clicked, this, [this, i] { slotSecildi(i + 1); });
        cmdYedekAl << d;
        slotSutunu->addWidget(d);
    }
    slotSutunu->addStretch();
    orta->addLayout(slotSutunu);

    auto* sag = new QVBoxLayout;
    frame3 = new QGroupBox(this);
    auto* secenekler = new QHBoxLayout(frame3);
    Option2 = new QRadioButton(metinler.secenekDisk, frame3);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setToolTip(metinler.secenekDiskIpucu);
    // One option has to be checked before the first listing below, since secilenKlasor() reads the
    // choice from these buttons.
    Option2->setChecked(true);
    Option3 = new QRadioButton(metinler.secenekTasinabilir, frame3);
    Option3->setObjectName(QStringLiteral("Option3"));
    Option3->setToolTip(metinler.secenekTasinabilirIpucu);
    secenekler->addWidget(Option2);
    secenekler->addWidget(Option3);
    frame3->setEnabled(false);
    // clicked is not emitted by setChecked(), so when tasinabilirSecildi() switches back to
    // Option2 in code no listing starts from here.
    connect(Option2, &QRadioButton::clicked, this, &YedekPenceresi::listeyiDoldur);
    connect(Option3, &QRadioButton::clicked, this, &YedekPenceresi::tasinabilirSecildi);
    sag->addWidget(frame3);

    vaSpread1 = new QTableWidget(0, 3, this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setHorizontalHeaderLabels(
        {QStringLiteral("Dosya Adı"), QStringLiteral("Dosya Boyutu"), QStringLiteral("Yedek Tarihi")});
    vaSpread1->setSelectionBehavior(QAbstractItemView::SelectRows);
    vaSpread1->setSelectionMode(QAbstractItemView::SingleSelection);
    vaSpread1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vaSpread1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    vaSpread1->verticalHeader()->setVisible(false);
    vaSpread1->setEnabled(false);
    vaSpread1->setMinimumSize(420, 200);
    sag->addWidget(vaSpread1, 1);
    Label9 = new QLabel(this);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setAutoFillBackground(true);
    Label9->setMinimumHeight(Label9->fontMetrics().height() + 8);
    sag->addWidget(Label9);
    orta->addLayout(sag, 1);
    ana->addLayout(orta, 1);

    auto* altSatir = new QHBoxLayout;
    altSatir->addStretch();
    cmdCikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    cmdCikis->setObjectName(QStringLiteral("cmdCikis"));
    cmdCikis->setToolTip(QStringLiteral("Programdan Çıkış"));
    connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);
    altSatir->addWidget(cmdCikis);
    ana->addLayout(altSatir);

    // The filter sits on the box itself, so eventFilter() sees Enter before the line edit can pass
    // it on to the dialog.
    txtSifre->installEventFilter(this);
    resize(780, 520);
    // During construction a virtual call stays in this class: secilenKlasor() reaches
    // YedekPenceresi::diskKlasoru() even if a subclass overrides it. A subclass with another disk
    // folder has to list again from its own constructor.
    listeyiDoldur();
    txtSifre->setFocus();
}

// The exit button and Escape both arrive here through reject(). The databases are opened before
// QDialog::done() ends the dialog, so code waiting on exec() finds that step already done.
void YedekPenceresi::done(int sonuc)
{
    VeritabaniAc();
    QDialog::done(sonuc);
}

bool YedekPenceresi::eventFilter(QObject* nesne, QEvent* olay)
{
    // Enter in the password box is the gate and nothing else: it never reaches the dialog,
    // whose default button after the gate would be the slot just focused.
    if (nesne == txtSifre && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            sifreGirildi();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void YedekPenceresi::sifreGirildi()
{
    // The box is disabled once the gate has opened, so a later call neither checks again nor
    // repeats kilitAcildi().
    if (!txtSifre->isEnabled())
        return;
    if (!YedekSifresiDogru(txtSifre->text())) {
        ui::messageBox(QStringLiteral("Lütfen Şifrenizi Yeniden Giriniz!"), ui::Buttons::YesNo, ui::Icon::Warning,
                       QStringLiteral("KEMRU"));
        QApplication::beep();
        txtSifre->clear();
        return;
    }
    txtSifre->clear();
    txtSifre->setEnabled(false);
    txtSifre->setFocusPolicy(Qt::NoFocus);
    frame3->setEnabled(true);
    vaSpread1->setEnabled(true);
    for (QPushButton* d : cmdYedekAl)
        d->setEnabled(true);
    // This class never creates cmdYedekAc; it stays null unless a subclass sets it, hence the test
    // here and in calisiyor().
    if (cmdYedekAc)
        cmdYedekAc->setEnabled(true);
    // Comes last, with the controls already enabled: a subclass that wants the focus on a slot
    // button could not give it to a disabled one.
    kilitAcildi();
}

QString YedekPenceresi::secilenKlasor() const
{
    return Option3->isChecked() ? TasinabilirYedekKlasoru() : diskKlasoru();
}

QString YedekPenceresi::diskKlasoru() const
{
    return YedekKlasoru(oturum().gProgramYolu);
}

void YedekPenceresi::listeyiDoldur()
{
    const QList<YedekArsivBilgisi> arsivler = YedekArsivleri(secilenKlasor());
    // The row count is fitted first because setItem() needs the row to exist; rows beyond a
    // shorter new list go with it, and setItem() deletes the item a cell held before.
    vaSpread1->setRowCount(int(arsivler.size()));
    for (int r = 0; r < arsivler.size(); ++r) {
        const YedekArsivBilgisi& a = arsivler[r];
        vaSpread1->setItem(r, 0, new QTableWidgetItem(a.ad));
        auto* boyut = new QTableWidgetItem(YedekBoyutMetni(a.boyut));
        boyut->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        vaSpread1->setItem(r, 1, boyut);
        vaSpread1->setItem(r, 2, new QTableWidgetItem(YedekTarihMetni(a.tarih)));
    }
    // The archives come newest first, so row 0 preselects the latest one.
    if (!arsivler.isEmpty())
        vaSpread1->selectRow(0);
}

void YedekPenceresi::tasinabilirSecildi()
{
    // An unset folder, or one that does not exist at the moment, is turned down here before
    // secilenKlasor() is used to list it.
    const QString klasor = TasinabilirYedekKlasoru();
    if (klasor.isEmpty() || !QFileInfo(klasor).isDir()) {
        ui::messageBox(QStringLiteral("Disket Sürücünüzü Kontrol ediniz."), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Dikkat"));
        vaSpread1->setRowCount(0);
        Option2->setChecked(true);
        Option2->setFocus();
        return;
    }
    listeyiDoldur();
}

void YedekPenceresi::durumYaz(const QString& metin, const QColor& zemin)
{
    QPalette p = Label9->palette();
    p.setColor(QPalette::Window, zemin);
    // The text colour is set along with the background, so a theme with light text stays readable
    // on the colour given.
    p.setColor(QPalette::WindowText, Qt::black);
    Label9->setPalette(p);
    Label9->setText(metin);
    // repaint() draws at once instead of waiting for the event loop, so the text shows even if the
    // caller goes straight into long work.
    Label9->repaint();
}

// calisiyor(false) enables the slots without looking at the password gate, so a call belongs only
// after sifreGirildi() has opened it.
void YedekPenceresi::calisiyor(bool evet)
{
    cmdCikis->setEnabled(!evet);
    frame3->setEnabled(!evet);
    for (QPushButton* d : cmdYedekAl)
        d->setEnabled(!evet);
    if (cmdYedekAc)
        cmdYedekAc->setEnabled(!evet);
}

}  // namespace nuvri
