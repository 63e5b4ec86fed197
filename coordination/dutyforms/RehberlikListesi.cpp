// The daily guidance form's lists and options file.
#include "coordination/dutyforms/RehberlikListesi.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "messaging/sms/SmsMetinleri.h"
#include "platform/db/Recordset.h"
#include "platform/db/TurkishCollation.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <map>
#include <optional>

namespace nuvri {

namespace {

const QString kTarihBicimi = QStringLiteral("dd.MM.yyyy");

// A stored "ddmmyyyy" date as "yyyymmdd"; empty when shorter than 8 characters.
QString tersTarih(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.size() < 8)
        return {};
    return t.mid(4, 4) + t.mid(2, 2) + t.mid(0, 2);
}

// The students of a teacher at a workplace, as the presence check, the field and the count
// read them.
struct IsletmeOgrencisi {
    QString bolum;
    QString cikis;     // ogr_calistigi_isden_ayrilis_tarihi as "yyyymmdd", empty when none
    QString sgkBitis;  // Ogr_OKUL_SGK_BITIS_TARIHI as "yyyymmdd", empty when none
};

// Names compared as the tables' collation compares them.
struct TurkceSira {
    bool operator()(const QString& a, const QString& b) const { return db::compareTurkish(a, b) < 0; }
};

// A teacher's students by workplace (its name trimmed as the database trims it), read in one
// pass, each workplace's in record order: what isletmeOgrencileri gives for each workplace.
using IsletmeOgrencileri = std::map<QString, std::vector<IsletmeOgrencisi>, TurkceSira>;

IsletmeOgrencileri ogretmeninOgrencileri(db::Database& db, const QString& ogretmen)
{
    IsletmeOgrencileri ogrenciler;
    const auto satirlar = db.rows(
        QStringLiteral("SELECT trim(Ogr_calistigi_isyerinin_adi), Ogr_Bolum_Adi, ogr_calistigi_isden_ayrilis_tarihi, "
                       "Ogr_OKUL_SGK_BITIS_TARIHI FROM OgrenciBilgisi WHERE trim(Ogr_Koordinator_Ogretmen) COLLATE TR = ? "
                       "AND Ogr_calistigi_isyerinin_adi IS NOT NULL ORDER BY rowid"),
        {ogretmen.trimmed()});
    for (const QVariantList& s : satirlar)
        ogrenciler[s.at(0).toString()].push_back(
            {NullTrim(s.at(1)), tersTarih(NullTrim(s.at(2))), tersTarih(NullTrim(s.at(3)))});
    return ogrenciler;
}

// What the list prints of a workplace's card.
struct IsletmeOzeti {
    QString egitimSorumlusu;
    QString adres;
};

// The cards of the workplaces read in one pass, each as IsletmeBilgileriYukle finds it (the
// first card of the name); a workplace without a card is missing, and prints empty.
std::map<QString, IsletmeOzeti, TurkceSira> isletmeOzetleri(const QStringList& adlar)
{
    std::map<QString, IsletmeOzeti, TurkceSira> ozetler;
    if (adlar.isEmpty())
        return ozetler;
    QStringList yerTutucular;
    QVariantList degerler;
    for (const QString& ad : adlar) {
        yerTutucular << QStringLiteral("?");
        degerler << ad;
    }
    db::Recordset rs = ogrenciDb().openRecordset(
        QStringLiteral("SELECT * FROM isletme_Bilgisi WHERE K_Adi IN (") + yerTutucular.join(u',') +
            QStringLiteral(") ORDER BY rowid"),
        db::RecordsetType::Snapshot, degerler);
    for (; !rs.eof(); rs.moveNext()) {
        const IsletmeKarti k = IsletmeKartiOku(rs);
        ozetler.try_emplace(rs.field(QStringLiteral("K_Adi")).toString(), IsletmeOzeti{k.gEgitimSorumlusu, k.gIsletmeAdresi});
    }
    return ozetler;
}

std::vector<IsletmeOgrencisi> isletmeOgrencileri(db::Database& db, const QString& ogretmen, const QString& isletme)
{
    std::vector<IsletmeOgrencisi> ogrenciler;
    const auto satirlar = db.rows(
        QStringLiteral("SELECT Ogr_Bolum_Adi, ogr_calistigi_isden_ayrilis_tarihi, Ogr_OKUL_SGK_BITIS_TARIHI "
                       "FROM OgrenciBilgisi WHERE trim(Ogr_Koordinator_Ogretmen) COLLATE TR = ? "
                       "AND trim(Ogr_calistigi_isyerinin_adi) COLLATE TR = ? ORDER BY rowid"),
        {ogretmen.trimmed(), isletme.trimmed()});
    for (const QVariantList& s : satirlar)
        ogrenciler.push_back({NullTrim(s.at(0)), tersTarih(NullTrim(s.at(1))), tersTarih(NullTrim(s.at(2)))});
    return ogrenciler;
}

// Whether one of the students is still there on the visit (yyyymmdd): both dates empty, or the
// visit on or before one of the dates.
bool ogrenciVar(const std::vector<IsletmeOgrencisi>& ogrenciler, const QString& ziyaret)
{
    return std::any_of(ogrenciler.begin(), ogrenciler.end(), [&](const IsletmeOgrencisi& o) {
        if (o.cikis.isEmpty() && o.sgkBitis.isEmpty())
            return true;
        return (!o.cikis.isEmpty() && ziyaret <= o.cikis) || (!o.sgkBitis.isEmpty() && ziyaret <= o.sgkBitis);
    });
}

int calisanSayisi(const std::vector<IsletmeOgrencisi>& ogrenciler)
{
    return static_cast<int>(
        std::count_if(ogrenciler.begin(), ogrenciler.end(), [](const IsletmeOgrencisi& o) { return o.cikis.isEmpty(); }));
}

QString tarihAnahtari(const QString& metin)
{
    const QDate t = QDate::fromString(metin, kTarihBicimi);
    return t.isValid() ? t.toString(QStringLiteral("yyyyMMdd")) : QString();
}

int karsilastir(const QString& a, const QString& b)
{
    return db::compareTurkish(a, b);
}

}  // namespace

