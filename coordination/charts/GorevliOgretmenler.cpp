// The list of the teachers sent to workplaces.
#include "coordination/charts/GorevliOgretmenler.h"

#include "core/settings/KurumAyarlari.h"
#include "core/settings/OgrenciAramalari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/report/Report.h"
#include "settings/teachers/OgretmenKayit.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace nuvri {

namespace {

using namespace gorevliogretmen;

// The common frame of both lists: the rows in teacher order, a total row after each teacher's
// rows. `saat` writes a row's hour cells and gives what it adds to the teacher's total;
// `toplamMetni` writes that total.
CizelgeSatirlari listeKur(const std::vector<GorevSatiri>& satirlar,
                          const std::function<int(const GorevSatiri&, QStringList&)>& saat,
                          const std::function<QString(int)>& toplamMetni)
{
    CizelgeSatirlari izgara;
    // Holds the teacher text of the previous row. A group ends when the text changes, so the rows
    // must arrive with each teacher's rows side by side; a teacher who came back later would get a
    // second group with its own total.
    QString ogretmen;
    int toplam = 0;
    // Captures by reference, so it writes the total as it stands at the call. The caller has to
    // reset `toplam` afterwards, not before.
    const auto toplamSatiri = [&] {
        QStringList t = BosSatir(kKolonSayisi);
        HucreYaz(t, kIsaret, QStringLiteral("1"));
        HucreYaz(t, kIsletme, QString::fromUtf16(kToplamSatiri));
        HucreYaz(t, kToplam, toplamMetni(toplam));
        izgara << t;
    };
    for (const GorevSatiri& g : satirlar) {
        const QString metin = OgretmenMetni(g.ad, g.soyad);
        const bool yeniOgretmen = metin != ogretmen;
        // The grid is still empty at the first row, which keeps a total row from appearing ahead
        // of the first teacher. Rows of 6 and 4 hours for one teacher and 3 for the next give 6,
        // 4, TOPLAM 10, 3, TOPLAM 3.
        if (yeniOgretmen && !izgara.isEmpty()) {
            toplamSatiri();
            toplam = 0;
        }
        QStringList s = BosSatir(kKolonSayisi);
        HucreYaz(s, kIsaret, QStringLiteral("1"));
        if (yeniOgretmen)
            HucreYaz(s, kOgretmen, metin);
        HucreYaz(s, kIsletme, g.isletme);
        HucreYaz(s, kAd, g.ad);
        HucreYaz(s, kSoyad, g.soyad);
        HucreYaz(s, kOgretmenMetni, metin);
        // The callback also fills the hour cells of `s`, so it has to run before the row is
        // appended.
        toplam += saat(g, s);
        ogretmen = metin;
        izgara << s;
    }
    // No change of teacher follows the last group, so its total is written here. Without input
    // rows the grid stays empty and has no total row.
    if (!izgara.isEmpty())
        toplamSatiri();
    return izgara;
}

}  // namespace

int HaftalikGorevSaati(const GorevSatiri& satir, const QDate& baslangic, const QDate& bitis)
{
    int saat = 0;
    for (const QDate& d : AralikGunleri(baslangic, bitis)) {
        // A date with no calendar entry is passed over just like a day off.
        const std::optional<TakvimGunu> gun = TakvimGunuOku(d);
        if (!gun || !gun->calisilir)
            continue;
        // The mask is picked by the calendar entry's weekday, so one weekly mask is counted again
        // for each matching date in the range.
        const QString& maske = satir.programSaati[static_cast<size_t>(gun->haftaGunu)];
        if (!MaskeMi(maske))
            continue;
        // Periods count from 1 and stop at the shorter of the day's lessons and the mask length,
        // which keeps the reads inside the mask. With 4 lessons and marks at periods 2, 3 and 5
        // the day adds 2.
        for (int p = 1; p <= std::min(gun->dersSayisi, kMaskeUzunlugu); ++p)
            if (DonemIsaretli(maske, p))
                ++saat;
    }
    return saat;
}

CizelgeSatirlari HaftalikGorevliOgretmenler(db::Database& db, const QDate& baslangic, const QDate& bitis)
{
    std::vector<GorevSatiri> satirlar = TumGorevSatirlari(db);
    // Rows are dropped before the grid is built, so a teacher left without rows gets neither a
    // name nor a total row, and dropped hours reach no total.
    std::erase_if(satirlar,
                  [](const GorevSatiri& g) { return !KoordIsletmeVarmi(OgretmenMetni(g.ad, g.soyad), g.isletme); });
    return listeKur(
        satirlar,
        [&](const GorevSatiri& g, QStringList& s) {
            const int saat = HaftalikGorevSaati(g, baslangic, bitis);
            HucreYaz(s, kSaat, QString::number(saat));
            return saat;
        },
        [](int toplam) { return QString::number(toplam); });
}

