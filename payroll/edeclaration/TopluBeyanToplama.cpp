/*
 * Gathers the rows of the combined e-declaration for one month, payroll staff first and then
 * students, and adds up the staff amounts. BeyannameVerileriniTopla sets the period and the
 * previous month, then bordroTarafi walks the marked units and ogrenciTarafi the marked document
 * types and schools. Both put the current unit or school, document type and law code into the
 * shared Baglam before calling PersonelOkuyucu or OgrencileriEkle, which read them from there and
 * append 27-cell rows to the result. A database that cannot be opened or read leaves a message in
 * eksikler and the walk goes on. Total 0 is made at the end from totals 1 and 2, to which student
 * rows add nothing.
 */
#include "payroll/edeclaration/TopluBeyanToplama.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "insurance/SgkKodlari.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QDateTime>

#include <algorithm>
#include <map>

namespace nuvri {

namespace {

using namespace toplubeyan;

// The declaration month and the unit or school being read.
struct Baglam {
    // Keeps references, so the selection and the result must outlive it; BeyannameVerileriniTopla
    // holds both for the whole gathering.
    Baglam(const TopluBeyanSecimi& s, TopluBeyanSonucu& r) : secim(s), sonuc(r) {}

    const TopluBeyanSecimi& secim;
    TopluBeyanSonucu& sonuc;
    int yil = 0;
    int ay = 0;
    // This field and those below change as the walk moves on; a reader called before they are set
    // would label its rows with the previous unit, school or type.
    QString kurumNo;
    QString sgkNo;
    bool onbesOnDort = false;
    bool ekDersAyri = false;
    // The bare code, not the drop-down entry: for staff the first two characters of the entry, for
    // students the trimmed code of the document type.
    QString belgeTuru;
    QString kanun;
    // Set on the payroll side alone; it picks the people by Per_Ucretli and also decides which
    // total they are added to.
    int personelKodu = 0;
    QString personelAdi;
    QList<int> farkAylari; // the unit's selected difference months
};

// The first row of a 15th-to-14th unit or school moves the date pickers, once per gathering.
void BeyannameDonemi1514(Baglam& b)
{
    // Runs just before a row is built, so a 15th-to-14th unit without rows leaves the dates alone.
    // For 2025/03 the period becomes 15.02.2025 to 14.03.2025, for 2025/01 it starts on
    // 15.12.2024.
    if (!b.onbesOnDort || b.sonuc.donem1514)
        return;
    b.sonuc.donem1514 = true;
    b.sonuc.baslama = QDate(b.sonuc.oncekiYil, b.sonuc.oncekiAy, 15);
    b.sonuc.bitis = QDate(b.yil, b.ay, 14);
}

// Fills the last two cells with the declaration month, or with the month before it when
// oncekiAyAdi is set: 2025/01 then gives 12 and 2024. Column numbers start at 1 and the list at 0,
// hence the "- 1" on each cell.
void hizmetAyiYaz(const Baglam& b, TopluBeyanSatiri& satir)
{
    const bool onceki = b.secim.oncekiAyAdi;
    satir[kolon::HizmetAy - 1] = QString::number(onceki ? b.sonuc.oncekiAy : b.ay);
    satir[kolon::HizmetYil - 1] = QString::number(onceki ? b.sonuc.oncekiYil : b.yil);
}

// Turns the stored letter into the grid's drop-down text, by position in IstirahatSecenekleri: "E"
// is entry 1, "H" entry 2. Reordering that list would swap the answers; any other text leaves the
// cell empty.
QString istirahatGirisi(const QString& kod)
{
    const QString k = kod.trimmed();
    if (k == u"E")
        return IstirahatSecenekleri().at(1);
    if (k == u"H")
        return IstirahatSecenekleri().at(2);
    return QString();
}

// A date field of the payroll program: a date value or its ISO text; invalid when none.
QDate tarihOku(const QVariant& deger)
{
    if (deger.isNull())
        return {};
    if (deger.typeId() == QMetaType::QDate)
        return deger.toDate();
    if (deger.typeId() == QMetaType::QDateTime)
        return deger.toDateTime().date();
    const QString metin = deger.toString().trimmed();
    // Ten characters are enough for the date, so a time after it is dropped: "2025-03-14 00:00:00"
    // is read as 14.03.2025. The dotted form is tried when the ISO form does not fit.
    QDate t = QDate::fromString(metin.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!t.isValid())
        t = QDate::fromString(metin.left(10), QStringLiteral("dd.MM.yyyy"));
    return t;
}

// The year is dropped, so callers compare with the period on the full date first and format
// afterwards.
QString gunAy(const QDate& t)
{
    return t.toString(QStringLiteral("dd.MM"));
}

// "yyyymmdd" → "dd.mm"; empty for empty text.
QString metinGunAy(const QString& tarih)
{
    const QString t = tarih.trimmed();
    if (t.isEmpty())
        return QString();
    // Taken by position, so the text must have no separators: "20250314" gives "14" from position
    // 6 and "03" from position 4, joined as "14.03".
    return t.mid(6, 2) + u'.' + t.mid(4, 2);
}

// --- staff -------------------------------------------------------------------------------------

struct PersonelTutarlari {
    // The gross and stamp tax amounts go to the totals alone, sgkMatrahi to the row alone, and the
    // other three amounts to both.
    double brut = 0;
    double damgaMatrahi = 0;
    double damgaVergisi = 0;
    double agi = 0;
    double gelirVergisi = 0;
    double vergiMatrahi = 0;
    double sgkMatrahi = 0;
    // Days are not summed over the payment kinds as the amounts are; OdemeTuruTutariniEkle has the
    // rule.
    int gun = 0;
    int eksikGun = 0;
    QString eksikGunNedeni;
    QString istenCikisNedeni;
    QString istirahat;
};

// One payment kind's table and fields; empty field names read as 0 / empty.
struct OdemeTuruTanimi {
    QString tablo;
    // The column with the person's serial number, which is not named alike in all the tables.
    QString seriAlani;
    // False for a table that is read without a month; the statement then has one placeholder
    // instead of two.
    bool ayli = true;
    // The definitions below fill these fields by position, so moving or inserting one here shifts
    // the columns of each definition without a compile error where the types agree.
    QString brut, damgaMatrahi, damgaVergisi, agi, gelirVergisi, vergiMatrahi, sgkMatrahi;
    QString gun, eksikGun, eksikNeden, istirahat, cikisNeden;
};

// Takes the kind's code, not a table name. "K" reads Personel_Kistel; "M" and "F" both read
// Personel_Aylik_Hesap and differ in the month asked for.
const OdemeTuruTanimi& aylikTanim(const QString& tablo)
{
    static const OdemeTuruTanimi maas{QStringLiteral("Personel_Aylik_Hesap"),
                                      QStringLiteral("Per_Sira_No"),
                                      true,
                                      QStringLiteral("Per_Sozlesme_Tutari"),
                                      QStringLiteral("Per_DamgaVergisiMatrahi"),
                                      QStringLiteral("Per_DamgaVergisi"),
                                      QStringLiteral("Per_VergiIadesi"),
                                      QStringLiteral("Per_GelirVergisi"),
                                      QStringLiteral("Per_AylikGVmatrahi"),
                                      QStringLiteral("Per_Emekli_Matrah"),
                                      QStringLiteral("Per_SskGun"),
                                      QStringLiteral("Per_EksikGun"),
                                      QStringLiteral("Per_EksikGunNedeni"),
                                      QStringLiteral("Per_IstirahatSuresindeCalismadi"),
                                      QStringLiteral("Per_IstenCikisNedeni")};
    // Same columns as the monthly table, so the definition is copied and the table name replaced;
    // maas has to be initialised first.
    static const OdemeTuruTanimi kistel = [] {
        OdemeTuruTanimi t = maas;
        t.tablo = QStringLiteral("Personel_Kistel");
        return t;
    }();
    return tablo == u"K" ? kistel : maas;
}

// The definitions are function-local statics, so their addresses stay the same for the whole run;
// the statement cache in PersonelOkuyucu uses those addresses as keys.
const OdemeTuruTanimi& odemeTanimi(const QString& tur)
{
    static const OdemeTuruTanimi ekDers{QStringLiteral("Ekders_Hesaplari"),
                                        QStringLiteral("Per_Sira_No"),
                                        true,
                                        QStringLiteral("UcretToplami"),
                                        QStringLiteral("DamgaVergisiMatrahi"),
                                        QStringLiteral("DamgaVergisi"),
                                        QStringLiteral("AsgariGecimIndirimi"),
                                        QStringLiteral("GelirVergisi"),
                                        QStringLiteral("GelirVergisiMatrahi"),
                                        QStringLiteral("SGK_Matrahi"),
                                        QStringLiteral("SGK_Gunu"),
                                        QStringLiteral("SGK_EksikGun"),
                                        QStringLiteral("SGK_EksikGunNedeni"),
                                        QStringLiteral("SGK_IstirahatSuresindeCalismadi"),
                                        QStringLiteral("SGK_IstenCikisNedeni")};
    // One column, toplamUcret, serves as gross amount, stamp tax base and SGK base. There are no
    // day columns, so this kind adds money but no days.
    static const OdemeTuruTanimi fazlaMesai{QStringLiteral("Personel_FazlaMesai"),
                                            QStringLiteral("Per_No"),
                                            true,
                                            QStringLiteral("toplamUcret"),
                                            QStringLiteral("toplamUcret"),
                                            QStringLiteral("damgaVergisi"),
                                            QString(),
                                            QStringLiteral("gelirVergisi"),
                                            QStringLiteral("vergiMatrahi"),
                                            QStringLiteral("toplamUcret"),
                                            {},
                                            {},
                                            {},
                                            {},
                                            {}};
    // Not kept by month and without income tax or days; Per_Tutar serves as gross amount, stamp
    // tax base and SGK base.
    static const OdemeTuruTanimi egitim{QStringLiteral("Personel_Egitim_Odenegi"),
                                        QStringLiteral("Per_Sira_No"),
                                        false,
                                        QStringLiteral("Per_Tutar"),
                                        QStringLiteral("Per_Tutar"),
                                        QStringLiteral("Per_DamgaVergisiTutari"),
                                        {},
                                        {},
                                        {},
                                        QStringLiteral("Per_Tutar"),
                                        {},
                                        {},
                                        {},
                                        {},
                                        {}};
    if (tur == u"E")
        return ekDers;
    if (tur == u"FM")
        return fazlaMesai;
    if (tur == u"EO")
        return egitim;
    return aylikTanim(tur);
}

// The SELECT of one kind: the fields in a fixed order, NULL for a field the kind lacks.
QString odemeSorgusu(const OdemeTuruTanimi& t)
{
    // A literal NULL keeps the place of an absent column, so that an index means the same for each
    // kind: 7 is the days worked, 8 the missing days, 9 to 11 the three texts.
    const auto alan = [](const QString& ad) { return ad.isEmpty() ? QStringLiteral("NULL") : ad; };
    QString sql = QStringLiteral("SELECT ");
    const QStringList alanlar{alan(t.brut),       alan(t.damgaMatrahi), alan(t.damgaVergisi),
                              alan(t.agi),        alan(t.gelirVergisi), alan(t.vergiMatrahi),
                              alan(t.sgkMatrahi), alan(t.gun),          alan(t.eksikGun),
                              alan(t.eksikNeden), alan(t.istirahat),    alan(t.cikisNeden)};
    sql += alanlar.join(QStringLiteral(", "));
    sql += QStringLiteral(" FROM ") + t.tablo + QStringLiteral(" WHERE ") + t.seriAlani +
           QStringLiteral(" = ?");
    // The caller binds the month under the same condition; the two must change together or the
    // parameters no longer match the placeholders.
    if (t.ayli)
        sql += QStringLiteral(" AND Per_Ay = ?");
    // When a person has several rows for the same month in a table, the first stored one counts
    // and the rest are not added.
    sql += QStringLiteral(" ORDER BY _rowid_ LIMIT 1");
    return sql;
}

// Reads the staff of one open unit database. It keeps a reference to the Baglam and looks at it on
// each call, so bordroTarafi can change the personnel type between calls while the caches stay in
// use. A new unit needs a new reader, because the remembered tables belong to one database.
class PersonelOkuyucu {
public:
    PersonelOkuyucu(db::Database& birim, Baglam& b) : m_vt(birim), m_b(b) {}