QStringList RehberlikSatiri::hucreler() const
{
    return {isaretli ? QStringLiteral("1") : QStringLiteral("0"), ogretmen, isletme, ogrenciSayisi, gorevTarihi,
            egitimSorumlusu, barkod, toplamOgrenci, alan, adres, QString::number(devam)};
}

RehberlikSatiri RehberlikSatiri::hucrelerden(const QStringList& h)
{
    const auto al = [&](int kolon) { return kolon <= h.size() ? h.at(kolon - 1).trimmed() : QString(); };
    RehberlikSatiri s;
    s.isaretli = al(1) == QStringLiteral("1");
    s.ogretmen = al(2);
    s.isletme = al(3);
    s.ogrenciSayisi = al(4);
    s.gorevTarihi = al(5);
    s.egitimSorumlusu = al(6);
    s.barkod = al(7);
    s.toplamOgrenci = al(8);
    s.alan = al(9);
    s.adres = al(10);
    s.devam = al(11).toInt();
    return s;
}

// The period's dated visits of every teacher, grouped by teacher (names as stored trimmed, in the
// tables' collation), each teacher's in the order of the look-up by teacher.
struct RehberlikListesi::DonemZiyaretleri {
    QDate baslangic;
    QDate bitis;
    std::map<std::pair<QString, QString>, std::vector<GorevSatiri>, AdSoyadSirasi> ogretmeninki;
};

RehberlikListesi::RehberlikListesi(db::Database& db) : m_db(db) {}

