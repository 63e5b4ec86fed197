/*
 * Fills a grid with workplace rows taken from a sheet, lets the clerk check each row in 24 boxes,
 * and saves the rows together. Grid column k and box k hold the same field, so text moves both
 * ways: selecting a row fills the boxes, typing in a box writes to the active row. m_dolduruluyor
 * tells the two directions apart and keeps a fill from counting as typing. The save is reached
 * through the bank panel, which pairs the bank names found in the rows with the defined banks, and
 * it reads grid, pairs and column settings as they stand at that moment.
 */
#include "imports/tablo/Frm_Isletme_Kayit_Excel.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "imports/tablo/IsletmeTablosu.h"
#include "imports/tablo/KolonAyarlari.h"
#include "imports/tablo/TabloPencereOrtak.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/office/SheetReader.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// A hidden column after the 31 fields: the columns the clerk filled in the panel, ",4,15,".
constexpr int kPanelSutunu = tablo::kIsletmeSutunu + 1;

// Sizes the list by a minimum of 14 characters instead of by its entries, so long names loaded
// later from the database do not widen the panel.
QComboBox* liste(QWidget* ust, const QString& ad)
{
    auto* l = new QComboBox(ust);
    l->setObjectName(ad);
    l->setMinimumContentsLength(14);
    l->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return l;
}

} // namespace

