/*
 * Builds and runs the query of a free list and writes its rows into the result grid. SorguKur
 * turns the chosen columns and their bounds into SQL text and a matching list of parameters, or
 * names what is missing. ListeyiCalistir empties the grid, sets up its columns from the same
 * choice, runs the query and converts each value by its column's type code or decoding. For
 * teacher lists it fills the workplace column through KoordinatorIsletmeleri instead of from the
 * stored value. SonucuSirala works on the filled grid alone, without a new query.
 */
#include "freelists/SerbestListeCalistir.h"

#include "core/lib/DateHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/grid/SpreadValues.h"

#include <QDateTime>
#include <QHash>

namespace nuvri::freelists {

namespace {

// SorguKur picks the kind of condition by comparing SecilenSutun::tipMetni exactly with these
// texts, and TipMetni hands out the same constants, so the two must stay in step.
const QString kMantiksal = QStringLiteral("Mantıksal");
const QString kMetin = QStringLiteral("Metin");
const QString kTamsayi = QStringLiteral("Tamsayı");
const QString kKesirli = QStringLiteral("Kesirli");

// Names cannot be bound as parameters, so they go into the SQL as quoted identifiers; a quote
// inside is doubled, so a"b becomes "a""b".
QString tirnakla(const QString& ad)
{
    QString s = ad;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// The real field of `ad` in the table, whatever its letter case; empty when there is none.
QString gercekAlan(const db::TableDef& tablo, const QString& ad)
{
    for (const auto& alan : tablo.fields) {
        if (alan.name.compare(ad, Qt::CaseInsensitive) == 0)
            return alan.name;
    }
    return {};
}

grid::CellType hucreTuru(int tipKodu)
{
    switch (tipKodu) {
    case 1:
        return grid::CellType::Check;
    case 2: case 3: case 4: case 6: case 7:
        return grid::CellType::Number;
    case 8:
        return grid::CellType::Date;
    default:
        return grid::CellType::Text;
    }
}

using Cozum = QHash<QString, QString>;

// Outer keys are field names without the prefix, inner keys the stored codes, which are matched
// exactly, letter case included. The table is static and never changes, so Cozumleme can keep
// plain pointers into it.
const QHash<QString, Cozum>& ogrenciCozumleri()
{
    static const QHash<QString, Cozum> tablo = {
        {QStringLiteral("ise_baslama_durumu"), {{QStringLiteral("İ"), QStringLiteral("İlk")}, {QStringLiteral("T"), QStringLiteral("Tekrar")}}},
        {QStringLiteral("Nufus_Cinsiyeti"), {{QStringLiteral("1"), QStringLiteral("Erkek")}, {QStringLiteral("2"), QStringLiteral("Kız")}}},
        {QStringLiteral("Cinsiyeti"), {{QStringLiteral("E"), QStringLiteral("Erkek")}, {QStringLiteral("K"), QStringLiteral("Kız")}}},
        {QStringLiteral("Nufus_Medeni_Hali"), {{QStringLiteral("1"), QStringLiteral("Evli")}, {QStringLiteral("2"), QStringLiteral("Bekar")}}},
        {QStringLiteral("Nufus_Dini"), {{QStringLiteral("1"), QStringLiteral("İslam")}, {QStringLiteral("2"), QStringLiteral("Hristiyan")}, {QStringLiteral("3"), QStringLiteral("Diğer")}}},
        {QStringLiteral("Nufus_KanGrubu"),
         {{QStringLiteral("1"), QStringLiteral("A(Rh+)")}, {QStringLiteral("2"), QStringLiteral("A(Rh-)")},
          {QStringLiteral("3"), QStringLiteral("B(Rh+)")}, {QStringLiteral("4"), QStringLiteral("B(Rh-)")},
          {QStringLiteral("5"), QStringLiteral("AB(Rh+)")}, {QStringLiteral("6"), QStringLiteral("AB(Rh-)")},
          {QStringLiteral("7"), QStringLiteral("0(Rh+)")}, {QStringLiteral("8"), QStringLiteral("0(Rh-)")}}},
        {QStringLiteral("Nufus_Uyrugu"), {{QStringLiteral("1"), QStringLiteral("T.C.")}, {QStringLiteral("2"), QStringLiteral("POR.")}, {QStringLiteral("3"), QStringLiteral("HOL.")}, {QStringLiteral("4"), QStringLiteral("DİĞER")}}},
    };
    return tablo;
}

const QStringList& ogrenciTarihleri()
{
    static const QStringList adlar = {
        QStringLiteral("Sigorta_Giris_Tarihi"), QStringLiteral("calistigi_isden_ayrilis_tarihi"),
        QStringLiteral("calistigi_ise_giris_tarihi"), QStringLiteral("onceki_ise_giris_tarihi"),
        QStringLiteral("onceki_isden_ayrilis_tarihi"), QStringLiteral("Dogum_Tarihi"),
        QStringLiteral("Nufus_Dogum_Tarihi"), QStringLiteral("Nufus_Verilis_Tarihi")};
    return adlar;
}

const QStringList& isletmeTarihleri()
{
    static const QStringList adlar = {
        QStringLiteral("isveren_vekil_dogum_tarihi"), QStringLiteral("Dogum_Tarihi"),
        QStringLiteral("Nufus_Dogum_Tarihi"), QStringLiteral("Nufus_Verilis_Tarihi")};
    return adlar;
}

// How a column's values are shown decoded: by a table of codes, as a dotted date, or as the
// workplace's kind; none of them when the column is shown as its type shows it.
struct Cozumleme {
    const Cozum* kodlar = nullptr;
    bool tarih = false;
    bool isletmeTipi = false;
    bool var() const { return kodlar || tarih || isletmeTipi; }
};

// The decoding of a column named in the subject's table, found once for the whole list.
Cozumleme cozumleme(const SerbestListeKonusu& konu, const QString& sutun)
{
    // The year's tables spell some of these fields in small letters, so the names are
    // compared without regard to case.
    Cozumleme c;
    // A code table wins over a date, and a date over the workplace kind, so at most one of the
    // three is set. Subjects other than students and workplaces get the empty decoding.
    if (konu.tur == SerbestListeTuru::Ogrenci) {
        for (auto it = ogrenciCozumleri().constBegin(); it != ogrenciCozumleri().constEnd(); ++it) {
            if (it.key().compare(sutun, Qt::CaseInsensitive) == 0) {
                c.kodlar = &it.value();
                return c;
            }
        }
        c.tarih = ogrenciTarihleri().contains(sutun, Qt::CaseInsensitive);
    } else if (konu.tur == SerbestListeTuru::Isletme) {
        c.tarih = isletmeTarihleri().contains(sutun, Qt::CaseInsensitive);
        c.isletmeTipi =
            !c.tarih && sutun.compare(QStringLiteral("isletme_Tipi"), Qt::CaseInsensitive) == 0;
    }
    return c;
}

// The decoded text of a value of a column that decodes.
QString cozulmus(const Cozumleme& c, const QVariant& deger)
{
    const QString metin = deger.toString().trimmed();
    // A code the table does not hold gives an empty text, not the code itself: in Nufus_KanGrubu
    // "3" becomes "B(Rh+)" and "9" an empty cell.
    if (c.kodlar)
        return c.kodlar->value(metin);
    if (c.tarih)
        return Noktali_Tarih(metin);
    // Only the number 1 is Kamu; every other value counts as Özel.
    return db::leadingNumber(metin) == 1 ? QStringLiteral("Kamu") : QStringLiteral("Özel");
}

// Takes a date or date-time value as it is and reads anything else as ISO text. When the whole
// text is no ISO date-time, its first ten characters are tried alone; if they fail too, the result
// is an invalid date, which ListeyiCalistir writes as an empty cell.
QDate tarihDegeri(const QVariant& deger)
{
    if (deger.typeId() == QMetaType::QDate)
        return deger.toDate();
    if (deger.typeId() == QMetaType::QDateTime)
        return deger.toDateTime().date();
    const QString metin = deger.toString().trimmed();
    QDateTime zaman = QDateTime::fromString(metin, Qt::ISODate);
    if (zaman.isValid())
        return zaman.date();
    return QDate::fromString(metin.left(10), Qt::ISODate);
}

}  // namespace

// The grouping of the codes must agree with hucreTuru and with the decimals rule in
// ListeyiCalistir. SorguKur has conditions for the yes/no, text, whole and fractional texts; under
// the others the bounds are not used.
QString TipMetni(int tipKodu)
{
    switch (tipKodu) {
    case 1: return kMantiksal;
    case 2: case 3: case 4: return kTamsayi;
    case 6: case 7: return kKesirli;
    case 8: return QStringLiteral("Tarih");
    case 9: return QStringLiteral("Zaman");
    case 10: return kMetin;
    default: return {};
    }
}

int AlanBoyu(const db::FieldDef& alan)
{
    switch (alan.type) {
    case db::FieldType::Text: return alan.size;
    case db::FieldType::Boolean: case db::FieldType::Byte: return 1;
    case db::FieldType::Integer: return 2;
    case db::FieldType::Long: case db::FieldType::Single: return 4;
    case db::FieldType::Currency: case db::FieldType::Double: case db::FieldType::Date: return 8;
    default: return 0;
    }
}

QString Noktali_Tarih(const QString& deger)
{
    return Tarih_Noktala(deger);
}

// Walks the chosen columns once, adding each to the select list and its bounds to the conditions.
// Each "?" goes into kosullar together with its value in parametreler, because values are matched
// to the marks by position. Conditions are joined with AND; a text or number column with two blank
// bounds adds none.
SerbestListeSorgusu SorguKur(db::Database& yil, const SerbestListeKonusu& konu,
                             const std::vector<SecilenSutun>& sutunlar,
                             const SerbestListeSecenekleri& secenekler)
{
    SerbestListeSorgusu sorgu;
    const auto tablo = yil.table(konu.tablo);
    if (!tablo) {
        // A missing table is reported through the same field as a missing column, so callers need
        // to test eksikAlan alone.
        sorgu.eksikAlan = konu.tablo;
        return sorgu;
    }
    QStringList secim;
    QStringList kosullar;
    QString siraAlani;
    for (int i = 0; i < int(sutunlar.size()); ++i) {
        const auto& s = sutunlar[size_t(i)];
        const QString alan = gercekAlan(*tablo, konu.onek + s.ad);
        if (alan.isEmpty()) {
            return SerbestListeSorgusu{{}, {}, {}, -1, -1, -1, s.ad};
        }
        sorgu.alanlar << alan;
        const QString q = tirnakla(alan);
        secim << q;
        if (s.tipMetni == kMantiksal) {
            // Different bounds, such as 0 and 1, let both values through and need no condition.
            // Equal bounds of 1 give <> 0, so true counts whether it is stored as 1 or -1; other
            // equal bounds give = 0. A null field meets neither condition.
            const double ilk = db::leadingNumber(s.ilk);
            if (ilk == db::leadingNumber(s.son))
                kosullar << (ilk == 1 ? q + QStringLiteral(" <> 0") : q + QStringLiteral(" = 0"));
        } else if (s.tipMetni == kMetin) {
            if (!s.ilk.trimmed().isEmpty()) {
                kosullar << q + QStringLiteral(" >= ?");
                sorgu.parametreler << s.ilk.trimmed();
            }
            if (!s.son.trimmed().isEmpty()) {
                kosullar << q + QStringLiteral(" <= ?");
                sorgu.parametreler << s.son.trimmed();
            }
        } else if (s.tipMetni == kTamsayi || s.tipMetni == kKesirli) {
            if (!s.ilk.trimmed().isEmpty()) {
                kosullar << q + QStringLiteral(" >= ?");
                // The bound is sent as a number: compared as text, 10 would come before 9.
                sorgu.parametreler << db::leadingNumber(s.ilk.trimmed());
            }
            if (!s.son.trimmed().isEmpty()) {
                kosullar << q + QStringLiteral(" <= ?");
                sorgu.parametreler << db::leadingNumber(s.son.trimmed());
            }
        }
        // When several columns are marked, the last one decides the order.
        if (s.isaretli)
            siraAlani = q;
        if (konu.tur == SerbestListeTuru::Ogretmen
            && alan.compare(QStringLiteral("KO_ISLETME_ADI"), Qt::CaseInsensitive) == 0)
            sorgu.isletmeSutunu = i;
    }
    if (konu.tur == SerbestListeTuru::Ogretmen) {
        // Both name fields are read, shown or not, so each row finds its own teacher's
        // workplaces.
        for (const auto& [ad, sira] : {std::pair{QStringLiteral("KO_Ogretmen_Adi"), &sorgu.ogretmenAdiSirasi},
                                       std::pair{QStringLiteral("KO_Ogretmen_Soyadi"), &sorgu.ogretmenSoyadiSirasi}}) {
            // These names carry their prefix already. Each position is taken before the field is
            // appended, so with five chosen columns they are 5 and 6, behind the columns shown,
            // whose own positions stay unchanged. A field the table lacks leaves its position at
            // -1.
            const QString alan = gercekAlan(*tablo, ad);
            if (alan.isEmpty())
                continue;
            *sira = int(secim.size());
            secim << tirnakla(alan);
        }
    }
    if (konu.ayrilanKutusu && secenekler.ayrilanlarCikmasin) {
        const QString ad = secenekler.sgkIsletmeOkul == 1
                               ? QStringLiteral("Ogr_OKUL_SGK_BITIS_TARIHI")
                               : QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi");
        const QString alan = gercekAlan(*tablo, ad);
        if (alan.isEmpty())
            return SerbestListeSorgusu{{}, {}, {}, -1, -1, -1, ad.mid(konu.onek.size())};
        // A date is eight characters ddmmyyyy; it is compared as yyyymmdd with today.
        const QString t = QStringLiteral("trim(COALESCE(%1, ''))").arg(tirnakla(alan));
        // A student stays when the date is blank or zero, or lies after today. With today
        // 10.09.2024, "15092024" becomes "20240915", which is greater than "20240910" and is kept;
        // a leaving date of today is not. Both sides have eight digits, so text order is date
        // order. The outer brackets keep the OR inside its own condition once AND joins it to the
        // others.
        kosullar << QStringLiteral("(Val(%1) = 0 OR (length(%1) = 8 AND "
                                   "substr(%1, 5, 4) || substr(%1, 3, 2) || substr(%1, 1, 2) > ?))")
                        .arg(t);
        sorgu.parametreler << secenekler.bugun.toString(QStringLiteral("yyyyMMdd"));
    }
    sorgu.sql = QStringLiteral("SELECT ") + secim.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                + tirnakla(tablo->name);
    if (!kosullar.isEmpty())
        sorgu.sql += QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND "));
    if (!siraAlani.isEmpty())
        sorgu.sql += QStringLiteral(" ORDER BY ") + siraAlani;
    return sorgu;
}

QString ListeyiCalistir(db::Database& yil, const SerbestListeKonusu& konu,
                        const std::vector<SecilenSutun>& sutunlar,
                        const SerbestListeSecenekleri& secenekler, grid::SpreadGrid& sonuc)
{
    // Emptied before anything can return, so no earlier list remains after an empty choice or a
    // missing column.
    sonuc.setMaxRows(0);
    sonuc.setMaxCols(0);
    if (sutunlar.empty())
        return {};
    const auto sorgu = SorguKur(yil, konu, sutunlar, secenekler);
    if (!sorgu.eksikAlan.isEmpty())
        return sorgu.eksikAlan;

    const int n = int(sutunlar.size());
    sonuc.setMaxCols(n);
    for (int c = 1; c <= n; ++c) {
        const auto& s = sutunlar[size_t(c - 1)];
        // A size of 50 gives a width of 24, and a size of 0 still gives 4.
        sonuc.setColWidth(c, 0.4 * s.boy + 4);
        sonuc.setText(0, c, s.baslik.trimmed());
        sonuc.setColumnType(c, hucreTuru(s.tipKodu));
        // Whole numbers show no decimals, the others the grid's two: a column takes its own even
        // where an earlier list had a whole number in its place.
        sonuc.setDecimals(-1, c, s.tipKodu >= 2 && s.tipKodu <= 4 ? 0 : 2);
        sonuc.setLocked(-1, c, true);  // every cell of the result is read only
    }

    std::vector<Cozumleme> cozumlemeler;
    for (const auto& s : sutunlar)
        cozumlemeler.push_back(cozumleme(konu, s.ad));

    // Each cell is written whole into its place (setNewCell).
    const auto satirlar = yil.rows(sorgu.sql, sorgu.parametreler);
    sonuc.setMaxRows(int(satirlar.size()));
    QHash<QString, QString> isletmeler;  // teacher text → workplaces, asked once per teacher
    for (int r = 1; r <= int(satirlar.size()); ++r) {
        const auto& kayit = satirlar[size_t(r - 1)];
        for (int c = 1; c <= n; ++c) {
            const auto& s = sutunlar[size_t(c - 1)];
            // Select position c - 1 is grid column c, since the chosen columns come first in the
            // select list.
            const QVariant& deger = kayit.value(c - 1);
            // This test precedes the null test, so a row gets its workplaces even when the stored
            // field is null. Without both name fields the pair "xxx", "yyy" is used, and each row
            // then shows the workplaces of all coordinated students.
            if (c - 1 == sorgu.isletmeSutunu) {
                const bool adlarVar = sorgu.ogretmenAdiSirasi >= 0 && sorgu.ogretmenSoyadiSirasi >= 0;
                const QString ad = adlarVar ? kayit.value(sorgu.ogretmenAdiSirasi).toString().trimmed()
                                            : QStringLiteral("xxx");
                const QString soyad = adlarVar ? kayit.value(sorgu.ogretmenSoyadiSirasi).toString().trimmed()
                                               : QStringLiteral("yyy");
                // The null character keeps pairs apart that a blank would merge: "Ali Can" with
                // "Er" and "Ali" with "Can Er" get two keys.
                const QString anahtar = ad + QChar(0) + soyad;
                auto bulunan = isletmeler.find(anahtar);
                if (bulunan == isletmeler.end())
                    bulunan = isletmeler.insert(anahtar, KoordinatorIsletmeleri(yil, ad, soyad));
                sonuc.setNewCell(r, c, *bulunan, std::nullopt);
                continue;
            }
            // A null leaves its cell unwritten, so an unset yes/no field is blank and not "Yok".
            if (deger.isNull())
                continue;
            if (s.tipKodu == 1) {
                // Yes/no values may arrive as a boolean or as a number; any number but 0, -1
                // included, is "Var".
                const bool dogru = deger.typeId() == QMetaType::Bool ? deger.toBool()
                                                                     : db::leadingNumber(deger.toString()) != 0;
                // The cell is given the text kind because hucreTuru set its column up as Check.
                sonuc.setNewCell(r, c, dogru ? QStringLiteral("Var") : QStringLiteral("Yok"),
                                 grid::CellType::Text);
                continue;
            }
            // Decoding goes before the type code, so a coded number is shown as its word and not
            // as a formatted number.
            if (const Cozumleme& cozum = cozumlemeler[size_t(c - 1)]; cozum.var()) {
                sonuc.setNewCell(r, c, cozulmus(cozum, deger), grid::CellType::Text);
                continue;
            }
            switch (hucreTuru(s.tipKodu)) {
            case grid::CellType::Number:
                sonuc.setNewCell(r, c, grid::values::formatNumber(deger.toDouble(), sonuc.decimals(r, c)),
                                 std::nullopt);
                break;
            case grid::CellType::Date: {
                const QDate tarih = tarihDegeri(deger);
                sonuc.setNewCell(r, c, tarih.isValid() ? grid::values::formatDate(tarih) : QString(),
                                 std::nullopt);
                break;
            }
            default:
                sonuc.setNewCell(r, c, deger.toString(), std::nullopt);
            }
        }
    }
    return {};
}

void SonucuSirala(grid::SpreadGrid& sonuc, int sutun, bool artan)
{
    if (sutun < 1 || sutun > sonuc.maxCols() || sonuc.maxRows() < 2)
        return;
    QList<grid::SortKey> anahtarlar{{sutun, artan}};
    // Rows equal in the chosen column are ordered by column 3, ascending even when the first key
    // descends. If column 3 is itself the chosen one, the second key changes nothing.
    if (sonuc.maxCols() >= 3)
        anahtarlar.append({3, true});
    sonuc.sortRows(anahtarlar);
}

// Matches the teacher by first name, blank and surname in two places, the student's own record and
// the assignment table; one match is enough. The LEFT JOIN keeps students who have no assignment
// row, so those named only in their own record are still found.
QString KoordinatorIsletmeleri(db::Database& yil, const QString& ad, const QString& soyad)
{
    const bool hepsi = ad == QStringLiteral("xxx") && soyad == QStringLiteral("yyy");
    const QString ogretmen = ad.trimmed() + QLatin1Char(' ') + soyad.trimmed();
    const QString temel = QStringLiteral(
        "SELECT DISTINCT o.Ogr_calistigi_isyerinin_adi FROM ogrencibilgisi o "
        "LEFT JOIN TblAtananKoord a ON trim(o.Ogr_Numarasi) = trim(a.OgrNo) WHERE ");
    QStringList adlar;
    QString sonuc;
    // A std::exception thrown in here does not leave the method, so a failing query costs
    // ListeyiCalistir the text of a cell and not the whole list.
    try {
        const auto satirlar = hepsi
            ? yil.rows(temel + QStringLiteral("trim(COALESCE(o.Ogr_Koordinator_Ogretmen, '')) <> '' "
                                              "OR COALESCE(a.KoordAdSoy, '') <> ''"))
            : yil.rows(temel + QStringLiteral("trim(o.Ogr_Koordinator_Ogretmen) = ? OR a.KoordAdSoy = ?"),
                       {ogretmen, ogretmen});
        for (const auto& satir : satirlar) {
            // DISTINCT compares the raw names; "ABC " and "ABC" become equal only after this trim,
            // and the second is then skipped.
            const QString isletme = satir.value(0).toString().trimmed();
            // Only a name equal to one already taken is skipped: "ABC" stays after "ABC LTD".
            if (isletme.isEmpty() || adlar.contains(isletme))
                continue;
            adlar << isletme;
        }
    } catch (const std::exception&) {
        // What was found before the error is returned.
    }
    return adlar.join(QLatin1Char(','));
}

}  // namespace nuvri::freelists
