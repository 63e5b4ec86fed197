// The state-contribution payment payroll window: what its buttons and grids do.
#include "payroll/payment/Frm_DevletKatkisiOdemeBordrosu.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/RaporOnizleme.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/KatkiListeleri.h"
#include "payroll/contribution/OdemeEmri.h"
#include "payroll/contribution/KatkiPencereParcalari.h"
#include "payroll/contribution/KatkiRaporlari.h"
#include "payroll/payment/OdemeBordrosuRaporu.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace nuvri {

namespace {

// The workplace grid's columns (from 1).
constexpr int kIsaret = 1;
// The clerk can edit this window's figures in kOdenen alone. kHakedilen is worked out from kOdenen
// and kPersonel, and kKalan is kKatki less kHakedilen. These numbers must match the order of the
// texts that OdemeSatiri supplies, because rows are filled by position.
constexpr int kAd = 2;
constexpr int kPersonel = 6;
constexpr int kOgrenci = 7;
constexpr int kOdenen = 9;
constexpr int kKatki = 10;
constexpr int kHakedilen = 11;
constexpr int kKalan = 12;
constexpr int kOk = 13;
constexpr int kKurumKodlari = 16;

const QColor kKilitliRenk(255, 255, 213);

// Grid cells hold amounts as formatted text, so every calculation reads them back through this one
// parser, the counterpart of the KatkiTutarMetni used for writing.
double tutar(const grid::SpreadGrid& g, int satir, int kolon)
{
    return KatkiTutarOku(g.text(satir, kolon));
}

} // namespace

void Frm_DevletKatkisiOdemeBordrosu::baglantilariKur()
{
    // Buttons are looked up by name and the result goes straight into connect, so a name used here
    // must match a button that already exists when this method runs.
    const auto tikla = [this](const char* ad, auto islem) {
        connect(dugme(QString::fromLatin1(ad)), &QPushButton::clicked, this, islem);
    };
    tikla("CMD_AY_SEC", [this] {
        // A cancelled month choice leaves the label and grids as they are. After a choice the
        // label is set first, because warnings and report headings take the month's name from it.
        if (!AySec(this, 2))
            return;
        m_lblIslemAyi->setText(KatkiSecilenAyEtiketi());
        DonemiYukle();
    });
    tikla("CMD_KATKI_PAYI_HESAPLA", [this] { KatkiPayiOdemeleriniGoster(); });
    tikla("CMD_AKTAR", [this] { TutariAktar(); });
    tikla("CMD_SIFIRLA", [this] { OdemeleriSifirla(); });
    tikla("CMD_KAYDET", [this] { OdemeleriKaydet(); });
    tikla("CMD_KILIT_KALDIR", [this] { OdemeKilidiniAc(); });
    tikla("CMD_YAZDIR", [this] { OdemeBordrosuYazdir(); });
    tikla("CMD_BANKA_LISTESI", [this] { BankaListesiYazdir(); });
    tikla("CMD_ISLETME_DETAYI", [this] { IsletmeOgrencileriniGoster(); });
    // Column kIsaret holds "1" for a ticked row; aktarma, sıfırlama and printing all test for
    // exactly that text.
    tikla("picSelect1", [this] { m_sprIsletme->fillBlock(1, kIsaret, m_sprIsletme->maxRows(), kIsaret, QStringLiteral("1")); });
    tikla("picDeselect1", [this] { m_sprIsletme->fillBlock(1, kIsaret, m_sprIsletme->maxRows(), kIsaret, QStringLiteral("0")); });
    // Undoes the end of IsletmeOgrencileriniGoster, which disabled the workplace frame while the
    // students were on top.
    tikla("CMD_KAPAT", [this] {
        ustteGoster(m_fraOgrenci, false);
        m_fraIsletme->setEnabled(true);
    });
    tikla("CMD_CIKIS", [this] { reject(); });

    connect(m_sprIsletme, &grid::SpreadGrid::cellChanged, this, [this](int satir, int kolon) {
        // m_yukleniyor is set while code fills, sorts or recalculates the grid, so that only a
        // real edit gets through. Without it the recalculation, which rewrites the paid cell
        // itself, could call this handler again. The totals are not refreshed here.
        if (m_yukleniyor || kolon != kOdenen || satir < 1)
            return;
        if (!SatiriYenidenHesapla(satir))
            oranUyarisi();
    });
    connect(m_sprIsletme, &grid::SpreadGrid::doubleClicked, this, [this](int satir, int kolon) {
        // A double click in the paid column is left to cell editing. Elsewhere the clicked cell is
        // made active first, because IsletmeOgrencileriniGoster takes its workplace from the
        // active row.
        if (!m_yukleniyor && satir >= 1 && kolon != kOdenen) {
            m_sprIsletme->goToCell(satir, kolon);
            IsletmeOgrencileriniGoster();
        }
    });
}