void RehberlikListesi::DonemZiyaretleriniOku()
{
    m_donemZiyaretleri.reset();
    const QDate& bas = secenekler.baslangic;
    const QDate& bit = secenekler.bitis;
    if (GecerliGorevModeli() != GorevModeli::Tarihli || !bas.isValid() || !bit.isValid() || bit < bas)
        return;
    auto d = std::make_shared<DonemZiyaretleri>();
    d->baslangic = bas;
    d->bitis = bit;
    for (GorevSatiri& g : AraliktakiZiyaretler(m_db, bas, bit))
        d->ogretmeninki[{g.ad, g.soyad}].push_back(std::move(g));
    m_donemZiyaretleri = std::move(d);
}

void RehberlikListesi::DonemZiyaretleriniBirak()
{
    m_donemZiyaretleri.reset();
}

std::vector<GorevSatiri> RehberlikListesi::ogretmeninZiyaretleri(const QDate& baslangic, const QDate& bitis) const
{
    const QString ad = ogretmenAdi.trimmed();
    const QString soyad = ogretmenSoyadi.trimmed();
    // An empty name selects every teacher's visits in the look-up, so it reads them itself.
    if (!m_donemZiyaretleri || m_donemZiyaretleri->baslangic != baslangic || m_donemZiyaretleri->bitis != bitis ||
        ad.isEmpty() || soyad.isEmpty())
        return AraliktakiZiyaretler(m_db, baslangic, bitis, {ogretmenAdi, ogretmenSoyadi, QString()});
    const auto bulunan = m_donemZiyaretleri->ogretmeninki.find({ad, soyad});
    return bulunan != m_donemZiyaretleri->ogretmeninki.end() ? bulunan->second : std::vector<GorevSatiri>();
}

void RehberlikListesi::OgretmenleriYukle()
{
    ogretmenler = GorevFormuOgretmenleri(m_db, GorevFormuTuru::GunlukRehberlik);
    OgretmenSec(1);
}

void RehberlikListesi::AlanlariYukle()
{
    alanlar.clear();
    for (const QVariantList& a : m_db.rows(QStringLiteral("SELECT Alan_Adi FROM Alanlar ORDER BY Alan_Adi")))
        alanlar.push_back({false, NullTrim(a.at(0))});
}

QStringList RehberlikListesi::AlanSecimi() const
{
    QStringList secili;
    for (const RehberlikAlani& a : alanlar)
        if (a.isaretli && !a.ad.trimmed().isEmpty())
            secili << a.ad.trimmed();
    return secili;
}

void RehberlikListesi::OgretmenSec(int satir)
{
    if (satir < 1 || satir > static_cast<int>(ogretmenler.size()))
        return;
    const GorevFormuOgretmeni& o = ogretmenler[static_cast<size_t>(satir - 1)];
    ogretmenAdi = o.adi;
    ogretmenSoyadi = o.soyadi;
    ogretmenMetni = o.metin();
    ogretmenAlani = o.alan;
    m_guncelAlan = o.alan;
}

void RehberlikListesi::IsletmeleriYukle(int guncelSatir)
{
    isletmeler.clear();
    const QString sayim = secenekler.ayrilanlar
                              ? QStringLiteral("COUNT(*)")
                              : QStringLiteral("SUM(CASE WHEN trim(COALESCE(ogr_calistigi_isden_ayrilis_tarihi, '')) = '' "
                                               "AND trim(COALESCE(Ogr_OKUL_SGK_BITIS_TARIHI, '')) = '' THEN 1 ELSE 0 END)");
    const auto satirlar = m_db.rows(
        QStringLiteral("SELECT trim(Ogr_calistigi_isyerinin_adi) COLLATE TR AS ad, ") + sayim +
            QStringLiteral(" FROM OgrenciBilgisi WHERE trim(COALESCE(Ogr_Ogretmen_Adi, '') || ' ' || "
                           "COALESCE(Ogr_Ogretmen_Soyadi, '')) COLLATE TR = ? "
                           "AND trim(COALESCE(Ogr_calistigi_isyerinin_adi, '')) <> '' GROUP BY ad ORDER BY ad"),
        {ogretmenMetni.trimmed()});
    for (const QVariantList& s : satirlar) {
        const int sayi = s.at(1).toInt();
        isletmeler.push_back({true, NullTrim(s.at(0)), sayi > 0 ? QString::number(sayi) : QString()});
    }
    gorevTarihleri.clear();
    if (guncelSatir >= 1 && guncelSatir <= static_cast<int>(isletmeler.size())) {
        isletme = isletmeler[static_cast<size_t>(guncelSatir - 1)].ad;
        GorevTarihleriniYukle(isletme);
    }
}

