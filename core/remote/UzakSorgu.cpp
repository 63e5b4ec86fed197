/*
 * Sends SQL to the web service and turns the answer into data sets. WSR_OpenRecordset completes
 * the SQL and passes it to WSR_SQLReturnDataSet, which packs it, makes the call, unpacks the
 * answer with WSR_CevapCoz and parses it with WSR_VeriKumeleriOku. The steps share the state
 * behind webServis(): the remembered table name, which later names the data set, and the last raw
 * and unpacked answers. Two loaders at the end use this path to fill the school and year lists.
 */
#include "core/remote/UzakSorgu.h"

#include "core/lib/Cp1254.h"
#include "core/remote/WebServisBilgisi.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QStringDecoder>

#include <zlib.h>

#include <cmath>

namespace nuvri::uzak {

namespace {

// Upper case one character at a time, so that positions stay those of the original text.
QString buyuk(const QString& metin)
{
    QString s = metin;
    // QChar::toUpper ignores the locale: both "i" and "ı" become "I", so "inner" gives "INNER" on
    // a Turkish system too.
    for (QChar& c : s)
        c = c.toUpper();
    return s;
}

// Words are split at blanks, so the comma of a table list stays attached: "Okullar," gives
// "Okullar".
QString kisalt(const QString& sozcuk)
{
    QString s = sozcuk;
    if (s.endsWith(u','))
        s.chop(1);
    return s;
}

// Windows-1254 byte by byte; the bytes the page leaves undefined read as the control
// character of the same number.
QString cp1254Oku(const QByteArray& baytlar)
{
    QString s = fromCp1254(baytlar);
    // WSR_FixTurkishChars depends on this: 9E, the second UTF-8 byte of both Ğ and Ş, is undefined
    // in Windows-1254 and would otherwise be lost.
    if (s.contains(QChar(0xFFFD)))
        for (qsizetype i = 0; i < s.size() && i < baytlar.size(); ++i)
            if (s[i] == QChar(0xFFFD))
                s[i] = QChar(char16_t(uchar(baytlar[i])));
    return s;
}

const QString& kSqlHatasi()
{
    static const QString s = QStringLiteral("SQL EXECUTE ERROR:");
    return s;
}

}  // namespace

// The doubling comes before the outer apostrophes are added, so these stay single: a'b gives
// 'a''b'.
QString WSR_SqlMetni(const QString& deger)
{
    QString d = deger;
    d.replace(u'\'', QStringLiteral("''"));
    return u'\'' + d + u'\'';
}

// Rewrites TRIM(x) as LTRIM(RTRIM(x)) where a blank or "=" stands before it, and drops the
// semicolons. The loop ends because the new text has "L" or "R" before "TRIM(", so it does not
// match again.
QString WSR_FixTrim(const QString& sql)
{
    QString s = sql;
    s.remove(u';');
    for (;;) {
        // Made anew on each pass, since the rewrite shifts the positions.
        const QString b = buyuk(s);
        qsizetype yer = b.indexOf(QStringLiteral(" TRIM("));
        if (yer < 0)
            yer = b.indexOf(QStringLiteral("=TRIM("));
        if (yer < 0)
            break;
        const qsizetype kapanis = s.indexOf(u')', yer);
        if (kapanis < 0)
            break;
        // Both patterns are 6 characters long, counting the blank or "=" in front.
        const qsizetype arguman = yer + 6;
        // The rest of the text starts with the old closing bracket, so one added bracket balances
        // the two opened: " TRIM(Ad)" gives " LTRIM(RTRIM(Ad))".
        s = s.left(yer + 1) + QStringLiteral("LTRIM(RTRIM(") + s.mid(arguman, kapanis - arguman) + u')'
            + s.mid(kapanis);
    }
    return s;
}

QStringList WSR_Words(const QString& metin)
{
    QString s = metin;
    // One pass is not enough: four blanks become two, then one. Tabs and line breaks are not
    // blanks here and stay inside words.
    while (s.contains(QStringLiteral("  ")))
        s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return s.split(u' ');
}

int WSR_WordCount(const QString& metin)
{
    // An empty text still splits into one empty word, which makes the count 0.
    return int(WSR_Words(metin).size()) - 1;
}

// Works in four steps: make sure there is a " WHERE ", find the table or alias to qualify the
// columns with, insert the conditions after the WHERE, remove the placeholder. At least one flag
// must be set when the SQL has no WHERE of its own, or the added one would stand without a
// condition. Also sets hatirlananTablo as a side effect.
QString WSR_AddFilters(const QString& sqlMetni, bool programKosulu, bool calismaKosulu)
{
    WebServisBilgisi& w = webServis();
    QString sql = sqlMetni;
    {
        const QString b = buyuk(sql);
        const qsizetype yer = b.indexOf(QStringLiteral(" WHERE"));
        if (yer >= 0) {
            // Gives the keyword the exact form that the replacements below search for: "
            // where(a=1)" becomes " WHERE (a=1)".
            sql = sql.left(yer) + QStringLiteral(" WHERE ") + sql.mid(yer + 6);
        } else {
            // GROUP is tried before ORDER because it comes first in a SELECT, and the WHERE has to
            // precede both.
            qsizetype once = b.indexOf(QStringLiteral(" GROUP "));
            if (once < 0)
                once = b.indexOf(QStringLiteral(" ORDER "));
            if (once >= 0)
                sql.insert(once, QStringLiteral(" WHERE [1=1] "));
            else
                sql += QStringLiteral(" WHERE [1=1] ");
        }
    }

    const QStringList sozcukler = WSR_Words(sql);
    // Index of the last word; the loops stop before it, so a FROM they find has a word after it.
    const int bosluk = int(sozcukler.size()) - 1;
    const auto sozcuk = [&](int i) { return i >= 0 && i < sozcukler.size() ? sozcukler[i] : QString(); };
    const auto var = [&](int i) { return i >= 0 && i < sozcukler.size(); };
    QString niteleyici;
    bool bulundu = false;
    if (buyuk(sql).contains(QStringLiteral(" JOIN"))) {
        for (int i = 0; i < bosluk; ++i) {
            if (buyuk(sozcukler[i]) != u"FROM")
                continue;
            const QString tablo = sozcuk(i + 1);
            w.hatirlananTablo = tablo;
            int takmaYeri = i + 2;
            if (buyuk(sozcuk(i + 2)) == u"AS")
                takmaYeri = i + 3;
            const QString takma = sozcuk(takmaYeri);
            // The word after the table is an alias only if the text ends or a join keyword
            // follows. "FROM Okullar O INNER JOIN" gives "O"; in "FROM Okullar INNER JOIN" the
            // candidate is "INNER", followed by "JOIN", so the table name is used.
            const bool sonraki = !var(takmaYeri + 1)
                                 || QStringLiteral(",INNER,İNNER,LEFT,RIGHT,CROSS,").contains(buyuk(sozcuk(takmaYeri + 1)));
            niteleyici = sonraki ? takma : tablo;
            bulundu = !niteleyici.isEmpty();
            break;
        }
    }
    // Without a join, a qualifier is needed only for a comma list: "FROM Okullar O, Calismalar C"
    // gives "O", while a single table gives none.
    if (!bulundu) {
        niteleyici.clear();
        for (int i = 0; i < bosluk; ++i) {
            if (buyuk(sozcukler[i]) != u"FROM")
                continue;
            const QString tablo = sozcuk(i + 1);
            // The search goes on after a qualifier is found, so the last FROM decides the
            // remembered table while the first list decides the qualifier.
            w.hatirlananTablo = kisalt(tablo);
            if (!niteleyici.isEmpty())
                continue;
            if (tablo.endsWith(u','))
                niteleyici = kisalt(tablo);
            else if (sozcuk(i + 2).endsWith(u','))
                niteleyici = kisalt(sozcuk(i + 2));
            else if (buyuk(sozcuk(i + 2)) == u"AS" && sozcuk(i + 3).endsWith(u','))
                niteleyici = kisalt(sozcuk(i + 3));
        }
    }
    const QString onEk = niteleyici.isEmpty() ? QString() : niteleyici + u'.';
    // A condition goes directly after the WHERE, so the one inserted second stands first. With 7
    // as work and 3 as programme, "WHERE [1=1]" becomes "WHERE OkulProgramID='3' AND CalismaID='7'
    // AND [1=1]".
    if (calismaKosulu)
        sql.replace(QStringLiteral(" WHERE "), QStringLiteral(" WHERE ") + onEk + QStringLiteral("CalismaID=")
                                                   + WSR_SqlMetni(w.gWebServis.CalismaID) + QStringLiteral(" AND "));
    if (programKosulu)
        sql.replace(QStringLiteral(" WHERE "), QStringLiteral(" WHERE ") + onEk + QStringLiteral("OkulProgramID=")
                                                   + WSR_SqlMetni(w.gWebServis.OkulProgramID) + QStringLiteral(" AND "));
    // The longer form goes first; removing "[1=1]" alone would leave its AND behind.
    sql.remove(QStringLiteral("AND [1=1]"));
    sql.remove(QStringLiteral("[1=1]"));
    return sql;
}

std::optional<QByteArray> CompressString(const QString& metin, bool uzunlukOneki, QString* hata)
{
    const QByteArray girdi = toCp1254(metin);
    // On input boy is the room in the buffer, on output the size written. Taking at least
    // compressBound of the real byte count leaves room for text that does not compress.
    uLongf boy = uLongf(std::lround(double(metin.size()) * 1.01 + 13));
    boy = std::max(boy, compressBound(uLong(girdi.size())));
    QByteArray cikti(qsizetype(boy), Qt::Uninitialized);
    const int kod = compress2(reinterpret_cast<Bytef*>(cikti.data()), &boy,
                              reinterpret_cast<const Bytef*>(girdi.constData()), uLong(girdi.size()),
                              Z_DEFAULT_COMPRESSION);
    if (kod != Z_OK) {
        if (hata)
            *hata = kod == Z_MEM_ERROR   ? QStringLiteral("Insufficient memory to compress string")
                    : kod == Z_BUF_ERROR ? QStringLiteral("Insufficient space in output buffer to compress string")
                                         : QStringLiteral("Unknown error during compress operation");
        return std::nullopt;
    }
    cikti.resize(qsizetype(boy));
    // The prefix gives the length of the text before compression, not of the stream: "abc" gets
    // "3:".
    if (uzunlukOneki)
        cikti.prepend(QByteArray::number(metin.size()) + ':');
    return cikti;
}

// The announced length sets the buffer size, so a stream that unpacks to more fails with
// Z_BUF_ERROR.
std::optional<QByteArray> UncompressString(qsizetype uzunluk, const QByteArray& sikistirilmis, QString* hata)
{
    QByteArray cikti;
    int kod = Z_OK;
    // A length no answer of the service can have is refused before anything is allocated.
    if (uzunluk < 0 || uzunluk > qsizetype(1) << 31) {
        // Borrows zlib's code so that a refused length is reported through the same messages
        // below.
        kod = Z_MEM_ERROR;
    } else {
        // A stream shorter than announced is no error: the rest stays blank, and
        // WSR_VeriKumeleriOku trims it off.
        cikti = QByteArray(uzunluk, ' ');
        uLongf boy = uLongf(uzunluk);
        kod = uncompress(reinterpret_cast<Bytef*>(cikti.data()), &boy,
                         reinterpret_cast<const Bytef*>(sikistirilmis.constData()), uLong(sikistirilmis.size()));
    }
    if (kod != Z_OK) {
        if (hata)
            *hata = kod == Z_MEM_ERROR    ? QStringLiteral("Insufficient memory to uncompress string")
                    : kod == Z_BUF_ERROR  ? QStringLiteral("Insufficient space in output buffer to uncompress string")
                    : kod == Z_DATA_ERROR ? QStringLiteral("Cannot uncompress corrupt data")
                                          : QStringLiteral("Unknown error during uncompress operation");
        return std::nullopt;
    }
    return cikti;
}

// An empty result means that compression failed, since even an empty SQL yields a zlib header and
// so some Base64.
QString WSR_PackSql(const QString& sql)
{
    const std::optional<QByteArray> paket = CompressString(sql, false);
    return paket ? QString::fromLatin1(paket->toBase64()) : QString();
}

QString WSR_FixTurkishChars(const QString& metin)
{
    static const struct {
        const char* baytlar;
        char16_t harf;
    } ciftler[] = {
        {"\xC3\xA7", u'ç'}, {"\xC4\xB1", u'ı'}, {"\xC5\x9F", u'ş'}, {"\xC3\xB6", u'ö'}, {"\xC3\xBC", u'ü'},
        {"\xC4\x9F", u'ğ'}, {"\xC4\xB0", u'İ'}, {"\xC4\x9E", u'Ğ'}, {"\xC3\x9C", u'Ü'}, {"\xC5\x9E", u'Ş'},
        {"\xC3\x96", u'Ö'}, {"\xC3\x87", u'Ç'}, {"\xC3\xAE", u'i'}, {"\xC3\xA2", u'a'},
    };
    QString s = metin;
    // Every pair in the table starts with one of these three characters, so other text is returned
    // untouched.
    if (!s.contains(QChar(0xC3)) && !s.contains(QChar(0xC4)) && !s.contains(QChar(0xC5)))
        return s;
    // The pairs are decoded the same way as the text, so they match what a misread letter looks
    // like: C3 A7 shows as "Ã§" and becomes "ç".
    for (const auto& c : ciftler)
        s.replace(cp1254Oku(QByteArray(c.baytlar)), QString(QChar(c.harf)));
    return s;
}

QString WSR_VeriMetniCoz(const QByteArray& baytlar)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Storing into a QString runs the decoding at once; hasError is meaningful only after that.
    // One bad byte sends the whole text down the Windows-1254 path.
    QString metin = utf8.decode(baytlar);
    if (utf8.hasError())
        return WSR_FixTurkishChars(cp1254Oku(baytlar));
    if (metin.contains(u'î') || metin.contains(u'â'))
        metin.replace(u'î', u'i').replace(u'â', u'a');
    return metin;
}

