/*
 * Brings tables of older databases to the layout of the catalogue and moves the data of superseded
 * tables and columns into them. A typical conversion opens a transaction, creates the target
 * table, copies rows through the look-before-insert helpers at the top, removes the source and
 * commits, so an error on the way leaves source and target as they were. Some conversions run
 * inside a calling routine, which must have made the target columns first. The e-Okul staging
 * tables are treated differently: they are dropped and remade, not converted, and share one small
 * table of first columns.
 */
#include "core/schema/YilTablolari.h"

#include "core/lib/TextHelpers.h"
#include "core/schema/SgkSatirlariniYenidenKur.h"
#include "core/schema/YilGuncelleAraclari.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>
#include <QSaveFile>

namespace nuvri::schema {

using namespace yil;

namespace {

// A table that was just created already has its full layout, so a true result ends the work.
// Otherwise the catalogue's whole column list is handed to alanlariEkle, which means that a column
// added to the catalogue later also reaches existing databases without a change here.
void nakilTablosu(db::Database& db, const QString& tablo)
{
    if (tabloOlustur(db, tablo))
        return;
    QStringList alanlar;
    for (const db::FieldDef& f : katalogTablosuGetir(tablo).fields)
        alanlar << f.name;
    alanlariEkle(db, tablo, alanlar);
}

// Adds the value to a one-column definition list unless the list has it already (the list's
// Turkish collation decides, as the unique index does). True when it was added.
bool tanimEkle(db::Database& db, const QString& tablo, const QString& alan, const QString& deger)
{
    // The lookup and the insert both use the value as sigdir returned it. If the raw value were
    // looked up instead, a value that sigdir alters would not be found on the next run and would
    // meet the unique index at the insert.
    const QString v = sigdir(deger, tablo, alan);
    if (v.isEmpty())
        return false;
    const QVariant var =
        db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(ad(tablo), ad(alan)), {v});
    if (!var.isNull())
        return false;
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(ad(tablo), ad(alan)), {v});
    return true;
}

// Values of one group of the older list, in sorted order. The SQL leaves out null and empty texts;
// a value that only becomes empty in NullTrim is still returned, and tanimEkle then drops it.
QStringList grupDegerleri(db::Database& db, const QString& grup)
{
    QStringList sonuc;
    const auto satirlar = db.rows(QStringLiteral("SELECT Ta_tanim_aciklama FROM Parametrik_giris "
                                                 "WHERE Ta_Tanim_Grup = ? AND Ta_tanim_aciklama IS NOT NULL "
                                                 "AND Ta_tanim_aciklama <> '' ORDER BY Ta_tanim_aciklama"),
                                  {grup});
    for (const QVariantList& s : satirlar)
        sonuc << NullTrim(s.at(0));
    return sonuc;
}

QStringList farkliDegerler(db::Database& db, const QString& tablo, const QString& alan)
{
    QStringList sonuc;
    // A missing column yields an empty list, so callers can ask for columns that an older layout
    // may not have without testing for them first.
    if (!db.fieldExists(tablo, alan))
        return sonuc;
    // DISTINCT works on the stored text while NullTrim is applied afterwards, so the same value
    // may come back twice when the stored forms differ in outer spaces. Callers must therefore
    // look up each value before inserting it, as tanimEkle and SiniflarTablosuEkle do.
    const auto satirlar = db.rows(QStringLiteral("SELECT DISTINCT %2 FROM %1 WHERE %2 IS NOT NULL AND "
                                                 "trim(%2) <> '' ORDER BY %2")
                                      .arg(ad(tablo), ad(alan)));
    for (const QVariantList& s : satirlar)
        sonuc << NullTrim(s.at(0));
    return sonuc;
}

