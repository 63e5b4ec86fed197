// The student delete and renumbering cascades.
#include "core/schema/OgrenciSilmeDegistirme.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KatkiPayiAyi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OgrenciFotoDosyalari.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace nuvri {

namespace {

// A column compared trimmed, in the database's text order.
QString kirpik(const char* sutun)
{
    // The fragment holds one placeholder, and only the column is trimmed, so callers bind a value
    // they have trimmed themselves. The column name is pasted in as text, so it must be a literal
    // from this code. For "Ogr_Adi" the result is: trim(Ogr_Adi) COLLATE TR = ?
    return QStringLiteral("trim(") + QString::fromLatin1(sutun) +
           QStringLiteral(") COLLATE TR = ?");
}

// Both cascades ask this after they have deleted or renumbered the student row, inside the same
// transaction, so a hit means that another row still holds the number. Asked earlier, it would
// find the student himself.
bool numaraTutuluyor(db::Database& db, const QString& numara)
{
    return db
        .scalar(QStringLiteral("SELECT 1 FROM OgrenciBilgisi WHERE ") + kirpik("Ogr_Numarasi") +
                    QStringLiteral(" LIMIT 1"),
                {numara})
        .isValid();
}

// OgrenciSil asks this once its student rows are gone, so a hit is a remaining record with the
// same TC number.
bool tcTutuluyor(db::Database& db, const QString& tc)
{
    return db
        .scalar(QStringLiteral("SELECT 1 FROM OgrenciBilgisi WHERE ") + kirpik("Ogr_Mernis") +
                    QStringLiteral(" LIMIT 1"),
                {tc})
        .isValid();
}

// Rows of a student that hold only his number: they go with the number's last holder.
void numaraSatirlariniSil(db::Database& db, const QString& numara)
{
    // Call this only when numaraTutuluyor has said no: these deletes look at the number alone and
    // would take the rows of another student with the same number.
    db.execute(QStringLiteral("DELETE FROM Puanlar WHERE ") + kirpik("Ogr_Numarasi"), {numara});
    db.execute(QStringLiteral("DELETE FROM TblAtananKoord WHERE ") + kirpik("OgrNo"), {numara});
}

void tcSatirlariniSil(db::Database& db, const QString& tc, bool oncekiIsyerleriKalsin)
{
    // The deletes open no transaction of their own. They rely on the caller's, so that a failure
    // in a later one takes the earlier ones back too.
    db.execute(QStringLiteral("DELETE FROM Ogrenci_SGK WHERE trim(TC_KIMLIK_NO) = ?"), {tc});
    if (!oncekiIsyerleriKalsin)
        db.execute(QStringLiteral("DELETE FROM Ogrenci_OncekiIsyerleri WHERE trim(TC_KIMLIK_NO) = ?"),
                   {tc});
    db.execute(QStringLiteral("DELETE FROM OgrenciKatkiPaylari WHERE trim(TCKimlikNo) = ?"), {tc});
}

// An empty text for a missing one, so that it binds as '' and not as Null.
QString bosDegil(const QString& metin)
{
    // In SQL a comparison with Null is never true, so a student without a surname would not be
    // found if his missing text were bound as Null.
    return metin.isNull() ? QStringLiteral("") : metin;
}

// The student rows a delete is about, with their TC numbers: rowid, Ogr_Mernis.
std::vector<QVariantList> ogrenciSatirlari(db::Database& db, const OgrenciAnahtari& ogrenci,
                                           OgrenciEslesmesi eslesme)
{
    // The typed texts are trimmed here to suit the trimmed columns. Several rows can match, and
    // callers handle them all. A Null name is matched only by the other branch, where coalesce
    // turns it into ''.
    if (eslesme == OgrenciEslesmesi::Kirpilmis)
        return db.rows(QStringLiteral("SELECT _rowid_, Ogr_Mernis FROM OgrenciBilgisi WHERE ") +
                           kirpik("Ogr_Numarasi") + QStringLiteral(" AND ") + kirpik("Ogr_Adi") +
                           QStringLiteral(" AND ") + kirpik("Ogr_Soyadi"),
                       {ogrenci.numara.trimmed(), ogrenci.adi.trimmed(), ogrenci.soyadi.trimmed()});
    // No trimming and no TR collation here: the caller passes back what it read from the row, and
    // a Null name counts as equal to an empty one.
    return db.rows(
        QStringLiteral("SELECT _rowid_, Ogr_Mernis FROM OgrenciBilgisi WHERE Ogr_Numarasi = ? "
                       "AND coalesce(Ogr_Adi, '') = ? AND coalesce(Ogr_Soyadi, '') = ?"),
        {ogrenci.numara, bosDegil(ogrenci.adi), bosDegil(ogrenci.soyadi)});
}

// Whether a student other than the rows given holds the TC number.
bool tcBaskasinda(db::Database& db, const QString& tc, const std::vector<QVariantList>& satirlar)
{
    // The values follow the order of the placeholders: first the TC number, then one row id for
    // each row given. Two rows make "NOT IN (?,?)" and three bound values. The rows are excluded
    // by id because they still exist when this is asked, unlike in OgrenciSil.
    QVariantList p{tc};
    for (const QVariantList& s : satirlar)
        p << s.at(0);
    return db
        .scalar(QStringLiteral("SELECT 1 FROM OgrenciBilgisi WHERE ") + kirpik("Ogr_Mernis") +
                    QStringLiteral(" AND _rowid_ NOT IN (") +
                    QStringList(static_cast<int>(satirlar.size()), QStringLiteral("?")).join(u',') +
                    QStringLiteral(") LIMIT 1"),
                p)
        .isValid();
}

// The payroll periods (yyyymm) locked in Kurum.mdb.
QSet<int> kilitliKatkiDonemleri()
{
    QSet<int> donemler;
    // One row with locked codes is enough to lock its period, whatever other rows of the same
    // month say. Year 2026 and month 10 become 2026 * 100 + 10 = 202610.
    for (const QVariantList& r : kurumDb().rows(
             QStringLiteral("SELECT IslemYili, IslemAyi, KurumKodlari FROM KatkiPaylariKurumlari")))
        if (KatkiKodlariKilitli(NullTrim(r.at(2), kirpmadan).toString()))
            donemler.insert(static_cast<int>(NullToZero(r.at(0))) * 100 +
                            static_cast<int>(NullToZero(r.at(1))));
    return donemler;
}

QList<int> sirali(const QSet<int>& aylar)
{
    // A QSet has no fixed order. As yyyymm numbers sort by time (202512 before 202601), a plain
    // sort puts the months in calendar order.
    QList<int> liste(aylar.cbegin(), aylar.cend());
    std::sort(liste.begin(), liste.end());
    return liste;
}

QString duzSayi(double deger)
{
    // Whole values are written as integers, so 42.0 gives "42". The limit keeps the cast well
    // inside the range of qint64; a fraction such as 4.5 or a larger value goes to the general
    // format below.
    if (deger == std::floor(deger) && std::fabs(deger) < 1e15)
        return QString::number(static_cast<qint64>(deger));
    return QString::number(deger, 'g', 15);
}

} // namespace

