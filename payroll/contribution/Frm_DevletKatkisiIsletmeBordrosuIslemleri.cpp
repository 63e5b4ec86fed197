// The state-contribution payroll window: what its buttons and grids do.
#include "payroll/contribution/Frm_DevletKatkisiIsletmeBordrosu.h"

#include "payroll/contribution/KatkiPencereParcalari.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/SystemHelpers.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/KatkiDonemi.h"
#include "payroll/contribution/KatkiHesabi.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace nuvri {

namespace {

// More than decoration: isletmeDekontu() recognises a part-paid row by comparing the background of
// column 13 with this exact colour. Painting that cell red for another reason would make a save
// read the row as mark 2.
const QColor kKirmizi(255, 0, 0);
const QColor kKilitliDekont(255, 255, 192);

// Joins the school number and the identity number with a separator, so 1 with "23" gives "1|23"
// and 12 with "3" gives "12|3", where plain joining would make both "123". ogrencileriGoster()
// stores under this key and OgrenciDekontlariniKaydet() looks up with it, so both must build it
// here.
QString ogrenciAnahtari(int okulNo, const QString& tcKimlikNo)
{
    return QString::number(okulNo) + u'|' + tcKimlikNo;
}

} // namespace

// Must run after the controls and both panels exist, because buttons are looked up by name and
// m_odemeEmri and m_ziraat are dereferenced. The handlers are lambdas without parameters, which
// keeps the bool of clicked() from being taken as the `excel` argument of the print methods.
void Frm_DevletKatkisiIsletmeBordrosu::baglantilariKur()
{
    const auto tikla = [this](const char* ad, auto islem) {
        connect(dugme(QString::fromLatin1(ad)), &QPushButton::clicked, this, islem);
    };
    tikla("CMD_AY_SEC", [this] {
        // A cancelled pick leaves the label, the month and the grids as they were.
        if (!AySec(this, 1))
            return;
        m_lblIslemAyi->setText(KatkiSecilenAyEtiketi());
        KatkiDonemiHazirla();
    });
    tikla("CMD_KATKI_PAYI_HESAPLA", [this] { KatkiPayiHesapla(); });
    tikla("CMD_KILIT_KALDIR", [this] { KilitDegistir(); });
    tikla("CMD_KAYDET", [this] { IsletmeDekontlariniKaydet(); });
    tikla("CMD_ISLETME_DETAYI", [this] { IsletmeOgrencileriniGoster(); });
    tikla("CMD_HATA_GOSTER", [this] { ustteGoster(m_fraHata, true); });
    tikla("cmdKapat", [this] { ustteGoster(m_fraHata, false); });
    tikla("CMD_KATKI_PAYI_LSTELERI", [this] { ustteGoster(m_fraListeler, true); });
    tikla("CMD_LISTELER_KAPAT", [this] { ustteGoster(m_fraListeler, false); });
    // Closing the student frame must also re-enable the workplace frame, which ogrencileriGoster()
    // disabled when it opened the students.
    tikla("CMD_KAPAT", [this] {
        ustteGoster(m_fraOgrenci, false);
        m_fraIsletme->setEnabled(true);
    });
    tikla("CMD_OGRENCI_KAYDET", [this] { OgrenciDekontlariniKaydet(); });
    // Column numbers used throughout: 1 is the tick of the workplace and school grids, 13 the
    // receipt mark of a workplace and 9 the receipt mark of a student.
    tikla("picSelect1", [this] { isaretleriYaz(m_sprIsletme, 1, QStringLiteral("1")); });
    tikla("picDeselect1", [this] { isaretleriYaz(m_sprIsletme, 1, QStringLiteral("0")); });
    tikla("picSelect2", [this] { isaretleriYaz(m_sprKurum, 1, QStringLiteral("1")); });
    tikla("picDeselect2", [this] { isaretleriYaz(m_sprKurum, 1, QStringLiteral("0")); });
    tikla("picSelect3", [this] { isaretleriYaz(m_sprOgrenci, 9, QStringLiteral("1")); });
    tikla("picDeselect3", [this] { isaretleriYaz(m_sprOgrenci, 9, QStringLiteral("0")); });
    tikla("picSelect4", [this] { isaretleriYaz(m_sprIsletme, 13, QStringLiteral("1")); });
    tikla("picDeselect4", [this] { isaretleriYaz(m_sprIsletme, 13, QStringLiteral("0")); });
    tikla("CMD_YAZDIR", [this] { IsletmeBordrosuYazdir(); });
    tikla("CMD_EXCEL_ISLETME", [this] { IsletmeBordrosuYazdir(true); });
    tikla("CMD_BANKA_LISTESI", [this] { BankaListesiYazdir(); });
    tikla("CMD_EXCEL_BANKA", [this] { BankaListesiYazdir(true); });
    tikla("CMD_YAZDIR_OGRENCI", [this] { OgrenciBordrosuYazdir(); });
    tikla("CMD_EXCEL_OGRENCI", [this] { OgrenciBordrosuYazdir(true); });
    tikla("CMD_OGRENCI_UCRET_TAKIP_FORMU", [this] { OgrenciUcretTakipFormuYazdir(); });
    tikla("CMD_OGRENCI_DEKONT_LISTESI", [this] { OgrenciDekontListesiYazdir(); });
    tikla("CMD_ZIRAAT", [this] { ZiraatPaneliniAc(); });
    tikla("CMD_ODEME_EMRI", [this] { OdemeEmriPaneliniAc(); });
    tikla("CMD_ODEME_BORDROSU", [this] { OdemeBordrosunuAc(); });
    connect(m_odemeEmri->dugme(QStringLiteral("CMD_ODEME_EMRI_YAZDIR")), &QPushButton::clicked,
            this, [this] { OdemeEmriniYazdir(); });
    connect(m_odemeEmri->dugme(QStringLiteral("CMD_ODEME_EMRI_KAPAT")), &QPushButton::clicked, this,
            [this] { OdemeEmriPaneliniKapat(); });
    connect(m_ziraat, &ZiraatPaneli::kapatildi, this, [this] { ustteGoster(m_ziraat, false); });
    tikla("CMD_CIKIS", [this] { reject(); });

    connect(m_sprIsletme, &grid::SpreadGrid::buttonClicked, this,
            [this](int satir, int kolon) { isletmeDekontuTiklandi(satir, kolon); });
    // The cell is made current first because IsletmeOgrencileriniGoster() takes the active row,
    // not a row argument. Column 13 is left out so that quick clicks on a receipt box do not open
    // the student frame.
    connect(m_sprIsletme, &grid::SpreadGrid::doubleClicked, this, [this](int satir, int kolon) {
        if (!m_yukleniyor && satir >= 1 && kolon != 13) {
            m_sprIsletme->goToCell(satir, kolon);
            IsletmeOgrencileriniGoster();
        }
    });
    connect(m_sprKurum, &grid::SpreadGrid::buttonClicked, this,
            [this](int satir, int kolon) { okulIsaretiDegisti(satir, kolon); });
}

