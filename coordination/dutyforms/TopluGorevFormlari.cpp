// The bulk duty-forms run.
#include "coordination/dutyforms/TopluGorevFormlari.h"

#include "attendance/forms/BildirimCalismasi.h"
#include "attendance/forms/BildirimRaporlari.h"
#include "coordination/dutyforms/AylikGorevFormu.h"
#include "coordination/dutyforms/AylikRehberlikRaporlari.h"
#include "coordination/dutyforms/CirakGorevFormu.h"
#include "coordination/dutyforms/Frm_OgretmenGorevFormu.h"
#include "coordination/dutyforms/HaftalikGorevFormu.h"
#include "coordination/dutyforms/OgrenciTakipFormu.h"
#include "coordination/dutyforms/RehberlikListesi.h"
#include "coordination/dutyforms/RehberlikRaporlari.h"
#include "core/lib/TextHelpers.h"
#include "core/report/BosListe.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"

#include <QSet>

namespace nuvri {

namespace {

// Both sides of the apprentice form's teacher match: no-break blanks, tabs and line breaks out,
// trimmed, upper case.
QString eslesmeAdi(const QString& ad)
{
    QString s = ad;
    // The characters are deleted, not replaced by a blank: "ALİ", a tab and "KAYA" become
    // "ALİKAYA", while ordinary blanks inside the name stay. Both names must pass through here
    // before they are compared.
    s.remove(QChar(0x00A0)).remove(u'\t').remove(u'\r').remove(u'\n');
    return TurkceBuyukHarf(s.trimmed());
}

report::PaperSpec kagit(report::PaperCode kod)
{
    return {static_cast<int>(kod), report::Orientation::Portrait};
}

// Restores a flag however the block ends.
struct BayrakKoruyucu {
    // The guard keeps a reference, so the flag must outlive it. At the end the flag becomes false
    // whatever it held before, so two guards on one flag must not be nested: the inner one would
    // clear it too early.
    bool& bayrak;
    explicit BayrakKoruyucu(bool& b) : bayrak(b) { bayrak = true; }
    ~BayrakKoruyucu() { bayrak = false; }
};

}  // namespace

const std::array<QString, kTopluFormSayisi>& TopluFormAdlari()
{
    // Row n is the tracked-form type "0n" and carries its name.
    static const std::array<QString, kTopluFormSayisi> adlar = [] {
        // The array is filled once, on the first call, and that same array is handed out
        // afterwards, so the reference stays valid for the rest of the program.
        std::array<QString, kTopluFormSayisi> a;
        // Row n lands in slot n - 1: "01" in slot 0, "07" in slot 6. The fixed leading "0" gives
        // two-digit codes only up to row 9.
        for (int n = 1; n <= kTopluFormSayisi; ++n)
            a[static_cast<size_t>(n - 1)] = EvrakBelgeAdi(QStringLiteral("0") + QString::number(n));
        return a;
    }();
    return adlar;
}

int Temizle_OgrenciOgretmenAdlari(db::Database& db, bool yazmaHakki)
{
    if (!yazmaHakki)
        return 0;
    // The read belongs to the transaction as well. An error thrown by an UPDATE leaves the
    // function before commit(), so earlier updates of the same call are not kept.
    db::Transaction islem(db);
    const auto satirlar =
        db.rows(QStringLiteral("SELECT rowid, Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi FROM OgrenciBilgisi"));
    // A comparison with a stored Null gives no result: such a name alone is no difference.
    const auto farkli = [](const QVariant& v) { return !v.isNull() && TemizleMetin(v) != v.toString(); };
    int yazilan = 0;
    for (const QVariantList& s : satirlar) {
        // One differing name is enough to rewrite both columns; a record with neither differing is
        // not touched and not counted.
        if (!farkli(s.at(1)) && !farkli(s.at(2)))
            continue;
        // The rowid addresses exactly the record that was read, so students sharing a teacher's
        // name are each updated on their own.
        db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Ogretmen_Adi = ?, Ogr_Ogretmen_Soyadi = ? "
                                  "WHERE rowid = ?"),
                   {TemizleMetin(s.at(1)), TemizleMetin(s.at(2)), s.at(0)});
        ++yazilan;
    }
    islem.commit();
    return yazilan;
}

