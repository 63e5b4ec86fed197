// Coordinator teacher records.
#include "settings/teachers/OgretmenKayit.h"

#include "core/lib/TextHelpers.h"

namespace nuvri {

namespace {

// The students of a teacher: the student rows joined with their further coordinators, where
// either the student's own coordinator text or a further coordinator is the teacher.
const QString kOgrenciKosulu = QStringLiteral(
    "FROM OgrenciBilgisi o LEFT JOIN TblAtananKoord t ON trim(o.Ogr_Numarasi) = trim(t.OgrNo) "
    "WHERE (trim(o.Ogr_Koordinator_Ogretmen) COLLATE TR = ? OR trim(t.KoordAdSoy) COLLATE TR = ?)");

// Reads by position: values 0 to 6 must stand in the order of kAlanlar, so a field added or moved
// there has to be added or moved here and in OgretmenBilgisi too. Further values are ignored,
// which lets OgretmenOku append the rowid as value 7.
OgretmenBilgisi bilgiOku(const QVariantList& s)
{
    return {NullTrim(s.value(0)), NullTrim(s.value(1)), NullTrim(s.value(2)), NullTrim(s.value(3)),
            NullTrim(s.value(4)), NullTrim(s.value(5)), NullTrim(s.value(6))};
}

// The order is shared with bilgiOku. The list has seven columns, so whatever a query appends after
// it starts at index 7; a new column here shifts the rowid that OgretmenOku reads.
const QString kAlanlar = QStringLiteral(
    "KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, KO_ogretmen_bolum_adi, KO_ogretmen_dal_adi, KO_ogretmen_semt, "
    "KO_Ogretmen_CepTelefon, KO_Ogretmen_EPosta");

// The columns a save writes besides the names (the key) and the student count (reckoned).
SutunDegerleri ogretmenSutunlari(const OgretmenBilgisi& b)
{
    // The snapshot of OgretmenAnligi and the merge of OgretmenKaydiYaz both take their columns
    // from here, so both sides are trimmed alike and a blank typed at an end does not by itself
    // make the two texts differ.
    return {{QStringLiteral("KO_ogretmen_bolum_adi"), b.bolum.trimmed()},
            {QStringLiteral("KO_ogretmen_dal_adi"), b.dal.trimmed()},
            {QStringLiteral("KO_ogretmen_semt"), b.semt.trimmed()},
            {QStringLiteral("KO_Ogretmen_CepTelefon"), b.telefon.trimmed()},
            {QStringLiteral("KO_Ogretmen_EPosta"), b.eposta.trimmed()}};
}

// Captions for the conflict message, looked up by column name in lower case: "KO_ogretmen_semt"
// becomes "ko_ogretmen_semt" and gives "Semti". The keys must therefore be lower case. A column
// without an entry is shown under its own name.
AlanEtiketleri ogretmenAlanEtiketleri()
{
    AlanEtiketleri adlar;
    adlar.etiket = [](const QString& sutun) -> QString {
        static const QHash<QString, QString> etiketler{
            {QStringLiteral("ko_ogretmen_bolum_adi"), QStringLiteral("Alanı")},
            {QStringLiteral("ko_ogretmen_dal_adi"), QStringLiteral("Dalı")},
            {QStringLiteral("ko_ogretmen_semt"), QStringLiteral("Semti")},
            {QStringLiteral("ko_ogretmen_ceptelefon"), QStringLiteral("Cep Telefon")},
            {QStringLiteral("ko_ogretmen_eposta"), QStringLiteral("E-Posta Adresi")},
        };
        return etiketler.value(sutun.toLower(), sutun);
    };
    return adlar;
}

QString ogretmenTanimi(const OgretmenBilgisi& b)
{
    return QStringLiteral("Koordinatör Öğretmen: ") + OgretmenMetni(b.ad, b.soyad);
}

}  // namespace

// The first caption is the one OgretmenListesi takes as no filter. The others are used as the
// beginning of a first name, so a name that begins with a letter not listed, such as Q, appears
// only under "*".
QStringList OgretmenSekmeleri()
{
    return QStringLiteral("*,A,B,C,Ç,D,E,F,G,H,I,İ,J,K,L,M,N,O,Ö,P,R,S,Ş,T,U,Ü,V,W,Y,Z").split(u',');
}

// Blanks inside a name stay as they are. With an empty surname the result ends in a blank ("Ali
// "), which the student queries below remove by trimming the text again.
QString OgretmenMetni(const QString& ad, const QString& soyad)
{
    return ad.trimmed() + QStringLiteral(" ") + soyad.trimmed();
}

// Runs one query for the teachers and then one count for each of them, so the cost grows with the
// length of the list.
std::vector<OgretmenSatiri> OgretmenListesi(db::Database& db, const QString& sekme)
{
    std::vector<OgretmenSatiri> liste;
    QString sql = QStringLiteral("SELECT %1 FROM KoordinatorBilgisi").arg(kAlanlar);
    QVariantList p;
    if (sekme != QStringLiteral("*")) {
        sql += QStringLiteral(" WHERE KO_Ogretmen_Adi LIKE ? ESCAPE '\\'");
        QString desen = sekme;
        // The backslash has to be doubled first; done last, it would also double the backslashes
        // just put before % and _. The caption "A" gives the pattern "A%", while "_" gives "\_%"
        // and matches a real underscore only.
        desen.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
        p << desen + QStringLiteral("%");
    }
    sql += QStringLiteral(" ORDER BY KO_Ogretmen_Adi, KO_Ogretmen_Soyadi");
    for (const QVariantList& s : db.rows(sql, p)) {
        // The count is reckoned from the student rows on the next line; the stored
        // KO_Toplam_Ogrenci, which is as old as the teacher's last save, is not read.
        OgretmenSatiri satir{bilgiOku(s), 0};
        satir.ogrenciSayisi = OgretmenOgrenciSayisi(db, OgretmenMetni(satir.bilgi.ad, satir.bilgi.soyad));
        liste.push_back(satir);
    }
    return liste;
}

// The OR in kOgrenciKosulu stands in brackets, so the appended AND limits both of its sides. The
// text is bound twice, once for each side. Student rows without a number are left out of the
// count.
int OgretmenOgrenciSayisi(db::Database& db, const QString& ogretmenMetni)
{
    // A student with several further coordinators is one student, not one per joined row.
    return db.scalar(QStringLiteral("SELECT COUNT(DISTINCT o.rowid) ") + kOgrenciKosulu +
                         QStringLiteral(" AND o.Ogr_Numarasi IS NOT NULL"),
                     {ogretmenMetni.trimmed(), ogretmenMetni.trimmed()})
        .toInt();
}

std::vector<OgretmenIsletmesi> OgretmenIsletmeleri(db::Database& db, const QString& ogretmenMetni)
{
    std::vector<OgretmenIsletmesi> liste;
    const QString m = ogretmenMetni.trimmed();
    // Grouping by the trimmed name under the TR collation puts spellings that this collation holds
    // equal into one row, shown in the spelling of one of them. Students with a null workplace
    // form a group of their own. The distinct rowid keeps a student with two matching coordinator
    // rows at a count of 1.
    const auto satirlar = db.rows(QStringLiteral("SELECT trim(o.ogr_calistigi_isyerinin_adi) AS isletme, "
                                                 "COUNT(DISTINCT o.rowid) ") +
                                      kOgrenciKosulu +
                                      QStringLiteral(" GROUP BY trim(o.ogr_calistigi_isyerinin_adi) COLLATE TR "
                                                     "ORDER BY isletme COLLATE TR"),
                                  {m, m});
    for (const QVariantList& s : satirlar)
        liste.push_back({NullTrim(s.value(0)), s.value(1).toInt()});
    return liste;
}

std::vector<IsletmeOgrencisi> IsletmeOgrencileri(db::Database& db, const QString& ogretmenMetni,
                                                 const QString& isletme)
{
    std::vector<IsletmeOgrencisi> liste;
    const QString m = ogretmenMetni.trimmed();
    // The rowid is selected for DISTINCT alone: joined rows of one student collapse into one, yet
    // two students with equal number, name and class stay apart. It takes index 0, so the values
    // used below start at 1. A null workplace equals no text and is not found here.
    const auto satirlar =
        db.rows(QStringLiteral("SELECT DISTINCT o.rowid, o.Ogr_Numarasi, o.Ogr_Adi, o.Ogr_Soyadi, o.Ogr_Sinif ") +
                    kOgrenciKosulu +
                    QStringLiteral(" AND trim(o.ogr_calistigi_isyerinin_adi) COLLATE TR = ? "
                                   "ORDER BY o.Ogr_Sinif, o.Ogr_Numarasi"),
                {m, m, isletme.trimmed()});
    for (const QVariantList& s : satirlar)
        liste.push_back(
            {SayiOlarakNumaraSifirli(NullTrim(s.value(1))),
             (NullTrim(s.value(2)) + QStringLiteral(" ") + NullTrim(s.value(3))).trimmed(),
             NullTrim(s.value(4))});
    return liste;
}

std::optional<OgretmenBilgisi> OgretmenOku(db::Database& db, const QString& ad,
                                           const QString& soyad, KayitliSatir* kayitli)
{
    // The names alone select the row; if several match, the first one returned is used for both
    // the result and `kayitli`.
    const auto satirlar = db.rows(QStringLiteral("SELECT %1, rowid FROM KoordinatorBilgisi WHERE "
                                                 "trim(KO_Ogretmen_Adi) COLLATE TR = ? AND "
                                                 "trim(KO_Ogretmen_Soyadi) COLLATE TR = ?")
                                      .arg(kAlanlar),
                                  {ad.trimmed(), soyad.trimmed()});
    if (satirlar.empty())
        return std::nullopt;
    // Reads the whole row again by its rowid, value 7 after the seven columns of kAlanlar.
    // `kayitli` becomes an empty row if that read finds nothing, and stays untouched when no
    // teacher matched above.
    if (kayitli) {
        const std::optional<KayitliSatir> satir = SatirOku(db, QStringLiteral("KoordinatorBilgisi"),
                                                           satirlar.front().value(7).toLongLong());
        *kayitli = satir.value_or(KayitliSatir());
    }
    return bilgiOku(satirlar.front());
}

SatirAnligi OgretmenAnligi(const KayitliSatir& kayitli, const OgretmenBilgisi& ekran)
{
    return SatirAnligiAl(kayitli, ogretmenSutunlari(ekran));
}

// Works in a fixed order: clean the names, find the row, merge, write, commit. Each early return
// lies before the first write, so a refusal leaves the table as it was.
OgretmenKaydi OgretmenKaydiYaz(db::Database& db, OgretmenBilgisi& bilgi,
                               const std::optional<SatirAnligi>& anlik)
{
    OgretmenKaydi sonuc;
    bilgi.ad = TemizleMetin(bilgi.ad.trimmed());
    bilgi.soyad = TemizleMetin(bilgi.soyad.trimmed());
    // The result still holds its default Bos here, and no transaction has been opened. The
    // caller's `bilgi` already carries the cleaned names.
    if (bilgi.ad.isEmpty() || bilgi.soyad.isEmpty())
        return sonuc;
    // Opened before the lookup, so that the row that is merged and the row that is written belong
    // to the same transaction.
    db::Transaction islem(db);
    const QVariant satir =
        db.scalar(QStringLiteral("SELECT rowid FROM KoordinatorBilgisi WHERE "
                                 "trim(KO_Ogretmen_Adi) COLLATE TR = ? AND "
                                 "trim(KO_Ogretmen_Soyadi) COLLATE TR = ? ORDER BY rowid LIMIT 1"),
                  {bilgi.ad, bilgi.soyad});
    const bool var = !NullMu(satir);
    // No stored row is passed on as nullopt. Together with a snapshot this is how the merge can
    // tell a teacher deleted or renamed since from a new one.
    const SatirBirlestirmeSonucu birlesme =
        SatirBirlestir(anlik, ogretmenSutunlari(bilgi),
                       var ? SatirOku(db, QStringLiteral("KoordinatorBilgisi"), satir.toLongLong())
                           : std::nullopt);
    sonuc.birlesme = birlesme.durum;
    if (birlesme.durum == SatirBirlestirmeSonucu::Durum::Cakisti) {
        sonuc.mesaj = CakismaMesaji(ogretmenTanimi(bilgi), birlesme, ogretmenAlanEtiketleri());
        return sonuc;
    }
    if (birlesme.durum == SatirBirlestirmeSonucu::Durum::Silinmis) {
        sonuc.mesaj = SilinmisKayitMesaji(ogretmenTanimi(bilgi), QStringLiteral("adını, soyadını"));
        return sonuc;
    }
    // Both lists must grow in step, as the n-th placeholder takes the n-th value. The names are
    // written even when the merge leaves no other column to write.
    QStringList sutunlar{QStringLiteral("KO_Ogretmen_Adi"), QStringLiteral("KO_Ogretmen_Soyadi")};
    QVariantList degerler{bilgi.ad, bilgi.soyad};
    for (const auto& [sutun, deger] : birlesme.yazilacak) {
        sutunlar << sutun;
        degerler << deger;
    }
    // Reckoned inside the transaction from the cleaned names, and written past the merge because
    // it is no input of the clerk.
    sutunlar << QStringLiteral("KO_Toplam_Ogrenci");
    degerler << OgretmenOgrenciSayisi(db, OgretmenMetni(bilgi.ad, bilgi.soyad));
    if (var) {
        // join() puts " = ?, " between the columns and the literal after it closes the last one: A
        // and B give "A = ?, B = ?". The names are bound a second time as the key; as the key
        // ignores letter case, saving "AYLA" over "Ayla" changes the stored spelling.
        db.execute(QStringLiteral("UPDATE KoordinatorBilgisi SET ") +
                       sutunlar.join(QStringLiteral(" = ?, ")) +
                       QStringLiteral(" = ? WHERE trim(KO_Ogretmen_Adi) COLLATE TR = ? AND "
                                      "trim(KO_Ogretmen_Soyadi) COLLATE TR = ?"),
                   degerler << bilgi.ad << bilgi.soyad);
    } else {
        // One placeholder for each column: two names, five merged columns and the count give
        // eight.
        db.execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (") +
                       sutunlar.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                       QStringList(sutunlar.size(), QStringLiteral("?")).join(u',') +
                       QLatin1Char(')'),
                   degerler);
    }
    // The result is set only after the commit, so a commit that throws never reports a stored
    // teacher.
    islem.commit();
    sonuc.sonuc = var ? KayitSonucu::Guncellendi : KayitSonucu::Yeni;
    return sonuc;
}

// Returns the outcome alone; Bos here means an empty first name or surname, or a merge that
// refused.
KayitSonucu OgretmenKaydet(db::Database& db, OgretmenBilgisi& bilgi)
{
    return OgretmenKaydiYaz(db, bilgi, std::nullopt).sonuc;
}

}  // namespace nuvri