void Frm_DevletKatkisiIsletmeBordrosu::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt sends a show event each time the window is shown again, so the flag keeps the first load
    // from running twice and overwriting what the clerk has entered since.
    if (m_yuklendi)
        return;
    m_yuklendi = true;
    FormuOrtala(this);
    m_txtListeTarihi->setDate(QDate::currentDate());
    ayEtiketiniYaz();
    m_sprIsletme->setMaxRows(0);
    m_odemeEmri->OdemeEmriAyarlariniOku();
    KatkiDonemiHazirla();
    m_ziraat->ZiraatBankaBilgileriniYukle();
}

void Frm_DevletKatkisiIsletmeBordrosu::ayEtiketiniYaz()
{
    const OturumBilgisi& o = oturum();
    m_lblIslemAyi->setText(QString::number(o.gIslemYili) + u' ' + AyAdi(o.gIslemAyi));
}

KatkiIlerlemesi Frm_DevletKatkisiIsletmeBordrosu::ilerleme()
{
    return KatkiPencereIlerlemesi(m_lblMesaj, m_txtMesaj);
}

std::vector<KatkiOkulu> Frm_DevletKatkisiIsletmeBordrosu::okullar() const
{
    // Works on a copy: everything but the tick comes from the last read of the month, and the tick
    // comes from the grid. Element i belongs to grid row i + 1, as the grid counts rows from 1.
    std::vector<KatkiOkulu> liste = m_okullar;
    for (std::size_t i = 0; i < liste.size(); ++i)
        liste[i].isaretli = m_sprKurum->text(static_cast<int>(i) + 1, 1) == u"1";
    return liste;
}

