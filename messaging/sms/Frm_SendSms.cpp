/*
 * Collects text messages in a window that is not yet visible and then shows it to send them. The
 * SMSListesine functions create this window on first use and keep adding to it;
 * SMSGonderPenceresiAc or SMSTelefonsuzlariGoster then detaches it, runs it modally and deletes
 * it. Inside, m_liste holds the rows and the grids mirror them, split into sendable ones and those
 * without a phone number. m_gonderim does the sending, and the small methods from gonderDugmesi to
 * yenile turn its progress into widget changes. Rows have to be added before the window is shown,
 * because the totals are computed at the first show.
 */
#include "messaging/sms/Frm_SendSms.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/report/RaporOnizleme.h"
#include "messaging/mail/EPostaPencereParcalari.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsListeRaporlari.h"
#include "messaging/sms/SmsMesajKutulari.h"
#include "messaging/sms/SmsVeritabani.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// The values are indexes into the stacked widget, so they must match the order of the addWidget
// calls in the constructor.
enum Sayfa { AnaSayfa = 0, TelefonsuzSayfa = 1, KontorsuzSayfa = 2 };

const QString kTelefonsuzOgrenci =
    QStringLiteral("Telefon Numarası Kayıtlı Olmadığı İçin Mesaj Gönderilemeyecek Öğrenciler");
const QString kTelefonsuzOgretmen =
    QStringLiteral("Telefon Numarası Kayıtlı Olmadığı İçin Mesaj Gönderilemeyecek Öğretmenler");

// Holds the one window that callers are filling at the moment. QPointer turns null by itself when
// the window is destroyed, for instance along with its parent, so the next caller gets a new
// window and not a dangling pointer.
QPointer<Frm_SendSms>& dolanPencere()
{
    static QPointer<Frm_SendSms> pencere;
    return pencere;
}

// The window being filled, made over the window in front when there is none yet.
Frm_SendSms* dolanPencereyiHazirla()
{
    // Taken by reference, so a window created here is stored in the shared pointer and later rows
    // land in the same one.
    QPointer<Frm_SendSms>& p = dolanPencere();
    if (!p)
        p = new Frm_SendSms(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                              : QApplication::activeWindow());
    return p;
}

// Makes a grid whose columns follow the header list, numbered from 1, with no rows and every
// column read as static text. A caller that needs another cell type sets it afterwards, as the
// constructor does for the sent column.
grid::SpreadGrid* izgara(QWidget* ust, const char* ad, const QStringList& basliklar, const QList<double>& genislikler)
{
    auto* g = new grid::SpreadGrid(ust);
    g->setObjectName(QString::fromLatin1(ad));
    g->setMaxCols(int(basliklar.size()));
    g->setMaxRows(0);
    for (int k = 1; k <= basliklar.size(); ++k) {
        g->setText(0, k, basliklar[k - 1]);
        // A column without an entry in the width list gets 12.
        g->setColWidth(k, genislikler.value(k - 1, 12));
        g->setColumnType(k, grid::CellType::Static);
    }
    g->setHeaderClickSorts(true);
    SpreadRenkleri(*g);
    return g;
}

// Appends below the last row: with 3 rows present, the grid grows to 4 and the cells go into row
// 4, starting at column 1.
void satirEkle(grid::SpreadGrid* g, const QStringList& hucreler)
{
    const int satir = g->maxRows() + 1;
    g->setMaxRows(satir);
    for (int k = 1; k <= hucreler.size(); ++k)
        g->setText(satir, k, hucreler[k - 1]);
}

// Reads the grid as it stands, without header row 0, so a report built from it keeps the order the
// user sorted the rows into.
QList<QStringList> izgaraSatirlari(const grid::SpreadGrid& g)
{
    QList<QStringList> satirlar;
    for (int s = 1; s <= g.maxRows(); ++s) {
        QStringList hucreler;
        for (int k = 1; k <= g.maxCols(); ++k)
            hucreler << g.text(s, k);
        satirlar << hucreler;
    }
    return satirlar;
}

