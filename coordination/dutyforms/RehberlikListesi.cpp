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

// "ddmmyyyy" as "yyyymmdd"; empty unless exactly 8 characters.
QString sekizliTarih(const QString& metin)
{
    const QString t = metin.trimmed();
    return t.size() == 8 ? t.mid(4, 4) + t.mid(2, 2) + t.mid(0, 2) : QString();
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

// A teacher's students by workplace (its name trimmed as the database trims it), each
// workplace's in record order.
using IsletmeOgrencileri = std::map<QString, std::vector<IsletmeOgrencisi>, TurkceSira>;

// What the list reads of the students, grouped by teacher text in the tables' collation, names
// trimmed as the database trims them (spaces only): by the teacher-name fields (first name, a
// blank and surname, trimmed as a whole) each teacher's workplaces for V1, by the coordinator
// field each teacher's students by workplace. A teacher finds here what a query of his own
// selects with the same comparisons: the same rows, each group in record order, a workplace
// under the spelling of its first record (as the grouped count gives it).
struct ListeOgrencileri {
    struct Sayim {
        int hepsi = 0;
        int kalan = 0;  // without a job-exit and a school SGK end date (blank counts as none)
    };
    std::map<QString, std::map<QString, Sayim, TurkceSira>, TurkceSira> isletmeler;
    std::map<QString, IsletmeOgrencileri, TurkceSira> ogrenciler;

    // V1 for the teacher text: his workplaces in name order, all ticked, with the count of his
    // students there (every one with the leavers, else those still there), empty when 0.
    std::vector<RehberlikIsletmesi> isletmeListesi(const QString& ogretmen, bool ayrilanlar) const
    {
        std::vector<RehberlikIsletmesi> liste;
        const auto o = isletmeler.find(ogretmen.trimmed());
        if (o == isletmeler.end())
            return liste;
        for (const auto& [ad, sayim] : o->second) {
            const int sayi = ayrilanlar ? sayim.hepsi : sayim.kalan;
            liste.push_back({true, ad.trimmed(), sayi > 0 ? QString::number(sayi) : QString()});
        }
        return liste;
    }
    // The students whose coordinator is the teacher text, by workplace.
    const IsletmeOgrencileri& ogretmeninkiler(const QString& ogretmen) const
    {
        static const IsletmeOgrencileri hicbiri;
        const auto o = ogrenciler.find(ogretmen.trimmed());
        return o != ogrenciler.end() ? o->second : hicbiri;
    }
    // Those of them at the workplace, in record order.
    const std::vector<IsletmeOgrencisi>& isletmedekiler(const QString& ogretmen, const QString& isletme) const
    {
        static const std::vector<IsletmeOgrencisi> hicbiri;
        const IsletmeOgrencileri& o = ogretmeninkiler(ogretmen);
        const auto i = o.find(isletme.trimmed());
        return i != o.end() ? i->second : hicbiri;
    }
};

// Every student's rows, or with `ogretmen` only those of that teacher text in either field.
ListeOgrencileri listeOgrencileriniOku(db::Database& db, const QString* ogretmen)
{
    // trim() in SQL, as the comparisons take the columns: it removes spaces only, and a Null
    // column gives Null, which no text equals.
    const QString ogretmenAdi =
        QStringLiteral("trim(COALESCE(Ogr_Ogretmen_Adi, '') || ' ' || COALESCE(Ogr_Ogretmen_Soyadi, ''))");
    QString sql = QStringLiteral("SELECT ") + ogretmenAdi +
                  QStringLiteral(", trim(Ogr_Koordinator_Ogretmen), trim(Ogr_calistigi_isyerinin_adi), "
                                 "trim(COALESCE(ogr_calistigi_isden_ayrilis_tarihi, '')) = '' "
                                 "AND trim(COALESCE(Ogr_OKUL_SGK_BITIS_TARIHI, '')) = '', Ogr_Bolum_Adi, "
                                 "ogr_calistigi_isden_ayrilis_tarihi, Ogr_OKUL_SGK_BITIS_TARIHI FROM OgrenciBilgisi");
    QVariantList degerler;
    if (ogretmen) {
        sql += QStringLiteral(" WHERE ") + ogretmenAdi +
               QStringLiteral(" COLLATE TR = ? OR trim(Ogr_Koordinator_Ogretmen) COLLATE TR = ?");
        degerler = {ogretmen->trimmed(), ogretmen->trimmed()};
    }
    sql += QStringLiteral(" ORDER BY rowid");
    ListeOgrencileri okunan;
    for (const QVariantList& s : db.rows(sql, degerler)) {
        const QVariant& isletme = s.at(2);
        if (isletme.isNull())
            continue;
        const QString ad = isletme.toString();
        if (!ad.isEmpty()) {
            ListeOgrencileri::Sayim& sayim = okunan.isletmeler[s.at(0).toString()][ad];
            ++sayim.hepsi;
            if (s.at(3).toInt() != 0)
                ++sayim.kalan;
        }
        if (!s.at(1).isNull())
            okunan.ogrenciler[s.at(1).toString()][ad].push_back(
                {NullTrim(s.at(4)), tersTarih(NullTrim(s.at(5))), tersTarih(NullTrim(s.at(6)))});
    }
    return okunan;
}

// The student blocks' students by coordinator and workplace (both trimmed as the database trims
// them, in the tables' collation), each in number order as the number index gives them (number,
// surname, first name).
using BlokOgrencileri =
    std::map<QString, std::map<QString, std::vector<RehberlikBlokOgrencisi>, TurkceSira>, TurkceSira>;

// Every student's, or with a teacher text and workplace only those.
BlokOgrencileri blokOgrencileriniOku(db::Database& db, const std::optional<std::pair<QString, QString>>& suzgec)
{
    QString sql = QStringLiteral(
        "SELECT trim(Ogr_Koordinator_Ogretmen), trim(Ogr_calistigi_isyerinin_adi), Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
        "Ogr_Sinif, Ogr_IsletmeGunKodu, ogr_calistigi_ise_giris_tarihi, Ogr_Bolum_Adi, "
        "ogr_calistigi_isden_ayrilis_tarihi, Ogr_OKUL_SGK_BITIS_TARIHI FROM OgrenciBilgisi");
    QVariantList degerler;
    if (suzgec) {
        sql += QStringLiteral(" WHERE trim(Ogr_Koordinator_Ogretmen) COLLATE TR = ? "
                              "AND trim(Ogr_calistigi_isyerinin_adi) COLLATE TR = ?");
        degerler = {suzgec->first, suzgec->second};
    }
    sql += QStringLiteral(" ORDER BY Ogr_Numarasi, Ogr_Soyadi, Ogr_Adi");
    BlokOgrencileri okunan;
    for (const QVariantList& r : db.rows(sql, degerler)) {
        if (r.at(0).isNull() || r.at(1).isNull())
            continue;
        okunan[r.at(0).toString()][r.at(1).toString()].push_back(
            {NullTrim(r.at(2)), NullTrim(r.at(3)) + u' ' + NullTrim(r.at(4)), NullTrim(r.at(5)), NullTrim(r.at(6)),
             sekizliTarih(NullTrim(r.at(7))), NullTrim(r.at(8)), sekizliTarih(NullTrim(r.at(9))),
             sekizliTarih(NullTrim(r.at(10)))});
    }
    return okunan;
}

std::vector<RehberlikBlokOgrencisi> blokOgrencileriniBul(const BlokOgrencileri& okunan, const QString& ogretmen,
                                                        const QString& isletme)
{
    const auto o = okunan.find(ogretmen);
    if (o == okunan.end())
        return {};
    const auto i = o->second.find(isletme);
    return i != o->second.end() ? i->second : std::vector<RehberlikBlokOgrencisi>();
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

// The run's reads. The visits: the period's dated visits of every teacher, grouped by teacher
// (names as stored trimmed, in the tables' collation), each teacher's in the order of the
// look-up by teacher; none outside the dated model or for an empty period. The student blocks
// are read at the first form that lists students.
struct RehberlikTopluOkumalari {
    bool ziyaretlerVar = false;
    QDate baslangic;
    QDate bitis;
    std::map<std::pair<QString, QString>, std::vector<GorevSatiri>, AdSoyadSirasi> ziyaretler;
    ListeOgrencileri ogrenciler;
    mutable std::optional<BlokOgrencileri> blok;
};

namespace {

// The run's students when there are reads, else those the teacher's own list reads.
std::shared_ptr<const ListeOgrencileri> ogrencileri(db::Database& db,
                                                     const std::shared_ptr<const RehberlikTopluOkumalari>& okumalar,
                                                     const QString& ogretmen)
{
    if (okumalar)
        return {okumalar, &okumalar->ogrenciler};
    return std::make_shared<const ListeOgrencileri>(listeOgrencileriniOku(db, &ogretmen));
}

}  // namespace

RehberlikListesi::RehberlikListesi(db::Database& db) : m_db(db) {}

void RehberlikListesi::TopluOkumalariOku()
{
    m_okumalar.reset();
    auto o = std::make_shared<RehberlikTopluOkumalari>();
    o->ogrenciler = listeOgrencileriniOku(m_db, nullptr);
    const QDate& bas = secenekler.baslangic;
    const QDate& bit = secenekler.bitis;
    if (GecerliGorevModeli() == GorevModeli::Tarihli && bas.isValid() && bit.isValid() && bas <= bit) {
        o->ziyaretlerVar = true;
        o->baslangic = bas;
        o->bitis = bit;
        for (GorevSatiri& g : AraliktakiZiyaretler(m_db, bas, bit))
            o->ziyaretler[{g.ad, g.soyad}].push_back(std::move(g));
    }
    m_okumalar = std::move(o);
}

void RehberlikListesi::TopluOkumalariBirak()
{
    m_okumalar.reset();
}

void RehberlikListesi::TopluOkumalariKullan(std::shared_ptr<const RehberlikTopluOkumalari> okumalar)
{
    m_okumalar = std::move(okumalar);
}

std::vector<RehberlikBlokOgrencisi> RehberlikBlokOgrencileri(db::Database& db, const RehberlikTopluOkumalari* okumalar,
                                                             const QString& ogretmen, const QString& isletme)
{
    const QString t = ogretmen.trimmed();
    const QString w = isletme.trimmed();
    if (!okumalar)
        return blokOgrencileriniBul(blokOgrencileriniOku(db, std::pair{t, w}), t, w);
    if (!okumalar->blok)
        okumalar->blok = blokOgrencileriniOku(db, std::nullopt);
    return blokOgrencileriniBul(*okumalar->blok, t, w);
}

std::vector<GorevSatiri> RehberlikListesi::ogretmeninZiyaretleri(const QDate& baslangic, const QDate& bitis) const
{
    const QString ad = ogretmenAdi.trimmed();
    const QString soyad = ogretmenSoyadi.trimmed();
    // An empty name selects every teacher's visits in the look-up, so it reads them itself.
    if (!m_okumalar || !m_okumalar->ziyaretlerVar || m_okumalar->baslangic != baslangic ||
        m_okumalar->bitis != bitis || ad.isEmpty() || soyad.isEmpty())
        return AraliktakiZiyaretler(m_db, baslangic, bitis, {ogretmenAdi, ogretmenSoyadi, QString()});
    const auto bulunan = m_okumalar->ziyaretler.find({ad, soyad});
    return bulunan != m_okumalar->ziyaretler.end() ? bulunan->second : std::vector<GorevSatiri>();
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
    isletmeler = ogrencileri(m_db, m_okumalar, ogretmenMetni)->isletmeListesi(ogretmenMetni, secenekler.ayrilanlar);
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
    const int bas = std::max(BAS_ROW, 1);
    const int son = std::min(BIT_ROW, static_cast<int>(ogretmenler.size()));
    // A build over several teachers outside a run reads once what each teacher's list reads:
    // the forms' codes, the students and the visits.
    int isaretliSayisi = 0;
    for (int r = bas; r <= son; ++r)
        isaretliSayisi += ogretmenler[static_cast<size_t>(r - 1)].isaretli ? 1 : 0;
    std::optional<EvrakBarkodCalismasi> barkodlar;
    struct Okumalar {
        RehberlikListesi& liste;
        bool kendi;
        ~Okumalar()
        {
            if (kendi)
                liste.TopluOkumalariBirak();
        }
    } okumalar{*this, isaretliSayisi > 1 && !m_okumalar};
    if (okumalar.kendi) {
        barkodlar.emplace();
        TopluOkumalariOku();
    }
    bool isaretliVar = false;
    for (int r = bas; r <= son; ++r) {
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
    // The teacher's students, dated visits and form codes are read once for all the workplaces
    // (the students and visits from the run's reads when there are some).
    const std::shared_ptr<const ListeOgrencileri> okunan = ogrencileri(m_db, m_okumalar, t);
    const IsletmeOgrencileri& tumOgrenciler = okunan->ogretmeninkiler(t);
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
    const std::shared_ptr<const ListeOgrencileri> okunan = ogrencileri(m_db, m_okumalar, ogretmenMetni);
    const std::vector<IsletmeOgrencisi>& o = okunan->isletmedekiler(ogretmenMetni, isletmeAdi);
    return o.empty() ? QString() : o.front().bolum;
}

QString RehberlikListesi::ToplamOgrenciSayisiniBul(const QString& isletmeAdi, const QString& ogretmen) const
{
    const std::shared_ptr<const ListeOgrencileri> okunan = ogrencileri(m_db, m_okumalar, ogretmen);
    return QString::number(calisanSayisi(okunan->isletmedekiler(ogretmen, isletmeAdi)));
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