KatkiSecenekleri Frm_DevletKatkisiIsletmeBordrosu::secenekler() const
{
    // The values are matched by position. All three are bools, so a changed order here or in the
    // struct would still compile and silently swap the options.
    return {m_chkAy30Gun->isChecked(), m_chkFaaliyet->isChecked(), m_chkOkulDevam->isChecked()};
}

// Reads the month's lock state and its schools, then sets the controls to match. Both reads come
// before the first control is touched, and a database error ends the method with a message. It
// does not refill the workplace grid; that is up to isletmeleriGoster().
void Frm_DevletKatkisiIsletmeBordrosu::KatkiDonemiHazirla()
{
    m_yukleniyor = true;
    try {
        m_donem = KatkiDonemiOku();
        m_okullar = KatkiOkullariniOku(m_donem);
    } catch (const db::Error& e) {
        m_yukleniyor = false;
        KatkiOkumaHatasiGoster(QStringLiteral("Dönemin katkı payı bilgileri okunamadı."), e.message());
        return;
    }
    const bool kilitli = m_donem.kilitli;
    m_lblKilit->setVisible(kilitli);
    // A locked month shows the options it was locked with, and the boxes are then disabled, so
    // secenekler() keeps returning those same options for the read-back. For an open month the
    // boxes stay as the clerk left them.
    if (kilitli) {
        m_chkAy30Gun->setChecked(m_donem.secenekler.ay30Gun);
        m_chkFaaliyet->setChecked(m_donem.secenekler.faaliyetDahil);
        m_chkOkulDevam->setChecked(m_donem.secenekler.okulDevamDahil);
    }
    for (QCheckBox* c : {m_chkAy30Gun, m_chkFaaliyet, m_chkOkulDevam})
        c->setEnabled(!kilitli);
    m_picSelect2->setVisible(!kilitli);
    m_picDeselect2->setVisible(!kilitli);
    // Receipts belong to stored rows, so saving them and ticking them in bulk is possible only
    // while the month is locked, the reverse of the school ticks above.
    for (QPushButton* d : {m_picSelect4, m_picDeselect4, m_cmdKaydet, m_cmdOgrenciKaydet})
        d->setEnabled(kilitli);
    m_cmdKilitKaldir->setText(kilitli ? QStringLiteral("DÖNEMİN KİLİTİNİ AÇ")
                                      : QStringLiteral("DÖNEMİ KİLİTLE"));
    m_cmdKilitKaldir->setStyleSheet(kilitli
                                        ? QStringLiteral("background-color: rgb(215, 215, 172);")
                                        : QStringLiteral("background-color: rgb(251, 208, 253);"));

    // The rows are rebuilt in the order of m_okullar, so row n is m_okullar[n - 1]. okullar(),
    // okulIsaretiDegisti() and isaretleriYaz() all depend on that; sorting the grid or adding a
    // row to it alone would attach ticks to the wrong schools.
    m_sprKurum->setMaxRows(0);
    for (const KatkiOkulu& o : m_okullar)
        KatkiSatiriEkle(m_sprKurum, {o.isaretli ? QStringLiteral("1") : QStringLiteral("0"), o.okulAdi,
                                 QString::number(o.okulNo), KatkiTutarMetni(o.kucukUcret),
                                 KatkiTutarMetni(o.kucukKatki), KatkiTutarMetni(o.buyukUcret),
                                 KatkiTutarMetni(o.buyukKatki)});
    // The receipt cells take marks only in a locked month; the schools of a locked month are
    // those it was locked with.
    const QColor dekontRengi = kilitli ? QColor(Qt::white) : kKilitliDekont;
    m_sprIsletme->setLocked(-1, 13, !kilitli);
    m_sprIsletme->setCellBackColor(-1, 13, dekontRengi);
    m_sprOgrenci->setLocked(-1, 9, !kilitli);
    m_sprOgrenci->setCellBackColor(-1, 9, dekontRengi);
    m_sprKurum->setLocked(-1, 1, kilitli);
    m_yukleniyor = false;
}