std::optional<QString> WSR_CevapCoz(const QString& cevap, QString* hata)
{
    const qsizetype ikiNokta = cevap.indexOf(u':');
    bool sayi = false;
    const qlonglong uzunluk = cevap.left(ikiNokta).toLongLong(&sayi);
    // Both tests are needed: without a colon, left(-1) returns the whole answer, which could
    // itself be a number.
    if (ikiNokta < 0 || !sayi) {
        if (hata)
            *hata = QStringLiteral("Cevabın uzunluk bilgisi okunamadı.");
        return std::nullopt;
    }
    const QByteArray sikistirilmis = QByteArray::fromBase64(QStringView(cevap).mid(ikiNokta + 1).toLatin1());
    const std::optional<QByteArray> acik = UncompressString(qsizetype(uzunluk), sikistirilmis, hata);
    if (!acik)
        return std::nullopt;
    return WSR_VeriMetniCoz(*acik);
}

// One unreadable part rejects the whole answer. baglantiSorunu is written only when a part fails
// to parse, so the caller must preset it.
std::optional<QList<UzakKayitKumesi>> WSR_VeriKumeleriOku(const QString& veriMetni, const QString& kaynak,
                                                          QString* hata, bool* baglantiSorunu)
{
    QList<UzakKayitKumesi> kumeler;
    const QStringList parcalar = veriMetni.contains(UzakVeriAyraci) ? veriMetni.split(UzakVeriAyraci)
                                                                     : QStringList{veriMetni};
    for (const QString& parca : parcalar) {
        const QString metin = parca.trimmed();
        // A separator at the start or end leaves an empty part, which is skipped. A lone empty
        // text is passed on and reported as unreadable.
        if (metin.isEmpty() && parcalar.size() > 1)
            continue;
        QString sorun;
        std::optional<UzakKayitKumesi> kume = UzakKayitKumesi::xmldenOku(metin, &sorun);
        if (!kume) {
            if (hata)
                *hata = sorun;
            // Text that does not start with "<" is no XML at all, which the caller reports as a
            // connection problem rather than a format error.
            if (baglantiSorunu)
                *baglantiSorunu = !metin.startsWith(u'<');
            return std::nullopt;
        }
        kume->kaynak = kaynak;
        kumeler << std::move(*kume);
    }
    // Reached when the text held separators and blanks but no document; success therefore means at
    // least one set.
    if (kumeler.isEmpty()) {
        if (hata)
            *hata = QStringLiteral("Cevap bir veri kümesi değil.");
        return std::nullopt;
    }
    return kumeler;
}

