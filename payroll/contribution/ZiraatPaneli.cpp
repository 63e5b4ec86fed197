// The Ziraat Bankası panel of the payroll window.
#include "payroll/contribution/ZiraatPaneli.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/KatkiPencereParcalari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QButtonGroup>
#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvri {

namespace {

// Loading and saving both take their path from here, so what ZiraatBankaBilgileriniKaydet writes
// is what ZiraatBankaBilgileriniYukle reads back.
QString ayarDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu,
                                 QStringLiteral("ZIRAAT_BANKASI_BILGILERI.SS3"));
}

// A two-column grid of labelled values: the labels fixed, the values typed where `yazilir`.
grid::SpreadGrid* degerIzgarasi(QWidget* ust, const QString& ad, const QStringList& etiketler,
                                const QList<bool>& yazilir)
{
    grid::SpreadGrid* g = SutunluListeIzgarasi(
        ust, ad, {QStringLiteral("Kurum"), QStringLiteral("Açıklama")}, {18, 44});
    // One row per label. Label n of the 0-based list lands in grid row n + 1, and every reader of
    // these grids relies on that order.
    g->setMaxRows(static_cast<int>(etiketler.size()));
    g->setColumnType(2, grid::CellType::Text);
    for (int satir = 1; satir <= etiketler.size(); ++satir) {
        g->setText(satir, 1, etiketler.at(satir - 1));
        g->setLocked(satir, 1, true);
        // value() gives false past the end of the list, so a row without an entry in `yazilir`
        // ends up locked rather than editable.
        g->setLocked(satir, 2, !yazilir.value(satir - 1));
        if (!yazilir.value(satir - 1))
            g->setCellBackColor(satir, 2, QColor(255, 255, 213));
    }
    return g;
}

} // namespace