// Takes back a tick on a school for which kodaSigar() is false. Removing a tick passes without a
// check, as do clicks in other columns and rows outside the school list.
void Frm_DevletKatkisiIsletmeBordrosu::okulIsaretiDegisti(int satir, int kolon)
{
    if (m_yukleniyor || kolon != 1 || satir < 1 || satir > static_cast<int>(m_okullar.size()))
        return;
    const KatkiOkulu& okul = m_okullar[static_cast<std::size_t>(satir) - 1];
    if (okul.kodaSigar() || m_sprKurum->text(satir, 1) != u"1")
        return;
    // Cleared before the message box opens, so the refused tick is already gone while the box
    // waits. Should the write raise the signal again, the handler finds "0" and returns.
    m_sprKurum->setText(satir, 1, QStringLiteral("0"));
    ui::messageBox(OkulKodaSigmazMesaji(okul), ui::Buttons::Ok, ui::Icon::Warning,
                   QStringLiteral("Uyarı"));
}

void Frm_DevletKatkisiIsletmeBordrosu::isaretleriYaz(grid::SpreadGrid* izgara, int kolon,
                                                     const QString& deger)
{
    // The flag makes the click handlers return early during the bulk change, which is why the work
    // of isletmeDekontuTiklandi() is repeated in the loop.
    m_yukleniyor = true;
    for (int satir = 1; satir <= izgara->maxRows(); ++satir) {
        // Locked cells keep their value. In the workplace grid this protects the part-paid rows,
        // whose mark 2 and amount must not be replaced by a plain 1 or 0.
        if (izgara->isLocked(satir, kolon))
            continue;
        // Schools the codes cannot name stay unticked.
        if (izgara == m_sprKurum && !m_okullar[static_cast<std::size_t>(satir) - 1].kodaSigar())
            continue;
        izgara->setText(satir, kolon, deger);
        // The amount follows the mark: with 1.250,00 in column 9, "1" copies 1.250,00 to column 14
        // and "0" empties it.
        if (izgara == m_sprIsletme && kolon == 13)
            izgara->setText(satir, 14, deger == u"1" ? izgara->text(satir, 9) : QString());
    }
    m_yukleniyor = false;
}

// A ticked receipt means the whole contribution was paid, so column 9 is copied to column 14 as it
// stands; clearing the tick empties it. Partial amounts come only from the student marks, through
// dekontHucresiniYaz().
void Frm_DevletKatkisiIsletmeBordrosu::isletmeDekontuTiklandi(int satir, int kolon)
{
    if (m_yukleniyor || kolon != 13 || satir < 1)
        return;
    m_sprIsletme->setText(satir, 14,
                          m_sprIsletme->text(satir, 13) == u"1" ? m_sprIsletme->text(satir, 9)
                                                                : QString());
}

// A workplace's receipt cell: a check box, or the part-paid mark 2 on red that only the
// students' marks change.
void Frm_DevletKatkisiIsletmeBordrosu::dekontHucresiniYaz(int satir, int isaret,
                                                          const QString& tutar)
{
    if (isaret == 2) {
        // A static, locked cell cannot be ticked by hand, and isaretleriYaz() skips it as well.
        m_sprIsletme->setCellType(satir, 13, grid::CellType::Static);
        m_sprIsletme->setText(satir, 13, QStringLiteral("2"));
        m_sprIsletme->setCellBackColor(satir, 13, kKirmizi);
        m_sprIsletme->setLocked(satir, 13, true);
    } else {
        // Type, colour and lock are all set again because the cell may have been part-paid before.
        // If the red stayed, isletmeDekontu() would go on reading the row as 2 whatever its text
        // says.
        m_sprIsletme->setCellType(satir, 13, grid::CellType::Check);
        m_sprIsletme->setText(satir, 13, QString::number(isaret));
        m_sprIsletme->setCellBackColor(satir, 13,
                                       m_donem.kilitli ? QColor(Qt::white) : kKilitliDekont);
        m_sprIsletme->setLocked(satir, 13, !m_donem.kilitli);
    }
    m_sprIsletme->setText(satir, 14, tutar);
}