std::optional<UzakKayitKumesi> WSR_SQLReturnDataSet(const QString& token, const QString& sql, UzakKilit kilit)
{
    Q_UNUSED(kilit);
    WebServisBilgisi& w = webServis();
    const QString parametreler = WSR_Param(QStringLiteral("token"), token, true)
                                 + WSR_Param(QStringLiteral("sql"), WSR_PackSql(sql), true);
    // Repeats only when the user agrees to retry; every other outcome returns.
    for (;;) {
        // Cleared before the call, so that after a failure the text of an earlier query is not
        // taken for this one.
        w.gWebServis.SonVeriMetni.clear();
        const QString cevap = WSR_Cagir(QStringLiteral("SQL_ReturnDataSET"), parametreler);
        w.gWebServis.SonCevap = cevap;
        // Must come before the colon test: the colon of this prefix is its 18th character, so an
        // SQL error would otherwise be shown as an unreachable server.
        if (cevap.startsWith(kSqlHatasi())) {
            ui::messageBox(QStringLiteral("SQL Komutu Çalıştırılamadı.\nPrograma tekrar girdiğinizde hata devam "
                                          "ediyorsa yetkili bayinize başvurunuz.\n\n")
                               + cevap.mid(kSqlHatasi().size()).left(200),
                           ui::Buttons::Ok);
            return std::nullopt;
        }
        // A proper answer starts with its length and a colon; ten characters leave room for nine
        // digits.
        if (!cevap.left(10).contains(u':')) {
            if (ui::messageBox(QStringLiteral("Server'a Ulaşılamadı.Tekrar Denemek İster misiniz ?"), ui::Buttons::YesNo,
                               ui::Icon::Question)
                == ui::Answer::Yes)
                continue;
            return std::nullopt;
        }
        QString hata;
        const std::optional<QString> metin = WSR_CevapCoz(cevap, &hata);
        if (!metin) {
            WSR_HataGoster(QStringLiteral("WSR_SQLReturnDataSet"), hata);
            return std::nullopt;
        }
        w.gWebServis.SonVeriMetni = *metin;
        bool baglanti = false;
        std::optional<QList<UzakKayitKumesi>> kumeler =
            WSR_VeriKumeleriOku(*metin, w.hatirlananTablo.isEmpty() ? sql : w.hatirlananTablo, &hata, &baglanti);
        if (!kumeler) {
            if (baglanti)
                ui::messageBox(QStringLiteral("Bağlantı Problemi !!"), ui::Buttons::Ok, ui::Icon::Critical);
            else
                WSR_HataGoster(QStringLiteral("WSR_SQLReturnDataSet"), hata);
            return std::nullopt;
        }
        // Further sets of a multi-part answer are dropped. first() is valid because
        // WSR_VeriKumeleriOku does not return an empty list.
        return std::move(kumeler->first());
    }
}

