// Another program's Jet database (.mdb: Jet 3, Jet 4, or an unencrypted .accdb), read-only.
// The file is read by a helper process of ours (nuvri-jet-okuyucu, on libmdb) under memory
// and time limits, so a damaged file cannot hang or exhaust the program. The tables a caller
// asks for are copied into a private SQLite database with the same table and column names
// and faithful values; the caller reads them there with the database layer (joins,
// recordsets, `Recordset::seek` on the indexes it names, `daoFieldExists`). The source file
// is never written, and its database password (a header field) is neither needed nor kept.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Definitions.h"
#include "platform/jet/JetTablosu.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QTemporaryDir;

namespace nuvri::jet {

// A file that cannot be read (missing, not a Jet file, cut, damaged, encrypted): the message
// is the one the user sees, "<dosya> okunamadı: dosya bozuk ya da şifreli.".
class JetHatasi : public std::runtime_error {
public:
    explicit JetHatasi(const QString& mesaj);
    const QString& mesaj() const { return m_mesaj; }

private:
    QString m_mesaj;
};

// "<dosya> okunamadı: dosya bozuk ya da şifreli."
QString okunamadiMesaji(const QString& dosya);

// An index the caller seeks on, built on the copy: name (the name `setIndex` takes) and
// columns in key order.
struct JetIndeksi {
    QString tablo;
    QString ad;
    QStringList alanlar;
    bool benzersiz = false;
};

// Limits of each helper run. A run that passes them counts as a damaged file.
struct JetSinirlari {
    qint64 bellekBayt = 768LL * 1024 * 1024; // address space of the helper
    int sureMs = 0; // wall time; 0: 30 seconds plus one per 2 MB of the file
};

class JetKaynagi {
public:
    // Checks the file and reads its catalogue: the page size and length, every table's
    // definition, usage map and data pages lying inside the file, the catalogue table's rows
    // and properties laid out inside their pages. Throws JetHatasi.
    explicit JetKaynagi(const QString& dosya, JetSinirlari sinirlar = {});
    // The same, with the named tables copied at once as `yukle` copies them (and the indexes
    // built): one run of the helper for the catalogue and the copy, where the catalogue and a
    // `yukle` after it take two. No table named: the same as the first form.
    JetKaynagi(const QString& dosya, const QStringList& tablolar,
               const std::vector<JetIndeksi>& indeksler, JetSinirlari sinirlar = {});
    // The same with every table of the file copied (its whole catalogue), in one run.
    static JetKaynagi tumTablolariyla(const QString& dosya, JetSinirlari sinirlar = {});
    ~JetKaynagi();
    JetKaynagi(JetKaynagi&&) noexcept;
    JetKaynagi& operator=(JetKaynagi&&) noexcept;
    JetKaynagi(const JetKaynagi&) = delete;
    JetKaynagi& operator=(const JetKaynagi&) = delete;

    const QString& dosya() const { return m_dosya; }
    // The user tables in catalogue order (system tables left out).
    const std::vector<JetTablosu>& tablolar() const { return m_tablolar; }
    // Names are matched without regard to letter case; nullptr when the source lacks it.
    const JetTablosu* tablo(const QString& ad) const;

    // Copies the named tables into the private database (a table the source lacks is left
    // out, so `daoFieldExists` on the copy says false for it and its columns), then builds
    // the indexes asked for whose table and columns are there. Tables copied by an earlier
    // call stay; a call may add more. Every value is copied or the call throws JetHatasi
    // (the copy of that call is then left out as a whole).
    db::Database& yukle(const QStringList& tablolar, const std::vector<JetIndeksi>& indeksler = {});
    // The private database; empty until the first `yukle`.
    db::Database& veritabani();

private:
    JetKaynagi(const QString& dosya, JetSinirlari sinirlar, bool tumTablolar);
    // The file's absolute path, once it is checked to be a file; sets the time limit if unset.
    QString kaynakYolu();
    QByteArray calistir(const QStringList& arguman) const;
    // The private database's file, its folder made at the first call.
    QString kopyaDosyasi();
    // The private database opened again, with the indexes asked for built.
    db::Database& kopyayiAc(const QString& kopya, const std::vector<JetIndeksi>& indeksler);

    QString m_dosya;
    JetSinirlari m_sinirlar;
    std::vector<JetTablosu> m_tablolar;
    std::unique_ptr<QTemporaryDir> m_klasor;
    std::optional<db::Database> m_db;
};

} // namespace nuvri::jet
