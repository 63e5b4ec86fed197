#include "jobnotice/bulk/BildirimDosyasi.h"

#include "core/lib/DosyaDenetimi.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/SingleByteCodec.h"
#include "core/lib/TextFileWriter.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/Aramalar.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/MenuTablosu.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/TurkishCollation.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>

#include <algorithm>
#include <map>
#include <optional>

namespace nuvri::isegiris {

namespace {

// The menu item of the notification window: its caption keys the user's rights.
constexpr int kBildirimMenuSirasi = 127;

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
    if (!DenetimKarakteri(deger).isEmpty())
        return QStringLiteral("XML dosyasında bulunamayan bir denetim karakteri içeriyor.");
    if (const QString eksik = firstUnmappable(SingleByteCodePage::Iso88599, deger); !eksik.isEmpty())
        return QStringLiteral("\"%1\" karakteri ISO-8859-9 karakter kümesinde yok.").arg(eksik);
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

    void satir(const QString& metin, int sekme) { m_yazici.writeLine(metin, sekme); }

private:
    TextFileWriter m_yazici;
    QString m_red;
};

// One element's line as it is composed: its start, then each attribute as the receiver reads
// it, name="value" and the blanks after its closing quote. `sahibi` says whose values they
// are, put into words only for a refusal.
template <typename Sahibi>
class Eleman {
public:
    Eleman(Besteci& b, QStringView bas, const Sahibi& sahibi) : m_b(b), m_sahibi(sahibi)
    {
        m_satir.reserve(320);
        m_satir += bas;
    }

    // `kaynak` is the heading of the column or box the value comes from. The value is looked
    // at as the file writes it, its letters composed: "S" and a combining cedilla are the "Ş"
    // of ISO-8859-9, not a mark the code page lacks.
    Eleman& ozellik(QStringView ad, const QString& deger, int bosluk, QStringView kaynak = {})
    {
        const QString yazilan = BilesikHarfler(deger);
        if (const QString neden = yazilamamaNedeni(yazilan); !neden.isEmpty())
            m_b.reddet(m_sahibi(), kaynak.toString(), neden);
        m_satir += ad;
        m_satir += u"=\"";
        m_satir += m_b.yazici().xml(yazilan);
        m_satir += u'"';
        for (int i = 0; i < bosluk; ++i)
            m_satir += u' ';
        return *this;
    }

    void bitir(QStringView son, int sekme)
    {
        m_satir += son;
        m_b.satir(m_satir, sekme);
    }

private:
    Besteci& m_b;
    const Sahibi& m_sahibi;
    QString m_satir;
};

const QString& baslik(int k)
{
    return BildirimBasliklari().at(k - 1);
}

QString ogrenciSahibi(const BildirimSatiri& s)
{
    return OgrenciSahibi(s.hucre(kolon::OgrenciNo), s.hucre(kolon::Adi), s.hucre(kolon::Soyadi));
}

// dd.mm.yyyy as yyyy-mm-dd; nothing when the cell holds no date.
std::optional<QString> sgkTarihi(const QString& hucre)
{
    const QString t = hucre.trimmed();
    if (t.size() != 10 || t.at(2) != u'.' || t.at(5) != u'.' || !TarihParcalari(t.mid(0, 2), t.mid(3, 2), t.mid(6, 4)).isValid())
        return std::nullopt;
    return t.mid(6, 4) + u'-' + t.mid(3, 2) + u'-' + t.mid(0, 2);
}

// A number shown in the Turkish form ("1.234,50").
std::optional<double> turkceSayi(const QString& metin)
{
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    bool tamam = false;
    const double deger = turkce.toDouble(metin, &tamam);
    if (!tamam || !std::isfinite(deger))
        return std::nullopt;
    return deger;
}

// Whether the text is an amount as the grid shows it: digits in groups of three joined by
// "." (or without groups), then "," and the decimals when there are any.
bool gosterilenTutarMi(QStringView t)
{
    const qsizetype virgul = t.indexOf(u',');
    const qsizetype tamSonu = virgul < 0 ? t.size() : virgul;
    if (tamSonu == 0 || virgul == t.size() - 1)
        return false;
    const qsizetype ilkNokta = t.left(tamSonu).indexOf(u'.');
    qsizetype grup = 0;  // digits since the last "."
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (i > virgul && virgul >= 0) {
            if (c < u'0' || c > u'9')
                return false;
        } else if (i == virgul) {
            if (ilkNokta >= 0 && grup != 3)
                return false;
        } else if (c == u'.') {
            if (grup == 0 || grup > 3 || (i > ilkNokta && grup != 3))
                return false;
            grup = 0;
        } else if (c >= u'0' && c <= u'9') {
            ++grup;
        } else {
            return false;
        }
    }
    return virgul >= 0 || ilkNokta < 0 || grup == 3;
}