std::optional<UzakKayitKumesi> WSR_OpenRecordset(const QString& sqlMetni, bool programKosulu, bool calismaKosulu,
                                                 UzakKilit kilit)
{
    WebServisBilgisi& w = webServis();
    QString sql = sqlMetni;
    const QString kirpik = sql.trimmed();
    // Text without a blank cannot be a SELECT, so it is taken as a table name. For writing, one
    // row is enough to bring the columns that AddNew sizes its row by.
    if (!kirpik.contains(u' ')) {
        w.hatirlananTablo = kirpik;
        sql = kilit == UzakKilit::SaltOkunur ? QStringLiteral("SELECT * FROM ") + kirpik
                                             : QStringLiteral("SELECT TOP 1 * FROM ") + kirpik;
    }
    // WSR_FixTrim goes first because it removes a closing semicolon, after which an appended WHERE
    // would otherwise land. Without a flag the SQL goes out as given.
    if (programKosulu || calismaKosulu)
        sql = WSR_AddFilters(WSR_FixTrim(sql), programKosulu, calismaKosulu);
    return WSR_SQLReturnDataSet(w.gWebServis.Token, sql, kilit);
}

bool LoadOkullarFromServer(QComboBox* okullar)
{
    std::optional<UzakKayitKumesi> kume =
        WSR_OpenRecordset(QStringLiteral("select DISTINCT OkulNo  from OkulProgramlari Order By OkulNo"), false, false);
    if (!kume)
        return false;
    // Cleared only after the query succeeded, so a failure leaves the old list in place.
    okullar->clear();
    for (; !kume->EOF_(); kume->MoveNext())
        okullar->addItem(kume->deger(QStringLiteral("OkulNo")).toString());
    if (okullar->count() > 0)
        okullar->setCurrentIndex(0);
    return true;
}

