// Reading rules of the duty table.
#include "coordination/duty/GorevTablosu.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "platform/db/TurkishCollation.h"

namespace nuvri {

namespace {

// The columns of a duty row in the order GorevSatiriOku expects them.
const QString kGorevAlanlari = QStringLiteral(
    "KG_Adi, KG_Soyadi, KG_Isletme_Adi, KG_Pazartesi, KG_Sali, KG_Carsamba, KG_Persembe, KG_Cuma, "
    "KG_Cumartesi, KG_Pazar, KG_Program_Saati1, KG_Program_Saati2, KG_Program_Saati3, KG_Program_Saati4, "
    "KG_Program_Saati5, KG_Program_Saati6, KG_Program_Saati7, KG_Gittigi_Tarih, KG_Gittigi_Saat, "
    "KG_Dondugu_Saat, KG_ToplamSaat, KG_satir");

// Builds the queries on the duty table, the busy hours and the coordinators' students, and turns
// stored masks and date texts into hours, clock times and dates. The duty-row readers each supply
// a condition, an order and bound values to gorevSatirlari, which maps every record through
// gorevSatiriOku. Conditions are assembled as SQL text while their values collect in a parallel
// list, so both must grow in the same order. Students are either counted per teacher by a query,
// or for all teachers at once into a KoordinatorSayilari that is then asked without the database.
GorevSatiri gorevSatiriOku(const QVariantList& s)
{
    GorevSatiri g;
    g.ad = NullTrim(s.value(0));
    g.soyad = NullTrim(s.value(1));
    g.isletme = NullTrim(s.value(2));
    // Positions follow kGorevAlanlari: the flags are fields 3 to 9 and the hour columns 10 to 16,
    // so Wednesday (3) reads fields 5 and 12. A column added to that list in the middle shifts
    // every index here.
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun) {
        g.gunBayragi[static_cast<size_t>(gun)] = NullTrim(s.value(2 + gun));
        g.programSaati[static_cast<size_t>(gun)] = NullTrim(s.value(9 + gun));
    }
    g.gittigiTarih = NullTrim(s.value(17));
    g.gittigiSaat = NullTrim(s.value(18));
    g.donduguSaat = NullTrim(s.value(19));
    g.toplamSaat = NullTrim(s.value(20));
    // A Null KG_satir leaves the optional empty, so it stays distinct from a stored 0.
    if (!NullMu(s.value(21)))
        g.satir = s.value(21).toInt();
    return g;
}

// kosul and sira become part of the SQL text, so they may hold only column names and fixed
// expressions; values belong in p, in the order of the "?" marks.
std::vector<GorevSatiri> gorevSatirlari(db::Database& db, const QString& kosul, const QString& sira,
                                        const QVariantList& p)
{
    std::vector<GorevSatiri> liste;
    const QString sql = QStringLiteral("SELECT %1 FROM Koord_GorevGiris_Cizelgesi WHERE %2 ORDER BY %3")
                            .arg(kGorevAlanlari, kosul, sira);
    for (const QVariantList& s : db.rows(sql, p))
        liste.push_back(gorevSatiriOku(s));
    return liste;
}

// The visits of month `ay` of year `yil`: characters 4-5 of the date are the month as two digits
// and 7-10 the year; the two values are added to `p`.
QString ayKosulu(int yil, int ay, QVariantList& p)
{
    // Month first, then year, as the "?" marks below stand: March 2024 adds "03" and "2024". Both
    // are texts because substr gives text.
    p << QStringLiteral("%1").arg(ay, 2, 10, QLatin1Char('0'))
      << QStringLiteral("%1").arg(yil, 4, 10, QLatin1Char('0'));
    return QStringLiteral(
        "substr(KG_Gittigi_Tarih, 4, 2) = ? AND substr(KG_Gittigi_Tarih, 7, 4) = ?");
}

// The filter's conditions added to `kosul` and `p`.
void suzgecEkle(const ZiyaretSuzgeci& s, QString& kosul, QVariantList& p)
{
    // deger refers to the filter's own strings, so a Parca must not outlive the call.
    struct Parca {
        const char* alan;
        const QString& deger;
        bool bosDaSecer;
    };
    const Parca parcalar[] = {{"KG_Adi", s.ad, s.tekOgretmen},
                              {"KG_Soyadi", s.soyad, s.tekOgretmen},
                              {"KG_Isletme_Adi", s.isletme, false}};
    for (const Parca& c : parcalar) {
        const QString deger = c.deger.trimmed();
        // An empty value normally means no condition. With tekOgretmen, "Ali" and an empty surname
        // select only rows whose surname is empty or Null; without it, Ali with any surname.
        if (deger.isEmpty() && !c.bosDaSecer)
            continue;
        kosul += QStringLiteral(" AND trim(coalesce(%1, '')) COLLATE TR = ?").arg(QLatin1String(c.alan));
        p << deger;
    }
}

// %1 takes the sortable date expression; the stored "dd.mm.yyyy" text itself would sort by day
// first.
const QString kZiyaretSirasi = QStringLiteral("%1, KG_Adi, KG_Soyadi, KG_Isletme_Adi, KG_satir");

// The students of a teacher: the student rows joined with their further coordinators on the
// trimmed number, where the student's own coordinator or a further one is the teacher.
const QString kOgrenciKaynagi = QStringLiteral(
    "FROM OgrenciBilgisi o LEFT JOIN TblAtananKoord t ON trim(o.Ogr_Numarasi) = trim(t.OgrNo) "
    "WHERE (trim(o.Ogr_Koordinator_Ogretmen) COLLATE TR = ? OR trim(t.KoordAdSoy) COLLATE TR = ?)");

// The text starts with " AND" because it is appended to kOgrenciKaynagi. Its value must follow the
// two teacher values already in p.
QString isletmeKosulu(const IsletmeSuzgeci& s, QVariantList& p)
{
    switch (s.tur) {
    case IsletmeSuzgeci::Tur::Hepsi:
        return {};
    case IsletmeSuzgeci::Tur::Isletme:
        p << s.isletme.trimmed();
        return QStringLiteral(" AND trim(o.Ogr_calistigi_isyerinin_adi) COLLATE TR = ?");
    case IsletmeSuzgeci::Tur::IsletmesiOlan:
        return QStringLiteral(" AND trim(coalesce(o.Ogr_calistigi_isyerinin_adi, '')) <> ''");
    }
    return {};
}

}  // namespace

