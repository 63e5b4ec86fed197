/*
 * Brings the wage rows of a year database in line with the built-in figures, using an INI record
 * to tell the program's own figures from entered ones. The upgrade step calls the refresh, which
 * reads the record, sorts each row into leave, write or ask, puts one question for all doubtful
 * rows, then updates the table in one transaction. The record is saved after that commit, so a
 * failed update leaves the old record in place. Amounts are compared as scaled integers, while the
 * table receives the unrounded built-in values.
 */
#include "core/schema/YilAsgariUcretYenile.h"

#include "core/lib/IniFiles.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/schema/YilGuncelleAdimlari.h"
#include "core/settings/AsgariUcret.h"
#include "platform/ui/Dialogs.h"

#include <QHash>

#include <cmath>

namespace nuvri::schema {

namespace {

// Amounts are compared in the currency columns' own precision, ten-thousandths.
qint64 kurus(double tutar)
{
    // Rounding to whole units makes equality exact: 17002.12 becomes 170021200 even if its binary
    // value is slightly off.
    return std::llround(tutar * 10000.0);
}

// Both amounts must match for two pairs to be equal; the default pair of zeros stands for an empty
// row.
struct Cift {
    qint64 tutar = 0;
    qint64 gunluk = 0;
    bool operator==(const Cift&) const = default;
};

// What a row held after the last refresh, and the built-in figures of that moment.
struct Kayit {
    // Year and month belong to the record because a position can later be given to another month,
    // and the old amounts then prove nothing.
    int yil = 0;
    int ay = 0;
    Cift satir;
    Cift yerlesik;
    bool operator==(const Kayit&) const = default;
};

const QString kBolumAnahtari = QStringLiteral("Satirlar");

QHash<int, Kayit> kayitlariOku(const QString& dosya, const QString& bolum)
{
    QHash<int, Kayit> sonuc;
    const std::optional<QString> metin = IniDegeriOku(dosya, bolum, kBolumAnahtari);
    if (!metin)
        return sonuc;
    for (const QString& parca : metin->split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList p = parca.split(QLatin1Char(':'));
        // An entry has seven fields, for example "3:2024:1:170021200:5667400:170021200:5667400".
        // One with another field count is dropped, and its row is then treated as having no
        // record.
        if (p.size() != 7)
            continue;
        Kayit k;
        k.yil = p[1].toInt();
        k.ay = p[2].toInt();
        k.satir = {p[3].toLongLong(), p[4].toLongLong()};
        k.yerlesik = {p[5].toLongLong(), p[6].toLongLong()};
        sonuc.insert(p[0].toInt(), k);
    }
    return sonuc;
}

void kayitlariYaz(const QString& dosya, const QString& bolum, const QHash<int, Kayit>& kayitlar)
{
    QStringList parcalar;
    // Going by position keeps the text in a fixed order, which the hash itself does not promise.
    for (int sira = 1; sira <= 14; ++sira) {
        if (!kayitlar.contains(sira))
            continue;
        const Kayit& k = kayitlar[sira];
        parcalar << QStringLiteral("%1:%2:%3:%4:%5:%6:%7")
                        .arg(sira)
                        .arg(k.yil)
                        .arg(k.ay)
                        .arg(k.satir.tutar)
                        .arg(k.satir.gunluk)
                        .arg(k.yerlesik.tutar)
                        .arg(k.yerlesik.gunluk);
    }
    // A record that cannot be written only means that the next refresh asks again.
    IniDegeriYaz(dosya, bolum, kBolumAnahtari, parcalar.join(QLatin1Char(';')));
}

struct Satir {
    qint64 rowid = 0;
    int sira = 0;
    int yil = 0;
    int ay = 0;
    Cift mevcut;
    Cift yerlesik;
    // The unrounded figures for the UPDATE; the pairs above serve comparison and display.
    AsgariUcretDegerleri degerler;
};

QString tutarMetni(qint64 t)
{
    return DegerMetni(static_cast<double>(t) / 10000.0);
}

} // namespace

QString AsgariUcretKayitDosyasi(const QString& programYolu)
{
    return programYolu + QStringLiteral("/ASGARI_UCRET_YAZILAN.INI");
}

AsgariUcretYenilemeSonucu AsgariUcretleriKorunarakYaz(db::Database& db, const QString& programYolu,
                                                      const QString& vtAdi)
{
    AsgariUcretYenilemeSonucu sonuc;
    const QString dosya = AsgariUcretKayitDosyasi(programYolu);
    QHash<int, Kayit> kayitlar = kayitlariOku(dosya, vtAdi);
    // Kept for the comparison at the end, so an unchanged record is not written again.
    const QHash<int, Kayit> okunan = kayitlar;

    const TescilTuru tescil =
        NullToZero(db.scalar(QStringLiteral("SELECT SB_Sgk_Tescil_Turu FROM SABIT_BILGILER LIMIT 1"))) == 1
            ? TescilTuru::YazStaji
            : TescilTuru::Olagan;

    std::vector<Satir> yazilacak;
    std::vector<Satir> sorulacak;
    const auto satirlar = db.rows(QStringLiteral(
        "SELECT rowid, AsgariUcret_Sira, AsgariUcret_YilKodu, AsgariUcret_AyKodu, AsgariUcret_Tutar, "
        "AsgariUcret_Gunluk FROM AsgariUcret WHERE AsgariUcret_Sira BETWEEN 1 AND 14 ORDER BY AsgariUcret_Sira"));
    for (const QVariantList& r : satirlar) {
        Satir s;
        // The update goes by rowid and so reaches exactly the row that was read, even if a
        // position occurs twice.
        s.rowid = r.at(0).toLongLong();
        s.sira = r.at(1).toInt();
        s.yil = static_cast<int>(NullToZero(r.at(2)));
        s.ay = static_cast<int>(NullToZero(r.at(3)));
        const std::optional<AsgariUcretDegerleri> d =
            AsgariUcretDegeri(s.yil, static_cast<qint16>(s.ay), tescil);
        if (!d)
            continue; // a year without built-in figures keeps what it has
        s.degerler = *d;
        s.mevcut = {kurus(NullToZero(r.at(4))), kurus(NullToZero(r.at(5)))};
        s.yerlesik = {kurus(d->tutar), kurus(d->gunluk)};

        const auto k = kayitlar.constFind(s.sira);
        // The record counts only while the row still holds the recorded month and amounts; any
        // later edit makes it void.
        const bool kayitUyar = k != kayitlar.constEnd() && k->yil == s.yil && k->ay == s.ay && k->satir == s.mevcut;
        // Recorded although nothing is written. If row and built-in are both 100 now and the
        // built-in becomes 120, the next run sees the program's own 100 and replaces it without
        // asking.
        if (s.mevcut == s.yerlesik) {
            kayitlar[s.sira] = {s.yil, s.ay, s.mevcut, s.yerlesik};
        } else if (s.mevcut == Cift{}) {
            // Null reads as zero, so this means both amounts are missing; a row with only one of
            // them goes on to the tests below.
            yazilacak.push_back(s);
        } else if (kayitUyar && k->yerlesik == s.yerlesik) {
            // The user kept these figures when asked, and the built-in ones did not change.
            sonuc.korunanAylar << QStringLiteral("%1/%2").arg(s.yil).arg(s.ay);
        } else if (kayitUyar && k->satir == k->yerlesik) {
            yazilacak.push_back(s); // the program's own earlier figures
        } else {
            // Reached without a valid record, or when a kept figure meets new built-in ones: 110
            // kept against 100 is asked about again once the built-in is 120.
            sorulacak.push_back(s);
        }
    }

    if (!sorulacak.empty()) {
        QStringList aylar;
        for (const Satir& s : sorulacak)
            aylar << QStringLiteral("%1 %2: %3 / %4 (programda %5 / %6)")
                         .arg(AyAdi(s.ay))
                         .arg(s.yil)
                         .arg(tutarMetni(s.mevcut.tutar), tutarMetni(s.mevcut.gunluk), tutarMetni(s.yerlesik.tutar),
                              tutarMetni(s.yerlesik.gunluk));
        ui::Message m;
        m.title = QStringLiteral("Asgari Ücret");
        m.text = QStringLiteral("%1 veri tabanının asgari ücret tablosunda, programdaki tutarlardan farklı "
                                "girilmiş aylar var (aylık tutar / günlük tutar):\n\n%2\n\n"
                                "Bu aylara programdaki asgari ücret tutarları yazılsın mı?\n"
                                "(Hayır derseniz girilen tutarlar korunur.)")
                     .arg(vtAdi, aylar.join(QLatin1Char('\n')));
        m.buttons = ui::Buttons::YesNo;
        m.icon = ui::Icon::Question;
        m.defaultButton = 2;
        sonuc.soruldu = true;
        if (ui::dialogs().message(m) == ui::Answer::Yes) {
            yazilacak.insert(yazilacak.end(), sorulacak.begin(), sorulacak.end());
        } else {
            for (const Satir& s : sorulacak) {
                // Storing the declined built-in figures beside the kept ones is what stops the
                // same question on the next run.
                kayitlar[s.sira] = {s.yil, s.ay, s.mevcut, s.yerlesik};
                sonuc.korunanAylar << QStringLiteral("%1/%2").arg(s.yil).arg(s.ay);
            }
        }
    }

    // Opened only after the answer, so this transaction does not wait on the dialog.
    db::Transaction t(db);
    for (const Satir& s : yazilacak) {
        db.execute(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Tutar = ?, AsgariUcret_Gunluk = ? WHERE rowid = ?"),
                   {s.degerler.tutar, s.degerler.gunluk, s.rowid});
        // The row now holds the built-in pair, so both halves are equal and a later change of the
        // built-in figures can replace it silently.
        kayitlar[s.sira] = {s.yil, s.ay, s.yerlesik, s.yerlesik};
        ++sonuc.yazilan;
    }
    t.commit();
    if (kayitlar != okunan)
        kayitlariYaz(dosya, vtAdi, kayitlar);
    return sonuc;
}

void AsgariUcretleriYenile(db::Database& db, YilAdimBaglami& b)
{
    if (!b.asgariUcretYenile && b.islemYili != 2023 && b.islemYili != 2024)
        return;
    // Also the section name in the record file, so a different form of it would no longer find the
    // earlier records.
    const QString vtAdi = QStringLiteral("OG%1%2").arg(b.okulNo, b.dersYili.left(4));
    const AsgariUcretYenilemeSonucu s = AsgariUcretleriKorunarakYaz(db, b.programYolu, vtAdi);
    // Months kept silently from an earlier answer give no note by themselves; they are listed only
    // when this run also asked.
    if (!s.korunanAylar.isEmpty() && s.soruldu)
        b.notlar << QStringLiteral("%1: asgari ücret tablosunda girilen tutarları korunan aylar: %2")
                        .arg(vtAdi, s.korunanAylar.join(QStringLiteral(", ")));
    // Set even when no row needed writing or the user kept them all; an exception above leaves it
    // unset, and the half-year marker is then not written.
    b.asgariUcretYenilendi = true;
}

} // namespace nuvri::schema
