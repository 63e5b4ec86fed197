/*
 * Lets the user tick sent batches, narrow them down to single messages if wanted, and previews the
 * result as a report. listeAl gathers the details of the ticked batches into the grid m_mesajlar
 * and then either prints at once or shows that grid and waits for a second press. Whether
 * m_cerceve is visible is the state that tells the two steps apart, for listeAl and for
 * tumunuIsaretle alike. yazdir turns the grid rows into records, and SmsGonderimRaporu hands them
 * to the report one per fetchData call.
 */
#include "messaging/sms/frmGonderilenMesajlarListeSec.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/report/RaporOnizleme.h"
#include "messaging/mail/EPostaPencereParcalari.h"
#include "messaging/sms/SmsAliciPenceresi.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsListeRaporlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace nuvri {

namespace {

// A control that the layout does not contain is passed over, so a layout may leave out columns
// without breaking the report.
void yaz(report::Report& rapor, const QString& ad, const QVariant& deger)
{
    if (report::Control* c = rapor.control(ad))
        c->setValue(deger);
}

// The number of columns in the message grid. The headings, the widths and the cell list in
// Gonderilen_MesajlarDetay must all keep to it.
constexpr int kMesajSutunu = 15;

} // namespace

SmsGonderimRaporu::SmsGonderimRaporu(QList<SmsRaporSatiri> satirlar) : m_satirlar(std::move(satirlar)) {}

void SmsGonderimRaporu::initialize(report::Report& rapor)
{
    rapor.setField(QStringLiteral("fldGroup"), QString());
}

void SmsGonderimRaporu::reportStart(report::Report&)
{
    // Starting over at 0 lets the same handler run the report more than once, each time from the
    // first row.
    m_sayac = 0;
}

bool SmsGonderimRaporu::fetchData(report::Report& rapor)
{
    // True means that the rows are used up. With two rows, the first two calls give records 0 and
    // 1 and return false; the third raises the counter to 3 and ends the report. The counter is
    // also the printed row number.
    if (++m_sayac > m_satirlar.size())
        return true;
    const SmsRaporSatiri& s = m_satirlar.at(m_sayac - 1);
    yaz(rapor, QStringLiteral("FldSira"), m_sayac);
    if (report::Control* c = rapor.control(QStringLiteral("ChkGonderilen")))
        c->setChecked(s.sonuc == u"1");
    yaz(rapor, QStringLiteral("FldNo"), s.numara);
    yaz(rapor, QStringLiteral("FldAdSoyad"), s.ad + u' ' + s.soyad);
    yaz(rapor, QStringLiteral("FldSinif"), s.sinif);
    yaz(rapor, QStringLiteral("FldKime"), s.kime);
    yaz(rapor, QStringLiteral("FldGsm"), s.telefon);
    yaz(rapor, QStringLiteral("FldMesaj"), s.mesaj);
    // A row without a date leaves the group value and both heading controls untouched, so it stays
    // in the group of the row before it.
    if (!s.tarihSaat.isEmpty()) {
        // Date and message type together form the group, so a change in either one starts a new
        // group.
        rapor.setField(QStringLiteral("fldGroup"), s.tarihSaat + u'.' + s.mesajTuru);
        yaz(rapor, QStringLiteral("FldTarihSaat"), s.tarihSaat);
        yaz(rapor, QStringLiteral("FldMesajTuru"), s.mesajTuru);
    }
    return false;
}

