/*
 * Shows the stored sending batches in an upper grid and the messages of the selected batch in a
 * lower one, and works on that selection. Gonderilen_Mesajlar reads the batches and then calls
 * Gonderilen_MesajlarDetay, which also runs when the user moves to another batch row. The two
 * lists behind the grids are shared state: upper row r stands for m_paketListesi[r - 1], so grid
 * and list have to keep the same order. The delivery check and the resend both start from the
 * active batch; the first writes results back to the database, the second passes failed messages
 * to the sending window.
 */
#include "messaging/sms/Frm_SMSSendList.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/OturumBilgisi.h"
#include "messaging/mail/EPostaPencereParcalari.h"
#include "messaging/sms/Frm_SendSms.h"
#include "messaging/sms/SmsAliciPenceresi.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsMesajKutulari.h"
#include "messaging/sms/SmsTeslimKontrolu.h"
#include "messaging/sms/SmsVeritabani.h"
#include "messaging/sms/frmGonderilenMesajlarListeSec.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Columns count from 1, and the order has to match the header list given to the upper grid in the
// constructor.
enum PaketSutunu { Kontrol = 1, TarihSaat, MesajTuru, MesajSayisi, KayitId, Method, MesajKodu };
// The order is shared by three places: these names, the header list in the constructor and the
// cell list in Gonderilen_MesajlarDetay. Moving one column means moving it in all three.
enum MesajSutunu {
    Sonuc = 1, Numara, Ad, Soyad, Sinif, Kime, Telefon, Mesaj, Oturum, DetayId, VeliStatu, Eslesti
};

// The same pair of colours serves both grids: checked or unchecked for a batch, sent or not sent
// for a message.
const QColor kKontrolEdildi(0, 150, 0);
const QColor kKontrolEdilmedi(200, 0, 0);

} // namespace

