// Bulk assignment of one piece of student information.
#include "students/bulk/TopluBilgiAtama.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/TurkishCollation.h"
#include "students/records/OgrenciFoto.h"
#include "students/records/OgrenciKaydet.h"
#include "students/records/OgrenciListeleri.h"

namespace nuvri {

namespace {

// Lists students with the stored value of one chosen column and writes new values to that column.
// A BilgiTuru from TopluBilgiTurleri drives both halves: its sutun goes into the SQL, and its
// bicim picks the conversion to cell text in MevcutDegerMetni and back in SaklamaBicimi.
// TopluAtamaListesi carries the stored value with each row, and TopluAtamaKaydet hands it to the
// merge, one transaction per student. Changes of workplace or coordinator also adjust the duty
// rows, and a new TC number takes the photo along.
const QString kIsGuvenligiVar = QStringLiteral("İş Güvenliği Eğitimi Var");
const QString kEvet = QStringLiteral("Evet");
const QString kHayir = QStringLiteral("Hayır");
// This and the next text are compared with BilgiTuru::baslik in TopluAtamaKaydet to switch on the
// duty-row work. A heading changed in TopluBilgiTurleri alone would silently switch it off.
const QString kIsletmeTuru = QStringLiteral("İşletme");
const QString kKoordinatorTuru = QStringLiteral("Koordinatör Öğretmen");

// The heading is decoded as UTF-8 because it holds Turkish letters; the column name is plain
// ASCII, for which Latin-1 is enough.
BilgiTuru tur(const char* baslik, BilgiGirisi giris, const char* sutun,
              BilgiBicimi bicim = BilgiBicimi::Metin, SecimKaynagi kaynak = SecimKaynagi::Yok,
              QStringList sabit = {})
{
    return {QString::fromUtf8(baslik), giris, QString::fromLatin1(sutun), bicim, kaynak,
            std::move(sabit)};
}

// This is the in-memory counterpart of the comparison kirpik builds for SQL, so a name matched
// here and a name matched in a query follow the same rule.
bool esit(const QString& a, const QString& b)
{
    return db::compareTurkish(a.trimmed(), b.trimmed()) == 0;
}

// In a condition: the trimmed column, compared in the database's text order.
QString kirpik(const QString& sutun)
{
    // coalesce makes a null column equal to an empty parameter; compared as null it would match
    // nothing. Only the column side is trimmed here, so callers must bind trimmed values.
    return QStringLiteral("trim(coalesce(") + sutun + QStringLiteral(", '')) COLLATE TR");
}

// Condition and parameters are added in the same call, which keeps the placeholders and the values
// in one order. Two classes give "IN (?,?)" and two parameters; an empty list adds nothing, so
// that criterion does not restrict the search.
void olcutEkle(QStringList& kosullar, QVariantList& parametreler, const QString& sutun,
               const QStringList& adlar)
{
    if (adlar.isEmpty())
        return;
    kosullar << kirpik(sutun) + QStringLiteral(" IN (") +
                    QStringList(adlar.size(), QStringLiteral("?")).join(u',') + u')';
    for (const QString& ad : adlar)
        parametreler << ad.trimmed();
}

// The first name and surname of the teacher a student holds as "first-name surname"; empty
// texts when no teacher is recorded so.
KoordinatorAdi ogretmenBul(const QList<KoordinatorAdi>& ogretmenler, const QString& metin)
{
    // The first match wins, so two teachers with the same full name give the one listed first.
    for (const KoordinatorAdi& o : ogretmenler)
        if (esit(o.adSoyad(), metin))
            return o;
    return {};
}

// Whether a student at the workplace keeps the teacher as his coordinator, his own or a
// further one (TblAtananKoord).
bool ciftiTutanOgrenciVar(db::Database& db, const QString& ogretmen, const QString& isletme)
{
    // A found row gives the value 1 and no row an invalid value, which is what isValid() tells
    // apart. The teacher is bound twice, once for the student's own coordinator and once for
    // TblAtananKoord.
    return db
        .scalar(QStringLiteral("SELECT 1 FROM OgrenciBilgisi o WHERE ") +
                    kirpik(QStringLiteral("o.Ogr_calistigi_isyerinin_adi")) +
                    QStringLiteral(" = ? AND (") +
                    kirpik(QStringLiteral("o.Ogr_Koordinator_Ogretmen")) +
                    QStringLiteral(
                        " = ? OR EXISTS (SELECT 1 FROM TblAtananKoord t WHERE trim(t.OgrNo) = "
                        "trim(o.Ogr_Numarasi) AND ") +
                    kirpik(QStringLiteral("t.KoordAdSoy")) + QStringLiteral(" = ?)) LIMIT 1"),
                {isletme.trimmed(), ogretmen.trimmed(), ogretmen.trimmed()})
        .isValid();
}

// The duty rows after a student left the pair (teacher, old workplace) for a new pair: the old
// row goes when no student keeps the pair any longer, the new pair gets its row.
void gorevSatirlariniDuzenle(db::Database& db, const KoordinatorAdi& eskiOgretmen,
                             const QString& eskiIsletme, const KoordinatorAdi& yeniOgretmen,
                             const QString& yeniIsletme)
{
    // This must run after the student's own UPDATE: before it he would still hold the old pair
    // himself, and the old duty row would stay.
    if (!ciftiTutanOgrenciVar(db, eskiOgretmen.adSoyad(), eskiIsletme))
        db.execute(
            QStringLiteral("DELETE FROM Koord_GorevGiris_Cizelgesi WHERE ") +
                kirpik(QStringLiteral("KG_Adi")) + QStringLiteral(" = ? AND ") +
                kirpik(QStringLiteral("KG_Soyadi")) + QStringLiteral(" = ? AND ") +
                kirpik(QStringLiteral("KG_Isletme_Adi")) + QStringLiteral(" = ?"),
            {eskiOgretmen.adi.trimmed(), eskiOgretmen.soyadi.trimmed(), eskiIsletme.trimmed()});
    // The new pair gets its row whatever is empty in it, as the record window's save does.
    GorevSatiriYoksaEkle(db, yeniOgretmen.adi.trimmed(), yeniOgretmen.soyadi.trimmed(),
                         yeniIsletme.trimmed());
}

// The state of a student before he is changed. It is read ahead of the UPDATE because the old
// workplace, coordinator or TC number can no longer be read from the row afterwards, and the duty
// rows and the photo need them.
struct OgrenciDurumu {
    qint64 satir = 0;
    QVariant mevcut; // the kind's column as stored
    QString koordinator;
    QString isletme;
    QString tc;
};

std::optional<OgrenciDurumu> ogrenciDurumu(db::Database& db, const OgrenciAnahtari& kayitli,
                                           const QString& sutun)
{
    const std::optional<qint64> satir = KayitliOgrenciSatiri(db, kayitli);
    if (!satir)
        return std::nullopt;
    // The column name is spliced in as text, so it must come from the table of kinds. Its value is
    // column 0, ahead of the three fixed columns.
    const std::vector<QVariantList> r =
        db.rows(QStringLiteral("SELECT ") + sutun +
                    QStringLiteral(", Ogr_Koordinator_Ogretmen, "
                                   "Ogr_calistigi_isyerinin_adi, Ogr_Mernis "
                                   "FROM OgrenciBilgisi WHERE _rowid_ = ?"),
                {*satir});
    if (r.empty())
        return std::nullopt;
    return OgrenciDurumu{*satir, r.front().value(0), NullTrim(r.front().value(1)),
                         NullTrim(r.front().value(2)), NullTrim(r.front().value(3))};
}

} // namespace

QString BilgiTuru::tipKodu() const
{
    // Metin leaves the switch for the last return, which also answers for a value outside the
    // enum.
    switch (giris) {
    case BilgiGirisi::Tarih:
        return QStringLiteral("D");
    case BilgiGirisi::Secim:
        return QStringLiteral("C");
    case BilgiGirisi::Metin:
        break;
    }
    return QStringLiteral("T");
}

QList<BilgiTuru> TopluBilgiTurleri(bool okulSgkTarihleri)
{
    using G = BilgiGirisi;
    using B = BilgiBicimi;
    using K = SecimKaynagi;
    const QStringList evetHayir{kEvet, kHayir};
    // The kinds with the source Sabit bring their own choices; the others with a list get theirs
    // from AtamaTanimlari through TurSecenekleri. The choice texts are also what SaklamaBicimi
    // recognises, so text and format must be changed together.
    QList<BilgiTuru> l{
        tur("Sınıf", G::Secim, "Ogr_Sinif", B::Metin, K::Siniflar),
        tur("İş Güvenliği Eğitimi", G::Secim, "Ogr_Isguvenligi_Egitimi_Var", B::IsGuvenligi,
            K::Sabit, {QString(), kIsGuvenligiVar}),
        tur("İşletme", G::Secim, "ogr_calistigi_isyerinin_adi", B::Metin, K::Isletmeler),
        tur("Koordinatör Öğretmen", G::Secim, "ogr_koordinator_ogretmen", B::Metin, K::Ogretmenler),
        tur("Alan", G::Secim, "ogr_bolum_adi", B::Metin, K::Alanlar),
        tur("Dal", G::Secim, "ogr_dali", B::Metin, K::Dallar),
        tur("SGK Giriş Tarihi", G::Tarih, "ogr_sigorta_giris_tarihi", B::Tarih),
        tur("İşe Giriş Tarihi", G::Tarih, "ogr_calistigi_ise_giris_tarihi", B::Tarih),
        tur("İşten Çıkış Tarihi", G::Tarih, "ogr_calistigi_isden_ayrilis_tarihi", B::Tarih),
        tur("T.C. Kimlik No", G::Metin, "ogr_mernis", B::TcKimlik),
        tur("SGK No", G::Metin, "Ogr_SSK_No"),
        tur("İşletme Günleri", G::Secim, "Ogr_IsletmeGunKodu", B::GunKodu, K::IsletmeGunleri),
        tur("Bakılmakla Yükümlü", G::Secim, "check_ktr", B::EvetHayirMetin, K::Sabit, evetHayir),
        tur("Sigorta Yatırılmayacak", G::Secim, "Ogr_SigortaYatmayacak", B::SigortaYatmayacak,
            K::Sabit, evetHayir),
        tur("İşe Başlama Durumu", G::Secim, "ogr_ise_baslama_durumu", B::IseBaslama, K::Sabit,
            {QStringLiteral("İlk"), QStringLiteral("Tekrar")}),
        tur("Özürlü (SGK Açısından)", G::Secim, "Ogr_OzurluKodu", B::EvetHayirSayi, K::Sabit,
            evetHayir),
        tur("Öğrenci Cep Telefonu", G::Metin, "Ogr_CepTel"),
        tur("Veli Cep Telefonu", G::Metin, "Ogr_Veli_CepTelefon"),
        tur("Anne Cep Telefonu", G::Metin, "Ogr_Anne_Cep_Telefon"),
        tur("Baba Cep Telefonu", G::Metin, "Ogr_Baba_Cep_Telefon"),
        tur("Cinsiyet", G::Secim, "Ogr_Cinsiyeti", B::Cinsiyet, K::Sabit,
            {QStringLiteral("Kız"), QStringLiteral("Erkek")}),
    };
    // These two kinds exist only with the setting on, so BilgiTuruBul finds their headings only
    // when it is given the same flag.
    if (okulSgkTarihleri) {
        l << tur("SGK Başlama Tarihi", G::Tarih, "Ogr_OKUL_SGK_BASLAMA_TARIHI", B::Tarih);
        l << tur("SGK Bitiş Tarihi", G::Tarih, "Ogr_OKUL_SGK_BITIS_TARIHI", B::Tarih);
    }
    return l;
}

std::optional<BilgiTuru> BilgiTuruBul(const QString& baslik, bool okulSgkTarihleri)
{
    for (const BilgiTuru& t : TopluBilgiTurleri(okulSgkTarihleri))
        if (t.baslik == baslik)
            return t;
    return std::nullopt;
}

AtamaTanimlari AtamaTanimlariniOku()
{
    AtamaTanimlari t;
    t.siniflar = SinifKodlari();
    t.isletmeler = IsletmeAdlariListesi();
    t.ogretmenler = KoordinatorAdlari();
    t.alanlar = AlanAdlari();
    t.dallar = DalAdlari();
    t.isletmeGunleri = IsletmeGunuGirdileri();
    return t;
}

QStringList TurSecenekleri(const BilgiTuru& tur, const AtamaTanimlari& t)
{
    switch (tur.kaynak) {
    case SecimKaynagi::Yok:
        return {};
    case SecimKaynagi::Siniflar:
        return t.siniflar;
    case SecimKaynagi::Isletmeler:
        return t.isletmeler;
    // The teachers are offered as adSoyad(), the form in which ogretmenBul looks the chosen text
    // up again when it is saved.
    case SecimKaynagi::Ogretmenler: {
        QStringList adlar;
        for (const KoordinatorAdi& o : t.ogretmenler)
            adlar << o.adSoyad();
        return adlar;
    }
    case SecimKaynagi::Alanlar:
        return t.alanlar;
    case SecimKaynagi::Dallar:
        return t.dallar;
    case SecimKaynagi::IsletmeGunleri:
        return t.isletmeGunleri;
    case SecimKaynagi::Sabit:
        return tur.sabitSecenekler;
    }
    return {};
}

QString MevcutDegerMetni(const BilgiTuru& tur, const QVariant& kayitli,
                         const QStringList& isletmeGunleri)
{
    const QString metin = NullTrim(kayitli);
    switch (tur.bicim) {
    case BilgiBicimi::Metin:
    case BilgiBicimi::TcKimlik:
        return metin;
    case BilgiBicimi::Tarih:
        return KayitliTarihMetni(kayitli);
    case BilgiBicimi::GunKodu:
        return IsletmeGunKoduSec(isletmeGunleri, metin);
    case BilgiBicimi::IsGuvenligi:
        // Here any value but 0 counts as yes, while the yes/no formats below accept only 1: a
        // stored 2 shows the training text here but "Hayır" there.
        return NullToZero(kayitli) != 0 ? kIsGuvenligiVar : QString();
    case BilgiBicimi::EvetHayirMetin:
    case BilgiBicimi::EvetHayirSayi:
        return NullToZero(kayitli) == 1 ? kEvet : kHayir;
    case BilgiBicimi::SigortaYatmayacak:
        // Whatever is not the tested letter takes the other answer, here and in the two cases
        // below. An empty column therefore reads as "Hayır", "Tekrar" or "Kız".
        return metin == u"E" ? kEvet : kHayir;
    case BilgiBicimi::IseBaslama:
        return metin == u"İ" ? QStringLiteral("İlk") : QStringLiteral("Tekrar");
    case BilgiBicimi::Cinsiyet:
        return metin == u"E" ? QStringLiteral("Erkek") : QStringLiteral("Kız");
    }
    return metin;
}

// Turns a cell text into the value to store, the way back from MevcutDegerMetni. Only a date can
// be refused here, with hata filled; the other formats turn whatever text they get into a value.
SaklanacakDeger SaklamaBicimi(const BilgiTuru& tur, const QString& hucre)
{
    switch (tur.bicim) {
    case BilgiBicimi::Metin:
        // The text is stored as the cell holds it, surrounding blanks included, unlike the TC
        // number below.
        return {hucre, {}};
    case BilgiBicimi::TcKimlik:
        return {hucre.trimmed(), {}};
    case BilgiBicimi::Tarih: {
        const std::optional<QVariant> tarih = HucreTarihi(hucre);
        if (!tarih)
            return {{},
                    QStringLiteral("%1 geçersiz: \"%2\" (gün.ay.yıl biçiminde bir tarih olmalı)")
                        .arg(tur.baslik, hucre.trimmed())};
        return {*tarih, {}};
    }
    case BilgiBicimi::GunKodu:
        return {IsletmeGunKodu(hucre), {}};
    case BilgiBicimi::IsGuvenligi:
        return {hucre.trimmed() == kIsGuvenligiVar ? 1 : 0, {}};
    case BilgiBicimi::EvetHayirMetin:
        // The digit is stored as a text here and as a number in EvetHayirSayi; both are read back
        // through the same case of MevcutDegerMetni.
        return {hucre.trimmed() == kEvet ? QStringLiteral("1") : QStringLiteral("0"), {}};
    case BilgiBicimi::EvetHayirSayi:
        return {hucre.trimmed() == kEvet ? 1 : 0, {}};
    case BilgiBicimi::SigortaYatmayacak:
    case BilgiBicimi::IseBaslama:
        // The first letter of the choice is the stored code: "Evet" gives E, "Hayır" H, "İlk" İ
        // and "Tekrar" T. MevcutDegerMetni tests for E and İ, so a reworded choice with another
        // first letter would no longer read back. An empty cell stores an empty text.
        return {hucre.trimmed().left(1), {}};
    case BilgiBicimi::Cinsiyet:
        return {hucre.trimmed() == u"Erkek" ? QStringLiteral("E") : QStringLiteral("K"), {}};
    }
    return {hucre, {}};
}

QList<AtamaSatiri> TopluAtamaListesi(const AtamaOlcutleri& o, const BilgiTuru& tur,
                                     const QStringList& isletmeGunleri)
{
    QStringList kosullar;
    QVariantList parametreler;
    // Names within one criterion are alternatives, and the criteria must all hold. Two teachers
    // and one class give "IN (?,?) AND ... IN (?)" with three parameters; with all lists empty
    // there is no WHERE and every student is listed.
    olcutEkle(kosullar, parametreler, QStringLiteral("Ogr_Koordinator_Ogretmen"), o.ogretmenler);
    olcutEkle(kosullar, parametreler, QStringLiteral("Ogr_calistigi_isyerinin_adi"), o.isletmeler);
    olcutEkle(kosullar, parametreler, QStringLiteral("Ogr_Sinif"), o.siniflar);
    olcutEkle(kosullar, parametreler, QStringLiteral("Ogr_Bolum_Adi"), o.alanlar);
    olcutEkle(kosullar, parametreler, QStringLiteral("Ogr_Dali"), o.dallar);
    // The chosen column is selected last, at index 9, even when it is already among the fixed
    // ones: for "Sınıf" the class is both column 4 and column 9. Reading by position keeps the two
    // apart.
    QString sql =
        QStringLiteral(
            "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis, Ogr_Sinif, "
            "Ogr_Koordinator_Ogretmen, Ogr_calistigi_isyerinin_adi, Ogr_Bolum_Adi, Ogr_Dali, ") +
        tur.sutun + QStringLiteral(" FROM OgrenciBilgisi");
    if (!kosullar.isEmpty())
        sql += QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY Ogr_calistigi_isyerinin_adi, _rowid_");

    QList<AtamaSatiri> liste;
    for (const QVariantList& r : ogrenciDb().rows(sql, parametreler)) {
        AtamaSatiri s;
        // The key keeps the stored number, since the save finds the student by it; the number
        // shown in the row is a converted one.
        s.kayitli = {r.value(0).toString(), r.value(1).toString(), r.value(2).toString()};
        s.numara = SayiOlarakNumaraSifirli(NullTrim(r.value(0)));
        s.tc = NullTrim(r.value(3));
        s.adSoyad = NullTrim(r.value(1)) + u' ' + NullTrim(r.value(2));
        s.sinif = NullTrim(r.value(4));
        s.koordinator = NullTrim(r.value(5));
        s.isletme = NullTrim(r.value(6));
        s.alan = NullTrim(r.value(7));
        s.dal = NullTrim(r.value(8));
        // The text is for the grid. The raw value beside it goes back to the save, which needs it
        // to notice that someone else changed the column after the listing.
        s.mevcut = MevcutDegerMetni(tur, r.value(9), isletmeGunleri);
        s.kayitliDeger = r.value(9);
        liste.append(s);
    }
    return liste;
}

TopluBilgiKayitSonucu TopluAtamaKaydet(const AtamaIstegi& istek)
{
    TopluBilgiKayitSonucu sonuc;
    const BilgiTuru& tur = istek.tur;
    db::Database& db = ogrenciDb();
    const bool isletmeTuru = tur.baslik == kIsletmeTuru;
    const bool koordinatorTuru = tur.baslik == kKoordinatorTuru;
    // The teachers are read once per save, and only for the two kinds that touch duty rows. For
    // the others the list is empty, and the empty names ogretmenBul then returns are not used.
    const QList<KoordinatorAdi> ogretmenler =
        isletmeTuru || koordinatorTuru ? KoordinatorAdlari() : QList<KoordinatorAdi>();

    for (const AtamaKaydi& satir : istek.satirlar) {
        const QString kim = OgrenciTanimi(satir.kayitli);
        // This only records the reason; the caller must still leave the row with continue.
        const auto reddet = [&](const QString& neden) {
            sonuc.kaydedilemeyenler << kim + QStringLiteral(": ") + neden;
        };
        try {
            const std::optional<OgrenciDurumu> ogrenci =
                ogrenciDurumu(db, satir.kayitli, tur.sutun);
            if (!ogrenci) {
                sonuc.bulunamayanlar << kim;
                continue;
            }
            // The new value is converted and checked before the transaction is opened, so a
            // refused row has written nothing.
            const SaklanacakDeger yeni = SaklamaBicimi(tur, satir.yeniDeger);
            if (!yeni.hata.isEmpty()) {
                reddet(yeni.hata);
                continue;
            }
            if (tur.bicim == BilgiBicimi::TcKimlik) {
                const TcKimlikNoDenetimi tc =
                    TcKimlikNoDenetle(db, yeni.deger.toString(), satir.kayitli.numara,
                                      satir.kayitli.adi, satir.kayitli.soyadi);
                if (!tc.gecerli()) {
                    reddet(tc.neden());
                    continue;
                }
            }

            // Assignments and parameters must grow in step: the value, then the absence flag, then
            // the teacher's two names, and the row id last for the WHERE. A coordinator change
            // with the flag has four assignments and five parameters.
            QStringList atamalar{tur.sutun + QStringLiteral(" = ?")};
            QVariantList parametreler{yeni.deger};
            if (istek.devamsizlikAktar) {
                atamalar << QStringLiteral("Ogr_SurekliDevamsiz = ?");
                parametreler << (istek.surekliDevamsiz ? 1 : 0);
            }
            const QString yeniMetin = satir.yeniDeger.trimmed();
            const KoordinatorAdi eskiOgretmen = ogretmenBul(ogretmenler, ogrenci->koordinator);
            // Only one half of the pair changes: a coordinator change keeps the workplace, a
            // workplace change keeps the teacher.
            const KoordinatorAdi yeniOgretmen =
                koordinatorTuru ? ogretmenBul(ogretmenler, yeniMetin) : eskiOgretmen;
            if (koordinatorTuru) {
                // The teacher's first name and surname are kept in columns of their own beside the
                // full name. When the new text matches no teacher, both are emptied.
                atamalar << QStringLiteral("Ogr_Ogretmen_Adi = ?")
                         << QStringLiteral("Ogr_Ogretmen_Soyadi = ?");
                parametreler << yeniOgretmen.adi << yeniOgretmen.soyadi;
            }
            parametreler << ogrenci->satir;

            db::Transaction islem(db);
            // The value as listed against the one stored now: a row left as listed keeps what
            // another clerk stored since, a row both changed is left whole.
            const SaklanacakDeger listelenenBicim =
                SaklamaBicimi(tur, MevcutDegerMetni(tur, satir.listelenen, istek.isletmeGunleri));
            // The listed value has gone to cell text and back so that it has the same form as the
            // new one. A null in check_ktr is listed as "Hayır", which converts to "0"; left
            // untouched, the cell gives "0" as the new value too, so the clerk is not taken to
            // have changed it. A listed date that cannot be converted is passed as it was stored.
            const SatirBirlestirmeSonucu birlesme = TopluSatirBirlestir(
                db, ogrenci->satir, satir.kayitli, {{tur.sutun.toLower(), satir.listelenen}},
                {{tur.sutun,
                  listelenenBicim.hata.isEmpty() ? listelenenBicim.deger : satir.listelenen}},
                {{tur.sutun, yeni.deger}}, {[&tur](const QString&) { return tur.baslik; }, {}},
                sonuc);
            const QStringList guncelSutunlar{tur.sutun};
            // A conflict leaves the row before the absence flag is written, so that flag is held
            // back together with the value.
            if (birlesme.durum == SatirBirlestirmeSonucu::Durum::Cakisti) {
                TopluSatiriTamamla(db, ogrenci->satir, satir.kayitli, guncelSutunlar, sonuc);
                continue;
            }
            // The assignments built above are not used on this path, since they would write the
            // value and the teacher's names along with the flag.
            if (!birlesme.yaziliyor(tur.sutun)) {
                // Only the continuously-absent flag, which the clerk sets for every checked row.
                if (istek.devamsizlikAktar)
                    db.execute(
                        QStringLiteral(
                            "UPDATE OgrenciBilgisi SET Ogr_SurekliDevamsiz = ? WHERE _rowid_ = ?"),
                        {istek.surekliDevamsiz ? 1 : 0, ogrenci->satir});
                islem.commit();
                TopluSatiriTamamla(db, ogrenci->satir, satir.kayitli, guncelSutunlar, sonuc);
                continue;
            }
            db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET ") +
                           atamalar.join(QStringLiteral(", ")) +
                           QStringLiteral(" WHERE _rowid_ = ?"),
                       parametreler);
            // A change in letter case or outer blanks alone leaves the duty rows as they are. When
            // a student of teacher T moves from workplace A to B, the row (T, A) goes if no other
            // student keeps that pair, and (T, B) gets its row.
            if ((isletmeTuru || koordinatorTuru) && !esit(NullTrim(ogrenci->mevcut), yeniMetin))
                gorevSatirlariniDuzenle(db, eskiOgretmen, ogrenci->isletme, yeniOgretmen,
                                        isletmeTuru ? yeniMetin : ogrenci->isletme);
            // The commit comes before the photo is touched: a file does not roll back with the
            // transaction, so a save that fails here leaves the photo under the old number.
            islem.commit();
            ++sonuc.kaydedilen;
            TopluSatiriTamamla(db, ogrenci->satir, satir.kayitli, guncelSutunlar, sonuc);
            // The photo is named after the TC number: it follows the number.
            if (tur.bicim == BilgiBicimi::TcKimlik)
                FotografAdiniGuncelle(ogrenci->tc, yeni.deger.toString());
        } catch (const db::Error& hata) {
            // A database error ends this student's row only; those committed before him stay
            // saved, and the loop goes on.
            reddet(hata.message());
        }
    }
    return sonuc;
}

} // namespace nuvri
