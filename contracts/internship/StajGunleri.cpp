// The internship days per student: listing, checking, saving, the previous year and the list.
#include "contracts/internship/StajGunleri.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"

#include <QFileInfo>

#include <utility>

namespace nuvri {

namespace sg = staj_gunu_sutunu;

namespace {

// Largest day count yazilanGun accepts for one year: 32767 passes, 32768 is refused.
constexpr int kEnBuyukGun = 32767;

// A day count as the grid shows it: empty for 0.
QString gunMetni(int gun)
{
    // Negative counts come out empty as well, not only 0.
    return gun > 0 ? QString::number(gun) : QString();
}

int gunDegeri(const QVariant& deger)
{
    return static_cast<int>(NullToZero(deger));
}

// A typed day value: empty is 0; otherwise only digits, at most 32767.
std::optional<int> yazilanGun(const QString& metin)
{
    // Outer blanks are dropped first, so " 40 " counts as 40 and a cell of blanks only as empty.
    const QString m = metin.trimmed();
    if (m.isEmpty())
        return 0;
    // Nine digits give at most 999999999, which fits an int, so the loop below cannot overflow.
    // Leading zeros count towards the nine: "0000000040" is refused because of its length.
    if (m.size() > 9)
        return std::nullopt;
    int gun = 0;
    for (const QChar c : m) {
        // Only the characters 0 to 9 pass, so "-5", "12,5" and "4 0" have no value.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // "45" builds up as 0 * 10 + 4 = 4, then 4 * 10 + 5 = 45.
        gun = gun * 10 + (c.unicode() - u'0');
    }
    if (gun > kEnBuyukGun)
        return std::nullopt;
    return gun;
}

QString satirAdi(const grid::SpreadGrid& g, int satir)
{
    return QStringLiteral("%1. satır (%2 %3)")
        .arg(satir)
        .arg(g.text(satir, sg::Numara).trimmed(), g.text(satir, sg::AdSoyad).trimmed());
}

// The ticked rows (column 1 exactly "1"), in grid order.
QList<int> isaretliSatirlar(const grid::SpreadGrid& g)
{
    QList<int> satirlar;
    // Grid rows count from 1. Checking, saving, the previous year's update and the copy for
    // printing all select through this list, so they treat the same rows as long as the ticks stay
    // unchanged between them.
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, sg::Isaret) == QStringLiteral("1"))
            satirlar << r;
    return satirlar;
}

} // namespace

QStringList StajGunuBasliklari()
{
    // The order is that of staj_gunu_sutunu; the hidden column 18 gets no head. The heads with
    // "(0)" belong to columns 12 to 16, the ones StajGunuSureBasliklari composes with the school's
    // real counts.
    return {QStringLiteral("."),
            QStringLiteral("Öğrenci No"),
            QStringLiteral("T.C. Kimlik No"),
            QStringLiteral("Adı ve Soyadı"),
            QStringLiteral("Sınıfı"),
            QStringLiteral("Svy"),
            QStringLiteral("9"),
            QStringLiteral("10"),
            QStringLiteral("11"),
            QStringLiteral("12"),
            QStringLiteral("Top"),
            QStringLiteral("9 (0)"),
            QStringLiteral("10 (0)"),
            QStringLiteral("11 (0)"),
            QStringLiteral("12 (0)"),
            QStringLiteral("Top (0)"),
            QStringLiteral("Ok")};
}

QList<StajSinifi> StajSiniflari()
{
    QList<StajSinifi> siniflar;
    // The code is tested after trimming, so a code of blanks is skipped too. The trimmed code is
    // also what StajGunuOgrencileriniOku compares with the student's class.
    for (const QVariantList& r : ogrenciDb().rows(
             QStringLiteral("SELECT Sinif_Kodu, Sinif_Seviye FROM Siniflar ORDER BY Sinif_Kodu")))
        if (const QString kod = NullTrim(r.at(0)); !kod.isEmpty())
            siniflar.append({kod, NullTrim(r.at(1))});
    return siniflar;
}

