// The unfinished chosen-year window.
#include "imports/pastyear/secilenyildan_ogrenci_aktarim.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Fills the grid with the rows of the query, column 1 ticked, the values from column 2 on.
void doldur(grid::SpreadGrid& g, const QString& sorgu)
{
    // The grid is emptied before the query runs, so a query that fails leaves an empty grid
    // instead of the rows of an earlier load.
    g.setMaxRows(0);
    std::vector<QVariantList> satirlar;
    try {
        satirlar = ogrenciDb().rows(sorgu);
    } catch (const std::exception&) {
        // The database error ends here; the caller gets no sign of it except a grid without rows.
        return;
    }
    g.setMaxRows(static_cast<int>(satirlar.size()));
    int satir = 0;
    for (const QVariantList& s : satirlar) {
        ++satir;
        g.setText(satir, 1, QStringLiteral("1"));
        // Query column i goes to grid column i + 2, because grid columns count from 1 and column 1
        // holds the tick. For the students Ogr_Numarasi (i = 0) lands in column 2 and Ogr_Soyadi
        // (i = 2) in column 4, so a query must select its fields in the order of the grid's
        // headings.
        for (int i = 0; i < s.size(); ++i)
            g.setText(satir, i + 2, NullTrim(s.at(i)));
    }
}

}  // namespace

// Builds the widgets, lays them out, connects the buttons and fills the two choice boxes last.
// None of the loaders is called here, so opening the window runs no query of theirs.
secilenyildan_ogrenci_aktarim::secilenyildan_ogrenci_aktarim(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("secilenyildan_ogrenci_aktarim"));
    setWindowTitle(QCoreApplication::applicationName());

    auto* cerceve = new QGroupBox(QStringLiteral("&Seçilen Yıldan Bilgi Aktarımı"), this);
    m_yil = new QComboBox(cerceve);
    m_yil->setObjectName(QStringLiteral("Combo1"));
    m_yil->setEditable(true);
    m_kurum = new QComboBox(cerceve);
    m_kurum->setObjectName(QStringLiteral("Combo2"));
    m_kurum->setEditable(true);
    m_yil->setMinimumWidth(150);
    m_kurum->setMinimumWidth(150);
    QPushButton* goster = DugmeOlustur(cerceve, QStringLiteral("&Göster"), QStringLiteral("Command4"));

    // Headings and widths are parallel lists, four of each here, and the first pair belongs to the
    // tick column that doldur fills with "1".
    m_ogrenci = SutunluListeIzgarasi(
        cerceve, QStringLiteral("ogrenci"),
        {QStringLiteral("Seç"), QStringLiteral("Numara"), QStringLiteral("Adı"), QStringLiteral("Soyadı")}, {4, 12, 16, 16},
        true);
    m_isletme = SutunluListeIzgarasi(cerceve, QStringLiteral("isletme"),
                                 {QStringLiteral("Seç"), QStringLiteral("İşletme Adı")}, {4, 36}, true);
    m_ogretmen = SutunluListeIzgarasi(cerceve, QStringLiteral("ogretmen"),
                                  {QStringLiteral("Seç"), QStringLiteral("Adı"), QStringLiteral("Soyadı")}, {4, 16, 16},
                                  true);
    m_ogrenciDugmesi = DugmeOlustur(cerceve, QStringLiteral("&Öğrenci Tümü İşaretli"), QStringLiteral("Command5"));
    m_isletmeDugmesi = DugmeOlustur(cerceve, QStringLiteral("&İşletme Tümü İşaretli"), QStringLiteral("Command2"));
    m_ogretmenDugmesi = DugmeOlustur(cerceve, QStringLiteral("&Krd. Öğretmen Tümü İşaretli"),
                                     QStringLiteral("Command3"));
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("Ç&ıkış"), QStringLiteral("Command1_0"));

    // The inner layouts are made without a parent; addLayout hands them to the enclosing layout,
    // which then owns them.
    auto* secim = new QHBoxLayout;
    secim->addWidget(m_yil);
    secim->addWidget(m_kurum);
    secim->addWidget(goster);
    secim->addStretch();
    auto* izgaralar = new QGridLayout;
    izgaralar->addWidget(m_ogrenci, 0, 0);
    izgaralar->addWidget(m_isletme, 0, 1);
    izgaralar->addWidget(m_ogretmen, 0, 2);
    izgaralar->addWidget(m_ogrenciDugmesi, 1, 0);
    izgaralar->addWidget(m_isletmeDugmesi, 1, 1);
    izgaralar->addWidget(m_ogretmenDugmesi, 1, 2);
    // Only the grid row stretches, so extra height goes to the lists and not to the buttons below
    // them.
    izgaralar->setRowStretch(0, 1);
    auto* icerik = new QVBoxLayout(cerceve);
    icerik->addLayout(secim);
    icerik->addLayout(izgaralar, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(cerceve, 1);
    duzen->addLayout(alt);
    resize(1100, 600);

    connect(goster, &QPushButton::clicked, this, &secilenyildan_ogrenci_aktarim::Command4_Click);
    connect(m_ogrenciDugmesi, &QPushButton::clicked, this,
            [this] { TumunuIsaretleDegistir(*m_ogrenci, *m_ogrenciDugmesi); });
    connect(m_isletmeDugmesi, &QPushButton::clicked, this,
            [this] { TumunuIsaretleDegistir(*m_isletme, *m_isletmeDugmesi); });
    connect(m_ogretmenDugmesi, &QPushButton::clicked, this,
            [this] { TumunuIsaretleDegistir(*m_ogretmen, *m_ogretmenDugmesi); });
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    for (int yil = 1990; yil <= 2010; ++yil)
        m_yil->addItem(QStringLiteral("%1-%2").arg(yil).arg(yil + 1));
    for (int no = 1; no <= 10; ++no)
        m_kurum->addItem(QString::number(no));
    // Qt selects the first item when an empty box is filled, so the selection is cleared here. The
    // prompt must be set after that, since changing the index also rewrites the edit text.
    m_yil->setCurrentIndex(-1);
    m_yil->setEditText(QStringLiteral("ders yili"));
    m_kurum->setCurrentIndex(-1);
    m_kurum->setEditText(QStringLiteral("kurum seçimi"));
}

