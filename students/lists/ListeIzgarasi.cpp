/*
 * Builds the student grid shared by the list windows and supplies the cells that fill it, and also
 * fills the grid of classes to tick. The titles and the cells must keep the same column order,
 * because windows append their own columns after the seven shared ones and readers address them by
 * fixed number.
 */
#include "students/lists/ListeIzgarasi.h"

#include "core/documents/BelgeSorgulari.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/settings/Aramalar.h"
#include "platform/grid/SpreadGrid.h"

namespace nuvri {

grid::SpreadGrid* ListeOgrenciIzgarasi(QWidget* ust, const QString& ad,
                                       const QStringList& ekBasliklar,
                                       const QList<double>& ekGenislikler)
{
    QStringList basliklar{QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ADI"),
                          QStringLiteral("SOYADI"),     QStringLiteral("SINIFI"),
                          QString(),                    QStringLiteral("ALANI/DALI"),
                          QStringLiteral("İŞYERİ ADI")};
    QList<double> genislikler{10, 14, 14, 7, 2, 24, 26};
    basliklar << ekBasliklar;
    genislikler << ekGenislikler;
    grid::SpreadGrid* g = SutunluListeIzgarasi(ust, ad, basliklar, genislikler, false);
    // Column 5 is hidden rather than removed, so field and branch stay at 6 and workplace at 7.
    g->setColHidden(5, true);
    g->setColumnSortsAsNumber(liste_sutunu::Numara, true);
    return g;
}

void SinifSeviyeIzgarasiDoldur(grid::SpreadGrid& izgara)
{
    izgara.setMaxRows(0);
    for (const QString& kod : OgrenciSiniflari(SinifListesi::BosMetinHaric))
        SatirEkle(izgara, {QStringLiteral("0"), kod, SinifSeviyesi(kod.trimmed())});
    // Sorted once all rows are in, since the level is worked out per code while adding them.
    izgara.sortRows({grid::SortKey{3, true}, grid::SortKey{2, true}});
}

QStringList ListeOgrenciHucreleri(const db::Recordset& rs)
{
    // The standard cells without their tick.
    return StandartOgrenciHucreleri(rs).mid(1);
}

} // namespace nuvri
