// Quick address editing.
#include "students/bulk/HizliAdres.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QHash>

namespace nuvri {

// Lists students by workplace for address editing and writes the edited rows back. The listing
// keeps each student's number and names untrimmed, because the save looks him up again by that
// key. The save opens one transaction per row, finds the student, lets TopluSatirBirlestir compare
// the listed, typed and stored values, and updates the columns that merge returns. A database
// error is caught inside the loop, so one refused row does not stop those after it. AdresSutunlari
// fixes the column order that both the address arrays and the merge input rely on.
QList<AdresSatiri> IsletmeOgrencileriAdresleri(const QStringList& isletmeler)
{
    QList<AdresSatiri> liste;
    db::Database& db = ogrenciDb();
    // One read transaction spans the whole loop, so the workplaces are all read from the same
    // state of the database. A workplace given twice lists its students twice.
    db::ReadTransaction okuma(db);
    for (const QString& isletme : isletmeler) {
        for (const QVariantList& r : db.rows(
                 QStringLiteral(
                     "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Bolum_Adi, "
                     "Ogr_calistigi_isyerinin_adi, Ogr_Adresi1, Ogr_Adresi2, Ogr_Semt, Ogr_Ili "
                     "FROM OgrenciBilgisi WHERE trim(Ogr_calistigi_isyerinin_adi) COLLATE TR = ? "
                     "ORDER BY Ogr_Numarasi, _rowid_"),
                 {isletme.trimmed()})) {
            AdresSatiri s;
            s.kayitli = {r.value(0).toString(), r.value(1).toString(), r.value(2).toString()};
            s.sinif = r.value(3).toString();
            s.bolum = NullTrim(r.value(4));
            s.isletme = r.value(5).toString();
            // Result columns 6 to 9 are the four address columns, in the order of AdresSutunlari.
            for (int i = 0; i < 4; ++i)
                s.adres[i] = NullTrim(r.value(6 + i));
            liste.append(s);
        }
    }
    return liste;
}

const std::array<QString, 4>& AdresSutunlari()
{
    static const std::array<QString, 4> sutunlar{
        QStringLiteral("Ogr_Adresi1"), QStringLiteral("Ogr_Adresi2"), QStringLiteral("Ogr_Semt"),
        QStringLiteral("Ogr_Ili")};
    return sutunlar;
}

TopluBilgiKayitSonucu AdresleriKaydet(const QList<AdresKaydi>& satirlar)
{
    TopluBilgiKayitSonucu sonuc;
    db::Database& db = ogrenciDb();
    const std::array<QString, 4>& sutunlar = AdresSutunlari();
    const QStringList sutunListesi(sutunlar.begin(), sutunlar.end());
    // The grid's headings name the columns in a message.
    static const QHash<QString, QString> basliklar{
        {QStringLiteral("ogr_adresi1"), QStringLiteral("Adres1")},
        {QStringLiteral("ogr_adresi2"), QStringLiteral("Adres2")},
        {QStringLiteral("ogr_semt"), QStringLiteral("Semti")},
        {QStringLiteral("ogr_ili"), QStringLiteral("İli")}};
    // The lambda needs no capture because basliklar is static. The name is lowered before the
    // lookup, so Ogr_Semt finds "Semti"; a column without a heading is named as it is.
    const AlanEtiketleri etiketler{
        [](const QString& sutun) { return basliklar.value(sutun.toLower(), sutun); }, {}};
    for (const AdresKaydi& s : satirlar) {
        if (OgrenciTanimi(s.kayitli).isEmpty())
            continue;
        try {
            // The lookup, the merge and the update share this transaction, so the row cannot be
            // judged in one state and written in another.
            db::Transaction islem(db);
            const std::optional<qint64> satir = KayitliOgrenciSatiri(db, s.kayitli);
            if (!satir) {
                sonuc.bulunamayanlar << OgrenciTanimi(s.kayitli);
                // Leaves the transaction without a commit; nothing has been written yet.
                continue;
            }
            SutunDegerleri yeni;
            KayitliSatir listelenen;
            SutunDegerleri listelenenBicim;
            for (size_t i = 0; i < sutunlar.size(); ++i) {
                yeni.emplace_back(sutunlar[i], s.adres[i]);
                if (s.listelenen) {
                    listelenen.insert(sutunlar[i].toLower(), s.listelenen->at(i));
                    listelenenBicim.emplace_back(sutunlar[i], s.listelenen->at(i));
                }
            }
            // A row the clerk added himself has no listing: it is written as he typed it.
            const SatirBirlestirmeSonucu birlesme = TopluSatirBirlestir(
                db, *satir, s.kayitli, listelenen, listelenenBicim, yeni, etiketler, sonuc);
            if (birlesme.yazilir() && !birlesme.yazilacak.empty()) {
                QStringList atamalar;
                QVariantList degerler;
                // Column names cannot be bound, so they go into the SQL text while the values are
                // bound in the same order. If only Ogr_Semt is to be written, the statement is
                // "SET Ogr_Semt = ? WHERE _rowid_ = ?", with the row id bound last.
                for (const auto& [sutun, deger] : birlesme.yazilacak) {
                    atamalar << sutun + QStringLiteral(" = ?");
                    degerler << deger;
                }
                db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET ") +
                               atamalar.join(QStringLiteral(", ")) +
                               QStringLiteral(" WHERE _rowid_ = ?"),
                           degerler << *satir);
                ++sonuc.kaydedilen;
            }
            islem.commit();
            TopluSatiriTamamla(db, *satir, s.kayitli, sutunListesi, sonuc);
        } catch (const db::Error& hata) {
            sonuc.kaydedilemeyenler
                << OgrenciTanimi(s.kayitli) + QStringLiteral(": ") + hata.message();
        }
    }
    return sonuc;
}

} // namespace nuvri