// Adds the pair (or triple) to a definition table with a unique key over all its columns
// unless a row with the same key is there; rewrites the found row otherwise, so the stored
// spelling is the one read last.
void anahtarliEkle(db::Database& db, const QString& tablo, const QStringList& alanlar,
                   QVariantList degerler, bool bulunaniYaz)
{
    // `degerler` is a copy of the caller's list and is overwritten in place with the sigdir form,
    // so the search, the insert and the update work with identical values. It must hold a value
    // for each name in `alanlar`, in the same order, because the placeholders are filled by
    // position.
    QStringList kosul;
    for (int i = 0; i < alanlar.size(); ++i) {
        degerler[i] = sigdir(degerler[i].toString(), tablo, alanlar[i]);
        kosul << ad(alanlar[i]) + QStringLiteral(" = ?");
    }
    const QString where = kosul.join(QStringLiteral(" AND "));
    const QVariant var =
        db.scalar(QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(ad(tablo), where), degerler);
    // A null rowid means that no row has this key. The key covers the columns given, so the update
    // below can change nothing but the spelling of values that the columns' comparison treats as
    // equal; with `bulunaniYaz` false the spelling stored first stays.
    if (var.isNull()) {
        QStringList adlar;
        QStringList yerler;
        for (const QString& a : alanlar) {
            adlar << ad(a);
            yerler << QStringLiteral("?");
        }
        db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(ad(tablo), adlar.join(QStringLiteral(", ")), yerler.join(QStringLiteral(", "))),
                   degerler);
    } else if (bulunaniYaz) {
        QStringList atama;
        for (const QString& a : alanlar)
            atama << ad(a) + QStringLiteral(" = ?");
        // The placeholders of the SET part come first in the statement and the rowid last, so the
        // rowid has to be appended after the values.
        QVariantList p = degerler;
        p << var;
        db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(ad(tablo), atama.join(QStringLiteral(", "))),
                   p);
    }
}

QString tarihCevir(const QVariant& deger)
{
    return GunAyYilTarihiCevir(NullTrim(deger));
}

// QSaveFile writes to a temporary file and replaces the target in commit(), so a failure leaves an
// earlier file of that name untouched. The results of the single writes are not tested because
// commit() reports a write error too. An empty list still produces a file, an empty one, which
// replaces the list of an earlier run.
void metinDosyasiYaz(const QString& yol, const QStringList& satirlar)
{
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        throw db::Error(db::ErrorKind::ReadOnly,
                        QStringLiteral("'%1' dosyası yazılamadı: %2").arg(yol, f.errorString()));
    for (const QString& s : satirlar)
        f.write((s + QLatin1Char('\n')).toUtf8());
    if (!f.commit())
        throw db::Error(db::ErrorKind::ReadOnly,
                        QStringLiteral("'%1' dosyası yazılamadı: %2").arg(yol, f.errorString()));
}

} // namespace

// Leaving before commit() undoes the transaction, so a failure halfway through adding columns does
// not leave the table partly completed. NAKILGIDEN_TABLOSU_OLUSTUR works the same way.
void NAKILGELEN_TABLOSU_OLUSTUR(db::Database& db)
{
    db::Transaction t(db);
    nakilTablosu(db, QStringLiteral("NakilGelen"));
    t.commit();
}

void NAKILGIDEN_TABLOSU_OLUSTUR(db::Database& db)
{
    db::Transaction t(db);
    nakilTablosu(db, QStringLiteral("NakilGiden"));
    t.commit();
}