// Builds the widgets, connects them, and loads settings and lists last, because both loads write
// into grids and lists that must exist by then.
Frm_Isletme_Kayit_Excel::Frm_Isletme_Kayit_Excel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Isletme_Kayit_Excel"));
    setWindowTitle(QStringLiteral("Excel Dosyasından İşletme Kaydı"));

    // The position in m_kutular is the box number used everywhere else, and for 1 to 24 it is also
    // the grid column, so boxes must be added in this order.
    for (int k = 0; k <= 24; ++k) {
        auto* kutu = new QLineEdit(this);
        kutu->setObjectName(QStringLiteral("TXT_BILGI_%1").arg(k));
        m_kutular.push_back(kutu);
    }
    auto* dosyaSec = DugmeOlustur(this, QStringLiteral("Excel Dosyasını Seç"), QStringLiteral("CMD_DOSYA_SEC"));
    auto* kolonAyarlari = DugmeOlustur(this, QStringLiteral("Excel Dosyası Kolon Ayarları"),
                                       QStringLiteral("CMD_KOLON_AYARLARI"));
    auto* getir = DugmeOlustur(this, QStringLiteral("Excel Dosyasından Bilgileri Getir"),
                               QStringLiteral("CMD_BILGILERI_GETIR"));

    // Headings and widths are both extended by one for the hidden mark column. kutuDegisti fills
    // it and IsletmeleriKaydet reads it; the clerk never sees it.
    m_isletmeler = SutunluListeIzgarasi(this, QStringLiteral("SPR_ISLETME"),
                                        tablo::IsletmeSutunBasliklari() << QStringLiteral("Panel"),
                                        QList<double>(kPanelSutunu, 14));
    m_isletmeler->setColHidden(kPanelSutunu, true);
    m_isletmeler->setMaxRows(0);

    m_tip = liste(this, QStringLiteral("CMB_ISLETME_TIPI"));
    m_tip->addItems({QStringLiteral("Özel"), QStringLiteral("Kamu")});
    m_semt = liste(this, QStringLiteral("CMB_SEMT"));
    m_il = liste(this, QStringLiteral("CMB_IL"));
    m_ilce = liste(this, QStringLiteral("CMB_ILCE"));

    // The panel: boxes 1 to 24 under their labels; the lists beside type, district, province, town.
    auto* panel = new QGridLayout;
    const QStringList etiketler = tablo::IsletmeAyarEtiketleri();
    for (int k = 1; k <= 24; ++k) {
        // Two blocks of twelve rows, each block three columns wide: label, box, list. Box 12 lands
        // in row 11, column 0, and box 13 in row 0, column 3. Box 15 lands in row 2, column 3,
        // which is why its list is placed at row 2, column 5 below.
        const int satir = (k - 1) % 12;
        const int sutun = (k - 1) / 12 * 3;
        QString etiket = etiketler[k];
        // Box 13 gets its own label and box 14 none, so the two read as one entry. The settings
        // frame still shows the unchanged labels.
        if (k == 13)
            etiket = QStringLiteral(" Adresi");
        else if (k == 14)
            etiket = QString();
        panel->addWidget(new QLabel(etiket, this), satir, sutun);
        panel->addWidget(m_kutular[size_t(k)], satir, sutun + 1);
    }
    panel->addWidget(m_tip, 1, 2);
    panel->addWidget(m_semt, 2, 5);
    panel->addWidget(m_il, 10, 5);
    panel->addWidget(m_ilce, 11, 5);
    panel->setColumnStretch(1, 1);
    panel->setColumnStretch(4, 1);

    // These buttons share a frame so that one setEnabled call locks all three while the bank panel
    // is open.
    m_onay = new QFrame(this);
    m_onay->setObjectName(QStringLiteral("FRA_ONAY"));
    auto* kayitEkrani = DugmeOlustur(m_onay, QStringLiteral("İşletmeleri Kaydet"), QStringLiteral("CMD_KAYIT_EKRANI"));
    auto* sil = DugmeOlustur(m_onay, QStringLiteral("İşletme Sil"), QStringLiteral("CMD_SIL"));
    auto* cikis = DugmeOlustur(m_onay, QStringLiteral("&Çıkış (Esc)"), QStringLiteral("CMD_CIKIS"));
    auto* onayDuzeni = new QHBoxLayout(m_onay);
    onayDuzeni->setContentsMargins(0, 0, 0, 0);
    onayDuzeni->addStretch();
    onayDuzeni->addWidget(kayitEkrani);
    onayDuzeni->addWidget(sil);
    onayDuzeni->addWidget(cikis);

    // The bank mapping panel.
    m_kayitCercevesi = new QFrame(this);
    m_kayitCercevesi->setObjectName(QStringLiteral("FRA_KAYIT"));
    m_kayitCercevesi->setFrameShape(QFrame::Box);
    // The panel floats over the workplace grid; without a filled background the grid would show
    // through it.
    m_kayitCercevesi->setAutoFillBackground(true);
    m_bankalar = SutunluListeIzgarasi(m_kayitCercevesi, QStringLiteral("SPR_BANKALAR"),
                                      {QStringLiteral("Excel Dosyasındaki Bankalar"),
                                       QStringLiteral("Nuvri Programındaki Tanımlı Bankalar")},
                                      {34, 40});
    m_bankalar->setMaxRows(0);
    m_bankalar->setColumnType(2, grid::CellType::Combo);
    auto* kayit = DugmeOlustur(m_kayitCercevesi, QStringLiteral("KAYIT İŞLEMİNE DEVAM ET"),
                               QStringLiteral("CMD_KAYIT"));
    auto* kayitKapat = DugmeOlustur(m_kayitCercevesi, QStringLiteral("KAPAT"), QStringLiteral("CMD_KAYIT_KAPAT"));
    auto* kayitDuzeni = new QVBoxLayout(m_kayitCercevesi);
    kayitDuzeni->addWidget(new QLabel(QStringLiteral("KAYIT İŞLEMİ"), m_kayitCercevesi));
    kayitDuzeni->addWidget(m_bankalar, 1);
    auto* kayitDugmeleri = new QHBoxLayout;
    kayitDugmeleri->addStretch();
    kayitDugmeleri->addWidget(kayit);
    kayitDugmeleri->addWidget(kayitKapat);
    kayitDuzeni->addLayout(kayitDugmeleri);
    m_kayitCercevesi->setMinimumSize(780, 240);
    m_kayitCercevesi->setVisible(false);

    // The settings frame.
    m_ayar = tablo::AyarCercevesiKur(this, QStringLiteral("CMD_ISLETME_LISTESI_KAPAT"), tablo::IsletmeAyarEtiketleri());
    m_ayarCercevesi = m_ayar.cerceve;
    m_ayarlar = m_ayar.ayarlar;
    auto* ayarKapat = m_ayar.kapat;
    // Stands in no layout, so it has to stay hidden; the dialog only hands it to the settings
    // loader below.
    m_kontrol = new grid::SpreadGrid(this);
    m_kontrol->setObjectName(QStringLiteral("SPR_EXCEL_KONTROL"));
    m_kontrol->setVisible(false);

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Dosya"), this));
    ust->addWidget(m_kutular[0], 1);
    ust->addWidget(dosyaSec);
    ust->addWidget(kolonAyarlari);
    ust->addWidget(getir);

    // The grid and both frames share one cell, so showing a frame covers part of the grid instead
    // of shrinking it.
    auto* orta = new QGridLayout;
    orta->addWidget(m_isletmeler, 0, 0);
    orta->addWidget(m_ayarCercevesi, 0, 0, Qt::AlignRight);
    orta->addWidget(m_kayitCercevesi, 0, 0, Qt::AlignCenter);

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addLayout(orta, 1);
    duzen->addLayout(panel);
    duzen->addWidget(m_onay);
    PencereBoyutu(this, 1100, 760);

    connect(dosyaSec, &QPushButton::clicked, this, &Frm_Isletme_Kayit_Excel::CMD_DOSYA_SEC_Click);
    connect(kolonAyarlari, &QPushButton::clicked, this, &Frm_Isletme_Kayit_Excel::CMD_KOLON_AYARLARI_Click);
    connect(ayarKapat, &QPushButton::clicked, this, &Frm_Isletme_Kayit_Excel::CMD_ISLETME_LISTESI_KAPAT_Click);
    connect(getir, &QPushButton::clicked, this, &Frm_Isletme_Kayit_Excel::CMD_BILGILERI_GETIR_Click);
    connect(sil, &QPushButton::clicked, this, &Frm_Isletme_Kayit_Excel::IsletmeSatiriSil);
    connect(kayitEkrani, &QPushButton::clicked, this, &Frm_Isletme_Kayit_Excel::CMD_KAYIT_EKRANI_Click);
    connect(kayit, &QPushButton::clicked, this, [this] {
        ui::BusyCursor kum;
        IsletmeleriKaydet();
    });
    connect(kayitKapat, &QPushButton::clicked, this, [this] {
        m_kayitCercevesi->setMinimumSize(780, 240);
    m_kayitCercevesi->setVisible(false);
        m_onay->setEnabled(true);
    });
    connect(cikis, &QPushButton::clicked, this, &QDialog::close);
    // Moving to another row only displays it: with the flag set, SatiriKutularaYaz fills the boxes
    // but leaves the row's cells alone.
    connect(m_isletmeler->table(), &QTableWidget::currentCellChanged, this, [this] {
        m_dolduruluyor = true;
        SatiriKutularaYaz();
        m_dolduruluyor = false;
    });
    // Box 0 is left out because it holds the file path and belongs to no grid column.
    for (int k = 1; k <= 24; ++k)
        connect(m_kutular[size_t(k)], &QLineEdit::textChanged, this, [this, k] { kutuDegisti(k); });
    // The activated signal comes from the clerk's choice, not from setCurrentIndex or
    // setCurrentText, so filling the panel does not lead back here. The choice goes through the
    // box on purpose: its textChanged runs kutuDegisti, which updates the row and marks the field.
    // The three lists below work the same way.
    connect(m_tip, &QComboBox::activated, this, [this] {
        if (!m_dolduruluyor)
            m_kutular[2]->setText(m_tip->currentText());
    });
    connect(m_semt, &QComboBox::activated, this, [this] { m_kutular[15]->setText(m_semt->currentText()); });
    // The town list depends on the province index just chosen, so it is reloaded here.
    connect(m_il, &QComboBox::activated, this, [this] {
        m_kutular[23]->setText(m_il->currentText());
        ilceleriDoldur();
    });
    connect(m_ilce, &QComboBox::activated, this, [this] { m_kutular[24]->setText(m_ilce->currentText()); });

    ui::BusyCursor kum;
    tablo::IsletmeKolonAyarlariniYukle(*m_ayarlar, *m_kontrol, tablo::IsletmeAyarDosyasi());
    listeleriDoldur();
    FormuEkranaOrtala(this);
}