// Item i of the list and entry i of gOkulProgramId belong together, so both are emptied before
// anything can fail. A missing or non-numeric school counts as success with empty lists.
bool LoadOkulProgramlariFromServer(QComboBox* yillar, const QComboBox* okullar)
{
    WebServisBilgisi& w = webServis();
    yillar->clear();
    w.gOkulProgramId.clear();
    // Without a school there is nothing to ask for.
    if (!okullar || okullar->currentIndex() < 0)
        return true;
    bool sayi = false;
    // The number goes into the SQL without apostrophes, so only a parsed integer is let through.
    const qlonglong okulNo = okullar->currentText().trimmed().toLongLong(&sayi);
    if (!sayi)
        return true;
    // The LEFT JOIN keeps programmes that have no work with code '1'.
    const QString sql = QStringLiteral(
                            "SELECT DISTINCT OkulProgramlari.EgitimYili, OkulProgramlari.OkulProgramID, "
                            "C.CalismaID FROM OkulProgramlari LEFT JOIN (SELECT CalismaID, OkulProgramID FROM "
                            "Calismalar WHERE LTRIM(RTRIM(Calisma_Kod))='1') C ON C.OkulProgramID = "
                            "OkulProgramlari.OkulProgramID WHERE OkulProgramlari.OkulNo=%1 ORDER BY "
                            "OkulProgramlari.EgitimYili")
                            .arg(okulNo);
    std::optional<UzakKayitKumesi> kume = WSR_OpenRecordset(sql, false, false);
    if (!kume)
        return false;
    for (; !kume->EOF_(); kume->MoveNext()) {
        yillar->addItem(kume->deger(QStringLiteral("EgitimYili")).toString());
        // Added for every row, even when the value is Null, or the later indexes would shift.
        w.gOkulProgramId << kume->deger(QStringLiteral("OkulProgramID")).toString();
    }
    // The SQL sorts by EgitimYili, so the last item is the highest year.
    if (yillar->count() > 0)
        yillar->setCurrentIndex(yillar->count() - 1);
    return true;
}

}  // namespace nuvri::uzak