// The shown wage base read back as an amount: "1.234,50" → 1234.50; empty → 0.00.
std::optional<QString> sgkTutari(const QString& hucre)
{
    const QString t = hucre.trimmed();
    // The zero amount is shown as "0.00", which the Turkish number form does not read.
    if (t.isEmpty() || t == u"0.00")
        return QStringLiteral("0.00");
    if (!gosterilenTutarMi(t)) {
        const std::optional<double> deger = turkceSayi(t);
        return deger ? std::optional<QString>(OndalikMetin(*deger, 2)) : std::nullopt;
    }
    // The shown text has the amount's own digits: with at most two decimals it is written as
    // it stands, without a detour through a binary number.
    QString sade = t;
    sade.remove(u'.');
    const qsizetype virgul = sade.indexOf(u',');
    const qsizetype ondalik = virgul < 0 ? 0 : sade.size() - virgul - 1;
    if (ondalik > 2)
        return OndalikMetin(*turkceSayi(t), 2);
    if (virgul < 0)
        sade += u',';
    sade.replace(u',', u'.');
    return sade + QString(2 - ondalik, u'0');
}

std::optional<int> gunSayisi(const QString& hucre)
{
    const QString t = hucre.trimmed();
    if (t.isEmpty())
        return 0;
    bool tamSayi = false;
    if (const int gun = t.toInt(&tamSayi); tamSayi)
        return gun;
    const std::optional<double> deger = turkceSayi(t);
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
    const auto sahibi = [] { return QStringLiteral("İşyeri bilgilerinin"); };
    Eleman(b, u"<ISYERI ", sahibi)
        .ozellik(u"ISYERISICIL", isyeri.sicilNo.trimmed(), 3, u"İşyeri Sicil No")
        .ozellik(u"ISYERIARACINO", isyeri.araciNo.trimmed(), 1, u"Aracı No")
        .ozellik(u"ISYERIUNVAN", isyeri.unvan.trimmed(), 1, u"İşyeri Ünvanı")
        .ozellik(u"ISYERIADRES", isyeri.adres.trimmed(), 1, u"İşyeri Adresi")
        .bitir(u"/>", 1);
    b.satir(QStringLiteral("<SIGORTALILAR>"), 1);
}

void sonSatirlari(Besteci& b, const QString& kok)
{
    b.satir(QStringLiteral("</SIGORTALILAR>"), 1);
    b.satir(QStringLiteral("</") + kok + u'>', 0);
}


// The attributes every SIGORTALI starts with.
template <typename Sahibi>
void kimlikAlanlari(Eleman<Sahibi>& e, const BildirimSatiri& s, int soyadBoslugu)
{
    e.ozellik(u"TCKNO", IlkKarakterler(s.hucre(kolon::TcKimlikNo).trimmed(), 11), 1,
              baslik(kolon::TcKimlikNo))
        .ozellik(u"AD", s.hucre(kolon::Adi).trimmed(), 1, baslik(kolon::Adi))
        .ozellik(u"SOYAD", s.hucre(kolon::Soyadi).trimmed(), soyadBoslugu, baslik(kolon::Soyadi));
}

