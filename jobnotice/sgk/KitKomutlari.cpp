/*
 * Composes the bytes of the kit's commands from login values, identity numbers, list rows and
 * window values, without touching any file. Most commands are a list of name and value pairs that
 * sikistirilmis turns into one JSON object, escaping the values through JsonKacis. The result is
 * then encoded for its reader: toCp1254 for the search and query commands, utf8Bomlu for entry and
 * exit. The open and close commands are fixed bytes. Cells are cleaned by kazanc and kod before
 * they enter a list, and nothing is kept between calls.
 */
#include "jobnotice/sgk/KitKomutlari.h"

#include "core/lib/Cp1254.h"

#include <QLocale>

#include <utility>
#include <vector>

namespace nuvri::sigortakiti {

namespace {

using Uyeler = std::vector<std::pair<QString, QString>>;

// {"komut":"...","ad":"deger",...} with every value escaped.
QString sikistirilmis(const QString& komut, const Uyeler& uyeler)
{
    // Members appear in the order of the list. Their names are inserted without escaping, so they
    // must be plain literals that need none.
    QString metin = QStringLiteral("{\"komut\":\"") + JsonKacis(komut) + u'"';
    for (const auto& [ad, deger] : uyeler)
        metin += QStringLiteral(",\"") + ad + QStringLiteral("\":\"") + JsonKacis(deger) + u'"';
    return metin + u'}';
}

QByteArray utf8Bomlu(const QString& metin)
{
    return QByteArrayLiteral("\xEF\xBB\xBF") + metin.toUtf8();
}

// An earnings cell goes as it is when it reads as a number in the Turkish way, else "0".
QString kazanc(const QString& hucre)
{
    // The changed copy serves only the test, and the cell itself is returned: 1.234,56 is tested
    // as 1234.56 but goes out as 1.234,56. An empty cell does not read as a number and gives 0.
    QString sayi = hucre;
    sayi.remove(u'.');
    sayi.replace(u',', u'.');
    bool tamam = false;
    sayi.toDouble(&tamam);
    return tamam ? hucre : QStringLiteral("0");
}

// "01-İstirahat" -> "01": the code before the first "-", else the text.
QString kod(const QString& hucre)
{
    // A dash in first place gives an empty code.
    const qsizetype tire = hucre.indexOf(u'-');
    return tire >= 0 ? hucre.left(tire) : hucre;
}

} // namespace

QString JsonKacis(const QString& metin)
{
    QString sonuc;
    sonuc.reserve(metin.size() + 8);
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        switch (c.unicode()) {
        case u'\\': sonuc += QStringLiteral("\\\\"); break;
        case u'"': sonuc += QStringLiteral("\\\""); break;
        case u'\n': sonuc += QStringLiteral("\\n"); break;
        case u'\t': sonuc += QStringLiteral("\\t"); break;
        case u'\r':
            // The LF of a CR LF pair is consumed here too, so that it does not produce a second \n
            // in the next round.
            if (i + 1 < metin.size() && metin.at(i + 1) == u'\n') {
                sonuc += QStringLiteral("\\n");
                ++i;
            } else {
                sonuc += QStringLiteral("\\r");
            }
            break;
        default:
            if (c.unicode() < 0x20)
                sonuc += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                sonuc += c;
        }
    }
    return sonuc;
}

QByteArray AcilisKomutu()
{
    return QByteArrayLiteral("{\r\n  \"komut\": \"open\"\r\n}\r\n");
}

QByteArray KapanisKomutu()
{
    return QByteArrayLiteral("{\"komut\": \"close\"}");
}

QByteArray AramaKomutu(const SgkGirisBilgisi& giris)
{
    const Uyeler uyeler = {
        {QStringLiteral("kullanici_adi1"), giris.gSgkKullaniciAdi1.trimmed()},
        {QStringLiteral("kullanici_adi2"), giris.gSgkKullaniciAdi2.trimmed()},
        {QStringLiteral("sistem_sifresi"), giris.gSgkSistemSifresi.trimmed()},
        {QStringLiteral("isyeri_sifresi"), giris.gSgkIsyeriSifresi.trimmed()},
        {QStringLiteral("guvenlik_anahtari"), giris.gSgkGuvenlikAnahtari.trimmed()},
    };
    return toCp1254(sikistirilmis(QStringLiteral("search"), uyeler) + QStringLiteral("\r\n"));
}

