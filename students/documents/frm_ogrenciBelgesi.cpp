// The student certificate window.
#include "students/documents/frm_ogrenciBelgesi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/lib/TextHelpers.h"
#include "platform/db/Recordset.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "students/documents/BelgeFotograflari.h"
#include "students/documents/OgrenciBelgesiRaporu.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Lets the user tick classes, list their students, narrow the list by name and preview
// certificates for the ticked ones. The constructor builds the widgets and loads the class names;
// after that the two grids carry the state from step to step. OgrencileriGetir reads the ticks of
// the class grid and writes the student grid, Ara changes just the visibility of its rows, and
// ListeAl hands that grid to the report handler. With nothing ticked, listing and printing stop at
// a warning.
void uyar(const QString& metin)
{
    ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

// Rows run from 1 to maxRows() inclusive, because row 0 holds the headings. Hidden rows are ticked
// too, so after a search the select-all box also changes students who are out of sight.
void tumunuIsaretle(grid::SpreadGrid& izgara, bool isaretli)
{
    for (int satir = 1; satir <= izgara.maxRows(); ++satir)
        izgara.setChecked(satir, 1, isaretli);
}

} // namespace

frm_ogrenciBelgesi::frm_ogrenciBelgesi(QWidget* parent)
    : BelgePenceresi(QStringLiteral("frm_ogrenciBelgesi"), parent)
{
    // kur() must run first: it creates the grid that the last line dereferences, and until then
    // m_siniflar is null.
    kur();
    ac();
    isaretIzgarasiniDoldur(*m_siniflar, [] { return OgrenciSiniflari(); });
}

void frm_ogrenciBelgesi::kur()
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Öğrenci Belgesi"));
    m_siniflar = IsaretIzgarasi(this, QStringLiteral("spr_sinif"),
                                {QString(), QStringLiteral("Sınıf")}, {3, 10});
    // OgrencileriGetir supplies its 13 cells by position, in the order of these headings. A new
    // column needs a heading, a width and a cell at the same place in the three lists.
    m_ogrenciler = IsaretIzgarasi(
        this, QStringLiteral("spr_ogrenci"),
        {QString(), QStringLiteral("Öğrencinin Adı Soyadı"), QStringLiteral("Kimlik No"),
         QStringLiteral("Baba Adı"), QStringLiteral("Ana Adı"), QStringLiteral("Doğum Yeri"),
         QStringLiteral("Doğum Tarihi"), QStringLiteral("Alanı"), QStringLiteral("Dalı"),
         QStringLiteral("Sınıf"), QStringLiteral("Öğrenci Numarası"),
         QStringLiteral("Öğrenci Belge Tarihi"), QStringLiteral("img path")},
        {3, 26, 15, 12, 12, 12, 11, 22, 22, 8, 10, 12, 30});

    m_tumSiniflar = new QCheckBox(QStringLiteral("Tüm Sınıflar"), this);
    m_tumSiniflar->setObjectName(QStringLiteral("chk_siniflar"));
    m_tumOgrenciler = new QCheckBox(QStringLiteral("Tüm Öğrenciler"), this);
    m_tumOgrenciler->setObjectName(QStringLiteral("chk_ogrenciler"));
    // clicked fires on user action and not on setChecked(), so setting the box from code leaves
    // the ticks in the grid as they are.
    connect(m_tumSiniflar, &QCheckBox::clicked, this,
            [this](bool b) { tumunuIsaretle(*m_siniflar, b); });
    connect(m_tumOgrenciler, &QCheckBox::clicked, this,
            [this](bool b) { tumunuIsaretle(*m_ogrenciler, b); });

    m_ara = new QLineEdit(this);
    m_ara->setObjectName(QStringLiteral("txt_personelara"));
    connect(m_ara, &QLineEdit::textChanged, this, &frm_ogrenciBelgesi::Ara);
    auto* araEtiketi = new QLabel(QStringLiteral("ARA    :"), this);
    araEtiketi->setBuddy(m_ara);

    QPushButton* getir = dugme(QStringLiteral("Command1"), QStringLiteral("Öğrencileri Getir"));
    QPushButton* listeAl = dugme(QStringLiteral("btn_list"), QStringLiteral("Liste Al"));
    connect(getir, &QPushButton::clicked, this, &frm_ogrenciBelgesi::OgrencileriGetir);
    connect(listeAl, &QPushButton::clicked, this, &frm_ogrenciBelgesi::ListeAl);

    auto* solSutun = new QVBoxLayout;
    solSutun->addWidget(m_tumSiniflar);
    solSutun->addWidget(m_siniflar, 1);
    solSutun->addWidget(getir);

    auto* araSirasi = new QHBoxLayout;
    araSirasi->addWidget(m_tumOgrenciler);
    araSirasi->addStretch();
    araSirasi->addWidget(araEtiketi);
    araSirasi->addWidget(m_ara, 1);
    auto* sagSutun = new QVBoxLayout;
    sagSutun->addLayout(araSirasi);
    sagSutun->addWidget(m_ogrenciler, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(listeAl);
    sagSutun->addLayout(dugmeler);

    auto* govde = new QHBoxLayout;
    govde->addLayout(solSutun, 1);
    govde->addLayout(sagSutun, 5);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(govde, 1);
    resize(1180, 680);
}

