// The grade entry window's grade frame (typing, the row arithmetic, saving) and its print
// frame (the document switch, the approval settings file, mailing the term sheets).
#include "students/grades/puan_bildirim_formu.h"

#include "core/documents/IzgaraBelgesi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "students/grades/PuanHesabi.h"
#include "students/grades/PuanKayitlari.h"
#include "students/grades/PuanPostalama.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace nuvri {

namespace {

// Packed with blue in the high byte and red in the low one: 237 * 65536 + 218 * 256 + 218 =
// 15588058. A value written as RRGGBB would swap red and blue here.
constexpr long kKapaliSutunRengi = 15588058; // red 218, green 218, blue 237

} // namespace

// --- the grade frame ---------------------------------------------------------------------------

ListeSatirlari puan_bildirim_formu::puanSatirlari() const
{
    // Copies the grid as it stands on screen, unsaved typing included. Grid rows and columns count
    // from 1, the lists from 0, so grid cell (r, c) ends up at satirlar[r - 1][c - 1]; callers
    // index with satir - 1 and sutun - 1 for that reason.
    ListeSatirlari satirlar;
    for (int r = 1; r <= m_puanIzgarasi->maxRows(); ++r) {
        QStringList s;
        for (int c = 1; c <= puan_sutunu::Sayi; ++c)
            s << m_puanIzgarasi->text(r, c);
        satirlar << s;
    }
    return satirlar;
}

void puan_bildirim_formu::satiriYaz(int satir, const QStringList& hucreler)
{
    // Only cells whose text differs are set, so rewriting a row after the arithmetic leaves the
    // unchanged cells alone. value() yields an empty string past the end of a short list, so
    // missing trailing cells are cleared rather than read out of range.
    for (int c = 1; c <= puan_sutunu::Sayi; ++c)
        if (m_puanIzgarasi->text(satir, c) != hucreler.value(c - 1))
            m_puanIzgarasi->setText(satir, c, hucreler.value(c - 1));
}

void puan_bildirim_formu::PuanTablosunuDoldur()
{
    ui::BusyCursor kumSaati;
    ListeSatirlari satirlar;
    // The snapshot must belong to the rows being read now; entries left from the previous list
    // would be passed to the next save as grades already seen. If the read brings nothing, both
    // snapshot and grid end up empty.
    m_anlik.clear();
    oku([&] { satirlar = nuvri::PuanTablosunuDoldur(m_liste, &m_anlik); });
    // Going through zero rows drops the old ones completely before the new count is set, so
    // nothing of the previous students stays behind in a reused row.
    m_puanIzgarasi->setMaxRows(0);
    m_puanIzgarasi->setMaxRows(static_cast<int>(satirlar.size()));
    for (int r = 0; r < satirlar.size(); ++r)
        satiriYaz(r + 1, satirlar.at(r));
    for (QCheckBox* k : m_puanKutulari)
        k->setChecked(false);
    // Has to follow the resizing, because it locks and colours just the rows that exist at that
    // moment. With the boxes cleared above, the grid comes up with every entry column closed.
    PuanGirisKolonlariniAyarla();
    m_degisti = false;
}

bool puan_bildirim_formu::DegisiklikleriSor()
{
    if (!m_degisti)
        return true;
    const QString satirSonu = QStringLiteral("\n\n\n");
    const ui::Answer cevap = ui::messageBox(QStringLiteral("DEĞİŞTİRİLEN PUANLAR VAR...") + satirSonu +
                                                QStringLiteral("DEĞİŞTİRİLEN PUANLARI KAYDETMEK İSTİYORMUSUNUZ???") +
                                                satirSonu,
                                            ui::Buttons::YesNoCancel, ui::Icon::Question,
                                            QStringLiteral("BECERİ PUANLARI KAYIT"), 2);
    // Cancel stops the caller. No goes on without saving, and leaves m_degisti as it is: a caller
    // that refills the grid drops the typing and the flag in PuanTablosunuDoldur.
    if (cevap == ui::Answer::Cancel)
        return false;
    // A save that was refused keeps the typing on screen instead of dropping it.
    if (cevap == ui::Answer::Yes)
        return PUANLARI_KAYDET();
    return true;
}

