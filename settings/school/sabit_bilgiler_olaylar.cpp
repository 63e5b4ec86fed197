// The settings window's events: the first activation (a new school's settings row), the date and
// code boxes, the province and district pick list, the key filters of the grids, the focus chains
// and the change flag.
#include "settings/school/sabit_bilgiler.h"

#include "core/lib/DateHelpers.h"
#include "core/settings/Aramalar.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/school/SabitBilgilerKaydet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace nuvri {

namespace {

// Positions of the old window, in twips.
constexpr int kTwip = 15;

} // namespace

// --- events -------------------------------------------------------------------------------------

void sabit_bilgiler::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // A dialog gets a show event each time it appears, but the setup may run once only. The flag
    // is set before the call, so a show event arriving during the setup does not start it again.
    if (!m_etkinlestirildi) {
        m_etkinlestirildi = true;
        etkinlestir();
    }
}

void sabit_bilgiler::etkinlestir()
{
    // Tab indexes start at 0, so this opens the window on "Sigorta Bilgileri".
    m_sekmeler->setCurrentIndex(1);
    m_sekmeler->tabBar()->setFocus();
    // A new school starts with the four deductions. With the write right its settings row is
    // made now, so that insured days count them before the first "&Kaydet".
    if (!SabitBilgilerSatiriVar()) {
        // Checked before formuOku below, so the new row is stored with the four deductions on. If
        // no row is made, the boxes stay checked on screen and the snapshot from goster remains in
        // use.
        for (QCheckBox* k : {m_rapor, m_izin, m_sevk, m_karantina})
            k->setChecked(true);
        if (YeniOkulAyarSatiriniOlustur(formuOku()))
            anligiAl();
    }
}

// The common target of the change signals. It enables the save button only once loading is over;
// changes made while the window fills itself are ignored.
void sabit_bilgiler::degisti()
{
    if (m_yuklendi)
        m_kaydet->setEnabled(true);
}

// Completes a short date such as "1.9.24" through TarihDuzenle. Empty boxes and texts of ten or
// more characters, the length of "gg.aa.yyyy", are left alone, so a full date is not processed
// again when both Enter and the loss of focus lead here.
void sabit_bilgiler::tarihKutusuTamamla(QLineEdit* kutu)
{
    const QString t = kutu->text().trimmed();
    if (t.isEmpty() || t.size() >= 10)
        return;
    // A text that does not make a date stays as typed; the save then says what is wrong.
    if (const QString tarih = TarihDuzenle(t); !tarih.isEmpty())
        kutu->setText(tarih);
}

// Shows the name for the typed province code, or nothing if the text is not a number. The district
// belongs to the old province, so its code and name are emptied too.
void sabit_bilgiler::ilKoduDegisti()
{
    const std::optional<int> kod = KodSayisi(m_ilKodu->text());
    m_ilAdi->setText(kod ? IlAdiBul(*kod) : QString());
    m_ilceKodu->clear();
    // Not covered by the line above: if the district code was already empty, clear sends no
    // textChanged and ilceKoduDegisti does not run.
    m_ilceAdi->clear();
}

// A district is looked up within its province, so both codes must be numbers; otherwise the name
// is emptied.
void sabit_bilgiler::ilceKoduDegisti()
{
    const std::optional<int> il = KodSayisi(m_ilKodu->text());
    const std::optional<int> ilce = KodSayisi(m_ilceKodu->text());
    m_ilceAdi->setText(il && ilce ? IlceAdiBul(*il, *ilce) : QString());
}

