// The base data of a school carried from an earlier year database into the current one, in
// thirteen steps: settings (with the minimum-wage table rebuilt), classes, fields, branches,
// their pairs, the development table, districts, workplaces, teachers, the duty rows with
// the teachers' weekly hours, the working calendar and the two e-Okul staging tables.
//
// A step writes only the current year database (ogrenciDb()) and reads only the source. It
// opens no transaction of its own: the caller runs each step in one, so a failing step
// leaves its tables as they were. A step throws on any error; when the source lacks one of
// its tables it throws before it changes anything.
#pragma once

#include "imports/pastyear/AlanKopyasi.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace nuvri::gecmisyil {

// The progress of a step, from 0 to 1.
using IlerlemeBildirimi = std::function<void(double)>;

// Counts the rows a step has done out of a total and reports the fraction whenever its whole
// percentage changes (the display lets the window repaint, which costs more than a row).
class IlerlemeSayaci {
public:
    IlerlemeSayaci(const IlerlemeBildirimi& bildirim, qsizetype toplam);
    void ilerle();
    void bildir(double oran);

private:
    const IlerlemeBildirimi* m_bildirim;
    qsizetype m_toplam;
    qsizetype m_yapilan = 0;
    int m_sonYuzde = -1;
};

struct TemelAdim {
    QString baslik;  // the row of the base-data grid
    QString rutin;   // the routine name its error message shows
};
inline constexpr int kTemelAdimSayisi = 13;
// The steps in the order of the grid; the row number (1 to 13) selects the step.
const std::array<TemelAdim, kTemelAdimSayisi>& TemelAdimlar();

struct TemelAktarimOrtami {
    db::Database& kaynak;
    // The schema name under which the source is attached to the current year's connection
    // (KaynakEki): whole tables are copied through it.
    QString kaynakSemasi;
    // The run's batch tables (made before its first step).
    PartiTablolari& partiler;
    QString kaynakDersYili;
    // The ticked source class codes (the class step carries only these classes).
    QStringList isaretliSiniflar;
    IlerlemeBildirimi ilerleme;
};

// Runs the step of that row (1 to 13).
void TemelAdimiCalistir(int satir, const TemelAktarimOrtami& ortam);

// The settings step: the current settings row and heading row become the source's first rows
// (fields the source lacks keep their current values; a source without such a row leaves the
// current one), with this school's number, its name as the third heading and, when the years
// differ, empty term dates; then the wage table is rebuilt from September by the copied
// settings and the settings records are reloaded.
void SABIT_BILGI_AKTARIMI(const TemelAktarimOrtami& ortam);

}  // namespace nuvri::gecmisyil
