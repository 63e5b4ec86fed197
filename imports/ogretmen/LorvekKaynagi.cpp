/*
 * Reads teachers and lessons of the timetable product through one interface with two sources, a
 * local database file and the remote service. For the file source, the folder functions narrow the
 * path from school to year to the institution file, whose list of works supplies the code that
 * names the work's own file. Path lookups answer an empty string when something is missing, and
 * the settings functions remember which edition and folder were used last.
 */
#include "imports/ogretmen/LorvekKaynagi.h"

#include "core/lib/TextHelpers.h"
#include "core/remote/UzakSorgu.h"
#include "core/startup/OturumBilgisi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

namespace nuvri::ogretmen {

namespace {

QStringList klasorleri(const QString& klasor)
{
    return QDir(klasor).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString metin(const QVariant& v)
{
    return NullTrim(v);
}

// Accepts numbers that arrive as text with a fraction: "3" converts directly, while "3.0" fails as
// an integer and goes through the double to 3. Null and text that is no number both give 0.
int tamsayi(const QVariant& v)
{
    if (v.isNull())
        return 0;
    bool tamam = false;
    const int n = v.toInt(&tamam);
    return tamam ? n : int(v.toDouble());
}

} // namespace

QString LorvekAyarDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Lorvek_AKTARIM.TXT"));
}

LorvekAyari LorvekAyariOku()
{
    const QString kok = oturum().gProgramYolu;
    const QString dosya = LorvekAyarDosyasi();
    // The first use creates the file with the defaults. Should that write fail, the open below
    // fails too and the same defaults are returned.
    if (!QFileInfo::exists(dosya))
        LorvekAyariYaz({LorvekSurumu::Web, kok});
    LorvekAyari ayar{LorvekSurumu::Web, kok};
    QFile f(dosya);
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream akis(&f);
        const QString ilk = akis.readLine().trimmed();
        bool tamam = false;
        const double surum = ilk.toDouble(&tamam);
        // Read as a number: anything that is not a non-zero number is the web edition.
        ayar.surum = tamam && surum != 0 ? LorvekSurumu::Windows : LorvekSurumu::Web;
        // A file with only its first line keeps the data root as the folder set above.
        if (!akis.atEnd())
            ayar.klasor = akis.readLine().trimmed();
    }
    // Covers an empty line as well as a folder that has been removed since. The replacement is
    // only returned; the file keeps its old text until LorvekAyariYaz runs.
    if (ayar.klasor.isEmpty() || !QFileInfo(ayar.klasor).isDir())
        ayar.klasor = kok;
    return ayar;
}

void LorvekAyariYaz(const LorvekAyari& ayar)
{
    // Replaces the old file only on commit, so an interrupted write leaves the previous settings
    // readable. The flush has to come before the commit, or buffered text would be missing.
    QSaveFile f(LorvekAyarDosyasi());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream akis(&f);
    akis << (ayar.surum == LorvekSurumu::Web ? "0" : "1") << '\n' << ayar.klasor << '\n';
    akis.flush();
    f.commit();
}

QStringList LorvekOkullari(const QString& klasor)
{
    if (klasor.trimmed().isEmpty())
        return {};
    QList<int> okullar;
    // With folders 1, 3, 10 and Yedek only 1 and 3 are taken: the name must be a single digit, and
    // 0 is excluded.
    for (const QString& ad : klasorleri(klasor))
        if (ad.size() == 1 && ad.at(0) >= u'1' && ad.at(0) <= u'9')
            okullar << ad.toInt();
    std::sort(okullar.begin(), okullar.end());
    QStringList sonuc;
    for (int o : okullar)
        sonuc << QString::number(o);
    // Gives the caller one school to offer even when no numbered folder exists; the later file
    // lookup then decides whether anything is there.
    if (sonuc.isEmpty())
        sonuc << QStringLiteral("1");
    return sonuc;
}

