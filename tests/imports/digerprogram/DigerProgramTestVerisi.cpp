/*
 * Builds the Jet 4 databases that import tests read, as in-memory table descriptions handed to
 * jet4DosyasiYaz. One path is a single call that turns lists of pairs into a two-table file. The
 * other is an object whose constructor declares the full set of empty tables; a test then adds
 * rows or takes columns and tables away, and finally writes the result. Rows stay keyed by column
 * name until that write, when they are laid out in the column order that is left, so changes made
 * after it do not reach the file already written.
 */
#include "tests/imports/digerprogram/DigerProgramTestVerisi.h"

namespace nuvri::test {

namespace {

// Text column; the length is 255 unless the caller gives a smaller one. The name goes through
// QLatin1String, so it must stay within Latin-1, as must the names given to the two helpers below.
JetSutunu metin(const char* ad, int uzunluk = 255)
{
    return {QLatin1String(ad), JetTuru::Metin, uzunluk};
}
JetSutunu sayi(const char* ad)
{
    // No length is given here, so the third member keeps the default that JetSutunu gives it.
    return {QLatin1String(ad), JetTuru::Uzun};
}
JetSutunu tarih(const char* ad)
{
    return {QLatin1String(ad), JetTuru::TarihSaat};
}

// Each name becomes a text column of the default length 255, in the order given; a column that
// needs another length has to be built with metin directly.
std::vector<JetSutunu> metinler(std::initializer_list<const char*> adlar)
{
    std::vector<JetSutunu> s;
    for (const char* a : adlar)
        s.push_back(metin(a));
    return s;
}

// Takes the list by value, so the caller's vector is untouched, and appends the second list at its
// end. Text columns therefore come first and the dates or numbers after them, whatever order a
// reader might expect.
std::vector<JetSutunu> arti(std::vector<JetSutunu> a, std::initializer_list<JetSutunu> b)
{
    a.insert(a.end(), b);
    return a;
}

} // namespace

void digerSabitYaz(const QString& klasor, const std::vector<std::pair<QString, QString>>& dersYillari,
                   const std::vector<std::pair<QString, QString>>& kurumlar)
{
    JetTablosuYazimi y;
    y.ad = QStringLiteral("DersYillari");
    // Rows here are positional, unlike those of KaynakYil: the order of these columns must match
    // the order in which the loop below pushes the pair, year first and then code.
    y.sutunlar = {metin("DersYili", 9), metin("KurumKodu", 3)};
    for (const auto& [yil, kod] : dersYillari)
        y.satirlar.push_back({yil, kod});
    JetTablosuYazimi k;
    k.ad = QStringLiteral("Kurumlar");
    k.sutunlar = {metin("KurumKodu", 3), metin("KurumAdi", 100)};
    // The code comes first in this pair, while in the school years it comes second. Pairs are
    // written as given, with duplicates kept and no check that a code appears in both tables.
    for (const auto& [kod, ad] : kurumlar)
        k.satirlar.push_back({kod, ad});
    jet4DosyasiYaz(klasor + QStringLiteral("/sabit.mdb"), {y, k});
}

KaynakYil::KaynakYil()
{
    // Indexing the map creates the entry, so each assignment below declares a table with columns
    // and no rows. A table that a test never fills is still written, empty.
    auto& t = m_tablolar;
    t[QStringLiteral("Sabitler")].sutunlar =
        metinler({"AdresIl", "AdresIlce", "MudurAdi", "AdresMahalle", "AdresCadde", "AdresSokak", "AdresBulvar",
                  "AdresMeydan", "AdresDisKapiNo1", "Telefon1", "Faks", "EMail", "AdresPostaKodu", "TeknikYrdAdi"});
    // Nine text columns followed by the two dates, eleven in all. The codes are text, so a value
    // such as "01" can keep its leading zero.
    t[QStringLiteral("SigortaSabit")].sutunlar = arti(
        metinler({"VergiNumara", "MahiyetKodu", "IsKoluKodu", "UniteKodu", "IsyeriSiraNo", "IlKodu", "IlceKodu",
                  "KontrolNo", "MeslekKodu"}),
        {tarih("BaslamaTarihi"), tarih("BitisTarihi")});
    t[QStringLiteral("Ogretmenler")].sutunlar = metinler({"OgretmenGuid", "OgretmenAdi", "OgretmenSoyadi"});
    t[QStringLiteral("OgretmenAdres")].sutunlar = metinler({"OgretmenGuid", "CepTelefon"});
    t[QStringLiteral("OgretmenBrans")].sutunlar = metinler({"OgretmenGuid", "BransKodu"});
    t[QStringLiteral("Branslar")].sutunlar = metinler({"BransKodu", "BransAdi"});
    t[QStringLiteral("OgretmenIsletme")].sutunlar = metinler({"OgretmenGuid", "OgretmenIsletmeGuid", "IsletmeGuid"});
    // Rows here carry OgretmenIsletmeGuid and no OgretmenGuid, so a test that wants them tied to a
    // teacher must use the same value in an OgretmenIsletme row.
    t[QStringLiteral("OgretmenIsletmeGunleri")].sutunlar = {metin("OgretmenIsletmeGuid"), sayi("IsletmeGunu"),
                                                            sayi("IsletmeGittigiSira"), sayi("IsletmeDonduguSira")};
    t[QStringLiteral("Isletmeler")].sutunlar =
        arti(metinler({"IsletmeGuid", "IsletmeAdi", "UretimAlani", "OdaSicilNo", "IsverenAdiSoyadi", "IsverenUnvani",
                       "Aciklama"}),
             {sayi("IsletmeTuru"), sayi("PersonelSayisi"), sayi("DevletKatkiYok")});
    t[QStringLiteral("IsletmeAdres")].sutunlar =
        metinler({"IsletmeGuid", "AdresBir", "AdresIki", "AdresIl", "AdresIlce", "AdresKoy", "AdresBucak",
                  "AdresBulvar", "AdresCadde", "AdresSokak", "AdresDisKapiNo1", "AdresIcKapiNo", "AdresPostaKodu",
                  "Telefon1", "Faks", "CepTelefon", "EMail"});
    t[QStringLiteral("IsletmeEgitici")].sutunlar = metinler({"IsletmeGuid", "EgiticiAdi", "EgiticiSoyadi"});
    t[QStringLiteral("IsletmeBanka")].sutunlar = metinler({"IsletmeGuid", "IbanNo", "BankaGuid", "SubeAdi"});
    t[QStringLiteral("Bankalar")].sutunlar = metinler({"BankaGuid", "BankaAdi"});
    t[QStringLiteral("Siniflar")].sutunlar = {metin("SinifKodu"), sayi("SeviyeNo"), sayi("Gun01"), sayi("Gun02"),
                                              sayi("Gun03"), sayi("Gun04"), sayi("Gun05"), sayi("Gun06"),
                                              sayi("Gun07")};
    t[QStringLiteral("Alanlar")].sutunlar = metinler({"AlanGuid", "AlanAdi"});
    t[QStringLiteral("Dallar")].sutunlar = metinler({"DalGuid", "DalAdi"});
    t[QStringLiteral("Ogrenciler")].sutunlar = arti(
        metinler({"OgrenciGuid", "OgrenciNumarasi", "OgrenciAdi", "OgrenciSoyadi", "KimlikNumarasi",
                  "SigortaSicilNumarasi"}),
        {tarih("DogumTarihi"), sayi("Cinsiyeti"), sayi("SigIlkTekrar"), sayi("GSSBakilan"), sayi("SigortaYok"),
         tarih("SigortaGirisTarihi"), tarih("SigortaBitisTarihi"), sayi("SigortaSifirGun")});
    t[QStringLiteral("OgrenciSinif")].sutunlar = metinler({"OgrenciGuid", "SinifKodu"});
    t[QStringLiteral("OgrenciAdres")].sutunlar =
        metinler({"OgrenciGuid", "AdresBir", "AdresIki", "AdresIl", "AdresIlce", "AdresKoy", "AdresBucak",
                  "AdresBulvar", "AdresSokak", "AdresCadde", "AdresDisKapiNo1", "AdresIcKapiNo", "AdresPostaKodu",
                  "CepTelefon", "Telefon1", "EMail"});
    t[QStringLiteral("OgrenciNufus")].sutunlar = arti(
        metinler({"OgrenciGuid", "SeriHarf", "SeriSayi", "BabaAdi", "BabaSoyadi", "AnneAdi", "AnneSoyadi",
                  "DogumYeri", "KanGrubu", "NufusIli", "NufusIlcesi", "NufusMahalleKoy", "NufusCiltNo",
                  "NufusAileSiraNo", "NufusSiraNo", "VerildigiYer", "VerilisNedeni", "NufusKayitNo", "IlkSoyadi",
                  "Dini"}),
        {tarih("VerilisTarihi")});
    t[QStringLiteral("OgrenciVeli")].sutunlar =
        metinler({"OgrenciGuid", "VeliAdi", "VeliSoyadi", "VeliYakin", "VeliAdresBir", "VeliAdresIki", "VeliTelefon1",
                  "VeliTelefon2", "VeliCepTelefon", "VeliEMail"});
    t[QStringLiteral("OgrenciIsletme")].sutunlar =
        arti(metinler({"OgrenciGuid", "IsletmeGuid"}), {tarih("GirisTarihi"), tarih("BitisTarihi")});
    t[QStringLiteral("OgrenciAlan")].sutunlar = metinler({"OgrenciGuid", "AlanGuid"});
    t[QStringLiteral("OgrenciDal")].sutunlar = metinler({"OgrenciGuid", "DalGuid"});
    t[QStringLiteral("OgrenciOgretmen")].sutunlar = metinler({"OgrenciGuid", "OgretmenGuid"});
    // Built column by column because the last two texts have their own lengths, 1 and 5, which
    // metinler cannot express.
    t[QStringLiteral("OgrenciDevam")].sutunlar = {metin("OgrenciGuid"), tarih("DevamTarih"),
                                                  metin("DevamOkulIsletme", 1), metin("DevamKodu", 5)};
    t[QStringLiteral("OgrenciEskiIsletme")].sutunlar =
        arti(metinler({"OgrenciGuid", "IsletmeGuid"}), {tarih("GirisTarihi"), tarih("BitisTarihi")});
    // The year is text of length 4 but the month is a number, so a row for March 2024 takes "2024"
    // and 3.
    t[QStringLiteral("OgrenciSigorta")].sutunlar = {metin("OgrenciGuid"), metin("YilKodu", 4), sayi("AyKodu"),
                                                    sayi("AyIciEksikNedeni"), sayi("AyIciCikisNedeni")};
}

void KaynakYil::ekle(const QString& tablo, const QVariantMap& satir)
{
    // The table name must be one declared in the constructor and not removed since: indexing with
    // another name creates a table that has rows but no columns. Keys of the row are not checked
    // against the columns here.
    m_tablolar[tablo].satirlar.push_back(satir);
}

void KaynakYil::sutunuKaldir(const QString& tablo, const QString& sutun)
{
    auto& s = m_tablolar[tablo].sutunlar;
    // The name must match exactly, including case; a name that matches nothing leaves the columns
    // as they were. Rows already added keep their value under that key, but it no longer reaches
    // the file because the write looks up only the remaining columns.
    s.erase(std::remove_if(s.begin(), s.end(), [&](const JetSutunu& j) { return j.ad == sutun; }), s.end());
}

void KaynakYil::tabloyuKaldir(const QString& tablo)
{
    // Drops the columns together with the rows; a name that is not in the map is ignored.
    m_tablolar.erase(tablo);
}

void KaynakYil::yaz(const QString& dosya) const
{
    std::vector<JetTablosuYazimi> tablolar;
    // The map is ordered by key, so tables are passed on in the order of their names, not in the
    // order the constructor declares them.
    for (const auto& [ad, t] : m_tablolar) {
        JetTablosuYazimi y;
        y.ad = ad;
        y.sutunlar = t.sutunlar;
        for (const QVariantMap& s : t.satirlar) {
            QVariantList satir;
            // Walks the columns, not the row's keys, so that every list has one value per column
            // in the same order. For OgrenciDal, a row with only DalGuid = "d1" gives an invalid
            // QVariant followed by "d1"; a misspelt key is left out without an error.
            for (const JetSutunu& j : t.sutunlar)
                satir << s.value(j.ad);
            y.satirlar.push_back(satir);
        }
        tablolar.push_back(std::move(y));
    }
    jet4DosyasiYaz(dosya, tablolar);
}

} // namespace nuvri::test
