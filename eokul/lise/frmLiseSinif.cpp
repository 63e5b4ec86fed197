/*
 * Shows the classes of one e-Okul institution in an editable grid and saves them to the database
 * with the school's own class beside each. Constructing the window opens the database, fills the
 * institution list and reads the class table from the browser page, so the grid can be filled
 * before the window is first shown. Choosing another institution or pressing the list button reads
 * the page again and replaces the rows. Edits live only in the grid until Kaydet collects the rows
 * from its cells and hands them to LiseSiniflariniKaydet in one call.
 */
#include "eokul/lise/frmLiseSinif.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "eokul/lise/LiseOkumaOrtak.h"
#include "eokul/lise/LiseSinifAktarimi.h"
#include "platform/browser/clsEOkul.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri::eokul {

namespace {

// Grid columns, counted from 1 in the order of the heading and width lists given to
// SutunluListeIzgarasi: Isaret = 7 is the seventh heading, "Seç", with width 3. Moving a column
// means changing the enum and both lists together.
enum Sutun { SinifSube = 1, SinifKodu = 2, OgrSinif = 3, Ogretmen = 4, MudurYrd = 5, Seviye = 6, Isaret = 7 };

}  // namespace

frmLiseSinif::frmLiseSinif(QWidget* ust)
    : QWidget(ust, Qt::Window)
{
    setObjectName(QStringLiteral("frmLiseSinif"));
    setWindowTitle(QStringLiteral("eOkul Lise Sınıf Aktarımı"));

    m_kurumlar = new QComboBox(this);
    m_kurumlar->setObjectName(QStringLiteral("eOkulCombo"));
    m_kurumlar->setMinimumContentsLength(40);
    auto* kurumEtiketi = new QLabel(QStringLiteral("eOkul Kurumları :"), this);
    kurumEtiketi->setBuddy(m_kurumlar);
    m_al = DugmeOlustur(this, QStringLiteral("Sınıfları Al"), QStringLiteral("CmdAktar"));

    m_izgara = SutunluListeIzgarasi(this, QStringLiteral("vaSpreadSinif"),
                                    {QStringLiteral("Sınıf/Şube"), QStringLiteral("Sınıf Kodu"),
                                     QStringLiteral("Nuvri Sinif"), QStringLiteral("Sınıf Öğretmeni"),
                                     QStringLiteral("Müdür Yardımcısı"), QStringLiteral("Seviye"), QStringLiteral("Seç")},
                                    {34, 10, 12, 20, 20, 6, 3});
    m_izgara->setColumnType(Isaret, grid::CellType::Check);
    m_izgara->setColumnType(OgrSinif, grid::CellType::Combo);
    m_isaretler = new LiseIsaretResimleri(*m_izgara, Isaret, QStringLiteral("picSelect"),
                                          QStringLiteral("picDeselect"), this);

    auto* uyari = new QLabel(QStringLiteral("Kırmızı sahaların e-Okul'daki karşılığını doğru giriniz."), this);
    uyari->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    m_eskiler = new QCheckBox(QStringLiteral("Daha Önce Aktarılan Sınıflar Silinsin"), this);
    m_eskiler->setObjectName(QStringLiteral("CHK_ESKILER_IPTAL"));
    m_yeniAktarim = new QCheckBox(QStringLiteral("YENİ DEVAMSIZLIK AKTARIMINA UYGUN OLARAK KAYDEDİLSİN"), this);
    m_yeniAktarim->setObjectName(QStringLiteral("CHK_YENI_AKTARIM"));
    // Ticked and then disabled, so the user sees the option but cannot clear it; the tab order
    // below passes over it as well.
    m_yeniAktarim->setChecked(true);
    m_yeniAktarim->setEnabled(false);
    m_kaydet = DugmeOlustur(this, QStringLiteral("Kaydet"), QStringLiteral("kaydetCmd"));
    m_kapat = DugmeOlustur(this, QStringLiteral("İptal"), QStringLiteral("kapatCmd"));

    auto* ust1 = new QHBoxLayout;
    ust1->addWidget(kurumEtiketi);
    ust1->addWidget(m_kurumlar, 1);
    ust1->addWidget(m_al);
    auto* izgaraUstu = new QHBoxLayout;
    izgaraUstu->addWidget(uyari);
    izgaraUstu->addStretch();
    izgaraUstu->addWidget(m_isaretler);
    auto* alt = new QHBoxLayout;
    auto* secenekler = new QVBoxLayout;
    secenekler->addWidget(m_eskiler);
    secenekler->addWidget(m_yeniAktarim);
    alt->addLayout(secenekler);
    alt->addStretch();
    alt->addWidget(m_kaydet);
    alt->addWidget(m_kapat);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust1);
    duzen->addLayout(izgaraUstu);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(alt);
    resize(980, 560);

    setTabOrder(m_kurumlar, m_al);
    setTabOrder(m_al, m_izgara);
    setTabOrder(m_izgara, m_eskiler);
    setTabOrder(m_eskiler, m_kaydet);
    setTabOrder(m_kaydet, m_kapat);

    connect(m_al, &QPushButton::clicked, this, &frmLiseSinif::SiniflariListele);
    connect(m_kaydet, &QPushButton::clicked, this, &frmLiseSinif::Kaydet);
    connect(m_kapat, &QPushButton::clicked, this, &frmLiseSinif::kapat);
    // QComboBox::activated fires only on a choice by the user, so filling the combo from code does
    // not start an institution change.
    connect(m_kurumlar, &QComboBox::activated, this, &frmLiseSinif::kurumSecildi);

    FormuOrtala(this);
    // Has to come before kurumlariDoldur, which ends in SiniflariListele and its queries on
    // ogrenciDb().
    VeritabaniAc();
    kurumlariDoldur();
}