// Loads districts, provinces and defined banks in one try block. The first query that throws ends
// the loading, and the lists after it stay as they were.
void Frm_Isletme_Kayit_Excel::listeleriDoldur()
{
    VeritabaniAc();
    tablo::VeritabaniKapatici kapat;
    try {
        m_semt->clear();
        // The blank entry at index 0 stands for "nothing matched"; SatiriKutularaYaz falls back to
        // it for provinces and towns, and it also moves the first province to index 1.
        m_semt->addItem(QString());
        for (const QVariantList& r : ogrenciDb().rows(QStringLiteral("SELECT Semt_Adi FROM Semtler ORDER BY Semt_Adi COLLATE TR")))
            m_semt->addItem(r.value(0).toString());
        m_il->clear();
        m_il->addItem(QString());
        // The order by code matters: ilceleriDoldur uses an entry's position as its province code.
        for (const QVariantList& r : ogrenciDb().rows(QStringLiteral("SELECT Meb_Il_Adi FROM Meb_Il_Tablo ORDER BY Meb_Il_Kodu")))
            m_il->addItem(r.value(0).toString());
        QStringList bankalar;
        m_bankaKimlikleri.clear();
        // The combo cells hold only text, so the map leads from the text back to the bank's id
        // when saving. Two banks with the same text would share one entry, the later one.
        for (const tablo::TanimliBanka& b : tablo::TanimliBankalar(kurumDb())) {
            bankalar << b.metin;
            m_bankaKimlikleri.insert(b.metin, b.id);
        }
        m_bankalar->setColumnComboItems(2, bankalar);
    } catch (const std::exception&) {
        // Without the lists the boxes are still typed into.
    }
}

