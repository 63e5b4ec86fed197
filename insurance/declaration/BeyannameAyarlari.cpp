/*
 * Reads and writes the small settings files of the declaration desk, each found by a fixed name in
 * the program folder. Single values go through the ini helpers, the accrual letter is a one-line
 * text file, and the document types use the grid's own format. Missing values get a default on
 * reading, while writers report failure through their result. The type grid has to be prepared
 * before a saved layout is loaded, since loading only fills cells.
 */
#include "insurance/declaration/BeyannameAyarlari.h"

#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SgkKodlari.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "platform/grid/SpreadGrid.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace nuvri {

namespace {

QString programDosyasi(const QString& ad)
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, ad);
}

const QString kBildirge = QStringLiteral("Bildirge");
const QString kKacKisi = QStringLiteral("KacKisi");
const QString kIstenCikis = QStringLiteral("İŞTENÇIKIŞ");
const QString kNedeni = QStringLiteral("Nedeni");

} // namespace

QString IlkSayfaDosyasi() { return programDosyasi(QStringLiteral("IlkSayfa.Ini")); }
QString IstenCikisDosyasi() { return programDosyasi(QStringLiteral("istencikis.ini")); }
QString TahakkukDosyasi() { return programDosyasi(QStringLiteral("EBILDIRGE.INI")); }
QString BelgeTuruDosyasi() { return programDosyasi(QStringLiteral("BTKN.SS3")); }

QString IlkSayfaKisiSayisiOku()
{
    const QString deger = INI_Oku(IlkSayfaDosyasi(), kBildirge, kKacKisi).trimmed();
    return deger.isEmpty() ? QStringLiteral("7") : deger;
}

bool IlkSayfaKisiSayisiYaz(const QString& kisiSayisi)
{
    return IniDegeriYaz(IlkSayfaDosyasi(), kBildirge, kKacKisi, kisiSayisi.trimmed());
}

bool CikisNedeniSirasiYaz(int sira)
{
    if (sira < 0 || sira >= IstenCikisNedenleri().size())
        return false;
    return IniDegeriYaz(IstenCikisDosyasi(), kIstenCikis, kNedeni, QString::number(sira));
}

QString TahakkukNedeniOku()
{
    const QString yol = TahakkukDosyasi();
    // A missing file is created first so that it exists for later readers. If that fails, the open
    // below fails too and "A" is still returned. A file that exists but has an empty first line
    // gives an empty text, not "A".
    if (!QFileInfo::exists(yol))
        TahakkukNedeniYaz(QStringLiteral("A"));
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return QStringLiteral("A");
    return QString::fromUtf8(dosya.readLine()).trimmed();
}

bool TahakkukNedeniYaz(const QString& harf)
{
    // QSaveFile writes to a temporary file and replaces the real one only in commit, so a failed
    // write leaves the earlier letter in place.
    QSaveFile dosya(TahakkukDosyasi());
    if (!dosya.open(QIODevice::WriteOnly))
        return false;
    dosya.write(harf.trimmed().toUtf8() + "\r\n");
    return dosya.commit();
}

void BelgeTuruIzgarasiniHazirla(grid::SpreadGrid& izgara)
{
    izgara.setMaxCols(4);
    izgara.setMaxRows(6);
    // Grid rows count from 1 and the type list from 0, so row 6 takes entry 5; the list must hold
    // at least six entries.
    for (int r = 1; r <= 6; ++r) {
        const BelgeTuruTanimi& t = BelgeTurleri().at(static_cast<std::size_t>(r - 1));
        izgara.setText(r, 1, QStringLiteral("1"));
        izgara.setText(r, 2, t.kod);
        izgara.setText(r, 3, t.ad);
        izgara.setText(r, 4, t.kanunNo);
    }
}

bool BelgeTuruDuzeniYukle(grid::SpreadGrid& izgara)
{
    const QString yol = BelgeTuruDosyasi();
    if (!QFileInfo::exists(yol))
        return false;
    // The file is checked on a grid of its own first: a file of another shape changes nothing.
    grid::SpreadGrid deneme;
    if (!deneme.loadFromFile(yol) || deneme.maxRows() != 6 || deneme.maxCols() != 4)
        return false;
    // Only the texts are carried over, so the target grid keeps its own size and look.
    for (int r = 1; r <= 6; ++r)
        for (int k = 1; k <= 4; ++k)
            izgara.setText(r, k, deneme.text(r, k));
    return true;
}

bool BelgeTuruDuzeniKaydet(const grid::SpreadGrid& izgara, QString* hata)
{
    return izgara.saveToFile(BelgeTuruDosyasi(), hata);
}

} // namespace nuvri