void Frm_DevletKatkisiIsletmeBordrosu::isletmeSatiriEkle(const KatkiIsletmeSonucu& s)
{
    const QStringList h = IsletmeSatiri(s);
    KatkiSatiriEkle(m_sprIsletme, h);
    const int satir = m_sprIsletme->maxRows();
    // A row without a stored record gets no snapshot, so a later receipt save has nothing to
    // compare it with.
    if (!s.kayitVar)
        return;
    // The list counts from 0 and the grid from 1, so h.at(13) is the text of column 14.
    dekontHucresiniYaz(satir, s.odemeYapildi, h.at(13));
    // The snapshot is read back from the grid with the function the save uses. Both sides then
    // pass through the same formatting and parsing, and an untouched row cannot look changed
    // through rounding in its text.
    const IsletmeDekontu gosterilen = isletmeDekontu(satir);
    m_isletmeAnliklari.insert(s.isletme.ad, {s.kayit, gosterilen.isaret, gosterilen.tutar});
}

// Refills the workplace grid and its snapshots together. Workplaces whose size box is unticked get
// no row, so they are missing from the totals and from the receipt save too.
void Frm_DevletKatkisiIsletmeBordrosu::isletmeleriGoster(const KatkiAyiSonucu& sonuc)
{
    m_yukleniyor = true;
    m_sprIsletme->setMaxRows(0);
    m_isletmeAnliklari.clear();
    // Kept apart from m_donem.kilit, which KatkiDonemiHazirla() may replace while these rows stay
    // on screen. The receipt saves must present the lock the rows were filled under.
    m_isletmeKilidi = m_donem.kilit;
    for (const KatkiIsletmeSonucu& s : sonuc.isletmeler)
        if (s.isletme.buyuk() ? m_chkBuyuk->isChecked() : m_chkKucuk->isChecked())
            isletmeSatiriEkle(s);
    m_yukleniyor = false;
}

IsletmeDekontu Frm_DevletKatkisiIsletmeBordrosu::isletmeDekontu(int satir) const
{
    IsletmeDekontu d;
    d.isletmeAdi = m_sprIsletme->text(satir, 2);
    // The colour decides before the text. For other rows an empty cell gives 0, since toInt()
    // returns 0 for text that is not a number.
    d.isaret = m_sprIsletme->cellBackColor(satir, 13) == kKirmizi
                   ? 2
                   : m_sprIsletme->text(satir, 13).toInt();
    d.tutar = KatkiTutarOku(m_sprIsletme->text(satir, 14));
    d.kurumKodlari = m_sprIsletme->text(satir, 12);
    return d;
}

// Appends without clearing, so a caller that wants a fresh list empties the grid first, as
// KatkiPayiHesapla() does. The count is taken from the grid and so covers earlier rows too.
void Frm_DevletKatkisiIsletmeBordrosu::hatalariEkle(
    const std::vector<HesaplanamayanOgrenci>& hatalar)
{
    for (const HesaplanamayanOgrenci& h : hatalar)
        KatkiSatiriEkle(m_spHata, HataSatiri(h));
    m_lblHataSayisi->setText(QString::number(m_spHata->maxRows()));
}

void Frm_DevletKatkisiIsletmeBordrosu::mesajCercevesiniAc()
{
    ustteGoster(m_fraOgrenci, false);
    m_fraIsletme->setEnabled(true);
    m_lblMesaj->setText(QStringLiteral("KATKI PAYI HESAPLANIYOR"));
    m_txtMesaj->clear();
    ustteGoster(m_fraMesaj, true);
}