void Frm_DevletKatkisiOdemeBordrosu::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_yuklendi)
        return;
    // Set before the loading, which can open a message box: a further show event must not start a
    // second load. Hiding and showing the window again therefore keeps the month and the edits.
    m_yuklendi = true;
    FormuOrtala(this);
    m_txtListeTarihi->setDate(QDate::currentDate());
    const OturumBilgisi& o = oturum();
    m_lblIslemAyi->setText(QString::number(o.gIslemYili) + u' ' + AyAdi(o.gIslemAyi));
    DonemiYukle();
}

// The amount box takes digits, the comma and the backspace; Enter is passed over in silence,
// any other key with a beep.
bool Frm_DevletKatkisiOdemeBordrosu::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne != m_txtTutar || olay->type() != QEvent::KeyPress)
        return QDialog::eventFilter(nesne, olay);
    const auto* tus = static_cast<QKeyEvent*>(olay);
    // Returning true swallows Enter, so it never reaches the dialog, where it could press a
    // default button.
    if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter)
        return true;
    const QString yazi = tus->text();
    // For example "1250,5" can be typed key by key, while a point or a letter is refused with a
    // beep.
    const bool izinli = tus->key() == Qt::Key_Backspace ||
                        (yazi.size() == 1 && (yazi.at(0).isDigit() || yazi.at(0) == u','));
    // Moving and editing keys that type nothing stay as they are.
    if (izinli || yazi.isEmpty() || !yazi.at(0).isPrint())
        return QDialog::eventFilter(nesne, olay);
    QApplication::beep();
    return true;
}

std::vector<KatkiOkulu> Frm_DevletKatkisiOdemeBordrosu::okullar() const
{
    // Row i + 1 of the school grid belongs to element i of m_donem.okullar, because DonemiYukle
    // fills the grid in that order. Sorting or removing grid rows alone would give the ticks to
    // the wrong schools.
    std::vector<KatkiOkulu> liste = m_donem.okullar;
    for (std::size_t i = 0; i < liste.size(); ++i)
        liste[i].isaretli = m_sprKurum->text(static_cast<int>(i) + 1, 1) == u"1";
    return liste;
}

