/*
 * Cleans message text, normalises phone numbers and works out captions, counters and remaining
 * credit. The length mode, digit counts, country code and credit threshold are read from
 * smsAyarlari(), and the school and year from oturum(), at each call, so both must be filled
 * beforehand. KalanKontor alone queries the database, while the two header functions share one INI
 * entry.
 */
#include "messaging/sms/SmsMetinleri.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/IniFiles.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "messaging/sms/SmsAyarlari.h"

#include <QDateTime>

namespace nuvri {

namespace {

QString baslikDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Nuvri_SMS_BASLIK.INI"));
}

} // namespace

QString SMSMetniDuzelt(QString& metin)
{
    static const std::pair<const char16_t*, const char16_t*> degisimler[] = {
        {u"Ş", u"S"}, {u"ş", u"s"}, {u"Ğ", u"G"}, {u"ğ", u"g"}, {u"Ü", u"U"},  {u"ü", u"u"},
        {u"İ", u"I"}, {u"ı", u"i"}, {u"ç", u"c"}, {u"Ç", u"C"}, {u"Ö", u"O"},  {u"ö", u"o"},
        {u"\r\n", u" "}, {u"'", u" "}, {u"~", u" "}, {u"\\", u"/"}, {u"&", u" "},
    };
    // No replacement produces a text that another pair looks for, so the order of the table does
    // not matter. CR LF becomes one blank, which shortens the text by a character.
    for (const auto& [eski, yeni] : degisimler)
        metin.replace(QString::fromUtf16(eski), QString::fromUtf16(yeni));
    return metin;
}

QString GsmNumarasiDuzelt(const QString& numara)
{
    const SmsAyarlari& s = smsAyarlari();
    if (numara.startsWith(u'*') || s.gGsmKodHane <= 0 || s.gGsmNoHane <= 0 || numara.isEmpty())
        return QString();
    QString rakamlar;
    for (const QChar c : numara)
        if (c >= u'0' && c <= u'9')
            rakamlar += c;
    // With 3 and 7 digits and country code 90, "0555 000 11 22" has eleven digits, keeps the last
    // ten and gives "00905550001122".
    const qsizetype gerekli = qsizetype(s.gGsmKodHane) + s.gGsmNoHane;
    if (rakamlar.size() < gerekli)
        return QString();
    return QStringLiteral("00") + s.gUlkeKodu + rakamlar.right(gerekli);
}

QString SMSKodAdi(const QString& kod, int tur)
{
    static const std::pair<const char16_t*, const char16_t*> mesajTurleri[] = {
        {u"N", u"Not Bildirimi"},
        {u"A", u"Ajanda (Özel Mesaj)"},
        {u"O", u"Özel Mesaj"},
        {u"D", u"Devamsızlık Bildirimi"},
        {u"DP", u"Okul Durum Puanı Bildirimi"},
        {u"G", u"Doğum Günü Bildirimi"},
        {u"CN", u"Not Bildirimi (Derslere Göre)"},
        {u"OG", u"Özel Öğretmen Mesajı"},
        {u"KN", u"Karne Şifresi Bildirimi"},
        {u"GRP", u"Grup Mesajı"},
        {u"SS", u"Oys - SS Girecekler"},
        {u"AO", u"Öğrenci Bilgi Sistemi Şifresi Bildirimi"},
    };
    static const std::pair<const char16_t*, const char16_t*> aliciTurleri[] = {
        {u"V", u"Veli"}, {u"A", u"Anne"}, {u"B", u"Baba"}, {u"G", u"Öğretmen"}, {u"O", u"Öğrenci"},
    };
    // A, G and O occur in both tables with different captions, so tur must match the kind of code
    // passed in.
    const QString k = TurkceBuyukHarf(kod);
    const auto bul = [&k](const auto& tablo) {
        for (const auto& [kodu, adi] : tablo)
            if (k == QString::fromUtf16(kodu))
                return QString::fromUtf16(adi);
        return QString();
    };
    if (tur == 1)
        return bul(mesajTurleri);
    if (tur == 2)
        return bul(aliciTurleri);
    return QString();
}

QString SMSBaslikOku()
{
    const QString baslik = INI_OkuYaz(QStringLiteral("GET"), baslikDosyasi(), QStringLiteral("SMS_BASLIK"),
                                      QStringLiteral("OKUL"))
                               .trimmed();
    // The "." that SMSBaslikYaz stores for an empty header counts as text here, so the school name
    // does not come back after a header was emptied.
    return baslik.isEmpty() ? oturum().gOkulAdi : baslik;
}