void RehberlikListesi::GorevTarihleriniYukle(const QString& isletmeAdi)
{
    GunlukEvrakBarkodlari barkodlar(QString::fromUtf16(evrakturu::kGunlukRehberlik), ogretmenAdi, ogretmenSoyadi);
    gorevTarihleriniYukle(isletmeAdi, barkodlar, nullptr);
}

void RehberlikListesi::gorevTarihleriniYukle(const QString& isletmeAdi, GunlukEvrakBarkodlari& barkodlar,
                                             const std::vector<GorevSatiri>* ziyaretler)
{
    gorevTarihleri.clear();
    if (!AlanSuzgectenGecer(m_guncelAlan, AlanSecimi()))
        return;
    std::vector<GorevGunu> gunler;
    if (ziyaretler) {
        // The teacher's dated visits of the period, already read: those at this workplace (every
        // one for a workplace without a name, as the look-up by workplace gives).
        const QString aranan = isletmeAdi.trimmed();
        for (const GorevSatiri& z : *ziyaretler)
            if (aranan.isEmpty() || db::compareTurkish(z.isletme, aranan) == 0)
                gunler.push_back({z.tarih(), z.gittigiSaat, z.donduguSaat});
    } else {
        gunler = OgretmenGorevGunleri(m_db, ogretmenAdi, ogretmenSoyadi, isletmeAdi, secenekler.baslangic,
                                      secenekler.bitis);
    }
    for (const GorevGunu& g : gunler)
        gorevTarihleri.push_back({false, g.tarih, barkodlar.al(isletmeAdi, g.tarih)});
    std::stable_sort(gorevTarihleri.begin(), gorevTarihleri.end(),
                     [](const RehberlikGorevTarihi& a, const RehberlikGorevTarihi& b) { return a.tarih < b.tarih; });
    if (!gorevTarihleri.empty())
        gorevTarihleri.front().isaretli = true;
}

int RehberlikListesi::IsaretliOgretmenSayisi() const
{
    return static_cast<int>(std::count_if(ogretmenler.begin(), ogretmenler.end(),
                                          [](const GorevFormuOgretmeni& o) { return o.isaretli; }));
}

void RehberlikListesi::BilgileriHazirla()
{
    const bool birdenFazla = IsaretliOgretmenSayisi() > 1;
    liste.clear();
    const int son = std::min(BIT_ROW, static_cast<int>(ogretmenler.size()));
    bool isaretliVar = false;
    for (int r = std::max(BAS_ROW, 1); r <= son; ++r) {
        if (!ogretmenler[static_cast<size_t>(r - 1)].isaretli)
            continue;
        isaretliVar = true;
        OgretmenSec(r);
        // The visits of each workplace are loaded by the teacher's rows below, so the reload
        // leaves them out.
        if (birdenFazla)
            IsletmeleriYukle(0);
        OgretmenListesiniHazirla();
    }
    if (!isaretliVar)
        OgretmenListesiniHazirla();
}