void Frm_DevletKatkisiIsletmeBordrosu::KatkiPayiHesapla()
{
    const ui::BusyCursor kum;
    const DonemAyTablosu& t = donemAyTablosu();
    const int sira = oturum().gIslemAySirasi;
    // Set before the run starts, so the bank panel gets this month's description and today's date
    // even when the run is refused or does not finish.
    m_ziraat->odemeBilgileriniYaz(ZiraatBordroAciklamasi(t.gYilKodu[sira], t.gAyAdi[sira]),
                                  QDate::currentDate());
    mesajCercevesiniAc();
    const KatkiAyiSonucu sonuc =
        KatkiPaylariniHesapla(m_donem, okullar(), secenekler(), ilerleme());
    ustteGoster(m_fraMesaj, false);
    // A conflict is checked first because it calls for reloading the month. A run that merely did
    // not complete returns below and leaves both grids as they were.
    if (sonuc.cakisti) {
        cakismayiGoster(sonuc.mesaj);
        return;
    }
    if (!sonuc.tamam)
        return;
    isletmeleriGoster(sonuc);
    m_yukleniyor = true;
    m_spHata->setMaxRows(0);
    hatalariEkle(sonuc.hatalar);
    m_yukleniyor = false;
    KatkiToplamlariniGoster();
}

void Frm_DevletKatkisiIsletmeBordrosu::KilitDegistir()
{
    // Remembered now because KatkiDonemiHazirla() overwrites m_donem, and the last step has to
    // know which way the lock was turned. The lock last read goes along with either call; only
    // locking also needs the ticked schools and the options.
    const bool kilitliydi = m_donem.kilitli;
    const KatkiKaydiSonucu sonuc = kilitliydi
                                       ? DonemKilidiniAc(m_donem.kilit)
                                       : DonemiKilitle(okullar(), secenekler(), m_donem.kilit);
    if (sonuc.cakisti) {
        cakismayiGoster(sonuc.mesaj);
        return;
    }
    if (!sonuc)
        return;
    KatkiDonemiHazirla();
    // The rows of the month just locked are those stored, with their marks: the grid shows
    // them so that its marks are saved over what it shows.
    if (!kilitliydi && m_donem.kilitli && m_sprIsletme->maxRows() > 0)
        ayiYenidenGoster(true);
}

void Frm_DevletKatkisiIsletmeBordrosu::cakismayiGoster(const ui::Message& mesaj)
{
    // The run that was refused may still hold the hourglass.
    ui::dialogs().resetBusy();
    ui::messageBox(mesaj);
    ayiYenidenGoster();
}

void Frm_DevletKatkisiIsletmeBordrosu::ayiYenidenGoster(bool donemOkundu)
{
    // The workplace is remembered by name, not by row, because the refilled grid may hold other
    // rows or another order. This has to happen before the frame is closed and the grid emptied.
    QString ogrenciIsletmesi;
    if (m_fraOgrenci->isVisible() && m_ogrenciIsletmeSatiri >= 1 &&
        m_ogrenciIsletmeSatiri <= m_sprIsletme->maxRows())
        ogrenciIsletmesi = m_sprIsletme->text(m_ogrenciIsletmeSatiri, 2);
    ustteGoster(m_fraOgrenci, false);
    m_fraIsletme->setEnabled(true);
    if (!donemOkundu)
        KatkiDonemiHazirla();
    // Stays empty for an open month, so isletmeleriGoster() clears the grid and its snapshots and
    // the totals become zero.
    KatkiAyiSonucu sonuc;
    // Only a locked month is read back: an open one is computed when the clerk asks for it.
    if (m_donem.kilitli) {
        const ui::BusyCursor kum;
        mesajCercevesiniAc();
        sonuc = KatkiPaylariniHesapla(m_donem, okullar(), secenekler(), ilerleme());
        ustteGoster(m_fraMesaj, false);
    }
    isletmeleriGoster(sonuc);
    KatkiToplamlariniGoster();
    // When the workplace no longer has a row, the student frame simply stays closed.
    const int satir = ogrenciIsletmesi.isEmpty() ? 0 : m_sprIsletme->findRow(ogrenciIsletmesi, 2);
    if (satir >= 1)
        ogrencileriGoster(satir);
}