std::array<int, 4> OkulStajGunleri()
{
    // The braces set all four to 0, which is what remains when the table has no row.
    std::array<int, 4> gunler{};
    const std::vector<QVariantList> r = ogrenciDb().rows(
        QStringLiteral("SELECT SB_StajSuresi1, SB_StajSuresi2, SB_StajSuresi3, SB_StajSuresi4 "
                       "FROM SABIT_BILGILER LIMIT 1"));
    if (!r.empty())
        for (int i = 0; i < 4; ++i)
            gunler[i] = gunDegeri(r.front().at(i));
    return gunler;
}

QStringList StajGunuSureBasliklari(const std::array<int, 4>& okulGunleri)
{
    QStringList basliklar;
    int toplam = 0;
    for (int i = 0; i < 4; ++i) {
        // School days 0, 40, 80 and 160 give "9 (0)", "10 (40)", "11 (80)", "12 (160)" and at the
        // end "Top (280)".
        basliklar << QStringLiteral("%1 (%2)").arg(9 + i).arg(okulGunleri[i]);
        toplam += okulGunleri[i];
    }
    basliklar << QStringLiteral("Top (%1)").arg(toplam);
    return basliklar;
}

void StajGunuOgrencileriniOku(const QList<StajSinifi>& siniflar,
                              const std::function<void(const QStringList&)>& satir)
{
    db::Database& db = ogrenciDb();
    // The class is trimmed in the query because the codes arrive trimmed. The rowid is read to go
    // into column 18 for saving, and as second sort key it gives students with equal numbers a
    // fixed order.
    const QString sql = QStringLiteral(
        "SELECT rowid, Ogr_Numarasi, Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, Ogr_StajSuresi1, "
        "Ogr_StajSuresi2, Ogr_StajSuresi3, Ogr_StajSuresi4 FROM OgrenciBilgisi "
        "WHERE trim(Ogr_Sinif) = ? ORDER BY Ogr_Numarasi, rowid");
    // One query per class keeps the caller's class order; a class given twice lists its students
    // twice.
    for (const StajSinifi& sinif : siniflar) {
        for (const QVariantList& r : db.rows(sql, {sinif.kod})) {
            QStringList h{
                QStringLiteral("1"), NullTrim(r.at(1)),
                NullTrim(r.at(2)),   NullTrim(r.at(3)) + QLatin1Char(' ') + NullTrim(r.at(4)),
                sinif.kod,           sinif.seviye};
            // The same days go into the row twice, as stored days and as days to save, so a row
            // nobody edits saves the counts it was listed with. Stored 0, 40, 80, 0 show as empty,
            // 40, 80, empty with the total 120; a negative count is taken as 0.
            QStringList yeni;
            int toplam = 0;
            for (int i = 0; i < 4; ++i) {
                const int gun = std::max(gunDegeri(r.at(5 + i)), 0);
                h << gunMetni(gun);
                yeni << gunMetni(gun);
                toplam += gun;
            }
            // Order matters here: six cells, four stored days, their total, four new days, their
            // total, "Ok" and the rowid make the 18 columns.
            h << gunMetni(toplam) << yeni << gunMetni(toplam) << QStringLiteral("0")
              << r.at(0).toString();
            satir(h);
        }
    }
}

int YeniStajToplami(const grid::SpreadGrid& izgara, int satir)
{
    int toplam = 0;
    // Reads through gunDegeri, not yazilanGun, so a row still gets a total while it holds a value
    // that GecersizStajGunleri reports.
    for (int i = 0; i < 4; ++i)
        toplam += gunDegeri(izgara.text(satir, sg::Yeni1 + i));
    return toplam;
}

QStringList GecersizStajGunleri(const grid::SpreadGrid& izgara)
{
    // Each bad cell gets its own line, so a row with two bad values is named twice. Rows without a
    // tick are not examined.
    QStringList hatalar;
    for (const int r : isaretliSatirlar(izgara))
        for (int i = 0; i < 4; ++i) {
            const QString metin = izgara.text(r, sg::Yeni1 + i);
            // This tests whether there is a value, not whether it is 0, so empty cells and "0"
            // pass.
            if (!yazilanGun(metin))
                hatalar << QStringLiteral("%1, %2. sınıf günü: \"%3\"")
                               .arg(satirAdi(izgara, r))
                               .arg(9 + i)
                               .arg(metin.trimmed());
        }
    return hatalar;
}

