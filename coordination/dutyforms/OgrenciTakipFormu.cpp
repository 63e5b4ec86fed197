// The follow-up form's lists, weeks and layout.
#include "coordination/dutyforms/OgrenciTakipFormu.h"

#include "coordination/charts/CizelgeOrtak.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/Aramalar.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/report/Report.h"

namespace nuvri {

namespace {

// The calendar's weekday digit of a counted weekday (1..5); 0 for any other day.
int isGunu(const QString& takvimGun, int gun)
{
    const QString c = takvimGun.mid(gun - 1, 1).trimmed();
    if (c.size() != 1 || c.at(0) < u'1' || c.at(0) > u'5')
        return 0;
    return c.at(0).digitValue();
}

// "ddmmyyyy" as "yyyymmdd"; empty unless exactly 8 characters.
QString sekizli(const QString& metin)
{
    return metin.size() == 8 ? metin.mid(4, 4) + metin.mid(2, 2) + metin.left(2) : QString();
}

QString yerTutucular(qsizetype n)
{
    QStringList s;
    for (qsizetype i = 0; i < n; ++i)
        s << QStringLiteral("?");
    return s.join(u',');
}

}  // namespace

std::vector<TakipHaftasi> TakipHaftalari(int yil, int ay, const QString& takvimGun)
{
    std::vector<TakipHaftasi> haftalar;
    const QDate ilk(yil, ay, 1);
    if (!ilk.isValid())
        return haftalar;
    for (int gun = 1; gun <= ilk.daysInMonth(); ++gun) {
        const int c = isGunu(takvimGun, gun);
        if (c == 0 || (!haftalar.empty() && c != 1))
            continue;
        const QDate d(yil, ay, gun);
        haftalar.push_back({QString::number(haftalar.size() + 1) + QStringLiteral(".Hafta (") +
                                d.toString(QStringLiteral("dd.MM.yyyy")) + u')',
                            d});
    }
    return haftalar;
}

OgrenciTakipListesi::OgrenciTakipListesi(db::Database& db) : m_db(db) {}

void OgrenciTakipListesi::ListeleriYukle()
{
    ogretmenler.clear();
    isletmeler.clear();
    desenler.clear();
    for (const QVariantList& r : m_db.rows(QStringLiteral(
             "SELECT DISTINCT trim(Ogr_Koordinator_Ogretmen) AS o FROM OgrenciBilgisi "
             "WHERE trim(coalesce(Ogr_Koordinator_Ogretmen, '')) <> '' ORDER BY o")))
        ogretmenler.push_back({true, NullTrim(r.at(0))});
    for (const QVariantList& r : m_db.rows(
             QStringLiteral("SELECT DISTINCT ") + IsletmeAdiKirpik(u"Ogr_calistigi_isyerinin_adi") +
             QStringLiteral(
                 " AS i FROM OgrenciBilgisi "
                 "WHERE trim(coalesce(Ogr_calistigi_isyerinin_adi, '')) <> '' ORDER BY i")))
        isletmeler.push_back({true, NullTrim(r.at(0))});
    for (const QVariantList& r : m_db.rows(QStringLiteral(
             "SELECT IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay FROM IsletmeGunleri ORDER BY IsletmeGunKodu"))) {
        const QString detay = NullTrim(r.at(2));
        desenler.push_back({true, NullTrim(r.at(0)), NullTrim(r.at(1)), detay.size() == 7 ? detay.left(5) : QString(), {}});
    }
    HaftalariYukle();
}

void OgrenciTakipListesi::HaftalariYukle()
{
    const OturumBilgisi& o = oturum();
    const DonemAyTablosu& aylar = donemAyTablosu();
    const int p = o.gIslemAySirasi;
    haftalar.clear();
    hafta = -1;
    if (p >= 1 && p <= DonemAyTablosu::kAySayisi) {
        LBL_ISLEM_AYI = u' ' + QString::number(aylar.gYilKodu[static_cast<size_t>(p)]) + u'/' +
                        aylar.gAyAdi[static_cast<size_t>(p)];
        haftalar = TakipHaftalari(o.gIslemYili, o.gIslemAyi, aylar.gTakvimGun[static_cast<size_t>(p)]);
    }
    HaftaSec(haftalar.empty() ? -1 : 0);
}

void OgrenciTakipListesi::HaftaSec(int i)
{
    hafta = i >= 0 && i < static_cast<int>(haftalar.size()) ? i : -1;
    gunleriDoldur();
}

QDate OgrenciTakipListesi::haftaBasi() const
{
    return hafta >= 0 ? haftalar[static_cast<size_t>(hafta)].baslangic : QDate();
}

void OgrenciTakipListesi::gunleriDoldur()
{
    for (TakipDeseni& d : desenler)
        d.tarihler = {};
    if (hafta < 0)
        return;
    const int p = oturum().gIslemAySirasi;
    const DonemAyTablosu& aylar = donemAyTablosu();
    const QString takvimGun = aylar.gTakvimGun[static_cast<size_t>(p)];
    const QString takvimTatil = aylar.gTakvimTatil[static_cast<size_t>(p)];
    const QDate s = haftalar[static_cast<size_t>(hafta)].baslangic;
    const int w = hafta == 0 ? std::max(1, isGunu(takvimGun, s.day())) : 1;
    for (TakipDeseni& d : desenler) {
        int k = 0;
        for (int konum = w; konum <= 5 && k < 3; ++konum) {
            const QDate gun = s.addDays(konum - w);
            if (gun.month() != s.month() || isGunu(takvimGun, gun.day()) == 0)
                continue;
            if (d.gunler.mid(konum - 1, 1) != QStringLiteral("1"))
                continue;
            QString metin = gun.toString(QStringLiteral("dd.MM.yyyy")) + u'\n' + TurkceBuyukHarf(GunAdi(gun));
            if (TatilGunuMu(takvimTatil.mid(gun.day() - 1, 1), true))
                metin += QStringLiteral("\nTATİL");
            d.tarihler[static_cast<size_t>(k++)] = metin;
        }
    }
}

void OgrenciTakipListesi::OGRENCI_GOSTER()
{
    QStringList o, i, g;
    for (const TakipSecimi& s : ogretmenler)
        if (s.isaretli && !s.ad.trimmed().isEmpty())
            o << s.ad.trimmed();
    for (const TakipSecimi& s : isletmeler)
        if (s.isaretli && !s.ad.trimmed().isEmpty())
            i << s.ad.trimmed();
    for (const TakipDeseni& d : desenler)
        if (d.isaretli && !d.kod.trimmed().isEmpty() &&
            std::any_of(d.tarihler.begin(), d.tarihler.end(), [](const QString& t) { return !t.isEmpty(); }))
            g << d.kod.trimmed();
    if (o.isEmpty() || i.isEmpty() || g.isEmpty() || hafta < 0)
        return;
    const QString w = haftaBasi().toString(QStringLiteral("yyyyMMdd"));
    ogrenciler.clear();
    QVariantList p;
    for (const QStringList* l : {&o, &i, &g})
        for (const QString& s : *l)
            p << s;
    if (!ayniSecimOkunmusSayilir || p != m_sonSecim || m_sonSecim.isEmpty()) {
        m_sonSatirlar = m_db.rows(
            QStringLiteral(
                "SELECT Ogr_Koordinator_Ogretmen, Ogr_calistigi_isyerinin_adi, Ogr_IsletmeGunKodu, "
                "Ogr_Bolum_Adi, "
                "Ogr_Sinif, Ogr_Numarasi, Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, "
                "ogr_calistigi_ise_giris_tarihi, "
                "ogr_calistigi_isden_ayrilis_tarihi, Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi FROM "
                "OgrenciBilgisi "
                "WHERE trim(Ogr_Koordinator_Ogretmen) IN (%1) AND %2 "
                "AND trim(Ogr_IsletmeGunKodu) IN (%3) ORDER BY Ogr_Koordinator_Ogretmen, "
                "Ogr_calistigi_isyerinin_adi, Ogr_IsletmeGunKodu, Ogr_Bolum_Adi, Ogr_Numarasi")
                .arg(yerTutucular(o.size()),
                     IsletmeAdiListede(u"Ogr_calistigi_isyerinin_adi", i.size()),
                     yerTutucular(g.size())),
            p);
        m_sonSecim = p;
    }
    for (const QVariantList& r : m_sonSatirlar) {
        const QString giris = sekizli(NullTrim(r.at(9)));
        const QString cikisMetni = NullTrim(r.at(10));
        if (giris.isEmpty() || giris > w)
            continue;
        if (cikisMetni.size() == 8 && sekizli(cikisMetni) < w)
            continue;
        TakipOgrencisi s;
        s.koordinator = NullTrim(r.at(0));
        s.isletme = NullTrim(r.at(1));
        s.gunKodu = NullTrim(r.at(2));
        s.gunAciklama = IsletmeGunKoduOku(s.gunKodu);
        s.alan = NullTrim(r.at(3));
        s.sinif = NullTrim(r.at(4));
        s.numara = NullTrim(r.at(5));
        s.tcKimlik = NullTrim(r.at(6));
        s.adSoyad = NullTrim(r.at(7)) + u' ' + NullTrim(r.at(8));
        for (const TakipDeseni& d : desenler)
            if (d.kod == s.gunKodu)
                s.tarihler = d.tarihler;
        s.sayfaAnahtari = s.koordinator + u' ' + s.isletme + u' ' + s.gunKodu;
        s.ogretmenAdi = NullTrim(r.at(11));
        s.ogretmenSoyadi = NullTrim(r.at(12));
        ogrenciler.push_back(s);
    }
}

QString OgrenciTakipDuzenAdi()
{
    return QStringLiteral("AR_OgretmenIsletmeOgrenciTakipFormu");
}

OgrenciTakipIsleyici::OgrenciTakipIsleyici(std::vector<TakipOgrencisi> ogrenciler, bool barkod, const QDate& barkodTarihi)
    : m_ogrenciler(std::move(ogrenciler)), m_barkod(barkod), BARKOD_TARIHI(barkodTarihi)
{
}

void OgrenciTakipIsleyici::reportStart(report::Report& rapor)
{
    m_sonraki = 0;
    m_sira = 0;
    m_anahtar.clear();
    RaporAlani(rapor, QStringLiteral("LBL_BASLIK1"), RaporOkulAdi());
    KopyalariGoster(rapor.layout(), QStringLiteral("fldBarkodNo"), m_barkod);
}

bool OgrenciTakipIsleyici::fetchData(report::Report& rapor)
{
    if (m_sonraki >= m_ogrenciler.size())
        return true;
    const TakipOgrencisi& s = m_ogrenciler[m_sonraki++];
    m_sira = s.sayfaAnahtari == m_anahtar ? m_sira + 1 : 1;
    m_anahtar = s.sayfaAnahtari;
    RaporAlani(rapor, QStringLiteral("FLD_SIRA"), m_sira);
    RaporAlani(rapor, QStringLiteral("FLD_ALAN"), s.alan);
    RaporAlani(rapor, QStringLiteral("FLD_SINIF"), s.sinif);
    RaporAlani(rapor, QStringLiteral("FLD_OGRNO"), s.numara);
    RaporAlani(rapor, QStringLiteral("FLD_ADSOYAD"), s.adSoyad);
    // The page header of a group's page is laid out after its first row is read.
    RaporAlani(rapor, QStringLiteral("FLD_ISLETME"), s.isletme);
    RaporAlani(rapor, QStringLiteral("LBL_OGRETMEN_ADI"), s.koordinator);
    for (int k = 0; k < 3; ++k)
        RaporAlani(rapor, QStringLiteral("LBL_TARIH") + QString::number(k + 1), s.tarihler[static_cast<size_t>(k)]);
    // Every printed row takes its form's code, so the form is tracked even with the barcode hidden.
    m_kod = s.ogretmenAdi.isEmpty() || s.ogretmenSoyadi.isEmpty()
                ? QString()
                : EvrakBarkodAl(QStringLiteral("05"), s.ogretmenAdi, s.ogretmenSoyadi, s.isletme, BARKOD_TARIHI);
    return false;
}

QVariant OgrenciTakipIsleyici::groupKey(report::Report&, const report::Group&)
{
    return m_anahtar;
}

void OgrenciTakipIsleyici::format(report::Report& rapor, report::Section& bolum)
{
    // The page footer may come after the next group's first row is read: it prints the code of
    // the page's last row.
    if (bolum.kind() == report::SectionKind::Detail)
        m_sayfaKodu = m_kod;
    else if (bolum.kind() == report::SectionKind::PageFooter)
        RaporAlani(rapor, QStringLiteral("fldBarkodNo"), m_sayfaKodu);
}

report::Document OgrenciTakipSayfalari(const OgrenciTakipListesi& liste, bool barkod)
{
    OgrenciTakipIsleyici isleyici(liste.ogrenciler, barkod, liste.haftaBasi());
    return CizelgeSayfalari(OgrenciTakipDuzenAdi(), isleyici);
}

}  // namespace nuvri
