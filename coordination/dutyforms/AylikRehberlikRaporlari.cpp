// The monthly guidance report's layouts and runs.
#include "coordination/dutyforms/AylikRehberlikRaporlari.h"

#include "coordination/charts/CizelgeOrtak.h"
#include "core/report/BosListe.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "platform/report/Collector.h"
#include "platform/report/Report.h"

namespace nuvri {

namespace {

// Fills the monthly guidance form's layouts from an AylikRehberlikListesi and runs them for
// printing or for mailed PDFs. Both runs walk the teacher rows; ogretmenSayfalari makes a row
// current and AylikRehberlikFormuSayfalari drives an AylikRehberlikIsleyici over its workplaces.
// The handler reads ticked rows straight from isletmeler on A4 and from tekSayfa otherwise, and
// each filled form calls tarihyukle, which changes the list's labels and dates. Because the runs
// move the list's current teacher, ogretmeniKoruyarak wraps them and restores it.
const QString kDegerlendirme4 = QStringLiteral("                  EVET                               HAYIR");
const QString kDegerlendirme2 = QStringLiteral("            EVET                     HAYIR");
const QString kOgrenciCumlesi = QStringLiteral(
    " öğrencilerinin, meslek eğitimi gördüğü işletmede yapmış olduğum bir aylık koordinatörlük görevlerim "
    "sırasında tespit ettiğim hususlar aşağıda belirtilmiştir.");

}  // namespace

QString AylikRehberlikDuzenAdi(AylikRehberlikListeTipi tip)
{
    // A5 shares the two-copy layout with Sayfada2; initialize then hides the second copy.
    return tip == AylikRehberlikListeTipi::A4 ? QStringLiteral("Act_AylikRehberlikFormu")
                                              : QStringLiteral("Act_AylikRehberlikFormu_2Tane");
}

QString AylikRehberlikAlanMetni(const QString& alan)
{
    const QString a = alan.trimmed();
    // Keeps a field that already ends in the word, in either letter case: "Metal Alanı" stays,
    // "Metal" becomes "Metal ALANI".
    return a.right(5).toUpper() == QStringLiteral("ALANI") ? a : a + QStringLiteral(" ALANI");
}

AylikRehberlikIsleyici::AylikRehberlikIsleyici(AylikRehberlikListesi& liste) : m_liste(liste) {}

bool AylikRehberlikIsleyici::ikiTane() const
{
    // Tells which layout and control names are in use, not how many forms print: it is true for A5
    // as well, where kopyaSayisi is 1.
    return m_liste.secenekler.listeTipi != AylikRehberlikListeTipi::A4;
}

int AylikRehberlikIsleyici::kopyaSayisi() const
{
    return m_liste.secenekler.listeTipi == AylikRehberlikListeTipi::Sayfada2 ? 2 : 1;
}

void AylikRehberlikIsleyici::initialize(report::Report& rapor)
{
    if (m_liste.secenekler.listeTipi != AylikRehberlikListeTipi::A5)
        return;
    // One form per A5 page: the second copy stays out of the page.
    report::Layout& d = rapor.layout();
    d.setPaper({static_cast<int>(report::PaperCode::A5), report::Orientation::Portrait});
    d.setMargins({450, 300, 400, 300});
    for (const auto& c : d.detail().controls())
        if (c->name().endsWith(u'2'))
            c->setVisible(false);
}

void AylikRehberlikIsleyici::reportStart(report::Report& rapor)
{
    m_sonraki = 0;
    const QString okul = RaporOkulAdi();
    const QString yer = kurumAyarlari().gIlIlceYazisi;
    const bool d = m_liste.secenekler.degerlendirme;
    report::Layout& duzen = rapor.layout();
    if (!ikiTane()) {
        RaporAlani(rapor, QStringLiteral("FLD_KURUM"), okul);
        RaporAlani(rapor, QStringLiteral("FLD_IL_ILCE"), yer);
        RaporAlani(rapor, QStringLiteral("FLD_DEGERLENDIRME"), d ? kDegerlendirme4 : QString());
        KopyalariGoster(duzen, QStringLiteral("Line1"), d);
        KopyalariGoster(duzen, QStringLiteral("Line2"), d);
        KopyalariGoster(duzen, QStringLiteral("fldBarkodNo"), m_liste.secenekler.barkod);
        return;
    }
    const bool a5 = m_liste.secenekler.listeTipi == AylikRehberlikListeTipi::A5;
    for (const QString& k : {QStringLiteral("1"), QStringLiteral("2")}) {
        // Under A5 the second copy must stay hidden here too, or turning on the lines or the
        // barcode would show parts of it again.
        const bool kopya = !a5 || k == QStringLiteral("1");
        RaporAlani(rapor, QStringLiteral("FLD_KURUM") + k, okul);
        RaporAlani(rapor, QStringLiteral("FLD_IL_ILCE") + k, yer);
        RaporAlani(rapor, QStringLiteral("FLD_DEGERLENDIRME") + k, d ? kDegerlendirme2 : QString());
        for (const char* ad : {"LineA", "LineB", "fldBarkodNo"})
            if (report::Control* c = duzen.control(QString::fromLatin1(ad) + k))
                c->setVisible(kopya && (qstrcmp(ad, "fldBarkodNo") == 0 ? m_liste.secenekler.barkod : d));
    }
}

void AylikRehberlikIsleyici::formuDoldur(report::Report& rapor, const AylikRehberlikIsletmesi& isletme,
                                         const QString& ek)
{
    const QString w = isletme.ad;
    // Must come before the fields below: it sets Secilen_Ogretmen, LBL_ALANI and v1 for this
    // workplace.
    m_liste.tarihyukle(w);
    RaporAlani(rapor, QStringLiteral("fldBarkodNo") + ek, isletme.barkod);
    RaporAlani(rapor, QStringLiteral("FLD_ISLETME") + ek, w);
    RaporAlani(rapor, QStringLiteral("FLD_KRD_OGRETMEN") + ek, m_liste.Secilen_Ogretmen);
    const QString alan = AylikRehberlikAlanMetni(m_liste.LBL_ALANI);
    // An empty suffix means the A4 layout, where the field name and the start of the sentence
    // share one control; the two-copy layout has a separate control for the sentence.
    if (ek.isEmpty()) {
        RaporAlani(rapor, QStringLiteral("FLD_DALI"),
                   alan + QStringLiteral("  öğrencilerinin, meslek eğitimi gördüğü işletmede yapmış"));
    } else {
        RaporAlani(rapor, QStringLiteral("FLD_DALI") + ek, alan);
        RaporAlani(rapor, QStringLiteral("FLD_OGNRENCI") + ek, kOgrenciCumlesi);
    }
    QString sorumlu;
    QString adres;
    // For the blank filler row both texts stay empty, so the card of the workplace loaded before
    // it is not printed on the unused half.
    if (!w.trimmed().isEmpty()) {
        // Loads the shared card that isletmeKarti returns, so its values are copied out right
        // after.
        IsletmeBilgileriYukle(w);
        sorumlu = isletmeKarti().gEgitimSorumlusu;
        adres = isletmeKarti().gIsletmeAdresi;
    }
    RaporAlani(rapor, QStringLiteral("FLD_ISLETMEEGITIM_YETKILISI") + ek, sorumlu);
    RaporAlani(rapor, QStringLiteral("fld_adres1") + ek, adres);
    const int enCok = ek.isEmpty() ? 10 : 9;
    // Runs through the full range even when there are fewer visits, so dates of the previous
    // record are cleared: with three visits on A4, fields 4 to 10 are set empty.
    for (int n = 1; n <= enCok; ++n) {
        QString tarih;
        if (n <= m_liste.v1.size()) {
            tarih = m_liste.v1.at(n - 1).trimmed();
            if (tarih.isEmpty() && ek.isEmpty())
                tarih = QStringLiteral("__/__/____");
        }
        RaporAlani(rapor, QStringLiteral("FLD_TARIH_") + QString::number(n) + ek, tarih);
    }
}

bool AylikRehberlikIsleyici::fetchData(report::Report& rapor)
{
    if (!ikiTane()) {
        // Unticked rows are passed over here, since A4 does not go through IsaretliTasi.
        while (m_sonraki < m_liste.isletmeler.size() && !m_liste.isletmeler[m_sonraki].isaretli)
            ++m_sonraki;
        if (m_sonraki >= m_liste.isletmeler.size())
            return true;
        const AylikRehberlikIsletmesi isletme = m_liste.isletmeler[m_sonraki++];
        formuDoldur(rapor, isletme, QString());
        return false;
    }
    // Rows past the end read as empty; the record prints only when the list held them all.
    const int n = kopyaSayisi();
    for (int k = 1; k <= n; ++k) {
        const AylikRehberlikIsletmesi isletme =
            m_sonraki < m_liste.tekSayfa.size() ? m_liste.tekSayfa[m_sonraki] : AylikRehberlikIsletmesi{false, {}, {}, {}};
        ++m_sonraki;
        formuDoldur(rapor, isletme, QString::number(k));
    }
    // True ends the report. Three ticked workplaces at two per page make four rows with the
    // filler: m_sonraki is 2, then 4, and both records print; at 6 the run ends. Two ticked make
    // three rows: the first record prints, and the second, reaching 4, is dropped. Without the
    // filler, an odd last workplace would be lost.
    return m_liste.tekSayfa.size() < m_sonraki;
}

report::Document AylikRehberlikFormuSayfalari(AylikRehberlikListesi& liste)
{
    // These layouts read tekSayfa, so it is rebuilt from the current ticks before the handler
    // starts.
    if (liste.secenekler.listeTipi != AylikRehberlikListeTipi::A4)
        liste.IsaretliTasi();
    AylikRehberlikIsleyici isleyici(liste);
    return CizelgeSayfalari(AylikRehberlikDuzenAdi(liste.secenekler.listeTipi), isleyici);
}

namespace {

// The pages of teacher row `satir`: its workplaces afresh when several teachers are ticked,
// else those on screen; none when it has no workplace.
std::optional<report::Document> ogretmenSayfalari(AylikRehberlikListesi& liste, int satir, bool birdenFazla)
{
    // Set before the reload, because isletmeyi_yukle and tarihyukle take the teacher from this
    // row.
    liste.guncelOgretmen = satir;
    // A reload ticks every workplace again, so with a single teacher it is skipped and the ticks
    // made on screen decide what prints.
    if (birdenFazla)
        liste.isletmeyi_yukle();
    if (liste.isletmeler.empty())
        return std::nullopt;
    return AylikRehberlikFormuSayfalari(liste);
}

// Runs `is` and puts the remembered teacher and, after a run over several teachers, its
// workplaces back, also when the run fails.
template <typename Is>
auto ogretmeniKoruyarak(AylikRehberlikListesi& liste, Is is)
{
    // Taken before the run, which overwrites guncelOgretmen for each teacher it prints.
    const int eski = liste.guncelOgretmen;
    const bool birdenFazla = liste.IsaretliOgretmenSayisi() >= 2;
    struct Geri {
        AylikRehberlikListesi& l;
        int satir;
        bool yukle;
        ~Geri()
        {
            l.guncelOgretmen = satir;
            if (yukle) {
                // The destructor may run while another exception is passing through; a second one
                // leaving it would end the program, so a failed reload is dropped.
                try {
                    l.isletmeyi_yukle();
                } catch (...) {
                }
            }
        }
    } geri{liste, eski, birdenFazla};
    return is(birdenFazla);
}

}  // namespace

report::Document AylikRehberlikYazdirmaSayfalari(AylikRehberlikListesi& liste)
{
    liste.EPOSTA_GONDER = 0;
    return ogretmeniKoruyarak(liste, [&liste](bool birdenFazla) {
        report::Collector toplayici = AR_BosListe();
        for (int satir = 1; satir <= static_cast<int>(liste.ogretmenler.size()); ++satir) {
            if (!liste.ogretmenler[static_cast<size_t>(satir - 1)].isaretli)
                continue;
            // A teacher without workplaces adds no pages, and the others follow in row order.
            if (std::optional<report::Document> d = ogretmenSayfalari(liste, satir, birdenFazla))
                toplayici.append(*d);
        }
        return toplayici.take();
    });
}

GorevFormuPostaSonucu AylikRehberlikPdfleriniYaz(AylikRehberlikListesi& liste)
{
    liste.EPOSTA_GONDER = -1;
    GorevFormuPostaAyarlari ayarlar;
    ayarlar.konu = QStringLiteral("Aylık Rehberlik Formu");
    ayarlar.isaretsizEskisiSilinir = false;
    ayarlar.epostaGerekli = true;
    // The mail loop walks its own copy of the teachers, while the callback changes the list itself
    // through its row number.
    const std::vector<GorevFormuOgretmeni> ogretmenler = liste.ogretmenler;
    return ogretmeniKoruyarak(liste, [&](bool birdenFazla) {
        return GorevFormuPostaDongusu(ogretmenler, ayarlar, [&](const GorevFormuOgretmeni&, int satir) {
            // An empty result tells the loop that this teacher has no form.
            return ogretmenSayfalari(liste, satir, birdenFazla);
        });
    });
}

}  // namespace nuvri
