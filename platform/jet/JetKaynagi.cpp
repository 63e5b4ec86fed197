/*
 * Runs the helper program on a Jet file and opens the SQLite copy it fills. The catalogue comes
 * back on the helper's standard output, while rows travel only through the copy in a temporary
 * folder. Each constructor checks the source path first, then runs the helper; later loads close
 * the connection, have the helper add the tables still lacking, and reopen it. A helper that does
 * not start, does not complete or reports a read error ends in JetHatasi.
 */
#include "platform/jet/JetKaynagi.h"

#include "platform/jet/JetKatalogMetni.h"
#include "platform/proc/Process.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace nuvri::jet {

namespace {

const QString kYardimciAdi = QStringLiteral("nuvri-jet-okuyucu");

// What libmdb writes on standard error when it met a page it could not read or a row whose
// values lie outside it; it then goes on with fewer rows, so such a run counts as a damaged file.
bool okumaHatasiVar(const QByteArray& hata)
{
    // Matched as plain substrings, letter case included. The last one is the prefix the helper's
    // main puts before its own error text.
    static const char* const izler[] = {"beyond EOF",    "reading page",      "full page",
                                        "doesn't match", "brute force",       "Unable to",
                                        "mdb_crack_row", "nuvri-jet-okuyucu:"};
    return std::any_of(std::begin(izler), std::end(izler),
                       [&](const char* iz) { return hata.contains(iz); });
}

} // namespace

JetHatasi::JetHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), m_mesaj(mesaj)
{
}

QString okunamadiMesaji(const QString& dosya)
{
    return QStringLiteral("%1 okunamadı: dosya bozuk ya da şifreli.")
        .arg(QDir::toNativeSeparators(dosya));
}

JetKaynagi::JetKaynagi(const QString& dosya, JetSinirlari sinirlar)
    : JetKaynagi(dosya, QStringList(), {}, sinirlar)
{
}

JetKaynagi::JetKaynagi(const QString& dosya, const QStringList& tablolar,
                       const std::vector<JetIndeksi>& indeksler, JetSinirlari sinirlar)
    : m_dosya(dosya), m_sinirlar(sinirlar)
{
    // Must come before the first calistir, which uses the time limit set here.
    const QString kaynak = kaynakYolu();
    if (tablolar.isEmpty()) {
        m_tablolar = detail::katalogOku(calistir({QStringLiteral("katalog"), kaynak}));
        return;
    }
    // The helper matches the names as `yukle` does (letter case aside, the tables it has).
    const QString kopya = kopyaDosyasi();
    m_tablolar = detail::katalogOku(
        calistir(QStringList{QStringLiteral("katalogyukle"), kaynak, kopya} + tablolar));
    kopyayiAc(kopya, indeksler);
}

JetKaynagi JetKaynagi::tumTablolariyla(const QString& dosya, JetSinirlari sinirlar)
{
    return JetKaynagi(dosya, sinirlar, true);
}

// The unnamed bool only tells this constructor from the public one. The helper lists the tables
// itself, so no names are needed beforehand.
JetKaynagi::JetKaynagi(const QString& dosya, JetSinirlari sinirlar, bool)
    : m_dosya(dosya), m_sinirlar(sinirlar)
{
    const QString kaynak = kaynakYolu();
    const QString kopya = kopyaDosyasi();
    m_tablolar = detail::katalogOku(calistir({QStringLiteral("hepsiniyukle"), kaynak, kopya}));
    kopyayiAc(kopya, {});
}

QString JetKaynagi::kaynakYolu()
{
    if (!QFileInfo(m_dosya).isFile())
        throw JetHatasi(okunamadiMesaji(m_dosya));
    // Bytes / 2048 is taken as milliseconds: a file of 104857600 bytes adds 51200 to 30000, so
    // 81200 ms. The cap of 600000 also keeps the cast inside int. The result is stored, so later
    // runs use the same limit.
    if (m_sinirlar.sureMs <= 0)
        m_sinirlar.sureMs =
            30000 + int(std::min<qint64>(QFileInfo(m_dosya).size() / 2048, 600000));
    return QFileInfo(m_dosya).absoluteFilePath();
}

JetKaynagi::~JetKaynagi()
{
    if (m_db)
        m_db->close();
}

// Defaulted here, where QTemporaryDir is a complete type; the header only declares it.
JetKaynagi::JetKaynagi(JetKaynagi&&) noexcept = default;
JetKaynagi& JetKaynagi::operator=(JetKaynagi&&) noexcept = default;

