// Stored page margins of the report layouts.
#include "core/report/KenarBosluklari.h"

#include "core/lib/IniFiles.h"
#include "core/report/RaporOnizleme.h"
#include "core/startup/OturumBilgisi.h"

#include <algorithm>
#include <limits>

namespace nuvri {

namespace {

// Keeps the page margins of each report in an INI file, one section per report name, and moves
// them between the file, one shared setting and the preview. Values are whole millimetres in the
// file and the setting, and twips in the report. AR_KenarBosluklariUygula comes first: it loads
// the setting for a report, or fills it from the report's own margins. KenarBosluklariniGoster and
// KenarBosluklariniGeriAl then work on that setting, so it must still belong to the report they
// are given.
const QString& anahtarSol()
{
    static const QString a = QStringLiteral("Left");
    return a;
}
const QString& anahtarUst()
{
    static const QString a = QStringLiteral("Top");
    return a;
}
const QString& anahtarSag()
{
    static const QString a = QStringLiteral("Right");
    return a;
}
const QString& anahtarAlt()
{
    static const QString a = QStringLiteral("Bottom");
    return a;
}

}  // namespace

void KenarBoslukAyari::setBosluklar(const MilimetreBosluklar& mm)
{
    gSolBosluk = mm.sol;
    gUstBosluk = mm.ust;
    gSagBosluk = mm.sag;
    gAltBosluk = mm.alt;
}

KenarBoslukAyari& kenarBoslukAyari()
{
    // One instance for the whole run, holding the margins of the report that was loaded last.
    static KenarBoslukAyari ayar;
    return ayar;
}

QString KenarBoslukDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("PrMargins.ini"));
}

bool AR_KenarBosluguYaz(const QString& bolum, const QString& anahtar, const QString& deger)
{
    return INI_Yaz(KenarBoslukDosyasi(), bolum, anahtar, deger);
}

bool KenarBosluklariniYaz(const QString& bolum, const MilimetreBosluklar& mm)
{
    // Every key is attempted, so that one refused write does not keep the others back.
    bool tamam = AR_KenarBosluguYaz(bolum, anahtarSol(), QString::number(mm.sol));
    // The write stands to the left of &&, so it runs even when `tamam` is already false; the other
    // way round, the first failure would skip the rest.
    tamam = AR_KenarBosluguYaz(bolum, anahtarUst(), QString::number(mm.ust)) && tamam;
    tamam = AR_KenarBosluguYaz(bolum, anahtarSag(), QString::number(mm.sag)) && tamam;
    tamam = AR_KenarBosluguYaz(bolum, anahtarAlt(), QString::number(mm.alt)) && tamam;
    return tamam;
}

MilimetreBosluklar KenarBosluklariniOku(const QString& bolum)
{
    const QString dosya = KenarBoslukDosyasi();
    MilimetreBosluklar mm;
    // A margin cannot lie outside the paper; a hand-edited negative value counts as none.
    auto oku = [&](const QString& anahtar) { return std::max<qint32>(0, MilimetreDegeri(INI_Oku(dosya, bolum, anahtar))); };
    mm.sol = oku(anahtarSol());
    mm.ust = oku(anahtarUst());
    mm.sag = oku(anahtarSag());
    mm.alt = oku(anahtarAlt());
    return mm;
}

std::optional<report::Margins> AR_KayitliKenarBosluklari(const QString& bolum)
{
    // Left and top alone decide whether margins count as stored: 0, 0, 15, 15 gives nullopt.
    // AR_KenarBosluklariUygula uses the same test.
    const MilimetreBosluklar mm = KenarBosluklariniOku(bolum);
    if (mm.sol == 0 && mm.ust == 0)
        return std::nullopt;
    return TwipBosluklar(mm);
}