// The student rows go first, because the tests that decide about the other tables read
// OgrenciBilgisi and must see only the students who remain. A caller tells the outcomes apart by
// silindi and hata: both unset means that no row matched.
OgrenciSilmeSonucu OgrenciSil(const OgrenciAnahtari& ogrenci, OgrenciEslesmesi eslesme,
                              OgrenciSilmeAyari ayar)
{
    OgrenciSilmeSonucu sonuc;
    // The dependent tables are matched on trimmed texts even when the student row itself was found
    // by its exact stored texts.
    const QString numara = ogrenci.numara.trimmed();
    const QString adi = ogrenci.adi.trimmed();
    const QString soyadi = ogrenci.soyadi.trimmed();
    db::Database& db = ogrenciDb();
    try {
        db::Transaction islem(db);
        const std::vector<QVariantList> satirlar = ogrenciSatirlari(db, ogrenci, eslesme);
        if (satirlar.empty())
            return sonuc;

        QStringList tcler;
        for (const QVariantList& s : satirlar) {
            // Deleting by row id removes exactly the rows that were read, so the TC numbers
            // collected here belong to the deleted rows and to no others.
            db.execute(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE _rowid_ = ?"), {s.at(0)});
            const QString tc = NullTrim(s.at(1));
            // An empty TC number must stay out of the list, or the deletes by TC number would take
            // the rows of every student whose number is blank. Two matching rows with the same
            // number add it once.
            if (!tc.isEmpty() && !tcler.contains(tc))
                tcler << tc;
        }
        // This has to stay below the loop that deletes the student rows. The answer serves both
        // the attendance rows and the rows that hold only the number.
        const bool numaraKaldi = numaraTutuluyor(db, numara);
        // With devamNumarayla set and nobody left under 42, every attendance row of 42 goes. If
        // another 42 remains, or the setting is off, the names must match too, so that the other
        // student's attendance stays.
        if (ayar.devamNumarayla && !numaraKaldi)
            db.execute(QStringLiteral("DELETE FROM Ogrenci_Devamsizlik WHERE ") + kirpik("D_OgrNo"),
                       {numara});
        else
            db.execute(QStringLiteral("DELETE FROM Ogrenci_Devamsizlik WHERE ") +
                           kirpik("D_OgrNo") + QStringLiteral(" AND ") + kirpik("D_Ogr_Adi") +
                           QStringLiteral(" AND ") + kirpik("D_Ogr_Soyadi"),
                       {numara, adi, soyadi});
        // Another record of the same person keeps his insurance rows and photo.
        for (const QString& tc : std::as_const(tcler)) {
            if (tcTutuluyor(db, tc))
                continue;
            // The list in the result grows only with numbers that were really cleared; it later
            // decides which photos go.
            tcSatirlariniSil(db, tc, ayar.oncekiIsyerleriKalsin);
            sonuc.silinenTcler << tc;
        }
        if (!numaraKaldi)
            numaraSatirlariniSil(db, numara);
        // Everything up to here can be undone. The photos are files outside the transaction, so
        // they wait until the commit has succeeded.
        islem.commit();
    } catch (const db::Error& e) {
        // The loop may have filled the list before the failure. Those rows are still there, so the
        // caller must not be told that they went.
        sonuc.silinenTcler.clear();
        sonuc.hata = e.message();
        return sonuc;
    }
    sonuc.silindi = true;
    for (const QString& tc : std::as_const(sonuc.silinenTcler))
        OgrenciFotoDosyasiniSil(tc);
    return sonuc;
}

// This foretells what OgrenciSil would clear by using the same row search and the same rule for
// shared TC numbers. A change to either rule there has to be made here too, or the question shown
// to the clerk no longer fits the deletion.
SilmeKilitleri OgrenciSilmeKilitleri(const OgrenciAnahtari& ogrenci, OgrenciEslesmesi eslesme)
{
    db::Database& db = ogrenciDb();
    const std::vector<QVariantList> satirlar = ogrenciSatirlari(db, ogrenci, eslesme);
    QStringList tcler;
    for (const QVariantList& s : satirlar) {
        const QString tc = NullTrim(s.at(1));
        // Nothing has been deleted yet, so the test names the student's own rows to leave them
        // out, where OgrenciSil can simply look for a remaining holder.
        if (!tc.isEmpty() && !tcler.contains(tc) && !tcBaskasinda(db, tc, satirlar))
            tcler << tc;
    }
    QSet<int> sigorta;
    QSet<int> katki;
    // Without a TC number to look up there is nothing to compare, and the read of the institution
    // database is spared.
    const QSet<int> kilitliDonemler = tcler.isEmpty() ? QSet<int>() : kilitliKatkiDonemleri();
    for (const QString& tc : std::as_const(tcler)) {
        // A month counts as soon as one of its rows at positions 1 to 14 is locked; a Null lock
        // counts as open. The set merges months that turn up under more than one TC number.
        for (const QVariantList& r : db.rows(
                 QStringLiteral(
                     "SELECT DISTINCT s.YIL, s.AY FROM Ogrenci_SGK s "
                     "WHERE trim(s.TC_KIMLIK_NO) = ? AND EXISTS (SELECT 1 FROM AsgariUcret a "
                     "WHERE a.AsgariUcret_YilKodu = s.YIL AND a.AsgariUcret_AyKodu = s.AY "
                     "AND a.AsgariUcret_Sira BETWEEN 1 AND 14 "
                     "AND coalesce(a.AsgariUcret_Kilit, 0) <> 0)"),
                 {tc}))
            sigorta.insert(static_cast<int>(NullToZero(r.at(0))) * 100 +
                           static_cast<int>(NullToZero(r.at(1))));
        for (const QVariantList& r :
             db.rows(QStringLiteral("SELECT DISTINCT IslemYili, IslemAyi FROM OgrenciKatkiPaylari "
                                    "WHERE trim(TCKimlikNo) = ?"),
                     {tc})) {
            const int donem =
                static_cast<int>(NullToZero(r.at(0))) * 100 + static_cast<int>(NullToZero(r.at(1)));
            // Only periods found in both places are kept: the student has a row there and the
            // period is locked.
            if (kilitliDonemler.contains(donem))
                katki.insert(donem);
        }
    }
    return {sirali(sigorta), sirali(katki)};
}

// The month is the remainder and the year the quotient: 202610 % 100 = 10 and 202610 / 100 = 2026.
// An empty list gives an empty text.
QString KilitliAyMetni(const QList<int>& aylar)
{
    QStringList metinler;
    for (int a : aylar)
        metinler << AyAdi(a % 100) + u' ' + QString::number(a / 100);
    return metinler.join(QStringLiteral(", "));
}

QString KilitliSilmeSorusu(const QList<KilitliSilme>& silinecekler)
{
    // The pointers refer to elements of the caller's list, which stays unchanged during this call.
    // They must not outlive it.
    QList<const KilitliSilme*> kilitliler;
    for (const KilitliSilme& k : silinecekler)
        if (!k.kilitler.bos())
            kilitliler << &k;
    // KilitliAylarSilinsinMi takes the empty text as leave to go on without asking.
    if (kilitliler.isEmpty())
        return {};
    // The text begins with a blank because it is joined to "Öğrenci" or "Öğrenciler", depending on
    // how many students are affected.
    const QString sonuc = QStringLiteral(
        " silinirse bu kayıtlar da silinir; o aylar için düzeltme bildirgesi yeniden "
        "hazırlanamaz.\n\n");
    if (kilitliler.size() == 1) {
        const KilitliSilme& k = *kilitliler.front();
        QString metin = k.ogrenci.isEmpty() ? QString() : k.ogrenci + QStringLiteral("\n\n");
        if (!k.kilitler.sigortaAylari.isEmpty())
            metin += QStringLiteral("Bu öğrencinin kilitli aylarda (") +
                     KilitliAyMetni(k.kilitler.sigortaAylari) +
                     QStringLiteral(") bildirilmiş sigorta kayıtları var.\n");
        if (!k.kilitler.katkiAylari.isEmpty())
            metin += QStringLiteral("Bu öğrencinin kilitli katkı payı dönemlerinde (") +
                     KilitliAyMetni(k.kilitler.katkiAylari) +
                     QStringLiteral(") katkı payı kayıtları var.\n");
        return metin + QStringLiteral("\nÖğrenci") + sonuc + QStringLiteral("Yine de silinsin mi?");
    }
    // A whole class of leavers may have declared months: the box names the first ones.
    constexpr int kEnCok = 15;
    QString metin = QStringLiteral("Şu öğrencilerin kilitli aylarda kayıtları var:\n\n");
    for (int i = 0; i < kilitliler.size() && i < kEnCok; ++i) {
        const SilmeKilitleri& k = kilitliler.at(i)->kilitler;
        QStringList parcalar;
        if (!k.sigortaAylari.isEmpty())
            parcalar << QStringLiteral("sigorta kayıtları (") + KilitliAyMetni(k.sigortaAylari) +
                            u')';
        if (!k.katkiAylari.isEmpty())
            parcalar << QStringLiteral("katkı payı kayıtları (") + KilitliAyMetni(k.katkiAylari) +
                            u')';
        metin += kilitliler.at(i)->ogrenci + QStringLiteral(": ") +
                 parcalar.join(QStringLiteral(", ")) + u'\n';
    }
    // With 20 affected students the box lists 15 and adds a line for the other 5.
    if (kilitliler.size() > kEnCok)
        metin += QStringLiteral("... ve %1 öğrenci daha\n").arg(kilitliler.size() - kEnCok);
    // One answer covers the whole list, so callers must delete none of the students after a No,
    // including those without locked months.
    return metin + QStringLiteral("\nÖğrenciler") + sonuc +
           QStringLiteral("Yine de silinsinler mi? (Hayır: hiçbir öğrenci silinmez.)");
}

bool KilitliAylarSilinsinMi(const std::function<QList<KilitliSilme>()>& oku)
{
    QList<KilitliSilme> silinecekler;
    try {
        // The busy cursor lives only inside the try block, so it is gone before either message box
        // opens.
        ui::BusyCursor kum;
        silinecekler = oku();
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Öğrencilerin kilitli aylardaki kayıtları okunamadı:\n") +
                           e.message() + QStringLiteral("\nHiçbir kayıt silinmedi."),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
        // Without the read nobody knows whether locked months are affected, so a failure counts as
        // a No.
        return false;
    }
    const QString soru = KilitliSilmeSorusu(silinecekler);
    return soru.isEmpty() || ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Warning,
                                            QStringLiteral("Uyarı"), 2) == ui::Answer::Yes;
}

