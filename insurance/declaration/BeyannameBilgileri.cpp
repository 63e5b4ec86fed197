/*
 * Loads, checks and stores the fixed data of the tax declaration: one administrative row and up to
 * three parties, held in two tables of the institution database. A record is read, edited by the
 * caller, passed to the check and then saved. The save does not test lengths itself, so the check
 * has to come first. Check and save both work on trimmed texts, which keeps the tested length
 * equal to the stored one.
 */
#include "insurance/declaration/BeyannameBilgileri.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

#include <QVariantList>

namespace nuvri {

namespace {

// A box's caption in the messages, with the column's length.
struct Alan {
    const char16_t* etiket;
    int uzunluk;
};

// Entry i describes value i of tarafDegerleri, so the two lists must keep the same order and
// length; otherwise a text is measured against another column's limit.
const Alan kTarafAlanlari[] = {
    {u"TC. Kimlik No", 11}, {u"Vergi Sicil No", 10}, {u"Ticaret Sicil No", 20}, {u"Soyadı (Ünvanı)", 30},
    {u"Adı (Ünvanın devamı)", 30}, {u"İrtibat Telefonu alan kodu", 3}, {u"İrtibat Telefonu", 7},
    {u"EPosta Adresi", 60},
};

// The index is the TURU value of the party, 0 to 2, the same number that reading and saving use.
const char16_t* const kTarafAdlari[] = {u"VERGİ SORUMLUSU", u"VERGİ SORUMLUSU (BEYANNAME)",
                                        u"BEYANNAMEYİ DÜZENLEYEN"};

// Gives the eight texts as pointers so the check can walk them by index without copying. They
// point into `t` and are valid only while that party exists.
std::array<const QString*, 8> tarafDegerleri(const BeyannameTarafi& t)
{
    return {&t.tcKimlikNo, &t.vergiSicilNo, &t.ticaretSicilNo, &t.soyadi,
            &t.adi,        &t.telefonAlanKodu, &t.telefon,     &t.epostaAdresi};
}

QString uzunMesaji(const QString& etiket, int uzunluk)
{
    return QStringLiteral("\"%1\" en fazla %2 karakter olabilir. Lütfen kısaltınız; bilgiler kaydedilmedi.")
        .arg(etiket)
        .arg(uzunluk);
}

} // namespace

BeyannameBilgileriKaydi BeyannameBilgileriniOku()
{
    BeyannameBilgileriKaydi k;
    db::Database& db = kurumDb();
    const std::vector<QVariantList> sabit = db.rows(
        QStringLiteral("SELECT VERGI_DAIRESI_KODU, DONEM_TIPI, BEYANNAME_KODU, SUBE_NO, SONRAKI_AY_BEYAN_VAR, "
                       "VERGI_SORUMLUSU_KIM, TAHAKKUK_NEDENI, DATA_YOLU, EBYN_VERSIYON_NO, NACE_FAALIYET_KODU "
                       "FROM BEYANNAME_SABIT ORDER BY _rowid_ LIMIT 1"));
    // With an empty table the record keeps its initial values, so a first use is not an error.
    if (!sabit.empty()) {
        const QVariantList& s = sabit.front();
        k.vergiDairesiKodu = NullTrim(s.at(0));
        k.donemTipi = static_cast<int>(NullToZero(s.at(1)));
        k.beyannameKodu = NullTrim(s.at(2));
        k.subeNo = NullTrim(s.at(3));
        // Only a stored 1 counts as yes; NULL is read as 0 and means no.
        k.sonrakiAyBeyanVar = NullToZero(s.at(4)) == 1;
        k.vergiSorumlusuKim = static_cast<int>(NullToZero(s.at(5)));
        k.tahakkukNedeni = NullTrim(s.at(6));
        k.dataYolu = NullTrim(s.at(7));
        k.ebynVersiyonNo = NullTrim(s.at(8));
        k.naceFaaliyetKodu = NullTrim(s.at(9));
    }
    // Applies both when there is no row and when the stored code is blank, so the record never
    // leaves here without a declaration code.
    if (k.beyannameKodu.isEmpty())
        k.beyannameKodu = QStringLiteral("MUHSGK");
    for (int tur = 0; tur < 3; ++tur) {
        const std::vector<QVariantList> satir = db.rows(
            QStringLiteral("SELECT TC_KIMLIK_NO, VERGI_SICIL_NO, TICARET_SICIL_NO, SOYADI, ADI, TELEFON_ALAN_KODU, "
                           "TELEFON_NO, EPOSTA_ADRESI FROM BEYANNAME_MUKELLEF WHERE TURU = ? ORDER BY _rowid_ LIMIT 1"),
            {tur});
        // A party without a row keeps its empty fields while the others are still read.
        if (satir.empty())
            continue;
        const QVariantList& s = satir.front();
        // Filled by position: the SELECT's column order has to follow the order of the members of
        // BeyannameTarafi.
        k.taraflar[static_cast<std::size_t>(tur)] = {NullTrim(s.at(0)), NullTrim(s.at(1)), NullTrim(s.at(2)),
                                                     NullTrim(s.at(3)), NullTrim(s.at(4)), NullTrim(s.at(5)),
                                                     NullTrim(s.at(6)), NullTrim(s.at(7))};
    }
    return k;
}

// Returns the message for the first problem found, or an empty text when the record can be stored.
// The tax office code is the only required value; everything else is checked for length alone.
QString BeyannameBilgileriKontrol(const BeyannameBilgileriKaydi& k)
{
    if (k.vergiDairesiKodu.trimmed().isEmpty())
        return QStringLiteral("Bağlı Olduğunuz Vergi Dairesi Kodunu Giriniz.\n\nVergi Dairesi Kodu,\nBeyanname "
                              "Programındaki (ebyn Programı),\nVergi Kodu Olmalıdır.\n");
    // Each value is paired with its caption and longest length. As the trimmed text is measured, a
    // six-character tax office code with spaces around it passes, and seven characters are
    // refused.
    const std::pair<const QString*, Alan> idari[] = {
        {&k.vergiDairesiKodu, {u"Vergi Dairesi Kodu", 6}},
        {&k.beyannameKodu, {u"Beyanname Kodu", 10}},
        {&k.subeNo, {u"Şube No", 5}},
        {&k.tahakkukNedeni, {u"Tahakkuk Nedeni", 1}},
        {&k.dataYolu, {u"Beyanname Programının Yeri (ebyn Programı)", 150}},
        {&k.ebynVersiyonNo, {u"E_Byn Vers.No", 5}},
        {&k.naceFaaliyetKodu, {u"Nace Faaliyet Kodu (6 Hane)", 6}},
    };
    for (const auto& [deger, alan] : idari)
        if (deger->trimmed().size() > alan.uzunluk)
            return uzunMesaji(QString::fromUtf16(alan.etiket), alan.uzunluk);
    // The party's name is put before the caption, because the same eight captions occur for all
    // three parties: "VERGİ SORUMLUSU - E Posta" style prefixes tell the user which one to
    // shorten.
    for (std::size_t tur = 0; tur < 3; ++tur) {
        const auto degerler = tarafDegerleri(k.taraflar[tur]);
        for (std::size_t i = 0; i < degerler.size(); ++i)
            if (degerler[i]->trimmed().size() > kTarafAlanlari[i].uzunluk)
                return uzunMesaji(QString::fromUtf16(kTarafAdlari[tur]) + QStringLiteral(" - ") +
                                      QString::fromUtf16(kTarafAlanlari[i].etiket),
                                  kTarafAlanlari[i].uzunluk);
    }
    return QString();
}

void BeyannameBilgileriniKaydet(const BeyannameBilgileriKaydi& k)
{
    db::Database& db = kurumDb();
    // Both tables are emptied and refilled inside one transaction, so the deletions do not stand
    // alone if a later insert fails.
    db::Transaction islem(db);
    db.execute(QStringLiteral("DELETE FROM BEYANNAME_SABIT"));
    // SGK_SICIL_NO gets its value from the statement text, so eleven columns take ten bound
    // values; a new column must be added to the names, the placeholders and the list in the same
    // place.
    db.execute(QStringLiteral("INSERT INTO BEYANNAME_SABIT (VERGI_DAIRESI_KODU, DONEM_TIPI, BEYANNAME_KODU, SUBE_NO, "
                              "SGK_SICIL_NO, SONRAKI_AY_BEYAN_VAR, VERGI_SORUMLUSU_KIM, TAHAKKUK_NEDENI, DATA_YOLU, "
                              "EBYN_VERSIYON_NO, NACE_FAALIYET_KODU) VALUES (?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?)"),
               {k.vergiDairesiKodu.trimmed(), k.donemTipi, k.beyannameKodu.trimmed(), k.subeNo.trimmed(),
                k.sonrakiAyBeyanVar ? 1 : 0, k.vergiSorumlusuKim, k.tahakkukNedeni.trimmed(), k.dataYolu.trimmed(),
                k.ebynVersiyonNo.trimmed(), k.naceFaaliyetKodu.trimmed()});
    db.execute(QStringLiteral("DELETE FROM BEYANNAME_MUKELLEF"));
    // A row is written for each of the three parties even when its fields are blank, with the loop
    // index as TURU, so reading finds them again by the same number.
    for (int tur = 0; tur < 3; ++tur) {
        const BeyannameTarafi& t = k.taraflar[static_cast<std::size_t>(tur)];
        db.execute(QStringLiteral("INSERT INTO BEYANNAME_MUKELLEF (TURU, TC_KIMLIK_NO, VERGI_SICIL_NO, "
                                  "TICARET_SICIL_NO, SOYADI, ADI, TELEFON_ALAN_KODU, TELEFON_NO, EPOSTA_ADRESI) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {tur, t.tcKimlikNo.trimmed(), t.vergiSicilNo.trimmed(), t.ticaretSicilNo.trimmed(),
                    t.soyadi.trimmed(), t.adi.trimmed(), t.telefonAlanKodu.trimmed(), t.telefon.trimmed(),
                    t.epostaAdresi.trimmed()});
    }
    // Nothing is final until this call, which therefore has to stay after the last insert.
    islem.commit();
}

} // namespace nuvri
