// The page-margin window.
#include "core/report/frmBosluklar.h"

#include "core/report/RaporOnizleme.h"
#include "platform/ui/Dialogs.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvri {

// Builds the controls first and fills them from the shared margin setting last. The report to
// adjust is not a parameter: it has to be in kenarBoslukAyari() before the window is made.
frmBosluklar::frmBosluklar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBosluklar"));
    setWindowTitle(QStringLiteral("Sayfa Boşluk Ayarları"));

    auto* cerceve = new QGroupBox(QStringLiteral("Kenar Boşlukları"), this);
    cerceve->setObjectName(QStringLiteral("Frame1"));
    auto* izgara = new QGridLayout(cerceve);
    const QString etiketler[] = {QStringLiteral("Sol Boşluk"), QStringLiteral("Sağ Boşluk"),
                                 QStringLiteral("Üst Boşluk"), QStringLiteral("Alt Boşluk")};
    // Digits, "," and "." only; the rest of a typed number is cut to whole millimetres.
    auto* sayilar = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), this);
    // The index is at once the grid row, the suffix of the object name and the place in m_txt. Its
    // order of left, right, top, bottom must match kutulariDoldur and kutulariOku.
    for (int i = 0; i < 4; ++i) {
        auto* etiket = new QLabel(etiketler[i], cerceve);
        etiket->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        auto* kutu = new QLineEdit(cerceve);
        kutu->setObjectName(QStringLiteral("txt_%1").arg(i));
        kutu->setValidator(sayilar);
        // Five characters leave room for a value such as "100,5".
        kutu->setMaxLength(5);
        kutu->setAlignment(Qt::AlignRight);
        // Lets eventFilter see the focus events of the box.
        kutu->installEventFilter(this);
        etiket->setBuddy(kutu);
        auto* birim = new QLabel(QStringLiteral("mm."), cerceve);
        birim->setObjectName(QStringLiteral("lblMm_%1").arg(i));
        izgara->addWidget(etiket, i, 0);
        izgara->addWidget(kutu, i, 1);
        izgara->addWidget(birim, i, 2);
        m_txt[static_cast<size_t>(i)] = kutu;
    }

    m_goster = new QPushButton(QStringLiteral("Göster"), this);
    m_goster->setObjectName(QStringLiteral("cmdGoster"));
    m_kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    m_kaydet->setObjectName(QStringLiteral("cmdKaydet"));
    m_cikis = new QPushButton(QStringLiteral("Çıkış"), this);
    m_cikis->setObjectName(QStringLiteral("cmdCikis"));
    // Otherwise Enter in a text box could press one of the buttons and start a run of the report.
    for (QPushButton* b : {m_goster, m_kaydet, m_cikis})
        b->setAutoDefault(false);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_goster);
    dugmeler->addWidget(m_kaydet);
    dugmeler->addWidget(m_cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(cerceve);
    duzen->addLayout(dugmeler);

    connect(m_goster, &QPushButton::clicked, this, [this] { goster(false); });
    connect(m_kaydet, &QPushButton::clicked, this, [this] { goster(true); });
    // Closing a visible dialog goes through reject to done, so this button, Escape and the title
    // bar all put back margins that were not kept.
    connect(m_cikis, &QPushButton::clicked, this, &QDialog::close);

    KenarBoslukAyari& ayar = kenarBoslukAyari();
    if (RaporOnizleme* rapor = ayar.gAyarlananRapor) {
        // Comes before the setting is read below, so the boxes and the restore point start from
        // the margins this call leaves there.
        AR_KenarBosluklariUygula(*rapor);
    } else {
        // Without a report there is nothing to show or keep; only closing remains possible.
        m_goster->setEnabled(false);
        m_kaydet->setEnabled(false);
    }
    m_baslangic = ayar.bosluklar();
    kutulariDoldur(m_baslangic);
}

void frmBosluklar::kutulariDoldur(const MilimetreBosluklar& mm)
{
    const qint32 degerler[] = {mm.sol, mm.sag, mm.ust, mm.alt};
    for (int i = 0; i < 4; ++i)
        txt(i)->setText(QString::number(degerler[i]));
}

// The validator also lets an empty text or a lone comma through, so MilimetreDegeri has to cope
// with those as well.
MilimetreBosluklar frmBosluklar::kutulariOku() const
{
    MilimetreBosluklar mm;
    mm.sol = MilimetreDegeri(txt(0)->text());
    mm.sag = MilimetreDegeri(txt(1)->text());
    mm.ust = MilimetreDegeri(txt(2)->text());
    mm.alt = MilimetreDegeri(txt(3)->text());
    return mm;
}

void frmBosluklar::goster(bool kaydet)
{
    RaporOnizleme* rapor = kenarBoslukAyari().gAyarlananRapor;
    if (!rapor)
        return;
    const MilimetreBosluklar mm = kutulariOku();
    // Checked before anything is stored: refused values leave the setting and the preview
    // untouched, and the typed text stays for correction.
    if (!KenarBosluklariSigar(mm, rapor->kagit())) {
        ui::messageBox(QStringLiteral("Bu kenar boşlukları sayfaya sığmıyor. Lütfen daha küçük değerler giriniz."),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    // Stored first, because the call below is given only the report and not the margins.
    kenarBoslukAyari().setBosluklar(mm);
    if (!KenarBosluklariniGoster(*rapor))
        ui::messageBox(QStringLiteral("Kenar boşlukları %1 dosyasına yazılamadı.").arg(KenarBoslukDosyasi()),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    // Moves the restore point. Opened at 10 and shown with 20, the window goes back to 10 on
    // closing; after "Kaydet" with 20 it stays at 20.
    if (kaydet)
        m_baslangic = mm;
}

void frmBosluklar::done(int result)
{
    // Runs on every close that passes through done, even if nothing was changed; m_baslangic then
    // still holds the margins from the opening.
    if (RaporOnizleme* rapor = kenarBoslukAyari().gAyarlananRapor)
        KenarBosluklariniGeriAl(*rapor, m_baslangic);
    QDialog::done(result);
}

// The selection waits for the event loop, because the mouse press that follows the focus change
// would clear it again. With the box as context, the call is dropped if the box is deleted first.
bool frmBosluklar::eventFilter(QObject* watched, QEvent* event)
{
    // Entering a box selects its whole text, also when it is entered by a click.
    if (event->type() == QEvent::FocusIn)
        if (auto* kutu = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, kutu, &QLineEdit::selectAll);
    // The event is passed on, so the box still handles its focus as usual.
    return QDialog::eventFilter(watched, event);
}

}  // namespace nuvri
