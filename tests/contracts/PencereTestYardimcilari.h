// Small helpers of the contract window tests: UTF-8 texts, a column of a grid, a control of a
// window by name, and the one preview an action shows.
#pragma once

#include "platform/grid/SpreadGrid.h"
#include "platform/report/PageModel.h"
#include "tests/core/report/OnizlemeYakalama.h"

#include <QAbstractButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace nuvri::test::pencere {

inline QString s(const char* metin)
{
    return QString::fromUtf8(metin);
}

inline QStringList sutun(const grid::SpreadGrid& g, int c)
{
    QStringList metinler;
    for (int r = 1; r <= g.maxRows(); ++r)
        metinler << g.text(r, c);
    return metinler;
}

template <typename T> T* kontrol(const QWidget& w, const char* ad)
{
    T* k = w.findChild<T*>(QString::fromLatin1(ad));
    EXPECT_NE(k, nullptr) << ad;
    return k;
}

// The pages of the one preview that a click on the named button shows.
inline report::Document tiklaVeYakala(QWidget& w, const char* dugme)
{
    const QList<report::Document> onizlemeler =
        GosterilenOnizlemeler([&] { kontrol<QAbstractButton>(w, dugme)->click(); });
    EXPECT_EQ(onizlemeler.size(), 1);
    return onizlemeler.value(0);
}

} // namespace nuvri::test::pencere