Frm_SMSSendList::Frm_SMSSendList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_SMSSendList"));
    setWindowTitle(QStringLiteral("Gönderilen SMS Listesi"));
    // Both grids and the total sit in one container, so the delivery check can disable them with a
    // single call. The progress panel is its sibling and stays usable meanwhile.
    m_alan = new QWidget(this);
    m_paketler = SutunluListeIzgarasi(m_alan, QStringLiteral("vaSpread1"),
                                      {QStringLiteral("Kontrol"), QStringLiteral("Tarih Saat"),
                                       QStringLiteral("Mesaj Turu"), QStringLiteral("Mesaj Sayısı"),
                                       QStringLiteral("KayitID"), QStringLiteral("Method"), QStringLiteral("Mesaj Kodu")},
                                      {7, 18, 26, 10, 22, 7, 8});
    m_paketler->setRowMode(true);
    m_mesajlar = SutunluListeIzgarasi(
        m_alan, QStringLiteral("vaSpread2"),
        {QStringLiteral("Sonuç"), QStringLiteral("Öğr. No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
         QStringLiteral("Sınıfı"), QStringLiteral("Kime"), QStringLiteral("Telefon"), QStringLiteral("Mesaj"),
         QStringLiteral("SessionID"), QStringLiteral("KayitID"), QStringLiteral("Kod"), QString()},
        {5, 11, 14, 14, 8, 14, 13, 60, 10, 8, 4, 3});
    // Hidden but not idle: tekrarGonder reads DetayId back from the grid to find the message
    // behind a row, whatever the sort order.
    for (const int k : {Oturum, DetayId, VeliStatu, Eslesti})
        m_mesajlar->setColHidden(k, true);
    // The grid's own sorting is off because the headerClicked connection below sorts through
    // SpreadKolonSirala.
    m_mesajlar->setHeaderClickSorts(false);
    m_toplam = new QLineEdit(m_alan);
    m_toplam->setObjectName(QStringLiteral("Txt_MesajSayisi"));
    m_toplam->setReadOnly(true);
    m_toplam->setMaximumWidth(120);

    auto* kontrol = DugmeOlustur(this, QStringLiteral("Mesajları Internet'ten Kontrol Et"),
                                 QStringLiteral("Cmd_InternetChk"));
    auto* tekrar = DugmeOlustur(this, QStringLiteral("Gönderilemeyen Mesajları Tekrar Gönder"),
                                QStringLiteral("Command1"));
    auto* rapor = DugmeOlustur(this, QStringLiteral("Kısa Mesaj Gönderim Raporu"), QStringLiteral("Command3"));
    auto* cikis = DugmeOlustur(this, QStringLiteral("Çı&kış"), QStringLiteral("Command2"));

    auto* aciklamalar = new QHBoxLayout;
    aciklamalar->addWidget(SmsIsaretCercevesi(m_alan, nullptr, kKontrolEdildi, QStringLiteral("Kontrol Edilmiş")));
    aciklamalar->addWidget(SmsIsaretCercevesi(m_alan, nullptr, kKontrolEdilmedi, QStringLiteral("Kontrol Edilmemiş")));
    aciklamalar->addStretch();
    auto* toplamEtiketi = new QLabel(QStringLiteral("Toplam Mesaj Sayısı :"), m_alan);
    toplamEtiketi->setBuddy(m_toplam);
    aciklamalar->addWidget(toplamEtiketi);
    aciklamalar->addWidget(m_toplam);
    auto* mesajAciklamalari = new QHBoxLayout;
    mesajAciklamalari->addWidget(SmsIsaretCercevesi(m_alan, nullptr, kKontrolEdildi, QStringLiteral("Gönderilen Mesaj")));
    mesajAciklamalari->addWidget(SmsIsaretCercevesi(m_alan, nullptr, kKontrolEdilmedi, QStringLiteral("Gönderilemeyen Mesaj")));
    mesajAciklamalari->addStretch();
    auto* alanDuzeni = new QVBoxLayout(m_alan);
    alanDuzeni->setContentsMargins(0, 0, 0, 0);
    alanDuzeni->addWidget(m_paketler, 2);
    alanDuzeni->addLayout(aciklamalar);
    alanDuzeni->addWidget(m_mesajlar, 3);
    alanDuzeni->addLayout(mesajAciklamalari);

    // Frame4: the progress of the delivery check.
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Frame4"));
    auto* panelBasligi = new QLabel(QStringLiteral("Mesajlar Internet'ten Kontrol Ediliyor"), m_panel);
    QFont kalin = panelBasligi->font();
    kalin.setBold(true);
    panelBasligi->setFont(kalin);
    m_pano = new QPlainTextEdit(m_panel);
    m_pano->setObjectName(QStringLiteral("Txt_SMSBoard"));
    m_pano->setReadOnly(true);
    m_pano->setMaximumHeight(m_pano->fontMetrics().lineSpacing() * 6 + 12);
    m_iptal = DugmeOlustur(m_panel, QStringLiteral("İptal"), QStringLiteral("Command4"));
    auto* panelDuzeni = new QVBoxLayout(m_panel);
    panelDuzeni->setContentsMargins(0, 0, 0, 0);
    panelDuzeni->addWidget(panelBasligi);
    auto* panoSatiri = new QHBoxLayout;
    panoSatiri->addWidget(m_pano, 1);
    panoSatiri->addWidget(m_iptal, 0, Qt::AlignTop);
    panelDuzeni->addLayout(panoSatiri);
    m_panel->hide();

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(kontrol);
    dugmeler->addWidget(tekrar);
    dugmeler->addWidget(rapor);
    dugmeler->addStretch();
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_alan, 1);
    duzen->addWidget(m_panel);
    duzen->addLayout(dugmeler);

    // Loads the messages when the selection moves to a different batch. A move within the same row
    // changes nothing, and the bounds keep the header row and rows past the list from being used
    // as an index. While Gonderilen_Mesajlar fills the grid the flag holds this back, since that
    // method loads the first batch itself.
    connect(m_paketler, &grid::SpreadGrid::leaveCell, this, [this](int eskiSatir, int, int yeniSatir, int) {
        if (!m_dolduruluyor && yeniSatir > 0 && yeniSatir != eskiSatir && yeniSatir <= m_paketListesi.size())
            Gonderilen_MesajlarDetay(m_paketListesi[yeniSatir - 1].kayitId);
    });
    connect(m_mesajlar, &grid::SpreadGrid::headerClicked, this, [this](int kolon) {
        if (kolon >= 1)
            SpreadKolonSirala(*m_mesajlar, kolon);
    });
    connect(kontrol, &QPushButton::clicked, this, &Frm_SMSSendList::internettenKontrolEt);
    connect(tekrar, &QPushButton::clicked, this, &Frm_SMSSendList::tekrarGonder);
    connect(rapor, &QPushButton::clicked, this, &Frm_SMSSendList::raporSecimi);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_iptal, &QPushButton::clicked, this, &Frm_SMSSendList::iptalEt);
    cikis->setDefault(true);
    resize(980, 680);

    // The database has to be open before the first fill below, which queries it.
    if (!smsAyarlari().gSmsDbAcik) {
        SMSVeritabaniAc(1);
        m_veritabaniniBuActi = true;
    }
    Gonderilen_Mesajlar();
}

