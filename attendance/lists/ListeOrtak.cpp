// Shared pieces of the attendance list windows.
#include "attendance/lists/ListeOrtak.h"

#include "core/lib/GridHelpers.h"
#include "platform/grid/SpreadGrid.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

// Builds ready-made widgets for the list windows and fills their grids. Grid columns and data rows
// count from 1 with row 0 as the header, while the Qt lists passed in count from 0, hence the
// shifts by one. Each new widget gets a parent that owns it, so callers must not delete the
// returned pointers.
grid::SpreadGrid* ListeIzgarasi(QWidget* ust, const QString& ad, const QStringList& basliklar,
                                const QList<double>& genislikler)
{
    auto* izgara = new grid::SpreadGrid(ust);
    izgara->setObjectName(ad);
    izgara->setMaxCols(basliklar.size());
    izgara->setMaxRows(0);
    for (int s = 1; s <= basliklar.size(); ++s) {
        izgara->setText(0, s, basliklar.at(s - 1));
        // A column without a width in the list gets 10.
        izgara->setColWidth(s, genislikler.value(s - 1, 10));
    }
    izgara->setColumnSortsAsNumber(1, true);
    SpreadRenkleri(*izgara);
    return izgara;
}

void SatirlariEkle(grid::SpreadGrid& izgara, const QList<QStringList>& satirlar)
{
    for (const QStringList& s : satirlar) {
        const int satir = izgara.maxRows() + 1;
        // The row has to exist before its cells are written: with 3 rows present, the grid grows
        // to 4 and the text goes into row 4.
        izgara.setMaxRows(satir);
        for (int c = 0; c < s.size(); ++c)
            izgara.setText(satir, c + 1, s.at(c));
    }
}

QGroupBox* SecenekCifti(QWidget* ust, const QString& baslik, const QString& ad, const Secenek& ilk,
                        const Secenek& ikinci, QRadioButton*& ilkDugme, QRadioButton*& ikinciDugme)
{
    auto* cerceve = new QGroupBox(baslik, ust);
    if (!ad.isEmpty())
        cerceve->setObjectName(ad);
    ilkDugme = new QRadioButton(ilk.baslik, cerceve);
    ilkDugme->setObjectName(ilk.ad);
    ikinciDugme = new QRadioButton(ikinci.baslik, cerceve);
    ikinciDugme->setObjectName(ikinci.ad);
    // Buttons of one parent exclude each other, so this leaves the first one off.
    ikinciDugme->setChecked(true);
    auto* duzen = new QVBoxLayout(cerceve);
    duzen->addWidget(ilkDugme);
    duzen->addWidget(ikinciDugme);
    return cerceve;
}

QGroupBox* SiralamaCercevesi(QWidget* ust, const QStringList& basliklar, const std::function<void(int)>& secildi)
{
    auto* cerceve = new QGroupBox(QStringLiteral("Sıralama"), ust);
    cerceve->setObjectName(QStringLiteral("Frame2"));
    auto* duzen = new QVBoxLayout(cerceve);
    for (int i = 0; i < basliklar.size(); ++i) {
        auto* r = new QRadioButton(basliklar.at(i), cerceve);
        r->setObjectName(QStringLiteral("op%1").arg(i + 1));
        r->setChecked(i == 0);
        // clicked does not fire on setChecked, so the preselected first option makes no call; a
        // caller must apply that order itself. The lambda keeps its own copy of secildi.
        QObject::connect(r, &QRadioButton::clicked, cerceve, [secildi, i] { secildi(i + 1); });
        duzen->addWidget(r);
    }
    return cerceve;
}

}  // namespace nuvri
