#include "core/lib/TextHelpers.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "platform/db/TurkishCollation.h"

#include <QDate>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QTextBoundaryFinder>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace nuvri {

namespace {

// Blanks are U+0020 only: names may hold a no-break space on purpose until TemizleMetin.
QString blankKirp(const QString& metin)
{
    qsizetype bas = 0;
    qsizetype son = metin.size();
    while (bas < son && metin.at(bas) == u' ')
        ++bas;
    while (son > bas && metin.at(son - 1) == u' ')
        --son;
    return metin.mid(bas, son - bas);
}

QString sagBlankKirp(QString metin)
{
    qsizetype son = metin.size();
    while (son > 0 && metin.at(son - 1) == u' ')
        --son;
    metin.truncate(son);
    return metin;
}

// A float keeps the few digits it was given ("12,345"), not its binary expansion.
QString kisaFloatMetni(float deger)
{
    char tampon[64];
    const auto [son, hata] =
        std::to_chars(tampon, tampon + sizeof tampon, deger, std::chars_format::fixed);
    if (hata != std::errc())
        return {};
    return QString::fromLatin1(tampon, son - tampon);
}

QString kisaDoubleMetni(double deger)
{
    if (!std::isfinite(deger))
        return {};
    return QString::number(deger, 'f', QLocale::FloatingPointShortest);
}

// Days since 30 December 1899, the day count the stored amounts and dates share.
double tarihSeriNo(const QDate& gun, const QTime& saat)
{
    static const QDate kSifirGunu(1899, 12, 30);
    double seri = double(kSifirGunu.daysTo(gun));
    if (saat.isValid())
        seri += saat.msecsSinceStartOfDay() / 86400000.0;
    return seri;
}

std::optional<double> sayiDegeri(const QVariant& deger)
{
    if (NullMu(deger))
        return std::nullopt;
    switch (deger.typeId()) {
    case QMetaType::Bool:
        return deger.toBool() ? -1.0 : 0.0;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        return double(deger.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return double(deger.toULongLong());
    case QMetaType::Double:
        return deger.toDouble();
    case QMetaType::Float:
        return kisaFloatMetni(deger.toFloat()).toDouble();
    case QMetaType::QDate:
        return tarihSeriNo(deger.toDate(), QTime());
    case QMetaType::QDateTime: {
        const QDateTime an = deger.toDateTime();
        return tarihSeriNo(an.date(), an.time());
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        return TurkceSayiOku(DegerMetni(deger));
    default:
        return std::nullopt;
    }
}

// The characters pasted names bring along from web pages and word processors.
constexpr char16_t kAtilanlar[] = {u'\r',     u'\n',     u'\t',     u'\u00A0', u'\u200B',
                                   u'\u200C', u'\u200D', u'\uFEFF', u'"'};

QString karakterleriAyikla(QString metin)
{
    for (char16_t c : kAtilanlar)
        metin.remove(QChar(c));
    while (metin.contains(QStringLiteral("  ")))
        metin.replace(QStringLiteral("  "), QStringLiteral(" "));
    return metin;
}

bool asciiRakamMi(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

bool NullMu(const QVariant& deger)
{
    return !deger.isValid() || deger.isNull();
}

QString DegerMetni(const QVariant& deger)
{
    if (NullMu(deger))
        return {};
    switch (deger.typeId()) {
    case QMetaType::QString:
        return deger.toString();
    case QMetaType::Bool:
        return deger.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        return QString::number(deger.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return QString::number(deger.toULongLong());
    case QMetaType::Double:
        return kisaDoubleMetni(deger.toDouble()).replace(u'.', u',');
    case QMetaType::Float:
        return kisaFloatMetni(deger.toFloat()).replace(u'.', u',');
    case QMetaType::QDate:
        return deger.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime an = deger.toDateTime();
        QString metin = an.date().toString(QStringLiteral("dd.MM.yyyy"));
        if (an.time() != QTime(0, 0))
            metin += u' ' + an.time().toString(QStringLiteral("HH:mm:ss"));
        return metin;
    }
    case QMetaType::QTime:
        return deger.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QByteArray:
        return QString::fromUtf8(deger.toByteArray());
    case QMetaType::QChar:
        return QString(deger.toChar());
    default:
        return {};
    }
}

std::optional<double> TurkceSayiOku(const QString& metin)
{
    const QString sade = metin.trimmed();
    if (sade.isEmpty())
        return std::nullopt;
    // Plain digits (years, months and day counts kept as text) are read without the locale:
    // up to 15 of them make a whole number below 2^53, which every step below builds exactly
    // and which is the double the locale's reading rounds to.
    if (sade.size() <= 15) {
        double deger = 0;
        qsizetype i = 0;
        while (i < sade.size() && asciiRakamMi(sade.at(i)))
            deger = deger * 10 + (sade.at(i++).unicode() - u'0');
        if (i == sade.size())
            return deger;
    }
    bool tamam = false;
    const double deger = QLocale(QLocale::Turkish, QLocale::Turkey).toDouble(sade, &tamam);
    if (!tamam || !std::isfinite(deger))
        return std::nullopt;
    return deger;
}

QString NullTrim(const QVariant& deger)
{
    // Most values are texts read from the database: trimmed where they lie, not copied first.
    if (deger.typeId() == QMetaType::QString && !deger.isNull())
        return blankKirp(*static_cast<const QString*>(deger.constData()));
    return blankKirp(DegerMetni(deger));
}

QString NullTrim(const QString& metin)
{
    return blankKirp(metin);
}

QVariant NullTrim(const QVariant& deger, Kirpmadan)
{
    if (NullMu(deger))
        return QString();
    return deger;
}

double NullToZero(const QVariant& deger)
{
    const std::optional<double> sayi = sayiDegeri(deger);
    return sayi ? ParaDegeri(*sayi) : 0.0;
}

bool NullToFalse(const QVariant& deger)
{
    if (NullMu(deger))
        return false;
    if (deger.typeId() == QMetaType::Bool)
        return deger.toBool();
    if (deger.typeId() == QMetaType::QString) {
        const QString metin = deger.toString().trimmed();
        if (metin.compare(u"True", Qt::CaseInsensitive) == 0)
            return true;
        if (metin.compare(u"False", Qt::CaseInsensitive) == 0)
            return false;
    }
    const std::optional<double> sayi = sayiDegeri(deger);
    return sayi && *sayi != 0;
}

QString N_TSTR(const QVariant& deger)
{
    const std::optional<double> sayi = TurkceSayiOku(NullTrim(deger));
    if (!sayi)
        return {};
    // Adding 0 turns a negative zero into zero, which has no "-".
    return kisaDoubleMetni(*sayi + 0.0);
}

QVariant N_Tdate(const QVariant& deger)
{
    if (NullMu(deger) || NullTrim(deger).isEmpty())
        return {};
    return TarihDegeri(deger).isValid() ? deger : QVariant();
}

QString TurkceBuyukHarf(const QString& metin)
{
    // The ordinary mapping turns i into I and leaves ı alone; the Turkish pairs go first.
    QString sonuc = metin;
    sonuc.replace(u'ü', u'Ü');
    sonuc.replace(u'ş', u'Ş');
    sonuc.replace(u'ğ', u'Ğ');
    sonuc.replace(u'ö', u'Ö');
    sonuc.replace(u'ç', u'Ç');
    sonuc.replace(u'i', u'İ');
    sonuc.replace(u'ı', u'I');
    return sonuc.toUpper();
}

QString TurkceKucukHarf(const QString& metin)
{
    QString sonuc = metin;
    sonuc.replace(u'Ü', u'ü');
    sonuc.replace(u'Ş', u'ş');
    sonuc.replace(u'Ğ', u'ğ');
    sonuc.replace(u'Ö', u'ö');
    sonuc.replace(u'Ç', u'ç');
    sonuc.replace(u'İ', u'i');
    sonuc.replace(u'I', u'ı');
    return sonuc.toLower();
}

QString DosyaAdiDuzenle(const QString& metin)
{
    QString sonuc = TurkceBuyukHarf(metin);
    sonuc.replace(u'Ü', u'U');
    sonuc.replace(u'Ş', u'S');
    sonuc.replace(u'Ğ', u'G');
    sonuc.replace(u'Ö', u'O');
    sonuc.replace(u'Ç', u'C');
    sonuc.replace(u'İ', u'I');
    for (QChar c : {u' ', u'.', u'/', u'\\'})
        sonuc.replace(c, u'_');
    return sonuc;
}

QString TemizleMetin(const QVariant& deger)
{
    if (NullMu(deger))
        return {};
    return sagBlankKirp(karakterleriAyikla(DegerMetni(deger)));
}

bool TemizlikGerekli(QStringView metin)
{
    const qsizetype n = metin.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = metin[i].unicode();
        if (c == u' ') {
            if (i + 1 == n || metin[i + 1] == u' ')
                return true;
        } else if (std::find(std::begin(kAtilanlar), std::end(kAtilanlar), c) != std::end(kAtilanlar)) {
            return true;
        }
    }
    return false;
}

QString IsletmeAdiTemizle(const QVariant& deger)
{
    if (NullMu(deger))
        return {};
    QString metin = DegerMetni(deger);
    if (metin.endsWith(QStringLiteral("_Old")))
        metin.chop(4);
    // Trailing blanks go before the group test too, so "ABC (2) " and "ABC (2)" meet: the
    // repair's "ABC (2)" of a name that ended in a blank would be a duplicate by this rule at
    // the next selection, and renamed again.
    metin = sagBlankKirp(karakterleriAyikla(metin));

    if (metin.size() > 3 && metin.back() == u')') {
        qsizetype i = metin.size() - 2;
        while (i >= 0 && asciiRakamMi(metin.at(i)))
            --i;
        if (i >= 0 && metin.at(i) == u'(')
            metin.truncate(i);
    }
    return sagBlankKirp(metin);
}

QString TumunuDegistir(const QString& metin, const QString& aranan, const QString& yeni)
{
    if (aranan.isEmpty())
        return metin;
    // QString::replace finds the occurrences in the original text, so a replacement that
    // contains the search text is not searched again.
    QString sonuc = metin;
    sonuc.replace(aranan, yeni, Qt::CaseSensitive);
    return sonuc;
}

QString NoktalariSil(const QVariant& deger)
{
    return DegerMetni(deger).remove(u'.');
}

QString NoktadanVirgule(QString& metin)
{
    if (!metin.contains(u'.'))
        return {};
    metin.replace(u'.', u',');
    return metin;
}

QStringList Parcala(const QString& metin, const QString& ayrac)
{
    if (ayrac.isEmpty() || !metin.contains(ayrac))
        return {metin};
    return metin.split(ayrac, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString Parca_Getir(const QString& metin, int n, QChar ayrac)
{
    if (n < 1)
        return {};
    const QString tam = metin + ayrac;
    qsizetype bas = 0;
    int sira = 1;
    for (qsizetype p = tam.indexOf(ayrac); p >= 0; p = tam.indexOf(ayrac, bas)) {
        if (sira == n)
            return tam.mid(bas, p - bas);
        ++sira;
        bas = p + 1;
    }
    return {};
}

int BastakiSayi(const QString& metin)
{
    const QStringView t = QStringView(metin).trimmed();
    int sayi = 0;
    for (qsizetype n = 0; n < t.size() && n < 9 && t.at(n) >= u'0' && t.at(n) <= u'9'; ++n)
        sayi = sayi * 10 + (t.at(n).unicode() - u'0');
    return sayi;
}

QString SayiOlarakNumara(const QString& numara)
{
    const QString t = numara.trimmed();
    if (t.isEmpty() ||
        !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return t;
    qsizetype i = 0;
    while (i + 1 < t.size() && t.at(i) == u'0')
        ++i;
    return t.mid(i);
}

QString SayiOlarakNumaraSifirli(const QString& numara)
{
    const QString sayi = SayiOlarakNumara(numara);
    return sayi.isEmpty() ? QStringLiteral("0") : sayi;
}

QString AnahtarNumara(const QString& numara)
{
    return numara.rightJustified(10, u' ');
}

double NumaraDegeri(const QString& numara)
{
    return db::leadingNumber(numara);
}

QString MetniSigdir(const MetinGenisligi& olc, const QString& metin, qreal genislik)
{
    if (blankKirp(metin).isEmpty())
        return {};
    // A text that fits is never cut: the walk below would otherwise shorten a text whose
    // start plus "..." reaches the width although the whole text does not.
    if (olc(metin) <= genislik)
        return metin;
    const QString uclu = QStringLiteral("...");
    const qreal ucluGenisligi = olc(uclu);
    QString kurulan;
    qsizetype i = 0;
    while (i < metin.size()) {
        if (olc(kurulan) + ucluGenisligi >= genislik)
            break;
        // A surrogate pair is one character on paper.
        const qsizetype adim = metin.at(i).isHighSurrogate() && i + 1 < metin.size() ? 2 : 1;
        kurulan += metin.mid(i, adim);
        i += adim;
    }
    return i >= metin.size() ? metin : kurulan + uclu;
}

QString MetniSigdir(const QFontMetricsF& olcu, const QString& metin, qreal genislik)
{
    return MetniSigdir([&olcu](const QString& s) { return olcu.horizontalAdvance(s); }, metin,
                       genislik);
}

namespace {

// Every character below U+0300 is in composed form and composes with no character before it:
// a text of such units alone is composed already.
bool bilesik(QStringView metin)
{
    const char16_t* u = metin.utf16();
    const qsizetype n = metin.size();
    qsizetype i = 0;
    // Four units at a time: a unit from U+0300 on has a high byte of 3 or more, which plus 125
    // reaches 128 in its own 16 bits.
    for (; i + 4 <= n; i += 4) {
        quint64 blok;
        std::memcpy(&blok, u + i, sizeof blok);
        const quint64 yuksek = blok >> 8 & 0x00FF00FF00FF00FFULL;
        if ((yuksek + 0x007D007D007D007DULL) & 0x0180018001800180ULL)
            return false;
    }
    for (; i < n; ++i)
        if (u[i] >= 0x300)
            return false;
    return true;
}

} // namespace

QString BilesikHarfler(const QString& metin)
{
    return bilesik(metin) ? metin : metin.normalized(QString::NormalizationForm_C);
}

QStringView BilesikHarfler(QStringView metin, QString& tutucu)
{
    if (bilesik(metin))
        return metin;
    tutucu = metin.toString().normalized(QString::NormalizationForm_C);
    return tutucu;
}

qsizetype KarakterSayisi(QStringView metin)
{
    // A text without a unit from U+0300 on holds no surrogate: its units are its characters.
    if (bilesik(metin))
        return metin.size();
    qsizetype sayi = metin.size();
    for (qsizetype i = 1; i < metin.size(); ++i)
        if (metin.at(i).isLowSurrogate() && metin.at(i - 1).isHighSurrogate())
            --sayi;
    return sayi;
}

QString IlkKarakterler(const QString& metin, int enCok)
{
    const QStringView ilk = IlkKarakterGorunumu(metin, enCok);
    return ilk.size() == metin.size() ? metin : ilk.toString();
}

QStringView IlkKarakterGorunumu(QStringView metin, int enCok)
{
    if (enCok < 1)
        return metin.first(0);
    // Composed, a text is never longer than its units.
    if (metin.size() <= enCok)
        return metin;
    // Printable characters below the combining marks never join with their neighbours: the
    // units are the characters.
    const bool duz = std::all_of(metin.cbegin(), metin.cbegin() + enCok + 1, [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x300;
    });
    if (duz)
        return metin.first(enCok);
    QTextBoundaryFinder sinir(QTextBoundaryFinder::Grapheme, metin);
    qsizetype kesim = 0;
    qsizetype karakter = 0; // characters up to `kesim`, composed
    QString tutucu;
    for (qsizetype son = sinir.toNextBoundary(); son > 0; son = sinir.toNextBoundary()) {
        // One user-perceived character counts as the characters of its composed form: "S" and
        // its cedilla are one, a family emoji joined by U+200D several.
        const QStringView parca = metin.sliced(kesim, son - kesim);
        const qsizetype sayi =
            karakter + (parca.size() == 1 ? 1 : KarakterSayisi(BilesikHarfler(parca, tutucu)));
        if (sayi > enCok)
            break;
        kesim = son;
        karakter = sayi;
    }
    return metin.first(kesim);
}

} // namespace nuvri