void Frm_SMSSendList::done(int sonuc)
{
    if (smsAyarlari().gSmsDbAcik)
        SMSVeritabaniKapat(1);
    QDialog::done(sonuc);
}

// The grid's active row is checked against the list, so a caller may use the result minus 1 as an
// index once it has ruled out 0.
int Frm_SMSSendList::etkinPaket() const
{
    const int satir = m_paketler->activeRow();
    return satir >= 1 && satir <= m_paketListesi.size() ? satir : 0;
}

// Gives an empty id when no batch is active, which Gonderilen_MesajlarDetay takes as a request to
// clear the lower grid.
QString Frm_SMSSendList::etkinKayitId() const
{
    const int satir = etkinPaket();
    return satir ? m_paketListesi[satir - 1].kayitId : QString();
}

// Rebuilds the upper grid from the database, adds up the message counts and ends by selecting the
// first batch. With no batches the total is 0 and the lower grid is emptied.
void Frm_SMSSendList::Gonderilen_Mesajlar()
{
    SmsBeklemeImleci bekle;
    m_dolduruluyor = true;
    m_paketler->setMaxRows(0);
    m_paketListesi.clear();
    try {
        // When the query throws, this assignment does not take place and the list stays empty as
        // cleared above, so the code below simply shows no rows.
        m_paketListesi = SmsGonderimPaketleri(smsDb(), oturum().gOkulNo, oturum().gDersYili);
    } catch (const db::Error&) {
        // The list stays as far as it was filled.
    }
    qint64 toplam = 0;
    m_paketler->setMaxRows(int(m_paketListesi.size()));
    for (int i = 0; i < m_paketListesi.size(); ++i) {
        const SmsGonderimPaketi& p = m_paketListesi[i];
        const int r = i + 1;
        m_paketler->setText(r, Kontrol, p.sonuc);
        m_paketler->setText(r, TarihSaat, SmsTarihMetni(p.tarih));
        m_paketler->setText(r, MesajTuru, p.mesajTuruAdi);
        m_paketler->setText(r, MesajSayisi, QString::number(p.mesajSayisi));
        m_paketler->setText(r, KayitId, p.kayitId);
        m_paketler->setText(r, Method, QString::number(p.method));
        m_paketler->setText(r, MesajKodu, p.mesajKodu);
        // The text colour marks the batches for which ajanda() holds, over the whole row; the
        // check state uses only the background of the first column.
        for (int k = 1; k <= MesajKodu; ++k)
            m_paketler->setCellForeColor(r, k, p.ajanda() ? QColor(Qt::red) : QColor(Qt::black));
        m_paketler->setCellBackColor(r, Kontrol, p.sonuc == u"1" ? kKontrolEdildi : kKontrolEdilmedi);
        toplam += p.mesajSayisi;
    }
    m_toplam->setText(QString::number(toplam));
    // Done while the flag is still set, so the cell change does not load messages; the explicit
    // call after the flag is released does it once.
    if (!m_paketListesi.isEmpty())
        m_paketler->goToCell(1, TarihSaat);
    m_dolduruluyor = false;
    if (!m_paketListesi.isEmpty())
        Gonderilen_MesajlarDetay(m_paketListesi.first().kayitId);
    else
        Gonderilen_MesajlarDetay(QString());
}

