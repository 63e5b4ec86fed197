#include "jobnotice/bulk/BildirimDosyasi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/SingleByteCodec.h"
#include "core/lib/TextFileWriter.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/Aramalar.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/MenuTablosu.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/TurkishCollation.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>
#include <optional>

namespace nuvri::isegiris {

namespace {

// The menu item of the notification window: its caption keys the user's rights.
constexpr int kBildirimMenuSirasi = 127;

// One attribute: its name, its value, the blanks written after its closing quote, and the
// heading of the column or box it comes from (for a refusal).
struct Alan {
    QString ad;
    QString deger;
    int bosluk = 1;
    QString kaynak;
};

TextFileFormat sgkBicimi()
{
    TextFileFormat bicim;
    bicim.encoding = TextEncoding::Iso88599;
    bicim.lineEnd = LineEnd::CrLf;
    bicim.xmlEscapes = kXmlEscapeNoApostrophe;
    bicim.declaredEncoding = QStringLiteral("iSO-8859-9");
    return bicim;
}

// Why the value cannot stand in the file; empty when it can.
QString yazilamamaNedeni(const QString& deger)
{
    for (qsizetype i = 0; i < deger.size(); ++i) {
        const QChar c = deger.at(i);
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QStringLiteral("XML dosyasında bulunamayan bir denetim karakteri içeriyor.");
        int degisen = 0;
        const QString karakter = c.isHighSurrogate() && i + 1 < deger.size() ? deger.mid(i, 2) : QString(c);
        encodeSingleByte(SingleByteCodePage::Iso88599, karakter, &degisen);
        if (degisen > 0 || c.isSurrogate())
            return QStringLiteral("\"%1\" karakteri ISO-8859-9 karakter kümesinde yok.").arg(karakter);
    }
    return QString();
}

class Besteci {
public:
    Besteci() : m_yazici(sgkBicimi()) {}

    bool reddedildi() const { return !m_red.isEmpty(); }
    const QString& red() const { return m_red; }
    TextFileWriter& yazici() { return m_yazici; }

    void reddet(const QString& sahibi, const QString& kaynak, const QString& neden)
    {
        if (m_red.isEmpty())
            m_red = QStringLiteral("%1 \"%2\" bilgisi dosyaya yazılamaz: %3\n"
                                   "Dosya oluşturulmadı, hiçbir öğrenci işaretlenmedi.")
                        .arg(sahibi, kaynak, neden);
    }

    // The attributes as the receiver reads them: name="value" and the blanks after each.
    QString ozellikler(const QList<Alan>& alanlar, const QString& sahibi)
    {
        QString metin;
        for (const Alan& a : alanlar) {
            if (const QString neden = yazilamamaNedeni(a.deger); !neden.isEmpty())
                reddet(sahibi, a.kaynak, neden);
            metin += m_yazici.xmlAttribute(a.ad, a.deger) + QString(a.bosluk, u' ');
        }
        return metin;
    }

