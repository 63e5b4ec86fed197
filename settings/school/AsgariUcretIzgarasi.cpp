/*
 * Turns the table of minimum wage months into two text grids and back into AsgariUcret rows,
 * merging the edits with what other clerks stored meanwhile. The grids are filled, a snapshot is
 * taken of them as shown, and before a save the cells must pass AsgariUcretIzgaraHatasi, because
 * later steps read an unreadable amount as 0. The merge only plans its writes; a separate step
 * carries them out when no month conflicts. Snapshot, merge and full save share aySutunlari, so
 * they agree on columns and rounding. The standard loads and the month rebuild bypass the grids
 * and reload the settings after their commit.
 */
#include "settings/school/AsgariUcretIzgarasi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "settings/school/OkulAyarHatasi.h"

#include <algorithm>

namespace nuvri {

namespace {

// Rows and columns of the grids count from 1 throughout, and index 0 is left unused.
constexpr int kSatir = DonemAyTablosu::kAySayisi;

// Columns 4 to 16 of the contribution grid and the AsgariUcret columns they are saved into;
// an empty name marks a separator column. Net wage (column 4) is rounded to cents.
const std::array<const char*, kOgrenciUcretKolonSayisi + 1> kKatkiAlanlari{
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "AsgariUcret_Net",
    "KucukIsletme_OdenecekUcretOrani",
    "KucukIsletme_OdenecekUcret",
    "KucukIsletme_DevletKatkisiOrani1",
    nullptr,
    "KucukIsletme_DevletKatkisiOrani2",
    "KucukIsletme_DevletKatkisi",
    "BuyukIsletme_OdenecekUcretOrani",
    "BuyukIsletme_OdenecekUcret",
    "BuyukIsletme_DevletKatkisiOrani1",
    nullptr,
    "BuyukIsletme_DevletKatkisiOrani2",
    "BuyukIsletme_DevletKatkisi",
};

// A number as the grids show it when no format is set: Turkish decimals, no thousands.
QString sayiMetni(double deger)
{
    return DegerMetni(QVariant(deger));
}

// The leading whole number of a cell (year and month codes); 0 when there is none.
qint64 basSayi(const QString& metin)
{
    const QString t = metin.trimmed();
    qint64 deger = 0;
    // Stops at the first character that is not a digit, so "2024/9" gives 2024 and "-5" gives 0.
    // The limit allows nine digits at most, so the result also fits the 32-bit year it is cast to.
    for (qsizetype i = 0; i < t.size() && t.at(i).isDigit() && deger < 100'000'000; ++i)
        deger = deger * 10 + t.at(i).digitValue();
    return deger;
}

// An amount cell: empty is 0, otherwise a number in the Turkish form ("20.002,50", "20002,5").
std::optional<double> tutar(const QString& hucre)
{
    const QString t = hucre.trimmed();
    if (t.isEmpty())
        return 0.0;
    // Unreadable text gives nothing rather than 0. That difference is how AsgariUcretIzgaraHatasi
    // finds a bad cell.
    return TurkceSayiOku(t);
}

bool rakamMi(QChar c)
{
    // QChar::isDigit would also accept the digits of other scripts; this range takes only 0 to 9.
    return c >= u'0' && c <= u'9';
}

const QString kSiraSutunu = QStringLiteral("AsgariUcret_Sira");
const QString kYilSutunu = QStringLiteral("AsgariUcret_YilKodu");
const QString kAySutunu = QStringLiteral("AsgariUcret_AyKodu");
const QString kTutarSutunu = QStringLiteral("AsgariUcret_Tutar");
const QString kGunlukSutunu = QStringLiteral("AsgariUcret_Gunluk");
const QString kKilitSutunu = QStringLiteral("AsgariUcret_Kilit");

// The columns a row of the grids stores, in the order they are written: the cells as an amount
// (empty = 0), rounded as the table keeps them when `yuvarla` is set, or as the cells read.
SutunDegerleri aySutunlari(const AsgariUcretIzgaralari& iz, int i, bool yuvarla)
{
    // Row i is the same month in both grids. Year, month and lock are read from the wage grid
    // only, so the copies in the contribution grid have no effect on what is stored.
    const auto& u = iz.ucret[i];
    const auto& k = iz.katki[i];
    // With `yuvarla` set, a daily wage typed as "16,6666667" becomes 16.66667 at five places;
    // without it the cell's full value is kept.
    const auto yuvarlanmis = [yuvarla](double deger, int hane) {
        return yuvarla ? OndalikYuvarla(deger, hane) : deger;
    };
    // The row's position is left out on purpose of this list: satirEkle adds it for new rows, so
    // the merge does not treat it as a field. A lock cell other than "1" counts as open.
    SutunDegerleri s{
        {kYilSutunu, basSayi(u[1])},
        {kAySutunu, basSayi(u[2])},
        {kTutarSutunu, yuvarlanmis(tutar(u[4]).value_or(0), 2)},
        {kGunlukSutunu, yuvarlanmis(tutar(u[5]).value_or(0), 5)},
        {kKilitSutunu, u[6].trimmed() == QStringLiteral("1")},
    };
    for (int kolon = 4; kolon <= kOgrenciUcretKolonSayisi; ++kolon) {
        // Columns 8 and 14 are skipped here. The eleven left join the five above, so a month
        // stores sixteen columns besides its position.
        if (!kKatkiAlanlari[kolon])
            continue;
        const double deger = tutar(k[kolon]).value_or(0);
        s.emplace_back(QString::fromLatin1(kKatkiAlanlari[kolon]),
                       kolon == 4 ? yuvarlanmis(deger, 2) : deger);
    }
    return s;
}

void satirEkle(db::Database& db, int sira, const SutunDegerleri& degerler)
{
    SutunDegerleri satir{{kSiraSutunu, sira}};
    satir.insert(satir.end(), degerler.begin(), degerler.end());
    SatirEkle(db, QStringLiteral("AsgariUcret"), satir);
}

// A stored month as the month table reads it: numbers with Null as 0, the lock a Yes/No.
struct KayitliAy {
    // The rowid is what an update addresses. `sira` only helps to match rows, since a rebuild can
    // put another month at the same position.
    qint64 satir = 0;
    int sira = 0;
    qint32 yil = 0;
    qint16 ay = 0;
    KayitliSatir degerler;
};

std::vector<KayitliAy> kayitliAylar(db::Database& db)
{
    QStringList sutunlar; // those a row of the grids stores
    // An empty grid is passed only for its column names. Taking them from aySutunlari keeps the
    // SELECT in step with what is written when a column is added.
    for (const auto& [sutun, deger] : aySutunlari(AsgariUcretIzgaralari{}, 1, false))
        sutunlar << sutun;
    std::vector<KayitliAy> aylar;
    // Ordering by rowid as well gives rows that share a position a fixed order, which matters
    // because the merge takes the first match.
    for (const QVariantList& r : db.rows(
             QStringLiteral("SELECT rowid, ") + kSiraSutunu + QStringLiteral(", ") +
             sutunlar.join(QStringLiteral(", ")) + QStringLiteral(" FROM AsgariUcret ORDER BY ") +
             kSiraSutunu + QStringLiteral(", rowid"))) {
        KayitliAy a;
        a.satir = r.value(0).toLongLong();
        a.sira = static_cast<int>(NullToZero(r.value(1)));
        for (qsizetype i = 0; i < sutunlar.size(); ++i) {
            const QString ad = sutunlar.at(i).toLower();
            // The first two result columns are the rowid and the position, so the listed columns
            // start at index 2.
            const QVariant& deger = r.at(i + 2);
            // Values get the same kinds as the grid's columns: the lock as true or false, the rest
            // as numbers. A stored Null then equals an empty cell's 0 and does not look like
            // another clerk's change.
            a.degerler.insert(ad, ad == kKilitSutunu.toLower() ? QVariant(NullToFalse(deger))
                                                               : QVariant(NullToZero(deger)));
        }
        a.yil = static_cast<qint32>(a.degerler.value(kYilSutunu.toLower()).toDouble());
        a.ay = static_cast<qint16>(a.degerler.value(kAySutunu.toLower()).toDouble());
        aylar.push_back(std::move(a));
    }
    return aylar;
}

// A row without a year or a month cannot be found by its date, so the merge matches it by position
// instead.
bool ayiVar(qint32 yil, qint16 ay)
{
    return yil != 0 && ay != 0;
}

// A month another clerk locked since the grids showed it open is his: a change of this clerk's
// in it, made while he saw it open, stores nothing. Locking it himself is his own change.
void kilitlenmisAyaDokunma(SatirBirlestirmeSonucu& r, const SatirAnligi& anlik,
                           const SutunDegerleri& yeni, const KayitliSatir& simdi)
{
    const QString kilit = kKilitSutunu.toLower();
    bool sizinki = false;
    // Looks for this clerk's own wish for the lock among the values about to be saved.
    for (const auto& [sutun, deger] : yeni)
        if (sutun.toLower() == kilit)
            sizinki = NullToFalse(deger);
    // Nothing to protect when the month was already locked as shown, is still open in the table,
    // or is being locked by this clerk.
    if (NullToFalse(anlik.kayitli.value(kilit)) || !NullToFalse(simdi.value(kilit)) || sizinki)
        return;
    // Only a change that would store something other than what the locked month holds.
    bool degistirir = false;
    // A clerk who typed 22104,67 into a month that now holds 22104.67 is asking for nothing new,
    // so that is let through.
    for (const auto& [sutun, deger] : r.degisiklikler)
        degistirir |= !AyniDeger(deger, simdi.value(sutun.toLower()));
    if (!degistirir)
        return;
    // The conflict is filed under the lock column, so the message speaks of the lock and not of an
    // amount. Clearing the pending columns drops the whole month, even changes that would have
    // merged.
    r.cakismalar.append({kKilitSutunu, false, true});
    r.durum = SatirBirlestirmeSonucu::Durum::Cakisti;
    r.yazilacak.clear();
}

QString hucreHatasi(int satir, const QString& baslik, const QString& deger)
{
    // Title and cell text go in with one two-argument call. Chained one by one, a "%3" typed in
    // the cell or title could itself be replaced.
    return QStringLiteral("Asgari ücret tablosunun %1. satırında \"%2\" sütunundaki değer (%3) bir "
                          "sayı değil. Lütfen düzeltiniz; bilgiler kaydedilmedi.")
        .arg(satir)
        .arg(baslik, deger.trimmed());
}

} // namespace

const std::array<QString, kAsgariUcretKolonSayisi>& AsgariUcretBasliklari()
{
    // Built on the first call and returned by reference afterwards. The array counts from 0 and
    // the grid from 1, so the title of column 4 is at index 3.
    static const std::array<QString, kAsgariUcretKolonSayisi> b{
        QStringLiteral("Yıl Kodu"),
        QStringLiteral("Ay Kodu"),
        QStringLiteral("Yılı / Ayı"),
        QStringLiteral("Brüt Asgari Ücret"),
        QStringLiteral("Günlük Asgari Ücret (Asgari Ücret/2/30)"),
        QStringLiteral("Kilit"),
    };
    return b;
}

const std::array<QString, kOgrenciUcretKolonSayisi>& OgrenciUcretBasliklari()
{
    // Columns 7 to 9 and 13 to 15 each read as a fraction: numerator, a "/" separator,
    // denominator. The denominator's title is empty for that reason.
    static const std::array<QString, kOgrenciUcretKolonSayisi> b{
        QStringLiteral("Yıl Kodu"),
        QStringLiteral("Ay Kodu"),
        QStringLiteral("Yılı / Ayı"),
        QStringLiteral("Net Asgari Ücret"),
        QStringLiteral("Oran"),
        QStringLiteral("Ödeme Tutarı"),
        QStringLiteral("Katkı Oranı"),
        QStringLiteral("/"),
        QString(),
        QStringLiteral("Katkı Tutarı"),
        QStringLiteral("Oran"),
        QStringLiteral("Ödeme Tutarı"),
        QStringLiteral("Katkı Oranı"),
        QStringLiteral("/"),
        QString(),
        QStringLiteral("Katkı Tutarı"),
    };
    return b;
}

AsgariUcretIzgaralari AsgariUcretIzgaralariDoldur(const DonemAyTablosu& t)
{
    AsgariUcretIzgaralari iz;
    for (int i = 1; i <= kSatir; ++i) {
        auto& u = iz.ucret[i];
        u[1] = QString::number(t.gYilKodu[i]);
        u[2] = QString::number(t.gAyKodu[i]);
        u[3] = QString::number(t.gYilKodu[i]) + QStringLiteral("/") + t.gAyAdi[i];
        u[4] = TutarFormatlaBos(t.gAsgariUcretTutar[i]);
        u[5] = sayiMetni(t.gAsgariUcretGunluk[i]);
        // Only -1 counts as locked in the month table; the cell's "1" is the form aySutunlari
        // reads back.
        u[6] = t.gAyKilit[i] == -1 ? QStringLiteral("1") : QStringLiteral("0");

        auto& k = iz.katki[i];
        k[1] = u[1];
        k[2] = u[2];
        k[3] = u[3];
        k[4] = sayiMetni(t.gAsgariUcretNet[i]);
        k[5] = QString::number(t.gKucukIsletmeOdenecekUcretOrani[i]);
        k[6] = sayiMetni(t.gKucukIsletmeOdenecekUcret[i]);
        // Columns 8 and 14 are given no text anywhere in this loop, and they are not saved either.
        k[7] = QString::number(t.gKucukIsletmeDevletKatkisiOrani1[i]);
        k[9] = QString::number(t.gKucukIsletmeDevletKatkisiOrani2[i]);
        k[10] = sayiMetni(t.gKucukIsletmeDevletKatkisi[i]);
        k[11] = QString::number(t.gBuyukIsletmeOdenecekUcretOrani[i]);
        k[12] = sayiMetni(t.gBuyukIsletmeOdenecekUcret[i]);
        k[13] = QString::number(t.gBuyukIsletmeDevletKatkisiOrani1[i]);
        k[15] = QString::number(t.gBuyukIsletmeDevletKatkisiOrani2[i]);
        k[16] = sayiMetni(t.gBuyukIsletmeDevletKatkisi[i]);
    }
    return iz;
}

QString AsgariUcretIzgaraHatasi(const AsgariUcretIzgaralari& iz)
{
    // Reports the first bad cell only, going month by month with the wage grid before the
    // contribution grid; an empty result means that all amounts can be read.
    for (int i = 1; i <= kSatir; ++i) {
        // The other wage columns need no test: year and month are read leniently by basSayi,
        // column 3 is not stored, and the lock reads as open unless it is "1".
        for (int kolon : {4, 5}) {
            if (!tutar(iz.ucret[i][kolon]))
                return hucreHatasi(i, AsgariUcretBasliklari()[kolon - 1], iz.ucret[i][kolon]);
        }
        for (int kolon = 4; kolon <= kOgrenciUcretKolonSayisi; ++kolon) {
            if (kKatkiAlanlari[kolon] && !tutar(iz.katki[i][kolon]))
                return hucreHatasi(i, OgrenciUcretBasliklari()[kolon - 1], iz.katki[i][kolon]);
        }
    }
    return QString();
}

void AsgariUcretIzgaralariYaz(const AsgariUcretIzgaralari& iz)
{
    db::Database& db = ogrenciDb();
    // Replaces the whole table, including anything other clerks stored meanwhile. No transaction
    // is opened here, so the caller must hold one; otherwise a failed insert leaves the months
    // partly missing.
    db.execute(QStringLiteral("DELETE FROM AsgariUcret"));
    for (int i = 1; i <= kSatir; ++i)
        satirEkle(db, i, aySutunlari(iz, i, true));
}

AsgariUcretAnligi AsgariUcretAnligiAl(const AsgariUcretIzgaralari& gosterilen)
{
    AsgariUcretAnligi anlik;
    for (int i = 1; i <= kSatir; ++i) {
        // Each month is kept twice, as the cells read and as a save would round them. An untouched
        // daily wage of "16,6666667" is then compared as 16.66667 on both sides, and rounding
        // alone does not count as an edit.
        const SutunDegerleri okunan = aySutunlari(gosterilen, i, false);
        KayitliSatir kayitli;
        for (const auto& [sutun, deger] : okunan)
            kayitli.insert(sutun, deger);
        // The year and month as shown are kept apart from the values, so the merge can find the
        // month again even if the clerk edits those cells.
        anlik.push_back({i, static_cast<qint32>(basSayi(gosterilen.ucret[i][1])),
                         static_cast<qint16>(basSayi(gosterilen.ucret[i][2])),
                         gosterilen.ucret[i][3].trimmed(),
                         SatirAnligiAl(kayitli, aySutunlari(gosterilen, i, true))});
    }
    return anlik;
}

AsgariUcretBirlesmesi AsgariUcretBirlestir(const AsgariUcretIzgaralari& iz,
                                           const AsgariUcretAnligi& anlik)
{
    AsgariUcretBirlesmesi b;
    std::vector<KayitliAy> kayitli = kayitliAylar(ogrenciDb());
    // Marks stored rows already matched, so that two rows of the snapshot cannot both write to one
    // stored row.
    std::vector<bool> alindi(kayitli.size(), false);
    // The first stored row not taken yet that the test accepts, the one at the row's own
    // position first.
    const auto bul = [&](int sira, const auto& uyar) {
        int ilk = -1;
        for (size_t j = 0; j < kayitli.size(); ++j) {
            if (alindi[j] || !uyar(kayitli[j]))
                continue;
            // Settles a month stored twice: with 2024/9 at positions 2 and 5, the snapshot row of
            // position 5 remembers the first but returns the second. Without a row at its own
            // position, the earliest match is used.
            if (kayitli[j].sira == sira)
                return static_cast<int>(j);
            if (ilk < 0)
                ilk = static_cast<int>(j);
        }
        return ilk;
    };
    std::vector<int> eslesen(anlik.size(), -1);
    for (size_t i = 0; i < anlik.size(); ++i) {
        const AsgariUcretAyAnligi& a = anlik[i];
        if (!ayiVar(a.yil, a.ay))
            continue;
        // Matching by year and month first finds a month even when a rebuild moved it to another
        // position.
        eslesen[i] =
            bul(a.sira, [&a](const KayitliAy& k) { return k.yil == a.yil && k.ay == a.ay; });
        if (eslesen[i] >= 0)
            alindi[static_cast<size_t>(eslesen[i])] = true;
    }
    // Undated rows wait for this second pass. Matched earlier, one could take by position a stored
    // row that a dated month further down needs.
    for (size_t i = 0; i < anlik.size(); ++i) {
        const AsgariUcretAyAnligi& a = anlik[i];
        if (ayiVar(a.yil, a.ay))
            continue;
        eslesen[i] = bul(a.sira, [&a](const KayitliAy& k) { return k.sira == a.sira; });
        if (eslesen[i] >= 0)
            alindi[static_cast<size_t>(eslesen[i])] = true;
    }

    const AlanEtiketleri etiketler = AsgariUcretAlanEtiketleri();
    for (size_t i = 0; i < anlik.size(); ++i) {
        const AsgariUcretAyAnligi& a = anlik[i];
        // Taken from the edited grid by the snapshot's position, and rounded, since these are the
        // values that would be stored.
        const SutunDegerleri yeni = aySutunlari(iz, a.sira, true);
        if (eslesen[i] >= 0) {
            const KayitliAy& k = kayitli[static_cast<size_t>(eslesen[i])];
            // Compares three versions: as shown, as edited and as stored now. The lock check has
            // to follow before the result enters the summary, or its conflict would be neither
            // counted nor kept from the writes.
            SatirBirlestirmeSonucu r = SatirBirlestir(a.anlik, yeni, k.degerler);
            kilitlenmisAyaDokunma(r, a.anlik, yeni, k.degerler);
            b.ozet.ekle(r, etiketler, a.ad);
            if (r.yazilir())
                b.yazimlar.push_back({k.satir, a.sira, r.yazilacak});
        } else if (ayiVar(a.yil, a.ay)) {
            // Gone since it was shown: another clerk rebuilt the months.
            b.ozet.ekle(SatirBirlestir(a.anlik, yeni, std::nullopt), etiketler, a.ad);
        } else {
            // A row the table did not have when it was shown: added, unless another clerk's
            // rebuild has put a month at its position since.
            const bool yeriDolu =
                std::any_of(kayitli.begin(), kayitli.end(),
                            [&a](const KayitliAy& k) { return k.sira == a.sira; });
            // A free position is compared with the shown values as if they were stored, so no one
            // else's change can appear. A taken position is passed as a missing row, the same way
            // as a month that has gone.
            const SatirBirlestirmeSonucu r = SatirBirlestir(
                a.anlik, yeni, yeriDolu ? std::nullopt : std::optional(a.anlik.kayitli));
            b.ozet.ekle(r, etiketler, a.ad);
            // The full set of columns is planned here, not just the edited ones, because the row
            // is to be inserted and has no stored values to keep.
            if (!yeriDolu)
                b.yazimlar.push_back({std::nullopt, a.sira, yeni});
        }
    }
    return b;
}

void AsgariUcretBirlesmesiniYaz(const AsgariUcretBirlesmesi& b)
{
    // One conflicting month holds back all the others, so a save is never stored in part because
    // of a conflict.
    if (b.ozet.cakisti())
        return;
    db::Database& db = ogrenciDb();
    // The caller has to hold one transaction around the merge and this method. Without it the
    // stored rows could change after they were compared, and a failure halfway would leave the
    // earlier months written.
    for (const AsgariUcretBirlesmesi::Yazim& y : b.yazimlar) {
        // A rowid means update just the planned columns of that row; none means add a row at the
        // planned position.
        if (y.satir)
            SutunlariYaz(db, QStringLiteral("AsgariUcret"), y.degerler, QStringLiteral("rowid = ?"),
                         {*y.satir});
        else
            satirEkle(db, y.sira, y.degerler);
    }
}

AlanEtiketleri AsgariUcretAlanEtiketleri()
{
    AlanEtiketleri adlar;
    adlar.etiket = [](const QString& sutun) -> QString {
        static const QHash<QString, QString> etiketler{
            {QStringLiteral("asgariucret_yilkodu"), QStringLiteral("Yıl Kodu")},
            {QStringLiteral("asgariucret_aykodu"), QStringLiteral("Ay Kodu")},
            {QStringLiteral("asgariucret_tutar"), QStringLiteral("Brüt Asgari Ücret")},
            {QStringLiteral("asgariucret_gunluk"), QStringLiteral("Günlük Asgari Ücret")},
            {QStringLiteral("asgariucret_kilit"), QStringLiteral("Kilit")},
            {QStringLiteral("asgariucret_net"), QStringLiteral("Net Asgari Ücret")},
            {QStringLiteral("kucukisletme_odenecekucretorani"),
             QStringLiteral("Yirmiden Az Personelli İşletme Ödeme Oranı")},
            {QStringLiteral("kucukisletme_odenecekucret"),
             QStringLiteral("Yirmiden Az Personelli İşletme Ödeme Tutarı")},
            {QStringLiteral("kucukisletme_devletkatkisiorani1"),
             QStringLiteral("Yirmiden Az Personelli İşletme Katkı Oranı (pay)")},
            {QStringLiteral("kucukisletme_devletkatkisiorani2"),
             QStringLiteral("Yirmiden Az Personelli İşletme Katkı Oranı (payda)")},
            {QStringLiteral("kucukisletme_devletkatkisi"),
             QStringLiteral("Yirmiden Az Personelli İşletme Katkı Tutarı")},
            {QStringLiteral("buyukisletme_odenecekucretorani"),
             QStringLiteral("Yirmi Ve Üzeri Personelli İşletme Ödeme Oranı")},
            {QStringLiteral("buyukisletme_odenecekucret"),
             QStringLiteral("Yirmi Ve Üzeri Personelli İşletme Ödeme Tutarı")},
            {QStringLiteral("buyukisletme_devletkatkisiorani1"),
             QStringLiteral("Yirmi Ve Üzeri Personelli İşletme Katkı Oranı (pay)")},
            {QStringLiteral("buyukisletme_devletkatkisiorani2"),
             QStringLiteral("Yirmi Ve Üzeri Personelli İşletme Katkı Oranı (payda)")},
            {QStringLiteral("buyukisletme_devletkatkisi"),
             QStringLiteral("Yirmi Ve Üzeri Personelli İşletme Katkı Tutarı")},
        };
        // The keys are lower case, so the lookup lowers the name too. A column missing from the
        // list is shown by its own name, which makes a forgotten label visible.
        return etiketler.value(sutun.toLower(), sutun);
    };
    adlar.metin = [](const QString& sutun, const QVariant& deger) -> QString {
        const QString ad = sutun.toLower();
        // The lock is handled before the number forms so that it reads "1" or "0" as in the grid.
        if (ad == kKilitSutunu.toLower())
            return NullToFalse(deger) ? QStringLiteral("1") : QStringLiteral("0");
        // A gross wage is written in the grid's money form, but 0 falls through to the plain
        // number form below.
        if (ad == kTutarSutunu.toLower() && NullToZero(deger) != 0)
            return TutarFormatlaBos(deger);
        return DegerMetni(QVariant(NullToZero(deger)));
    };
    return adlar;
}

TusKarari AsgariUcretTusKarari(int kolon, QChar tus)
{
    if (kolon != 4 && kolon != 5)
        return TusKarari::Kabul;
    // The thousands dot is not among the typed keys and gets Bip, although tutar can read a cell
    // that already contains one.
    if (rakamMi(tus) || tus == kGeriSilTusu || tus == u',')
        return TusKarari::Kabul;
    return tus == kEnterTusu ? TusKarari::Sessiz : TusKarari::Bip;
}

TusKarari OgrenciUcretTusKarari(int kolon, QChar tus)
{
    // Year, month and their label are not amounts, so no key is filtered there.
    if (kolon < 4)
        return TusKarari::Kabul;
    if (rakamMi(tus) || tus == kGeriSilTusu)
        return TusKarari::Kabul;
    if (tus == u',')
        return (kolon == 7 || kolon == 9 || kolon == 11 || kolon == 13) ? TusKarari::Sessiz
                                                                        : TusKarari::Kabul;
    return tus == kEnterTusu ? TusKarari::Sessiz : TusKarari::Bip;
}

TusKarari SayiIzgarasiTusKarari(QChar tus)
{
    // The comma gets Bip here, which limits these cells to whole numbers.
    if (rakamMi(tus) || tus == kGeriSilTusu)
        return TusKarari::Kabul;
    return tus == kEnterTusu ? TusKarari::Sessiz : TusKarari::Bip;
}

bool AsgariUcretStandartYukle(int indeks)
{
    if (!YazmaHakkiKontrol())
        return false;
    try {
        ui::BusyCursor kum;
        // Cursor and transaction live inside the try block, so on an exception both are gone, and
        // the writes undone, before the error message is shown.
        db::Transaction islem(ogrenciDb());
        // Index 0 loads the wages; any other index loads the state contributions.
        if (indeks == 0)
            AsgariUcretTutarlariYaz();
        else
            AsgariUcretDevletKatkisiYaz();
        islem.commit();
    } catch (const std::exception& e) {
        OkulAyarHatasiGoster(indeks == 0
                                 ? QStringLiteral("Standart asgari ücretlerin yüklenmesi")
                                 : QStringLiteral("Standart devlet katkılarının yüklenmesi"),
                             e);
        return false;
    }
    // Reloaded only after the commit, so the settings in memory follow what was really stored.
    SabitBilgileriYukle();
    return true;
}

QString BaslangicAyiUyarisi()
{
    return QStringLiteral("Lütfen HAZİRAN Ayından Büyük, EKİM Ayından Küçük Bir Ay Giriniz...");
}

QString YenidenOlusturmaSorusu(const QString& dersYili, int ay)
{
    // Upper case follows the Turkish rule, so a name like "Haziran" becomes "HAZİRAN" with its
    // dotted capital. `ay` must be a valid month number by now.
    return dersYili + QStringLiteral(" Eğitim Öğretim Yılına Ait Aylar,\n\n") +
           TurkceBuyukHarf(AyAdi(ay)) +
           QStringLiteral(
               " Ayından Başlayarak Yeniden Oluşturulacaktır.\n\nDevam Etmek İstiyormusunuz?");
}

YenidenOlusturmaSonucu AsgariUcretBaslangicAyinaGoreDuzenle(const QString& baslamaAyi)
{
    if (!YazmaHakkiKontrol())
        return YenidenOlusturmaSonucu::YetkiYok;
    // Only the leading number counts: "9 - Eylül" gives 9, and text that starts with a letter
    // gives 0.
    const qint64 ay = basSayi(baslamaAyi);
    // The range is checked before the month is narrowed to 8 bits further down, where 265 would
    // turn into 9. Both limits are themselves allowed.
    if (ay < kEnKucukBaslangicAyi || ay > kEnBuyukBaslangicAyi) {
        ui::messageBox(BaslangicAyiUyarisi(), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Uyarı"));
        return YenidenOlusturmaSonucu::AyGecersiz;
    }
    const ui::Answer cevap =
        ui::messageBox(YenidenOlusturmaSorusu(oturum().gDersYili, static_cast<int>(ay)),
                       ui::Buttons::YesNoCancel, ui::Icon::Question, QStringLiteral("DİKKAT"));
    // No and Cancel are treated alike, and nothing has been written at this point.
    if (cevap != ui::Answer::Yes)
        return YenidenOlusturmaSonucu::Vazgecildi;
    try {
        ui::BusyCursor kum;
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        // Creates the month rows that the next two calls fill, so it has to come first. All three
        // share the transaction, and a failure in any of them brings the old months back.
        AsgariUcretTablosuOlustur(static_cast<quint8>(ay));
        AsgariUcretTutarlariYaz();
        // The rebuilt rows get the standard contributions too, as the reload of the standard
        // figures writes them: a month left without them would pay nothing.
        AsgariUcretDevletKatkisiYaz();
        islem.commit();
    } catch (const std::exception& e) {
        OkulAyarHatasiGoster(QStringLiteral("Ayların yeniden oluşturulması"), e);
        return YenidenOlusturmaSonucu::Hata;
    }
    // Reached only after a successful commit; until then the settings in memory still describe the
    // old months.
    SabitBilgileriYukle();
    return YenidenOlusturmaSonucu::Yapildi;
}

} // namespace nuvri
