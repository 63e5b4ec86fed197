// The grids of the document windows.
#include "core/documents/BelgeIzgaralari.h"

#include "core/lib/GridHelpers.h"
#include "platform/grid/SpreadGrid.h"

#include <QPainter>
#include <QPixmap>
#include <QStackedLayout>
#include <QTableWidget>
#include <QToolButton>

namespace nuvri {

// Builds, fills, reads and sorts grids whose first column holds a tick as the text "1" or "0".
// Rows and columns count from 1, while the Qt lists that feed them count from 0. The reading
// functions build on each other: IsaretliMi tests one row, IsaretliSatirlar collects the row
// numbers, and IsaretliAnahtarlar turns those into key texts. Header clicks reach the sort through
// BaslikSiralamasiKur, BaslikIleSirala and IzgarayiSirala. IsaretResimCifti writes the same tick
// column for all rows at once.
bool IsaretliMi(const grid::SpreadGrid& izgara, int satir, IsaretOkuma okuma)
{
    const QString isaret = izgara.text(satir, 1);
    return (okuma == IsaretOkuma::Kirpilmis ? isaret.trimmed() : isaret) == QLatin1String("1");
}

QList<int> IsaretliSatirlar(const grid::SpreadGrid& izgara, IsaretOkuma okuma)
{
    QList<int> satirlar;
    for (int satir = 1; satir <= izgara.maxRows(); ++satir)
        if (IsaretliMi(izgara, satir, okuma))
            satirlar << satir;
    return satirlar;
}

// The keys come in row order and trimmed; duplicates and empty keys are kept, so the list has one
// entry per ticked row.
QStringList IsaretliAnahtarlar(const grid::SpreadGrid& izgara, int anahtarSutunu, IsaretOkuma okuma)
{
    QStringList anahtarlar;
    for (const int satir : IsaretliSatirlar(izgara, okuma))
        anahtarlar << izgara.text(satir, anahtarSutunu).trimmed();
    return anahtarlar;
}

int SatirEkle(grid::SpreadGrid& izgara, const QStringList& hucreler)
{
    const int satir = izgara.maxRows() + 1;
    // The row has to exist before its cells are written. With 3 rows the new one is row 4, and
    // hucreler.at(0) goes to its column 1.
    izgara.setMaxRows(satir);
    for (int sutun = 1; sutun <= hucreler.size(); ++sutun)
        izgara.setText(satir, sutun, hucreler.at(sutun - 1));
    return satir;
}

grid::SpreadGrid* IsaretIzgarasi(QWidget* ust, const QString& ad, const QStringList& basliklar,
                                 const QList<double>& genislikler)
{
    return SutunluListeIzgarasi(ust, ad, basliklar, genislikler, true);
}

void IsaretIzgarasiDoldur(grid::SpreadGrid& izgara, const QStringList& anahtarlar,
                          int anahtarSutunu)
{
    // Going down to no rows first drops the old ones, so columns not written below keep no text
    // from an earlier fill.
    izgara.setMaxRows(0);
    izgara.setMaxRows(static_cast<int>(anahtarlar.size()));
    for (int satir = 1; satir <= anahtarlar.size(); ++satir) {
        izgara.setText(satir, 1, QStringLiteral("0"));
        // anahtarSutunu must not be 1, or the key would overwrite the tick just written.
        izgara.setText(satir, anahtarSutunu, anahtarlar.at(satir - 1));
    }
}

grid::SpreadGrid* OgrenciIzgarasi(QWidget* ust, const QString& ad, const QStringList& ekBasliklar,
                                  const QList<double>& ekGenislikler)
{
    QStringList basliklar{QStringLiteral("SEÇ"),        QStringLiteral("ÖĞRENCİ NO"),
                          QStringLiteral("ADI"),        QStringLiteral("SOYADI"),
                          QStringLiteral("SINIFI"),     QString(),
                          QStringLiteral("ALANI/DALI"), QStringLiteral("İŞYERİ ADI")};
    QList<double> genislikler{4, 10, 14, 14, 7, 2, 26, 30};
    // The fixed columns take 1 to 8, so the caller's extra ones start at 9. Both extra lists need
    // the same length to keep headings and widths in step.
    basliklar << ekBasliklar;
    genislikler << ekGenislikler;
    grid::SpreadGrid* g = SutunluListeIzgarasi(ust, ad, basliklar, genislikler, true);
    g->setColHidden(6, true);
    // Compared as numbers, 9 comes before 10; as text it would come after.
    g->setColumnSortsAsNumber(ogrenci_sutunu::Numara, true);
    return g;
}

void IzgarayiSirala(grid::SpreadGrid& izgara, const QList<int>& sutunlar)
{
    QList<grid::SortKey> anahtarlar;
    for (const int sutun : sutunlar)
        anahtarlar << grid::SortKey{sutun, true};
    izgara.table()->clearSelection();
    izgara.sortRows(anahtarlar);
}

// `sinir` is the first column that does not sort: with 9, columns 1 to 8 sort and 9 returns false
// with the grid untouched. Rows equal in the chosen column are ordered by the tick column.
bool BaslikIleSirala(grid::SpreadGrid& izgara, int sutun, int sinir)
{
    if (sutun < 1 || sutun >= sinir)
        return false;
    IzgarayiSirala(izgara, {sutun, ogrenci_sutunu::Isaret});
    return true;
}

void BaslikSiralamasiKur(grid::SpreadGrid& izgara, int sinir)
{
    QObject::connect(&izgara, &grid::SpreadGrid::headerClicked, &izgara,
                     [g = &izgara, sinir](int sutun) { BaslikIleSirala(*g, sutun, sinir); });
}

// Starts at the chosen column and wraps round: secilen 4, ilk 2, son 6 gives 4, 5, 6, 2, 3.
// `secilen` must lie between ilk and son for each column to come exactly once.
QList<int> DonerSiraSutunlari(int secilen, int ilk, int son)
{
    QList<int> sutunlar;
    for (int s = secilen; s <= son; ++s)
        sutunlar << s;
    for (int s = ilk; s < secilen; ++s)
        sutunlar << s;
    return sutunlar;
}

// Call once per grid: every call adds another connection, and two of them would add two rows per
// key press.
void EnterIleSatirEklensin(grid::SpreadGrid& izgara)
{
    QObject::connect(&izgara, &grid::SpreadGrid::enterPressed, &izgara,
                     [g = &izgara] { g->setMaxRows(g->maxRows() + 1); });
}

namespace {

// A small check box, ticked or empty, for the pictures of the pair.
QPixmap isaretResmi(bool isaretli)
{
    QPixmap resim(22, 22);
    // A new pixmap has undefined content, so it is cleared before the box is drawn.
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 3, 16, 16));
    if (isaretli) {
        p.setPen(QPen(QColor(0, 110, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(6, 11), QPointF(9.5, 15), QPointF(16, 7)}));
    }
    return resim;
}