frmGonderilenMesajlarListeSec::frmGonderilenMesajlarListeSec(const QList<SmsGonderimPaketi>& paketler, int etkinSatir,
                                                             QWidget* parent)
    : QDialog(parent), m_paketListesi(paketler)
{
    setObjectName(QStringLiteral("frmGonderilenMesajlarListeSec"));
    setWindowTitle(QStringLiteral("Gönderilen Mesajlar Listesi Seçimi"));
    m_paketler = SutunluListeIzgarasi(this, QStringLiteral("spSMS"),
                                      {QStringLiteral("Seç"), QStringLiteral("Tarih Saat"), QStringLiteral("Mesaj Turu"),
                                       QStringLiteral("Mesaj Sayısı"), QStringLiteral("KayitID"),
                                       QStringLiteral("Method"), QStringLiteral("Mesaj Kodu")},
                                      {5, 18, 26, 10, 22, 7, 8}, true);
    // The hidden columns hold the batch's KayitID, method and message code.
    for (const int k : {5, 6, 7})
        m_paketler->setColHidden(k, true);
    m_paketler->setMaxRows(int(paketler.size()));
    for (int i = 0; i < paketler.size(); ++i) {
        const SmsGonderimPaketi& p = paketler[i];
        const QStringList hucreler{QString(),      SmsTarihMetni(p.tarih),    p.mesajTuruAdi,
                                   QString::number(p.mesajSayisi), p.kayitId, QString::number(p.method), p.mesajKodu};
        // Grid rows count from 1 and the list from 0, so batch i stands in row i + 1. listeAl goes
        // back from row to batch by this position alone, so the rows must keep this order.
        for (int k = 1; k <= hucreler.size(); ++k)
            m_paketler->setText(i + 1, k, hucreler[k - 1]);
    }
    // Done before the leaveCell handler is connected below; otherwise selecting the starting row
    // would also tick it. A row outside the list is ignored.
    if (etkinSatir >= 1 && etkinSatir <= paketler.size())
        m_paketler->goToCell(etkinSatir, 2);

    m_cerceve = new QGroupBox(QStringLiteral("Mesaj Ayrıntılarını Seçin"), this);
    m_cerceve->setObjectName(QStringLiteral("FraAyrinti"));
    m_mesajlar = SutunluListeIzgarasi(
        m_cerceve, QStringLiteral("vaSpread2"),
        {QStringLiteral("Seç"), QStringLiteral("Sonuç"), QStringLiteral("Öğr. No"), QStringLiteral("Adı"),
         QStringLiteral("Soyadı"), QStringLiteral("Sınıfı"), QStringLiteral("Kime"), QStringLiteral("Telefon"),
         QStringLiteral("Mesaj"), QStringLiteral("SessionID"), QStringLiteral("KayitID"), QStringLiteral("Kod"),
         QString(), QStringLiteral("Tarih Saat"), QStringLiteral("Mesaj Türü")},
        {5, 5, 11, 12, 12, 8, 12, 13, 50, 10, 8, 4, 2, 18, 20}, true);
    // Hidden columns still count in the numbering: yazdir reads the date and the message type as
    // columns 14 and 15.
    for (const int k : {10, 11, 12, 13})
        m_mesajlar->setColHidden(k, true);
    auto* cerceveDuzeni = new QVBoxLayout(m_cerceve);
    cerceveDuzeni->addWidget(m_mesajlar);
    m_cerceve->hide();

    m_ayrinti = new QCheckBox(QStringLiteral("Ayrıntıları da seç"), this);
    m_ayrinti->setObjectName(QStringLiteral("chkAyrinti"));
    m_tumu = DugmeOlustur(this, QStringLiteral("Tümü İş&aretli"), QStringLiteral("cmdTumuIsaretli"));
    auto* yazdirDugmesi = DugmeOlustur(this, QStringLiteral("&Liste Al"), QStringLiteral("cmdPrint"));
    auto* cikis = DugmeOlustur(this, QStringLiteral("Çı&kış"), QStringLiteral("cmdExit"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_ayrinti);
    dugmeler->addStretch();
    dugmeler->addWidget(m_tumu);
    dugmeler->addWidget(yazdirDugmesi);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_paketler, 1);
    duzen->addWidget(m_cerceve, 2);
    duzen->addLayout(dugmeler);

    // A click on another cell of a batch row toggles its tick (the tick box toggles itself).
    connect(m_paketler, &grid::SpreadGrid::leaveCell, this, [this](int, int, int satir, int kolon) {
        // `satir` is the row being entered, and the test for 1 keeps the heading row out. A tick
        // cell starts as empty text, which counts as unticked, so the first click writes "1".
        if (satir >= 1 && kolon != 1)
            m_paketler->setText(satir, 1, m_paketler->text(satir, 1) == u"1" ? QStringLiteral("0") : QStringLiteral("1"));
    });
    connect(m_tumu, &QPushButton::clicked, this, &frmGonderilenMesajlarListeSec::tumunuIsaretle);
    connect(yazdirDugmesi, &QPushButton::clicked, this, &frmGonderilenMesajlarListeSec::listeAl);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    yazdirDugmesi->setDefault(true);
    resize(900, 560);
}

void frmGonderilenMesajlarListeSec::tumunuIsaretle()
{
    SmsBeklemeImleci bekle;
    // Works on the grid the user is choosing from: the messages while the detail frame is shown,
    // the batches otherwise.
    TumunuIsaretleDegistir(m_cerceve->isVisible() ? *m_mesajlar : *m_paketler, *m_tumu);
}

