// The bulk field and sub-field window.
#include "students/bulk/ogrenci_toplu_altbolum_isleme.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "students/bulk/TopluAltBolum.h"
#include "students/records/OgrenciKaydi.h"
#include "students/records/OgrenciListeleri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Gives one field and sub-field to the students listed in a grid. Rows come from a typed number or
// from the check box that loads all students, and each carries the student's stored number and
// names in three hidden columns beside the shown ones. Kaydet collects both sets with the two
// combo texts and hands them to AltBolumleriKaydet. The Save button doubles as the mark for
// unsaved work: edits enable it, a save disables it, and reject asks its question while it is
// enabled.
void veritabaniHatasi(const QString& ne, const db::Error& hata)
{
    ui::messageBox(ne + QStringLiteral(":\n") + hata.message(), ui::Buttons::Ok, ui::Icon::Warning,
                   QStringLiteral("Uyarı"));
}

} // namespace

ogrenci_toplu_altbolum_isleme::ogrenci_toplu_altbolum_isleme(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ogrenci_toplu_altbolum_isleme"));
    setWindowTitle(UygulamaBasligi());

    auto* baslik = new QLabel(QStringLiteral("Öğrenci için Toplu Alan İşleme"), this);
    baslik->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
    m_alan = new QComboBox(this);
    m_alan->setObjectName(QStringLiteral("Combo1"));
    // Being editable, the box can hold a text that is not in its list, and Kaydet takes the text
    // as it stands.
    m_alan->setEditable(true);
    m_alan->setMinimumContentsLength(30);
    m_altBolum = new QComboBox(this);
    m_altBolum->setObjectName(QStringLiteral("Combo2"));
    m_altBolum->setEditable(true);
    m_altBolum->setMinimumContentsLength(30);
    m_tumu = new QCheckBox(QStringLiteral("Tüm Öğrenciler Ekrana Gelsin mi?"), this);
    m_tumu->setObjectName(QStringLiteral("Check1"));
    auto* alanEtiketi =
        new QLabel(QStringLiteral(" Alan                                        :"), this);
    alanEtiketi->setBuddy(m_alan);
    auto* altEtiketi = new QLabel(QStringLiteral(" Gelişim Tablo No. (Alt Bölüm)   :"), this);
    altEtiketi->setBuddy(m_altBolum);

    // Seven columns: four shown, then three without a heading for the stored number, first name
    // and surname. The order must agree with the column constants and with the hucreler lists in
    // TumOgrencileriGetir and SatiriDoldur, which fill the cells by position.
    m_izgara =
        SutunluListeIzgarasi(this, QStringLiteral("v1"),
                             {QStringLiteral("No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                              QStringLiteral("Sınıfı"), QString(), QString(), QString()},
                             {10, 18, 18, 8, 1, 1, 1});
    // Numbers are kept as text, in which 0042 and 42 differ.
    m_izgara->setColumnType(Numara, grid::CellType::Text);
    // Hidden from the clerk but read by Kaydet, as they tell which stored student the row stands
    // for.
    for (int k = KayitliNo; k <= KayitliSoyadi; ++k)
        m_izgara->setColHidden(k, true);

    m_kaydet = DugmeOlustur(this, QStringLiteral("&Kaydet"), QStringLiteral("Command1_1"));
    auto* ekle = DugmeOlustur(this, QStringLiteral("&Satır Ekle"), QStringLiteral("Command1_4"));
    auto* sil = DugmeOlustur(this, QStringLiteral("Satır S&il"), QStringLiteral("Command1_5"));
    // The record's own "new" has nothing to do in this window.
    auto* yeni = DugmeOlustur(this, QStringLiteral("&Yeni Kayıt"), QStringLiteral("Command1_2"));
    yeni->setEnabled(false);
    auto* cikis = DugmeOlustur(this, QStringLiteral("Ç&ıkış (Esc)"), QStringLiteral("Command1_0"));

    auto* secimler = new QGridLayout;
    secimler->addWidget(alanEtiketi, 0, 0);
    secimler->addWidget(m_alan, 0, 1);
    secimler->addWidget(altEtiketi, 1, 0);
    secimler->addWidget(m_altBolum, 1, 1);
    secimler->addWidget(m_tumu, 2, 0, 1, 2);
    secimler->setColumnStretch(2, 1);
    auto* dugmeler = new QHBoxLayout;
    for (QPushButton* d : {m_kaydet, ekle, sil, yeni})
        dugmeler->addWidget(d);
    dugmeler->addStretch();
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(secimler);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(dugmeler);
    resize(760, 620);

    // activated comes from the user's choice and not from changes made in code, so setting the
    // index at the end of the constructor does not run AlanSecildi.
    connect(m_alan, &QComboBox::activated, this, &ogrenci_toplu_altbolum_isleme::AlanSecildi);
    // Clearing the box does nothing: the students already listed stay in the grid.
    connect(m_tumu, &QCheckBox::toggled, this, [this](bool isaretli) {
        if (isaretli)
            TumOgrencileriGetir();
    });
    connect(m_izgara, &grid::SpreadGrid::cellChanged, this, [this](int satir, int kolon) {
        m_kaydet->setEnabled(true);
        if (kolon == Numara) {
            // The old student's names and stored key go before the search, because a number that
            // is not found would otherwise stand beside the key of the student it replaced.
            satiriBosalt(satir);
            SatiriDoldur(satir);
        }
    });
    connect(m_izgara, &grid::SpreadGrid::enterPressed, this,
            [this](int satir, int) { enterBasildi(satir); });
    // A click into the grid counts as a change even when no text is altered, so closing the window
    // after it asks the question.
    connect(m_izgara->table(), &QAbstractItemView::clicked, this,
            [this] { m_kaydet->setEnabled(true); });
    connect(m_kaydet, &QPushButton::clicked, this, &ogrenci_toplu_altbolum_isleme::Kaydet);
    connect(ekle, &QPushButton::clicked, this, &ogrenci_toplu_altbolum_isleme::SatirEkle);
    connect(sil, &QPushButton::clicked, this, &ogrenci_toplu_altbolum_isleme::SatirSil);
    // The Exit button runs the same reject that Esc triggers in a QDialog, so both ways out pass
    // the question about unsaved work.
    connect(cikis, &QPushButton::clicked, this, &ogrenci_toplu_altbolum_isleme::reject);

    FormuOrtala(this);
    VeritabaniAc();
    // The empty entry is added before the read, so index 0 exists and no field is chosen at first,
    // even when the names cannot be read.
    m_alan->addItem(QString());
    try {
        VeritabaniAcikTut();
        m_alan->addItems(AlanAdlari());
    } catch (const db::Error& hata) {
        veritabaniHatasi(QStringLiteral("Alanlar okunamadı"), hata);
    }
    m_alan->setCurrentIndex(0);
    m_izgara->setMaxRows(1);
    // Set last, after the boxes and the grid have their first content, so the window opens with
    // nothing to save.
    m_kaydet->setEnabled(false);
}

void ogrenci_toplu_altbolum_isleme::AlanSecildi()
{
    m_kaydet->setEnabled(true);
    ui::BusyCursor kum;
    // Cleared before the read: after a failure the box offers no sub-fields that belong to the
    // field chosen earlier.
    m_altBolum->clear();
    try {
        VeritabaniAcikTut();
        m_altBolum->addItems(AltDalAdlari(m_alan->currentText()));
    } catch (const db::Error& hata) {
        veritabaniHatasi(QStringLiteral("Alt bölümler okunamadı"), hata);
    }
    // Loading all students can leave the grid without rows when there are none; a blank one is put
    // back to type a number into.
    if (m_izgara->maxRows() == 0)
        m_izgara->setMaxRows(1);
}

void ogrenci_toplu_altbolum_isleme::TumOgrencileriGetir()
{
    ui::BusyCursor kum;
    QList<AltBolumOgrencisi> liste;
    try {
        VeritabaniAcikTut();
        liste = TumOgrenciler();
    } catch (const db::Error& hata) {
        veritabaniHatasi(QStringLiteral("Öğrenciler okunamadı"), hata);
    }
    // Reached after a failed read as well; the list is then empty, so the rows that stood in the
    // grid are removed.
    m_izgara->setMaxRows(0);
    m_izgara->setMaxRows(static_cast<int>(liste.size()));
    for (int s = 0; s < liste.size(); ++s) {
        const AltBolumOgrencisi& o = liste.at(s);
        // The first cell shows the number as stored, the same text as the hidden fifth cell,
        // whereas SatiriDoldur shows the numara member of the student it found.
        const QStringList hucreler{o.kayitli.numara, o.adi,         o.soyadi,        o.sinif,
                                   o.kayitli.numara, o.kayitli.adi, o.kayitli.soyadi};
        for (int k = 0; k < hucreler.size(); ++k)
            m_izgara->setText(s + 1, k + 1, hucreler.at(k));
    }
}

// Starts at the first name, so the number just typed stays in its cell for the search that
// follows.
void ogrenci_toplu_altbolum_isleme::satiriBosalt(int satir)
{
    for (int k = Adi; k <= KayitliSoyadi; ++k)
        m_izgara->setText(satir, k, QString());
}

// Searches by the text in the number cell and fills the whole row on success. A blank number ends
// quietly, while a failed read or an unknown number shows a message; in these cases the row is not
// touched.
bool ogrenci_toplu_altbolum_isleme::SatiriDoldur(int satir)
{
    const QString numara = m_izgara->text(satir, Numara);
    if (numara.trimmed().isEmpty())
        return false;
    std::optional<AltBolumOgrencisi> o;
    try {
        VeritabaniAcikTut();
        o = NumaraIleOgrenciBul(numara);
    } catch (const db::Error& hata) {
        veritabaniHatasi(QStringLiteral("Öğrenci aranamadı"), hata);
        return false;
    }
    if (!o) {
        ui::messageBox(QStringLiteral("Girdiğiniz Numarada kayıt yok!..."));
        return false;
    }
    // The number cell is written too, so the typed text gives way to the found student's number;
    // the last three cells take the key as stored.
    const QStringList hucreler{o->numara,         o->adi,         o->soyadi,        o->sinif,
                               o->kayitli.numara, o->kayitli.adi, o->kayitli.soyadi};
    for (int k = 0; k < hucreler.size(); ++k)
        m_izgara->setText(satir, k + 1, hucreler.at(k));
    return true;
}

void ogrenci_toplu_altbolum_isleme::enterBasildi(int satir)
{
    // Rows count from 1, so a smaller number means that no row of the list is meant.
    if (satir < 1)
        return;
    // An empty hidden number means that no student has been put in this row yet; a row already
    // filled is not searched again on Enter.
    if (m_izgara->text(satir, KayitliNo).isEmpty())
        SatiriDoldur(satir);
    // The row is added before the cursor moves, since the step below needs a next row. Enter on
    // row 1 of 1 makes two rows and then goes to row 2.
    if (satir == m_izgara->maxRows())
        m_izgara->setMaxRows(satir + 1);
    // Without a first name the search has failed or the number is blank, and the cursor stays so
    // that the number can be corrected.
    if (!m_izgara->text(satir, Adi).trimmed().isEmpty())
        m_izgara->goToCell(satir + 1, Numara);
}

void ogrenci_toplu_altbolum_isleme::SatirEkle()
{
    const int satir = m_izgara->activeRow();
    // With no rows or no active row nothing is inserted, and the Save button keeps its state.
    if (m_izgara->maxRows() < 1 || satir < 1)
        return;
    m_izgara->insertRows(satir);
    m_kaydet->setEnabled(true);
}

void ogrenci_toplu_altbolum_isleme::SatirSil()
{
    const int satir = m_izgara->activeRow();
    // The same guard as in SatirEkle: without an active row there is nothing to delete and nothing
    // new to save.
    if (m_izgara->maxRows() < 1 || satir < 1)
        return;
    m_izgara->deleteRows(satir);
    m_kaydet->setEnabled(true);
}

void ogrenci_toplu_altbolum_isleme::Kaydet()
{
    // Without the right to write, no row is collected and the Save button stays as it was.
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    QList<AltBolumSatiri> satirlar;
    // Blank rows and numbers without a student are passed on too; they are not filtered out here.
    for (int s = 1; s <= m_izgara->maxRows(); ++s)
        satirlar.append({m_izgara->text(s, Numara),
                         {m_izgara->text(s, KayitliNo), m_izgara->text(s, KayitliAdi),
                          m_izgara->text(s, KayitliSoyadi)},
                         m_izgara->text(s, Adi),
                         m_izgara->text(s, Soyadi)});
    TopluBilgiKayitSonucu sonuc;
    {
        // The inner block ends the busy cursor before a warning can open, so the clerk does not
        // answer a message under a wait cursor.
        ui::BusyCursor kum;
        VeritabaniAcikTut();
        sonuc = AltBolumleriKaydet(satirlar, m_alan->currentText(), m_altBolum->currentText());
    }
    m_kaydet->setEnabled(false);
    TopluKayitSorunlariniBildir(sonuc);
}

void ogrenci_toplu_altbolum_isleme::reject()
{
    // Yes saves and then closes, No closes without saving, and any other answer returns before the
    // base class is called, which keeps the window open with its rows.
    if (m_kaydet->isEnabled()) {
        switch (KayitSorusu()) {
        case ui::Answer::Yes:
            Kaydet();
            break;
        case ui::Answer::No:
            break;
        default:
            return;
        }
    }
    // The counterpart of VeritabaniAc in the constructor. It stands after the question, because a
    // window that stays open still needs its database.
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
