// The student picker window.
#include "core/pickers/Frm_AdSoyadSec.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/OgrenciSecimi.h"
#include "core/pickers/SecimOrtak.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Handed to SpreadRenkleri while the grid has the keyboard focus; the calls without it bring back
// the default look.
constexpr long kOdakSecimRengi = 16768420;

}  // namespace

Frm_AdSoyadSec::Frm_AdSoyadSec(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_AdSoyadSec"));
    setWindowTitle(QStringLiteral("Öğrenci Seçimi"));

    auto* aramalar = new QHBoxLayout;
    const QString etiketler[] = {QStringLiteral("Adı"), QStringLiteral("Soyadı")};
    // The index ties everything together: it is the place in m_arama, the end of the object name
    // and the box number OgrenciAra receives, 0 for first names and 1 for surnames.
    for (int i = 0; i < 2; ++i) {
        auto* etiket = new QLabel(etiketler[i], this);
        auto* kutu = new QLineEdit(this);
        kutu->setObjectName(QStringLiteral("Txt_SearchAdi_%1").arg(i));
        etiket->setBuddy(kutu);
        aramalar->addWidget(etiket);
        aramalar->addWidget(kutu, 1);
        m_arama[static_cast<size_t>(i)] = kutu;
        // textEdited reports only typing by the user, so a text set from code does not move the
        // active row.
        connect(kutu, &QLineEdit::textEdited, this, [this, i] { OgrenciAra(i); });
        connect(kutu, &QLineEdit::returnPressed, this, &Frm_AdSoyadSec::Tamam);
    }

    auto* siralama = new QHBoxLayout;
    const QString secenekler[] = {QStringLiteral("İsme göre sıralı"), QStringLiteral("Soyadına göre sıralı")};
    for (int i = 0; i < 2; ++i) {
        auto* secenek = new QRadioButton(secenekler[i], this);
        secenek->setObjectName(QStringLiteral("Opt_Adi_Soyad_%1").arg(i));
        siralama->addWidget(secenek);
        m_siralama[static_cast<size_t>(i)] = secenek;
        // The list follows the order the user picks.
        connect(secenek, &QRadioButton::clicked, this, [this] { FillOgrSpread(); });
    }
    // setChecked does not emit clicked, so this starts no fill; the grid that FillOgrSpread works
    // on is not built yet.
    m_siralama[0]->setChecked(true);
    siralama->addStretch();

    m_izgara = new grid::SpreadGrid(this);
    m_izgara->setObjectName(QStringLiteral("vaSpr_Ogr"));
    m_izgara->setMaxCols(4);
    const QString basliklar[] = {QStringLiteral("Numara"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                                 QStringLiteral("Sınıfı")};
    const double genislikler[] = {8, 16, 16, 8};
    for (int kolon = 1; kolon <= 4; ++kolon) {
        m_izgara->setText(0, kolon, basliklar[kolon - 1]);
        m_izgara->setColWidth(kolon, genislikler[kolon - 1]);
        m_izgara->setColumnType(kolon, grid::CellType::Static);
    }
    m_izgara->setRowMode(true);
    SpreadRenkleri(*m_izgara);
    // Keyboard and focus events go to the inner table, not to the grid around it, so the filter
    // has to sit there.
    m_izgara->table()->installEventFilter(this);

    m_tamam = new QPushButton(QStringLiteral("&Tamam"), this);
    m_tamam->setObjectName(QStringLiteral("Command5"));
    m_cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    m_cikis->setObjectName(QStringLiteral("Command12"));
    m_temizle = new QPushButton(QStringLiteral("Eşleşmeyi Kaldır"), this);
    m_temizle->setObjectName(QStringLiteral("cmd_temizle"));
    // Without this, Enter in a search box would run Tamam through returnPressed and then also
    // click the dialog's default button.
    for (QPushButton* d : {m_tamam, m_cikis, m_temizle})
        d->setAutoDefault(false);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_temizle);
    dugmeler->addStretch();
    dugmeler->addWidget(m_tamam);
    dugmeler->addWidget(m_cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(aramalar);
    duzen->addLayout(siralama);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(dugmeler);
    resize(560, 520);

    connect(m_izgara, &grid::SpreadGrid::enterPressed, this, &Frm_AdSoyadSec::Tamam);
    connect(m_izgara->table(), &QTableWidget::cellDoubleClicked, this, &Frm_AdSoyadSec::Tamam);
    // Sorting moves the rows, which does no harm to the choice: Tamam reads number and names from
    // the grid row itself and not from the list that filled it.
    connect(m_izgara, &grid::SpreadGrid::headerClicked, this, [this](int kolon) { SpreadKolonSirala(*m_izgara, kolon); });
    connect(m_tamam, &QPushButton::clicked, this, &Frm_AdSoyadSec::Tamam);
    connect(m_cikis, &QPushButton::clicked, this, &Frm_AdSoyadSec::Cikis);
    connect(m_temizle, &QPushButton::clicked, this, &Frm_AdSoyadSec::EslesmeyiKaldir);
}

// The tabs belong to the caller. The guarded pointer turns null when they are destroyed, and
// HarfSekmesiDegistir then leaves Tab to the normal focus order. The import grid below is held in
// the same way.
void Frm_AdSoyadSec::setHarfSekmeleri(QTabBar* sekmeler)
{
    m_harfSekmeleri = sekmeler;
}

void Frm_AdSoyadSec::setAktarimIzgarasi(grid::SpreadGrid* izgara)
{
    m_aktarimIzgarasi = izgara;
}

void Frm_AdSoyadSec::FillOgrSpread()
{
    if (m_dolduruluyor)
        return;
    // The flag stays set until the block ends, and a database error is caught inside it, so a
    // failed read does not block later fills.
    m_dolduruluyor = true;
    {
        ui::BusyCursor kum;
        // Emptying the grid before the read makes sure that no students of the previous letter or
        // field remain when the read fails.
        m_izgara->setMaxRows(0);
        OgrenciListeKosulu kosul;
        // Letter and field are both passed on; this flag tells the query which of the two modes is
        // meant.
        kosul.bolumOgrencileri = m_bolumModu;
        kosul.bolum = m_bolum;
        kosul.harf = m_searchStr;
        // One button decides for both: when the first is not checked, the order is by surname.
        kosul.adaGore = m_siralama[0]->isChecked();
        try {
            const std::vector<OgrenciSatiri> satirlar = OgrenciListesiOku(ogrenciDb(), kosul);
            m_izgara->setMaxRows(static_cast<int>(satirlar.size()));
            int satir = 0;
            for (const OgrenciSatiri& s : satirlar) {
                ++satir;
                m_izgara->setText(satir, 1, s.numara);
                m_izgara->setText(satir, 2, s.adi);
                m_izgara->setText(satir, 3, s.soyadi);
                m_izgara->setText(satir, 4, s.sinif);
            }
            // After a successful fill the user can type a name at once; after a failed one the
            // focus stays where it was.
            m_arama[0]->setFocus();
        } catch (const db::Error&) {
            // A list that cannot be read stays empty; the user picks nothing from it.
        }
    }
    m_dolduruluyor = false;
}

void Frm_AdSoyadSec::OgrenciAra(int kutu)
{
    // Box 0 searches column 2 and box 1 column 3, the places FillOgrSpread gives first name and
    // surname. An index other than 0 or 1 makes at() throw.
    const int satir = IlkBaslayanSatir(*m_izgara, kutu == 0 ? 2 : 3, m_arama.at(static_cast<size_t>(kutu))->text());
    // Without a match the active row stays as it was, so Enter would take that earlier row.
    if (satir > 0)
        SprHucreyeGit(*m_izgara, satir, 1, false, true);
}

// Resets the window's own copy only; Cikis clears the shared seciliOgrenci() separately.
void Frm_AdSoyadSec::sonSecimiSifirla()
{
    m_ogrNo = QStringLiteral("0");
    m_ogrAdi.clear();
    m_ogrSoyadi.clear();
}

// The dialog ends as Accepted even when there was no row to take, so Accepted alone does not prove
// a choice; Ogr_No() is "0" in that case.
void Frm_AdSoyadSec::Tamam()
{
    const int satir = m_izgara->activeRow();
    if (satir < 1 || satir > m_izgara->maxRows()) {
        sonSecimiSifirla();
    } else {
        m_ogrNo = NullTrim(m_izgara->text(satir, 1));
        m_ogrAdi = NullTrim(m_izgara->text(satir, 2));
        m_ogrSoyadi = NullTrim(m_izgara->text(satir, 3));
        // The shared selection is filled before the signal, so a directly connected slot already
        // finds the new student there. The window closes only after those slots have returned.
        SeciliOgrenci& secili = seciliOgrenci();
        secili.gSeciliOgrNo = m_ogrNo;
        secili.gSeciliOgrAdi = m_ogrAdi;
        secili.gSeciliOgrSoyadi = m_ogrSoyadi;
        Q_EMIT ogrenciSecildi(m_ogrNo);
    }
    done(QDialog::Accepted);
}

void Frm_AdSoyadSec::Cikis()
{
    sonSecimiSifirla();
    seciliOgrenci().temizle();
    done(QDialog::Rejected);
}

void Frm_AdSoyadSec::EslesmeyiKaldir()
{
    // The member hides the free function of the same name, so the namespace is needed to reach it.
    // The pointer passed is null when no import grid was set or it has been destroyed.
    nuvri::EslesmeyiKaldir(m_aktarimIzgarasi.data());
}

bool Frm_AdSoyadSec::HarfSekmesiDegistir(bool geri)
{
    if (m_bolumModu || !m_harfSekmeleri)
        return false;
    // A key that arrives while a step is still running is swallowed, so one letter is finished
    // before the next begins.
    if (m_sekmeIsleniyor)
        return true;
    m_sekmeIsleniyor = true;
    QTabBar* sekmeler = m_harfSekmeleri;
    // With three tabs and index 2 current, Tab gives 3, which is not below the count: the tab
    // stays and the same letter is listed again. Shift+Tab on index 0 gives -1 and ends likewise.
    const int yeni = sekmeler->currentIndex() + (geri ? -1 : 1);
    if (yeni >= 0 && yeni < sekmeler->count()) {
        // The record window's own tab handler would open this picker again; here the picker
        // lists the new letter itself.
        const QSignalBlocker durdur(sekmeler);
        sekmeler->setCurrentIndex(yeni);
    }
    // A tab bar without tabs has the current index -1; the letter set before then stays in force.
    if (sekmeler->currentIndex() >= 0)
        m_searchStr = sekmeler->tabText(sekmeler->currentIndex());
    FillOgrSpread();
    m_sekmeIsleniyor = false;
    return true;
}

// Qt calls this for Tab and Shift+Tab with next false for the latter, hence the negation. In field
// mode, or without tabs, the focus moves as in any dialog.
bool Frm_AdSoyadSec::focusNextPrevChild(bool next)
{
    if (HarfSekmesiDegistir(!next))
        return true;
    return QDialog::focusNextPrevChild(next);
}

bool Frm_AdSoyadSec::eventFilter(QObject* izlenen, QEvent* olay)
{
    if (izlenen == m_izgara->table()) {
        if (olay->type() == QEvent::KeyPress) {
            const int tus = static_cast<QKeyEvent*>(olay)->key();
            // The table uses Tab to walk its own cells, so the key must be taken before it gets
            // there. When the step is declined, the event goes on and the table handles it as
            // usual.
            if ((tus == Qt::Key_Tab || tus == Qt::Key_Backtab) && HarfSekmesiDegistir(tus == Qt::Key_Backtab))
                return true;
        } else if (olay->type() == QEvent::FocusIn) {
            SpreadRenkleri(*m_izgara, kOdakSecimRengi);
        } else if (olay->type() == QEvent::FocusOut) {
            SpreadRenkleri(*m_izgara);
        }
    }
    return QDialog::eventFilter(izlenen, olay);
}

void Frm_AdSoyadSec::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // The window is reused, so it is centred at every showing and not just at the first.
    FormuEkranaOrtala(this);
}

// done() hides the window, so Tamam, Cikis and a plain hide() all end here and the signal needs no
// separate emit in each.
void Frm_AdSoyadSec::hideEvent(QHideEvent* olay)
{
    QDialog::hideEvent(olay);
    Q_EMIT fihristKapandi();
}

Frm_AdSoyadSec& AdSoyadSecPenceresi()
{
    // The window has no parent to delete it, hence the link to the program's end. Should it be
    // destroyed earlier, the guarded pointer is null and the next call builds a new one, so
    // callers should ask again and not keep the reference.
    static QPointer<Frm_AdSoyadSec> pencere;
    if (!pencere) {
        pencere = new Frm_AdSoyadSec;
        // The window lives as long as the program does.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, pencere.data(), &QObject::deleteLater);
    }
    return *pencere;
}

}  // namespace nuvri
