// The work-safety training certificate records.
#include "workplaces/safety/IsGuvenligiBelgesi.h"

#include "core/lib/Cp1254.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace nuvri {

namespace {

// The birth place followed by " / " and the birth text, or either alone.
QString yerVeTarih(const QString& yer, const QString& tarih)
{
    if (tarih.isEmpty())
        return yer;
    return yer.isEmpty() ? tarih : yer + QStringLiteral(" / ") + tarih;
}

// The trim removes the joining space when one part is empty, so a missing first name or surname
// leaves no stray blank and two empty parts give an empty text.
QString birlestir(const QString& a, const QString& b)
{
    return (a + u' ' + b).trimmed();
}

} // namespace

// The columns IsGuvenligiOgrenciHucreleri reads: what the searches select, so that a year's
// rows load without the rest of the record.
const QString kHucreSutunlari = QStringLiteral(
    "Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis, Ogr_Sinif, Ogr_Nufus_Dogum_Yeri, "
    "Ogr_Dogum_Tarihi, "
    "Ogr_Nufus_Baba_Adi, ogr_nufus_ana_adi, Ogr_Veli_Adi, Ogr_Veli_Soyadi, Ogr_Bolum_Adi, "
    "Ogr_Isguvenligi_Belge_Tarihi, Ogr_Isguvenligi_Belge_Sayi");