TopluGorevListesi::TopluGorevListesi(db::Database& db) : gorev(db), m_db(db)
{
    gorev.sayim = IsletmeSayimi::OgretmenAdlari;
    const auto& adlar = TopluFormAdlari();
    // Slot i here, slot i of the names and slot i of the producer table in OgretmeninFormlari must
    // all mean the same form.
    for (size_t i = 0; i < formlar.size(); ++i)
        formlar[i].ad = adlar[i];
}

void TopluGorevListesi::Yukle(const QDate& bugun)
{
    const QDate ilk(oturum().gIslemYili, oturum().gIslemAyi, 1);
    // The last day is the first of the next month less one day: 1 February 2024 gives 1 March,
    // then 29 February. An invalid working year or month leaves both ends of the range null.
    const QDate son = ilk.isValid() ? ilk.addMonths(1).addDays(-1) : QDate();
    for (TopluForm& f : formlar) {
        f.baslangic = ilk;
        f.bitis = son;
    }
    // Slot 5 is row 6, the weekly form, and follows `bugun` rather than the working month. Monday
    // 3 June 2024 gives the range 3 to 9 June.
    formlar[5].baslangic = HaftaBasi(bugun);
    formlar[5].bitis = formlar[5].baslangic.addDays(6);
    OgretmenleriYukle();
    // The first teacher can only be chosen after the teachers are loaded, so this call stays last.
    gorev.OgretmenSec(1);
}

void TopluGorevListesi::OgretmenleriYukle()
{
    gorev.OgretmenleriYukle();
    // The path is set after each load, because the shared store does not know that its teachers
    // serve the bulk run; a reload that went round this method would leave them without this run's
    // file name.
    for (GorevFormuOgretmeni& o : gorev.ogretmenler)
        o.pdfYolu = GorevFormuPdfYolu(GorevFormuTuru::TopluGorev, o.adi, o.soyadi);
}

void TopluGorevListesi::OgretmenSec(int satir)
{
    gorev.OgretmenSec(satir);
}

void TopluGorevListesi::AySec(int konum, const QString& metin)
{
    // The store must change month first, since Tarih1 and Tarih2 are copied from it just below.
    gorev.AySec(konum);
    ayMetni = metin;
    // Slots 0 to 3 and 6 are rows 1 to 4 and 7. Row 5 works through the weeks of its own list and
    // row 6 keeps its week, so neither takes the month's range.
    for (size_t r : {0u, 1u, 2u, 3u, 6u}) {
        formlar[r].baslangic = gorev.Tarih1;
        formlar[r].bitis = gorev.Tarih2;
    }
}

// Wraps a whole run: prepares the shared readings, calls `is` with whether several teachers are
// ticked, and tidies up on return or exception. The locals are destroyed in reverse order, so the
// workplaces are reloaded while the barcode and card lookups still exist. The return type is
// deduced, so this body must stand before its callers.
template <typename Is>
auto TopluGorevListesi::ogretmeniKoruyarak(Is is)
{
    // Every form of every teacher finds its barcode in one lookup of the tracked forms, and
    // what they read alike (workplace cards, attendance rows, lists) is read once.
    EvrakBarkodCalismasi barkodlar;
    IsletmeKartiCalismasi kartlar;
    // A set pointer also tells ogrenciTakip that a run is in progress and that its lists may be
    // kept.
    m_bildirimOkumalari = std::make_shared<BildirimOkumalari>();
    m_takipListeleri.reset();
    m_rehberlikOkumalari.reset();
    // Drops the shared readings even when a form throws, so the next run or a direct call of
    // OgretmeninFormlari does not work with old data.
    struct Birak {
        TopluGorevListesi& l;
        ~Birak()
        {
            l.m_bildirimOkumalari.reset();
            l.m_takipListeleri.reset();
            l.m_rehberlikOkumalari.reset();
        }
    } birak{*this};
    // The students and visits are read in advance only when the daily form is ticked, and for the
    // same range that gunlukRehberlik later receives through m_tarih1 and m_tarih2.
    if (formlar[0].isaretli) {
        RehberlikListesi gunluk(m_db);
        gunluk.secenekler.baslangic = formlar[0].baslangic;
        gunluk.secenekler.bitis = formlar[0].bitis;
        gunluk.TopluOkumalariOku();
        m_rehberlikOkumalari = gunluk.TopluOkumalar();
    }
    const int eski = gorev.guncelOgretmen;
    // With one ticked teacher the workplace grid is used with the ticks the user made; from two
    // on, OgretmeninFormlari reloads it for each teacher.
    const bool birdenFazla = gorev.IsaretliOgretmenSayisi() >= 2;
    // After a run over several teachers the store holds the last one's workplaces. This makes the
    // earlier teacher current again and reloads the list for that row.
    struct Geri {
        AylikRehberlikListesi& l;
        int satir;
        bool yukle;
        ~Geri()
        {
            if (!yukle)
                return;
            l.guncelOgretmen = satir;
            // A destructor that lets an exception out ends the program, so a failed reload is
            // swallowed here and the run's own result or error goes on to the caller.
            try {
                l.isletmeyi_yukle();
            } catch (...) {
            }
        }
    } geri{gorev, eski, birdenFazla};
    return is(birdenFazla);
}