// Refills the towns for the selected province. With the blank province, index 0, or no selection,
// -1, only the blank town remains and no database is opened.
void Frm_Isletme_Kayit_Excel::ilceleriDoldur()
{
    m_ilce->clear();
    m_ilce->addItem(QString());
    // The index serves as the province code, which requires codes running from 1 without gaps: the
    // third province in the list is queried as code 3.
    const int kod = m_il->currentIndex();
    if (kod <= 0)
        return;
    VeritabaniAc();
    tablo::VeritabaniKapatici kapat;
    for (const QVariantList& r : ogrenciDb().rows(
             QStringLiteral("SELECT Meb_Ilce_Ilce_Adi FROM Meb_Ilce_Tablo WHERE Meb_Ilce_Il_Kodu = ? "
                            "ORDER BY Meb_Ilce_Ilce_Kodu"),
             {kod}))
        m_ilce->addItem(r.value(0).toString());
}

// Carries typed text into the active row and records the box as filled by the clerk. During a
// fill, or with no valid row, nothing is written.
void Frm_Isletme_Kayit_Excel::kutuDegisti(int k)
{
    if (m_dolduruluyor)
        return;
    const int r = m_isletmeler->activeRow();
    if (r < 1 || r > m_isletmeler->maxRows())
        return;
    m_isletmeler->setText(r, k, m_kutular[size_t(k)]->text());
    QString isaret = m_isletmeler->text(r, kPanelSutunu);
    // The commas on both sides keep numbers apart: ",2," is not found in ",12,". With box 12
    // marked, typing in box 2 turns ",12," into ",12,2,"; typing there again adds nothing. A mark
    // stays even when the old text is restored.
    const QString bu = QStringLiteral(",%1,").arg(k);
    if (!isaret.contains(bu))
        m_isletmeler->setText(r, kPanelSutunu, (isaret.isEmpty() ? QStringLiteral(",") : isaret) +
                                                  QString::number(k) + QLatin1Char(','));
}

// The dialog starts in the folder of the current path, and a cancelled choice comes back empty and
// leaves that path in place.
void Frm_Isletme_Kayit_Excel::CMD_DOSYA_SEC_Click()
{
    const QString dosya = ui::dialogs().openFile(
        QStringLiteral("Excel Dosyasını Seç"), QFileInfo(m_kutular[0]->text()).path(),
        QStringLiteral("Excel ve CSV (*.xls *.xlsx *.csv);;Excel (*.xls *.xlsx);;CSV (*.csv);;Tüm Dosyalar (*)"));
    if (!dosya.isEmpty())
        m_kutular[0]->setText(QDir::toNativeSeparators(dosya));
}

void Frm_Isletme_Kayit_Excel::CMD_KOLON_AYARLARI_Click()
{
    tablo::AyarCercevesiGosterGizle(m_ayarCercevesi);
}

void Frm_Isletme_Kayit_Excel::CMD_ISLETME_LISTESI_KAPAT_Click()
{
    tablo::AyarlariKaydetVeKapat(m_ayar, tablo::IsletmeAyarDosyasi());
}

