// The call frame and the small pieces the engine's sources share.
#include "insurance/SigortaHesabi.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/AsgariUcret.h"
#include "insurance/MotorYardimcilari.h"

#include <algorithm>

namespace nuvri {

const SigortaHesabi::CalismaDonemi& SigortaHesabi::donem(int sira) const
{
    // The shared empty entry is static because a reference to it leaves the function. Positions
    // count from 1, so sira 3 reads element 2, while 0, a negative number or one past
    // donemSayisi() gets this empty entry instead of reading outside the vector.
    static const CalismaDonemi bos;
    if (sira < 1 || sira > donemSayisi())
        return bos;
    return gCalismaDonemleri[static_cast<std::size_t>(sira - 1)];
}

SigortaHesabi& sigortaHesabi()
{
    static SigortaHesabi cerceve;
    return cerceve;
}

} // namespace nuvri

namespace nuvri::sigortamotoru {

// Reads the number at the start of a text: leading spaces are skipped, one sign is accepted, and
// reading stops at the first character that is not a digit. " -12a" gives -12; an empty text or
// one without leading digits gives 0, so a caller cannot tell those from a real zero.
qint64 sayiDegeri(const QString& metin)
{
    qsizetype i = 0;
    while (i < metin.size() && metin.at(i) == u' ')
        ++i;
    bool eksi = false;
    if (i < metin.size() && (metin.at(i) == u'-' || metin.at(i) == u'+')) {
        eksi = metin.at(i) == u'-';
        ++i;
    }
    qint64 deger = 0;
    for (; i < metin.size() && metin.at(i) >= u'0' && metin.at(i) <= u'9'; ++i) {
        // Once the value has passed 10^14 the remaining digits are dropped. The largest value that
        // can still be multiplied is 10^14 itself, giving at most 10^15 + 9, far inside qint64, so
        // the loop cannot overflow.
        if (deger > 100000000000000LL)
            break;
        deger = deger * 10 + (metin.at(i).unicode() - u'0');
    }
    return eksi ? -deger : deger;
}

int aySirasi(int yil, int ay)
{
    return AsgariUcretSiraBul(yil, static_cast<qint16>(ay));
}

// An empty optional means the month can be computed; otherwise the text is the reason to show.
// Payroll mode asks only whether the month is in the table, while the other callers get the answer
// of AyHesaplanamazMesaji for the insurance-day use.
std::optional<QString> ayHesaplanamazsa(int yil, int ay, bool bordro)
{
    const auto ayKodu = static_cast<qint16>(ay);
    if (bordro) {
        if (AyTablodaVarMi(yil, ayKodu))
            return std::nullopt;
        return AyTablodaYokMesaji(yil, ayKodu);
    }
    return AyHesaplanamazMesaji(yil, ayKodu, AyUcretKullanimi::SigortaGunu);
}

QString yilAyGun(int yil, int ay, int gun)
{
    // The digit arithmetic below holds only for a four-digit year and two-digit month and day.
    // Values outside that go through arg, which pads but never cuts, so a five-digit year gives
    // nine characters. In range, 2024, 3, 5 gives "20240305".
    if (yil < 0 || yil > 9999 || ay < 0 || ay > 99 || gun < 0 || gun > 99)
        return QStringLiteral("%1%2%3")
            .arg(yil, 4, 10, QLatin1Char('0'))
            .arg(ay, 2, 10, QLatin1Char('0'))
            .arg(gun, 2, 10, QLatin1Char('0'));
    // Every student's month asks for a few of these: digits written in place.
    const char16_t metin[8] = {char16_t(u'0' + yil / 1000),    char16_t(u'0' + yil / 100 % 10),
                               char16_t(u'0' + yil / 10 % 10), char16_t(u'0' + yil % 10),
                               char16_t(u'0' + ay / 10),       char16_t(u'0' + ay % 10),
                               char16_t(u'0' + gun / 10),      char16_t(u'0' + gun % 10)};
    // The array has no terminating zero, so the length must be passed; QString copies the
    // characters, which lets the local array go.
    return QString(reinterpret_cast<const QChar*>(metin), 8);
}

QString sifirDolgulu(int sayi, int genislik)
{
    // The buffer below holds 10 characters, enough for the largest int (2147483647). A greater
    // width would write in front of it, and the digit loop cannot handle a minus sign, so both
    // cases take the general formatter.
    if (sayi < 0 || genislik > 10)
        return QStringLiteral("%1").arg(sayi, genislik, 10, QLatin1Char('0'));
    char16_t metin[10];
    int ilk = 10;
    // Digits are written from the right end backwards. The body runs at least once, so 0 yields
    // "0"; 7 with width 3 is then padded to "007", and 12345 with width 3 keeps all five digits.
    do {
        metin[--ilk] = char16_t(u'0' + sayi % 10);
        sayi /= 10;
    } while (sayi > 0);
    while (10 - ilk < genislik)
        metin[--ilk] = u'0';
    return QString(reinterpret_cast<const QChar*>(metin + ilk), 10 - ilk);
}

TarihParcalari tarihParcala(const QString& tarih, bool enAzSekiz)
{
    if (enAzSekiz && tarih.size() < 8)
        return {};
    // The parts are cut by position from "yyyymmdd": "20240305" gives "2024", "03" and "05". When
    // any part is missing or reads as zero the whole result is empty, so callers never get a
    // half-filled date.
    TarihParcalari p{tarih, tarih.mid(0, 4), tarih.mid(4, 2), tarih.mid(6, 2)};
    if (sayiDegeri(p.yil) == 0 || sayiDegeri(p.ay) == 0 || sayiDegeri(p.gun) == 0)
        return {};
    return p;
}

namespace {

// Memory for one student, the last one asked for. `dolu` is separate from `kayit` because a
// student who was not found is remembered too: filled with an empty record means the query ran and
// had no row.
struct OgrenciOnbellegi {
    bool acik = false;
    bool dolu = false;
    QString ogrNo;
    QString soyadi;
    QString adi;
    std::optional<OgrenciKaydi> kayit;
};

OgrenciOnbellegi& onbellek()
{
    static OgrenciOnbellegi o;
    return o;
}

// Declared ahead because ogrenciKaydiOku calls it before its body appears in the second unnamed
// namespace block.
std::optional<OgrenciKaydi> ogrenciKaydiniSorgula(db::Database& db, const QString& ogrNo,
                                                  const QString& soyadi, const QString& adi);

} // namespace

// Starts from an empty memory so that no record of earlier work is served, then opens it. The
// destructor empties and closes the same single memory, so an inner scope that ends would also
// close an outer one.
OgrenciAyiKapsami::OgrenciAyiKapsami()
{
    onbellek() = OgrenciOnbellegi{};
    onbellek().acik = true;
}

OgrenciAyiKapsami::~OgrenciAyiKapsami()
{
    onbellek() = OgrenciOnbellegi{};
}

bool OgrenciAyiKapsami::acik()
{
    return onbellek().acik;
}

// Without an open scope each call queries the database. Within one, the query runs only when
// number, surname or name differs from the remembered student. The database is not part of that
// comparison, so one scope has to stay with one database.
std::optional<OgrenciKaydi> ogrenciKaydiOku(db::Database& db, const QString& ogrNo,
                                            const QString& soyadi, const QString& adi)
{
    OgrenciOnbellegi& o = onbellek();
    if (!o.acik)
        return ogrenciKaydiniSorgula(db, ogrNo, soyadi, adi);
    if (!o.dolu || o.ogrNo != ogrNo || o.soyadi != soyadi || o.adi != adi) {
        o.kayit = ogrenciKaydiniSorgula(db, ogrNo, soyadi, adi);
        o.ogrNo = ogrNo;
        o.soyadi = soyadi;
        o.adi = adi;
        o.dolu = true;
    }
    return o.kayit;
}

// Lets a caller that already holds the record put it into the open scope, so the next
// ogrenciKaydiOku with the same three values answers without a query. With no scope open the
// record is dropped.
void ogrenciKaydiniVer(const QString& ogrNo, const QString& soyadi, const QString& adi,
                       const OgrenciKaydi& kayit)
{
    OgrenciOnbellegi& o = onbellek();
    if (!o.acik)
        return;
    o.kayit = kayit;
    o.ogrNo = ogrNo;
    o.soyadi = soyadi;
    o.adi = adi;
    o.dolu = true;
}

// Tells whether number, surname and name together can match at most one row. One unique or primary
// index made up solely of these columns proves it: an index on the number alone is enough, but one
// that also holds another column still allows two rows with the same three values.
bool ogrenciAnahtariTek(db::Database& db)
{
    static CalismaGercegi tek;
    return tek.al(db, [&db] {
        const std::optional<db::TableDef> tablo = db.table(QStringLiteral("OgrenciBilgisi"));
        if (!tablo)
            return false;
        const QStringList anahtar{QStringLiteral("Ogr_Numarasi"), QStringLiteral("Ogr_Soyadi"),
                                  QStringLiteral("Ogr_Adi")};
        return std::any_of(
            tablo->indexes.begin(), tablo->indexes.end(), [&anahtar](const db::IndexDef& d) {
                // An index without fields must be turned away here, since all_of over an empty
                // list is true and would count as proof.
                if (!(d.unique || d.primary) || d.fields.isEmpty())
                    return false;
                return std::all_of(d.fields.begin(), d.fields.end(),
                                   [&anahtar](const QString& alan) {
                                       return anahtar.contains(alan.trimmed(), Qt::CaseInsensitive);
                                   });
            });
    });
}

namespace {

std::optional<OgrenciKaydi> ogrenciKaydiniSorgula(db::Database& db, const QString& ogrNo,
                                                  const QString& soyadi, const QString& adi)
{
    // When several rows share the key, ordering by _rowid_ last makes the choice repeatable: the
    // row with the lowest one is taken.
    const std::vector<QVariantList> satirlar = db.rows(
        QStringLiteral("SELECT Ogr_calistigi_isyerinin_adi, Ogr_calistigi_ise_giris_tarihi, "
                       "Ogr_calistigi_isden_ayrilis_tarihi, Ogr_OKUL_SGK_BASLAMA_TARIHI, "
                       "Ogr_OKUL_SGK_BITIS_TARIHI, ogr_dogum_tarihi, Ogr_SigortaYatmayacak, "
                       "Ogr_IsletmeGunKodu FROM OgrenciBilgisi "
                       "WHERE Ogr_Numarasi = ?1 AND Ogr_Soyadi = ?2 AND Ogr_Adi = ?3 "
                       "ORDER BY Ogr_Numarasi, Ogr_Soyadi, Ogr_Adi, _rowid_ LIMIT 1"),
        {ogrNo, soyadi, adi});
    if (satirlar.empty())
        return std::nullopt;
    const QVariantList& s = satirlar.front();
    // Values are passed by position, so the column order of the SELECT and the order OgrenciKaydi
    // expects must change together.
    return OgrenciKaydi{NullTrim(s.at(0)), NullTrim(s.at(1)), NullTrim(s.at(2)), NullTrim(s.at(3)),
                        NullTrim(s.at(4)), NullTrim(s.at(5)), NullTrim(s.at(6)), NullTrim(s.at(7))};
}

} // namespace

// The student and workplace are copied from the frame as it stands at the call, so this has to run
// before the frame moves on to another student or period.
void kayitHatasiEkle(const QString& mesaj, bool reddedildi)
{
    SigortaHesabi& h = sigortaHesabi();
    h.gKayitHatalari.push_back({h.gHesapOgrNo.trimmed(), h.gHesapOgrAdi, h.gHesapOgrSoyadi,
                                h.gHesapOgrSinif, h.gHesapTcKimlikNo, h.gHesapIsletmeAdi, mesaj,
                                reddedildi});
}

} // namespace nuvri::sigortamotoru