report::Document TopluGorevListesi::ListeAl(const Ilerleme& ilerleme)
{
    gorev.EPOSTA_GONDER = 0;
    return ogretmeniKoruyarak([&](bool birdenFazla) {
        report::Collector toplayici = AR_BosListe();
        // A stop does not end this loop: each further ticked teacher asks `ilerleme` again, so the
        // callback must go on answering false once the run is cancelled. Pages gathered before the
        // stop are still returned.
        for (int satir = 1; satir <= static_cast<int>(gorev.ogretmenler.size()); ++satir)
            if (gorev.ogretmenler[static_cast<size_t>(satir - 1)].isaretli)
                OgretmeninFormlari(satir, birdenFazla, toplayici, ilerleme);
        return toplayici.take();
    });
}

GorevFormuPostaSonucu TopluGorevListesi::EPostaGonder(const Ilerleme& ilerleme)
{
    // Set before the run starts; -1 marks the mail run, where ListeAl sets 0.
    gorev.EPOSTA_GONDER = -1;
    GorevFormuPostaAyarlari ayarlar;
    ayarlar.konu = GorevFormuKonusu(GorevFormuTuru::TopluGorev);
    ayarlar.epostaGerekli = true;
    // The mail loop walks this copy while OgretmeninFormlari reads the live list by row number, so
    // `satir` has to mean the same teacher in both and the list must not be reordered during the
    // run.
    const std::vector<GorevFormuOgretmeni> ogretmenler = gorev.ogretmenler;
    return ogretmeniKoruyarak([&](bool birdenFazla) {
        return GorevFormuPostaDongusu(ogretmenler, ayarlar,
                                      [&](const GorevFormuOgretmeni&, int satir) -> std::optional<report::Document> {
                                          // A new collector for each teacher keeps one teacher's
                                          // pages out of the next one's PDF.
                                          report::Collector toplayici = AR_BosListe();
                                          OgretmeninFormlari(satir, birdenFazla, toplayici, ilerleme);
                                          return toplayici.take();
                                      });
    });
}

void TopluGorevListesi::OgretmeninFormlari(int satir, bool birdenFazla, report::Collector& toplayici,
                                           const Ilerleme& ilerleme)
{
    if (satir < 1 || satir > static_cast<int>(gorev.ogretmenler.size()))
        return;
    const GorevFormuOgretmeni o = gorev.ogretmenler[static_cast<size_t>(satir - 1)];
    // Asked once with an empty form name before anything is loaded, so a stop here costs no
    // database work.
    if (ilerleme && !ilerleme(o.adi + u' ' + o.soyadi, QString()))
        return;
    // isletmeyi_yukle works for the current teacher, so the row must be set before the reload.
    gorev.guncelOgretmen = satir;
    if (birdenFazla)
        gorev.isletmeyi_yukle();
    using Uretici = void (TopluGorevListesi::*)(const GorevFormuOgretmeni&, report::Collector&);
    // The order is that of `formlar`: entry r produces the form ticked in slot r. Moving one entry
    // without the other would print a different form under the ticked name and with the wrong
    // dates.
    static constexpr std::array<Uretici, kTopluFormSayisi> ureticiler{
        &TopluGorevListesi::gunlukRehberlik, &TopluGorevListesi::aylikRehberlik,
        &TopluGorevListesi::aylikGorev,      &TopluGorevListesi::devamsizlikBildirimi,
        &TopluGorevListesi::ogrenciTakip,    &TopluGorevListesi::haftalikGorev,
        &TopluGorevListesi::cirakGorev};
    for (size_t r = 0; r < formlar.size(); ++r) {
        const TopluForm& f = formlar[r];
        if (!f.isaretli)
            continue;
        // Without a workplace row only the apprentice form can give pages.
        if (r != 6 && gorev.isletmeler.empty())
            continue;
        if (ilerleme && !ilerleme(o.adi + u' ' + o.soyadi, f.ad))
            return;
        // The producers take no dates as parameters; the daily, weekly and apprentice forms read
        // their range from these two members, which must therefore be set before the call.
        m_tarih1 = f.baslangic;
        m_tarih2 = f.bitis;
        // Lives for one turn of the loop, so an A5 paper set by one form is undone before the next
        // form adds its pages.
        report::Collector::PaperRestorer kagidiKoru(toplayici);
        (this->*ureticiler[r])(o, toplayici);
    }
}