StajKayitSonucu StajSureleriniKaydet(grid::SpreadGrid& izgara, const StajIlerleme& ilerleme)
{
    const QList<int> satirlar = isaretliSatirlar(izgara);
    StajKayitSonucu sonuc;
    QList<int> kaydedilenler;
    db::Database& db = ogrenciDb();
    // Opened before the first update and committed after the last, so leaving early by return or
    // exception stores none of the rows.
    db::Transaction islem(db);
    // The student number is matched besides the rowid, because the rowid of a deleted record can
    // be given to a new one; without it the days could land on another student.
    const QString sql = QStringLiteral(
        "UPDATE OgrenciBilgisi SET Ogr_StajSuresi1 = ?, Ogr_StajSuresi2 = ?, "
        "Ogr_StajSuresi3 = ?, Ogr_StajSuresi4 = ? WHERE rowid = ? AND trim(Ogr_Numarasi) = ?");
    for (qsizetype k = 0; k < satirlar.size(); ++k) {
        const int r = satirlar.at(k);
        // Asked before the row is written. A stop at the third row also discards the first two.
        if (ilerleme && !ilerleme(static_cast<int>(k + 1), static_cast<int>(satirlar.size()),
                                  izgara.text(r, sg::AdSoyad))) {
            // The transaction rolls back as it goes.
            sonuc = {};
            // Set after the reset above, which would clear it; the reset also drops names already
            // gathered in kaydedilmeyen.
            sonuc.durduruldu = true;
            return sonuc;
        }
        bool kimlikVar = false;
        const qint64 kayit = izgara.text(r, sg::Kayit).toLongLong(&kimlikVar);
        QVariantList p;
        // Parameters follow the question marks: four days, rowid, number. A text yazilanGun
        // refuses would be stored as 0 here, hence the check that must come first.
        for (int i = 0; i < 4; ++i)
            p << yazilanGun(izgara.text(r, sg::Yeni1 + i)).value_or(0);
        p << kayit << izgara.text(r, sg::Numara).trimmed();
        // A row typed in by hand or a student deleted since the listing has no record here.
        if (!kimlikVar || db.execute(sql, p) != 1) {
            // A missing record is no error: the row is reported and the others are still saved.
            sonuc.kaydedilmeyen << satirAdi(izgara, r);
            continue;
        }
        kaydedilenler << r;
    }
    islem.commit();
    // Marked only after the commit, so a failed commit leaves no row showing "Ok".
    for (const int r : kaydedilenler)
        izgara.setText(r, sg::Tamam, QStringLiteral("1"));
    sonuc.kaydedilen = static_cast<int>(kaydedilenler.size());
    return sonuc;
}

QString OncekiYilVeritabani()
{
    // "2024-2025" gives 2024 and so asks for "2023-2024". A text without a leading year converts
    // to 0 and ends at the test below.
    const int yil = oturum().gDersYili.left(4).toInt();
    if (yil < 2016)
        return {};
    const QString yol =
        YilVeritabaniYolu(oturum().gOkulNo, QStringLiteral("%1-%2").arg(yil - 1).arg(yil));
    return QFileInfo(yol).isFile() ? yol : QString();
}