std::optional<int> ZiyaretSuresiDakika(const QString& sure)
{
    // Both ends are anchored, so "1:30" and "01:45 saat" do not match. The object is static so
    // that the pattern is not built again for every row.
    static const QRegularExpression bicim(QStringLiteral("^(\\d{2})[,:](\\d{2})$"));
    const QRegularExpressionMatch m = bicim.match(sure.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // "01,45" gives 1 * 60 + 45 = 105.
    return m.captured(1).toInt() * 60 + m.captured(2).toInt();
}

QString DakikaToplamMetni(int dakika)
{
    // The width of 2 is a minimum, not a limit: 105 gives "01:45 saat" and 7200 gives "120:00
    // saat".
    return QStringLiteral("%1:%2 saat")
        .arg(dakika / 60, 2, 10, QLatin1Char('0'))
        .arg(dakika % 60, 2, 10, QLatin1Char('0'));
}

CizelgeSatirlari TarihliGorevliOgretmenler(db::Database& db, int yil, int ay)
{
    const std::vector<GorevSatiri> satirlar = AyinZiyaretleriOgretmenSirasiyla(db, yil, ay);
    return listeKur(
        satirlar,
        [](const GorevSatiri& g, QStringList& s) {
            // The cell gets the stored text with a blank added, while the total is worked out from
            // the stored text itself. A duration that cannot be read is still shown but adds 0
            // minutes.
            HucreYaz(s, kSaat, g.toplamSaat + QStringLiteral(" "));
            HucreYaz(s, kGittigiSaat, g.gittigiSaat);
            return ZiyaretSuresiDakika(g.toplamSaat).value_or(0);
        },
        [](int toplam) { return DakikaToplamMetni(toplam); });
}

QString GorevliToplamMetni(const QString& saatMetni, GorevModeli model)
{
    const QString h = saatMetni.trimmed();
    if (h.isEmpty())
        return {};
    // "12", "01,45", "01:00", "03:15 saat", "120:00 saat": the hours before the separator.
    static const QRegularExpression bicim(QStringLiteral("^(\\d+)(?:[,:](\\d{2}))?"));
    // The pattern has no end anchor, so a trailing " saat" is ignored. Taking all leading digits
    // keeps "120:00 saat" at 120 hours, where the first two characters would give 12.
    const QRegularExpressionMatch m = bicim.match(h);
    const QString saat = m.hasMatch() ? m.captured(1) : h.left(2);
    if (model == GorevModeli::Haftalik)
        return saat + QStringLiteral(" Saat");
    // Reached under the dated model only. "03:15 saat" becomes "03 Saat" and, on the next line,
    // "15 Dakika".
    const QString dakika = m.hasMatch() && m.capturedLength(2) > 0 ? m.captured(2) : h.mid(3, 2);
    return saat + QStringLiteral(" Saat\n") + dakika + QStringLiteral(" Dakika");
}

Act_GorevliOgrt::Act_GorevliOgrt(CizelgeSatirlari satirlar, GorevModeli model, GorevliOgretmenBaskisi baski)
    : m_satirlar(std::move(satirlar)), m_model(model), m_baski(std::move(baski))
{
}

void Act_GorevliOgrt::reportStart(report::Report& rapor)
{
    // Goes back to the first row, so a second run of the same handler prints the whole list again.
    m_satir = 0;
    RaporAlani(rapor, QStringLiteral("LBL_BASLIK1"), RaporOkulAdi());
    RaporAlani(rapor, QStringLiteral("Label1"),
               oturum().gDersYili + QStringLiteral(" ÖĞRETİM YILI ") + m_baski.donem +
                   QStringLiteral(" DÖNEM Nuvri SAYILI YASAYA BAĞLI İŞLETMELERDE GÖREVLENDİRİLEN ÖĞRETMEN LİSTESİ"));
    RaporAlani(rapor, QStringLiteral("fldTarih"), m_baski.tarih);
    RaporAlani(rapor, QStringLiteral("Field13"), m_baski.koordinatorYardimcisi);
    RaporAlani(rapor, QStringLiteral("fldMudur"), onayBasliklari().gOnay[4][1]);
    RaporAlani(rapor, QStringLiteral("fldIbare"), onayBasliklari().gOnay[4][2]);
    RaporAlani(rapor, QStringLiteral("Field16"), kurumAyarlari().gMudurAdi);
}

bool Act_GorevliOgrt::fetchData(report::Report& rapor)
{
    // Rows without the mark are skipped here at print time. The totals were worked out when the
    // grid was built, so leaving out a row does not lower its teacher's total.
    while (m_satir < m_satirlar.size() && Hucre(m_satirlar[m_satir], kIsaret).trimmed() != u"1")
        ++m_satir;
    // True tells the caller that no row is left; false means the fields hold a new row.
    if (m_satir >= m_satirlar.size())
        return true;
    const QStringList& s = m_satirlar[m_satir++];
    const bool toplamSatiri = Hucre(s, kIsletme) == QString::fromUtf16(kToplamSatiri);
    // A total row has its figure in `kToplam` and an empty `kSaat`, so the caption in the
    // workplace cell decides which column is read.
    const QString saat = Hucre(s, toplamSatiri ? kToplam : kSaat);
    RaporAlani(rapor, QStringLiteral("TXT_OGRETMEN"), Hucre(s, kOgretmen));
    RaporAlani(rapor, QStringLiteral("TXT_ISLETME"), Hucre(s, kIsletme));
    RaporAlani(rapor, QStringLiteral("TXT_GOREVLISAAT"), saat);
    RaporAlani(rapor, QStringLiteral("TXT_TOPLAM"), GorevliToplamMetni(saat, m_model));
    return false;
}

}  // namespace nuvri
