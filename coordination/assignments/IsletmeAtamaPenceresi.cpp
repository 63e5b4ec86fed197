// The teacher and workplace grids that the two assignment windows share.
#include "coordination/assignments/IsletmeAtamaPenceresi.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// The three shared grids are built here, so row mode and the stretched first column hold for each
// of them. Grid columns count from 1 and Qt header sections from 0, so section 0 is column 1.
grid::SpreadGrid* liste(QWidget* ust, const QString& ad, const QStringList& basliklar)
{
    grid::SpreadGrid* g = ListeIzgarasi(ust, ad, basliklar);
    g->setRowMode(true);
    // The name column takes the room the grid has.
    g->table()->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return g;
}

QStringList isletmeBasliklari(const QString& baslik, bool sayili)
{
    QStringList b{baslik};
    if (sayili)
        b << QStringLiteral("Ö.Say");
    return b;
}

}  // namespace

IsletmeAtamaPenceresi::IsletmeAtamaPenceresi(QWidget* parent, const QString& ad, bool sayili)
    : QDialog(parent), m_sayili(sayili)
{
    setObjectName(ad);
    m_ogretmenler = liste(this, QStringLiteral("SPR_OGRETMEN"),
                          {QStringLiteral("Öğretmenler"), QStringLiteral("Öğretmen Adı"), QStringLiteral("Öğretmen Soyadı")});
    m_ogretmenler->setColWidth(1, 30);
    // Columns 2 and 3 keep the first name and surname apart, out of sight, because the database
    // calls take the two parts. The shown text could not be split back: "Ali Can Öz" may be "Ali
    // Can" and "Öz" or "Ali" and "Can Öz".
    m_ogretmenler->setColHidden(2, true);
    m_ogretmenler->setColHidden(3, true);
    m_isletmeler = liste(this, QStringLiteral("SPR_ISLETME"), isletmeBasliklari(QStringLiteral("İşletmeler"), sayili));
    m_ogretmenIsletmeleri = liste(this, QStringLiteral("SPR_OGRETMEN_ISLETME"),
                                  isletmeBasliklari(QStringLiteral("Öğretmene Atanan İşletmeler"), sayili));
    for (grid::SpreadGrid* g : {m_isletmeler, m_ogretmenIsletmeleri}) {
        g->setColWidth(1, sayili ? 38 : 44);
        if (sayili)
            g->setColWidth(2, 7);
    }
    m_cikis = DugmeOlustur(this, QStringLiteral("&Çıkış (Esc)"), QStringLiteral("CMD_CIKIS"));
}

// The grids are looked up among the children at the moment of the call, so a derived window has to
// create its own grids first or they get no type-ahead.
void IsletmeAtamaPenceresi::ortakBaglantilar()
{
    for (grid::SpreadGrid* g : findChildren<grid::SpreadGrid*>())
        connect(g, &grid::SpreadGrid::characterTyped, this,
                [g](int, int, const QString& karakter) { harfle_bul(*g, karakter); });
    connect(m_ogretmenler->table(), &QTableWidget::cellClicked, this, [this] { ogretmenTiklandi(); });
    // Handled on release, when the arrow key has already moved the current row. This goes straight
    // to the workplace lists and not through ogretmenTiklandi, so an override of the click does
    // not run for the keyboard.
    connect(m_ogretmenler, &grid::SpreadGrid::keyReleased, this, [this] { isletme_listesi_yukle(); });
    connect(m_cikis, &QPushButton::clicked, this, [this] { reject(); });
}

QVBoxLayout* IsletmeAtamaPenceresi::isletmeSutunu(QPushButton* ekle, QPushButton* cikar)
{
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(ekle);
    dugmeler->addWidget(cikar);
    auto* sutun = new QVBoxLayout;
    sutun->addWidget(m_isletmeler, 1);
    sutun->addLayout(dugmeler);
    sutun->addWidget(m_ogretmenIsletmeleri, 1);
    connect(ekle, &QPushButton::clicked, this, [this] { isletme_ekle(); });
    connect(cikar, &QPushButton::clicked, this, [this] { isletme_cikar(); });
    return sutun;
}

void IsletmeAtamaPenceresi::duzeniKur(QLayout* govde)
{
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(m_cikis);
    // Building the layout with `this` installs it on the window, and Qt accepts one layout per
    // widget, so this is called once.
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(govde, 1);
    duzen->addLayout(alt);
}