QStringList LorvekDersYillari(const QString& klasor, const QString& okul)
{
    if (klasor.trimmed().isEmpty())
        return {};
    QStringList yillar;
    const QString okulKlasoru = DosyaYoluHarfDuyarsiz(klasor, okul);
    // Only the length and the hyphen are checked, as in 2023-2024; the other eight characters may
    // be anything.
    for (const QString& ad : klasorleri(okulKlasoru))
        if (ad.size() == 9 && ad.at(4) == u'-')
            yillar << ad;
    // The empty entry stands for a school without year folders. LorvekKurumDosyasi skips the year
    // level for it and looks for KURUM.MDB directly in the school folder.
    if (yillar.isEmpty())
        yillar << QString();
    return yillar;
}

QString LorvekKurumDosyasi(const QString& klasor, const QString& okul, const QString& yil)
{
    if (klasor.trimmed().isEmpty())
        return {};
    QString yol = DosyaYoluHarfDuyarsiz(klasor, okul);
    if (!yil.isEmpty())
        yol = DosyaYoluHarfDuyarsiz(yol, yil);
    yol = DosyaYoluHarfDuyarsiz(yol, QStringLiteral("KURUM.MDB"));
    return QFileInfo(yol).isFile() ? yol : QString();
}

std::vector<LorvekCalismasi> LorvekCalismalari(const QString& kurumDosyasi)
{
    jet::JetKaynagi jet(kurumDosyasi);
    db::Database& d = jet.yukle({QStringLiteral("Calismalar")});
    std::vector<LorvekCalismasi> sonuc;
    if (!d.tableExists(QStringLiteral("Calismalar")))
        return sonuc;
    // Ordering by rowid keeps the works in the order in which the table was loaded.
    for (const QVariantList& r :
         d.rows(QStringLiteral("SELECT Calisma_Kod, Calisma_Adi FROM Calismalar ORDER BY rowid")))
        sonuc.push_back({metin(r.value(0)), metin(r.value(1))});
    return sonuc;
}

QString LorvekCalismaDosyasi(const QString& klasor, const QString& okul, const QString& yil,
                             const QString& calismaKodu)
{
    // The work's file lies beside KURUM.MDB, so its folder is taken from the path already found,
    // with the letter case it has on disk and with or without a year level.
    const QString kurum = LorvekKurumDosyasi(klasor, okul, yil);
    if (kurum.isEmpty())
        return {};
    bool tamam = false;
    // Going through a number drops blanks and leading zeros, so " 007 " becomes 7. The 0 in the
    // file name is a fixed character and not padding: code 7 gives Tivren07.MDB and code 12 gives
    // Tivren012.MDB. A code that is not a whole number gives no file.
    const qint64 kod = calismaKodu.trimmed().toLongLong(&tamam);
    if (!tamam)
        return {};
    const QString dosya = DosyaYoluHarfDuyarsiz(
        QFileInfo(kurum).absolutePath(), QStringLiteral("Tivren0%1.MDB").arg(kod));
    return QFileInfo(dosya).isFile() ? dosya : QString();
}

// Both tables are loaded once here, and the two reading methods then query that loaded copy, so
// repeated calls of dersler do not load the file again.
LorvekDosyaKaynagi::LorvekDosyaKaynagi(const QString& dosya) : m_jet(dosya)
{
    m_jet.yukle({QStringLiteral("Ogretmenler"), QStringLiteral("TBLHAFTALIKPROGRAM")},
                {{QStringLiteral("TBLHAFTALIKPROGRAM"), QStringLiteral("OgretmenKodu"),
                  {QStringLiteral("TXTOGRETMENKODU")}, false}});
}