bool SMSBaslikYaz(const QString& baslik)
{
    QString deger = baslik.trimmed();
    if (deger.isEmpty())
        deger = QStringLiteral(".");
    return INI_OkuYaz(QStringLiteral("WRITE"), baslikDosyasi(), QStringLiteral("SMS_BASLIK"), QStringLiteral("OKUL"),
                      deger)
        .isEmpty();
}

int SMSSayacDegeri(int uzunMesaj, int sinir, int mesajUzunlugu, int baslikUzunlugu)
{
    if (uzunMesaj == 1)
        return mesajUzunlugu + baslikUzunlugu;
    return sinir - baslikUzunlugu - mesajUzunlugu;
}

int SMSTusSuzgeci(int sayac, int tus)
{
    // The counter can fall below 0, since each box is limited separately: 100 characters in both
    // give 159 - 200 = -41.
    if (smsAyarlari().gUzunMesaj != 1 && sayac <= 0 && tus != kTusGeri && tus != u'.')
        return 0;
    return tus;
}

int RakamTusSuzgeci(int tus)
{
    if ((tus >= u'0' && tus <= u'9') || tus == kTusGeri || tus == kTusEnter || tus == u'.')
        return tus;
    return 0;
}

qint64 BasamakDegeri(const QString& metin)
{
    qint64 deger = 0;
    for (const QChar c : metin) {
        // Blanks are skipped between digits too, so "05 32" reads as 532, while a sign or a point
        // ends the number: "-5" is 0.
        if (c == u' ' || c == u'\t')
            continue;
        if (c < u'0' || c > u'9')
            break;
        deger = deger * 10 + (c.unicode() - u'0');
    }
    return deger;
}

QString KalanKontor(db::Database& smsDb, qint32 ogrNo, const QString& adi, const QString& soyadi, QString& kalan)
{
    kalan.clear();
    // The trailing underscore is needed because "not" is an operator keyword in C++.
    const QString not_ = QStringLiteral("(Kalan Kontör:");
    const QString donem = oturum().gDersYili.trimmed();

    qint64 alinan = 0;
    QDate ilkTarih;
    const auto satislar =
        smsDb.rows(QStringLiteral("SELECT Mesaj_Adedi, Mesaj_Tarihi FROM SMSSatis WHERE OgrNo = ? AND Ad = ? "
                                  "AND Soyad = ? AND AktifDonem = ? ORDER BY Mesaj_Tarihi"),
                   {ogrNo, adi, soyadi, donem});
    // Every row adds to the total, but the start date comes from the first one in date order that
    // passes the check. Without such a date the function ends with empty results, even if the rows
    // hold credits.
    for (const QVariantList& satir : satislar) {
        alinan += static_cast<qint64>(NullToZero(satir[0]));
        // The purchase date counts in its day form only: a value with a time of day does not.
        if (!ilkTarih.isValid() && TarihBicimKontrol(DegerMetni(satir[1])))
            ilkTarih = satir[1].toDateTime().date();
    }
    if (!ilkTarih.isValid())
        return QString();
    if (alinan == 0) {
        kalan = QStringLiteral("0");
        return not_ + QStringLiteral("0)");
    }
    const qint64 kullanilan =
        smsDb
            .scalar(QStringLiteral("SELECT count(*) FROM SMSDetay d JOIN SMSLog l ON l.SessionID = d.SessionID "
                                   "WHERE d.OgrNo = ? AND d.Ad = ? AND d.Soyad = ? AND l.AktifKurum = ? "
                                   "AND l.AktifDonem = ? AND l.Tarih >= ? AND trim(l.MesajTuru) <> 'G'"),
                    {ogrNo, adi, soyadi, oturum().gOkulNo.trimmed(), donem,
                     ilkTarih.toString(QStringLiteral("yyyy-MM-dd"))})
            .toLongLong();
    // The extra 1 stands for the message about to be sent. Bought 100 and used 95 gives kalan "5"
    // and a note of 4; with 80 used and a threshold of 10, 19 is above it, so kalan is "20" and
    // the note is empty.
    const qint64 sonra = alinan - kullanilan - 1;
    kalan = QString::number(alinan - kullanilan);
    if (sonra > smsAyarlari().gKontorSayisi)
        return QString();
    return not_ + QString::number(sonra) + u')';
}

} // namespace nuvri