    void satir(const QString& metin, int sekme) { m_yazici.writeLine(metin, sekme); }

private:
    TextFileWriter m_yazici;
    QString m_red;
};

QString baslik(int k)
{
    return BildirimBasliklari().value(k - 1);
}

QString ogrenciSahibi(const BildirimSatiri& s)
{
    return QStringLiteral("%1 numaralı %2 %3 öğrencisinin")
        .arg(s.hucre(kolon::OgrenciNo).trimmed(), s.hucre(kolon::Adi).trimmed(), s.hucre(kolon::Soyadi).trimmed());
}

// dd.mm.yyyy as yyyy-mm-dd; nothing when the cell holds no date.
std::optional<QString> sgkTarihi(const QString& hucre)
{
    const QString t = hucre.trimmed();
    if (!QDate::fromString(t, QStringLiteral("dd.MM.yyyy")).isValid())
        return std::nullopt;
    return t.mid(6, 4) + u'-' + t.mid(3, 2) + u'-' + t.mid(0, 2);
}

// The shown wage base read back as an amount: "1.234,50" → 1234.50; empty → 0.00.
std::optional<QString> sgkTutari(const QString& hucre)
{
    const QString t = hucre.trimmed();
    // The zero amount is shown as "0.00", which the Turkish number form does not read.
    if (t.isEmpty() || t == u"0.00")
        return QStringLiteral("0.00");
    const std::optional<double> deger = TurkceSayiOku(t);
    if (!deger)
        return std::nullopt;
    return OndalikMetin(*deger, 2);
}

std::optional<int> gunSayisi(const QString& hucre)
{
    const QString t = hucre.trimmed();
    if (t.isEmpty())
        return 0;
    const std::optional<double> deger = TurkceSayiOku(t);
    if (!deger)
        return std::nullopt;
    return static_cast<int>(*deger);
}

QString isKoluNumarasi(const QString& isKolu)
{
    return QString::number(static_cast<int>(db::leadingNumber(isKolu.trimmed().left(2))));
}

void basSatirlari(Besteci& b, const QString& kok, const IsyeriBilgileri& isyeri)
{
    b.yazici().writeXmlDeclaration();
    b.satir(u'<' + kok + u'>', 0);
    const QString sahibi = QStringLiteral("İşyeri bilgilerinin");
    b.satir(QStringLiteral("<ISYERI ") +
                b.ozellikler({{QStringLiteral("ISYERISICIL"), isyeri.sicilNo.trimmed(), 3, QStringLiteral("İşyeri Sicil No")},
                              {QStringLiteral("ISYERIARACINO"), isyeri.araciNo.trimmed(), 1, QStringLiteral("Aracı No")},
                              {QStringLiteral("ISYERIUNVAN"), isyeri.unvan.trimmed(), 1, QStringLiteral("İşyeri Ünvanı")},
                              {QStringLiteral("ISYERIADRES"), isyeri.adres.trimmed(), 1, QStringLiteral("İşyeri Adresi")}},
                             sahibi) +
                QStringLiteral("/>"),
            1);
    b.satir(QStringLiteral("<SIGORTALILAR>"), 1);
}

void sonSatirlari(Besteci& b, const QString& kok)
{
    b.satir(QStringLiteral("</SIGORTALILAR>"), 1);
    b.satir(QStringLiteral("</") + kok + u'>', 0);
}


// The attributes every SIGORTALI starts with.
QList<Alan> kimlikAlanlari(const BildirimSatiri& s, int soyadBoslugu)
{
    return {{QStringLiteral("TCKNO"), s.hucre(kolon::TcKimlikNo).trimmed().left(11), 1, baslik(kolon::TcKimlikNo)},
            {QStringLiteral("AD"), s.hucre(kolon::Adi).trimmed(), 1, baslik(kolon::Adi)},
            {QStringLiteral("SOYAD"), s.hucre(kolon::Soyadi).trimmed(), soyadBoslugu, baslik(kolon::Soyadi)}};
}

std::optional<QString> tarihAlani(Besteci& b, const BildirimSatiri& s, int k)
{
    const std::optional<QString> tarih = sgkTarihi(s.hucre(k));
    if (!tarih)
        b.reddet(ogrenciSahibi(s), baslik(k), QStringLiteral("geçerli bir tarih değil."));
    return tarih;
}

// One period element of the exit file from the grid's four columns from `ilkKolon` on.
QString donemSatiri(Besteci& b, const BildirimSatiri& s, const QString& ad, int ilkKolon)
{
    const QString sahibi = ogrenciSahibi(s);
    const std::optional<QString> ucret = sgkTutari(s.hucre(ilkKolon));
    if (!ucret)
        b.reddet(sahibi, baslik(ilkKolon), QStringLiteral("geçerli bir tutar değil."));
    const std::optional<int> eksik = gunSayisi(s.hucre(ilkKolon + 2));
    if (!eksik)
        b.reddet(sahibi, baslik(ilkKolon + 2), QStringLiteral("geçerli bir sayı değil."));
    QList<Alan> alanlar{{QStringLiteral("BELGETURU"), s.hucre(kolon::BelgeTuru).trimmed(), 3, baslik(kolon::BelgeTuru)},
                        {QStringLiteral("HAKEDILENUCRET"), ucret.value_or(QString()), 5, baslik(ilkKolon)}};
    if (eksik.value_or(0) > 0)
        alanlar.append({QStringLiteral("EKSIKGUNSAYISI"), QString::number(*eksik), 1, baslik(ilkKolon + 2)});
    const QString neden = s.hucre(ilkKolon + 3).trimmed();
    if (!neden.isEmpty())
        alanlar.append({QStringLiteral("EKSIKGUNNEDENI"), neden.left(2), 1, baslik(ilkKolon + 3)});
    return u'<' + ad + QStringLiteral("  ") + b.ozellikler(alanlar, sahibi) + QStringLiteral("/>");
}

// The job entry student: one empty SIGORTALI element.
void iseGirisSigortalisi(Besteci& b, const BildirimSatiri& s, const IsyeriBilgileri& isyeri)
{
    QList<Alan> alanlar = kimlikAlanlari(s, 4);
    alanlar.append({QStringLiteral("ISEGIRISTARIHI"), tarihAlani(b, s, kolon::IseGirisTarihi).value_or(QString()), 1,
                    baslik(kolon::IseGirisTarihi)});
    alanlar.append({QStringLiteral("SIGORTAKOLU"), s.hucre(kolon::SigortaKolu).trimmed(), 1, baslik(kolon::SigortaKolu)});
    alanlar.append({QStringLiteral("OZURLUKODU"),
                    NullToZero(s.hucre(kolon::OzurluKodu)) == 1 ? QStringLiteral("E") : QStringLiteral("H"), 1,
                    baslik(kolon::OzurluKodu)});
    alanlar.append({QStringLiteral("ESKIHUKUMLU"), QStringLiteral("H"), 2, QString()});
    if (isyeri.ogrenimKodu > 0)
        alanlar.append({QStringLiteral("OGRENIMKODU"), QString::number(isyeri.ogrenimKodu), 1, QString()});
    if (!isyeri.isKolu.trimmed().isEmpty())
        alanlar.append({QStringLiteral("CSGBISKOLU"), isKoluNumarasi(isyeri.isKolu), 1, QStringLiteral("CSGB İş Kolu")});
    if (!isyeri.meslekKodu.trimmed().isEmpty())
        alanlar.append({QStringLiteral("MESLEKKODU"), isyeri.meslekKodu.trimmed(), 1, QStringLiteral("Meslek Kodu")});
    alanlar.append({QStringLiteral("GOREVKODU"), QStringLiteral("5"), 1, QString()});
    b.satir(QStringLiteral("<SIGORTALI ") + b.ozellikler(alanlar, ogrenciSahibi(s)) + QStringLiteral("/>"), 2);
}

// The job exit student: the SIGORTALI element with its two periods.
void istenCikisSigortalisi(Besteci& b, const BildirimSatiri& s, const IsyeriBilgileri& isyeri)
{
    QList<Alan> alanlar = kimlikAlanlari(s, 5);
    alanlar.append({QStringLiteral("ISTENCIKISTARIHI"), tarihAlani(b, s, kolon::IstenCikisTarihi).value_or(QString()), 2,
                    baslik(kolon::IstenCikisTarihi)});
    if (!isyeri.meslekKodu.trimmed().isEmpty())
        alanlar.append({QStringLiteral("MESLEKKODU"), isyeri.meslekKodu.trimmed(), 2, QStringLiteral("Meslek Kodu")});
    alanlar.append({QStringLiteral("ISTENAYRILISNEDENI"), s.hucre(kolon::IstenCikisNedeni).trimmed().left(2), 1,
                    baslik(kolon::IstenCikisNedeni)});
    if (!isyeri.isKolu.trimmed().isEmpty())
        alanlar.append({QStringLiteral("CSGBISKOLU"), isKoluNumarasi(isyeri.isKolu), 1, QStringLiteral("CSGB İş Kolu")});
    alanlar.append({QStringLiteral("UCRETYUZDEUSULU"), QStringLiteral("H"), 0, QString()});
    b.satir(QStringLiteral("<SIGORTALI ") + b.ozellikler(alanlar, ogrenciSahibi(s)) + u'>', 2);
    b.satir(donemSatiri(b, s, QStringLiteral("ONCEKIDONEM"), kolon::OncekiUcret), 3);
    b.satir(donemSatiri(b, s, QStringLiteral("BULUNDUGUMUZDONEM"), kolon::Ucret), 3);
    b.satir(QStringLiteral("</SIGORTALI>"), 2);
}

// The whole file into `b`, the ticked rows in grid order, up to the first refusal; the number
// of students written.
int bestele(Besteci& b, const QList<BildirimSatiri>& satirlar, const IsyeriBilgileri& isyeri, bool iseGiris)
{
    const QString kok = iseGiris ? QStringLiteral("SGK4AISEGIRIS") : QStringLiteral("SGK4AISTENCIKIS");
    basSatirlari(b, kok, isyeri);
    int sayi = 0;
    for (const BildirimSatiri& s : satirlar) {
        if (b.reddedildi())
            break;
        if (!s.isaretli())
            continue;
        ++sayi;
        if (iseGiris)
            iseGirisSigortalisi(b, s, isyeri);
        else
            istenCikisSigortalisi(b, s, isyeri);
    }
    sonSatirlari(b, kok);
    return sayi;
}

XmlIcerigi icerik(const QList<BildirimSatiri>& satirlar, const IsyeriBilgileri& isyeri, bool iseGiris)
{
    Besteci b;
    XmlIcerigi sonuc;
    const int sayi = bestele(b, satirlar, isyeri, iseGiris);
    sonuc.red = b.red();
    if (sonuc.red.isEmpty()) {
        sonuc.baytlar = b.yazici().bytes();
        sonuc.ogrenciSayisi = sayi;
    }
    return sonuc;
}

// --- the run: rights, file, marks ------------------------------------------------------------

// The ticked rows by school, in the order the schools first appear; a row without a school is
// the user's school.
struct OkulGrubu {
    QString okulNo;
    QStringList ogrenciNolari;  // right-aligned in 10 characters, as the key holds them
};

QList<OkulGrubu> okulGruplari(const QList<BildirimSatiri>& satirlar)
{
    QList<OkulGrubu> gruplar;
    for (const BildirimSatiri& s : satirlar) {
        if (!s.isaretli())
            continue;
        const QString no = OkulNumarasi(s.okulNo.isEmpty() ? oturum().gOkulNo : s.okulNo);
        auto grup = std::find_if(gruplar.begin(), gruplar.end(), [&](const OkulGrubu& g) { return g.okulNo == no; });
        if (grup == gruplar.end())
            grup = gruplar.insert(gruplar.end(), OkulGrubu{no, {}});
        grup->ogrenciNolari << s.hucre(kolon::OgrenciNo).trimmed().rightJustified(10, u' ');
    }
    return gruplar;
}

QString okulTanimi(const QString& no)
{
    QString ad;
    try {
        ad = OkulAdiBul(no);
    } catch (const std::exception&) {
    }
    return ad.isEmpty() ? QStringLiteral("%1 numaralı okul").arg(no) : QStringLiteral("%1 - %2").arg(no, ad);
}

// The user's write right in each school; the first school without it, or whose database cannot
// be reached, is named. The caller's guard brings the user's school back.
QString yetkiDenetimi(OkulGecisi& gecis, const QList<OkulGrubu>& okullar)
{
    const OturumBilgisi& o = oturum();
    const QString kendi = OkulNumarasi(gecis.kayitliOkulNo());
    const bool kendiYetki = o.gYazmaHakki;
    const QString kullanici = o.gKullaniciAdi;
    const MenuOgesi* oge = menuOgesi(kBildirimMenuSirasi);
    const QString baslik = oge ? oge->baslik : QString();
    for (const OkulGrubu& okul : okullar) {
        const QString& no = okul.okulNo;
        const QString tanim = okulTanimi(no);
        bool yetki = false;
        if (no == kendi) {
            yetki = kendiYetki;
        } else {
            try {
                if (!gecis.OkulaGec(no))
                    return tanim + QStringLiteral(": okulun veri tabanı bulunamadı.");
                yetki = HakOku(ogrenciDb(), kullanici, baslik).yazma;
            } catch (const db::Error& e) {
                return tanim + QStringLiteral(": ") + e.message();
            }
        }
        if (!yetki)
            return tanim + QStringLiteral(": ") + YazmaYetkisiYokMesaji();
    }
    return QString();
}

// Marks the written students of one school (the working school), in one transaction.
void okulIsaretleriniYaz(const OkulGrubu& okul, bool iseGiris, const QString& tarih)
{
    db::Database& vt = ogrenciDb();
    const QString sql = iseGiris ? QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_WebIseGirisVar = 1, "
                                                  "Ogr_WebIseGirisTarihi = ? WHERE Ogr_Numarasi = ?")
                                 : QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_WebIstenCikisVar = 1, "
                                                  "Ogr_WebIstenCikisTarihi = ? WHERE Ogr_Numarasi = ?");
    db::Transaction islem(vt);
    for (const QString& no : okul.ogrenciNolari) {
        if (vt.execute(sql, {tarih, no}) == 0)
            throw db::Error(db::ErrorKind::NotFound,
                            QStringLiteral("%1 numaralı öğrenci bulunamadı.").arg(no.trimmed()));
    }
    islem.commit();
}

