/*
 * Builds shared window parts: a list grid, made by the common grid helper, and a pair of stacked
 * buttons that write one mark into every row of a grid column. The buttons act on the grid
 * directly and keep no record of the marks, so the button in front tells only which one was
 * pressed last.
 */
#include "insurance/statustools/PencereParcalari.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "platform/grid/SpreadGrid.h"

#include <QPushButton>
#include <QStackedWidget>

namespace nuvri::sgkaraclari {

grid::SpreadGrid* izgara(QWidget* ust, const QString& ad, const QStringList& basliklar,
                         const QList<double>& genislik, bool isaretSutunu)
{
    return SutunluListeIzgarasi(ust, ad, basliklar, genislik, isaretSutunu);
}

QStackedWidget* isaretCifti(QWidget* ust, const QString& secAdi, const QString& kaldirAdi, grid::SpreadGrid* g,
                            int kolon)
{
    auto* yigin = new QStackedWidget(ust);
    QPushButton* sec = DugmeOlustur(yigin, QStringLiteral("Tümünü Seç"), secAdi);
    QPushButton* kaldir = DugmeOlustur(yigin, QStringLiteral("Seçimi Kaldır"), kaldirAdi);
    yigin->addWidget(sec);
    yigin->addWidget(kaldir);
    // Rows count from 1, and maxRows() is read at each click, so rows loaded later are marked too.
    // The grid is held as a bare pointer and must still exist when a button is clicked.
    const auto isaretle = [g, kolon](const QString& isaret) {
        for (int s = 1; s <= g->maxRows(); ++s)
            g->setText(s, kolon, isaret);
    };
    QObject::connect(sec, &QPushButton::clicked, yigin, [=] {
        isaretle(QStringLiteral("1"));
        yigin->setCurrentWidget(kaldir);
    });
    QObject::connect(kaldir, &QPushButton::clicked, yigin, [=] {
        isaretle(QStringLiteral("0"));
        yigin->setCurrentWidget(sec);
    });
    yigin->setFixedHeight(sec->sizeHint().height());
    return yigin;
}

} // namespace nuvri::sgkaraclari
