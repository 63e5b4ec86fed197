/*
 * Finds attendance rows stored under a student number without its leading zeros and gives them the
 * key built from the full number text. There are two routes: one looks up a single student and
 * month and rekeys that row on demand, the other loads all students once and goes through the
 * whole attendance table. Both group students by the whole number of their number text and accept
 * an owner only when exactly one name in the group fits. No transaction is opened here, so a
 * caller that wants the bulk pass to be all or nothing has to open one around it.
 */
#include "core/schema/DevamEskiAnahtari.h"

#include "core/lib/TextHelpers.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace nuvri::schema {

namespace {

// The digits of a stored number's whole number ("0042" gives "42", "000" gives "0"); empty when
// the trimmed number is not all digits.
QString tamSayiMetni(const QString& ogrNo)
{
    const QString t = ogrNo.trimmed();
    if (t.isEmpty())
        return {};
    // Only the ASCII digits count, the same set as the GLOB pattern in rakamliOgrenciler, so the
    // C++ and SQL sides agree on which numbers qualify.
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return {};
    qsizetype bas = 0;
    // The loop stops before the last character so that a number made of zeros keeps one digit. For
    // "0042" bas ends at 2 and the result is "42".
    while (bas < t.size() - 1 && t.at(bas) == u'0')
        ++bas;
    return t.mid(bas);
}

struct Ogrenci {
    // Keeps its leading zeros, because the present key is built from this text.
    QString no; // trimmed
    QString adi;
    QString soyadi;
};

// The students whose number is all digits, by the digits of its whole number.
QHash<QString, std::vector<Ogrenci>> rakamliOgrenciler(db::Database& db, const QString& tekSayi = {})
{
    // NOT GLOB '*[^0-9]*' keeps texts without a non-digit; an empty text would pass that test too,
    // so it is excluded separately. A missing name is read as an empty one, as in the attendance
    // queries, so the two sides compare equal.
    QString sql = QStringLiteral("SELECT trim(Ogr_Numarasi), trim(coalesce(Ogr_Adi, '')), trim(coalesce(Ogr_Soyadi, '')) "
                                 "FROM OgrenciBilgisi WHERE trim(Ogr_Numarasi) <> '' AND "
                                 "trim(Ogr_Numarasi) NOT GLOB '*[^0-9]*'");
    QVariantList p;
    if (!tekSayi.isEmpty()) {
        // Only those of one whole number: "42", "042", "0042" ... ("0" stands for "0", "00" ...).
        sql += QStringLiteral(" AND ltrim(trim(Ogr_Numarasi), '0') = ?");
        // SQL's ltrim removes every zero, while tamSayiMetni leaves one for a number such as
        // "000"; the parameter has to follow the SQL form or those students would not be found.
        p << (tekSayi == u"0" ? QStringLiteral("") : tekSayi);
    }
    QHash<QString, std::vector<Ogrenci>> sonuc;
    for (const QVariantList& s : db.rows(sql, p)) {
        const QString no = s.at(0).toString();
        // "42", "042" and "0042" all land in the list under "42", which is how sahibi gets to see
        // every rival for one older key.
        sonuc[tamSayiMetni(no)].push_back({no, s.at(1).toString(), s.at(2).toString()});
    }
    return sonuc;
}

// The one student of `adaylar` whose names are the row's; nothing when none or several are.
std::optional<QString> sahibi(const std::vector<Ogrenci>& adaylar, const QString& adi, const QString& soyadi)
{
    std::optional<QString> bulunan;
    for (const Ogrenci& o : adaylar) {
        if (o.adi != adi || o.soyadi != soyadi)
            continue;
        // A second match makes the owner uncertain: "042" and "0042" with the same name and
        // surname give nothing rather than the first one found.
        if (bulunan)
            return std::nullopt;
        bulunan = o.no;
    }
    return bulunan;
}

bool satirVar(db::Database& db, const QVariant& yil, const QVariant& ay, const QString& anahtarNo)
{
    return !db.scalar(QStringLiteral("SELECT 1 FROM Ogrenci_Devamsizlik WHERE D_Yil = ? AND D_Ay_Kod = ? AND "
                                     "D_OgrNo = ? LIMIT 1"),
                      {yil, ay, anahtarNo})
                .isNull();
}

} // namespace

QString DevamEskiAnahtari(const QString& ogrNo)
{
    const QString sayi = tamSayiMetni(ogrNo);
    // Without a leading zero both keys are the same, so there is no older row to look for: "42"
    // ends here, "0042" goes on with "42".
    if (sayi.isEmpty() || sayi == ogrNo.trimmed())
        return {};
    return AnahtarNumara(sayi);
}