DosyaSonucu dosyaYaz(const DosyaIstegi& istek, bool iseGiris)
{
    DosyaSonucu sonuc;
    const QString ad = iseGiris ? istek.ayarlar.girisAdi : istek.ayarlar.cikisAdi;
    if (ad.trimmed().isEmpty()) {
        ui::messageBox(QStringLiteral("Lütfen Dosya Adını Boş Bırakmayınız."), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Uyarı"));
        return sonuc;
    }
    if (istek.ayarlar.klasor.trimmed().isEmpty()) {
        ui::messageBox(QStringLiteral("Lütfen Dosyanın Yerini Boş Bırakmayınız."), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
        return sonuc;
    }
    sonuc.yol = BildirimDosyasiYolu(istek.ayarlar.klasor, ad);

    Besteci b;
    const int sayi = bestele(b, istek.satirlar, istek.isyeri, iseGiris);
    if (b.reddedildi()) {
        sonuc.durum = DosyaDurumu::Reddedildi;
        ui::messageBox(b.red(), ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("UYARI"));
        return sonuc;
    }

    const QList<OkulGrubu> okullar = okulGruplari(istek.satirlar);
    OkulGecisi gecis;
    if (const QString yetkisiz = yetkiDenetimi(gecis, okullar); !yetkisiz.isEmpty()) {
        gecis.GeriDon();
        sonuc.durum = DosyaDurumu::YetkiYok;
        ui::messageBox(yetkisiz + QStringLiteral("\nDosya oluşturulmadı, hiçbir öğrenci işaretlenmedi."),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("UYARI"));
        return sonuc;
    }

    QString hata;
    if (!b.yazici().save(sonuc.yol, &hata)) {
        gecis.GeriDon();
        sonuc.durum = DosyaDurumu::Yazilamadi;
        ui::messageBox(hata + QStringLiteral("\nDosya oluşturulmadı, hiçbir öğrenci işaretlenmedi."),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("UYARI"));
        return sonuc;
    }
    sonuc.durum = DosyaDurumu::Yazildi;
    sonuc.ogrenciSayisi = sayi;

    const QString tarih = istek.tarih.toString(QStringLiteral("yyyy.MM.dd"));
    for (const OkulGrubu& okul : okullar) {
        try {
            if (!gecis.OkulaGec(okul.okulNo)) {
                sonuc.isaretlenemeyenler << okulTanimi(okul.okulNo) + QStringLiteral(": okulun veri tabanı bulunamadı.");
                continue;
            }
            okulIsaretleriniYaz(okul, iseGiris, tarih);
        } catch (const db::Error& e) {
            sonuc.isaretlenemeyenler << okulTanimi(okul.okulNo) + QStringLiteral(": ") + e.message();
        }
    }
    try {
        gecis.GeriDon();
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Çalışılan okulun ayarları yeniden okunamadı. İşleme devam etmeden önce "
                                      "okulu yeniden seçiniz.\n") +
                           e.message(),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
    }

    ui::messageBox(sonuc.yol + QStringLiteral(" İsimli XML Dosya Hazırlama İşlemi Tamamlandı.\n (Öğrenci Sayısı=") +
                       QString::number(sonuc.ogrenciSayisi) + u')',
                   ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Açıklama"));
    if (!sonuc.isaretlenemeyenler.isEmpty())
        ui::messageBox(QStringLiteral("Dosya yazıldı, ancak aşağıdaki okullarda öğrenciler bildirildi olarak "
                                      "işaretlenemedi; bu okulların öğrencileri sonraki listede yine görünür:\n") +
                           sonuc.isaretlenemeyenler.join(u'\n'),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    return sonuc;
}

}  // namespace

QString XmlBilgiKontrolu(const IsyeriBilgileri& isyeri)
{
    if (isyeri.sicilNo.trimmed().size() != 21)
        return QStringLiteral("İŞYERİ SİCİL NO 21 Karakter Uzunluğunda Olamalıdır.");
    if (isyeri.meslekKodu.trimmed().isEmpty())
        return QStringLiteral("MESLEK KODU Giriniz.");
    return QString();
}

XmlIcerigi IseGirisXmlOlustur(const QList<BildirimSatiri>& satirlar, const IsyeriBilgileri& isyeri)
{
    return icerik(satirlar, isyeri, true);
}

XmlIcerigi IstenCikisXmlOlustur(const QList<BildirimSatiri>& satirlar, const IsyeriBilgileri& isyeri)
{
    return icerik(satirlar, isyeri, false);
}

DosyaSonucu IseGirisDosyasiYaz(const DosyaIstegi& istek)
{
    return dosyaYaz(istek, true);
}

DosyaSonucu IstenCikisDosyasiYaz(const DosyaIstegi& istek)
{
    return dosyaYaz(istek, false);
}

QString BildirimDosyasiYolu(const QString& klasor, const QString& ad)
{
    QString yer = klasor.trimmed();
    if (yer.endsWith(u'/') && yer.size() > 1)
        yer.chop(1);
    return yer + u'/' + ad.trimmed() + QStringLiteral(".XML");
}

}  // namespace nuvri::isegiris
