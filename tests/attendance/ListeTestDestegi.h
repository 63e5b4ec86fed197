// Reading what the attendance lists put on the page and in their grids.
#pragma once

#include "platform/grid/SpreadGrid.h"
#include "platform/report/PageModel.h"

#include <QString>
#include <QStringList>

namespace nuvri::test {

// The texts of every item of that control on the page, in item order.
inline QStringList metinler(const report::Page& sayfa, const char* ad)
{
    QStringList m;
    for (const report::PageItem* o : sayfa.findAll(QString::fromLatin1(ad)))
        m << o->text;
    return m;
}

// The same over every page.
inline QStringList metinler(const report::Document& belge, const char* ad)
{
    QStringList m;
    for (const report::Page& sayfa : belge.pages())
        m << metinler(sayfa, ad);
    return m;
}

// A grid column's cells, trimmed, top to bottom.
inline QStringList sutun(const grid::SpreadGrid& izgara, int c)
{
    QStringList m;
    for (int r = 1; r <= izgara.maxRows(); ++r)
        m << izgara.text(r, c).trimmed();
    return m;
}

}  // namespace nuvri::test
