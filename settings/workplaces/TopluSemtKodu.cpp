// Bulk district coding of workplaces and coordinator teachers.
#include "settings/workplaces/TopluSemtKodu.h"

#include "core/lib/SatirBirlestirme.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

namespace nuvri {

namespace {

// Lists the districts of workplaces and coordinator teachers and writes the chosen ones back in
// bulk. The district read into a list row is later the baseline that shows whether another clerk
// changed it. A save takes the ticked rows one by one: it finds the record by name, merges and
// writes in a transaction of its own, then reads the stored district back into the row. Conflicts
// and failed rows are collected and told together at the end, so one of them does not stop the
// others.
constexpr int kOgretmenSemtGenisligi = 50;

// A choice of only spaces counts as none: "  " with the current district "A " gives "A", while " B
// " gives "B".
QString yazilacakSemt(const QString& yeniSemt, const QString& semt)
{
    const QString yeni = NullTrim(yeniSemt);
    return yeni.isEmpty() ? NullTrim(semt) : yeni;
}

bool onaylandi(const QString& soru)
{
    return ui::messageBox(soru, ui::Buttons::YesNo) == ui::Answer::Yes;
}

// The size of the teachers' district column in the open year database.
int ogretmenSemtSiniri(db::Database& db)
{
    const std::optional<db::FieldDef> alan =
        db.field(QStringLiteral("KoordinatorBilgisi"), QStringLiteral("KO_ogretmen_semt"));
    // The constant stands in when the column is not found or has no positive size.
    return alan && alan->size > 0 ? alan->size : kOgretmenSemtGenisligi;
}

// The rows a save left as they were.
struct SemtKayitSorunlari {
    QStringList yazilamayanlar; // names
    QStringList cakisanlar;     // "name: Semt: kayıtlı değer …, sizin girdiğiniz …"
};

// Each kind of problem becomes one paragraph with a record per line; when both lists are empty no
// window appears.
void sorunlariBildir(const SemtKayitSorunlari& sorunlar)
{
    QStringList bolumler;
    if (!sorunlar.yazilamayanlar.isEmpty())
        bolumler << QStringLiteral("Aşağıdaki kayıtların semt bilgisi yazılamadı, eski halinde "
                                   "kaldı:\r\n") +
                        sorunlar.yazilamayanlar.join(QStringLiteral("\r\n"));
    if (!sorunlar.cakisanlar.isEmpty())
        bolumler << QStringLiteral("Aşağıdaki kayıtların semtini siz listeledikten sonra başka bir "
                                   "kullanıcı değiştirdi; semtleri yazılmadı, listede kayıtlı "
                                   "semtleri gösteriliyor:\r\n") +
                        sorunlar.cakisanlar.join(QStringLiteral("\r\n"));
    if (bolumler.isEmpty())
        return;
    ui::messageBox(bolumler.join(QStringLiteral("\r\n\r\n")), ui::Buttons::Ok, ui::Icon::Warning,
                   QStringLiteral("Uyarı"));
}

// The district column of one row: `listelenen` as the list read it, `yeni` what the save writes.
// Inside the row's transaction: what to write (nothing when another clerk's district stays
// or both changed it; a conflict goes into `sorunlar` under `kim`).
std::optional<QString> birlestir(db::Database& db, const QString& tablo, const QString& sutun,
                                 const QVariant& satirNo, const QString& listelenen,
                                 const QString& yeni, const QString& kim,
                                 SemtKayitSorunlari& sorunlar)
{
    // Read inside the caller's transaction, so that the comparison and the update that follows
    // belong to the same unit of work.
    const QVariant simdi = db.scalar(QStringLiteral("SELECT ") + sutun + QStringLiteral(" FROM ") +
                                         tablo + QStringLiteral(" WHERE rowid = ?"),
                                     {satirNo});
    // The baseline holds the district as listed and as shown trimmed; the stored row is keyed by
    // the lower-case column name. Listed "A", none chosen and "B" stored now: the new value is
    // still "A", so this clerk changed nothing and "B" stays. Listed "A", "B" chosen and "C"
    // stored now: both changed it, which is a conflict.
    const SatirBirlestirmeSonucu r =
        SatirBirlestir(SatirAnligiAl({{sutun, listelenen}}, {{sutun, NullTrim(listelenen)}}),
                       {{sutun, yeni}}, KayitliSatir{{sutun.toLower(), simdi}});
    if (r.durum == SatirBirlestirmeSonucu::Durum::Cakisti) {
        // The label function names the column "Semt" for the clerk, and each line gets the
        // record's name in front, since the report mixes many records.
        for (const QString& c :
             CakismaSatirlari(r, {[](const QString&) { return QStringLiteral("Semt"); }, {}}))
            sorunlar.cakisanlar << kim + QStringLiteral(": ") + c;
        return std::nullopt;
    }
    // An empty result tells the caller to skip the update; unlike a conflict, this case is not
    // reported.
    if (!r.yaziliyor(sutun))
        return std::nullopt;
    return yeni;
}

// Returns the district with its spaces kept, because the two lists differ: the workplace save
// trims the result, the teacher save takes it as it is, each as its list was first read.
QString kayitliSemt(db::Database& db, const QString& tablo, const QString& sutun,
                    const QVariant& satirNo)
{
    return NullTrim(db.scalar(QStringLiteral("SELECT ") + sutun + QStringLiteral(" FROM ") + tablo +
                                  QStringLiteral(" WHERE rowid = ?"),
                              {satirNo}),
                    kirpmadan)
        .toString();
}

} // namespace

QList<IsletmeSemtSatiri> IsletmeSemtleriOku()
{
    QList<IsletmeSemtSatiri> liste;
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT K_Adi, K_Semt FROM isletme_Bilgisi ORDER BY K_Adi")))
        liste.append(
            {true, NullTrim(s.value(0), kirpmadan).toString(), NullTrim(s.value(1)), QString()});
    return liste;
}

QList<OgretmenSemtSatiri> OgretmenSemtleriOku()
{
    QList<OgretmenSemtSatiri> liste;
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, KO_ogretmen_semt FROM "
                            "KoordinatorBilgisi ORDER BY rowid")))
        liste.append({true, NullTrim(s.value(0), kirpmadan).toString(),
                      NullTrim(s.value(1), kirpmadan).toString(),
                      NullTrim(s.value(2), kirpmadan).toString(), QString()});
    return liste;
}

