/*
 * Finds and reads what the combined declaration screen offers for choice: schools, payroll units,
 * months, difference months and the saved settings. Each side first asks whether its main database
 * has the declaration settings, then walks its institutions and keeps those with a database file
 * for the year. The school months found on the way feed AylariListele, and AyGirisiniCoz reads a
 * chosen entry back into numbers. Databases opened here are opened read-only, and database errors
 * are caught and end in an empty or partial result.
 */
#include "payroll/edeclaration/TopluBeyanKaynaklari.h"

#include "core/lib/IniFiles.h"
#include "core/lib/TextHelpers.h"
#include "core/schema/SchemaHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Error.h"
#include "platform/office/FileWrite.h"

#include <QDir>
#include <QFileInfo>

namespace nuvri {

namespace {

// Accepts the digits 0 to 9 only, where QChar::isDigit would also take those of other scripts. An
// empty text is refused. The institution numbers tested here become parts of file paths, so
// separators and dots must not get through.
bool yalnizRakam(const QString& metin)
{
    if (metin.isEmpty())
        return false;
    for (const QChar c : metin)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool dosyaVar(const QString& yol)
{
    return QFileInfo(yol).isFile();
}

// 3 gives "03"; a number of three digits or more is left whole.
QString ikiHane(int sayi)
{
    return QStringLiteral("%1").arg(sayi, 2, 10, QLatin1Char('0'));
}

} // namespace

// School "12" in 2024 gives OG122024.MDB in the Data folder. A number that is not all digits gives
// nothing. A returned path is no promise that the file exists; OkullariListele tests that itself.
std::optional<QString> OkulVeritabaniYolu(const QString& nuvriDizini, const QString& okulNo,
                                          int yil)
{
    const QString no = okulNo.trimmed();
    if (!yalnizRakam(no))
        return std::nullopt;
    const QString veri = DosyaYoluHarfDuyarsiz(nuvriDizini, QStringLiteral("Data"));
    return DosyaYoluHarfDuyarsiz(veri, QStringLiteral("OG") + no + QString::number(yil) +
                                           QStringLiteral(".MDB"));
}

QString BordroSabitYolu(const QString& bordroDizini)
{
    return DosyaYoluHarfDuyarsiz(bordroDizini, QStringLiteral("SABIT.MDB"));
}

// Unit "7" in 2024 gives 7/2024/BORDRO.MDB under the payroll folder. A year of 0 or less is
// refused along with a number that is not all digits.
std::optional<QString> BirimVeritabaniYolu(const QString& bordroDizini, const QString& birimNo,
                                           int yil)
{
    const QString no = birimNo.trimmed();
    if (!yalnizRakam(no) || yil <= 0)
        return std::nullopt;
    const QString klasor = QDir(bordroDizini).filePath(no + u'/' + QString::number(yil));
    return DosyaYoluHarfDuyarsiz(klasor, QStringLiteral("BORDRO.MDB"));
}

// A missing file and one that cannot be opened give the same empty result. Only the opening is
// covered: later queries can still throw, so users of the database need their own handler.
std::optional<db::Database> SaltOkunurAc(const QString& yol)
{
    if (yol.isEmpty() || !dosyaVar(yol))
        return std::nullopt;
    try {
        return db::Database::open(yol, db::OpenMode::ReadOnly);
    } catch (const db::Error&) {
        return std::nullopt;
    }
}

// The VERGI_DAIRESI_KODU column serves as the sign that a main database is ready for declarations.
// A missing file, a failed opening and a missing column all give false.
bool BeyannameSabitiVar(const QString& yol)
{
    std::optional<db::Database> vt = SaltOkunurAc(yol);
    if (!vt)
        return false;
    try {
        return schema::AlanVarmi(*vt, QStringLiteral("BEYANNAME_SABIT"),
                                 QStringLiteral("VERGI_DAIRESI_KODU"));
    } catch (const db::Error&) {
        return false;
    }
}

// "2023-2024" gives "2022-2023", "2023-2024" and "2024-2025". The list is empty when the first
// four characters are not a positive number.
QStringList DersYillariCevresi(const QString& dersYili)
{
    bool tamam = false;
    const int y = dersYili.left(4).toInt(&tamam);
    if (!tamam || y <= 0)
        return {};
    QStringList yillar;
    for (int ilk = y - 1; ilk <= y + 1; ++ilk)
        yillar << QString::number(ilk) + u'-' + QString::number(ilk + 1);
    return yillar;
}

OkulListesi OkullariListele(const QString& nuvriDizini, const QString& dersYili, int yil)
{
    OkulListesi liste;
    const QString kurumYolu = DosyaYoluHarfDuyarsiz(nuvriDizini, QStringLiteral("Kurum.mdb"));
    if (!BeyannameSabitiVar(kurumYolu))
        return liste;
    // Says only that the settings column is there. If the school query below fails, the list comes
    // back empty with this flag still set, whereas BordroBirimleriniListele takes its own flag
    // back.
    liste.kurumUygun = true;
    std::vector<QVariantList> okullar;
    try {
        db::Database kurum = db::Database::open(kurumYolu, db::OpenMode::ReadOnly);
        // School numbers are stored as text; the cast sorts them by value, so "2" comes before
        // "10".
        okullar =
            kurum.rows(QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar WHERE OkulDersYili = ? "
                                      "ORDER BY CAST(trim(OkulNo) AS INTEGER), OkulNo"),
                       {dersYili});
    } catch (const db::Error&) {
        return liste;
    }
    for (const QVariantList& o : okullar) {
        const QString no = NullTrim(o.at(0));
        const std::optional<QString> yol = OkulVeritabaniYolu(nuvriDizini, no, yil);
        if (!yol || !dosyaVar(*yol))
            continue;
        TopluKurumSatiri satir;
        // The first school that makes it into the list is ticked; those skipped above for want of
        // a database do not count.
        satir.isaretli = liste.okullar.isEmpty();
        satir.no = no;
        satir.ad = NullTrim(o.at(1));
        try {
            db::Database vt = db::Database::open(*yol, db::OpenMode::ReadOnly);
            const std::vector<QVariantList> sabit = vt.rows(
                QStringLiteral("SELECT SB_Kurum_Numarasi, SB_IsyeriAraciNo, SB_CALISMA_ARALIGI "
                               "FROM SABIT_BILGILER ORDER BY _rowid_ LIMIT 1"));
            if (!sabit.empty()) {
                const QString araci = NullTrim(sabit.front().at(1));
                // The intermediary number completes the SGK number, and "000" stands in when it is
                // empty: "123" becomes "123000".
                satir.sgkNo = NullTrim(sabit.front().at(0)) +
                              (araci.isEmpty() ? QStringLiteral("000") : araci);
                satir.onbesOnDort =
                    QString::number(static_cast<int>(NullToZero(sabit.front().at(2))));
                // The months come from the first school whose settings row could be read. The flag
                // is set before the query, so if the query fails no later school is tried and
                // AylariListele falls back to its twelve months when none were read.
                if (!liste.aylarOkundu) {
                    liste.aylarOkundu = true;
                    for (const QVariantList& a : vt.rows(QStringLiteral(
                             "SELECT AsgariUcret_YilKodu, AsgariUcret_AyKodu FROM AsgariUcret "
                             "ORDER BY AsgariUcret_Sira")))
                        liste.aylar.append({static_cast<int>(NullToZero(a.at(0))),
                                            static_cast<int>(NullToZero(a.at(1)))});
                }
            }
        } catch (const db::Error&) {
            // An unreadable year database keeps its row without the settings.
        }
        liste.okullar.append(satir);
    }
    return liste;
}

// Resets the three month-dependent fields first, so a row filled for another month keeps nothing
// of it. The two tables are read under separate handlers: a failure in one does not cost the
// values of the other.
void BirimAyAyarlariniOku(db::Database& birim, int ay, TopluKurumSatiri& satir)
{
    satir.sgkNo.clear();
    satir.onbesOnDort = QStringLiteral("0");
    satir.ekDersAyri = QStringLiteral("0");
    try {
        const std::vector<QVariantList> sabit =
            birim.rows(QStringLiteral("SELECT Sb_SSK_Isyeri_Sicil_No, Sb_SSKAylikHesapla FROM "
                                      "Sabit_Bilgiler WHERE Sb_Ay = ? "
                                      "ORDER BY _rowid_ LIMIT 1"),
                       {ay});
        if (!sabit.empty()) {
            satir.sgkNo = NullTrim(sabit.front().at(0)) + QStringLiteral("000");
            // The meaning is turned round: a true Sb_SSKAylikHesapla gives "0" and a false one
            // "1".
            satir.onbesOnDort =
                NullToFalse(sabit.front().at(1)) ? QStringLiteral("0") : QStringLiteral("1");
        }
    } catch (const db::Error&) {
    }
    try {
        const std::vector<QVariantList> ekDers =
            birim.rows(QStringLiteral("SELECT HesaplamaAyriAyri FROM Ekders_Donemleri WHERE Ay = ? "
                                      "ORDER BY _rowid_ LIMIT 1"),
                       {ay});
        if (!ekDers.empty())
            satir.ekDersAyri =
                QString::number(static_cast<qint64>(NullToZero(ekDers.front().at(0))));
    } catch (const db::Error&) {
    }
}

BordroListesi BordroBirimleriniListele(const QString& bordroDizini, int yil, int ay,
                                       const QList<int>& personelKodlari)
{
    BordroListesi liste;
    const QString sabitYolu = BordroSabitYolu(bordroDizini);
    if (!BeyannameSabitiVar(sabitYolu))
        return liste;
    liste.sabitUygun = true;
    std::vector<QVariantList> birimler;
    try {
        db::Database sabit = db::Database::open(sabitYolu, db::OpenMode::ReadOnly);
        // The list begins with a blank entry, which the search further down passes over.
        liste.belgeTuruGirisleri << QString();
        for (const QVariantList& b :
             sabit.rows(QStringLiteral("SELECT Kodu, Tanimi FROM SGK_BelgeTurleri ORDER BY Kodu")))
            liste.belgeTuruGirisleri
                << ikiHane(static_cast<int>(NullToZero(b.at(0)))) + u'-' + NullTrim(b.at(1));
        // One result is appended for each code, found or not, so personelTurleri keeps the order
        // and positions of personelKodlari.
        for (int kod : personelKodlari) {
            PersonelTuruBilgisi bilgi;
            const std::vector<QVariantList> tur =
                sabit.rows(QStringLiteral("SELECT KanunNo, BelgeTuru FROM PersonelTurleri WHERE "
                                          "Kodu = ? ORDER BY _rowid_ LIMIT 1"),
                           {kod});
            if (!tur.empty()) {
                bilgi.bulundu = true;
                bilgi.kanunNo = NullTrim(tur.front().at(0));
                const int belgeTuru = static_cast<int>(NullToZero(tur.front().at(1)));
                // Compared by number, so type 1 finds the entry that begins with "01". Without a
                // match belgeTuruGirisi stays empty.
                for (const QString& giris : liste.belgeTuruGirisleri)
                    if (!giris.isEmpty() && BastakiSayi(giris.left(2)) == belgeTuru) {
                        bilgi.belgeTuruGirisi = giris;
                        break;
                    }
            }
            liste.personelTurleri.append(bilgi);
        }
        birimler = sabit.rows(QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar "
                                             "ORDER BY CAST(trim(OkulNo) AS INTEGER), OkulNo"));
    } catch (const db::Error&) {
        // A failure in any of these queries withdraws the approval given above.
        liste.sabitUygun = false;
        liste.birimler.clear();
        return liste;
    }
    for (const QVariantList& b : birimler) {
        const QString no = NullTrim(b.at(0));
        const QString ad = NullTrim(b.at(1));
        const std::optional<QString> yol = BirimVeritabaniYolu(bordroDizini, no, yil);
        // A unit whose number cannot form a path is reported by name in atlananlar, while one that
        // merely has no database for the year is passed over silently.
        if (!yol) {
            liste.atlananlar << (no.isEmpty() ? ad : no + QStringLiteral(" - ") + ad);
            continue;
        }
        if (!dosyaVar(*yol))
            continue;
        TopluKurumSatiri satir;
        satir.isaretli = liste.birimler.isEmpty();
        satir.no = no;
        satir.ad = ad;
        // A unit database that cannot be opened still gets its row, only without the month's
        // settings.
        if (std::optional<db::Database> vt = SaltOkunurAc(*yol))
            BirimAyAyarlariniOku(*vt, ay, satir);
        liste.birimler.append(satir);
    }
    return liste;
}