NumaraDegisimiSonucu OgrenciBilgileriniDegistir(const OgrenciAnahtari& eski,
                                                const OgrenciAnahtari& yeni)
{
    NumaraDegisimiSonucu sonuc;
    const QString eskiNo = eski.numara.trimmed();
    const QString yeniKirpik = yeni.numara.trimmed();
    // Two forms of the new number are needed: the padded one for most tables and the trimmed one
    // for TblAtananKoord.
    const QString yeniNo = AnahtarNumara(yeniKirpik);
    const QString yeniAdi = yeni.adi.trimmed();
    const QString yeniSoyadi = yeni.soyadi.trimmed();
    db::Database& db = ogrenciDb();
    try {
        db::Transaction islem(db);
        // If several rows share the number and names, the one with the lowest row id is changed
        // and the others stay as they are.
        const std::vector<QVariantList> bulunan =
            db.rows(QStringLiteral("SELECT _rowid_, Ogr_Mernis FROM OgrenciBilgisi WHERE ") +
                        kirpik("Ogr_Numarasi") + QStringLiteral(" AND ") + kirpik("Ogr_Adi") +
                        QStringLiteral(" AND ") + kirpik("Ogr_Soyadi") +
                        QStringLiteral(" ORDER BY _rowid_ LIMIT 1"),
                    {eskiNo, eski.adi.trimmed(), eski.soyadi.trimmed()});
        // The result still has its initial state here, Bulunamadi, so no status needs to be set.
        if (bulunan.empty())
            return sonuc;
        const QVariant satirNo = bulunan.front().at(0);
        const QString tc = NullTrim(bulunan.front().at(1));

        db.execute(QStringLiteral(
                       "UPDATE OgrenciBilgisi SET Ogr_Numarasi = ?, Ogr_Adi = ?, Ogr_Soyadi = ? "
                       "WHERE _rowid_ = ?"),
                   {yeniNo, yeniAdi, yeniSoyadi, satirNo});
        // The old texts select the rows and the new ones replace them, hence six values. Rows
        // under the old number with other names are not touched.
        db.execute(
            QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_OgrNo = ?, D_Ogr_Adi = ?, "
                           "D_Ogr_Soyadi = ? WHERE ") +
                kirpik("D_OgrNo") + QStringLiteral(" AND ") + kirpik("D_Ogr_Adi") +
                QStringLiteral(" AND ") + kirpik("D_Ogr_Soyadi"),
            {yeniNo, yeniAdi, yeniSoyadi, eskiNo, eski.adi.trimmed(), eski.soyadi.trimmed()});
        // With an empty TC number these updates would give the new number to every row whose TC
        // number is blank.
        if (!tc.isEmpty()) {
            db.execute(
                QStringLiteral(
                    "UPDATE Ogrenci_SGK SET ORENCI_NUMARASI = ? WHERE trim(TC_KIMLIK_NO) = ?"),
                {yeniNo, tc});
            db.execute(QStringLiteral("UPDATE Ogrenci_OncekiIsyerleri SET OGRENCI_NUMARASI = ? "
                                      "WHERE trim(TC_KIMLIK_NO) = ?"),
                       {yeniNo, tc});
        }
        // The order matters: before the update above, the student himself would be found under his
        // old number, and his grades would stay behind.
        if (!numaraTutuluyor(db, eskiNo)) {
            db.execute(QStringLiteral("UPDATE Puanlar SET Ogr_Numarasi = ? WHERE ") +
                           kirpik("Ogr_Numarasi"),
                       {yeniNo, eskiNo});
            // The extra coordinators are kept under the trimmed number, as the save writes them.
            db.execute(QStringLiteral("UPDATE TblAtananKoord SET OgrNo = ? WHERE ") +
                           kirpik("OgrNo"),
                       {yeniKirpik, eskiNo});
        }
        islem.commit();
    } catch (const db::Error& e) {
        sonuc.durum = NumaraDegisimiSonucu::Durum::Hata;
        sonuc.hata = e.message();
        return sonuc;
    }
    // The status is set only after the commit, so a caller never sees Degisti for a change that
    // was rolled back.
    sonuc.durum = NumaraDegisimiSonucu::Durum::Degisti;
    return sonuc;
}

