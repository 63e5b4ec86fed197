/*
 * Turns the XML text of a recordset into rows of typed values and serves them through a cursor.
 * xmldenOku reads the document in one pass: schema elements build the column list, turCoz picks a
 * column's type, and degerCoz converts row attributes by that type. The accessors and editing
 * methods share m_konum, the current row, and find columns by name through alanSirasi. A row holds
 * its current and its first-read values in two lists indexed like the columns.
 */
#include "core/remote/UzakKayitKumesi.h"

#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>

namespace nuvri::uzak {

namespace {

// Elements are matched by these namespace URIs, since a document may bind them to prefixes other
// than s:, dt:, rs: and z:.
const QString kSemaAd = QStringLiteral("uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882");
const QString kTurAd = QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
const QString kKumeAd = QStringLiteral("urn:schemas-microsoft-com:rowset");
const QString kSatirAd = QStringLiteral("#RowsetSchema");

// The dt type decides first; number, dateTime and the binary types need a second hint, and
// whatever remains, a missing type included, is text. Fixed length wins over long: dbtype "str"
// gives UzunKarakter with long alone, but SabitKarakter with both flags.
UzakAlanTuru turCoz(QStringView dtTur, QStringView dbTur, bool sabit, bool uzun)
{
    using T = UzakAlanTuru;
    static const QHash<QString, T> tamSayilar = {
        {QStringLiteral("int"), T::TamSayi4},    {QStringLiteral("i1"), T::TamSayi1},
        {QStringLiteral("i2"), T::TamSayi2},     {QStringLiteral("i4"), T::TamSayi4},
        {QStringLiteral("i8"), T::TamSayi8},     {QStringLiteral("ui1"), T::IsaretsizBayt},
        {QStringLiteral("ui2"), T::IsaretsizTamSayi2}, {QStringLiteral("ui4"), T::IsaretsizTamSayi4},
        {QStringLiteral("ui8"), T::IsaretsizTamSayi8}, {QStringLiteral("r4"), T::Tek},
        {QStringLiteral("r8"), T::Cift},         {QStringLiteral("float"), T::Cift},
        {QStringLiteral("boolean"), T::Mantiksal}, {QStringLiteral("date"), T::VtTarih},
        {QStringLiteral("time"), T::VtSaat},     {QStringLiteral("uuid"), T::Guid},
    };
    const QString tur = dtTur.toString();
    if (const auto it = tamSayilar.constFind(tur); it != tamSayilar.cend())
        return *it;
    if (tur == u"number")
        return dbTur == u"currency" ? T::Para : dbTur == u"decimal" ? T::Ondalik : T::Sayisal;
    if (tur == u"dateTime")
        return dbTur == u"variantdate" ? T::Tarih : T::VtZamanDamgasi;
    if (tur == u"bin.hex" || tur == u"bin.base64")
        return sabit ? T::Ikili : uzun ? T::UzunIkili : T::DegiskenIkili;
    if (dbTur == u"str")
        return sabit ? T::SabitKarakter : uzun ? T::UzunKarakter : T::DegiskenKarakter;
    return sabit ? T::SabitGenisKarakter : uzun ? T::UzunGenisKarakter : T::DegiskenGenisKarakter;
}

// "yyyy-MM-ddTHH:mm:ss" as the format writes it, read without a parser; other forms go to Qt's.
// Making a local date-time asks the system for the zone each time; a data set repeats its
// dates, so each one is made once per reading.
using ZamanOnbellegi = QHash<qint64, QDateTime>;

// The result is invalid when the text is no date-time; degerCoz then keeps the text.
QDateTime zamanOku(QStringView metin, ZamanOnbellegi& bilinenler)
{
    const auto rakam = [&](qsizetype bas, qsizetype boy, int& sayi) {
        sayi = 0;
        for (qsizetype i = bas; i < bas + boy; ++i) {
            const char16_t c = metin[i].unicode();
            if (c < u'0' || c > u'9')
                return false;
            sayi = sayi * 10 + (c - u'0');
        }
        return true;
    };
    int y, a, g, s, d, sn;
    // The length test must stay first: it keeps the fixed indexes inside the text. A value with
    // fractions of a second is longer than 19 characters and takes the Qt path.
    if (metin.size() == 19 && metin[4] == u'-' && metin[7] == u'-' && metin[10] == u'T' && metin[13] == u':'
        && metin[16] == u':' && rakam(0, 4, y) && rakam(5, 2, a) && rakam(8, 2, g) && rakam(11, 2, s)
        && rakam(14, 2, d) && rakam(17, 2, sn)) {
        // Packs the fields into one number by mixed radix. 2024-01-02T00:00:00 runs through 26313,
        // 842018, 20208432 and 1212505920 to 72750355200, which no longer fits 32 bits.
        const qint64 anahtar = ((((qint64(y) * 13 + a) * 32 + g) * 24 + s) * 60 + d) * 60 + sn;
        if (const auto it = bilinenler.constFind(anahtar); it != bilinenler.cend())
            return *it;
        const QDateTime z(QDate(y, a, g), QTime(s, d, sn));
        bilinenler.insert(anahtar, z);
        return z;
    }
    return QDateTime::fromString(metin.toString(), Qt::ISODateWithMs);
}

// Numbers, dates and times that do not parse stay as their text, so the value is not lost.
// Integers of every width become qlonglong, so an unsigned value above its range stays text; Para,
// Ondalik and Sayisal become double.
QVariant degerCoz(UzakAlanTuru tur, QStringView metin, bool base64, ZamanOnbellegi& zamanlar)
{
    using T = UzakAlanTuru;
    switch (tur) {
    case T::TamSayi1: case T::TamSayi2: case T::TamSayi4: case T::TamSayi8:
    case T::IsaretsizBayt: case T::IsaretsizTamSayi2: case T::IsaretsizTamSayi4: case T::IsaretsizTamSayi8: {
        bool tamam = false;
        const qlonglong n = metin.toLongLong(&tamam);
        return tamam ? QVariant(n) : QVariant(metin.toString());
    }
    case T::Tek: case T::Cift: case T::Para: case T::Ondalik: case T::Sayisal: {
        bool tamam = false;
        const double d = metin.toDouble(&tamam);
        return tamam ? QVariant(d) : QVariant(metin.toString());
    }
    case T::Mantiksal:
        // Any other text, even an empty one, reads as false and is not kept.
        return QVariant(metin == u"1" || metin == u"-1" || metin.compare(u"true", Qt::CaseInsensitive) == 0);
    case T::Tarih: case T::VtZamanDamgasi: {
        const QDateTime z = zamanOku(metin, zamanlar);
        return z.isValid() ? QVariant(z) : QVariant(metin.toString());
    }
    case T::VtTarih: {
        // The first 10 characters suffice: "2024-05-01T00:00:00" is read as 2024-05-01.
        const QDate g = QDate::fromString(metin.left(10).toString(), Qt::ISODate);
        return g.isValid() ? QVariant(g) : QVariant(metin.toString());
    }
    case T::VtSaat: {
        const QTime s = QTime::fromString(metin.toString(), Qt::ISODateWithMs);
        return s.isValid() ? QVariant(s) : QVariant(metin.toString());
    }
    case T::Ikili: case T::DegiskenIkili: case T::UzunIkili: {
        const QByteArray b = metin.toLatin1();
        // Hex and Base64 columns share the same type codes, so the encoding has to come in
        // separately.
        return base64 ? QByteArray::fromBase64(b) : QByteArray::fromHex(b);
    }
    default:
        return metin.toString();
    }
}

}  // namespace

// The schema must precede the rows, because a row is sized and decoded by the columns known when
// it is met. The result is all or nothing.
std::optional<UzakKayitKumesi> UzakKayitKumesi::xmldenOku(const QString& xml, QString* hata)
{
    UzakKayitKumesi kume;
    QHash<QString, int> nitelikler;  // attribute name -> column
    ZamanOnbellegi zamanlar;
    QList<bool> base64;
    bool kokVar = false, veriVar = false;
    QXmlStreamReader r(xml);
    // Index of the column opened last; a datatype element belongs to it. It is -1 until the first
    // AttributeType.
    int alan = -1;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView ns = r.namespaceUri();
        const QStringView ad = r.name();
        if (!kokVar) {
            if (ad != u"xml")
                break;
            kokVar = true;
        } else if (ns == kSemaAd && ad == u"AttributeType") {
            const QXmlStreamAttributes a = r.attributes();
            UzakAlan yeni;
            yeni.nitelik = a.value(QString(), QStringLiteral("name")).toString();
            const QStringView takma = a.value(kKumeAd, QStringLiteral("name"));
            yeni.ad = takma.isEmpty() ? yeni.nitelik : takma.toString();
            alan = int(kume.m_alanlar.size());
            nitelikler.insert(yeni.nitelik, alan);
            kume.m_alanlar << yeni;
            // Grows in step with m_alanlar. A column without a datatype element keeps the default
            // type of UzakAlan.
            base64 << false;
        } else if (ns == kSemaAd && ad == u"datatype" && alan >= 0) {
            const QXmlStreamAttributes a = r.attributes();
            const QStringView dt = a.value(kTurAd, QStringLiteral("type"));
            kume.m_alanlar[alan].tur = turCoz(dt, a.value(kKumeAd, QStringLiteral("dbtype")),
                                              a.value(kKumeAd, QStringLiteral("fixedlength")) == u"true",
                                              a.value(kKumeAd, QStringLiteral("long")) == u"true");
            base64[alan] = dt == u"bin.base64";
        } else if (ns == kKumeAd && ad == u"data") {
            // Tells an empty result from a foreign document: a data element without rows still
            // gives a valid set.
            veriVar = true;
        } else if (ns == kSatirAd && ad == u"row" && veriVar) {
            Satir satir;
            const qsizetype alanSayisi = kume.m_alanlar.size();
            satir.degerler.resize(alanSayisi);
            // Attributes come in the schema's order: the next column is tried first.
            qsizetype tahmin = 0;
            for (const QXmlStreamAttribute& a : r.attributes()) {
                if (!a.namespaceUri().isEmpty())
                    continue;
                const QStringView nitelik = a.name();
                // With columns A, B, C and a row holding A and C, A matches guess 0; C does not
                // match B at guess 1, so the hash gives 2. An attribute unknown to the schema is
                // skipped and leaves the guess alone.
                qsizetype i = tahmin < alanSayisi && kume.m_alanlar[tahmin].nitelik == nitelik ? tahmin : -1;
                if (i < 0) {
                    const auto it = nitelikler.constFind(nitelik.toString());
                    if (it == nitelikler.cend())
                        continue;
                    i = *it;
                }
                tahmin = i + 1;
                satir.degerler[i] = degerCoz(kume.m_alanlar[i].tur, a.value(), base64[i], zamanlar);
            }
            // Qt shares the list between both members until yaz changes one, so the copy costs
            // little.
            satir.ilkDegerler = satir.degerler;
            kume.m_satirlar << std::move(satir);
        }
    }
    QString sorun;
    // A parse error discards the rows already read.
    if (r.hasError())
        sorun = QStringLiteral("Veri kümesi okunamadı (satır %1): %2").arg(r.lineNumber()).arg(r.errorString());
    else if (!kokVar || !veriVar)
        sorun = QStringLiteral("Cevap bir veri kümesi değil.");
    if (!sorun.isEmpty()) {
        if (hata)
            *hata = sorun;
        return std::nullopt;
    }
    return kume;
}