void puan_bildirim_formu::BeceriPuanlari()
{
    // Asked before anything is shown, since the refill below overwrites whatever is still typed in
    // the grid.
    if (!DegisiklikleriSor())
        return;
    yerlestir();
    m_beceri->show();
    m_beceri->raise();
    PuanTablosunuDoldur();
    m_puanIzgarasi->sortByColumn(puan_sutunu::Numara, true);
}

void puan_bildirim_formu::BeceriKapat()
{
    if (DegisiklikleriSor())
        m_beceri->hide();
}

void puan_bildirim_formu::kayitliPuanlariGoster(const PuanAnligi& kayitli)
{
    // Rows are matched by the student number in the grid, not by position, because the grid may
    // have been sorted since it was filled.
    for (int r = 1; r <= m_puanIzgarasi->maxRows(); ++r) {
        const QString numara = m_puanIzgarasi->text(r, puan_sutunu::Numara);
        const auto it = kayitli.constFind(numara);
        if (it == kayitli.constEnd())
            continue; // a student gone since keeps the clerk's typing on screen
        for (int i = 0; i < 9; ++i)
            if (m_puanIzgarasi->text(r, puan_sutunu::IlkPuan + i) != it->at(static_cast<size_t>(i)))
                m_puanIzgarasi->setText(r, puan_sutunu::IlkPuan + i,
                                        it->at(static_cast<size_t>(i)));
        // The snapshot moves on together with the screen, so the next save merges against what is
        // stored now. Students not found in kayitli keep their earlier snapshot entry.
        m_anlik.insert(numara, *it);
    }
}

bool puan_bildirim_formu::PUANLARI_KAYDET()
{
    PuanAnligi kayitli;
    // The member function hides the free function of the same name, so the nuvri:: prefix is
    // needed; without it the call would look up this method and not compile. The other calls
    // written this way in this class follow the same rule.
    const PuanKaydiSonucu sonuc = nuvri::PUANLARI_KAYDET(puanSatirlari(), m_anlik, &kayitli);
    if (sonuc != PuanKaydiSonucu::Kaydedildi && sonuc != PuanKaydiSonucu::Cakisti)
        return false;
    // The grid shows what is stored now: the other clerk's grades kept, and the rows left as
    // stored, for the clerk to type again what he still wants.
    kayitliPuanlariGoster(kayitli);
    m_degisti = false;
    // After Cakisti the grid is refreshed and the flag cleared, yet the result is false.
    // DegisiklikleriSor passes that on, so closing or printing stops once and the clerk sees the
    // merged grades; the next attempt goes through without a question.
    return sonuc == PuanKaydiSonucu::Kaydedildi;
}

void puan_bildirim_formu::BeceriYazdir()
{
    if (!DegisiklikleriSor() || m_liste.isEmpty())
        return;
    // The order matters: the grid is filled from m_liste, and baskiGirdisi then copies both, so
    // the sort must come first and the copy last for the printed rows to follow mode 3.
    OgrenciListesiniSirala(3);
    PuanTablosunuDoldur();
    const PuanBaskiGirdisi girdi = baskiGirdisi();
    std::unique_ptr<report::ReportHandler> isleyici = PuanRaporIsleyicisi(PuanBelgesi::Form8c, girdi);
    BelgeyiOnizle(QStringLiteral("students"), PuanBelgeTanimiAl(PuanBelgesi::Form8c).duzen, *isleyici, QString(), this);
}

