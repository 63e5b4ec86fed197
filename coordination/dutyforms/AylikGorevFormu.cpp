// The monthly duty form's lists, layouts and mail run.
#include "coordination/dutyforms/AylikGorevFormu.h"

#include "coordination/charts/CizelgeOrtak.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/OgrenciAramalari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/TurkishCollation.h"
#include "platform/report/Report.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <optional>

namespace nuvri {

namespace {

constexpr int kBosSatir = 20;
const QString kTarihBicimi = QStringLiteral("dd.MM.yyyy");

// The fixed closing remarks printed under each group's approval block.
const QString kAciklamalar = QStringLiteral(
    "AÇIKLAMALAR : Bu form her koordinatör öğretmen tarafından aylık olarak doldurulur. İşletmeye gidilen "
    "tarih ile gidiş ve dönüş saatleri her görev gününde yazılır; yapılan iş belirtilir ve öğretmen "
    "tarafından imzalanır. Form ay sonunda koordinatör müdür yardımcısına imzalatılarak okul müdürünün "
    "onayına sunulur ve izleyen ayın ilk günü teslim edilir. İşletmelerde görülen ve acil çözüm "
    "gerektiren durumlar beklenmeden koordinatör müdür yardımcısına bildirilir. (Yön.Mad.22/f)");

using OgretmenAnahtari = std::pair<QString, QString>;

}  // namespace

// The month's visits of every teacher, grouped by teacher (names as read, trimmed, in the tables'
// collation). A teacher's visits are those whose first name and surname both equal his: a teacher
// stored without a surname gets only the visits stored without one, never every teacher's of
// that first name.
struct AylikGorevListesi::AyKaynagi {
    std::map<OgretmenAnahtari, std::vector<GorevSatiri>, AdSoyadSirasi> ogretmeninki;

    explicit AyKaynagi(std::vector<GorevSatiri> tumu)
    {
        for (GorevSatiri& g : tumu)
            ogretmeninki[{g.ad, g.soyad}].push_back(std::move(g));
    }

