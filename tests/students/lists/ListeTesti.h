// Helpers of the student list tests.
#pragma once

#include "core/documents/BelgeIzgaralari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PageModel.h"
#include "students/lists/ListeIzgarasi.h"

#include <QStringList>

#include <initializer_list>
#include <memory>

namespace nuvri::test::ogrenci {

inline QStringList metinler(std::initializer_list<const char*> liste)
{
    QStringList sonuc;
    for (const char* m : liste)
        sonuc << QString::fromUtf8(m);
    return sonuc;
}

// The control's text wherever it stands, on every page in order.
inline QStringList tumAlanlar(const report::Document& belge, const char* ad)
{
    QStringList s;
    for (const report::Page& sayfa : belge.pages())
        for (const report::PageItem* oge : sayfa.findAll(QString::fromLatin1(ad)))
            s << oge->text;
    return s;
}

// A list grid with one row per (number, first name, class, field); surname "Kaya", workplace
// "Alfa Yapı"; an empty list is a row typed with Enter.
inline std::unique_ptr<grid::SpreadGrid> listeIzgarasi(std::initializer_list<QStringList> satirlar)
{
    std::unique_ptr<grid::SpreadGrid> g(ListeOgrenciIzgarasi(
        nullptr, QStringLiteral("v1"), {QString(), QString()}, {8, 8}));
    for (const QStringList& s : satirlar)
        SatirEkle(*g, s.isEmpty() ? QStringList()
                                  : QStringList{s.at(0), s.at(1), QStringLiteral("Kaya"), s.at(2),
                                                QString(), s.value(3),
                                                QStringLiteral("Alfa Yapı")});
    return g;
}

} // namespace nuvri::test::ogrenci