// Builds and wires the widgets but fills in no data. The stored bank details come from
// ZiraatBankaBilgileriniYukle, the description and date from odemeBilgileriniYaz, and the rows
// with their totals from bankaIzgarasiniDoldur. The last two must run in that order, because
// odemeBilgileriniYaz blanks the totals.
ZiraatPaneli::ZiraatPaneli(QWidget* ust)
    : QGroupBox(QStringLiteral("ZİRAAT BANKASI ÖDEME DOSYASI OLUŞTURMA"), ust)
{
    setObjectName(QStringLiteral("FRA_ZIRAAT"));
    setAutoFillBackground(true);

    // The row order is fixed twice over: bankaBilgileri() reads the values by row number, and so
    // does the loader from the saved file. A label moved here would get another field's value.
    m_bankaBilgileri = degerIzgarasi(this, QStringLiteral("SPR_BANKA_BILGILERI"),
                                     {QStringLiteral(" Kurum Adı"), QStringLiteral(" Kurum Kodu"),
                                      QStringLiteral(" Kurum Alt Kodu"),
                                      QStringLiteral(" Kurum Hesap No")},
                                     {true, true, true, true});
    // Rows 3 and 4 are locked because yenidenDoldur computes them; only the description and the
    // date are typed.
    m_odemeBilgileri = degerIzgarasi(
        this, QStringLiteral("SPR_ODEME_BILGILERI"),
        {QStringLiteral("Bordro Açıklaması"), QStringLiteral("Ödeme Tarihi"),
         QStringLiteral("Toplam İşletme"), QStringLiteral("Toplam Tutar")},
        {true, true, false, false});

    auto* secimCercevesi = new QGroupBox(QStringLiteral("Ziraat Bankası Dosyasında"), this);
    secimCercevesi->setObjectName(QStringLiteral("FRA_HESAP_SAHIBI"));
    auto* secimDuzeni = new QVBoxLayout(secimCercevesi);
    auto* secimGrubu = new QButtonGroup(this);
    const QStringList secenekler = {QStringLiteral("İşletme Adı Çıksın"),
                                    QStringLiteral("Hesap Sahibi Çıksın"),
                                    QStringLiteral("İşletmede Seçilen Çıksın")};
    // The loop index serves as button id and must stay equal to the HesapSahibiSecimi value, since
    // hesapSahibiSecimi() casts it back.
    for (int i = 0; i < 3; ++i) {
        m_hesapSahibi[i] = new QRadioButton(secenekler.at(i), secimCercevesi);
        m_hesapSahibi[i]->setObjectName(QStringLiteral("OPT_HESAP_SAHIBI_%1").arg(i));
        secimGrubu->addButton(m_hesapSahibi[i], i);
        secimDuzeni->addWidget(m_hesapSahibi[i]);
    }
    // Checked before the signal is connected: a toggle handled here would call yenidenDoldur while
    // m_banka has not been created yet.
    m_hesapSahibi[0]->setChecked(true);
    // A change of choice toggles two buttons, the old one off and the new one on. Reacting only to
    // the one switched on rebuilds the list once.
    connect(secimGrubu, &QButtonGroup::idToggled, this, [this](int, bool secildi) {
        if (secildi)
            yenidenDoldur();
    });

    // Ten widths, one for each numbered column of ZiraatSatiri.
    m_banka = SutunluListeIzgarasi(this, QStringLiteral("SPR_BANKA"), ZiraatBasliklari(),
                                   {5, 34, 14, 30, 8, 8, 8, 13, 24, 20});
    // A hidden work grid for the spreadsheet exports. It starts without columns because
    // excelDosyasiYaz lays them out anew for each table.
    m_excel = SutunluListeIzgarasi(this, QStringLiteral("SPR_EXCEL"), {}, {});
    m_excel->setVisible(false);

    const auto dugmeYap = [this](const QString& baslik, const QString& ad) {
        return DugmeOlustur(this, baslik, ad);
    };
    QPushButton* tip2Text = dugmeYap(QStringLiteral("ZİRAAT BANKASI TEXT DOSYASI OLUŞTUR  (TİP2-IBAN NO)"),
                                     QStringLiteral("CMD_ZIRAAT_TIP2_TEXT"));
    QPushButton* tip3Text = dugmeYap(QStringLiteral("ZİRAAT BANKASI TEXT DOSYASI OLUŞTUR  (TİP3-HESAP NO)"),
                                     QStringLiteral("CMD_ZIRAAT_TIP3_TEXT"));
    QPushButton* tip1Excel =
        dugmeYap(QStringLiteral("ZİRAAT BANKASI EXCEL DOSYASI OLUŞTUR (TİP1-EKRANDAKİ)"),
                 QStringLiteral("CMD_ZIRAAT_EXCEL"));
    QPushButton* tip2Excel =
        dugmeYap(QStringLiteral("ZİRAAT BANKASI EXCEL DOSYASI OLUŞTUR  (TİP2-IBAN NO)"),
                 QStringLiteral("CMD_ZIRAAT_TIP2_EXCEL"));
    QPushButton* tip3Excel =
        dugmeYap(QStringLiteral("ZİRAAT BANKASI EXCEL DOSYASI OLUŞTUR  (TİP3-HESAP NO)"),
                 QStringLiteral("CMD_ZIRAAT_TIP3_EXCEL"));
    QPushButton* kapat = dugmeYap(QStringLiteral("Kapat"), QStringLiteral("CMD_ZIRAAT_KAPAT"));
    connect(tip2Text, &QPushButton::clicked, this, [this] { textDosyasiYaz(ZiraatDosyaTipi::Tip2Iban); });
    connect(tip3Text, &QPushButton::clicked, this,
            [this] { textDosyasiYaz(ZiraatDosyaTipi::Tip3HesapNo); });
    connect(tip1Excel, &QPushButton::clicked, this, [this] { excelDosyasiYaz(1); });
    connect(tip2Excel, &QPushButton::clicked, this, [this] { excelDosyasiYaz(2); });
    connect(tip3Excel, &QPushButton::clicked, this, [this] { excelDosyasiYaz(3); });
    // The bank details are saved before the owner hears of the closing. kapatildi is emitted even
    // if saving fails; the user has then already seen the warning.
    connect(kapat, &QPushButton::clicked, this, [this] {
        ZiraatBankaBilgileriniKaydet();
        Q_EMIT kapatildi();
    });

    auto* ust1 = new QHBoxLayout;
    ust1->addWidget(m_bankaBilgileri, 1);
    ust1->addWidget(m_odemeBilgileri, 1);
    ust1->addWidget(secimCercevesi);
    auto* dugmeler = new QGridLayout;
    dugmeler->addWidget(tip2Text, 0, 0);
    dugmeler->addWidget(tip3Text, 0, 1);
    dugmeler->addWidget(tip1Excel, 1, 0);
    dugmeler->addWidget(tip2Excel, 1, 1);
    dugmeler->addWidget(tip3Excel, 1, 2);
    dugmeler->addWidget(kapat, 0, 2);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust1);
    duzen->addWidget(m_banka, 1);
    duzen->addLayout(dugmeler);
    setVisible(false);
}

