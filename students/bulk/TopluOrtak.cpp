// What the bulk windows of the student records share.
#include "students/bulk/TopluOrtak.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QRegularExpression>

namespace nuvri {

namespace {

// An empty text for a missing one, so that it binds as '' and not as Null.
QString bosDegil(const QString& metin)
{
    return metin.isNull() ? QStringLiteral("") : metin;
}

} // namespace

std::optional<qint64> KayitliOgrenciSatiri(db::Database& yilDb, const OgrenciAnahtari& kayitli)
{
    // Neither side is trimmed, so "42 " and "42" are different students here. Where several rows
    // share number and both names, the lowest rowid is taken, which makes repeated calls agree.
    const QVariant satir = yilDb.scalar(
        QStringLiteral("SELECT _rowid_ FROM OgrenciBilgisi WHERE coalesce(Ogr_Numarasi, '') = ? "
                       "AND coalesce(Ogr_Adi, '') = ? AND coalesce(Ogr_Soyadi, '') = ? "
                       "ORDER BY _rowid_ LIMIT 1"),
        {bosDegil(kayitli.numara), bosDegil(kayitli.adi), bosDegil(kayitli.soyadi)});
    if (NullMu(satir))
        return std::nullopt;
    return satir.toLongLong();
}

QString OgrenciTanimi(const OgrenciAnahtari& o)
{
    // The outer trim drops the space that an empty number or surname leaves at an end: without a
    // number the text is "Ali Yılmaz", with no space before it.
    return QStringList{o.numara.trimmed(), o.adi.trimmed(), o.soyadi.trimmed()}
        .join(u' ')
        .trimmed();
}

// The result has three cases: no value for a text that is not a date, a value holding Null for an
// empty cell, and a value holding eight digits. A caller must test for the value itself first,
// since Null is a valid answer that clears the date.
std::optional<QVariant> HucreTarihi(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return QVariant();
    static const QRegularExpression gunAyYil(
        QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const QRegularExpressionMatch m = gunAyYil.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    // The pattern checks the digits and dots; QDate checks the calendar, so 31.02.2024 passes the
    // first and is refused here.
    const QDate tarih(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!tarih.isValid())
        return std::nullopt;
    return QVariant(tarih.toString(QStringLiteral("ddMMyyyy")));
}

QString KayitliTarihMetni(const QVariant& deger)
{
    const QString kayitli = NullTrim(deger);
    // Both tests are needed: "01092024" becomes "01.09.2024", which HucreTarihi turns back into
    // the same eight digits, while a text of another length or an impossible date is shown
    // unchanged.
    if (kayitli.size() == 8 && TarihGecerliMi(kayitli))
        return Tarih_Noktala(kayitli);
    return kayitli;
}

namespace {

// The column names are joined into the statement, as SQL cannot bind names, so they must come from
// the program's own column lists and not from typed text. At least one name is needed for a valid
// SELECT.
KayitliSatir sutunlariOku(db::Database& yilDb, qint64 satir, const QStringList& sutunlar)
{
    KayitliSatir degerler;
    const std::vector<QVariantList> r =
        yilDb.rows(QStringLiteral("SELECT ") + sutunlar.join(QStringLiteral(", ")) +
                       QStringLiteral(" FROM OgrenciBilgisi WHERE _rowid_ = ?"),
                   {satir});
    // A row that is gone gives an empty map, not a map of Null values.
    if (r.empty())
        return degerler;
    // Keys are lower case, so a lookup does not depend on how the caller spelled the column.
    for (qsizetype i = 0; i < sutunlar.size(); ++i)
        degerler.insert(sutunlar.at(i).toLower(), r.front().value(i));
    return degerler;
}

} // namespace

SatirBirlestirmeSonucu
TopluSatirBirlestir(db::Database& yilDb, qint64 satir, const OgrenciAnahtari& ogrenci,
                    const KayitliSatir& listelenen, const SutunDegerleri& listelenenBicim,
                    const SutunDegerleri& yeni, const AlanEtiketleri& etiketler,
                    TopluBilgiKayitSonucu& sonuc)
{
    // Just the columns about to be written are read again and compared; a change to another column
    // of the student plays no part. Nothing is written here: the caller acts on the returned
    // state.
    QStringList sutunlar;
    for (const auto& [sutun, deger] : yeni)
        sutunlar << sutun;
    // A row the list did not read has nothing to compare with: it is written as it stands.
    const std::optional<SatirAnligi> anlik =
        listelenen.isEmpty() ? std::nullopt
                             : std::optional(SatirAnligiAl(listelenen, listelenenBicim));
    const SatirBirlestirmeSonucu birlesme =
        SatirBirlestir(anlik, yeni, sutunlariOku(yilDb, satir, sutunlar));
    // One line is added for each conflicting field, so a single student can stand in the list
    // several times.
    if (birlesme.durum == SatirBirlestirmeSonucu::Durum::Cakisti)
        for (const QString& c : CakismaSatirlari(birlesme, etiketler))
            sonuc.cakisanlar << OgrenciTanimi(ogrenci) + QStringLiteral(": ") + c;
    return birlesme;
}

void TopluSatiriTamamla(db::Database& yilDb, qint64 satir, const OgrenciAnahtari& ogrenci,
                        const QStringList& sutunlar, TopluBilgiKayitSonucu& sonuc)
{
    // Read from the table instead of copied from the new values, so a refused write or a value
    // kept from another clerk shows as it is stored.
    sonuc.guncel.append({ogrenci, sutunlariOku(yilDb, satir, sutunlar)});
}

// Each kind of problem adds a block when its list has entries, and a blank line parts the blocks.
// With three empty lists the text is empty, which TopluKayitSorunlariniBildir takes as nothing to
// report.
QString TopluKayitSorunlari(const TopluBilgiKayitSonucu& sonuc)
{
    QStringList bolumler;
    if (!sonuc.bulunamayanlar.isEmpty())
        bolumler << QStringLiteral("Şu öğrencilerin kaydı bulunamadı; hiçbir şey yazılmadı:\n") +
                        sonuc.bulunamayanlar.join(u'\n');
    if (!sonuc.kaydedilemeyenler.isEmpty())
        bolumler << QStringLiteral(
                        "Şu öğrencilerin bilgileri kaydedilmedi; kayıtları olduğu gibi kaldı:\n") +
                        sonuc.kaydedilemeyenler.join(u'\n');
    if (!sonuc.cakisanlar.isEmpty())
        bolumler << QStringLiteral(
                        "Şu öğrencilerin bilgilerini siz listeledikten sonra başka bir kullanıcı "
                        "değiştirdi; hiçbiri kaydedilmedi, satırları kayıtlı bilgileriyle "
                        "yenilendi:\n") +
                        sonuc.cakisanlar.join(u'\n');
    return bolumler.join(QStringLiteral("\n\n"));
}

void TopluKayitSorunlariniBildir(const TopluBilgiKayitSonucu& sonuc)
{
    const QString metin = TopluKayitSorunlari(sonuc);
    if (!metin.isEmpty())
        ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

} // namespace nuvri
