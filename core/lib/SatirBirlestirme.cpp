// A row as a window read it, and the merge of its save with the row stored now.
#include "core/lib/SatirBirlestirme.h"

#include "core/lib/TextHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <cmath>

namespace nuvri {

namespace {

const QString kBaslik = QStringLiteral("Kayıt Çakışması");
const QString kYapilamadi = QStringLiteral("Kayıt İşlemi Yapılamadı.");

// A value as the clerk reads it, for comparing.
QString karsilastirma(const QVariant& deger)
{
    // Null becomes the empty text, so null, "" and a text of blanks all compare as equal.
    if (NullMu(deger))
        return {};
    switch (deger.typeId()) {
    case QMetaType::Bool:
        return deger.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = deger.toDouble();
        // Whole numbers are written without a decimal part, so a stored 5.0 equals the integer 5
        // or the text "5". The bound keeps the cast well inside qint64.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(static_cast<qint64>(d));
        // Fifteen digits hide binary rounding: 0.1 + 0.2 and 0.3 both give "0.3".
        return QString::number(d, 'g', 15);
    }
    default:
        return deger.toString().trimmed();
    }
}

QString etiketi(const AlanEtiketleri& adlar, const QString& sutun)
{
    return adlar.etiket ? adlar.etiket(sutun) : sutun;
}

QString metni(const AlanEtiketleri& adlar, const QString& sutun, const QVariant& deger)
{
    const QString m = adlar.metin ? adlar.metin(sutun, deger) : NullTrim(deger);
    // A blank value is named in words, since a pair of empty quotes is easily overlooked in a
    // message.
    return m.trimmed().isEmpty() ? QStringLiteral("(boş)")
                                 : QLatin1Char('"') + m + QLatin1Char('"');
}

} // namespace

// Keeps two views of the row: the values stored at reading time and the values the window took
// from them. Both are keyed in lower case, because SatirBirlestir looks columns up that way.
SatirAnligi SatirAnligiAl(const KayitliSatir& kayitli, const SutunDegerleri& okunan)
{
    SatirAnligi a;
    for (auto it = kayitli.cbegin(); it != kayitli.cend(); ++it)
        a.kayitli.insert(it.key().toLower(), it.value());
    for (const auto& [sutun, deger] : okunan)
        a.okunan.insert(sutun.toLower(), deger);
    return a;
}

// Gives nothing when no row has this rowid, which SatirBirlestir takes as a deleted row.
std::optional<KayitliSatir> SatirOku(db::Database& db, const QString& tablo, qint64 satir)
{
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + tablo +
                                            QStringLiteral(" WHERE rowid = ?"),
                                        db::RecordsetType::Snapshot, {satir});
    if (rs.eof())
        return std::nullopt;
    return KayitliSatirAl(rs);
}

KayitliSatir KayitliSatirAl(const db::Recordset& rs)
{
    KayitliSatir s;
    const QStringList adlar = rs.fieldNames();
    for (int i = 0; i < adlar.size(); ++i)
        s.insert(adlar.at(i).toLower(), rs.field(i));
    return s;
}

void SutunlariYaz(db::Database& db, const QString& tablo, const SutunDegerleri& sutunlar,
                  const QString& kosul, const QVariantList& kosulDegerleri)
{
    // An empty SET list is not valid SQL, so nothing to write means no statement at all.
    if (sutunlar.empty())
        return;
    QStringList atamalar;
    QVariantList degerler;
    for (const auto& [sutun, deger] : sutunlar) {
        atamalar << sutun + QStringLiteral(" = ?");
        degerler << deger;
    }
    // The values follow the order of the question marks, first those of SET and then those of the
    // condition: columns AD and NO with "rowid = ?" give "SET AD = ?, NO = ? WHERE rowid = ?" and
    // need AD, NO, rowid. Names and the condition become part of the SQL text; only values are
    // bound.
    db.execute(QStringLiteral("UPDATE ") + tablo + QStringLiteral(" SET ") +
                   atamalar.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + kosul,
               degerler + kosulDegerleri);
}