// Uses the school months only when the school side is ticked and has some; otherwise it offers the
// twelve months of the payroll year. The first entry equal to the payroll month is selected, else
// the first of the list: 2024 and 3 select "2024/03", index 2 of the twelve.
AyListesi AylariListele(const QList<YilAy>& okulAylari, bool nuvriTarafi, int bordroYili,
                        int bordroAyi)
{
    AyListesi liste;
    QList<YilAy> aylar = okulAylari;
    if (!nuvriTarafi || aylar.isEmpty()) {
        aylar.clear();
        for (int ay = 1; ay <= 12; ++ay)
            aylar.append({bordroYili, ay});
    }
    for (const YilAy& a : aylar) {
        if (a.yil == bordroYili && a.ay == bordroAyi && liste.secili < 0)
            liste.secili = static_cast<int>(liste.girisler.size());
        liste.girisler << QString::number(a.yil) + u'/' + ikiHane(a.ay);
    }
    if (liste.secili < 0 && !liste.girisler.isEmpty())
        liste.secili = 0;
    return liste;
}

// Reverses the entries of AylariListele: "2024/03" gives 2024 and 3. A text not seven characters
// long, or with a month outside 1 to 12, gives a default YilAy.
YilAy AyGirisiniCoz(const QString& giris)
{
    const QString metin = giris.trimmed();
    bool yilTamam = false, ayTamam = false;
    const int yil = metin.left(4).toInt(&yilTamam);
    const int ay = metin.right(2).toInt(&ayTamam);
    if (metin.size() != 7 || !yilTamam || !ayTamam || ay < 1 || ay > 12)
        return {};
    return {yil, ay};
}