namespace {

// The fields the cells are made of, in the order of kHucreAlanAdlari.
namespace hucre {
// The values index both kHucreAlanAdlari and HucreAlanlari::m_yer, so a new field goes before
// AlanSayisi, which must stay last as the count, and its name goes to the same place in the array.
// It belongs in kHucreSutunlari too, or the searches would not select it.
enum Alan {
    DogumYeri,
    DogumTarihi,
    BelgeTarihi,
    BelgeSayisi,
    Numara,
    Adi,
    Soyadi,
    Mernis,
    Sinif,
    BabaAdi,
    VeliAdi,
    VeliSoyadi,
    BolumAdi,
    AnaAdi,
    AlanSayisi
};
} // namespace hucre
constexpr const char* kHucreAlanAdlari[hucre::AlanSayisi] = {"Ogr_Nufus_Dogum_Yeri",
                                                             "Ogr_Dogum_Tarihi",
                                                             "Ogr_Isguvenligi_Belge_Tarihi",
                                                             "Ogr_Isguvenligi_Belge_Sayi",
                                                             "Ogr_Numarasi",
                                                             "Ogr_Adi",
                                                             "Ogr_Soyadi",
                                                             "Ogr_Mernis",
                                                             "Ogr_Sinif",
                                                             "Ogr_Nufus_Baba_Adi",
                                                             "Ogr_Veli_Adi",
                                                             "Ogr_Veli_Soyadi",
                                                             "Ogr_Bolum_Adi",
                                                             "ogr_nufus_ana_adi"};

// Where those fields stand in a recordset, found once for the set rather than by name on every
// row of it; a field the set lacks is asked for by name, and fails as that would.
class HucreAlanlari {
public:
    // Only a reference to the recordset is kept, so the set must outlive this object. The
    // positions belong to the set's columns and not to a row, so they stay good while the caller
    // moves through the rows.
    explicit HucreAlanlari(const db::Recordset& rs) : m_rs(rs)
    {
        const QStringList adlar = rs.fieldNames();
        for (int a = 0; a < hucre::AlanSayisi; ++a) {
            const QString ad = QString::fromLatin1(kHucreAlanAdlari[a]);
            // -1 marks a field the set lacks; it also keeps the inner loop running until the first
            // match. Case is ignored because the column names are not written uniformly, as in
            // ogr_nufus_ana_adi.
            m_yer[a] = -1;
            for (int i = 0; i < adlar.size() && m_yer[a] < 0; ++i)
                if (adlar.at(i).compare(ad, Qt::CaseInsensitive) == 0)
                    m_yer[a] = i;
        }
    }
    // Reads from the row the recordset stands on at the time of the call; moving on is left to the
    // caller.
    QVariant deger(hucre::Alan a) const
    {
        return m_yer[a] >= 0 ? m_rs.field(m_yer[a])
                             : m_rs.field(QString::fromLatin1(kHucreAlanAdlari[a]));
    }
    QString metin(hucre::Alan a) const { return NullTrim(deger(a)); }

private:
    const db::Recordset& m_rs;
    int m_yer[hucre::AlanSayisi];
};

// Builds one grid row from the current record. The order of the cells is a contract: belge_sutunu
// numbers them from 1, and BelgeKaydiOku and OncekiYilBelgeleriniAra pick them by those numbers.
// The first cell is the tick, set to begin with. The last three repeat number, first name and
// surname untrimmed, because kOgrenciKosulu finds the student by the exact stored text.
QStringList hucreler(const HucreAlanlari& rs)
{
    const QString yer = rs.metin(hucre::DogumYeri);
    const QString dogum = rs.metin(hucre::DogumTarihi);
    // Only an eight-character birth text yields a year, its last four characters: "01022007" gives
    // "2007". With another length the year stays empty and the birth place stands alone in that
    // cell.
    const QString dogumYili = dogum.size() == 8 ? dogum.right(4) : QString();
    const QVariant tarih = rs.deger(hucre::BelgeTarihi);
    const QDate belgeTarihi = tarih.isNull() ? QDate() : tarih.toDate();
    // A certificate number of 0 counts as none and is shown as an empty cell, which matches what
    // IsGuvenligiBelgeleriniSil stores.
    const auto sayi = static_cast<qint64>(NullToZero(rs.deger(hucre::BelgeSayisi)));
    const QVariant numara = rs.deger(hucre::Numara);
    const QVariant adi = rs.deger(hucre::Adi);
    const QVariant soyadi = rs.deger(hucre::Soyadi);
    return {QStringLiteral("1"),
            NullTrim(numara),
            rs.metin(hucre::Mernis),
            birlestir(NullTrim(adi), NullTrim(soyadi)),
            rs.metin(hucre::Sinif),
            yerVeTarih(yer, dogumYili),
            rs.metin(hucre::BabaAdi),
            birlestir(rs.metin(hucre::VeliAdi), rs.metin(hucre::VeliSoyadi)),
            rs.metin(hucre::BolumAdi),
            belgeTarihi.isValid() ? belgeTarihi.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
            sayi == 0 ? QString() : QString::number(sayi),
            yerVeTarih(yer, Tarih_Noktala(dogum)),
            rs.metin(hucre::AnaAdi),
            numara.toString(),
            adi.toString(),
            soyadi.toString()};
}

} // namespace

// Looks the columns up anew on each call, which suits a single row; a loop should keep one
// HucreAlanlari for the whole set, as IsGuvenligiOgrencileri does.
QStringList IsGuvenligiOgrenciHucreleri(const db::Recordset& rs)
{
    return hucreler(HucreAlanlari(rs));
}

// Gives an invalid date for empty text, for a length other than ten after trimming, and for a day
// that does not exist, such as "31.02.2024". Callers test isValid() rather than the text.
QDate BelgeTarihi(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.size() != 10)
        return {};
    return QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
}

// "15.03.2024" with number "27" gives "2024/27". Without a valid date there is no year to put in
// front, so the result is empty even when a number is present.
QString BelgeNumarasiMetni(const QString& tarih, const QString& sayi)
{
    if (!BelgeTarihi(tarih).isValid())
        return {};
    return tarih.trimmed().right(4) + u'/' + sayi.trimmed();
}

// The safety number follows the year without a separator: "15.03.2024", "123" and "27" give
// "2024123/27". An empty safety number leaves the same text as BelgeNumarasiMetni.
QString BelgeGuvenlikNumarasi(const QString& tarih, const QString& guvenlikNo, const QString& sayi)
{
    if (!BelgeTarihi(tarih).isValid())
        return {};
    return tarih.trimmed().right(4) + guvenlikNo.trimmed() + u'/' + sayi.trimmed();
}