// Replaces the lower grid, m_mesajListesi and m_oturumlar together, since the delivery check reads
// both lists and they must describe the same batch. An empty id or a failed query leaves all three
// empty.
void Frm_SMSSendList::Gonderilen_MesajlarDetay(const QString& kayitId)
{
    SmsBeklemeImleci bekle;
    m_mesajlar->setMaxRows(0);
    m_mesajListesi.clear();
    m_oturumlar.clear();
    if (kayitId.isEmpty())
        return;
    try {
        m_mesajListesi = SmsGonderimDetayi(smsDb(), kayitId);
    } catch (const db::Error&) {
    }
    m_mesajlar->setMaxRows(int(m_mesajListesi.size()));
    for (int i = 0; i < m_mesajListesi.size(); ++i) {
        const SmsGonderilenMesaj& m = m_mesajListesi[i];
        const int r = i + 1;
        const QStringList hucreler{m.sonuc, m.numara,  m.ad,      m.soyad, m.sinif, m.kimeAdi,
                                   m.telefon, m.mesaj, m.oturumNo, QString::number(m.detayId), m.veliStatu, QString()};
        // The position in the list decides the column: hucreler[0] goes to Sonuc, hucreler[9] to
        // DetayId (10). The last entry is empty because Eslesti gets a value only after a check.
        for (int k = 1; k <= hucreler.size(); ++k)
            m_mesajlar->setText(r, k, hucreler[k - 1]);
        m_mesajlar->setCellBackColor(r, Sonuc, m.sonuc == u"1" ? kKontrolEdildi : kKontrolEdilmedi);
        // Row 0 is the header. Its number column is titled after the kind of recipient, and the
        // last message of the batch has the final word.
        m_mesajlar->setText(0, Numara, m.ogretmen() ? QStringLiteral("TC Kim. No") : QStringLiteral("Öğr. No"));
    }
    // Derived from the messages just read, for use by the delivery check.
    m_oturumlar = SmsOturumlari(m_mesajListesi);
}

// Collects the messages in grid order, lets SmsTekrarGonderilecekler choose the rows to resend,
// sends them through the sending window and then removes the old records of those that were
// accepted.
void Frm_SMSSendList::tekrarGonder()
{
    // The rows in the grid's order (the user may have sorted it), by their SMSDetay id.
    QList<SmsGonderilenMesaj> sirali;
    for (int r = 1; r <= m_mesajlar->maxRows(); ++r) {
        const qint64 id = m_mesajlar->text(r, DetayId).toLongLong();
        for (const SmsGonderilenMesaj& m : std::as_const(m_mesajListesi))
            if (m.detayId == id) {
                sirali << m;
                // The result is taken from the grid cell, so the choice below follows what the
                // user sees in the row.
                sirali.last().sonuc = m_mesajlar->text(r, Sonuc);
                break;
            }
    }
    const SmsTekrarGonderim gonderim = SmsTekrarGonderilecekler(sirali);
    const int paket = etkinPaket();
    // Tested before any row is handed over, because a row added to the sending window would
    // otherwise wait there and turn up in the next sending.
    if (gonderim.satirlar.isEmpty() || paket == 0) {
        ui::messageBox(QStringLiteral("Geçerli mesajınız bulunmamaktadır."), ui::Buttons::Ok, ui::Icon::Information,
                       windowTitle());
        return;
    }
    // Row i of gonderim.satirlar becomes entry i of the sending window, provided the window was
    // empty before. The indexes in kabulEdilenler rely on this: a returned 2 means
    // gonderim.satirlar[2].
    for (const SmsSatiri& s : gonderim.satirlar)
        SMSListesineSatirEkle(s);
    // The resend runs under the method, message code and id of the original batch, so no new batch
    // number is drawn.
    const SmsGonderimPaketi& p = m_paketListesi[paket - 1];
    QList<int> kabulEdilenler;
    if (!SMSGonderPenceresiAc(p.method, p.mesajKodu, p.kayitId, nullptr, &kabulEdilenler))
        return;
    // Old records go only after the sending window has reported success, and only for accepted
    // rows. The database is still open here, because the sending window closes it only if it
    // opened it itself.
    try {
        SmsTekrarGonderilenleriSil(smsDb(), gonderim, kabulEdilenler);
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Tekrar gönderilen mesajların eski kayıtları silinemedi.\n") + e.message(),
                       ui::Buttons::Ok, ui::Icon::Critical, windowTitle());
    }
}

