// The student rows of one carry-over, collected and then written together: the new rows
// collected are one statement that copies them inside the database from the attached source,
// the rows written over another. A row statement costs more than the row itself inside a
// transaction, so a school's students are written together, not one by one. A row whose values
// the current year may refuse is written on its own from its values instead, leaving out what
// is refused.
#pragma once

#include "imports/pastyear/AlanKopyasi.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri::gecmisyil {

// One student row: copied from the source row `kaynakSatir`, with the number and the class
// that the run gives it (when it gives them).
struct OgrenciYazimi {
    qint64 kaynakSatir = 0;
    std::optional<QString> numara;
    std::optional<QString> sinif;
};

// A student row of the current year as the run knows it: a positive row id, or a negative
// handle of a row the run adds (-1 for the first, -2 for the second, ...).
using OgrenciAnahtari = qint64;

class OgrenciYazici {
public:
    // `parti`: the run's students' batch table (PartiTablolari::ogrenci); `aynen`: the fields
    // copied as they are; `kirpilmis`: those copied trimmed (Null as the empty text). The number
    // and the class come from the writes.
    OgrenciYazici(const AlanKopyasi& ogrenciler, PartiTablosu& parti, QString kaynakSemasi,
                  QStringList aynen, QStringList kirpilmis);

    // A new row; its handle.
    OgrenciAnahtari ekle(const OgrenciYazimi& yazim);
    // The row is written over again; a class or number the write does not give stays as it
    // was given before.
    void uzerineYaz(OgrenciAnahtari satir, const OgrenciYazimi& yazim);
    // Writes every collected row, then this one at once from its source values (`degerler`,
    // in the order of the copy's fields), leaving out the values the current year refuses.
    // The row's handle (a new one when `satir` is 0).
    OgrenciAnahtari hemenYaz(OgrenciAnahtari satir, const OgrenciYazimi& yazim,
                             const QVariantList& degerler);
    // Writes every collected row.
    void yaz();

private:
    qint64 satirNo(OgrenciAnahtari satir) const;
    void yenileriYaz();
    void guncellemeleriYaz();
    const AlanKopyasi& m_ogrenciler;
    QString m_kaynakSemasi;
    QStringList m_aynen;
    QStringList m_kirpilmis;
    QList<OgrenciYazimi> m_yeniler; // by handle, the unwritten ones from m_yazilanYeni
    qsizetype m_yazilanYeni = 0;
    QList<qint64> m_yeniSatirNolari;             // the row ids of the new rows written
    QMap<qint64, OgrenciYazimi> m_guncellemeler; // by row id
    // The batch table of both: a row's source, number, class and (for an update) row id.
    PartiTablosu& m_parti;
};

} // namespace nuvri::gecmisyil