void IsletmeAtamaPenceresi::sekmeSirasi(const QList<QWidget*>& sira)
{
    const auto odak = [](QWidget* w) {
        auto* g = qobject_cast<grid::SpreadGrid*>(w);
        return g ? static_cast<QWidget*>(g->table()) : w;
    };
    // Qt takes the order in pairs: A, B, C becomes A to B, then B to C, in that sequence. A list
    // of one or none sets nothing.
    for (qsizetype i = 1; i < sira.size(); ++i)
        setTabOrder(odak(sira.at(i - 1)), odak(sira.at(i)));
}

void IsletmeAtamaPenceresi::yukle()
{
    FormuEkranaOrtala(this);
    VeritabaniAc();
    ui::BusyCursor kum;
    // The teachers come first and the first of them is made current, because isletme_listesi_yukle
    // reads the current row to know whose workplaces to ask for.
    ogretmen_listesi_yukle();
    if (m_ogretmenler->maxRows() > 0)
        m_ogretmenler->goToCell(1, 1);
    isletme_listesi_yukle();
}

void IsletmeAtamaPenceresi::ogretmenTiklandi()
{
    isletme_listesi_yukle();
}

bool IsletmeAtamaPenceresi::serbestListelensin(const AtamaIsletmesi&) const
{
    return true;
}

AtamaOgretmeni IsletmeAtamaPenceresi::SeciliOgretmen() const
{
    const int satir = AktifSatir(*m_ogretmenler);
    if (satir == 0)
        return {};
    return {m_ogretmenler->text(satir, 1).trimmed(), m_ogretmenler->text(satir, 2).trimmed(),
            m_ogretmenler->text(satir, 3).trimmed()};
}

// A hidden row counts as no selection, so a workplace filtered out of sight cannot be given or
// taken away by the buttons.
QString IsletmeAtamaPenceresi::seciliIsletme(const grid::SpreadGrid& izgara)
{
    const int satir = AktifSatir(izgara);
    return satir > 0 && !izgara.isRowHidden(satir) ? izgara.text(satir, 1).trimmed() : QString();
}

void IsletmeAtamaPenceresi::ogretmen_listesi_yukle()
{
    m_ogretmenler->setMaxRows(0);
    try {
        const std::vector<AtamaOgretmeni> liste = AtamaOgretmenleri(ogrenciDb());
        m_ogretmenler->setMaxRows(static_cast<int>(liste.size()));
        for (int r = 1; r <= static_cast<int>(liste.size()); ++r) {
            const AtamaOgretmeni& o = liste[static_cast<size_t>(r - 1)];
            m_ogretmenler->setText(r, 1, o.metin);
            m_ogretmenler->setText(r, 2, o.ad);
            m_ogretmenler->setText(r, 3, o.soyad);
        }
    } catch (const db::Error&) {
        // The list stays as far as it came.
    }
}

void IsletmeAtamaPenceresi::isletmeSatiriEkle(grid::SpreadGrid& izgara, const QString& ad, const QString& sayi)
{
    const int r = izgara.maxRows() + 1;
    izgara.setMaxRows(r);
    izgara.setText(r, 1, ad);
    if (m_sayili)
        izgara.setText(r, 2, sayi);
}

void IsletmeAtamaPenceresi::isletme_listesi_yukle()
{
    // Both grids are emptied before the teacher is looked at, so the workplaces of an earlier
    // teacher do not stay on show when there is no current teacher or the query fails.
    m_isletmeler->setMaxRows(0);
    m_ogretmenIsletmeleri->setMaxRows(0);
    const AtamaOgretmeni o = SeciliOgretmen();
    if (o.metin.isEmpty())
        return;
    try {
        for (const AtamaIsletmesi& i : AtamaIsletmeleri(ogrenciDb(), o.ad, o.soyad)) {
            if (i.ogretmeninki)
                isletmeSatiriEkle(*m_ogretmenIsletmeleri, i.ad, QString::number(i.ogrenciSayisi));
            else if (serbestListelensin(i))
                isletmeSatiriEkle(*m_isletmeler, i.ad, QString::number(i.ogrenciSayisi));
        }
    } catch (const db::Error&) {
        // The lists stay as far as they came.
    }
}