QString tarihAlani(Besteci& b, const BildirimSatiri& s, int k)
{
    const std::optional<QString> tarih = sgkTarihi(s.hucre(k));
    if (!tarih)
        b.reddet(ogrenciSahibi(s), baslik(k), QStringLiteral("geçerli bir tarih değil."));
    return tarih.value_or(QString());
}

// The owner of a student's values, put into words only for a refusal.
auto sahibiOlarak(const BildirimSatiri& s)
{
    return [&s] { return ogrenciSahibi(s); };
}

// One period element of the exit file from the grid's four columns from `ilkKolon` on.
void donemSatiri(Besteci& b, const BildirimSatiri& s, QStringView bas, int ilkKolon)
{
    const auto sahibi = sahibiOlarak(s);
    const std::optional<QString> ucret = sgkTutari(s.hucre(ilkKolon));
    if (!ucret)
        b.reddet(sahibi(), baslik(ilkKolon), QStringLiteral("geçerli bir tutar değil."));
    const std::optional<int> eksik = gunSayisi(s.hucre(ilkKolon + 2));
    if (!eksik)
        b.reddet(sahibi(), baslik(ilkKolon + 2), QStringLiteral("geçerli bir sayı değil."));
    Eleman e(b, bas, sahibi);
    e.ozellik(u"BELGETURU", s.hucre(kolon::BelgeTuru).trimmed(), 3, baslik(kolon::BelgeTuru))
        .ozellik(u"HAKEDILENUCRET", ucret.value_or(QString()), 5, baslik(ilkKolon));
    if (eksik.value_or(0) > 0)
        e.ozellik(u"EKSIKGUNSAYISI", QString::number(*eksik), 1, baslik(ilkKolon + 2));
    const QString neden = s.hucre(ilkKolon + 3).trimmed();
    if (!neden.isEmpty())
        e.ozellik(u"EKSIKGUNNEDENI", neden.left(2), 1, baslik(ilkKolon + 3));
    e.bitir(u"/>", 3);
}

// What every student's element repeats from the workplace panel, worked out once a file.
struct OrtakDegerler {
    QString meslekKodu;  // trimmed; empty: no MESLEKKODU
    QString isKolu;      // the sector's number; empty: no CSGBISKOLU
    int ogrenimKodu = 0;
};

OrtakDegerler ortakDegerler(const IsyeriBilgileri& isyeri)
{
    const bool isKoluVar = !isyeri.isKolu.trimmed().isEmpty();
    return {isyeri.meslekKodu.trimmed(), isKoluVar ? isKoluNumarasi(isyeri.isKolu) : QString(), isyeri.ogrenimKodu};
}

// The job entry student: one empty SIGORTALI element.
void iseGirisSigortalisi(Besteci& b, const BildirimSatiri& s, const OrtakDegerler& isyeri)
{
    const auto sahibi = sahibiOlarak(s);
    Eleman e(b, u"<SIGORTALI ", sahibi);
    kimlikAlanlari(e, s, 4);
    e.ozellik(u"ISEGIRISTARIHI", tarihAlani(b, s, kolon::IseGirisTarihi), 1, baslik(kolon::IseGirisTarihi))
        .ozellik(u"SIGORTAKOLU", s.hucre(kolon::SigortaKolu).trimmed(), 1, baslik(kolon::SigortaKolu))
        .ozellik(u"OZURLUKODU", NullToZero(s.hucre(kolon::OzurluKodu)) == 1 ? QStringLiteral("E") : QStringLiteral("H"),
                 1)
        .ozellik(u"ESKIHUKUMLU", QStringLiteral("H"), 2);
    if (isyeri.ogrenimKodu > 0)
        e.ozellik(u"OGRENIMKODU", QString::number(isyeri.ogrenimKodu), 1);
    if (!isyeri.isKolu.isEmpty())
        e.ozellik(u"CSGBISKOLU", isyeri.isKolu, 1, u"CSGB İş Kolu");
    if (!isyeri.meslekKodu.isEmpty())
        e.ozellik(u"MESLEKKODU", isyeri.meslekKodu, 1, u"Meslek Kodu");
    e.ozellik(u"GOREVKODU", QStringLiteral("5"), 1).bitir(u"/>", 2);
}