bool OncekiYildanGuncelle(grid::SpreadGrid& izgara, const QString& yol,
                          const StajIlerleme& ilerleme)
{
    db::Database onceki = db::Database::open(yol, db::OpenMode::ReadOnly);
    // One read transaction spans the run, so all lookups see the same state of the other database.
    db::ReadTransaction okuma(onceki);
    const QString sql =
        QStringLiteral("SELECT Ogr_StajSuresi1, Ogr_StajSuresi2, Ogr_StajSuresi3, Ogr_StajSuresi4 "
                       "FROM OgrenciBilgisi WHERE Ogr_Mernis = ? ORDER BY rowid LIMIT 1");
    const QList<int> satirlar = isaretliSatirlar(izgara);
    // What each row takes, put into the grid once every row was read.
    struct Bulgu {
        int satir;
        // True when at least one earlier year has days; gunler is filled only then.
        bool alindi;
        QList<int> gunler;
    };
    QList<Bulgu> bulgular;
    for (qsizetype k = 0; k < satirlar.size(); ++k) {
        const int r = satirlar.at(k);
        if (ilerleme && !ilerleme(static_cast<int>(k + 1), static_cast<int>(satirlar.size()),
                                  izgara.text(r, sg::AdSoyad)))
            return false;
        // The level's last character d (1 to 4, as in "L3", "3" or "L 3") is year d of the
        // programme: years 1 .. d-1 lie before it. Any other level leaves its row alone.
        const QString seviye = izgara.text(r, sg::Seviye).trimmed();
        // An empty level gives the null character, which lies below '1' and so fails the range
        // test.
        const QChar son = seviye.isEmpty() ? QChar() : seviye.back();
        if (son < u'1' || son > u'4')
            continue;
        const int oncekiYillar = son.unicode() - u'1';
        // A first-year student has no earlier years; the row keeps its days and its "Ok" mark.
        if (oncekiYillar == 0)
            continue;
        const QString tc = izgara.text(r, sg::Tc).trimmed();
        // Without a TC number nothing is looked up, since an empty text could match a record whose
        // number is blank.
        const std::vector<QVariantList> bulunan =
            tc.isEmpty() ? std::vector<QVariantList>{} : onceki.rows(sql, {tc});
        Bulgu b{r, false, {}};
        if (!bulunan.empty()) {
            const QVariantList& gunler = bulunan.front();
            // One positive count is enough. If all earlier years are 0, the row is treated like a
            // student who was not found and keeps its typed days.
            for (int i = 0; i < oncekiYillar && !b.alindi; ++i)
                b.alindi = gunDegeri(gunler.at(i)) > 0;
            if (b.alindi)
                for (int i = 0; i < oncekiYillar; ++i)
                    b.gunler << gunDegeri(gunler.at(i));
        }
        // Rows without a find are kept too, so that their "Ok" is set to "0" below.
        bulgular << b;
    }
    for (const Bulgu& b : bulgular) {
        // For level 4 with 0, 40 and 80 found, columns 12 to 14 become "0", "40" and "80" while
        // column 15 stays. The total is read back from the grid, so it must follow these writes.
        for (int i = 0; i < b.gunler.size(); ++i)
            izgara.setText(b.satir, sg::Yeni1 + i, QString::number(b.gunler.at(i)));
        if (b.alindi)
            izgara.setText(b.satir, sg::YeniToplam,
                           QString::number(YeniStajToplami(izgara, b.satir)));
        izgara.setText(b.satir, sg::Tamam, b.alindi ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return true;
}

void IsaretlileriKopyala(const grid::SpreadGrid& ogrenciler, grid::SpreadGrid& liste)
{
    // Emptied first, so rows of an earlier copy do not remain.
    liste.setMaxRows(0);
    liste.setMaxCols(ogrenciler.maxCols());
    for (const int r : isaretliSatirlar(ogrenciler)) {
        // Rows close up in the list: ticked rows 2 and 5 become 1 and 2.
        const int yeni = liste.maxRows() + 1;
        liste.setMaxRows(yeni);
        for (int c = 1; c <= ogrenciler.maxCols(); ++c)
            liste.setText(yeni, c, ogrenciler.text(r, c));
    }
}

AR_OgrenciStajGunleri::AR_OgrenciStajGunleri(const grid::SpreadGrid& liste,
                                             QStringList sureBasliklari, QString listeTarihi)
    : IzgaraBelgeIsleyicisi(liste), m_basliklar(std::move(sureBasliklari)),
      m_tarih(std::move(listeTarihi))
{
}

void AR_OgrenciStajGunleri::reportStart(report::Report& rapor)
{
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    // Restarted here so that running the report again numbers from 1.
    m_sira = 0;
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_BASLIK1"), RaporOkulAdi());
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_TARIH"), m_tarih);
    // The labels LBL_12 to LBL_16 carry the grid's column numbers; value() gives an empty text if
    // fewer than five heads were passed.
    for (int i = 0; i < 5; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("LBL_%1").arg(12 + i), m_basliklar.value(i));
}

void AR_OgrenciStajGunleri::satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    // The first field takes the running number in place of the tick in column 1.
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_1"), ++m_sira);
    for (int c = sg::Numara; c <= sg::Seviye; ++c)
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_%1").arg(c), satir.hucre(c));
    // FLD_7 to FLD_11 show the days to save from columns 12 to 16, not the stored days of columns
    // 7 to 11. A count of 0 prints as empty.
    for (int i = 0; i < 5; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_%1").arg(7 + i),
                      gunMetni(gunDegeri(satir.hucre(sg::Yeni1 + i))));
}

} // namespace nuvri