// --- the seven forms ---------------------------------------------------------------------------

void TopluGorevListesi::gunlukRehberlik(const GorevFormuOgretmeni& o, report::Collector& t)
{
    RehberlikListesi l(m_db);
    const RehberlikAyarlari ayarlar = AyarlariOku();
    l.secenekler.mudur = ayarlar.mudur;
    l.secenekler.aciklama = ayarlar.aciklama;
    l.secenekler.baslangic = m_tarih1;
    l.secenekler.bitis = m_tarih2;
    l.secenekler.barkod = secenekler.barkod;
    // The cast goes through the number, so both enums must keep the same values for the same
    // choice; the monthly guidance report relies on this too.
    l.secenekler.listeTipi = static_cast<RehberlikListeTipi>(static_cast<int>(secenekler.listeTipi));
    l.secenekler.ogrenciCiksin = secenekler.listeTipi == TopluListeTipi::A4 && secenekler.ogrenciCiksin;
    l.TopluOkumalariKullan(m_rehberlikOkumalari);
    // The list builder gets a one-teacher grid, with the copy ticked whatever the original says;
    // the row range 1 to 1 below then covers exactly this teacher.
    GorevFormuOgretmeni ogretmen = o;
    ogretmen.isaretli = true;
    l.ogretmenler = {ogretmen};
    for (const AylikRehberlikIsletmesi& i : gorev.isletmeler)
        if (i.isaretli)
            l.isletmeler.push_back({true, i.ad, i.ogrenciSayisi});
    l.BAS_ROW = 1;
    l.BIT_ROW = 1;
    l.BilgileriHazirla();
    if (l.liste.empty())
        return;
    // A4 gives the layout with students or the plain daily one, depending on the student option.
    // The other two choices keep the two-forms layout, for which the ticked entries are first
    // moved by IsaretliTasi.
    RehberlikDuzeni duzen = RehberlikDuzeni::IkiTane;
    if (secenekler.listeTipi == TopluListeTipi::A4)
        duzen = l.secenekler.ogrenciCiksin ? RehberlikDuzeni::Ogrencili : RehberlikDuzeni::Gunluk;
    else
        l.IsaretliTasi();
    RehberlikBaskiGirdisi girdi = RehberlikGirdisi(l, duzen);
    girdi.a5 = false;  // two forms a page for "A5" too
    t.append(RehberlikFormuSayfalari(duzen, girdi));
}

void TopluGorevListesi::aylikRehberlik(const GorevFormuOgretmeni& o, report::Collector& t)
{
    AylikRehberlikListesi l(m_db);
    GorevFormuOgretmeni ogretmen = o;
    ogretmen.isaretli = true;
    l.ogretmenler = {ogretmen};
    l.guncelOgretmen = 1;
    for (const AylikRehberlikIsletmesi& i : gorev.isletmeler)
        if (i.isaretli)
            l.isletmeler.push_back(i);
    l.secenekler.barkod = secenekler.barkod;
    l.secenekler.degerlendirme = secenekler.degerlendirme;
    l.secenekler.listeTipi = static_cast<AylikRehberlikListeTipi>(static_cast<int>(secenekler.listeTipi));
    // A4 leaves the collector's paper alone; A5 sets A5, and the two-per-page choice sets A4
    // explicitly. The paper must be set before the pages are appended.
    if (secenekler.listeTipi != TopluListeTipi::A4)
        t.setPaper(kagit(secenekler.listeTipi == TopluListeTipi::A5 ? report::PaperCode::A5 : report::PaperCode::A4));
    t.append(AylikRehberlikFormuSayfalari(l));
}