qint32 MilimetreDegeri(const QString& metin)
{
    // Reads an optional sign and the digits after it, and stops at the first other character:
    // "12,5" gives 12, "-3 mm" gives -3, and empty text or "abc" gives 0.
    const QString t = metin.trimmed();
    qsizetype i = 0;
    const bool eksi = i < t.size() && t.at(i) == QLatin1Char('-');
    if (eksi || (i < t.size() && t.at(i) == QLatin1Char('+')))
        ++i;
    qint64 deger = 0;
    // isDigit also accepts the digits of other scripts, for which subtracting '0' would give a
    // wrong value, hence the ASCII limit.
    for (; i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128; ++i) {
        deger = deger * 10 + (t.at(i).unicode() - '0');
        // Far beyond any paper; kept within 32 bits.
        if (deger > std::numeric_limits<qint32>::max())
            return eksi ? std::numeric_limits<qint32>::min() : std::numeric_limits<qint32>::max();
    }
    return static_cast<qint32>(eksi ? -deger : deger);
}

report::Margins TwipBosluklar(const MilimetreBosluklar& mm)
{
    return report::Margins{report::MilimetreTwip(mm.sol), report::MilimetreTwip(mm.ust),
                           report::MilimetreTwip(mm.sag), report::MilimetreTwip(mm.alt)};
}

MilimetreBosluklar MilimetreBosluklari(const report::Margins& twips)
{
    return MilimetreBosluklar{report::TwipMilimetre(twips.left), report::TwipMilimetre(twips.top),
                              report::TwipMilimetre(twips.right), report::TwipMilimetre(twips.bottom)};
}

bool KenarBosluklariSigar(const MilimetreBosluklar& mm, const report::PaperSpec& kagit)
{
    if (mm.sol < 0 || mm.ust < 0 || mm.sag < 0 || mm.alt < 0)
        return false;
    const QSizeF sayfa = report::pageSizeTwips(kagit);
    const report::Margins t = TwipBosluklar(mm);
    // A page needs some room between its margins, or nothing could ever be placed on it.
    constexpr double enAzAlan = 567;  // 1 cm
    // Added as doubles, so large margins cannot overflow the sum. A4 is about 11906 twips wide, so
    // left and right together may take about 11339, or 200 mm.
    return double(t.left) + t.right + enAzAlan <= sayfa.width() && double(t.top) + t.bottom + enAzAlan <= sayfa.height();
}

void AR_KenarBosluklariUygula(RaporOnizleme& rapor)
{
    KenarBoslukAyari& ayar = kenarBoslukAyari();
    const MilimetreBosluklar kayitli = KenarBosluklariniOku(rapor.ad());
    // The setting is filled before the fit is tested, so it holds the stored values even when the
    // report keeps its own margins.
    ayar.setBosluklar(kayitli);
    if (kayitli.sol != 0 || kayitli.ust != 0) {
        // Values that leave no room on the paper are shown for correcting, not applied.
        if (KenarBosluklariSigar(kayitli, rapor.kagit()))
            rapor.setKenarBosluklari(TwipBosluklar(kayitli));
        return;
    }
    // Nothing usable is stored: the report's own margins become the setting and are written under
    // its name, as a starting point for later changes.
    ayar.setBosluklar(MilimetreBosluklari(rapor.kenarBosluklari()));
    KenarBosluklariniYaz(rapor.ad(), ayar.bosluklar());
}

bool KenarBosluklariniGoster(RaporOnizleme& rapor)
{
    const MilimetreBosluklar mm = kenarBoslukAyari().bosluklar();
    const bool yazildi = KenarBosluklariniYaz(rapor.ad(), mm);
    // The new margins must be set before the report runs again, or the pages would be laid out
    // with the old ones. A failed write does not stop this; it shows only in the return value.
    rapor.setKenarBosluklari(TwipBosluklar(mm));
    rapor.calistir();
    return yazildi;
}

bool KenarBosluklariniGeriAl(RaporOnizleme& rapor, const MilimetreBosluklar& baslangic)
{
    KenarBoslukAyari& ayar = kenarBoslukAyari();
    // Unchanged margins cost neither a write nor a new run. True means that the starting values
    // were put back, not that the file took them.
    if (ayar.bosluklar() == baslangic)
        return false;
    ayar.setBosluklar(baslangic);
    KenarBosluklariniGoster(rapor);
    return true;
}

}  // namespace nuvri