// Adds up the rows on screen, ticked or not: students from column 7, contribution from column 9
// and paid amounts from column 14. What is still to be requested is the difference, for example
// 1.000,00 less 250,50 gives 749,50.
void Frm_DevletKatkisiIsletmeBordrosu::KatkiToplamlariniGoster()
{
    qint64 ogrenci = 0;
    double katki = 0;
    double aktarilan = 0;
    for (int satir = 1; satir <= m_sprIsletme->maxRows(); ++satir) {
        ogrenci += m_sprIsletme->text(satir, 7).toLongLong();
        // Rounded at every step so that binary fractions do not build up: 0.1 + 0.2 is
        // 0.30000000000000004 as a double and goes on as 0.30.
        katki = IkiHaneYuvarla(katki + KatkiTutarOku(m_sprIsletme->text(satir, 9)));
        aktarilan = IkiHaneYuvarla(aktarilan + KatkiTutarOku(m_sprIsletme->text(satir, 14)));
    }
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    m_txtIsletmeSayisi->setText(tr.toString(m_sprIsletme->maxRows()));
    m_txtOgrenciSayisiToplam->setText(tr.toString(ogrenci));
    m_txtKatkiToplam->setText(KatkiTutarMetni(katki));
    m_txtAktarilan->setText(KatkiTutarMetni(aktarilan));
    m_txtIstenecek->setText(KatkiTutarMetni(IkiHaneYuvarla(katki - aktarilan)));
}

void Frm_DevletKatkisiIsletmeBordrosu::IsletmeOgrencileriniGoster()
{
    const int satir = AktifSatir(*m_sprIsletme);
    if (satir >= 1)
        ogrencileriGoster(satir);
}

// Loads the students of one workplace row, fills the student grid and takes new snapshots for
// OgrenciDekontlariniKaydet(). It also serves as the refresh after a save, when the same row is
// passed again.
void Frm_DevletKatkisiIsletmeBordrosu::ogrencileriGoster(int satir)
{
    KatkiIsletmesi isletme;
    isletme.ad = m_sprIsletme->text(satir, 2);
    isletme.personelSayisi = m_sprIsletme->text(satir, 6).toLongLong();
    m_ogrenciIsletmeSatiri = satir;

    KatkiIsletmeSonucu s;
    {
        const ui::BusyCursor kum;
        try {
            s = nuvri::IsletmeOgrencileriniBul(isletme, m_donem, okullar(), secenekler(),
                                               ilerleme());
        } catch (const db::Error& e) {
            KatkiOkumaHatasiGoster(QStringLiteral("İşletmenin öğrencileri okunamadı."), e.message());
            return;
        }
    }
    // A stored record brings its own staff count, which takes precedence over the one in the grid
    // row.
    const qint64 personel = s.kayitVar ? s.kayitliPersonelSayisi : isletme.personelSayisi;
    m_fraOgrenci->setTitle(u' ' + isletme.ad + QStringLiteral(" (Personel Sayısı:") +
                           QString::number(personel) + QStringLiteral(") "));
    m_yukleniyor = true;
    m_sprOgrenci->setMaxRows(0);
    m_ogrenciAnliklari.clear();
    // Empty when the workplace has no stored record; OgrenciDekontlariniKaydet() then leaves the
    // workplace's receipt cell alone.
    m_ogrenciIsletmeKaydi = s.kayitVar ? std::optional(s.kayit) : std::nullopt;
    for (const KatkiOgrenciSatiri& o : s.ogrenciler) {
        KatkiSatiriEkle(m_sprOgrenci, OgrenciSatiri(o));
        m_ogrenciAnliklari.insert(ogrenciAnahtari(o.okulNo, o.tcKimlikNo),
                                  {o.dekont, o.katki, o.gun});
    }
    m_yukleniyor = false;
    m_txtOgrenciUcreti->setText(KatkiTutarMetni(s.ucretToplami));
    m_txtOgrenciKatki->setText(KatkiTutarMetni(s.katkiToplami));
    m_txtOgrenciSayisi->setText(QString::number(s.ogrenciler.size()));
    // With the workplace grid disabled, the clerk cannot move to another workplace while
    // m_ogrenciIsletmeSatiri points at the one whose students are shown.
    m_fraIsletme->setEnabled(false);
    ustteGoster(m_fraOgrenci, true);
}

