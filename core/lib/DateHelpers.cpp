/*
 * Reads, reshapes and checks dates that travel as text, and works out how many lesson periods a
 * day keeps. TarihOku is the tolerant parser on which TarihDegeri and TarihDuzenle rest; an
 * invalid QDate is its sign of failure. The reshaping functions mostly move characters by position
 * without checking them, so a caller that needs a real date has to validate separately.
 * TatilGunuMu differs from the rest in that it also writes to the timetable it is given.
 */
#include "core/lib/DateHelpers.h"

#include "core/lib/TextHelpers.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>

namespace nuvri {

namespace {

// Accepts ASCII digits only and refuses an empty text, so the later toInt() calls get plain
// digits.
bool rakamlarMi(QStringView metin)
{
    return !metin.isEmpty() &&
           std::all_of(metin.begin(), metin.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Two-digit years as users type them: 00–29 this century, 30–99 the last one.
int yiliTamamla(const QString& yil)
{
    const int deger = yil.toInt();
    if (yil.size() > 2)
        return deger;
    return deger < 30 ? 2000 + deger : 1900 + deger;
}

// Seconds are optional and count as 0; QTime then rejects impossible times such as 24:00.
bool saatGecerliMi(const QString& metin)
{
    static const QRegularExpression kSaat(
        QStringLiteral("^([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?$"));
    const QRegularExpressionMatch m = kSaat.match(metin);
    if (!m.hasMatch())
        return false;
    const int saniye = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    return QTime::isValid(m.captured(1).toInt(), m.captured(2).toInt(), saniye);
}

} // namespace

// A time after the first blank is checked and then discarded, but a malformed one makes the whole
// date invalid.
QDate TarihOku(const QString& metin)
{
    QString tarih = metin.trimmed();
    const qsizetype bosluk = tarih.indexOf(u' ');
    if (bosluk >= 0) {
        if (!saatGecerliMi(tarih.mid(bosluk + 1).trimmed()))
            return {};
        tarih.truncate(bosluk);
    }

    // The back reference demands the same separator twice, so "5.3.24" is 5 March 2024 while
    // "5.3/24" is refused. A three-digit year fits neither pattern.
    static const QRegularExpression kGunAyYil(
        QStringLiteral("^([0-9]{1,2})([./-])([0-9]{1,2})\\2([0-9]{1,2}|[0-9]{4})$"));
    static const QRegularExpression kIso(QStringLiteral("^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})$"));

    QRegularExpressionMatch m = kGunAyYil.match(tarih);
    // Impossible days such as 31.02 pass the pattern but give an invalid QDate, so callers test
    // isValid().
    if (m.hasMatch())
        return QDate(yiliTamamla(m.captured(4)), m.captured(3).toInt(), m.captured(1).toInt());
    m = kIso.match(tarih);
    if (m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return {};
}

QDate TarihDegeri(const QVariant& deger)
{
    if (NullMu(deger))
        return {};
    switch (deger.typeId()) {
    case QMetaType::QDate:
        return deger.toDate();
    case QMetaType::QDateTime:
        return deger.toDateTime().date();
    case QMetaType::QString:
        return TarihOku(deger.toString());
    default:
        return {};
    }
}

// Checks the length alone and drops the characters at positions 2 and 5: "05.03.2024" gives
// "05032024".
QString Noktasiz_Tarih(const QString& metin)
{
    if (metin.size() != 10)
        return {};
    return metin.mid(0, 2) + metin.mid(3, 2) + metin.mid(6, 4);
}

QString Tarih_Noktala(const QString& metin)
{
    if (metin.size() != 8)
        return {};
    // Lists show thousands of dates: each is made in one string.
    QString noktali(10, Qt::Uninitialized);
    // The string starts uninitialised, so all ten positions must be written: 0 to 5 one by one, 6
    // to 9 by the copy.
    QChar* p = noktali.data();
    const QChar* m = metin.constData();
    p[0] = m[0], p[1] = m[1], p[2] = kTarihAyraci, p[3] = m[2], p[4] = m[3], p[5] = kTarihAyraci;
    std::copy(m + 4, m + 8, p + 6);
    return noktali;
}

// Gives a fixed width of eight, year first: "05.03.2024" becomes "20240305". Parts that are absent
// are filled with blanks, so "05.03" gives four blanks and "0305".
QString TarihYilAyGun(const QString& metin)
{
    const auto alan = [](const QString& deger, int genislik) {
        return deger.left(genislik).leftJustified(genislik, u' ');
    };

    QString gun;
    QString ay;
    QString yil;
    if (metin.size() > 1) {
        // The separator is whatever the text has where a two-digit day ends.
        const QString ayrac = metin.mid(2, 1);
        const qsizetype p = ayrac.isEmpty() ? -1 : metin.indexOf(ayrac);
        QString kalan;
        if (p < 0) {
            gun = metin;
        } else {
            gun = metin.left(p);
            kalan = metin.mid(p + 1);
        }
        // A remainder of a single character is ignored here, and likewise for the year below; that
        // part stays blank.
        if (kalan.size() > 1) {
            const qsizetype q = kalan.indexOf(ayrac);
            if (q < 0) {
                ay = kalan;
            } else {
                ay = kalan.left(q);
                const QString sonrasi = kalan.mid(q + 1);
                if (sonrasi.size() > 1)
                    yil = sonrasi;
            }
        }
    }
    return alan(yil, 4) + alan(ay, 2) + alan(gun, 2);
}

// Cuts day and month off the end, so the year may have any length. Each call shortens the rest,
// hence the day must be taken before the month.
QString YilAyGunTarih(const QString& metin)
{
    QString kalan = metin;
    const auto sondanAl = [&kalan]() {
        const QString parca = kalan.right(2);
        kalan.chop(parca.size());
        return parca;
    };
    const QString gun = sondanAl();
    const QString ay = sondanAl();
    return gun + kTarihAyraci + ay + kTarihAyraci + kalan;
}

// Works from the front instead: two characters of day, two of month, the rest as year. The text is
// returned only if TarihOku accepts it, and the year stays as typed, not completed to four digits.
QString TarihDuzenle(const QString& metin)
{
    QString kalan = metin;
    const auto bastanAl = [&kalan]() {
        const QString parca = kalan.left(2);
        kalan.remove(0, parca.size());
        return parca;
    };
    const QString gun = bastanAl();
    const QString ay = bastanAl();
    const QString aday = gun + kTarihAyraci + ay + kTarihAyraci + kalan;
    return TarihOku(aday).isValid() ? aday : QString();
}

bool TarihGecerliMi(const QString& metin)
{
    const qsizetype n = metin.size();
    if (n != 8 && n != 10)
        return false;
    // Lists check thousands of dates: the parts are read in place.
    const QStringView m(metin);
    // Eight characters are read as day, month, year without separators; with ten, positions 2 and
    // 5 are skipped whatever they hold.
    const QStringView gun = m.mid(0, 2);
    const QStringView ay = n == 8 ? m.mid(2, 2) : m.mid(3, 2);
    const QStringView yil = n == 8 ? m.mid(4, 4) : m.mid(6, 4);
    if (!rakamlarMi(gun) || !rakamlarMi(ay) || !rakamlarMi(yil))
        return false;
    const int g = gun.toInt();
    const int a = ay.toInt();
    const int y = yil.toInt();
    // The month must be known to be in range before QDate is asked for its length below.
    if (a < 1 || a > 12 || y < 1000 || g < 1 || g > 31)
        return false;
    // Full Gregorian rule: 29.02.1900 and 29.02.2100 are not dates.
    return g <= QDate(y, a, 1).daysInMonth();
}

// Checks form and number ranges, not the calendar: 31.02.2024 passes here but not in
// TarihGecerliMi. The two separators may differ.
bool TarihBicimKontrol(const QVariant& deger)
{
    const QString metin = DegerMetni(deger);
    if (metin.size() != 10)
        return false;
    const auto ayracMi = [](QChar c) { return c == u'/' || c == u'-' || c == u'.'; };
    if (!ayracMi(metin.at(2)) || !ayracMi(metin.at(5)))
        return false;
    const QString gun = metin.mid(0, 2);
    const QString ay = metin.mid(3, 2);
    const QString yil = metin.mid(6, 4);
    if (!rakamlarMi(gun) || !rakamlarMi(ay) || !rakamlarMi(yil))
        return false;
    const int g = gun.toInt();
    const int a = ay.toInt();
    const int y = yil.toInt();
    return g >= 1 && g <= 31 && a >= 1 && a <= 12 && y >= 1900 && y <= 2040;
}

bool TatilGunuMu(const QString& harf, bool cumartesiDahil, DersSaatiTablosu& dersSaatleri)
{
    // Set anew on each call, so a shortened count from an earlier half day does not carry over.
    dersSaatleri.gGunDersSayisi = dersSaatleri.gDersSaatiSayisi;
    if (harf == u"Y") {
        // A half-day holiday keeps the morning periods: those that start before 13:00.
        const int sayi =
            std::clamp<int>(dersSaatleri.gDersSaatiSayisi, 0, DersSaatiTablosu::kEnFazlaDersSaati);
        for (int i = 1; i <= sayi; ++i) {
            // Times are compared as text, which orders them correctly only with two-digit hours:
            // "9:00" would sort after "13:00". If period 5 is the first to start at 13:00 or
            // later, 4 remain; if none does, the count stays full.
            if (dersSaatleri.gDersBaslamaSaati[std::size_t(i)] >= QStringLiteral("13:00")) {
                dersSaatleri.gGunDersSayisi = qint16(i - 1);
                break;
            }
        }
    }
    // "Y" is not among these letters, so a half day returns false and shows only in the reduced
    // count.
    if (harf == u"P" || harf == u"T" || harf == u"I" || harf == u"S" || harf == u"X")
        return true;
    return cumartesiDahil && harf == u"C";
}

} // namespace nuvri
