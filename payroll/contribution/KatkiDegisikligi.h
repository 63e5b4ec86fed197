// One change of the payroll's stored rows over Kurum.mdb and the year databases of the school
// year's schools: all files are written through one connection (Kurum.mdb with the schools'
// files attached) in one transaction, so that the engine commits them together — every file
// changes, or none does.
//
//     KatkiDegisikligi d(okulNolari);      // the working databases are closed meanwhile
//     d.db().execute(... d.tablo(3, "OgrenciKatkiPaylari") ...);
//     d.commit();                          // without it, nothing of it stays
//     // on leaving the scope the working school's databases are open again (OkulGecisi)
#pragma once

#include "core/startup/OkulGecisi.h"
#include "platform/db/Database.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace nuvri {

class KatkiDegisikligi {
public:
    // Closes the working databases, opens Kurum.mdb and attaches the year database of each of
    // the schools (of the working school year) that has one, then begins the transaction.
    // The working connection on Kurum.mdb, when it has nothing pending, is the one opened: it
    // makes the change and is given back, its schools' files detached, when the change ends.
    // Throws db::Error; the working databases are reopened all the same.
    explicit KatkiDegisikligi(const std::vector<int>& okulNolari);
    // The same within a run that switched schools itself (KatkiPaylariniHesapla): the files
    // close and the change is made wherever `gecis` left the working school; the change brings
    // nothing back, `gecis` does when the run ends.
    KatkiDegisikligi(const std::vector<int>& okulNolari, OkulGecisi& gecis);
    ~KatkiDegisikligi();
    KatkiDegisikligi(const KatkiDegisikligi&) = delete;
    KatkiDegisikligi& operator=(const KatkiDegisikligi&) = delete;

    db::Database& db() { return *m_db; }
    // Whether that school's year database takes part.
    bool okulVar(int okulNo) const { return m_semalar.count(okulNo) != 0; }
    // "okul3.OgrenciKatkiPaylari": the table in that school's file (which must take part).
    QString tablo(int okulNo, const QString& ad) const;
    void commit();

private:
    KatkiDegisikligi(const std::vector<int>& okulNolari, OkulGecisi* gecis);

    // First in, last out: the working school comes back after the file closes. Empty when the
    // run's own switch does it.
    std::optional<OkulGecisi> m_gecis;
    std::optional<db::Database> m_db;
    bool m_calisanBaglanti = false; // m_db is the working connection, to be given back
    std::map<int, QString> m_semalar;
    bool m_islemAcik = false;
};

// Every school of the working school year that the codes can name (1 to 9) and has a year
// database.
std::vector<int> KatkiOkulNolari();

} // namespace nuvri
