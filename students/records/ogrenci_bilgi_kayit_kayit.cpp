// The student record window: the save, the previous workplaces, the assigned coordinators and
// the photo. The data work is in OgrenciKaydet, OncekiIsyerleri, AtananKoordinatorler and
// OgrenciFoto.
#include "students/records/ogrenci_bilgi_kayit.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/Frm_Secim.h"
#include "core/pickers/TanimSecimi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "students/records/AtananKoordinatorler.h"
#include "students/records/OgrenciAlanlari.h"
#include "students/records/OgrenciFoto.h"
#include "students/records/OncekiIsyerleri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

namespace nuvri {

namespace {

// Carries the student between the window's widgets and the storage functions. A save gathers the
// widgets into an OgrenciEkrani through kayitEkrani, hands it on with the state kept since loading
// (m_anlik, m_yukluTc, m_yukluIsletme), and lets kayitSonucunuUygula decide whether the caller may
// go on. The previous workplaces exist twice, as grid rows and in m_oncekiler, and the two must
// stay in step: row n belongs to entry n - 1. The coordinator panel works straight on its grid,
// which the next save reads. The photo shown is held in m_resim and is written separately from the
// student's record.
QStringList izgaraSatirlari(const grid::SpreadGrid& g)
{
    QStringList satirlar;
    for (int s = 1; s <= g.maxRows(); ++s)
        satirlar << g.text(s, 1);
    return satirlar;
}

// The counterpart of izgaraSatirlari: the grid gets exactly as many rows as the list has entries,
// entry 0 going to row 1. An empty list therefore empties the grid.
void izgaraya(grid::SpreadGrid& g, const QStringList& satirlar)
{
    g.setMaxRows(static_cast<int>(satirlar.size()));
    for (int s = 0; s < satirlar.size(); ++s)
        g.setText(s + 1, 1, satirlar.at(s));
}

}  // namespace

// Gathers the screen for a save and, unlike ekranDegerleri, changes widgets on the way. With no
// coordinator position, sira is below 0; the teacher combos are then deselected and their text is
// emptied, so no earlier teacher stays in them.
OgrenciEkrani ogrenci_bilgi_kayit::kayitEkrani()
{
    // The hidden teacher combos take the coordinator's position, as the save always did.
    const int sira = koordinatorSirasi();
    for (QComboBox* c : {m_ogretmenAdi, m_ogretmenSoyadi}) {
        c->setCurrentIndex(sira);
        if (sira < 0)
            c->setEditText(QString());
    }
    return ekranDegerleri();
}

// Reads the widgets into one value without changing them. Both the save and the snapshot in
// anligiAl use it, so the two are built by the same rules and can be compared field by field. A
// field added here appears on both sides.
OgrenciEkrani ogrenci_bilgi_kayit::ekranDegerleri() const
{
    OgrenciEkrani e;
    e.numara = m_numara->text();
    // Only boxes that MetinAlaniBul knows are taken; other entries of m_kutular are left out of
    // the saved values.
    for (auto it = m_kutular.cbegin(); it != m_kutular.cend(); ++it)
        if (MetinAlaniBul(it.key()))
            e.kutular.insert(it.key(), it.value()->text());
    e.dogumTarihi = m_dogum->text();
    e.nufusDogumTarihi = m_nufusDogum->text();
    for (int i = 0; i < 3; ++i)
        e.ssk.at(static_cast<size_t>(i)) = m_ssk[i]->text();
    e.isletmeSaatleri = m_saatler->text();
    e.dusunceler = m_dusunceler->toPlainText();
    e.sinif = m_sinif->currentText();
    e.alan = m_alan->currentText();
    e.dal = m_dal->currentText();
    e.altDal = m_altDal->currentText();
    e.koordinator = m_koordinator->currentText();
    // The hidden teacher combos as the save sets them: at the coordinator's position.
    const int sira = koordinatorSirasi();
    // The names are looked up by position and not taken from the combos' current text, so the
    // result is right even when kayitEkrani has not lined the combos up first, as with the
    // snapshot.
    e.ogretmenAdi = sira < 0 ? QString() : m_ogretmenAdi->itemText(sira);
    e.ogretmenSoyadi = sira < 0 ? QString() : m_ogretmenSoyadi->itemText(sira);
    e.isletme = m_isletme->currentText();
    e.isletmeAdresi = m_isyeriAdresi->text();
    e.egitimSorumlusu = m_egitimSorumlusu->text();
    e.isletmeGunu = m_isletmeGunu->currentText();
    // The reason for leaving counts only when a list entry is selected; with index -1 it is stored
    // as empty whatever the box shows.
    e.ayrilisNedeni = m_ayrilis->currentIndex() < 0 ? QString() : m_ayrilis->currentText();
    e.semt = m_semt->currentText();
    e.il = m_il->currentText();
    e.ilce = m_ilce->currentText();
    // These five go as positions in their lists, not as texts, with -1 for nothing selected.
    // Reordering the entries of such a combo would change what a position means.
    e.cinsiyet = m_cinsiyet->currentIndex();
    e.medeniHal = m_medeniHal->currentIndex();
    e.kanGrubu = m_kanGrubu->currentIndex();
    e.uyruk = m_uyruk->currentIndex();
    e.din = m_din->currentIndex();
    e.cirak = m_cirak->isChecked();
    e.kiz = m_kiz->isChecked();
    e.ilkDefa = m_ilkDefa->isChecked();
    e.surekliDevamsiz = m_surekli->isChecked();
    e.isGuvenligi = m_isGuvenligi->isChecked();
    e.ozurlu = m_ozurlu->isChecked();
    e.sigortaYatmayacak = m_sigorta->isChecked();
    e.atananKoordinatorler = izgaraSatirlari(*m_koordIzgara);
    // Only the first three columns, workplace, start and end, go with the student; the coordinator
    // and the VAR/YOK column stay behind.
    for (int s = 1; s <= m_oncekiIzgara->maxRows(); ++s)
        e.oncekiIsyerleri.append(
            {m_oncekiIzgara->text(s, 1), m_oncekiIzgara->text(s, 2), m_oncekiIzgara->text(s, 3)});
    return e;
}

// Keeps the student as loaded for the next save to work against. The screen must already show
// satir, because the other half of the snapshot is read from the widgets.
void ogrenci_bilgi_kayit::anligiAl(const OgrenciKayitSatiri& satir)
{
    try {
        m_anlik = OgrenciAnligi(satir, ekranDegerleri());
    } catch (const db::Error&) {
        // Without the extra coordinators read the student is saved as the screen has him.
        m_anlik.reset();
    }
}

// Brings the window in line with the outcome of a save and returns true only when the student was
// stored. Callers must stop on false, since the screen may by then show reloaded data instead of
// what was typed.
bool ogrenci_bilgi_kayit::kayitSonucunuUygula(const OgrenciKayitSonucu& sonuc)
{
    if (sonuc.sonuc == KayitSonucu::Cakisti) {
        // The message listed what the clerk typed; the screen shows the stored student again.
        QString anahtar = AnahtarNumara(m_numara->text().trimmed());
        OgrencileriGoster(anahtar);
        return false;
    }
    if (sonuc.sonuc == KayitSonucu::Silinmis) {
        // The typing stays; saving it again records the student anew.
        m_anlik.reset();
        return false;
    }
    // Whatever else was not stored only moves the focus to the box the save named; the typing and
    // the snapshot stay for another try.
    if (!sonuc.kaydedildi()) {
        odakla(sonuc.odak);
        return false;
    }
    return true;
}

void ogrenci_bilgi_kayit::OgrenciKaydet()
{
    // The screen is gathered once. The steps after the save use this copy for the identity number,
    // the coordinators and the student number, so they work with the values that were saved.
    const OgrenciEkrani e = kayitEkrani();
    const KayitDurumu durum{m_eksikBilgiSorulmasin,
                            m_yukluIsletme,
                            m_ogretmenAdiSakla->currentText(),
                            m_ogretmenSoyadiSakla->currentText(),
                            m_yukluTc,
                            m_anlik};
    // The nuvri:: is needed: inside the class the plain name finds this method, which hides the
    // free function that does the saving.
    if (!kayitSonucunuUygula(nuvri::OgrenciKaydet(e, durum)))
        return;
    // From now on this identity number is the loaded one; the next save is given it as the number
    // to start from.
    m_yukluTc = e.kutu(QStringLiteral("wmernis_no")).trimmed();
    m_koordPaneli->hide();
    // With two or more assigned coordinators the single box is locked and the panel's list rules;
    // with none or one it can be edited.
    m_koordinator->setEnabled(e.atananKoordinatorler.size() < 2);

    // Reloading the workplace lists can disturb the text in both combos, so the texts are put
    // aside and set again afterwards, also when the reload failed.
    const QString isletme = m_isletme->currentText();
    const QString onceki = m_oncekiIsyeri->currentText();
    VeritabaniAcikTut();
    try {
        IsletmeleriYukle();
    } catch (const db::Error&) {
        // The lists stay as they were; the student is saved.
    }
    m_isletme->setEditText(isletme);
    m_oncekiIsyeri->setEditText(onceki);
    QCoreApplication::processEvents();
    m_isletme->raise();
    QString anahtar = AnahtarNumara(e.numara.trimmed());
    OgrencileriGoster(anahtar);
    sayiyiGoster();
}

// --- previous workplaces -------------------------------------------------------------------------

OncekiIsyeri ogrenci_bilgi_kayit::oncekiAlanlari() const
{
    // The address box is not part of the row: it is only shown, looked up from the workplace name
    // in OncekiIsyeriSatiriniGoster.
    return {m_oncekiIsyeri->currentText(), m_oncekiGiris->text(), m_oncekiCikis->text(), m_oncekiKoordinator->text(),
            m_istenCikisEvet->isChecked()};
}

// Writes one workplace into grid row satir, counted from 1. The VAR and YOK texts are more than
// display: OncekiIsyeriSatiriniGoster compares column 5 with "VAR" to choose the radio button, so
// both places must change together.
void ogrenci_bilgi_kayit::oncekiSatiriYaz(int satir, const OncekiIsyeri& s)
{
    m_oncekiIzgara->setText(satir, 1, s.isletme.trimmed());
    m_oncekiIzgara->setText(satir, 2, s.giris);
    m_oncekiIzgara->setText(satir, 3, s.cikis);
    m_oncekiIzgara->setText(satir, 4, s.koordinator.trimmed());
    m_oncekiIzgara->setText(satir, 5, s.istenCikis ? QStringLiteral("VAR") : QStringLiteral("YOK"));
}

// Reads the previous workplaces again for the identity number on screen. Grid and list are emptied
// before the read, so a failure leaves both empty and not with another student's rows.
void ogrenci_bilgi_kayit::OncekiIsyerleriYukle()
{
    m_oncekiIzgara->setMaxRows(0);
    m_oncekiler.clear();
    QList<OncekiIsyeri> satirlar;
    try {
        satirlar = OncekiIsyerleriOku(m_kutular.value(QStringLiteral("wmernis_no"))->text());
    } catch (const db::Error& hata) {
        GenelHataMesaji(hata.primaryCode(), hata.message(), QStringLiteral("ONCEKI_ISLETME_YUKLE"), true);
        return;
    }
    m_oncekiler = satirlar;
    m_oncekiIzgara->setMaxRows(static_cast<int>(satirlar.size()));
    for (int i = 0; i < satirlar.size(); ++i)
        oncekiSatiriYaz(i + 1, satirlar.at(i));
    if (!satirlar.isEmpty()) {
        // The first row has to be made active before the call below, which takes its row from the
        // grid's active cell.
        m_oncekiIzgara->goToCell(1, 1);
        OncekiIsyeriSatiriniGoster();
    }
}

void ogrenci_bilgi_kayit::OncekiIsyeriSatiriniGoster()
{
    const int satir = m_oncekiIzgara->activeRow();
    // An empty grid or a grid without an active row has nothing to show, and the edit fields keep
    // their contents.
    if (satir < 1 || satir > m_oncekiIzgara->maxRows())
        return;
    const QString isletme = m_oncekiIzgara->text(satir, 1);
    const int sira = m_oncekiIsyeri->findText(isletme);
    // A workplace missing from the list is still shown, as typed text, so an old record does not
    // lose its name on screen.
    if (sira >= 0)
        m_oncekiIsyeri->setCurrentIndex(sira);
    else
        m_oncekiIsyeri->setEditText(isletme);
    try {
        m_oncekiAdres->setText(IsletmeAdresi(isletme));
    } catch (const db::Error&) {
        // Without this the address of the previously shown row would stand beside the new
        // workplace.
        m_oncekiAdres->clear();
    }
    m_oncekiGiris->setText(m_oncekiIzgara->text(satir, 2));
    m_oncekiCikis->setText(m_oncekiIzgara->text(satir, 3));
    m_oncekiKoordinator->setText(m_oncekiIzgara->text(satir, 4));
    (m_oncekiIzgara->text(satir, 5) == QLatin1String("VAR") ? m_istenCikisEvet : m_istenCikisHayir)->setChecked(true);
}

// Clears the edit fields for a new entry. Grid and list are untouched; a row appears there only
// once OncekiIsyeriKaydet has stored it.
void ogrenci_bilgi_kayit::OncekiIsyeriYeni()
{
    m_oncekiIsyeri->setCurrentIndex(0);
    for (QLineEdit* k : {m_oncekiAdres, m_oncekiGiris, m_oncekiCikis, m_oncekiKoordinator})
        k->clear();
    m_oncekiIsyeri->setFocus();
}

// Stores the workplace in the edit fields and repeats the outcome in grid and list. The known rows
// go along with the call, and the result tells whether the row was added, updated, changed by
// someone else in the meantime or deleted.
void ogrenci_bilgi_kayit::OncekiIsyeriKaydet()
{
    const OncekiIsyeri s = oncekiAlanlari();
    const QString tc = m_kutular.value(QStringLiteral("wmernis_no"))->text();
    const OncekiIsyeriKaydi kayit = nuvri::OncekiIsyeriKaydet(m_numara->text(), tc, s, m_oncekiler,
                                                              OgrenciKaydiTanimi(kayitEkrani()));
    // The position is looked up before the list is changed below; a negative one means the row is
    // not in the list yet.
    const qsizetype sira = OncekiIsyeriSirasi(m_oncekiler, tc, s);
    switch (kayit.sonuc) {
    case OncekiIsyeriSonucu::Eklendi:
    // With three rows shown, sira = -1 gives a new row 4 and list entry 3, while sira = 1 rewrites
    // row 2 and entry 1. Row and entry are added together, or the numbering of the two would drift
    // apart.
    case OncekiIsyeriSonucu::Guncellendi: {
        // The grid row shows the row as stored: another clerk's columns kept with this clerk's.
        int satir = static_cast<int>(sira) + 1;
        if (sira < 0) {
            satir = m_oncekiIzgara->maxRows() + 1;
            m_oncekiIzgara->setMaxRows(satir);
            m_oncekiler.append(*kayit.kayitli);
        } else {
            m_oncekiler[sira] = *kayit.kayitli;
        }
        oncekiSatiriYaz(satir, *kayit.kayitli);
        m_oncekiIzgara->goToCell(satir, 1);
        break;
    }
    case OncekiIsyeriSonucu::Cakisti: {
        // The row as stored, in the list and the edit fields.
        OncekiIsyerleriYukle();
        // The reload has replaced the list, so the earlier position no longer holds and the row is
        // searched again. If it is found, it takes the place of the first row, which the reload
        // had selected.
        const qsizetype yeniSira = OncekiIsyeriSirasi(m_oncekiler, tc, s);
        if (yeniSira >= 0) {
            m_oncekiIzgara->goToCell(static_cast<int>(yeniSira) + 1, 1);
            OncekiIsyeriSatiriniGoster();
        }
        break;
    }
    case OncekiIsyeriSonucu::Silinmis:
        // The typing stays in the edit fields; saving it again records the row anew.
        if (sira >= 0) {
            // The grid's signals are held back while list and grid differ by one row. A slot
            // reacting to the deletion would otherwise run halfway through and could put another
            // row into the edit fields over the typing.
            const QSignalBlocker dur(m_oncekiIzgara);
            m_oncekiler.removeAt(sira);
            m_oncekiIzgara->deleteRows(static_cast<int>(sira) + 1);
        }
        break;
    default:
        break;
    }
    m_oncekiIsyeri->setFocus();
}

void ogrenci_bilgi_kayit::OncekiIsyeriSil()
{
    // Bulunamadi reloads just as Silindi does: the row is no longer stored, so the grid must stop
    // showing it. With Eksik nothing was deleted, and the focus goes back to the workplace.
    const OncekiIsyeriSonucu sonuc =
        nuvri::OncekiIsyeriSil(m_kutular.value(QStringLiteral("wmernis_no"))->text(), oncekiAlanlari());
    if (sonuc == OncekiIsyeriSonucu::Silindi || sonuc == OncekiIsyeriSonucu::Bulunamadi)
        OncekiIsyerleriYukle();
    else if (sonuc == OncekiIsyeriSonucu::Eksik)
        m_oncekiIsyeri->setFocus();
}

void ogrenci_bilgi_kayit::OncekiIsyerineAktar()
{
    if (ui::messageBox(QStringLiteral("Çalıştığı İşyeri Bilgileri\nÖnceki İşyeri Bilgilerine Aktarılacaktır.\n\n"
                                      "Çalıştığı İşyeri Bilgileri Silinecektir.\n\nDevam Etmek İstediğinize Eminmisiniz?"),
                       ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Dikkat")) != ui::Answer::Yes)
        return;
    const QString tc = m_kutular.value(QStringLiteral("wmernis_no"))->text();
    // The last value is only a placeholder; the question about leaving fills it in once the row
    // has passed the check, so the clerk is not asked for nothing.
    OncekiIsyeri satir{m_isletme->currentText().trimmed(),
                       m_kutular.value(QStringLiteral("wogrenci_ise_giris_tarihi"))->text().trimmed(),
                       m_kutular.value(QStringLiteral("wogrenci_isden_ayrilis_tarihi"))->text().trimmed(),
                       m_koordinator->currentText().trimmed(), false};
    if (OncekiIsyeriDenetle(m_numara->text(), tc, satir) != OncekiIsyeriSonucu::Gecerli) {
        m_oncekiIsyeri->setFocus();
        return;
    }
    satir.istenCikis = ui::messageBox(QStringLiteral("Öğrenci bu işyerinden çıktı mı?"), ui::Buttons::YesNo,
                                      ui::Icon::Question, QStringLiteral("İşten Çıkış Durumu")) == ui::Answer::Yes;

    // The student as he will be stored: without a current workplace. The window shows it so
    // only once both rows are stored.
    OgrenciEkrani sonra = kayitEkrani();
    // The current workplace is blanked in this copy only. If the save is refused, the widgets
    // still hold what the clerk had there.
    sonra.isletme.clear();
    sonra.isletmeAdresi.clear();
    sonra.egitimSorumlusu.clear();
    sonra.ayrilisNedeni.clear();
    sonra.kutular.insert(QStringLiteral("wogrenci_ise_giris_tarihi"), QString());
    sonra.kutular.insert(QStringLiteral("wogrenci_isden_ayrilis_tarihi"), QString());
    // The first value is a fixed true here, where OgrenciKaydet passes m_eksikBilgiSorulmasin. The
    // member itself is set further down, and only after the transfer has been stored.
    const KayitDurumu durum{true,
                            m_yukluIsletme,
                            m_ogretmenAdiSakla->currentText(),
                            m_ogretmenSoyadiSakla->currentText(),
                            m_yukluTc,
                            m_anlik};
    const OgrenciKayitSonucu sonuc = nuvri::OncekiIsyerineAktar(sonra, durum, satir, m_oncekiler);
    if (sonuc.sonuc == KayitSonucu::OncekiIsyeriReddedildi)
        OncekiIsyerleriYukle(); // the previous workplaces as stored; the student stays as typed
    // Both the student and the workplace row are stored beyond this point; only now may the
    // widgets be emptied to match.
    if (!kayitSonucunuUygula(sonuc))
        return;
    m_eksikBilgiSorulmasin = true;
    m_yukluTc = tc.trimmed();
    m_isletme->setCurrentIndex(0);
    m_ayrilis->setCurrentIndex(0);
    for (QLineEdit* k : {m_isyeriAdresi, m_egitimSorumlusu, m_kutular.value(QStringLiteral("wogrenci_ise_giris_tarihi")),
                         m_kutular.value(QStringLiteral("wogrenci_isden_ayrilis_tarihi"))})
        k->clear();
    QString anahtar = AnahtarNumara(m_numara->text().trimmed());
    OgrencileriGoster(anahtar);
    sayiyiGoster();
}

// Opens the workplace window modally. Its clerk may add or rename workplaces, so the lists are
// read again afterwards, once the window is destroyed and the database open. A failed reload is
// passed over without a message.
void ogrenci_bilgi_kayit::Isletmeler()
{
    std::unique_ptr<QWidget> pencere(PencereOlustur(QStringLiteral("Frm_Isletme_Kayit"), this));
    if (auto* d = qobject_cast<QDialog*>(pencere.get()))
        d->exec();
    pencere.reset();
    VeritabaniAc();
    try {
        IsletmeleriYukle();
    } catch (const db::Error&) {
    }
}

// --- assigned coordinators ------------------------------------------------------------------------

void ogrenci_bilgi_kayit::ogretmenleri()
{
    // Starts empty and stays so when the read fails, so the grid is emptied and does not keep the
    // previous student's coordinators. One assigned row also gives an empty grid; two rows are
    // both shown.
    QStringList atananlar;
    try {
        VeritabaniAcikTut();
        atananlar = AtananKoordinatorleriOku(m_numara->text());
    } catch (const db::Error&) {
    }
    // A lone assigned row is not a list: the student's own coordinator stands for it.
    izgaraya(*m_koordIzgara, atananlar.size() > 1 ? atananlar : QStringList());
}

void ogrenci_bilgi_kayit::KoordinatorPaneliAc()
{
    m_koordPaneli->move((width() - m_koordPaneli->width()) / 2, (height() - m_koordPaneli->height()) / 2);
    m_koordPaneli->raise();
    m_koordPaneli->show();
    m_koordSecim->setFocus();
}

void ogrenci_bilgi_kayit::KoordinatorEkleDugmesi()
{
    // The change is made on a copy of the rows, and the grid is rewritten only when
    // KoordinatorEkle reports that it added the name. Nothing is stored until the student is
    // saved.
    QStringList liste = izgaraSatirlari(*m_koordIzgara);
    if (KoordinatorEkle(liste, m_koordSecim->currentText()))
        izgaraya(*m_koordIzgara, liste);
}

void ogrenci_bilgi_kayit::KoordinatorCikarDugmesi()
{
    QStringList liste = izgaraSatirlari(*m_koordIzgara);
    KoordinatorCikar(liste, m_koordSecim->currentText());
    izgaraya(*m_koordIzgara, liste);
}

// Closes the panel and carries its list over to the single coordinator box. When the list yields
// no coordinator the box keeps its text; with more than one assigned it is locked.
void ogrenci_bilgi_kayit::KoordinatorPaneliKapat()
{
    m_koordPaneli->hide();
    m_kaydet->setEnabled(true);
    const PanelKapanisi k = KoordinatorPaneliKapanisi(izgaraSatirlari(*m_koordIzgara));
    if (k.koordinator)
        m_koordinator->setEditText(*k.koordinator);
    // Selecting the entry after setting the text matters for the save: the hidden teacher combos
    // follow the coordinator's position, which plain text does not set by itself.
    if (k.koordinator && m_koordinator->findText(*k.koordinator) >= 0)
        m_koordinator->setCurrentIndex(m_koordinator->findText(*k.koordinator));
    m_koordinator->setEnabled(!k.birdenFazla);
}

void ogrenci_bilgi_kayit::OgretmenSec()
{
    // Without a student number there is nobody to assign a teacher to, so the picker is not
    // opened.
    if (m_numara->text().trimmed().isEmpty())
        return;
    const TanimSecimSonucu& secim = TanimSec(TanimTuruOgretmen(), this);
    if (!secim.Secildi)
        return;
    const int sira = m_koordinator->findText(secim.Deger1);
    if (sira >= 0)
        m_koordinator->setCurrentIndex(sira);
    else
        m_koordinator->setEditText(secim.Deger1);
    m_kaydet->setEnabled(true);
    m_koordinator->setFocus();
}

// --- photo -------------------------------------------------------------------------------------

void ogrenci_bilgi_kayit::resmiGoster(const QImage& resim)
{
    // The picture is kept at full size and only the label gets a scaled copy. FotografKaydet
    // writes m_resim, so the stored photo does not shrink to the label. A null image stands for
    // "no photo" throughout.
    m_resim = resim;
    if (resim.isNull()) {
        m_foto->clear();
        return;
    }
    // The proportions are kept: a 600 x 800 picture in a 150 x 160 label is drawn at 120 x 160.
    m_foto->setPixmap(QPixmap::fromImage(resim.scaled(m_foto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void ogrenci_bilgi_kayit::FotografGoster()
{
    // Cleared first, so that the previous student's photo does not remain when this one has none
    // or it cannot be loaded.
    resmiGoster(QImage());
    const QString yol = OgrenciFotoYolu(m_kutular.value(QStringLiteral("wmernis_no"))->text());
    if (!yol.isEmpty() && QFileInfo(yol).isFile())
        resmiGoster(ResimYukle(yol));
}

// Looks for a photo under the identity number and shows it; it is stored only when kaydet is true.
void ogrenci_bilgi_kayit::FotografBul(bool kaydet)
{
    const QString tc = m_kutular.value(QStringLiteral("wmernis_no"))->text().trimmed();
    if (tc.isEmpty()) {
        ui::messageBox(QStringLiteral("TC Kimlik No Sahası Boş Geçilemez!"));
        return;
    }
    const QString yol = OgrenciFotoBul(tc);
    if (yol.isEmpty()) {
        // When nothing is found, the button for searching is offered and no message appears.
        m_fotoBul->setVisible(true);
        return;
    }
    QString hata;
    const QImage resim = ResimYukle(yol, &hata);
    if (resim.isNull()) {
        ui::messageBox(QStringLiteral("Resim yüklenirken bir hata oluştu: ") + hata, ui::Buttons::Ok,
                       ui::Icon::Warning);
        return;
    }
    // Must come before FotografKaydet, which takes no picture as argument but writes the one kept
    // in m_resim.
    resmiGoster(resim);
    // Loading only shows; the button stores what it found as the student's ".jpg" photo.
    if (kaydet)
        FotografKaydet();
}

// Lets the clerk choose a picture and stores it at once. The identity number is required first
// because the photo is filed under it.
void ogrenci_bilgi_kayit::FotografSec()
{
    const QString tc = m_kutular.value(QStringLiteral("wmernis_no"))->text().trimmed();
    if (tc.isEmpty()) {
        ui::messageBox(QStringLiteral("TC Kimlik No Sahası Boş Geçilemez!"));
        return;
    }
    const QString yol = ui::dialogs().openFile(QStringLiteral("Resim Seç"), QString(),
                                               QStringLiteral("Resim Dosyaları (*.jpg *.jpeg *.bmp *.png)"));
    // An empty path means the dialog was cancelled; the photo on screen stays.
    if (yol.isEmpty()) {
        ui::messageBox(QStringLiteral("Herhangi bir resim seçilmedi."), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    QString hata;
    const QImage resim = ResimYukle(yol, &hata);
    if (resim.isNull()) {
        ui::messageBox(QStringLiteral("Resim seçerken bir hata oluştu: ") + hata, ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    resmiGoster(resim);
    FotografKaydet();
}

// Writes the shown picture under the identity number in the box. It returns false when there is no
// picture, no write right or the write fails; the picture stays on screen in all three cases.
bool ogrenci_bilgi_kayit::FotografKaydet()
{
    if (m_resim.isNull())
        return false;
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return false;
    const QString tc = m_kutular.value(QStringLiteral("wmernis_no"))->text().trimmed();
    QString hata;
    if (!OgrenciFotoYaz(tc, m_resim, &hata)) {
        ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return false;
    }
    m_yukluTc = tc;
    return true;
}

// Deletes without asking and without testing the write right; FotoSilSor does both beforehand.
// Another caller has to see to them itself.
void ogrenci_bilgi_kayit::FotografSil(const QString& tc)
{
    OgrenciFotoDosyasiniSil(tc);
    resmiGoster(QImage());
}

void ogrenci_bilgi_kayit::FotoSilSor()
{
    // No picture on screen means there is nothing to ask about. The write right is tested after
    // the question, but still before the file is touched.
    if (m_resim.isNull())
        return;
    if (ui::messageBox(QStringLiteral("Öğrenciye ait fotoğraf silinecektir.\nSilmek istediğinizden emin misiniz ?"),
                       ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Dikkat")) != ui::Answer::Yes)
        return;
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    FotografSil(m_kutular.value(QStringLiteral("wmernis_no"))->text().trimmed());
}

}  // namespace nuvri
