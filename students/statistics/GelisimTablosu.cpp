// The work items of the development table.
#include "students/statistics/GelisimTablosu.h"

#include "core/lib/SatirBirlestirme.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"

#include <QHash>

namespace nuvri {

namespace {

// Reads and saves the work items of one field and branch. The reads run a query through one helper
// and keep its first column as trimmed text. A save checks the lengths, opens a transaction, reads
// the stored items and merges three states: what each row showed, what it holds now and what is
// stored. It then either returns a conflict message or rewrites the pair's whole list. Lookups
// here compare texts in Turkish without regard to letter case.
QStringList ilkSutun(const QString& sql, const QVariantList& parametreler = {})
{
    QStringList sonuc;
    for (const QVariantList& satir : ogrenciDb().rows(sql, parametreler))
        sonuc << NullTrim(satir.value(0));
    return sonuc;
}

} // namespace

QStringList GelisimAlanlari()
{
    return ilkSutun(QStringLiteral("SELECT Alan_Adi FROM Alanlar ORDER BY TRIM(Alan_Adi)"));
}

QStringList GelisimDallari(const QString& alan)
{
    return ilkSutun(
        QStringLiteral("SELECT Dal_Adi FROM Alan_Dallari WHERE Alan_Adi = ? ORDER BY Dal_Adi"),
        {alan.trimmed()});
}

QStringList GelisimCalismalari(const QString& alan, const QString& dal)
{
    // The save inserts the items in list order, so reading by rowid gives that order back.
    return ilkSutun(QStringLiteral("SELECT Gelisim_Calismasi FROM Gelisim_Tablosu "
                                   "WHERE Alan_Adi = ? AND Dal_Adi = ? ORDER BY rowid"),
                    {alan.trimmed(), dal.trimmed()});
}

GelisimKayitHatasi GelisimSatirlariniDenetle(const QStringList& satirlar)
{
    // Stops at the first text that is too long. With a limit of 100, a trimmed text of 100 passes
    // and one of 101 is refused; index 0 is reported as row 1.
    for (int i = 0; i < satirlar.size(); ++i) {
        if (satirlar.at(i).trimmed().size() > GelisimMetniEnUzun)
            return {i + 1, QStringLiteral("%1. satırdaki gelişim çalışması %2 karakterden uzun; "
                                          "kısaltıp yeniden yazınız. Kayıt yapılmadı.")
                               .arg(i + 1)
                               .arg(GelisimMetniEnUzun)};
    }
    return {};
}

namespace {

bool listede(const QStringList& liste, const QString& metin)
{
    for (const QString& s : liste)
        if (db::compareTurkish(s, metin) == 0)
            return true;
    return false;
}

// The item `metin` stands for in the list (the table's key compares texts in Turkish without
// regard to letter case); empty when none.
QString listedeki(const QStringList& liste, const QString& metin)
{
    for (const QString& s : liste)
        if (db::compareTurkish(s, metin) == 0)
            return s;
    return {};
}

// Drops empty texts and keeps the first spelling of a repeated one. The save relies on both: an
// emptied item vanishes from the rebuilt list, and no text enters it twice.
void ekle(QStringList& liste, const QString& metin)
{
    if (!metin.isEmpty() && !listede(liste, metin))
        liste << metin;
}

} // namespace

GelisimKayitSonucu GelisimCalismalariniKaydet(const QString& alan, const QString& dal,
                                              const QList<GelisimSatiri>& satirlar)
{
    GelisimKayitSonucu sonuc;
    QStringList metinler;
    for (const GelisimSatiri& s : satirlar)
        metinler << s.metin;
    sonuc.hata = GelisimSatirlariniDenetle(metinler);
    if (!sonuc.hata.bos()) {
        sonuc.durum = GelisimKayitSonucu::Durum::Reddedildi;
        return sonuc;
    }
    const QString a = alan.trimmed();
    const QString d = dal.trimmed();
    db::Database& vt = ogrenciDb();
    // The stored items are read after the transaction opens, so the comparison and the rewrite
    // belong to one unit. The conflict return below leaves without a commit and has written
    // nothing.
    db::Transaction islem(vt);
    const QStringList kayitli = GelisimCalismalari(a, d);

    // Each row that showed an item is a field of the merge, named by its row: the item as
    // shown, the row's text now, and what is stored for it now (the item, or the row's text when
    // another clerk made the same change, else nothing).
    KayitliSatir okunan;
    KayitliSatir simdiki;
    SutunDegerleri yeni;
    QHash<QString, QString> adlar;
    QStringList eklenenler;
    QStringList tutulan; // the texts the rows hold now
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        tutulan << satirlar.at(i).metin.trimmed();
        const QString once = satirlar.at(i).okunan.trimmed();
        const QString metin = satirlar.at(i).metin.trimmed();
        // A row that showed no item has nothing to merge; its text waits for the end of the list,
        // and an empty one is dropped.
        if (once.isEmpty()) {
            ekle(eklenenler, metin);
            continue;
        }
        // The merge works on named fields, so index 0 becomes "1"; `adlar` leads from that name
        // back to the item shown.
        const QString alanAdi = QString::number(i + 1);
        adlar.insert(alanAdi, once);
        okunan.insert(alanAdi, once);
        yeni.emplace_back(alanAdi, metin);
        // If the row went from "A" to "B", a stored "A" means nobody else changed it, a stored "B"
        // alone means the same change was already made, and neither means the item is gone. The
        // row's own spelling is used, so a stored item differing only in letter case does not
        // count as changed.
        simdiki.insert(alanAdi, listede(kayitli, once)    ? once
                                : listede(kayitli, metin) ? metin
                                                          : QString());
    }
    SatirBirlestirmeSonucu birlesme = SatirBirlestir(SatirAnligi{okunan, okunan}, yeni, simdiki);
    if (!birlesme.yazilir()) {
        // Nothing is stored on a conflict, so the new texts join the changes under an empty name,
        // which the label function turns into "Yeni satır".
        for (const QString& metin : eklenenler)
            birlesme.degisiklikler.emplace_back(QString(), metin);
        const AlanEtiketleri etiketler{[adlar](const QString& alanAdi) {
                                           return alanAdi.isEmpty()
                                                      ? QStringLiteral("Yeni satır")
                                                      : QLatin1Char('"') + adlar.value(alanAdi) +
                                                            QStringLiteral("\" satırı");
                                       },
                                       {}};
        sonuc.durum = GelisimKayitSonucu::Durum::Cakisti;
        sonuc.mesaj = CakismaMesaji(QStringLiteral("Gelişim Tablosu Bilgileri: ") + a +
                                        QStringLiteral(" / ") + d,
                                    birlesme, etiketler);
        sonuc.kayitli = kayitli;
        return sonuc;
    }

