// The bulk number, first-name and surname change window.
#include "students/bulk/Ogr_Numara_AdSoyad_Degistir.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "students/records/OgrenciKaydi.h"
#include "students/records/OgrenciListeleri.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

// Builds the window and runs the change of student numbers and names from listing to save. Goster
// turns the class, range and sort choices into a request and fills the grid with the old values in
// columns 1 to 3 and the new ones in 4 to 6. Kaydet reads the rows back through satirlar(), hands
// them to TopluBilgiDegistir and lists again, so the grid shows what was stored. The column order
// is therefore shared by the constructor, Goster and satirlar(), and must be changed in all three
// together. The database is opened at the end of construction and closed in reject().
Ogr_Numara_AdSoyad_Degistir::Ogr_Numara_AdSoyad_Degistir(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Ogr_Numara_AdSoyad_Degistir"));
    setWindowTitle(QStringLiteral("Öğrenci Numarası, Adı,Soyadı Değiştirme Formu"));
    // Stays in force until the constructor returns, which includes the first listing.
    ui::BusyCursor kum;

    auto* anahtar = new QGroupBox(QStringLiteral("Öğrenci Sıralama Anahtarı"), this);
    anahtar->setObjectName(QStringLiteral("Frame1"));
    m_sinif = new QComboBox(anahtar);
    m_sinif->setObjectName(QStringLiteral("CMB_SINIF"));
    m_sinif->setMinimumContentsLength(10);
    m_baslangic = KutuOlustur(anahtar, QStringLiteral("W_Baslangic"), 50);
    m_bitis = KutuOlustur(anahtar, QStringLiteral("W_Bitis"), 50);
    m_numara = new QRadioButton(QStringLiteral("Numarası"), anahtar);
    m_numara->setObjectName(QStringLiteral("Sirala_Numara"));
    m_ad = new QRadioButton(QStringLiteral("Adı"), anahtar);
    m_ad->setObjectName(QStringLiteral("Sirala_Ad"));
    // Not kept as a member: Goster takes the surname order when neither of the other two buttons
    // is checked.
    auto* soyad = new QRadioButton(QStringLiteral("Soyadı"), anahtar);
    soyad->setObjectName(QStringLiteral("Sirala_Soyad"));
    m_numara->setChecked(true);
    QPushButton* goster =
        DugmeOlustur(anahtar, QStringLiteral("&Göster"), QStringLiteral("goster"));
    QPushButton* kaydet =
        DugmeOlustur(anahtar, QStringLiteral("K&ayıt "), QStringLiteral("kaydet"));
    QPushButton* cikis =
        DugmeOlustur(anahtar, QStringLiteral("Çı&kış (Esc)"), QStringLiteral("cikis"));
    const auto etiket = [anahtar](const QString& metin, QWidget* kontrol) {
        auto* l = new QLabel(metin, anahtar);
        l->setBuddy(kontrol);
        return l;
    };
    auto* a = new QGridLayout(anahtar);
    a->addWidget(etiket(QStringLiteral("Sınıf"), m_sinif), 0, 0);
    a->addWidget(m_sinif, 0, 1);
    a->addWidget(etiket(QStringLiteral(" Başlangıç"), m_baslangic), 1, 0);
    a->addWidget(m_baslangic, 1, 1);
    a->addWidget(etiket(QStringLiteral(" Bitiş"), m_bitis), 2, 0);
    a->addWidget(m_bitis, 2, 1);
    a->addWidget(m_numara, 3, 0, 1, 2);
    a->addWidget(m_ad, 4, 0, 1, 2);
    a->addWidget(soyad, 5, 0, 1, 2);
    a->addWidget(goster, 6, 0, 1, 2);
    a->addWidget(kaydet, 7, 0, 1, 2);
    a->addWidget(cikis, 8, 0, 1, 2);
    a->setRowStretch(9, 1);

    m_izgara = SutunluListeIzgarasi(this, QStringLiteral("vaSpread1"),
                                    {QStringLiteral("No'su"), QStringLiteral("Adı"),
                                     QStringLiteral("Soyadı"), QStringLiteral("No'su"),
                                     QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                                     QStringLiteral("Sınıf")},
                                    {10, 16, 16, 10, 16, 16, 8});
    // The three new-value columns become text cells, the ones the user types over.
    for (int k = 4; k <= 6; ++k)
        m_izgara->setColumnType(k, grid::CellType::Text);
    // Both number columns sort by value, so 9 comes before 10; as text, "10" would come first.
    m_izgara->setColumnSortsAsNumber(1, true);
    m_izgara->setColumnSortsAsNumber(4, true);
    // A left click on a heading sorts ascending, a right click descending.
    connect(m_izgara, &grid::SpreadGrid::headerClicked, this,
            [this](int kolon) { sirala(kolon, true); });
    connect(m_izgara, &grid::SpreadGrid::headerRightClicked, this,
            [this](int kolon) { sirala(kolon, false); });

    auto* basliklar = new QHBoxLayout;
    basliklar->addWidget(new QLabel(QStringLiteral(" Eski Öğrenci Bilgileri"), this), 1);
    basliklar->addWidget(new QLabel(QStringLiteral(" Yeni Öğrenci Bilgileri"), this), 1);
    auto* sag = new QVBoxLayout;
    sag->addLayout(basliklar);
    sag->addWidget(m_izgara, 1);
    auto* duzen = new QHBoxLayout(this);
    duzen->addWidget(anahtar);
    duzen->addLayout(sag, 1);
    resize(1080, 620);

    connect(goster, &QPushButton::clicked, this, &Ogr_Numara_AdSoyad_Degistir::Goster);
    connect(kaydet, &QPushButton::clicked, this, &Ogr_Numara_AdSoyad_Degistir::Kaydet);
    connect(cikis, &QPushButton::clicked, this, &Ogr_Numara_AdSoyad_Degistir::reject);

    FormuOrtala(this);
    // The database must be open before the class list and the first listing read it. The class box
    // is filled first because Goster takes its current text.
    VeritabaniAc();
    SinifSuzgeciniYukle();
    Goster();
}