void puan_bildirim_formu::PuanGirisKolonlariniAyarla()
{
    // Box i opens column GirisSutunlari().at(i), so the boxes must be kept in that list's order
    // and may not outnumber it. m_acikSutunlar inherits the order and is what Enter uses to find
    // the next cell.
    m_acikSutunlar.clear();
    for (int i = 0; i < m_puanKutulari.size(); ++i)
        if (m_puanKutulari.at(i)->isChecked())
            m_acikSutunlar << GirisSutunlari().at(i);
    for (int sutun : GirisSutunlari()) {
        const bool acik = m_acikSutunlar.contains(sutun);
        m_puanIzgarasi->setLocked(-1, sutun, !acik);
        for (int r = 1; r <= m_puanIzgarasi->maxRows(); ++r) {
            m_puanIzgarasi->setLocked(r, sutun, !acik);
            if (acik)
                m_puanIzgarasi->setCellBackColor(r, sutun, QColor(Qt::white));
            else
                m_puanIzgarasi->setCellBackColor(r, sutun, kKapaliSutunRengi);
        }
    }
    // With no column open there is nothing to type into, so the grid works by whole rows; opening
    // one column switches it back to single cells.
    m_puanIzgarasi->setRowMode(m_acikSutunlar.isEmpty());
}

void puan_bildirim_formu::SatirPuanlariniHesapla()
{
    const int satir = m_puanIzgarasi->activeRow();
    if (satir < 1)
        return;
    QStringList hucreler = puanSatirlari().at(satir - 1);
    nuvri::SatirPuanlariniHesapla(hucreler);
    satiriYaz(satir, hucreler);
}

void puan_bildirim_formu::hucredenAyrildi(int satir, int sutun, int yeniSatir, int yeniSutun)
{
    // Nothing is done when the cell left is not an entry column or when there is no valid cell to
    // go to. The upper bound on satir matters because the row list is indexed directly below, and
    // a row beyond it would be out of range.
    if (!GirisSutunlari().contains(sutun) || yeniSatir < 1 || yeniSutun < 1 || satir < 1 ||
        satir > m_puanIzgarasi->maxRows())
        return;
    QStringList hucreler = puanSatirlari().at(satir - 1);
    // The cell is settled first, so that the row arithmetic works from the final text of the cell
    // and not from what was typed halfway.
    hucreler[sutun - 1] = AyrilanHucre(hucreler.at(sutun - 1));
    nuvri::SatirPuanlariniHesapla(hucreler);
    satiriYaz(satir, hucreler);
}

bool puan_bildirim_formu::puanTusu(int tus, const QString& metin)
{
    const int satir = m_puanIzgarasi->activeRow();
    const int sutun = m_puanIzgarasi->activeCol();
    if (satir < 1)
        return false;
    // Enter comes before the control character test below, since its own text is a carriage return
    // (code 13) and would otherwise be handed to the grid. The row is recalculated before the
    // cursor moves, while it is still the active one.
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
        m_degisti = true;
        SatirPuanlariniHesapla();
        const HucreKonumu hedef = EnterHedefi(m_acikSutunlar, satir, sutun, m_puanIzgarasi->maxRows());
        if (!m_acikSutunlar.isEmpty())
            m_puanIzgarasi->goToCell(hedef.satir, hedef.sutun);
        return true;
    }
    if (metin.isEmpty() || metin.at(0).unicode() < 32 || metin.at(0).unicode() == 127)
        return false; // moving keys, Tab, Backspace and Delete stay the grid's
    const QChar c = metin.at(0);
    // The comma is the one printable character left to the grid; the others are consumed here.
    if (c == QLatin1Char(','))
        return false;
    const bool acik = m_acikSutunlar.contains(sutun);
    if (c.isDigit() && acik) {
        // No value from RakamEkle means the digit is not accepted: the cell keeps its text, and
        // the key is still consumed.
        if (const std::optional<QString> yeni = RakamEkle(m_puanIzgarasi->text(satir, sutun), c))
            m_puanIzgarasi->setText(satir, sutun, *yeni);
    } else if (c == QLatin1Char(' ') && acik) {
        m_puanIzgarasi->setText(satir, sutun, QString());
    }
    // Also reached by letters and by digits in a closed column, which are swallowed without
    // effect. Returning false would let the grid act on them itself.
    return true;
}

bool puan_bildirim_formu::eventFilter(QObject* nesne, QEvent* olay)
{
    // Keys are taken over only while no cell editor is open. The null test covers events that
    // arrive before the grid is built, and the type test makes the cast to QKeyEvent valid.
    if (m_puanIzgarasi && nesne == m_puanIzgarasi->table() && olay->type() == QEvent::KeyPress &&
        !m_puanIzgarasi->editMode()) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if (!(tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && puanTusu(tus->key(), tus->text()))
            return true;
    }
    return BelgePenceresi::eventFilter(nesne, olay);
}