GorevModeli GecerliGorevModeli()
{
    return kurumAyarlari().gIsletmeGunleriTarihBazinda ? GorevModeli::Tarihli : GorevModeli::Haftalik;
}

QString GunBayragiAlani(int gun)
{
    static const char* const adlar[] = {"KG_Pazartesi", "KG_Sali", "KG_Carsamba", "KG_Persembe",
                                        "KG_Cuma",      "KG_Cumartesi", "KG_Pazar"};
    if (gun < 1 || gun > kHaftaGunSayisi)
        return {};
    return QString::fromLatin1(adlar[gun - 1]);
}

// gun is not checked here, so callers pass 1 to 7.
QString ProgramSaatiAlani(int gun)
{
    return QStringLiteral("KG_Program_Saati%1").arg(gun);
}

QString MesgulSaatiAlani(int gun)
{
    return QStringLiteral("Program_Saati%1").arg(gun);
}

QString HaftaGunuAdi(int gun)
{
    static const QString adlar[] = {QStringLiteral("Pazartesi"), QStringLiteral("Salı"),
                                    QStringLiteral("Çarşamba"),  QStringLiteral("Perşembe"),
                                    QStringLiteral("Cuma"),      QStringLiteral("Cumartesi"),
                                    QStringLiteral("Pazar")};
    if (gun < 1 || gun > kHaftaGunSayisi)
        return {};
    return adlar[gun - 1];
}

QString BosMaske(int genislik)
{
    return QString(genislik, u'0');
}

// The length alone decides; the characters are not looked at. A visit text such as "09:00-10:00"
// has 11 and is therefore no mask.
bool MaskeMi(const QVariant& maske)
{
    return NullTrim(maske).size() == kMaskeUzunlugu;
}

// The mask test must come before the count: the visit text "11:00-12:00" holds three "1"
// characters but no lesson hours.
int DersSaatiSay(const QVariant& maske)
{
    if (!MaskeMi(maske))
        return 0;
    return static_cast<int>(NullTrim(maske).count(u'1'));
}