// Unlike BelgeNumarasiMetni this checks only the length and trims nothing, which fits date cells
// as hucreler writes them: ten characters, or empty for no date.
QString ListeBelgeNumarasi(const QString& tarih, const QString& sayi)
{
    if (tarih.size() != 10)
        return {};
    return tarih.right(4) + u'/' + sayi;
}

// One above the highest stored number: 41 gives 42, and a table without numbers gives 1. The
// number is only read, not reserved, so two calls with no store between them return the same
// value.
int IsGuvenligiBaslangicSayisi()
{
    const QVariant enBuyuk = ogrenciDb().scalar(
        QStringLiteral("SELECT Max(Ogr_Isguvenligi_Belge_Sayi) AS SAYI FROM OgrenciBilgisi"));
    return static_cast<int>(NullToZero(enBuyuk)) + 1;
}

// Empty text is a valid length of 0, while "abc", "-1" and "256" give nullopt. Callers must
// therefore test for a value and not for zero.
std::optional<int> EgitimSuresiDegeri(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return 0;
    bool sayiMi = false;
    const int deger = t.toInt(&sayiMi);
    if (!sayiMi || deger < 0 || deger > 255)
        return std::nullopt;
    return deger;
}

// Reads the students of the given classes either with or without a certificate, one row of cells
// each. The stored class is trimmed in the query but the given codes are bound as they are, so
// they must arrive trimmed to match.
QList<QStringList> IsGuvenligiOgrencileri(const IsGuvenligiListesi& liste)
{
    QList<QStringList> satirlar;
    if (liste.siniflar.isEmpty())
        return satirlar;
    // One placeholder for each class, so three classes give "?, ?, ?"; the values are bound below
    // in the same order and count.
    const QStringList yerler(liste.siniflar.size(), QStringLiteral("?"));
    // Only the columns the rows show: a whole record of each of ten thousand students held 34 MB.
    QString sql =
        QStringLiteral("SELECT %1 FROM OgrenciBilgisi WHERE TRIM(IFNULL(Ogr_Sinif, '')) IN (%2) ")
            .arg(kHucreSutunlari, yerler.join(QStringLiteral(", ")));
    // A NULL flag counts as no certificate in both branches, so a student falls into exactly one
    // of the two lists. Certificate holders come in order of date and number, the others by class
    // and student number.
    if (liste.alanlar) {
        sql += QStringLiteral("AND IFNULL(Ogr_Isguvenligi_Egitimi_Var, 0) > 0 "
                              "ORDER BY Ogr_Isguvenligi_Belge_Tarihi, Ogr_Isguvenligi_Belge_Sayi");
    } else {
        sql += QStringLiteral("AND IFNULL(Ogr_Isguvenligi_Egitimi_Var, 0) = 0 ");
        // Only the list of students without a certificate can leave out those with a leaving date;
        // the option has no effect on the other list.
        if (liste.istenAyrilanHaric)
            sql += QStringLiteral("AND TRIM(IFNULL(Ogr_calistigi_isden_ayrilis_tarihi, '')) = '' ");
        sql += QStringLiteral("ORDER BY Ogr_Sinif, Ogr_Numarasi");
    }
    QVariantList parametreler;
    for (const QString& sinif : liste.siniflar)
        parametreler << sinif;
    db::Recordset rs = ogrenciDb().openRecordset(sql, db::RecordsetType::Snapshot, parametreler);
    // Made once before the loop. It refers to rs, so each moveNext changes the row that hucreler
    // reads through it.
    const HucreAlanlari alanlar(rs);
    for (; !rs.eof(); rs.moveNext())
        satirlar << hucreler(alanlar);
    return satirlar;
}