// A null ad leaves the label without an object name, as for the fixed captions nobody looks up.
QLabel* etiket(QWidget* ust, const char* ad, const QString& yazi, bool kalin = false)
{
    auto* l = new QLabel(yazi, ust);
    if (ad)
        l->setObjectName(QString::fromLatin1(ad));
    if (kalin) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Builds and previews a report. The report lives only for this call and the handler belongs to the
// caller, so both must no longer be needed once RaporuOnizle returns. A layout error ends in a
// message box; other exceptions pass on to the caller.
void raporuGoster(QWidget* sahip, const QString& duzen, SmsYanListeRaporu& isleyici, const QString& disaAktarmaAdi)
{
    try {
        report::Report rapor(MesajRaporDuzeni(duzen), &isleyici);
        RaporuOnizle(rapor, &isleyici, disaAktarmaAdi, sahip);
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Rapor hazırlanamadı.\n") + hata.text(), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("Uyarı"));
    }
}

} // namespace

// m_gonderim is constructed from a part of m_liste, so m_liste has to be declared ahead of it:
// members are built in declaration order, whatever is written here.
Frm_SendSms::Frm_SendSms(QWidget* parent) : QDialog(parent), m_gonderim(m_liste.gonderilecekler, *this)
{
    setObjectName(QStringLiteral("Frm_SendSms"));
    setModal(true);

    // Load: the SMS database when nobody has it open, empty lists, transparent signs.
    if (!smsAyarlari().gSmsDbAcik) {
        // The flag remembers that this window opened the database, and done closes it only in that
        // case. A window opened over the sent list finds the database open and leaves it so.
        SMSVeritabaniAc(1);
        m_veritabaniniBuActi = true;
    }
    // With gSmsPaket at 50 the title reads "SMS Gönder - (50 mesaja göre gönderim)".
    setWindowTitle(QStringLiteral("SMS Gönder - (%1 mesaja göre gönderim)").arg(smsAyarlari().gSmsPaket));

    m_cerceveler = new QStackedWidget(this);

    // The main frame.
    m_ana = new QWidget(m_cerceveler);
    m_ana->setObjectName(QStringLiteral("Fra_Ana"));
    m_spread1 = izgara(m_ana, "vaSpread1",
                       {QStringLiteral("Numara"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                        QStringLiteral("Sınıfı"), QStringLiteral("Tür"), QStringLiteral("Telefon"),
                        QStringLiteral("Mesaj"), QStringLiteral("Gönderildi")},
                       {9, 14, 14, 9, 4, 14, 60, 11});
    // Overrides the static type izgara gave this column; satirIsaretlendi ticks it by writing "1".
    m_spread1->setColumnType(8, grid::CellType::Check);
    m_toplam = etiket(m_ana, "Lbl_SMSCount", QStringLiteral("0"), true);
    m_gonderilen = etiket(m_ana, "Lbl_SMSGonderilen", QStringLiteral("0"), true);
    m_kalan = etiket(m_ana, "Lbl_SMSGonderilemeyen", QStringLiteral("0"), true);
    m_gonderildiIsareti = SmsIsaretCercevesi(m_ana, "Frame1", QColor(0x2E, 0x7D, 0x32), QStringLiteral("Gönderilen Mesaj"));
    m_gonderilmediIsareti = SmsIsaretCercevesi(m_ana, "Frame2", QColor(0xC6, 0x28, 0x28), QStringLiteral("Gönderilmeyen Mesaj"));
    CerceveSeffafYap(m_gonderildiIsareti);
    CerceveSeffafYap(m_gonderilmediIsareti);
    // Both signs stay hidden until sonucIsareti has a result to show.
    m_gonderildiIsareti->hide();
    m_gonderilmediIsareti->hide();

    m_bekleme = new QFrame(m_ana);
    m_bekleme->setObjectName(QStringLiteral("Picture1"));
    m_bekleme->setFrameShape(QFrame::Box);
    auto* beklemeYazisi = etiket(m_bekleme, "Label1", QStringLiteral("Mesajınız Gönderiliyor\nLütfen Bekleyiniz"), true);
    beklemeYazisi->setAlignment(Qt::AlignCenter);
    auto* beklemeDuzeni = new QVBoxLayout(m_bekleme);
    beklemeDuzeni->addWidget(beklemeYazisi);
    m_bekleme->hide();

    m_gonder = DugmeOlustur(m_ana, QStringLiteral("SMS &Gönder"), QStringLiteral("Cmd_SendSMS"));
    m_cikis = DugmeOlustur(m_ana, QStringLiteral("Çı&kış"), QStringLiteral("Cmd_Exit"));
    m_telefonsuzDugmesi = DugmeOlustur(m_ana, kTelefonsuzOgrenci, QStringLiteral("Cmd_TelNoKayitsiz"));
    m_kontorsuzDugmesi = DugmeOlustur(m_ana, QStringLiteral("Kontörü Olmadığı İçin Mesaj Gönderilmeyecek Öğrenciler"),
                                      QStringLiteral("Cmd_KontoruOlmayanlar"));

    auto* sayaclar = new QGridLayout;
    sayaclar->addWidget(etiket(m_ana, nullptr, QStringLiteral("Toplam SMS Sayısı :")), 0, 0);
    sayaclar->addWidget(m_toplam, 0, 1);
    sayaclar->addWidget(etiket(m_ana, nullptr, QStringLiteral("İşlenen SMS Sayısı :")), 1, 0);
    sayaclar->addWidget(m_gonderilen, 1, 1);
    sayaclar->addWidget(etiket(m_ana, nullptr, QStringLiteral("Kalan SMS Sayısı :")), 2, 0);
    sayaclar->addWidget(m_kalan, 2, 1);
    sayaclar->setColumnMinimumWidth(1, 60);
    auto* isaretler = new QVBoxLayout;
    isaretler->addWidget(m_gonderildiIsareti);
    isaretler->addWidget(m_gonderilmediIsareti);
    isaretler->addStretch();
    auto* alt = new QHBoxLayout;
    alt->addLayout(sayaclar);
    alt->addSpacing(24);
    alt->addLayout(isaretler);
    alt->addStretch();
    alt->addWidget(m_bekleme);
    alt->addStretch();
    auto* yanDugmeler = new QVBoxLayout;
    yanDugmeler->addWidget(m_telefonsuzDugmesi);
    yanDugmeler->addWidget(m_kontorsuzDugmesi);
    alt->addLayout(yanDugmeler);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(m_gonder);
    dugmeler->addWidget(m_cikis);
    auto* anaDuzen = new QVBoxLayout(m_ana);
    anaDuzen->addWidget(m_spread1, 1);
    anaDuzen->addLayout(alt);
    anaDuzen->addLayout(dugmeler);

    // The no-phone frame.
    auto* telefonsuz = new QWidget(m_cerceveler);
    telefonsuz->setObjectName(QStringLiteral("Fra_TelefonNosuOlmayan"));
    m_telefonsuzBaslik = etiket(telefonsuz, "Lbl_FraBaslik", kTelefonsuzOgrenci, true);
    m_kime = etiket(telefonsuz, "Lbl_Kime", QString(), true);
    m_spread2 = izgara(telefonsuz, "vaSpread2",
                       {QStringLiteral("Numara"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                        QStringLiteral("Sınıfı"), QStringLiteral("Mesaj")},
                       {10, 16, 16, 10, 60});
    auto* telefonsuzListe = DugmeOlustur(telefonsuz, QStringLiteral("Liste Al"), QStringLiteral("Command2"));
    auto* telefonsuzCikis = DugmeOlustur(telefonsuz, QStringLiteral("Çı&kış"), QStringLiteral("Command1"));
    auto* kimeSatiri = new QHBoxLayout;
    kimeSatiri->addWidget(etiket(telefonsuz, nullptr, QStringLiteral(" Kime Gönderildi :")));
    kimeSatiri->addWidget(m_kime, 1);
    auto* telefonsuzDugmeler = new QHBoxLayout;
    telefonsuzDugmeler->addStretch();
    telefonsuzDugmeler->addWidget(telefonsuzListe);
    telefonsuzDugmeler->addWidget(telefonsuzCikis);
    auto* telefonsuzDuzen = new QVBoxLayout(telefonsuz);
    telefonsuzDuzen->addWidget(m_telefonsuzBaslik);
    telefonsuzDuzen->addLayout(kimeSatiri);
    telefonsuzDuzen->addWidget(m_spread2, 1);
    telefonsuzDuzen->addLayout(telefonsuzDugmeler);

    // The no-credit frame.
    auto* kontorsuz = new QWidget(m_cerceveler);
    kontorsuz->setObjectName(QStringLiteral("Fra_Kontorsuz"));
    m_kontorsuzBaslik = etiket(kontorsuz, "Lbl_FraKontorBaslik",
                               QStringLiteral("Kontörü Olmadığı İçin Mesaj Gönderilmeyecek Olan Öğrenciler"), true);
    m_spread3 = izgara(kontorsuz, "vaSpread3",
                       {QStringLiteral("Öğr. No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                        QStringLiteral("Sınıfı"), QStringLiteral("Açıklama")},
                       {10, 20, 20, 8, 20});
    auto* kontorsuzListe =
        DugmeOlustur(kontorsuz, QStringLiteral("Liste Al"), QStringLiteral("Cmd_Kontorsuz_Liste"));
    auto* kontorsuzCikis = DugmeOlustur(kontorsuz, QStringLiteral("Çı&kış"), QStringLiteral("Command4"));
    auto* kontorsuzDugmeler = new QHBoxLayout;
    kontorsuzDugmeler->addStretch();
    kontorsuzDugmeler->addWidget(kontorsuzListe);
    kontorsuzDugmeler->addWidget(kontorsuzCikis);
    auto* kontorsuzDuzen = new QVBoxLayout(kontorsuz);
    kontorsuzDuzen->addWidget(m_kontorsuzBaslik);
    kontorsuzDuzen->addWidget(m_spread3, 1);
    kontorsuzDuzen->addLayout(kontorsuzDugmeler);

    // The order of these three calls fixes the page indexes used by the Sayfa values.
    m_cerceveler->addWidget(m_ana);
    m_cerceveler->addWidget(telefonsuz);
    m_cerceveler->addWidget(kontorsuz);

    m_durum = new QStatusBar(this);
    m_durum->setObjectName(QStringLiteral("StatusBar1"));
    m_durum->setSizeGripEnabled(false);
    m_durumPaneli = etiket(m_durum, "Panel1", QString());
    m_durum->addWidget(m_durumPaneli, 1);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_cerceveler, 1);
    duzen->addWidget(m_durum);
    resize(1060, 600);

    connect(m_gonder, &QPushButton::clicked, this, [this] { m_gonderim.gonder(); });
    connect(m_cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_telefonsuzDugmesi, &QPushButton::clicked, this, &Frm_SendSms::telefonsuzlariGoster);
    connect(m_kontorsuzDugmesi, &QPushButton::clicked, this, &Frm_SendSms::kontorsuzlariGoster);
    connect(telefonsuzCikis, &QPushButton::clicked, this, &Frm_SendSms::anaCerceveyeDon);
    connect(kontorsuzCikis, &QPushButton::clicked, this, &Frm_SendSms::anaCerceveyeDon);
    // After the report has been shown, the window returns to the main page, the same as with the
    // exit button beside it.
    connect(telefonsuzListe, &QPushButton::clicked, this, [this] {
        telefonsuzListeyiAl();
        anaCerceveyeDon();
    });
    connect(kontorsuzListe, &QPushButton::clicked, this, [this] {
        kontorsuzListeyiAl();
        anaCerceveyeDon();
    });
    m_gonder->setDefault(true);
    m_gonder->setFocus();
}

Frm_SendSms::~Frm_SendSms() = default;

// Lets SMSListesineEkle decide which list the recipient belongs to, then copies into the grids
// only what that call appended.
void Frm_SendSms::ekle(const SmsAlicisi& alici)
{
    // Sizes before the call mark where the new rows begin. If the list grows from 5 to 7, entries
    // 5 and 6 are copied. This works only as long as SMSListesineEkle adds at the end.
    const qsizetype gonderilecek = m_liste.gonderilecekler.size();
    const qsizetype telefonsuz = m_liste.telefonsuzlar.size();
    SMSListesineEkle(m_liste, alici);
    for (qsizetype i = gonderilecek; i < m_liste.gonderilecekler.size(); ++i) {
        const SmsSatiri& s = m_liste.gonderilecekler[i];
        satirEkle(m_spread1, QStringList(s.sutunlar.begin(), s.sutunlar.end()));
    }
    for (qsizetype i = telefonsuz; i < m_liste.telefonsuzlar.size(); ++i) {
        const TelefonsuzSatir& t = m_liste.telefonsuzlar[i];
        satirEkle(m_spread2, QStringList(t.begin(), t.end()));
    }
    // The headings depend on the kind of recipient in the list, so they are refreshed only when a
    // row without a phone was added.
    if (m_liste.telefonsuzlar.size() > telefonsuz)
        telefonsuzBasliklari();
}

// Takes a finished row straight into the sendable list, without the sorting that ekle does, so the
// caller must have made sure it can be sent. The resend from the sent list comes this way.
void Frm_SendSms::hazirSatirEkle(const SmsSatiri& satir)
{
    m_liste.gonderilecekler << satir;
    satirEkle(m_spread1, QStringList(satir.sutunlar.begin(), satir.sutunlar.end()));
}

// Page heading and button share one text, chosen by m_liste.ogretmenler. telefonsuzListeyiAl later
// reads the heading and the m_kime text back for the report.
void Frm_SendSms::telefonsuzBasliklari()
{
    const QString baslik = m_liste.ogretmenler ? kTelefonsuzOgretmen : kTelefonsuzOgrenci;
    m_telefonsuzBaslik->setText(baslik);
    m_telefonsuzDugmesi->setText(baslik);
    m_kime->setText(m_liste.kime);
}

// Qt can send a show event more than once in the life of a window, for instance after it was
// minimised; the flag keeps the first-time setup to a single run.
void Frm_SendSms::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_etkinlesti) {
        m_etkinlesti = true;
        ilkEtkinlesme();
    }
}

// Runs when all rows are in place, since ekle and hazirSatirEkle do not touch the counters. With
// 12 rows and none processed, both total and remaining show 12.
void Frm_SendSms::ilkEtkinlesme()
{
    const int toplam = int(m_liste.gonderilecekler.size());
    m_toplam->setText(QString::number(toplam));
    m_kalan->setText(QString::number(toplam - m_gonderim.gonderilen()));
    // A single message is forced to Method 1. This runs inside exec, after SMSGonderPenceresiAc
    // has set the caller's method, and therefore replaces it.
    if (toplam == 1)
        m_gonderim.Method = 1;
    const SmsAyarlari& s = smsAyarlari();
    // Only entries with neden 2 count, the same condition kontorsuzlariGoster uses to fill its
    // list, so the button does not lead to a page without such entries.
    bool yetersizVar = false;
    for (const KontorsuzOgrenci& o : s.gKontorsuzOgrenciler)
        yetersizVar = yetersizVar || o.neden == 2;
    m_kontorsuzDugmesi->setVisible(s.gKontoruBitenlereGonder && yetersizVar);
}

void Frm_SendSms::done(int sonuc)
{
    // Unload: the SMS database goes with the window that opened it.
    if (m_veritabaniniBuActi && smsAyarlari().gSmsDbAcik)
        SMSVeritabaniKapat(1);
    // Cleared so that a second call of done does not close a database that someone else has opened
    // since.
    m_veritabaniniBuActi = false;
    QDialog::done(sonuc);
}

// Disables the main page while a side page is in front. Each way back has to go through
// anaCerceveyeDon, which enables it again; switching the page alone would bring it back greyed
// out.
void Frm_SendSms::yanCerceveGoster(int sayfa)
{
    m_ana->setEnabled(false);
    m_cerceveler->setCurrentIndex(sayfa);
}

void Frm_SendSms::anaCerceveyeDon()
{
    m_cerceveler->setCurrentIndex(AnaSayfa);
    m_ana->setEnabled(true);
}

void Frm_SendSms::telefonsuzlariGoster()
{
    yanCerceveGoster(TelefonsuzSayfa);
}

// Fills the page anew from the settings at each click.
void Frm_SendSms::kontorsuzlariGoster()
{
    // Without emptying the grid first, a second click would list the same students twice.
    m_spread3->setMaxRows(0);
    for (const KontorsuzOgrenci& o : std::as_const(smsAyarlari().gKontorsuzOgrenciler))
        if (o.ogrNo != 0 && o.neden == 2)
            satirEkle(m_spread3, {QString::number(o.ogrNo), o.adi.left(20), o.soyadi.left(20), o.sinif.left(6),
                                  QStringLiteral("Yetersiz Kontör")});
    yanCerceveGoster(KontorsuzSayfa);
}

// Prints what the grid shows, including its sort order, under the heading and the recipient text
// of the page.
void Frm_SendSms::telefonsuzListeyiAl()
{
    SmsYanListeRaporu isleyici(izgaraSatirlari(*m_spread2), m_telefonsuzBaslik->text(), m_kime->text());
    raporuGoster(this, QStringLiteral("AR_TelefonuKayitli_Olmayanlar"), isleyici,
                 SmsYanListeRaporu::telefonsuzDisaAktarmaAdi());
}

// Works like telefonsuzListeyiAl, but this list has no recipient text to pass on.
void Frm_SendSms::kontorsuzListeyiAl()
{
    SmsYanListeRaporu isleyici(izgaraSatirlari(*m_spread3), m_kontorsuzBaslik->text());
    raporuGoster(this, QStringLiteral("AR_Kontoru_Olmayanlar"), isleyici, SmsYanListeRaporu::kontorsuzDisaAktarmaAdi());
}

void Frm_SendSms::gonderDugmesi(bool etkin)
{
    m_gonder->setEnabled(etkin);
}

// Moves the focus to the exit button only if the send button is disabled, so gonderDugmesi(false)
// has to come before this call for Enter to land on exit.
void Frm_SendSms::cikisDugmesi(bool etkin)
{
    m_cikis->setEnabled(etkin);
    if (etkin && !m_gonder->isEnabled())
        m_cikis->setFocus();
}

void Frm_SendSms::isaretleriGizle()
{
    m_gonderildiIsareti->hide();
    m_gonderilmediIsareti->hide();
}

// Exactly one of the two signs is visible after this call; isaretleriGizle is the way to show
// neither.
void Frm_SendSms::sonucIsareti(bool gonderildi)
{
    m_gonderildiIsareti->setVisible(gonderildi);
    m_gonderilmediIsareti->setVisible(!gonderildi);
}

void Frm_SendSms::beklemePaneli(bool goster)
{
    m_bekleme->setVisible(goster);
}

void Frm_SendSms::durumYaz(const QString& metin)
{
    m_durumPaneli->setText(metin);
}

// satir is a grid row and counts from 1. Moving to the row keeps the one just handled in view in a
// long list.
void Frm_SendSms::satirIsaretlendi(int satir)
{
    m_spread1->setText(satir, 8, QStringLiteral("1"));
    m_spread1->goToCell(satir, 1);
}

void Frm_SendSms::sayaclar(int gonderilen, int kalan)
{
    m_gonderilen->setText(QString::number(gonderilen));
    m_kalan->setText(QString::number(kalan));
}

// Lets the window repaint during a long run while holding back clicks and keys, so the user cannot
// start a second sending or close the window from inside this call. Qt keeps the held input and
// delivers it later.
void Frm_SendSms::yenile()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Only collects: the window is created if needed but not shown. Repeated calls fill the same
// window until one of the two opening functions takes it over.
void SMSListesineEkle(const SmsAlicisi& alici)
{
    dolanPencereyiHazirla()->ekle(alici);
}

void SMSListesineEkle(const QString& numara, const QString& adi, const QString& soyadi, const QString& ucuncuMetin,
                      const QString& turKodu, const QString& telefon, const QString& mesaj, bool gonderilebilir,
                      int secim, const QString& turMetni, const QString& isletmeAdi)
{
    // The values are assigned to the fields of SmsAlicisi by position, so their order must follow
    // the order of the fields in that type.
    SMSListesineEkle(SmsAlicisi{numara, adi, soyadi, ucuncuMetin, turKodu, telefon, mesaj, gonderilebilir, secim,
                                turMetni, isletmeAdi});
}

// Shows the collected window directly on the page of recipients without a phone number. If nothing
// was collected, a new and empty window is shown.
void SMSTelefonsuzlariGoster()
{
    Frm_SendSms* pencere = dolanPencereyiHazirla();
    // Detached before exec, so rows added while it is open go into a new window and not into this
    // one.
    dolanPencere() = nullptr;
    pencere->telefonsuzlariGoster();
    pencere->exec();
    delete pencere;
}

// Adds a prepared row to the same window the other collecting functions fill, so both kinds may be
// mixed in one sending.
void SMSListesineSatirEkle(const SmsSatiri& satir)
{
    dolanPencereyiHazirla()->hazirSatirEkle(satir);
}

// Runs the collected window to its end and reports the outcome in two ways: the return value comes
// from a shared setting, and gonderilenler receives the positions of the rows marked as sent.
bool SMSGonderPenceresiAc(int method, const QString& mesajTuru, const QString& kayitId, QWidget* activeSpread,
                          QList<int>* gonderilenler)
{
    // Reset before the window opens, so a success left from an earlier sending is not returned for
    // this one.
    smsAyarlari().gSmsGonderildi = false;
    Frm_SendSms* pencere = dolanPencereyiHazirla();
    dolanPencere() = nullptr; // the next use starts empty
    // Everything the run needs is set before exec, because exec returns only when the window is
    // closed.
    pencere->setMethod(method);
    pencere->setMesajTuru(mesajTuru);
    pencere->setActiveSpread(activeSpread);
    // An empty id starts a new batch with a fresh number; a given id continues that batch, which
    // is how a resend stays with its original.
    pencere->setSMSKayitID(kayitId.isEmpty() ? SMSKayitNumarasi() : kayitId);
    pencere->exec();
    if (gonderilenler) {
        // Emptied first, so the caller gets only this run's rows, and an empty list when nothing
        // went out.
        gonderilenler->clear();
        const QList<SmsSatiri>& satirlar = pencere->liste().gonderilecekler;
        // Positions refer to the order in which the rows were added. With four rows of which the
        // first and third were sent, the result is 0 and 2.
        for (qsizetype i = 0; i < satirlar.size(); ++i)
            if (satirlar[i].gonderildi())
                *gonderilenler << int(i);
    }
    // Deleted last, because satirlar above refers to a list inside the window.
    delete pencere;
    return smsAyarlari().gSmsGonderildi;
}

// Returns null when nothing has been collected since the last opening; unlike the collecting
// functions it does not create a window.
Frm_SendSms* DolanSmsPenceresi()
{
    return dolanPencere();
}

} // namespace nuvri