QStringList NumaraKarsiliklari(const QString& numara)
{
    const QString metin = numara.trimmed();
    QStringList adaylar{metin};
    // "007" gives "007" and "7", while "A12" gives only itself. For "7" the list holds the same
    // text twice, which costs a second query but changes no answer.
    if (!metin.isEmpty() && metin.front().isDigit())
        adaylar << duzSayi(NumaraDegeri(metin));
    return adaylar;
}

bool NumaraBaskaOgrencide(const QString& numara, const OgrenciAnahtari& kendisi)
{
    for (const QString& aday : NumaraKarsiliklari(numara)) {
        // The candidate is bound first, then the student's own three texts. A row is left out only
        // if number and names all match his, so a namesake with another number, or another name
        // under the same number, still counts as someone else.
        const QVariant var = ogrenciDb().scalar(
            QStringLiteral("SELECT 1 FROM OgrenciBilgisi WHERE ") + kirpik("Ogr_Numarasi") +
                QStringLiteral(" AND NOT (") + kirpik("Ogr_Numarasi") + QStringLiteral(" AND ") +
                kirpik("Ogr_Adi") + QStringLiteral(" AND ") + kirpik("Ogr_Soyadi") +
                QStringLiteral(") LIMIT 1"),
            {aday, kendisi.numara.trimmed(), kendisi.adi.trimmed(), kendisi.soyadi.trimmed()});
        if (var.isValid())
            return true;
    }
    return false;
}

} // namespace nuvri