// Opens the pick list for one of the two code boxes. If it is already open, a double click on
// either box just closes it.
void sabit_bilgiler::listeyiAcKapat(bool ilce)
{
    if (m_liste->isVisible()) {
        m_liste->hide();
        return;
    }
    // Remembered for listedenSec, which has to know which box receives the chosen code.
    m_ilceListesi = ilce;
    m_liste->clear();
    if (ilce)
        Listeye_Ilceleri_Yukle();
    else
        m_liste->addItems(IlSecimListesi());
    // Divides the old positions by 15 with whole numbers: the list starts at x = 477 for districts
    // or 198 for provinces, at y = 91, and is 197 by 118 pixels. The coordinates are relative to
    // the dialog, the list's parent.
    m_liste->setGeometry((ilce ? 7155 : 2970) / kTwip, 1368 / kTwip, 2964 / kTwip, 1776 / kTwip);
    m_liste->show();
    m_liste->raise();
}

void sabit_bilgiler::listedenSec()
{
    const QListWidgetItem* secilen = m_liste->currentItem();
    if (!secilen)
        return;
    // Takes the part before the first dot, so "34.X" gives "34". Setting it in the box triggers
    // the name lookup through textChanged.
    const QString kod = secilen->text().section(u'.', 0, 0);
    (m_ilceListesi ? m_ilceKodu : m_ilKodu)->setText(kod);
    m_liste->hide();
}

void sabit_bilgiler::odakTasi(QWidget* hedef)
{
    if (!hedef)
        return;
    // A widget on a hidden tab page cannot show its focus, so its page is brought forward first.
    // For the boxes above the tabs no page matches and the current tab stays.
    for (int i = 0; i < m_sekmeler->count(); ++i) {
        if (m_sekmeler->widget(i)->isAncestorOf(hedef))
            m_sekmeler->setCurrentIndex(i);
    }
    hedef->setFocus();
}

// Handles three cases in order: a double click on a code box, events of the grids, and the
// movement keys of the chained boxes. Returning true stops the event; the rest goes on to QDialog.
bool sabit_bilgiler::eventFilter(QObject* nesne, QEvent* olay)
{
    auto* w = qobject_cast<QWidget*>(nesne);
    if (olay->type() == QEvent::MouseButtonDblClick && (w == m_ilKodu || w == m_ilceKodu)) {
        listeyiAcKapat(w == m_ilceKodu);
        return true;
    }
    // The pointers are tested because filters are installed while the tabs are still being built,
    // when the later grids are null. The ancestor test also catches the viewport and the cell
    // editors, and returning here keeps grid keys away from the focus chain.
    for (grid::SpreadGrid* izgara :
         {m_stajSureleri, m_primOranlari, m_asgariUcretler, m_ogrenciUcretleri}) {
        if (izgara && (nesne == izgara->table() || (w && izgara->table()->isAncestorOf(w))))
            return izgaraTusu(izgara, nesne, olay) || QDialog::eventFilter(nesne, olay);
    }
    if (olay->type() == QEvent::KeyPress && w) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        const bool ileri = tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down;
        if (ileri && m_sonraki.contains(w)) {
            odakTasi(m_sonraki.value(w));
            return true;
        }
        if (tus == Qt::Key_Up && m_onceki.contains(w)) {
            odakTasi(m_onceki.value(w));
            return true;
        }
        // Enter in m_baslangic has already returned above, since that box has a successor; its
        // date is completed when the focus leaves. This serves m_bitis, which has none.
        if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && (w == m_baslangic || w == m_bitis))
            tarihKutusuTamamla(static_cast<QLineEdit*>(w));
    }
    return QDialog::eventFilter(nesne, olay);
}

