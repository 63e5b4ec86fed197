// The Form 14 layouts.
#include "students/statistics/Form14Raporu.h"

#include "core/documents/IzgaraBelgesi.h"
#include "core/lib/FileHelpers.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/report/Report.h"

namespace nuvri {

namespace {

// The blank-zero rule: the number when greater than 0, else an empty text.
QString BosSifir(int sayi)
{
    // Negative numbers print empty as well, not only 0.
    return sayi > 0 ? QString::number(sayi) : QString();
}

} // namespace

QString Form14Duzeni::raporAdi() const
{
    return genis ? QStringLiteral("ar_isletme_ogrenci_seviye_istatistigi2")
                 : QStringLiteral("ar_isletme_ogrenci_seviye_istatistigi");
}

QString Form14Duzeni::erkekAlani(int n) const
{
    return QStringLiteral("fld%1").arg(n);
}

// The wide layout numbers its girls' cells from 1, so column 4 is "ff1" and column 45 is "ff42";
// the other one uses the column number itself, "Field4" to "Field33".
QString Form14Duzeni::kizAlani(int n) const
{
    return genis ? QStringLiteral("ff%1").arg(n - 3) : QStringLiteral("Field%1").arg(n);
}

QString Form14Duzeni::genelToplamAlani(int n) const
{
    return QStringLiteral("fldT%1").arg(n);
}

// In the narrow layout the boys' totals run from Field117 (column 4) to Field146 (column 33). They
// must not meet the girls' cells (Field4 to Field33) or the girls' totals (Field149 to Field178).
QString Form14Duzeni::erkekToplamAlani(int n) const
{
    return genis ? QStringLiteral("fldET%1").arg(n) : QStringLiteral("Field%1").arg(n + 113);
}

QString Form14Duzeni::kizToplamAlani(int n) const
{
    return genis ? QStringLiteral("fldKT%1").arg(n) : QStringLiteral("Field%1").arg(n + 145);
}

Form14Isleyicisi::Form14Isleyicisi(Form14Duzeni duzen, Form14Pivotu pivot, Form14Sayilari sayilar)
    : m_duzen(duzen), m_pivot(std::move(pivot)), m_sayilar(sayilar)
{
}

// Clears the totals of an earlier run and sizes the sums, so it has to run before the first
// fetchData.
void Form14Isleyicisi::reportStart(report::Report& rapor)
{
    const int bloklar = m_duzen.blokSayisi();
    // value() gives an empty text past the last key, so blocks without a pair get an empty
    // heading.
    for (int k = 1; k <= bloklar; ++k)
        BelgeAlaniYaz(rapor, QStringLiteral("LBL%1").arg(k), m_pivot.anahtarlar.value(k - 1));
    // The last level of the TOPLAM block: column 33 with 9 blocks, 45 with 13.
    const int son = Form14Duzeni::sutun(bloklar + 1, 2);
    // fetchData writes a column's totals only when a row has a cell there, so a column without any
    // keeps this empty text.
    for (int n = 4; n <= son; ++n) {
        BelgeAlaniYaz(rapor, m_duzen.genelToplamAlani(n), QString());
        BelgeAlaniYaz(rapor, m_duzen.erkekToplamAlani(n), QString());
        BelgeAlaniYaz(rapor, m_duzen.kizToplamAlani(n), QString());
    }
    BelgeAlaniYaz(rapor, QStringLiteral("LblOkul"), RaporOkulAdi());
    BelgeAlaniYaz(rapor, QStringLiteral("lblYIL"), oturum().gDersYili);
    for (int i = 0; i < 5; ++i) {
        BelgeAlaniYaz(rapor, QStringLiteral("i%1").arg(i + 1),
                      QString::number(m_sayilar.isletme[static_cast<size_t>(i)]));
        BelgeAlaniYaz(rapor, QStringLiteral("o%1").arg(i + 1),
                      QString::number(m_sayilar.ogrenci[static_cast<size_t>(i)]));
    }
    // "Ktop2" has a small t, unlike its neighbours; fetchData writes to the same spelling.
    for (const QString& ad :
         {QStringLiteral("KTop1"), QStringLiteral("Ktop2"), QStringLiteral("KTop3"),
          QStringLiteral("ETop1"), QStringLiteral("ETop2"), QStringLiteral("ETop3"),
          QStringLiteral("fldGTop")})
        BelgeAlaniYaz(rapor, ad, QString());
    // One entry more than the last column, so the printed column number is the index; 0 to 3 stay
    // unused.
    m_erkekToplam = QVector<int>(son + 1, 0);
    m_kizToplam = QVector<int>(son + 1, 0);
    std::fill(std::begin(m_kTop), std::end(m_kTop), 0);
    std::fill(std::begin(m_eTop), std::end(m_eTop), 0);
    m_sayac = 1;
}

void Form14Isleyicisi::toplamYaz(report::Report& rapor, const QString& alan, int deger)
{
    BelgeAlaniYaz(rapor, alan, BosSifir(deger));
}

// Fills the fields for one pivot row and returns false, or returns true once the rows are used up.
// An empty pivot ends at the first call.
bool Form14Isleyicisi::fetchData(report::Report& rapor)
{
    if (m_sayac > m_pivot.satirlar.size())
        return true;
    const Form14Pivotu::Satir& satir = m_pivot.satirlar.at(m_sayac - 1);
    BelgeAlaniYaz(rapor, QStringLiteral("fldIsletme"), satir.isletme);
    BelgeAlaniYaz(rapor, QStringLiteral("fldAdres"), satir.adres);

    const int bloklar = m_duzen.blokSayisi();
    int erkekSatir[3] = {0, 0, 0};
    int kizSatir[3] = {0, 0, 0};
    // Every printed column of the blocks, selected or not, so no earlier record's cell stays.
    for (int k = 1; k <= bloklar; ++k) {
        for (int j = 0; j < 3; ++j) {
            const int n = Form14Duzeni::sutun(k, j);
            // Columns start at 4 but cells at 0: block 2 with level 1 (L3) is column 8 and cell 4.
            // Cells beyond the layout's blocks would be neither printed nor summed, so the layout
            // must hold every key of the pivot.
            const int hucre = 3 * (k - 1) + j;
            const std::optional<CinsiyetSayisi> sayi =
                hucre < satir.hucreler.size() ? satir.hucreler.at(hucre) : std::nullopt;
            if (!sayi) {
                BelgeAlaniYaz(rapor, m_duzen.erkekAlani(n), QString());
                BelgeAlaniYaz(rapor, m_duzen.kizAlani(n), QString());
                continue;
            }
            BelgeAlaniYaz(rapor, m_duzen.erkekAlani(n), BosSifir(sayi->erkek));
            BelgeAlaniYaz(rapor, m_duzen.kizAlani(n), BosSifir(sayi->kiz));
            m_erkekToplam[n] += sayi->erkek;
            m_kizToplam[n] += sayi->kiz;
            // Rewritten with every record, so after the last one the fields hold the full totals.
            toplamYaz(rapor, m_duzen.genelToplamAlani(n), m_erkekToplam[n] + m_kizToplam[n]);
            toplamYaz(rapor, m_duzen.erkekToplamAlani(n), m_erkekToplam[n]);
            toplamYaz(rapor, m_duzen.kizToplamAlani(n), m_kizToplam[n]);
            erkekSatir[j] += std::max(0, sayi->erkek);
            kizSatir[j] += std::max(0, sayi->kiz);
        }
    }
    int genel = 0;
    for (int j = 0; j < 3; ++j) {
        // The TOPLAM block takes the three columns after the last block, 31 to 33 or 43 to 45. Its
        // cells add up the row per level: L2 cells of 3:1 and 2:0 give 5 boys and 1 girl.
        const int n = Form14Duzeni::sutun(bloklar + 1, j);
        BelgeAlaniYaz(rapor, m_duzen.erkekAlani(n), BosSifir(erkekSatir[j]));
        BelgeAlaniYaz(rapor, m_duzen.kizAlani(n), BosSifir(kizSatir[j]));
        m_kTop[j] += kizSatir[j];
        m_eTop[j] += erkekSatir[j];
        // The replace turns only "KTop2" into "Ktop2", the spelling reportStart clears; the other
        // two names pass unchanged.
        toplamYaz(rapor,
                  QStringLiteral("KTop%1").arg(j + 1).replace(QStringLiteral("KTop2"),
                                                              QStringLiteral("Ktop2")),
                  m_kTop[j]);
        toplamYaz(rapor, QStringLiteral("ETop%1").arg(j + 1), m_eTop[j]);
        toplamYaz(rapor, m_duzen.genelToplamAlani(n), m_kTop[j] + m_eTop[j]);
        toplamYaz(rapor, m_duzen.erkekToplamAlani(n), m_eTop[j]);
        toplamYaz(rapor, m_duzen.kizToplamAlani(n), m_kTop[j]);
        // Summed afresh from the running level totals, so it already holds all records so far and
        // must not be carried over to the next one.
        genel += m_kTop[j] + m_eTop[j];
    }
    toplamYaz(rapor, QStringLiteral("fldGTop"), genel);
    ++m_sayac;
    return false;
}

} // namespace nuvri