void frmLiseSinif::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    FormuEkranaOrtala(this);
}

// Fills the combo only while it is empty, which keeps the user's selection on later calls, but
// lists the classes again every time.
void frmLiseSinif::kurumlariDoldur()
{
    if (m_kurumlar->count() == 0)
        LiseKurumlariDoldur(*m_kurumlar, LiseKurumlariOku());
    SiniflariListele();
}

// Switches to the chosen institution first, because the listing that follows reads whatever page
// the browser then shows. The combo already has entries here, so kurumlariDoldur goes on to the
// listing.
void frmLiseSinif::kurumSecildi()
{
    LiseKurumaGec(*m_kurumlar);
    kurumlariDoldur();
}

// Works in two stages: page and database are read into memory first, and the grid is touched only
// when both have succeeded. With no browser, a page that does not open or a database error, the
// rows already shown stay as they are.
void frmLiseSinif::SiniflariListele()
{
    browser::clsEOkul& eokul = browser::EOkul();
    if (!eokul.webBrowser())
        return;
    const QString sayfa = LiseHarita("webLiseSinifPageURL");
    // Navigates only when the browser is at another address; a page that is already open is read
    // as it stands.
    if (eokul.webBrowser()->LocationURL() != sayfa && !eokul.WebSayfasiAc(sayfa))
        return;
    const QString tablo = LiseHarita("webLiseSinifTablo");
    const int satirlar = eokul.HTML_GetTableRowCount(tablo);
    std::vector<LiseSinifSatiri> okunan;
    // Row 0 of the page table is skipped: a count of 4 gives rows 1 to 3, and a count of 0 or 1
    // leaves the list empty.
    for (int r = 1; r < satirlar; ++r) {
        auto hucre = [&](int sutun) { return eokul.HTML_GetTableCellValue(tablo, r, sutun); };
        okunan.push_back(LiseSinifSatiriOlustur(hucre(3), hucre(2), hucre(4), hucre(5)));
    }
    QStringList siniflar;
    try {
        siniflar = OkulSinifListesi(ogrenciDb());
        // Looks up the school class stored earlier for each e-Okul class, so a known pairing
        // appears already filled in.
        for (LiseSinifSatiri& s : okunan)
            s.ogrSinif = KayitliOgrSinif(ogrenciDb(), s.sinifSube);
    } catch (const db::Error& e) {
        ui::messageBox(e.message(), ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    // Dropping to zero rows first clears the old cells, including edits not yet saved.
    m_izgara->setMaxRows(0);
    m_izgara->setMaxRows(int(okunan.size()));
    m_izgara->setColumnComboItems(OgrSinif, siniflar);
    for (int r = 1; r <= int(okunan.size()); ++r) {
        // Grid rows count from 1 and the vector from 0, so grid row 1 shows okunan[0].
        const LiseSinifSatiri& s = okunan[size_t(r - 1)];
        m_izgara->setText(r, SinifSube, s.sinifSube);
        m_izgara->setText(r, SinifKodu, s.sinifKodu);
        m_izgara->setText(r, Ogretmen, s.sinifOgretmeni);
        m_izgara->setText(r, MudurYrd, s.mudurYardimcisi);
        m_izgara->setText(r, Seviye, s.seviye);
        m_izgara->setText(r, OgrSinif, s.ogrSinif);
        m_izgara->setCellBackColor(r, OgrSinif, QColor(255, 200, 200));
        // Every row starts ticked; the user unticks the classes to leave out.
        m_izgara->setText(r, Isaret, QStringLiteral("1"));
    }
}

// Returns true only after the save call has finished without a db::Error; with no institution
// selected it returns false before reading the grid.
bool frmLiseSinif::Kaydet()
{
    if (!LiseKurumSecili(*m_kurumlar))
        return false;
    std::vector<LiseSinifSatiri> satirlar;
    for (int r = 1; r <= m_izgara->maxRows(); ++r) {
        LiseSinifSatiri s;
        s.sinifSube = m_izgara->text(r, SinifSube);
        s.sinifKodu = m_izgara->text(r, SinifKodu);
        s.ogrSinif = m_izgara->text(r, OgrSinif);
        s.sinifOgretmeni = m_izgara->text(r, Ogretmen);
        s.mudurYardimcisi = m_izgara->text(r, MudurYrd);
        s.seviye = m_izgara->text(r, Seviye);
        // Unticked rows are passed on too, with isaretli false, so the choice is left to
        // LiseSiniflariniKaydet. Only the text "1", ignoring surrounding spaces, counts as ticked.
        s.isaretli = m_izgara->text(r, Isaret).trimmed() == u"1";
        satirlar.push_back(s);
    }
    try {
        // The institution goes in as its position counted from 1: the first combo entry, index 0,
        // is passed as 1.
        LiseSiniflariniKaydet(ogrenciDb(), LiseKurumAdlari(*m_kurumlar), m_kurumlar->currentIndex() + 1,
                              m_eskiler->isChecked(), satirlar);
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Sınıf bilgileri kaydedilemedi; hiçbir değişiklik yapılmadı.\n\n%1").arg(e.message()),
                       ui::Buttons::Ok, ui::Icon::Critical);
        return false;
    }
    ui::messageBox(QStringLiteral("Sınıf bilgileri başarıyla kaydedildi."), ui::Buttons::Ok, ui::Icon::Information);
    return true;
}

// Makes the VeritabaniKapat call that answers the constructor's VeritabaniAc, then closes the
// window without saving the grid.
void frmLiseSinif::kapat()
{
    VeritabaniKapat();
    close();
}

}  // namespace nuvri::eokul