// --- the print frame ---------------------------------------------------------------------------

void puan_bildirim_formu::RaporCercevesiniAc()
{
    yerlestir();
    m_rapor->show();
    m_rapor->raise();
    // The main frame stays disabled while the print frame is open, so the list and ticks cannot be
    // changed there under a report. RaporCercevesiniKapat is the counterpart that enables it
    // again, so the frame must be closed through it and not just hidden.
    m_anaCerceve->setEnabled(false);
}

void puan_bildirim_formu::RaporCercevesiniKapat()
{
    m_rapor->hide();
    m_anaCerceve->setEnabled(true);
}

PuanBelgesi puan_bildirim_formu::seciliBelge() const
{
    // The button's position is the enum value: the buttons must stand in the order of PuanBelgesi,
    // and a new document needs its place in both.
    for (int i = 0; i < m_belgeler.size(); ++i)
        if (m_belgeler.at(i)->isChecked())
            return static_cast<PuanBelgesi>(i);
    return PuanBelgesi::PuanBildirimFormu;
}

PuanBaskiSecenekleri puan_bildirim_formu::baskiSecenekleri() const
{
    PuanBaskiSecenekleri s;
    s.dersYili = m_dersYili->text();
    s.donem1 = m_donem1->isChecked();
    s.ayrilanlar = m_ayrilan->isChecked();
    // These two names are the ones loaded with the window, whereas baskiGirdisi reads the edit
    // boxes; a name changed in its box reaches the latter but not these options.
    s.mudur = m_mudur;
    s.koordMudur = m_koordMudur;
    return s;
}

PuanBaskiGirdisi puan_bildirim_formu::baskiGirdisi() const
{
    PuanBaskiGirdisi g;
    g.liste = m_liste;
    g.puanlar = puanSatirlari();
    g.ogrenciBaz = m_ogrenciBaz->isChecked();
    // The list must already hold its boxes, because value() would give a null pointer for a
    // missing one. The same text goes untrimmed into dersAdi and trimmed into g.onay.
    g.dersAdi = m_onayKutulari.value(DersAdi)->text();
    g.tarih = m_tarih->text();
    g.okulMuduru = m_okulMuduru->text();
    g.koordMudurYard = m_koordMudurYard->text();
    g.komisyonBaskani = m_baskan->text();
    g.komisyonGorevi = m_baskanGorevi->text();
    for (int i = 0; i < OnayAlanSayisi; ++i)
        g.onay[static_cast<size_t>(i)] = m_onayKutulari.at(i)->text().trimmed();
    return g;
}

void puan_bildirim_formu::RaporAl()
{
    // Comes before the early returns, so the approval texts are stored even when nothing gets
    // printed.
    OnayBilgileriniYaz();
    const PuanBelgesi belge = seciliBelge();
    const PuanBelgeTanimi tanim = PuanBelgeTanimiAl(belge);
    if (tanim.listeGerekir && m_liste.isEmpty())
        return;
    // Form 8/c refills the grade grid from Puanlar: unsaved typing is asked about first.
    if (tanim.hazirlik == PuanBelgeTanimi::Hazirlik::PuanTablosu && !DegisiklikleriSor())
        return;
    OgrenciListesiniSirala(tanim.siralama);
    if (tanim.hazirlik == PuanBelgeTanimi::Hazirlik::PuanTablosu)
        PuanTablosunuDoldur();
    // Taken after the sort and the refill, as it copies the list and the grid; the working list
    // spr1 is added afterwards for the two documents that prepare one.
    PuanBaskiGirdisi girdi = baskiGirdisi();
    const bool hazir = oku([&] {
        if (tanim.hazirlik == PuanBelgeTanimi::Hazirlik::Birlesik)
            girdi.spr1 = BirlesikListeyiHazirla(m_liste, baskiSecenekleri());
        else if (tanim.hazirlik == PuanBelgeTanimi::Hazirlik::DonemNotFisi)
            girdi.spr1 = DonemNotFisiListesiniHazirla(m_liste, baskiSecenekleri());
    });
    // An empty working list stops the print only for documents that require one; a failed read
    // stops it for all.
    if (!hazir || (tanim.calismaListesiGerekir && girdi.spr1.isEmpty()))
        return;
    std::unique_ptr<report::ReportHandler> isleyici = PuanRaporIsleyicisi(belge, girdi);
    BelgeyiOnizle(QStringLiteral("students"), tanim.duzen, *isleyici, tanim.disaAktarmaAdi, this);
}

