/*
 * Reads and changes single entries of ini files, and reads and writes plain text files line by
 * line. For an entry, the bytes are decoded and split into lines, the section is searched, then
 * the key within it; a change replaces or inserts lines in that list and writes the whole list
 * back, so comments and unknown lines survive. Nothing is kept between calls. Text is read as
 * UTF-8 or else Windows-1254, but written as UTF-8. Writing goes through QSaveFile, which replaces
 * the target at commit, so a failed write leaves the old file.
 */
#include "core/lib/IniFiles.h"

#include "core/lib/Cp1254.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace nuvri {

namespace {

// The file's lines, and how to write them back the way they came.
struct IniMetni {
    QStringList satirlar;
    // One flag for the whole file: a single CRLF sets it, and a file with mixed endings is then
    // written with CRLF throughout.
    bool crlf = false;
};

// UTF-8 is tried first because Turkish text in Windows-1254 is rarely valid UTF-8: a lone byte FE,
// its "ş", is an error there and sends the whole file to the second decoding. Plain ASCII reads
// the same both ways.
QString dosyaMetni(const QByteArray& bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    // The mark is cut off, so that a section header on the first line still begins with "[".
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.mid(bom.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromCp1254(bytes);
}

// nullopt when an existing file cannot be read; an empty text when there is no file.
std::optional<IniMetni> oku(const QString& dosya)
{
    IniMetni ini;
    QFile f(dosya);
    if (!f.exists())
        return ini;
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = dosyaMetni(f.readAll());
    if (text.isEmpty())
        return ini;
    ini.crlf = text.contains(QStringLiteral("\r\n"));
    ini.satirlar = text.split(QLatin1Char('\n'));
    // A final line break leaves an empty last piece: "a\nb\n" splits into "a", "b" and "". Kept,
    // it would add a blank line at each save, since the writer ends the text with a line break
    // itself.
    if (ini.satirlar.last().isEmpty())
        ini.satirlar.removeLast();
    for (QString& s : ini.satirlar) {
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
    }
    return ini;
}

// A header without its closing bracket still counts, and text after the bracket is ignored:
// "[Uretici" and "[ Uretici ] x" both give "Uretici".
bool bolumSatiriMi(const QString& satir, QString* ad = nullptr)
{
    const QString t = satir.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return false;
    if (ad) {
        const qsizetype kapa = t.indexOf(QLatin1Char(']'));
        *ad = (kapa < 0 ? t.mid(1) : t.mid(1, kapa - 1)).trimmed();
    }
    return true;
}

// Splits a "key=value" line; false for comments and lines without a key.
bool anahtarSatiri(const QString& satir, QString& anahtar, QString& deger)
{
    const QString t = satir.trimmed();
    if (t.startsWith(QLatin1Char(';')))
        return false;
    // The first "=" divides the line, so a value may contain more of them: "a=b=c" is the key "a"
    // with the value "b=c".
    const qsizetype esit = t.indexOf(QLatin1Char('='));
    if (esit <= 0)
        return false;
    anahtar = t.left(esit).trimmed();
    deger = t.mid(esit + 1).trimmed();
    if (anahtar.isEmpty())
        return false;
    // Takes off one pair of equal quotes. Blanks inside them survive, as the trimming came before.
    // The length test keeps a lone quote from counting as both ends.
    if (deger.size() >= 2 &&
        (deger.front() == QLatin1Char('"') || deger.front() == QLatin1Char('\'')) &&
        deger.back() == deger.front())
        deger = deger.mid(1, deger.size() - 2);
    return true;
}

bool ayni(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the section's header line, or -1.
qsizetype bolumBul(const QStringList& satirlar, const QString& bolum)
{
    QString ad;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        // The first section of that name wins; a later one with the same name is neither read nor
        // changed.
        if (bolumSatiriMi(satirlar.at(i), &ad) && ayni(ad, bolum.trimmed()))
            return i;
    }
    return -1;
}

bool satirSonuVar(const QString& s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

// Refuses names that would not read back: "A]B" would return as "A", and a line break would split
// the header.
bool bolumAdiGecerli(const QString& bolum)
{
    return !bolum.trimmed().isEmpty() && !bolum.contains(QLatin1Char(']')) && !satirSonuVar(bolum);
}

// A key with "=" would be divided in the wrong place, and one that begins with "[" or ";" would be
// read back as a header or a comment.
bool anahtarGecerli(const QString& anahtar)
{
    const QString t = anahtar.trimmed();
    return !t.isEmpty() && !t.contains(QLatin1Char('=')) && !t.startsWith(QLatin1Char('[')) &&
           !t.startsWith(QLatin1Char(';')) && !satirSonuVar(anahtar);
}

}  // namespace

// No value means an unreadable file, a missing section or a missing key; an entry with nothing
// after its "=" gives an empty text instead.
std::optional<QString> IniDegeriOku(const QString& dosya, const QString& bolum,
                                    const QString& anahtar)
{
    const std::optional<IniMetni> ini = oku(dosya);
    if (!ini)
        return std::nullopt;
    const qsizetype bas = bolumBul(ini->satirlar, bolum);
    if (bas < 0)
        return std::nullopt;
    QString k, v;
    for (qsizetype i = bas + 1; i < ini->satirlar.size(); ++i) {
        const QString& satir = ini->satirlar.at(i);
        // The next header ends the section, so an equal key further down is not taken for this
        // one.
        if (bolumSatiriMi(satir))
            break;
        if (anahtarSatiri(satir, k, v) && ayni(k, anahtar.trimmed()))
            return v;
    }
    return std::nullopt;
}

// A file that does not exist is created, with LF endings. The value is written as given; since
// reading trims it and removes one pair of quotes, a value whose outer blanks matter must come in
// quotes.
bool IniDegeriYaz(const QString& dosya, const QString& bolum, const QString& anahtar,
                  const QString& deger)
{
    if (!bolumAdiGecerli(bolum) || !anahtarGecerli(anahtar) || satirSonuVar(deger))
        return false;
    std::optional<IniMetni> ini = oku(dosya);
    if (!ini)
        return false;  // an unreadable file is never replaced by a partial one

    QStringList& satirlar = ini->satirlar;
    const QString yeni = anahtar + QLatin1Char('=') + deger;
    const qsizetype bas = bolumBul(satirlar, bolum);
    if (bas < 0) {
        // Sets the new section apart with one blank line, unless the file is empty or already ends
        // in one.
        if (!satirlar.isEmpty() && !satirlar.last().trimmed().isEmpty())
            satirlar.append(QString());
        satirlar.append(QLatin1Char('[') + bolum + QLatin1Char(']'));
        satirlar.append(yeni);
    } else {
        qsizetype sonAnahtar = bas;  // a new key goes after the section's last entry
        bool yazildi = false;
        QString k, v;
        for (qsizetype i = bas + 1; i < satirlar.size(); ++i) {
            if (bolumSatiriMi(satirlar.at(i)))
                break;
            if (!anahtarSatiri(satirlar.at(i), k, v))
                continue;
            if (ayni(k, anahtar.trimmed())) {
                satirlar[i] = yeni;
                yazildi = true;
                break;
            }
            // Blank lines and comments do not move this position: in a section with "a=1" and a
            // blank line before the next header, the new key goes right under "a=1". In a section
            // without keys it goes under the header.
            sonAnahtar = i;
        }
        if (!yazildi)
            satirlar.insert(sonAnahtar + 1, yeni);
    }

    const QString satirSonu = ini->crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((satirlar.join(satirSonu) + satirSonu).toUtf8());
    // An earlier write error also makes the commit fail, so the result of write() needs no test of
    // its own.
    return f.commit();
}

// A missing entry and an empty one both give "". The text is cut at the first NUL, and trailing
// blanks go even where quotes had kept them; leading ones stay.
QString INI_Oku(const QString& dosya, const QString& bolum, const QString& anahtar)
{
    QString v = IniDegeriOku(dosya, bolum, anahtar).value_or(QString());
    const qsizetype nul = v.indexOf(QChar(0));
    if (nul >= 0)
        v.truncate(nul);
    while (!v.isEmpty() && v.back().isSpace())
        v.chop(1);
    return v;
}

bool INI_Yaz(const QString& dosya, const QString& bolum, const QString& anahtar,
             const QString& deger)
{
    return IniDegeriYaz(dosya, bolum, anahtar, deger.trimmed());
}

// The returned text carries both data and errors. WRITE gives "" on success, GET gives "" for a
// missing entry, and an unknown mode gives "" without touching the file.
QString INI_OkuYaz(const QString& mod, const QString& dosya, const QString& bolum,
                   const QString& anahtar, const QString& deger)
{
    if (mod.isEmpty())
        return IniSonucu::modHatasi();
    if (bolum.isEmpty())
        return IniSonucu::bolumHatasi();
    if (anahtar.isEmpty())
        return IniSonucu::anahtarHatasi();

    if (ayni(mod, QStringLiteral("WRITE"))) {
        // Unlike INI_Yaz, this refuses an empty value. The checks here repeat those of
        // IniDegeriYaz so that each reason gets its own text; a false from the call below then
        // means that the file failed.
        if (deger.isEmpty() || satirSonuVar(deger))
            return IniSonucu::degerHatasi();
        if (!bolumAdiGecerli(bolum))
            return IniSonucu::bolumHatasi();
        if (!anahtarGecerli(anahtar))
            return IniSonucu::anahtarHatasi();
        return IniDegeriYaz(dosya, bolum, anahtar, deger) ? QString() : IniSonucu::yazmaHatasi();
    }
    if (ayni(mod, QStringLiteral("GET"))) {
        const QString v = IniDegeriOku(dosya, bolum, anahtar).value_or(QString());
        // A missing entry used to come back as the default text "Failed"; a value that
        // begins so is still read as missing.
        return v.startsWith(QStringLiteral("Failed")) ? QString() : v;
    }
    return QString();
}

// Replaces the whole file, including settings already in it. Its headings stand in angle brackets,
// which the section search above does not recognise, so IniDegeriOku finds no entry in it.
bool KullaniciAyarSablonuYaz(const QString& programYolu)
{
    static const char* const satirlar[] = {
        "<Ana Form Arka Plan Goruntu>",
        ".Picture =",
        "",
        "<Ana Menu Yazi Karakterleri>",
        ".Font.Name = Arial",
        ".Font.Size = 13",
        ".Font.Bold = -1",
        ".Font.Italic = 0",
        ".Font.Strikethru = 0",
        ".ForeColor = 0",
        "",
        "<Yan Menu Yazi Karakterleri>",
        ".Font.Name =Ms Sans Serif",
        ".Font.Size = 8",
        ".Font.Bold = -1",
        ".Font.Italic = 0",
        "",
        "<Yan Menu Duzeni>",
        "Duzeni = -1",
        "",
        "<Aktifler>",
        "Aktif Il Kodu = 000",
        "Aktif Ilce Kodu = 00",
        "Aktif Okul Kodu = 0000000000",
    };
    QByteArray icerik;
    for (const char* s : satirlar) {
        icerik.append(s);
        icerik.append('\n');
    }
    QSaveFile f(programYolu + QStringLiteral("/KEMRU1.INI"));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(icerik);
    return f.commit();
}

// A missing file gives nullopt here, and an empty one an empty list. One empty piece at the end is
// dropped, so "a\n\n" still gives "a" and an empty line.
std::optional<QStringList> MetinSatirlariOku(const QString& dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList satirlar = dosyaMetni(f.readAll()).split(QLatin1Char('\n'));
    for (QString& s : satirlar) {
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
    }
    if (satirlar.last().isEmpty())
        satirlar.removeLast();
    return satirlar;
}

// Every line, the last included, ends in CRLF, which MetinSatirlariOku takes off again. A line
// must not contain a line break of its own, or it comes back as two.
bool MetinSatirlariYaz(const QString& dosya, const QStringList& satirlar)
{
    QByteArray icerik;
    for (const QString& s : satirlar)
        icerik += s.toUtf8() + "\r\n";
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(icerik);
    return f.commit();
}

}  // namespace nuvri