std::optional<std::vector<LorvekOgretmeni>> LorvekDosyaKaynagi::ogretmenler()
{
    db::Database& d = m_jet.veritabani();
    std::vector<LorvekOgretmeni> sonuc;
    // A missing table counts as no teachers. This source never returns nullopt; its failures are
    // exceptions.
    if (!d.tableExists(QStringLiteral("Ogretmenler")))
        return sonuc;
    // Naming a missing column would make the query fail, so NULL takes its place. The result keeps
    // four columns and the e-mail position stays valid.
    const bool epostaVar = d.fieldExists(QStringLiteral("Ogretmenler"), QStringLiteral("Email"));
    const QString sorgu =
        QStringLiteral("SELECT Ogr_Adi, Ogr_Soyadi, Ogr_Kod, %1 FROM Ogretmenler "
                       "ORDER BY Ogr_Adi, Ogr_Soyadi")
            .arg(epostaVar ? QStringLiteral("Email") : QStringLiteral("NULL"));
    for (const QVariantList& r : d.rows(sorgu))
        sonuc.push_back({metin(r.value(0)), metin(r.value(1)), metin(r.value(2)),
                         metin(r.value(3))});
    return sonuc;
}

std::optional<std::vector<LorvekDersi>> LorvekDosyaKaynagi::dersler(const QString& ogretmenKodu)
{
    db::Database& d = m_jet.veritabani();
    std::vector<LorvekDersi> sonuc;
    if (!d.tableExists(QStringLiteral("TBLHAFTALIKPROGRAM")))
        return sonuc;
    // The teacher code is a bound parameter and needs no quoting here. The query sets no order, so
    // callers must not rely on the sequence of lessons.
    for (const QVariantList& r :
         d.rows(QStringLiteral("SELECT LNGSUTUN, LNGSATIR FROM TBLHAFTALIKPROGRAM "
                               "WHERE TXTOGRETMENKODU = ? AND BYTDERSTIPI = 6"),
                {ogretmenKodu}))
        sonuc.push_back({tamsayi(r.value(0)), tamsayi(r.value(1))});
    return sonuc;
}

std::optional<std::vector<LorvekOgretmeni>> LorvekWebKaynagi::ogretmenler()
{
    // Sorted like the file source, so both editions list teachers by first name and then surname;
    // the fields are read by name because all columns are requested.
    auto kume = uzak::WSR_OpenRecordset(
        QStringLiteral("SELECT * FROM Ogretmenler ORDER BY Ogr_Adi, Ogr_Soyadi"), false, true);
    if (!kume)
        return std::nullopt;
    std::vector<LorvekOgretmeni> sonuc;
    for (kume->MoveFirst(); !kume->EOF_(); kume->MoveNext())
        sonuc.push_back({metin(kume->deger(QStringLiteral("Ogr_Adi"))),
                         metin(kume->deger(QStringLiteral("Ogr_Soyadi"))),
                         metin(kume->deger(QStringLiteral("Ogr_Kod"))),
                         metin(kume->deger(QStringLiteral("Email")))});
    return sonuc;
}

// Applies the same lesson-type filter as the file source, but each call sends a query of its own
// to the remote service, so a loop over teachers costs one request per teacher.
std::optional<std::vector<LorvekDersi>> LorvekWebKaynagi::dersler(const QString& ogretmenKodu)
{
    // The code goes into the remote SQL as a text literal with its apostrophes doubled.
    auto kume = uzak::WSR_OpenRecordset(
        QStringLiteral("SELECT LNGSUTUN, LNGSATIR FROM TBLHAFTALIKPROGRAM WHERE TXTOGRETMENKODU=%1 "
                       "AND BYTDERSTIPI=6")
            .arg(uzak::WSR_SqlMetni(ogretmenKodu)),
        false, true);
    // nullopt separates a failed request from a teacher without lessons, who gets an empty list;
    // callers must test for it before using the result.
    if (!kume)
        return std::nullopt;
    std::vector<LorvekDersi> sonuc;
    for (kume->MoveFirst(); !kume->EOF_(); kume->MoveNext())
        sonuc.push_back({tamsayi(kume->deger(QStringLiteral("LNGSUTUN"))),
                         tamsayi(kume->deger(QStringLiteral("LNGSATIR")))});
    return sonuc;
}

} // namespace nuvri::ogretmen