void IsletmeAtamaPenceresi::isletme_ekle()
{
    const int satir = AktifSatir(*m_isletmeler);
    const AtamaOgretmeni o = SeciliOgretmen();
    const QString isletme = seciliIsletme(*m_isletmeler);
    if (isletme.isEmpty() || o.metin.isEmpty() || !YazmaHakkiKontrol())
        return;
    // Giving a workplace adds a duty row and changes no student, so the count shown so far still
    // holds and moves with the row. It is read before deleteRows takes the row away.
    const QString sayi = m_isletmeler->text(satir, 2);
    const auto tamam = BekleyerekDegistir(QStringLiteral("İşletme öğretmene atanamadı."), [&] {
        IsletmeBaglantisiEkle(ogrenciDb(), o.ad, o.soyad, isletme);
        return true;
    });
    if (!tamam)
        return;
    // The grids change only after the database has taken the link. One row then moves without a
    // new query, and it stands at the end, out of name order, until the next load.
    m_isletmeler->deleteRows(satir);
    isletmeSatiriEkle(*m_ogretmenIsletmeleri, isletme, sayi);
    m_ogretmenIsletmeleri->goToCell(m_ogretmenIsletmeleri->maxRows(), 1);
}

void IsletmeAtamaPenceresi::isletme_cikar()
{
    const int satir = AktifSatir(*m_ogretmenIsletmeleri);
    const AtamaOgretmeni o = SeciliOgretmen();
    const QString isletme = seciliIsletme(*m_ogretmenIsletmeleri);
    if (isletme.isEmpty() || o.metin.isEmpty() || !YazmaHakkiKontrol())
        return;
    const auto sayi = BekleyerekDegistir(QStringLiteral("Öğretmenin öğrencileri okunamadı."), [&] {
        return IsletmedekiOgrenciSayisi(ogrenciDb(), o.metin, isletme);
    });
    // This tests whether the count could be read, not whether it is zero: a count of 0 passes and
    // skips the question below.
    if (!sayi)
        return;
    if (*sayi > 0) {
        const QString soru = o.metin + QStringLiteral("\r\n\r\n") + isletme + QStringLiteral(" İşletmesinde,\r\n\r\n") +
                             QStringLiteral("Takip Ettiği Öğrenciler Vardır.\r\n\r\n") +
                             QStringLiteral("Kaldırmak İstediğinize Emin misiniz?");
        if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("DİKKAT"), 2) != ui::Answer::Yes)
            return;
    }
    const auto tamam = BekleyerekDegistir(QStringLiteral("İşletme öğretmenden kaldırılamadı."), [&] {
        IsletmeBaglantisiniKaldir(ogrenciDb(), o.ad, o.soyad, isletme);
        return true;
    });
    if (!tamam)
        return;
    // The released students keep their workplace, and the column counts students by workplace, so
    // the number goes back to the free grid unchanged.
    const QString ogrenciSayisi = m_ogretmenIsletmeleri->text(satir, 2);
    m_ogretmenIsletmeleri->deleteRows(satir);
    isletmeSatiriEkle(*m_isletmeler, isletme, ogrenciSayisi);
    // The row was appended at the end, so the sort puts it in its place by name. isletmeKaldirildi
    // comes last so that an override finds both grids already updated.
    m_isletmeler->sortByColumn(1);
    isletmeKaldirildi();
}

void IsletmeAtamaPenceresi::harfle_bul(grid::SpreadGrid& izgara, const QString& karakter)
{
    if (karakter.isEmpty() || karakter.at(0).unicode() <= 32 || izgara.maxRows() == 0)
        return;
    const QString harf = TurkceBuyukHarf(karakter.left(1));
    const int satir = AktifSatir(izgara);
    if (satir > 0 && TurkceBuyukHarf(izgara.text(satir, 1).trimmed().left(1)) == harf)
        return;
    // Without an active row `satir` is 0 and the search starts from row 1. A result of 0 means
    // that no row fits, and the current row stays.
    if (const int bulunan = izgara.findRowStartingWith(harf, 1, std::max(satir, 1)))
        izgara.goToCell(bulunan, 1);
}

// Closes what yukle opened. The exit button, Esc and the title bar's close button all arrive here,
// since QDialog turns the last two into reject.
void IsletmeAtamaPenceresi::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

}  // namespace nuvri