void Frm_SMSSendList::panoyaYaz(const QString& metin)
{
    if (metin.isEmpty())
        return;
    // New text goes on top, so the latest state is visible without scrolling.
    m_pano->setPlainText(metin + QStringLiteral("\r\n") + m_pano->toPlainText());
}

// Reloads the active batch, runs the check over its messages and stores the outcome. Grid and
// batch list change only after the storing has succeeded; a cancelled or failed check leaves the
// batch as it was.
bool Frm_SMSSendList::internettenKontrolEt()
{
    const QString kayitId = etkinKayitId();
    const int paket = etkinPaket();
    // The check processes events while it runs, so the grids are locked to keep the user from
    // sorting or changing the batch under it.
    m_alan->setEnabled(false);
    m_iptal->show();
    // Cleared before each run, otherwise a cancel from an earlier check would stop this one at
    // once.
    m_iptal_ = false;
    m_panel->show();
    m_panel->raise();
    m_pano->setPlainText(QStringLiteral("Internet'e bağlanıyor..."));
    // Besides fresh data this brings back the list order if the user had sorted the grid. The
    // update loop below writes entry i to row i + 1 and depends on that.
    Gonderilen_MesajlarDetay(kayitId);

    SmsTeslimKontrolu kontrol;
    kontrol.durumYaz = [this](const QString& metin) { panoyaYaz(metin); };
    // Processing events here is what lets a click on the cancel button reach iptalEt; the flag is
    // read straight afterwards.
    kontrol.iptalEdildi = [this] {
        QCoreApplication::processEvents();
        return m_iptal_;
    };
    // With no active batch the check is not run at all. The paket test further down then prevents
    // storing, and the run ends as not completed.
    const SmsTeslimKontrolu::Sonuc sonuc =
        paket ? kontrol.calistir(m_oturumlar, m_mesajListesi) : SmsTeslimKontrolu::Sonuc::Okundu;
    bool kaydedildi = false;
    if (sonuc == SmsTeslimKontrolu::Sonuc::Hata) {
        // A setting that is missing has no number of its own.
        ui::messageBox(kontrol.hataNo ? QStringLiteral("%1 (%2)").arg(kontrol.hataNo).arg(kontrol.hata) : kontrol.hata,
                       ui::Buttons::Ok, ui::Icon::Critical, windowTitle());
    } else if (sonuc == SmsTeslimKontrolu::Sonuc::Okundu && paket) {
        try {
            // The flag is set only after this call returns, so an exception leaves it false.
            SmsTeslimSonucunuKaydet(smsDb(), kayitId, m_mesajListesi);
            kaydedildi = true;
        } catch (const db::Error&) {
            // Nothing of the check is kept: the batch stays unchecked.
        }
    }
    if (kaydedildi) {
        for (int i = 0; i < m_mesajListesi.size(); ++i) {
            const SmsGonderilenMesaj& m = m_mesajListesi[i];
            m_mesajlar->setText(i + 1, Sonuc, m.sonuc);
            m_mesajlar->setText(i + 1, Eslesti, m.eslesti ? QStringLiteral("1") : QString());
            m_mesajlar->setCellBackColor(i + 1, Sonuc, m.sonuc == u"1" ? kKontrolEdildi : kKontrolEdilmedi);
        }
        // The list is updated along with the grid because the report selection receives the list,
        // not the grid.
        m_paketListesi[paket - 1].sonuc = QStringLiteral("1");
        m_paketler->setText(paket, Kontrol, QStringLiteral("1"));
        m_paketler->setCellBackColor(paket, Kontrol, kKontrolEdildi);
        panoyaYaz(QStringLiteral("İşlem Başarıyla Tamamlandı..."));
    } else {
        panoyaYaz(QStringLiteral("İşlem Tamamlanamadı..."));
    }
    m_iptal->hide();
    m_panel->hide();
    m_alan->setEnabled(true);
    return kaydedildi;
}

// Opens the selection with the batches as last loaded and the active row, which is 0 when there is
// none.
void Frm_SMSSendList::raporSecimi()
{
    frmGonderilenMesajlarListeSec secim(m_paketListesi, etkinPaket(), this);
    secim.exec();
}

} // namespace nuvri