void Frm_DevletKatkisiIsletmeBordrosu::IsletmeDekontlariniKaydet()
{
    std::vector<IsletmeDekontu> satirlar;
    for (int satir = 1; satir <= m_sprIsletme->maxRows(); ++satir) {
        IsletmeDekontu d = isletmeDekontu(satir);
        // Rows are matched to their snapshots by workplace name. A row without one is still passed
        // on, with `anlik` left empty.
        if (const auto a = m_isletmeAnliklari.constFind(d.isletmeAdi);
            a != m_isletmeAnliklari.cend())
            d.anlik = *a;
        satirlar.push_back(d);
    }
    // The namespace is needed: inside the class the bare name finds this method, not the free
    // function that does the saving.
    const KatkiKaydiSonucu sonuc = nuvri::IsletmeDekontlariniKaydet(satirlar, m_isletmeKilidi);
    if (sonuc.cakisti) {
        cakismayiGoster(sonuc.mesaj);
        return;
    }
    // What was written is what the rows show now.
    if (sonuc)
        for (const IsletmeDekontu& d : satirlar)
            if (d.anlik && d.degisti()) {
                // Both halves of the snapshot move on, what the grid showed and what is stored.
                // Otherwise a second save would compare with the values from before the first one
                // and could take the clerk's own change for someone else's.
                IsletmeDekontu::Anlik& a = m_isletmeAnliklari[d.isletmeAdi];
                a.kayitli.odemeYapildi = a.isaret = d.isaret;
                a.kayitli.odenenKatki = a.tutar = IkiHaneYuvarla(d.tutar);
            }
    KatkiToplamlariniGoster();
}

void Frm_DevletKatkisiIsletmeBordrosu::OgrenciDekontlariniKaydet()
{
    const int isletmeSatiri = m_ogrenciIsletmeSatiri;
    // The row number was kept from when the frame was opened, so it is checked against the grid's
    // present size before it is used.
    if (isletmeSatiri < 1 || isletmeSatiri > m_sprIsletme->maxRows())
        return;
    std::vector<OgrenciDekontu> ogrenciler;
    for (int satir = 1; satir <= m_sprOgrenci->maxRows(); ++satir) {
        // Filled by position from columns 3, 9, 10, 8 and 5, so a change to the student grid's
        // columns or to the order of the struct's fields must be carried over here.
        OgrenciDekontu o{m_sprOgrenci->text(satir, 3), m_sprOgrenci->text(satir, 9).toInt(),
                         m_sprOgrenci->text(satir, 10).toInt(),
                         KatkiTutarOku(m_sprOgrenci->text(satir, 8)), m_sprOgrenci->text(satir, 5)};
        if (const auto a = m_ogrenciAnliklari.constFind(ogrenciAnahtari(o.okulNo, o.tcKimlikNo));
            a != m_ogrenciAnliklari.cend())
            o.anlik = *a;
        ogrenciler.push_back(o);
    }
    // Two states go along for comparison: the lock the workplace grid was filled under and the
    // workplace's stored record from when its students were loaded. Each student also carries a
    // snapshot when one was found.
    const OgrenciDekontSonucu sonuc = nuvri::OgrenciDekontlariniKaydet(
        m_sprIsletme->text(isletmeSatiri, 2), ogrenciler, m_isletmeKilidi, m_ogrenciIsletmeKaydi);
    if (sonuc.cakisti) {
        cakismayiGoster(sonuc.mesaj);
        return;
    }
    if (!sonuc)
        return;
    // The students and their workplace as stored now, for the next save to compare with.
    ogrencileriGoster(isletmeSatiri);
    // ogrencileriGoster() has just refreshed this record, so the workplace row can follow its
    // students. A stored mark 2 with 300 paid turns the cell red with 300 in column 14, while mark
    // 0 gives an empty box and no amount.
    if (const std::optional<KatkiIsletmeKaydi> k = m_ogrenciIsletmeKaydi) {
        m_yukleniyor = true;
        dekontHucresiniYaz(isletmeSatiri, k->odemeYapildi,
                           k->odemeYapildi != 0 ? KatkiTutarMetni(k->odenenKatki) : QString());
        m_yukleniyor = false;
        const IsletmeDekontu gosterilen = isletmeDekontu(isletmeSatiri);
        // The workplace snapshot must follow as well; IsletmeDekontlariniKaydet() would otherwise
        // compare this row with its state before the student save.
        m_isletmeAnliklari.insert(gosterilen.isletmeAdi, {*k, gosterilen.isaret, gosterilen.tutar});
    }
    KatkiToplamlariniGoster();
}

} // namespace nuvri