    void PersoneliEkle();

private:
    bool PersonelTutarlariniTopla(qint64 seriNo, PersonelTutarlari& t);
    void OdemeTuruTutariniEkle(qint64 seriNo, const QString& tur, int ay, PersonelTutarlari& t);
    bool tabloVar(const QString& tablo);
    // The kind's statement, made once per kind: a payroll unit reads thousands of amounts.
    const QString& sorgu(const OdemeTuruTanimi& tanim);

    db::Database& m_vt;
    Baglam& m_b;
    // Whether a table exists, asked of the database once per table rather than once per person.
    QHash<QString, bool> m_tablolar;
    QHash<const OdemeTuruTanimi*, QString> m_sorgular;
};

// The reference points into the cache, so it is meant for immediate use and not to be kept across
// a later insertion.
const QString& PersonelOkuyucu::sorgu(const OdemeTuruTanimi& tanim)
{
    auto it = m_sorgular.constFind(&tanim);
    if (it == m_sorgular.constEnd())
        it = m_sorgular.insert(&tanim, odemeSorgusu(tanim));
    return *it;
}

// The remembered answer holds for the reader's whole life, since the unit is read inside one read
// transaction.
bool PersonelOkuyucu::tabloVar(const QString& tablo)
{
    auto it = m_tablolar.constFind(tablo);
    if (it == m_tablolar.constEnd())
        it = m_tablolar.insert(tablo, m_vt.tableExists(tablo));
    return *it;
}

// Adds one payment kind of one person to t. Amounts add up without condition, while days and texts
// depend on what earlier kinds have already given, so the result depends on the order of the
// calls.
void PersonelOkuyucu::OdemeTuruTutariniEkle(qint64 seriNo, const QString& tur, int ay,
                                            PersonelTutarlari& t)
{
    const OdemeTuruTanimi& tanim = odemeTanimi(tur);
    // A payroll without the kind's table has nothing of that kind.
    if (!tabloVar(tanim.tablo))
        return;
    // Normally one month is read. With separate extra lessons a second row is read too, stored
    // under month 99 for a January declaration and under 98 for the other months.
    QList<int> aylar{ay};
    if (tur == u"E" && m_b.ekDersAyri)
        aylar << (m_b.ay == 1 ? 99 : 98);
    for (int i = 0; i < aylar.size(); ++i) {
        const bool ikinci = i == 1;
        QVariantList parametreler{seriNo};
        if (tanim.ayli)
            parametreler << aylar.at(i);
        const std::vector<QVariantList> satirlar = m_vt.rows(sorgu(tanim), parametreler);
        // No row for the first month does not end the search; the second may still have one.
        if (satirlar.empty())
            continue;
        const QVariantList& s = satirlar.front();
        // These indexes follow the column order of odemeSorgusu.
        t.brut += NullToZero(s.at(0));
        t.damgaMatrahi += NullToZero(s.at(1));
        t.damgaVergisi += NullToZero(s.at(2));
        t.agi += NullToZero(s.at(3));
        t.gelirVergisi += NullToZero(s.at(4));
        t.vergiMatrahi += NullToZero(s.at(5));
        t.sgkMatrahi += NullToZero(s.at(6));
        const int gun = static_cast<int>(NullToZero(s.at(7)));
        const int eksik = static_cast<int>(NullToZero(s.at(8)));
        // The first kind with days decides them. With 30 days from the salary, an extra-lesson row
        // of 12 days adds its money above but leaves 30 days, and its missing days and texts are
        // skipped as well.
        if (t.gun > 0 && !ikinci)
            continue;
        if (ikinci) {
            // The separate extra-lesson row does add its days, up to a full month of 30: 20 and 15
            // give 30, not 35. Its missing days are added without a limit.
            t.gun = std::min(30, t.gun + gun);
            t.eksikGun += eksik;
        } else {
            // Reached while no kind has given days yet; missing days already taken from an earlier
            // kind are kept.
            t.gun = gun;
            if (t.eksikGun == 0)
                t.eksikGun = eksik;
        }
        // For each of the three texts the first one that is not empty stays.
        if (t.eksikGunNedeni.isEmpty())
            t.eksikGunNedeni = NullTrim(s.at(9));
        if (t.istenCikisNedeni.isEmpty())
            t.istenCikisNedeni = NullTrim(s.at(11));
        if (t.istirahat.isEmpty())
            t.istirahat = NullTrim(s.at(10));
    }
}

// Collects the selected payment kinds of one person and tells whether a row is due. The order is
// part of the result: the salary comes first so that its days win over those of the later kinds.
bool PersonelOkuyucu::PersonelTutarlariniTopla(qint64 seriNo, PersonelTutarlari& t)
{
    // The caller reuses one object for all its people; without the reset, amounts and days of the
    // previous person would carry over.
    t = PersonelTutarlari{};
    const OdemeTurleri& o = m_b.secim.odemeler;
    if (o.maas)
        OdemeTuruTutariniEkle(seriNo, QStringLiteral("M"), m_b.ay, t);
    if (o.ekDers)
        OdemeTuruTutariniEkle(seriNo, QStringLiteral("E"), m_b.ay, t);
    if (o.kistel)
        OdemeTuruTutariniEkle(seriNo, QStringLiteral("K"), m_b.ay, t);
    // Difference payments sit in the monthly table under the month plus 12: the difference of
    // month 3 is read as Per_Ay 15.
    if (o.fark)
        for (int farkAyi : m_b.farkAylari)
            OdemeTuruTutariniEkle(seriNo, QStringLiteral("F"), farkAyi + 12, t);
    if (o.fazlaMesai)
        OdemeTuruTutariniEkle(seriNo, QStringLiteral("FM"), m_b.ay, t);
    // The month is passed as 0 because this kind's statement has no month condition.
    if (o.egitimOdenegi)
        OdemeTuruTutariniEkle(seriNo, QStringLiteral("EO"), 0, t);
    // A reason and a rest-period answer belong to missing days, so they are dropped when there are
    // none.
    if (t.eksikGun == 0) {
        t.eksikGunNedeni.clear();
        t.istirahat.clear();
    }
    // Days decide, not money: someone with overtime pay alone has 0 days and 0 missing days, and
    // so gets neither a row nor a share in the totals.
    return t.gun + t.eksikGun > 0;
}

// Appends a row for each person of the current personnel type who has days in the month, and adds
// that person to the totals. The Baglam must already hold the unit, type, law code and document
// type.
void PersonelOkuyucu::PersoneliEkle()
{
    const TopluBeyanSonucu& r = m_b.sonuc;
    QDate bas(m_b.yil, m_b.ay, 1);
    QDate son(m_b.yil, m_b.ay, AyGunSayisi(m_b.yil, static_cast<qint16>(m_b.ay)));
    // Entry and exit dates are tested against the unit's own period, which is this one when it
    // runs from the 15th to the 14th; the staff list is still asked for the declaration month.
    if (m_b.onbesOnDort) {
        bas = QDate(r.oncekiYil, r.oncekiAy, 15);
        son = QDate(m_b.yil, m_b.ay, 14);
    }
    // Both end days count as inside; an invalid date is outside.
    const auto icinde = [&](const QDate& t) { return t.isValid() && t >= bas && t <= son; };

    const std::vector<QVariantList> personel = m_vt.rows(
        QStringLiteral(
            "SELECT Per_Sira_No, Per_Kadro_Durumu, Per_Kurulusa_Ilk_Giris_Tarihi, "
            "Per_Islem_Tarihi, "
            "Per_TckimlikNo, Per_Ad, Per_Soyad, Per_Sakatlik_Derece, Per_SSK_Sicil_No, "
            "Per_ISKUR_MeslekKodu FROM Personel_Genel WHERE Per_Ay = ? AND Per_Ucretli = ? "
            "ORDER BY Per_Sira_No"),
        {m_b.ay, m_b.personelKodu});
    PersonelTutarlari t;
    for (const QVariantList& p : personel) {
        const qint64 seriNo = static_cast<qint64>(NullToZero(p.at(0)));
        if (!PersonelTutarlariniTopla(seriNo, t))
            continue;
        // Status codes are compared by their first two characters, so text after the code does not
        // matter.
        const QString durum = NullTrim(p.at(1)).left(2);
        const QDate ilkGiris = tarihOku(p.at(2));
        const QDate islem = tarihOku(p.at(3));
        QString giris;
        // The first entry date has priority. The transaction date counts as an entry only for
        // status "01", and a date outside the period leaves the cell empty.
        if (icinde(ilkGiris))
            giris = gunAy(ilkGiris);
        else if (durum == u"01" && icinde(islem))
            giris = gunAy(islem);
        QString cikis;
        const int durumNo = BastakiSayi(durum);
        // Statuses 2 to 5 make the transaction date an exit. For March 2025, an exit on 28.02
        // drops the person altogether, one on 14.03 writes "14.03", and one on 02.04 keeps the row
        // with an empty exit cell.
        if (durumNo >= 2 && durumNo <= 5 && islem.isValid()) {
            if (islem < bas)
                continue;
            if (islem <= son)
                cikis = gunAy(islem);
        }
        // Comes after the skips above, so that a person who gets no row cannot move the
        // declaration period.
        BeyannameDonemi1514(m_b);
        // Starts as 27 empty cells; PrimIkramiye is not filled here and stays empty.
        TopluBeyanSatiri satir(kolon::Sayi);
        satir[kolon::Isaret - 1] = QStringLiteral("1");
        satir[kolon::KurumKodu - 1] = m_b.kurumNo;
        satir[kolon::BelgeTuru - 1] = m_b.belgeTuru;
        satir[kolon::No - 1] = QString::number(seriNo);
        satir[kolon::TcKimlikNo - 1] = NullTrim(p.at(4));
        satir[kolon::Adi - 1] = NullTrim(p.at(5));
        satir[kolon::Soyadi - 1] = NullTrim(p.at(6));
        satir[kolon::IseGiris - 1] = giris;
        satir[kolon::IstenCikis - 1] = cikis;
        // The stored code becomes the full list entry, "4" finding "04-…"; a blank or unknown code
        // gives the empty entry.
        satir[kolon::IstenCikisNedeni - 1] = KodluSecenek(CikisNedenleri(), t.istenCikisNedeni);
        satir[kolon::PrimeEsasKazanc - 1] = IzgaraTutari(t.sgkMatrahi);
        satir[kolon::SgkGun - 1] = QString::number(t.gun);
        satir[kolon::EksikGun - 1] = QString::number(t.eksikGun);
        satir[kolon::EksikGunNedeni - 1] = KodluSecenek(EksikGunNedenleri(), t.eksikGunNedeni);
        satir[kolon::IstirahatCalismadi - 1] = istirahatGirisi(t.istirahat);
        satir[kolon::VergiMatrahi - 1] = IzgaraTutari(t.vergiMatrahi);
        satir[kolon::GelirVergisi - 1] = IzgaraTutari(t.gelirVergisi);
        satir[kolon::Agi - 1] = IzgaraTutari(t.agi);
        satir[kolon::EngellilikOrani - 1] = NullTrim(p.at(7)).left(1);
        satir[kolon::CalisanTuru - 1] = m_b.personelAdi;
        satir[kolon::CalisanSgkNo - 1] = NullTrim(p.at(8));
        satir[kolon::MeslekKodu - 1] = NullTrim(p.at(9));
        satir[kolon::KurumSgkNo - 1] = m_b.sgkNo;
        satir[kolon::KanunNo - 1] = m_b.kanun;
        hizmetAyiYaz(m_b, satir);
        m_b.sonuc.satirlar.append(satir);

        // Amounts are summed as the grid shows them: rounded to cents.
        BeyanToplami& toplam = m_b.sonuc.toplamlar[m_b.personelKodu == 11 ? 1 : 2];
        // Personnel code 11 is counted in total 1 and the other codes in total 2.
        toplam.Sayi += 1;
        // Rounding comes before adding, so the total agrees with the single rounded amounts:
        // 100.004 twice gives 200.00, where rounding the sum would give 200.01.
        toplam.BrutUcret = ParaDegeri(toplam.BrutUcret + IkiHaneYuvarla(t.brut));
        toplam.AsgariGecimIndirimi = ParaDegeri(toplam.AsgariGecimIndirimi + IkiHaneYuvarla(t.agi));
        toplam.DamgaVergisi = ParaDegeri(toplam.DamgaVergisi + IkiHaneYuvarla(t.damgaVergisi));
        toplam.DamgaMatrahi = ParaDegeri(toplam.DamgaMatrahi + IkiHaneYuvarla(t.damgaMatrahi));
        toplam.GelirVergisi = ParaDegeri(toplam.GelirVergisi + IkiHaneYuvarla(t.gelirVergisi));
        toplam.VergiMatrahi = ParaDegeri(toplam.VergiMatrahi + IkiHaneYuvarla(t.vergiMatrahi));
    }
}

// --- students ----------------------------------------------------------------------------------

QString soruIsaretleri(qsizetype n)
{
    // Placeholders for an IN list: 3 gives "?,?,?". The caller returns before this when there are
    // no classes.
    QStringList s;
    for (qsizetype i = 0; i < n; ++i)
        s << QStringLiteral("?");
    return s.join(u',');
}

// Appends the students of one school for one document type. It leaves without a row when the
// school has no settings row, is of the other kind, or has no class in the insurance branch.
void OgrencileriEkle(db::Database& okul, Baglam& b)
{
    // One read of the school's file for its settings, classes, students and their insurance
    // rows: locked and checked once rather than once a statement, and one state throughout.
    const db::ReadTransaction okuma(okul);
    const std::vector<QVariantList> sabit = okul.rows(QStringLiteral(
        "SELECT SB_Sgk_Tescil_Turu, SB_MeslekKodu FROM SABIT_BILGILER ORDER BY _rowid_ LIMIT 1"));
    if (sabit.empty())
        return;
    // Registration type 1 marks a school of summer practice.
    const bool yazStajiOkulu = static_cast<int>(NullToZero(sabit.front().at(0))) == 1;
    QString meslek = NullTrim(sabit.front().at(1));
    // Used for all the school's students when its settings name no occupation code.
    if (meslek.isEmpty())
        meslek = QStringLiteral("9901.02");
    // A summer document type goes with a summer school and the other types with the other schools;
    // otherwise the same students would be declared under both.
    if (YazStajiBelgesiMi(b.belgeTuru) != yazStajiOkulu)
        return;
    const QStringList siniflar = SigortaKoluSiniflari(okul, b.belgeTuru);
    if (siniflar.isEmpty())
        return;
    // Must be the first parameter, since the check_ktr placeholder stands before those of the
    // class list.
    QVariantList parametreler{BakmaklaYukumluBelgesiMi(b.belgeTuru) ? QStringLiteral("1")
                                                                    : QStringLiteral("0")};
    for (const QString& s : siniflar)
        parametreler << s;
    // The NULL test is needed because in SQL a NULL compared with 'E' is not true, and students
    // with an empty field would drop out.
    const std::vector<QVariantList> ogrenciler = okul.rows(
        QStringLiteral(
            "SELECT Ogr_Mernis, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, ogr_ssk_no FROM OgrenciBilgisi "
            "WHERE (Ogr_SigortaYatmayacak IS NULL OR Ogr_SigortaYatmayacak <> 'E') AND check_ktr = "
            "? "
            "AND trim(Ogr_Sinif) COLLATE TR IN (") +
            soruIsaretleri(siniflar.size()) + QStringLiteral(") ORDER BY Ogr_Adi, Ogr_Soyadi"),
        parametreler);
    const QString sgkSorgusu = QStringLiteral(
        "SELECT TC_KIMLIK_NO, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, ISTEN_CIKIS_NEDENI, "
        "AYLIK_UCRET, SGK_GUNU, "
        "EKSIK_GUN_SAYISI, EKSIK_GUN_NEDENI, ISTIRAHAT_SURESINDE_CALISMADI FROM Ogrenci_SGK "
        "WHERE TC_KIMLIK_NO = ? AND YIL = ? AND AY = ? ORDER BY ISE_GIRIS_TARIHI, ISLETME_ADI");
    for (const QVariantList& o : ogrenciler) {
        const std::vector<QVariantList> sgk =
            okul.rows(sgkSorgusu, {NullTrim(o.at(0)), b.yil, b.ay});
        // One declaration row per insurance record: a student with two records in the month gets
        // two rows, one with none gets no row.
        for (const QVariantList& s : sgk) {
            BeyannameDonemi1514(b);
            TopluBeyanSatiri satir(kolon::Sayi);
            satir[kolon::Isaret - 1] = QStringLiteral("1");
            satir[kolon::KurumKodu - 1] = b.kurumNo;
            satir[kolon::BelgeTuru - 1] = b.belgeTuru;
            satir[kolon::No - 1] = NullTrim(o.at(1));
            // The identity number comes from the insurance record, the names and the student
            // number from the student's own row.
            satir[kolon::TcKimlikNo - 1] = NullTrim(s.at(0));
            satir[kolon::Adi - 1] = NullTrim(o.at(2));
            satir[kolon::Soyadi - 1] = NullTrim(o.at(3));
            // Written as stored, without the test against the period that staff dates go through.
            satir[kolon::IseGiris - 1] = metinGunAy(NullTrim(s.at(1)));
            satir[kolon::IstenCikis - 1] = metinGunAy(NullTrim(s.at(2)));
            satir[kolon::IstenCikisNedeni - 1] = KodluSecenek(CikisNedenleri(), NullTrim(s.at(3)));
            satir[kolon::PrimeEsasKazanc - 1] = IzgaraTutari(NullToZero(s.at(4)));
            satir[kolon::SgkGun - 1] = QString::number(static_cast<int>(NullToZero(s.at(5))));
            satir[kolon::EksikGun - 1] = QString::number(static_cast<int>(NullToZero(s.at(6))));
            satir[kolon::EksikGunNedeni - 1] = KodluSecenek(EksikGunNedenleri(), NullTrim(s.at(7)));
            satir[kolon::IstirahatCalismadi - 1] = istirahatGirisi(NullTrim(s.at(8)));
            // Students carry no tax amounts. These cells hold a plain "0" where staff rows show
            // "0,00"; HucreTutari reads both as 0.
            satir[kolon::VergiMatrahi - 1] = QStringLiteral("0");
            satir[kolon::GelirVergisi - 1] = QStringLiteral("0");
            satir[kolon::Agi - 1] = QStringLiteral("0");
            satir[kolon::CalisanTuru - 1] = QStringLiteral("Öğrenci");
            satir[kolon::CalisanSgkNo - 1] = NullTrim(o.at(4));
            satir[kolon::MeslekKodu - 1] = meslek;
            satir[kolon::KurumSgkNo - 1] = b.sgkNo;
            satir[kolon::KanunNo - 1] = b.kanun;
            hizmetAyiYaz(b, satir);
            b.sonuc.satirlar.append(satir);
        }
    }
}

// The name used in messages: number and name, or the number alone when there is no name.
QString kurumAdi(const TopluKurumSatiri& k)
{
    return k.ad.isEmpty() ? k.no : k.no + QStringLiteral(" - ") + k.ad;
}

// The same school comes up once per document type, so a repeated text is dropped to give the user
// one message instead of several.
void eksikEkle(TopluBeyanSonucu& sonuc, const QString& metin)
{
    if (!sonuc.eksikler.contains(metin))
        sonuc.eksikler << metin;
}

// Reads the marked payroll units one after another, each with its own database, settings,
// difference months and reader. The units are those of the result, not of the selection, because
// their settings are written back into them here.
void bordroTarafi(Baglam& b)
{
    const TopluBeyanSecimi& s = b.secim;
    TopluBeyanSonucu& sonuc = b.sonuc;
    for (TopluKurumSatiri& birim : sonuc.birimler) {
        if (!birim.isaretli)
            continue;
        const std::optional<QString> yol = BirimVeritabaniYolu(s.bordroDizini, birim.no, b.yil);
        // A number that gives no path and a file that does not open end in the same empty value,
        // and so in the same message.
        std::optional<db::Database> vt = yol ? SaltOkunurAc(*yol) : std::nullopt;
        if (!vt) {
            eksikEkle(sonuc, QStringLiteral(
                                 "Bordro birimi %1: %2 yılı veri tabanı (BORDRO.MDB) bulunamadı.")
                                 .arg(kurumAdi(birim))
                                 .arg(b.yil));
            continue;
        }
        try {
            // One read of the unit's file for all its staff and their payments (a few
            // thousand statements), as for a school's.
            const db::ReadTransaction okuma(*vt);
            // Has to come before the fields below are copied, because it reads the unit's SGK
            // number and flags for this month.
            BirimAyAyarlariniOku(*vt, b.ay, birim);
            b.kurumNo = birim.no;
            b.sgkNo = birim.sgkNo;
            b.onbesOnDort = birim.onbesOnDort == u"1";
            b.ekDersAyri = BastakiSayi(birim.ekDersAyri) != 0;
            // Without this the difference months of the previous unit would be asked of this one
            // too.
            b.farkAylari.clear();
            if (s.odemeler.fark) {
                const QList<FarkAyi> farklar = FarkAylariniListele(*vt, b.ay);
                // Leaves a message but does not stop the unit; its other payment kinds are still
                // read.
                if (farklar.isEmpty())
                    eksikEkle(sonuc, QStringLiteral(
                                         "Bordro birimi %1: %2. ay için fark ayı tanımlı değil; "
                                         "fark ödemesi alınmadı.")
                                         .arg(kurumAdi(birim))
                                         .arg(b.ay));
                for (const FarkAyi& f : farklar) {
                    // An excluded month is kept out of the amounts but still enters the result's
                    // list below, so it remains available for choosing.
                    if (!s.haricFarkAylari.contains(f.farkAyi))
                        b.farkAylari << f.farkAyi;
                    // Units often share difference months; each month is listed once, with the
                    // text of the first unit that has it.
                    const bool var =
                        std::any_of(sonuc.farkAylari.cbegin(), sonuc.farkAylari.cend(),
                                    [&](const FarkAyi& x) { return x.farkAyi == f.farkAyi; });
                    if (!var)
                        sonuc.farkAylari << f;
                }
            }
            PersonelOkuyucu okuyucu(*vt, b);
            for (const PersonelTuru& tur : s.personelTurleri) {
                if (!tur.isaretli)
                    continue;
                // These four fields must be set before PersoneliEkle, which takes them from the
                // Baglam.
                b.personelKodu = tur.kod;
                b.personelAdi = tur.ad;
                b.kanun = tur.kanun;
                // The drop-down entry begins with its code, so "02-…" leaves "02"; an empty entry
                // leaves an empty code.
                b.belgeTuru = tur.belgeTuruGirisi.left(2);
                okuyucu.PersoneliEkle();
            }
        } catch (const db::Error& e) {
            // An error ends this unit alone; rows appended before it stay in the result, and the
            // next unit is read.
            eksikEkle(sonuc, QStringLiteral("Bordro birimi %1: veri tabanı okunamadı (%2).")
                                 .arg(kurumAdi(birim), e.message()));
        }
    }
}

// Document types are the outer loop and schools the inner one, so the rows come out grouped by
// document type, and each school is visited once per marked type.
void ogrenciTarafi(Baglam& b)
{
    const TopluBeyanSecimi& s = b.secim;
    // The database goes by the first year of the school year, while insurance records are picked
    // by the declaration year: 2025/03 in "2024-2025" is looked up in the 2024 database with year
    // 2025.
    const int okulYili = s.dersYili.left(4).toInt();
    // Each school's year database opened once for all the document types.
    std::map<QString, std::optional<db::Database>> acik;
    // A failed opening is remembered as well, so a missing file is not tried again for the next
    // type. The returned references stay valid as more schools are added, because a std::map does
    // not move its elements.
    const auto veritabani = [&](const QString& yol) -> std::optional<db::Database>& {
        auto it = acik.find(yol);
        if (it == acik.end())
            it = acik.emplace(yol, SaltOkunurAc(yol)).first;
        return it->second;
    };
    for (const OgrenciBelgeTuru& tur : s.belgeTurleri) {
        if (!tur.isaretli)
            continue;
        b.belgeTuru = tur.kod.trimmed();
        b.kanun = tur.kanun.trimmed();
        for (const TopluKurumSatiri& okul : s.okullar) {
            if (!okul.isaretli)
                continue;
            b.onbesOnDort = okul.onbesOnDort == u"1";
            b.sgkNo = okul.sgkNo;
            b.kurumNo = okul.no;
            const std::optional<QString> yol = OkulVeritabaniYolu(s.nuvriDizini, okul.no, okulYili);
            // Gives vt something empty to refer to when the school number yields no path, so that
            // one test covers both failures.
            std::optional<db::Database> yok;
            std::optional<db::Database>& vt = yol ? veritabani(*yol) : yok;
            if (!vt) {
                eksikEkle(b.sonuc,
                          QStringLiteral("Okul %1: %2 eğitim öğretim yılı veri tabanı bulunamadı.")
                              .arg(kurumAdi(okul), s.dersYili));
                continue;
            }
            try {
                OgrencileriEkle(*vt, b);
            } catch (const db::Error& e) {
                eksikEkle(b.sonuc, QStringLiteral("Okul %1: veri tabanı okunamadı (%2).")
                                       .arg(kurumAdi(okul), e.message()));
            }
        }
    }
}

} // namespace

// The order here becomes the order of the document types in the rows when the list is used
// unchanged.
QList<OgrenciBelgeTuru> VarsayilanOgrenciBelgeTurleri()
{
    const QString kanun = QStringLiteral("00000");
    return {
        {true, QStringLiteral("07"), QStringLiteral("Çırak Bakmakla Yükümlü"), kanun},
        {true, QStringLiteral("42"), QStringLiteral("Çırak Bakmakla Yükümlü Olmayan"), kanun},
        {true, QStringLiteral("49"), QStringLiteral("Staj Bakmakla Yükümlü"), kanun},
        {true, QStringLiteral("50"), QStringLiteral("Staj Bakmakla Yükümlü Olmayan"), kanun},
        {true, QStringLiteral("22"), QStringLiteral("Yaz Stajı Bakmakla Yükümlü"), kanun},
        {true, QStringLiteral("43"), QStringLiteral("Yaz Stajı Bakmakla Yükümlü Olmayan"), kanun},
    };
}

// The number is the value looked for in Per_Ucretli, so it has to match the payroll's own codes.
// Law code and document type start empty.
QList<PersonelTuru> VarsayilanPersonelTurleri()
{
    return {
        {true, 2, QStringLiteral("Ücretli Personel(Normal SSK)"), {}, {}},
        {true, 3, QStringLiteral("Ücretli Personel(Emekli SSK)"), {}, {}},
        {true, 5, QStringLiteral("Sözleşmeli Personel(Normal SSK)"), {}, {}},
        {true, 6, QStringLiteral("Sözleşmeli Personel(Emekli SSK)"), {}, {}},
        {true, 7, QStringLiteral("Sözleşmeli Personel(Geçici-SSK)"), {}, {}},
        {true, 11, QStringLiteral("İşkur Geçici Personel"), {}, {}},
        {true, 9, QStringLiteral("Kısmi Zamanlı Geçici Öğretici"), {}, {}},
        {true, 10, QStringLiteral("657-4/B Sözleşmeli Personel"), {}, {}},
    };
}

// Lists the class codes whose insurance branch suits the document type: branch 7 for apprentices,
// the other branches for the rest. A class with a NULL branch meets neither condition and is in no
// list. The codes are trimmed, as the student query trims the class it compares.
QStringList SigortaKoluSiniflari(db::Database& okul, const QString& belgeTuru)
{
    const QString kosul = CirakBelgesiMi(belgeTuru) ? QStringLiteral("Sinif_Sigorta_Kolu = 7")
                                                    : QStringLiteral("Sinif_Sigorta_Kolu <> 7");
    QStringList siniflar;
    for (const QVariantList& s :
         okul.rows(QStringLiteral("SELECT Sinif_Kodu FROM Siniflar WHERE ") + kosul +
                   QStringLiteral(" ORDER BY Sinif_Kodu")))
        siniflar << NullTrim(s.at(0));
    return siniflar;
}

// The entry point: sets up the result, reads the chosen sources and closes the totals.
TopluBeyanSonucu BeyannameVerileriniTopla(const TopluBeyanSecimi& secim)
{
    TopluBeyanSonucu sonuc;
    sonuc.birimler = secim.birimler;
    // An impossible year or month returns the units as given, with no rows and no dates set.
    if (secim.yil <= 0 || secim.ay < 1 || secim.ay > 12)
        return sonuc;
    // January steps back into December of the year before: 2025/01 gives 2024 and 12. Both sides
    // rely on these values, so they are set before any reading.
    sonuc.oncekiYil = secim.ay == 1 ? secim.yil - 1 : secim.yil;
    sonuc.oncekiAy = secim.ay == 1 ? 12 : secim.ay - 1;
    // The calendar month is the starting period; BeyannameDonemi1514 replaces it once if a
    // 15th-to-14th unit or school gives a row.
    sonuc.baslama = QDate(secim.yil, secim.ay, 1);
    sonuc.bitis = QDate(secim.yil, secim.ay, AyGunSayisi(secim.yil, static_cast<qint16>(secim.ay)));
    Baglam b(secim, sonuc);
    b.yil = secim.yil;
    b.ay = secim.ay;
    if (secim.bordro)
        bordroTarafi(b);
    if (secim.nuvri)
        ogrenciTarafi(b);
    // Taken after both sources are done; total 0 is the sum of the two staff groups, so adding a
    // third group would mean extending each line below.
    BeyanToplami& t0 = sonuc.toplamlar[0];
    const BeyanToplami& t1 = sonuc.toplamlar[1];
    const BeyanToplami& t2 = sonuc.toplamlar[2];
    t0.Sayi = t1.Sayi + t2.Sayi;
    t0.BrutUcret = ParaDegeri(t1.BrutUcret + t2.BrutUcret);
    t0.VergiMatrahi = ParaDegeri(t1.VergiMatrahi + t2.VergiMatrahi);
    t0.GelirVergisi = ParaDegeri(t1.GelirVergisi + t2.GelirVergisi);
    t0.AsgariGecimIndirimi = ParaDegeri(t1.AsgariGecimIndirimi + t2.AsgariGecimIndirimi);
    t0.DamgaMatrahi = ParaDegeri(t1.DamgaMatrahi + t2.DamgaMatrahi);
    t0.DamgaVergisi = ParaDegeri(t1.DamgaVergisi + t2.DamgaVergisi);
    return sonuc;
}

} // namespace nuvri