void Ogr_Numara_AdSoyad_Degistir::SinifSuzgeciniYukle()
{
    m_sinif->clear();
    // The blank first entry stands for no class chosen and is selected again at the end. It is
    // added before the database is read, so the box still holds it when the read fails.
    m_sinif->addItem(QString());
    try {
        VeritabaniAcikTut();
        m_sinif->addItems(SinifKodlari());
    } catch (const db::Error& hata) {
        GenelHataMesaji(hata.primaryCode(), hata.message(), QStringLiteral("Sınıf Yükle"), true);
    }
    m_sinif->setCurrentIndex(0);
}

void Ogr_Numara_AdSoyad_Degistir::Goster()
{
    ui::BusyCursor kum;
    NumaraListesiIstegi istek;
    // The radio buttons share one parent and exclude each other, so testing two of them is enough
    // to tell the three orders apart.
    istek.sira = m_numara->isChecked() ? NumaraListeSirasi::Numara
                 : m_ad->isChecked()   ? NumaraListeSirasi::Ad
                                       : NumaraListeSirasi::Soyad;
    istek.baslangic = m_baslangic->text();
    istek.bitis = m_bitis->text();
    istek.sinif = m_sinif->currentText();
    // Declared outside the try block: after a database error it is still empty, and the code below
    // clears the grid instead of leaving the former rows under the new filters.
    QList<NumaraSatiri> liste;
    try {
        VeritabaniAcikTut();
        liste = NumaraDegisimListesi(istek);
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Öğrenciler listelenemedi:\n") + hata.message(),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
    // Dropping to zero rows first discards the cells of the former listing, including values typed
    // but not saved.
    m_izgara->setMaxRows(0);
    m_izgara->setMaxRows(static_cast<int>(liste.size()));
    for (int s = 0; s < liste.size(); ++s) {
        const NumaraSatiri& n = liste.at(s);
        const QStringList hucreler{n.eskiNo,  n.eskiAdi,    n.eskiSoyadi, n.yeniNo,
                                   n.yeniAdi, n.yeniSoyadi, n.sinif};
        // The list counts from 0 and the grid from 1, so hucreler[3], the new number, goes to
        // column 4.
        for (int k = 0; k < hucreler.size(); ++k)
            m_izgara->setText(s + 1, k + 1, hucreler.at(k));
    }
}

// Returns all grid rows, changed or not, in their present order. The old values in columns 1 to 3
// travel with the new ones, so a row still carries its former number and names after the user has
// typed over the others or sorted the grid.
QList<NumaraSatiri> Ogr_Numara_AdSoyad_Degistir::satirlar() const
{
    QList<NumaraSatiri> liste;
    for (int s = 1; s <= m_izgara->maxRows(); ++s)
        liste.append({m_izgara->text(s, 1), m_izgara->text(s, 2), m_izgara->text(s, 3),
                      m_izgara->text(s, 4), m_izgara->text(s, 5), m_izgara->text(s, 6),
                      m_izgara->text(s, 7)});
    return liste;
}

void Ogr_Numara_AdSoyad_Degistir::Kaydet()
{
    // The write right is checked before anything is read from the grid or written.
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    TopluDegisimSonucu sonuc;
    {
        // The inner block ends the busy cursor before the message box below can open.
        ui::BusyCursor kum;
        VeritabaniAcikTut();
        sonuc = TopluBilgiDegistir(satirlar());
    }
    // Lists again before reporting, so behind the message the grid already shows the stored
    // values, also for the students named as not changed.
    Goster();
    if (!sonuc.kaydedilemeyenler.isEmpty())
        ui::messageBox(
            QStringLiteral(
                "Şu öğrencilerin bilgileri değiştirilemedi; kayıtları olduğu gibi kaldı:\n\n") +
                sonuc.kaydedilemeyenler.join(u'\n'),
            ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

void Ogr_Numara_AdSoyad_Degistir::sirala(int kolon, bool artan)
{
    // Only the three old-value columns and the new number can be sorted; a click on another
    // heading does nothing.
    if (kolon >= 1 && kolon <= 4)
        m_izgara->sortByColumn(kolon, artan);
}

void Ogr_Numara_AdSoyad_Degistir::reject()
{
    // The exit button, Esc and the window's close button all reach reject(), so the database is
    // closed on each of these ways out.
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