// False means that no row was tried. Once the user has agreed the result is true even if single
// rows conflict or fail, and those are told in the closing message. The rows are changed in place.
bool IsletmeSemtleriniKaydet(QList<IsletmeSemtSatiri>& satirlar)
{
    if (!YazmaHakkiKontrol())
        return false;
    ui::BusyCursor kum;
    if (!onaylandi(QStringLiteral("İşletmelere semt kodları kayıt edilecek. Devam edilsin mi?...")))
        return false;
    const QString tablo = QStringLiteral("isletme_Bilgisi");
    const QString sutun = QStringLiteral("K_Semt");
    db::Database& db = ogrenciDb();
    SemtKayitSorunlari sorunlar;
    for (IsletmeSemtSatiri& s : satirlar) {
        if (!s.secili)
            continue;
        const QString ad = NullTrim(s.ad);
        // The try block lies inside the loop, so an exception costs only this row and the next one
        // is still handled.
        try {
            // Declared outside the inner block because the read-back after the transaction needs
            // it too.
            QVariant satirNo;
            {
                db::Transaction islem(db);
                // The name serves only to find the record. From here on the rowid addresses it, so
                // merge, update and read-back all concern the same row, even if several names
                // match.
                satirNo = db.scalar(QStringLiteral("SELECT rowid FROM isletme_Bilgisi WHERE ") +
                                        IsletmeAdiEsit(u"K_Adi") + QStringLiteral(" LIMIT 1"),
                                    {ad});
                // The workplace is no longer stored under this name. Leaving here skips the
                // commit, but nothing has been written yet, and the list row keeps its old
                // district.
                if (satirNo.isNull())
                    continue;
                if (const std::optional<QString> semt =
                        birlestir(db, tablo, sutun, satirNo, s.semt,
                                  yazilacakSemt(s.yeniSemt, s.semt), ad, sorunlar))
                    db.execute(
                        QStringLiteral("UPDATE isletme_Bilgisi SET K_Semt = ? WHERE rowid = ?"),
                        {*semt, satirNo});
                islem.commit();
            }
            // The list now shows what is stored, also after a conflict, and this value is the
            // baseline of the next save. Without it a second save would take this clerk's own
            // write for someone else's change.
            s.semt = NullTrim(kayitliSemt(db, tablo, sutun, satirNo));
        } catch (const std::exception&) {
            sorunlar.yazilamayanlar << ad;
        }
    }
    sorunlariBildir(sorunlar);
    return true;
}

