// Another program's data folder for the whole-year import's tests and benchmark, written with
// the test Jet writer: SABIT.MDB with its school years and schools, and a school's year
// database with every table the import reads (each with all its columns unless a test takes
// one away), rows given by column name.
#pragma once

#include "tests/support/JetYazici.h"

#include <QString>
#include <QVariantMap>

#include <map>
#include <vector>

namespace nuvri::test {

// SABIT.MDB (named in lower case, as some installations have it): DersYillari rows of
// (school year, code) and Kurumlar rows of (code, name).
void digerSabitYaz(const QString& klasor, const std::vector<std::pair<QString, QString>>& dersYillari,
                   const std::vector<std::pair<QString, QString>>& kurumlar);

class KaynakYil {
public:
    KaynakYil();

    // Adds a row; columns not named are Null.
    void ekle(const QString& tablo, const QVariantMap& satir);
    // Leaves a column or a whole table out of the file.
    void sutunuKaldir(const QString& tablo, const QString& sutun);
    void tabloyuKaldir(const QString& tablo);
    // Writes the file (creating its folder).
    void yaz(const QString& dosya) const;

private:
    struct Tablo {
        std::vector<JetSutunu> sutunlar;
        std::vector<QVariantMap> satirlar;
    };
    std::map<QString, Tablo> m_tablolar;
};

} // namespace nuvri::test