void RehberlikListesi::OgretmenListesiniHazirla()
{
    tekSayfa.clear();
    const QString t = ogretmenMetni;
    const bool a4Ogrencili = secenekler.listeTipi == RehberlikListeTipi::A4 && secenekler.ogrenciCiksin;
    // The teacher's students, dated visits and form codes are read once for all the workplaces.
    const IsletmeOgrencileri tumOgrenciler = ogretmeninOgrencileri(m_db, t);
    std::optional<std::vector<GorevSatiri>> ziyaretler;
    if (GecerliGorevModeli() == GorevModeli::Tarihli) {
        ziyaretler.emplace();
        const QDate& bas = secenekler.baslangic;
        const QDate& bit = secenekler.bitis;
        if (bas.isValid() && bit.isValid() && bas <= bit)
            *ziyaretler = ogretmeninZiyaretleri(bas, bit);
    }
    GunlukEvrakBarkodlari barkodlar(QString::fromUtf16(evrakturu::kGunlukRehberlik), ogretmenAdi, ogretmenSoyadi);
    QStringList isaretliIsletmeler;
    for (const RehberlikIsletmesi& i : isletmeler)
        if (i.isaretli)
            isaretliIsletmeler << i.ad.trimmed();
    const std::map<QString, IsletmeOzeti, TurkceSira> kartlar = isletmeOzetleri(isaretliIsletmeler);
    const std::vector<IsletmeOgrencisi> hicOgrenci;
    for (const RehberlikIsletmesi& i : isletmeler) {
        if (!i.isaretli)
            continue;
        const QString w = i.ad.trimmed();
        const auto bulunan = tumOgrenciler.find(w);
        const std::vector<IsletmeOgrencisi>& ogrenciler = bulunan != tumOgrenciler.end() ? bulunan->second : hicOgrenci;
        QString alan = ogretmenAlani;
        if (secenekler.ogrenciAlani) {
            alan = ogrenciler.empty() ? QString() : ogrenciler.front().bolum;
            m_guncelAlan = alan;
        }
        const int c = static_cast<int>(BasamakDegeri(i.ogrenciSayisi));
        isletme = w;
        gorevTarihleriniYukle(w, barkodlar, ziyaretler ? &*ziyaretler : nullptr);
        m_guncelAlan = ogretmenAlani;

        // The workplace's card and count are the same for every visit, so they are read once.
        bool kartOkundu = false;
        RehberlikSatiri sablon;
        const auto satirEkle = [&](const QString& tarih, const QString& barkod) {
            if (!kartOkundu) {
                const auto kart = kartlar.find(w);
                sablon.ogretmen = t;
                sablon.isletme = w;
                sablon.ogrenciSayisi = c > 0 ? QString::number(c) : QString();
                sablon.toplamOgrenci = QString::number(calisanSayisi(ogrenciler));
                sablon.alan = alan;
                if (kart != kartlar.end()) {
                    sablon.egitimSorumlusu = kart->second.egitimSorumlusu;
                    sablon.adres = kart->second.adres;
                }
                kartOkundu = true;
            }
            RehberlikSatiri s = sablon;
            s.gorevTarihi = tarih;
            s.barkod = barkod;
            tekSayfa.push_back(s);
            if (a4Ogrencili && BasamakDegeri(s.toplamOgrenci) > 30) {
                s.devam = 1;
                tekSayfa.push_back(s);
            }
        };
        for (const RehberlikGorevTarihi& g : gorevTarihleri) {
            if (!secenekler.ayrilanlar && !ogrenciVar(ogrenciler, g.tarih.toString(QStringLiteral("yyyyMMdd"))))
                continue;
            satirEkle(g.tarih.toString(kTarihBicimi), g.barkod);
        }
        if (gorevTarihleri.empty() && secenekler.tarihsizler)
            satirEkle(QString(), QString());
    }

    const bool tarihSirali = secenekler.tarihSirali;
    std::stable_sort(tekSayfa.begin(), tekSayfa.end(), [tarihSirali](const RehberlikSatiri& a, const RehberlikSatiri& b) {
        if (int k = karsilastir(a.ogretmen, b.ogretmen))
            return k < 0;
        const int isl = karsilastir(a.isletme, b.isletme);
        const int tar = karsilastir(tarihAnahtari(a.gorevTarihi), tarihAnahtari(b.gorevTarihi));
        if (tarihSirali)
            return tar != 0 ? tar < 0 : isl < 0;
        return isl != 0 ? isl < 0 : tar < 0;
    });
    liste.insert(liste.end(), tekSayfa.begin(), tekSayfa.end());
    tekSayfa.clear();
}