void frmGonderilenMesajlarListeSec::Gonderilen_MesajlarDetay(const SmsGonderimPaketi& paket)
{
    const QList<SmsGonderilenMesaj> mesajlar = SmsGonderimDetayi(smsDb(), paket.kayitId);
    for (const SmsGonderilenMesaj& m : mesajlar) {
        // Rows are added at the end, so that several batches collect in one grid; listeAl empties
        // it beforehand.
        const int r = m_mesajlar->maxRows() + 1;
        m_mesajlar->setMaxRows(r);
        // The order has to follow the grid's headings. The leading "1" ticks each message at
        // first, so in the second step the user only removes what is not wanted.
        const QStringList hucreler{QStringLiteral("1"), m.sonuc,   m.numara,   m.ad,      m.soyad,
                                   m.sinif,             m.kimeAdi, m.telefon,  m.mesaj,   m.oturumNo,
                                   QString::number(m.detayId), m.veliStatu, QString(), SmsTarihMetni(paket.tarih),
                                   paket.mesajTuruAdi};
        for (int k = 1; k <= kMesajSutunu; ++k)
            m_mesajlar->setText(r, k, hucreler[k - 1]);
        // Row 0 is the heading. It is set for every message, so the last one added decides which
        // title the number column bears.
        m_mesajlar->setText(0, 3, m.ogretmen() ? QStringLiteral("Meb. No") : QStringLiteral("Öğr. No"));
        if (!m_oturumlar.contains(m.oturumNo))
            m_oturumlar << m.oturumNo;
    }
}

void frmGonderilenMesajlarListeSec::listeAl()
{
    if (m_cerceve->isVisible()) {
        // Second step: only the ticked messages.
        m_cerceve->hide();
        // Goes from the bottom up because a deletion moves the later rows. Going down, deleting
        // row 2 would bring the old row 3 into its place and the loop would step past it.
        for (int r = m_mesajlar->maxRows(); r >= 1; --r)
            if (m_mesajlar->text(r, 1) != u"1")
                m_mesajlar->deleteRows(r);
        // The frame is hidden by now, so the next press starts again at the first step and reads
        // the ticked batches anew.
        yazdir();
        return;
    }
    // Drops what an earlier press gathered, including the rows left by a read that failed halfway.
    m_mesajlar->setMaxRows(0);
    m_oturumlar.clear();
    try {
        for (int r = 1; r <= m_paketler->maxRows() && r <= m_paketListesi.size(); ++r)
            if (m_paketler->text(r, 1) == u"1")
                Gonderilen_MesajlarDetay(m_paketListesi[r - 1]);
    } catch (const db::Error& e) {
        ui::messageBox(e.message(), ui::Buttons::Ok, ui::Icon::Critical, windowTitle());
        return;
    }
    // Also true when batches were ticked but none of them has a detail row.
    if (m_mesajlar->maxRows() == 0) {
        ui::messageBox(QStringLiteral("Lütfen bir adet mesaj gönderimi seçiniz"), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("UYARI"));
        return;
    }
    if (m_ayrinti->isChecked()) {
        m_cerceve->show();
        return;
    }
    yazdir();
}

void frmGonderilenMesajlarListeSec::yazdir()
{
    // The records are rebuilt from the grid and not from the database, so they are exactly the
    // rows left after the ticks were applied.
    m_basilacaklar.clear();
    for (int r = 1; r <= m_mesajlar->maxRows(); ++r) {
        auto h = [&](int k) { return m_mesajlar->text(r, k); };
        // The values are given by position: result, number, name, surname, class, recipient,
        // phone, message, date and type. The tick and the hidden columns 10 to 13 are left out.
        m_basilacaklar << SmsRaporSatiri{h(2), h(3), h(4), h(5), h(6), h(7), h(8), h(9), h(14), h(15)};
    }
    // Declared before the report, which keeps a pointer to it, so the handler is still there when
    // the report is destroyed.
    SmsGonderimRaporu isleyici(m_basilacaklar);
    try {
        report::Report rapor(MesajRaporDuzeni(QStringLiteral("AR_SMSRapor")), &isleyici);
        RaporuOnizle(rapor, &isleyici, SmsGonderimRaporu::disaAktarmaAdi(), this);
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Rapor hazırlanamadı.\n") + hata.text(), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("Uyarı"));
    }
}

} // namespace nuvri
