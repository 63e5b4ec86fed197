// Ziraat Bankası payment files.
#include "payroll/contribution/ZiraatDosyalari.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/DosyaDenetimi.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/SingleByteCodec.h"
#include "core/lib/TextFileWriter.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/KatkiKayitlari.h"
#include "platform/db/TurkishCollation.h"
#include "platform/office/FileWrite.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QtMath>

#include <algorithm>

namespace nuvri {

namespace {

// The workplace grid's columns (from 1) the bank rows read.
constexpr int kIsaret = 1;
constexpr int kAd = 2;
constexpr int kIban = 5;
constexpr int kPersonel = 6;
constexpr int kOgrenci = 7;
constexpr int kVergiNo = 10;
constexpr int kOdenecek = 14;
constexpr int kGun = 15;
constexpr int kHesapSahibi = 16;
constexpr int kHesapTc = 17;
constexpr int kHesapSecimi = 18;

QString hucre(const QStringList& satir, int kolon)
{
    return satir.value(kolon - 1);
}

// The records are composed field by field straight into the file's bytes: a text with its
// letters composed, cut at its width by whole characters and filled with blanks (one byte a
// character in the file, so the record keeps its width), a number with leading zeros.

// A number of at least `hane` digits, zeros in front; never negative here.
void sifirliEkle(TextFileWriter& kayit, qint64 deger, int hane)
{
    char tampon[24];
    char* const son = tampon + sizeof tampon;
    char* p = son;
    quint64 kalan = static_cast<quint64>(std::max<qint64>(deger, 0));
    do {
        *--p = static_cast<char>('0' + kalan % 10);
        kalan /= 10;
    } while (kalan != 0);
    while (son - p < hane)
        *--p = '0';
    kayit.writeAscii(std::string_view(p, static_cast<std::size_t>(son - p)));
}

// The largest amount in kuruş that the bank's 16-character amount field holds.
constexpr qint64 kEnBuyukKurus = 999'999'999'999'999;

// An amount in kuruş: 123456 → "0000000001234.56" (13 digits, a point, 2 decimals); the caller
// has seen that it fits (kEnBuyukKurus).
void tutarEkle(TextFileWriter& kayit, qint64 kurus)
{
    sifirliEkle(kayit, kurus / 100, 13);
    kayit.writeAscii(".");
    sifirliEkle(kayit, kurus % 100, 2);
}

qint64 kurusu(double tutar)
{
    return qRound64(IkiHaneYuvarla(tutar) * 100);
}

// Characters 5 to 9 (bank) or 11 to 14 (branch) of the IBAN read as a number; 0 when they are
// no number.
qint64 ibanParcasi(const QString& iban, int bas, int uzunluk)
{
    const QStringView parca = QStringView(iban).mid(bas - 1, uzunluk);
    // The usual IBAN: digits only.
    qint64 deger = 0;
    bool rakam = !parca.isEmpty();
    for (const QChar c : parca) {
        if (c < u'0' || c > u'9') {
            rakam = false;
            break;
        }
        deger = deger * 10 + (c.unicode() - u'0');
    }
    if (rakam)
        return deger;
    const double okunan = db::leadingNumber(parca);
    return okunan > 0 ? static_cast<qint64>(okunan) : 0;
}

// A code the header and the file name write with a fixed count of digits.
std::optional<qint64> kodDegeri(const QString& metin, int hane)
{
    const double deger = db::leadingNumber(metin);
    const qint64 tamsayi = qRound64(deger);
    if (tamsayi < 0 || QString::number(tamsayi).size() > hane)
        return std::nullopt;
    return tamsayi;
}

QString sifirli(qint64 deger, int hane)
{
    return QString::number(deger).rightJustified(hane, u'0');
}

// The bank's 11-character number field, from the number with its letters composed.
std::optional<QString> numaraAlani(const QString& numara)
{
    // 11 or more characters give the first 11 (whole characters), exactly 10 those and a blank.
    if (KarakterSayisi(numara) >= 10) {
        QString alan = IlkKarakterler(numara, 11);
        alan.resize(alan.size() + 11 - KarakterSayisi(alan), u' ');
        return alan;
    }
    if (numara.isEmpty())
        return std::nullopt;
    for (const QChar c : numara)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return numara.rightJustified(10, u'0') + u' ';
}

QString satirKolonu(int satir, int kolon)
{
    return QStringLiteral("%1. satır, \"%2\" sütunu")
        .arg(satir)
        .arg(ZiraatBasliklari().value(kolon - 1));
}

// The first character of the text that Windows-1254 cannot hold, if any.
std::optional<QString> eksikKarakter(QStringView metin)
{
    const QString eksik = firstUnmappable(SingleByteCodePage::Cp1254, metin);
    return eksik.isEmpty() ? std::nullopt : std::optional<QString>(eksik);
}

QString kodSayfasiHatasi(const QString& yer, const QString& metin)
{
    return QStringLiteral("%1: \"%3\" metninde Windows-1254 kod sayfasında bulunmayan bir "
                          "karakter var (\"%2\").")
        .arg(yer, eksikKarakter(metin).value_or(QString()), metin.trimmed());
}

// A control character (a line feed brought in with a name) would split the fixed-width record
// it stands in: the file is refused, naming the row and the column. `yer` gives the place's
// name, composed only for a refusal (a row's place costs more than the check of its fields).
template <typename Yer> std::optional<QString> denetimHatasi(const Yer& yer, QStringView yazilan)
{
    const QString kod = DenetimKarakteri(yazilan);
    if (kod.isEmpty())
        return std::nullopt;
    return QStringLiteral("%1: dosyada bulunamayan bir denetim karakteri (%2) var; kaydı iki "
                          "satıra bölerdi. Bilgiyi düzeltip yeniden deneyiniz.")
        .arg(yer(), kod);
}

// An amount too large for its field: the field is never widened, the file is refused.
QString sigmayanTutar(const QString& yer, qint64 kurus)
{
    return QStringLiteral("%1: %2 tutarı 16 karakterlik tutar alanına sığmıyor (en çok %3).")
        .arg(yer, TutarFormatla(kurus / 100.0), TutarFormatla(kEnBuyukKurus / 100.0));
}

QString aciklamaYeri()
{
    return QStringLiteral("\"Bordro Açıklaması\"");
}

QString dosyaAdi(const ZiraatBankaBilgileri& banka, qint64 kod, qint64 altKod,
                 const QDateTime& saat)
{
    return QStringLiteral("Ziraat_") + saat.date().toString(QStringLiteral("yyMMdd")) +
           saat.time().toString(QStringLiteral("hhmmss")) + u'_' + sifirli(kod, 5) +
           sifirli(altKod, 3) + u'_' + GuvenliDosyaAdiParcasi(banka.kurumAdi) +
           QStringLiteral(".Txt");
}

} // namespace

QStringList ZiraatBasliklari()
{
    return {QStringLiteral("SIRA"),
            QStringLiteral("İŞLETME ADI"),
            QStringLiteral("VERGİ NO/TC KİMLİK NO"),
            QStringLiteral("İŞLETME IBAN NUMARASI"),
            QStringLiteral("ÇALIŞAN SAYISI"),
            QStringLiteral("ÖĞRENCİ SAYISI"),
            QStringLiteral("OKUL GÜNÜ"),
            QStringLiteral("ÖDENMESİ GEREKEN"),
            QStringLiteral("ADI"),
            QStringLiteral("SOYADI")};
}

QStringList ZiraatIzgaraSatiri(const ZiraatSatiri& s)
{
    return {QString::number(s.sira),
            s.ad,
            s.numara,
            s.iban,
            s.calisanSayisi,
            s.ogrenciSayisi,
            s.okulGunu,
            TutarFormatla(s.tutar),
            s.adAlani,
            s.soyadAlani};
}

std::pair<QString, QString> AdSoyadAyir(const QString& metin, QChar ayirici)
{
    const qsizetype konum = metin.lastIndexOf(ayirici);
    if (konum < 0)
        return {metin, QString()};
    return {metin.left(konum), metin.mid(konum + 1)};
}

std::vector<ZiraatSatiri> ZiraatSatirlari(const QList<IsletmeIzgaraSatiri>& isletmeSatirlari,
                                          HesapSahibiSecimi secim,
                                          const std::vector<KatkiOkulu>& okullar)
{
    std::vector<ZiraatSatiri> liste;
    for (const IsletmeIzgaraSatiri& is : isletmeSatirlari) {
        const QStringList& h = is.hucreler;
        const double odenecek = KatkiTutarOku(hucre(h, kOdenecek));
        if (hucre(h, kIsaret).trimmed() != u"1" || odenecek <= 0)
            continue;
        ZiraatSatiri s;
        s.sira = static_cast<int>(liste.size()) + 1;
        const bool hesapSahibi =
            secim == HesapSahibiSecimi::HesapSahibi ||
            (secim == HesapSahibiSecimi::IsletmedeSecilen && hucre(h, kHesapSecimi).toInt() != 0);
        // With their letters composed, as the bank file writes them: a name pasted as "S" and a
        // combining cedilla is cut and padded by the "Ş" the file holds.
        s.ad = BilesikHarfler((hesapSahibi ? hucre(h, kHesapSahibi) : hucre(h, kAd)).trimmed());
        s.numara =
            BilesikHarfler((hesapSahibi ? hucre(h, kHesapTc) : hucre(h, kVergiNo)).trimmed());
        if (s.ad.isEmpty()) {
            s.adAlani = QString(30, u' ');
            s.soyadAlani = QString(60, u' ');
        } else if (!hesapSahibi) {
            s.adAlani = s.ad;
            s.soyadAlani = QString(60, u' ');
        } else {
            const auto [ad, soyad] = AdSoyadAyir(s.ad);
            if (s.ad.contains(u' ')) {
                s.adAlani = fixedLeft(ad, 30);
                s.soyadAlani = fixedLeft(soyad.trimmed(), 60);
            } else {
                s.adAlani = fixedLeft(s.ad, 30);
                s.soyadAlani = QString(60, u' ');
            }
        }
        s.iban = BilesikHarfler(hucre(h, kIban));
        s.calisanSayisi = hucre(h, kPersonel);
        s.tutar = odenecek;
        if (is.kismiOdeme) {
            const KatkiGunToplami t = DekontluOgrenciSayisi(hucre(h, kAd), okullar);
            s.ogrenciSayisi = QString::number(t.ogrenciSayisi);
            s.okulGunu = QString::number(t.gun);
        } else {
            s.ogrenciSayisi = hucre(h, kOgrenci);
            s.okulGunu = hucre(h, kGun);
        }
        liste.push_back(s);
    }
    return liste;
}

QString ZiraatBordroAciklamasi(int yil, const QString& ayAdi)
{
    return QString::number(yil) + u' ' + ayAdi + QStringLiteral(" DEVLET KATKISI İADE");
}

ZiraatDosyasi ZiraatDosyasiHazirla(ZiraatDosyaTipi tip, const ZiraatBankaBilgileri& banka,
                                   const ZiraatOdemeBilgileri& odeme,
                                   const std::vector<ZiraatSatiri>& satirlar, const QDateTime& saat)
{
    ZiraatDosyasi dosya;
    const std::optional<qint64> kod = kodDegeri(banka.kurumKodu, 5);
    const std::optional<qint64> altKod = kodDegeri(banka.kurumAltKodu, 3);
    if (!kod || !altKod) {
        dosya.hata = QStringLiteral("\"%1\" en çok %2 haneli bir sayı olmalıdır: \"%3\".")
                         .arg(kod ? QStringLiteral("Kurum Alt Kodu") : QStringLiteral("Kurum Kodu"))
                         .arg(kod ? 3 : 5)
                         .arg(kod ? banka.kurumAltKodu.trimmed() : banka.kurumKodu.trimmed());
        return dosya;
    }
    dosya.yol = oturum().gProgramYolu + u'/' + dosyaAdi(banka, *kod, *altKod, saat);

    const QString aciklama = BilesikHarfler(odeme.bordroAciklamasi);
    if (const auto hata = denetimHatasi(aciklamaYeri, aciklama)) {
        dosya.hata = *hata;
        return dosya;
    }
    if (eksikKarakter(aciklama)) {
        dosya.hata = kodSayfasiHatasi(aciklamaYeri(), aciklama);
        return dosya;
    }
    const QDate odemeTarihi = TarihOku(odeme.odemeTarihi);
    const QString tarihAlani =
        odemeTarihi.isValid() ? odemeTarihi.toString(QStringLiteral("yyyyMMdd")) : QString(8, u' ');

    TextFileWriter yazici(TextFileFormat{TextEncoding::Cp1254, LineEnd::CrLf, false, {}, {}});
    yazici.reserve((static_cast<qsizetype>(satirlar.size()) + 2) * 320);
    yazici.writeAscii("H");
    sifirliEkle(yazici, *kod, 5);
    sifirliEkle(yazici, *altKod, 3);
    yazici.writeText(saat.date().toString(QStringLiteral("yyMMdd")) +
                     saat.time().toString(QStringLiteral("hhmm")) +
                     saat.date().toString(QStringLiteral("yyyyMMdd")) + aciklama.trimmed());
    yazici.endLine();
    // What every detail record shares after its sequence number, and ends with.
    const QString odemeAlanlari = QStringLiteral("M0199") + tarihAlani;
    TextFileWriter kayitSonu(yazici.format());
    kayitSonu.writeFixedLeft(aciklama, 100);
    qint64 toplam = 0; // kuruş
    for (const ZiraatSatiri& s : satirlar) {
        // What of each text goes into the record, as the file writes it, and the text it comes
        // from (named, composed, only in a refusal).
        const QString numaraMetni = BilesikHarfler(s.numara);
        const std::optional<QString> numara = numaraAlani(numaraMetni);
        QString tutucu[4];
        const struct {
            int kolon;
            const QString& metin;
            QStringView yazilan;
        } alanlar[] = {
            {9, s.adAlani, fixedFieldText(s.adAlani, 30, tutucu[0])},
            {10, s.soyadAlani, fixedFieldText(s.soyadAlani, 60, tutucu[1])},
            {4, s.iban, fixedFieldText(s.iban, 26, tutucu[2])},
            {3, numaraMetni,
             numara ? QStringView(*numara) : fixedFieldText(numaraMetni, 11, tutucu[3])}};
        const QStringView ad = alanlar[0].yazilan;
        const QStringView soyad = alanlar[1].yazilan;
        const QStringView iban = alanlar[2].yazilan;
        for (const auto& a : alanlar) {
            const auto yer = [&s, &a] { return satirKolonu(s.sira, a.kolon); };
            if (const auto hata = denetimHatasi(yer, a.yazilan)) {
                dosya.hata = *hata;
                return dosya;
            }
        }
        if (!numara) {
            dosya.hata = satirKolonu(s.sira, 3) +
                         (s.numara.isEmpty()
                              ? QStringLiteral(": numara boş.")
                              : QStringLiteral(": \"%1\" on haneden kısa; kısa bir numara yalnız "
                                               "rakamlardan oluşmalıdır.")
                                    .arg(s.numara));
            return dosya;
        }
        const std::optional<qint64> bankaKodu = tip == ZiraatDosyaTipi::Tip2Iban
                                                    ? std::nullopt
                                                    : std::optional(ibanParcasi(s.iban, 5, 5));
        if (bankaKodu > 9999) {
            dosya.hata =
                satirKolonu(s.sira, 4) +
                QStringLiteral(": \"%1\" numarasının banka kodu dört haneye sığmıyor.").arg(s.iban);
            return dosya;
        }
        const qint64 tutar = kurusu(s.tutar);
        if (tutar > kEnBuyukKurus) {
            dosya.hata = sigmayanTutar(satirKolonu(s.sira, 8), tutar);
            return dosya;
        }
        const int eksikOnce = yazici.unmappableCharacters();
        yazici.writeAscii("D");
        sifirliEkle(yazici, s.sira, 7);
        yazici.writeText(odemeAlanlari);
        if (!bankaKodu) {
            yazici.writeAscii("000000000");
        } else {
            sifirliEkle(yazici, *bankaKodu, 4);
            sifirliEkle(yazici, ibanParcasi(s.iban, 11, 4), 5);
            yazici.writeFixedField(iban, 26);
        }
        yazici.writeFixedField(iban, 26);
        yazici.writeFixedField({}, 16);
        tutarEkle(yazici, tutar);
        yazici.writeFixedField(ad, 30);
        yazici.writeFixedField(soyad, 60);
        yazici.writeText(*numara);
        yazici.append(kayitSonu);
        yazici.endLine();
        // A letter the code page lacks would be written as "?": the file is refused, naming the
        // field that holds it.
        if (yazici.unmappableCharacters() != eksikOnce) {
            for (const auto& a : alanlar) {
                if (eksikKarakter(a.yazilan)) {
                    dosya.hata =
                        kodSayfasiHatasi(satirKolonu(s.sira, a.kolon), BilesikHarfler(a.metin));
                    return dosya;
                }
            }
        }
        toplam += tutar;
    }
    if (toplam > kEnBuyukKurus) {
        dosya.hata = sigmayanTutar(QStringLiteral("\"Toplam Tutar\""), toplam);
        return dosya;
    }
    yazici.writeAscii("T");
    sifirliEkle(yazici, static_cast<qint64>(satirlar.size()), 7);
    tutarEkle(yazici, toplam);
    yazici.endLine();
    dosya.baytlar = yazici.takeBytes();
    return dosya;
}

std::optional<QString> ZiraatDosyasiOlustur(ZiraatDosyaTipi tip, const ZiraatBankaBilgileri& banka,
                                            const ZiraatOdemeBilgileri& odeme,
                                            const std::vector<ZiraatSatiri>& satirlar,
                                            const QDateTime& saat)
{
    const ZiraatDosyasi dosya = ZiraatDosyasiHazirla(tip, banka, odeme, satirlar, saat);
    QString hata = dosya.hata;
    if (hata.isEmpty() && !office::writeFileAtomically(dosya.yol, dosya.baytlar, &hata)) {
        hata += QStringLiteral("\n\nAynı adlı eski bir dosya varsa olduğu gibi kaldı.");
    }
    if (!hata.isEmpty()) {
        ZiraatRedGoster(QStringLiteral("ZİRAAT BANKASI DOSYASI"), hata);
        return std::nullopt;
    }
    ui::messageBox(QDir::toNativeSeparators(dosya.yol) +
                       QStringLiteral(" İsimli Dosya Hazırlanmıştır."),
                   ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Açıklama"));
    return dosya.yol;
}

void ZiraatRedGoster(const QString& dosya, const QString& hata)
{
    ui::messageBox(dosya + QStringLiteral(" OLUŞTURULAMADI.\n\n") + hata, ui::Buttons::Ok,
                   ui::Icon::Warning, QStringLiteral("Uyarı"));
}

ZiraatTablosu ZiraatExcelTablosu(int tip, const std::vector<ZiraatSatiri>& satirlar,
                                 const QString& bordroAciklamasi)
{
    ZiraatTablosu t;
    t.dosyaAdi = tip == 1 ? QStringLiteral("Mesleki Egitim Devlet Katkısı.xls")
                          : QStringLiteral("ZIRAAT_IBAN.xls");
    // A line feed in a cell shows the name on two lines and splits the row in the bank's import;
    // the other control characters are unseen in the cell and reach the bank all the same.
    // Every text a row takes from the stored data is checked as the text files check theirs and
    // named as they name it, by the row and column of the bank grid that shows it: the grid is
    // what the clerk has on the screen, and no file is written to look into.
    const auto reddet = [&t](const QString& hata) {
        t.hata = hata;
        t.satirlar.clear();
        return t;
    };
    const auto denetle = [](const ZiraatSatiri& s, int kolon, const QString& metin) {
        return denetimHatasi([&] { return satirKolonu(s.sira, kolon); }, metin);
    };
    if (tip == 1) {
        t.basliklar = ZiraatBasliklari().mid(0, 8);
        t.sayiKolonlari = {{8}, {1, 5, 6, 7}};
        for (const ZiraatSatiri& s : satirlar) {
            const QStringList h = ZiraatIzgaraSatiri(s).mid(0, 8);
            for (int kolon = 1; kolon <= h.size(); ++kolon)
                if (const auto hata = denetle(s, kolon, h.at(kolon - 1)))
                    return reddet(*hata);
            t.satirlar << h;
        }
        return t;
    }
    if (const auto hata = denetimHatasi(aciklamaYeri, bordroAciklamasi))
        return reddet(*hata);
    const QString tutarBasligi = QStringLiteral("TUTAR");
    if (tip == 2)
        t.basliklar = {QStringLiteral("Sıra No"),        QStringLiteral("Ödeme Tipi"),
                       QStringLiteral("Ödeme Niteliği"), QStringLiteral("IBAN"),
                       QStringLiteral("ADI/UNVANI"),     QStringLiteral("SOYADI/UNVANI"),
                       QStringLiteral("TCKN/VKN"),       tutarBasligi,
                       QStringLiteral("AÇIKLAMA")};
    else
        t.basliklar = {QStringLiteral("Sıra No"),     QStringLiteral("İşlem Türü"),
                       QStringLiteral("Ödeme Aracı"), QStringLiteral("Banka Kodu"),
                       QStringLiteral("Şube Kodu"),   QStringLiteral("Hesap No /IBAN"),
                       QStringLiteral("ADI/UNVANI"),  QStringLiteral("SOYADI/UNVANI"),
                       QStringLiteral("TCKN/VKN"),    tutarBasligi,
                       QStringLiteral("AÇIKLAMA")};
    // The sequence number and the amount; the bank and branch codes stay as written.
    t.sayiKolonlari = {{static_cast<int>(t.basliklar.indexOf(tutarBasligi)) + 1}, {1}};
    for (const ZiraatSatiri& s : satirlar) {
        QStringList h{QString::number(s.sira), QStringLiteral("M01_HesabaÖdeme"),
                      QStringLiteral("99_Diğer")};
        if (tip == 3)
            h << QString::number(ibanParcasi(s.iban, 5, 5))
              << QString::number(ibanParcasi(s.iban, 11, 4));
        for (const auto& [kolon, metin] : {std::pair{4, &s.iban}, std::pair{9, &s.adAlani},
                                           std::pair{10, &s.soyadAlani}, std::pair{3, &s.numara}}) {
            if (const auto hata = denetle(s, kolon, *metin))
                return reddet(*hata);
            h << *metin;
        }
        h << TutarFormatla(s.tutar) << bordroAciklamasi;
        t.satirlar << h;
    }
    return t;
}

} // namespace nuvri