void TopluGorevListesi::aylikGorev(const GorevFormuOgretmeni& o, report::Collector& t)
{
    AylikGorevListesi l(m_db);
    GorevFormuOgretmeni ogretmen = o;
    ogretmen.isaretli = true;
    l.ogretmenler = {ogretmen};
    l.secenekler.a5 = secenekler.listeTipi == TopluListeTipi::A5;
    l.secenekler.barkod = secenekler.barkod;
    l.secenekler.ayMetni = ayMetni;
    l.secenekler.yardimci = kurumAyarlari().gKoordMudur;
    l.secenekler.listeTarihi = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    l.BAS_ROW = 1;
    l.BIT_ROW = 1;
    // The builder is given only the teacher and the options, so the workplace ticks do not reach
    // this form.
    l.Dolu_Liste();
    if (l.Spr.empty())
        return;
    t.append(AylikGorevSayfalari(l));
}

void TopluGorevListesi::devamsizlikBildirimi(const GorevFormuOgretmeni& o, report::Collector& t)
{
    BildirimSecimleri secim;
    secim.listeTipi = static_cast<int>(secenekler.listeTipi);
    QVariantList adlar;
    for (const AylikRehberlikIsletmesi& i : gorev.isletmeler) {
        if (!i.isaretli)
            continue;
        secim.isletmeler.push_back({true, i.ad});
        // A blank name stays in the selection but not in `adlar`, which feeds the query's
        // placeholders. With no name left the method ends before the query.
        if (!i.ad.trimmed().isEmpty())
            adlar << i.ad.trimmed();
    }
    if (adlar.isEmpty())
        return;
    BildirimOgretmeni ogretmen;
    ogretmen.isaretli = true;
    // Each part and the whole are trimmed: " Ali " and "Kaya" give "Ali Kaya", and an empty
    // surname gives "Ali" without a trailing blank. The query compares this text with the trimmed
    // coordinator column.
    ogretmen.adSoyad = (o.adi.trimmed() + u' ' + o.soyadi.trimmed()).trimmed();
    ogretmen.alan = o.alan;
    ogretmen.eposta = o.eposta;
    ogretmen.pdfYolu = o.pdfYolu;
    ogretmen.adi = o.adi.trimmed();
    ogretmen.soyadi = o.soyadi.trimmed();
    DevamsizlikBildirimListesi liste;
    liste.SAYFA_BOLUM = 1;
    OgretmenSatirlariniEkle(liste, ogretmen, secim);
    if (liste.satirlar.empty())
        return;
    BildirimFormuGirdisi girdi;
    girdi.satirlar = liste.satirlar;
    girdi.ayMetni = ayMetni;
    girdi.belgeTarihi = QDate::currentDate();
    girdi.barkod = secenekler.barkod;
    girdi.okumalar = m_bildirimOkumalari;
    // The work-day codes of the listed students, which the monthly layouts shade the days by.
    QSet<QString> numaralar;
    for (const BildirimSatiri& s : liste.satirlar)
        if (!s.numara.isEmpty())
            numaralar.insert(s.numara);
    // The teacher's name fills the first placeholder and the workplace names the following ones,
    // so the parameter order must match the text and the count passed must be that of `adlar`.
    for (const QVariantList& s : m_db.rows(
             QStringLiteral("SELECT trim(Ogr_Numarasi), Ogr_IsletmeGunKodu FROM OgrenciBilgisi "
                            "WHERE trim(coalesce(Ogr_Koordinator_Ogretmen, '')) = ? AND ") +
                 IsletmeAdiListede(u"ogr_calistigi_isyerinin_adi", adlar.size()),
             QVariantList{ogretmen.adSoyad} + adlar))
        if (numaralar.contains(NullTrim(s.at(0))))
            girdi.isletmeGunKodlari.insert(NullTrim(s.at(0)), NullTrim(s.at(1)));
    const BildirimYerlesimi yerlesim = ListeTipiYerlesimi(secim.listeTipi);
    if (secenekler.listeTipi == TopluListeTipi::A5)
        t.setPaper(kagit(report::PaperCode::A5));
    t.append(BildirimFormuSayfalari(yerlesim, girdi));
}