    std::vector<GorevSatiri> ziyaretler(const GorevFormuOgretmeni& o) const
    {
        const auto b = ogretmeninki.find({o.adi.trimmed(), o.soyadi.trimmed()});
        return b != ogretmeninki.end() ? b->second : std::vector<GorevSatiri>();
    }
};

AylikGorevListesi::AylikGorevListesi(db::Database& db) : m_db(db) {}

void AylikGorevListesi::ogretmen_yukle()
{
    ogretmenler = GorevFormuOgretmenleri(m_db, GorevFormuTuru::AylikGorev);
}

void AylikGorevListesi::ayiAl()
{
    const OturumBilgisi& o = oturum();
    Tarih1 = QDate(o.gIslemYili, o.gIslemAyi, 1);
    Tarih2 = Tarih1.isValid() ? Tarih1.addMonths(1).addDays(-1) : QDate();
}

QString AylikGorevListesi::barkod(const GorevFormuOgretmeni& o) const
{
    return EvrakBarkodAl(QString::fromUtf16(evrakturu::kAylikGorev), o.adi, o.soyadi, QString(), Tarih1);
}

void AylikGorevListesi::AyZiyaretleriniOku()
{
    ayiAl();
    m_ayKaynagi.reset();
    if (GecerliGorevModeli() != GorevModeli::Tarihli || !Tarih1.isValid())
        return;
    m_ayKaynagi = std::make_shared<AyKaynagi>(AyinZiyaretleri(m_db, Tarih1.year(), Tarih1.month()));
    m_ziyaretAyi = Tarih1;
}

void AylikGorevListesi::AyZiyaretleriniBirak()
{
    m_ayKaynagi.reset();
}

void AylikGorevListesi::Dolu_Liste()
{
    ayiAl();
    Spr.clear();
    const GorevModeli model = GecerliGorevModeli();
    const int son = std::min(BIT_ROW, static_cast<int>(ogretmenler.size()));
    // The month's visits: those read for the run, else read once here when more than one
    // teacher is listed, else each teacher's own.
    std::optional<AyKaynagi> okunan;
    const AyKaynagi* kaynak = nullptr;
    if (model == GorevModeli::Tarihli) {
        if (m_ayKaynagi && m_ziyaretAyi == Tarih1) {
            kaynak = m_ayKaynagi.get();
        } else {
            int isaretli = 0;
            for (int r = std::max(BAS_ROW, 1); r <= son; ++r)
                isaretli += ogretmenler[static_cast<size_t>(r - 1)].isaretli ? 1 : 0;
            if (isaretli > 1)
                kaynak = &okunan.emplace(AyinZiyaretleri(m_db, Tarih1.year(), Tarih1.month()));
        }
    }
    for (int r = std::max(BAS_ROW, 1); r <= son; ++r) {
        const GorevFormuOgretmeni& o = ogretmenler[static_cast<size_t>(r - 1)];
        if (!o.isaretli)
            continue;
        const QString ogretmen = o.metin();
        const size_t ilkSatir = Spr.size();
        // Whether the teacher has a student at a workplace is asked once per workplace.
        QHash<QString, bool> ogrencisiVar;
        const auto sayilir = [&](const QString& isletme) {
            auto b = ogrencisiVar.find(isletme);
            if (b == ogrencisiVar.end())
                b = ogrencisiVar.insert(isletme, KoordIsletmeVarmi(ogretmen, isletme));
            return *b;
        };
        const auto ekle = [&](const QString& tarih, const QString& isletme, const QString& gidis,
                              const QString& donus) {
            Spr.push_back({ogretmen, tarih, isletme, gidis, donus, secenekler.yardimci, QString(),
                           QString()});
        };
        if (model == GorevModeli::Tarihli) {
            const std::vector<GorevSatiri> ziyaretler =
                kaynak ? kaynak->ziyaretler(o)
                       : AyinZiyaretleri(m_db, Tarih1.year(), Tarih1.month(), {o.adi, o.soyadi, {}, true});
            for (const GorevSatiri& g : ziyaretler) {
                const QString isletme = g.isletme.trimmed();
                if (sayilir(isletme))
                    ekle(g.gittigiTarih, isletme, g.gittigiSaat.trimmed(), g.donduguSaat.trimmed());
            }
        } else {
            for (const GorevSatiri& g : OgretmenGorevSatirlari(m_db, o.adi, o.soyadi)) {
                const QString isletme = g.isletme.trimmed();
                if (isletme.isEmpty() || !sayilir(isletme))
                    continue;
                for (QDate gun = Tarih1; gun <= Tarih2; gun = gun.addDays(1))
                    if (const std::optional<GorevGunu> v = HaftalikGorevGunu(g, gun))
                        ekle(gun.toString(kTarihBicimi), isletme, v->gidis, v->donus);
            }
        }
        // Only a teacher whose form has lines takes the month's tracked form: without a visit the
        // form is not printed and must not be waited for.
        if (Spr.size() > ilkSatir) {
            const QString kod = barkod(o);
            for (size_t i = ilkSatir; i < Spr.size(); ++i)
                Spr[i].barkod = kod;
        }
    }
    // Teacher, date text, workplace, names in Turkish order as the other teacher lists sort them
    // (Çelik after Cengiz, before Demir); two spellings of one name stay apart, so that each
    // teacher's lines keep together for the page groups.
    const auto turkce = [](const QString& a, const QString& b) {
        const int k = db::compareTurkish(a, b);
        return k != 0 ? k : QString::compare(a, b);
    };
    std::stable_sort(Spr.begin(), Spr.end(),
                     [&](const AylikGorevSatiri& a, const AylikGorevSatiri& b) {
                         if (const int k = turkce(a.ogretmen, b.ogretmen))
                             return k < 0;
                         if (a.tarih != b.tarih)
                             return a.tarih < b.tarih;
                         return turkce(a.isletme, b.isletme) < 0;
                     });
    // Page groups: a new one at each teacher and after every full group of the paper.
    const int grup = grupSatiri();
    QString onceki;
    int sayac = 0;
    for (AylikGorevSatiri& s : Spr) {
        if (s.ogretmen != onceki) {
            onceki = s.ogretmen;
            sayac = 0;
        }
        s.anahtar = s.ogretmen + u' ' + QString::number(sayac / grup + 1).rightJustified(3, u'0');
        ++sayac;
    }
}

void AylikGorevListesi::BosListeHazirla()
{
    ayiAl();
    Spr.clear();
    const int son = std::min(BIT_ROW, static_cast<int>(ogretmenler.size()));
    for (int r = std::max(BAS_ROW, 1); r <= son; ++r) {
        const GorevFormuOgretmeni& o = ogretmenler[static_cast<size_t>(r - 1)];
        if (!o.isaretli)
            continue;
        AylikGorevSatiri s;
        s.ogretmen = o.metin();
        s.yardimci = secenekler.yardimci;
        s.barkod = barkod(o);
        s.anahtar = s.ogretmen + QStringLiteral(" 001");
        Spr.insert(Spr.end(), kBosSatir, s);
    }
}

void AylikGorevListesi::ListeHazirla()
{
    if (secenekler.bosListe)
        BosListeHazirla();
    else
        Dolu_Liste();
}

QString AylikGorevDuzenAdi(bool a5)
{
    return a5 ? QStringLiteral("AR_form_12_A5") : QStringLiteral("AR_form_12");
}

AylikGorevIsleyici::AylikGorevIsleyici(std::vector<AylikGorevSatiri> satirlar, AylikGorevSecenekleri secenekler)
    : m_satirlar(std::move(satirlar)), m_secenekler(std::move(secenekler))
{
}

void AylikGorevIsleyici::reportStart(report::Report& rapor)
{
    m_sonraki = 0;
    const KurumAyarlari& k = kurumAyarlari();
    const OnayBasliklari& b = onayBasliklari();
    for (int i = 1; i <= 3; ++i)
        RaporAlani(rapor, QStringLiteral("LBL_BASLIK") + QString::number(i), b.gBaslik[static_cast<size_t>(i)]);
    RaporAlani(rapor, QStringLiteral("Label1"), RaporOkulAdi());
    RaporAlani(rapor, QStringLiteral("ayyy"), m_secenekler.ayMetni);
    RaporAlani(rapor, QStringLiteral("Field10"), m_secenekler.listeTarihi);
    RaporAlani(rapor, QStringLiteral("Field12"), k.gMudurAdi);
    RaporAlani(rapor, QStringLiteral("Field15"), m_secenekler.yardimci);
    RaporAlani(rapor, QStringLiteral("Field16"), kAciklamalar);
    KopyalariGoster(rapor.layout(), QStringLiteral("fldBarkodNo"), m_secenekler.barkod);
}

bool AylikGorevIsleyici::fetchData(report::Report& rapor)
{
    if (m_sonraki >= m_satirlar.size())
        return true;
    const AylikGorevSatiri& s = m_satirlar[m_sonraki++];
    RaporAlani(rapor, QStringLiteral("Field1"), s.tarih);
    RaporAlani(rapor, QStringLiteral("Field2"), s.isletme);
    RaporAlani(rapor, QStringLiteral("Field3"), s.gidis);
    RaporAlani(rapor, QStringLiteral("Field4"), s.donus);
    for (const char* bos : {"Field5", "Field6", "Field7"})
        RaporAlani(rapor, QString::fromLatin1(bos), QString());
    return false;
}

QVariant AylikGorevIsleyici::groupKey(report::Report&, const report::Group&)
{
    return m_sonraki > 0 && m_sonraki <= m_satirlar.size() ? m_satirlar[m_sonraki - 1].anahtar : QString();
}

void AylikGorevIsleyici::format(report::Report& rapor, report::Section& bolum)
{
    // The header is laid out with its group's first record; the footer of a group may come
    // after the next group's first record is read, so it prints what the header kept.
    if (bolum.kind() == report::SectionKind::GroupHeader && m_sonraki > 0 && m_sonraki <= m_satirlar.size()) {
        const AylikGorevSatiri& s = m_satirlar[m_sonraki - 1];
        m_anahtar = s.anahtar;
        m_grupBarkodu = s.barkod;
        RaporAlani(rapor, QStringLiteral("Field8"), m_anahtar.left(std::max(0, static_cast<int>(m_anahtar.size()) - 4)));
    }
    if (bolum.kind() == report::SectionKind::GroupFooter)
        RaporAlani(rapor, QStringLiteral("fldBarkodNo"), m_grupBarkodu);
}

report::Document AylikGorevSayfalari(const AylikGorevListesi& liste)
{
    AylikGorevIsleyici isleyici(liste.Spr, liste.secenekler);
    return CizelgeSayfalari(AylikGorevDuzenAdi(liste.secenekler.a5), isleyici);
}

GorevFormuPostaSonucu AylikGorevPdfleriniYaz(AylikGorevListesi& liste)
{
    GorevFormuPostaAyarlari ayarlar;
    ayarlar.konu = GorevFormuKonusu(GorevFormuTuru::AylikGorev);
    ayarlar.isaretsizEskisiSilinir = true;
    ayarlar.epostaGerekli = true;
    const std::vector<GorevFormuOgretmeni> ogretmenler = liste.ogretmenler;
    // The month's visits are read once for all the teachers' lists, and let go after the run;
    // every teacher's form finds its code in the run's one lookup of the tracked forms.
    EvrakBarkodCalismasi barkodlar;
    struct AyZiyaretleri {
        AylikGorevListesi& liste;
        ~AyZiyaretleri() { liste.AyZiyaretleriniBirak(); }
    } ayZiyaretleri{liste};
    if (!liste.secenekler.bosListe)
        liste.AyZiyaretleriniOku();
    return GorevFormuPostaDongusu(ogretmenler, ayarlar,
                                  [&liste](const GorevFormuOgretmeni&, int satir) -> std::optional<report::Document> {
                                      liste.BAS_ROW = satir;
                                      liste.BIT_ROW = satir;
                                      liste.ListeHazirla();
                                      if (liste.Spr.empty())
                                          return std::nullopt;
                                      return AylikGorevSayfalari(liste);
                                  });
}

}  // namespace nuvri