int UzakKayitKumesi::alanSirasi(const QString& ad) const
{
    for (qsizetype i = 0; i < m_alanlar.size(); ++i)
        if (m_alanlar[i].ad.compare(ad, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// EOF_ is tested before m_satirlar is indexed, since m_konum may equal the row count.
QVariant UzakKayitKumesi::deger(const QString& alan) const
{
    const int i = alanSirasi(alan);
    return i < 0 || EOF_() ? QVariant() : m_satirlar[m_konum].degerler.value(i);
}

QVariant UzakKayitKumesi::ilkDeger(const QString& alan) const
{
    const int i = alanSirasi(alan);
    return i < 0 || EOF_() ? QVariant() : m_satirlar[m_konum].ilkDegerler.value(i);
}

// Needs no current row, so it also answers for an empty set.
UzakAlanTuru UzakKayitKumesi::tur(const QString& alan) const
{
    const int i = alanSirasi(alan);
    return i < 0 ? UzakAlanTuru::Bos : m_alanlar[i].tur;
}

// The row goes to the end and its first-read values are Null. The former position is not
// remembered.
void UzakKayitKumesi::AddNew()
{
    Satir s;
    s.degerler.resize(m_alanlar.size());
    s.ilkDegerler = s.degerler;
    s.yeni = true;
    m_satirlar << s;
    m_konum = m_satirlar.size() - 1;
}

// Past the end nothing happens, not even the adding of a column.
void UzakKayitKumesi::yaz(const QString& alan, const QVariant& deger)
{
    if (EOF_())
        return;
    int i = alanSirasi(alan);
    if (i < 0) {
        UzakAlan yeni;
        yeni.ad = yeni.nitelik = alan;
        m_alanlar << yeni;
        // Every row gets the new column in both lists, so the index fits whichever row is current;
        // its first-read value is Null.
        for (Satir& s : m_satirlar) {
            s.degerler.resize(m_alanlar.size());
            s.ilkDegerler.resize(m_alanlar.size());
        }
        i = int(m_alanlar.size() - 1);
    }
    m_satirlar[m_konum].degerler[i] = deger;
}

bool UzakKayitKumesi::yeniSatir() const
{
    return !EOF_() && m_satirlar[m_konum].yeni;
}

void UzakKayitKumesi::CancelUpdate()
{
    if (EOF_())
        return;
    Satir& s = m_satirlar[m_konum];
    if (s.yeni) {
        // m_konum stays put: after AddNew the removed row was the last, so EOF_ becomes true. The
        // return is needed because s now refers to a removed element.
        m_satirlar.removeAt(m_konum);
        return;
    }
    s.degerler = s.ilkDegerler;
}

}  // namespace nuvri::uzak