// Decides whether a typed character may reach a grid cell; true swallows the event. Keys without a
// single printable character, such as arrows and Tab, pass through, except Backspace, which is
// judged as kGeriSilTusu.
bool sabit_bilgiler::izgaraTusu(grid::SpreadGrid* izgara, QObject* nesne, QEvent* olay)
{
    // The cell editors are made on the viewport as the user starts typing; they get the same
    // key filter as the grid itself.
    if (olay->type() == QEvent::ChildAdded && nesne == izgara->table()->viewport()) {
        static_cast<QChildEvent*>(olay)->child()->installEventFilter(this);
        return false;
    }
    if (olay->type() != QEvent::KeyPress)
        return false;
    const auto* tus = static_cast<QKeyEvent*>(olay);
    QChar karakter;
    if (tus->key() == Qt::Key_Backspace)
        karakter = kGeriSilTusu;
    else if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter)
        return false; // Enter closes the cell's editor as in every grid
    else if (tus->text().size() == 1 && tus->text().at(0).isPrint())
        karakter = tus->text().at(0);
    else
        return false;
    const int kolon = izgara->activeCol();
    // The two wage grids have rules that depend on the active column. The internship and premium
    // grids share one rule for all their cells.
    const TusKarari karar = izgara == m_asgariUcretler     ? AsgariUcretTusKarari(kolon, karakter)
                            : izgara == m_ogrenciUcretleri ? OgrenciUcretTusKarari(kolon, karakter)
                                                           : SayiIzgarasiTusKarari(karakter);
    // An accepted key goes on to the grid. A refused one is swallowed, with a beep only if the
    // decision is Bip.
    if (karar == TusKarari::Kabul)
        return false;
    if (karar == TusKarari::Bip)
        QApplication::beep();
    return true;
}

// Builds the maps of next and previous boxes that eventFilter follows for Enter, Down and Up. The
// base chain has 14 boxes: six from the school name to the district code, the seven number parts
// and the school year.
void sabit_bilgiler::odakZinciriKur()
{
    QList<QWidget*> zincir{m_okulAdi, m_mudur, m_adres1, m_adres2, m_ilKodu, m_ilceKodu};
    for (QLineEdit* k : m_numara)
        zincir << k;
    zincir << m_dersYili;
    for (qsizetype i = 0; i + 1 < zincir.size(); ++i) {
        m_sonraki.insert(zincir[i], zincir[i + 1]);
        m_onceki.insert(zincir[i + 1], zincir[i]);
    }
    m_sonraki.insert(m_telefon, m_faks);
    m_sonraki.insert(m_faks, m_dersYili);
    m_onceki.insert(m_faks, m_telefon);
    m_onceki.insert(m_telefon, m_numara[6]);
    // insert replaces the link the loop made, so Up from the school year goes to the fax, the
    // phone and then the last number part. Going forward, that last part still leads straight to
    // the school year.
    m_onceki.insert(m_dersYili, m_faks);
    m_sonraki.insert(m_baslangic, m_bitis);
    // Many boxes are keys in both maps, but Qt keeps a filter object once per widget, so a key
    // press is not handled twice.
    for (QWidget* w : m_sonraki.keys() + m_onceki.keys())
        w->installEventFilter(this);
    m_baslangic->installEventFilter(this);
    // m_bitis is a key in neither map, so the loop does not reach it.
    m_bitis->installEventFilter(this);
}

// Connects the input controls found by type to degisti, which saves listing them but requires that
// all tabs are built. m_baslamaAyi is left out, so typing in it alone does not enable the save
// button.
void sabit_bilgiler::degisiklikleriIzle()
{
    for (QLineEdit* k : findChildren<QLineEdit*>()) {
        if (k != m_baslamaAyi)
            connect(k, &QLineEdit::textChanged, this, &sabit_bilgiler::degisti);
    }
    for (QCheckBox* k : findChildren<QCheckBox*>())
        connect(k, &QCheckBox::toggled, this, &sabit_bilgiler::degisti);
    for (QRadioButton* k : findChildren<QRadioButton*>())
        connect(k, &QRadioButton::toggled, this, &sabit_bilgiler::degisti);
    for (QComboBox* k : findChildren<QComboBox*>())
        connect(k, &QComboBox::currentIndexChanged, this, &sabit_bilgiler::degisti);
    for (grid::SpreadGrid* g : findChildren<grid::SpreadGrid*>())
        connect(g, &grid::SpreadGrid::cellChanged, this, &sabit_bilgiler::degisti);
}

} // namespace nuvri
