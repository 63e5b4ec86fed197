// The workplace record window: what its buttons, grids and boxes do. The data work is in
// IsletmeKayit, IsletmeAdiDegistir and IsletmeListesiRaporu.
#include "settings/workplaces/Frm_Isletme_Kayit.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/Aramalar.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "settings/workplaces/AyarDenetimleri.h"
#include "settings/workplaces/IsletmeKayitDugmeleri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>


namespace nuvri {

namespace {

// Focus that the user moved, not the one that comes back when a message box closes.
bool kullaniciOdagi(const QEvent* olay)
{
    // The cast is valid only because eventFilter tests for FocusIn or FocusOut before it calls
    // this; any other event type must not be passed in.
    const Qt::FocusReason neden = static_cast<const QFocusEvent*>(olay)->reason();
    // A plain setFocus() carries OtherFocusReason, so focus that this window moves itself starts
    // neither a save question nor a date check.
    return neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason && neden != Qt::OtherFocusReason;
}

// Selects the entry with exactly this text. An editable box takes an unlisted text as if typed, so
// a stored value missing from the list still shows; a fixed list keeps its current choice.
void listeyeYaz(QComboBox& liste, const QString& metin)
{
    const int sira = liste.findText(metin);
    if (sira >= 0)
        liste.setCurrentIndex(sira);
    else if (liste.isEditable())
        liste.setCurrentText(metin);
}

}  // namespace

// The lists are filled before the first workplace is shown, because ekranaYaz selects its values
// in them.
void Frm_Isletme_Kayit::acilis()
{
    // Half the window's size is taken off the middle of the free screen area. With 1920x1040 free
    // and an 800x600 window, (959,519) minus (399,299) gives (560,220). Without a primary screen
    // the window stays where it is.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    VeritabaniAc();
    ui::BusyCursor kum;
    m_ogrenciKayit->setEnabled(PencereKayitliMi(ogrenciKayitPenceresi()));
    m_ogrenciAtama->setEnabled(PencereKayitliMi(topluAtamaPenceresi()));
    ListeleriDoldur();
    IsletmeListesiDoldur();
    // IsletmeGoster shows the active row, so row 1 is made active first; an empty grid leads to an
    // empty screen instead.
    if (m_isletmeler->maxRows() > 0)
        m_isletmeler->goToCell(1, 1);
    IsletmeGoster();
    m_bayrak.clear();
}

// --- lists -----------------------------------------------------------------------------------

void Frm_Isletme_Kayit::ListeleriDoldur()
{
    IsletmeTipleriDoldur();
    SemtleriDoldur();
    IlleriDoldur();
    // Last, because the districts are looked up by the province currently standing in m_il.
    IlceleriDoldur();
}

void Frm_Isletme_Kayit::IsletmeTipleriDoldur()
{
    // With its signals blocked, refilling the box cannot pass for an edit by the clerk.
    const QSignalBlocker sessiz(m_tip);
    m_tip->clear();
    // The order carries meaning: the position itself is the workplace type in IsletmeEkrani::tip,
    // 0 for "Özel" and 1 for "Kamu". Reordering the entries would change what existing records
    // show.
    m_tip->addItems({QStringLiteral("Özel"), QStringLiteral("Kamu")});
    m_tip->setCurrentIndex(0);
}

void Frm_Isletme_Kayit::SemtleriDoldur()
{
    const QSignalBlocker sessiz(m_semt);
    m_semt->clear();
    // The empty entry at position 0 stands for no choice; IsletmeEkraniTemizle relies on it when
    // it sets the index to 0.
    m_semt->addItem(QString());
    try {
        m_semt->addItems(SemtAdlari());
    } catch (const std::exception&) {
        // An unreadable list stays with its empty entry; the stored text is still shown.
    }
}

void Frm_Isletme_Kayit::IlleriDoldur()
{
    const QSignalBlocker sessiz(m_il);
    m_il->clear();
    m_il->addItem(QString());
    try {
        m_il->addItems(IlAdlari());
    } catch (const std::exception&) {
        // As in SemtleriDoldur.
    }
}

void Frm_Isletme_Kayit::IlceleriDoldur()
{
    const QSignalBlocker sessiz(m_ilce);
    // Read before clear(), which would lose the district on screen.
    const QString ilce = m_ilce->currentText();
    m_ilce->clear();
    m_ilce->addItem(QString());
    try {
        // The empty entry of IlleriDoldur takes position 0, so a province's position is its
        // 1-based place in IlAdlari: the third name gives 3. An unlisted province gives -1, which
        // is raised to 0, the same as no province.
        m_ilce->addItems(IlceAdlari(std::max(0, m_il->findText(m_il->currentText()))));
    } catch (const std::exception&) {
        // As in SemtleriDoldur.
    }
    // The earlier district comes back even when the province changed, as a list choice if the new
    // list has it.
    listeyeYaz(*m_ilce, ilce);
}

// --- grids and the screen --------------------------------------------------------------------

void Frm_Isletme_Kayit::IsletmeListesiDoldur()
{
    // Emptied before the read, so rows of the previous letter never remain under a new tab when
    // the read fails.
    m_isletmeler->setMaxRows(0);
    try {
        // The letter filter is the caption of the current tab, so the tab must already be switched
        // when this runs.
        const QList<IsletmeListeSatiri> satirlar =
            IsletmeListesi(m_sekmeler->tabText(m_sekmeler->currentIndex()), m_ogrencisizler->isChecked());
        m_isletmeler->setMaxRows(static_cast<int>(satirlar.size()));
        int satir = 0;
        for (const IsletmeListeSatiri& s : satirlar) {
            // Grid rows count from 1, hence the step before the first write.
            ++satir;
            m_isletmeler->setText(satir, 1, s.ad);
            m_isletmeler->setText(satir, 2, QString::number(s.ogrenciSayisi));
        }
    } catch (const std::exception&) {
        // The grid keeps what it could show.
    }
}

// Brings the screen to the state of a workplace not yet stored: fields empty, name editable, no
// flag and no snapshot. m_mevcutIsletme and m_mevcutSatir are left alone; callers that need them
// changed do it themselves.
void Frm_Isletme_Kayit::IsletmeEkraniTemizle()
{
    m_yukleniyor = true;
    m_ogretmenler->setMaxRows(0);
    m_ogrenciler->setMaxRows(0);
    m_ad->setReadOnly(false);
    m_ad->clear();
    m_tip->setCurrentIndex(0);
    for (QComboBox* c : {m_semt, m_il, m_ilce})
        c->setCurrentIndex(0);
    for (QLineEdit* kutu : std::as_const(m_kutular))
        kutu->clear();
    m_dusunceler->clear();
    m_banka->clear();
    // The bank number is read back as a number, so the box holds 0 rather than nothing. The lookup
    // is used without a null test: a box must be registered under this key.
    m_kutular.value(QStringLiteral("K_BankaID"))->setText(QStringLiteral("0"));
    m_hesapSecimi->setChecked(false);
    m_katkiPayi->setChecked(false);
    m_yukleniyor = false;
    // Cleared after the fields, so a change mark raised while they were being emptied does not
    // survive.
    m_bayrak.clear();
    m_anlik.reset();
}

bool Frm_Isletme_Kayit::kayitliIsletmeVar() const
{
    // The read-only name box doubles as the sign of a stored record: IsletmeGoster locks it once
    // the record is read, and IsletmeEkraniTemizle unlocks it. Locking it for another reason would
    // make saves count as updates.
    return m_ad->isReadOnly();
}

void Frm_Isletme_Kayit::ekranaYaz(const IsletmeEkrani& e)
{
    m_yukleniyor = true;
    m_ad->setText(e.ad);
    m_tip->setCurrentIndex(e.tip);
    listeyeYaz(*m_semt, e.semt);
    listeyeYaz(*m_il, e.il);
    // The districts depend on the province, so the order is province, district list, district.
    IlceleriDoldur();
    listeyeYaz(*m_ilce, e.ilce);
    for (auto it = e.kutular.cbegin(); it != e.kutular.cend(); ++it) {
        // The notes sit in a multi-line box outside m_kutular and need their own branch, as in
        // ekraniOku. Columns without a box are passed over.
        if (it.key() == QStringLiteral("K_Dusunceler"))
            m_dusunceler->setPlainText(it.value());
        else if (QLineEdit* kutu = m_kutular.value(it.key()))
            kutu->setText(it.value());
    }
    m_hesapSecimi->setChecked(e.hesapSecimi);
    m_katkiPayi->setChecked(e.katkiPayiIstemiyor);
    m_banka->setText(e.bankaAdiSubesi);
    m_yukleniyor = false;
}

// Counterpart of ekranaYaz, using the same column keys. The three student counts are among the
// boxes, so they are part of what is saved and of the snapshot.
IsletmeEkrani Frm_Isletme_Kayit::ekraniOku() const
{
    IsletmeEkrani e;
    e.ad = m_ad->text();
    // No selection gives -1, which is read as type 0.
    e.tip = std::max(0, m_tip->currentIndex());
    e.semt = m_semt->currentText();
    e.il = m_il->currentText();
    e.ilce = m_ilce->currentText();
    for (auto it = m_kutular.cbegin(); it != m_kutular.cend(); ++it)
        e.kutular.insert(it.key(), it.value()->text());
    e.kutular.insert(QStringLiteral("K_Dusunceler"), m_dusunceler->toPlainText());
    e.hesapSecimi = m_hesapSecimi->isChecked();
    e.katkiPayiIstemiyor = m_katkiPayi->isChecked();
    e.bankaAdiSubesi = m_banka->text();
    return e;
}

// Loads the workplace of the grid's active row. Whatever was typed is dropped without a question,
// so DegisiklikSor has to come first wherever typing may be pending.
void Frm_Isletme_Kayit::IsletmeGoster()
{
    IsletmeEkraniTemizle();
    const int satir = m_isletmeler->activeRow();
    if (m_isletmeler->maxRows() < 1 || satir < 1) {
        // With no row to show, the name is empty and the row 0, which KayitSil's range test turns
        // away. The name box stays editable, so a save from here counts as new.
        m_mevcutIsletme.clear();
        m_mevcutSatir = 0;
        return;
    }
    const QString ad = NullTrim(m_isletmeler->text(satir, 1));
    m_ad->setText(ad);
    // Set before the read, since koordinatorleriDoldur needs the name even when the record itself
    // cannot be read.
    m_mevcutIsletme = ad;
    m_mevcutSatir = satir;
    std::optional<KayitliSatir> kayitli;
    try {
        KayitliSatir satirDegerleri;
        if (std::optional<IsletmeEkrani> e = IsletmeOku(ad, &satirDegerleri)) {
            kayitli = std::move(satirDegerleri);
            // Banka_Bul leaves its result in the shared isletmeKarti(), so the text must be copied
            // out right after the call, before another lookup replaces it.
            Banka_Bul(static_cast<qint32>(e->kutular.value(QStringLiteral("K_BankaID")).toLongLong()));
            e->bankaAdiSubesi = isletmeKarti().gBankaAdiSubesi;
            m_ad->setReadOnly(true);
            ekranaYaz(*e);
        }
    } catch (const std::exception&) {
        // A workplace that cannot be read is shown empty; the grids below still come.
    }
    koordinatorleriDoldur();
    // Taken once the counts are shown: the save compares with the screen as it then stood.
    if (kayitli)
        m_anlik = IsletmeAnligi(*kayitli, ekraniOku());
    m_bayrak.clear();
}

void Frm_Isletme_Kayit::koordinatorleriDoldur()
{
    m_ogretmenler->setMaxRows(0);
    try {
        const QList<KoordinatorSatiri> satirlar = IsletmeKoordinatorleri(m_mevcutIsletme);
        m_ogretmenler->setMaxRows(static_cast<int>(satirlar.size()));
        int satir = 0;
        for (const KoordinatorSatiri& s : satirlar) {
            ++satir;
            m_ogretmenler->setText(satir, 1, s.ogretmen);
            m_ogretmenler->setText(satir, 2, QString::number(s.ogrenciSayisi));
        }
    } catch (const std::exception&) {
        // As in IsletmeListesiDoldur.
    }
    // The first teacher becomes active, because OgretmenOgrencileriDoldur reads the active row.
    // That call is made for an empty grid too, to clear the students and counts of the workplace
    // shown before.
    if (m_ogretmenler->maxRows() > 0)
        m_ogretmenler->goToCell(1, 1);
    OgretmenOgrencileriDoldur();
}

void Frm_Isletme_Kayit::OgretmenOgrencileriDoldur()
{
    // The earlier value is put back at the end instead of plain false, so a call made during a
    // larger load would not end that load's marking early.
    const bool yukleniyor = m_yukleniyor;
    m_yukleniyor = true;
    // Cleared first, so that with no teacher, or after a failed read, the boxes do not show the
    // previous teacher's numbers.
    for (const char* sutun : {"K_Toplam_Ogrenci_Sayisi", "K_Kiz_Ogrenci_sayisi", "K_Erkek_Ogrenci_Sayisi"})
        m_kutular.value(QString::fromLatin1(sutun))->clear();
    m_ogrenciler->setMaxRows(0);
    const int satir = m_ogretmenler->activeRow();
    if (m_ogretmenler->maxRows() > 0 && satir >= 1) {
        try {
            const IsletmeOgrencileri o =
                OgretmenOgrencileriOku(m_mevcutIsletme, NullTrim(m_ogretmenler->text(satir, 1)));
            m_ogrenciler->setMaxRows(static_cast<int>(o.ogrenciler.size()));
            int s = 0;
            for (const IsletmeOgrenciSatiri& ogr : o.ogrenciler) {
                ++s;
                m_ogrenciler->setText(s, 1, ogr.numara);
                m_ogrenciler->setText(s, 2, ogr.adSoyad);
                m_ogrenciler->setText(s, 3, ogr.sinif);
            }
            m_kutular.value(QStringLiteral("K_Toplam_Ogrenci_Sayisi"))->setText(QString::number(o.toplam));
            m_kutular.value(QStringLiteral("K_Kiz_Ogrenci_sayisi"))->setText(QString::number(o.kiz));
            m_kutular.value(QStringLiteral("K_Erkek_Ogrenci_Sayisi"))->setText(QString::number(o.erkek));
        } catch (const std::exception&) {
            // The counts stay empty.
        }
    }
    m_yukleniyor = yukleniyor;
}

void Frm_Isletme_Kayit::degisti()
{
    // Only an empty flag becomes "E". A "Y" must survive further typing, since IsletmeKaydet takes
    // it as the sign to add a record.
    if (m_bayrak.isEmpty())
        m_bayrak = QStringLiteral("E");
}

// --- saving and leaving ----------------------------------------------------------------------

bool Frm_Isletme_Kayit::IsletmeKaydet()
{
    ui::BusyCursor kum;
    // Also new without the "Y" flag: when no stored record is on screen there is nothing to
    // update.
    const bool yeni = m_bayrak == QStringLiteral("Y") || !kayitliIsletmeVar();
    bool satirEklendi = false;
    // The nuvri:: prefix picks the free function; the bare name would find this method. A new
    // workplace gets no snapshot, as there is no stored row to merge with.
    switch (nuvri::IsletmeKaydet(ekraniOku(), yeni, &satirEklendi,
                                 yeni ? std::optional<SatirAnligi>() : m_anlik)) {
    case IsletmeKayitSonucu::Kaydedildi:
        break;
    case IsletmeKayitSonucu::Cakisti:
        // The message listed what the clerk typed; the screen shows the stored workplace again.
        m_bayrak.clear();
        IsletmeGoster();
        // Still false although the screen was reloaded, so a caller waiting in DegisiklikSor stops
        // and the clerk sees the stored data.
        return false;
    case IsletmeKayitSonucu::Silinmis:
        // The typing stays; saving it again records the workplace anew.
        m_anlik.reset();
        return false;
    case IsletmeKayitSonucu::Mukerrer:
    case IsletmeKayitSonucu::AdUzun:
        // Both results concern the name, so the clerk is put back into that box with the typing
        // and the flag intact.
        m_ad->setFocus();
        return false;
    case IsletmeKayitSonucu::TarihHatali:
        m_kutular.value(QStringLiteral("K_egitim_sorumlu_dogumtarih"))->setFocus();
        return false;
    default:
        return false;
    }
    // IsletmeGoster looks the record up by the grid's text, so the grid gets the cleaned name, not
    // the raw typing.
    const QString ad = TemizleMetin(NullTrim(m_ad->text()));
    // An update rewrites the row that was shown, which need not be the active one: the keyboard
    // may already have moved on. An added workplace goes to the end, so with 12 rows it becomes
    // row 13.
    int hedef = m_mevcutSatir;
    if (satirEklendi) {
        hedef = m_isletmeler->maxRows() + 1;
        m_isletmeler->setMaxRows(hedef);
        m_isletmeler->setText(hedef, 2, QString::number(IsletmeOgrenciSayisi(ad)));
        // The new workplace is the one shown after its save.
        m_isletmeler->goToCell(hedef, 1);
    }
    m_isletmeler->setText(hedef, 1, ad);
    m_bayrak.clear();
    IsletmeGoster();
    return true;
}

bool Frm_Isletme_Kayit::DegisiklikSor()
{
    if (m_bayrak.isEmpty())
        return true;
    // The message box runs its own event loop, so focus or key events can lead here again. The
    // inner call answers "stop" rather than opening a second question.
    if (m_soruyor)
        return false;
    m_soruyor = true;
    const ui::Answer cevap =
        ui::messageBox(QStringLiteral("Bilgileriniz kayıt edilsin mi?"), ui::Buttons::YesNoCancel, ui::Icon::Question);
    bool devam = false;
    if (cevap == ui::Answer::Yes) {
        // A refused save keeps the typed data and the flag, so nothing is lost unseen.
        devam = IsletmeKaydet();
    } else if (cevap == ui::Answer::No) {
        // Only the flag goes; the typed text stays on screen until the caller loads or clears it.
        m_bayrak.clear();
        devam = true;
    } else {
        // Cancel returns false, and the caller must leave the row, tab or window as it is.
        m_ad->setFocus();
    }
    m_soruyor = false;
    return devam;
}

void Frm_Isletme_Kayit::dogumTarihiDenetle()
{
    QLineEdit* kutu = m_kutular.value(QStringLiteral("K_egitim_sorumlu_dogumtarih"));
    // The date is optional, so an empty box passes without a message.
    if (NullTrim(kutu->text()).isEmpty())
        return;
    if (const std::optional<QString> tarih = DogumTarihiDuzenle(kutu->text())) {
        kutu->setText(*tarih);
        return;
    }
    ui::messageBox(QStringLiteral("Lütfen geçerli bir tarih giriniz. (örn: 02.02.1994)"), ui::Buttons::Ok,
                   ui::Icon::Warning, QStringLiteral("Hatalı Tarih"));
    // This runs while the box is losing the focus, before its own leaving drops any selection:
    // the focus comes back, and the whole text is selected, once the move has ended.
    QTimer::singleShot(0, kutu, [kutu] {
        // The timer runs after the current events, and the window may have been closed by then.
        // Passing the box as context also drops the call if the box is destroyed first.
        if (!kutu->isVisible())
            return;
        kutu->setFocus();
        kutu->selectAll();
    });
}

bool Frm_Isletme_Kayit::eventFilter(QObject* izlenen, QEvent* olay)
{
    if (olay->type() == QEvent::FocusIn && kullaniciOdagi(olay)) {
        // A click on the workplace grid asks through its click; other ways in ask here.
        const bool isletmeTiklamasi = izlenen == m_isletmeler->table() &&
                                      static_cast<QFocusEvent*>(olay)->reason() == Qt::MouseFocusReason;
        if ((izlenen == m_isletmeler->table() || izlenen == m_ogretmenler->table() ||
             izlenen == m_ogrenciler->table()) &&
            !isletmeTiklamasi)
            DegisiklikSor();
    } else if (olay->type() == QEvent::FocusOut && kullaniciOdagi(olay)) {
        // The districts are refilled on leaving the province box, once its text is final, not at
        // each keystroke.
        if (izlenen == m_il)
            IlceleriDoldur();
        else if (izlenen == m_kutular.value(QStringLiteral("K_egitim_sorumlu_dogumtarih")))
            dogumTarihiDenetle();
    } else if (olay->type() == QEvent::KeyRelease) {
        // On key release the grid has already moved, so comparing with m_mevcutSatir tells a real
        // row change from other keys. If row 5 is shown and the arrow leads to 6, the question
        // comes first, and row 6 loads only if it allows.
        if (izlenen == m_isletmeler->table() && m_isletmeler->activeRow() != m_mevcutSatir && DegisiklikSor())
            IsletmeGoster();
        else if (izlenen == m_ogretmenler->table())
            OgretmenOgrencileriDoldur();
    }
    // The filter only watches: the event is handed on to the base class and not swallowed here.
    return QDialog::eventFilter(izlenen, olay);
}

// --- buttons ---------------------------------------------------------------------------------

void Frm_Isletme_Kayit::YeniKayit()
{
    if (!DegisiklikSor())
        return;
    IsletmeEkraniTemizle();
    // Set after the clearing, which empties the flag.
    m_bayrak = QStringLiteral("Y");
    m_ad->setFocus();
}

void Frm_Isletme_Kayit::KayitSil()
{
    // A workplace that was never stored has nothing to delete; only the write permission is
    // checked.
    if (!kayitliIsletmeVar()) {
        YazmaHakkiKontrol();
        return;
    }
    if (!IsletmeSil(m_ad->text()))
        return;
    // The row goes only after the stored record was deleted. Row 0, meaning no workplace shown,
    // fails the test.
    if (m_mevcutSatir >= 1 && m_mevcutSatir <= m_isletmeler->maxRows())
        m_isletmeler->deleteRows(m_mevcutSatir);
    m_bayrak.clear();
    IsletmeGoster();
}

void Frm_Isletme_Kayit::OgrenciSayilariDuzelt()
{
    // The permission is tested first, so a user without it is not asked about saving.
    if (!YazmaHakkiKontrol() || !DegisiklikSor())
        return;
    ui::BusyCursor kum;
    for (int satir = 1; satir <= m_isletmeler->maxRows(); ++satir) {
        // IsletmeGoster works on the active row, so each row is made active, its counts are read
        // afresh into the boxes, and the save writes them from there.
        m_isletmeler->goToCell(satir, 1);
        IsletmeGoster();
        IsletmeKaydet();
    }
}

void Frm_Isletme_Kayit::SekmeDegisti(int sekme)
{
    if (!DegisiklikSor()) {
        // The tab has already changed when this runs. It is set back to the last accepted one with
        // signals blocked, or the return would count as another tab change and ask again.
        const QSignalBlocker sessiz(m_sekmeler);
        m_sekmeler->setCurrentIndex(m_sonSekme);
        return;
    }
    m_sonSekme = sekme;
    IsletmeListesiDoldur();
    if (m_isletmeler->maxRows() > 0)
        m_isletmeler->goToCell(1, 1);
    IsletmeGoster();
}

void Frm_Isletme_Kayit::Cikis()
{
    if (!DegisiklikSor())
        return;
    // Closed only after the question, because a save chosen there still needs the databases.
    VeritabaniKapat();
    // The base class is named on purpose: this class's reject() calls Cikis, so an unqualified
    // call would go round forever.
    QDialog::reject();
}

void Frm_Isletme_Kayit::reject()
{
    Cikis();
}

}  // namespace nuvri