// A difference month 2 is shown as "Fark2  (description) ". An error part way drops the entries
// already read, so the list is either complete or empty.
QList<FarkAyi> FarkAylariniListele(db::Database& birim, int ay)
{
    QList<FarkAyi> liste;
    try {
        for (const QVariantList& f :
             birim.rows(QStringLiteral("SELECT Sb_Fark_Ay, Sb_Fark_Aciklama FROM "
                                       "Sabit_Fark_Bilgileri WHERE Sb_Ay = ? "
                                       "ORDER BY Sb_Fark_Ay"),
                        {ay})) {
            const int farkAyi = static_cast<int>(NullToZero(f.at(0)));
            liste.append({farkAyi, QStringLiteral("Fark") + QString::number(farkAyi) +
                                       QStringLiteral("  (") + NullTrim(f.at(1)) +
                                       QStringLiteral(") ")});
        }
    } catch (const db::Error&) {
        return {};
    }
    return liste;
}

QString TopluBeyanAyarDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu,
                                 QStringLiteral("EBEYANNAME_BILGILERI_BORDRO_Nuvri.INI"));
}

// The settings are known by line number alone: the two folders, then the two boxes as 0 or 1. A
// missing line reads as empty or unticked, and a file that cannot be read gives the defaults.
TopluBeyanAyarlari TopluBeyanAyarlariniOku(const QString& dosya)
{
    TopluBeyanAyarlari a;
    // A file carried over from an earlier installation is in Windows-1254.
    const std::optional<QStringList> dosyaSatirlari = MetinSatirlariOku(dosya);
    if (!dosyaSatirlari)
        return a;
    const QStringList& satirlar = *dosyaSatirlari;
    const auto satir = [&](int i) { return satirlar.value(i).trimmed(); };
    a.nuvriDizini = satir(0);
    a.bordroDizini = satir(1);
    a.oncekiAyAdi = satir(2).toInt() != 0;
    a.beyannameDonemi = satir(3).toInt() != 0;
    return a;
}

// The line order must stay that of TopluBeyanAyarlariniOku. A failed write is told only by the
// false result, as no text is asked for.
bool TopluBeyanAyarlariniYaz(const QString& dosya, const TopluBeyanAyarlari& a)
{
    const QString metin = a.nuvriDizini + QStringLiteral("\r\n") + a.bordroDizini +
                          QStringLiteral("\r\n") + QString::number(a.oncekiAyAdi ? 1 : 0) +
                          QStringLiteral("\r\n") + QString::number(a.beyannameDonemi ? 1 : 0) +
                          QStringLiteral("\r\n");
    return office::writeFileAtomically(dosya, metin.toUtf8(), nullptr);
}

} // namespace nuvri
