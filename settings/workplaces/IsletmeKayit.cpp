// The workplace record: reading, checking and saving a workplace, and the queries behind the
// record window's grids and drop-downs.
#include "settings/workplaces/IsletmeKayit.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TurkishCollation.h"
#include "settings/workplaces/AyarDenetimleri.h"

#include <QRegularExpression>

#include <cmath>

namespace nuvri {

namespace {

// K_Adi's width when the database does not tell it.
constexpr int kAdSutunuGenisligi = 150;

QString kirp(const QString& metin)
{
    return NullTrim(metin);
}

// Trimmed, then cleaned: how typed names and texts are stored.
QString temiz(const QString& metin)
{
    return TemizleMetin(kirp(metin));
}

// Reads a number box as a whole number, rounding halves away from zero: a value of 2.5 becomes 3.
// A text that TurkceSayiOku cannot read counts as 0, so it does not stop the save.
qint64 kutuSayisi(const QString& metin)
{
    const std::optional<double> sayi = TurkceSayiOku(kirp(metin));
    return sayi ? std::llround(*sayi) : 0;
}

// Turns one-column query results into the list a drop-down needs, trimmed and in the order of the
// query.
QStringList ilkSutunlar(const std::vector<QVariantList>& satirlar)
{
    QStringList sonuc;
    for (const QVariantList& s : satirlar)
        sonuc << NullTrim(s.value(0));
    return sonuc;
}

// Turns the text of a box into the value its column stores, according to the field's format. It
// has no way to refuse a text, so the birth date must be checked beforehand and comes in ready as
// dogumTarihi; the box's own text is ignored for that format.
QVariant saklanacakDeger(const IsletmeAlani& alan, const QString& kutu, const QString& dogumTarihi)
{
    switch (alan.bicim) {
    case IsletmeAlanBicimi::Temiz:
        return temiz(kutu);
    case IsletmeAlanBicimi::Kirpilmis:
        return kirp(kutu);
    // The staff count has its own reading rule, the number at the start of the text, while the two
    // formats below go through TurkceSayiOku.
    case IsletmeAlanBicimi::PersonelSayisi:
        return PersonelSayisiOku(kutu);
    case IsletmeAlanBicimi::OgrenciSayisi:
    case IsletmeAlanBicimi::BankaNo:
        return kutuSayisi(kutu);
    case IsletmeAlanBicimi::DogumTarihi:
        return dogumTarihi;
    }
    return {};
}

// The way back from saveklanacakDeger, from the stored value to the text of the box. What it shows
// must convert back to an equivalent value, or a mere open and save would alter the row.
QString gosterilecekMetin(const IsletmeAlani& alan, const QVariant& deger)
{
    switch (alan.bicim) {
    case IsletmeAlanBicimi::PersonelSayisi: {
        const double sayi = NullToZero(deger);
        // A count of 0 is shown as an empty box, and PersonelSayisiOku reads an empty box as 0
        // again.
        return sayi == 0 ? QString() : QString::number(static_cast<qint64>(sayi));
    }
    case IsletmeAlanBicimi::OgrenciSayisi:
        // The stored student counts are not shown; these boxes start empty for the window to fill.
        return {};
    case IsletmeAlanBicimi::BankaNo:
        return QString::number(static_cast<qint64>(NullToZero(deger)));
    default:
        return NullTrim(deger);
    }
}

// The columns the save writes besides the name, as the screen gives them; `dogumTarihi` is the
// training officer's birth date as stored.
SutunDegerleri isletmeSutunlari(const IsletmeEkrani& ekran, const QString& dogumTarihi)
{
    // The type and the two switches are reduced to 1 or 0, the same two states IsletmeOku reads
    // back. The type is handed over as text, the switches as numbers.
    SutunDegerleri d{{QStringLiteral("K_isletme_Tipi"), QString::number(ekran.tip == 1 ? 1 : 0)},
                     {QStringLiteral("K_Semt"), temiz(ekran.semt)},
                     {QStringLiteral("K_il"), kirp(ekran.il)},
                     {QStringLiteral("K_ilce"), kirp(ekran.ilce)},
                     {QStringLiteral("K_HesapSecimi"), ekran.hesapSecimi ? 1 : 0},
                     {QStringLiteral("K_KatkiPayiIstemiyor"), ekran.katkiPayiIstemiyor ? 1 : 0}};
    // Every listed column gets a value. A box missing from kutular reads as an empty text, so its
    // column is written empty or as 0 instead of being left out.
    for (const IsletmeAlani& alan : IsletmeMetinAlanlari())
        d.emplace_back(alan.sutun,
                       saklanacakDeger(alan, ekran.kutular.value(alan.sutun), dogumTarihi));
    return d;
}

// Tells the student counts from the columns that are merged. Columns outside the list, such as
// K_il, give false and so take part in the merge.
bool sayimSutunu(const QString& sutun)
{
    for (const IsletmeAlani& alan : IsletmeMetinAlanlari())
        if (alan.sutun == sutun)
            return alan.bicim == IsletmeAlanBicimi::OgrenciSayisi;
    return false;
}

}  // namespace

// This one table drives reading, saving and the labels in the conflict message: a row added here
// is read by IsletmeOku and written by IsletmeKaydiYaz at once, so its column must exist in
// isletme_Bilgisi. K_Adi and the six columns isletmeSutunlari sets by hand must stay out, or the
// INSERT would name them twice.
const std::vector<IsletmeAlani>& IsletmeMetinAlanlari()

{
    using B = IsletmeAlanBicimi;
    // Built on the first call and kept, so the returned reference stays valid. The two rows
    // without a label, K_Adresi2 and K_BankaID, get their names in IsletmeAlanEtiketleri.
    static const std::vector<IsletmeAlani> alanlar = {
        {QStringLiteral("K_Oda_Sicil_No"), QStringLiteral("TXT_ODA_SICIL_NO"), QStringLiteral(" Oda Sicil No"), B::Temiz},
        {QStringLiteral("K_Telefon"), QStringLiteral("TXT_TELEFON"), QStringLiteral(" Telefon"), B::Temiz},
        {QStringLiteral("K_Fax"), QStringLiteral("TXT_FAKS"), QStringLiteral(" Faks"), B::Temiz},
        {QStringLiteral("K_EMail"), QStringLiteral("TXT_EPOSTA_ADRESI"), QStringLiteral(" E-POSTA ADRESİ"), B::Temiz},
        {QStringLiteral("K_Personel_Sayisi"), QStringLiteral("TXT_PERSONEL_SAYISI"), QStringLiteral(" Personel Sayısı"),
         B::PersonelSayisi},
        {QStringLiteral("K_uretim_alani"), QStringLiteral("TXT_URETIM_ALANI"), QStringLiteral(" Üretim Alanı"), B::Temiz},
        {QStringLiteral("K_isveren_vekili"), QStringLiteral("TXT_ISVEREN_VEKILI_ADI"),
         QStringLiteral(" İşveren Vekili Adı Soyadı"), B::Temiz},
        {QStringLiteral("K_Isveren_Unvan"), QStringLiteral("TXT_ISVEREN_VEKILI_UNVANI"),
         QStringLiteral(" İşveren Vekili Ünvanı"), B::Temiz},
        {QStringLiteral("K_egitim_Sorumlusu"), QStringLiteral("TXT_EGITIM_SORUMLUSU"),
         QStringLiteral("Eğitim Sorumlusu Adı Soyadı"), B::Temiz},
        {QStringLiteral("K_CepTel"), QStringLiteral("TXT_CEP_TELEFONU"), QStringLiteral("Eğitim Sorumlusu Cep Tel"),
         B::Temiz},
        {QStringLiteral("K_egitim_sorumlu_dogumtarih"), QStringLiteral("txt_ustaDogum"),
         QStringLiteral("Eğ.Sr.Doğum Tarih"), B::DogumTarihi},
        {QStringLiteral("K_TC_KimlikNo"), QStringLiteral("TXT_TC_KIMLIK_NO"), QStringLiteral("Eğ.Sr. T.C. Kimlik No"),
         B::Temiz},
        {QStringLiteral("K_Adresi1"), QStringLiteral("TXT_ADRESI1"), QStringLiteral(" Adresi"), B::Temiz},
        {QStringLiteral("K_Adresi2"), QStringLiteral("TXT_ADRESI2"), QString(), B::Temiz},
        {QStringLiteral("K_Cadde"), QStringLiteral("TXT_CADDE"), QStringLiteral(" Cadde"), B::Temiz},
        {QStringLiteral("K_Bulvar"), QStringLiteral("TXT_BULVAR"), QStringLiteral(" Bulvar"), B::Temiz},
        {QStringLiteral("K_Sokak"), QStringLiteral("TXT_SOKAK"), QStringLiteral(" Sokak"), B::Temiz},
        {QStringLiteral("K_Koy"), QStringLiteral("TXT_KOY"), QStringLiteral(" Mahalle / Köy"), B::Temiz},
        {QStringLiteral("K_DisKapi"), QStringLiteral("TXT_DIS_KAPI_NO"), QStringLiteral(" Dış Kapı No"), B::Temiz},
        {QStringLiteral("K_icKapi"), QStringLiteral("TXT_IC_KAPI_NO"), QStringLiteral(" İç Kapı No"), B::Temiz},
        {QStringLiteral("K_PostaKodu"), QStringLiteral("TXT_POSTA_KODU"), QStringLiteral(" Posta Kodu"), B::Temiz},
        {QStringLiteral("K_VergiNo"), QStringLiteral("TXT_VERGI_NO"), QStringLiteral(" Vergi Sicil No"), B::Temiz},
        {QStringLiteral("K_SGK_Sicil_No"), QStringLiteral("TXT_SGK_NO"), QStringLiteral(" SGK Sicil No"), B::Temiz},
        {QStringLiteral("K_BankaIbanNo"), QStringLiteral("TXT_IBAN_NO"), QStringLiteral(" Banka IBAN Numarası"),
         B::Temiz},
        {QStringLiteral("K_HesapSahibi"), QStringLiteral("TXT_HESAP_SAHIBI"), QStringLiteral(" Banka Hesap Sahibi"),
         B::Temiz},
        {QStringLiteral("K_HesapTCKimlikNo"), QStringLiteral("TXT_HESAP_SAHIBI_TC_KIMLIK_NO"),
         QStringLiteral(" Banka H.Sahibi TC Kimlik No"), B::Temiz},
        {QStringLiteral("K_BankaID"), QStringLiteral("TXT_BANKA_ID"), QString(), B::BankaNo},
        {QStringLiteral("K_Dusunceler"), QStringLiteral("TXT_DUSUNCELER"), QStringLiteral(" Düşünceler"),
         B::Kirpilmis},
        {QStringLiteral("K_Toplam_Ogrenci_Sayisi"), QStringLiteral("TXT_OGRENCI_SAYISI"),
         QStringLiteral(" Toplam Öğrenci Sayısı"), B::OgrenciSayisi},
        {QStringLiteral("K_Kiz_Ogrenci_sayisi"), QStringLiteral("TXT_OGRENCI_SAYISI_KIZ"),
         QStringLiteral(" Kız Öğrenci Sayısı"), B::OgrenciSayisi},
        {QStringLiteral("K_Erkek_Ogrenci_Sayisi"), QStringLiteral("TXT_OGRENCI_SAYISI_ERKEK"),
         QStringLiteral(" Erkek Öğrenci Sayısı"), B::OgrenciSayisi},
    };
    return alanlar;
}

// The form in which names are compared, not stored. It trims once more after cleaning, so spaces
// left at the ends do not count, and then upper-cases: "Ada Ltd" and "ADA LTD" share one key.
QString IsletmeAdiAnahtari(const QString& ad)
{
    return TurkceBuyukHarf(kirp(TemizleMetin(kirp(ad))));
}

bool IsletmeAdiVarmi(const QString& ad)
{
    const QString anahtar = IsletmeAdiAnahtari(ad);
    // A name with nothing left in it belongs to no workplace, so the query is not run.
    if (anahtar.isEmpty())
        return false;
    // The Turkish collation compares without regard to case, as the upper-cased key asks.
    return !ogrenciDb()
                .rows(QStringLiteral("SELECT 1 FROM isletme_Bilgisi WHERE ") +
                          IsletmeAdiEsit(u"K_Adi") + QStringLiteral(" LIMIT 1"),
                      {anahtar})
                .empty();
}

// Has three outcomes callers must tell apart: an empty string for an empty box, nullopt for a text
// that is no valid date, and otherwise the date as dd.MM.yyyy.
std::optional<QString> DogumTarihiDuzenle(const QString& metin)
{
    QString tarih = temiz(metin);
    if (tarih.isEmpty())
        return QString();
    // Eight digits typed without dots are accepted: 02021994 is given its dots first and ends up
    // as 02.02.1994.
    static const QRegularExpression sekizRakam(QStringLiteral("^[0-9]{8}$"));
    if (sekizRakam.match(tarih).hasMatch())
        tarih = Tarih_Noktala(tarih);
    const QDate gun = TarihOku(tarih);
    if (!gun.isValid())
        return std::nullopt;
    // Written out again from the parsed date, so that differently typed forms of a day are stored
    // alike.
    return gun.toString(QStringLiteral("dd.MM.yyyy"));
}

// Takes the number at the start and ignores the rest: "12 kişi" gives 12 and "12.5" gives 13. Only
// a dot opens a fraction, so "12,5" gives 12. A text that does not start with a digit after any
// spaces, "-3" or an empty one, gives 0.
qint64 PersonelSayisiOku(const QString& metin)
{
    static const QRegularExpression bastakiSayi(QStringLiteral("^\\s*([0-9]+(?:\\.[0-9]*)?)"));
    const QRegularExpressionMatch m = bastakiSayi.match(metin);
    if (!m.hasMatch())
        return 0;
    return std::llround(m.captured(1).toDouble());
}

int IsletmeAdiSiniri()
{
    const std::optional<db::FieldDef> alan =
        ogrenciDb().field(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Adi"));
    // The declared width counts only for a text column with a positive size. A column not found,
    // another type or a size of 0 falls back to kAdSutunuGenisligi.
    return alan && alan->type == db::FieldType::Text && alan->size > 0 ? alan->size : kAdSutunuGenisligi;
}

// The caller's closing sentence in sonuc says what was not done, so the rename and the save share
// the check. Pass the name in the form that will be stored, as its length is taken as given.
ui::Message IsletmeAdiUzunlukMesaji(const QString& ad, const QString& sonuc)
{
    const int sinir = IsletmeAdiSiniri();
    // A name of exactly the limit passes: with a limit of 150, 150 characters are accepted and 151
    // refused.
    if (ad.size() <= sinir)
        return {};
    return ui::Message::ok(QStringLiteral("İşletme adı en fazla %1 karakter olabilir; girilen ad %2 karakter.\r\n")
                                   .arg(sinir)
                                   .arg(ad.size()) +
                               sonuc,
                           ui::Icon::Warning, QStringLiteral("İşletme Adı Uzun"));
}

// Saves the screen as a new row or into the row that has its name. The lookup inside the
// transaction decides which, not yeniKayit, which only adds the duplicate check. anlik is the
// state the window showed: with it, a vanished row is refused instead of being inserted again, and
// the merge can weigh the clerk's changes against it.
IsletmeKaydi IsletmeKaydiYaz(const IsletmeEkrani& ekran, bool yeniKayit,
                             const std::optional<SatirAnligi>& anlik)
{
    IsletmeKaydi sonuc;
    // Fills the one result shared by the whole method, so each refusal is a single return.
    const auto reddet = [&sonuc](IsletmeKayitSonucu neden, ui::Message mesaj) {
        sonuc.sonuc = neden;
        sonuc.mesaj = std::move(mesaj);
        return sonuc;
    };
    if (std::optional<ui::Message> red = YazmaHakkiReddi())
        return reddet(IsletmeKayitSonucu::YetkiYok, std::move(*red));
    const QString ad = kirp(ekran.ad);
    if (ad.isEmpty())
        return reddet(IsletmeKayitSonucu::AdBos, {});

    try {
        // Asks by the normalised key, so a workplace stored in a different case is also found.
        // Without this check a new record could end up as an update of an existing one.
        if (yeniKayit && IsletmeAdiVarmi(ad))
            return reddet(IsletmeKayitSonucu::Mukerrer,
                          ui::Message::ok(QStringLiteral("Bu işletme adı ile zaten kayıt var! Yeni kayıt eklenmedi."),
                                          ui::Icon::Warning, QStringLiteral("Mükerrer Kayıt")));
        // Done before the transaction opens: a wrong date is refused without having held the
        // database.
        const std::optional<QString> dogumTarihi =
            DogumTarihiDuzenle(ekran.kutular.value(QStringLiteral("K_egitim_sorumlu_dogumtarih")));
        // Only nullopt is a refusal. An empty box yields an empty string inside the optional and
        // passes, which clears the stored date.
        if (!dogumTarihi)
            return reddet(IsletmeKayitSonucu::TarihHatali,
                          ui::Message::ok(QStringLiteral("Lütfen geçerli bir tarih giriniz. (örn: 02.02.1994)"),
                                          ui::Icon::Warning, QStringLiteral("Tarih Hatası")));

        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        // Searches with the trimmed name, not the cleaned one, so that a stored row is found under
        // the name it has. The rowid is kept for reading and updating exactly this row.
        const QVariant satirNo =
            db.scalar(QStringLiteral("SELECT rowid FROM isletme_Bilgisi WHERE K_Adi = ? LIMIT 1"), {ad});
        const bool yeni = satirNo.isNull();
        // Only a new row gets the cleaned name. The update leaves K_Adi alone, because other
        // tables hold copies of the name that would no longer match.
        const QString temizAd = temiz(ad);
        // The workplace the window showed is gone (deleted, or renamed by another clerk): it is
        // not made again under its old name behind the clerk's back.
        if (yeni && anlik)
            return reddet(IsletmeKayitSonucu::Silinmis,
                          SilinmisKayitMesaji(IsletmeKaydiTanimi(ad), QStringLiteral("adını")));
        if (yeni) {
            if (ui::Message uzun = IsletmeAdiUzunlukMesaji(temizAd, QStringLiteral("Yeni kayıt eklenmedi."));
                !uzun.isEmpty())
                return reddet(IsletmeKayitSonucu::AdUzun, std::move(uzun));
        }

        // The student counts are reckoned by the window from the students: written as it has
        // them, never a clerk's change to weigh.
        SutunDegerleri birlesecek;
        SutunDegerleri sayimlar;
        for (auto& sutun : isletmeSutunlari(ekran, *dogumTarihi))
            (sayimSutunu(sutun.first) ? sayimlar : birlesecek).push_back(std::move(sutun));

        // Column names come from the lists in this file and go into the statement as text; the
        // values are bound. Both lists must grow together, as the statement gets one placeholder
        // for each column: three columns give "?,?,?".
        if (yeni) {
            QStringList sutunlar{QStringLiteral("K_Adi")};
            QVariantList degerler{temizAd};
            for (const SutunDegerleri* liste :
                 {&std::as_const(birlesecek), &std::as_const(sayimlar)})
                for (const auto& [sutun, deger] : *liste) {
                    sutunlar << sutun;
                    degerler << deger;
                }
            db.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (") +
                           sutunlar.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                           QStringList(sutunlar.size(), QStringLiteral("?")).join(u',') +
                           QStringLiteral(")"),
                       degerler);
        } else {
            // Three states meet here: the row as the window showed it, the screen as it is now,
            // and the row as stored now, read within the transaction. The outcome is either the
            // columns to write or a conflict, which ends the save before anything is written.
            const SatirBirlestirmeSonucu birlesme = SatirBirlestir(
                anlik, birlesecek,
                SatirOku(db, QStringLiteral("isletme_Bilgisi"), satirNo.toLongLong()));
            if (birlesme.durum == SatirBirlestirmeSonucu::Durum::Cakisti)
                return reddet(
                    IsletmeKayitSonucu::Cakisti,
                    CakismaMesaji(IsletmeKaydiTanimi(ad), birlesme, IsletmeAlanEtiketleri()));
            QStringList atamalar;
            QVariantList degerler;
            // The counts are added after the merge. They also keep the SET list from being empty
            // when the merge leaves nothing to write.
            for (const SutunDegerleri* liste : {&birlesme.yazilacak, &std::as_const(sayimlar)})
                for (const auto& [sutun, deger] : *liste) {
                    atamalar << sutun + QStringLiteral(" = ?");
                    degerler << deger;
                }
            // The rowid must come last, since the placeholder of the WHERE clause follows those of
            // all assignments.
            degerler << satirNo;
            db.execute(QStringLiteral("UPDATE isletme_Bilgisi SET ") +
                           atamalar.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?"),
                       degerler);
        }
        islem.commit();
        sonuc.sonuc = IsletmeKayitSonucu::Kaydedildi;
        // Tells the caller whether a row was inserted or an existing one updated.
        sonuc.satirEklendi = yeni;
        return sonuc;
    } catch (const std::exception& hata) {
        return reddet(IsletmeKayitSonucu::Hata, KayitHatasiMesaji(QStringLiteral("İşletme kaydı"), hata));
    }
}

// Fills the screen from the row with exactly the given name, which is not trimmed here; nullopt
// when there is none. kayitli may be null if the caller needs no snapshot.
std::optional<IsletmeEkrani> IsletmeOku(const QString& ad, KayitliSatir* kayitli)
{
    db::Recordset rs = ogrenciDb().openRecordset(
        QStringLiteral("SELECT * FROM isletme_Bilgisi WHERE K_Adi = ?"), db::RecordsetType::Snapshot, {ad});
    if (rs.eof())
        return std::nullopt;
    rs.moveFirst();
    // Taken from the same reading that fills the screen, so that IsletmeAnligi later pairs two
    // views of one state of the row.
    if (kayitli)
        *kayitli = KayitliSatirAl(rs);
    IsletmeEkrani e;
    e.ad = NullTrim(rs.field(QStringLiteral("K_Adi")));
    e.tip = NullToZero(rs.field(QStringLiteral("K_isletme_Tipi"))) == 1 ? 1 : 0;
    e.semt = NullTrim(rs.field(QStringLiteral("K_Semt")));
    e.il = NullTrim(rs.field(QStringLiteral("K_il")));
    e.ilce = NullTrim(rs.field(QStringLiteral("K_ilce")));
    e.hesapSecimi = NullToZero(rs.field(QStringLiteral("K_HesapSecimi"))) == 1;
    e.katkiPayiIstemiyor = NullToZero(rs.field(QStringLiteral("K_KatkiPayiIstemiyor"))) == 1;
    // The boxes are keyed by column name, the same key isletmeSutunlari uses to fetch them for the
    // save.
    for (const IsletmeAlani& alan : IsletmeMetinAlanlari())
        e.kutular.insert(alan.sutun, gosterilecekMetin(alan, rs.field(alan.sutun)));
    return e;
}

// Runs the screen as shown through the same conversion as the save, so that a difference made only
// by the conversion can be told from a clerk's edit. An empty staff count, for example, is shown
// as an empty box but converts to 0. Call it with the screen as IsletmeOku filled it, before the
// clerk types.
SatirAnligi IsletmeAnligi(const KayitliSatir& kayitli, const IsletmeEkrani& ekran)
{
    // A stored birth date the save would refuse stands as it is shown.
    const QString kutu = ekran.kutular.value(QStringLiteral("K_egitim_sorumlu_dogumtarih"));
    return SatirAnligiAl(kayitli, isletmeSutunlari(ekran, DogumTarihiDuzenle(kutu).value_or(kutu)));
}

QString IsletmeKaydiTanimi(const QString& ad)
{
    return QStringLiteral("İşletme: ") + kirp(ad);
}

// Supplies the conflict message with two functions, one naming a column and one putting its value
// into words. Both compare column names without regard to case.
AlanEtiketleri IsletmeAlanEtiketleri()
{
    AlanEtiketleri adlar;
    adlar.etiket = [](const QString& sutun) -> QString {
        // The keys must be in lower case, because the lookup lowers the column name first. The
        // list covers the columns that isletmeSutunlari sets by hand and the two whose label in
        // the field table is empty.
        static const QHash<QString, QString> ozel{
            {QStringLiteral("k_isletme_tipi"), QStringLiteral("İşletme Tipi")},
            {QStringLiteral("k_semt"), QStringLiteral("Semt")},
            {QStringLiteral("k_il"), QStringLiteral("İl")},
            {QStringLiteral("k_ilce"), QStringLiteral("İlçe")},
            {QStringLiteral("k_hesapsecimi"),
             QStringLiteral("Banka İşlemlerinde Hesap Sahibi Çıksın")},
            {QStringLiteral("k_katkipayiistemiyor"), QStringLiteral("Devlet Katkısı İstemiyor")},
            {QStringLiteral("k_adresi2"), QStringLiteral("Adresi (2. satır)")},
            {QStringLiteral("k_bankaid"), QStringLiteral("Banka Ve Şubesi")},
        };
        if (const auto it = ozel.constFind(sutun.toLower()); it != ozel.cend())
            return *it;
        // Labels in the field table may carry a leading space for the window, so they are trimmed
        // here. A column without any label falls through and is shown by its own name.
        for (const IsletmeAlani& alan : IsletmeMetinAlanlari())
            if (alan.sutun.compare(sutun, Qt::CaseInsensitive) == 0 &&
                !alan.etiket.trimmed().isEmpty())
                return alan.etiket.trimmed();
        return sutun;
    };
    // The type and the switches are stored as 1 or 0 and become words, with anything but 1 taken
    // as 0, just as IsletmeOku reads them. Other values appear as stored, so K_BankaID shows its
    // number.
    adlar.metin = [](const QString& sutun, const QVariant& deger) -> QString {
        const QString s = sutun.toLower();
        if (s == u"k_isletme_tipi")
            return NullToZero(deger) == 1 ? QStringLiteral("Kamu") : QStringLiteral("Özel");
        if (s == u"k_hesapsecimi" || s == u"k_katkipayiistemiyor")
            return NullToZero(deger) == 1 ? QStringLiteral("Evet") : QStringLiteral("Hayır");
        return NullTrim(deger);
    };
    return adlar;
}

QList<IsletmeListeSatiri> IsletmeListesi(const QString& sekme, bool ogrencisizleriAtla)
{
    // The tab is a prefix of the name: "A" gives the pattern "A%", while "*" gives a bare "%" and
    // so lists every workplace.
    const QString desen = (sekme == QStringLiteral("*") ? QString() : sekme) + QStringLiteral("%");
    // Students are counted against the trimmed name, the same form the list returns, so spaces
    // around a stored K_Adi do not lose them.
    const std::vector<QVariantList> satirlar = ogrenciDb().rows(
        QStringLiteral("SELECT TRIM(i.K_Adi), (SELECT COUNT(*) FROM OgrenciBilgisi o "
                       "WHERE o.Ogr_calistigi_isyerinin_adi = TRIM(i.K_Adi)) "
                       "FROM isletme_Bilgisi i WHERE i.K_Adi LIKE ? ORDER BY i.K_Adi"),
        {desen});
    QList<IsletmeListeSatiri> liste;
    for (const QVariantList& s : satirlar) {
        const int sayi = static_cast<int>(NullToZero(s.value(1)));
        if (ogrencisizleriAtla && sayi == 0)
            continue;
        liste.append({NullTrim(s.value(0)), sayi});
    }
    return liste;
}

int IsletmeOgrenciSayisi(const QString& ad)
{
    return static_cast<int>(NullToZero(ogrenciDb().scalar(
        QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi WHERE Ogr_calistigi_isyerinin_adi = ?"), {ad})));
}

QList<KoordinatorSatiri> IsletmeKoordinatorleri(const QString& isletmeAdi)
{
    // Missing, empty and blank coordinators fall into one group with an empty name, so students
    // without a coordinator are counted too. The TR collation joins spellings of a teacher's name
    // that differ only in case.
    const std::vector<QVariantList> satirlar = ogrenciDb().rows(
        QStringLiteral("SELECT TRIM(IFNULL(Ogr_Koordinator_Ogretmen, '')) COLLATE TR AS ogretmen, COUNT(*) "
                       "FROM OgrenciBilgisi WHERE Ogr_calistigi_isyerinin_adi = ? GROUP BY 1 ORDER BY 1"),
        {isletmeAdi});
    QList<KoordinatorSatiri> liste;
    for (const QVariantList& s : satirlar)
        liste.append({NullTrim(s.value(0)), static_cast<int>(NullToZero(s.value(1)))});
    return liste;
}

// Returns two things of different scope: the list holds only the given coordinator's students,
// while the totals cover all students of the workplace. That is why the query does not filter by
// coordinator.
IsletmeOgrencileri OgretmenOgrencileriOku(const QString& isletmeAdi, const QString& koordinator)
{
    IsletmeOgrencileri sonuc;
    const QString aranan = kirp(koordinator);
    const std::vector<QVariantList> satirlar = ogrenciDb().rows(
        QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Cinsiyeti, Ogr_Koordinator_Ogretmen "
                       "FROM OgrenciBilgisi WHERE Ogr_calistigi_isyerinin_adi = ? ORDER BY rowid"),
        {isletmeAdi});
    for (const QVariantList& s : satirlar) {
        // Compares by Turkish rules, as the grouping in IsletmeKoordinatorleri does, so a name
        // from there finds the same students. An empty coordinator lists those who have none.
        if (db::compareTurkish(NullTrim(s.value(5)), aranan) == 0) {
            sonuc.ogrenciler.append(
                {SayiOlarakNumaraSifirli(NullTrim(s.value(0))),
                 NullTrim(s.value(1)) + QStringLiteral(" ") + NullTrim(s.value(2)),
                 NullTrim(s.value(3))});
        }
        // Counted outside the condition above, for each student of the workplace.
        ++sonuc.toplam;
        // Whatever is not K, an empty entry included, counts as erkek, so kiz and erkek always add
        // up to toplam.
        if (TurkceBuyukHarf(NullTrim(s.value(4))) == QStringLiteral("K"))
            ++sonuc.kiz;
        else
            ++sonuc.erkek;
    }
    return sonuc;
}

QStringList SemtAdlari()
{
    return ilkSutunlar(ogrenciDb().rows(QStringLiteral("SELECT Semt_Adi FROM Semtler ORDER BY Semt_Adi")));
}

// Ordered by code rather than by name, so positions in the list follow Meb_Il_Kodu.
QStringList IlAdlari()
{
    return ilkSutunlar(ogrenciDb().rows(QStringLiteral("SELECT Meb_Il_Adi FROM Meb_Il_Tablo ORDER BY Meb_Il_Kodu")));
}

// The argument is compared directly with Meb_Ilce_Il_Kodu, so it has to equal the province's code.
// A value below 1, as when nothing is chosen, gives an empty list without a query.
QStringList IlceAdlari(int ilSirasi)
{
    if (ilSirasi < 1)
        return {};
    return ilkSutunlar(ogrenciDb().rows(
        QStringLiteral("SELECT Meb_Ilce_Ilce_Adi FROM Meb_Ilce_Tablo WHERE Meb_Ilce_Il_Kodu = ? "
                       "ORDER BY Meb_Ilce_Ilce_Kodu"),
        {ilSirasi}));
}

QStringList IsletmeAdlari()
{
    return ilkSutunlar(ogrenciDb().rows(QStringLiteral("SELECT K_Adi FROM isletme_Bilgisi ORDER BY K_Adi")));
}

}  // namespace nuvri