// Replaces the rows with those of the chosen file. The grid is emptied before reading, so a file
// that cannot be read leaves no old rows behind.
void Frm_Isletme_Kayit_Excel::CMD_BILGILERI_GETIR_Click()
{
    m_isletmeler->setMaxRows(0);
    const std::optional<office::SheetData> sayfa = tablo::TabloDosyasiOku(m_kutular[0]->text(), 1);
    if (!sayfa)
        return;
    const std::vector<int> kolonlar = tablo::KolonNumaralari(*m_ayarlar);
    ui::BusyCursor kum;
    const tablo::TaramaSonucu t = tablo::SayfaTara(*sayfa, kolonlar, 2, 3);
    m_isletmeler->setMaxRows(int(t.satirlar.size()));
    // Scanned rows count from 0 and grid rows and columns from 1: list item 0 goes to column 1.
    // value() gives an empty text where a scanned row is shorter.
    for (size_t i = 0; i < t.satirlar.size(); ++i)
        for (int c = 1; c <= tablo::kIsletmeSutunu; ++c)
            m_isletmeler->setText(int(i) + 1, c, t.satirlar[i].value(c - 1));
    if (m_isletmeler->maxRows() > 0) {
        SprHucreyeGit(*m_isletmeler, 1, 1);
        // The jump to the first cell may already have filled the boxes in display mode. This
        // second fill runs with the flag off, so the matched type, district, province and town are
        // also stored in row 1.
        m_dolduruluyor = false;
        SatiriKutularaYaz();
    }
}

// Copies the active row into the boxes, then replaces type, district, province and town with the
// matching list entry where one is found. Text without a match for the last three stays as the
// sheet had it.
void Frm_Isletme_Kayit_Excel::SatiriKutularaYaz()
{
    m_tip->setCurrentIndex(0);
    const int r = m_isletmeler->activeRow();
    if (r < 1 || r > m_isletmeler->maxRows())
        return;
    // Without the filling flag the normalised texts go back into the row (and count as the
    // clerk's own only when typed in a box).
    const bool eskiBayrak = m_dolduruluyor;
    // The flag is raised around setText in either mode, so kutuDegisti ignores the change and sets
    // no mark. The caller's flag is then restored and decides whether the row receives the text
    // too.
    auto yaz = [&](int k, const QString& metin) {
        m_dolduruluyor = true;
        m_kutular[size_t(k)]->setText(metin);
        m_dolduruluyor = eskiBayrak;
        if (!eskiBayrak)
            m_isletmeler->setText(r, k, metin);
    };
    for (int k = 1; k <= 24; ++k)
        yaz(k, m_isletmeler->text(r, k));
    // The list was reset to "Özel" above. If the converted text is not an entry, setCurrentText
    // changes nothing, so the box receives "Özel". An empty type stays empty.
    if (!m_kutular[2]->text().isEmpty()) {
        m_tip->setCurrentText(tablo::IsletmeTipiMetni(m_kutular[2]->text()));
        yaz(2, m_tip->currentText());
    }
    VeritabaniAc();
    tablo::VeritabaniKapatici kapat;
    const QString semt = tablo::SemtBul(ogrenciDb(), m_kutular[15]->text(), false);
    m_semt->setCurrentText(semt);
    if (!semt.isEmpty())
        yaz(15, semt);
    m_ilce->clear();
    const QString il = tablo::IlBul(ogrenciDb(), m_kutular[23]->text());
    // findText returns -1 for a missing entry, and max turns that into 0, the blank one.
    m_il->setCurrentIndex(std::max(0, m_il->findText(il)));
    if (il.isEmpty())
        return;
    yaz(23, il);
    // The town is looked up before the list is refilled, while the databases are still open.
    const QString ilce = tablo::IlceBul(ogrenciDb(), il, m_kutular[24]->text());
    ilceleriDoldur(); // closes the databases at its end
    m_ilce->setCurrentIndex(std::max(0, m_ilce->findText(ilce)));
    if (!ilce.isEmpty())
        yaz(24, ilce);
}

