// The weekly duty form's list, layout and mail run.
#include "coordination/dutyforms/HaftalikGorevFormu.h"

#include "coordination/charts/CizelgeOrtak.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/TurkishCollation.h"
#include "platform/report/Report.h"

#include <algorithm>

namespace nuvri {

QDate HaftaBasi(const QDate& gun)
{
    return gun.addDays(1 - gun.dayOfWeek());
}

HaftalikGorevListesi::HaftalikGorevListesi(db::Database& db) : m_db(db) {}

void HaftalikGorevListesi::OgretmenleriYukle()
{
    ogretmenler = GorevFormuOgretmenleri(m_db, GorevFormuTuru::HaftalikGorev);
    for (GorevFormuOgretmeni& o : ogretmenler)
        o.isaretli = true;
}

void HaftalikGorevListesi::LISTE_HAZIRLA()
{
    v1.clear();
    for (const GorevFormuOgretmeni& o : std::vector<GorevFormuOgretmeni>(ogretmenler))
        if (o.isaretli)
            GorevSatirlariniEkle(o.adi.trimmed(), o.soyadi.trimmed());
}

void HaftalikGorevListesi::GorevSatirlariniEkle(const QString& ad, const QString& soyad)
{
    const size_t ilkSatir = v1.size();
    satirlariEkle(ad, soyad);
    if (v1.size() == ilkSatir)
        return;
    // The tracked form is taken only for a teacher whose form has lines: a teacher without a visit
    // that week would otherwise be waited for with a form that was never printed.
    const QString barkod =
        EvrakBarkodAl(QString::fromUtf16(evrakturu::kHaftalikGorev), ad, soyad, QString(), Tarih1);
    for (size_t i = ilkSatir; i < v1.size(); ++i)
        v1[i].barkod = barkod;
}

void HaftalikGorevListesi::satirlariEkle(const QString& ad, const QString& soyad)
{
    const bool tarihli = GecerliGorevModeli() == GorevModeli::Tarihli;
    const auto ziyaret = [&](const QString& kgAd, const QString& kgSoyad, const QString& isletme, const QString& tarih,
                             const QString& gidis, const QString& donus) {
        HaftalikFormSatiri s;
        s.ad = kgAd;
        s.soyad = kgSoyad;
        s.isletme = isletme;
        s.tarih = tarih;
        s.gidis = gidis;
        s.donus = donus;
        v1.push_back(s);
        ogrencileriEkle(v1.size() - 1, tarihli ? kgAd.trimmed() : ad, tarihli ? kgSoyad.trimmed() : soyad, tarihli);
    };
    if (tarihli) {
        // By workplace in Turkish order (Çınar after Cem, Öztürk before Pınar), then by visit day.
        // Both names select the teacher: one stored without a surname gets his own visits, not
        // every visit of his first name.
        std::vector<GorevSatiri> satirlar =
            AraliktakiZiyaretler(m_db, Tarih1, Tarih2, {ad, soyad, {}, true});
        std::stable_sort(
            satirlar.begin(), satirlar.end(), [](const GorevSatiri& a, const GorevSatiri& b) {
                if (const int k = db::compareTurkish(a.isletme, b.isletme))
                    return k < 0;
                return ZiyaretTarihAnahtari(a.gittigiTarih) < ZiyaretTarihAnahtari(b.gittigiTarih);
            });
        for (const GorevSatiri& g : satirlar)
            ziyaret(g.ad, g.soyad, g.isletme, g.gittigiTarih.trimmed(), g.gittigiSaat.trimmed(),
                    g.donduguSaat.trimmed());
        return;
    }
    for (const GorevSatiri& g : OgretmenGorevSatirlari(m_db, ad, soyad))
        for (QDate gun = Tarih1; gun <= Tarih2; gun = gun.addDays(1))
            if (const std::optional<GorevGunu> v = HaftalikGorevGunu(g, gun))
                ziyaret(g.ad, g.soyad, g.isletme, gun.toString(QStringLiteral("dd.MM.yyyy")), v->gidis, v->donus);
}

void HaftalikGorevListesi::ogrencileriEkle(size_t ziyaret, const QString& ad, const QString& soyad, bool tarihli)
{
    const QString isletme = v1[ziyaret].isletme.trimmed();
    if (isletme.isEmpty())
        return;
    IsletmeBilgileriYukle(isletme);
    v1[ziyaret].adres = isletmeKarti().gIsletmeAdresi;
    v1[ziyaret].egitimSorumlusu = isletmeKarti().gEgitimSorumlusu;
    QString sql = QStringLiteral("SELECT Ogr_Adi, Ogr_Soyadi FROM OgrenciBilgisi WHERE ") +
                  IsletmeAdiEsit(u"Ogr_calistigi_isyerinin_adi");
    QVariantList p{isletme};
    if (!tarihli) {
        sql += QStringLiteral(" AND trim(Ogr_Koordinator_Ogretmen) = ?");
        p << (v1[ziyaret].ad + u' ' + v1[ziyaret].soyad).trimmed();
    }
    const auto ogrenciler = m_db.rows(sql + QStringLiteral(" ORDER BY rowid"), p);
    if (ogrenciler.empty()) {
        // No visit line stays without a student.
        v1.erase(v1.begin() + static_cast<std::ptrdiff_t>(ziyaret));
        return;
    }
    bool ilk = true;
    for (const QVariantList& o : ogrenciler) {
        HaftalikFormSatiri devam;
        HaftalikFormSatiri& s = ilk ? v1[ziyaret] : devam;
        s.ogrenci = NullTrim(o.at(0)) + u' ' + NullTrim(o.at(1));
        s.ogretmenAdi = ad;
        s.ogretmenSoyadi = soyad;
        if (!ilk)
            v1.push_back(devam);
        ilk = false;
    }
}

QString HaftalikGorevDuzenAdi()
{
    return QStringLiteral("Act_GorevFormu");
}

HaftalikGorevIsleyici::HaftalikGorevIsleyici(std::vector<HaftalikFormSatiri> satirlar,
                                             HaftalikGorevSecenekleri secenekler, db::Database& db)
    : m_satirlar(std::move(satirlar)), m_secenekler(std::move(secenekler)), m_db(db)
{
}

void HaftalikGorevIsleyici::reportStart(report::Report& rapor)
{
    m_sonraki = 0;
    KopyalariGoster(rapor.layout(), QStringLiteral("fldBarkodNo"), m_secenekler.barkod);
    RaporAlani(rapor, QStringLiteral("LBL_BASLIK1"), RaporOkulAdi());
    RaporAlani(rapor, QStringLiteral("ONY_MUDUR"), kurumAyarlari().gMudurAdi);
    RaporAlani(rapor, QStringLiteral("TXT_DONEM"), oturum().gDersYili + QStringLiteral(" / ") + m_secenekler.donem);
}

bool HaftalikGorevIsleyici::koordinatorVar(const QString& ad, const QString& soyad)
{
    return !m_db.rows(QStringLiteral("SELECT 1 FROM KoordinatorBilgisi WHERE trim(KO_Ogretmen_Adi) = ? "
                                     "AND trim(KO_Ogretmen_Soyadi) = ? LIMIT 1"),
                      {ad, soyad})
                .empty();
}

bool HaftalikGorevIsleyici::fetchData(report::Report& rapor)
{
    while (m_sonraki < m_satirlar.size() && !m_satirlar[m_sonraki].isaretli)
        ++m_sonraki;
    if (m_sonraki >= m_satirlar.size())
        return true;
    const HaftalikFormSatiri& s = m_satirlar[m_sonraki++];
    m_anahtar = s.ogretmenAdi + u' ' + s.ogretmenSoyadi;
    m_barkod = s.barkod.trimmed();
    const bool var = koordinatorVar(s.ogretmenAdi, s.ogretmenSoyadi);
    const auto alan = [&](const char* ad, const QString& deger) {
        RaporAlani(rapor, QString::fromLatin1(ad), var ? deger : QString());
    };
    alan("TXT_ISLETMEADI", s.adres.trimmed().isEmpty() ? s.isletme : s.isletme + QStringLiteral(" / ") + s.adres);
    alan("TXT_GITTIGI_TARIH", s.tarih);
    alan("TXT_GIDIS_SAATI", s.gidis);
    alan("TXT_DONUS_SAATI", s.donus);
    alan("TXT_EGITIMCI", s.egitimSorumlusu);
    alan("TXT_OGRENCILER", s.ogrenci);
    alan("ONY_KRDMUDUR", m_secenekler.yardimci);
    RaporAlani(rapor, QStringLiteral("TXT_OGRETMEN"), m_anahtar);
    return false;
}

QVariant HaftalikGorevIsleyici::groupKey(report::Report&, const report::Group&)
{
    return m_anahtar;
}

void HaftalikGorevIsleyici::format(report::Report& rapor, report::Section& bolum)
{
    // The page footer may be laid out after the next teacher's first line is read: it prints
    // the teacher and barcode of the page's last line.
    if (bolum.kind() == report::SectionKind::Detail) {
        m_sayfaOgretmeni = m_anahtar;
        m_sayfaBarkodu = m_barkod;
        RaporAlani(rapor, QStringLiteral("TXT_OGRETMEN"), m_anahtar);
    } else if (bolum.kind() == report::SectionKind::PageFooter) {
        RaporAlani(rapor, QStringLiteral("ONY_KRDOGRT"), m_sayfaOgretmeni);
        RaporAlani(rapor, QStringLiteral("fldBarkodNo"), m_sayfaBarkodu);
    } else if (bolum.kind() == report::SectionKind::PageHeader) {
        RaporAlani(rapor, QStringLiteral("TXT_OGRETMEN"), m_anahtar);
    }
}

report::Document HaftalikGorevSayfalari(const HaftalikGorevListesi& liste)
{
    HaftalikGorevIsleyici isleyici(liste.v1, liste.secenekler, ogrenciDb());
    return CizelgeSayfalari(HaftalikGorevDuzenAdi(), isleyici);
}

GorevFormuPostaSonucu HaftalikGorevPdfleriniYaz(HaftalikGorevListesi& liste)
{
    GorevFormuPostaAyarlari ayarlar;
    ayarlar.konu = GorevFormuKonusu(GorevFormuTuru::HaftalikGorev);
    ayarlar.isaretsizEskisiSilinir = false;
    ayarlar.epostaGerekli = false;
    const std::vector<GorevFormuOgretmeni> ogretmenler = liste.ogretmenler;
    return GorevFormuPostaDongusu(ogretmenler, ayarlar,
                                  [&liste](const GorevFormuOgretmeni& o, int) -> std::optional<report::Document> {
                                      liste.v1.clear();
                                      liste.GorevSatirlariniEkle(o.adi.trimmed(), o.soyadi.trimmed());
                                      if (liste.v1.empty())
                                          return std::nullopt;
                                      return HaftalikGorevSayfalari(liste);
                                  });
}

}  // namespace nuvri