QString RehberlikListesi::OgrenciAlaniniBul(const QString& isletmeAdi) const
{
    const std::vector<IsletmeOgrencisi> o = isletmeOgrencileri(m_db, ogretmenMetni, isletmeAdi);
    return o.empty() ? QString() : o.front().bolum;
}

QString RehberlikListesi::ToplamOgrenciSayisiniBul(const QString& isletmeAdi, const QString& ogretmen) const
{
    return QString::number(calisanSayisi(isletmeOgrencileri(m_db, ogretmen, isletmeAdi)));
}

void RehberlikListesi::IsaretliTasi()
{
    tekSayfa.clear();
    for (const RehberlikSatiri& s : liste)
        if (s.isaretli)
            tekSayfa.push_back(s);
    int bos = 0;
    if (secenekler.listeTipi == RehberlikListeTipi::Sayfada2)
        bos = 1;
    else if (secenekler.listeTipi == RehberlikListeTipi::Sayfada4)
        bos = 3;
    RehberlikSatiri bosSatir;
    bosSatir.isaretli = false;
    tekSayfa.insert(tekSayfa.end(), static_cast<size_t>(bos), bosSatir);
}

// --- the options file ---------------------------------------------------------------------------

QString TekSatirAciklama(const QString& metin)
{
    QString t = metin;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t.trimmed();
}

QString RehberlikAyarDosyasi()
{
    return QDir(oturum().gProgramYolu).filePath(QStringLiteral("REHBERLIK_GOREV_FORMLARI.INI"));
}

QString RehberlikIlkAciklama()
{
    return QStringLiteral("Bu form koordinatör öğretmen tarafından her görev için görev haftası başında koordinatör "
                          "Md. Yrd. 'ndan alınır. Görev sonrasında okula geldiği gün içinde imzaları tamamlanmış "
                          "olarak Koordinatör Md. Yrd. 'na teslim edilir.");
}

QString RehberlikVarsayilanAciklama()
{
    return QStringLiteral("AÇIKLAMALAR : Bu form koordinatör öğretmen tarafından her görev ") +
           QStringLiteral("haftası başında koordinatör Md. Yrd. 'ndan alınır. ") +
           QStringLiteral("Görev sonrasında okula geldiği gün içinde imzaları ") +
           QStringLiteral("tamamlanmış olarak Koordinatör Md. Yrd. 'na teslim edilir.");
}

RehberlikAyarlari AyarlariOku()
{
    const QString yol = RehberlikAyarDosyasi();
    if (!QFile::exists(yol))
        AyarlariKaydet({false, RehberlikIlkAciklama()});
    RehberlikAyarlari a;
    QFile dosya(yol);
    QStringList satirlar;
    if (dosya.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream okuyucu(&dosya);
        while (!okuyucu.atEnd() && satirlar.size() < 2)
            satirlar << okuyucu.readLine();
    }
    a.mudur = !satirlar.isEmpty() && NullToZero(satirlar.at(0).trimmed()) != 0;
    a.aciklama = satirlar.size() > 1 ? satirlar.at(1).trimmed() : QString();
    if (a.aciklama.isEmpty())
        a.aciklama = RehberlikVarsayilanAciklama();
    return a;
}

bool AyarlariKaydet(const RehberlikAyarlari& ayarlar, QString* hata)
{
    QSaveFile dosya(RehberlikAyarDosyasi());
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (hata)
            *hata = dosya.errorString();
        return false;
    }
    QTextStream yazici(&dosya);
    yazici << (ayarlar.mudur ? 1 : 0) << '\n' << TekSatirAciklama(ayarlar.aciklama) << '\n';
    yazici.flush();
    if (!dosya.commit()) {
        if (hata)
            *hata = dosya.errorString();
        return false;
    }
    return true;
}

}  // namespace nuvri