// Takes the text of the edit fields, not a list index, so a typed entry is kept just like a picked
// one.
void secilenyildan_ogrenci_aktarim::Command4_Click()
{
    m_secilenYil = m_yil->currentText();
    m_secilenKurum = m_kurum->currentText();
}

void secilenyildan_ogrenci_aktarim::OGRENCI_YUKLE()
{
    doldur(*m_ogrenci, QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi FROM OgrenciBilgisi ORDER BY Ogr_Adi"));
}

void secilenyildan_ogrenci_aktarim::ISLETME_YUKLE()
{
    doldur(*m_isletme, QStringLiteral("SELECT K_Adi FROM isletme_Bilgisi ORDER BY K_Adi"));
}

void secilenyildan_ogrenci_aktarim::ogretmen_yukle()
{
    doldur(*m_ogretmen, QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi FROM KoordinatorBilgisi "
                                       "ORDER BY KO_Ogretmen_Adi"));
}

// The keys are appended in order of weight, column `kolon` first; `kolon` must be 1 or more for
// the wrap to stay within 1 to 8.
void secilenyildan_ogrenci_aktarim::spread_sort(int kolon)
{
    QList<grid::SortKey> anahtarlar;
    for (int i = 0; i < 7; ++i) {
        // With kolon = 3 the seven turns give 3, 4, 5, 6, 7, 8, 1, leaving out column 2, the one
        // just before the start. On a grid of four columns the keys 3, 4 and 1 remain.
        const int k = (kolon - 1 + i) % 8 + 1;
        // Columns past the grid's last are empty in every row and cannot change the order.
        if (k <= m_ogrenci->maxCols())
            anahtarlar.append({k, true});
    }
    m_ogrenci->sortRows(anahtarlar);
}

}  // namespace nuvri