    // The items this clerk changed: each replaced in its place (deleted when emptied), unless
    // another row of his still holds it.
    QHash<QString, QString> yerine; // stored item -> its new text
    // If two rows swap "A" and "B", both texts are still held, so neither is replaced; they go to
    // the additions and are dropped there as already present.
    for (const auto& [alanAdi, metin] : birlesme.degisiklikler) {
        const QString once = adlar.value(alanAdi);
        const QString kayitliOnce = listedeki(kayitli, once);
        if (!kayitliOnce.isEmpty() && !listede(tutulan, once))
            yerine.insert(kayitliOnce, metin.toString());
        else
            ekle(eklenenler, metin.toString());
    }
    QStringList sonra;
    for (const QString& k : kayitli) {
        // With A, B, C stored, B changed to D gives A, D, C, and B emptied gives A, C. The map is
        // keyed by the stored spelling, hence the earlier lookup.
        const auto it = yerine.constFind(k);
        ekle(sonra, it == yerine.cend() ? k : *it);
    }
    for (const QString& metin : eklenenler)
        ekle(sonra, metin);

    // An unchanged list leaves the table alone. Otherwise all rows are deleted and inserted again,
    // because a replaced item keeps its place only through the order of insertion.
    if (sonra != kayitli) {
        vt.execute(QStringLiteral("DELETE FROM Gelisim_Tablosu WHERE Alan_Adi = ? AND Dal_Adi = ?"),
                   {a, d});
        for (const QString& metin : sonra)
            vt.execute(QStringLiteral("INSERT INTO Gelisim_Tablosu (Alan_Adi, Dal_Adi, "
                                      "Gelisim_Calismasi) VALUES (?, ?, ?)"),
                       {a, d, metin});
    }
    islem.commit();

    sonuc.kayitli = sonra;
    QStringList gosterilen;
    for (const GelisimSatiri& s : satirlar) {
        const QString metin = listedeki(sonra, s.metin.trimmed());
        // Only the first row holding a text shows the item; a repeat gets an empty `okunan` and
        // counts as a new row at the next save.
        const bool ilk = !metin.isEmpty() && !listede(gosterilen, metin);
        sonuc.okunanlar << (ilk ? metin : QString());
        if (ilk)
            gosterilen << metin;
    }
    // The lists are compared with their order, so the same items in another order also set this.
    sonuc.baskaKayitlar = gosterilen != sonra;
    return sonuc;
}

} // namespace nuvri