QByteArray TcSorguKomutu(SorguYonu yon, const QStringList& tcler)
{
    QStringList tirnakli;
    // Each number gets its own quotes here, since the list is joined below with bare commas. The
    // numbers 111 and 222 give ["111","222"], and an empty list gives [].
    for (const QString& tc : tcler)
        tirnakli << u'"' + JsonKacis(tc.trimmed()) + u'"';
    const QString komut =
        yon == SorguYonu::Giris ? QStringLiteral("tc_sorgula_giris") : QStringLiteral("tc_sorgula_cikis");
    return toCp1254(QStringLiteral("{\"komut\":\"") + komut + QStringLiteral("\",\"tc_list\":[") +
                    tirnakli.join(u',') + QStringLiteral("]}\r\n"));
}

QString SigortaTuruAciklamasi(const QString& kol)
{
    // Text that is not a number converts to 0 and so gets the last description; 07 and 7 are
    // treated alike.
    const int no = kol.toInt();
    if (no == 7)
        return QStringLiteral("7 - Çırak");
    if (no == 19)
        return QStringLiteral("19 - Stajyer");
    return QStringLiteral("37 - Tamamlayıcı ya da Alan Eğitimi Gören Öğrenciler");
}

QByteArray IseGirisKomutu(const TekTekListeSatiri& satir, const BildirimPencereDegerleri& pencere)
{
    // A column the row does not have reads as empty text, so a short row still gives a command
    // with every member. The first three characters of column 21 are dropped, and a cell of three
    // or fewer leaves uyruk empty. Only the first two characters of the business line are sent.
    const Uyeler uyeler = {
        {QStringLiteral("tc_kimlik"), satir.hucre(3)},
        {QStringLiteral("uyruk"), satir.hucre(21).mid(3)},
        {QStringLiteral("ise_baslama_tarihi"), satir.hucre(6)},
        {QStringLiteral("sigtur_aciklama"), SigortaTuruAciklamasi(satir.hucre(20))},
        {QStringLiteral("meslek_kodu"), pencere.meslekKodu.trimmed()},
        {QStringLiteral("iskolu_kodu"), pencere.csgbIsKolu.trimmed().left(2)},
    };
    return utf8Bomlu(sikistirilmis(QStringLiteral("isegiris"), uyeler));
}

QByteArray IstenAyrilisKomutu(const TekTekListeSatiri& satir, const BildirimPencereDegerleri& pencere)
{
    // The members ending in 1 come from columns 14 to 17 and those ending in 2 from columns 10 to
    // 13, so the later columns go out first. Column 19 supplies belge_tur for both sets. Unlike
    // the entry command, this one sends the business line whole.
    const Uyeler uyeler = {
        {QStringLiteral("tc_kimlik"), satir.hucre(3)},
        {QStringLiteral("giris_tarihi"), satir.hucre(6)},
        {QStringLiteral("cikis_tarihi"), satir.hucre(7)},
        {QStringLiteral("belge_tur1"), satir.hucre(19)},
        {QStringLiteral("gun1"), satir.hucre(15)},
        {QStringLiteral("heu1"), kazanc(satir.hucre(14))},
        {QStringLiteral("eksik_gun1"), satir.hucre(16)},
        {QStringLiteral("eksik_neden1"), kod(satir.hucre(17))},
        {QStringLiteral("belge_tur2"), satir.hucre(19)},
        {QStringLiteral("gun2"), satir.hucre(11)},
        {QStringLiteral("heu2"), kazanc(satir.hucre(10))},
        {QStringLiteral("eksik_gun2"), satir.hucre(12)},
        {QStringLiteral("eksik_neden2"), kod(satir.hucre(13))},
        {QStringLiteral("neden_kodu"), kod(satir.hucre(9))},
        {QStringLiteral("meslek_kodu"), pencere.meslekKodu.trimmed()},
        {QStringLiteral("meslek_adi"), QStringLiteral("Stajyer (Öğrenci)")},
        {QStringLiteral("csbg_iskolukod"), pencere.csgbIsKolu.trimmed()},
        {QStringLiteral("aktif_ay"), QString::number(pencere.islemAyi)},
        {QStringLiteral("aktif_yil"), QString::number(pencere.islemYili)},
    };
    return utf8Bomlu(sikistirilmis(QStringLiteral("istenayrilis"), uyeler));
}

} // namespace nuvri::sigortakiti