std::optional<qint64> DevamEskiSatiri(db::Database& db, const QString& yil, const QString& ay, const QString& ogrNo)
{
    const QString eski = DevamEskiAnahtari(ogrNo);
    if (eski.isEmpty())
        return std::nullopt;
    // LIMIT 2 is enough to tell a single row from several; with two rows under the key, neither is
    // chosen.
    const std::vector<QVariantList> satirlar = db.rows(
        QStringLiteral("SELECT rowid, trim(coalesce(D_Ogr_Adi, '')), trim(coalesce(D_Ogr_Soyadi, '')) FROM "
                       "Ogrenci_Devamsizlik WHERE D_Yil = ? AND D_Ay_Kod = ? AND D_OgrNo = ? LIMIT 2"),
        {yil, ay, eski});
    // A row already under the present key blocks the move, as the month would then have two rows
    // for the same student.
    if (satirlar.size() != 1 || satirVar(db, yil, ay, AnahtarNumara(ogrNo.trimmed())))
        return std::nullopt;
    const QString sayi = tamSayiMetni(ogrNo);
    const std::optional<QString> kimin =
        sahibi(rakamliOgrenciler(db, sayi).value(sayi), satirlar.front().at(1).toString(),
               satirlar.front().at(2).toString());
    // An empty optional also differs from any number, so this covers both no clear owner and an
    // owner other than the student asked for, for example "042" when "0042" was passed.
    if (kimin != ogrNo.trimmed())
        return std::nullopt;
    return satirlar.front().at(0).toLongLong();
}

bool DevamEskiSatiriniAnahtarla(db::Database& db, const QString& yil, const QString& ay, const QString& ogrNo)
{
    const std::optional<qint64> satir = DevamEskiSatiri(db, yil, ay, ogrNo);
    if (!satir)
        return false;
    // The update goes by rowid, so it changes just the row that was checked above.
    db.execute(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_OgrNo = ? WHERE rowid = ?"),
               {AnahtarNumara(ogrNo.trimmed()), *satir});
    return true;
}

int DevamEskiAnahtarlariniDuzelt(db::Database& db)
{
    const QHash<QString, std::vector<Ogrenci>> ogrenciler = rakamliOgrenciler(db);
    // The older keys that a student with a leading zero may own.
    QSet<QString> eskiAnahtarlar;
    // Only students whose text differs from the whole number add a key: of "42" and "0042", the
    // second one adds the key of "42". When no number has a leading zero, the attendance table is
    // not read at all.
    for (auto i = ogrenciler.cbegin(); i != ogrenciler.cend(); ++i)
        for (const Ogrenci& o : i.value())
            if (o.no != i.key())
                eskiAnahtarlar.insert(AnahtarNumara(i.key()));
    if (eskiAnahtarlar.isEmpty())
        return 0;

    struct Aday {
        qint64 rowid;
        QVariant yil;
        QVariant ay;
        QString yeni;
    };
    std::vector<Aday> adaylar;
    QSet<QString> mevcut; // year, month and key of every row
    // The separator keeps the parts apart; without it year "1" with month "12" would give the same
    // text as "11" with "2".
    const auto ayAnahtari = [](const QVariant& yil, const QVariant& ay, const QString& no) {
        return yil.toString() + u'\x1f' + ay.toString() + u'\x1f' + no;
    };
    for (const QVariantList& s :
         db.rows(QStringLiteral("SELECT rowid, D_Yil, D_Ay_Kod, D_OgrNo, trim(coalesce(D_Ogr_Adi, '')), "
                                "trim(coalesce(D_Ogr_Soyadi, '')) FROM Ogrenci_Devamsizlik"))) {
        const QString no = s.at(3).toString();
        // Every row is recorded, not just the candidates, and the updates wait until the scan is
        // over: a row that already holds a target key may come later in the result than the row
        // that wants it.
        mevcut.insert(ayAnahtari(s.at(1), s.at(2), no));
        // The stored key is compared with its padding, so only a row padded exactly as
        // AnahtarNumara does it is considered; the trimmed form is used afterwards to find the
        // group of students.
        if (!eskiAnahtarlar.contains(no))
            continue;
        const std::optional<QString> kimin =
            sahibi(ogrenciler.value(no.trimmed()), s.at(4).toString(), s.at(5).toString());
        // The row of student "42" is his own already.
        if (kimin && AnahtarNumara(*kimin) != no)
            adaylar.push_back({s.at(0).toLongLong(), s.at(1), s.at(2), AnahtarNumara(*kimin)});
    }
    int tasinan = 0;
    for (const Aday& a : adaylar) {
        if (mevcut.contains(ayAnahtari(a.yil, a.ay, a.yeni)))
            continue;
        db.execute(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_OgrNo = ? WHERE rowid = ?"), {a.yeni, a.rowid});
        // Records the new key, so that a second candidate for the same year, month and student
        // stays where it is instead of producing a duplicate.
        mevcut.insert(ayAnahtari(a.yil, a.ay, a.yeni));
        ++tasinan;
    }
    return tasinan;
}

} // namespace nuvri::schema
