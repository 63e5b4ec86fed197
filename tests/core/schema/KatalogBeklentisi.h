// The expected database layouts of tests/fixtures/schema, and their comparison with a
// database file.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace nuvri::test {

struct BeklenenAlan {
    QString ad;
    db::FieldType tip = db::FieldType::Text;
    int boyut = 0;
    bool bos = false;
    bool gerekli = false;
    bool sayac = false;
    QVariant varsayilan;
    QString koken; // template, upgrade, login, migration
};

struct BeklenenIndeks {
    QString ad;
    QStringList alanlar;
    bool birincil = false;
    bool tekil = false;
    bool bosGec = false;
};

struct BeklenenTablo {
    QString ad;
    std::vector<BeklenenAlan> alanlar;
    std::vector<BeklenenIndeks> indeksler;
};

// Reads a layout file; a line it cannot read fails the running test with its line number.
std::vector<BeklenenTablo> katalogBeklentisiOku(const QString& dosya);

// Compares every table, field and index of `vt` with the expectation, both ways, adding one
// failure per difference.
void katalogaUyarMi(db::Database& vt, const std::vector<BeklenenTablo>& beklenen);

} // namespace nuvri::test