BelgeKaydi BelgeKaydiOku(const QStringList& hucreler)
{
    // The column numbers start at 1 and the list at 0. value() gives an empty text for a cell
    // beyond the end, so a short row yields empty fields instead of an invalid access.
    const auto hucre = [&hucreler](int sutun) { return hucreler.value(sutun - 1); };
    return {hucre(belge_sutunu::KayitNumarasi), hucre(belge_sutunu::KayitAdi),
            hucre(belge_sutunu::KayitSoyadi),   hucre(belge_sutunu::AdiSoyadi),
            hucre(belge_sutunu::BelgeTarihi),   hucre(belge_sutunu::BelgeSayi)};
}

namespace {

// The condition that finds the student a row stands for, as stored.
const QString kOgrenciKosulu =
    QStringLiteral("WHERE IFNULL(Ogr_Numarasi, '') = ? AND IFNULL(Ogr_Adi, '') = ? AND "
                   "IFNULL(Ogr_Soyadi, '') = ?");

// The order must follow the three placeholders of kOgrenciKosulu. The texts are not trimmed here,
// since the condition compares them with the stored ones exactly.
QVariantList anahtar(const BelgeKaydi& b)
{
    return {b.numara, b.adi, b.soyadi};
}

} // namespace

// Works in two passes within one transaction: first each student is looked for, then the records
// are updated. The first pass only reads, so when a student is missing the function returns before
// anything has been changed, with a text naming that student; after the commit it returns an empty
// text.
QString IsGuvenligiBelgeleriniYaz(const QList<BelgeKaydi>& belgeler, int egitimSuresi)
{
    db::Database& db = ogrenciDb();
    db::Transaction islem(db);
    for (const BelgeKaydi& b : belgeler) {
        const QVariant var = db.scalar(
            QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi ") + kOgrenciKosulu, anahtar(b));
        // The number stands in when the row has no name, so that the caller has something to show.
        if (var.toInt() == 0)
            return b.adiSoyadi.isEmpty() ? b.numara.trimmed() : b.adiSoyadi;
    }
    for (const BelgeKaydi& b : belgeler) {
        const QDate tarih = BelgeTarihi(b.tarih);
        // Empty or non-numeric text becomes 0, which the list shows as no number.
        const qint64 sayi = b.sayi.trimmed().toLongLong();
        // The values are gathered in the order of the placeholders: training length, the date if
        // there is one, certificate number, then the three key values. A column added to the SET
        // text needs its value at the matching place here.
        QVariantList degerler{egitimSuresi};
        QString set =
            QStringLiteral("Ogr_Isguvenligi_Egitimi_Var = 1, Ogr_Isguvenligi_Egitim_Suresi = ?, ");
        // Without a valid date the column is left out of the update, so a date already stored
        // stays as it is.
        if (tarih.isValid()) {
            set += QStringLiteral("Ogr_Isguvenligi_Belge_Tarihi = ?, ");
            degerler << tarih;
        }
        set += QStringLiteral("Ogr_Isguvenligi_Belge_Sayi = ? ");
        degerler << sayi;
        // Appending a list to a list adds its elements singly, so this supplies three values, one
        // for each placeholder of the condition.
        degerler << anahtar(b);
        db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET ") + set + kOgrenciKosulu, degerler);
    }
    islem.commit();
    return {};
}

// Resets the four columns that IsGuvenligiBelgeleriniYaz sets, for all rows in one transaction. A
// row that matches no student changes nothing and is not reported. A cancelled number no longer
// counts for IsGuvenligiBaslangicSayisi: with 42 cancelled and 41 the next highest, 42 is offered
// again.
void IsGuvenligiBelgeleriniSil(const QList<BelgeKaydi>& belgeler)
{
    db::Database& db = ogrenciDb();
    db::Transaction islem(db);
    for (const BelgeKaydi& b : belgeler) {
        db.execute(QStringLiteral(
                       "UPDATE OgrenciBilgisi SET Ogr_Isguvenligi_Egitimi_Var = 0, "
                       "Ogr_Isguvenligi_Egitim_Suresi = 0, Ogr_Isguvenligi_Belge_Tarihi = NULL, "
                       "Ogr_Isguvenligi_Belge_Sayi = 0 ") +
                       kOgrenciKosulu,
                   anahtar(b));
    }
    islem.commit();
}

OncekiYilSonucu
OncekiYilBelgeleriniAra(const QStringList& siniflar,
                        const std::function<bool(int, int, const QString&)>& ilerleme)
{
    OncekiYilSonucu sonuc;
    // The first four characters of the school year are its starting year, and text that is not a
    // number gives 0. The search goes back to 2015 at the earliest, so from 2016 on there is at
    // least one earlier year to try.
    const int buYil = oturum().gDersYili.left(4).toInt();
    if (buYil < 2016 || siniflar.isEmpty())
        return sonuc;

    const QStringList yerler(siniflar.size(), QStringLiteral("?"));
    QVariantList parametreler;
    for (const QString& sinif : siniflar)
        parametreler << sinif;

    // The current students without a certificate, by number: only what the search needs of
    // them (a finding's cells come from the earlier record).
    struct Simdiki {
        QString tc;
        QString adiSoyadi;
        QString numara;   // trimmed
        QString kayit[3]; // number, first name and surname as stored
    };
    std::vector<Simdiki> ogrenciler;
    {
        db::Recordset rs = ogrenciDb().openRecordset(
            QStringLiteral(
                "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis FROM OgrenciBilgisi "
                "WHERE TRIM(IFNULL(Ogr_Sinif, '')) IN (%1) "
                "AND IFNULL(Ogr_Isguvenligi_Egitimi_Var, 0) = 0 ORDER BY Ogr_Numarasi")
                .arg(yerler.join(QStringLiteral(", "))),
            db::RecordsetType::Snapshot, parametreler);
        ogrenciler.reserve(static_cast<size_t>(rs.recordCount()));
        for (; !rs.eof(); rs.moveNext()) {
            const QVariant numara = rs.field(0);
            const QVariant adi = rs.field(1);
            const QVariant soyadi = rs.field(2);
            // The number is kept twice: trimmed for comparing with the trimmed cell of the earlier
            // record, and as stored for the key the finding is saved by.
            ogrenciler.push_back({NullTrim(rs.field(3)),
                                  birlestir(NullTrim(adi), NullTrim(soyadi)),
                                  NullTrim(numara),
                                  {numara.toString(), adi.toString(), soyadi.toString()}});
        }
    }

    // The earlier years' databases, newest first, each read once: its certified students by TC
    // number (the first row of a number is the one a lookup by number would find).
    struct Yil {
        QHash<QString, QStringList> belgeliler;
    };
    std::vector<Yil> yillar;
    // For 2024 this tries "2023-2024" first and "2015-2016" last. The search below relies on this
    // order to find the newest certificate first.
    for (int yil = buYil - 1; yil >= 2015; --yil) {
        const QString yol =
            YilVeritabaniYolu(oturum().gOkulNo, QStringLiteral("%1-%2").arg(yil).arg(yil + 1));
        // A year without a database file is passed over silently; only a file that exists but
        // fails to read is reported.
        if (!QFile::exists(yol))
            continue;
        try {
            db::Database db = db::Database::open(yol, db::OpenMode::ReadOnly);
            Yil okunan;
            db::Recordset rs =
                db.openRecordset(QStringLiteral("SELECT %1 FROM OgrenciBilgisi WHERE "
                                                "IFNULL(Ogr_Isguvenligi_Egitimi_Var, 0) > 0")
                                     .arg(kHucreSutunlari),
                                 db::RecordsetType::Snapshot);
            const HucreAlanlari alanlar(rs);
            for (; !rs.eof(); rs.moveNext()) {
                const QString tc = alanlar.deger(hucre::Mernis).toString();
                // The check is needed because insert would replace the earlier entry and keep the
                // last row of a number instead of the first.
                if (!okunan.belgeliler.contains(tc))
                    okunan.belgeliler.insert(tc, hucreler(alanlar));
            }
            // Added only after the whole year was read, so an error halfway leaves none of that
            // year's students in the search; the year is named in okunamayanlar and the other
            // years go on.
            yillar.push_back(std::move(okunan));
        } catch (const db::Error&) {
            sonuc.okunamayanlar << QDir::toNativeSeparators(yol);
        }
    }

    const int ogrenciSayisi = static_cast<int>(ogrenciler.size());
    for (int k = 0; k < ogrenciSayisi; ++k) {
        const Simdiki& simdiki = ogrenciler[static_cast<size_t>(k)];
        // Called before each student with a count starting at 1. A false return ends the search,
        // with the findings so far kept in the result and durduruldu set; without a callback the
        // search runs to its end.
        if (ilerleme && !ilerleme(k + 1, ogrenciSayisi, simdiki.adiSoyadi)) {
            sonuc.durduruldu = true;
            return sonuc;
        }
        // A student without a TC number has nothing to be matched by.
        if (simdiki.tc.isEmpty())
            continue;
        for (const Yil& yil : yillar) {
            const auto bulunan = yil.belgeliler.constFind(simdiki.tc);
            if (bulunan == yil.belgeliler.cend())
                continue;
            // A copy, because the cells are changed below while the year's table must stay as read
            // for the students still to come.
            QStringList eski = *bulunan;
            OncekiYilBulgusu bulgu;
            // The TC number alone makes a finding. Number, first name and surname must also agree
            // for it to count as the same student, compared without surrounding blanks but with
            // regard to case.
            bulgu.ayniOgrenci =
                eski[belge_sutunu::Numara - 1] == simdiki.numara &&
                NullTrim(eski[belge_sutunu::KayitAdi - 1]) == NullTrim(simdiki.kayit[1]) &&
                NullTrim(eski[belge_sutunu::KayitSoyadi - 1]) == NullTrim(simdiki.kayit[2]);
            // A finding whose number or name differs is still listed, but unticked, so it is not
            // among the ticked ones unless the clerk ticks it.
            eski[belge_sutunu::Isaret - 1] =
                bulgu.ayniOgrenci ? QStringLiteral("1") : QStringLiteral("0");
            // The cells are emptied rather than removed, so the columns after them keep their
            // positions.
            eski[belge_sutunu::DogumYeriTarihi - 1].clear();
            eski[belge_sutunu::AnaAdi - 1].clear();
            // The finding is saved to the current student it was searched for.
            for (int i = 0; i < 3; ++i)
                eski[belge_sutunu::KayitNumarasi - 1 + i] = simdiki.kayit[i];
            bulgu.hucreler = std::move(eski);
            sonuc.bulgular << bulgu;
            // The newest year with a certificate wins, so a student has at most one finding.
            break;
        }
    }
    return sonuc;
}

QString IsGuvenligiAyarDosyasi()
{
    return QDir(oturum().gProgramYolu).filePath(QStringLiteral("IS_GUVENLIGI.INI"));
}

// Creates the file with an empty number when it does not exist. Only the first line is used, and
// the trim also removes the carriage return that GuvenlikNumarasiYaz puts before the line feed. A
// file that cannot be opened gives an empty number.
QString GuvenlikNumarasiOku()
{
    QFile dosya(IsGuvenligiAyarDosyasi());
    if (!dosya.exists())
        GuvenlikNumarasiYaz(QString());
    if (!dosya.open(QIODevice::ReadOnly))
        return {};
    const QByteArray icerik = dosya.readAll();
    const int son = icerik.indexOf('\n');
    return fromCp1254(son < 0 ? icerik : icerik.left(son)).trimmed();
}

// Replaces the whole file with this one line, so nothing else written into it survives. When the
// file cannot be opened, nothing is stored and the caller is not told.
void GuvenlikNumarasiYaz(const QString& numara)
{
    QFile dosya(IsGuvenligiAyarDosyasi());
    if (dosya.open(QIODevice::WriteOnly | QIODevice::Truncate))
        dosya.write(toCp1254(numara.trimmed()) + "\r\n");
}

} // namespace nuvri