// Everything that depends on the month starts here: the lock state in m_donem, the buttons and the
// school list. The workplace rows are only cleared; KatkiPayiOdemeleriniGoster fills them again.
void Frm_DevletKatkisiOdemeBordrosu::DonemiYukle()
{
    m_yukleniyor = true;
    // Rows and snapshots go before the read, so that payments of one month cannot be saved under
    // the state of another, even when the read fails.
    m_sprIsletme->setMaxRows(0);
    m_anliklar.clear();
    try {
        m_donem = OdemeDonemiOku();
    } catch (const db::Error& e) {
        m_yukleniyor = false;
        KatkiOkumaHatasiGoster(QStringLiteral("Dönemin katkı payı bilgileri okunamadı."), e.message());
        return;
    }
    // The lock decides which buttons work: an open month allows changing, saving and locking, a
    // locked one only opening the lock. The lock box starts unticked after each successful load,
    // so locking has to be chosen anew.
    const bool kilitli = m_donem.kilitli;
    m_lblKilit->setVisible(kilitli);
    m_chkAyKilitle->setEnabled(!kilitli);
    m_chkAyKilitle->setChecked(false);
    // Locked payments change only after the lock is opened.
    for (const char* ad : {"CMD_SIFIRLA", "CMD_AKTAR", "CMD_KAYDET"})
        dugme(QString::fromLatin1(ad))->setEnabled(!kilitli);
    dugme(QStringLiteral("CMD_KILIT_KALDIR"))->setEnabled(kilitli);
    if (!m_donem.kayitli) {
        // The flag is cleared before the message box, which runs its own event loop, and on every
        // other way out as well; if it stayed set, edits would no longer be recalculated.
        m_yukleniyor = false;
        ui::messageBox(DonemKaydedilmemisMesaji(), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Uyarı"));
        return;
    }
    m_sprKurum->setMaxRows(0);
    for (const KatkiOkulu& o : m_donem.okullar)
        KatkiSatiriEkle(m_sprKurum, {o.isaretli ? QStringLiteral("1") : QStringLiteral("0"),
                                     o.okulAdi, QString::number(o.okulNo)});
    // Both columns follow the month's lock, and their colour shows it. White has to be set
    // explicitly to remove the tint left by a locked month.
    for (int kolon : {kOdenen, kKurumKodlari}) {
        m_sprIsletme->setLocked(-1, kolon, kilitli);
        m_sprIsletme->setCellBackColor(-1, kolon, kilitli ? kKilitliRenk : QColor(Qt::white));
    }
    m_yukleniyor = false;
}

void Frm_DevletKatkisiOdemeBordrosu::KatkiPayiOdemeleriniGoster()
{
    try {
        // The month is read again only to see that it is still stored. The result stays local, so
        // m_donem.kilit remains the one read by DonemiYukle, and the saves pass that one on.
        const OdemeDonemi d = OdemeDonemiOku();
        if (!d.kayitli) {
            ui::messageBox(DonemKaydedilmemisMesaji(), ui::Buttons::Ok, ui::Icon::Warning,
                           QStringLiteral("Uyarı"));
            return;
        }
    } catch (const db::Error& e) {
        KatkiOkumaHatasiGoster(QStringLiteral("Dönemin katkı payı bilgileri okunamadı."), e.message());
        return;
    }
    std::vector<KatkiOdemeSatiri> satirlar;
    {
        // The inner block ends the busy cursor before the grid is filled. The old rows are still
        // in place during the read, so a failure leaves the previous list on screen.
        const ui::BusyCursor kum;
        ustteGoster(m_fraOgrenci, false);
        m_fraIsletme->setEnabled(true);
        m_lblMesaj->setText(QStringLiteral("İŞLETMELER BULUNUYOR"));
        m_txtMesaj->clear();
        ustteGoster(m_fraMesaj, true);
        const KatkiIlerlemesi ilerleme = KatkiPencereIlerlemesi(m_lblMesaj, m_txtMesaj);
        try {
            satirlar = KatkiOdemeleriniOku(okullar(), ilerleme);
        } catch (const db::Error& e) {
            ustteGoster(m_fraMesaj, false);
            KatkiOkumaHatasiGoster(QStringLiteral("Katkı payı ödemeleri okunamadı."), e.message());
            return;
        }
        ustteGoster(m_fraMesaj, false);
    }
    m_yukleniyor = true;
    m_sprIsletme->setMaxRows(0);
    m_anliklar.clear();
    for (const KatkiOdemeSatiri& s : satirlar) {
        KatkiSatiriEkle(m_sprIsletme, OdemeSatiri(s));
        // Rows and snapshots are replaced together. The key is the workplace name, and a second
        // row with the same name would overwrite the first one's snapshot, so names must be unique
        // within the list.
        m_anliklar.insert(s.isletme.ad, s.kayit);
    }
    m_yukleniyor = false;
    ToplamlariHesapla();
}

// Reads the paid amount and the staff count from the row, gets the rates for that staff count and
// writes three cells back. With a contribution of 1.000,00 and 600,00 earned, 400,00 remains. A
// staff count that is not a plain whole number is taken as 0.
bool Frm_DevletKatkisiOdemeBordrosu::SatiriYenidenHesapla(int satir)
{
    const double odenen = tutar(*m_sprIsletme, satir, kOdenen);
    const std::optional<double> hakedilen =
        HakedilenKatki(odenen, OdemeOranlari(m_sprIsletme->text(satir, kPersonel).toLongLong()));
    // Keeps the writes below from starting the cellChanged handler. The flag is cleared at the
    // end, not put back to its earlier value, so a caller that needs it set must set it again.
    m_yukleniyor = true;
    m_sprIsletme->setText(satir, kOdenen, KatkiTutarMetni(odenen));
    // Unknown rates leave the cell empty instead of showing zero, so the clerk can tell "not
    // calculable" from "nothing earned".
    m_sprIsletme->setText(satir, kHakedilen, hakedilen ? KatkiTutarMetni(*hakedilen) : QString());
    m_sprIsletme->setText(
        satir, kKalan,
        hakedilen ? KatkiTutarMetni(IkiHaneYuvarla(tutar(*m_sprIsletme, satir, kKatki) - *hakedilen))
                  : QString());
    m_yukleniyor = false;
    return hakedilen.has_value();
}

void Frm_DevletKatkisiOdemeBordrosu::oranUyarisi()
{
    // Shown once per action: TutariAktar collects the results of all its rows and calls this after
    // the loop.
    ui::messageBox(
        QStringLiteral("%1 ayının devlet katkısı oranları asgari ücret tablosunda girilmemiş "
                       "(oranın paydası 0).\n\nİşletmenin hak ettiği devlet katkısı "
                       "hesaplanamadı; bu işletmelerde hak edilen ve kalan katkı boş bırakıldı.")
            .arg(m_lblIslemAyi->text()),
        ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

// Adds up all rows, ticked or not. It runs after the list is filled and after a successful KAYDET,
// so unsaved edits are not yet in the totals.
void Frm_DevletKatkisiOdemeBordrosu::ToplamlariHesapla()
{
    qint64 ogrenci = 0;
    double katki = 0, odenen = 0, kalan = 0;
    for (int satir = 1; satir <= m_sprIsletme->maxRows(); ++satir) {
        ogrenci += m_sprIsletme->text(satir, kOgrenci).toLongLong();
        // Rounding after each addition keeps binary fractions from piling up, as in 0.1 + 0.2,
        // which is not exactly 0.3 in a double.
        katki = IkiHaneYuvarla(katki + tutar(*m_sprIsletme, satir, kKatki));
        // TXT_ODENEN_TOPLAM gets the sum of the earned contribution in column 11, not of the
        // amounts paid to trainees in column 9.
        odenen = IkiHaneYuvarla(odenen + tutar(*m_sprIsletme, satir, kHakedilen));
        kalan = IkiHaneYuvarla(kalan + tutar(*m_sprIsletme, satir, kKalan));
    }
    // The Turkish locale groups thousands with a point, so 1234 students appear as 1.234.
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    m_txtIsletmeSayisi->setText(tr.toString(m_sprIsletme->maxRows()));
    m_txtOgrenciSayisiToplam->setText(tr.toString(ogrenci));
    m_txtKatkiToplam->setText(KatkiTutarMetni(katki));
    m_txtOdenenToplam->setText(KatkiTutarMetni(odenen));
    m_txtKalanToplam->setText(KatkiTutarMetni(kalan));
}

void Frm_DevletKatkisiOdemeBordrosu::TutariAktar()
{
    if (ui::messageBox(QStringLiteral("İŞARETLİ İŞLETMELERİN,\n\nÖĞRENCİYE ÖDEDİĞİ TUTARLARA, \n\n"
                                      "EKRANDAN GİRİLEN TUTAR AKTARILACAKTIR.\n\n"
                                      "DEVAM EDİLSİN Mİ ?\n\n"),
                       ui::Buttons::YesNoCancel, ui::Icon::Question,
                       QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return;
    // Text that cannot be read as a number counts as 0. The amount is formatted once, so every
    // ticked row gets the same text. Nothing is stored until KAYDET or a print with the lock box
    // ticked.
    const QString metin = KatkiTutarMetni(IkiHaneYuvarla(TurkceSayiOku(m_txtTutar->text()).value_or(0)));
    bool oranlarTamam = true;
    for (int satir = 1; satir <= m_sprIsletme->maxRows(); ++satir) {
        if (m_sprIsletme->text(satir, kIsaret) != u"1")
            continue;
        m_sprIsletme->setText(satir, kOdenen, metin);
        // The call must stand to the left of &&. The other way round, the first row without rates
        // would stop the recalculation of all rows after it.
        oranlarTamam = SatiriYenidenHesapla(satir) && oranlarTamam;
    }
    if (!oranlarTamam)
        oranUyarisi();
}

void Frm_DevletKatkisiOdemeBordrosu::OdemeleriSifirla()
{
    if (ui::messageBox(QStringLiteral("İŞARETLİ İŞLETMELERİN, ÖĞRENCİYE\n\n"
                                      "ÖDEDİĞİ TUTARLAR SIFIRLANACAKTIR.\n\n\n\n"
                                      "SIFIRLAMA YAPTIKTIN SONRA\n\nKAYIT BUTONUNA BASARAK,\n\n"
                                      "SIFIRLANAN DEĞERLERİ KAYDEDİNİZ.\n\n\n\n"
                                      "DEVAM EDİLSİN Mİ ?\n\n"),
                       ui::Buttons::YesNoCancel, ui::Icon::Question,
                       QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return;
    for (int satir = 1; satir <= m_sprIsletme->maxRows(); ++satir) {
        if (m_sprIsletme->text(satir, kIsaret) != u"1")
            continue;
        // The cells are set directly, since zeroing needs no rates. A row with contribution
        // 500,00, earned 200,00 and remaining 300,00 ends with two empty cells and 500,00
        // remaining.
        m_sprIsletme->setText(satir, kOdenen, QString());
        m_sprIsletme->setText(satir, kHakedilen, QString());
        // Nothing earned: all of the contribution remains.
        m_sprIsletme->setText(satir, kKalan, m_sprIsletme->text(satir, kKatki));
    }
}

// Takes every row of the grid, ticked or not; the ticks only matter for bulk changes and printing.
// An empty or non-numeric kOk cell gives 0.
std::vector<OdemeKaydi> Frm_DevletKatkisiOdemeBordrosu::odemeKayitlari() const
{
    std::vector<OdemeKaydi> kayitlar;
    for (int satir = 1; satir <= m_sprIsletme->maxRows(); ++satir) {
        OdemeKaydi k{m_sprIsletme->text(satir, kAd), tutar(*m_sprIsletme, satir, kOdenen),
                     tutar(*m_sprIsletme, satir, kHakedilen),
                     m_sprIsletme->text(satir, kOk).trimmed().toInt()};
        // Attaches the row as it was stored when the grid was filled, so the save can notice a
        // change made in between. A name without a snapshot leaves anlik empty.
        if (const auto a = m_anliklar.constFind(k.isletmeAdi); a != m_anliklar.cend())
            k.anlik = *a;
        kayitlar.push_back(k);
    }
    return kayitlar;
}

void Frm_DevletKatkisiOdemeBordrosu::OdemeleriKaydet()
{
    const std::vector<OdemeKaydi> kayitlar = odemeKayitlari();
    // The nuvri:: prefix is needed because the member of the same name hides the free function.
    // The false stores without locking; listeyiHazirla passes true.
    const KatkiKaydiSonucu sonuc = nuvri::OdemeleriKaydet(kayitlar, false, m_donem.kilit);
    if (sonuc.cakisti) {
        cakismayiGoster(sonuc.mesaj);
        return;
    }
    // Any other failure leaves the edits on screen and the snapshots as they were, so the clerk
    // can try again.
    if (!sonuc)
        return;
    // What was written is what the rows show now.
    for (const OdemeKaydi& k : kayitlar)
        if (k.anlik && k.degisti()) {
            // The snapshots must follow the save. Otherwise the next KAYDET would compare with the
            // values from before this one and could take the clerk's own write for somebody
            // else's.
            KatkiIsletmeKaydi& a = m_anliklar[k.isletmeAdi];
            a.ogrenciyeOdenen = IkiHaneYuvarla(k.odenenUcret);
            a.odenenKatki = IkiHaneYuvarla(k.hakedilenKatki);
            a.odemeYapildi = k.odemeYapildi;
        }
    ToplamlariHesapla();
}

void Frm_DevletKatkisiOdemeBordrosu::OdemeKilidiniAc()
{
    // Success reloads the month, which enables the payment buttons and empties the workplace list,
    // so the payments have to be shown again before editing.
    const KatkiKaydiSonucu sonuc = nuvri::OdemeKilidiniAc(m_donem.kilit);
    if (sonuc.cakisti)
        cakismayiGoster(sonuc.mesaj);
    else if (sonuc)
        DonemiYukle();
}

void Frm_DevletKatkisiOdemeBordrosu::cakismayiGoster(const ui::Message& mesaj)
{
    ui::messageBox(mesaj);
    // DonemiYukle also clears the box, but only after a successful read. Cleared here, it cannot
    // lock the month at the next print if that read fails.
    m_chkAyKilitle->setChecked(false);
    DonemiYukle();
    // The refill replaces both rows and snapshots, so unsaved amounts are dropped and the clerk
    // enters them again on top of the stored state.
    if (m_donem.kayitli)
        KatkiPayiOdemeleriniGoster();
}

bool Frm_DevletKatkisiOdemeBordrosu::listeyiHazirla(bool bankaSirasi, bool& kilitlendi)
{
    kilitlendi = false;
    if (bankaSirasi) {
        // The bank list is printed in the order of column 4. The sort acts on the visible grid and
        // stays there afterwards; the flag keeps moved cells from counting as edits.
        m_yukleniyor = true;
        SpreadKolonSirala(*m_sprIsletme, 4);
        m_yukleniyor = false;
    }
    QList<QStringList> satirlar;
    for (int satir = 1; satir <= m_sprIsletme->maxRows(); ++satir)
        if (m_sprIsletme->text(satir, kIsaret) == u"1")
            satirlar << KatkiSatirMetinleri(*m_sprIsletme, satir);
    // Written even when nothing is ticked, so that rows of an earlier print do not stay in the
    // list. Both reports read this copy, not the workplace grid.
    KatkiSatirlariniYaz(m_sprListe, satirlar);
    if (satirlar.isEmpty())
        return false;
    // The payments on screen are what the locked month keeps.
    if (m_chkAyKilitle->isEnabled() && m_chkAyKilitle->isChecked()) {
        const KatkiKaydiSonucu sonuc =
            nuvri::OdemeleriKaydet(odemeKayitlari(), true, m_donem.kilit);
        if (sonuc.cakisti)
            cakismayiGoster(sonuc.mesaj);
        if (!sonuc)
            return false;
        kilitlendi = true;
    }
    return true;
}

void Frm_DevletKatkisiOdemeBordrosu::kilitlendiktenSonra()
{
    m_chkAyKilitle->setChecked(false);
    // Reads the new lock state into m_donem, which OdemeKilidiniAc passes on later. The reload
    // empties the workplace grid, hence the refill after it.
    DonemiYukle();
    KatkiPayiOdemeleriniGoster();
}

// Fills what both reports share; BankaListesiYazdir adds the accounting unit itself.
KatkiRaporBasligi Frm_DevletKatkisiOdemeBordrosu::raporBasligi() const
{
    KatkiRaporBasligi b;
    b.okulAdi = RaporOkulAdi();
    b.donem = m_lblIslemAyi->text();
    b.listeTarihi = m_txtListeTarihi->date().toString(QStringLiteral("dd.MM.yyyy"));
    b.mudur = kurumAyarlari().gMudurAdi;
    return b;
}

void Frm_DevletKatkisiOdemeBordrosu::OdemeBordrosuYazdir()
{
    bool kilitlendi = false;
    // false keeps the rows in the order of the workplace grid.
    if (!listeyiHazirla(false, kilitlendi))
        return;
    const KatkiRaporBasligi baslik = raporBasligi();
    QList<QStringList> satirlar;
    for (int satir = 1; satir <= m_sprListe->maxRows(); ++satir)
        satirlar << KatkiSatirMetinleri(*m_sprListe, satir);
    AR_DevletKatkisiOdemeBordrosu isleyici(satirlar, baslik);
    KatkiRaporunuGoster(this, QStringLiteral("AR_DevletKatkisiOdemeBordrosu"), isleyici,
                  AR_DevletKatkisiOdemeBordrosu::disaAktarmaAdi());
    // The window is reloaded only after the report call, and only if this print locked the month.
    if (kilitlendi)
        kilitlendiktenSonra();
}

void Frm_DevletKatkisiOdemeBordrosu::BankaListesiYazdir()
{
    bool kilitlendi = false;
    if (!listeyiHazirla(true, kilitlendi))
        return;
    KatkiRaporBasligi baslik = raporBasligi();
    baslik.muhasebeBirimAdi = MuhasebeBirimAdi();
    QList<QStringList> satirlar;
    // Each list row is turned into the bank list's own column layout, while the payment payroll
    // prints the row texts unchanged.
    for (int satir = 1; satir <= m_sprListe->maxRows(); ++satir)
        satirlar << OdemeBankaListesiSatiri(KatkiSatirMetinleri(*m_sprListe, satir));
    AR_DevletKatkisiBankaListesi isleyici(satirlar, baslik);
    KatkiRaporunuGoster(this, QStringLiteral("AR_DevletKatkisiBankaListesi"), isleyici,
                  AR_DevletKatkisiBankaListesi::disaAktarmaAdi());
    if (kilitlendi)
        kilitlendiktenSonra();
}

void Frm_DevletKatkisiOdemeBordrosu::IsletmeOgrencileriniGoster()
{
    const int satir = AktifSatir(*m_sprIsletme);
    if (satir < 1)
        return;
    const QString ad = m_sprIsletme->text(satir, kAd);
    OdemeOgrencileri o;
    {
        const ui::BusyCursor kum;
        try {
            // The institution codes are taken from the cell as it stands on screen. That column is
            // unlocked in an open month, so an edit there affects which codes are passed to the
            // read.
            o = OdemeOgrencileriniOku(ad, m_sprIsletme->text(satir, kKurumKodlari));
        } catch (const db::Error& e) {
            KatkiOkumaHatasiGoster(QStringLiteral("İşletmenin öğrencileri okunamadı."), e.message());
            return;
        }
    }
    m_fraOgrenci->setTitle(u' ' + ad + QStringLiteral(" (Personel Sayısı:") +
                           m_sprIsletme->text(satir, kPersonel) + QStringLiteral(") "));
    m_sprOgrenci->setMaxRows(0);
    for (const KatkiOgrenciSatiri& s : o.ogrenciler)
        KatkiSatiriEkle(m_sprOgrenci, {s.kurumAdi, s.sinif, s.tcKimlikNo, s.ogrNo, s.adSoyad,
                                       QString::number(s.gun), KatkiTutarMetni(s.ucret),
                                       KatkiTutarMetni(s.katki)});
    m_txtOgrenciSayisi->setText(QString::number(o.ogrenciler.size()));
    m_txtOgrenciUcreti->setText(KatkiTutarMetni(o.ucretToplami));
    m_txtOgrenciKatki->setText(KatkiTutarMetni(o.katkiToplami));
    // The workplace frame stays disabled under the student frame, so the row whose students are
    // shown cannot change. CMD_KAPAT or a new KatkiPayiOdemeleriniGoster enables it again. After a
    // failed read this point is not reached and the workplace list stays usable.
    m_fraIsletme->setEnabled(false);
    ustteGoster(m_fraOgrenci, true);
}

} // namespace nuvri
