// A student's earlier workplaces.
#include "students/records/OncekiIsyerleri.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"
#include "platform/ui/Dialogs.h"
#include "students/records/OgrenciAlanlari.h"
#include "students/records/OgrenciFoto.h"

#include <QHash>

namespace nuvri {

namespace {

// Gives the values for the placeholders of kAnahtarKosulu, in their order: TC number, workplace,
// entry date. The lookup and the delete both use it, so they address a row in the same way.
QVariantList anahtar(const QString& tc, const OncekiIsyeri& s)
{
    // The date is trimmed before it is converted because OncekiTarihSakla cuts by position:
    // "05.09.2023" gives "20230905", while a trailing blank would shift the year to "023 ".
    return {tc.trimmed(), s.isletme.trimmed(), OncekiTarihSakla(s.giris.trimmed())};
}

const QString kAnahtarKosulu = QStringLiteral("TRIM(TC_KIMLIK_NO) = ? AND ") +
                               IsletmeAdiEsit(u"ISLETME_ADI") +
                               QStringLiteral(" AND ISE_GIRIS_TARIHI = ?");

// The table name, the column list and kSecim are built at start-up in the order they stand here.
// kSecim uses the other two, so it has to stay below them.
const QString kTablo = QStringLiteral("Ogrenci_OncekiIsyerleri");
// The columns a save writes, in its order; the first four are the student and the row's key.
const QStringList kSutunlar{
    QStringLiteral("OGRENCI_NUMARASI"),    QStringLiteral("TC_KIMLIK_NO"),
    QStringLiteral("ISLETME_ADI"),         QStringLiteral("ISE_GIRIS_TARIHI"),
    QStringLiteral("ISTEN_CIKIS_TARIHI"),  QStringLiteral("ISTEN_CIKIS"),
    QStringLiteral("KOORDINATOR_OGRETMEN")};
// How many leading entries of kSutunlar count as known when a row was not in the list. Reordering
// kSutunlar changes which columns OncekiIsyeriYaz treats that way.
constexpr int kAnahtarSutunlari = 4;

// Pairs each column with the value a save would store. The write uses it for the new row and also
// for the row as listed, so both sides of the merge are trimmed and have their dates turned in the
// same way.
SutunDegerleri sutunlar(const QString& numara, const QString& tc, const OncekiIsyeri& s)
{
    // These values must follow kSutunlar one for one. The leaving flag stands before the
    // coordinator here, the reverse of their order in OncekiIsyeri.
    const QVariantList degerler{AnahtarNumara(numara.trimmed()),
                                tc.trimmed(),
                                s.isletme.trimmed(),
                                OncekiTarihSakla(s.giris.trimmed()),
                                OncekiTarihSakla(s.cikis.trimmed()),
                                s.istenCikis,
                                s.koordinator.trimmed()};
    SutunDegerleri sonuc;
    // The loop is bounded by kSutunlar, so a column added there needs a value added above as well.
    for (qsizetype i = 0; i < kSutunlar.size(); ++i)
        sonuc.emplace_back(kSutunlar.at(i), degerler.at(i));
    return sonuc;
}

const QString kSecim = QStringLiteral("SELECT ") + kSutunlar.join(QStringLiteral(", ")) +
                       QStringLiteral(" FROM ") + kTablo + QStringLiteral(" WHERE ");

// A row as read, the columns in kSutunlar's order.
OncekiIsyeri satirdan(const QVariantList& s)
{
    // Members are filled by position: the coordinator is column 6 and the leaving flag column 5.
    // The empty KayitliSatir at the end matters, since the loop below writes through `kayitli` and
    // needs it to hold a value.
    OncekiIsyeri o{NullTrim(s.value(2)),
                   OncekiTarihGoster(NullTrim(s.value(3), kirpmadan).toString()),
                   OncekiTarihGoster(NullTrim(s.value(4), kirpmadan).toString()),
                   NullTrim(s.value(6)),
                   NullToFalse(s.value(5)),
                   KayitliSatir{}};
    // The raw values are kept beside the shown ones, under lower-case names. The key search and
    // the merge look them up by those names.
    for (qsizetype i = 0; i < kSutunlar.size(); ++i)
        o.kayitli->insert(kSutunlar.at(i).toLower(), s.value(i));
    return o;
}

// Finds the stored row with the key and optionally hands back its rowid. When there is none, the
// result is empty and `satirNo` keeps the caller's value; a null `satirNo` means the caller does
// not need it.
std::optional<OncekiIsyeri> anahtarlaOku(db::Database& yilDb, const QVariantList& anahtarDegerleri,
                                         qint64* satirNo)
{
    const std::vector<QVariantList> r =
        yilDb.rows(QStringLiteral("SELECT rowid, ") + kSutunlar.join(QStringLiteral(", ")) +
                       QStringLiteral(" FROM ") + kTablo + QStringLiteral(" WHERE ") +
                       kAnahtarKosulu + QStringLiteral(" LIMIT 1"),
                   anahtarDegerleri);
    if (r.empty())
        return std::nullopt;
    if (satirNo)
        *satirNo = r.front().value(0).toLongLong();
    // The rowid was selected in front of kSutunlar, so it is dropped to bring OGRENCI_NUMARASI
    // back to index 0, where satirdan expects it.
    return satirdan(r.front().mid(1));
}

// Two functions for the conflict message: one turns a column name into its label, the other a
// stored value into readable text. They are built at the first call and kept.
const AlanEtiketleri& etiketler()
{
    static const AlanEtiketleri e{
        [](const QString& sutun) {
            static const QHash<QString, QString> adlar{
                {QStringLiteral("ogrenci_numarasi"), QStringLiteral("Öğrenci No")},
                {QStringLiteral("tc_kimlik_no"), QStringLiteral("TC Kimlik No")},
                {QStringLiteral("isletme_adi"), QStringLiteral("Önceki İşyeri")},
                {QStringLiteral("ise_giris_tarihi"), QStringLiteral("Giriş Tarihi")},
                {QStringLiteral("isten_cikis_tarihi"), QStringLiteral("Çıkış Tarihi")},
                {QStringLiteral("isten_cikis"), QStringLiteral("İşten Çıkış")},
                {QStringLiteral("koordinator_ogretmen"), QStringLiteral("Koordinatör Öğretmen")},
            };
            // A column without a label is shown under its own name.
            return adlar.value(sutun.toLower(), sutun);
        },
        [](const QString& sutun, const QVariant& deger) {
            const QString ad = sutun.toLower();
            if (ad == QLatin1String("isten_cikis"))
                return NullToFalse(deger) ? QStringLiteral("Evet") : QStringLiteral("Hayır");
            const QString metin = NullTrim(deger);
            // A stored "20230905" is shown as "05.09.2023". Text of another length is shown as it
            // stands, because OncekiTarihGoster would turn it into an empty string.
            if (ad.endsWith(QLatin1String("_tarihi")) && metin.size() == 8)
                return OncekiTarihGoster(metin);
            return metin;
        }};
    return e;
}

}  // namespace

// Only the length is tested, not the digits: "20230905" is cut into "05", "09" and "2023".
QString OncekiTarihGoster(const QString& t)
{
    if (t.size() != 8)
        return {};
    return t.mid(6, 2) + QLatin1Char('.') + t.mid(4, 2) + QLatin1Char('.') + t.left(4);
}

// Cuts by position without any check, so "05.09.2023" becomes "20230905" and an empty text stays
// empty. Anything other than ten characters gives a meaningless key.
QString OncekiTarihSakla(const QString& t)
{
    return t.right(4) + t.mid(3, 2) + t.left(2);
}

// Dates are stored as year, month, day, so sorting the text in descending order also sorts by
// time. A db::Error is not caught here and reaches the caller.
QList<OncekiIsyeri> OncekiIsyerleriOku(const QString& tc)
{
    QList<OncekiIsyeri> satirlar;
    for (const QVariantList& s : ogrenciDb().rows(
             kSecim + QStringLiteral("TRIM(TC_KIMLIK_NO) = ? ORDER BY ISE_GIRIS_TARIHI DESC"),
             {tc.trimmed()}))
        satirlar.append(satirdan(s));
    return satirlar;
}

void EksikBilgiMesaji(bool silme)
{
    ui::messageBox(QStringLiteral("EKSİK BİLGİLER VAR...\n\nDÜZELTME YAPARAK TEKRAR ") +
                       (silme ? QStringLiteral("SİLEBİLİRSİNİZ...") : QStringLiteral("KAYDEDEBİLİRSİNİZ...")),
                   ui::Buttons::Ok, ui::Icon::None, QStringLiteral("UYARI"));
}

// Runs in three stages, and the first that fails ends the check: the write right, then missing
// fields, then impossible dates. Wrong dates are gathered first, so one message can name both.
OncekiIsyeriSonucu OncekiIsyeriDenetle(const QString& numara, const QString& tc, const OncekiIsyeri& s, bool silme)
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return OncekiIsyeriSonucu::YetkiYok;
    // A date shorter than ten characters counts as missing, not wrong: "5.9.2023" has eight and
    // gets the missing-information message.
    const bool eksik = tc.trimmed().isEmpty() || s.isletme.trimmed().isEmpty() || s.giris.trimmed().size() < 10 ||
                       (!silme && (numara.trimmed().isEmpty() || s.cikis.trimmed().size() < 10));
    if (eksik) {
        EksikBilgiMesaji(silme);
        return OncekiIsyeriSonucu::Eksik;
    }
    // A row keeps real dates only: the insurance-day engine compares them as they stand.
    QStringList hatalar;
    // A text such as "31.02.2023" is long enough to pass the length test, so the calendar check is
    // made separately.
    if (!OgrenciTarihiGecerliMi(s.giris))
        hatalar << QStringLiteral("Giriş Tarihi: ") + s.giris.trimmed();
    if (!silme && !OgrenciTarihiGecerliMi(s.cikis))
        hatalar << QStringLiteral("Çıkış Tarihi: ") + s.cikis.trimmed();
    if (!hatalar.isEmpty()) {
        ui::messageBox(QStringLiteral("HATALI TARİH GİRİŞİ YAPTINIZ.\n\n") + hatalar.join(u'\n'), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
        return OncekiIsyeriSonucu::TarihHatali;
    }
    return OncekiIsyeriSonucu::Gecerli;
}

// Searches by the values each row had when read, not by its shown fields. Rows without `kayitli`
// were never stored and are skipped; the first match wins.
qsizetype OncekiIsyeriSirasi(const QList<OncekiIsyeri>& listelenen, const QString& tc,
                             const OncekiIsyeri& s)
{
    const QString giris = OncekiTarihSakla(s.giris.trimmed());
    for (qsizetype i = 0; i < listelenen.size(); ++i) {
        if (!listelenen.at(i).kayitli)
            continue;
        const KayitliSatir& k = *listelenen.at(i).kayitli;
        // Mirrors kAnahtarKosulu: the workplace is compared by the Turkish collation, the date as
        // stored text. If the two drifted apart, a listed row could be taken for an unseen one.
        if (NullTrim(k.value(QStringLiteral("tc_kimlik_no"))) == tc.trimmed() &&
            db::compareTurkish(NullTrim(k.value(QStringLiteral("isletme_adi"))),
                               s.isletme.trimmed()) == 0 &&
            NullTrim(k.value(QStringLiteral("ise_giris_tarihi")), kirpmadan).toString() == giris)
            return i;
    }
    return -1;
}

// A three-way merge: the row as the window listed it, the row as the clerk wants it, and the row
// as stored now. The stored row is read first, inside the caller's transaction, so the comparison
// and the write see the same state.
OncekiIsyeriYazimi OncekiIsyeriYaz(db::Database& yilDb, const QString& numara, const QString& tc,
                                   const OncekiIsyeri& s, const QList<OncekiIsyeri>& listelenen)
{
    OncekiIsyeriYazimi sonuc;
    qint64 satirNo = 0;
    const std::optional<OncekiIsyeri> simdiki = anahtarlaOku(yilDb, anahtar(tc, s), &satirNo);
    std::optional<SatirAnligi> anlik;
    if (const qsizetype sira = OncekiIsyeriSirasi(listelenen, tc, s); sira >= 0) {
        const OncekiIsyeri& gorulen = listelenen.at(sira);
        anlik = SatirAnligiAl(*gorulen.kayitli, sutunlar(numara, tc, gorulen));
    } else if (simdiki) {
        // Recorded by another clerk since the list was read: only its key was seen here.
        SatirAnligi anahtarAnligi;
        // The key columns take their values from the stored row, so they count as already seen.
        // The remaining columns are left out of the snapshot, which marks them as unknown to this
        // clerk.
        for (int i = 0; i < kAnahtarSutunlari; ++i) {
            const QString ad = kSutunlar.at(i).toLower();
            anahtarAnligi.kayitli.insert(ad, simdiki->kayitli->value(ad));
        }
        anlik = anahtarAnligi;
    }
    // With neither a listed nor a stored row, `anlik` is empty and the row is new. A listed row
    // that is no longer stored arrives with a snapshot but no current row, which is how a deletion
    // is told from an addition.
    sonuc.birlesme =
        SatirBirlestir(anlik, sutunlar(numara, tc, s), simdiki ? simdiki->kayitli : std::nullopt);
    if (!sonuc.birlesme.yazilir()) {
        sonuc.kayitli = simdiki;
        return sonuc;
    }
    sonuc.eklendi = !simdiki;
    // The update goes by the rowid found above, so it changes exactly the row that was merged.
    if (simdiki)
        SutunlariYaz(yilDb, kTablo, sonuc.birlesme.yazilacak, QStringLiteral("rowid = ?"),
                     {satirNo});
    else
        SatirEkle(yilDb, kTablo, sonuc.birlesme.yazilacak);
    // Read back after the write, so the caller gets the merged values, including those another
    // clerk had changed, and a fresh base for the next save.
    sonuc.kayitli = anahtarlaOku(yilDb, anahtar(tc, s), nullptr);
    return sonuc;
}

void OncekiIsyeriBirlesmesiniBildir(const QString& ogrenci, const OncekiIsyeri& s,
                                    const SatirBirlestirmeSonucu& birlesme)
{
    const QString kim = ogrenci + QStringLiteral("\nÖnceki İşyeri: ") + s.isletme.trimmed() +
                        QStringLiteral(", Giriş Tarihi ") + s.giris.trimmed();
    if (birlesme.durum == SatirBirlestirmeSonucu::Durum::Silinmis)
        ui::messageBox(SilinmisKayitMesaji(kim, QStringLiteral("öğrencinin TC kimlik numarasını")));
    else
        ui::messageBox(CakismaMesaji(kim, birlesme, etiketler()));
}

OncekiIsyeriKaydi OncekiIsyeriKaydet(const QString& numara, const QString& tc,
                                     const OncekiIsyeri& s, const QList<OncekiIsyeri>& listelenen,
                                     const QString& ogrenci)
{
    const OncekiIsyeriSonucu denetim = OncekiIsyeriDenetle(numara, tc, s);
    if (denetim != OncekiIsyeriSonucu::Gecerli)
        return {denetim, std::nullopt};
    // Declared outside the try block so that the outcome outlives the transaction; the messages
    // below then appear after it has ended.
    OncekiIsyeriYazimi yazim;
    try {
        VeritabaniAcikTut();
        db::Database& yilDb = ogrenciDb();
        db::Transaction islem(yilDb);
        yazim = OncekiIsyeriYaz(yilDb, numara, tc, s, listelenen);
        // A refused merge leaves the block without a commit.
        if (yazim.birlesme.yazilir())
            islem.commit();
    } catch (const db::Error& hata) {
        GenelHataMesaji(hata.primaryCode(), hata.message(), QStringLiteral("ONCEKI_ISLETME_KAYDET"), true);
        return {OncekiIsyeriSonucu::Hata, std::nullopt};
    }
    switch (yazim.birlesme.durum) {
    case SatirBirlestirmeSonucu::Durum::Yazilir:
        return {yazim.eklendi ? OncekiIsyeriSonucu::Eklendi : OncekiIsyeriSonucu::Guncellendi,
                yazim.kayitli};
    case SatirBirlestirmeSonucu::Durum::Cakisti:
        OncekiIsyeriBirlesmesiniBildir(ogrenci, s, yazim.birlesme);
        return {OncekiIsyeriSonucu::Cakisti, yazim.kayitli};
    case SatirBirlestirmeSonucu::Durum::Silinmis:
        OncekiIsyeriBirlesmesiniBildir(ogrenci, s, yazim.birlesme);
        return {OncekiIsyeriSonucu::Silinmis, std::nullopt};
    }
    return {OncekiIsyeriSonucu::Hata, std::nullopt};
}

// Works by key alone, with no merge: changes another clerk made to the other columns do not stop
// the delete. The empty student number is accepted because the check runs in its delete form.
OncekiIsyeriSonucu OncekiIsyeriSil(const QString& tc, const OncekiIsyeri& s)
{
    const OncekiIsyeriSonucu denetim = OncekiIsyeriDenetle(QString(), tc, s, true);
    if (denetim != OncekiIsyeriSonucu::Gecerli)
        return denetim;
    try {
        VeritabaniAcikTut();
        const int silinen = ogrenciDb().execute(
            QStringLiteral("DELETE FROM Ogrenci_OncekiIsyerleri WHERE ") + kAnahtarKosulu, anahtar(tc, s));
        // No row deleted means the key is not in the table, for instance because another clerk
        // removed it first.
        return silinen > 0 ? OncekiIsyeriSonucu::Silindi : OncekiIsyeriSonucu::Bulunamadi;
    } catch (const db::Error& hata) {
        GenelHataMesaji(hata.primaryCode(), hata.message(), QStringLiteral("ONCEKI_ISLETME_SIL"), true);
        return OncekiIsyeriSonucu::Hata;
    }
}

OgrenciKayitSonucu OncekiIsyerineAktar(const OgrenciEkrani& ogrenci, const KayitDurumu& durum,
                                       const OncekiIsyeri& satir,
                                       const QList<OncekiIsyeri>& listelenen)
{
    KayitDurumu sorusuz = durum;
    sorusuz.eksikBilgiSorulmasin = true;
    const OgrenciKayitSonucu denetim = OgrenciKaydiDenetle(ogrenci, sorusuz);
    if (!denetim.kaydedildi())
        return denetim;
    // The summary of the latest previous workplace counts the row being added.
    OgrenciEkrani sonra = ogrenci;
    // Only the copy that is written gets the extra row; the checks above ran on the screen as
    // given.
    sonra.oncekiIsyerleri.append({satir.isletme, satir.giris, satir.cikis});
    const QString tc = ogrenci.kutu(QStringLiteral("wmernis_no"));
    OncekiIsyeriYazimi yazim;
    try {
        ui::BusyCursor kum;
        VeritabaniAcikTut();
        db::Database& yilDb = ogrenciDb();
        db::Transaction islem(yilDb);
        yazim = OncekiIsyeriYaz(yilDb, ogrenci.numara, tc, satir, listelenen);
        if (yazim.birlesme.yazilir()) {
            // Nothing of the move is stored when the student's own save is refused.
            const SatirBirlestirmeSonucu birlesme = OgrenciYaz(yilDb, sonra, sorusuz);
            // Returning here skips the commit, so the workplace row written just before is dropped
            // together with the student's changes.
            if (!birlesme.yazilir())
                return {OgrenciKayitBirlesmesiniBildir(sonra, birlesme), QString()};
            islem.commit();
        }
    } catch (const db::Error& hata) {
        GenelHataMesaji(hata.primaryCode(), hata.message(), QStringLiteral("Öğrenci Kayıt"), true);
        return {KayitSonucu::Hata, QString()};
    }
    // The row's own refusal is told once the transaction is over. The result also names the
    // workplace box of the window as the control concerned.
    if (!yazim.birlesme.yazilir()) {
        OncekiIsyeriBirlesmesiniBildir(OgrenciKaydiTanimi(ogrenci), satir, yazim.birlesme);
        return {KayitSonucu::OncekiIsyeriReddedildi, QStringLiteral("CMB_onceki_isyeri")};
    }
    KayitBasariliMesaji();
    // Done only after the commit, with the TC number the student was loaded with and the one now
    // stored.
    FotografAdiniGuncelle(durum.yukluTcKimlikNo, tc);
    return {KayitSonucu::Kaydedildi, QString()};
}

}  // namespace nuvri