void SatirEkle(db::Database& db, const QString& tablo, const SutunDegerleri& sutunlar)
{
    QStringList adlar;
    QVariantList degerler;
    for (const auto& [sutun, deger] : sutunlar) {
        adlar << sutun;
        degerler << deger;
    }
    // One question mark is made per column, in the same order as the names and values.
    db.execute(QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (") +
                   adlar.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                   QStringList(adlar.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                   QStringLiteral(")"),
               degerler);
}

// Equality as the clerk would see it, not by type: true equals 1, and blanks around a text do not
// count. Upper and lower case still differ.
bool AyniDeger(const QVariant& a, const QVariant& b)
{
    return karsilastirma(a) == karsilastirma(b);
}

// False for a column left as another user stored it, and for every column after a conflict or a
// deletion, as nothing is then to be written.
bool SatirBirlestirmeSonucu::yaziliyor(const QString& sutun) const
{
    for (const auto& [ad, deger] : yazilacak)
        if (ad.compare(sutun, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A three-way merge, column by column: the value at reading time, the value stored now and the
// value being saved. It only decides; the caller does the writing. For the decision to hold,
// simdiki must still be the stored row when yazilacak is written.
SatirBirlestirmeSonucu SatirBirlestir(const std::optional<SatirAnligi>& anlik,
                                      const SutunDegerleri& yeni,
                                      const std::optional<KayitliSatir>& simdiki)
{
    SatirBirlestirmeSonucu sonuc;
    // Without a snapshot there is nothing to compare with, so all columns are written and no
    // changes are listed, whatever simdiki holds.
    if (!anlik) {
        sonuc.yazilacak = yeni;
        return sonuc;
    }
    if (!simdiki) {
        // Nothing is put in yazilacak for a vanished row; the clerk's own changes are still
        // collected so that a message can name them.
        sonuc.durum = SatirBirlestirmeSonucu::Durum::Silinmis;
        for (const auto& [sutun, deger] : yeni) {
            const QString ad = sutun.toLower();
            const auto okunan = anlik->okunan.constFind(ad);
            if (!AyniDeger(deger,
                           okunan != anlik->okunan.cend() ? *okunan : anlik->kayitli.value(ad)))
                sonuc.degisiklikler.emplace_back(sutun, deger);
        }
        return sonuc;
    }
    KayitliSatir kayitliSimdi;
    for (auto it = simdiki->cbegin(); it != simdiki->cend(); ++it)
        kayitliSimdi.insert(it.key().toLower(), it.value());

    for (const auto& [sutun, deger] : yeni) {
        const QString ad = sutun.toLower();
        const QVariant okundugunda = anlik->kayitli.value(ad);
        const auto simdi = kayitliSimdi.constFind(ad);
        // A column the table lacks (or a value kept elsewhere) has nothing stored to keep.
        const bool baskasiDegistirdi =
            simdi != kayitliSimdi.cend() && !AyniDeger(*simdi, okundugunda);
        // The clerk's change is measured against what the window read, when that is known, and not
        // against the stored value. A window that shows a stored value in another form would
        // otherwise seem to have changed it.
        const auto okunan = anlik->okunan.constFind(ad);
        const bool benDegistirdim =
            !AyniDeger(deger, okunan != anlik->okunan.cend() ? *okunan : okundugunda);
        // Read 5, now stored 7, still 5 in the window: the 7 stays and the column is left out of
        // the write.
        if (baskasiDegistirdi && !benDegistirdim) {
            sonuc.korunanlar << sutun;
            continue;
        }
        // Read 5, now stored 7, entered 9: a conflict. Had the clerk also entered 7, both agree
        // and the column goes on as an ordinary change.
        if (baskasiDegistirdi && !AyniDeger(deger, *simdi)) {
            sonuc.cakismalar.append({sutun, deger, *simdi});
            continue;
        }
        if (benDegistirdim)
            sonuc.degisiklikler.emplace_back(sutun, deger);
        // Columns nobody changed are written too; only those kept for the other user are left out.
        sonuc.yazilacak.emplace_back(sutun, deger);
    }
    if (!sonuc.cakismalar.isEmpty()) {
        sonuc.durum = SatirBirlestirmeSonucu::Durum::Cakisti;
        // One conflict holds back the whole row, so a half-merged row is never offered for
        // writing. The list of changes stays for the message.
        sonuc.yazilacak.clear();
    }
    return sonuc;
}

QStringList CakismaSatirlari(const SatirBirlestirmeSonucu& sonuc, const AlanEtiketleri& adlar)
{
    QStringList satirlar;
    for (const AlanCakismasi& c : sonuc.cakismalar)
        satirlar << etiketi(adlar, c.sutun) + QStringLiteral(": kayıtlı değer ") +
                        metni(adlar, c.sutun, c.kayitli) + QStringLiteral(", sizin girdiğiniz ") +
                        metni(adlar, c.sutun, c.sizin);
    return satirlar;
}

void BirlesmeOzeti::ekle(const SatirBirlestirmeSonucu& sonuc, const AlanEtiketleri& adlar,
                         const QString& satir)
{
    // Works on a copy so the caller's labels stay as they are. The new label function calls the
    // original adlar; going through the copy would make it call itself. Its references are good
    // only during this call.
    AlanEtiketleri satirinAdlari = adlar;
    if (!satir.isEmpty())
        satirinAdlari.etiket = [&adlar, &satir](const QString& sutun) {
            return satir + QStringLiteral(", ") + etiketi(adlar, sutun);
        };
    cakismalar += CakismaSatirlari(sonuc, satirinAdlari);
    // Changes to a deleted row go to their own list, because YazilmayanSatirlarMesaji reports them
    // even when the other rows were saved. Calls for several rows add up in the same summary.
    QStringList& hedef =
        sonuc.durum == SatirBirlestirmeSonucu::Durum::Silinmis ? yazilmayanlar : degisiklikler;
    for (const auto& [sutun, deger] : sonuc.degisiklikler)
        hedef << etiketi(satirinAdlari, sutun) + QStringLiteral(": ") +
                     metni(satirinAdlari, sutun, deger);
}

ui::Message CakismaMesaji(const QString& kim, const BirlesmeOzeti& ozet)
{
    QString metin =
        kYapilamadi + QStringLiteral("\n\n") + kim +
        QStringLiteral("\n\nBu kaydı siz ekrana getirdikten sonra başka bir kullanıcı değiştirdi. "
                       "İkinizin de değiştirdiği alanlar:\n");
    for (const QString& satir : ozet.cakismalar)
        metin += QStringLiteral("\n- ") + satir;
    // After a conflict nothing at all is saved, so changes to rows that could have been written
    // are listed together with those of deleted rows.
    const QStringList digerleri = ozet.degisiklikler + ozet.yazilmayanlar;
    if (!digerleri.isEmpty()) {
        metin += QStringLiteral("\n\nKaydedilmeyen diğer değişiklikleriniz:\n");
        for (const QString& satir : digerleri)
            metin += QStringLiteral("\n- ") + satir;
    }
    metin +=
        QStringLiteral("\n\nHiçbir bilgi kaydedilmedi. Kayıtlı bilgiler ekrana yeniden getirildi; "
                       "değişikliklerinizi kontrol edip yeniden kaydediniz.");
    return ui::Message::ok(metin, ui::Icon::Warning, kBaslik);
}

QString GorulenDegerSatiri(const QString& ne, const QString& kayitli, const QString& ekrandaki)
{
    // Empty labels make metni use its plain form: the trimmed value in quotes, or "(boş)" when
    // blank.
    return ne + QStringLiteral(": kayıtlı değer ") + metni({}, ne, kayitli) +
           QStringLiteral(", sizin ekranınızdaki ") + metni({}, ne, ekrandaki);
}

QString DegisiklikSatiri(const QString& ne, const QString& deger)
{
    return ne + QStringLiteral(": ") + metni({}, ne, deger);
}

// The form for a single row: its result is put into a summary without a row name, so the labels
// carry no prefix.
ui::Message CakismaMesaji(const QString& kim, const SatirBirlestirmeSonucu& sonuc,
                          const AlanEtiketleri& adlar)
{
    BirlesmeOzeti ozet;
    ozet.ekle(sonuc, adlar);
    return CakismaMesaji(kim, ozet);
}

ui::Message YazilmayanSatirlarMesaji(const QString& kim, const BirlesmeOzeti& ozet)
{
    // With no lost lines the message has an empty text, by which a caller can tell that there is
    // nothing to report.
    if (ozet.yazilmayanlar.isEmpty())
        return ui::Message::ok(QString(), ui::Icon::Warning, kBaslik);
    QString metin =
        kim + QStringLiteral("\n\nBilgiler kaydedildi; ancak şu satırları siz ekrana "
                             "getirdikten sonra başka bir kullanıcı sildi ya da yeniden "
                             "oluşturdu. Bu satırlarda yaptığınız şu değişiklikler "
                             "kaydedilmedi:\n");
    for (const QString& satir : ozet.yazilmayanlar)
        metin += QStringLiteral("\n- ") + satir;
    metin += QStringLiteral("\n\nKayıtlı bilgiler ekrana yeniden getirildi.");
    return ui::Message::ok(metin, ui::Icon::Warning, kBaslik);
}

ui::Message SilinmisKayitMesaji(const QString& kim, const QString& anahtar)
{
    // The key's name is set into the sentence as the object of the verb, so it must come in that
    // case: "kodunu" gives "sildi ya da kodunu değiştirdi".
    const QString ne = anahtar.isEmpty() ? QStringLiteral("sildi")
                                         : QStringLiteral("sildi ya da ") + anahtar +
                                               QStringLiteral(" değiştirdi");
    return ui::Message::ok(
        kYapilamadi + QStringLiteral("\n\n") + kim +
            QStringLiteral("\n\nBu kaydı siz ekrana getirdikten sonra başka bir kullanıcı ") + ne +
            QStringLiteral("; kayıt geri yazılmadı.\n\nEkrandaki bilgileriniz yerinde duruyor: "
                           "yeni bir kayıt olarak kaydetmek isterseniz yeniden kaydediniz."),
        ui::Icon::Warning, kBaslik);
}

} // namespace nuvri
