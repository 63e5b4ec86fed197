/*
 * Finds the attendance program's data step by step: a program folder must hold Devam.exe, its Data
 * folder yields the teaching periods, and a period folder yields the database from which teachers
 * are read. A missing file or folder gives an empty result, so callers test for emptiness, while
 * errors in reading the database are left to propagate. The remembered folders sit in a three-line
 * text file whose line order is shared by the reader and the writer.
 */
#include "imports/ogretmen/DevamKaynagi.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/jet/JetKaynagi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace nuvri::ogretmen {

QString DevamAyarDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("path.ini"));
}

std::optional<DevamAyari> DevamAyariOku()
{
    QFile f(DevamAyarDosyasi());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream akis(&f);
    DevamAyari ayar;
    // The lines carry no keys, so this order must match DevamAyariYaz. Reading past the end gives
    // an empty string, so a shorter file leaves the later fields empty instead of failing.
    ayar.surucu = akis.readLine().trimmed();
    ayar.klasor = akis.readLine().trimmed();
    ayar.veriKlasoru = akis.readLine().trimmed();
    return ayar;
}

void DevamAyariYaz(const DevamAyari& ayar)
{
    // The text goes to a temporary file that replaces the old one only at commit, so a failed
    // write keeps the earlier settings. Failures are silent.
    QSaveFile f(DevamAyarDosyasi());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream akis(&f);
    akis << ayar.surucu << '\n' << ayar.klasor << '\n' << ayar.veriKlasoru << '\n';
    // The stream buffers its text; without this flush the commit could store a file lacking its
    // last lines.
    akis.flush();
    f.commit();
}

bool DevamProgramKlasoru(const QString& klasor)
{
    // Trimming serves the emptiness test only; the path is used as given, so callers strip
    // surrounding blanks first.
    return !klasor.trimmed().isEmpty() &&
           QFileInfo(DosyaYoluHarfDuyarsiz(klasor, QStringLiteral("Devam.exe"))).isFile();
}

QString DevamVeriKlasoru(const QString& klasor)
{
    const QString veri = DosyaYoluHarfDuyarsiz(klasor, QStringLiteral("Data"));
    return QFileInfo(veri).isDir() ? veri : QString();
}

std::vector<DevamDonemi> DevamDonemleri(const QString& programKlasoru)
{
    std::vector<DevamDonemi> sonuc;
    if (!DevamProgramKlasoru(programKlasoru))
        return sonuc;
    const QString veri = DevamVeriKlasoru(programKlasoru);
    if (veri.isEmpty())
        return sonuc;
    const QDir dir(veri);
    for (const QString& ad : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString yol = dir.absoluteFilePath(ad);
        bool tamam = false;
        // A folder ending in Data/2023-2024 gives "2024" here, hence the year 2024, and is listed
        // as "2023-2024". One named Yedek gives "edek", which is no number, and is skipped.
        const int yil = yol.right(4).toInt(&tamam);
        if (tamam && yil > 0)
            sonuc.push_back({yol.right(9), yol});
    }
    return sonuc;
}

QString DevamVeriTabani(const QString& donemKlasoru)
{
    if (donemKlasoru.isEmpty())
        return {};
    const QString dosya = DosyaYoluHarfDuyarsiz(donemKlasoru, QStringLiteral("Devam.mdb"));
    return QFileInfo(dosya).isFile() ? dosya : QString();
}

QString DevamVeriTabaniYokMesaji()
{
    return QStringLiteral("Bu döneme ait geçerli bir veri tabanı bulunamadı.");
}

std::vector<DevamOgretmenSatiri> DevamOgretmenleri(const QString& devamMdb)
{
    jet::JetKaynagi jet(devamMdb);
    db::Database& d = jet.yukle({QStringLiteral("Ogretmen"), QStringLiteral("Sb_Brans")},
                                {{QStringLiteral("Sb_Brans"), QStringLiteral("BransKodu"),
                                  {QStringLiteral("Brans_Kodu")}, false}});
    std::vector<DevamOgretmenSatiri> sonuc;
    if (!d.tableExists(QStringLiteral("Ogretmen")))
        return sonuc;
    const bool bransVar = d.tableExists(QStringLiteral("Sb_Brans"));
    for (const QVariantList& r :
         d.rows(QStringLiteral("SELECT OgretmenTip, Ogretmen_Adi, Ogretmen_Soyadi, "
                               "Ogretmen_Bransi FROM Ogretmen ORDER BY rowid"))) {
        // The comparison is exact and case-sensitive once blanks are trimmed; other teacher types
        // never reach the list.
        if (NullTrim(r.value(0)) != QStringLiteral("Meslek Öğretmeni"))
            continue;
        const QString kod = NullTrim(r.value(3));
        // The code stands in until a name is found: code 12 with a matching row named Elektrik
        // shows Elektrik, without one it shows 12. Where a code occurs twice, the first row in
        // table order wins.
        QString brans = kod;
        if (bransVar) {
            const QVariant ad = d.scalar(
                QStringLiteral("SELECT Brans_Adi FROM Sb_Brans WHERE Brans_Kodu = ? "
                               "ORDER BY rowid LIMIT 1"),
                {kod});
            if (ad.isValid() && !ad.isNull())
                brans = NullTrim(ad);
        }
        sonuc.push_back({true, NullTrim(r.value(1)), NullTrim(r.value(2)), brans});
    }
    return sonuc;
}

} // namespace nuvri::ogretmen