void frm_ogrenciBelgesi::OgrencileriGetir()
{
    // Column 2 holds the class name, next to the tick in column 1. An empty result ends the method
    // before the query, so the students already listed stay on screen.
    const QStringList siniflar = IsaretliAnahtarlar(*m_siniflar, 2);
    if (siniflar.isEmpty()) {
        uyar(QStringLiteral("Lütfen en az bir sınıf seçiniz."));
        return;
    }
    OgrenciSorgusu sorgu;
    sorgu.seviyeler = {{QStringLiteral("Ogr_Sinif"), siniflar}};
    sorgu.siralama = QStringLiteral("Ogr_Adi");
    // The document date is the day the student was listed.
    const QString bugun = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    ogrencileriListele(
        *m_ogrenciler, sorgu,
        [&bugun](const db::Recordset& rs) {
            const auto metin = [&rs](const char* ad) {
                return NullTrim(rs.field(QString::fromLatin1(ad)));
            };
            const QString tc = metin("Ogr_Mernis");
            // The leading "0" fills the tick column. First name and surname are joined with one
            // space, so "Ali" and "Kaya" give "Ali Kaya", and the photo cell is derived from the
            // same identity number that the row shows.
            return QStringList{QStringLiteral("0"),
                               metin("Ogr_Adi") + QLatin1Char(' ') + metin("Ogr_Soyadi"),
                               tc,
                               metin("Ogr_Nufus_Baba_Adi"),
                               metin("Ogr_Nufus_Ana_Adi"),
                               metin("Ogr_Nufus_Dogum_Yeri"),
                               metin("Ogr_Dogum_Tarihi"),
                               metin("Ogr_Bolum_Adi"),
                               metin("Ogr_Dali"),
                               metin("Ogr_Sinif"),
                               metin("Ogr_Numarasi"),
                               bugun,
                               OgrenciFotoJpg(tc)};
        },
        true);
}

void frm_ogrenciBelgesi::Ara()
{
    // Typed text and names both go through OgrenciAramaMetni, so a change there affects the two
    // sides alike. Visibility is set afresh for every row: deleting a letter can bring rows back,
    // and an empty search text shows the whole list. Ticks are not touched.
    const QString aranan = OgrenciAramaMetni(m_ara->text());
    for (int satir = 1; satir <= m_ogrenciler->maxRows(); ++satir)
        m_ogrenciler->setRowHidden(
            satir, !aranan.isEmpty() &&
                       !OgrenciAramaMetni(m_ogrenciler->text(satir, belge_sutunu::AdSoyad))
                            .contains(aranan));
}

void frm_ogrenciBelgesi::ListeAl()
{
    // The ticked rows are collected here just to refuse an empty selection; the handler receives
    // the whole grid, not this list.
    if (IsaretliSatirlar(*m_ogrenciler).isEmpty()) {
        uyar(QStringLiteral("Lütfen yazdırmak için en az bir öğrenci seçiniz."));
        return;
    }
    Ar_OgrenciBelgesi isleyici(*m_ogrenciler);
    BelgeyiOnizle(QStringLiteral("students"), Ar_OgrenciBelgesi::raporAdi(), isleyici,
                  Ar_OgrenciBelgesi::disaAktarmaAdi(), this);
}

} // namespace nuvri