bool DonemIsaretli(const QString& maske, int donem)
{
    // The range is tested first, since at() must not be called with an index outside the text.
    return donem >= 1 && donem <= maske.size() && maske.at(donem - 1) == u'1';
}

QString MaskeyeIsaretKoy(const QString& maske, int donem, int genislik)
{
    // The last argument also cuts longer texts, so the result has exactly genislik characters and
    // the index below is in range. For example "01" with period 4 and width 5 becomes "01 1 ".
    QString sonuc = maske.leftJustified(genislik, u' ', true);
    if (donem >= 1 && donem <= genislik)
        sonuc[donem - 1] = u'1';
    return sonuc;
}

// Gaps between marked periods are not visible in the result: with periods 2, 3 and 6 marked, ilk
// stays 2 and son ends at 6, giving the start of period 2 and the end of period 6.
ZiyaretSaatleri HaftalikZiyaretSaatleri(const QVariant& maske, const DersSaatiTablosu& dersSaatleri)
{
    if (!MaskeMi(maske))
        return {};
    const QString m = NullTrim(maske);
    int ilk = 0;
    int son = 0;
    for (int p = 1; p <= kMaskeUzunlugu; ++p) {
        if (!DonemIsaretli(m, p))
            continue;
        if (ilk == 0)
            ilk = p;
        son = p;
    }
    // Without a marked period there is no first or last one, and index 0 of the period table must
    // not be read.
    if (ilk == 0)
        return {};
    return {dersSaatleri.gDersBaslamaSaati[static_cast<size_t>(ilk)],
            dersSaatleri.gDersBitisSaati[static_cast<size_t>(son)]};
}

// The pieces are taken by position, so "15.03.2024" gives 15, 3 and 2024, while "5.3.2024" is too
// short and gives an invalid date. A day that does not exist, such as 31.02.2024, passes the
// number checks and is caught by QDate, which becomes invalid.
QDate ZiyaretTarihi(const QVariant& gittigiTarih)
{
    const QString t = NullTrim(gittigiTarih, Kirpmadan{}).toString();
    if (t.size() < 10)
        return {};
    bool g = false, a = false, y = false;
    const int gun = t.mid(0, 2).toInt(&g);
    const int ay = t.mid(3, 2).toInt(&a);
    const int yil = t.mid(6, 4).toInt(&y);
    if (!g || !a || !y)
        return {};
    return QDate(yil, ay, gun);
}

// "15.03.2024" becomes "20240315", so comparing keys as text orders them by time. A text that is
// too short gives a shorter key rather than an error.
QString ZiyaretTarihAnahtari(const QVariant& gittigiTarih)
{
    const QString t = NullTrim(gittigiTarih, Kirpmadan{}).toString();
    return t.mid(6, 4) + t.mid(3, 2) + t.mid(0, 2);
}