// Removes the active row after a question; its marks go with it, as they are stored in the row.
void Frm_Isletme_Kayit_Excel::IsletmeSatiriSil()
{
    const int r = m_isletmeler->activeRow();
    if (r < 1 || r > m_isletmeler->maxRows())
        return;
    if (ui::messageBox(m_kutular[1]->text().trimmed() +
                           QStringLiteral("\n\nKaldırmak İstediğinize Emin misiniz?"),
                       ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("İŞLETMEYİ KALDIRMA"),
                       2) != ui::Answer::Yes)
        return;
    m_isletmeler->deleteRows(r, 1);
    // The same row number now holds another workplace, so the boxes are filled again. The flag is
    // off here, so matched texts are stored in that row.
    SatiriKutularaYaz();
}

// Adds a line for each bank name in column 28 that the panel does not list yet. Lines from an
// earlier opening stay, along with the bank chosen for them. Rows with X, Y and X give two lines;
// an empty name gets a line as well.
void Frm_Isletme_Kayit_Excel::CMD_KAYIT_EKRANI_Click()
{
    for (int r = 1; r <= m_isletmeler->maxRows(); ++r) {
        const QString banka = m_isletmeler->text(r, 28).trimmed();
        bool var = false;
        for (int b = 1; b <= m_bankalar->maxRows() && !var; ++b)
            var = m_bankalar->text(b, 1) == banka;
        if (!var) {
            const int yeni = m_bankalar->maxRows() + 1;
            m_bankalar->setMaxRows(yeni);
            m_bankalar->setText(yeni, 1, banka);
            m_bankalar->setLocked(yeni, 1, true);
        }
    }
    m_onay->setEnabled(false);
    m_kayitCercevesi->setVisible(true);
    m_kayitCercevesi->raise();
}

// Collects rows, marks and bank pairs from the grids and hands them to tablo::IsletmeleriKaydet.
// The panel stays open after success and failure alike; KAPAT closes it and unlocks the buttons.
void Frm_Isletme_Kayit_Excel::IsletmeleriKaydet()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    if (ui::messageBox(QStringLiteral("İşletmeleri Kaydetmek İstediğinize Emin misiniz?"),
                       ui::Buttons::YesNo, ui::Icon::Question,
                       QStringLiteral("İŞLETMELERİ KAYDETME"), 2) != ui::Answer::Yes)
        return;
    QHash<QString, int> bankalar;
    for (int b = 1; b <= m_bankalar->maxRows(); ++b) {
        // A line with no bank chosen has no id and is left out, so the map holds only names with a
        // defined bank.
        const auto id = m_bankaKimlikleri.constFind(m_bankalar->text(b, 2));
        if (id != m_bankaKimlikleri.constEnd())
            bankalar.insert(m_bankalar->text(b, 1), *id);
    }
    std::vector<tablo::IsletmeSatiri> satirlar;
    for (int r = 1; r <= m_isletmeler->maxRows(); ++r) {
        tablo::IsletmeSatiri s;
        for (int c = 1; c <= tablo::kIsletmeSutunu; ++c)
            s.hucreler << m_isletmeler->text(r, c);
        // Marks keep the box numbers from 1, while hucreler counts from 0: box 15 is item 14 there
        // but 15 in paneldeDolan. ",4,15," splits into 4 and 15, the empty ends being skipped.
        for (const QString& k : m_isletmeler->text(r, kPanelSutunu).split(QLatin1Char(','), Qt::SkipEmptyParts))
            s.paneldeDolan.insert(k.toInt());
        satirlar.push_back(s);
    }
    VeritabaniAc();
    tablo::VeritabaniKapatici kapat;
    tablo::IsletmeKayitSonucu sonuc;
    try {
        // An exception is turned into hata, so both kinds of failure end in the same message
        // below. Its promise that nothing was stored rests on the save being one transaction.
        sonuc = tablo::IsletmeleriKaydet(ogrenciDb(), tablo::KolonNumaralari(*m_ayarlar), satirlar, bankalar);
    } catch (const std::exception& e) {
        sonuc = {};
        sonuc.hata = QStringLiteral("İşletmeler kaydedilemedi: %1\nHiçbir işletme kaydedilmedi.")
                         .arg(QString::fromUtf8(e.what()));
    }
    if (!sonuc.hata.isEmpty()) {
        ui::messageBox(sonuc.hata, ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    ui::messageBox(QStringLiteral("%1 işletme kaydedildi.").arg(sonuc.kaydedilen), ui::Buttons::Ok,
                   ui::Icon::Information);
}

} // namespace nuvri
