// The student list, its sort orders and the working lists of the grade entry window.
#include "students/grades/PuanListeleri.h"

#include "core/documents/BelgeSorgulari.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TurkishCollation.h"
#include "platform/ui/Dialogs.h"
#include "students/grades/PuanHesabi.h"
#include "students/grades/PuanKayitlari.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>

namespace nuvri {

namespace {

QString metin(const QVariant& v)
{
    // A NULL column becomes an empty text, so callers can test isEmpty() without a separate null
    // check.
    return v.isNull() ? QString() : v.toString();
}

// " AND <expression> COLLATE TR IN (?, ?)" with the keys bound.
void listeKosulu(QString& sql, QVariantList& degerler, const QString& ifade, const QStringList& anahtarlar)
{
    // An empty key list leaves the column unrestricted. Without this return the condition would be
    // an IN with no keys.
    if (anahtarlar.isEmpty())
        return;
    // The expression is pasted into the statement, so it must come from fixed code such as kirpik;
    // the keys are bound. Two classes give " AND trim(coalesce(Ogr_Sinif, '')) COLLATE TR IN (?,
    // ?)".
    sql += QStringLiteral(" AND ") + ifade + QStringLiteral(" COLLATE TR IN (") +
           QStringList(anahtarlar.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
    // The values are appended in the same step as their placeholders, so the two stay in the same
    // order across successive calls. The keys are trimmed because the column side is.
    for (const QString& a : anahtarlar)
        degerler << a.trimmed();
}

// Runs `sorgu` over the keys in parts small enough for the engine's bound values, each with its
// "?, ?, ..." and the keys to bind.
void parcaParca(const QStringList& anahtarlar, const std::function<void(const QString&, const QVariantList&)>& sorgu)
{
    // With 12000 keys the callback runs three times, with 5000, 5000 and 2000 keys; with none it
    // does not run. An ORDER BY in the callback's statement holds within one part, not across
    // parts.
    constexpr qsizetype kParca = 5000;
    for (qsizetype bas = 0; bas < anahtarlar.size(); bas += kParca) {
        const QStringList parca = anahtarlar.mid(bas, kParca);
        QVariantList degerler;
        degerler.reserve(parca.size());
        for (const QString& a : parca)
            degerler << a;
        sorgu(QStringList(parca.size(), QStringLiteral("?")).join(QStringLiteral(", ")), degerler);
    }
}

QString kirpik(const char* sutun)
{
    // NULL, empty and blank-only columns all become '', so one comparison covers the three.
    return QStringLiteral("trim(coalesce(%1, ''))").arg(QLatin1String(sutun));
}

QString ayrilmamisKosulu()
{
    // A student counts as still employed when the leaving date is NULL, empty or only spaces.
    return QStringLiteral(" AND trim(coalesce(ogr_calistigi_isden_ayrilis_tarihi, '')) = ''");
}

} // namespace

// The reference points into the hash, and a later kart or oku call that inserts a name may move
// the entries. Use the card before asking for another one.
const IsletmeKarti& IsletmeOnbellegi::kart(const QString& ad)
{
    auto it = m_kartlar.find(ad);
    if (it == m_kartlar.end()) {
        oku({ad});
        // oku has inserted into the hash, so the old iterator cannot be used. The second find
        // succeeds even for an unknown workplace, because oku enters an empty card for every name
        // it is given.
        it = m_kartlar.find(ad);
    }
    return *it;
}

void IsletmeOnbellegi::oku(const QStringList& adlar)
{
    // The workplace's own row is all the documents print of it: its bank and its student counts
    // (IsletmeBilgileriYukle's other reads, a pass over every student) are not needed. K_Adi is
    // compared as the engine's = does (exactly); of equal names the first row holds.
    QStringList eksik;
    // The empty card entered here does two jobs: a name repeated in the list is queried once, and
    // a name without a row keeps the empty card and is not queried again.
    for (const QString& ad : adlar) {
        if (!m_kartlar.contains(ad)) {
            m_kartlar.insert(ad, IsletmeKarti{});
            eksik << ad;
        }
    }
    QSet<QString> bulunan;
    parcaParca(eksik, [&](const QString& yerTutucular, const QVariantList& degerler) {
        db::Recordset rs = ogrenciDb().openRecordset(
            QStringLiteral("SELECT * FROM isletme_Bilgisi WHERE K_Adi IN (") + yerTutucular +
                QStringLiteral(") ORDER BY rowid"),
            db::RecordsetType::Snapshot, degerler);
        for (; !rs.eof(); rs.moveNext()) {
            const QString ad = metin(rs.field(QStringLiteral("K_Adi")));
            // Rows come by rowid and a name falls into a single part, so skipping names already
            // found keeps the first row. The second test keeps the assignment below from adding a
            // card nobody asked for.
            if (bulunan.contains(ad) || !m_kartlar.contains(ad))
                continue;
            bulunan.insert(ad);
            m_kartlar[ad] = IsletmeKartiOku(rs);
        }
    });
}

QStringList OgrenciliIsletmeler()
{
    return OgrenciliIsletmeAdlari();
}

QStringList PuanSiniflari()
{
    return OgrenciSiniflari(SinifListesi::Kirpilmis);
}

QStringList PuanAlanlari()
{
    // Names are taken as stored, neither trimmed nor made distinct; listeKosulu trims them when
    // they come back as filter keys.
    QStringList adlar;
    for (const QVariantList& r : ogrenciDb().rows(QStringLiteral("SELECT Alan_Adi FROM Alanlar ORDER BY Alan_Adi")))
        adlar << metin(r.value(0));
    return adlar;
}

QStringList PuanKoordinatorleri()
{
    QStringList adlar;
    for (const QVariantList& r : ogrenciDb().rows(QStringLiteral(
             "SELECT ogr_koordinator_ogretmen FROM OgrenciBilgisi ORDER BY ogr_koordinator_ogretmen"))) {
        // Comparing after the trim merges stored texts that differ only in surrounding blanks,
        // which a DISTINCT on the raw column would keep apart.
        const QString ad = NullTrim(r.value(0));
        if (!adlar.contains(ad))
            adlar << ad;
    }
    return adlar;
}

// The conditions of the four filter lists and the leaving date, their values bound.
void suzgecKosullari(QString& sql, QVariantList& degerler, const PuanSuzgeci& suzgec)
{
    // The lists are joined by AND and the keys within a list are alternatives: two classes and one
    // field select the students of either class who are in that field.
    listeKosulu(sql, degerler, kirpik("ogr_calistigi_isyerinin_adi"), suzgec.isletmeler);
    listeKosulu(sql, degerler, kirpik("Ogr_Sinif"), suzgec.siniflar);
    listeKosulu(sql, degerler, kirpik("Ogr_Bolum_Adi"), suzgec.alanlar);
    listeKosulu(sql, degerler, kirpik("Ogr_Koordinator_Ogretmen"), suzgec.koordinatorler);
    if (!suzgec.ayrilanlar)
        sql += ayrilmamisKosulu();
}

ListeSatirlari OgrenciListesiniYukle(const PuanSuzgeci& suzgec, const QString& koordinator)
{
    ListeSatirlari liste;
    // No tick at all means no students, not all of them. The leaving date box does not count as a
    // filter here.
    if (suzgec.bos())
        return liste;
    // The constant condition lets each later one start with AND, whichever of them are present.
    QString sql = QStringLiteral(
        "SELECT Ogr_Numarasi, ogr_ssk_no, Ogr_Adi, ogr_soyadi, ogr_sinif, ogr_yasi, "
        "ogr_calistigi_isyerinin_adi, ogr_bolum_adi, ogr_dali, ogr_koordinator_ogretmen "
        "FROM OgrenciBilgisi WHERE 1 = 1");
    QVariantList degerler;
    // This compares with the column as stored, without the trim the filter lists use. Its value is
    // bound before the filters' values because its placeholder comes first.
    if (!koordinator.isEmpty()) {
        sql += QStringLiteral(" AND ogr_koordinator_ogretmen = ?");
        degerler << koordinator;
    }
    suzgecKosullari(sql, degerler, suzgec);
    sql += QStringLiteral(" ORDER BY ogr_calistigi_isyerinin_adi, rowid");
    ui::BusyCursor kumSaati;
    for (const QVariantList& r : ogrenciDb().rows(sql, degerler)) {
        // The order follows puan_liste_sutunu. The empty text fills column 8, so the field,
        // seventh in the zero-based SELECT, lands in column 9 and the coordinator in column 11.
        liste << QStringList{metin(r.value(0)), metin(r.value(1)), metin(r.value(2)), metin(r.value(3)),
                             metin(r.value(4)), metin(r.value(5)), metin(r.value(6)), QString(),
                             metin(r.value(7)), metin(r.value(8)), metin(r.value(9))};
    }
    return liste;
}

QList<KoordinatorUclusu> KoordinatorUcluleri(const PuanSuzgeci& suzgec)
{
    QList<KoordinatorUclusu> sonuc;
    if (suzgec.bos())
        return sonuc;
    // DISTINCT works on the texts as stored, so a coordinator written with different blanks gives
    // separate entries. No order is requested.
    QString sql = QStringLiteral("SELECT DISTINCT ogr_koordinator_ogretmen, Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi "
                                 "FROM OgrenciBilgisi WHERE 1 = 1");
    QVariantList degerler;
    suzgecKosullari(sql, degerler, suzgec);
    for (const QVariantList& r : ogrenciDb().rows(sql, degerler))
        sonuc << KoordinatorUclusu{metin(r.value(0)), metin(r.value(1)), metin(r.value(2))};
    return sonuc;
}

QList<int> SiralamaSutunlari(int mod)
{
    using namespace puan_liste_sutunu;
    switch (mod) {
    case 1:
        return {Isletme, Alan, Dal, Sinif, Numara, Adi, Soyadi};
    case 3:
        return {Sinif, Alan, Dal, Isletme, Numara, Adi, Soyadi};
    case 4:
        return {Isletme, Ogretmen, Alan, Dal, Sinif, Numara, Adi};
    default:
        // An unknown mode has no sort columns; the comparator then finds all rows equal and the
        // stable sort leaves the list as it was.
        return {};
    }
}

void OgrenciListesiniSirala(ListeSatirlari& liste, int mod)
{
    const QList<int> sutunlar = SiralamaSutunlari(mod);
    std::stable_sort(liste.begin(), liste.end(), [&sutunlar](const QStringList& a, const QStringList& b) {
        for (int s : sutunlar) {
            // Column numbers start at 1, hence the shift. The first column that differs decides; a
            // missing cell compares as an empty text.
            const int k = db::compareTurkish(a.value(s - 1), b.value(s - 1));
            if (k != 0)
                return k < 0;
        }
        // Rows equal in all columns must compare as not less, as the sort requires; they then keep
        // their earlier order.
        return false;
    });
}

ListeSatirlari PuanTablosunuDoldur(const ListeSatirlari& liste,
                                   QHash<QString, PuanDegerleri>* okunan)
{
    using namespace puan_liste_sutunu;
    ListeSatirlari satirlar;
    satirlar.reserve(liste.size());
    for (const QStringList& l : liste) {
        QStringList s(puan_sutunu::Sayi);
        s[puan_sutunu::Numara - 1] = l.value(Numara - 1);
        s[puan_sutunu::AdSoyad - 1] = l.value(Adi - 1) + QLatin1Char(' ') + l.value(Soyadi - 1);
        s[puan_sutunu::Sinif - 1] = l.value(Sinif - 1);
        s[puan_sutunu::Isletme - 1] = l.value(Isletme - 1);
        const QString alan = l.value(Alan - 1);
        // Field "Elektrik" and branch "Tesisat" give "Elektrik/Tesisat"; without a field the
        // branch stands alone, with no leading slash.
        s[puan_sutunu::AlanDal - 1] =
            alan.isEmpty() ? l.value(Dal - 1) : alan + QLatin1Char('/') + l.value(Dal - 1);
        satirlar << s;
    }
    // An empty list skips the read of Puanlar, and `okunan` is then left untouched rather than
    // cleared.
    if (satirlar.isEmpty())
        return satirlar;
    const QHash<QString, PuanDegerleri> kayitli = PuanlariOku();
    PuanlariYerlestir(satirlar, kayitli);
    // The snapshot is the very read that filled the rows, so the save compares against what the
    // grid showed. It holds all stored rows, including students not in the list.
    if (okunan)
        *okunan = kayitli;
    return satirlar;
}

QString PuanAntetSatiri()
{
    // The text follows the settings and the session at the moment of the call. DonemNotFisiKaynagi
    // takes it once, so all its sheets carry the same header.
    const KurumAyarlari& k = kurumAyarlari();
    return QStringLiteral("T.C. ") + k.gIlIlceYazisi + QLatin1Char(' ') + k.gMakamYazisi + QLatin1Char(' ') +
           oturum().gOkulAdi + QStringLiteral(" MÜDÜRLÜĞÜ");
}

ListeSatirlari BirlesikListeyiHazirla(const ListeSatirlari& liste, const PuanBaskiSecenekleri& secenek)
{
    using namespace puan_liste_sutunu;
    ui::BusyCursor kumSaati;
    IsletmeOnbellegi isletmeler;
    ListeSatirlari spr;
    for (const QStringList& l : liste) {
        const QString isletme = NullTrim(l.value(Isletme - 1));
        // A workplace is read when it first appears in the list and comes from the cache
        // afterwards. The reference is used up within this pass, before the next lookup can move
        // it.
        const IsletmeKarti& kart = isletmeler.kart(isletme);
        // Cells 6 and 9 are not filled below and stay empty, which keeps the later cells at their
        // fixed positions.
        QStringList s(14);
        s[0] = NullTrim(l.value(Numara - 1));
        s[1] = NullTrim(l.value(Adi - 1));
        s[2] = NullTrim(l.value(Soyadi - 1));
        s[3] = NullTrim(l.value(Sinif - 1));
        s[4] = isletme;
        s[5] = NullTrim(l.value(Alan - 1));
        s[7] = secenek.dersYili;
        s[8] = secenek.donem1 ? QStringLiteral("1.") : QStringLiteral("2.");
        s[10] = kart.gIsletmeTelefon;
        s[11] = kart.gEgitimSorumlusu;
        s[12] = kart.gIsverenVekili;
        s[13] = NullTrim(l.value(Ogretmen - 1));
        spr << s;
    }
    return spr;
}

ListeSatirlari DonemNotFisiListesiniHazirla(const ListeSatirlari& liste, const PuanBaskiSecenekleri& secenek)
{
    // The constructor loads the fixed data too, so it is loaded after this call whether or not the
    // list has rows.
    if (liste.isEmpty()) {
        SabitBilgileriYukle();
        return {};
    }
    return DonemNotFisiKaynagi(liste, secenek).hazirla(liste);
}

DonemNotFisiKaynagi::DonemNotFisiKaynagi(const ListeSatirlari& liste, const PuanBaskiSecenekleri& secenek)
    : m_secenek(secenek)
{
    using namespace puan_liste_sutunu;
    // Loaded before the header text is put together below.
    SabitBilgileriYukle();
    ui::BusyCursor kumSaati;
    m_antet = PuanAntetSatiri();
    m_donem = secenek.donem1 ? QStringLiteral("1. Dönem") : QStringLiteral("2. Dönem");

    // The candidates of the listed numbers by trimmed number; each list row then takes those of
    // its workplace and field, by first name. Each number is asked once, in parts small enough
    // for the engine's bound values.
    QStringList numaralar;
    QSet<QString> gorulen;
    for (const QStringList& l : liste) {
        const QString no = l.value(Numara - 1).trimmed();
        // Besides saving work, this keeps a number out of two parts: asked twice, its students
        // would be appended twice and give double sheets. "101" and " 101" count as one number.
        if (!gorulen.contains(no)) {
            gorulen.insert(no);
            numaralar << no;
        }
    }
    parcaParca(numaralar, [&](const QString& yerTutucular, const QVariantList& degerler) {
        QString sql = QStringLiteral(
            "SELECT trim(Ogr_Numarasi), Ogr_Numarasi, Ogr_Adi, ogr_soyadi, ogr_sinif, ogr_koordinator_ogretmen, "
            "trim(coalesce(ogr_calistigi_isyerinin_adi, '')), trim(coalesce(ogr_bolum_adi, '')) "
            "FROM OgrenciBilgisi WHERE trim(Ogr_Numarasi) IN (") + yerTutucular + QLatin1Char(')');
        if (!secenek.ayrilanlar)
            sql += ayrilmamisKosulu();
        // A number lies wholly in one part, so its candidates stay in first name order, with rowid
        // settling ties.
        sql += QStringLiteral(" ORDER BY Ogr_Adi, rowid");
        // The key is read from the row before the append moves the row's contents away.
        for (QVariantList& r : ogrenciDb().rows(sql, degerler))
            m_adaylar[metin(r.value(0))] << std::move(r);
    });

    // The cards of the list's workplaces, in one pass too.
    QStringList isletmeler;
    QSet<QString> isletmeKumesi;
    for (const QStringList& l : liste) {
        // Names are kept untrimmed because hazirla looks the cards up by the same raw text; a
        // trimmed key would miss the cache there.
        const QString ad = l.value(Isletme - 1);
        if (!isletmeKumesi.contains(ad)) {
            isletmeKumesi.insert(ad);
            isletmeler << ad;
        }
    }
    m_isletmeler.oku(isletmeler);
}

ListeSatirlari DonemNotFisiKaynagi::hazirla(const ListeSatirlari& liste)
{
    using namespace puan_liste_sutunu;
    ListeSatirlari spr;
    for (const QStringList& l : liste) {
        const QString isletme = l.value(Isletme - 1).trimmed();
        const QString alan = l.value(Alan - 1).trimmed();
        // A number the constructor's list did not contain has no candidates and yields no row, so
        // pass only parts of that list. One list row can also yield several rows.
        for (const QVariantList& r : m_adaylar.value(l.value(Numara - 1).trimmed())) {
            // The number alone does not settle the match: of two students stored under 101, only
            // those whose workplace and field agree with the list row are taken. The comparison
            // uses the Turkish collation, as the filters do.
            if (db::compareTurkish(metin(r.value(6)), isletme) != 0 || db::compareTurkish(metin(r.value(7)), alan) != 0)
                continue;
            const IsletmeKarti& kart = m_isletmeler.kart(l.value(Isletme - 1));
            // Cell 10 is not filled below and stays empty.
            QStringList s(17);
            s[0] = m_antet;
            s[1] = m_secenek.dersYili;
            s[2] = m_donem;
            s[3] = l.value(Isletme - 1);
            s[4] = kart.gIsletmeTelefon;
            s[5] = kart.gIsletmeEMail;
            s[6] = kart.gEgitimSorumlusu;
            s[7] = kart.gIsverenVekili;
            s[8] = m_secenek.mudur;
            s[9] = m_secenek.koordMudur;
            // The number as stored; the trimmed form in value 0 serves only as the lookup key.
            s[11] = metin(r.value(1));
            s[12] = metin(r.value(2)) + QLatin1Char(' ') + metin(r.value(3));
            s[13] = l.value(Alan - 1);
            s[14] = NullTrim(r.value(4));
            s[15] = NullTrim(r.value(5));
            s[16] = metin(r.value(6)) + QLatin1Char(' ') + NullTrim(r.value(5));
            spr << s;
        }
    }
    return spr;
}

} // namespace nuvri
