// Banks and branches.
#include "settings/banks/Bankalar.h"

#include "core/lib/EskiAdDenetimi.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "settings/workplaces/AyarDenetimleri.h"

namespace nuvri {

namespace {

// Reads and changes the bank rows through the database that kurumDb() returns. A bank has no row
// of its own, so bank changes address every row with its name, while branch changes address one
// Banka_ID. Changes check the write right, some ask the user, and each runs in a transaction whose
// exceptions become a message and a false or empty result. The reading functions catch nothing, so
// their callers must handle database exceptions.
const QString kDikkat = QStringLiteral("DİKKAT");

// Only Yes counts as consent; No and Cancel both stop the change.
bool evetDendi(const QString& soru)
{
    return ui::messageBox(soru, ui::Buttons::YesNoCancel, ui::Icon::Question, kDikkat) == ui::Answer::Yes;
}

// Shared by BankaEkle and SubeEkle, which leave the check of the write right to this function. The
// name must arrive trimmed, as it is stored unchanged.
std::optional<qint64> bosSubeEkle(const QString& bankaAdi, const QString& islem)
{
    if (!YazmaHakkiKontrol())
        return std::nullopt;
    try {
        db::Database& db = kurumDb();
        db::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO Bankalar (Banka_Adi, Banka_Subesi) VALUES (?, '')"), {bankaAdi});
        // The id is read right after the insert, before another insert on this connection can
        // replace it.
        const qint64 id = db.lastInsertId();
        t.commit();
        return id;
    } catch (const std::exception& hata) {
        KayitHatasiGoster(islem, hata);
        return std::nullopt;
    }
}

// One change of table Bankalar in its own transaction; a failure is reported as `islem`.
bool degistir(const QString& sql, const QVariantList& degerler, const QString& islem)
{
    // The callers check the write right and ask their question first. A statement that matches no
    // row still returns true; only an exception gives false.
    try {
        db::Database& db = kurumDb();
        db::Transaction t(db);
        db.execute(sql, degerler);
        t.commit();
        return true;
    } catch (const std::exception& hata) {
        KayitHatasiGoster(islem, hata);
        return false;
    }
}

}  // namespace

// Names are trimmed before DISTINCT, so a bank with three branches is listed once, even if one row
// has stray blanks. ORDER BY 1 sorts by that same trimmed column under the TR collation.
QStringList BankaAdlari()
{
    QStringList adlar;
    for (const QVariantList& s : kurumDb().rows(
             QStringLiteral("SELECT DISTINCT TRIM(Banka_Adi) COLLATE TR FROM Bankalar ORDER BY 1")))
        adlar << NullTrim(s.value(0));
    return adlar;
}

// Banka_ID settles the order of branches with equal names, such as several new ones that are still
// empty.
QList<BankaSubesi> BankaSubeleri(const QString& bankaAdi)
{
    QList<BankaSubesi> liste;
    for (const QVariantList& s :
         kurumDb().rows(QStringLiteral("SELECT Banka_ID, Banka_Subesi FROM Bankalar WHERE Banka_Adi = ? "
                                       "ORDER BY Banka_Subesi, Banka_ID"),
                        {NullTrim(bankaAdi)}))
        liste.append({s.value(0).toLongLong(), NullTrim(s.value(1))});
    return liste;
}

// A name that is empty after trimming adds no row.
std::optional<qint64> BankaEkle(const QString& bankaAdi)
{
    const QString ad = NullTrim(bankaAdi);
    if (ad.isEmpty())
        return std::nullopt;
    return bosSubeEkle(ad, QStringLiteral("Banka ekleme"));
}

// The same state variable takes the result of both checks. Any state but Kayitli, from either
// check, leaves the try block and ends in the one warning at the bottom.
bool BankaAdiDegistir(const QString& eskiAd, const QString& yeniAd)
{
    if (!YazmaHakkiKontrol())
        return false;
    const QString yeni = NullTrim(yeniAd);
    if (yeni.isEmpty())
        return false;
    const QString eski = NullTrim(eskiAd);
    const QString islem = QStringLiteral("Banka adı değişikliği");
    const QString eskiBankaSorgusu =
        QStringLiteral("SELECT 1 FROM Bankalar WHERE Banka_Adi = ? LIMIT 1");
    // Checked before the question, and again in the change's transaction: another clerk may
    // have renamed or deleted the bank meanwhile, and nothing would be renamed.
    EskiAdDurumu durum = EskiAdDurumu::Kayitli;
    try {
        durum = EskiAdDenetle(kurumDb(), {eski}, eskiBankaSorgusu);
        if (durum == EskiAdDurumu::Kayitli) {
            if (!evetDendi(
                    eskiAd + QStringLiteral(" (Kayıtlı Olan Tüm Şubeleri)\r\n\r\n") + yeniAd +
                    QStringLiteral(" Olacaktır. Değiştirirseniz,\r\n\r\n"
                                   "İşletmelerde Kayıtlı İse, Bu Bilgilerde Değişecektir.\r\n\r\n"
                                   "Devam Etmek İstiyormusunuz?\r\n")))
                return false;
            // The transaction starts only after the answer, so none stays open while the question
            // waits on the screen.
            db::Database& db = kurumDb();
            db::Transaction t(db);
            durum = EskiAdDenetle(db, {eski}, eskiBankaSorgusu);
            // With any other state the transaction ends without a commit and nothing is written.
            if (durum == EskiAdDurumu::Kayitli) {
                db.execute(QStringLiteral("UPDATE Bankalar SET Banka_Adi = ? WHERE Banka_Adi = ?"),
                           {yeni, eski});
                t.commit();
                return true;
            }
        }
    } catch (const std::exception& hata) {
        KayitHatasiGoster(islem, hata);
        return false;
    }
    ui::messageBox(EskiAdRedMetni(durum, eski), ui::Buttons::Ok, ui::Icon::Warning,
                   QStringLiteral("Uyarı"));
    return false;
}

// The delete goes by name, so all branch rows of the bank go in one statement.
bool BankaSil(const QString& bankaAdi)
{
    if (!YazmaHakkiKontrol())
        return false;
    const QString ad = NullTrim(bankaAdi);
    if (!evetDendi(ad + QStringLiteral(" (Kayıtlı Olan Tüm Şubeleri)\r\n\r\n"
                                       "İptal Edilecektir. İptal Ederseniz,\r\n\r\n"
                                       "İşletmelerde Kayıtlı İse, Bu Bilgiler Boşaltılacaktır.\r\n\r\n"
                                       "Devam Etmek İstiyormusunuz?\r\n")))
        return false;
    return degistir(QStringLiteral("DELETE FROM Bankalar WHERE Banka_Adi = ?"), {ad}, QStringLiteral("Banka silme"));
}

// A new branch is the same insert as a new bank; only the operation named in an error message
// differs.
std::optional<qint64> SubeEkle(const QString& bankaAdi)
{
    return bosSubeEkle(NullTrim(bankaAdi), QStringLiteral("Şube ekleme"));
}

// No question is asked, because this runs for each branch name typed into the grid. The id limits
// the change to one row, even when other branches have the same name.
bool SubeAdiDegistir(qint64 bankaId, const QString& subeAdi)
{
    if (!YazmaHakkiKontrol())
        return false;
    return degistir(QStringLiteral("UPDATE Bankalar SET Banka_Subesi = ? WHERE Banka_ID = ?"), {NullTrim(subeAdi), bankaId},
                    QStringLiteral("Şube adı değişikliği"));
}

// The two names only fill the question; the row to delete is chosen by bankaId alone.
bool SubeSil(const QString& bankaAdi, const QString& subeAdi, qint64 bankaId)
{
    if (!YazmaHakkiKontrol())
        return false;
    if (!evetDendi(NullTrim(bankaAdi) + QStringLiteral(" ") + NullTrim(subeAdi) +
                   QStringLiteral("\r\n\r\nİptal Edilecektir. İptal Ederseniz,\r\n\r\n"
                                  "İşletmelerde Kayıtlı İse, Bu Bilgiler Boşaltılacaktır.\r\n\r\n"
                                  "Devam Etmek İstiyormusunuz?\r\n")))
        return false;
    return degistir(QStringLiteral("DELETE FROM Bankalar WHERE Banka_ID = ?"), {bankaId}, QStringLiteral("Şube silme"));
}

// Bank "A" with branch "Merkez" gives "A Merkez". An empty branch name still leaves the joining
// blank, giving "A ".
QList<BankaSecimSatiri> BankaSecimListesi()
{
    QList<BankaSecimSatiri> liste;
    for (const QVariantList& s : kurumDb().rows(QStringLiteral(
             "SELECT Banka_ID, Banka_Adi, Banka_Subesi FROM Bankalar ORDER BY Banka_Adi, Banka_Subesi"))) {
        const QString ad = NullTrim(s.value(1));
        const QString sube = NullTrim(s.value(2));
        liste.append({s.value(0).toLongLong(), ad + QStringLiteral(" ") + sube, ad, sube});
    }
    return liste;
}

// Returns a position counted from 0. With "A Merkez" and "B Merkez", the text "B" gives 1 and "b"
// gives -1. An empty search text matches the first row, while an empty list always gives -1.
int BankaAra(const QList<BankaSecimSatiri>& satirlar, const QString& aranan)
{
    const QString metin = NullTrim(aranan);
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        if (NullTrim(satirlar.at(i).adSubesi).startsWith(metin, Qt::CaseSensitive))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace nuvri
