// The student record window's lists.
#include "students/records/OgrenciListeleri.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"

namespace nuvri {

namespace {

// Runs the fixed queries behind the window's combos against ogrenciDb() and hands the results back
// as trimmed text. Single-column lists come through ilkSutun, which leaves sorting and filtering
// to the SQL and trims afterwards. The coordinator and workplace-day lists need two columns, so
// they walk their rows themselves. The address alone comes from the workplace card. No list is
// cached here, so a repeated call queries again.
QStringList ilkSutun(const QString& sql, const QVariantList& parametreler = {})
{
    QStringList sonuc;
    for (const QVariantList& satir : ogrenciDb().rows(sql, parametreler))
        sonuc << NullTrim(satir.value(0));
    return sonuc;
}

}  // namespace

QString KoordinatorAdi::adSoyad() const
{
    // The outer trim removes the joining blank when one part is empty: "Ali" with no surname gives
    // "Ali", not "Ali ".
    return (adi + QLatin1Char(' ') + soyadi).trimmed();
}

QStringList IsletmeAdlariListesi()
{
    QStringList adlar = ilkSutun(QStringLiteral("SELECT K_Adi FROM isletme_Bilgisi GROUP BY K_Adi ORDER BY K_Adi"));
    // Grouping compares the stored text, before trimming: "ABC" and "ABC " may arrive as two rows
    // and become equal only here. The first is kept, so the order stands.
    adlar.removeDuplicates();
    return adlar;
}

QStringList AlanAdlari()
{
    return ilkSutun(QStringLiteral("SELECT Alan_Adi FROM Alanlar ORDER BY Alan_Adi"));
}

QStringList DalAdlari()
{
    return ilkSutun(QStringLiteral("SELECT Dal_Adi FROM Dallar ORDER BY Dal_Adi"));
}

QList<KoordinatorAdi> KoordinatorAdlari()
{
    QList<KoordinatorAdi> sonuc;
    for (const QVariantList& s : ogrenciDb().rows(QStringLiteral(
             "SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi FROM KoordinatorBilgisi "
             "ORDER BY KO_Ogretmen_Adi, KO_Ogretmen_Soyadi")))
        sonuc.append({NullTrim(s.value(0)), NullTrim(s.value(1))});
    return sonuc;
}

QStringList IsletmeGunuGirdileri()
{
    QStringList sonuc;
    // Code "12" becomes "12", eight blanks, "-" and the description. IsletmeGunKodu cuts at the
    // same ten characters, so both widths must change together.
    for (const QVariantList& s : ogrenciDb().rows(QStringLiteral(
             "SELECT IsletmeGunKodu, IsletmeGunAciklama FROM IsletmeGunleri ORDER BY IsletmeGunKodu")))
        sonuc << NullTrim(s.value(0)).leftJustified(10, u' ') + QLatin1Char('-') + NullTrim(s.value(1));
    return sonuc;
}

QString IsletmeGunKodu(const QString& girdi)
{
    return girdi.left(10).trimmed();
}

QString IsletmeGunKoduSec(const QStringList& girdiler, const QString& kod)
{
    const QString aranan = kod.trimmed();
    QString bulunan;
    // The loop goes on after a match, so a later entry with the same code replaces an earlier one.
    for (const QString& g : girdiler)
        if (IsletmeGunKodu(g) == aranan)
            bulunan = g;
    return bulunan;
}

QStringList SemtAdlariListesi()
{
    return ilkSutun(QStringLiteral("SELECT Semt_Adi FROM Semtler ORDER BY Semt_Adi"));
}

QStringList SinifKodlari()
{
    return ilkSutun(QStringLiteral("SELECT Sinif_Kodu FROM Siniflar ORDER BY Sinif_Kodu"));
}

QStringList IlAdlariListesi()
{
    return ilkSutun(QStringLiteral("SELECT Meb_Il_Adi FROM Meb_Il_Tablo ORDER BY Meb_Il_Kodu"));
}

QStringList IlceAdlariListesi(int ilKodu)
{
    return ilkSutun(QStringLiteral("SELECT Meb_Ilce_Ilce_Adi FROM Meb_Ilce_Tablo WHERE Meb_Ilce_Il_Kodu = ? "
                                   "ORDER BY Meb_Ilce_Ilce_Kodu"),
                    {ilKodu});
}

int IlKodu(const QString& ilAdi)
{
    const QVariant kod =
        ogrenciDb().scalar(QStringLiteral("SELECT Meb_Il_Kodu FROM Meb_Il_Tablo WHERE Meb_Il_Adi = ?"), {ilAdi});
    return NullMu(kod) ? 0 : kod.toInt();
}

QString IsletmeAdresi(const QString& isletme)
{
    // The load must come first: the address is read from the card it fills, and the card stays on
    // this workplace afterwards.
    IsletmeBilgileriYukle(isletme.trimmed(), KartSayimi::Ogrencisiz);
    return isletmeKarti().gIsletmeAdresi;
}

QStringList AltDalAdlari(const QString& alan)
{
    // Both sides are trimmed, so blanks around the field name do not matter. Without ORDER BY the
    // order is the database's own.
    return ilkSutun(QStringLiteral("SELECT Dal_Adi FROM Alan_Dallari WHERE TRIM(Alan_Adi) = ?"), {alan.trimmed()});
}

}  // namespace nuvri