bool OgretmenSemtleriniKaydet(QList<OgretmenSemtSatiri>& satirlar)
{
    if (!YazmaHakkiKontrol())
        return false;
    ui::BusyCursor kum;
    if (!onaylandi(QStringLiteral("Öğretmenlere semt kodları kayıt edilecek.Devam edilsin mi?...")))
        return false;
    const QString tablo = QStringLiteral("KoordinatorBilgisi");
    const QString sutun = QStringLiteral("KO_ogretmen_semt");
    db::Database& db = ogrenciDb();
    // Read once before the loop, as the column width is the same for every teacher.
    const int sinir = ogretmenSemtSiniri(db);
    SemtKayitSorunlari sorunlar;
    for (OgretmenSemtSatiri& s : satirlar) {
        if (!s.secili)
            continue;
        const QString ad = NullTrim(s.ad);
        const QString soyad = NullTrim(s.soyad);
        const QString kim = ad + QStringLiteral(" ") + soyad;
        // Kept outside the try block so that the message about the length can wait until the
        // transaction block has been left.
        bool uzun = false;
        try {
            QVariant satirNo;
            {
                db::Transaction islem(db);
                // A teacher is found by first name and surname together, both compared trimmed
                // under the TR collation.
                satirNo =
                    db.scalar(QStringLiteral("SELECT rowid FROM KoordinatorBilgisi WHERE "
                                             "TRIM(KO_Ogretmen_Adi) = ? COLLATE TR AND "
                                             "TRIM(KO_Ogretmen_Soyadi) = ? COLLATE TR LIMIT 1"),
                              {ad, soyad});
                if (satirNo.isNull())
                    continue;
                const std::optional<QString> semt =
                    birlestir(db, tablo, sutun, satirNo, s.semt, yazilacakSemt(s.yeniSemt, s.semt),
                              kim, sorunlar);
                // Only a district about to be written is measured, so one that stays as stored is
                // never refused for its length. With a limit of 50, a text of 50 characters is
                // written and one of 51 is not.
                uzun = semt && semt->size() > sinir;
                if (semt && !uzun)
                    db.execute(QStringLiteral("UPDATE KoordinatorBilgisi SET KO_ogretmen_semt = ? "
                                              "WHERE rowid = ?"),
                               {*semt, satirNo});
                islem.commit();
            }
            // Reached for a district that was too long as well, so the row goes back to showing
            // what is stored.
            s.semt = kayitliSemt(db, tablo, sutun, satirNo);
        } catch (const std::exception&) {
            sorunlar.yazilamayanlar << kim;
        }
        // Told at once for this teacher and not added to the closing report; the loop then goes on
        // with the next one.
        if (uzun)
            ui::messageBox(
                QStringLiteral(
                    "Girdiğiniz bilgi %1 karakterden fazla olduğu için kayıt edilemiyor.")
                    .arg(sinir));
    }
    sorunlariBildir(sorunlar);
    return true;
}

} // namespace nuvri