// The job exit student: the SIGORTALI element with its two periods.
void istenCikisSigortalisi(Besteci& b, const BildirimSatiri& s, const OrtakDegerler& isyeri)
{
    const auto sahibi = sahibiOlarak(s);
    Eleman e(b, u"<SIGORTALI ", sahibi);
    kimlikAlanlari(e, s, 5);
    e.ozellik(u"ISTENCIKISTARIHI", tarihAlani(b, s, kolon::IstenCikisTarihi), 2, baslik(kolon::IstenCikisTarihi));
    if (!isyeri.meslekKodu.isEmpty())
        e.ozellik(u"MESLEKKODU", isyeri.meslekKodu, 2, u"Meslek Kodu");
    e.ozellik(u"ISTENAYRILISNEDENI", s.hucre(kolon::IstenCikisNedeni).trimmed().left(2), 1,
              baslik(kolon::IstenCikisNedeni));
    if (!isyeri.isKolu.isEmpty())
        e.ozellik(u"CSGBISKOLU", isyeri.isKolu, 1, u"CSGB İş Kolu");
    e.ozellik(u"UCRETYUZDEUSULU", QStringLiteral("H"), 0).bitir(u">", 2);
    donemSatiri(b, s, u"<ONCEKIDONEM  ", kolon::OncekiUcret);
    donemSatiri(b, s, u"<BULUNDUGUMUZDONEM  ", kolon::Ucret);
    b.satir(QStringLiteral("</SIGORTALI>"), 2);
}

