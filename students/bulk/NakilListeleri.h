// The transfer lists: the students transferred into the school (NakilGelen) and out of it
// (NakilGiden), each row joined by TC number with the school's own student record, and the
// printed list of either.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

enum class NakilYonu { Gelen, Giden };

// One grid row: the ten cells, column 1 at index 0.
struct NakilSatiri {
    QStringList hucreler;
    // The TC number belongs to a student of this school (column 1 is not empty).
    bool kayitli() const { return !hucreler.value(0).isEmpty(); }
};

// Every row of the transfer table, left-joined with the students holding its TC number (a
// number two students hold gives two rows), in the database's order. Column 5 ("Açıklama") is
// left empty: nothing is computed for these students.
QList<NakilSatiri> NakilListesi(NakilYonu yon);

// The printed list of one direction, fifteen lines a page, from the grid's rows.
class NakilListesiRaporu : public report::ReportHandler {
public:
    NakilListesiRaporu(NakilYonu yon, QList<NakilSatiri> satirlar);

    // The layout of the direction: act_Nakilgelen or Act_NakilGiden.
    static QString duzenAdi(NakilYonu yon);
    static constexpr int kSayfaSatiri = 15;

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    void format(report::Report& rapor, report::Section& bolum) override;

private:
    NakilYonu m_yon;
    QList<NakilSatiri> m_satirlar;
    int m_sonraki = 0;
};

} // namespace nuvri
