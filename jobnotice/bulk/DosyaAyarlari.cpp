/*
 * Keeps three output settings in a small text file, one value per line, told apart by position
 * alone. Reading and writing find the file through the same path function, and the reader calls
 * the writer once when the file is absent. The order folder, entry name, exit name therefore has
 * to stay the same in both functions.
 */
#include "jobnotice/bulk/DosyaAyarlari.h"

#include "core/lib/Cp1254.h"
#include "core/lib/TextFileWriter.h"
#include "core/startup/OturumBilgisi.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

namespace nuvri::isegiris {

QString DosyaAyarlariYolu(const QString& programYolu)
{
    return DosyaYoluHarfDuyarsiz(programYolu, QStringLiteral("ISEGIRISCIKIS.INI"));
}

DosyaAyarlari VarsayilanDosyaAyarlari(const QString& programYolu)
{
    return {programYolu, QStringLiteral("iseGiris"), QStringLiteral("istenCikis")};
}

DosyaAyarlari DosyaAyarlariniOku(const QString& programYolu)
{
    const QString yol = DosyaAyarlariYolu(programYolu);
    const DosyaAyarlari varsayilan = VarsayilanDosyaAyarlari(programYolu);
    QFile dosya(yol);
    if (!dosya.exists()) {
        // The defaults are returned whether or not this write succeeds.
        DosyaAyarlariniYaz(programYolu, varsayilan);
        return varsayilan;
    }
    if (!dosya.open(QIODevice::ReadOnly))
        return varsayilan;
    const QByteArray baytlar = dosya.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    // decode gives a lazy result, and the assignment to a QString runs it, so hasError has to be
    // asked after this line.
    QString metin = utf8.decode(baytlar);
    if (utf8.hasError())
        metin = fromCp1254(baytlar);
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList satirlar = metin.split(u'\n');
    // value(i) gives an empty string past the end of the list, so a file with only a folder line
    // still yields iseGiris and istenCikis.
    const auto satir = [&satirlar](int i, const QString& yedek) {
        const QString deger = satirlar.value(i).trimmed();
        return deger.isEmpty() ? yedek : deger;
    };
    return {satir(0, varsayilan.klasor), satir(1, varsayilan.girisAdi), satir(2, varsayilan.cikisAdi)};
}

bool DosyaAyarlariniYaz(const QString& programYolu, const DosyaAyarlari& ayarlar, QString* hata)
{
    TextFileFormat bicim;
    bicim.encoding = TextEncoding::Utf8;
    bicim.lineEnd = LineEnd::CrLf;
    bicim.xmlEscapes = {};
    TextFileWriter yazici(bicim);
    yazici.writeLine(ayarlar.klasor.trimmed());
    yazici.writeLine(ayarlar.girisAdi.trimmed());
    yazici.writeLine(ayarlar.cikisAdi.trimmed());
    return yazici.save(DosyaAyarlariYolu(programYolu), hata);
}

}  // namespace nuvri::isegiris