void puan_bildirim_formu::EPostaGonder()
{
    if (m_liste.isEmpty())
        return;
    PuanPostaSonucu sonuc;
    {
        // The inner block ends the busy cursor before the message boxes below appear.
        ui::BusyCursor kumSaati;
        oku([&] {
            sonuc = DonemNotFisleriniYaz(suzgec(), seciliBelge() == PuanBelgesi::Form8aA5, baskiSecenekleri(),
                                         baskiGirdisi());
        });
        OgrenciListesiniYukle();
    }
    // Write errors are reported before the stop test, so the clerk learns of them even when the
    // run was halted.
    if (!sonuc.hatalar.isEmpty())
        ui::messageBox(QStringLiteral("Şu dosyalar yazılamadı, e-posta listesine alınmadı:\n") +
                           sonuc.hatalar.join(QLatin1Char('\n')),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    if (sonuc.durduruldu)
        return;
    // The sheets are already on disk at this point, so if the mail window does not open their
    // paths are listed and the work can still be used by hand.
    if (!TopluEMailGoster(this, sonuc.satirlar)) {
        QStringList dosyalar;
        for (const TopluEPostaSatiri& s : sonuc.satirlar)
            dosyalar << s.dosya;
        ui::messageBox(QStringLiteral("Toplu e-posta penceresi açılamadı. Dönem not fişleri şu dosyalara yazıldı:\n") +
                           (dosyalar.isEmpty() ? QStringLiteral("(dosya yok)") : dosyalar.join(QLatin1Char('\n'))),
                       ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Uyarı"));
    }
}

void puan_bildirim_formu::OnayBilgileriniOku()
{
    const std::optional<OnayBilgileri> degerler = nuvri::OnayBilgileriniOku();
    // When no settings can be read, the boxes keep the text they have.
    if (!degerler)
        return;
    for (int i = 0; i < OnayAlanSayisi; ++i)
        m_onayKutulari.at(i)->setText(degerler->at(static_cast<size_t>(i)));
}

void puan_bildirim_formu::OnayBilgileriniYaz()
{
    OnayBilgileri degerler;
    for (int i = 0; i < OnayAlanSayisi; ++i)
        degerler[static_cast<size_t>(i)] = m_onayKutulari.at(i)->text();
    // A file that cannot be written keeps the old one, as it always did; a text the file's code
    // page cannot hold is said, so that the clerk knows why it is not remembered.
    const OnayYazimSonucu sonuc = nuvri::OnayBilgileriniYaz(degerler);
    if (sonuc.yazilamayanAlan)
        ui::messageBox(
            QStringLiteral(
                "\"%1\" metni ONAY_FORM8.INI dosyasına yazılamaz: Türkçe Windows karakter "
                "kümesinde (Windows-1254) olmayan bir karakter içeriyor. Sınav komisyonu "
                "bilgileri kaydedilmedi; dosyadaki önceki bilgiler korundu.")
                .arg(degerler[static_cast<size_t>(*sonuc.yazilamayanAlan)].trimmed()),
            ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

void puan_bildirim_formu::reject()
{
    // One Esc closes one level: the first press leaves the window open and only hides the print
    // frame, the next one reaches the base class.
    if (m_rapor->isVisible()) {
        RaporCercevesiniKapat();
        return;
    }
    BelgePenceresi::reject();
}

void puan_bildirim_formu::cikisAdimlari()
{
    // RaporAl is the other place that stores these texts; through this one, changes typed without
    // printing are kept too.
    OnayBilgileriniYaz();
}

} // namespace nuvri