// Fills three lists from the groups of the older table and then adds the districts named by
// workplaces and students. Four sources feed Semtler, and tanimEkle keeps a district that occurs
// in several of them to one row. The older table is dropped in the same transaction, after the
// last read from it, so its values cannot be lost by a failed copy.
void TanimTablolariniAktar(db::Database& db)
{
    db::Transaction t(db);
    const QString alanlar = QStringLiteral("Alanlar");
    const QString dallar = QStringLiteral("Dallar");
    const QString semtler = QStringLiteral("Semtler");
    const QString semt = QStringLiteral("Semt_Adi");
    // The district lists were kept in capitals with the plain (not Turkish) conversion.
    const auto buyuk = [](const QString& s) { return s.toUpper(); };

    // Asked once and kept, because the answer governs both the reading and the drop at the end.
    // When the table is gone already, the districts of workplaces and students are still
    // collected.
    const bool eskiListe = db.tableExists(QStringLiteral("Parametrik_giris"));
    if (eskiListe) {
        for (const QString& v : grupDegerleri(db, QStringLiteral("Alan")))
            tanimEkle(db, alanlar, QStringLiteral("Alan_Adi"), v);
        for (const QString& v : grupDegerleri(db, QStringLiteral("Dal")))
            tanimEkle(db, dallar, QStringLiteral("Dal_Adi"), v);
        // Both district groups pass through `buyuk` before the lookup. QString::toUpper ignores
        // the locale, so "Şirinevler" is stored as "ŞIRINEVLER" with a dotless I. A Turkish
        // conversion here would give a different spelling from the lists already stored.
        for (const QString& v : grupDegerleri(db, QStringLiteral("Semt Kodu")))
            tanimEkle(db, semtler, semt, buyuk(v));
        for (const QString& v : grupDegerleri(db, QStringLiteral("Semt Adı")))
            tanimEkle(db, semtler, semt, buyuk(v));
    }
    for (const QString& v : farkliDegerler(db, QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Semt")))
        tanimEkle(db, semtler, semt, buyuk(v));
    for (const QString& v : farkliDegerler(db, QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_Semt")))
        tanimEkle(db, semtler, semt, buyuk(v));
    if (eskiListe)
        db.dropTable(QStringLiteral("Parametrik_giris"));
    t.commit();
}

void SiniflarTablosuEkle(db::Database& db, const QStringList& ogrenciSilinecek)
{
    db::Transaction t(db);
    const QString siniflar = QStringLiteral("Siniflar");
    tabloOlustur(db, siniflar, {QStringLiteral("Sinif_Kodu"), QStringLiteral("Sinif_Seviye")});
    // Determined before anything is removed: the level column is read in the loop and then deleted
    // at the end. On a later run it is absent, and new classes are stored with an empty level.
    const bool seviyeVar = db.fieldExists(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_Seviye"));
    for (const QString& sinif : farkliDegerler(db, QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_Sinif"))) {
        // The class name has gone through NullTrim, so the stored column is trimmed in the
        // comparison as well; otherwise students whose class has outer spaces would not be found.
        // The lowest rowid decides when students of one class have different levels.
        QString seviye;
        if (seviyeVar)
            seviye = NullTrim(db.scalar(QStringLiteral("SELECT Ogr_Seviye FROM OgrenciBilgisi WHERE "
                                                       "trim(Ogr_Sinif) = ? ORDER BY rowid LIMIT 1"),
                                        {sinif}));
        // A class that is already listed keeps its row and its level, so running this again does
        // not overwrite a level that was changed in the meantime.
        if (!db.scalar(QStringLiteral("SELECT 1 FROM Siniflar WHERE Sinif_Kodu = ?"), {sinif}).isNull())
            continue;
        db.execute(QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye) VALUES (?, ?)"),
                   {sigdir(sinif, siniflar, QStringLiteral("Sinif_Kodu")),
                    sigdir(seviye, siniflar, QStringLiteral("Sinif_Seviye"))});
    }
    // The level column joins the caller's list so that one alanlariSil call removes everything.
    // This must stay after the loop, which still reads Ogr_Seviye.
    QStringList silinecek = ogrenciSilinecek;
    if (seviyeVar)
        silinecek << QStringLiteral("Ogr_Seviye");
    alanlariSil(db, QStringLiteral("OgrenciBilgisi"), silinecek);
    t.commit();
}

void AlanDallariTablosuOlustur(db::Database& db)
{
    db::Transaction t(db);
    const QString alanDallari = QStringLiteral("Alan_Dallari");
    const QString gelisim = QStringLiteral("Gelisim_Tablosu");
    const QStringList ikili{QStringLiteral("Alan_Adi"), QStringLiteral("Dal_Adi")};
    tabloOlustur(db, alanDallari);

    const QString eskiIkili = QStringLiteral("Ogrenci_Gelisim");
    if (db.tableExists(eskiIkili)) {
        // No separate null test is needed: in SQL `NULL <> ''` is not true, so rows with a null
        // field or branch are left out together with the empty ones. The same holds for the two
        // queries further down.
        const auto satirlar = db.rows(QStringLiteral(
            "SELECT Ogr_G_Meslek_Alani, Ogr_G_DetayAlani FROM Ogrenci_Gelisim WHERE "
            "Ogr_G_Meslek_Alani <> '' AND Ogr_G_DetayAlani <> '' ORDER BY Ogr_G_Meslek_Alani, Ogr_G_DetayAlani"));
        for (const QVariantList& s : satirlar)
            anahtarliEkle(db, alanDallari, ikili, {NullTrim(s.at(0), kirpmadan), NullTrim(s.at(1), kirpmadan)}, false);
    }

    tabloOlustur(db, gelisim);
    const QString eskiUclu = QStringLiteral("Ogrenci_Gelisim_Tablosu");
    if (db.tableExists(eskiUclu)) {
        const auto satirlar = db.rows(QStringLiteral(
            "SELECT Ogr_G_Meslek_Alani, Ogr_G_DetayAlani, Ogr_G_islemler FROM Ogrenci_Gelisim_Tablosu WHERE "
            "Ogr_G_Meslek_Alani <> '' AND Ogr_G_DetayAlani <> '' AND Ogr_G_islemler <> '' "
            "ORDER BY Ogr_G_Meslek_Alani, Ogr_G_DetayAlani, Ogr_G_islemler"));
        for (const QVariantList& s : satirlar)
            anahtarliEkle(db, gelisim, {QStringLiteral("Alan_Adi"), QStringLiteral("Dal_Adi"), QStringLiteral("Gelisim_Calismasi")},
                          {NullTrim(s.at(0), kirpmadan), NullTrim(s.at(1), kirpmadan), NullTrim(s.at(2), kirpmadan)},
                          false);
    }
    // The older tables go only once everything is in the new ones.
    tabloSil(db, eskiIkili);
    tabloSil(db, eskiUclu);

    // The students' own columns are a fallback, used only when the older table gave no pair and an
    // earlier run left none. Because `bulunaniYaz` is true here, two pairs that the key treats as
    // equal end as one row with the spelling of the later one in sort order; the copies from the
    // older tables keep the first.
    const QString ogrenci = QStringLiteral("OgrenciBilgisi");
    if (db.scalar(QStringLiteral("SELECT count(*) FROM Alan_Dallari")).toInt() == 0 &&
        db.fieldExists(ogrenci, QStringLiteral("ogr_bolum_adi")) && db.fieldExists(ogrenci, QStringLiteral("ogr_altbolum"))) {
        const auto satirlar = db.rows(QStringLiteral(
            "SELECT DISTINCT ogr_bolum_adi, ogr_altbolum FROM OgrenciBilgisi WHERE ogr_bolum_adi <> '' AND "
            "ogr_altbolum <> '' ORDER BY ogr_bolum_adi, ogr_altbolum"));
        for (const QVariantList& s : satirlar)
            anahtarliEkle(db, alanDallari, ikili, {NullTrim(s.at(0), kirpmadan), NullTrim(s.at(1), kirpmadan)}, true);
    }
    t.commit();
}

void PuanlarTablosuEkle(db::Database& db)
{
    tabloOlustur(db, QStringLiteral("Puanlar"),
                 {QStringLiteral("Ogr_Numarasi"), QStringLiteral("Beceri_Puani"), QStringLiteral("Beceri_Puani_Sonuc"),
                  QStringLiteral("IsDosyasi_Puani"), QStringLiteral("IsDosyasi_Puani_Sonuc"), QStringLiteral("Toplam_Puan")});
}

OncekiIsyerleriSonucu OncekiIsyerleriTablosuOlustur(db::Database& db, const QString& programYolu,
                                                    const QString& okulNo, const QString& dersYili,
                                                    const QString& okulAdi)
{
    OncekiIsyerleriSonucu sonuc;
    // Only the first four characters of the school year enter the name, so for school "123" and
    // year "2023-2024" the file is ONCEKI_ISYERI_HATA_123_2023.TXT. A second run for the same
    // school and year writes to the same name.
    sonuc.hataDosyasi = programYolu + QStringLiteral("/ONCEKI_ISYERI_HATA_%1_%2.TXT").arg(okulNo, dersYili.left(4));

    db::Transaction t(db);
    const QString tablo = QStringLiteral("Ogrenci_OncekiIsyerleri");
    tabloOlustur(db, tablo,
                 {QStringLiteral("OGRENCI_NUMARASI"), QStringLiteral("TC_KIMLIK_NO"), QStringLiteral("ISLETME_ADI"),
                  QStringLiteral("ISE_GIRIS_TARIHI"), QStringLiteral("ISTEN_CIKIS_TARIHI")});
    // The rows are rebuilt from the students on each run. Without this delete, the rows of an
    // earlier run would hold the keys and every student would be reported as a duplicate.
    db.execute(QStringLiteral("DELETE FROM Ogrenci_OncekiIsyerleri"));
    // The columns an upgrade run made with the table carry their steps' values in every row.
    QStringList sutunlar{QStringLiteral("OGRENCI_NUMARASI"), QStringLiteral("TC_KIMLIK_NO"), QStringLiteral("ISLETME_ADI"),
                         QStringLiteral("ISE_GIRIS_TARIHI"), QStringLiteral("ISTEN_CIKIS_TARIHI")};
    // `sutunlar` and `sabitler` grow in step: each extra column is appended behind the five fixed
    // ones and its constant is later appended behind the five values of a row. Changing the order
    // of either list alone would put values into the wrong columns. Without an active OnEklenenler
    // the five columns are all there are.
    QVariantList sabitler;
    if (const OnEklenenler* on = OnEklenenler::etkin()) {
        for (const DegerliAlan& a : on->onDegerler(tablo)) {
            sutunlar << a.alan;
            sabitler << a.deger;
        }
    }
    // Declared before `ekleme`, whose callback refers to it, so that it outlives the inserter. It
    // counts rows given, not students read: if the second of three students is skipped, index 1
    // belongs to the third.
    QStringList kimler; // per row given, the student it came from
    GrupluEkleme ekleme(db, tablo, sutunlar, [&](std::size_t sira, const db::Error& e) {
        // The conversion runs once: a student whose row is refused is listed, never lost
        // without a word; a refusal other than a repeated key carries its reason.
        const QString& kim = kimler.at(qsizetype(sira));
        sonuc.hataliOgrenciler << (e.kind() == db::ErrorKind::DuplicateKey ? kim : kim + QStringLiteral(" - ") + e.message());
    });

    const auto ogrenciler = db.rows(QStringLiteral(
        "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis, Ogr_onceki_isyeri, Ogr_onceki_ise_giris_tarihi, "
        "Ogr_onceki_isden_ayrilis_tarihi FROM OgrenciBilgisi ORDER BY rowid"));
    for (const QVariantList& o : ogrenciler) {
        const QString isyeri = NullTrim(o.at(4));
        const QString tc = NullTrim(o.at(3));
        // A student without an earlier workplace or without a TC number is simply not part of the
        // conversion. Such a student gets no entry in `kimler` either, which keeps its index in
        // line with the rows handed over.
        if (isyeri.isEmpty() || tc.isEmpty())
            continue;
        // The name must be added before ekle() is called, since the refusal callback looks it up
        // by the row's index and would otherwise read past the end of the list.
        kimler << QStringLiteral("%1 - %2 %3").arg(NullTrim(o.at(0)), NullTrim(o.at(1)), NullTrim(o.at(2)));
        ekleme.ekle(QVariantList{NullTrim(o.at(0), kirpmadan), tc, isyeri, tarihCevir(o.at(5)), tarihCevir(o.at(6))} +
                    sabitler);
    }
    // The count and the list of refused students are read only after bitir(), when the inserter
    // has finished with the rows it was given.
    ekleme.bitir();
    sonuc.aktarilan = ekleme.eklenen();
    // Written before the commit on purpose of order: if the file cannot be written, the exception
    // leaves the transaction uncommitted, and no conversion is kept whose refused students are
    // recorded nowhere.
    metinDosyasiYaz(sonuc.hataDosyasi, sonuc.hataliOgrenciler);
    t.commit();

    // The message comes after the commit, so the database is not held in an open transaction while
    // the dialog waits for the user.
    if (!sonuc.hataliOgrenciler.isEmpty()) {
        const QString metin = okulNo + QStringLiteral(" - ") + dersYili + QStringLiteral(" - ") + okulAdi +
                              QStringLiteral("\nOKULU ÖĞRENCİLERİNİN ÖNCEKİ İŞYERLERİNİN,\nYENİ TABLOYA AKTARIMINDA,\n"
                                             "HATALI ÖĞRENCİLER VAR.\n\nKONTROL EDİNİZ ...\n\n\n"
                                             "HATALI ÖĞRENCİLER AŞAĞIDAKİ DOSYAYA KAYDEDİLDİ.\n\n") +
                              QFileInfo(sonuc.hataDosyasi).absoluteFilePath() + QStringLiteral("\n\n\n");
        ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::None, QStringLiteral("HATA"));
    }
    return sonuc;
}

QStringList OgrenciSgkTablosuEkle(db::Database& db)
{
    // The column list is taken from the catalogue without KARANTINA_SAYISI, compared without
    // regard to case. Creating the table and rebuilding its rows share one transaction, so a
    // failed rebuild also takes back a table created here.
    db::Transaction t(db);
    QStringList alanlar;
    for (const db::FieldDef& f : katalogTablosuGetir(QStringLiteral("Ogrenci_SGK")).fields)
        if (f.name.compare(QStringLiteral("KARANTINA_SAYISI"), Qt::CaseInsensitive) != 0)
            alanlar << f.name;
    tabloOlustur(db, QStringLiteral("Ogrenci_SGK"), alanlar);
    const SgkYenidenKurmaSonucu sonuc = OGRENCI_SGK_TABLOSU_OLUSTUR(db);
    t.commit();
    return sonuc.cakisanlar;
}

void AsgariUcretKilitAktar(db::Database& db)
{
    db::Transaction t(db);
    // Sets a defined state first: without AyKitleme all rows simply stay unlocked. This also means
    // that calling the routine again after AyKitleme is gone clears locks set since, which is why
    // AsgariUcretTablosuEkle calls it only when the lock column is new.
    db.execute(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Kilit = 0"));
    const QString eski = QStringLiteral("AyKitleme");
    if (db.tableExists(eski)) {
        // Both sides are cast to text so that a code stored as a number matches one stored as
        // text: 5 and '5' agree, while '05' stays different from 5. A month without a matching
        // row, or with a null lock, gets 0 through coalesce.
        db.execute(QStringLiteral(
            "UPDATE AsgariUcret SET AsgariUcret_Kilit = coalesce((SELECT k.Kilit FROM AyKitleme AS k WHERE "
            "CAST(k.Yil_Kilit AS TEXT) = CAST(AsgariUcret.AsgariUcret_YilKodu AS TEXT) AND "
            "CAST(k.Ay_kod AS TEXT) = CAST(AsgariUcret.AsgariUcret_AyKodu AS TEXT) LIMIT 1), 0)"));
        db.dropTable(eski);
    }
    t.commit();
}

void AsgariUcretTablosuEkle(db::Database& db, const QString& programYolu)
{
    const QString tablo = QStringLiteral("AsgariUcret");
    {
        db::Transaction t(db);
        tabloOlustur(db, tablo, {QStringLiteral("AsgariUcret_Sira")});
        alanlariEkle(db, tablo, {QStringLiteral("AsgariUcret_YilKodu"), QStringLiteral("AsgariUcret_AyKodu"),
                                 QStringLiteral("AsgariUcret_Tutar")});
        // A true result means that the column was missing until now, so the index is made along
        // with it and not again on later runs.
        if (alanEkle(db, tablo, QStringLiteral("AsgariUcret_Gunluk")))
            indeksOlustur(db, tablo, QStringLiteral("INX"));
        // The lock transfer opens its own transaction inside this one. If it fails, the exception
        // also leaves this one uncommitted, so the new lock column disappears again and the next
        // run repeats the transfer.
        if (alanEkle(db, tablo, QStringLiteral("AsgariUcret_Kilit")))
            AsgariUcretKilitAktar(db);
        t.commit();
    }
    // The wage table once lived in Kurum.mdb; whatever is left of it there goes.
    const QString kurum = programYolu + QStringLiteral("/Kurum.mdb");
    if (!QFileInfo::exists(kurum))
        return;
    // The wage table is already committed at this point, so a Kurum.mdb that cannot be opened or
    // changed costs nothing but the cleanup, which the next run tries again.
    try {
        db::Database k = db::Database::open(kurum);
        if (k.tableExists(tablo))
            k.dropTable(tablo);
        k.close();
    } catch (const db::Error&) {
    }
}

void BaslikOnayAktar(db::Database& db, int okulNo)
{
    const QString eski = QStringLiteral("SabitBilgiler");
    if (!db.tableExists(eski))
        return;
    db::Transaction t(db);
    // Reads one column of this school's row. A column that the older layout lacks gives an empty
    // string, which the padding below turns into blank headings instead of an SQL error.
    const auto deger = [&](const QString& alan) {
        if (!db.fieldExists(eski, alan))
            return QString();
        return NullTrim(db.scalar(QStringLiteral("SELECT %1 FROM SabitBilgiler WHERE SB_Okul_Kodu = ? LIMIT 1").arg(ad(alan)),
                                  {okulNo}),
                        kirpmadan)
            .toString();
    };
    const bool satirVar =
        !db.scalar(QStringLiteral("SELECT 1 FROM SabitBilgiler WHERE SB_Okul_Kodu = ?"), {okulNo}).isNull();
    const bool hedefVar = !db.scalar(QStringLiteral("SELECT 1 FROM BaslikOnay WHERE OkulKodu = ?"), {okulNo}).isNull();
    // A heading row that already exists for the school wins over the older settings and is not
    // touched. The older columns are removed below in either case.
    if (satirVar && !hedefVar) {
        QStringList adlar{QStringLiteral("OkulKodu")};
        QVariantList degerler{okulNo};
        // The older heading is one text of four lines of 60 characters each. Padding to 240 lets
        // every piece be cut at a fixed position: i = 2 takes characters 120 to 179 into Baslik3.
        // Characters beyond 240 are not carried over.
        const QString baslik = deger(QStringLiteral("SB_baslik")).leftJustified(240, QLatin1Char(' '));
        for (int i = 0; i < 4; ++i) {
            adlar << QStringLiteral("Baslik%1").arg(i + 1);
            degerler << baslik.mid(i * 60, 60).trimmed();
        }
        for (int i = 1; i <= 4; ++i) {
            // Each approval text holds three lines of 30 characters. For i = 2 and j = 1,
            // characters 30 to 59 of SB_onay2 go to Onay22. Unlike the headings, these pieces keep
            // their padding, so each is exactly 30 characters long.
            const QString onay = deger(QStringLiteral("SB_onay%1").arg(i)).leftJustified(90, QLatin1Char(' '));
            for (int j = 0; j < 3; ++j) {
                adlar << QStringLiteral("Onay%1%2").arg(i).arg(j + 1);
                degerler << onay.mid(j * 30, 30);
            }
        }
        QStringList yerler;
        for (int i = 0; i < adlar.size(); ++i)
            yerler << QStringLiteral("?");
        db.execute(QStringLiteral("INSERT INTO BaslikOnay (%1) VALUES (%2)")
                       .arg(adlar.join(QStringLiteral(", ")), yerler.join(QStringLiteral(", "))),
                   degerler);
    }
    QStringList silinecek{QStringLiteral("SB_baslik")};
    for (int i = 1; i <= 4; ++i)
        silinecek << QStringLiteral("SB_baslik%1").arg(i);
    for (int i = 1; i <= 5; ++i)
        silinecek << QStringLiteral("SB_onay%1").arg(i) << QStringLiteral("SB_Program%1").arg(i)
                  << QStringLiteral("SB_Program%1_yer").arg(i);
    silinecek << QStringLiteral("SB_morvu_Yer");
    for (int i = 2; i <= 5; ++i)
        silinecek << QStringLiteral("SB_morvu_Yer%1").arg(i);
    for (const QString& alan : silinecek)
        alanSil(db, eski, alan);
    t.commit();
}

void BaslikOnayTablosuEkle(db::Database& db, int okulNo)
{
    const QString tablo = QStringLiteral("BaslikOnay");
    db::Transaction t(db);
    // The result is remembered because the columns have to be complete before the headings are
    // copied: BaslikOnayAktar inserts into OkulKodu, Baslik1 to Baslik4 and Onay11 to Onay43 in
    // one statement, and a missing one would make it fail.
    const bool yeni = tabloOlustur(db, tablo, {QStringLiteral("OkulKodu")});
    QStringList alanlar;
    for (int i = 1; i <= 4; ++i)
        alanlar << QStringLiteral("Baslik%1").arg(i);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j)
            alanlar << QStringLiteral("Onay%1%2").arg(i).arg(j);
    alanlariEkle(db, tablo, alanlar);
    indeksOlustur(db, tablo, QStringLiteral("INX"));
    // The headings come over once, with the table: later runs find the older columns gone.
    if (yeni)
        BaslikOnayAktar(db, okulNo);
    t.commit();
}

void EvrakTakibiTablosuEkle(db::Database& db)
{
    // The presence of Barkod_Kodu is taken as proof that the table is there, and nothing is then
    // compared with the catalogue. OgretmenHaftalikZamanTablosuEkle uses Ogretmen_Adi in the same
    // way.
    if (db.fieldExists(QStringLiteral("EvrakTakibi"), QStringLiteral("Barkod_Kodu")))
        return;
    QStringList alanlar;
    for (const db::FieldDef& f : katalogTablosuGetir(QStringLiteral("EvrakTakibi")).fields)
        if (f.name.compare(QStringLiteral("Okula_Teslim_Tarihi"), Qt::CaseInsensitive) != 0)
            alanlar << f.name;
    tabloOlustur(db, QStringLiteral("EvrakTakibi"), alanlar);
}

void OgretmenHaftalikZamanTablosuEkle(db::Database& db)
{
    if (db.fieldExists(QStringLiteral("OgretmenHaftalikZaman"), QStringLiteral("Ogretmen_Adi")))
        return;
    tabloOlustur(db, QStringLiteral("OgretmenHaftalikZaman"));
}

namespace {

// A staging table as the transfer program first made it, from the present catalogue.
db::TableDef eokulIlkDuzeni(const QString& tablo)
{
    const db::TableDef& katalog = katalogTablosuGetir(tablo);
    db::TableDef t;
    t.name = katalog.name;
    // Each field is taken by value, so the sizes set below change the copy and leave the shared
    // catalogue entry as it is.
    for (db::FieldDef f : katalog.fields) {
        const auto adi = [&](const char* a) { return f.name.compare(QLatin1String(a), Qt::CaseInsensitive) == 0; };
        if (adi("EOKUL_KURUM_KODU") || adi("D_YIL") || adi("D_AY") || adi("D_Ogr_MernisNo"))
            continue;
        if (adi("ogr_bolumu") || adi("Ogr_Dali"))
            f.size = 30;
        else if (adi("SinifSube"))
            f.size = 100;
        t.fields.push_back(f);
    }
    // The student table keeps the catalogue's indexes. The attendance index is spelled out over
    // three columns that the loop above keeps, and the class table gets no index.
    if (tablo == u"EOkulOgrenci")
        t.indexes = katalog.indexes;
    else if (tablo == u"EOkulDevam")
        t.indexes.push_back({QStringLiteral("D_Index"),
                             {QStringLiteral("D_Ogr_Numarasi"), QStringLiteral("D_Ogr_Adi"), QStringLiteral("D_OGR_SOYADI")},
                             false, false, false});
    return t;
}

// The staging tables in the order they are made, with their first column and its size.
struct EOkulIlkSutunu {
    const char* tablo;
    const char* sutun;
    int boyut;
};
constexpr EOkulIlkSutunu kEOkulIlkSutunlari[] = {
    {"EOkulSinif", "SinifSube", 100},
    {"EOkulOgrenci", "Ogr_Numarasi", 20},
    {"EOkulDevam", "D_Ogr_Numarasi", 20},
};

} // namespace

void EOkulTablolariOlustur(db::Database& db)
{
    // All three tables are dropped before the first is made, within one transaction. If any
    // creation fails, the dropped tables come back with their rows, and EOkulTablolariniHazirla
    // relies on this when it goes on after an error.
    db::Transaction t(db);
    for (const EOkulIlkSutunu& s : kEOkulIlkSutunlari)
        tabloSil(db, QLatin1String(s.tablo));
    for (const EOkulIlkSutunu& s : kEOkulIlkSutunlari)
        db.createTable(eokulIlkDuzeni(QLatin1String(s.tablo)));
    t.commit();
}

void EOkulTablolariniHazirla(db::Database& db)
{
    if (!db.fieldExists(QStringLiteral("EOkulOgrenci"), QStringLiteral("Ogr_Nufus_Ili"))) {
        try {
            EOkulTablolariOlustur(db);
        } catch (const db::Error&) {
            // The tables are made below with their first column; the later steps go on from there.
        }
    }
    // Works on whatever the step above left behind. After a failed creation in a database without
    // staging tables, for example, EOkulSinif is made here with SinifSube of size 100 alone; a
    // table that exists without its first column only gains that column, and its rows stay.
    for (const EOkulIlkSutunu& s : kEOkulIlkSutunlari) {
        const QString tablo = QLatin1String(s.tablo);
        if (db.fieldExists(tablo, QLatin1String(s.sutun)))
            continue;
        db::FieldDef f;
        f.name = QLatin1String(s.sutun);
        f.size = s.boyut;
        if (db.tableExists(tablo))
            db.addField(tablo, f);
        else
            db.createTable({tablo, {f}, {}});
    }
}

void EOkulDevamTcDoldur(db::Database& db)
{
    // The column D_Ogr_MernisNo must exist already, as the first layout made above does not
    // contain it. Only the attendance side of the names is trimmed, with null read as empty. If
    // several students match, the lowest rowid decides; a match whose number is null keeps the
    // present value, just like no match.
    db.execute(QStringLiteral(
        "UPDATE EOkulDevam SET D_Ogr_MernisNo = coalesce((SELECT substr(trim(o.Ogr_MernisNo), 1, 11) FROM "
        "EOkulOgrenci AS o WHERE o.Ogr_Numarasi = EOkulDevam.D_Ogr_Numarasi AND "
        "o.Ogr_Adi = trim(coalesce(EOkulDevam.D_Ogr_Adi, '')) AND "
        "o.Ogr_Soyadi = trim(coalesce(EOkulDevam.D_OGR_SOYADI, '')) ORDER BY o.rowid LIMIT 1), D_Ogr_MernisNo)"));
}

} // namespace nuvri::schema