QString ZiyaretTarihiMetni(const QDate& tarih)
{
    return tarih.isValid() ? tarih.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

int ZiyaretHaftaGunu(const QDate& tarih)
{
    // Qt also numbers the days from 1 for Monday to 7 for Sunday, so no conversion is needed.
    return tarih.isValid() ? tarih.dayOfWeek() : 0;
}

// The SQL twin of ZiyaretTarihAnahtari: substr counts from 1 where mid counts from 0, so 7, 4 and
// 1 here match 6, 3 and 0 there. Change both together. A Null date makes the whole expression
// Null.
QString ZiyaretTarihiIfadesi(const QString& alan)
{
    return QStringLiteral("(substr(%1, 7, 4) || substr(%1, 4, 2) || substr(%1, 1, 2))").arg(alan);
}

// Hour columns holding a dated visit's times add 0, because DersSaatiSay counts only in masks.
int GorevSatiri::haftalikSaat() const
{
    int toplam = 0;
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        toplam += DersSaatiSay(programSaati[static_cast<size_t>(gun)]);
    return toplam;
}

bool GorevSatiri::gunuIsaretli(int gun) const
{
    return gun >= 1 && gun <= kHaftaGunSayisi &&
           DersSaatiSay(programSaati[static_cast<size_t>(gun)]) > 0;
}

// The range is checked before the array is indexed; a day outside 1 to 7 gives empty times, like a
// day without a visit.
ZiyaretSaatleri GorevSatiri::haftalikSaatler(int gun, const DersSaatiTablosu& dersSaatleri) const
{
    if (gun < 1 || gun > kHaftaGunSayisi)
        return {};
    return HaftalikZiyaretSaatleri(programSaati[static_cast<size_t>(gun)], dersSaatleri);
}

std::vector<GorevSatiri> HaftalikGorevSatirlari(db::Database& db, const QString& ad, const QString& soyad)
{
    return gorevSatirlari(db, QStringLiteral("KG_Adi = ? AND KG_Soyadi = ?"), QStringLiteral("KG_Isletme_Adi"),
                          {ad, soyad});
}

// Should the teacher and workplace have several rows, the one with the lowest rowid is returned.
std::optional<GorevSatiri> HaftalikGorevSatiri(db::Database& db, const QString& ad, const QString& soyad,
                                               const QString& isletme)
{
    std::vector<GorevSatiri> satirlar =
        gorevSatirlari(db, QStringLiteral("KG_Adi = ? AND KG_Soyadi = ? AND KG_Isletme_Adi = ?"),
                       QStringLiteral("rowid"), {ad, soyad, isletme});
    if (satirlar.empty())
        return std::nullopt;
    return satirlar.front();
}

// The query trims only the stored side, so the given names are trimmed here before they are bound.
std::vector<GorevSatiri> OgretmenGorevSatirlari(db::Database& db, const QString& ad, const QString& soyad)
{
    return gorevSatirlari(db, QStringLiteral("trim(KG_Adi) COLLATE TR = ? AND trim(KG_Soyadi) COLLATE TR = ?"),
                          QStringLiteral("KG_Isletme_Adi, %1, KG_satir").arg(ZiyaretTarihiIfadesi()),
                          {ad.trimmed(), soyad.trimmed()});
}

std::vector<GorevSatiri> TumGorevSatirlari(db::Database& db)
{
    // This condition has an OR at its top level. Anything appended to it with AND would bind to
    // the second half only, unless the whole is put in parentheses first.
    return gorevSatirlari(db,
                          QStringLiteral("trim(coalesce(KG_Adi, '')) <> '' OR trim(coalesce(KG_Soyadi, '')) <> ''"),
                          QStringLiteral("KG_Adi, KG_Soyadi, KG_Isletme_Adi, rowid"), {});
}

std::vector<GorevSatiri> IsletmeGorevSatirlari(db::Database& db, const QString& isletme)
{
    return gorevSatirlari(db, QStringLiteral("trim(KG_Isletme_Adi) COLLATE TR = ?"),
                          QStringLiteral("KG_Adi, KG_Soyadi, %1, KG_satir, rowid").arg(ZiyaretTarihiIfadesi()),
                          {isletme.trimmed()});
}

std::vector<GorevSatiri> AyinZiyaretleri(db::Database& db, int yil, int ay, const ZiyaretSuzgeci& suzgec)
{
    QVariantList p;
    // ayKosulu must run before suzgecEkle: its two "?" marks come first in the condition, so its
    // values must come first in p.
    QString kosul = ayKosulu(yil, ay, p);
    suzgecEkle(suzgec, kosul, p);
    return gorevSatirlari(db, kosul, kZiyaretSirasi.arg(ZiyaretTarihiIfadesi()), p);
}

// rowid as the last sort key keeps each teacher's visits in stored order, whatever their dates.
std::vector<GorevSatiri> AyinZiyaretleriOgretmenSirasiyla(db::Database& db, int yil, int ay)
{
    QVariantList p;
    const QString kosul = ayKosulu(yil, ay, p);
    return gorevSatirlari(db, kosul, QStringLiteral("KG_Adi, KG_Soyadi, rowid"), p);
}

// Both bounds are bound as "yyyymmdd" and compared as text with the column's expression. Rows with
// an empty or Null date fall outside any range, and a start later than the end selects nothing.
std::vector<GorevSatiri> AraliktakiZiyaretler(db::Database& db, const QDate& baslangic, const QDate& bitis,
                                              const ZiyaretSuzgeci& suzgec)
{
    if (!baslangic.isValid() || !bitis.isValid())
        return {};
    QString kosul = ZiyaretTarihiIfadesi() + QStringLiteral(" BETWEEN ? AND ?");
    QVariantList p{baslangic.toString(QStringLiteral("yyyyMMdd")), bitis.toString(QStringLiteral("yyyyMMdd"))};
    suzgecEkle(suzgec, kosul, p);
    return gorevSatirlari(db, kosul, kZiyaretSirasi.arg(ZiyaretTarihiIfadesi()), p);
}

// No value means that the teacher has no row, which differs from a row whose masks are empty. The
// result columns count from 0 and the weekdays from 1, so Monday is field 0 and element 1.
std::optional<std::array<QString, kHaftaGunSayisi + 1>> MesgulSaatleri(db::Database& db, const QString& ad,
                                                                       const QString& soyad)
{
    const auto satirlar = db.rows(QStringLiteral("SELECT Program_Saati1, Program_Saati2, Program_Saati3, "
                                                 "Program_Saati4, Program_Saati5, Program_Saati6, Program_Saati7 "
                                                 "FROM OgretmenHaftalikZaman WHERE Ogretmen_Adi = ? AND "
                                                 "Ogretmen_Soyadi = ? LIMIT 1"),
                                  {ad, soyad});
    if (satirlar.empty())
        return std::nullopt;
    std::array<QString, kHaftaGunSayisi + 1> maskeler;
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        maskeler[static_cast<size_t>(gun)] = NullTrim(satirlar.front().value(gun - 1));
    return maskeler;
}

int KoordinatorOgrenciSay(db::Database& db, const QString& ogretmenMetni, const IsletmeSuzgeci& suzgec)
{
    const QString m = ogretmenMetni.trimmed();
    // A blank text must stop here, since it would otherwise match the students whose coordinator
    // field is blank.
    if (m.isEmpty())
        return 0;
    // The teacher is bound twice, once for the student's own coordinator and once for a further
    // one. kOgrenciKaynagi keeps that OR in parentheses, so the workplace condition narrows both.
    QVariantList p{m, m};
    const QString kosul = isletmeKosulu(suzgec, p);
    // Each student once, however many further-coordinator rows the join brings with it.
    return db.scalar(QStringLiteral("SELECT COUNT(DISTINCT o.rowid) ") + kOgrenciKaynagi + kosul, p).toInt();
}

// DISTINCT works under the TR collation, so spellings which that collation treats as equal appear
// as one workplace. The workplace condition keeps blank names out of the list.
QStringList KoordinatorIsletmeleri(db::Database& db, const QString& ogretmenMetni)
{
    const QString m = ogretmenMetni.trimmed();
    QStringList adlar;
    if (m.isEmpty())
        return adlar;
    QVariantList p{m, m};
    const QString kosul = isletmeKosulu(IsletmeSuzgeci::isletmesiOlan(), p);
    const auto satirlar = db.rows(QStringLiteral("SELECT DISTINCT trim(o.Ogr_calistigi_isyerinin_adi) COLLATE TR AS ad ") +
                                      kOgrenciKaynagi + kosul + QStringLiteral(" ORDER BY ad"),
                                  p);
    for (const QVariantList& s : satirlar)
        adlar << NullTrim(s.value(0));
    return adlar;
}

std::vector<KoordinatorOgrencisi> KoordinatorOgrencileri(db::Database& db, const QString& ogretmenMetni,
                                                         const IsletmeSuzgeci& suzgec)
{
    std::vector<KoordinatorOgrencisi> liste;
    const QString m = ogretmenMetni.trimmed();
    if (m.isEmpty())
        return liste;
    QVariantList p{m, m};
    const QString kosul = isletmeKosulu(suzgec, p);
    // rowid is selected so that DISTINCT merges the repeated rows of one student without merging
    // two students whose other fields agree. It is not copied to the result, so the fields below
    // start at index 1.
    const auto satirlar = db.rows(QStringLiteral("SELECT DISTINCT o.rowid, o.Ogr_Numarasi, o.Ogr_Adi, o.Ogr_Soyadi, "
                                                 "o.Ogr_Sinif, o.Ogr_calistigi_isyerinin_adi, o.Ogr_IsletmeGunKodu, "
                                                 "o.Ogr_Bolum_Adi, o.Ogr_mernis ") +
                                      kOgrenciKaynagi + kosul +
                                      QStringLiteral(" ORDER BY o.Ogr_Sinif, o.Ogr_Numarasi"),
                                  p);
    for (const QVariantList& s : satirlar)
        liste.push_back({NullTrim(s.value(1)), (NullTrim(s.value(2)) + QStringLiteral(" ") + NullTrim(s.value(3))).trimmed(),
                         NullTrim(s.value(4)), NullTrim(s.value(5)), NullTrim(s.value(6)), NullTrim(s.value(7)),
                         NullTrim(s.value(8))});
    return liste;
}

// Names that compare as equal here share one map entry, so they are looked up and counted as the
// same teacher or workplace.
bool KoordinatorSayilari::TurkceSira::operator()(const QString& a, const QString& b) const
{
    return db::compareTurkish(a, b) < 0;
}

// A teacher without an entry has no students and gives 0. A blank text ends the same way, because
// the query that fills the map leaves blank coordinators out.
int KoordinatorSayilari::say(const QString& ogretmenMetni, const IsletmeSuzgeci& suzgec) const
{
    const auto o = m_ogretmenler.find(ogretmenMetni.trimmed());
    if (o == m_ogretmenler.end())
        return 0;
    switch (suzgec.tur) {
    case IsletmeSuzgeci::Tur::Hepsi:
        return o->second.hepsi;
    case IsletmeSuzgeci::Tur::IsletmesiOlan:
        return o->second.isletmesiOlan;
    case IsletmeSuzgeci::Tur::Isletme: {
        const auto i = o->second.isletmede.find(suzgec.isletme.trimmed());
        return i == o->second.isletmede.end() ? 0 : i->second;
    }
    }
    return 0;
}

// UNION removes repeated pairs: a student whose own coordinator is A and whose further ones are A
// and B yields the pairs with A and B, so each teacher counts the student once. A student has one
// workplace, so grouping by it never counts a pair twice.
KoordinatorSayilari KoordinatorOgrenciSayilari(db::Database& db)
{
    // Every (student, teacher) pair once, whether the teacher is the student's own coordinator
    // or a further one, grouped by teacher and workplace; the further coordinators are read
    // once into a table the join can look up by number.
    const auto satirlar = db.rows(QStringLiteral(
        "WITH t AS MATERIALIZED (SELECT trim(OgrNo) AS no, trim(KoordAdSoy) COLLATE TR AS koord "
        "FROM TblAtananKoord WHERE trim(coalesce(KoordAdSoy, '')) <> ''), "
        "o AS (SELECT rowid AS id, trim(Ogr_Numarasi) AS no, trim(Ogr_Koordinator_Ogretmen) COLLATE TR AS koord, "
        "trim(coalesce(Ogr_calistigi_isyerinin_adi, '')) COLLATE TR AS isyeri FROM OgrenciBilgisi), "
        "e AS (SELECT id, koord, isyeri FROM o WHERE koord <> '' "
        "UNION SELECT o.id, t.koord, o.isyeri FROM o JOIN t ON t.no = o.no) "
        "SELECT koord, isyeri, COUNT(*) FROM e GROUP BY koord, isyeri"));
    KoordinatorSayilari sayilar;
    for (const QVariantList& s : satirlar) {
        // The first group of a teacher creates the entry with zero counts; later groups add to it.
        // A teacher with 3 students at one workplace and 2 without any ends with hepsi 5 and
        // isletmesiOlan 3.
        auto& o = sayilar.m_ogretmenler[NullTrim(s.value(0))];
        const QString isyeri = NullTrim(s.value(1));
        const int n = s.value(2).toInt();
        o.hepsi += n;
        // Added rather than set, so that groups falling on the same map key are summed.
        o.isletmede[isyeri] += n;
        if (!isyeri.isEmpty())
            o.isletmesiOlan += n;
    }
    return sayilar;
}

}  // namespace nuvri
