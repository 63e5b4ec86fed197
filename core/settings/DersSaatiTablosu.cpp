/*
 * Keeps one shared table of lesson periods and refills its start and end times from a text file.
 */
#include "core/settings/DersSaatiTablosu.h"

#include <QFile>
#include <QTextStream>

namespace nuvri {

DersSaatiTablosu& dersSaatiTablosu()
{
    static DersSaatiTablosu tablo;
    return tablo;
}

void GorevSaatleriniOku(const QString& dosyaYolu, DersSaatiTablosu& tablo)
{
    tablo.gDersSaatiSayisi = DersSaatiTablosu::kEnFazlaDersSaati;
    // Clearing before the open keeps times of an earlier load from surviving a failed open or a
    // shorter file.
    for (int i = 0; i <= DersSaatiTablosu::kEnFazlaDersSaati; ++i) {
        tablo.gDersBaslamaSaati[i].clear();
        tablo.gDersBitisSaati[i].clear();
    }
    QFile dosya(dosyaYolu);
    if (!dosya.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream okuyucu(&dosya);
    for (int n = 1; n <= DersSaatiTablosu::kEnFazlaDersSaati && !okuyucu.atEnd(); ++n) {
        const QString satir = okuyucu.readLine();
        // A line under five characters is taken whole for both times.
        tablo.gDersBaslamaSaati[n] = satir.left(5).trimmed();
        tablo.gDersBitisSaati[n] = satir.right(5).trimmed();
    }
}

} // namespace nuvri