void TopluGorevListesi::ogrenciTakip(const GorevFormuOgretmeni& o, report::Collector& t)
{
    // Within a run the lists are read for its first teacher and kept for the others.
    if (!m_takipListeleri) {
        // Loaded into a local first: if the reading throws, the member stays empty and no
        // half-filled lists are kept.
        OgrenciTakipListesi yeni(m_db);
        yeni.ListeleriYukle();
        // Outside a run nothing would clear the kept lists, so they are used for this one call and
        // dropped.
        if (!m_bildirimOkumalari)
            return ogrenciTakipSayfalari(yeni, o, t);
        m_takipListeleri.emplace(std::move(yeni));
    }
    // Each teacher works on a copy, because the page builder changes the teacher, the week and the
    // students of the list it is given.
    OgrenciTakipListesi l = *m_takipListeleri;
    ogrenciTakipSayfalari(l, o, t);
}

void TopluGorevListesi::ogrenciTakipSayfalari(OgrenciTakipListesi& l, const GorevFormuOgretmeni& o,
                                              report::Collector& t)
{
    l.ogretmenler = {TakipSecimi{true, o.adi.trimmed() + u' ' + o.soyadi.trimmed()}};
    l.ayniSecimOkunmusSayilir = true;
    // Every week of the list adds its own pages, so the dates of row 5 play no part here.
    for (int h = 0; h < static_cast<int>(l.haftalar.size()); ++h) {
        l.HaftaSec(h);
        // A week without pattern days lists nobody, not the week before's students again.
        l.ogrenciler.clear();
        l.OGRENCI_GOSTER();
        t.append(OgrenciTakipSayfalari(l, secenekler.barkod));
    }
}

void TopluGorevListesi::haftalikGorev(const GorevFormuOgretmeni& o, report::Collector& t)
{
    HaftalikGorevListesi l(m_db);
    GorevFormuOgretmeni ogretmen = o;
    ogretmen.isaretli = true;
    l.ogretmenler = {ogretmen};
    l.Tarih1 = m_tarih1;
    l.Tarih2 = m_tarih2;
    l.secenekler.barkod = secenekler.barkod;
    l.secenekler.yardimci = kurumAyarlari().gKoordMudur;
    l.LISTE_HAZIRLA();
    if (l.v1.empty())
        return;
    t.append(HaftalikGorevSayfalari(l));
}

void TopluGorevListesi::cirakGorev(const GorevFormuOgretmeni& o, report::Collector& t)
{
    // The global flag stays up until the method ends, page building included, and also goes down
    // on an early return or an exception.
    BayrakKoruyucu toplu(gTopluCalistirma);
    CirakGorevListesi l(m_db, CirakFormTuru::GorevFormu);
    l.TxtBaslamaTarihi = m_tarih1;
    l.TxtBitisTarihi = m_tarih2;
    // The grid is filled with all teachers having both names, unticked; the one wanted is ticked
    // by name below, since rows skipped here make the row numbers differ from those of gorev.
    for (const GorevFormuOgretmeni& g : gorev.ogretmenler)
        if (!g.adi.trimmed().isEmpty() && !g.soyadi.trimmed().isEmpty())
            l.SpKoor.push_back({false, g.adi.trimmed(), g.soyadi.trimmed()});
    const QString aranan = eslesmeAdi(o.adi.trimmed() + u' ' + o.soyadi.trimmed());
    for (CirakOgretmeni& k : l.SpKoor) {
        if (eslesmeAdi(k.adi + u' ' + k.soyadi) == aranan) {
            k.isaretli = true;
            // Only the first match is ticked, so a teacher listed twice under the same name does
            // not get the form twice.
            break;
        }
    }
    l.OgretmenGorevFormuListesi();
    if (l.SpListeIki.isEmpty())
        return;
    // Two forms a page is the starting value and remains for the choice that is neither A4 nor A5.
    CirakDuzeni duzen = CirakDuzeni::IkiTane;
    if (secenekler.listeTipi == TopluListeTipi::A4)
        duzen = CirakDuzeni::A4;
    else if (secenekler.listeTipi == TopluListeTipi::A5)
        duzen = CirakDuzeni::A5;
    t.append(CirakGorevFormuSayfalari(duzen, l.SpListeIki_2));
}

}  // namespace nuvri
