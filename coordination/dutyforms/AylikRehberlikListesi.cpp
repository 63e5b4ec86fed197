// The monthly guidance report's lists.
#include "coordination/dutyforms/AylikRehberlikListesi.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/OturumBilgisi.h"
#include "settings/teachers/OgretmenFoto.h"

#include <QDir>
#include <QHash>

#include <algorithm>

namespace nuvri {

// Cleans names for PDF file names and builds the teacher, field, workplace and visit lists behind
// the monthly guidance form. Control starts from the row in guncelOgretmen: isletmeyi_yukle turns
// it into a month, a name and the workplaces where that teacher has students, then tarihyukle
// fills v1 with the visit dates of one workplace. m_ad, m_soyad and Tarih1 are shared state, so
// ayiAl and ogretmeniAl must run before barkod or a query reads them. IsaretliTasi comes last,
// copying the ticked workplaces for the layouts that print from tekSayfa.
QString CleanStringFull(const QString& x)
{
    if (x.isEmpty())
        return x;
    QString s;
    s.reserve(x.size());
    for (const QChar c : x)
        if (c != u'\r' && c != u'\n' && c != u'\t' && c != QChar(0x2028) && c != QChar(0x2029) && c != QChar(0x00A0))
            s += c;
    // Blanks only, as the old trim: other white space was removed above or stays.
    qsizetype bas = 0;
    qsizetype son = s.size();
    while (bas < son && s.at(bas) == u' ')
        ++bas;
    // Stops at bas, so a text of blanks alone ends with a length of 0, not a negative one.
    while (son > bas && s.at(son - 1) == u' ')
        --son;
    return s.mid(bas, son - bas);
}

QString HardTrim(const QString& x)
{
    if (x.isEmpty())
        return x;
    QString s = CleanStringFull(x);
    // One pass is not enough for long runs: five blanks become three, then two, then one.
    while (s.contains(QStringLiteral("  ")))
        s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return s.trimmed();
}

QString CleanFileName(const QString& x)
{
    // Paired by position with hedef, so both must keep the same length and order: Ş at index 3
    // becomes S.
    static const QString kaynak = QStringLiteral("ıİşŞğĞüÜöÖçÇ");
    static const QString hedef = QStringLiteral("iIsSgGuUoOcC");
    QString s = x;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const qsizetype k = kaynak.indexOf(s.at(i));
        if (k >= 0)
            s[i] = hedef.at(k);
    }
    return s;
}

QString SafeFileName(const QString& x)
{
    // Folding comes before the filter, which would otherwise drop the Turkish letters: "Şule"
    // gives "Sule", not "ule".
    const QString s = CleanFileName(CleanStringFull(x));
    QString sonuc;
    for (const QChar c : s)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            sonuc += c;
    return sonuc;
}

QString AylikRehberlikPdfYolu(const QString& ad, const QString& soyad)
{
    // Blanks inside a name go too: "Ayşe Nur" and "Öz" give "AyseNur_Oz_AylikRehberlikFormu.pdf".
    const auto n = [](const QString& x) { return SafeFileName(CleanFileName(HardTrim(x))); };
    return QDir(EPostaKlasoru()).filePath(n(ad) + u'_' + n(soyad) + QStringLiteral("_AylikRehberlikFormu.pdf"));
}

AylikRehberlikListesi::AylikRehberlikListesi(db::Database& db) : m_db(db) {}

void AylikRehberlikListesi::OgretmenleriYukle()
{
    ogretmenler = GorevFormuOgretmenleri(m_db, GorevFormuTuru::AylikGorev);
    // The list is shared with the monthly duty form, so the path it brings is replaced by this
    // form's own.
    for (GorevFormuOgretmeni& o : ogretmenler)
        o.pdfYolu = AylikRehberlikPdfYolu(o.adi, o.soyadi);
    // isletmeler still holds its former rows here; isletmeyi_yukle has to run to match them to row
    // 1.
    guncelOgretmen = 1;
}

void AylikRehberlikListesi::AlanlariYukle()
{
    alanlar.clear();
    for (const QVariantList& a : m_db.rows(QStringLiteral("SELECT Alan_Adi FROM Alanlar ORDER BY Alan_Adi")))
        alanlar.push_back({false, NullTrim(a.at(0))});
}

QStringList AylikRehberlikListesi::AlanSecimi() const
{
    QStringList secili;
    for (const RehberlikAlani& a : alanlar)
        if (a.isaretli && !a.ad.trimmed().isEmpty())
            secili << a.ad.trimmed();
    return secili;
}

int AylikRehberlikListesi::IsaretliOgretmenSayisi() const
{
    return static_cast<int>(std::count_if(ogretmenler.begin(), ogretmenler.end(),
                                          [](const GorevFormuOgretmeni& o) { return o.isaretli; }));
}

void AylikRehberlikListesi::ogretmeniAl()
{
    // A row outside the list leaves the names and the field empty, and Secilen_Ogretmen a single
    // blank.
    m_ad.clear();
    m_soyad.clear();
    LBL_ALANI.clear();
    if (guncelOgretmen >= 1 && guncelOgretmen <= static_cast<int>(ogretmenler.size())) {
        const GorevFormuOgretmeni& o = ogretmenler[static_cast<size_t>(guncelOgretmen - 1)];
        m_ad = o.adi.trimmed();
        m_soyad = o.soyadi.trimmed();
        if (sayim == IsletmeSayimi::OgretmenAdlari) {
            m_ad = TemizleMetin(m_ad);
            m_soyad = TemizleMetin(m_soyad);
        }
        LBL_ALANI = o.alan.trimmed();
    }
    Secilen_Ogretmen = m_ad + u' ' + m_soyad;
}