const JetTablosu* JetKaynagi::tablo(const QString& ad) const
{
    for (const JetTablosu& t : m_tablolar) {
        if (t.ad.compare(ad, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

QString JetKaynagi::kopyaDosyasi()
{
    if (!m_klasor) {
        m_klasor = std::make_unique<QTemporaryDir>();
        if (!m_klasor->isValid())
            throw JetHatasi(
                QStringLiteral("Geçici klasör oluşturulamadı: %1").arg(m_klasor->errorString()));
    }
    return m_klasor->filePath(QStringLiteral("kopya.db"));
}

db::Database& JetKaynagi::yukle(const QStringList& tablolar,
                                const std::vector<JetIndeksi>& indeksler)
{
    const QString kopya = kopyaDosyasi();
    // Closed before the helper, another process, writes to the same file. This ends the database
    // behind references returned earlier; if the run throws, m_db stays empty.
    if (m_db)
        m_db->close();
    m_db.reset();

    QStringList istenen;
    for (const QString& ad : tablolar) {
        // The catalogue's spelling replaces the caller's, so "KISI" and "kisi" ask for one table
        // once.
        const JetTablosu* t = tablo(ad);
        if (t && !istenen.contains(t->ad))
            istenen << t->ad;
    }
    if (QFileInfo::exists(kopya)) {
        db::Database mevcut = db::Database::open(kopya, db::OpenMode::ReadOnly);
        istenen.erase(std::remove_if(istenen.begin(), istenen.end(),
                                     [&](const QString& ad) { return mevcut.tableExists(ad); }),
                      istenen.end());
    }
    // The helper refuses `yukle` without a table name, so with nothing left to copy it is not run.
    if (!istenen.isEmpty())
        calistir(
            QStringList{QStringLiteral("yukle"), QFileInfo(m_dosya).absoluteFilePath(), kopya} +
            istenen);
    return kopyayiAc(kopya, indeksler);
}

db::Database& JetKaynagi::kopyayiAc(const QString& kopya, const std::vector<JetIndeksi>& indeksler)
{
    // Create, because the file may not exist yet: veritabani() can come here before anything was
    // copied.
    m_db.emplace(db::Database::open(kopya, db::OpenMode::Create));
    // A private scratch file, deleted with its folder: nothing written to it waits for the disk.
    m_db->execute(QStringLiteral("PRAGMA synchronous = OFF"));
    for (const JetIndeksi& i : indeksler) {
        // An index is known by its name alone: asking again with other columns keeps the first
        // one.
        if (!m_db->tableExists(i.tablo) || m_db->indexExists(i.tablo, i.ad))
            continue;
        // all_of is true for an empty list, hence the separate isEmpty test below.
        const bool alanlarVar =
            std::all_of(i.alanlar.begin(), i.alanlar.end(),
                        [&](const QString& a) { return m_db->fieldExists(i.tablo, a); });
        if (!alanlarVar || i.alanlar.isEmpty())
            continue;
        db::IndexDef tanim;
        tanim.name = i.ad;
        tanim.fields = i.alanlar;
        tanim.unique = i.benzersiz;
        m_db->createIndex(i.tablo, tanim);
    }
    return *m_db;
}

db::Database& JetKaynagi::veritabani()
{
    // With no names, yukle starts no helper and just opens the copy, also after a load that threw.
    if (!m_db)
        return yukle({});
    return *m_db;
}

QByteArray JetKaynagi::calistir(const QStringList& arguman) const
{
    const QString yardimci =
        proc::helperProgram(kYardimciAdi, "NUVRI_JET_OKUYUCU", QStringLiteral(NUVRI_JET_OKUYUCU_YOLU));
    proc::HelperLimits sinir;
    sinir.memoryBytes = m_sinirlar.bellekBayt;
    sinir.timeMs = m_sinirlar.sureMs;
    const proc::HelperResult r = proc::runHelper(yardimci, arguman, sinir);
    if (!r.started)
        throw JetHatasi(QStringLiteral("Veritabanı okuyucusu (%1) başlatılamadı.").arg(yardimci));
    // Errors are checked even on a completed run, as its output may look whole while rows are
    // lacking.
    if (!r.completed || okumaHatasiVar(r.errors))
        throw JetHatasi(okunamadiMesaji(m_dosya));
    return r.output;
}

} // namespace nuvri::jet