// The whole file into `b`, the ticked rows in grid order, up to the first refusal; the number
// of students written.
int bestele(Besteci& b, const QList<BildirimSatiri>& satirlar, const IsyeriBilgileri& isyeri, bool iseGiris)
{
    const QString kok = iseGiris ? QStringLiteral("SGK4AISEGIRIS") : QStringLiteral("SGK4AISTENCIKIS");
    basSatirlari(b, kok, isyeri);
    const OrtakDegerler ortak = ortakDegerler(isyeri);
    int sayi = 0;
    for (const BildirimSatiri& s : satirlar) {
        if (b.reddedildi())
            break;
        if (!s.isaretli())
            continue;
        ++sayi;
        if (iseGiris)
            iseGirisSigortalisi(b, s, ortak);
        else
            istenCikisSigortalisi(b, s, ortak);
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
        grup->ogrenciNolari << AnahtarNumara(s.hucre(kolon::OgrenciNo).trimmed());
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

// The year databases of the schools of a run: the user's school through the working
// connection, any other opened once by its name beside it (the marks need no switch of school
// and no settings). A school without a file has none.
class OkulVeritabanlari {
public:
    db::Database* operator()(const QString& no)
    {
        if (no == OkulNumarasi(oturum().gOkulNo) && acikVeritabanlari().gOgrenciDb)
            return &*acikVeritabanlari().gOgrenciDb;
        auto bulunan = m_acik.find(no);
        if (bulunan == m_acik.end()) {
            const QString yol = YilVeritabaniYolu(no, oturum().gDersYili);
            if (!QFileInfo::exists(yol))
                return nullptr;
            bulunan = m_acik.emplace(no, db::Database::open(yol)).first;
        }
        return &bulunan->second;
    }

private:
    std::map<QString, db::Database> m_acik;
};

QString veritabaniYokMesaji(const QString& no)
{
    return okulTanimi(no) + QStringLiteral(": okulun veri tabanı bulunamadı.");
}

// The user's write right for the notification item in each school: the working context's in
// the user's school, the right stored in the other school's database elsewhere. The first
// school without it, or whose database cannot be read, is named.
QString yetkiDenetimi(const QList<OkulGrubu>& okullar, OkulVeritabanlari& veritabanlari)
{
    const OturumBilgisi& o = oturum();
    const QString kendi = OkulNumarasi(o.gOkulNo);
    const MenuOgesi* oge = menuOgesi(kBildirimMenuSirasi);
    const QString baslik = oge ? oge->baslik : QString();
    for (const OkulGrubu& okul : okullar) {
        bool yetki = o.gYazmaHakki;
        if (okul.okulNo != kendi) {
            try {
                db::Database* vt = veritabanlari(okul.okulNo);
                if (!vt)
                    return veritabaniYokMesaji(okul.okulNo);
                yetki = HakOku(*vt, o.gKullaniciAdi, baslik).yazma;
            } catch (const db::Error& e) {
                return okulTanimi(okul.okulNo) + QStringLiteral(": ") + e.message();
            }
        }
        if (!yetki)
            return okulTanimi(okul.okulNo) + QStringLiteral(": ") + YazmaYetkisiYokMesaji();
    }
    return QString();
}

// Marks the written students of one school in its own year database, in one transaction: a
// statement per few hundred students. A student the school no longer has is named, and the
// school keeps none of the marks. Throws db::Error, leaving that school as it was.
void okulIsaretleriniYaz(db::Database& vt, const OkulGrubu& okul, bool iseGiris, const QString& tarih)
{
    const QString alanlar = iseGiris ? QStringLiteral("Ogr_WebIseGirisVar = 1, Ogr_WebIseGirisTarihi = ?")
                                     : QStringLiteral("Ogr_WebIstenCikisVar = 1, Ogr_WebIstenCikisTarihi = ?");
    constexpr qsizetype kParca = 400;
    db::Transaction islem(vt);
    for (qsizetype bas = 0; bas < okul.ogrenciNolari.size(); bas += kParca) {
        const QStringList nolar = okul.ogrenciNolari.mid(bas, kParca);
        QVariantList parametreler{tarih};
        QStringList yerler;
        for (const QString& no : nolar) {
            parametreler << no;
            yerler << QStringLiteral("?");
        }
        const QString kosul = QStringLiteral(" WHERE Ogr_Numarasi IN (%1)").arg(yerler.join(u','));
        if (vt.execute(QStringLiteral("UPDATE OgrenciBilgisi SET ") + alanlar + kosul, parametreler) ==
            nolar.size())
            continue;
        for (const QString& no : nolar) {
            if (vt.scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi WHERE Ogr_Numarasi = ?"), {no}).toInt() == 0)
                throw db::Error(db::ErrorKind::NotFound,
                                QStringLiteral("%1 numaralı öğrenci bulunamadı.").arg(no.trimmed()));
        }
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

    const QString yapilmadi = QStringLiteral("\nDosya oluşturulmadı, hiçbir öğrenci işaretlenmedi.");
    const QList<OkulGrubu> okullar = okulGruplari(istek.satirlar);
    OkulVeritabanlari veritabanlari;
    if (const QString yetkisiz = yetkiDenetimi(okullar, veritabanlari); !yetkisiz.isEmpty()) {
        sonuc.durum = DosyaDurumu::YetkiYok;
        ui::messageBox(yetkisiz + yapilmadi, ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("UYARI"));
        return sonuc;
    }

    QString hata;
    if (!b.yazici().save(sonuc.yol, &hata)) {
        sonuc.durum = DosyaDurumu::Yazilamadi;
        ui::messageBox(hata + yapilmadi, ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("UYARI"));
        return sonuc;
    }
    sonuc.durum = DosyaDurumu::Yazildi;
    sonuc.ogrenciSayisi = sayi;

    const QString tarih = istek.tarih.toString(QStringLiteral("yyyy.MM.dd"));
    for (const OkulGrubu& okul : okullar) {
        try {
            if (db::Database* vt = veritabanlari(okul.okulNo))
                okulIsaretleriniYaz(*vt, okul, iseGiris, tarih);
            else
                sonuc.isaretlenemeyenler << veritabaniYokMesaji(okul.okulNo);
        } catch (const db::Error& e) {
            sonuc.isaretlenemeyenler << okulTanimi(okul.okulNo) + QStringLiteral(": ") + e.message();
        }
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
