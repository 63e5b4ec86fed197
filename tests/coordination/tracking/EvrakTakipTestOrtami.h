// A working context for the tests of tracked forms: the duty tests' context in school 3 with
// two teachers, their students at two workplaces, and small writers of forms and attendance rows.
#pragma once

#include "tests/coordination/GorevTestOrtami.h"

#include <QDate>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::test {

class EvrakTakipTesti : public GorevTesti {
protected:
    void SetUp() override;

    // A form printed in school `okulNo` (EvrakBarkodAl); the working school stays as it was.
    static QString evrak(const QString& tur, const QString& ad, const QString& soyad, const QString& isletme,
                         const QDate& tarih, int okulNo = 3);
    // An attendance row of a student's month with its received mark.
    static void devam(const QString& no, int yil, int ay, const QString& isaret);
    // Every attendance row: "<number>|<year>|<month>|<mark>", in the order they were written.
    static QStringList devamIsaretleri();
    // Every tracking row: "<code>|<state>|<delivery date>", by code.
    static QStringList evrakDurumlari();
    // The one tracking row of the code: "<code>|<state>|<delivery date>".
    static QString evrakDurumu(const QString& kod);
};

// The windows' context: the school year 2024-2025 from September, the working month March 2025
// (position 7), and no window registered.
class EvrakPencereTesti : public EvrakTakipTesti {
protected:
    void SetUp() override;
    void TearDown() override;

    // The texts of a grid's column, row 1 first.
    static QStringList sutun(const grid::SpreadGrid& g, int kolon);
};

// A left click on a cell, as the user gives it.
void hucreyeTikla(grid::SpreadGrid& g, int satir, int kolon);

}  // namespace nuvri::test