void AylikRehberlikListesi::ayiAl()
{
    Tarih1 = QDate(oturum().gIslemYili, oturum().gIslemAyi, 1);
    // The first of the next month less one day gives the right length: 1 February 2024 leads to 1
    // March, then 29 February.
    Tarih2 = Tarih1.isValid() ? Tarih1.addMonths(1).addDays(-1) : QDate();
}

QString AylikRehberlikListesi::barkod(const QString& isletme) const
{
    return EvrakBarkodAl(QString::fromUtf16(evrakturu::kAylikRehberlik), m_ad, m_soyad, isletme, Tarih1);
}

void AylikRehberlikListesi::OgretmenSec(int satir)
{
    guncelOgretmen = satir;
    isletmeyi_yukle();
}

void AylikRehberlikListesi::isletmeyi_yukle()
{
    ayiAl();
    isletmeler.clear();
    ogretmeniAl();
    const auto adlar = m_db.rows(QStringLiteral("SELECT DISTINCT KG_Isletme_Adi FROM Koord_GorevGiris_Cizelgesi "
                                                "WHERE trim(KG_Adi) = ? AND trim(KG_Soyadi) = ? "
                                                "ORDER BY KG_Isletme_Adi"),
                                 {m_ad, m_soyad});
    const bool adlarla = sayim == IsletmeSayimi::OgretmenAdlari;
    // The teacher's students per trimmed workplace, counted in one pass; a workplace typed in
    // another letter case is the same workplace, as the names' key compares them.
    QHash<QString, int> sayilar;
    if (!adlar.empty()) {
        // Joins first name, blank and surname just as Secilen_Ogretmen is joined. Without coalesce
        // a null part would make the whole text null and match no teacher.
        const QString ogretmen =
            adlarla ? QStringLiteral("trim(coalesce(Ogr_Ogretmen_Adi, '')) || ' ' || "
                                     "trim(coalesce(Ogr_Ogretmen_Soyadi, '')) = ? COLLATE TR")
                    : QStringLiteral("trim(Ogr_Koordinator_Ogretmen) = ?");
        for (const QVariantList& r : m_db.rows(
                 QStringLiteral("SELECT ") + IsletmeAdiKirpik(u"Ogr_calistigi_isyerinin_adi") +
                     QStringLiteral(", count(*) FROM OgrenciBilgisi WHERE ") + ogretmen +
                     QStringLiteral(" GROUP BY 1"),
                 {Secilen_Ogretmen}))
            if (!r.at(0).isNull())
                sayilar.insert(TurkceBuyukHarf(r.at(0).toString()), r.at(1).toInt());
    }
    for (const QVariantList& r : adlar) {
        const QString isletme = NullTrim(r.at(0));
        if (isletme.isEmpty())
            continue;
        // A workplace without a counted student gives 0 and is left out below, before barkod is
        // asked for it. The lookup uses the name as stored, because the counts are keyed that way;
        // the cleaned name is for the row and its barcode.
        const int n = sayilar.value(TurkceBuyukHarf(isletme));
        const QString ad = adlarla ? TemizleMetin(isletme) : isletme;
        if (n > 0)
            isletmeler.push_back({true, ad, barkod(ad), QString::number(n)});
    }
    guncelIsletme = 1;
    v1.clear();
    if (!isletmeler.empty())
        tarihyukle(isletmeler.front().ad);
}

void AylikRehberlikListesi::tarihyukle(const QString& isletme)
{
    lblIsletmeAdi = isletme;
    // Month and teacher are derived again, so a caller may change guncelOgretmen or the working
    // month and call this directly.
    ayiAl();
    ogretmeniAl();
    v1.clear();
    // A blank row (the filler of two per page) has no visits; the readers take an empty name
    // as "every workplace".
    if (isletme.trimmed().isEmpty() || !AlanSuzgectenGecer(LBL_ALANI, AlanSecimi()))
        return;
    for (const GorevGunu& g : OgretmenGorevGunleri(m_db, m_ad, m_soyad, isletme.trimmed(), Tarih1, Tarih2))
        v1 << g.tarih.toString(QStringLiteral("dd.MM.yyyy"));
}

void AylikRehberlikListesi::IsaretliTasi()
{
    tekSayfa.clear();
    for (const AylikRehberlikIsletmesi& i : isletmeler)
        if (i.isaretli)
            tekSayfa.push_back(i);
    if (secenekler.listeTipi == AylikRehberlikListeTipi::Sayfada2)
        tekSayfa.push_back({false, QString(), QString(), QString()});
}

void AylikRehberlikListesi::AySec(int konum)
{
    // Comes first because ayiAl reads the month from the session, and the barcodes below need the
    // new Tarih1 and the current names.
    GorevFormuAySec(konum);
    ayiAl();
    ogretmeniAl();
    // The listed workplaces keep their rows and ticks; their forms are now those of the new month.
    for (AylikRehberlikIsletmesi& i : isletmeler)
        i.barkod = barkod(i.ad);
    if (guncelIsletme >= 1 && guncelIsletme <= static_cast<int>(isletmeler.size()))
        tarihyukle(isletmeler[static_cast<size_t>(guncelIsletme - 1)].ad);
}

}  // namespace nuvri