// Finds a button by its object name, such as "CMD_ZIRAAT_KAPAT"; nullptr when there is none.
QPushButton* ZiraatPaneli::dugme(const QString& ad) const
{
    return findChild<QPushButton*>(ad);
}

// A file that is absent or does not load leaves the values as they are, and the name fallback at
// the end still applies.
void ZiraatPaneli::ZiraatBankaBilgileriniYukle()
{
    const QString yol = ayarDosyasi();
    if (DosyaVarmi(yol)) {
        // Only the values are taken: the labels stay as the panel has them.
        grid::SpreadGrid kayitli;
        // Bounded by the shorter grid: a stored file of 3 rows fills rows 1 to 3 and leaves row 4
        // alone, while one of 6 rows has its last two ignored.
        if (kayitli.loadFromFile(yol))
            for (int satir = 1; satir <= std::min(kayitli.maxRows(), m_bankaBilgileri->maxRows());
                 ++satir)
                m_bankaBilgileri->setText(satir, 2, kayitli.text(satir, 2));
    }
    // The session's school name stands in only for a blank name; a stored one is kept.
    if (m_bankaBilgileri->text(1, 2).trimmed().isEmpty())
        m_bankaBilgileri->setText(1, 2, oturum().gOkulAdi);
}

bool ZiraatPaneli::ZiraatBankaBilgileriniKaydet()
{
    QString hata;
    if (m_bankaBilgileri->saveToFile(ayarDosyasi(), &hata))
        return true;
    ui::messageBox(QStringLiteral("Ziraat Bankası kurum bilgileri kaydedilemedi.\n\n") + hata,
                   ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    return false;
}

// Blanks all four values first, the totals included, so they stay empty until the next
// yenidenDoldur.
void ZiraatPaneli::odemeBilgileriniYaz(const QString& bordroAciklamasi, const QDate& tarih)
{
    for (int satir = 1; satir <= m_odemeBilgileri->maxRows(); ++satir)
        m_odemeBilgileri->setText(satir, 2, QString());
    m_odemeBilgileri->setText(1, 2, bordroAciklamasi);
    m_odemeBilgileri->setText(2, 2, tarih.toString(QStringLiteral("dd.MM.yyyy")));
}

// Keeps its own copies of both lists, so that a later change of the account holder choice can
// rebuild the rows without asking the caller again.
void ZiraatPaneli::bankaIzgarasiniDoldur(const QList<IsletmeIzgaraSatiri>& isletmeSatirlari,
                                         const std::vector<KatkiOkulu>& okullar)
{
    m_isletmeSatirlari = isletmeSatirlari;
    m_okullar = okullar;
    yenidenDoldur();
}

void ZiraatPaneli::yenidenDoldur()
{
    const ui::BusyCursor kum;
    // Emptied before the attempt: if the reading throws, the grid, the totals and any export see
    // no rows, not those of the earlier choice.
    m_satirlar.clear();
    try {
        m_satirlar = ZiraatSatirlari(m_isletmeSatirlari, hesapSahibiSecimi(), m_okullar);
    } catch (const db::Error& e) {
        KatkiOkumaHatasiGoster(QStringLiteral("Banka listesi hazırlanamadı."), e.message());
    }
    m_banka->setMaxRows(static_cast<int>(m_satirlar.size()));
    double toplam = 0;
    for (const ZiraatSatiri& s : m_satirlar) {
        // The row is placed by its own `sira`, not by loop position, so `sira` has to run from 1
        // to the number of rows set above.
        const QStringList h = ZiraatIzgaraSatiri(s);
        for (int kolon = 1; kolon <= h.size(); ++kolon)
            m_banka->setText(s.sira, kolon, h.at(kolon - 1));
        toplam += s.tutar;
    }
    m_odemeBilgileri->setText(3, 2, QString::number(m_satirlar.size()));
    // Rounded once, after summing, because doubles drift: 0.1 + 0.2 gives 0.30000000000000004.
    m_odemeBilgileri->setText(4, 2, KatkiTutarMetni(IkiHaneYuvarla(toplam)));
}

ZiraatBankaBilgileri ZiraatPaneli::bankaBilgileri() const
{
    return {m_bankaBilgileri->text(1, 2), m_bankaBilgileri->text(2, 2),
            m_bankaBilgileri->text(3, 2), m_bankaBilgileri->text(4, 2)};
}

// Read from the grid at each export, so a description or date the user has just typed is the one
// used.
ZiraatOdemeBilgileri ZiraatPaneli::odemeBilgileri() const
{
    return {m_odemeBilgileri->text(1, 2), m_odemeBilgileri->text(2, 2)};
}

HesapSahibiSecimi ZiraatPaneli::hesapSahibiSecimi() const
{
    for (int i = 0; i < 3; ++i)
        if (m_hesapSahibi[i]->isChecked())
            return static_cast<HesapSahibiSecimi>(i);
    return HesapSahibiSecimi::IsletmeAdi;
}

// The rows come from m_satirlar, not from the cells of m_banka. The clock is read once and passed
// on, and the returned path is dropped because ZiraatDosyasiOlustur tells the user the outcome
// itself.
void ZiraatPaneli::textDosyasiYaz(ZiraatDosyaTipi tip)
{
    ZiraatDosyasiOlustur(tip, bankaBilgileri(), odemeBilgileri(), m_satirlar,
                         QDateTime::currentDateTime());
}

void ZiraatPaneli::excelDosyasiYaz(int tip)
{
    // With no bank rows the button does nothing and shows no message.
    if (m_satirlar.empty())
        return;
    const ZiraatTablosu t = ZiraatExcelTablosu(tip, m_satirlar, odemeBilgileri().bordroAciklamasi);
    // Checked before m_excel is touched, so a refused table neither changes the work grid nor
    // reaches the export.
    if (!t.hata.isEmpty()) {
        ZiraatRedGoster(QStringLiteral("ZİRAAT BANKASI EXCEL DOSYASI"), t.hata);
        return;
    }
    // All three table types share this grid, so the rows of the last export go before the columns
    // are laid out again.
    m_excel->setMaxRows(0);
    m_excel->setMaxCols(static_cast<int>(t.basliklar.size()));
    for (int kolon = 1; kolon <= t.basliklar.size(); ++kolon) {
        m_excel->setText(0, kolon, t.basliklar.at(kolon - 1));
        m_excel->setColumnType(kolon, grid::CellType::Static);
        // The last column gets 40, the others 16.
        m_excel->setColWidth(kolon, kolon == t.basliklar.size() ? 40 : 16);
    }
    // Has to follow the loop above, which makes every column Static and would undo the number
    // columns if it ran later.
    KatkiSayiKolonlariniAyarla(m_excel, t.sayiKolonlari);
    m_excel->setMaxRows(static_cast<int>(t.satirlar.size()));
    // value() yields an empty text where a row is shorter than the headings, so such a cell is
    // written blank.
    for (int satir = 1; satir <= t.satirlar.size(); ++satir)
        for (int kolon = 1; kolon <= t.basliklar.size(); ++kolon)
            m_excel->setText(satir, kolon, t.satirlar.at(satir - 1).value(kolon - 1));
    KatkiExcelAktar(*m_excel, t.dosyaAdi);
}

} // namespace nuvri