QToolButton* resimDugmesi(QWidget* ust, const QString& ad, bool isaretli, const QString& ipucu)
{
    auto* d = new QToolButton(ust);
    d->setObjectName(ad);
    d->setIcon(isaretResmi(isaretli));
    d->setIconSize(QSize(22, 22));
    d->setAutoRaise(true);
    d->setToolTip(ipucu);
    return d;
}

} // namespace

IsaretResimCifti::IsaretResimCifti(grid::SpreadGrid& izgara, const QString& secAdi,
                                   const QString& kaldirAdi, QWidget* ust)
    : QWidget(ust), m_izgara(&izgara)
{
    m_sec = resimDugmesi(this, secAdi, true, QStringLiteral("Tümünü işaretle"));
    m_kaldir = resimDugmesi(this, kaldirAdi, false, QStringLiteral("İşaretlerin tümünü kaldır"));
    m_yigin = new QStackedLayout(this);
    m_yigin->setContentsMargins(0, 0, 0, 0);
    m_yigin->addWidget(m_sec);
    m_yigin->addWidget(m_kaldir);
    m_yigin->setCurrentWidget(m_sec);
    // Each button brings the other one forward, so the visible picture shows what the next click
    // will do.
    connect(m_sec, &QToolButton::clicked, this, [this] { yaz(QStringLiteral("1"), m_kaldir); });
    connect(m_kaldir, &QToolButton::clicked, this, [this] { yaz(QStringLiteral("0"), m_sec); });
}

bool IsaretResimCifti::secOnde() const
{
    return m_yigin->currentWidget() == m_sec;
}

// Changes only the picture, not the grid. A first mark of exactly "1" offers clearing; anything
// else, an empty text included, offers ticking.
void IsaretResimCifti::eslestir(const QString& ilkIsaret)
{
    m_yigin->setCurrentWidget(ilkIsaret == QLatin1String("1") ? m_kaldir : m_sec);
}

// `onde` must be one of the two buttons in the stack. With no rows nothing is written, yet the
// picture still changes.
void IsaretResimCifti::yaz(const QString& isaret, QToolButton* onde)
{
    if (m_izgara)
        for (int satir = 1; satir <= m_izgara->maxRows(); ++satir)
            m_izgara->setText(satir, 1, isaret);
    m_yigin->setCurrentWidget(onde);
}

} // namespace nuvri
